#include "search/frontier_explanation.h"

#include "search/replay_timeline.h"

#include "search/explanation_texts.h"
#include "search/search_explanation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// The method's lines, as indexes into FrontierPseudocode.
constexpr std::int32_t LinePutStart = 0;
// These indexes must follow the order of the lines in FrontierPseudocode. Indexes 4 and 5, trying
// the moves and skipping a cell, have no constant because no step is matched to them.
constexpr std::int32_t LineEmpty = 1;
constexpr std::int32_t LineTake = 2;
constexpr std::int32_t LineDestination = 3;
constexpr std::int32_t LinePut = 6;

// Every English text of the frontier methods' explanation, whole sentences with numbered places
// for what varies, so that a translation may order the parts its own way: those of each method,
// then those they all share.
struct Texts {
    const char* PutStart;     // the method's first line
    const char* Empty;        // its second
    const char* Take;         // its third
    const char* Skip;         // its sixth
    const char* Put;          // its seventh
    const char* Started;      // the caption of the start joining the list
    const char* Joins;        // a cell joining the list
    const char* Taken;        // a cell taken from it
    const char* TakenGoal;    // the destination taken from it
    const char* NoRoute;      // added to the last caption when the list ran empty
    const char* TakenTieOne;  // a cell taken from it at a tie with one other (none for a queue)
    const char* TakenTieMany; // with several others
    const char* TakenAlone;   // a cell taken from it when it was the only one there
};

constexpr const char* Context = "FrontierExplanation";
constexpr const char* LineDestinationText = VANTRELL_TEXT(
    "FrontierExplanation",
    "If it is the destination, stop: the route goes back from it, each cell to the one it was reached from.");
constexpr const char* LineMovesText = VANTRELL_TEXT("FrontierExplanation", "Try its moves in the order left, up, right, down:");
// For 1; a translation words it through the next.
constexpr const char* RouteOneMove =
    "The route has 1 move, back from the destination through the cells each was reached from.";
constexpr const char* RouteMoves = VANTRELL_COUNTED_TEXT(
    "FrontierExplanation",
    "The route has %1 moves, back from the destination through the cells each was reached from.");
constexpr const char* OneStep = "1 step"; // for 1; translated through the next
constexpr const char* ManySteps = VANTRELL_COUNTED_TEXT("FrontierExplanation", "%1 steps");
//: a waiting cell and its steps from the start ("4,3: 6 steps")
constexpr const char* WaitingSteps = VANTRELL_TEXT("FrontierExplanation", "%1: %2");
constexpr const char* WaitingToGo = VANTRELL_TEXT("FrontierExplanation", "%1: %2 to go");
constexpr const char* WaitingSum = VANTRELL_TEXT("FrontierExplanation", "%1: %2 + %3 = %4");
// A* on grass: a waiting cell reached again by fewer steps; %6 its sum before.
constexpr const char* Rejoins = VANTRELL_TEXT(
    "FrontierExplanation",
    "%1 joins the list again with fewer steps, reached now from %2: %3 so far + %4 to go = %5, in place of %6.");
// A* on costs: a waiting cell reached again more cheaply; %6 its sum before. (The uniform-cost
// search never reaches a waiting cell more cheaply: a step costs what the cell it enters costs,
// whichever way it comes, and the list is taken in the order of cost.)
constexpr const char* RejoinsCheaper = VANTRELL_TEXT(
    "FrontierExplanation",
    "%1 joins the list again at a lower cost, reached now from %2: cost %3 so far + %4 to go = %5, in place of %6.");
// A* (uniform cost): the destination taken at a tie (a greedy search has none there), after the caption.
constexpr const char* GoalSumTie = VANTRELL_TEXT("FrontierExplanation", "%1 had the same sum, %3; %2 joined the list first.");
constexpr const char* GoalCostTie = VANTRELL_TEXT("FrontierExplanation", "%1 had the same cost, %3; %2 joined the list first.");
// After the route's caption, on a maze with ground other than grass (and always for uniform cost).
constexpr const char* RouteCostText = VANTRELL_TEXT("FrontierExplanation", "Its cost is %1.");
//: a waiting cell and its cost from the start ("4,3: cost 7")
constexpr const char* WaitingCost = VANTRELL_TEXT("FrontierExplanation", "%1: cost %2");

