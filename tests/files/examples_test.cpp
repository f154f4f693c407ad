// The example mazes in examples/: each is a file exactly as the program writes it, and each
// start and destination that examples/README.md suggests gives the outcome the README promises.

#include "files/maze_text.h"
#include "search/path_search.h"
#include "search/search_messages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// Copies the file's bytes unchanged into a string. A file that cannot be opened gives an empty
// string and no error, because the stream iterator then equals the end iterator at once, so
// callers have to notice the empty result themselves.
std::string exampleText(const std::string& name)
{
    // Binary mode keeps CR LF as two characters on Windows too; in text mode they would arrive as
    // a lone LF and the byte comparison in the first test would fail.
    std::ifstream file(std::string(VANTRELL_EXAMPLES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct ExampleFile {
    // Kept apart from the file name because GoogleTest allows no hyphen or dot in a test name, so
    // "no-route.txt" could not serve as one.
    const char* testName;
    const char* name;
    std::int32_t width;
    std::int32_t height;
};

// GoogleTest finds this by argument-dependent lookup; without it, a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const ExampleFile& e, std::ostream* os) { *os << e.name; }

class ExampleMaze : public testing::TestWithParam<ExampleFile> {};

// Read whole, and written back to the very same bytes: CR LF line ends, a comma after every
// value, nothing else.
TEST_P(ExampleMaze, IsAMazeFileAsTheProgramWritesIt)
{
    const ExampleFile& example = GetParam();
    const std::string text = exampleText(example.name);
    ASSERT_FALSE(text.empty()) << "missing " << example.name;

    auto world = std::make_unique<TMazeWorld>();
    const MazeReadResult result = ReadMazeLines(*world, SplitLines(text));
    ASSERT_EQ(result.Status, MazeReadStatus::Read);
    // The status is Read even when some rows are bad, so damaged rows show up only here.
    EXPECT_TRUE(result.BadRows.empty());
    EXPECT_EQ(world->GridWidth, example.width);
    EXPECT_EQ(world->GridHeight, example.height);
    // Reading is more lenient than writing: it accepts a lone LF, a byte order mark and text after
    // a row's last value. Only this round trip shows that the file has none of them.
    EXPECT_EQ(JoinLinesCrLf(MazeToLines(*world)), text);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleMaze,
                         testing::Values(ExampleFile{"Spiral", "spiral.txt", 21, 14},
                                         ExampleFile{"Labyrinth", "labyrinth.txt", 21, 14},
                                         ExampleFile{"NoRoute", "no-route.txt", 21, 14},
                                         ExampleFile{"Big", "big.txt", 48, 32}),
                         [](const testing::TestParamInfo<ExampleFile>& tested) {
                             return std::string(tested.param.testName);
                         });

// No path has a negative length, so -1 cannot collide with a real number of moves.
constexpr std::int32_t NoRoute = -1;

struct SuggestedSearch {
    const char* file;
    // Zero-based column and row, used directly as MazeGrid[x][y]; in a 21 x 14 maze the last cell
    // is 20,13.
    std::int32_t startX, startY, goalX, goalY;
    bool apriori;
    bool loopElimination;
    std::int32_t moves; // NoRoute when the program must say there is none
};

void PrintTo(const SuggestedSearch& s, std::ostream* os)
{
    *os << s.file << " " << s.startX << "," << s.startY << " to " << s.goalX << "," << s.goalY
        << (s.apriori ? "" : " without apriori") << (s.loopElimination ? "" : " without loop elimination");
}

class SuggestedSearchInExample : public testing::TestWithParam<SuggestedSearch> {};

TEST_P(SuggestedSearchInExample, GivesTheOutcomeTheReadmePromises)
{
    const SuggestedSearch& s = GetParam();
    auto world = std::make_unique<TMazeWorld>();
    ASSERT_EQ(ReadMazeLines(*world, SplitLines(exampleText(s.file))).Status, MazeReadStatus::Read);
    // The indexing has no bounds check, so a suggested cell must lie inside its maze. Any code
    // other than 0 stops the test before the search.
    ASSERT_EQ(world->MazeGrid[s.startX][s.startY], 0) << "the start must be a pathway cell";
    ASSERT_EQ(world->MazeGrid[s.goalX][s.goalY], 0) << "the destination must be a pathway cell";
    // FindPath takes nothing but the world, so the ends and both switches must be set before it is
    // called.
    world->StartX = s.startX;
    world->StartY = s.startY;
    world->GoalX = s.goalX;
    world->GoalY = s.goalY;
    world->UseApriori = s.apriori;
    world->UseLoopElimination = s.loopElimination;

    const FindPathOutcome outcome = FindPath(*world);

    // The whole message is compared: 154 moves expects the prefix followed by "154", while -1
    // expects NoPathMessage.
    EXPECT_EQ(outcome.Message, s.moves == NoRoute
                                   ? std::string(NoPathMessage)
                                   : std::string(PathLengthMessagePrefix) + std::to_string(s.moves));
}

// The lengths belong to the switches as well as to the cells, and need not be the shortest. In
// labyrinth.txt, 12,10 to 16,12 takes 6 moves with loop elimination and 72 with both switches off,
// while 0,0 to 20,13 takes 49 with apriori and 45 without.
INSTANTIATE_TEST_SUITE_P(
    Readme, SuggestedSearchInExample,
    testing::Values(SuggestedSearch{"spiral.txt", 0, 0, 10, 6, true, true, 154},
                    SuggestedSearch{"spiral.txt", 0, 0, 10, 6, false, false, 154},
                    SuggestedSearch{"spiral.txt", 0, 0, 0, 13, true, true, 53},
                    SuggestedSearch{"labyrinth.txt", 12, 10, 16, 12, true, true, 6},
                    SuggestedSearch{"labyrinth.txt", 12, 10, 16, 12, false, false, 72},
                    SuggestedSearch{"labyrinth.txt", 12, 10, 16, 12, false, true, 6},
                    SuggestedSearch{"labyrinth.txt", 0, 0, 20, 13, true, true, 49},
                    SuggestedSearch{"labyrinth.txt", 0, 0, 20, 13, false, true, 45},
                    SuggestedSearch{"labyrinth.txt", 4, 13, 20, 0, true, true, 45},
                    SuggestedSearch{"no-route.txt", 0, 0, 20, 13, true, true, NoRoute},
                    SuggestedSearch{"no-route.txt", 8, 12, 10, 12, true, true, NoRoute},
                    SuggestedSearch{"no-route.txt", 0, 0, 8, 0, true, true, 16},
                    SuggestedSearch{"no-route.txt", 10, 13, 20, 0, true, true, 31},
                    SuggestedSearch{"big.txt", 0, 0, 9, 12, true, true, 31},
                    SuggestedSearch{"big.txt", 11, 0, 20, 13, true, true, 26},
                    SuggestedSearch{"big.txt", 0, 0, 20, 0, true, true, NoRoute},
                    SuggestedSearch{"big.txt", 0, 0, 5, 14, true, true, NoRoute}));

} // namespace
