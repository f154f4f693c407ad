#include "search/path_search.h"
#include "search/search_record.h"
#include "search/settings_comparison.h"
#include "support/case_name.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ComparisonCase {
    const char* name;
    std::int32_t width, height;
    std::vector<Cell> walls;
    Cell start, goal;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// struct's raw bytes.
void PrintTo(const ComparisonCase& c, std::ostream* os) { *os << c.name; }

std::unique_ptr<TMazeWorld> worldOf(const ComparisonCase& c)
{
    auto world = EmptyWorldFrom(c.start, c.goal, c.width, c.height);
    for (const auto& [x, y] : c.walls)
        world->MazeGrid[x][y] = 1;
    return world;
}

// Both ends are walled: 6, 0, 12 gives the thirteen cells from 6,0 to 6,12. A toY below fromY
// gives none.
std::vector<Cell> columnOfWalls(std::int32_t x, std::int32_t fromY, std::int32_t toY)
{
    std::vector<Cell> cells;
    for (std::int32_t y = fromY; y <= toY; ++y)
        cells.emplace_back(x, y);
    return cells;
}

class Comparison : public testing::TestWithParam<ComparisonCase> {};

// Each row agrees with a search of its own on the whole maze, and the world compared is untouched.
TEST_P(Comparison, EachRowIsWhatThatSettingsOwnSearchGives)
{
    const ComparisonCase& c = GetParam();
    auto world = worldOf(c);
    // Marker values: the three checks after the call fail if the comparison leaves a route or
    // runner position of its own in the caller's world.
    world->PathLength = 3;
    world->PathX[2] = 77;
    world->RunnerX = 123;

    const SettingsComparison comparison = CompareSettings(*world);

    EXPECT_EQ(world->PathLength, 3);
    EXPECT_EQ(world->PathX[2], 77);
    EXPECT_EQ(world->RunnerX, 123);
    for (const bool apriori : {false, true}) {
        for (const bool elimination : {false, true}) {
            SCOPED_TRACE("apriori " + std::to_string(apriori) + ", elimination "
                         + std::to_string(elimination));
            auto alone = worldOf(c);
            alone->UseApriori = apriori;
            alone->UseLoopElimination = elimination;
            SearchRecord record;
            FindPath(*alone, &record);

            const SettingsRun& run = comparison.Runs[RunIndexOf(apriori, elimination)];
            EXPECT_EQ(run.UseApriori, apriori);
            EXPECT_EQ(run.UseLoopElimination, elimination);
            EXPECT_EQ(run.Found, alone->PathFound);
            // A run without a route must report -1, so PathLength is compared only after a
            // successful search.
            EXPECT_EQ(run.Length, alone->PathFound ? alone->PathLength : -1);
            EXPECT_EQ(run.CellsEntered, record.CellsEntered());
            EXPECT_EQ(run.StepsBack, record.StepsBack());
            if (run.Found) {
                EXPECT_GE(run.Length, comparison.ShortestLength);
            }
        }
    }
    // Zero is a valid length, when start and destination coincide, hence >= 0. One run is enough
    // here because the settings change which route is found, not whether one exists.
    EXPECT_EQ(comparison.ShortestLength >= 0, comparison.Runs[0].Found);
}

INSTANTIATE_TEST_SUITE_P(
    Mazes, Comparison,
    testing::Values(
        ComparisonCase{"EmptyMaze", 32, 32, {}, {2, 2}, {4, 4}},
        ComparisonCase{"WallWithAGap", 32, 32, columnOfWalls(6, 0, 12), {2, 2}, {10, 3}},
        ComparisonCase{"NoRoute", 32, 32, columnOfWalls(6, 0, 31), {2, 2}, {10, 3}},
        ComparisonCase{"StartIsTheDestination", 32, 32, {}, {7, 7}, {7, 7}},
        ComparisonCase{"StartJustOutsideTheRegion", 32, 32, {}, {21, 5}, {15, 9}},
        ComparisonCase{"StartFarOutsideTheRegion", 40, 40, {}, {30, 30}, {15, 9}},
        ComparisonCase{"MazeSmallerThanTheRegion", 9, 6, {{3, 0}, {3, 1}, {3, 2}, {3, 3}}, {0, 0}, {8, 0}},
        ComparisonCase{"MazeLargerThanTheRegion", 300, 200, columnOfWalls(10, 1, 13), {2, 2}, {18, 12}}),
    CaseName());

} // namespace
