// vantrell-route: runs the program's route search on a maze file from the command line.

#include "files/file_replacement.h"
#include "files/maze_text.h"
#include "platform/lesson_file.h"
#include "maze/large_block.h"
#include "maze/maze_world.h"
#include "maze/terrain.h"
#include "search/path_search.h"
#include "search/frontier_explanation.h"
#include "search/search_explanation.h"
#include "search/search_methods.h"
#include "search/search_record.h"
#include "search/settings_comparison.h"

#include "project_info.h"
#include "tools/given_once.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

constexpr int UsageOrInputError = 2;

constexpr const char* Usage =
    "Usage: vantrell-route MAZE.txt SX SY GX GY [--method dfs|bfs|greedy|astar|ucs]\n"
    "                      [--no-apriori] [--no-loop-elimination] [--trace FILE]\n"
    "                      [--explain FILE] [--report]\n"
    "       vantrell-route LESSON.vlesson [SX SY GX GY] [options]\n";

constexpr const char* Help =
    "Finds a route through a Vantrell maze file with the program's own depth-first search, or\n"
    "with one of the four searches that keep a list of cells waiting to be expanded.\n"
    "\n"
    "  MAZE.txt               a maze file as the program saves it\n"
    "  SX SY                  the start cell (column, row), counted from 0 at the top left\n"
    "  GX GY                  the destination cell\n"
    "  --method M             the search: dfs, the depth-first search with backtracking (the\n"
    "                         default); bfs, breadth-first (the cell waiting longest first);\n"
    "                         greedy, greedy best-first (the cell nearest the destination in a\n"
    "                         straight line first); astar, A* (the lowest cost from the start\n"
    "                         plus the Manhattan distance to the destination times the cheapest\n"
    "                         step's cost first); ucs, uniform cost (the lowest cost from the\n"
    "                         start first). bfs finds a shortest route, astar and ucs a cheapest\n"
    "                         one; dfs, bfs and greedy ignore costs. A step costs what the cell it\n"
    "                         enters costs: 1 on grass, everywhere in a maze file; a lesson's\n"
    "                         \"terrain\" gives sand 2, mud 3 and water 5\n"
    "  --no-apriori           try the moves in the fixed order left, up, right, down instead of\n"
    "                         nearest to the destination first (dfs only)\n"
    "  --no-loop-elimination  keep the detours of the route as the search found it (dfs only)\n"
    "  --trace FILE           also write the record of the search to FILE, one event a line:\n"
    "                         'enter X,Y' for a cell entered (the start first), 'back X,Y' for a\n"
    "                         cell backed out of, 'pass N LENGTH' after each loop-elimination pass;\n"
    "                         for bfs, greedy, astar and ucs, 'open X,Y' for a cell joining the\n"
    "                         list (again, for astar and ucs, when reached at a lower cost) and\n"
    "                         'expand X,Y' for a cell taken from it (the destination last, when\n"
    "                         reached). For ucs, and for astar on a lesson with terrain, each\n"
    "                         such line ends in ' cost C', the cost so far the list orders by.\n"
    "                         FILE is replaced only once the whole record is written, and only\n"
    "                         when the explanation and what the tool prints went through too:\n"
    "                         all are replaced or none. The maze file itself and anything but a\n"
    "                         regular file are refused\n"
    "  --explain FILE         also write the search explained in plain words to FILE, a line\n"
    "                         for each step of the program's replay of it: the cell entered and\n"
    "                         why that move, each dead end and what blocks it, each\n"
    "                         loop-elimination pass; for bfs, greedy, astar and ucs, each cell\n"
    "                         joining the list and each taken from it, and why, with its cost\n"
    "                         where the method orders by costs. Written as the trace\n"
    "                         is, and refused for the same files and for the trace's own file\n"
    "  --report               print instead, as JSON, what the search finds under each of its four\n"
    "                         settings (route length, its cost, cells entered, steps back), the\n"
    "                         length of a shortest route and the cost of a cheapest one; then,\n"
    "                         under \"methods\", for each of dfs (with the settings given), bfs,\n"
    "                         greedy, astar and ucs, the route's length and cost, the cells\n"
    "                         expanded (entered, for dfs) and the most cells waiting at once (on\n"
    "                         its stack, for dfs). A length or cost is null where no route exists.\n"
    "                         With --trace or --explain, these still follow the search with the\n"
    "                         method and settings given\n"
    "\n"
    "Ties are broken by a fixed rule of each method. dfs with the distance ordering: of moves\n"
    "equally near the destination, the first in the order down, right, up, left (without it there\n"
    "are none). bfs: none, first come, first taken. greedy: of cells equally near the destination,\n"
    "the one that joined the list first. astar: of cells with the same sum, the one that joined the\n"
    "list first. ucs: of cells with the same cost, the one that joined the list first.\n"
    "\n"
    "A lesson (a .vlesson file, saved by the program or made by vantrell-maze --lesson) holds\n"
    "its maze, and may hold a start and a destination, a method, the two settings and the terrain:\n"
    "those the command line does not give are taken from the lesson; those it gives win.\n"
    "\n"
    "The first line printed is the program's message; the route follows, one point x,y a line,\n"
    "from the start to the destination (the start alone when no route exists). The search covers\n"
    "columns 0..20 and rows 0..13, the cells the program's window shows. Errors, an output that\n"
    "cannot be written among them, go to stderr and end the tool with exit code 2. Each option\n"
    "may be given once.\n";

