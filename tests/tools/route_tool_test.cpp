#include "files/maze_text.h"
#include "search/path_search.h"
#include "search/search_explanation.h"
#include "search/search_methods.h"
#include "search/search_record.h"
#include "search/settings_comparison.h"
#include "support/small_disk.h"
#include "support/tool_run.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the route tool with the given arguments; what it writes to stderr is handed back apart.
ToolRun runTool(const std::string& arguments, std::string* errors = nullptr)
{
    ToolRun run = RunTool(VANTRELL_ROUTE, arguments);
    if (errors)
        *errors = run.errors;
    return run;
}

std::string contentsOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RouteTool : public testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path()
            / ("vantrell-route-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream empty(dir / "empty.txt", std::ios::binary);
        empty << "32,32,\r\n";
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                empty << (x == 10 && y == 10 ? "1," : "0,");
            empty << "\r\n";
        }
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(RouteTool, PrintsTheMessageAndThenTheRoute)
{
    const ToolRun run = runTool((dir / "empty.txt").string() + " 2 2 4 4");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "The path length to the destination = 4\n2,2\n2,3\n3,3\n3,4\n4,4\n");
}

TEST_F(RouteTool, PrintsThe86MoveRouteWithBothHeuristicsOff)
{
    const ToolRun run = runTool((dir / "empty.txt").string() + " 2 2 4 4 --no-apriori --no-loop-elimination");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "The path length to the destination = 86");
    EXPECT_EQ(run.out.substr(run.out.find('\n') + 1, 20), "2,2\n1,2\n0,2\n0,1\n0,0\n");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 88);
}

// The maze's corners are its bounds: the lowest and the highest column and row are cells, and
// the search finds its way between the corners of the part it covers (columns 0 to 20, rows 0 to
// 13); from a cell beyond that part there is none.
TEST_F(RouteTool, TakesTheCellsOnTheMazesEdges)
{
    struct Case {
        const char* cells;
        const char* message;
    };
    for (const Case& c : {Case{" 0 0 20 0", "The path length to the destination = 20"},
                          Case{" 20 13 0 13", "The path length to the destination = 20"},
                          Case{" 0 13 0 0", "The path length to the destination = 13"},
                          Case{" 31 31 0 0", "The path to the destination does not exist."},
                          Case{" 0 0 31 0", "The path to the destination does not exist."}}) {
        SCOPED_TRACE(c.cells);
        const ToolRun run = runTool((dir / "empty.txt").string() + c.cells);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.message);
    }
}

TEST_F(RouteTool, NoRouteIsTheStartAlone)
{
    const ToolRun run = runTool((dir / "empty.txt").string() + " 2 2 21 5");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "The path to the destination does not exist.\n2,2\n");
}

TEST_F(RouteTool, RefusesBadInputWithExitCode2)
{
    std::ofstream(dir / "short.txt") << "3,2,\n0,0,0,\n";
    std::ofstream(dir / "zeros.txt", std::ios::binary) << std::string(64, '\0');
    const std::string empty = (dir / "empty.txt").string();
    const std::filesystem::path trace = dir / "trace.txt";
    struct Case {
        std::string arguments;
        std::string says; // how the one line on stderr begins
    };
    const Case cases[] = {
        {"", "expected a maze file and four cell coordinates"},
        {empty + " 2 2 4", "expected a maze file and four cell coordinates"},
        {empty + " 2 two 4 4", "'two' is not a valid integer value."},
        {empty + " 2 2 4 4 --fast", "unknown option --fast"},
        {(dir / "missing.txt").string() + " 0 0 1 1", (dir / "missing.txt").string() + ": cannot read the file"},
        {(dir / "short.txt").string() + " 0 0 1 0", (dir / "short.txt").string() + ": "},
        {(dir / "zeros.txt").string() + " 0 0 1 0",
         "\"" + (dir / "zeros.txt").string() + "\" is not a maze file: it holds binary data at byte 1"},
        {empty + " 10 10 4 4", "the start (10,10) is not a pathway cell"},
        {empty + " 2 2 32 4", "the destination (32,4) is outside the 32 x 32 maze"},
        {empty + " -1 2 4 4", "the start (-1,2) is outside the 32 x 32 maze"},
        // one past each edge of the 32 x 32 maze, for each coordinate
        {empty + " 32 2 4 4", "the start (32,2) is outside the 32 x 32 maze"},
        {empty + " 2 -1 4 4", "the start (2,-1) is outside the 32 x 32 maze"},
        {empty + " 2 32 4 4", "the start (2,32) is outside the 32 x 32 maze"},
        {empty + " 2 2 -1 4", "the destination (-1,4) is outside the 32 x 32 maze"},
        {empty + " 2 2 4 -1", "the destination (4,-1) is outside the 32 x 32 maze"},
        {empty + " 2 2 4 32", "the destination (4,32) is outside the 32 x 32 maze"},
        // An option given twice: the second would silently take the place of the first.
        {empty + " 2 2 4 4 --trace " + (dir / "a.txt").string() + " --trace " + trace.string(),
         "--trace is given more than once"},
        {empty + " 2 2 4 4 --explain " + trace.string() + " --explain " + trace.string(),
         "--explain is given more than once"},
        {empty + " 2 2 4 4 --method bfs --method dfs", "--method is given more than once"},
        {empty + " 2 2 4 4 --method astar --report --method astar", "--method is given more than once"},
        {empty + " 2 2 4 4 --report --report", "--report is given more than once"},
        {empty + " --no-apriori 2 2 4 4 --no-apriori", "--no-apriori is given more than once"},
        {empty + " 2 2 4 4 --no-loop-elimination --no-loop-elimination", "--no-loop-elimination is given more than once"},
    };
    for (const Case& c : cases) {
        std::string errors;
        const ToolRun run = runTool(c.arguments, &errors);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_TRUE(run.out.empty()) << c.arguments;
        EXPECT_EQ(errors.rfind("vantrell-route: " + c.says, 0), 0u) << c.arguments << ": " << errors;
    }
    EXPECT_FALSE(std::filesystem::exists(trace));
    EXPECT_FALSE(std::filesystem::exists(dir / "a.txt"));
}

