// The lesson as read straight from the walk of its document, and its maze as left in the bytes,
// held to Qt's reading of the same document and to the maze reader's reading of the same text.

#include "files/maze_text.h"
#include "platform/lesson_file.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

QByteArrayView viewOf(const std::string& json)
{
    return {json.data(), static_cast<qsizetype>(json.size())};
}

void expectSameLesson(const Lesson& read, const Lesson& qt, const char* name)
{
    EXPECT_EQ(read.Maze, qt.Maze) << name;
    EXPECT_EQ(read.Title, qt.Title) << name;
    EXPECT_EQ(read.Instructions, qt.Instructions) << name;
    EXPECT_EQ(read.Start, qt.Start) << name;
    EXPECT_EQ(read.Destination, qt.Destination) << name;
    EXPECT_EQ(read.Method, qt.Method) << name;
    EXPECT_EQ(read.DistanceOrdering, qt.DistanceOrdering) << name;
    EXPECT_EQ(read.LoopElimination, qt.LoopElimination) << name;
    ASSERT_EQ(read.Generator.has_value(), qt.Generator.has_value()) << name;
    if (read.Generator) {
        EXPECT_EQ(read.Generator->Seed, qt.Generator->Seed) << name;
        EXPECT_EQ(read.Generator->Width, qt.Generator->Width) << name;
        EXPECT_EQ(read.Generator->Height, qt.Generator->Height) << name;
        EXPECT_EQ(read.Generator->LoopPercent, qt.Generator->LoopPercent) << name;
        EXPECT_EQ(read.Generator->OpenPercent, qt.Generator->OpenPercent) << name;
    }
    EXPECT_EQ(read.Speed, qt.Speed) << name;
    EXPECT_EQ(read.Views, qt.Views) << name;
    EXPECT_EQ(read.Terrain, qt.Terrain) << name;
    EXPECT_EQ(read.UnknownKeys, qt.UnknownKeys) << name;
}

std::string lesson(const std::string& keys)
{
    return R"({"format": "vantrell-lesson", "version": 1, "maze": "2,1,\r\n0,0,\r\n")" + keys + "}";
}

