// Worksheets read back from the PDF as a reader sees them: the words and where they stand
// (pdftotext -bbox), the page's text (pdftotext -layout), the pages (pdfinfo) and, for the shading,
// the page's pixels (pdftoppm).

#include "maze/maze_generator.h"
#include "maze/terrain.h"
#include "scene/worksheet.h"
#include "support/tool_run.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct SheetWord {
    double XMin, YMin, XMax, YMax; // in points, from the page's top-left corner
    std::string Text;
};

struct SheetPageWords {
    double Width = 0, Height = 0;
    std::vector<SheetWord> Words;
};

std::vector<SheetPageWords> wordsOfPdf(const fs::path& pdf)
{
    const ToolRun run = RunTool("pdftotext", "-bbox '" + pdf.string() + "' -");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::vector<SheetPageWords> pages;
    static const std::regex pageLine(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    static const std::regex wordLine(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::istringstream lines(run.out);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, match, pageLine))
            pages.push_back({std::stod(match[1]), std::stod(match[2]), {}});
        else if (std::regex_search(line, match, wordLine) && !pages.empty())
            pages.back().Words.push_back({std::stod(match[1]), std::stod(match[2]), std::stod(match[3]),
                                          std::stod(match[4]), match[5]});
    }
    return pages;
}

std::string textOfPage(const fs::path& pdf, int page)
{
    const std::string number = std::to_string(page);
    const ToolRun run = RunTool("pdftotext", "-layout -f " + number + " -l " + number + " '" + pdf.string() + "' -");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return run.out;
}

int pagesOfPdf(const fs::path& pdf)
{
    const ToolRun run = RunTool("pdfinfo", "'" + pdf.string() + "'");
    std::smatch match;
    static const std::regex pages(R"(Pages:\s+(\d+))");
    return std::regex_search(run.out, match, pages) ? std::stoi(match[1]) : -1;
}

bool isNumber(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The grid as the page shows it, found from its labels: the column numbers are the first line of
// numbers from the top that counts 0, 1, 2, ...; the row numbers the numbers left of the column
// 0's label, counting down from 0.
struct SheetGrid {
    std::vector<int> Columns; // the labels as read, left to right
    std::vector<int> Rows;    // top to bottom
    double Left = 0, Top = 0, Pitch = 0;

    // The cell a word inside the grid stands in, or (-1, -1).
    Cell CellOf(const SheetWord& word) const
    {
        const double x = (word.XMin + word.XMax) / 2;
        const int column = static_cast<int>(std::floor((word.XMin - Left) / Pitch));
        const int row = static_cast<int>(std::floor((word.YMin - Top) / Pitch));
        if (x < Left || word.YMin < Top || column >= static_cast<int>(Columns.size())
            || row >= static_cast<int>(Rows.size()))
            return {-1, -1};
        return {column, row};
    }
};

SheetGrid gridOfPage(const SheetPageWords& page)
{
    SheetGrid grid;
    std::map<long, std::vector<const SheetWord*>> lines; // numbers by line, to the tenth of a point
    for (const SheetWord& word : page.Words)
        if (isNumber(word.Text))
            lines[std::lround(word.YMin * 10)].push_back(&word);
    const SheetWord* zero = nullptr;
    const SheetWord* last = nullptr;
    for (auto& [y, words] : lines) {
        std::sort(words.begin(), words.end(), [](auto* a, auto* b) { return a->XMin < b->XMin; });
        if (words.size() < 2 || words[0]->Text != "0" || words[1]->Text != "1")
            continue;
        for (const SheetWord* word : words)
            grid.Columns.push_back(std::stoi(word->Text));
        zero = words.front();
        last = words.back();
        break;
    }
    if (zero == nullptr)
        return grid;
    std::vector<const SheetWord*> rows;
    for (const SheetWord& word : page.Words)
        if (isNumber(word.Text) && word.XMax < zero->XMin && word.YMin > zero->YMax)
            rows.push_back(&word);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->YMin < b->YMin; });
    const double firstCentre = (zero->XMin + zero->XMax) / 2;
    const double lastCentre = (last->XMin + last->XMax) / 2;
    grid.Pitch = grid.Columns.size() > 1 ? (lastCentre - firstCentre) / static_cast<double>(grid.Columns.size() - 1) : 0;
    grid.Left = firstCentre - grid.Pitch / 2;
    // The row numbers stand flush right, one cell apart; the table's step numbers below do not.
    const SheetWord* previous = nullptr;
    for (const SheetWord* word : rows) {
        const double centre = (word->YMin + word->YMax) / 2;
        if (previous == nullptr ? word->Text == "0"
                                : std::stoul(word->Text) == grid.Rows.size() && std::abs(word->XMax - previous->XMax) < 1
                    && std::abs(centre - (previous->YMin + previous->YMax) / 2 - grid.Pitch) < grid.Pitch / 4) {
            if (previous == nullptr)
                grid.Top = centre - grid.Pitch / 2;
            grid.Rows.push_back(std::stoi(word->Text));
            previous = word;
        }
    }
    return grid;
}

std::vector<int> countingFromZero(int count)
{
    std::vector<int> numbers(count);
    for (int i = 0; i < count; ++i)
        numbers[i] = i;
    return numbers;
}

// What the page writes in each cell of its grid.
std::map<Cell, std::vector<std::string>> wordsInCells(const SheetPageWords& page, const SheetGrid& grid)
{
    std::map<Cell, std::vector<std::string>> cells;
    for (const SheetWord& word : page.Words)
        if (const Cell cell = grid.CellOf(word); cell.first >= 0)
            cells[cell].push_back(word.Text);
    return cells;
}

// The step numbers of the worksheet's table, as a student reads them: the numbers below the grid
// and above the footer, the left half top to bottom, then the right half.
std::vector<int> stepNumbersOfTable(const SheetPageWords& page, const SheetGrid& grid)
{
    double footer = page.Height;
    for (const SheetWord& word : page.Words)
        if (word.Text == "Maze:")
            footer = std::min(footer, word.YMin);
    std::vector<const SheetWord*> numbers;
    for (const SheetWord& word : page.Words)
        if (isNumber(word.Text) && word.YMin > grid.Top + grid.Pitch * static_cast<double>(grid.Rows.size()) && word.YMax < footer)
            numbers.push_back(&word);
    const auto half = [&](const SheetWord* word) { return word->XMin < page.Width / 2 ? 0 : 1; };
    std::sort(numbers.begin(), numbers.end(), [&](auto* a, auto* b) {
        return std::pair(half(a), a->YMin) < std::pair(half(b), b->YMin);
    });
    std::vector<int> steps;
    for (const SheetWord* word : numbers)
        steps.push_back(std::stoi(word->Text));
    return steps;
}

