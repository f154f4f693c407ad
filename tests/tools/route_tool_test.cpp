#include "search/path_search.h"
#include "search/search_record.h"
#include "search/settings_comparison.h"
#include "support/tool_run.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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

TEST_F(RouteTool, NoRouteIsTheStartAlone)
{
    const ToolRun run = runTool((dir / "empty.txt").string() + " 2 2 21 5");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "The path to the destination does not exist.\n2,2\n");
}

TEST_F(RouteTool, RefusesBadInputWithExitCode2)
{
    std::ofstream(dir / "short.txt") << "3,2,\n0,0,0,\n";
    const std::string empty = (dir / "empty.txt").string();
    const std::string cases[] = {
        "",                                          // nothing
        empty + " 2 2 4",                            // too few coordinates
        empty + " 2 two 4 4",                        // not a number
        empty + " 2 2 4 4 --fast",                   // unknown option
        (dir / "missing.txt").string() + " 0 0 1 1", // no such file
        (dir / "short.txt").string() + " 0 0 1 0",   // refused by the reader
        empty + " 10 10 4 4",                        // start on a wall
        empty + " 2 2 32 4",                         // destination outside the maze
        empty + " -1 2 4 4",                         // start outside the maze
    };
    for (const std::string& arguments : cases) {
        std::string errors;
        const ToolRun run = runTool(arguments, &errors);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n') >= 1, true) << arguments;
        EXPECT_EQ(errors.rfind("vantrell-route: ", 0), 0u) << arguments << ": " << errors;
    }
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

// --report prints the four settings and the shortest length as JSON, the same figures as four
// searches of their own.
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
                + ", \"cells_entered\": " + std::to_string(record.CellsEntered())
                + ", \"steps_back\": " + std::to_string(record.StepsBack()) + "}"
                + (apriori && elimination ? "" : ",") + "\n";
        }
    }
    expected += "  ],\n  \"shortest_length\": 4\n}\n";
    EXPECT_EQ(run.out, expected);

    const ToolRun none = runTool((dir / "empty.txt").string() + " 2 2 21 5 --report");
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_NE(none.out.find("\"route_length\": null"), std::string::npos);
    EXPECT_NE(none.out.find("\"shortest_length\": null"), std::string::npos);
}

} // namespace