TEST_F(RouteTool, WarnsAboutABadRowAndGoesOn)
{
    std::ofstream(dir / "badrow.txt") << "3,2,\n0,0,0,\n0,x,0,\n";
    std::string errors;
    const ToolRun run = runTool((dir / "badrow.txt").string() + " 0 0 2 0", &errors);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "The path length to the destination = 2\n0,0\n1,0\n2,0\n");
    EXPECT_NE(errors.find("warning"), std::string::npos);
    EXPECT_NE(errors.find("Error reading MAZE file."), std::string::npos);
}

// A generated file whose every row lacks its last comma: one warning, not one a row.
TEST_F(RouteTool, WarnsOnceAboutManyBadRows)
{
    {
        std::ofstream file(dir / "badrows.txt");
        file << "2,1000,\n";
        for (int y = 0; y < 1000; ++y)
            file << "0,0\n";
    }
    std::string errors;
    const ToolRun run = runTool((dir / "badrows.txt").string() + " 0 0 0 1", &errors);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(errors, "vantrell-route: warning: " + (dir / "badrows.txt").string()
                          + ": Error reading MAZE file. 1000 rows could not be read whole: lines 2, 3,"
                            " 4, 5, 6 and 995 more.\n");
}

// A file that is no text is refused as such, before its rows are read, with the place of its
// first byte of binary data; text as editors write it is still read.
TEST_F(RouteTool, SaysAFileOfBinaryDataIsNoMazeFile)
{
    struct Case { const char* file; std::string bytes; std::string says; };
    const Case cases[] = {
        {"photo.txt", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "binary data at byte 7"},
        {"zeros.txt", std::string(5000, '\0'), "binary data at byte 1"},
        {"tail.txt", "3,1,\r\n0,0,0,\r\n" + std::string(100, '1') + '\x04', "binary data at byte 115"},
        {"dos.txt", "3,1,\tplan f\xFCr Montag\r\n0,0,0,\x1A", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = (dir / c.file).string();
        std::ofstream(path, std::ios::binary) << c.bytes;
        std::string errors;
        const ToolRun run = runTool(path + " 0 0 2 0", &errors);
        if (c.says.empty()) {
            EXPECT_EQ(run.exitCode, 0) << errors;
            EXPECT_EQ(run.out, "The path length to the destination = 2\n0,0\n1,0\n2,0\n");
            continue;
        }
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(errors, "vantrell-route: \"" + path + "\" is not a maze file: it holds " + c.says + ".\n");
    }
}

// Things that are no maze file: a device without end, a pipe without writer, a folder. Each is
// refused at once, without reading.
TEST_F(RouteTool, ReadsOnlyRegularFiles)
{
    const std::string fifo = (dir / "pipe.txt").string();
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& name : {std::string("/dev/zero"), fifo, dir.string()}) {
        std::string errors;
        const ToolRun run = runTool(name + " 0 0 1 1", &errors);
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_NE(errors.find("is not a regular file"), std::string::npos) << name << ": " << errors;
    }
}

