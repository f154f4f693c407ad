// What each frontier method's list orders its cells by, and the one rule for ties, as the search,
// its explanation and its questions all read them.
#include "search/frontier_policy.h"

#include <gtest/gtest.h>

#include <string>

namespace list_order_test {
namespace {

struct KeyCase {
    SearchMethod method;
    RoutePoint cell;
    std::int32_t cost; // the cost so far: on grass, the steps
    std::int64_t key;
};

TEST(ListOrder, EachMethodKeysACellByItsOwnMeasure)
{
    const RoutePoint goal{10, 4};
    const KeyCase cases[] = {
        {SearchMethod::BreadthFirst, {0, 0}, 7, 0},            // first come, first taken
        {SearchMethod::BreadthFirst, {10, 4}, 0, 0},
        {SearchMethod::GreedyBestFirst, {7, 0}, 9, 9 + 16},     // the squared straight line
        {SearchMethod::GreedyBestFirst, {10, 4}, 3, 0},
        {SearchMethod::GreedyBestFirst, {13, 8}, 0, 9 + 16},    // beyond the destination alike
        {SearchMethod::AStar, {7, 0}, 9, 9 + 3 + 4},            // cost plus the Manhattan distance
        {SearchMethod::AStar, {12, 1}, 2, 2 + 2 + 3},
        {SearchMethod::AStar, {12, 1}, 17, 17 + (2 + 3) * CheapestStepCost}, // a costly way so far
        {SearchMethod::UniformCost, {7, 0}, 9, 9},               // the cost alone, no guess
        {SearchMethod::UniformCost, {10, 4}, 23, 23},
        {SearchMethod::DepthFirst, {7, 0}, 9, 0},               // keeps no list
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string(MethodKey(c.method)) + " at " + std::to_string(c.cell.X) + ","
                     + std::to_string(c.cell.Y));
        EXPECT_EQ(ListKey(c.method, c.cell, c.cost, goal), c.key);
    }
    // A destination far out in a very wide maze: the key does not overflow.
    EXPECT_EQ(ListKey(SearchMethod::GreedyBestFirst, {0, 0}, 0, {2'000'000'000, 0}),
              std::int64_t{2'000'000'000} * 2'000'000'000);
}

TEST(ListOrder, OnlyBreadthFirstIsAQueueAndOnlyTheMethodsThatWeighCostsTakeACellAgain)
{
    for (const SearchMethod method : AllSearchMethods) {
        SCOPED_TRACE(std::string(MethodKey(method)));
        const bool weighs = method == SearchMethod::AStar || method == SearchMethod::UniformCost;
        EXPECT_EQ(ListIsQueue(method), method == SearchMethod::BreadthFirst);
        EXPECT_EQ(ListReopens(method), weighs);
        EXPECT_EQ(ListWeighsCosts(method), weighs);
    }
}

TEST(ListOrder, TheLowestKeyFirstAndAtEqualKeysTheCellThatJoinedFirst)
{
    struct Placed {
        std::int64_t Key;
        std::uint32_t Serial;
    };
    EXPECT_TRUE(TakenBefore(Placed{3, 9}, Placed{4, 1}));
    EXPECT_FALSE(TakenBefore(Placed{4, 1}, Placed{3, 9}));
    EXPECT_TRUE(TakenBefore(Placed{4, 1}, Placed{4, 2}));
    EXPECT_FALSE(TakenBefore(Placed{4, 2}, Placed{4, 1}));
    EXPECT_FALSE(TakenBefore(Placed{4, 2}, Placed{4, 2}));
}

} // namespace
} // namespace list_order_test