const Texts& textsOf(SearchMethod method, bool weighted)
{
    static const Texts breadthFirst{
        VANTRELL_TEXT("FrontierExplanation", "Put the start on the queue."),
        VANTRELL_TEXT("FrontierExplanation", "If the queue is empty, stop: there is no route."),
        VANTRELL_TEXT("FrontierExplanation", "Take the cell that has waited longest off the queue."),
        VANTRELL_TEXT("FrontierExplanation", "skip a cell that is a wall, outside the searched area, or reached before;"),
        VANTRELL_TEXT("FrontierExplanation", "put any other on the queue, reached from this cell. Then go to 2."),
        VANTRELL_TEXT("FrontierExplanation", "Put the start %1 on the queue; the destination is %2."),
        VANTRELL_TEXT("FrontierExplanation", "%1 joins the queue, reached from %2: %3 from the start."),
        VANTRELL_TEXT("FrontierExplanation", "Took %1 off the queue: it has waited longest."),
        VANTRELL_TEXT("FrontierExplanation", "Took %1 off the queue: it is the destination."),
        VANTRELL_TEXT("FrontierExplanation", "The queue is empty: there is no route to the destination."),
        nullptr,
        nullptr,
        VANTRELL_TEXT("FrontierExplanation", "Took %1 off the queue: the only cell on it."),
    };
    static const Texts greedy{
        VANTRELL_TEXT("FrontierExplanation",
                      "Put the start on the list, which keeps first the cells nearest the destination in a "
                      "straight line."),
        VANTRELL_TEXT("FrontierExplanation", "If the list is empty, stop: there is no route."),
        VANTRELL_TEXT("FrontierExplanation",
                      "Take the first cell off the list; of cells equally near, the one that joined the list first."),
        VANTRELL_TEXT("FrontierExplanation", "skip a cell that is a wall, outside the searched area, or reached before;"),
        VANTRELL_TEXT("FrontierExplanation", "put any other on the list, reached from this cell. Then go to 2."),
        VANTRELL_TEXT("FrontierExplanation", "Put the start %1 on the list; the destination is %2."),
        VANTRELL_TEXT("FrontierExplanation", "%1 joins the list, reached from %2: %4 from the destination in a straight line."),
        VANTRELL_TEXT("FrontierExplanation", "Took %1 off the list: nearest the destination, %4 in a straight line."),
        VANTRELL_TEXT("FrontierExplanation", "Took %1 off the list: it is the destination."),
        VANTRELL_TEXT("FrontierExplanation", "The list is empty: there is no route to the destination."),
        //: %6 the one other cell as near
        VANTRELL_TEXT("FrontierExplanation",
                      "Took %1 off the list: nearest the destination, %4 in a straight line, and %6 is as near; "
                      "%1 joined the list first."),
        //: %6 the other cells as near ("4,3 and 3,4")
        VANTRELL_TEXT("FrontierExplanation",
                      "Took %1 off the list: nearest the destination, %4 in a straight line, and %6 are as near; "
                      "%1 joined the list first."),
        VANTRELL_TEXT("FrontierExplanation",
                      "Took %1 off the list: the only cell on it, %4 from the destination in a straight line."),
    };
    static const Texts aStar{
        VANTRELL_TEXT("FrontierExplanation",
                      "Put the start on the list, which keeps first the cells with the fewest steps from the "
                      "start plus the Manhattan distance to the destination."),
        VANTRELL_TEXT("FrontierExplanation", "If the list is empty, stop: there is no route."),
        VANTRELL_TEXT("FrontierExplanation",
                      "Take the first cell off the list; of cells with equal sums, the one that joined the list first."),
        VANTRELL_TEXT("FrontierExplanation",
                      "skip a cell that is a wall, outside the searched area, taken off the list before, or "
                      "waiting with as few steps;"),
        VANTRELL_TEXT("FrontierExplanation", "put any other on the list with its steps and that sum, reached from this cell. Then go to 2."),
        VANTRELL_TEXT("FrontierExplanation", "Put the start %1 on the list; the destination is %2."),
        VANTRELL_TEXT("FrontierExplanation", "%1 joins the list, reached from %2: %3 so far + %4 to go = %5."),
        VANTRELL_TEXT("FrontierExplanation", "Took %1 off the list: the lowest sum, %3 so far + %4 to go = %5."),
        VANTRELL_TEXT("FrontierExplanation", "Took %1 off the list: it is the destination."),
        VANTRELL_TEXT("FrontierExplanation", "The list is empty: there is no route to the destination."),
        //: %6 the one other cell with the same sum %5
        VANTRELL_TEXT("FrontierExplanation",
                      "Took %1 off the list: the lowest sum, %3 so far + %4 to go = %5; %6 has %5 too; %1 joined "
                      "the list first."),
        //: %6 the other cells with the same sum %5 ("4,3 and 3,4")
        VANTRELL_TEXT("FrontierExplanation",
                      "Took %1 off the list: the lowest sum, %3 so far + %4 to go = %5; %6 have %5 too; %1 joined "
                      "the list first."),
        VANTRELL_TEXT("FrontierExplanation", "Took %1 off the list: the only cell on it, %3 so far + %4 to go = %5."),
    };
    // On a maze with ground other than grass the lines say how each method treats costs: the
    // breadth-first and greedy searches pass them by, A* and uniform cost order by them.
    static const Texts breadthFirstWeighted = [] {
        Texts texts = breadthFirst;
        texts.PutStart = VANTRELL_TEXT("FrontierExplanation",
                                       "Put the start on the queue; the queue counts moves and ignores what the ground costs.");
        return texts;
    }();
    static const Texts greedyWeighted = [] {
        Texts texts = greedy;
        texts.PutStart = VANTRELL_TEXT("FrontierExplanation",
                                       "Put the start on the list, which keeps first the cells nearest the destination in a "
                                       "straight line and ignores what the ground costs.");
        return texts;
    }();
    static const Texts aStarWeighted{
        VANTRELL_TEXT("FrontierExplanation",
                      "Put the start on the list, which keeps first the cells with the lowest cost from the start plus "
                      "the Manhattan distance to the destination times the cheapest step's cost, never more than the "
                      "cost left, so the route found is a cheapest one."),
        aStar.Empty,
        aStar.Take,
        VANTRELL_TEXT("FrontierExplanation",
                      "skip a cell that is a wall, outside the searched area, taken off the list before, or "
                      "waiting at as low a cost;"),
        VANTRELL_TEXT("FrontierExplanation",
                      "put any other on the list with its cost so far (what entering it costs added) and that sum, "
                      "reached from this cell. Then go to 2."),
        aStar.Started,
        VANTRELL_TEXT("FrontierExplanation", "%1 joins the list, reached from %2: cost %3 so far + %4 to go = %5."),
        VANTRELL_TEXT("FrontierExplanation", "Took %1 off the list: the lowest sum, cost %3 so far + %4 to go = %5."),
        aStar.TakenGoal,
        aStar.NoRoute,
        //: %6 the one other cell with the same sum %5
        VANTRELL_TEXT("FrontierExplanation",
                      "Took %1 off the list: the lowest sum, cost %3 so far + %4 to go = %5; %6 has %5 too; %1 joined "
                      "the list first."),
        //: %6 the other cells with the same sum %5 ("4,3 and 3,4")
        VANTRELL_TEXT("FrontierExplanation",
                      "Took %1 off the list: the lowest sum, cost %3 so far + %4 to go = %5; %6 have %5 too; %1 joined "
                      "the list first."),
        VANTRELL_TEXT("FrontierExplanation", "Took %1 off the list: the only cell on it, cost %3 so far + %4 to go = %5."),
    };
    static const Texts uniformCost{
        VANTRELL_TEXT("FrontierExplanation",
                      "Put the start on the list, which keeps first the cells with the lowest cost from the start, "
                      "each step costing what the cell it enters costs."),
        aStar.Empty,
        VANTRELL_TEXT("FrontierExplanation",
                      "Take the first cell off the list; of cells with equal costs, the one that joined the list first."),
        aStarWeighted.Skip,
        VANTRELL_TEXT("FrontierExplanation",
                      "put any other on the list with its cost so far (what entering it costs added), reached from "
                      "this cell. Then go to 2."),
        aStar.Started,
        VANTRELL_TEXT("FrontierExplanation", "%1 joins the list, reached from %2: cost %3 from the start."),
        VANTRELL_TEXT("FrontierExplanation", "Took %1 off the list: the lowest cost from the start, %3."),
        aStar.TakenGoal,
        aStar.NoRoute,
        //: %6 the one other cell with the same cost %3
        VANTRELL_TEXT("FrontierExplanation",
                      "Took %1 off the list: the lowest cost from the start, %3; %6 has %3 too; %1 joined the list "
                      "first."),
        //: %6 the other cells with the same cost %3 ("4,3 and 3,4")
        VANTRELL_TEXT("FrontierExplanation",
                      "Took %1 off the list: the lowest cost from the start, %3; %6 have %3 too; %1 joined the list "
                      "first."),
        VANTRELL_TEXT("FrontierExplanation", "Took %1 off the list: the only cell on it, cost %3 from the start."),
    };
    switch (method) {
    case SearchMethod::GreedyBestFirst: return weighted ? greedyWeighted : greedy;
    case SearchMethod::AStar: return weighted ? aStarWeighted : aStar;
    case SearchMethod::UniformCost: return uniformCost;
    default: return weighted ? breadthFirstWeighted : breadthFirst;
    }
}

