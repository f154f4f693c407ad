#include "search/search_questions.h"

#include "search/grid_moves.h"
#include "search/path_search.h"
#include "search/replay_timeline.h"
#include "search/search_region.h"

#include <algorithm>

namespace {

constexpr SearchRecord::MoveOrder FixedOrder = AllGridMoves;

// The order the distance ordering gives the moves at a cell, as the search computes it.
SearchRecord::MoveOrder orderByDistance(RoutePoint cell, RoutePoint goal)
{
    std::int32_t indexes[4];
    OrderMovesByDistance(MoveColumnSteps.data(), MoveRowSteps.data(), cell, goal, indexes);
    SearchRecord::MoveOrder order{};
    for (std::size_t pass = 0; pass < 4; ++pass)
        order[pass] = static_cast<SearchRecord::Move>(indexes[pass]);
    return order;
}

// Which cells the depth-first search has entered so far: a flag for each cell of a box that holds
// every cell of the record with a margin of one, so that any neighbour of a recorded cell can be
// asked about.
class EnteredCells {
public:
    EnteredCells(const std::vector<ReplayStep>& steps, const SearchRegion& region)
        : width_(region.Width), height_(region.Height)
    {
        for (const ReplayStep& step : steps) {
            width_ = std::max(width_, step.Cell.X + 1);
            height_ = std::max(height_, step.Cell.Y + 1);
        }
        width_ += 2;
        height_ += 2;
        flags_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), false);
    }

    bool Has(RoutePoint cell) const
    {
        const std::int32_t x = cell.X + 1;
        const std::int32_t y = cell.Y + 1;
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return false;
        return flags_[indexOf(x, y)];
    }
    void Add(RoutePoint cell) { flags_[indexOf(cell.X + 1, cell.Y + 1)] = true; }

private:
    std::size_t indexOf(std::int32_t x, std::int32_t y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)
            + static_cast<std::size_t>(x);
    }

    std::int32_t width_;
    std::int32_t height_;
    std::vector<bool> flags_;
};

// A cell on the search's stack, with the index of the step that entered it: where the record keeps
// the order of moves tried there.
struct StackedCell {
    RoutePoint Cell;
    std::size_t EnterStep;
};

struct WaitingCell {
    std::int64_t Key;
    std::uint32_t Serial; // the order of the cell's latest joining
    RoutePoint Cell;
};

std::int64_t squaredDistance(RoutePoint cell, RoutePoint goal)
{
    const std::int64_t dx = std::int64_t{cell.X} - goal.X;
    const std::int64_t dy = std::int64_t{cell.Y} - goal.Y;
    return dx * dx + dy * dy;
}

} // namespace