// The cells of a trace's lines of one kind ("enter", "expand"), in order.
std::vector<Cell> cellsOfTrace(const fs::path& trace, const std::string& kind)
{
    std::ifstream in(trace);
    std::vector<Cell> cells;
    std::string what;
    std::string where;
    while (in >> what >> where)
        if (what == kind)
            cells.emplace_back(std::stoi(where.substr(0, where.find(','))), std::stoi(where.substr(where.find(',') + 1)));
    return cells;
}

// The numbers an answer key page writes in the cells, by cell.
std::map<Cell, int> numbersOfAnswerKey(const SheetPageWords& page)
{
    const SheetGrid grid = gridOfPage(page);
    std::map<Cell, int> numbers;
    for (const auto& [cell, words] : wordsInCells(page, grid))
        for (const std::string& word : words)
            if (isNumber(word)) {
                EXPECT_EQ(numbers.count(cell), 0u) << "two numbers in " << cell.first << "," << cell.second;
                numbers[cell] = std::stoi(word);
            }
    return numbers;
}

// A page as grey pixels (0 black, 255 white), at two pixels a point.
struct GreyPage {
    int Width = 0, Height = 0;
    std::vector<unsigned char> Pixels;
    int At(double xPoints, double yPoints) const
    {
        return Pixels[static_cast<std::size_t>(std::lround(yPoints * 2)) * Width + std::lround(xPoints * 2)];
    }
};

