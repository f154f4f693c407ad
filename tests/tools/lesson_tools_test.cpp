// Lessons on the command line: vantrell-maze --lesson writes them, vantrell-route reads them.

#include "support/tool_run.h"

#include "platform/lesson_file.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class LessonTools : public testing::Test {
protected:
    std::string path(const char* name) const { return folder.filePath(QString::fromUtf8(name)).toStdString(); }
    static std::string quoted(const std::string& text) { return "'" + text + "'"; }

    Lesson read(const char* name) const
    {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        LessonParse parse = ParseLesson(file.readAll());
        EXPECT_TRUE(parse.Read.has_value()) << parse.Problem.toStdString();
        return parse.Read.value_or(Lesson{});
    }

    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir folder;
};

TEST_F(LessonTools, AClassSetHoldsEachSeedsMazeWithItsFarthestCellsAndTheMethod)
{
    const ToolRun made = RunTool(VANTRELL_MAZE, "21 14 --seed 70 --open 20 --count 3 --title 'Week 3' --method greedy "
                                                "--no-loop-elimination --lesson " + quoted(path("set.vlesson")));
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    EXPECT_EQ(files(), (QStringList{u"set-01.vlesson"_s, u"set-02.vlesson"_s, u"set-03.vlesson"_s}));
    for (int i = 0; i < 3; ++i) {
        const std::string name = "set-0" + std::to_string(i + 1) + ".vlesson";
        const Lesson lesson = read(name.c_str());
        // The maze is the one vantrell-maze prints for the seed, byte for byte.
        const ToolRun maze = RunTool(VANTRELL_MAZE, "21 14 --open 20 --seed " + std::to_string(70 + i));
        ASSERT_EQ(maze.exitCode, 0);
        EXPECT_EQ(lesson.Maze, maze.out) << name;
        EXPECT_EQ(lesson.Title, "Week 3");
        EXPECT_EQ(lesson.Method, SearchMethod::GreedyBestFirst);
        EXPECT_EQ(lesson.DistanceOrdering, true);
        EXPECT_EQ(lesson.LoopElimination, false);
        ASSERT_TRUE(lesson.Generator && lesson.Start && lesson.Destination);
        EXPECT_EQ(lesson.Generator->Seed, 70u + static_cast<unsigned>(i));
        EXPECT_EQ(lesson.Generator->OpenPercent, 20);
        EXPECT_FALSE(lesson.Views.has_value()) << "without --predict the student's views stay as they are";

        // The route tool searches the lesson as it searches its maze file with the same cells
        // and method.
        QFile mazeFile(folder.filePath(u"maze.txt"_s));
        ASSERT_TRUE(mazeFile.open(QIODevice::WriteOnly));
        mazeFile.write(QByteArray::fromStdString(maze.out));
        mazeFile.close();
        const std::string cells = std::to_string(lesson.Start->X) + " " + std::to_string(lesson.Start->Y) + " "
            + std::to_string(lesson.Destination->X) + " " + std::to_string(lesson.Destination->Y);
        const ToolRun fromLesson = RunTool(VANTRELL_ROUTE, quoted(path(name.c_str())));
        const ToolRun fromMaze = RunTool(VANTRELL_ROUTE, quoted(path("maze.txt")) + " " + cells
                                                             + " --method greedy --no-loop-elimination");
        ASSERT_EQ(fromLesson.exitCode, 0) << fromLesson.errors;
        EXPECT_EQ(fromLesson.out, fromMaze.out) << name;
        EXPECT_TRUE(fromLesson.out.starts_with("The path length to the destination = ")) << fromLesson.out;
    }
}

