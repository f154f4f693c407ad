#pragma once

#include "search/route_points.h"

#include <cstdint>
#include <vector>

// What one search did, step by step, for showing the search itself: every cell the depth-first
// search entered and backed out of, in order, the route it found, and the route after each pass
// of the loop elimination. The search fills it only when it is handed one; the record never
// changes what the search finds.
class SearchRecord {
public:
    enum class StepKind : std::uint8_t { Enter, Back };

    struct Step {
        StepKind Kind;
        std::int32_t X;
        std::int32_t Y;
        friend bool operator==(const Step&, const Step&) = default;
    };

    using Route = RoutePoints;

    // Forgets everything recorded, so one record can serve search after search.
    void Clear();

    // Called by the search, in the order things happen.
    void Enter(std::int32_t x, std::int32_t y, std::int32_t depth);
    void Back(std::int32_t x, std::int32_t y);
    void RouteFound(const std::int32_t* xs, const std::int32_t* ys, std::int32_t length);
    void LoopPass(const std::int32_t* xs, const std::int32_t* ys, std::int32_t length);

    // Every cell entered (the start first) and backed out of, in order.
    const std::vector<Step>& Steps() const { return steps_; }
    // The route as the depth-first search found it; empty when it found none.
    const Route& FoundRoute() const { return foundRoute_; }
    // The route after each pass of the loop elimination, the last pass being the one that
    // shortened nothing; empty when the elimination did not run.
    const std::vector<Route>& RoutesAfterPasses() const { return passRoutes_; }

    std::int32_t CellsEntered() const { return cellsEntered_; }
    std::int32_t StepsBack() const { return stepsBack_; }
    // The most moves the search was ever away from the start along its current path.
    std::int32_t DeepestPoint() const { return deepestPoint_; }
    // Moves of the found route before and after the loop elimination; -1 when no route was found.
    std::int32_t LengthBeforeElimination() const;
    std::int32_t LengthAfterElimination() const;
    std::int32_t Passes() const { return static_cast<std::int32_t>(passRoutes_.size()); }

private:
    static Route routeOf(const std::int32_t* xs, const std::int32_t* ys, std::int32_t length);

    std::vector<Step> steps_;
    Route foundRoute_;
    std::vector<Route> passRoutes_;
    std::int32_t cellsEntered_ = 0;
    std::int32_t stepsBack_ = 0;
    std::int32_t deepestPoint_ = 0;
};