GreyPage greyPageOf(const fs::path& pdf, int page)
{
    const fs::path prefix = fs::temp_directory_path() / ("vantrell-sheet-grey-" + std::to_string(getpid()));
    const std::string number = std::to_string(page);
    const ToolRun run = RunTool("pdftoppm", "-gray -r 144 -singlefile -f " + number + " -l " + number + " '"
                                                + pdf.string() + "' '" + prefix.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::ifstream in(prefix.string() + ".pgm", std::ios::binary);
    GreyPage grey;
    std::string magic;
    int most = 0;
    in >> magic >> grey.Width >> grey.Height >> most;
    in.get();
    grey.Pixels.resize(static_cast<std::size_t>(grey.Width) * grey.Height);
    in.read(reinterpret_cast<char*>(grey.Pixels.data()), static_cast<std::streamsize>(grey.Pixels.size()));
    fs::remove(prefix.string() + ".pgm");
    EXPECT_EQ(magic, "P5");
    return grey;
}

// The dark pixels of a cell's lower left quarter, clear of its number, its letters, the route's line
// through its middle and the grid's lines: none on a blank or shaded cell, some on a hatched one.
int darkPixelsInLowerLeft(const GreyPage& grey, const SheetGrid& grid, int x, int y)
{
    int dark = 0;
    for (double dx = 0.08; dx < 0.4; dx += 0.02)
        for (double dy = 0.62; dy < 0.92; dy += 0.02)
            dark += grey.At(grid.Left + (x + dx) * grid.Pitch, grid.Top + (y + dy) * grid.Pitch) < 180 ? 1 : 0;
    return dark;
}

// The answer key's table as it reads, one line for each step in the trace's words: "N enter X,Y"
// or "N back X,Y" for the depth-first search ("entered", "backed out"), "N expand X,Y" for a search
// that keeps a list; the left half top to bottom, then the right half.
std::vector<std::string> tableOfAnswerKey(const SheetPageWords& page, const SheetGrid& grid)
{
    static const std::regex cellWord(R"(\d+,\d+)");
    const double below = grid.Top + grid.Pitch * static_cast<double>(grid.Rows.size());
    const auto half = [&](const SheetWord& word) { return word.XMin < page.Width / 2 ? 0 : 1; };
    const auto sameLine = [](const SheetWord& a, const SheetWord& b) {
        return std::abs((a.YMin + a.YMax) / 2 - (b.YMin + b.YMax) / 2) < 1.5;
    };
    std::vector<std::pair<std::pair<int, double>, std::string>> rows;
    for (const SheetWord& cell : page.Words) {
        if (cell.YMin < below || !std::regex_match(cell.Text, cellWord))
            continue;
        std::string step = "?";
        std::string kind = "expand";
        for (const SheetWord& word : page.Words) {
            if (&word == &cell || half(word) != half(cell) || !sameLine(word, cell))
                continue;
            if (word.XMax < cell.XMin && isNumber(word.Text))
                step = word.Text;
            else if (word.XMin > cell.XMax && word.Text == "entered")
                kind = "enter";
            else if (word.XMin > cell.XMax && word.Text == "backed")
                kind = "back";
        }
        rows.push_back({{half(cell), cell.YMin}, step + " " + kind + " " + cell.Text});
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> table;
    for (const auto& row : rows)
        table.push_back(row.second);
    return table;
}

// The first 20 steps of a trace, numbered from 1 as the table numbers them: its "enter" and "back"
// lines, or its "expand" lines.
std::vector<std::string> firstStepsOfTrace(const fs::path& trace, bool depthFirst)
{
    std::ifstream in(trace);
    std::vector<std::string> steps;
    std::string what;
    std::string where;
    while (steps.size() < 20 && in >> what >> where) {
        if (what == "pass")
            in >> what; // and its length
        else if (depthFirst ? what == "enter" || what == "back" : what == "expand")
            steps.push_back(std::to_string(steps.size() + 1) + " " + what + " " + where);
    }
    return steps;
}

// The route a route tool's output lists after its message.
std::set<Cell> routeOfOutput(const std::string& out)
{
    std::set<Cell> route;
    std::istringstream lines(out.substr(out.find('\n') + 1));
    for (std::string point; std::getline(lines, point);)
        route.emplace(std::stoi(point.substr(0, point.find(','))), std::stoi(point.substr(point.find(',') + 1)));
    return route;
}

class Worksheets : public testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("vantrell-worksheet-test-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The tool as a user with an English locale runs it: the sheets follow the locale.
    ToolRun runMaze(const std::string& arguments) const { return runMazeIn("LANG=C.UTF-8", arguments); }
    // The tool under the given locale variables, and no others.
    ToolRun runMazeIn(const std::string& locale, const std::string& arguments) const
    {
        return RunTool("env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + locale + " " VANTRELL_MAZE, arguments);
    }

    fs::path dir;
};

// Each worksheet names its maze so that it can be made again (the seed once, with the size and the
// two shares), and numbers its columns and rows; S and G stand on pathway cells; both papers hold
// every word.
TEST_F(Worksheets, ShowTheMazeItsNumbersAndHowToMakeItAgain)
{
    for (const char* paper : {"a4", "letter"}) {
        SCOPED_TRACE(paper);
        const fs::path pdf = dir / (std::string(paper) + ".pdf");
        const ToolRun run = runMaze("21 14 --seed 7 --open 20 --count 2 --worksheet '" + pdf.string()
                                    + "' --paper " + paper);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_TRUE(run.out.empty()) << "the maze text is not written as well";
        ASSERT_EQ(pagesOfPdf(pdf), 2);
        EXPECT_NE(RunTool("pdfinfo", "'" + pdf.string() + "'").out.find(paper == std::string("a4") ? "(A4)" : "(letter)"),
                  std::string::npos);

        const std::vector<SheetPageWords> pages = wordsOfPdf(pdf);
        ASSERT_EQ(pages.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            const std::string text = textOfPage(pdf, i + 1);
            EXPECT_TRUE(std::regex_search(text, std::regex("Maze: generated\\s+Size: 21 x 14\\s+Seed: " + std::to_string(7 + i)
                                                           + "\\s+Loops: 0 %\\s+Open spaces: 20 %")))
                << text;
            EXPECT_FALSE(std::regex_search(text, std::regex("[Ss]eed[\\s\\S]*[Ss]eed"))) << "the seed is named once";
            EXPECT_NE(text.find("Name:"), std::string::npos) << "the student's sheet has a line for the name";
            EXPECT_NE(text.find("Method: Depth-first with backtracking"), std::string::npos);
            EXPECT_NE(text.find("depth-first search: distance ordering on, loop elimination on"), std::string::npos);
            EXPECT_NE(text.find("Entered or backed out"), std::string::npos);
            EXPECT_EQ(text.find("are shown"), std::string::npos) << "the whole maze is printed";

            const SheetGrid grid = gridOfPage(pages[i]);
            EXPECT_EQ(grid.Columns, countingFromZero(21));
            EXPECT_EQ(grid.Rows, countingFromZero(14));
            std::vector<int> steps = countingFromZero(21);
            steps.erase(steps.begin());
            EXPECT_EQ(stepNumbersOfTable(pages[i], grid), steps) << "the table's steps count from 1 to 20";
            auto maze = EmptyWorld();
            ASSERT_TRUE(GenerateMaze(*maze, {21, 14, 7u + i, 0, 20}));
            int letters = 0;
            for (const auto& [cell, words] : wordsInCells(pages[i], grid))
                for (const std::string& word : words) {
                    EXPECT_TRUE(word == "S" || word == "G") << word << " in the maze";
                    EXPECT_EQ(maze->MazeGrid[cell.first][cell.second], 0) << word << " on a wall";
                    ++letters;
                }
            EXPECT_EQ(letters, 2);
            for (const SheetWord& word : pages[i].Words) {
                EXPECT_GE(word.XMin, 0);
                EXPECT_GE(word.YMin, 0);
                EXPECT_LE(word.XMax, pages[i].Width) << word.Text;
                EXPECT_LE(word.YMax, pages[i].Height) << word.Text;
            }
        }
    }
}

// The answer key numbers the cells in the order the route tool's trace enters them, writes the
// route tool's length, and shades the cells the search backed out of, on a maze the search covers
// whole and on one it covers in part.
TEST_F(Worksheets, AnswerKeyNumbersTheCellsInTheOrderTheSearchEnteredThem)
{
    int shaded = 0;
    for (const auto& [recipe, start, goal] : {std::tuple{MazeRecipe{21, 14, 7, 10, 20}, Cell{19, 11}, Cell{1, 1}},
                                               std::tuple{MazeRecipe{30, 22, 4, 20, 0}, Cell{1, 13}, Cell{19, 1}},
                                               // the start shut in by the region's last row
                                               std::tuple{MazeRecipe{30, 22, 4, 20, 0}, Cell{19, 13}, Cell{1, 1}}}) {
        const std::string maze = std::to_string(recipe.Width) + " " + std::to_string(recipe.Height) + " --seed "
            + std::to_string(recipe.Seed) + " --loops " + std::to_string(recipe.LoopPercent) + " --open "
            + std::to_string(recipe.OpenPercent);
        SCOPED_TRACE(maze);
        const fs::path text = dir / "maze.txt";
        const fs::path pdf = dir / "key.pdf";
        const fs::path trace = dir / "trace.txt";
        ASSERT_EQ(runMaze(maze + " > '" + text.string() + "'").exitCode, 0);
        const ToolRun sheet = runMaze(maze + " --answers --start " + std::to_string(start.first) + ","
                                      + std::to_string(start.second) + " --goal " + std::to_string(goal.first) + ","
                                      + std::to_string(goal.second) + " --worksheet '" + pdf.string() + "'");
        ASSERT_EQ(sheet.exitCode, 0) << sheet.errors;
        const ToolRun route = RunTool(VANTRELL_ROUTE, "'" + text.string() + "' " + std::to_string(start.first) + " "
                                                          + std::to_string(start.second) + " " + std::to_string(goal.first)
                                                          + " " + std::to_string(goal.second) + " --trace '"
                                                          + trace.string() + "'");
        ASSERT_EQ(route.exitCode, 0) << route.errors;

        ASSERT_EQ(pagesOfPdf(pdf), 2);
        const std::vector<SheetPageWords> pages = wordsOfPdf(pdf);
        const std::vector<Cell> entered = cellsOfTrace(trace, "enter");
        std::map<Cell, int> expected;
        for (std::size_t i = 0; i < entered.size(); ++i)
            expected.emplace(entered[i], static_cast<int>(i) + 1);
        ASSERT_GT(expected.size(), 3u);
        EXPECT_EQ(numbersOfAnswerKey(pages[1]), expected);

        // "The path length to the destination = N" and the key's "Route length: N moves".
        const std::string said = route.out.substr(0, route.out.find('\n'));
        const std::string length = said.substr(said.rfind(' ') + 1);
        const bool found = said.find("does not exist") == std::string::npos;
        EXPECT_NE(textOfPage(pdf, 2).find(found ? "Route length: " + length + " moves" : "There is no route from S to G."),
                  std::string::npos);

        // A cell backed out of is shaded, a cell of the route is crossed by the route's line, any
        // other pathway cell is blank. Looked at in the cell's lower left quarter, clear of the
        // number, the letters and the route's line through the middle.
        std::set<Cell> backedOut;
        for (const Cell& cell : cellsOfTrace(trace, "back"))
            backedOut.insert(cell);
        const std::set<Cell> onRoute = routeOfOutput(route.out);
        const SheetGrid grid = gridOfPage(pages[1]);
        const GreyPage grey = greyPageOf(pdf, 2);
        auto generated = EmptyWorld();
        ASSERT_TRUE(GenerateMaze(*generated, recipe));
        for (int x = 0; x < static_cast<int>(grid.Columns.size()); ++x)
            for (int y = 0; y < static_cast<int>(grid.Rows.size()); ++y) {
                const int pixel = grey.At(grid.Left + (x + 0.22) * grid.Pitch, grid.Top + (y + 0.8) * grid.Pitch);
                if (generated->MazeGrid[x][y] != 0) {
                    EXPECT_LT(pixel, 60) << x << "," << y << " is a wall";
                } else if (backedOut.count({x, y}) != 0) {
                    EXPECT_NEAR(pixel, 215, 20) << x << "," << y << " is a dead end";
                    ++shaded;
                } else if (expected.count({x, y}) != 0 && onRoute.count({x, y}) == 0) {
                    EXPECT_GT(darkPixelsInLowerLeft(grey, grid, x, y), 0) << x << "," << y << " was cut out";
                } else {
                    EXPECT_GT(pixel, 245) << x << "," << y;
                    EXPECT_EQ(darkPixelsInLowerLeft(grey, grid, x, y), 0) << x << "," << y;
                }
                if (found && onRoute.count({x, y}) != 0) {
                    EXPECT_LT(grey.At(grid.Left + (x + 0.5) * grid.Pitch, grid.Top + (y + 0.5) * grid.Pitch), 60)
                        << x << "," << y << " is on the route";
                }
            }
    }
    EXPECT_GT(shaded, 20);
}

// The answer key repeats the students' table filled in: the first 20 steps exactly as the route
// tool's trace lists them, numbered as the students' table is, each "entered" or "backed out" (for a
// search that keeps a list, the cell taken from it), whatever the method and the settings the
// sheets follow. Its legend explains the hatching only where loop elimination cut cells out, it has
// no line for a name, and its footer names the search it shows.
TEST_F(Worksheets, AnswerKeyTableIsTheTracesFirstTwentySteps)
{
    struct Case {
        MazeRecipe recipe;
        Cell start, goal;
        std::string options; // the search's, the same for both tools
        const char* method;  // as the footer names it
    };
    int backs = 0;
    int cut = 0;
    for (const Case& c : {Case{{21, 14, 2, 10, 20}, {19, 11}, {1, 1}, "", "Depth-first with backtracking"},
                          Case{{21, 14, 11, 10, 20}, {1, 11}, {19, 1}, "", "Depth-first with backtracking"},
                          Case{{21, 14, 12, 10, 20}, {1, 11}, {19, 1}, "--no-apriori", "Depth-first with backtracking"},
                          Case{{21, 14, 15, 10, 20}, {1, 1}, {19, 11}, "", "Depth-first with backtracking"},
                          Case{{21, 14, 15, 10, 20}, {1, 1}, {19, 11}, "--no-loop-elimination", "Depth-first with backtracking"},
                          Case{{21, 14, 7, 10, 20}, {1, 1}, {19, 11}, "--method greedy", "Greedy best-first"},
                          Case{{21, 14, 7, 10, 20}, {1, 1}, {19, 11}, "--method astar --no-apriori", "A*"}}) {
        const std::string maze = std::to_string(c.recipe.Width) + " " + std::to_string(c.recipe.Height) + " --seed "
            + std::to_string(c.recipe.Seed) + " --loops " + std::to_string(c.recipe.LoopPercent) + " --open "
            + std::to_string(c.recipe.OpenPercent);
        SCOPED_TRACE(maze + " " + c.options);
        const std::string start = std::to_string(c.start.first) + "," + std::to_string(c.start.second);
        const std::string goal = std::to_string(c.goal.first) + "," + std::to_string(c.goal.second);
        const fs::path text = dir / "maze.txt";
        const fs::path pdf = dir / "key.pdf";
        const fs::path trace = dir / "trace.txt";
        ASSERT_EQ(runMaze(maze + " > '" + text.string() + "'").exitCode, 0);
        const ToolRun sheet = runMaze(maze + " --answers --start " + start + " --goal " + goal + " " + c.options
                                      + " --worksheet '" + pdf.string() + "'");
        ASSERT_EQ(sheet.exitCode, 0) << sheet.errors;
        const bool depthFirst = c.options.find("--method") == std::string::npos;
        EXPECT_EQ(sheet.errors.find("warning: --no-apriori changes only the depth-first search (dfs)") != std::string::npos,
                  !depthFirst && c.options.find("--no-apriori") != std::string::npos)
            << sheet.errors;
        const ToolRun route = RunTool(VANTRELL_ROUTE, "'" + text.string() + "' " + std::to_string(c.start.first) + " "
                                                          + std::to_string(c.start.second) + " " + std::to_string(c.goal.first)
                                                          + " " + std::to_string(c.goal.second) + " " + c.options
                                                          + " --trace '" + trace.string() + "'");
        ASSERT_EQ(route.exitCode, 0) << route.errors;
        ASSERT_EQ(pagesOfPdf(pdf), 2);

        const std::vector<std::string> steps = firstStepsOfTrace(trace, depthFirst);
        ASSERT_EQ(steps.size(), 20u);
        for (const std::string& step : steps)
            backs += step.find(" back ") != std::string::npos ? 1 : 0;
        const std::vector<SheetPageWords> pages = wordsOfPdf(pdf);
        const SheetGrid grid = gridOfPage(pages[1]);
        ASSERT_EQ(grid.Rows, countingFromZero(14));
        EXPECT_EQ(tableOfAnswerKey(pages[1], grid), steps);
        EXPECT_TRUE(tableOfAnswerKey(pages[0], gridOfPage(pages[0])).empty()) << "the students' table stays blank";

        const std::string sheetText = textOfPage(pdf, 1);
        const std::string key = textOfPage(pdf, 2);
        EXPECT_NE(sheetText.find("Name:"), std::string::npos);
        EXPECT_EQ(key.find("Name:"), std::string::npos) << "the key is no student's sheet";
        for (const std::string& page : {sheetText, key}) {
            EXPECT_NE(page.find(std::string("Method: ") + c.method), std::string::npos) << page;
            if (depthFirst)
                EXPECT_NE(page.find(std::string("distance ordering ")
                                    + (c.options.find("--no-apriori") == std::string::npos ? "on" : "off")
                                    + ", loop elimination "
                                    + (c.options.find("--no-loop-elimination") == std::string::npos ? "on" : "off")),
                          std::string::npos);
            else // the two settings shape the depth-first search alone
                EXPECT_EQ(page.find("distance ordering"), std::string::npos) << page;
        }

        // The cells loop elimination cut out: entered, never backed out of, off the route.
        std::set<Cell> cutOut;
        for (const Cell& cell : cellsOfTrace(trace, "enter"))
            cutOut.insert(cell);
        for (const Cell& cell : cellsOfTrace(trace, "back"))
            cutOut.erase(cell);
        for (const Cell& cell : routeOfOutput(route.out))
            cutOut.erase(cell);
        const GreyPage grey = greyPageOf(pdf, 2);
        for (const Cell& cell : cutOut)
            EXPECT_GT(darkPixelsInLowerLeft(grey, grid, cell.first, cell.second), 0)
                << cell.first << "," << cell.second << " was cut out";
        cut += static_cast<int>(cutOut.size());
        EXPECT_EQ(key.find("loop elimination cut it out") != std::string::npos, !cutOut.empty()) << key;
        EXPECT_NE(key.find(depthFirst ? "a dead end: the search entered it and backed out"
                                      : "taken from the list, off the route"),
                  std::string::npos);
        for (const char* mark : {"a wall", "the start", "the destination", "the route from S to G"})
            EXPECT_NE(key.find(mark), std::string::npos) << mark;
    }
    EXPECT_GE(backs, 10) << "the searches back out within the table's steps";
    EXPECT_GE(cut, 6) << "loop elimination cut cells out";
}

// A start that is the destination carries both letters, each whole, inside its cell on the sheet and
// on the key, and the key's legend says what the mark means.
TEST_F(Worksheets, AStartThatIsTheDestinationCarriesBothLetters)
{
    const fs::path pdf = dir / "same.pdf";
    const ToolRun run = runMaze("21 14 --seed 7 --start 3,5 --goal 3,5 --answers --worksheet '" + pdf.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<SheetPageWords> pages = wordsOfPdf(pdf);
    ASSERT_EQ(pages.size(), 2u);
    for (const SheetPageWords& page : pages) {
        const SheetGrid grid = gridOfPage(page);
        int marks = 0;
        for (const SheetWord& word : page.Words) {
            const Cell cell = grid.CellOf(word);
            if (cell.first < 0 || isNumber(word.Text))
                continue;
            EXPECT_EQ(word.Text, "SG");
            EXPECT_EQ(cell, Cell(3, 5));
            EXPECT_LE(word.XMax, grid.Left + 4 * grid.Pitch) << "the mark stays inside its cell";
            EXPECT_LE(word.YMax, grid.Top + 6 * grid.Pitch + 0.5);
            ++marks;
        }
        EXPECT_EQ(marks, 1);
    }
    const std::string key = textOfPage(pdf, 2);
    EXPECT_NE(key.find("Route length: 0 moves"), std::string::npos) << key;
    EXPECT_NE(key.find("the start, which is also the destination"), std::string::npos);
}

// The sheets speak the language the locale names, or the one --lang names, as the window does:
// their words, the letters of the start and the destination (which the instructions and the legend
// name), and the cells of the key in the language's notation. What the tool prints stays English.
TEST_F(Worksheets, SpeakTheLocalesLanguageOrTheOneLangNames)
{
    if (RunTool("command", "-v pdftotext").exitCode != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    struct Case {
        const char* locale;
        const char* option;
        const char* title;
        const char* task;   // the worksheet's instruction, as far as it names the letters
        const char* start;  // the letters in the maze
        const char* goal;
        const char* route;  // the legend's route
        const char* cell;   // a cell of the key's table, as a regular expression
        const char* warning;
    };
    for (const Case& c : {
             Case{"LANG=de_DE.UTF-8", "", "Arbeitsblatt Routensuche", "Die Suche vom Start S bis zum Ziel Z verfolgen:",
                  "S", "Z", "die Route von S nach Z", R"(\(\d+\|\d+\))", ""},
             Case{"LANG=de_DE.UTF-8", "--lang lt", "Maršruto paieškos užduočių", "Sekite paiešką nuo pradžios P iki tikslo T:",
                  "P", "T", "maršrutas nuo P iki T", R"(\(\d+; \d+\))", ""},
             Case{"LC_ALL=lt_LT.UTF-8 LANG=de_DE.UTF-8", "", "Maršruto paieškos užduočių", "nuo pradžios P iki tikslo T:",
                  "P", "T", "maršrutas nuo P iki T", R"(\(\d+; \d+\))", ""},
             Case{"LANG=de_DE.UTF-8", "--lang en", "Route search worksheet",
                  "Follow the search from the start S to the destination G:", "S", "G", "the route from S to G",
                  R"(\b\d+,\d+\b)", ""},
             Case{"LANG=C.UTF-8", "--lang xx", "Route search worksheet", "from the start S to the destination G:", "S",
                  "G", "the route from S to G", R"(\b\d+,\d+\b)",
                  "vantrell-maze: warning: there is no translation for the language xx; the sheets are in English\n"},
         }) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.option);
        const fs::path pdf = dir / "ws.pdf";
        const ToolRun run = runMazeIn(c.locale, std::string("21 14 --seed 5 --count 2 --answers ") + c.option
                                                    + " --worksheet '" + pdf.string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        // The tool's own lines (Qt may add its own about the environment), in English.
        std::string own;
        std::istringstream errors(run.errors);
        for (std::string line; std::getline(errors, line);)
            if (line.rfind("vantrell-maze", 0) == 0)
                own += line + "\n";
        EXPECT_EQ(own, c.warning);
        ASSERT_EQ(pagesOfPdf(pdf), 4);
        const std::vector<SheetPageWords> pages = wordsOfPdf(pdf);
        ASSERT_EQ(pages.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i + 1);
            std::string text = textOfPage(pdf, i + 1);
            // The lines of -layout keep the words apart by their places; one space is enough here.
            text = std::regex_replace(text, std::regex(R"(\s+)"), " ");
            if (i < 2) {
                EXPECT_NE(text.find(c.title), std::string::npos) << text;
                EXPECT_NE(text.find(c.task), std::string::npos) << text;
            } else {
                EXPECT_NE(text.find(c.route), std::string::npos) << text;
            }
            // Every word within the margins (a line fitted too tightly is clipped at the right),
            // and the title clear of the name's label on the line it shares.
            const double right = pages[i].Width - 12 / 25.4 * 72;
            for (const SheetWord& word : pages[i].Words)
                EXPECT_LE(word.XMax, right + 0.5) << word.Text;
            std::vector<SheetWord> titleLine;
            for (const SheetWord& word : pages[i].Words)
                if (std::abs(word.YMax - pages[i].Words.front().YMax) < 2)
                    titleLine.push_back(word);
            std::sort(titleLine.begin(), titleLine.end(),
                      [](const SheetWord& a, const SheetWord& b) { return a.XMin < b.XMin; });
            for (std::size_t w = 1; w < titleLine.size(); ++w)
                EXPECT_LE(titleLine[w - 1].XMax, titleLine[w].XMin) << titleLine[w - 1].Text << " runs into " << titleLine[w].Text;
            const SheetGrid grid = gridOfPage(pages[i]);
            std::multiset<std::string> letters;
            for (const auto& [cell, words] : wordsInCells(pages[i], grid))
                for (const std::string& word : words)
                    if (!isNumber(word)) // the key's order numbers
                        letters.insert(word);
            EXPECT_EQ(letters, (std::multiset<std::string>{c.start, c.goal}));
        }
        // The key's table names each cell in the language's notation, twenty times on each key.
        const std::string key = textOfPage(pdf, 3);
        const std::regex cell(c.cell);
        EXPECT_EQ(std::distance(std::sregex_iterator(key.begin(), key.end(), cell), std::sregex_iterator()), 20) << key;
    }
    // A start that is the destination carries both of the language's letters.
    const fs::path same = dir / "same.pdf";
    ASSERT_EQ(runMazeIn("LANG=C.UTF-8", "21 14 --seed 7 --start 3,5 --goal 3,5 --lang de --worksheet '" + same.string() + "'")
                  .exitCode,
              0);
    const std::vector<SheetPageWords> pages = wordsOfPdf(same);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> letters;
    for (const auto& [cell, words] : wordsInCells(pages[0], gridOfPage(pages[0])))
        letters.insert(letters.end(), words.begin(), words.end());
    EXPECT_EQ(letters, std::vector<std::string>{"SZ"});
}

// A class set: a worksheet for each seed in turn, then their answer keys in the same order, and
// no two mazes alike.
TEST_F(Worksheets, AClassSetHasADifferentMazeForEachStudentAndTheKeysAfterThem)
{
    const fs::path pdf = dir / "class.pdf";
    const ToolRun run = runMaze("21 14 --seed 100 --count 30 --answers --worksheet '" + pdf.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(pagesOfPdf(pdf), 60);
    std::set<std::string> keys;
    for (int i = 0; i < 30; ++i) {
        const std::string seed = "Seed: " + std::to_string(100 + i);
        const std::string sheet = textOfPage(pdf, i + 1);
        std::string key = textOfPage(pdf, 31 + i);
        EXPECT_NE(sheet.find("Route search worksheet"), std::string::npos);
        EXPECT_NE(sheet.find(seed), std::string::npos) << "page " << i + 1;
        EXPECT_NE(key.find("Answer key"), std::string::npos);
        EXPECT_NE(key.find(seed), std::string::npos) << "page " << 31 + i;
        // What is left of a key without its footer is the maze's search: the same text twice
        // would be the same maze, start and destination.
        key.erase(key.find("Maze: generated"));
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), 30u);
}

// The class set makes each maze again for its answer key: every key, and every sheet, is the one
// the same maze gives alone, with the same seed, size and shares.
TEST_F(Worksheets, AClassSetsSheetsAndKeysAreThoseOfEachMazeAlone)
{
    const std::string recipe = "23 15 --loops 10 --open 20 --answers";
    const fs::path pdf = dir / "class.pdf";
    const ToolRun run = runMaze(recipe + " --seed 100 --count 4 --worksheet '" + pdf.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(pagesOfPdf(pdf), 8);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const fs::path alone = dir / ("alone-" + std::to_string(i) + ".pdf");
        ASSERT_EQ(runMaze(recipe + " --seed " + std::to_string(100 + i) + " --worksheet '" + alone.string() + "'").exitCode, 0);
        ASSERT_EQ(pagesOfPdf(alone), 2);
        EXPECT_EQ(textOfPage(pdf, i + 1), textOfPage(alone, 1));
        EXPECT_EQ(textOfPage(pdf, 5 + i), textOfPage(alone, 2));
    }
}

// A maze larger than the search region prints the region only and says so; a smaller one prints
// whole.
TEST_F(Worksheets, PrintOnlyTheRegionTheSearchCovers)
{
    struct Case {
        const char* size;
        int columns, rows;
        const char* note; // none when the whole maze is shown
    };
    for (const Case& c : {Case{"41 31", 21, 14, "Only columns 0 to 20 and rows 0 to 13 are shown: the part of the 41 x 31 maze"},
                          Case{"25 9", 21, 9, "Only columns 0 to 20 and rows 0 to 8 are shown: the part of the 25 x 9 maze"},
                          Case{"9 7", 9, 7, nullptr}}) {
        SCOPED_TRACE(c.size);
        const fs::path pdf = dir / "region.pdf";
        const ToolRun run = runMaze(std::string(c.size) + " --seed 3 --answers --worksheet '" + pdf.string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        const std::vector<SheetPageWords> pages = wordsOfPdf(pdf);
        ASSERT_EQ(pages.size(), 2u);
        for (int page = 0; page < 2; ++page) {
            const SheetGrid grid = gridOfPage(pages[page]);
            EXPECT_EQ(grid.Columns, countingFromZero(c.columns));
            EXPECT_EQ(grid.Rows, countingFromZero(c.rows));
            const std::string text = textOfPage(pdf, page + 1);
            std::string size = c.size;
            size.replace(size.find(' '), 1, " x ");
            EXPECT_NE(text.find("Size: " + size), std::string::npos);
            if (c.note != nullptr)
                EXPECT_NE(text.find(c.note), std::string::npos) << text;
            else
                EXPECT_EQ(text.find("are shown"), std::string::npos);
        }
    }
}

// Each refusal names what is wrong, ends with exit code 2 and leaves an earlier file as it was.
TEST_F(Worksheets, RefuseWhatTheyCannotPrint)
{
    const fs::path pdf = dir / "kept.pdf";
    std::ofstream(pdf) << "earlier";
    fs::create_directory(dir / "folder.pdf");
    std::ofstream(dir / "maze.txt") << "a maze";
    const std::string out = " --worksheet '" + pdf.string() + "'";
    struct Case {
        std::string arguments;
        const char* says;
    };
    for (const Case& c : {
             Case{"21 14 --count 3", "--count is for worksheets and lessons: it needs --worksheet FILE or --lesson FILE"},
             Case{"21 14 --answers", "--answers is for worksheets"},
             Case{"21 14 --worksheet", "--worksheet needs a file name"},
             Case{"21 14 --count 0" + out, "--count needs a whole number from 1 to 1000"},
             Case{"21 14 --count 1001" + out, "--count needs"},
             Case{"21 14 --start 1,1" + out, "--start and --goal go together"},
             Case{"21 14 --start 1 --goal 3,3" + out, "--start needs a cell X,Y"},
             Case{"21 14 --start 1,1 --goal 2,2 --seed 5" + out, "the goal 2,2 is a wall in the maze of seed 5"},
             Case{"21 14 --start 1,1 --goal 21,3" + out, "the goal 21,3 lies outside the maze"},
             Case{"40 30 --seed 1 --start 31,1 --goal 1,1" + out,
                  "the start 31,1 lies outside the part of the maze the search covers: columns 0 to 20 and rows 0 to 13"},
             Case{"40 30 --seed 1 --start 1,1 --goal 1,15" + out, "the goal 1,15 lies outside the part of the maze"},
             Case{"40 30 --seed 1 --count 3 --start 0,0 --goal 1,1" + out, "the start 0,0 is a wall in the maze of seed 1"},
             Case{"21 14 --paper a5" + out, "--paper needs a4 or letter"},
             Case{"21 14 --paper a4 --paper a4" + out, "--paper is given more than once"},
             Case{"21 14 --seed 18446744073709551615 --count 2" + out, "runs past the largest seed"},
             Case{"2 2 --seed 1" + out, "has no pathway cell"},
             Case{"21 14 --seed 1 --worksheet '" + (dir / "folder.pdf").string() + "'", "it is not a regular file"},
             Case{"21 14 --seed 1 --worksheet '" + (dir / "maze.txt").string() + "'", "does not end in .pdf; name a .pdf file"},
             Case{"21 14 --seed 1 --worksheet '" + (dir / "new").string() + "'", "does not end in .pdf"},
             Case{"21 14 --method dijkstra" + out, "--method needs a method: dfs, bfs, greedy, astar or ucs"},
             Case{"21 14 --method" + out, "--method needs a method"},
             Case{"21 14 --method bfs --method bfs" + out, "--method is given more than once"},
             Case{"21 14 --no-apriori --no-apriori" + out, "--no-apriori is given more than once"},
             Case{"21 14 --no-loop-elimination", "--no-loop-elimination is for worksheets"},
         }) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = runMaze(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.errors.find("vantrell-maze: "), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
        std::ifstream kept(pdf);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "earlier");
        std::ifstream maze(dir / "maze.txt");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(maze), {}), "a maze");
        EXPECT_FALSE(fs::exists(dir / "new"));
    }
}

// The painter on its own, for the searches that keep a list: the table asks for the cells taken
// from the list, and the key numbers the cells in the order the route tool's trace expands them.
// Cells of other codes show their code; a sheet without a start and a destination has no key.
TEST_F(Worksheets, FrontierSearchesAreNumberedInTheOrderOfExpansion)
{
    auto world = EmptyWorld();
    ASSERT_TRUE(GenerateMaze(*world, {21, 14, 11, 10, 30}));
    world->MazeGrid[2][12] = 7; // a room of the bottom row, by its even column a wall cell
    const fs::path text = dir / "maze.txt";
    ASSERT_EQ(runMaze("21 14 --seed 11 --loops 10 --open 30 > '" + text.string() + "'").exitCode, 0);
    {
        // The route tool reads the same maze with the 7 in place.
        std::ifstream in(text);
        std::string all((std::istreambuf_iterator<char>(in)), {});
        std::istringstream lines(all);
        std::string result;
        std::string line;
        int row = -1;
        while (std::getline(lines, line)) {
            if (row == 12) {
                std::size_t at = 0;
                for (int comma = 0; comma < 2; ++comma)
                    at = line.find(',', at) + 1;
                line.replace(at, line.find(',', at) - at, "7");
            }
            result += line + "\n";
            ++row;
        }
        std::ofstream(text) << result;
    }

    for (const auto& [method, key] :
         {std::pair{SearchMethod::BreadthFirst, "bfs"}, std::pair{SearchMethod::GreedyBestFirst, "greedy"},
          std::pair{SearchMethod::AStar, "astar"}}) {
        SCOPED_TRACE(key);
        const fs::path pdf = dir / "frontier.pdf";
        {
            QPdfWriter writer(QString::fromStdString(pdf.string()));
            writer.setPageSize(QPageSize(QPageSize::A4));
            PrintWorksheet(writer,
                           {*world, RoutePoint{1, 1}, RoutePoint{19, 11}, QStringLiteral("frontier"), std::nullopt, method},
                           true);
        }
        const fs::path trace = dir / "trace.txt";
        const ToolRun route = RunTool(VANTRELL_ROUTE, "'" + text.string() + "' 1 1 19 11 --method " + key
                                                          + " --trace '" + trace.string() + "'");
        ASSERT_EQ(route.exitCode, 0) << route.errors;
        ASSERT_EQ(pagesOfPdf(pdf), 2);
        const std::string sheet = textOfPage(pdf, 1);
        EXPECT_NE(sheet.find("Cell taken from the list"), std::string::npos);
        EXPECT_EQ(sheet.find("Entered or backed out"), std::string::npos);
        EXPECT_EQ(sheet.find("Seed:"), std::string::npos) << "no seed for a maze that was not generated";

        const std::vector<SheetPageWords> pages = wordsOfPdf(pdf);
        const SheetGrid grid = gridOfPage(pages[0]);
        const auto cells = wordsInCells(pages[0], grid);
        ASSERT_EQ(cells.count({2, 12}), 1u);
        EXPECT_EQ(cells.at({2, 12}), std::vector<std::string>{"7"});

        std::map<Cell, int> expected;
        for (const Cell& cell : cellsOfTrace(trace, "expand"))
            expected.emplace(cell, static_cast<int>(expected.size()) + 1);
        ASSERT_GT(expected.size(), 20u);
        std::map<Cell, int> numbers = numbersOfAnswerKey(pages[1]);
        EXPECT_EQ(numbers[Cell(2, 12)], 7) << "the cell's code";
        numbers.erase(Cell(2, 12));
        EXPECT_EQ(numbers, expected);

        // Shaded: the cells expanded off the route. The route's own cells stay blank, as every
        // other pathway cell does (looked at clear of the number, the letters and the line).
        std::set<Cell> onRoute;
        std::istringstream lines(route.out.substr(route.out.find('\n') + 1));
        for (std::string point; std::getline(lines, point);)
            onRoute.emplace(std::stoi(point.substr(0, point.find(','))), std::stoi(point.substr(point.find(',') + 1)));
        ASSERT_GT(onRoute.size(), 10u);
        const SheetGrid keyGrid = gridOfPage(pages[1]);
        const GreyPage grey = greyPageOf(pdf, 2);
        int shaded = 0;
        for (int x = 0; x < static_cast<int>(keyGrid.Columns.size()); ++x)
            for (int y = 0; y < static_cast<int>(keyGrid.Rows.size()); ++y) {
                if (world->MazeGrid[x][y] != 0)
                    continue;
                const int pixel = grey.At(keyGrid.Left + (x + 0.22) * keyGrid.Pitch, keyGrid.Top + (y + 0.8) * keyGrid.Pitch);
                if (expected.count({x, y}) != 0 && onRoute.count({x, y}) == 0) {
                    EXPECT_NEAR(pixel, 215, 20) << x << "," << y << " was expanded off the route";
                    ++shaded;
                } else {
                    EXPECT_GT(pixel, 245) << x << "," << y << (onRoute.count({x, y}) != 0 ? " is on the route" : "");
                }
            }
        EXPECT_GT(shaded, 3);
    }

    const fs::path pdf = dir / "open.pdf";
    {
        QPdfWriter writer(QString::fromStdString(pdf.string()));
        PrintWorksheet(writer, {*world, std::nullopt, std::nullopt, QStringLiteral("drawn"), std::nullopt}, true);
    }
    EXPECT_EQ(pagesOfPdf(pdf), 1);
    const std::vector<SheetPageWords> pages = wordsOfPdf(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const SheetGrid grid = gridOfPage(pages[0]);
    for (const auto& [cell, words] : wordsInCells(pages[0], grid))
        EXPECT_EQ(words, (std::vector<std::string>{"7"})) << "no S or G where none is chosen";
}

// A maze with terrain prints its grounds in grey, lighter to darker as a step costs more, with a
// legend of what each costs; on the answer key each ground fills its cell's lower-left half, beside
// the dead ends' shade. A maze without terrain in the printed part prints as it always has.
TEST_F(Worksheets, TerrainPrintsInGreyLevelsByCostWithALegend)
{
    const auto print = [&](const TMazeWorld& world, const char* name) {
        const fs::path pdf = dir / name;
        QPdfWriter writer(QString::fromStdString(pdf.string()));
        writer.setPageSize(QPageSize(QPageSize::A4));
        PrintWorksheet(writer, {world, RoutePoint{0, 0}, RoutePoint{20, 13}, QStringLiteral("wet"), std::nullopt,
                                SearchMethod::BreadthFirst},
                       true);
        return pdf;
    };
    auto world = EmptyWorld();
    const Cell grass{6, 5}, sand{3, 5}, mud{4, 5}, water{5, 5};
    ASSERT_TRUE(SetGround(*world, sand.first, sand.second, Ground::Sand));
    ASSERT_TRUE(SetGround(*world, mud.first, mud.second, Ground::Mud));
    ASSERT_TRUE(SetGround(*world, water.first, water.second, Ground::Water));
    const fs::path wet = print(*world, "wet.pdf");
    ASSERT_EQ(pagesOfPdf(wet), 2);
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const std::string text = textOfPage(wet, page);
        for (const char* line : {"grass: a step onto it costs 1", "sand: a step onto it costs 2",
                                 "mud: a step onto it costs 3", "water: a step onto it costs 5"})
            EXPECT_NE(text.find(line), std::string::npos) << line;
    }

    const std::vector<SheetPageWords> pages = wordsOfPdf(wet);
    const GreyPage sheet = greyPageOf(wet, 1);
    const SheetGrid sheetGrid = gridOfPage(pages[0]);
    ASSERT_GT(sheetGrid.Pitch, 0);
    const auto greyAt = [](const GreyPage& grey, const SheetGrid& grid, Cell cell, double dx, double dy) {
        return grey.At(grid.Left + (cell.first + dx) * grid.Pitch, grid.Top + (cell.second + dy) * grid.Pitch);
    };
    // The whole cell, on the worksheet: light to dark as the cost grows, each well apart.
    const int levels[] = {greyAt(sheet, sheetGrid, grass, 0.5, 0.5), greyAt(sheet, sheetGrid, sand, 0.5, 0.5),
                          greyAt(sheet, sheetGrid, mud, 0.5, 0.5), greyAt(sheet, sheetGrid, water, 0.5, 0.5)};
    EXPECT_EQ(levels[0], 255) << "grass is the paper";
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(levels[i], levels[i - 1] - 20) << "ground " << i;
    EXPECT_EQ(greyAt(sheet, sheetGrid, sand, 0.8, 0.2), levels[1]) << "the whole cell";

    // On the key, the lower-left half in the same grey, the upper-right half the cell's own.
    const GreyPage key = greyPageOf(wet, 2);
    const SheetGrid keyGrid = gridOfPage(pages[1]);
    ASSERT_GT(keyGrid.Pitch, 0);
    const Cell cells[] = {sand, mud, water};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(greyAt(key, keyGrid, cells[i], 0.12, 0.88), levels[i + 1], 3) << i;
        EXPECT_NE(greyAt(key, keyGrid, cells[i], 0.88, 0.12), levels[i + 1]) << i;
    }

    // Grass alone, or terrain only beyond the part printed: the sheets as without terrain.
    auto dry = EmptyWorld();
    auto painted = EmptyWorld();
    ASSERT_TRUE(SetGround(*painted, 2, 2, Ground::Water));
    ASSERT_TRUE(SetGround(*painted, 2, 2, Ground::Grass));
    ASSERT_TRUE(SetGround(*painted, 30, 30, Ground::Mud)); // outside the search region
    const fs::path plain = print(*dry, "dry.pdf");
    const fs::path grassy = print(*painted, "grassy.pdf");
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        EXPECT_EQ(textOfPage(grassy, page), textOfPage(plain, page));
        EXPECT_EQ(textOfPage(plain, page).find("a step onto it costs"), std::string::npos);
        EXPECT_TRUE(greyPageOf(grassy, page).Pixels == greyPageOf(plain, page).Pixels);
    }
}

} // namespace

