#include "search/frontier_explanation.h"

#include "search/explanation_texts.h"
#include "search/search_explanation.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>
#include <utility>

namespace {

// The method's lines, as indexes into FrontierPseudocode.
constexpr std::int32_t LinePutStart = 0;
constexpr std::int32_t LineEmpty = 1;
constexpr std::int32_t LineTake = 2;
constexpr std::int32_t LineDestination = 3;
constexpr std::int32_t LinePut = 6;

// Every English text of the frontier methods' explanation, whole sentences with numbered places
// for what varies, so that a translation may order the parts its own way: those of each method,
// then those all three share.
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
};

constexpr const char* LineDestinationText =
    "If it is the destination, stop: the route goes back from it, each cell to the one it was reached from.";
constexpr const char* LineMovesText = "Try its moves in the order left, up, right, down:";
constexpr const char* RouteOneMove =
    "The route has 1 move, back from the destination through the cells each was reached from.";
constexpr const char* RouteMoves =
    "The route has %1 moves, back from the destination through the cells each was reached from.";
constexpr const char* OneStep = "1 step";
constexpr const char* ManySteps = "%1 steps";
constexpr const char* WaitingSteps = "%1: %2";
constexpr const char* WaitingToGo = "%1: %2 to go";
constexpr const char* WaitingSum = "%1: %2 + %3 = %4";

const Texts& textsOf(SearchMethod method)
{
    static const Texts breadthFirst{
        "Put the start on the queue.",
        "If the queue is empty, stop: there is no route.",
        "Take the cell that has waited longest off the queue.",
        "skip a cell that is a wall, outside the searched area, or reached before;",
        "put any other on the queue, reached from this cell. Then go to 2.",
        "Put the start %1 on the queue; the destination is %2.",
        "%1 joins the queue, reached from %2: %3 from the start.",
        "Took %1 off the queue: it has waited longest.",
        "Took %1 off the queue: it is the destination.",
        "The queue is empty: there is no route to the destination.",
    };
    static const Texts greedy{
        "Put the start on the list, which keeps first the cells nearest the destination in a "
        "straight line.",
        "If the list is empty, stop: there is no route.",
        "Take the first cell off the list (of cells as near, the one that came first).",
        "skip a cell that is a wall, outside the searched area, or reached before;",
        "put any other on the list, reached from this cell. Then go to 2.",
        "Put the start %1 on the list; the destination is %2.",
        "%1 joins the list, reached from %2: %4 from the destination in a straight line.",
        "Took %1 off the list: nearest the destination, %4 in a straight line.",
        "Took %1 off the list: it is the destination.",
        "The list is empty: there is no route to the destination.",
    };
    static const Texts aStar{
        "Put the start on the list, which keeps first the cells with the fewest steps from the "
        "start plus the Manhattan distance to the destination.",
        "If the list is empty, stop: there is no route.",
        "Take the first cell off the list (of equal sums, the one that came first).",
        "skip a cell that is a wall, outside the searched area, taken off the list before, or "
        "waiting with as few steps;",
        "put any other on the list with its steps and that sum, reached from this cell. Then go to 2.",
        "Put the start %1 on the list; the destination is %2.",
        "%1 joins the list, reached from %2: %3 so far + %4 to go = %5.",
        "Took %1 off the list: the lowest sum, %3 so far + %4 to go = %5.",
        "Took %1 off the list: it is the destination.",
        "The list is empty: there is no route to the destination.",
    };
    switch (method) {
    case SearchMethod::GreedyBestFirst: return greedy;
    case SearchMethod::AStar: return aStar;
    default: return breadthFirst;
    }
}

std::string fill(const char* text, std::initializer_list<std::string_view> arguments)
{
    return FillText(text, arguments);
}

std::string oneDecimal(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

std::string stepsText(std::int32_t steps)
{
    return steps == 1 ? std::string(OneStep) : fill(ManySteps, {std::to_string(steps)});
}

std::string estimateText(SearchMethod method, double estimate)
{
    return method == SearchMethod::GreedyBestFirst ? oneDecimal(estimate)
                                                   : std::to_string(static_cast<std::int32_t>(estimate));
}

} // namespace

std::vector<std::string> FrontierPseudocode(SearchMethod method)
{
    const Texts& texts = textsOf(method);
    const std::vector<std::string> lines{
        texts.PutStart, texts.Empty, texts.Take, LineDestinationText, LineMovesText, texts.Skip, texts.Put,
    };
    std::vector<std::string> numbered;
    for (std::size_t i = 0; i < lines.size(); ++i)
        numbered.push_back(fill(TextOf(i == 5 || i == 6 ? ExplanationText::NestedLine : ExplanationText::NumberedLine),
                                {std::to_string(i + 1), lines[i]}));
    return numbered;
}

