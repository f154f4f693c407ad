#include "files/maze_text.h"
#include "platform/lesson_file.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <string>

using namespace Qt::StringLiterals;

namespace {

// A lesson with every field set, none at its default, and text the JSON writer must escape.
Lesson everyField()
{
    Lesson lesson;
    lesson.Maze = "3,2,\r\n1,0,-7,\r\n0,0,12,\r\n";
    lesson.Title = "Week 3 \u2013 \"Labyrinth\" \u0161\u010d";
    lesson.Instructions = "Predict every step.\nThen compare with A*.\ttab";
    lesson.Start = RoutePoint{1, 0};
    lesson.Destination = RoutePoint{0, 1};
    lesson.Method = SearchMethod::GreedyBestFirst;
    lesson.DistanceOrdering = false;
    lesson.LoopElimination = false;
    lesson.Generator = MazeRecipe{33, 17, 18446744073709551615ull, 12, 55};
    lesson.Speed = LessonSpeed{42, 9};
    lesson.Views = LessonViews{true, false, true, true, false, true};
    lesson.Terrain = {"151", "231"};
    lesson.UnknownKeys = R"({"teacher":"Ms K","x-rubric":[1,2,{"a":null}]})";
    return lesson;
}

Lesson roundTrip(const Lesson& lesson)
{
    const QByteArray json = LessonToJson(lesson);
    LessonParse parse = ParseLesson(json);
    EXPECT_TRUE(parse.Read.has_value()) << parse.Problem.toStdString() << "\n" << json.toStdString();
    return parse.Read.value_or(Lesson{});
}

TEST(LessonFileTest, EveryFieldReadsBackAsWritten)
{
    const Lesson written = everyField();
    const Lesson read = roundTrip(written);
    EXPECT_EQ(read.Maze, written.Maze);
    EXPECT_EQ(read.Title, written.Title);
    EXPECT_EQ(read.Instructions, written.Instructions);
    EXPECT_EQ(read.Start, written.Start);
    EXPECT_EQ(read.Destination, written.Destination);
    EXPECT_EQ(read.Method, written.Method);
    EXPECT_EQ(read.DistanceOrdering, written.DistanceOrdering);
    EXPECT_EQ(read.LoopElimination, written.LoopElimination);
    ASSERT_TRUE(read.Generator.has_value());
    EXPECT_EQ(read.Generator->Seed, written.Generator->Seed); // beyond what a JSON number holds exactly
    EXPECT_EQ(read.Generator->Width, 33);
    EXPECT_EQ(read.Generator->Height, 17);
    EXPECT_EQ(read.Generator->LoopPercent, 12);
    EXPECT_EQ(read.Generator->OpenPercent, 55);
    EXPECT_EQ(read.Speed, written.Speed);
    EXPECT_EQ(read.Views, written.Views);
    EXPECT_EQ(read.Terrain, written.Terrain);
    // The keys this program does not know come back, and none of its own joins them.
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(read.UnknownKeys)),
              QJsonDocument::fromJson(QByteArray::fromStdString(written.UnknownKeys)));
}

TEST(LessonFileTest, EachMethodAndEveryViewAloneReadBack)
{
    for (const SearchMethod method : AllSearchMethods) {
        Lesson lesson;
        lesson.Maze = "1,1,\r\n0,\r\n";
        lesson.Method = method;
        EXPECT_EQ(roundTrip(lesson).Method, method);
    }
    bool LessonViews::*const fields[] = {&LessonViews::ShowSearch, &LessonViews::SearchSteps, &LessonViews::NumberCells,
                                         &LessonViews::PredictSearch, &LessonViews::OutlineCandidates,
                                         &LessonViews::ShowCosts};
    for (const auto field : fields) {
        LessonViews views{false, false, false, false, false};
        views.*field = true;
        Lesson lesson;
        lesson.Maze = "1,1,\r\n0,\r\n";
        lesson.Views = views;
        EXPECT_EQ(roundTrip(lesson).Views, views);
    }
}

