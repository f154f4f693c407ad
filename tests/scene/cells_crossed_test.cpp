#include "scene/cells_crossed.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

namespace {

struct CrossCase {
    const char* name;
    std::int32_t fromX, fromY, toX, toY;
    std::vector<CellIndex> cells;
};

void PrintTo(const CrossCase& c, std::ostream* os) { *os << c.name; }

class CellsCrossedTable : public testing::TestWithParam<CrossCase> {};

TEST_P(CellsCrossedTable, ListsTheCellsInOrder)
{
    const CrossCase& c = GetParam();
    EXPECT_EQ(CellsCrossed(c.fromX, c.fromY, c.toX, c.toY, 30), c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, CellsCrossedTable,
    testing::Values(
        CrossCase{"WithinOneCell", 3, 4, 28, 29, {{0, 0}}},
        CrossCase{"RightAcrossThreeCells", 15, 15, 75, 15, {{0, 0}, {1, 0}, {2, 0}}},
        CrossCase{"Upwards", 45, 75, 45, 5, {{1, 2}, {1, 1}, {1, 0}}},
        // Exactly through the corner of four cells: the cell along x comes between.
        CrossCase{"ThroughACorner", 0, 0, 59, 59, {{0, 0}, {1, 0}, {1, 1}}},
        CrossCase{"ShallowDiagonal", 5, 5, 95, 35, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}}},
        CrossCase{"LeftOfThePicture", 10, 10, -5, 10, {{0, 0}, {-1, 0}}}),
    CaseName());

// A fast move across the whole picture in one step: every cell joins the next by a side, from the
// first cell to the last, in as few cells as a joined path can have.
TEST(CellsCrossed, AFastMoveLeavesNoGap)
{
    for (const auto& [fromX, fromY, toX, toY] :
         {std::array{3, 7, 637, 471}, std::array{630, 10, 12, 470}, std::array{320, 2, 300, 479}}) {
        const auto cells = CellsCrossed(fromX, fromY, toX, toY, 30);
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells.front(), (CellIndex{fromX / 30, fromY / 30}));
        EXPECT_EQ(cells.back(), (CellIndex{toX / 30, toY / 30}));
        EXPECT_EQ(static_cast<int>(cells.size()),
                  std::abs(toX / 30 - fromX / 30) + std::abs(toY / 30 - fromY / 30) + 1);
        for (std::size_t i = 1; i < cells.size(); ++i)
            EXPECT_EQ(std::abs(cells[i].X - cells[i - 1].X) + std::abs(cells[i].Y - cells[i - 1].Y), 1)
                << "gap after cell " << i - 1;
    }
}

} // namespace
