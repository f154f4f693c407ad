// vantrell-route: runs the program's route search on a maze file from the command line.

#include "files/maze_text.h"
#include "maze/large_block.h"
#include "maze/maze_world.h"
#include "search/path_search.h"
#include "search/search_record.h"
#include "search/settings_comparison.h"

#include "project_info.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int UsageOrInputError = 2;

constexpr const char* Usage =
    "Usage: vantrell-route MAZE.txt SX SY GX GY [--no-apriori] [--no-loop-elimination]\n"
    "                      [--trace FILE] [--report]\n";

constexpr const char* Help =
    "Finds a route through a Vantrell maze file with the program's own depth-first search.\n"
    "\n"
    "  MAZE.txt               a maze file as the program saves it\n"
    "  SX SY                  the start cell (column, row), counted from 0 at the top left\n"
    "  GX GY                  the destination cell\n"
    "  --no-apriori           try the moves in the fixed order left, up, right, down instead of\n"
    "                         nearest to the destination first\n"
    "  --no-loop-elimination  keep the detours of the route as the search found it\n"
    "  --trace FILE           also write the record of the search to FILE, one event a line:\n"
    "                         'enter X,Y' for a cell entered (the start first), 'back X,Y' for a\n"
    "                         cell backed out of, 'pass N LENGTH' after each loop-elimination pass\n"
    "  --report               print instead, as JSON, what the search finds under each of its four\n"
    "                         settings (route length, cells entered, steps back) and the length of\n"
    "                         a shortest route; a length is null where no route exists\n"
    "\n"
    "The first line printed is the program's message; the route follows, one point x,y a line,\n"
    "from the start to the destination (the start alone when no route exists). The search covers\n"
    "columns 0..20 and rows 0..13, the cells the program's window shows. Errors go to stderr\n"
    "and end the tool with exit code 2.\n";

// Reads a whole maze file into text with one read. Only a regular file no larger than any maze
// file can be is read: a device or a pipe would never end. The buffer is a large block: on a big
// file, faulting in fresh heap memory a small page at a time would cost more than the read.
// Returns what went wrong, or nothing.
std::string readMazeFile(const std::string& fileName, LargeBuffer& text)
{
    const int descriptor = open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::string("cannot read the file: ") + std::strerror(errno);
    std::string problem;
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        problem = std::string("cannot read the file: ") + std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        problem = "it is not a regular file";
    } else if (status.st_size > MaxMazeFileBytes) {
        problem = FileTooLargeMessage(status.st_size);
    } else {
        const auto size = static_cast<std::size_t>(status.st_size);
        text = LargeBuffer(size);
        if (!text.Valid())
            problem = "there is not enough memory to read the file";
        std::size_t done = 0;
        while (problem.empty() && done < size) {
            const ssize_t count = read(descriptor, text.Data() + done, size - done);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0) {
                problem = std::string("cannot read the file: ") + std::strerror(errno);
                break;
            }
            if (count == 0)
                break; // the file shrank since it was measured
            done += static_cast<std::size_t>(count);
        }
        text.Truncate(done);
    }
    close(descriptor);
    return problem;
}

// The record as the --trace file holds it.
void writeTrace(std::ostream& out, const SearchRecord& record)
{
    for (const SearchRecord::Step& step : record.Steps())
        out << (step.Kind == SearchRecord::StepKind::Enter ? "enter " : "back ") << step.X << ','
            << step.Y << '\n';
    const std::vector<SearchRecord::Route>& passes = record.RoutesAfterPasses();
    for (std::size_t i = 0; i < passes.size(); ++i)
        out << "pass " << i + 1 << ' ' << passes[i].size() - 1 << '\n';
}

std::string jsonLength(std::int32_t length)
{
    return length >= 0 ? std::to_string(length) : "null";
}

// The comparison as --report prints it.
void writeReport(std::ostream& out, const SettingsComparison& comparison)
{
    out << "{\n  \"settings\": [\n";
    for (std::size_t i = 0; i < comparison.Runs.size(); ++i) {
        const SettingsRun& run = comparison.Runs[i];
        out << "    {\"distance_ordering\": " << (run.UseApriori ? "true" : "false")
            << ", \"loop_elimination\": " << (run.UseLoopElimination ? "true" : "false")
            << ", \"route_length\": " << jsonLength(run.Found ? run.Length : -1)
            << ", \"cells_entered\": " << run.CellsEntered << ", \"steps_back\": " << run.StepsBack
            << '}' << (i + 1 < comparison.Runs.size() ? "," : "") << '\n';
    }
    out << "  ],\n  \"shortest_length\": " << jsonLength(comparison.ShortestLength) << "\n}\n";
}