TEST_F(RouteTool, ExplainsItselfOnHelp)
{
    const ToolRun run = runTool("--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("Usage: vantrell-route MAZE.txt SX SY GX GY"), std::string::npos);
    EXPECT_NE(run.out.find("--explain FILE"), std::string::npos);
    EXPECT_NE(run.out.find("[--method dfs|bfs|greedy|astar|ucs]"), std::string::npos);
    EXPECT_NE(run.out.find("'open X,Y'"), std::string::npos);
}

// --trace writes the record of the search; what the tool prints stays as it is.
TEST_F(RouteTool, TraceWritesTheRecordOfTheSearch)
{
    std::ofstream pocket(dir / "pocket.txt", std::ios::binary);
    pocket << "5,3,\r\n1,1,1,1,1,\r\n0,0,0,0,1,\r\n1,1,1,1,1,\r\n";
    pocket.close();
    const std::string maze = (dir / "pocket.txt").string();
    const std::string trace = (dir / "trace.txt").string();

    const ToolRun plain = runTool(maze + " 1 1 3 1 --no-apriori");
    const ToolRun traced = runTool(maze + " 1 1 3 1 --no-apriori --trace " + trace);
    EXPECT_EQ(traced.exitCode, 0);
    EXPECT_EQ(traced.out, plain.out);
    std::ifstream in(trace);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(written, "enter 1,1\nenter 0,1\nback 0,1\nenter 2,1\nenter 3,1\npass 1 2\n");

    std::string errors;
    EXPECT_EQ(runTool(maze + " 1 1 3 1 --trace " + (dir / "no-folder" / "t.txt").string(), &errors).exitCode, 2);
    EXPECT_NE(errors.find("cannot write the trace"), std::string::npos) << errors;
    EXPECT_EQ(runTool(maze + " 1 1 3 1 --trace").exitCode, 2);
}

// --report prints the four settings, the shortest length and the four methods as JSON, the same
// figures as searches of their own.
TEST_F(RouteTool, ReportPrintsTheFourSettingsAsJson)
{
    const ToolRun run = runTool((dir / "empty.txt").string() + " 2 2 4 4 --report");
    ASSERT_EQ(run.exitCode, 0);
    std::string expected = "{\n  \"settings\": [\n";
    for (const bool apriori : {false, true}) {
        for (const bool elimination : {false, true}) {
            auto world = EmptyWorldFrom({2, 2}, {4, 4});
            world->MazeGrid[10][10] = 1;
            world->UseApriori = apriori;
            world->UseLoopElimination = elimination;
            SearchRecord record;
            FindPath(*world, &record);
            expected += std::string("    {\"distance_ordering\": ") + (apriori ? "true" : "false")
                + ", \"loop_elimination\": " + (elimination ? "true" : "false")
                + ", \"route_length\": " + std::to_string(world->PathLength)
                + ", \"cost\": " + std::to_string(world->PathLength) // on grass a step costs 1
                + ", \"cells_entered\": " + std::to_string(record.CellsEntered())
                + ", \"steps_back\": " + std::to_string(record.StepsBack()) + "}"
                + (apriori && elimination ? "" : ",") + "\n";
        }
    }
    expected += "  ],\n  \"shortest_length\": 4,\n  \"cheapest_cost\": 4,\n  \"methods\": [\n";
    {
        auto world = EmptyWorldFrom({2, 2}, {4, 4});
        world->MazeGrid[10][10] = 1;
        SearchRecord record;
        FindPath(*world, &record);
        expected += "    {\"method\": \"dfs\", \"length\": " + std::to_string(world->PathLength)
            + ", \"cost\": " + std::to_string(world->PathLength)
            + ", \"expanded\": " + std::to_string(record.CellsEntered())
            + ", \"most_waiting\": " + std::to_string(record.DeepestPoint() + 1) + "},\n";
        for (const SearchMethod method : {SearchMethod::BreadthFirst, SearchMethod::GreedyBestFirst,
                                          SearchMethod::AStar, SearchMethod::UniformCost}) {
            const MethodOutcome outcome = RunFrontierSearch(*world, method);
            expected += "    {\"method\": \"" + std::string(MethodKey(method)) + "\", \"length\": "
                + std::to_string(outcome.Length) + ", \"cost\": " + std::to_string(outcome.Length)
                + ", \"expanded\": " + std::to_string(outcome.Expanded)
                + ", \"most_waiting\": " + std::to_string(outcome.MostWaiting) + "}"
                + (method == SearchMethod::UniformCost ? "" : ",") + "\n";
        }
    }
    expected += "  ]\n}\n";
    EXPECT_EQ(run.out, expected);

    const ToolRun none = runTool((dir / "empty.txt").string() + " 2 2 21 5 --report");
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_NE(none.out.find("\"route_length\": null"), std::string::npos);
    EXPECT_NE(none.out.find("\"shortest_length\": null"), std::string::npos);
    // Every method searches the whole region in vain.
    EXPECT_NE(none.out.find("  \"methods\": [\n"
                            "    {\"method\": \"dfs\", \"length\": null, \"cost\": null, \"expanded\": 293, "),
              std::string::npos)
        << none.out;
    EXPECT_NE(none.out.find("\"cheapest_cost\": null"), std::string::npos);
    for (const char* key : {"bfs", "greedy", "astar", "ucs"})
        EXPECT_NE(none.out.find(std::string("{\"method\": \"") + key
                                + "\", \"length\": null, \"cost\": null, \"expanded\": 293, "),
                  std::string::npos)
            << key;
}

// The depth-first row follows the settings given; the other methods have none.
TEST_F(RouteTool, ReportsDepthFirstRowUnderTheSettingsGiven)
{
    const std::string maze = (dir / "empty.txt").string() + " 2 2 4 4 --report";
    const ToolRun plain = runTool(maze + " --no-apriori --no-loop-elimination");
    const ToolRun defaults = runTool(maze);
    ASSERT_EQ(plain.exitCode, 0);
    EXPECT_NE(plain.out.find("{\"method\": \"dfs\", \"length\": 86, "), std::string::npos) << plain.out;
    EXPECT_NE(defaults.out.find("{\"method\": \"dfs\", \"length\": 4, "), std::string::npos) << defaults.out;
    const auto methodsAfterDfs = [](const std::string& out) {
        return out.substr(out.find("{\"method\": \"bfs\""));
    };
    EXPECT_EQ(methodsAfterDfs(plain.out), methodsAfterDfs(defaults.out));
}

// A corridor of three cells with a dead end at its left, from (1,1) to (3,1):
//   #####
//   ....#
//   #####
// Each method's events worked out by hand: breadth-first takes the dead end (0,1) before (2,1);
// greedy best-first and A* go straight on, the dead end left waiting.
TEST_F(RouteTool, MethodPrintsTheRouteAndTracesTheList)
{
    std::ofstream(dir / "pocket.txt", std::ios::binary) << "5,3,\r\n1,1,1,1,1,\r\n0,0,0,0,1,\r\n1,1,1,1,1,\r\n";
    const std::string maze = (dir / "pocket.txt").string() + " 1 1 3 1";
    const std::filesystem::path trace = dir / "trace.txt";
    const std::pair<const char*, const char*> cases[] = {
        {"bfs", "open 1,1\nexpand 1,1\nopen 0,1\nopen 2,1\nexpand 0,1\nexpand 2,1\nopen 3,1\nexpand 3,1\n"},
        {"greedy", "open 1,1\nexpand 1,1\nopen 0,1\nopen 2,1\nexpand 2,1\nopen 3,1\nexpand 3,1\n"},
        {"astar", "open 1,1\nexpand 1,1\nopen 0,1\nopen 2,1\nexpand 2,1\nopen 3,1\nexpand 3,1\n"},
    };
    for (const auto& [key, events] : cases) {
        const ToolRun plain = runTool(maze + " --method " + key);
        EXPECT_EQ(plain.exitCode, 0) << key;
        EXPECT_EQ(plain.out, "The path length to the destination = 2\n1,1\n2,1\n3,1\n") << key;
        const ToolRun traced = runTool(maze + " --method " + key + " --trace " + trace.string());
        EXPECT_EQ(traced.exitCode, 0) << key;
        EXPECT_EQ(traced.out, plain.out) << key;
        EXPECT_EQ(contentsOf(trace), events) << key;
    }

    // No route: the message and the start alone, the trace ending with the last cell expanded.
    const std::string walled = (dir / "pocket.txt").string() + " 1 1 4 1";
    ASSERT_EQ(runTool(walled + " --method astar").exitCode, 2) << "the destination is a wall";
    const ToolRun none = runTool((dir / "empty.txt").string() + " 2 2 21 5 --method bfs --trace " + trace.string());
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, "The path to the destination does not exist.\n2,2\n");
    const std::string events = contentsOf(trace);
    EXPECT_EQ(std::count(events.begin(), events.end(), '\n'), 2 * 293);
    EXPECT_EQ(events.rfind("open 2,2\nexpand 2,2\nopen 1,2\nopen 2,1\nopen 3,2\nopen 2,3\n", 0), 0u);
}

