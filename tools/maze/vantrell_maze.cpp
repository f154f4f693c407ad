// vantrell-maze: writes a generated maze file to standard output, worksheets of generated mazes
// to a PDF file, or lessons.

#include "class_set.h"
#include "worksheets.h"

#include "files/maze_text.h"
#include "maze/maze_generator.h"
#include "maze/maze_world.h"
#include "maze/terrain.h"
#include "maze/terrain_patches.h"
#include "platform/file_replacement.h"
#include "platform/lesson_file.h"
#include "project_info.h"
#include "search/farthest_cells.h"
#include "search/search_methods.h"
#include "tools/given_once.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr const char* Usage =
    "Usage: vantrell-maze WIDTH HEIGHT [--seed N] [--loops PERCENT] [--open PERCENT]\n"
    "       vantrell-maze WIDTH HEIGHT --worksheet OUT.pdf [--count N] [--answers]\n"
    "                     [--start X,Y --goal X,Y] [--paper a4|letter] [--seed N] [--loops PERCENT]\n"
    "                     [--open PERCENT] [--method dfs|bfs|greedy|astar|ucs] [--no-apriori]\n"
    "                     [--no-loop-elimination] [--lang CODE]\n"
    "       vantrell-maze WIDTH HEIGHT --lesson OUT.vlesson [--count N] [--title TEXT]\n"
    "                     [--start X,Y --goal X,Y] [--method dfs|bfs|greedy|astar|ucs] [--no-apriori]\n"
    "                     [--no-loop-elimination] [--predict] [--seed N] [--loops PERCENT]\n"
    "                     [--open PERCENT] [--terrain PERCENT]\n";

// The most worksheets one command makes.
constexpr std::int32_t MaxWorksheets = 1000;

constexpr const char* Help =
    "Writes a generated maze to standard output, as a Vantrell maze file.\n"
    "\n"
    "  WIDTH HEIGHT       the size of the maze in cells; the outer border is wall\n"
    "  --seed N           the seed, a whole number from 0 to 18446744073709551615; the same seed,\n"
    "                     size and shares give the same maze on every machine. Without it a seed\n"
    "                     is chosen at random and named on standard error\n"
    "  --loops PERCENT    the share of the walls left between rooms to open, 0 to 30 (default 0:\n"
    "                     a perfect maze, one way between any two pathway cells)\n"
    "  --open PERCENT     the share of corners, where four rooms meet, to open with the walls\n"
    "                     beside them into open spaces, 0 to 100 (default 0)\n"
    "  --version          print the version and exit\n"
    "\n"
    "Worksheets, printed to a PDF file instead of the maze file:\n"
    "  --worksheet FILE   write a worksheet to FILE, a name ending in .pdf, one page for each maze:\n"
    "                     the maze the search covers with its column and row numbers, the start S\n"
    "                     and the destination G, a table for the first 20 steps of the search, and\n"
    "                     a footer with the size, the seed, the shares, the method and the\n"
    "                     settings. FILE is replaced only once the whole PDF is written. Needs no\n"
    "                     display\n"
    "  --count N          make N mazes, 1 to 1000 (default 1), one page each, with the seeds S,\n"
    "                     S+1, ... counted from the seed S of --seed or the one chosen at random\n"
    "  --answers          add each maze's answer key after all the worksheets: the route, every\n"
    "                     cell numbered in the order the search entered it, the dead ends shaded,\n"
    "                     the cells loop elimination cut out hatched, a legend, the route's length\n"
    "                     and the table filled in, as vantrell-route --trace lists the steps\n"
    "  --start X,Y        the start cell (column, row), an open cell in every maze and in the part\n"
    "                     the search covers, columns 0 to 20 and rows 0 to 13; with --goal\n"
    "  --goal X,Y         the destination cell, under the same rule. Without the two, each maze's\n"
    "                     two open cells farthest apart along its pathways\n"
    "  --paper SIZE       a4 (the default) or letter\n"
    "  --method M         the search the sheets follow, as in vantrell-route: dfs, the depth-first\n"
    "                     search with backtracking (the default); bfs, breadth-first; greedy,\n"
    "                     greedy best-first; astar, A*; ucs, uniform cost\n"
    "  --no-apriori       try the moves in the fixed order left, up, right, down instead of\n"
    "                     nearest to the destination first (dfs only)\n"
    "  --no-loop-elimination  keep the detours of the route as the search found it (dfs only)\n"
    "  --lang CODE        write the sheets in the language CODE (de, lt, en, ...) rather than the\n"
    "                     user's, which the locale names (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), as\n"
    "                     the window does; the marks S and G are then that language's letters.\n"
    "                     What the tool itself prints stays English\n"
    "\n"
    "Lessons, written instead of the maze file (see docs/lesson-format.md):\n"
    "  --lesson FILE      write a lesson to FILE: the maze, its start and destination (as for\n"
    "                     worksheets: --start and --goal, or the two open cells farthest apart),\n"
    "                     the method and settings, and the seed, size and shares that make the\n"
    "                     maze again. Opened in the program, it starts its search at once.\n"
    "                     With --count N, a class set of N lessons with the seeds S, S+1, ...,\n"
    "                     named FILE-01.vlesson, FILE-02.vlesson, ...; every file is checked\n"
    "                     before the first is written\n"
    "  --title TEXT       the lesson's title, shown to the student\n"
    "  --method M         the search the lesson uses: dfs (the default), bfs, greedy,\n"
    "                     astar or ucs\n"
    "  --no-apriori       the depth-first search tries its moves in the fixed order left, up,\n"
    "                     right, down, not nearest to the destination first\n"
    "  --no-loop-elimination  the depth-first search's route keeps its detours\n"
    "  --predict          the lesson opens as an exercise: Show the search and Predict the search\n"
    "                     on, the candidates outlined\n"
    "  --terrain PERCENT  scatter terrain over PERCENT of the pathway cells, 0 to 100 (default 0:\n"
    "                     all grass): patches of sand (a step onto it costs 2), mud (3) and water\n"
    "                     (5), each grown from one cell into its neighbours. The seed decides\n"
    "                     them, as it decides the maze\n"
    "\n"
    "Errors go to stderr and end the tool with exit code 2.\n";

