#pragma once

#include "maze/maze_world.h"
#include "search/route_points.h"
#include "search/search_methods.h"
#include "search/search_record.h"
#include "search/search_region.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// A row of an answer key's table: the cell of a step and, for the depth-first search, whether the
// search entered it or backed out of it (the frontier searches' steps are the cells they take
// from their list, all "entered").
struct AnswerKeyStep {
    RoutePoint Cell;
    bool Entered = true;
    friend bool operator==(const AnswerKeyStep&, const AnswerKeyStep&) = default;
};

// What a worksheet's answer key shows of one search, found by running it recorded on a copy of
// the maze: for each cell of the search region, the order in which the search first entered it
// (for the frontier searches: took it from its list), whether it is a dead end (entered and backed
// out of; for the frontier searches: taken from the list and off the route), and whether loop
// elimination cut it out of the route the search found; the route after loop elimination, and the
// first steps of the search for the table. Cells outside the region are none of these.
class AnswerKey {
public:
    // Runs the search the setup and the method describe on the world's maze as it is now, without
    // changing the world, and keeps the first `tableSteps` steps for the table.
    AnswerKey(const TMazeWorld& world, SearchMethod method, const SearchRecord::Setup& setup,
              std::size_t tableSteps);

    // The order in which the search first entered the cell, counted from 1; 0 for a cell never
    // entered or outside the region.
    std::int32_t OrderAt(std::int32_t x, std::int32_t y) const;
    bool DeadEndAt(std::int32_t x, std::int32_t y) const;
    bool CutOutAt(std::int32_t x, std::int32_t y) const;

    bool Found() const { return found_; }
    // The route from the start to the destination (after loop elimination), empty when none.
    const RoutePoints& Route() const { return route_; }
    // What the route costs: a step into each of its cells after the start, what that cell costs
    // (its moves on a maze of grass alone); 0 without a route.
    std::int64_t Cost() const { return cost_; }
    bool AnyCutOut() const { return anyCutOut_; }
    // How many times the search entered a cell (took one from its list): the largest order.
    std::int32_t Entered() const { return entered_; }
    const std::vector<AnswerKeyStep>& Steps() const { return steps_; }

private:
    // The cell's index in the marks, or nothing outside the region.
    std::optional<std::size_t> indexOf(std::int32_t x, std::int32_t y) const;

    SearchRegion region_;
    std::vector<std::int32_t> order_;
    std::vector<bool> deadEnd_;
    std::vector<bool> cutOut_;
    RoutePoints route_;
    bool found_ = false;
    bool anyCutOut_ = false;
    std::int64_t cost_ = 0;
    std::int32_t entered_ = 0;
    std::vector<AnswerKeyStep> steps_;
};