// On a bigger maze each method prints what its own search finds; dfs is the default, printed and
// traced as ever.
TEST_F(RouteTool, EachMethodPrintsItsOwnSearchsRoute)
{
    const std::string labyrinth = VANTRELL_EXAMPLES_DIR "/labyrinth.txt";
    auto world = std::make_unique<TMazeWorld>();
    ASSERT_EQ(ReadMazeText(*world, contentsOf(labyrinth)).Status, MazeReadStatus::Read);
    world->StartX = 0; world->StartY = 0;
    world->GoalX = 16; world->GoalY = 12;
    for (const SearchMethod method : AllSearchMethods) {
        const FindPathOutcome outcome = FindPathWith(*world, method);
        std::string expected = outcome.Message + "\n";
        for (const auto& [x, y] : RouteOf(*world))
            expected += std::to_string(x) + "," + std::to_string(y) + "\n";
        const ToolRun run = runTool(labyrinth + " 0 0 16 12 --method " + std::string(MethodKey(method)));
        EXPECT_EQ(run.exitCode, 0) << MethodKey(method);
        EXPECT_EQ(run.out, expected) << MethodKey(method);
    }

    const std::filesystem::path byDefault = dir / "default.txt";
    const std::filesystem::path named = dir / "named.txt";
    const ToolRun plain = runTool(labyrinth + " 0 0 16 12 --trace " + byDefault.string());
    const ToolRun dfs = runTool(labyrinth + " 0 0 16 12 --method dfs --trace " + named.string());
    EXPECT_EQ(dfs.out, plain.out);
    EXPECT_EQ(contentsOf(named), contentsOf(byDefault));
    EXPECT_EQ(contentsOf(named).rfind("enter 0,0\n", 0), 0u);
}