TEST(LessonFileTest, TheFewestKeysLeaveEverythingElseUnset)
{
    const LessonParse parse = ParseLesson(R"({"format": "vantrell-lesson", "version": 1, "maze": "1,1,\n0,\n"})");
    ASSERT_TRUE(parse.Read.has_value()) << parse.Problem.toStdString();
    const Lesson& lesson = *parse.Read;
    EXPECT_EQ(lesson.Maze, "1,1,\n0,\n"); // the maze's own line breaks, whatever they are
    EXPECT_TRUE(lesson.Title.empty());
    EXPECT_FALSE(lesson.Start || lesson.Destination || lesson.Method || lesson.DistanceOrdering
                 || lesson.LoopElimination || lesson.Generator || lesson.Speed || lesson.Views);
    EXPECT_TRUE(lesson.Terrain.empty()) << "a lesson without terrain is all grass";
    EXPECT_EQ(LessonToJson(lesson).indexOf("terrain"), -1) << "and is written without it";
    EXPECT_TRUE(lesson.UnknownKeys.empty());
    // An empty "views" list turns every view off, which is not the same as leaving them be.
    const LessonParse none = ParseLesson(R"({"format":"vantrell-lesson","version":1,"maze":"","views":[]})");
    ASSERT_TRUE(none.Read && none.Read->Views);
    EXPECT_EQ(*none.Read->Views, (LessonViews{false, false, false, false, false}));
}

TEST(LessonFileTest, AnyMazeTextRoundTripsWhole)
{
    const std::string mazes[] = {
        "",
        "0,0,\r\n",
        "2,2,\n1,1,\n1,\n",                // a bad row, LF line ends: a maze file as it may be
        "21,14,\r\n" + std::string(14 * 44, '0'), // long lines
        "\xEF\xBB\xBF" "1,1,\r0,\r",        // a byte-order mark and lone CRs
        "\xEF\xBB\xBF\xEF\xBB\xBF" ",Tr",     // two marks, which JSON readers like to drop
        "1,1,\r\n\xEF\xBB\xBF" "0,\r\n",       // a mark after a line break
    };
    for (const std::string& maze : mazes) {
        Lesson lesson;
        lesson.Maze = maze;
        EXPECT_EQ(roundTrip(lesson).Maze, maze);
    }
    const auto world = EmptyWorld(21, 14);
    world->MazeGrid[3][4] = -2147483647 - 1;
    Lesson lesson;
    lesson.Maze = MazeToText(*world);
    EXPECT_EQ(roundTrip(lesson).Maze, lesson.Maze);
}

TEST(LessonFileTest, SeedsWithinAJsonNumberAreWrittenAsNumbers)
{
    Lesson lesson;
    lesson.Generator = MazeRecipe{21, 14, 123456, 0, 20};
    const QJsonObject object = QJsonDocument::fromJson(LessonToJson(lesson)).object();
    EXPECT_TRUE(object.value(u"generator"_s).toObject().value(u"seed"_s).isDouble());
    EXPECT_EQ(object.value(u"format"_s).toString(), u"vantrell-lesson"_s);
    EXPECT_EQ(object.value(u"version"_s).toInt(), 1);
    EXPECT_FALSE(object.contains(u"title"_s)); // nothing for what the lesson leaves out
    EXPECT_FALSE(object.contains(u"views"_s));
}

// A lesson wrong in one way, and a piece of the message that says so.
struct BadLesson {
    const char* Name;
    std::string Json;
    const char* Says;
};

std::string lessonWith(const std::string& keys)
{
    return R"({"format": "vantrell-lesson", "version": 1, "maze": "1,1,\r\n0,\r\n")" + keys + "}";
}

