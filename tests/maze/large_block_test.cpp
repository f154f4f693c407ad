/*
 * Checks that large blocks arrive zeroed and writable over their full length, and that the buffer
 * type built for such sizes keeps its contents through truncation and moves.
 */
#include "maze/large_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Sizes below, at and beyond the point where blocks come from the kernel instead of the heap.
class LargeBlockSizes : public testing::TestWithParam<std::size_t> {};

TEST_P(LargeBlockSizes, GiveZerosThatCanBeWrittenEndToEnd)
{
    const std::size_t bytes = GetParam();
    auto* block = static_cast<unsigned char*>(AllocateLargeBlock(bytes));
    // Size 0 runs through here too, so even an empty request must give a non-null pointer.
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(std::all_of(block, block + bytes, [](unsigned char b) { return b == 0; }));
    std::memset(block, 0xA5, bytes);
    // With 0 bytes there is no first byte to read, and bytes - 1 would wrap round.
    if (bytes > 0) {
        EXPECT_EQ(block[0], 0xA5);
        EXPECT_EQ(block[bytes - 1], 0xA5);
    }
    ReleaseLargeBlock(block, bytes);
}

// 2 << 20 is 2097152 bytes, tried with one byte less and one more; 9 << 20 is four and a half
// times that.
INSTANTIATE_TEST_SUITE_P(LargeBlock, LargeBlockSizes,
                         testing::Values(std::size_t{0}, std::size_t{1}, std::size_t{4096},
                                         (std::size_t{2} << 20) - 1, std::size_t{2} << 20,
                                         (std::size_t{2} << 20) + 1, std::size_t{9} << 20));

TEST(LargeBuffer, KeepsItsBytesWhenMovedAndViewsOnlyWhatIsKept)
{
    LargeBuffer buffer(std::size_t{3} << 20);
    ASSERT_TRUE(buffer.Valid());
    std::memcpy(buffer.Data(), "4,2,", 4);
    buffer.Truncate(4);
    EXPECT_EQ(buffer.View(), "4,2,");
    buffer.Truncate(10); // never grows back
    EXPECT_EQ(buffer.Size(), 4u);

    LargeBuffer moved(std::move(buffer));
    EXPECT_FALSE(buffer.Valid()); // NOLINT(bugprone-use-after-move): a moved-from buffer is empty
    EXPECT_EQ(moved.View(), "4,2,");

    // The target already holds 16 bytes of its own, so the move has to replace them.
    LargeBuffer assigned(16);
    assigned = std::move(moved);
    EXPECT_EQ(assigned.View(), "4,2,");
    // Validity does not depend on size: an explicit size of 0 is valid, a default-constructed
    // buffer is not.
    EXPECT_TRUE(LargeBuffer(0).Valid());
    EXPECT_FALSE(LargeBuffer().Valid());
}

} // namespace