TEST_F(LessonTools, TheRouteToolsOwnCellsMethodAndSwitchesWinOverTheLessons)
{
    ASSERT_EQ(RunTool(VANTRELL_MAZE, "21 14 --seed 9 --open 20 --method bfs --lesson " + quoted(path("one.vlesson"))).exitCode, 0);
    ASSERT_EQ(RunTool(VANTRELL_MAZE, "21 14 --seed 9 --open 20 > " + quoted(path("maze.txt"))).exitCode, 0);
    const Lesson lesson = read("one.vlesson");
    ASSERT_TRUE(lesson.Start.has_value());
    const std::string cells = std::to_string(lesson.Destination->X) + " " + std::to_string(lesson.Destination->Y) + " "
        + std::to_string(lesson.Start->X) + " " + std::to_string(lesson.Start->Y); // the other way round
    struct Case {
        const char* Options;
        const char* Same; // the maze file's options that must give the same output
    };
    const Case cases[] = {
        {"", "--method bfs"},
        {"--method dfs", ""},
        {"--method dfs --no-apriori", "--no-apriori"},
        {"--method astar --report", "--method astar --report"},
    };
    for (const Case& c : cases) {
        const ToolRun fromLesson = RunTool(VANTRELL_ROUTE, quoted(path("one.vlesson")) + " " + cells + " " + c.Options);
        const ToolRun fromMaze = RunTool(VANTRELL_ROUTE, quoted(path("maze.txt")) + " " + cells + " " + c.Same);
        ASSERT_EQ(fromLesson.exitCode, 0) << c.Options << ": " << fromLesson.errors;
        EXPECT_EQ(fromLesson.out, fromMaze.out) << c.Options;
    }
    // The lesson's own method when none is given: breadth-first finds a shortest route.
    const ToolRun own = RunTool(VANTRELL_ROUTE, quoted(path("one.vlesson")));
    const ToolRun bfs = RunTool(VANTRELL_ROUTE, quoted(path("maze.txt")) + " " + std::to_string(lesson.Start->X) + " "
                                                    + std::to_string(lesson.Start->Y) + " " + std::to_string(lesson.Destination->X)
                                                    + " " + std::to_string(lesson.Destination->Y) + " --method bfs");
    EXPECT_EQ(own.out, bfs.out);
}

