#pragma once

#include "search/method_record.h"
#include "search/replay_timeline.h"
#include "search/route_points.h"
#include "search/search_method.h"
#include "search/search_replay.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Where each replay of a timeline stands after each race step: entry k is the replay's position
// after k race steps (entry 0 is 0, the last is the timeline's length). A race step is one move of
// the depth-first search (an enter or a back, and each shortening pass and the drop of the cut
// cells after them) or one expansion of a list search together with the cells it opens; the
// opening of the start comes first on its own, and the route shown at the end is one more step.
std::vector<std::int32_t> RaceMarks(const std::vector<ReplayStep>& timeline);

// Several recorded searches of one maze, start and destination replayed side by side: every race
// step moves each replay one race step on (see RaceMarks), and a replay at its end waits there
// while the others go on. Steps back restore exactly what each replay showed a step earlier.
class MethodRace {
public:
    struct Entrant {
        SearchMethod Method = SearchMethod::DepthFirst;
        SearchReplay Replay;
        std::vector<std::int32_t> Marks;   // see RaceMarks
        std::optional<std::int32_t> Arrival; // the race step at which it reached the destination
        RoutePoints Route;                  // the route it ends with; empty when it found none
        std::vector<RoutePoint> Changed;    // the cells the last race step changed
    };

    MethodRace() = default;
    explicit MethodRace(const std::vector<MethodRecord>& records);

    std::size_t Count() const { return entrants_.size(); }
    const Entrant& At(std::size_t index) const { return entrants_[index]; }

    // Race steps taken so far, and in all: the steps of the longest replay.
    std::int32_t Position() const { return position_; }
    std::int32_t Length() const { return length_; }
    bool AtEnd() const { return position_ == length_; }
    // The race step at which the entrant's replay reaches its end.
    std::int32_t StepsOf(std::size_t index) const
    {
        return static_cast<std::int32_t>(entrants_[index].Marks.size()) - 1;
    }
    bool Finished(std::size_t index) const { return position_ >= StepsOf(index); }

    // One race step forward or back for every replay; false at the end or at the start, where
    // nothing moves. Each entrant's Changed holds what its replay's look changed.
    bool Forward() { return move(true); }
    bool Backward() { return move(false); }

    // The entrants that reached the destination first, in the order of the race (more than one
    // when they reached it at the same race step), and that step; none when no entrant found a
    // route.
    std::vector<std::size_t> FirstToArrive() const;
    std::optional<std::int32_t> FirstArrival() const;

private:
    bool move(bool forward);

    std::vector<Entrant> entrants_;
    std::int32_t position_ = 0;
    std::int32_t length_ = 0;
};