TEST(LessonFileTest, BadLessonsAreRefusedWithTheirFault)
{
    const BadLesson cases[] = {
        {"empty file", "", "JSON text is broken at byte 0"},
        {"broken JSON", R"({"format": "vantrell-lesson", )", "JSON text is broken"},
        {"an array", "[1, 2]", "is not an object"},
        {"a maze file", "21,14,\r\n", "JSON text is broken"},
        {"another format", R"({"format": "vantrell-maze", "version": 1, "maze": ""})", "\"format\" is not \"vantrell-lesson\""},
        {"no format", R"({"version": 1, "maze": ""})", "\"format\""},
        {"newer version", R"({"format": "vantrell-lesson", "version": 7, "maze": ""})", "of version 7; this program reads lessons up to version 1"},
        {"version as text", R"({"format": "vantrell-lesson", "version": "1", "maze": ""})", "\"version\" is not a whole number"},
        {"version 0", R"({"format": "vantrell-lesson", "version": 0, "maze": ""})", "\"version\""},
        {"fractional version", R"({"format": "vantrell-lesson", "version": 1.5, "maze": ""})", "\"version\""},
        {"no maze", R"({"format": "vantrell-lesson", "version": 1})", "holds no maze"},
        {"maze as a list", R"({"format": "vantrell-lesson", "version": 1, "maze": [1]})", "\"maze\" is not text"},
        {"title a number", lessonWith(R"(, "title": 3)"), "\"title\" is not text"},
        {"title too long", lessonWith(R"(, "title": ")" + std::string(201, 'a') + "\""), "\"title\" is longer than 200"},
        {"instructions too long", lessonWith(R"(, "instructions": ")" + std::string(4001, 'a') + "\""), "\"instructions\" is longer than 4000"},
        {"start of three", lessonWith(R"(, "start": [1, 2, 3], "destination": [0, 0])"), "\"start\" is not a cell"},
        {"start negative", lessonWith(R"(, "start": [-1, 0], "destination": [0, 0])"), "\"start\" is not a cell"},
        {"destination fractional", lessonWith(R"(, "start": [0, 0], "destination": [0.5, 0])"), "\"destination\" is not a cell"},
        {"destination as text", lessonWith(R"(, "start": [0, 0], "destination": "0,0")"), "\"destination\" is not a cell"},
        {"start alone", lessonWith(R"(, "start": [0, 0])"), "give both or neither"},
        {"unknown method", lessonWith(R"(, "method": "dijkstra")"), "\"method\" is none of"},
        {"method a number", lessonWith(R"(, "method": 1)"), "\"method\" is none of"},
        {"ordering as text", lessonWith(R"(, "distance_ordering": "yes")"), "\"distance_ordering\" is not true or false"},
        {"loops as a number", lessonWith(R"(, "loop_elimination": 1)"), "\"loop_elimination\" is not true or false"},
        {"generator a list", lessonWith(R"(, "generator": [])"), "\"generator\" is not an object"},
        {"generator without seed", lessonWith(R"(, "generator": {"width": 21, "height": 14, "loops": 0, "open": 0})"), "no \"seed\""},
        {"seed negative", lessonWith(R"(, "generator": {"seed": -1, "width": 21, "height": 14, "loops": 0, "open": 0})"), "no \"seed\""},
        {"seed text with a sign", lessonWith(R"(, "generator": {"seed": "+5", "width": 21, "height": 14, "loops": 0, "open": 0})"), "no \"seed\""},
        {"seed beyond 64 bits", lessonWith(R"(, "generator": {"seed": "18446744073709551616", "width": 21, "height": 14, "loops": 0, "open": 0})"), "no \"seed\""},
        {"loops too many", lessonWith(R"(, "generator": {"seed": 1, "width": 21, "height": 14, "loops": 31, "open": 0})"), "\"generator.loops\" is not a whole number from 0 to 30"},
        {"width 0", lessonWith(R"(, "generator": {"seed": 1, "width": 0, "height": 14, "loops": 0, "open": 0})"), "\"generator.width\""},
        {"too many cells", lessonWith(R"(, "generator": {"seed": 1, "width": 65536, "height": 65536, "loops": 0, "open": 0})"), "more than a maze may hold"},
        {"speed a number", lessonWith(R"(, "speed": 5)"), "\"speed\" is not an object"},
        {"replay too fast", lessonWith(R"(, "speed": {"replay": 100, "runner": 4})"), "\"speed.replay\" is not a whole number from 0 to 99"},
        {"runner 0", lessonWith(R"(, "speed": {"replay": 0, "runner": 0})"), "\"speed.runner\" is not a whole number from 1 to 10"},
        {"views an object", lessonWith(R"(, "views": {"predict": true})"), "\"views\" is not a list"},
        {"unknown view", lessonWith(R"(, "views": ["predict", "zoom"])"), "names \"zoom\", which is no view"},
        {"view a number", lessonWith(R"(, "views": [3])"), "names 3, which is no view"},
        {"terrain a string", lessonWith(R"(, "terrain": "1")"), "\"terrain\" is not a list of rows"},
        {"terrain row a number", lessonWith(R"(, "terrain": [1])"), "\"terrain\" is not a list of rows"},
        {"terrain of no ground", lessonWith(R"(, "terrain": ["14"])"), "has \"4\" at cell 1,0, which is no ground's cost"},
        {"terrain of a letter", lessonWith(R"(, "terrain": ["1", "1w"])"), "has \"w\" at cell 1,1"},
        {"terrain of a zero", lessonWith(R"(, "terrain": ["0"])"), "has \"0\" at cell 0,0"},
        {"terrain beyond ASCII", lessonWith(R"(, "terrain": ["1\u0665"])"), "at cell 1,0, which is no ground's cost"},
    };
    for (const BadLesson& bad : cases) {
        const LessonParse parse = ParseLesson(QByteArrayView(bad.Json.data(), static_cast<qsizetype>(bad.Json.size())));
        EXPECT_FALSE(parse.Read.has_value()) << bad.Name;
        EXPECT_NE(parse.Problem.toStdString().find(bad.Says), std::string::npos)
            << bad.Name << ": " << parse.Problem.toStdString();
    }
}