// The maze file as read: its text, and which file it is on its device.
struct MazeFile {
    LargeBuffer text;
    dev_t device = 0;
    ino_t inode = 0;
};

// Reads a whole maze file into text with one read. Only a regular file no larger than any maze
// file can be is read: a device or a pipe would never end. The buffer is a large block: on a big
// file, faulting in fresh heap memory a small page at a time would cost more than the read.
// Returns what went wrong, or nothing.
std::string readMazeFile(const std::string& fileName, MazeFile& file)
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
        file.device = status.st_dev;
        file.inode = status.st_ino;
        const auto size = static_cast<std::size_t>(status.st_size);
        LargeBuffer& text = file.text;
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

// Where an output file named fileName (what: "trace", "explanation") is written: the name itself,
// or for a symbolic link the file it leads to, so that the link stays a link. Refuses the maze
// file being read (through whatever name or link) and anything that is not a regular file.
// Returns what went wrong, or nothing.
std::string outputTarget(const std::string& fileName, const char* what, const MazeFile& maze,
                         std::string& target)
{
    const std::string cannot = std::string("cannot write the ") + what + " to " + fileName + ": ";
    target = fileName;
    struct stat status {};
    if (lstat(fileName.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return {}; // a new file
        return cannot + std::strerror(errno);
    }
    if (S_ISLNK(status.st_mode)) {
        char* const resolved = realpath(fileName.c_str(), nullptr);
        if (resolved == nullptr)
            return cannot + std::strerror(errno);
        target = resolved;
        std::free(resolved);
        if (stat(target.c_str(), &status) != 0)
            return cannot + std::strerror(errno);
    }
    if (status.st_dev == maze.device && status.st_ino == maze.inode)
        return std::string("the ") + what + " file " + fileName
            + " is the maze file being read; the " + what
            + " would destroy the maze. Name another file";
    if (!S_ISREG(status.st_mode))
        return cannot + "it is not a regular file";
    return {};
}

// Whether two output targets are one file: the same file on its device when both exist, else the
// same path once resolved as far as it exists.
bool sameFile(const std::string& first, const std::string& second)
{
    struct stat a {};
    struct stat b {};
    if (stat(first.c_str(), &a) == 0 && stat(second.c_str(), &b) == 0)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    std::error_code error;
    const std::filesystem::path one = std::filesystem::weakly_canonical(first, error);
    const std::filesystem::path other = std::filesystem::weakly_canonical(second, error);
    return !error && one == other;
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

// The record of a breadth-first, greedy best-first, A* or uniform-cost search as the --trace file
// holds it; with the cost so far where the list orders by costs and they differ from the steps
// (uniform cost always, whose every line speaks of costs).
void writeTrace(std::ostream& out, const FrontierRecord& record)
{
    const bool costs = record.Method() == SearchMethod::UniformCost
        || (record.Weighted() && ListWeighsCosts(record.Method()));
    for (const FrontierRecord::Event& event : record.Events()) {
        out << (event.Kind == FrontierRecord::EventKind::Open ? "open " : "expand ") << event.Cell.X
            << ',' << event.Cell.Y;
        if (costs)
            out << " cost " << event.Cost;
        out << '\n';
    }
}

// The explanation as the --explain file holds it: the steps window's captions, one a line.
template <typename Explanation, typename Record>
std::string explanationText(const Record& record)
{
    const Explanation explanation(record);
    std::string text;
    for (const std::string& caption : explanation.Captions())
        text.append(caption).push_back('\n');
    return text;
}

std::string jsonLength(std::int32_t length)
{
    return length >= 0 ? std::to_string(length) : "null";
}

// The comparisons as --report prints them.
void writeReport(std::ostream& out, const SettingsComparison& comparison,
                 const MethodOutcomes& methods)
{
    out << "{\n  \"settings\": [\n";
    for (std::size_t i = 0; i < comparison.Runs.size(); ++i) {
        const SettingsRun& run = comparison.Runs[i];
        out << "    {\"distance_ordering\": " << (run.UseApriori ? "true" : "false")
            << ", \"loop_elimination\": " << (run.UseLoopElimination ? "true" : "false")
            << ", \"route_length\": " << jsonLength(run.Found ? run.Length : -1)
            << ", \"cost\": " << jsonLength(run.Found ? run.Cost : -1)
            << ", \"cells_entered\": " << run.CellsEntered << ", \"steps_back\": " << run.StepsBack
            << '}' << (i + 1 < comparison.Runs.size() ? "," : "") << '\n';
    }
    out << "  ],\n  \"shortest_length\": " << jsonLength(comparison.ShortestLength)
        << ",\n  \"cheapest_cost\": " << jsonLength(comparison.CheapestCost) << ",\n";
    out << "  \"methods\": [\n";
    for (std::size_t i = 0; i < methods.size(); ++i) {
        const MethodOutcome& run = methods[i];
        out << "    {\"method\": \"" << MethodKey(AllSearchMethods[i])
            << "\", \"length\": " << jsonLength(run.Found ? run.Length : -1)
            << ", \"cost\": " << jsonLength(run.Found ? run.Cost : -1)
            << ", \"expanded\": " << run.Expanded << ", \"most_waiting\": " << run.MostWaiting
            << '}' << (i + 1 < methods.size() ? "," : "") << '\n';
    }
    out << "  ]\n}\n";
}

int fail(const std::string& message)
{
    std::cerr << "vantrell-route: " << message << '\n';
    return UsageOrInputError;
}

// Writes what the tool prints to standard output and closes it. Returns 0, or the errno of the
// write or the close that failed.
int sendOutput(std::string_view output)
{
    int problem = WriteAll(STDOUT_FILENO, output);
    // Some file systems report a lost write only when the file is closed.
    if (close(STDOUT_FILENO) != 0 && problem == 0 && errno != EINTR)
        problem = errno;
    return problem;
}

// Writes what the tool prints to standard output and closes it, so that an output lost on a full
// disk or a closed pipe is said and ends the tool with exit code 2, never as a success.
int finish(std::string_view output, int exitCode)
{
    if (const int problem = sendOutput(output); problem != 0)
        return fail(std::string("cannot write the output: ") + std::strerror(problem));
    return exitCode;
}

// The columns or rows the search may need of the maze: the search region, and the start and the
// destination wherever they lie (each cell's value is checked, and the search marks the start).
std::int32_t cellsNeeded(std::int32_t regionLast, std::int32_t start, std::int32_t goal)
{
    const std::int64_t last = std::max({std::int64_t{regionLast}, std::int64_t{start}, std::int64_t{goal}});
    return static_cast<std::int32_t>(std::min<std::int64_t>(last + 1, INT32_MAX));
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> positional;
    auto world = std::make_unique<TMazeWorld>();
    std::string traceFile;
    std::string explainFile;
    SearchMethod method = SearchMethod::DepthFirst;
    bool methodGiven = false;
    bool aprioriGiven = false;
    bool loopEliminationGiven = false;
    bool report = false;
    GivenOnce given;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h")
            return finish(std::string(Usage) + '\n' + Help, 0);
        if (argument == "--version")
            return finish("vantrell-route " VANTRELL_VERSION "\n", 0);
        if ((argument == "--trace" || argument == "--explain" || argument == "--method" || argument == "--report"
             || argument == "--no-apriori" || argument == "--no-loop-elimination")
            && !given.Note(argument))
            return fail(GivenOnce::Repeated(argument));
        if (argument == "--trace") {
            if (i + 1 >= argc)
                return fail("--trace needs a file name\n" + std::string(Usage));
            traceFile = argv[++i];
        } else if (argument == "--explain") {
            if (i + 1 >= argc)
                return fail("--explain needs a file name\n" + std::string(Usage));
            explainFile = argv[++i];
        } else if (argument == "--method") {
            if (i + 1 >= argc)
                return fail("--method needs a method: dfs, bfs, greedy, astar or ucs\n" + std::string(Usage));
            const std::optional<SearchMethod> named = MethodFromKey(argv[++i]);
            if (!named)
                return fail(std::string("unknown search method ") + argv[i]
                            + "; the methods are dfs, bfs, greedy, astar and ucs\n" + Usage);
            method = *named;
            methodGiven = true;
        } else if (argument == "--report")
            report = true;
        else if (argument == "--no-apriori")
            world->UseApriori = false, aprioriGiven = true;
        else if (argument == "--no-loop-elimination")
            world->UseLoopElimination = false, loopEliminationGiven = true;
        else if (argument.size() > 1 && argument[0] == '-' && !ParseInt32(argument))
            return fail("unknown option " + argument + "\n" + Usage);
        else
            positional.push_back(argument);
    }
    const bool lessonNamed = !positional.empty() && IsLessonFileName(QString::fromLocal8Bit(positional[0].c_str()));
    if (positional.size() != 5 && !(lessonNamed && positional.size() == 1))
        return fail(std::string("expected a maze file and four cell coordinates\n") + Usage);

    MazeFile maze;
    if (const std::string problem = readMazeFile(positional[0], maze); !problem.empty())
        return fail(positional[0] + ": " + problem);
    // A lesson holds the maze's text and what the command line leaves out.
    std::string_view mazeText = maze.text.View();
    std::optional<Lesson> lesson;
    if (lessonNamed || LooksLikeLessonText(QByteArrayView(mazeText.data(), static_cast<qsizetype>(mazeText.size())))) {
        LessonParse parse = ParseLesson(QByteArrayView(mazeText.data(), static_cast<qsizetype>(mazeText.size())));
        if (!parse.Read)
            return fail(positional[0] + ": " + parse.Problem.toStdString());
        lesson = std::move(parse.Read);
        maze.text = LargeBuffer();
        mazeText = lesson->Maze;
        if (positional.size() == 1) {
            if (!lesson->Start)
                return fail(positional[0] + ": the lesson has no start and destination; give them as SX SY GX GY");
            for (const std::int32_t value : {lesson->Start->X, lesson->Start->Y, lesson->Destination->X, lesson->Destination->Y})
                positional.push_back(std::to_string(value));
        }
        if (!methodGiven && lesson->Method)
            method = *lesson->Method;
        if (!aprioriGiven && lesson->DistanceOrdering)
            world->UseApriori = *lesson->DistanceOrdering;
        if (!loopEliminationGiven && lesson->LoopElimination)
            world->UseLoopElimination = *lesson->LoopElimination;
    } else if (positional.size() != 5) {
        return fail(std::string("expected a maze file and four cell coordinates\n") + Usage);
    }

    std::int32_t cell[4];
    for (int i = 0; i < 4; ++i) {
        const auto value = ParseInt32(positional[static_cast<std::size_t>(i) + 1]);
        if (!value)
            return fail(NotAnIntegerMessage(positional[static_cast<std::size_t>(i) + 1]));
        cell[i] = *value;
    }

    std::string traceTo;
    if (!traceFile.empty())
        if (const std::string problem = outputTarget(traceFile, "trace", maze, traceTo);
            !problem.empty())
            return fail(problem);
    std::string explainTo;
    if (!explainFile.empty())
        if (const std::string problem = outputTarget(explainFile, "explanation", maze, explainTo);
            !problem.empty())
            return fail(problem);
    // Both written to one file, the second would silently take the place of the first.
    if (!traceFile.empty() && !explainFile.empty() && sameFile(traceTo, explainTo))
        return fail("--trace and --explain name the same file " + explainFile + "; name two files");

    // The search reads only its region, the start and the destination: the rest of the file is
    // checked as the program would check it, and not kept.
    const MazeCornerRead read =
        ReadMazeTextCorner(*world, mazeText, cellsNeeded(world->MaxCellX, cell[0], cell[2]),
                           cellsNeeded(world->MaxCellY, cell[1], cell[3]), positional[0]);
    switch (read.Result.Status) {
    case MazeReadStatus::Read:
        break;
    case MazeReadStatus::RowCountMismatch:
        return fail(positional[0] + ": " + std::string(CorruptedMazeFileMessage));
    case MazeReadStatus::BinaryData: // the message names the file itself
        return fail(read.Result.Message);
    default:
        return fail(positional[0] + ": " + read.Result.Message);
    }
    if (!read.Result.BadRows.empty())
        std::cerr << "vantrell-route: warning: " << positional[0] << ": " << BadRowMessage << ' '
                  << BadRowsSummary(read.Result.BadRows) << '\n';
    maze.text = LargeBuffer(); // nothing of the file is needed any more
    if (lesson && !lesson->Terrain.empty()) {
        // Judged against the whole maze, as the window judges it; the search needs its corner.
        if (const QString problem = TerrainProblem(lesson->Terrain, read.FileWidth, read.FileHeight); !problem.isEmpty())
            return fail(positional[0] + ": " + problem.toStdString());
        // The grids may reach past a small maze: grass there, where no move goes anyway.
        const auto height = static_cast<std::size_t>(world->GridHeight);
        std::vector<std::string> corner = std::move(lesson->Terrain); // the lesson goes below
        corner.resize(height);
        for (std::string& row : corner)
            row.resize(static_cast<std::size_t>(world->GridWidth), '1');
        if (!UseTerrainRows(*world, corner))
            return fail(positional[0] + ": there is not enough memory for the lesson's terrain");
    }
    lesson.reset();

    const auto checkCell = [&](std::int32_t x, std::int32_t y, const char* what) {
        if (x < 0 || y < 0 || x >= read.FileWidth || y >= read.FileHeight)
            return std::string(what) + " (" + std::to_string(x) + "," + std::to_string(y)
                + ") is outside the " + std::to_string(read.FileWidth) + " x "
                + std::to_string(read.FileHeight) + " maze";
        if (world->MazeGrid[x][y] != 0)
            return std::string(what) + " (" + std::to_string(x) + "," + std::to_string(y)
                + ") is not a pathway cell";
        return std::string();
    };
    for (const std::string& problem : {checkCell(cell[0], cell[1], "the start"),
                                       checkCell(cell[2], cell[3], "the destination")})
        if (!problem.empty())
            return fail(problem);

    // The two settings shape the depth-first search alone (the other methods order their list
    // by their own rule and keep the route they find); --report's dfs row still follows them.
    if (method != SearchMethod::DepthFirst && !report)
        for (const auto& [off, option, setting] :
             {std::tuple(!world->UseApriori, "--no-apriori", "the distance ordering"),
              std::tuple(!world->UseLoopElimination, "--no-loop-elimination", "loop elimination")})
            if (off)
                std::cerr << "vantrell-route: warning: " << option << " does not apply to --method "
                          << MethodKey(method) << ": " << setting
                          << " is a setting of the depth-first search (dfs) only; ignored\n";

    world->StartX = cell[0];
    world->StartY = cell[1];
    world->GoalX = cell[2];
    world->GoalY = cell[3];
    std::ostringstream output;
    const bool recorded = !traceFile.empty() || !explainFile.empty();
    if (report) {
        const MethodOutcomes methods = CompareMethods(*world);
        writeReport(output, CompareSettings(*world, methods), methods);
        if (!recorded)
            return finish(output.view(), 0);
    }
    SearchRecord record;
    record.KeepTriedMoves(!explainFile.empty());
    FrontierRecord frontierRecord;
    const bool depthFirst = method == SearchMethod::DepthFirst;
    const FindPathOutcome outcome = depthFirst
        ? FindPath(*world, recorded ? &record : nullptr)
        : FindPathWith(*world, method, recorded ? &frontierRecord : nullptr);
    // Every file is made before any takes its place, and the printed output goes out before
    // they do: one that fails leaves every earlier file as it was.
    StagedFile stagedTrace;
    if (!traceFile.empty()) {
        std::ostringstream trace;
        if (depthFirst)
            writeTrace(trace, record);
        else
            writeTrace(trace, frontierRecord);
        if (const auto problem = stagedTrace.Stage(traceTo, trace.view()))
            return fail("cannot write the trace to " + traceFile + ": " + std::strerror(problem->ErrorNumber));
    }
    StagedFile stagedExplanation;
    if (!explainFile.empty())
        if (const auto problem = stagedExplanation.Stage(explainTo, depthFirst
                                                                    ? explanationText<SearchExplanation>(record)
                                                                    : explanationText<FrontierExplanation>(frontierRecord)))
            return fail("cannot write the explanation to " + explainFile + ": " + std::strerror(problem->ErrorNumber));

    int exitCode = 0;
    if (!report) {
        output << outcome.Message << '\n';
        if (outcome.MustTerminate)
            exitCode = 1;
        else
            for (std::int32_t i = 0; i <= world->PathLength; ++i)
                output << world->PathX[i] << ',' << world->PathY[i] << '\n';
    }
    if (const int problem = sendOutput(output.view()); problem != 0)
        return fail(std::string("cannot write the output: ") + std::strerror(problem));
    if (!traceFile.empty())
        if (const auto problem = stagedTrace.Commit())
            return fail("cannot write the trace to " + traceFile + ": " + std::strerror(problem->ErrorNumber));
    if (!explainFile.empty())
        if (const auto problem = stagedExplanation.Commit())
            return fail("cannot write the explanation to " + explainFile + ": " + std::strerror(problem->ErrorNumber));
    return exitCode;
}