// The two settings shape the depth-first search alone: given with another method, each is named on
// stderr as not applying, and the search goes on as without it. --report's dfs row follows them.
TEST_F(RouteTool, WarnsOfASettingTheMethodDoesNotUseAndGoesOn)
{
    const std::string maze = (dir / "empty.txt").string() + " 2 2 4 4";
    const std::string apriori = "vantrell-route: warning: --no-apriori does not apply to --method ";
    const std::string elimination = "vantrell-route: warning: --no-loop-elimination does not apply to --method ";
    const struct Case {
        std::string options;
        std::string same; // the options that give the same output
        std::string errors;
    } cases[] = {
        {"--method bfs --no-apriori", "--method bfs",
         apriori + "bfs: the distance ordering is a setting of the depth-first search (dfs) only; ignored\n"},
        {"--method astar --no-loop-elimination", "--method astar",
         elimination + "astar: loop elimination is a setting of the depth-first search (dfs) only; ignored\n"},
        {"--no-loop-elimination --method greedy --no-apriori", "--method greedy",
         apriori + "greedy: the distance ordering is a setting of the depth-first search (dfs) only; ignored\n"
             + elimination + "greedy: loop elimination is a setting of the depth-first search (dfs) only; ignored\n"},
        {"--method dfs --no-apriori", "--no-apriori", ""},
        {"--no-loop-elimination", "--no-loop-elimination", ""},
        {"--method bfs --no-apriori --report", "--no-apriori --report", ""},
    };
    for (const Case& c : cases) {
        std::string errors;
        const ToolRun run = runTool(maze + " " + c.options, &errors);
        EXPECT_EQ(run.exitCode, 0) << c.options;
        EXPECT_EQ(errors, c.errors) << c.options;
        EXPECT_EQ(run.out, runTool(maze + " " + c.same).out) << c.options;
    }
}

// A method the tool does not know, and a missing one: each refused before anything is written.
TEST_F(RouteTool, RefusesABadMethod)
{
    const std::string maze = (dir / "empty.txt").string() + " 2 2 4 4";
    const std::filesystem::path explained = dir / "explained.txt";
    const std::pair<std::string, const char*> cases[] = {
        {maze + " --method dijkstra", "vantrell-route: unknown search method dijkstra; the methods are dfs, bfs, greedy, astar and ucs\n"},
        {maze + " --method BFS", "vantrell-route: unknown search method BFS; "},
        {maze + " --method", "vantrell-route: --method needs a method: dfs, bfs, greedy, astar or ucs\n"},
        {maze + " --method dijkstra --explain " + explained.string(), "vantrell-route: unknown search method dijkstra"},
    };
    for (const auto& [arguments, says] : cases) {
        std::string errors;
        const ToolRun run = runTool(arguments, &errors);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_EQ(errors.rfind(says, 0), 0u) << arguments << ": " << errors;
    }
    EXPECT_FALSE(std::filesystem::exists(explained));
}

// Output that cannot be written is an error, never a success: the tool says why and exits 2,
// whatever it was printing.
TEST_F(RouteTool, OutputThatCannotBeWrittenEndsWithExitCode2)
{
    const std::string maze = (dir / "empty.txt").string();
    for (const std::string& arguments : {maze + " 2 2 4 4", maze + " 2 2 4 4 --report",
                                         maze + " 2 2 21 5", std::string("--help"), std::string("--version")}) {
        std::string errors;
        const ToolRun run = runTool(arguments + " >/dev/full", &errors);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(errors, "vantrell-route: cannot write the output: No space left on device\n") << arguments;
    }
}

