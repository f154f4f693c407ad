#include "files/maze_text.h"
#include "maze/maze_generator.h"
#include "support/tool_run.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

ToolRun runMazeTool(const std::string& arguments)
{
    return RunTool(VANTRELL_MAZE, arguments);
}

TEST(MazeTool, WritesTheGeneratedMazeAsAMazeFile)
{
    struct Case {
        const char* arguments;
        MazeRecipe recipe;
    };
    for (const Case& c : {Case{"21 14 --seed 7 --loops 10", {21, 14, 7, 10, 0}},
                          Case{"--open 25 21 14 --seed 7", {21, 14, 7, 0, 25}},
                          Case{"22 15 --seed 3 --open 100 --loops 30", {22, 15, 3, 30, 100}}}) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = runMazeTool(c.arguments);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_TRUE(run.errors.empty()) << "a given seed is not announced";
        EXPECT_EQ(runMazeTool(c.arguments).out, run.out) << "the same seed, the same maze";

        // The text reads back as the maze the generator makes in the program.
        auto read = EmptyWorld();
        const MazeReadResult result = ReadMazeLines(*read, SplitLineViews(run.out));
        ASSERT_EQ(result.Status, MazeReadStatus::Read);
        EXPECT_TRUE(result.BadRows.empty());
        auto generated = EmptyWorld();
        ASSERT_TRUE(GenerateMaze(*generated, c.recipe));
        ASSERT_EQ(read->GridWidth, c.recipe.Width);
        ASSERT_EQ(read->GridHeight, c.recipe.Height);
        for (int x = 0; x < c.recipe.Width; ++x)
            for (int y = 0; y < c.recipe.Height; ++y)
                EXPECT_EQ(read->MazeGrid[x][y], generated->MazeGrid[x][y]) << x << "," << y;
    }
}

TEST(MazeTool, NamesTheSeedItChose)
{
    const ToolRun run = runMazeTool("9 9");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.errors.rfind("vantrell-maze: seed ", 0), 0u) << run.errors;
    const std::string seed = run.errors.substr(20, run.errors.size() - 21);
    EXPECT_EQ(runMazeTool("9 9 --seed " + seed).out, run.out);
}

// Each refusal says what is wrong in one message, writes no maze, and names no seed: a seed named
// for a maze that is never made would be a seed for nothing.
TEST(MazeTool, RefusesBadArguments)
{
    struct Case {
        const char* arguments;
        const char* says;
    };
    for (const Case& c : {
             Case{"", "expected a width and a height"},
             Case{"21", "expected a width and a height"},
             Case{"21 14 15", "expected a width and a height"},
             Case{"0 5", "at least 1"},
             Case{"21 x", "at least 1"},
             Case{"21 14 --seed", "--seed needs"},
             Case{"21 14 --seed -1", "--seed needs"},
             Case{"21 14 --seed 18446744073709551616", "--seed needs"},
             Case{"21 14 --loops 31", "--loops needs a percentage from 0 to 30"},
             Case{"21 14 --loops -1", "--loops needs"},
             Case{"21 14 --open 101", "--open needs a percentage from 0 to 100"},
             Case{"21 14 --open", "--open needs"},
             Case{"21 14 --wobble", "unknown option --wobble"},
             Case{"100000 100000", "100000 x 100000 cells are more than a maze may hold"},
             Case{"100000 100000 --seed 1", "more than a maze may hold"},
             Case{"21 14 --seed 1 --seed 2", "--seed is given more than once"},
             Case{"21 14 --loops 5 --loops 5", "--loops is given more than once"},
             Case{"--open 5 21 14 --open 6", "--open is given more than once"},
             Case{"21 14 --method bfs", "--method is for worksheets and lessons: it needs --worksheet FILE or --lesson FILE"},
             Case{"21 14 --no-apriori", "--no-apriori is for worksheets"},
             Case{"21 14 --no-loop-elimination", "--no-loop-elimination is for worksheets"},
             Case{"21 14 --lang de", "--lang is for worksheets: it needs --worksheet FILE"},
             Case{"21 14 --worksheet a.pdf --lang", "--lang needs a language code, such as de or lt"},
             Case{"21 14 --lang --worksheet a.pdf", "--lang needs a language code"},
             Case{"21 14 --lang de --worksheet a.pdf --lang lt", "--lang is given more than once"},
             Case{"21 14 --worksheet class.txt", "the worksheet file class.txt does not end in .pdf; name a .pdf file"},
             Case{"21 14 --worksheet pdf", "does not end in .pdf"},
             Case{"21 14 --worksheet .pdf", "does not end in .pdf"},
             Case{"21 14 --method dfs --worksheet a.pdf --method bfs", "--method is given more than once"},
             Case{"21 14 --method depth --worksheet a.pdf", "--method needs a method: dfs, bfs, greedy, astar or ucs"},
         }) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = runMazeTool(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(run.errors.rfind("vantrell-maze: ", 0), 0u) << run.errors;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find("vantrell-maze: seed"), std::string::npos) << run.errors;
    }
}