TEST_F(LessonTools, TerrainIsScatteredByTheSeedOverThePercentageOfThePathways)
{
    const auto make = [&](const char* name, const char* seed) {
        const ToolRun made = RunTool(VANTRELL_MAZE, std::string("41 31 --loops 10 --terrain 30 --seed ") + seed
                                                        + " --lesson " + quoted(path(name)));
        EXPECT_EQ(made.exitCode, 0) << made.errors;
        QFile file(folder.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray first = make("a.vlesson", "9");
    EXPECT_EQ(make("b.vlesson", "9"), first) << "the same seed makes the same lesson, byte for byte";
    const Lesson lesson = read("a.vlesson");
    // The maze is the seed's, terrain or not.
    const ToolRun maze = RunTool(VANTRELL_MAZE, "41 31 --loops 10 --seed 9");
    EXPECT_EQ(lesson.Maze, maze.out);
    ASSERT_FALSE(lesson.Terrain.empty()) << "the lesson keeps the terrain scattered";
    EXPECT_NE(make("c.vlesson", "10"), first);
    // The maze text's rows after its header, one code a cell, each followed by a comma.
    std::vector<std::string> rows;
    std::size_t at = lesson.Maze.find('\n') + 1;
    while (at < lesson.Maze.size()) {
        const std::size_t end = lesson.Maze.find('\r', at);
        std::string row;
        for (std::size_t i = at; i < end; ++i)
            if (lesson.Maze[i] != ',')
                row += lesson.Maze[i];
        rows.push_back(row);
        at = end + 2;
    }
    ASSERT_EQ(rows.size(), 31u);
    ASSERT_EQ(lesson.Terrain.size(), 31u);
    int pathways = 0, covered = 0;
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const char cost = lesson.Terrain[y][x];
            if (rows[y][x] == '0') {
                ++pathways;
                covered += cost != '1' ? 1 : 0;
                EXPECT_TRUE(cost == '1' || cost == '2' || cost == '3' || cost == '5') << x << "," << y;
            } else {
                EXPECT_EQ(cost, '1') << "a wall at " << x << "," << y << " keeps grass";
            }
        }
    EXPECT_EQ(covered, pathways * 30 / 100);
}

TEST_F(LessonTools, BadLessonsAndBadRequestsAreRefusedAndWriteNothing)
{
    QFile bad(folder.filePath(u"newer.vlesson"_s));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(R"({"format": "vantrell-lesson", "version": 3, "maze": "1,1,\r\n0,\r\n"})");
    bad.close();
    QFile bare(folder.filePath(u"bare.vlesson"_s));
    ASSERT_TRUE(bare.open(QIODevice::WriteOnly));
    bare.write(R"({"format": "vantrell-lesson", "version": 1, "maze": "1,1,\r\n0,\r\n"})");
    bare.close();
    struct Case {
        const char* Tool;
        std::string Arguments;
        const char* Says;
    };
    const Case cases[] = {
        {VANTRELL_ROUTE, quoted(path("newer.vlesson")), "newer.vlesson: The lesson is of version 3"},
        {VANTRELL_ROUTE, quoted(path("bare.vlesson")), "the lesson has no start and destination"},
        {VANTRELL_ROUTE, quoted(path("bare.vlesson")) + " 0 0", "expected a maze file and four cell coordinates"},
        {VANTRELL_MAZE, "21 14 --lesson " + quoted(path("x.vlesson")) + " --worksheet " + quoted(path("x.pdf")), "give one of them"},
        {VANTRELL_MAZE, "21 14 --title T", "--title is for lessons: it needs --lesson FILE"},
        {VANTRELL_MAZE, "21 14 --predict", "--predict is for lessons"},
        {VANTRELL_MAZE, "21 14 --lesson " + quoted(path("x.vlesson")) + " --paper a4", "--paper is for worksheets"},
        {VANTRELL_MAZE, "21 14 --lesson " + quoted(path("x.vlesson")) + " --method dijkstra", "--method needs a method"},
        {VANTRELL_MAZE, "21 14 --lesson " + quoted(path("x.vlesson")) + " --title " + std::string(201, 'a'), "at most 200 characters"},
        {VANTRELL_MAZE, "21 14 --seed 1 --count 3 --start 0,0 --goal 1,1 --lesson " + quoted(path("x.vlesson")), "the start 0,0 is a wall"},
        {VANTRELL_MAZE, "21 14 --lesson " + quoted(folder.path().toStdString()), "it is not a regular file"},
        {VANTRELL_MAZE, "21 14 --terrain 20", "--terrain is for lessons: it needs --lesson FILE"},
        {VANTRELL_MAZE, "21 14 --terrain 20 --worksheet " + quoted(path("x.pdf")), "--terrain is for lessons"},
        {VANTRELL_MAZE, "21 14 --lesson " + quoted(path("x.vlesson")) + " --terrain 101", "--terrain needs a percentage from 0 to 100"},
        {VANTRELL_MAZE, "21 14 --lesson " + quoted(path("x.vlesson")) + " --terrain -1", "--terrain needs a percentage"},
        {VANTRELL_MAZE, "21 14 --lesson " + quoted(path("x.vlesson")) + " --terrain", "--terrain needs a percentage"},
        {VANTRELL_MAZE, "21 14 --lesson " + quoted(path("x.vlesson")) + " --terrain 5 --terrain 6", "--terrain"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.Tool, c.Arguments);
        EXPECT_EQ(run.exitCode, 2) << c.Arguments;
        EXPECT_NE(run.errors.find(c.Says), std::string::npos) << c.Arguments << ": " << run.errors;
    }
    EXPECT_EQ(files(), (QStringList{u"bare.vlesson"_s, u"newer.vlesson"_s})) << "nothing was written";
}

// A lesson whose maze is wider and taller than the part the search covers, open but for a band of
// water across rows 5 and 6 from column 1 to column 25: the direct way from 3,2 to 3,8 wades
// through it (6 moves, cost 14), the dry way goes round its left end at column 0 (12 moves, cost 12).
Lesson wetLesson()
{
    constexpr int width = 30;
    constexpr int height = 20;
    Lesson lesson;
    lesson.Maze = std::to_string(width) + "," + std::to_string(height) + ",\r\n";
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            lesson.Maze += "0,";
        lesson.Maze += "\r\n";
    }
    for (int y = 0; y < height; ++y)
        lesson.Terrain.push_back(y == 5 || y == 6 ? "1" + std::string(25, '5') + std::string(width - 26, '1') : std::string(width, '1'));
    lesson.Start = RoutePoint{3, 2};
    lesson.Destination = RoutePoint{3, 8};
    return lesson;
}