// A trace that cannot be written whole leaves the earlier trace byte for byte, and no temporary
// file beside it. A file size limit stands in for a full disk here; the child that meets it
// ignores SIGXFSZ, so the write fails with EFBIG instead of killing it.
TEST_F(RouteTool, ATraceThatCannotBeWrittenLeavesTheEarlierOne)
{
    const std::filesystem::path trace = dir / "trace.txt";
    std::ofstream(trace, std::ios::binary) << "an earlier trace\n";
    const std::string arguments = (dir / "empty.txt").string() + " 2 2 20 13 --no-apriori --trace " + trace.string();

    std::string errors;
    const ToolRun run = RunTool("trap '' XFSZ; ulimit -f 1; " VANTRELL_ROUTE, arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.errors, "vantrell-route: cannot write the trace to " + trace.string() + ": File too large\n");
    EXPECT_EQ(contentsOf(trace), "an earlier trace\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2) << "the maze and the trace only";

    // Without the limit the same trace is written, and more than the limit (one block, of 512
    // bytes in some shells and 1024 in others).
    ASSERT_EQ(runTool(arguments).exitCode, 0);
    EXPECT_GT(contentsOf(trace).size(), 1024u);
}

// The trace and the explanation are put in place together, and only once what the tool prints
// went out too: an explanation that cannot be written whole (the file size limit again, met by
// the explanation alone), or an output lost, leaves the earlier trace and explanation byte for
// byte, and no temporary file beside them.
TEST_F(RouteTool, AnOutputThatFailsLeavesEveryEarlierFile)
{
    const std::filesystem::path trace = dir / "trace.txt";
    const std::filesystem::path explained = dir / "explained.txt";
    const std::string arguments =
        (dir / "empty.txt").string() + " 2 2 20 13 --trace " + trace.string() + " --explain " + explained.string();
    // Without a limit, the trace fits in the limit of one block and the explanation does not.
    ASSERT_EQ(runTool(arguments).exitCode, 0);
    ASSERT_LT(contentsOf(trace).size(), 512u);
    ASSERT_GT(contentsOf(explained).size(), 1024u);

    struct Case {
        std::string command;
        std::string errors;
    };
    const Case cases[] = {
        {"trap '' XFSZ; ulimit -f 1; " VANTRELL_ROUTE " " + arguments,
         "vantrell-route: cannot write the explanation to " + explained.string() + ": File too large\n"},
        {VANTRELL_ROUTE " " + arguments + " >/dev/full",
         "vantrell-route: cannot write the output: No space left on device\n"},
        {VANTRELL_ROUTE " " + arguments + " --report >/dev/full",
         "vantrell-route: cannot write the output: No space left on device\n"},
    };
    for (const Case& c : cases) {
        std::ofstream(trace, std::ios::binary) << "an earlier trace\n";
        std::ofstream(explained, std::ios::binary) << "an earlier explanation\n";
        const ToolRun run = RunTool("", c.command);
        EXPECT_EQ(run.exitCode, 2) << c.command;
        EXPECT_EQ(run.errors, c.errors) << c.command;
        EXPECT_EQ(contentsOf(trace), "an earlier trace\n") << c.command;
        EXPECT_EQ(contentsOf(explained), "an earlier explanation\n") << c.command;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 3)
            << c.command << ": the maze, the trace and the explanation only";
    }
}

// A small file system that fills up, as a real disk does: the trace and the output each fail
// with the system's own words, and the earlier trace stays whole. Mounting needs root.
TEST_F(RouteTool, OnAFullDiskTheEarlierTraceStaysAndTheOutputFails)
{
    const SmallDisk small(dir / "disk", 64);
    if (!small.Mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here; needs root";
    const std::filesystem::path& disk = small.Folder();

    const std::filesystem::path trace = disk / "trace.txt";
    std::ofstream(trace, std::ios::binary) << "an earlier trace\n";
    small.Fill();
    const std::string maze = (dir / "empty.txt").string();

    std::string errors;
    ToolRun run = runTool(maze + " 2 2 4 4 --no-apriori --trace " + trace.string(), &errors);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(errors, "vantrell-route: cannot write the trace to " + trace.string() + ": No space left on device\n");
    EXPECT_EQ(contentsOf(trace), "an earlier trace\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk), {}), 2) << "the filler and the trace only";

    for (const char* option : {"", " --report"}) {
        run = runTool(maze + " 2 2 4 4" + std::string(option) + " >" + (disk / "out.txt").string(), &errors);
        EXPECT_EQ(run.exitCode, 2) << option;
        EXPECT_EQ(errors, "vantrell-route: cannot write the output: No space left on device\n") << option;
    }
}

// The trace must never take the place of the maze being read, under whatever name, nor of
// anything that is not a regular file. Each is refused before anything is written.
TEST_F(RouteTool, RefusesATraceOverTheMazeOrOverWhatIsNoFile)
{
    const std::filesystem::path maze = dir / "empty.txt";
    const std::string mazeText = contentsOf(maze);
    std::filesystem::create_hard_link(maze, dir / "hard-link.txt");
    std::filesystem::create_symlink(maze, dir / "soft-link.txt");
    std::filesystem::create_directories(dir / "sub");
    const std::filesystem::path fifo = dir / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    struct Case { std::string trace; const char* says; };
    const Case cases[] = {
        {maze.string(), "is the maze file being read"},
        {(dir / "sub" / ".." / "empty.txt").string(), "is the maze file being read"},
        {(dir / "hard-link.txt").string(), "is the maze file being read"},
        {(dir / "soft-link.txt").string(), "is the maze file being read"},
        {(dir / "sub").string(), "it is not a regular file"},
        {fifo.string(), "it is not a regular file"},
        {"/dev/null", "it is not a regular file"},
    };
    for (const Case& c : cases) {
        std::string errors;
        const ToolRun run = runTool(maze.string() + " 2 2 4 4 --trace " + c.trace, &errors);
        EXPECT_EQ(run.exitCode, 2) << c.trace;
        EXPECT_EQ(run.out, "") << c.trace;
        EXPECT_EQ(errors.rfind("vantrell-route: ", 0), 0u) << c.trace;
        EXPECT_NE(errors.find(c.says), std::string::npos) << c.trace << ": " << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << c.trace;
    }
    EXPECT_EQ(contentsOf(maze), mazeText);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "soft-link.txt"));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "sub"));
}

