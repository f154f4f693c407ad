#pragma once

#include <cstdint>
#include <vector>

// A cell of a route, and a route as a list of cells from the start to the destination. Unlike the
// window's route buffers these have no fixed size.
struct RoutePoint {
    std::int32_t X;
    std::int32_t Y;
    friend bool operator==(const RoutePoint&, const RoutePoint&) = default;
};

using RoutePoints = std::vector<RoutePoint>;