std::string fill(const Wording& w, const char* text, std::initializer_list<std::string_view> arguments)
{
    return FillText(w.Text(Context, text), arguments);
}

} // namespace

std::string StraightLineText(std::int64_t squared, const Wording& w)
{
    // One decimal where that tells the distance from those of the squares next to it; more where
    // it does not. Rounding keeps the order, so two different distances never show alike.
    const auto root = [](std::int64_t s) { return std::sqrt(static_cast<double>(std::max<std::int64_t>(s, 0))); };
    int decimals = 1;
    for (; decimals < 9; ++decimals) {
        const std::string text = w.Decimal(root(squared), decimals);
        if ((squared == 0 || text != w.Decimal(root(squared - 1), decimals))
            && text != w.Decimal(root(squared + 1), decimals))
            break;
    }
    return w.Decimal(root(squared), decimals);
}

namespace {

std::int64_t squaredDistance(RoutePoint cell, RoutePoint goal)
{
    return ListKey(SearchMethod::GreedyBestFirst, cell, 0, goal);
}

std::string stepsText(const Wording& w, std::int32_t steps)
{
    // The count is passed for the singular too, although the English "1 step" has no place for it,
    // since a translation goes through the form that has %1.
    return FillText(w.Counted(Context, OneStep, ManySteps, steps), {std::to_string(steps)});
}

std::string estimateText(const Wording& w, SearchMethod method, RoutePoint cell, RoutePoint goal, double estimate)
{
    return method == SearchMethod::GreedyBestFirst ? StraightLineText(squaredDistance(cell, goal), w)
                                                   : std::to_string(static_cast<std::int32_t>(estimate));
}

// Names of cells as a list: "4,3", "4,3 and 3,4", "4,3, 3,4 and 5,2".
std::string cellList(const Wording& w, const std::vector<RoutePoint>& cells)
{
    std::vector<std::string> names;
    for (const RoutePoint cell : cells)
        names.push_back(CellName(w, cell));
    const auto join = [&w](ExplanationText text, const std::string& a, const std::string& b) {
        return FillText(w.Text(ExplanationContext, TextOf(text)), {a, b});
    };
    if (names.empty())
        return {};
    std::string head = names.front();
    for (std::size_t i = 1; i + 1 < names.size(); ++i)
        head = join(ExplanationText::ListHead, head, names[i]);
    return names.size() == 1 ? head : join(ExplanationText::ListOfTwo, head, names.back());
}

} // namespace