// A trace through a symbolic link replaces the file it leads to and keeps the link; an earlier
// file keeps its permissions.
TEST_F(RouteTool, ATraceThroughALinkKeepsTheLinkAndThePermissions)
{
    const std::filesystem::path target = dir / "kept.txt";
    std::ofstream(target) << "old\n";
    std::filesystem::permissions(target, std::filesystem::perms(0640));
    std::filesystem::create_symlink(target, dir / "link.txt");

    ASSERT_EQ(runTool((dir / "empty.txt").string() + " 2 2 3 2 --trace " + (dir / "link.txt").string()).exitCode, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.txt"));
    EXPECT_EQ(contentsOf(target), "enter 2,2\nenter 3,2\npass 1 1\n");
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
}

// With both, the report is printed and the trace records the search under the settings given:
// each exactly as either option alone gives it.
TEST_F(RouteTool, ReportAndTraceTogetherGiveBoth)
{
    const std::string maze = (dir / "empty.txt").string() + " 2 2 4 4 --no-apriori";
    const std::filesystem::path alone = dir / "alone.txt";
    const std::filesystem::path both = dir / "both.txt";

    const ToolRun report = runTool(maze + " --report");
    ASSERT_EQ(runTool(maze + " --trace " + alone.string()).exitCode, 0);
    const ToolRun together = runTool(maze + " --report --trace " + both.string());

    EXPECT_EQ(together.exitCode, 0);
    EXPECT_EQ(together.out, report.out);
    EXPECT_EQ(together.out.rfind("{\n  \"settings\"", 0), 0u);
    EXPECT_EQ(contentsOf(both), contentsOf(alone));
    EXPECT_EQ(contentsOf(both).rfind("enter 2,2\nenter 1,2\n", 0), 0u) << "the fixed order of moves";
}

// --explain writes the captions of the replay's steps, one step a line, under the settings given;
// what the tool prints stays as it is.
TEST_F(RouteTool, ExplainWritesTheCaptionsOfEachStep)
{
    const std::string pocketText = "5,3,\r\n1,1,1,1,1,\r\n0,0,0,0,1,\r\n1,1,1,1,1,\r\n";
    std::ofstream(dir / "pocket.txt", std::ios::binary) << pocketText;
    const std::string maze = (dir / "pocket.txt").string();
    const std::filesystem::path explained = dir / "explained.txt";

    const ToolRun plain = runTool(maze + " 1 1 3 1 --no-apriori");
    const ToolRun run = runTool(maze + " 1 1 3 1 --no-apriori --explain " + explained.string());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, plain.out);
    const std::string order = " in the order left, up, right, down.";
    EXPECT_EQ(contentsOf(explained),
              "Started at 1,1; the destination is 3,1.\n"
              "Entered 0,1 from 1,1: left is the first open move" + order + "\n"
              "0,1 is a dead end: left is outside the maze, up and down are walls, right is on the "
              "path. Back to 1,1.\n"
              "Entered 2,1 from 1,1: right is the only open move left. Skipped: up is a wall.\n"
              "Entered 3,1 from 2,1: right is the only open move. Skipped: left is on "
              "the path, up is a wall. This is the destination: the route has 2 moves. Loop "
              "elimination finds no detour to cut out.\n");

    // Under the default settings, on the labyrinth, the lines are those of the explanation of
    // the same search made here: one function makes both.
    const std::string labyrinth = VANTRELL_EXAMPLES_DIR "/labyrinth.txt";
    ASSERT_EQ(runTool(labyrinth + " 12 10 16 12 --explain " + explained.string()).exitCode, 0);
    auto world = std::make_unique<TMazeWorld>();
    ASSERT_EQ(ReadMazeText(*world, contentsOf(labyrinth)).Status, MazeReadStatus::Read);
    world->StartX = 12; world->StartY = 10;
    world->GoalX = 16; world->GoalY = 12;
    SearchRecord record;
    record.KeepTriedMoves(true);
    FindPath(*world, &record);
    const SearchExplanation explanation(record);
    std::string expected;
    for (const std::string& caption : explanation.Captions())
        expected += caption + "\n";
    EXPECT_EQ(contentsOf(explained), expected);
    EXPECT_EQ(expected.rfind("Started at 12,10; the destination is 16,12.\n"
                             "Entered 13,10 from 12,10: right is the move nearest the destination.\n",
                             0),
              0u);
}