// The route tool reads the lesson's terrain: breadth-first wades, the uniform-cost search and A*
// go round at the same cost, the trace and the report give the costs.
TEST_F(LessonTools, TheRouteToolWeighsTheLessonsTerrain)
{
    QFile file(folder.filePath(u"wet.vlesson"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(LessonToJson(wetLesson()));
    file.close();
    const std::string lesson = quoted(path("wet.vlesson"));

    const ToolRun wide = RunTool(VANTRELL_ROUTE, lesson + " --method bfs");
    EXPECT_EQ(wide.out.substr(0, wide.out.find('\n')), "The path length to the destination = 6");
    EXPECT_NE(wide.out.find("\n3,5\n"), std::string::npos) << "through the water";
    for (const char* method : {"ucs", "astar"}) {
        const ToolRun cheap = RunTool(VANTRELL_ROUTE, lesson + " --method " + method);
        EXPECT_EQ(cheap.exitCode, 0) << method << cheap.errors;
        // Three columns left to column 0, down six rows, three back: 12 moves of grass.
        EXPECT_EQ(cheap.out.substr(0, cheap.out.find('\n')), "The path length to the destination = 12") << method;
        EXPECT_NE(cheap.out.find("\n0,5\n"), std::string::npos) << method << ": round the water's end";
    }

    const ToolRun report = RunTool(VANTRELL_ROUTE, lesson + " --report");
    EXPECT_NE(report.out.find("\"shortest_length\": 6,\n  \"cheapest_cost\": 12,"), std::string::npos) << report.out;
    EXPECT_NE(report.out.find("{\"method\": \"bfs\", \"length\": 6, \"cost\": 14, "), std::string::npos) << report.out;
    EXPECT_NE(report.out.find("{\"method\": \"ucs\", \"length\": 12, \"cost\": 12, "), std::string::npos) << report.out;
    EXPECT_NE(report.out.find("{\"method\": \"astar\", \"length\": 12, \"cost\": 12, "), std::string::npos) << report.out;

    const std::string steps = path("steps.txt");
    ASSERT_EQ(RunTool(VANTRELL_ROUTE, lesson + " --method ucs --explain " + quoted(steps)).exitCode, 0);
    QFile explained(QString::fromStdString(steps));
    ASSERT_TRUE(explained.open(QIODevice::ReadOnly));
    const QByteArray captions = explained.readAll();
    EXPECT_TRUE(captions.contains("2,2 joins the list, reached from 3,2: cost 1 from the start.\n")) << captions.left(400).toStdString();
    EXPECT_TRUE(captions.contains(" joins the list, reached from 3,4: cost 7 from the start.\n")) << "into the water";
    EXPECT_TRUE(captions.endsWith("Its cost is 12.\n"));

    const std::string trace = path("trace.txt");
    for (const auto& [method, first] : {std::pair{"ucs", "open 3,2 cost 0\nexpand 3,2 cost 0\nopen 2,2 cost 1\n"},
                                        std::pair{"astar", "open 3,2 cost 0\nexpand 3,2 cost 0\nopen 2,2 cost 1\n"},
                                        std::pair{"bfs", "open 3,2\nexpand 3,2\nopen 2,2\n"}}) {
        ASSERT_EQ(RunTool(VANTRELL_ROUTE, lesson + " --method " + method + " --trace " + quoted(trace)).exitCode, 0);
        QFile traced(QString::fromStdString(trace));
        ASSERT_TRUE(traced.open(QIODevice::ReadOnly));
        EXPECT_TRUE(traced.readAll().startsWith(first)) << method;
    }
}

// A terrain that does not fit the lesson's maze is refused, by the tool as by the window.
TEST_F(LessonTools, TheRouteToolRefusesATerrainThatDoesNotFit)
{
    Lesson lesson = wetLesson();
    lesson.Terrain.pop_back();
    QFile file(folder.filePath(u"short.vlesson"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(LessonToJson(lesson));
    file.close();
    const ToolRun run = RunTool(VANTRELL_ROUTE, quoted(path("short.vlesson")) + " --method ucs");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.errors.find("short.vlesson: The lesson's \"terrain\" has 19 rows; its maze has 20."), std::string::npos)
        << run.errors;
}

} // namespace