std::vector<SearchQuestion> DepthFirstQuestions(const SearchRecord& record, const TMazeWorld& world)
{
    std::vector<SearchQuestion> questions;
    // Positions count the steps of the replay's timeline; those of the loop elimination ask nothing.
    std::vector<ReplayStep> steps = ReplayTimeline(record);
    steps.erase(std::find_if(steps.begin(), steps.end(), [](const ReplayStep& step) { return !IsSearchStep(step); }),
                steps.end());
    if (steps.empty())
        return questions;

    const SearchRegion region = SearchRegion::Of(world);
    const SearchRecord::Setup& setup = record.SearchSetup();
    // The order of moves at a cell: as the record kept it, or as the settings give it.
    const auto orderAt = [&](const StackedCell& head) {
        if (const auto kept = record.OrderAt(head.EnterStep))
            return *kept;
        return setup.DistanceOrdering ? orderByDistance(head.Cell, setup.Goal) : FixedOrder;
    };

    EnteredCells entered(steps, region);
    std::vector<StackedCell> stack;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const ReplayStep& step = steps[i];
        const RoutePoint cell = step.Cell;
        if (stack.empty()) {
            // The start: entered before the search makes any choice.
            entered.Add(cell);
            stack.push_back({cell, i});
            continue;
        }
        const StackedCell head = stack.back();
        const SearchRecord::MoveOrder order = orderAt(head);
        SearchQuestion question{static_cast<std::int32_t>(i), SearchQuestion::Kind::Enter, cell, {}, {}};
        if (step.What == ReplayStep::Kind::Enter) {
            for (const SearchRecord::Move move : order) {
                const RoutePoint next = Neighbour(head.Cell, move);
                if (region.MayEnter(world, next.X, next.Y) && !entered.Has(next))
                    question.Candidates.push_back(next);
            }
            if (setup.DistanceOrdering) {
                const std::int64_t nearest = squaredDistance(cell, setup.Goal);
                for (const RoutePoint candidate : question.Candidates)
                    if (candidate != cell && squaredDistance(candidate, setup.Goal) == nearest)
                        question.Tied.push_back(candidate);
            }
            if (question.Candidates.size() >= 2)
                questions.push_back(std::move(question));
            entered.Add(cell);
            stack.push_back({cell, i});
        } else {
            stack.pop_back();
            if (stack.empty())
                break; // the start never backs out; a record that says so asks nothing more
            question.What = SearchQuestion::Kind::BackOut;
            question.Answer = stack.back().Cell;
            for (const SearchRecord::Move move : order) {
                const RoutePoint next = Neighbour(head.Cell, move);
                if (entered.Has(next))
                    question.Candidates.push_back(next);
            }
            if (question.Candidates.size() >= 2)
                questions.push_back(std::move(question));
        }
    }
    return questions;
}

std::vector<SearchQuestion> FrontierQuestions(const FrontierRecord& record)
{
    std::vector<SearchQuestion> questions;
    const SearchMethod method = record.Method();
    // The list in the order the search takes from it; a cell opened again leaves its old place.
    std::vector<WaitingCell> waiting;
    std::uint32_t serial = 0;
    const std::vector<FrontierRecord::Event>& events = record.Events();
    const std::vector<ReplayStep> timeline = ReplayTimeline(record);
    for (std::size_t i = 0; i < timeline.size() && IsSearchStep(timeline[i]); ++i) {
        const FrontierRecord::Event& event = events[i];
        const auto at = std::find_if(waiting.begin(), waiting.end(),
                                     [&](const WaitingCell& w) { return w.Cell == event.Cell; });
        if (event.Kind == FrontierRecord::EventKind::Open) {
            if (at != waiting.end())
                waiting.erase(at);
            const WaitingCell joining{ListKey(method, event.Cell, event.Cost, record.Goal()), serial++, event.Cell};
            waiting.insert(std::upper_bound(waiting.begin(), waiting.end(), joining, TakenBefore<WaitingCell>),
                           joining);
            continue;
        }
        if (waiting.size() >= 2) {
            SearchQuestion question{static_cast<std::int32_t>(i), SearchQuestion::Kind::Take,
                                    event.Cell, {}, {}};
            question.Candidates.reserve(waiting.size());
            for (const WaitingCell& w : waiting) {
                question.Candidates.push_back(w.Cell);
                if (!ListIsQueue(method) && w.Cell != event.Cell && w.Key == waiting.front().Key)
                    question.Tied.push_back(w.Cell);
            }
            questions.push_back(std::move(question));
        }
        if (at != waiting.end())
            waiting.erase(at);
    }
    return questions;
}

std::vector<SearchQuestion> QuestionsOf(const MethodRecord& record, const TMazeWorld& world)
{
    if (const auto* frontier = std::get_if<FrontierRecord>(&record))
        return FrontierQuestions(*frontier);
    return DepthFirstQuestions(std::get<SearchRecord>(record), world);
}

const SearchQuestion* QuestionAt(const std::vector<SearchQuestion>& questions, std::int32_t position)
{
    const auto at = std::lower_bound(
        questions.begin(), questions.end(), position,
        [](const SearchQuestion& question, std::int32_t step) { return question.Step < step; });
    if (at == questions.end() || at->Step != position)
        return nullptr;
    return &*at;
}