FrontierExplanation::FrontierExplanation(const FrontierRecord& record)
    : method_(record.Method())
    , goal_(record.Goal())
    , pseudocode_(FrontierPseudocode(record.Method()))
{
    const Texts& texts = textsOf(method_);
    Figures figures;
    std::map<std::pair<std::int32_t, std::int32_t>, bool> waiting;
    bool first = true;
    for (const FrontierRecord::Event& event : record.Events()) {
        events_.push_back({event.Kind, event.Cell, event.Steps, event.Estimate});
        const std::string cell = CellName(event.Cell);
        const std::string steps = stepsText(event.Steps);
        const std::string estimate = estimateText(method_, event.Estimate);
        const std::string sum = std::to_string(event.Steps + static_cast<std::int32_t>(event.Estimate));
        const auto key = std::make_pair(event.Cell.X, event.Cell.Y);
        ++figures.Steps;
        if (event.Kind == FrontierRecord::EventKind::Open) {
            if (first) {
                captions_.push_back(fill(texts.Started, {cell, CellName(goal_)}));
                lines_.push_back(LinePutStart);
            } else {
                captions_.push_back(fill(texts.Joins, {cell, CellName(event.From), steps, estimate, sum}));
                lines_.push_back(LinePut);
            }
            waiting[key] = true;
        } else {
            if (event.Cell == goal_) {
                captions_.push_back(fill(texts.TakenGoal, {cell}));
                lines_.push_back(LineDestination);
            } else {
                captions_.push_back(fill(texts.Taken, {cell, CellName(event.From), steps, estimate, sum}));
                lines_.push_back(LineTake);
            }
            waiting.erase(key);
            ++figures.Expanded;
        }
        first = false;
        figures.Waiting = static_cast<std::int32_t>(waiting.size());
        figures_.push_back(figures);
    }

    // A route found has a step of its own; without one, the last step leaves the list empty.
    const RoutePoints& route = record.Route();
    if (route.empty()) {
        if (!captions_.empty() && figures.Waiting == 0) {
            captions_.back() = fill(TextOf(ExplanationText::TwoSentences), {captions_.back(), texts.NoRoute});
            lines_.back() = LineEmpty;
        }
        return;
    }
    ++figures.Steps;
    const std::size_t moves = route.size() - 1;
    captions_.push_back(moves == 1 ? std::string(RouteOneMove) : fill(RouteMoves, {std::to_string(moves)}));
    lines_.push_back(LineDestination);
    figures_.push_back(figures);
}

std::string_view FrontierExplanation::CaptionAt(std::int32_t position) const
{
    if (position <= 0 || position > Length())
        return {};
    return captions_[static_cast<std::size_t>(position - 1)];
}

std::int32_t FrontierExplanation::LineAt(std::int32_t position) const
{
    if (position <= 0 || position > Length())
        return -1;
    return lines_[static_cast<std::size_t>(position - 1)];
}

FrontierExplanation::Figures FrontierExplanation::FiguresAt(std::int32_t position) const
{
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
            list[key] = {{event.Cell, event.Steps, event.Estimate}, i};
        else
            list.erase(key);
    }
    std::vector<Entry> entries;
    for (const auto& [key, entry] : list)
        entries.push_back(entry);
    const auto order = [this](const Entry& entry) {
        return std::make_tuple(ListKey(method_, entry.Cell.Cell, entry.Cell.Steps, goal_), entry.Joined);
    };
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) { return order(a) < order(b); });
    std::vector<Waiting> cells;
    for (const Entry& entry : entries)
        cells.push_back(entry.Cell);
    return cells;
}

std::string FrontierExplanation::DescribeWaiting(const Waiting& waiting) const
{
    const std::string cell = CellName(waiting.Cell);
    const auto estimate = static_cast<std::int32_t>(waiting.Estimate);
    switch (method_) {
    case SearchMethod::GreedyBestFirst:
        return fill(WaitingToGo, {cell, oneDecimal(waiting.Estimate)});
    case SearchMethod::AStar:
        return fill(WaitingSum, {cell, std::to_string(waiting.Steps), std::to_string(estimate),
                                 std::to_string(waiting.Steps + estimate)});
    default:
        return fill(WaitingSteps, {cell, stepsText(waiting.Steps)});
    }
}