std::vector<std::string> FrontierPseudocode(SearchMethod method, const Wording& w, bool weighted)
{
    const Texts& texts = textsOf(method, weighted);
    const std::vector<std::string> lines{
        texts.PutStart, texts.Empty, texts.Take, LineDestinationText, LineMovesText, texts.Skip, texts.Put,
    };
    std::vector<std::string> numbered;
    for (std::size_t i = 0; i < lines.size(); ++i)
        numbered.push_back(FillText(
            w.Text(ExplanationContext,
                   TextOf(i == 5 || i == 6 ? ExplanationText::NestedLine : ExplanationText::NumberedLine)),
            {std::to_string(i + 1), w.Text(Context, lines[i].c_str())}));
    return numbered;
}

FrontierExplanation::FrontierExplanation(const FrontierRecord& record, const Wording& w)
    : method_(record.Method())
    , goal_(record.Goal())
    , weighted_(record.Weighted())
    , pseudocode_(FrontierPseudocode(record.Method(), w, record.Weighted()))
{
    const Texts& texts = textsOf(method_, weighted_);
    // What the captions give as the way so far: the cost where the list orders by it and steps
    // and costs differ (uniform cost always, whose every text speaks of costs), else the steps.
    const bool saysCost = method_ == SearchMethod::UniformCost || (weighted_ && ListWeighsCosts(method_));
    Figures figures;
    // The cells waiting, with what the list orders them by, when each joined (for the ties) and
    // the steps and sum they joined with (for a cell that joins again).
    struct Entry {
        std::int64_t Key;
        std::size_t Joined;
        std::int32_t Steps;
        std::int32_t Sum;
    };
    std::map<std::pair<std::int32_t, std::int32_t>, Entry> waiting;
    // A caption for each step of the replay's timeline: one for each event, then the route's.
    const std::vector<ReplayStep> timeline = ReplayTimeline(record);
    bool first = true;
    std::size_t index = 0;
    for (; index < timeline.size() && IsSearchStep(timeline[index]);) {
        const FrontierRecord::Event& event = record.Events()[index];
        events_.push_back({event.Kind, event.Cell, event.Steps, event.Cost, event.Estimate});
        const std::string cell = CellName(w, event.Cell);
        const std::string steps = saysCost ? std::to_string(event.Cost) : stepsText(w, event.Steps);
        const std::string estimate = estimateText(w, method_, event.Cell, goal_, event.Estimate);
        const std::int32_t sumValue = event.Cost + static_cast<std::int32_t>(event.Estimate);
        const std::string sum = std::to_string(sumValue);
        const auto key = std::make_pair(event.Cell.X, event.Cell.Y);
        const std::int64_t listKey = ListKey(method_, event.Cell, event.Cost, goal_);
        ++figures.Steps;
        if (event.Kind == FrontierRecord::EventKind::Open) {
            const auto before = waiting.find(key);
            if (first) {
                captions_.push_back(fill(w, texts.Started, {cell, CellName(w, goal_)}));
                lines_.push_back(LinePutStart);
            } else if (before != waiting.end()) {
                const char* text = saysCost ? RejoinsCheaper : Rejoins;
                captions_.push_back(fill(w, text, {cell, CellName(w, event.From), steps, estimate, sum,
                                                   std::to_string(before->second.Sum)}));
                lines_.push_back(LinePut);
            } else {
                captions_.push_back(fill(w, texts.Joins, {cell, CellName(w, event.From), steps, estimate, sum}));
                lines_.push_back(LinePut);
            }
            waiting[key] = {listKey, index, event.Steps, sumValue};
        } else {
            // The cells as near (as low a sum) as the one taken, which joined after it: the tie
            // the list's rule broke.
            std::vector<std::pair<std::size_t, RoutePoint>> tiedByJoining;
            if (!ListIsQueue(method_))
                for (const auto& [at, entry] : waiting)
                    if (at != key && entry.Key == listKey)
                        tiedByJoining.push_back({entry.Joined, {at.first, at.second}});
            std::sort(tiedByJoining.begin(), tiedByJoining.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<RoutePoint> tied;
            for (const auto& [joined, at] : tiedByJoining)
                tied.push_back(at);
            const std::string others = cellList(w, tied);
            if (event.Cell == goal_) {
                std::string caption = fill(w, texts.TakenGoal, {cell});
                if (!tied.empty())
                    caption = FillText(
                        w.Text(ExplanationContext, TextOf(ExplanationText::TwoSentences)),
                        {caption, fill(w, method_ == SearchMethod::UniformCost ? GoalCostTie : GoalSumTie,
                                       {others, cell, sum})});
                captions_.push_back(std::move(caption));
                lines_.push_back(LineDestination);
            } else {
                // "Nearest", "lowest" and "waited longest" compare a cell with others: alone on the
                // list, it is taken for being the only one there.
                const char* text = waiting.size() == 1 ? texts.TakenAlone
                    : tied.empty()                     ? texts.Taken
                    : tied.size() == 1                 ? texts.TakenTieOne
                                                       : texts.TakenTieMany;
                captions_.push_back(fill(w, text, {cell, CellName(w, event.From), steps, estimate, sum, others}));
                lines_.push_back(LineTake);
            }
            waiting.erase(key);
            ++figures.Expanded;
        }
        first = false;
        ++index;
        figures.Waiting = static_cast<std::int32_t>(waiting.size());
        figures_.push_back(figures);
    }

    // A route found has a step of its own; without one, the last step leaves the list empty.
    const RoutePoints& route = record.Route();
    if (index == timeline.size()) {
        if (!captions_.empty() && figures.Waiting == 0) {
            captions_.back() = FillText(w.Text(ExplanationContext, TextOf(ExplanationText::TwoSentences)),
                                        {captions_.back(), w.Text(Context, texts.NoRoute)});
            lines_.back() = LineEmpty;
        }
        return;
    }
    ++figures.Steps;
    const std::size_t moves = route.size() - 1;
    std::string routeCaption =
        FillText(w.Counted(Context, RouteOneMove, RouteMoves, static_cast<std::int64_t>(moves)), {std::to_string(moves)});
    // The destination's cost is the route's: the route goes back the way the destination was reached.
    if ((weighted_ || method_ == SearchMethod::UniformCost) && index > 0)
        routeCaption = FillText(w.Text(ExplanationContext, TextOf(ExplanationText::TwoSentences)),
                                {routeCaption, fill(w, RouteCostText, {std::to_string(record.Events()[index - 1].Cost)})});
    captions_.push_back(std::move(routeCaption));
    lines_.push_back(LineDestination);
    figures_.push_back(figures);
}

std::string_view FrontierExplanation::CaptionAt(std::int32_t position) const
{
    return StepCaption(captions_, position);
}

std::int32_t FrontierExplanation::LineAt(std::int32_t position) const
{
    return StepLine(lines_, position);
}

FrontierExplanation::Figures FrontierExplanation::FiguresAt(std::int32_t position) const
{
    // Indexed by the position itself, without the minus one used for captions and lines, so
    // figures_ needs an entry for position 0 too. Positions out of range take the nearest end.
    return figures_[static_cast<std::size_t>(std::clamp(position, 0, Length()))];
}

std::vector<FrontierExplanation::Waiting> FrontierExplanation::WaitingAt(std::int32_t position) const
{
    // The list as the events up to the position leave it; a cell opened again keeps only its
    // latest place. Each cell remembers when it joined, for the ties.
    struct Entry {
        Waiting Cell;
        std::size_t Joined;
    };
    std::map<std::pair<std::int32_t, std::int32_t>, Entry> list;
    const auto events = static_cast<std::size_t>(std::clamp(position, 0, static_cast<std::int32_t>(events_.size())));
    for (std::size_t i = 0; i < events; ++i) {
        const Event& event = events_[i];
        const auto key = std::make_pair(event.Cell.X, event.Cell.Y);
        if (event.Kind == FrontierRecord::EventKind::Open)
            list[key] = {{event.Cell, event.Steps, event.Estimate, event.Cost}, i};
        else
            list.erase(key);
    }
    std::vector<Entry> entries;
    for (const auto& [key, entry] : list)
        entries.push_back(entry);
    struct Placed {
        std::int64_t Key;
        std::size_t Serial;
    };
    const auto placeOf = [this](const Entry& entry) {
        return Placed{ListKey(method_, entry.Cell.Cell, entry.Cell.Cost, goal_), entry.Joined};
    };
    std::sort(entries.begin(), entries.end(),
              [&](const Entry& a, const Entry& b) { return TakenBefore(placeOf(a), placeOf(b)); });
    std::vector<Waiting> cells;
    for (const Entry& entry : entries)
        cells.push_back(entry.Cell);
    return cells;
}

std::string FrontierExplanation::DescribeWaiting(const Waiting& waiting, const Wording& w) const
{
    const std::string cell = CellName(w, waiting.Cell);
    const auto estimate = static_cast<std::int32_t>(waiting.Estimate);
    switch (method_) {
    case SearchMethod::GreedyBestFirst:
        return fill(w, WaitingToGo, {cell, StraightLineText(squaredDistance(waiting.Cell, goal_), w)});
    case SearchMethod::AStar:
        return fill(w, WaitingSum, {cell, std::to_string(waiting.Cost), std::to_string(estimate),
                                 std::to_string(waiting.Cost + estimate)});
    case SearchMethod::UniformCost:
        return fill(w, WaitingCost, {cell, std::to_string(waiting.Cost)});
    default:
        return fill(w, WaitingSteps, {cell, stepsText(w, waiting.Steps)});
    }
}