// Each number the tool takes, at its lowest and highest, and one past each: the bounds are taken,
// one past is refused with the range it names.
TEST(MazeTool, TakesEachBoundAndRefusesOnePast)
{
    struct Case {
        const char* arguments;
        const char* header; // the maze's first line when taken; null when refused
        const char* says;   // the refusal
    };
    for (const Case& c : {
             Case{"1 1 --seed 1", "1,1,", nullptr},
             Case{"0 1 --seed 1", nullptr, "at least 1"},
             Case{"1 0 --seed 1", nullptr, "at least 1"},
             Case{"65536 1 --seed 1", "65536,1,", nullptr},
             Case{"65537 1 --seed 1", nullptr, "65537 x 1 cells are more than a maze may hold"},
             Case{"8192 8193 --seed 1", nullptr, "8192 x 8193 cells are more than a maze may hold"},
             Case{"1 67108865 --seed 1", nullptr, "more than a maze may hold"},
             Case{"3 3 --seed 0", "3,3,", nullptr},
             Case{"3 3 --seed 18446744073709551615", "3,3,", nullptr},
             Case{"3 3 --loops 0 --seed 1", "3,3,", nullptr},
             Case{"3 3 --loops 30 --seed 1", "3,3,", nullptr},
             Case{"3 3 --loops 31 --seed 1", nullptr, "--loops needs a percentage from 0 to 30"},
             Case{"3 3 --loops -1 --seed 1", nullptr, "--loops needs a percentage from 0 to 30"},
             Case{"3 3 --open 0 --seed 1", "3,3,", nullptr},
             Case{"3 3 --open 100 --seed 1", "3,3,", nullptr},
             Case{"3 3 --open 101 --seed 1", nullptr, "--open needs a percentage from 0 to 100"},
             Case{"3 3 --open -1 --seed 1", nullptr, "--open needs a percentage from 0 to 100"},
         }) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = runMazeTool(c.arguments);
        if (c.header != nullptr) {
            EXPECT_EQ(run.exitCode, 0) << run.errors;
            EXPECT_EQ(run.out.rfind(std::string(c.header) + "\r\n", 0), 0u) << run.out.substr(0, 40);
        } else {
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_TRUE(run.out.empty());
            EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
        }
    }
}

// Output that cannot be written is an error, whether it fails inside the stream's buffer (a large
// maze) or only at the final flush (a small one, the help, the version).
TEST(MazeTool, SaysWhenItsOutputCannotBeWritten)
{
    struct Case {
        const char* arguments;
        const char* what;
    };
    for (const Case& c : {Case{"21 14 --seed 7", "the maze"}, Case{"301 301 --seed 7", "the maze"},
                          Case{"--help", "the help"}, Case{"--version", "the version"}}) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = runMazeTool(std::string(c.arguments) + " >/dev/full");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.errors,
                  std::string("vantrell-maze: cannot write ") + c.what + ": No space left on device\n");
    }
}

// Runs the tool with the arguments, its output and errors thrown away, and returns the most memory
// it held at once, in kilobytes, as the system counted it for that one child; -1 when it did not
// end with exit code 0.
long peakKilobytesOf(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv{const_cast<char*>(VANTRELL_MAZE)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Under AddressSanitizer, freed memory is held back in a quarantine rather than used again,
    // and a tool that forgets each maze would seem to keep them all: the quarantine is switched
    // off for the child (the option means nothing to a build without the sanitizer).
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (std::string_view(*variable).rfind("ASAN_OPTIONS=", 0) != 0)
            environment.emplace_back(*variable);
    const char* asanOptions = std::getenv("ASAN_OPTIONS");
    environment.push_back(std::string("ASAN_OPTIONS=") + (asanOptions != nullptr ? asanOptions : "")
                          + ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0");
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDOUT_FILENO);
        dup2(nothing, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

// A class set holds one maze at a time: thirty worksheets with their answer keys need hardly more
// memory than one. Holding every maze until its key is drawn, thirty mazes of a million cells
// would take some 120 MB more than one.
TEST(MazeTool, AClassSetHoldsOneMazeAtATime)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vantrell-maze-memory-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto peakOf = [&](const char* count) {
        return peakKilobytesOf({"1000", "1000", "--seed", "1", "--count", count, "--answers", "--worksheet",
                                (dir / (std::string(count) + ".pdf")).string()});
    };
    const long one = peakOf("1");
    const long thirty = peakOf("30");
    ASSERT_GT(one, 0);
    ASSERT_GT(thirty, 0);
    EXPECT_LE(thirty * 2, one * 3) << "--count 1: " << one << " KB, --count 30: " << thirty << " KB";
    EXPECT_GT(std::filesystem::file_size(dir / "30.pdf"), std::filesystem::file_size(dir / "1.pdf"));
    std::filesystem::remove_all(dir);
}

// The libraries a run loads, as the dynamic loader lists them: a maze text or a lesson starts
// nothing of Qt Gui, let alone the widgets; only the worksheets bring Qt Gui, in a library of
// their own loaded for them.
TEST(MazeTool, OnlyWorksheetsLoadQtGui)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vantrell-maze-libraries-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    struct Case {
        std::string Arguments;
        bool LoadsQtGui;
    };
    const std::vector<Case> cases{
        {"21 14 --seed 1", false},
        {"21 14 --seed 1 --lesson " + (dir / "class.vlesson").string(), false},
        {"21 14 --seed 1 --worksheet " + (dir / "sheet.pdf").string(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments);
        const ToolRun run = RunTool("LD_DEBUG=files " VANTRELL_MAZE, c.Arguments);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        ASSERT_NE(run.errors.find("file=libQt6Core.so"), std::string::npos) << "the loader lists what it loads";
        EXPECT_EQ(run.errors.find("file=libQt6Gui.so") != std::string::npos, c.LoadsQtGui);
        EXPECT_EQ(run.errors.find("file=libQt6Widgets.so"), std::string::npos);
    }
    std::filesystem::remove_all(dir);
}

TEST(MazeTool, AnswersHelpAndVersion)
{
    const ToolRun help = runMazeTool("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: vantrell-maze WIDTH HEIGHT"), std::string::npos);
    // The search's switches, with the route tool's names.
    for (const char* option : {"--method M", "--no-apriori", "--no-loop-elimination", "a name ending in .pdf", "--lang CODE"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    const ToolRun version = runMazeTool("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("vantrell-maze ", 0), 0u);
}

} // namespace