// A list search explained: each cell joining the queue and each taken from it, then the route.
TEST_F(RouteTool, ExplainsABreadthFirstSearchEventByEvent)
{
    const std::string pocketText = "5,3,\r\n1,1,1,1,1,\r\n0,0,0,0,1,\r\n1,1,1,1,1,\r\n";
    std::ofstream(dir / "corridor.txt", std::ios::binary) << pocketText;
    const std::filesystem::path explained = dir / "explained.txt";
    const ToolRun run =
        runTool((dir / "corridor.txt").string() + " 1 1 3 1 --method bfs --explain " + explained.string());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(contentsOf(explained), "Put the start 1,1 on the queue; the destination is 3,1.\n"
                                     "Took 1,1 off the queue: the only cell on it.\n"
                                     "0,1 joins the queue, reached from 1,1: 1 step from the start.\n"
                                     "2,1 joins the queue, reached from 1,1: 1 step from the start.\n"
                                     "Took 0,1 off the queue: it has waited longest.\n"
                                     "Took 2,1 off the queue: the only cell on it.\n"
                                     "3,1 joins the queue, reached from 2,1: 2 steps from the start.\n"
                                     "Took 3,1 off the queue: it is the destination.\n"
                                     "The route has 2 moves, back from the destination through the cells each was "
                                     "reached from.\n");
}

// With --trace and --report too, each output is exactly what its option alone gives.
TEST_F(RouteTool, ExplainTraceAndReportTogetherGiveEach)
{
    const std::string maze = (dir / "empty.txt").string() + " 2 2 4 4 --no-apriori";
    const std::filesystem::path explainedAlone = dir / "explained-alone.txt";
    const std::filesystem::path traceAlone = dir / "trace-alone.txt";
    const std::filesystem::path explained = dir / "explained.txt";
    const std::filesystem::path trace = dir / "trace.txt";

    const ToolRun report = runTool(maze + " --report");
    ASSERT_EQ(runTool(maze + " --explain " + explainedAlone.string()).exitCode, 0);
    ASSERT_EQ(runTool(maze + " --trace " + traceAlone.string()).exitCode, 0);
    const ToolRun all =
        runTool(maze + " --report --trace " + trace.string() + " --explain " + explained.string());

    EXPECT_EQ(all.exitCode, 0);
    EXPECT_EQ(all.out, report.out);
    EXPECT_EQ(contentsOf(trace), contentsOf(traceAlone));
    EXPECT_EQ(contentsOf(explained), contentsOf(explainedAlone));
    const std::string text = contentsOf(explained);
    // 89 cells entered and 2 backed out of, the pass that shortens (three detours at once) and
    // the one that does not: one line each.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 89 + 2 + 1 + 1) << text;
    EXPECT_NE(text.find("\nLoop elimination, pass 1: 3 detours are cut out, 82 cells in all: "
                        "2,2 is next to 3,2 (42 cells between); 3,2 is next to 3,3 (34 cells "
                        "between); 3,3 is next to 3,4 (6 cells between).\n"),
              std::string::npos)
        << text;
}

// The explanation is refused where the trace is, and where the trace itself goes; nothing is
// written then.
TEST_F(RouteTool, RefusesAnExplanationOverTheMazeTheTraceOrWhatIsNoFile)
{
    const std::filesystem::path maze = dir / "empty.txt";
    const std::string mazeText = contentsOf(maze);
    std::filesystem::create_symlink(maze, dir / "soft-link.txt");
    std::filesystem::create_directories(dir / "sub");
    std::ofstream(dir / "trace.txt") << "an earlier trace\n";
    std::filesystem::create_symlink(dir / "trace.txt", dir / "trace-link.txt");

    struct Case {
        std::string arguments;
        std::string says;
    };
    const std::string run = maze.string() + " 2 2 4 4";
    const Case cases[] = {
        {run + " --explain " + maze.string(),
         "the explanation file " + maze.string() + " is the maze file being read"},
        {run + " --explain " + (dir / "soft-link.txt").string(), "is the maze file being read"},
        {run + " --explain " + (dir / "sub").string(),
         "cannot write the explanation to " + (dir / "sub").string() + ": it is not a regular file"},
        {run + " --explain " + (dir / "no-folder" / "e.txt").string(), "cannot write the explanation to "},
        // The trace is made, but waits for the explanation, which fails: the earlier trace stays.
        {run + " --trace " + (dir / "trace.txt").string() + " --explain " + (dir / "no-folder" / "e.txt").string(),
         "cannot write the explanation to " + (dir / "no-folder" / "e.txt").string() + ": No such file or directory"},
        {run + " --trace " + (dir / "trace.txt").string() + " --explain "
             + (dir / "trace-link.txt").string(),
         "--trace and --explain name the same file"},
        {run + " --trace " + (dir / "new.txt").string() + " --explain "
             + (dir / "sub" / ".." / "new.txt").string(),
         "--trace and --explain name the same file"},
        {run + " --explain", "--explain needs a file name"},
    };
    for (const Case& c : cases) {
        std::string errors;
        const ToolRun result = runTool(c.arguments, &errors);
        EXPECT_EQ(result.exitCode, 2) << c.arguments;
        EXPECT_EQ(result.out, "") << c.arguments;
        EXPECT_NE(errors.find(c.says), std::string::npos) << c.arguments << ": " << errors;
    }
    EXPECT_EQ(contentsOf(maze), mazeText);
    EXPECT_EQ(contentsOf(dir / "trace.txt"), "an earlier trace\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "new.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "sub"));
}

} // namespace
