#pragma once

#include "search/route_points.h"
#include "search/search_replay.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

// Everything a replay of either kind of search shows at one position: each touched cell's state and
// number, the head, and the figures of its legend. Two snapshots compare equal when the replay
// looks the same.
struct ReplaySnapshot {
    std::map<std::pair<int, int>, SearchReplay::CellState> States;
    std::map<std::pair<int, int>, std::int32_t> Orders;
    std::optional<RoutePoint> Head;
    ReplayFigures Figures;
    friend bool operator==(const ReplaySnapshot&, const ReplaySnapshot&) = default;
};

inline ReplaySnapshot SnapshotOf(const SearchReplay& replay)
{
    ReplaySnapshot snapshot{{}, {}, replay.Head(), replay.Figures()};
    for (const RoutePoint cell : replay.Cells()) {
        snapshot.States[{cell.X, cell.Y}] = replay.StateOf(cell.X, cell.Y);
        snapshot.Orders[{cell.X, cell.Y}] = replay.EntryOrder(cell.X, cell.Y);
    }
    return snapshot;
}

// The cells whose state or number differs between two snapshots of the same replay.
inline std::vector<RoutePoint> CellsChanged(const ReplaySnapshot& before, const ReplaySnapshot& after)
{
    std::vector<RoutePoint> changed;
    for (const auto& [cell, state] : after.States)
        if (before.States.at(cell) != state || before.Orders.at(cell) != after.Orders.at(cell))
            changed.push_back({cell.first, cell.second});
    return changed;
}

inline bool Reported(const std::vector<RoutePoint>& reported, RoutePoint cell)
{
    return std::find(reported.begin(), reported.end(), cell) != reported.end();
}

inline std::ostream& operator<<(std::ostream& out, const ReplaySnapshot& snapshot)
{
    out << snapshot.States.size() << " cells, head ";
    if (snapshot.Head)
        out << snapshot.Head->X << ',' << snapshot.Head->Y;
    else
        out << "none";
    const ReplayFigures& figures = snapshot.Figures;
    return out << ", steps " << figures.Steps << " entered " << figures.Entered << " back " << figures.StepsBack
               << " waiting " << figures.Waiting;
}

// The replay under way when it is a frontier search's; null when none runs or it is the depth-first
// search's.
inline const SearchReplay* FrontierReplayIn(const std::optional<SearchReplay>& replay)
{
    return replay && replay->KindOf() == SearchReplay::Kind::Frontier ? &*replay : nullptr;
}
inline const SearchReplay* DepthFirstReplayIn(const std::optional<SearchReplay>& replay)
{
    return replay && replay->KindOf() == SearchReplay::Kind::DepthFirst ? &*replay : nullptr;
}