// The maze string is read by a walk of its own (Qt's reader is slow on it): each escape JSON has
// gives its character, each fault JSON knows is refused, and the reading agrees with Qt's where Qt
// reads the whole document itself.
TEST(LessonFileTest, TheMazeStringsEscapesAndFaultsAreReadAsJsonReadsThem)
{
    struct Case {
        const char* Name;
        std::string MazeJson; // the "maze" value as the file holds it, quotes included
        std::string Maze;     // what the lesson's maze then is
        const char* Says;     // empty where the lesson reads
    };
    const Case cases[] = {
        {"quote", R"("a\"b")", "a\"b", ""},
        {"backslash", R"("a\\b")", "a\\b", ""},
        {"slash", R"("a\/b")", "a/b", ""},
        {"backspace and form feed", R"("\b\f")", "\b\f", ""},
        {"line breaks and tab", R"("1,1,\r\n0,\t\n")", "1,1,\r\n0,\t\n", ""},
        {"e acute escaped", R"("\u00e9\u00E9")", "\xC3\xA9\xC3\xA9", ""},
        {"e acute plain", "\"\xC3\xA9\"", "\xC3\xA9", ""},
        {"surrogate pair", R"("\ud83d\ude00")", "\xF0\x9F\x98\x80", ""},
        {"NUL escaped", R"("a\u0000b")", std::string("a\0b", 3), ""},
        {"long plain runs", "\"" + std::string(1000, '0') + "\\r\\n" + std::string(13, '1') + "\"",
         std::string(1000, '0') + "\r\n" + std::string(13, '1'), ""},
        {"a character beyond ASCII deep in a long run", "\"" + std::string(300, '0') + "\xC3\xA9" + std::string(70, '1') + "\"",
         std::string(300, '0') + "\xC3\xA9" + std::string(70, '1'), ""},
        {"lone high surrogate", R"("\ud800")", "", "half of a surrogate pair"},
        {"high surrogate before a letter", R"("\ud800\u0041")", "", "half of a surrogate pair"},
        {"lone low surrogate", R"("\udc00x")", "", "half of a surrogate pair"},
        {"raw control character", "\"a\x01" "b\"", "", "control character in a string"},
        {"raw tab", "\"a\tb\"", "", "control character in a string"},
        {"a raw control character deep in a long run", "\"" + std::string(300, '0') + "\x01" + std::string(70, '0') + "\"", "",
         "control character in a string"},
        {"unknown escape", R"("\x")", "", "no escape JSON has"},
        {"short \\u escape", R"("\u12")", "", "invalid escape sequence"},
        {"bad UTF-8", "\"a\xFF" "b\"", "", "invalid UTF8 string"},
        {"overlong UTF-8", "\"\xC0\xAF\"", "", "invalid UTF8 string"},
        {"unterminated string", "\"abc", "", "JSON text is broken"},
        {"unterminated after a backslash", "\"abc\\", "", "JSON text is broken"},
    };
    for (const Case& c : cases) {
        const std::string json = R"({"format": "vantrell-lesson", "version": 1, "maze": )" + c.MazeJson
            + (c.Name == std::string_view("unterminated string") || c.Name == std::string_view("unterminated after a backslash") ? "" : "}");
        const QByteArrayView bytes(json.data(), static_cast<qsizetype>(json.size()));
        const LessonParse parse = ParseLesson(bytes);
        if (*c.Says == '\0') {
            ASSERT_TRUE(parse.Read.has_value()) << c.Name << ": " << parse.Problem.toStdString();
            EXPECT_EQ(parse.Read->Maze, c.Maze) << c.Name;
            const LessonParse plain = ParseLessonWithQtAlone(bytes);
            ASSERT_TRUE(plain.Read.has_value()) << c.Name;
            EXPECT_EQ(plain.Read->Maze, c.Maze) << c.Name << ": Qt reads it otherwise";
        } else {
            EXPECT_FALSE(parse.Read.has_value()) << c.Name;
            EXPECT_NE(parse.Problem.toStdString().find(c.Says), std::string::npos)
                << c.Name << ": " << parse.Problem.toStdString();
            EXPECT_NE(parse.Problem.toStdString().find("JSON text is broken at byte"), std::string::npos) << c.Name;
        }
    }
}