// Lessons the walk reads itself and lessons it leaves to Qt alike: what is read is what Qt reads.
// Those it reads itself leave their maze in the bytes.
TEST(LessonReadingTest, WhatIsReadIsWhatQtReads)
{
    struct Case {
        const char* Name;
        std::string Json;
        bool Straight = true; // read straight from the walk, not by Qt
    };
    const std::string recipe = R"("width": 21, "height": 14, "loops": 0, "open": 0)";
    const Case cases[] = {
        {"every key once", lesson(R"(, "title": "T", "instructions": "I\nJ", "start": [0, 0], "destination": [1, 0],
            "method": "ucs", "distance_ordering": true, "loop_elimination": false,
            "generator": {"seed": 7, )" + recipe + R"(}, "speed": {"replay": 3, "runner": 10},
            "views": ["show_search", "search_steps", "number_cells", "predict", "outline_candidates", "show_costs"],
            "terrain": ["25"])")},
        {"repeated keys: the last counts", lesson(R"(, "title": "first", "title": "last", "start": [0, 0],
            "start": [1, 0], "destination": [0, 0], "method": "dfs", "method": "astar", "views": ["predict"], "views": [])")},
        {"keys written with escapes", lesson(R"(, "\u0074itle": "escaped", "m\u0065thod": "bfs")")},
        {"unknown keys, nested and escaped", lesson(R"(, "x-rubric": {"points": [1, 2, {"a": null}], "b": true},
            "x-\u00e9": "\u00e9\t", "x-empty": {}, "x-list": [])")},
        {"a repeated unknown key", lesson(R"(, "x": 1, "x": {"y": 2})")},
        {"the largest seed, as text", lesson(R"(, "generator": {"seed": "18446744073709551615", )" + recipe + "}")},
        {"a seed of leading zeros", lesson(R"(, "generator": {"seed": "007", )" + recipe + "}")},
        {"the largest seed a number holds", lesson(R"(, "generator": {"seed": 9007199254740992, )" + recipe + "}"), false},
        {"a generator with more keys, one repeated", lesson(R"(, "generator": {"seed": 1, "width": 5, )" + recipe
            + R"(, "width": 30, "note": [{"deep": [1]}]})")},
        {"numbers Qt reads its own way", lesson(R"(, "version": 1.0, "start": [1e0, 0], "destination": [0.0, -0])"), false},
        {"a seed Qt rounds", lesson(R"(, "generator": {"seed": 9007199254740993, )" + recipe + "}"), false},
        {"a title opening with a byte-order mark", lesson(", \"title\": \"\xEF\xBB\xBFWeek 3\""), false},
        {"a key opening with a byte-order mark", lesson(", \"\xEF\xBB\xBFtitle\": \"Week 3\""), false},
        {"texts beyond ASCII", lesson(R"(, "title": "\u0160e\u0161ta \ud83d\ude00", "instructions": "Caf\u00e9")")},
        {"a title of 200 characters, emoji counted twice",
         lesson(R"(, "title": ")" + std::string(198, 'a') + "\xF0\x9F\x98\x80\"")},
        {"terrain rows written with escapes", lesson(R"(, "terrain": ["\u0031\u0035"])")},
        {"no views at all", lesson(R"(, "views": [])")},
        {"blanks everywhere", "\r\n { \"format\" :\t\"vantrell-lesson\" , \"version\" : 1 , \"maze\" : \"\" , "
                              "\"start\" : [ 0 , 0 ] , \"destination\" : [ 0 , 0 ] }\n"},
    };
    for (const Case& c : cases) {
        const LessonParse parse = ParseLesson(viewOf(c.Json));
        const LessonParse qt = ParseLessonWithQtAlone(viewOf(c.Json));
        ASSERT_TRUE(qt.Read.has_value()) << c.Name << ": " << qt.Problem.toStdString();
        ASSERT_TRUE(parse.Read.has_value()) << c.Name << ": " << parse.Problem.toStdString();
        expectSameLesson(*parse.Read, *qt.Read, c.Name);
        EXPECT_EQ(ParseLessonLeavingMaze(viewOf(c.Json)).MazeInLines, c.Straight) << c.Name;
    }
}

// Lessons that look right to a quick eye and are not: refused with Qt's reading's message.
TEST(LessonReadingTest, WhatQtRefusesIsRefusedWithItsMessage)
{
    struct Case {
        const char* Name;
        std::string Json;
    };
    const std::string recipe = R"("width": 21, "height": 14, "loops": 0, "open": 0)";
    const Case cases[] = {
        {"a title of 201 characters, emoji counted twice",
         lesson(R"(, "title": ")" + std::string(199, 'a') + "\xF0\x9F\x98\x80\"")},
        {"the last of repeated titles wrong", lesson(R"(, "title": "good", "title": 5)")},
        {"the first of repeated titles wrong", lesson(R"(, "title": 5, "title": "good", "method": "none")")},
        {"a repeated share out of range", lesson(R"(, "generator": {"seed": 1, )" + recipe + R"(, "loops": 99})")},
        {"a seed beyond what a number holds", lesson(R"(, "generator": {"seed": 9007199254740994, )" + recipe + "}")},
        {"a number Qt cannot hold, in an unknown key", lesson(R"(, "x": [1e400])")},
        {"a number Qt cannot hold, in the generator", lesson(R"(, "generator": {"seed": 1, )" + recipe + R"(, "x": 1e-999})")},
        {"a maze that is no string, after one that is", lesson(R"(, "maze": null)")},
        {"the format, repeated wrong", lesson(R"(, "format": "vantrell-maze")")},
        {"a view repeated and one unknown", lesson(R"(, "views": ["predict", "predict", "zoom"])")},
    };
    for (const Case& c : cases) {
        const LessonParse parse = ParseLesson(viewOf(c.Json));
        const LessonParse qt = ParseLessonWithQtAlone(viewOf(c.Json));
        ASSERT_FALSE(qt.Read.has_value()) << c.Name;
        EXPECT_FALSE(parse.Read.has_value()) << c.Name;
        EXPECT_EQ(parse.Problem, qt.Problem) << c.Name;
    }
}

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// A maze string that holds nothing to decode but line breaks is left in the bytes as its lines;
// read from them, the maze is the one its text gives the maze reader, verdict, message, bad rows
// and all, whichever way its lines are broken.
TEST(LessonReadingTest, AMazeLeftInTheBytesReadsAsItsText)
{
    struct Case {
        const char* Name;
        std::string MazeJson; // the "maze" value as the file holds it, quotes included
        bool InLines;
    };
    const Case cases[] = {
        {"CR LF, as the program writes it", R"("3,2,\r\n0,1,0,\r\n1,0,0,\r\n")", true},
        {"LF alone", R"("3,2,\n0,1,0,\n1,0,0,\n")", true},
        {"CR alone", R"("3,2,\r0,1,0,\r1,0,0,\r")", true},
        {"no break after the last row", R"("3,2,\r\n0,1,0,\r\n1,0,0,")", true},
        {"LF CR: two breaks", R"("3,2,\n\r0,1,0,\r\n1,0,0,\r\n")", true},
        {"an empty line at the end", R"("2,1,\r\n0,1,\r\n\r\n")", true},
        {"a row too short", R"("3,2,\r\n0,1,\r\n1,0,0,\r\n")", true},
        {"a row beyond ASCII", "\"2,1,\\r\\n0,\xC3\xA9,\\r\\n\"", true},
        {"rows missing", R"("3,3,\r\n0,1,0,\r\n")", true},
        {"a header that does not read", R"("three,2,\r\n")", true},
        {"an empty maze", R"("")", true},
        {"a tab escaped", R"("2,1,\r\n0,\t1,\r\n")", false},
        {"a row written with \\u escapes", R"("2,1,\r\n\u0030,1,\r\n")", false},
        {"a break written as \\u000a", R"("2,1,\u000a0,1,\r\n")", false},
        {"DEL in a long row", "\"22,1,\\r\\n0,0,0,0,0,0,0,0,0,0,\x7F" "0,0,0,0,0,0,0,0,0,0,0,0,\\r\\n\"", false},
        {"DEL deep in a long row", "\"200,1,\\r\\n" + repeated("0,", 150) + "\x7F" + repeated("0,", 50) + "\\r\\n\"", false},
        {"a byte-order mark at its start", "\"\xEF\xBB\xBF" "2,1,\\r\\n0,1,\\r\\n\"", false},
    };
    for (const Case& c : cases) {
        const std::string json = R"({"format": "vantrell-lesson", "version": 1, "maze": )" + c.MazeJson + "}";
        const LessonParse left = ParseLessonLeavingMaze(viewOf(json));
        const LessonParse decoded = ParseLesson(viewOf(json));
        ASSERT_TRUE(left.Read.has_value()) << c.Name << ": " << left.Problem.toStdString();
        ASSERT_TRUE(decoded.Read.has_value()) << c.Name;
        EXPECT_EQ(left.MazeInLines, c.InLines) << c.Name;
        EXPECT_EQ(left.Read->Maze, c.InLines ? std::string() : decoded.Read->Maze) << c.Name;
        TMazeWorld fromBytes;
        TMazeWorld fromText;
        const MazeReadResult lines = ReadLessonMaze(fromBytes, left);
        const MazeReadResult text = ReadMazeText(fromText, decoded.Read->Maze);
        EXPECT_EQ(lines.Status, text.Status) << c.Name;
        EXPECT_EQ(lines.Message, text.Message) << c.Name;
        EXPECT_EQ(lines.BadRows, text.BadRows) << c.Name;
        if (text.Status == MazeReadStatus::Read) {
            EXPECT_TRUE(SameGrids(fromBytes, fromText)) << c.Name;
        }
    }
}

} // namespace
