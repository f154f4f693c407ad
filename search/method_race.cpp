#include "search/method_race.h"

#include <algorithm>
#include <utility>
#include <variant>

std::vector<std::int32_t> RaceMarks(const std::vector<ReplayStep>& timeline)
{
    std::vector<std::int32_t> marks{0};
    marks.reserve(timeline.size() + 1);
    bool expanding = false; // the race step under way began with an expansion
    for (std::size_t i = 0; i < timeline.size(); ++i) {
        const ReplayStep::Kind kind = timeline[i].What;
        const auto end = static_cast<std::int32_t>(i + 1);
        if (kind == ReplayStep::Kind::Open && expanding) {
            marks.back() = end; // the cells an expansion opens go with it
            continue;
        }
        expanding = kind == ReplayStep::Kind::Expand;
        marks.push_back(end);
    }
    return marks;
}

namespace {

// The timeline step at which the search reached the destination: the depth-first search enters
// it, a list search takes it from the list.
std::optional<std::size_t> arrivalIn(const std::vector<ReplayStep>& timeline, RoutePoint goal, bool depthFirst)
{
    const ReplayStep::Kind arrives = depthFirst ? ReplayStep::Kind::Enter : ReplayStep::Kind::Expand;
    for (std::size_t i = 0; i < timeline.size(); ++i)
        if (timeline[i].What == arrives && timeline[i].Cell == goal)
            return i;
    return std::nullopt;
}

RoutePoints finalRoute(const MethodRecord& record)
{
    if (const auto* frontier = std::get_if<FrontierRecord>(&record))
        return frontier->Route();
    return std::get<SearchRecord>(record).RouteAfterElimination();
}

RoutePoint goalOf(const MethodRecord& record)
{
    if (const auto* frontier = std::get_if<FrontierRecord>(&record))
        return frontier->Goal();
    return std::get<SearchRecord>(record).SearchSetup().Goal;
}

} // namespace

MethodRace::MethodRace(const std::vector<MethodRecord>& records)
{
    entrants_.reserve(records.size());
    for (const MethodRecord& record : records) {
        Entrant entrant;
        entrant.Method = MethodOf(record);
        entrant.Replay = SearchReplay(record);
        const std::vector<ReplayStep> timeline = ReplayTimeline(record);
        entrant.Marks = RaceMarks(timeline);
        entrant.Route = finalRoute(record);
        if (!entrant.Route.empty()) {
            if (const std::optional<std::size_t> step =
                    arrivalIn(timeline, goalOf(record), std::holds_alternative<SearchRecord>(record))) {
                // The first race step whose end lies past the arriving step.
                const auto past = static_cast<std::int32_t>(*step) + 1;
                const auto mark = std::lower_bound(entrant.Marks.begin(), entrant.Marks.end(), past);
                entrant.Arrival = static_cast<std::int32_t>(mark - entrant.Marks.begin());
            }
        }
        length_ = std::max(length_, static_cast<std::int32_t>(entrant.Marks.size()) - 1);
        entrants_.push_back(std::move(entrant));
    }
}

bool MethodRace::move(bool forward)
{
    if (forward ? position_ == length_ : position_ == 0)
        return false;
    position_ += forward ? 1 : -1;
    for (Entrant& entrant : entrants_) {
        entrant.Changed.clear();
        const auto last = static_cast<std::int32_t>(entrant.Marks.size()) - 1;
        const std::int32_t target = entrant.Marks[static_cast<std::size_t>(std::min(position_, last))];
        while (entrant.Replay.Position() != target) {
            const std::vector<RoutePoint>& cells =
                entrant.Replay.Position() < target ? entrant.Replay.Forward() : entrant.Replay.Backward();
            entrant.Changed.insert(entrant.Changed.end(), cells.begin(), cells.end());
        }
        // A cell changed twice in one race step (the head, a cell opened and then expanded) is
        // painted once.
        if (entrant.Changed.size() > 1) {
            std::sort(entrant.Changed.begin(), entrant.Changed.end(),
                      [](RoutePoint a, RoutePoint b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
            entrant.Changed.erase(std::unique(entrant.Changed.begin(), entrant.Changed.end()), entrant.Changed.end());
        }
    }
    return true;
}

std::optional<std::int32_t> MethodRace::FirstArrival() const
{
    std::optional<std::int32_t> first;
    for (const Entrant& entrant : entrants_)
        if (entrant.Arrival && (!first || *entrant.Arrival < *first))
            first = entrant.Arrival;
    return first;
}

std::vector<std::size_t> MethodRace::FirstToArrive() const
{
    std::vector<std::size_t> first;
    const std::optional<std::int32_t> step = FirstArrival();
    for (std::size_t i = 0; step && i < entrants_.size(); ++i)
        if (entrants_[i].Arrival == step)
            first.push_back(i);
    return first;
}