TEST(LessonFileTest, OnlyTheTopLevelMazeIsTheMazeAndTheLastOfRepeatedOnesCounts)
{
    struct Case {
        const char* Name;
        std::string Json;
        const char* Maze; // null: refused
    };
    const std::string head = R"({"format": "vantrell-lesson", "version": 1, )";
    const Case cases[] = {
        {"maze inside another object", head + R"("x-notes": {"maze": "not this"}, "maze": "1,1,\r\n0,\r\n"})", "1,1,\r\n0,\r\n"},
        {"maze inside a list", head + R"("x-list": [{"maze": "no"}, "maze"], "maze": "yes"})", "yes"},
        {"only a nested maze", head + R"("x-notes": {"maze": "not this"}})", nullptr},
        {"the key written with escapes", head + R"("\u006daze": "escaped key"})", "escaped key"},
        {"a repeated maze: the last", head + R"("maze": "first", "maze": "second"})", "second"},
        {"a repeated maze, the last no text", head + R"("maze": "first", "maze": 5})", nullptr},
        {"a repeated maze, the first broken", head + R"("maze": "\x", "maze": "second"})", nullptr},
        {"a string value named maze", head + R"("x": "maze", "maze": "the maze"})", "the maze"},
    };
    for (const Case& c : cases) {
        const QByteArrayView bytes(c.Json.data(), static_cast<qsizetype>(c.Json.size()));
        const LessonParse parse = ParseLesson(bytes);
        if (c.Maze == nullptr) {
            EXPECT_FALSE(parse.Read.has_value()) << c.Name;
            continue;
        }
        ASSERT_TRUE(parse.Read.has_value()) << c.Name << ": " << parse.Problem.toStdString();
        EXPECT_EQ(parse.Read->Maze, c.Maze) << c.Name;
        const LessonParse plain = ParseLessonWithQtAlone(bytes);
        ASSERT_TRUE(plain.Read.has_value()) << c.Name;
        EXPECT_EQ(plain.Read->Maze, parse.Read->Maze) << c.Name << ": Qt keeps another";
        EXPECT_EQ(plain.Read->UnknownKeys, parse.Read->UnknownKeys) << c.Name;
    }
}

