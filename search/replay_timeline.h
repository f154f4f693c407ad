#pragma once

#include "search/frontier_record.h"
#include "search/route_points.h"
#include "search/search_record.h"

#include <cstdint>
#include <vector>

// The steps of a recorded search's replay, in order: the one timeline that the replay, the
// explanation of each step and the exercise's questions count positions on.
// - The depth-first search: each cell entered and backed out of; then, when the loop elimination
//   shortened the route, one step for each pass that shortened it (it shows the route after that
//   pass, with the cells the pass cut marked) and a last step that lets those cells go.
// - A frontier search: each cell joining the list and each cell taken from it; then, when it found
//   a route, one step that shows the route.
// Position p of a replay stands after the first p steps.
struct ReplayStep {
    enum class Kind : std::uint8_t { Enter, Back, Open, Expand, ShowPass, DropCut, ShowRoute };

    Kind What = Kind::Enter;
    RoutePoint Cell{0, 0}; // for Enter, Back, Open and Expand
    std::int32_t Pass = 0; // for ShowPass and DropCut: the record's pass (see RoutesAfterPasses);
                           // DropCut lets go the cells of the last pass that shortened the route
    friend bool operator==(const ReplayStep&, const ReplayStep&) = default;
};

std::vector<ReplayStep> ReplayTimeline(const SearchRecord& record);
std::vector<ReplayStep> ReplayTimeline(const FrontierRecord& record);

// The steps of the search itself (entering, backing out, joining, taking) as against those that
// follow it.
inline bool IsSearchStep(const ReplayStep& step)
{
    return step.What != ReplayStep::Kind::ShowPass && step.What != ReplayStep::Kind::DropCut
        && step.What != ReplayStep::Kind::ShowRoute;
}