// Writes the text to standard output and flushes it; on failure says what could not be written
// and why. A full disk shows only at the flush when the text fits in the stream's buffer.
int writeOut(std::string_view text, const char* what)
{
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
        return 0;
    const int cause = errno;
    return Fail(std::string("cannot write ") + what + ": "
                + (cause != 0 ? std::strerror(cause) : "the output was lost"));
}

// Accepts plain decimal digits over the whole text: from_chars skips no blanks and takes no plus
// sign, and for an unsigned type no minus either. "12x" stops at the x, so end is not the end of
// the text and the result is false, although seed already holds 12. Use seed only after true.
bool parseSeed(std::string_view text, std::uint64_t& seed)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

// A cell given as X,Y.
std::optional<RoutePoint> parseCell(std::string_view text)
{
    // Splits at the first comma: "3,5" gives column 3 and row 5, and a text without a comma is
    // refused.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::int32_t> x = ParseInt32(std::string(text.substr(0, comma)));
    const std::optional<std::int32_t> y = ParseInt32(std::string(text.substr(comma + 1)));
    if (!x || !y || *x < 0 || *y < 0)
        return std::nullopt;
    return RoutePoint{*x, *y};
}

// Whether a file name ends in .pdf, in any case.
bool endsWithPdf(std::string_view name)
{
    constexpr std::string_view Pdf = ".pdf";
    if (name.size() <= Pdf.size())
        return false;
    const std::string_view end = name.substr(name.size() - Pdf.size());
    for (std::size_t i = 0; i < Pdf.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(end[i])) != Pdf[i])
            return false;
    return true;
}

// Both ends of the range are allowed: with most at 30, "0" and "30" pass while "31" and "-1" give
// nullopt.
std::optional<std::int32_t> parsePercent(const char* text, std::int32_t most)
{
    const std::optional<std::int32_t> percent = ParseInt32(text);
    if (!percent || *percent < 0 || *percent > most)
        return std::nullopt;
    return percent;
}

// The worksheets' library: beside the tool in the build folder, or where it is installed, found
// from where the tool itself lies. Loaded once, for the rest of the run.
int writeWorksheets(const MazeRecipe& first, const WorksheetRequest& request)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    std::string problems;
    for (const fs::path& candidate : {folder / WorksheetsLibraryName,
                                      folder / VANTRELL_WORKSHEETS_FROM_TOOL / WorksheetsLibraryName}) {
        if (!fs::exists(candidate, error))
            continue;
        void* const library = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            problems = dlerror();
            break;
        }
        const auto write = reinterpret_cast<WriteWorksheetsFunction>(dlsym(library, WriteWorksheetsSymbol));
        if (write == nullptr) {
            problems = candidate.string() + " has no worksheets";
            break;
        }
        return write(first, request);
    }
    return Fail("cannot print worksheets: "
                + (problems.empty() ? std::string(WorksheetsLibraryName) + " is missing; reinstall Vantrell" : problems));
}