TEST(LessonFileTest, BrokenJsonElsewhereGetsQtsOwnMessage)
{
    const std::string head = R"({"format": "vantrell-lesson", "version": 1, "maze": "1,1,\r\n0,\r\n")";
    for (const std::string& json : {head + R"(, "title": "a" "b"})", head + R"(, "x": [1,]})", head + "} x",
                                    head + R"(, "x": 01})", head + R"(, "x": tru})", head + R"(, "x": 1e400})",
                                    std::string(2000, '[') + std::string(2000, ']')}) {
        const QByteArrayView bytes(json.data(), static_cast<qsizetype>(json.size()));
        const LessonParse parse = ParseLesson(bytes);
        const LessonParse plain = ParseLessonWithQtAlone(bytes);
        EXPECT_FALSE(parse.Read.has_value()) << json.substr(0, 80);
        EXPECT_EQ(parse.Problem, plain.Problem) << json.substr(0, 80);
    }
    // A second byte-order mark, which Qt passes over too.
    {
        const std::string json = "\xEF\xBB\xBF\xEF\xBB\xBF" + head + "}";
        const QByteArrayView bytes(json.data(), static_cast<qsizetype>(json.size()));
        ASSERT_TRUE(ParseLessonWithQtAlone(bytes).Read.has_value());
        EXPECT_NE(ParseLesson(bytes).Problem.indexOf(u"broken at byte 0 (a character JSON does not allow there)"_s),
                  -1)
            << ParseLesson(bytes).Problem.toStdString();
        EXPECT_TRUE(ParseLesson(QByteArrayView(json).sliced(3)).Read.has_value()) << "one mark is an editor's";
    }
    // Numbers Qt lets pass and JSON does not write.
    for (const char* number : {"1.", ".5"}) {
        const std::string json = head + R"(, "x": )" + number + "}";
        const LessonParse parse = ParseLesson(QByteArrayView(json.data(), static_cast<qsizetype>(json.size())));
        EXPECT_NE(parse.Problem.indexOf(u"a number not written as JSON writes one"_s), -1)
            << parse.Problem.toStdString();
    }
}

TEST(LessonFileTest, ALessonLargerThanAnyLessonIsRefusedUnread)
{
    const std::string huge(static_cast<std::size_t>(MaxLessonFileBytes) + 1, ' ');
    const LessonParse parse = ParseLesson(QByteArrayView(huge.data(), static_cast<qsizetype>(huge.size())));
    EXPECT_FALSE(parse.Read.has_value());
    EXPECT_NE(parse.Problem.indexOf(u"more than a lesson may hold"_s), -1) << parse.Problem.toStdString();
}

TEST(LessonFileTest, StartAndDestinationMustBePathwaysTheSearchCovers)
{
    const auto world = EmptyWorld(32, 32);
    world->MazeGrid[2][3] = 1;
    struct Case {
        RoutePoint Start;
        RoutePoint Destination;
        const char* Says; // empty: no problem
    };
    const Case cases[] = {
        {{0, 0}, {20, 13}, ""},
        {{2, 3}, {0, 0}, "start (2,3) is not a pathway cell"},
        {{0, 0}, {2, 3}, "destination (2,3) is not a pathway cell"},
        {{21, 0}, {0, 0}, "start (21,0) lies outside the part of its maze the search covers (columns 0 to 20, rows 0 to 13)"},
        {{0, 0}, {0, 14}, "destination (0,14) lies outside"},
    };
    for (const Case& c : cases) {
        Lesson lesson;
        lesson.Start = c.Start;
        lesson.Destination = c.Destination;
        const std::string problem = LessonProblemWithMaze(lesson, *world).toStdString();
        if (*c.Says == '\0')
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.Says), std::string::npos) << problem;
    }
    // A maze smaller than the search region ends where the maze ends.
    const auto small = EmptyWorld(5, 4);
    Lesson lesson;
    lesson.Start = RoutePoint{0, 0};
    lesson.Destination = RoutePoint{5, 0};
    EXPECT_NE(LessonProblemWithMaze(lesson, *small).indexOf(u"columns 0 to 4, rows 0 to 3"_s), -1);
}