namespace {

// Occurrences of a text in another.
std::size_t occurrences(const std::string& text, const std::string& what)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

// On a maze with terrain the answer key names what its route costs, beside the length and in the
// footer; the student's sheet keeps it to itself. A band of water across the direct way from (2,2)
// to (9,2): straight through, 7 moves cost 6 × 5 + 1 = 31; round it, 9 moves at 1 a step.
TEST_F(Worksheets, TheAnswerKeyNamesTheRoutesCostOnTerrain)
{
    struct Case {
        SearchMethod Method;
        int Length;
        int Cost;
    };
    const Case cases[] = {
        {SearchMethod::DepthFirst, 7, 31}, // distance ordering: straight on towards the destination
        {SearchMethod::BreadthFirst, 7, 31},
        {SearchMethod::UniformCost, 9, 9},
        {SearchMethod::AStar, 9, 9},
    };
    auto world = EmptyWorld();
    for (std::int32_t x = 3; x <= 8; ++x)
        ASSERT_TRUE(SetGround(*world, x, 2, Ground::Water));
    for (const Case& c : cases) {
        const std::string method(MethodName(c.Method));
        SCOPED_TRACE(method);
        const fs::path pdf = dir / ("cost-" + std::to_string(static_cast<int>(c.Method)) + ".pdf");
        {
            QPdfWriter writer(QString::fromStdString(pdf.string()));
            writer.setPageSize(QPageSize(QPageSize::A4));
            PrintWorksheet(writer, {*world, RoutePoint{2, 2}, RoutePoint{9, 2}, QStringLiteral("wet"), std::nullopt,
                                    c.Method},
                           true);
        }
        ASSERT_EQ(pagesOfPdf(pdf), 2);
        const std::string sheet = textOfPage(pdf, 1);
        const std::string key = textOfPage(pdf, 2);
        EXPECT_NE(key.find("Route length: " + std::to_string(c.Length) + " moves"), std::string::npos) << key;
        EXPECT_EQ(occurrences(key, "Route cost: " + std::to_string(c.Cost)), 2u) << "beside the length and in the footer\n"
                                                                                  << key;
        EXPECT_EQ(sheet.find("Route cost"), std::string::npos) << "not on the student's sheet";
    }

    // On grass alone, and where no route exists, no cost is named.
    auto dry = EmptyWorld();
    auto walled = EmptyWorld();
    ASSERT_TRUE(SetGround(*walled, 3, 2, Ground::Mud));
    for (std::int32_t y = 0; y < walled->GridHeight; ++y)
        walled->MazeGrid[6][y] = 1;
    for (const auto& [name, maze] : {std::pair{"dry", dry.get()}, std::pair{"walled", walled.get()}}) {
        SCOPED_TRACE(name);
        const fs::path pdf = dir / (std::string(name) + "-cost.pdf");
        {
            QPdfWriter writer(QString::fromStdString(pdf.string()));
            writer.setPageSize(QPageSize(QPageSize::A4));
            PrintWorksheet(writer, {*maze, RoutePoint{2, 2}, RoutePoint{9, 2}, QStringLiteral("x"), std::nullopt,
                                    SearchMethod::UniformCost},
                           true);
        }
        EXPECT_EQ(textOfPage(pdf, 2).find("Route cost"), std::string::npos);
    }
}

} // namespace