// What the lesson options ask for.
struct LessonRequest {
    std::string File;
    std::string Title;
    SearchMethod Method = SearchMethod::DepthFirst;
    bool DistanceOrdering = true;
    bool LoopElimination = true;
    bool Predict = false;
    std::int32_t TerrainPercent = 0;
};

// The files of a class set: FILE itself for one lesson, FILE-01.vlesson, FILE-02.vlesson, ... for
// more, numbered with as many digits as the last needs (two at least).
std::vector<std::string> lessonFileNames(const std::string& file, std::int32_t count)
{
    if (count == 1)
        return {file};
    std::string base = file;
    if (base.size() > 8 && base.compare(base.size() - 8, 8, ".vlesson") == 0)
        base.resize(base.size() - 8);
    const std::size_t digits = std::max<std::size_t>(2, std::to_string(count).size());
    std::vector<std::string> names;
    for (std::int32_t i = 1; i <= count; ++i) {
        std::string number = std::to_string(i);
        number.insert(0, digits - number.size(), '0');
        names.push_back(base + "-" + number + ".vlesson");
    }
    return names;
}

// Makes the mazes and writes their lessons. Every lesson is made, and every file name checked,
// before the first file is written: a class set is never left half made by a bad cell or a
// folder in the way.
int writeLessons(const MazeRecipe& first, const WorksheetRequest& cells, const LessonRequest& request)
{
    const std::vector<std::string> names = lessonFileNames(request.File, cells.Count);
    for (const std::string& name : names)
        if (!IsReplaceableFile(QString::fromLocal8Bit(name.c_str())))
            return Fail("cannot write the lesson to " + name + ": it is not a regular file");
    std::vector<QByteArray> texts;
    for (std::int32_t i = 0; i < cells.Count; ++i) {
        MazeRecipe recipe = first;
        recipe.Seed = first.Seed + static_cast<std::uint64_t>(i);
        auto world = std::make_unique<TMazeWorld>();
        if (!GenerateMaze(*world, recipe) || !ScatterTerrain(*world, request.TerrainPercent, recipe.Seed))
            return Fail("there is not enough memory for the maze");
        Lesson lesson;
        if (cells.Start) {
            for (const auto& [cell, what] : {std::pair{*cells.Start, "the start"}, std::pair{*cells.Goal, "the goal"}})
                if (const std::string problem = CellProblem(*world, cell, what, recipe.Seed); !problem.empty())
                    return Fail(problem);
            lesson.Start = cells.Start;
            lesson.Destination = cells.Goal;
        } else if (const auto ends = FarthestOpenCells(*world)) {
            lesson.Start = ends->first;
            lesson.Destination = ends->second;
        } else {
            return Fail("the maze of seed " + std::to_string(recipe.Seed)
                        + " has no pathway cell in the part the search covers");
        }
        if (const QString problem = LessonProblemWithMaze(lesson, *world); !problem.isEmpty())
            return Fail(problem.toStdString());
        lesson.Maze = MazeToText(*world);
        lesson.Terrain = TerrainRows(*world);
        lesson.Title = request.Title;
        lesson.Method = request.Method;
        lesson.DistanceOrdering = request.DistanceOrdering;
        lesson.LoopElimination = request.LoopElimination;
        lesson.Generator = recipe;
        if (request.Predict)
            lesson.Views = LessonViews{true, false, false, true, true};
        texts.push_back(LessonToJson(lesson));
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        try {
            ReplaceFileContents(QString::fromLocal8Bit(names[i].c_str()),
                                std::string_view(texts[i].constData(), static_cast<std::size_t>(texts[i].size())));
        } catch (const std::runtime_error& error) {
            return Fail(error.what());
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> positional;
    // Without options the tool makes a perfect maze, whatever the window proposes.
    MazeRecipe recipe;
    recipe.LoopPercent = 0;
    recipe.OpenPercent = 0;
    bool seedGiven = false;
    GivenOnce given;
    bool worksheets = false;
    WorksheetRequest request;
    bool lessons = false;
    LessonRequest lessonRequest;
    std::vector<std::string> lessonOnly; // the options that only shape lessons, as given
    // The options that only shape worksheets, named as given, for the message when --worksheet is
    // missing.
    std::vector<std::string> worksheetOnly;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (argument == "--help" || argument == "-h")
            return writeOut(std::string(Usage) + '\n' + Help, "the help");
        if (argument == "--version")
            return writeOut("vantrell-maze " VANTRELL_VERSION "\n", "the version");
        const bool forWorksheets = argument == "--count" || argument == "--answers" || argument == "--start"
            || argument == "--goal" || argument == "--paper" || argument == "--method" || argument == "--no-apriori"
            || argument == "--no-loop-elimination" || argument == "--lang";
        if (forWorksheets)
            worksheetOnly.push_back(argument);
        const bool forLessons = argument == "--title" || argument == "--method" || argument == "--no-apriori"
            || argument == "--no-loop-elimination" || argument == "--predict" || argument == "--terrain";
        if (forLessons)
            lessonOnly.push_back(argument);
        if (argument == "--seed" || argument == "--loops" || argument == "--open" || argument == "--worksheet"
            || forWorksheets || forLessons || argument == "--lesson") {
            // A second value would silently win over the first, and the maze would not be the one
            // the command seems to ask for.
            if (!given.Note(argument))
                return Fail(GivenOnce::Repeated(argument));
        }
        if (argument == "--seed") {
            if (value == nullptr || !parseSeed(value, recipe.Seed))
                return Fail("--seed needs a whole number from 0 to 18446744073709551615");
            seedGiven = true;
            ++i;
        } else if (argument == "--loops" || argument == "--open") {
            const bool loops = argument == "--loops";
            const std::int32_t most = loops ? MaxLoopPercent : MaxOpenPercent;
            const auto percent = value != nullptr ? parsePercent(value, most) : std::nullopt;
            if (!percent)
                return Fail(argument + " needs a percentage from 0 to " + std::to_string(most));
            (loops ? recipe.LoopPercent : recipe.OpenPercent) = *percent;
            ++i;
        } else if (argument == "--worksheet") {
            if (value == nullptr || value[0] == '\0')
                return Fail("--worksheet needs a file name");
            // A worksheet is a PDF: any other name would leave a PDF where a program expects
            // something else, or overwrite a maze file given by mistake.
            if (!endsWithPdf(value))
                return Fail(std::string("the worksheet file ") + value + " does not end in .pdf; name a .pdf file");
            request.File = value;
            worksheets = true;
            ++i;
        } else if (argument == "--count") {
            const auto count = value != nullptr ? ParseInt32(value) : std::nullopt;
            if (!count || *count < 1 || *count > MaxWorksheets)
                return Fail("--count needs a whole number from 1 to " + std::to_string(MaxWorksheets));
            request.Count = *count;
            ++i;
        } else if (argument == "--answers") {
            request.Answers = true;
        } else if (argument == "--start" || argument == "--goal") {
            const auto cell = value != nullptr ? parseCell(value) : std::nullopt;
            if (!cell)
                return Fail(argument + " needs a cell X,Y: two whole numbers of at least 0");
            (argument == "--start" ? request.Start : request.Goal) = cell;
            ++i;
        } else if (argument == "--method") {
            const std::optional<SearchMethod> method = value != nullptr ? MethodFromKey(value) : std::nullopt;
            if (!method)
                return Fail("--method needs a method: dfs, bfs, greedy, astar or ucs");
            request.Method = *method;
            ++i;
        } else if (argument == "--no-apriori") {
            request.DistanceOrdering = false;
        } else if (argument == "--no-loop-elimination") {
            request.LoopElimination = false;
        } else if (argument == "--lang") {
            if (value == nullptr || value[0] == '\0' || value[0] == '-')
                return Fail("--lang needs a language code, such as de or lt");
            request.Language = value;
            ++i;
        } else if (argument == "--paper") {
            const std::string paper = value != nullptr ? value : "";
            if (paper != "a4" && paper != "letter")
                return Fail("--paper needs a4 or letter");
            request.Letter = paper == "letter";
            ++i;
        } else if (argument == "--lesson") {
            if (value == nullptr || value[0] == '\0')
                return Fail("--lesson needs a file name");
            lessonRequest.File = value;
            lessons = true;
            ++i;
        } else if (argument == "--title") {
            if (value == nullptr)
                return Fail("--title needs a text");
            const QString title = QString::fromLocal8Bit(value);
            if (title.size() > MaxLessonTitleCharacters)
                return Fail("--title takes at most " + std::to_string(MaxLessonTitleCharacters) + " characters");
            lessonRequest.Title = title.toStdString();
            ++i;
        } else if (argument == "--predict") {
            lessonRequest.Predict = true;
        } else if (argument == "--terrain") {
            const auto percent = value != nullptr ? parsePercent(value, MaxTerrainPercent) : std::nullopt;
            if (!percent)
                return Fail("--terrain needs a percentage from 0 to " + std::to_string(MaxTerrainPercent));
            lessonRequest.TerrainPercent = *percent;
            ++i;
        } else if (argument.size() > 1 && argument[0] == '-') {
            return Fail("unknown option " + argument + "\n" + Usage);
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.size() != 2)
        return Fail(std::string("expected a width and a height\n") + Usage);
    const auto width = ParseInt32(positional[0]);
    const auto height = ParseInt32(positional[1]);
    if (!width || !height || *width < 1 || *height < 1)
        return Fail("the width and the height must be whole numbers of at least 1");
    if (worksheets && lessons)
        return Fail("--worksheet and --lesson make different files: give one of them");
    // The search and the cells of a class set shape lessons as they shape worksheets; the paper's
    // own options stay worksheets', the title and the exercise lessons'.
    const auto sharedWithLessons = [](const std::string& option) {
        return option == "--count" || option == "--start" || option == "--goal" || option == "--method"
            || option == "--no-apriori" || option == "--no-loop-elimination";
    };
    for (const std::string& option : worksheetOnly)
        if (!worksheets && !(lessons && sharedWithLessons(option)))
            return Fail(option + (sharedWithLessons(option) ? " is for worksheets and lessons: it needs --worksheet FILE or --lesson FILE"
                                                            : " is for worksheets: it needs --worksheet FILE"));
    for (const std::string& option : lessonOnly)
        if (!lessons && !(worksheets && sharedWithLessons(option)))
            return Fail(option + " is for lessons: it needs --lesson FILE");
    lessonRequest.Method = request.Method;
    lessonRequest.DistanceOrdering = request.DistanceOrdering;
    lessonRequest.LoopElimination = request.LoopElimination;
    // The two settings shape only the depth-first search; the sheets and lessons still name them.
    if (request.Method != SearchMethod::DepthFirst)
        for (const auto& [option, switchedOff] : {std::pair{"--no-apriori", !request.DistanceOrdering},
                                                  std::pair{"--no-loop-elimination", !request.LoopElimination}})
            if (switchedOff)
                std::cerr << "vantrell-maze: warning: " << option << " changes only the depth-first search (dfs), not "
                          << MethodKey(request.Method) << '\n';
    if (request.Start.has_value() != request.Goal.has_value())
        return Fail("--start and --goal go together: give both or neither");
    recipe.Width = *width;
    recipe.Height = *height;
    // A seed named for a size that is then refused would be a seed for nothing.
    if (!GridSizeFits(recipe.Width, recipe.Height))
        return Fail(std::to_string(recipe.Width) + " x " + std::to_string(recipe.Height)
                    + " cells are more than a maze may hold");
    // The seeds of a class set follow one another, up to the largest.
    const auto lastSeedFits = [&] {
        return recipe.Seed <= UINT64_MAX - static_cast<std::uint64_t>(request.Count - 1);
    };
    if (seedGiven && !lastSeedFits())
        return Fail("--count " + std::to_string(request.Count) + " from seed " + std::to_string(recipe.Seed)
                    + " runs past the largest seed");
    if (!seedGiven) {
        std::random_device entropy;
        recipe.Seed = (std::uint64_t{entropy()} << 32) | entropy();
        if (!lastSeedFits())
            recipe.Seed -= static_cast<std::uint64_t>(request.Count);
        std::cerr << "vantrell-maze: seed " << recipe.Seed << '\n';
    }

    if (worksheets)
        return writeWorksheets(recipe, request);
    if (lessons)
        return writeLessons(recipe, request, lessonRequest);

    auto world = std::make_unique<TMazeWorld>();
    if (!GenerateMaze(*world, recipe))
        return Fail("there is not enough memory for the maze");
    return writeOut(MazeToText(*world), "the maze");
}
