#include "maze/maze_world.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

TEST(MazeWorld, StartsWithTheProgramsDefaults)
{
    auto world = std::make_unique<TMazeWorld>();
    EXPECT_EQ(world->GridWidth, 32);
    EXPECT_EQ(world->GridHeight, 32);
    EXPECT_EQ(world->MazeGrid, nullptr);
    EXPECT_EQ(world->SearchGrid, nullptr);
    EXPECT_EQ(world->MaxCellX, 20);
    EXPECT_EQ(world->MaxCellY, 13);
    EXPECT_EQ(world->CellSize, 30);
    EXPECT_EQ(world->SceneWidth, 640);
    EXPECT_EQ(world->SceneHeight, 480);
    const std::int32_t stepX[4] = {-1, 0, 1, 0};
    const std::int32_t stepY[4] = {0, -1, 0, 1};
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(world->StepX[d], stepX[d]) << d;
        EXPECT_EQ(world->StepY[d], stepY[d]) << d;
    }
    EXPECT_TRUE(world->UseApriori);
    EXPECT_TRUE(world->UseLoopElimination);
    EXPECT_EQ(world->RunnerSpeed, 4);
    EXPECT_EQ(world->RunnerDX, 4);
    EXPECT_EQ(world->RunnerDY, 4);
    EXPECT_EQ(world->WallTexture, 1);
    EXPECT_EQ(world->PathwayTexture, 1);
    EXPECT_EQ(world->InteractionMode, 1);
    EXPECT_EQ(world->GoalPixelX, 60);
    EXPECT_EQ(world->GoalPixelY, 60);
    EXPECT_FALSE(world->PathDrawn);
    EXPECT_TRUE(world->SaveFileName.empty());
}

TEST(MazeWorld, NewMazeGridsClearsBothGridsAtTheCurrentSize)
{
    auto world = std::make_unique<TMazeWorld>();
    ASSERT_TRUE(NewMazeGrids(*world));
    for (std::int32_t x = 0; x < 32; ++x)
        for (std::int32_t y = 0; y < 32; ++y) {
            ASSERT_EQ(world->MazeGrid[x][y], 0);
            ASSERT_EQ(world->SearchGrid[x][y], 0);
        }

    // After a 10 x 7 maze, a new maze keeps that size.
    ASSERT_TRUE(ReallocateGrids(*world, 10, 7));
    world->MazeGrid[9][6] = 1;
    ASSERT_TRUE(NewMazeGrids(*world));
    ASSERT_EQ(world->GridWidth, 10);
    ASSERT_EQ(world->GridHeight, 7);
    EXPECT_EQ(world->MazeGrid[9][6], 0);
}

// Every cell of the new size is reachable and zero; the sanitizers catch a column released with
// the wrong width or a cell outside the new grids. 1024 x 600 is big enough for the cells to come
// straight from the kernel rather than the heap.
TEST(MazeWorld, ReallocationFollowsEachNewSize)
{
    auto world = EmptyWorld();
    for (const auto& [width, height] : {Cell{40, 20}, Cell{5, 5}, Cell{0, 0}, Cell{3, 0}, Cell{1, 9},
                                        Cell{1024, 600}, Cell{7, 3}}) {
        if (world->GridWidth > 0 && world->GridHeight > 0)
            world->MazeGrid[0][0] = 7; // the new grids must not carry it over
        ASSERT_TRUE(ReallocateGrids(*world, width, height));
        ASSERT_EQ(world->GridWidth, width);
        ASSERT_EQ(world->GridHeight, height);
        for (std::int32_t x = 0; x < width; ++x)
            for (std::int32_t y = 0; y < height; ++y) {
                ASSERT_EQ(world->MazeGrid[x][y], 0);
                ASSERT_EQ(world->SearchGrid[x][y], 0);
            }
        EXPECT_EQ(world->MaxCellX, 20);
        EXPECT_EQ(world->MaxCellY, 13);
    }
}

TEST(MazeWorld, RefusedSizeLeavesTheMazeInUseWhole)
{
    auto world = EmptyWorld(6, 4);
    world->MazeGrid[5][3] = 1;
    std::int32_t** const grid = world->MazeGrid;
    for (const auto& [width, height] : {Cell{-1, 4}, Cell{4, -1}, Cell{2000000000, 1},
                                        Cell{1 << 14, 1 << 14}, Cell{1 << 25, 1}}) {
        EXPECT_FALSE(ReallocateGrids(*world, width, height)) << width << " x " << height;
        ASSERT_EQ(world->GridWidth, 6);
        ASSERT_EQ(world->GridHeight, 4);
        ASSERT_EQ(world->MazeGrid, grid);
        EXPECT_EQ(world->MazeGrid[5][3], 1);
    }
}

namespace {

// The sanitizers reserve terabytes of address space for their own bookkeeping and end the
// program instead of failing an allocation, so a limit on the address space tells nothing there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSpaceCanBeLimited = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSpaceCanBeLimited = false;
#else
constexpr bool AddressSpaceCanBeLimited = true;
#endif
#else
constexpr bool AddressSpaceCanBeLimited = true;
#endif

std::uint64_t addressSpaceInUse()
{
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

// Lets this process take only `headroom` more bytes of address space while it lives, so that a
// big allocation fails as it would on a machine whose memory has run out.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(std::uint64_t headroom)
    {
        getrlimit(RLIMIT_AS, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = addressSpaceInUse() + headroom;
        applied_ = setrlimit(RLIMIT_AS, &limited) == 0;
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &saved_); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

    bool Applied() const { return applied_; }

private:
    rlimit saved_{};
    bool applied_ = false;
};

} // namespace

// Memory running out while the new grids are made: the maze in use must stay whole, whether the
// first of the two new grids fails or only the second.
TEST(MazeWorld, MemoryRunningOutLeavesTheMazeInUseWhole)
{
    if (!AddressSpaceCanBeLimited)
        GTEST_SKIP() << "the sanitizers cannot run with a limited address space";

    // The largest maze the size limit lets through: 256 MB a grid.
    constexpr std::int32_t width = 8192, height = 8190;
    ASSERT_TRUE(GridSizeFits(width, height));
    constexpr std::uint64_t MB = 1u << 20;
    struct Case { const char* name; std::uint64_t headroom; };
    for (const Case& c : {Case{"no room for the first grid", 32 * MB},
                          Case{"room for the first grid only", 320 * MB}}) {
        auto world = EmptyWorld(6, 4);
        world->MazeGrid[5][3] = 1;
        world->SearchGrid[2][1] = -1;
        std::int32_t** const maze = world->MazeGrid;
        std::int32_t** const search = world->SearchGrid;
        bool reallocated = true;
        {
            AddressSpaceLimit limit(c.headroom);
            ASSERT_TRUE(limit.Applied()) << c.name;
            reallocated = ReallocateGrids(*world, width, height);
        }
        EXPECT_FALSE(reallocated) << c.name;
        ASSERT_EQ(world->GridWidth, 6) << c.name;
        ASSERT_EQ(world->GridHeight, 4) << c.name;
        ASSERT_EQ(world->MazeGrid, maze) << c.name;
        ASSERT_EQ(world->SearchGrid, search) << c.name;
        EXPECT_EQ(world->MazeGrid[5][3], 1) << c.name;
        EXPECT_EQ(world->SearchGrid[2][1], -1) << c.name;

        // And the maze can still be replaced once memory is there again.
        ASSERT_TRUE(ReallocateGrids(*world, 3, 2)) << c.name;
    }
}