// The terrain is judged with its maze: a row for each of its rows and a digit for each of its
// columns, or none at all.
TEST(LessonFileTest, TheTerrainMustFitItsMaze)
{
    const auto world = EmptyWorld(3, 2);
    struct Case {
        std::vector<std::string> Terrain;
        const char* Says; // empty: it fits
    };
    const Case cases[] = {
        {{}, ""},
        {{"151", "123"}, ""},
        {{"151"}, "\"terrain\" has 1 rows; its maze has 2."},
        {{"151", "123", "111"}, "\"terrain\" has 3 rows; its maze has 2."},
        {{"151", "12"}, "Row 1 of the lesson's \"terrain\" has 2 cells; its maze has 3 columns."},
        {{"1511", "123"}, "Row 0 of the lesson's \"terrain\" has 4 cells"},
    };
    for (const Case& c : cases) {
        Lesson lesson;
        lesson.Terrain = c.Terrain;
        const std::string problem = LessonProblemWithMaze(lesson, *world).toStdString();
        if (*c.Says == '\0')
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.Says), std::string::npos) << problem;
        EXPECT_EQ(TerrainProblem(c.Terrain, 3, 2).toStdString(), problem);
    }
}

TEST(LessonFileTest, LessonsAreToldFromMazeFiles)
{
    EXPECT_TRUE(LooksLikeLessonText("{\"format\""));
    EXPECT_TRUE(LooksLikeLessonText(" \r\n\t{"));
    EXPECT_TRUE(LooksLikeLessonText("\xEF\xBB\xBF{"));
    EXPECT_FALSE(LooksLikeLessonText("21,14,\r\n"));
    EXPECT_FALSE(LooksLikeLessonText(""));
    EXPECT_TRUE(IsLessonFileName(u"/tmp/a.vlesson"_s));
    EXPECT_TRUE(IsLessonFileName(u"A.VLESSON"_s));
    EXPECT_FALSE(IsLessonFileName(u"a.vlesson.txt"_s));
    EXPECT_EQ(LessonFileName(u"/tmp/week.txt"_s), u"/tmp/week.vlesson"_s);
    EXPECT_EQ(LessonFileName(u"/tmp/week"_s), u"/tmp/week.vlesson"_s);
    EXPECT_EQ(LessonFileName(u"/tmp/week.vlesson"_s), u"/tmp/week.vlesson"_s);
    EXPECT_EQ(LessonFileName(u"/tmp/v1.2/week"_s), u"/tmp/v1.2/week.vlesson"_s);
}

} // namespace

namespace {

TEST(LessonFileTest, ByteOrderMarksInsideTextsSurvive)
{
    const LessonParse first = ParseLesson(QByteArrayView(
        "{\"format\":\"vantrell-lesson\",\"version\":1,\"maze\":\"\xEF\xBB\xBF\xEF\xBB\xBF" "1,1,\\r\\n0,\\r\\n\","
        "\"title\":\"\xEF\xBB\xBFT\\\"\xEF\xBB\xBF\",\"future\":[\"\xEF\xBB\xBF\"]}"));
    ASSERT_TRUE(first.Read.has_value()) << first.Problem.toStdString();
    const Lesson again = roundTrip(*first.Read);
    EXPECT_EQ(again.Title, first.Read->Title);
    EXPECT_EQ(again.Maze, first.Read->Maze);
    EXPECT_EQ(again.UnknownKeys, first.Read->UnknownKeys);
}

} // namespace