int fail(const std::string& message)
{
    std::cerr << "vantrell-route: " << message << '\n';
    return UsageOrInputError;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> positional;
    auto world = std::make_unique<TMazeWorld>();
    std::string traceFile;
    bool report = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::cout << Usage << '\n' << Help;
            return 0;
        }
        if (argument == "--version") {
            std::cout << "vantrell-route " VANTRELL_VERSION "\n";
            return 0;
        }
        if (argument == "--trace") {
            if (i + 1 >= argc)
                return fail("--trace needs a file name\n" + std::string(Usage));
            traceFile = argv[++i];
        } else if (argument == "--report")
            report = true;
        else if (argument == "--no-apriori")
            world->UseApriori = false;
        else if (argument == "--no-loop-elimination")
            world->UseLoopElimination = false;
        else if (argument.size() > 1 && argument[0] == '-' && !ParseInt32(argument))
            return fail("unknown option " + argument + "\n" + Usage);
        else
            positional.push_back(argument);
    }
    if (positional.size() != 5)
        return fail(std::string("expected a maze file and four cell coordinates\n") + Usage);

    std::int32_t cell[4];
    for (int i = 0; i < 4; ++i) {
        const auto value = ParseInt32(positional[static_cast<std::size_t>(i) + 1]);
        if (!value)
            return fail(NotAnIntegerMessage(positional[static_cast<std::size_t>(i) + 1]));
        cell[i] = *value;
    }

    LargeBuffer text;
    if (const std::string problem = readMazeFile(positional[0], text); !problem.empty())
        return fail(positional[0] + ": " + problem);

    const MazeReadResult read = ReadMazeText(*world, text.View());
    switch (read.Status) {
    case MazeReadStatus::Read:
        break;
    case MazeReadStatus::RowCountMismatch:
        return fail(positional[0] + ": " + std::string(CorruptedMazeFileMessage));
    default:
        return fail(positional[0] + ": " + read.Message);
    }
    if (!read.BadRows.empty())
        std::cerr << "vantrell-route: warning: " << positional[0] << ": " << BadRowMessage << ' '
                  << BadRowsSummary(read.BadRows) << '\n';
    text = LargeBuffer(); // nothing of the file is needed any more

    const auto checkCell = [&](std::int32_t x, std::int32_t y, const char* what) {
        if (!IsInsideGrid(*world, x, y))
            return std::string(what) + " (" + std::to_string(x) + "," + std::to_string(y)
                + ") is outside the " + std::to_string(world->GridWidth) + " x "
                + std::to_string(world->GridHeight) + " maze";
        if (world->MazeGrid[x][y] != 0)
            return std::string(what) + " (" + std::to_string(x) + "," + std::to_string(y)
                + ") is not a pathway cell";
        return std::string();
    };
    for (const std::string& problem : {checkCell(cell[0], cell[1], "the start"),
                                       checkCell(cell[2], cell[3], "the destination")})
        if (!problem.empty())
            return fail(problem);

    world->StartX = cell[0];
    world->StartY = cell[1];
    world->GoalX = cell[2];
    world->GoalY = cell[3];
    if (report) {
        writeReport(std::cout, CompareSettings(*world));
        return std::cout ? 0 : UsageOrInputError;
    }
    SearchRecord record;
    const FindPathOutcome outcome = FindPath(*world, traceFile.empty() ? nullptr : &record);
    if (!traceFile.empty()) {
        std::ofstream trace(traceFile, std::ios::binary | std::ios::trunc);
        writeTrace(trace, record);
        trace.close();
        if (!trace)
            return fail("cannot write the trace to " + traceFile);
    }
    std::cout << outcome.Message << '\n';
    if (outcome.MustTerminate)
        return 1;
    for (std::int32_t i = 0; i <= world->PathLength; ++i)
        std::cout << world->PathX[i] << ',' << world->PathY[i] << '\n';
    return 0;
}
