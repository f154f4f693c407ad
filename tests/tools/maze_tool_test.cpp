#include "files/maze_text.h"
#include "maze/maze_generator.h"
#include "support/tool_run.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

namespace {

ToolRun runMazeTool(const std::string& arguments)
{
    return RunTool(VANTRELL_MAZE, arguments);
}

TEST(MazeTool, WritesTheGeneratedMazeAsAMazeFile)
{
    const ToolRun run = runMazeTool("21 14 --seed 7 --loops 10");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(run.errors.empty()) << "a given seed is not announced";
    EXPECT_EQ(runMazeTool("21 14 --seed 7 --loops 10").out, run.out) << "the same seed, the same maze";

    // The text reads back as the maze the generator makes in the program.
    auto read = EmptyWorld();
    const MazeReadResult result = ReadMazeLines(*read, SplitLineViews(run.out));
    ASSERT_EQ(result.Status, MazeReadStatus::Read);
    EXPECT_TRUE(result.BadRows.empty());
    auto generated = EmptyWorld();
    ASSERT_TRUE(GenerateMaze(*generated, {21, 14, 7, 10, 0}));
    ASSERT_EQ(read->GridWidth, 21);
    ASSERT_EQ(read->GridHeight, 14);
    for (int x = 0; x < 21; ++x)
        for (int y = 0; y < 14; ++y)
            EXPECT_EQ(read->MazeGrid[x][y], generated->MazeGrid[x][y]) << x << "," << y;
}

TEST(MazeTool, NamesTheSeedItChose)
{
    const ToolRun run = runMazeTool("9 9");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.errors.rfind("vantrell-maze: seed ", 0), 0u) << run.errors;
    const std::string seed = run.errors.substr(20, run.errors.size() - 21);
    EXPECT_EQ(runMazeTool("9 9 --seed " + seed).out, run.out);
}

TEST(MazeTool, RefusesBadArguments)
{
    for (const char* arguments : {"", "21", "21 14 15", "0 5", "21 x", "21 14 --seed", "21 14 --seed -1",
                                  "21 14 --seed 18446744073709551616", "21 14 --loops 31",
                                  "21 14 --loops -1", "21 14 --wobble", "100000 100000 --seed 1"}) {
        const ToolRun run = runMazeTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_EQ(run.errors.rfind("vantrell-maze: ", 0), 0u) << arguments << ": " << run.errors;
    }
}

TEST(MazeTool, AnswersHelpAndVersion)
{
    const ToolRun help = runMazeTool("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: vantrell-maze WIDTH HEIGHT"), std::string::npos);
    const ToolRun version = runMazeTool("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("vantrell-maze ", 0), 0u);
}

} // namespace
