#include "search/search_explanation.h"

#include "search/explanation_texts.h"
#include "search/grid_moves.h"
#include "search/replay_timeline.h"

#include <algorithm>
#include <span>

namespace {

using Text = ExplanationText;
using Move = SearchRecord::Move;
using Mark = SearchExplanation::Mark;
using Reason = SearchExplanation::Reason;
using CellMove = SearchExplanation::CellMove;

// The arguments are only views. Strings built inside the braces of a call live until that call's
// full expression ends, which is long enough because the result is a string of its own.
std::string fill(const Wording& w, Text text, std::initializer_list<std::string_view> arguments)
{
    return FillText(w.Text(ExplanationContext, TextOf(text)), arguments);
}

// A text that counts: one for 1, many otherwise, or the translation's form for the count.
std::string counted(const Wording& w, Text one, Text many, std::int64_t count,
                    std::initializer_list<std::string_view> arguments)
{
    return FillText(w.Counted(ExplanationContext, TextOf(one), TextOf(many), count), arguments);
}

std::string twoSentences(const Wording& w, const std::string& first, const std::string& second)
{
    return fill(w, Text::TwoSentences, {first, second});
}

// Items joined one after the other by the given text ("%1, %2").
std::string joined(const Wording& w, const std::vector<std::string>& items, Text join)
{
    // A single item comes back as it is, without the joining text, and an empty list gives an
    // empty string.
    std::string text = items.empty() ? std::string() : items.front();
    for (std::size_t i = 1; i < items.size(); ++i)
        text = fill(w, join, {text, items[i]});
    return text;
}

// "left", "left and up", "left, up and down".
std::string listOf(const Wording& w, const std::vector<std::string>& items)
{
    // With fewer than two items there is no pair for ListOfTwo, and taking the last item off an
    // empty list would be invalid. joined() covers both cases.
    if (items.size() < 2)
        return joined(w, items, Text::ListHead);
    const std::vector<std::string> head(items.begin(), items.end() - 1);
    return fill(w, Text::ListOfTwo, {joined(w, head, Text::ListHead), items.back()});
}

// Why the given moves were not taken, grouped by reason in the order the moves were tried: "left
// is on the path, up and down are walls". A move taken and backed out of led to a dead end.
std::string reasonsOf(const Wording& w, const std::vector<CellMove>& moves)
{
    struct Group {
        Reason Why;
        std::int32_t Code;
        std::vector<std::string> Moves;
    };
    // A plain list searched from the front keeps the groups in the order their first move was
    // tried, which a sorted container would lose.
    std::vector<Group> groups;
    for (const CellMove& move : moves) {
        if (move.State == Mark::ToTry || move.State == Mark::Taken)
            continue;
        // The event of a move backed out of carries no reason of its own (None), so the reason is
        // supplied here. That also puts it in the same group as a move refused because its cell
        // was already a dead end.
        const Reason why = move.State == Mark::BackedOut ? Reason::DeadEnd : move.Why;
        // The value matters only for blocked cells: two moves blocked by values 5 and 7 make two
        // clauses, while two walls always share one.
        const std::int32_t code = why == Reason::Blocked ? move.Code : 0;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& g) { return g.Why == why && g.Code == code; });
        if (group == groups.end())
            group = groups.insert(groups.end(), Group{why, code, {}});
        group->Moves.push_back(MoveName(w, move.Direction));
    }
    std::vector<std::string> clauses;
    for (const Group& group : groups) {
        // Singular or plural follows the number of moves in this group, not the number of groups.
        const bool one = group.Moves.size() == 1;
        Text text = Text::OnPathOne;
        switch (group.Why) {
        case Reason::None:
        case Reason::OnPath: text = one ? Text::OnPathOne : Text::OnPathMany; break;
        case Reason::DeadEnd: text = one ? Text::DeadEndOne : Text::DeadEndMany; break;
        case Reason::Wall: text = one ? Text::WallOne : Text::WallMany; break;
        case Reason::Blocked: text = one ? Text::BlockedOne : Text::BlockedMany; break;
        case Reason::OutsideRegion:
            text = one ? Text::OutsideRegionOne : Text::OutsideRegionMany;
            break;
        case Reason::OutsideGrid: text = one ? Text::OutsideGridOne : Text::OutsideGridMany; break;
        }
        clauses.push_back(fill(w, text, {listOf(w, group.Moves), std::to_string(group.Code)}));
    }
    return joined(w, clauses, Text::ClauseList);
}

// Drops the moves still to try, so that a sentence about a cell lists only what the search has
// done there. Taken moves stay in; reasonsOf() passes over them.
std::vector<CellMove> triedOf(const SearchExplanation::CellMoves& moves)
{
    std::vector<CellMove> tried;
    for (const CellMove& move : moves)
        if (move.State != Mark::ToTry)
            tried.push_back(move);
    return tried;
}

// The method's lines and where each kind of step is among them.
struct Method {
    std::vector<std::string> Lines;
    // These are indexes from 0 into Lines, while the number printed in a line is its index plus
    // one.
    std::int32_t Start = 0;
    std::int32_t Stop = 0;
    std::int32_t Enter = 0;
    std::int32_t NoRoute = 0;
    std::int32_t Back = 0;
    // Pass and Repeat stay -1 when the method has no loop elimination, since their lines are then
    // not added.
    std::int32_t Pass = -1;
    std::int32_t Repeat = -1;
};

// Builds the lines in reading order and notes the index of those a step can carry out. Both
// settings change the numbering, so indexes must come from here and not be written as constants:
// Enter is index 6 with distance ordering and 5 without it.
Method methodFor(const Wording& w, bool distanceOrdering, bool loopElimination)
{
    Method method;
    // Appends one line and returns its index. The body is filled first and then wrapped with its
    // number, so the numbers follow from the order of the calls below.
    const auto add = [&w, &method](Text text, bool nested, const std::string& argument = {}) {
        const auto index = static_cast<std::int32_t>(method.Lines.size());
        const std::string body = fill(w, text, {argument});
        method.Lines.push_back(fill(w, nested ? Text::NestedLine : Text::NumberedLine,
                                    {std::to_string(index + 1), body}));
        return index;
    };
    method.Start = add(Text::LineStart, false);
    method.Stop = add(Text::LineStop, false);
    if (distanceOrdering)
        add(Text::LineOrderByDistance, false);
    // Kept because the Back line refers to it by its printed number: 4 with distance ordering, 3
    // without.
    const std::int32_t tryLine
        = add(distanceOrdering ? Text::LineTryInThatOrder : Text::LineTryInFixedOrder, false);
    add(Text::LineSkipBlocked, true);
    add(Text::LineSkipEntered, true);
    // The argument is the printed number of the Stop line, which the text of this line refers to.
    method.Enter = add(Text::LineEnter, true, std::to_string(method.Stop + 1));
    add(Text::LineNoMoveLeft, false);
    method.NoRoute = add(Text::LineNoRoute, true);
    method.Back = add(Text::LineBack, true, std::to_string(tryLine + 1));
    if (loopElimination) {
        method.Pass = add(Text::LinePass, false);
        method.Repeat = add(Text::LineRepeatPass, false);
    }
    return method;
}

using Detour = SearchRecord::Detour;

// A single detour gets a sentence of its own, counted by its cells. Otherwise the sentence gives
// totals and a list: detours of 2 and 4 cells are reported as 2 detours and 6 cells, followed by
// one item for each.
std::string passCaption(const Wording& w, std::int32_t pass, const std::vector<Detour>& detours)
{
    const std::string number = std::to_string(pass);
    if (detours.size() == 1) {
        const Detour& detour = detours.front();
        return counted(w, Text::PassOneCutOneCell, Text::PassOneCut, detour.Cells,
                       {number, CellName(w, detour.From), CellName(w, detour.To), std::to_string(detour.Cells)});
    }
    std::vector<std::string> items;
    std::int32_t cells = 0;
    for (const Detour& detour : detours) {
        cells += detour.Cells;
        items.push_back(
            counted(w, Text::CutOneCell, Text::Cut, detour.Cells,
                    {CellName(w, detour.From), CellName(w, detour.To), std::to_string(detour.Cells)}));
    }
    return fill(w, Text::PassCuts,
                {number, std::to_string(detours.size()), std::to_string(cells),
                 joined(w, items, Text::CutList)});
}

} // namespace

std::string DescribeMove(const Wording& w, const SearchExplanation::CellMove& move)
{
    // The state chooses the text first; the reason counts only for a refused move. A refusal
    // without a reason reads as being on the path, as in reasonsOf().
    Text text = Text::MoveToTry;
    switch (move.State) {
    case Mark::ToTry: text = Text::MoveToTry; break;
    case Mark::Taken: text = Text::MoveTaken; break;
    case Mark::BackedOut: text = Text::MoveBackedOut; break;
    case Mark::Refused:
        switch (move.Why) {
        case Reason::None:
        case Reason::OnPath: text = Text::MoveOnPath; break;
        case Reason::DeadEnd: text = Text::MoveDeadEnd; break;
        case Reason::Wall: text = Text::MoveWall; break;
        case Reason::Blocked: text = Text::MoveBlocked; break;
        case Reason::OutsideRegion: text = Text::MoveOutsideRegion; break;
        case Reason::OutsideGrid: text = Text::MoveOutsideGrid; break;
        }
        break;
    }
    return fill(w, text, {MoveName(w, move.Direction), std::to_string(move.Code)});
}

std::vector<std::string> SearchPseudocode(bool distanceOrdering, bool loopElimination, const Wording& w)
{
    return methodFor(w, distanceOrdering, loopElimination).Lines;
}

std::string TieOrderText(const Wording& w)
{
    std::vector<std::string> names;
    for (const Move move : {Move::Down, Move::Right, Move::Up, Move::Left})
        names.push_back(MoveName(w, move));
    return joined(w, names, Text::ListHead);
}

std::string SearchExplanation::enteredCaption(const Wording& w, const Visit& from, RoutePoint cell, Move move,
                                              const SearchRecord::Setup& setup,
                                              const std::vector<CellMove>& skipped,
                                              const std::optional<std::vector<Move>>& open)
{
    // Whether the search came back to the cell it moves from: a move before this one in its order
    // was taken and backed out of.
    const bool again
        = std::any_of(from.Events.begin(), from.Events.end(),
                      [](const MoveEvent& event) { return event.State == Mark::BackedOut; });
    const std::string entered = CellName(w, cell);
    const std::string left = CellName(w, from.Cell);
    const std::string moved = MoveName(w, move);
    // How near the cell a move reaches is to the destination, squared: exact, for exact ties.
    const auto distance = [&](Move m) {
        const RoutePoint to = Neighbour(from.Cell, m);
        const std::int64_t dx = std::int64_t{to.X} - setup.Goal.X;
        const std::int64_t dy = std::int64_t{to.Y} - setup.Goal.Y;
        return dx * dx + dy * dy;
    };
    std::string caption;
    if (open && open->size() == 1) {
        caption = fill(w, again ? Text::EnteredOnlyOpenLeft : Text::EnteredOnlyOpen, {entered, left, moved});
    } else if (setup.DistanceOrdering) {
        // The open moves as near as the one taken: the order of ties decided between them.
        std::vector<std::string> tied{moved};
        for (const Move other : open.value_or(std::vector<Move>{}))
            if (other != move && distance(other) == distance(move))
                tied.push_back(MoveName(w, other));
        const SearchRecord::MoveOrder order = from.Order.value_or(SearchRecord::MoveOrder{});
        const bool strictlyNearest = std::all_of(order.begin(), order.end(), [&](Move other) {
            return other == move || distance(other) > distance(move);
        });
        if (tied.size() > 1)
            caption = fill(w, again ? Text::EnteredTieLeft : Text::EnteredTie,
                           {entered, left, listOf(w, tied), moved, TieOrderText(w)});
        else
            caption = fill(w,
                           again                 ? Text::EnteredNextNearest
                               : strictlyNearest ? Text::EnteredNearest
                                                 : Text::EnteredNearestOpen,
                           {entered, left, moved});
    } else {
        std::vector<std::string> order;
        for (const Move tried : from.Order.value_or(SearchRecord::MoveOrder{}))
            order.push_back(MoveName(w, tried));
        caption = fill(w, again ? Text::EnteredNextInOrder : Text::EnteredFirstInOrder,
                       {entered, left, moved, joined(w, order, Text::ListHead)});
    }
    if (!skipped.empty())
        caption = twoSentences(w, caption, fill(w, Text::Skipped, {reasonsOf(w, skipped)}));
    return caption;
}

SearchExplanation::SearchExplanation(const SearchRecord& record, const Wording& w)
{
    const SearchRecord::Setup& setup = record.SearchSetup();
    const Method method = methodFor(w, setup.DistanceOrdering, setup.LoopElimination);
    pseudocode_ = method.Lines;
    if (setup.Terrain)
        pseudocode_.push_back(fill(w, Text::IgnoresCosts, {}));
    const bool explained = record.HasTriedMoves();
    // A caption for each step of the replay's timeline: the search's own steps, then the loop
    // elimination's.
    const std::vector<ReplayStep> timeline = ReplayTimeline(record);
    searchSteps_ = static_cast<std::int32_t>(
        std::find_if(timeline.begin(), timeline.end(), [](const ReplayStep& step) { return !IsSearchStep(step); })
        - timeline.begin());
    const auto steps = std::span<const ReplayStep>(timeline).first(static_cast<std::size_t>(searchSteps_));

    for (const ReplayStep& step : steps) {
        width_ = std::max(width_, step.Cell.X + 1);
        height_ = std::max(height_, step.Cell.Y + 1);
    }
    visitOfCell_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), -1);
    const auto cellIndex = [this](RoutePoint cell) -> std::int32_t {
        if (cell.X < 0 || cell.Y < 0 || cell.X >= width_ || cell.Y >= height_)
            return -1;
        return cell.X * height_ + cell.Y;
    };
    const auto visitOf = [&](RoutePoint cell) {
        const std::int32_t index = cellIndex(cell);
        return index < 0 ? -1 : visitOfCell_[static_cast<std::size_t>(index)];
    };

    std::int32_t head = -1; // the visit at the head of the path
    Figures figures;

    // The moves refused at the head just before a step, noted on the head's visit as part of the
    // step shownWith; handed back for the caption.
    const auto noteRefusals = [&](std::size_t before, std::int32_t shownWith) {
        std::vector<CellMove> refused;
        if (head < 0)
            return refused;
        Visit& at = visit(head);
        for (const SearchRecord::RefusedMove& move : record.RefusalsBefore(before)) {
            const RoutePoint cell = Neighbour(at.Cell, move.Direction);
            Reason why = Reason::OutsideGrid;
            switch (move.Reason) {
            case SearchRecord::Refusal::Blocked:
                why = move.Code == 1 ? Reason::Wall : Reason::Blocked;
                break;
            case SearchRecord::Refusal::Entered: {
                const std::int32_t entered = visitOf(cell);
                why = entered >= 0 && !visit(entered).OnPath ? Reason::DeadEnd : Reason::OnPath;
                break;
            }
            case SearchRecord::Refusal::OutsideRegion: why = Reason::OutsideRegion; break;
            case SearchRecord::Refusal::OutsideGrid: why = Reason::OutsideGrid; break;
            }
            const std::int32_t code = why == Reason::Blocked ? move.Code : 0;
            at.Events.push_back({shownWith, move.Direction, Mark::Refused, why, code});
            refused.push_back({move.Direction, Mark::Refused, why, code, cell});
        }
        return refused;
    };

    for (std::size_t i = 0; i < steps.size(); ++i) {
        const ReplayStep& step = steps[i];
        const RoutePoint cell = step.Cell;
        const auto stepIndex = static_cast<std::int32_t>(i);
        const std::vector<CellMove> skipped = noteRefusals(i, stepIndex);
        std::string caption;
        std::int32_t line = 0;
        if (step.What == ReplayStep::Kind::Enter) {
            const auto entered = static_cast<std::int32_t>(visits_.size());
            const std::int32_t depth = head < 0 ? 0 : visit(head).Depth + 1;
            visits_.push_back({cell, head, depth, record.OrderAt(i), {}, true});
            if (const std::int32_t index = cellIndex(cell); index >= 0)
                visitOfCell_[static_cast<std::size_t>(index)] = entered;
            const bool destination = cell == setup.Goal;
            if (head < 0) {
                caption = destination ? fill(w, Text::StartedAtDestination, {CellName(w, cell)})
                                      : fill(w, Text::Started, {CellName(w, cell), CellName(w, setup.Goal)});
                if (setup.Terrain)
                    caption = twoSentences(w, caption, fill(w, Text::IgnoresCosts, {}));
                line = destination ? method.Stop : method.Start;
            } else {
                Visit& from = visit(head);
                const Move move = MoveBetween(from.Cell, cell);
                // The moves open at this choice: the one taken, and those after it in the order
                // whose cells are pathways not entered yet.
                std::optional<std::vector<Move>> open;
                if (explained && from.Order && record.HasPathways()) {
                    open.emplace();
                    const SearchRecord::MoveOrder& order = *from.Order;
                    const auto taken = std::find(order.begin(), order.end(), move);
                    for (auto at = taken; at != order.end(); ++at) {
                        const RoutePoint next = Neighbour(from.Cell, *at);
                        if (at == taken || (record.IsPathway(next) && visitOf(next) < 0))
                            open->push_back(*at);
                    }
                }
                caption = explained && from.Order
                    ? enteredCaption(w, from, cell, move, setup, skipped, open)
                    : fill(w, Text::EnteredMoving,
                           {CellName(w, cell), CellName(w, from.Cell), MoveName(w, move)});
                from.Events.push_back({stepIndex, move, Mark::Taken, Reason::None, 0});
                if (destination)
                    caption = twoSentences(w, caption,
                                           counted(w, Text::DestinationOneMove, Text::DestinationMoves, depth,
                                                   {std::to_string(depth)}));
                line = destination ? method.Stop : method.Enter;
            }
            head = entered;
            ++figures.CellsEntered;
        } else {
            const std::int32_t left = head;
            const std::int32_t back = left < 0 ? -1 : visit(left).Parent;
            if (left >= 0)
                visit(left).OnPath = false;
            const std::string to = back < 0 ? std::string() : CellName(w, visit(back).Cell);
            if (explained && left >= 0 && visit(left).Order) {
                const CellMoves moves = movesOf(visit(left), stepIndex + 1);
                caption = fill(w, Text::DeadEnd, {CellName(w, cell), reasonsOf(w, triedOf(moves)), to});
            } else {
                caption = fill(w, Text::DeadEndUnexplained, {CellName(w, cell), to});
            }
            if (back >= 0) {
                Visit& below = visit(back);
                below.Events.push_back(
                    {stepIndex, MoveBetween(below.Cell, cell), Mark::BackedOut, Reason::None, 0});
            }
            head = back;
            line = method.Back;
            ++figures.StepsBack;
        }
        captions_.push_back(std::move(caption));
        lines_.push_back(line);
        headAfter_.push_back(head);
        figures.Steps = stepIndex + 1;
        figures.StackDepth = head < 0 ? 0 : visit(head).Depth + 1;
        figures_.push_back(figures);
    }
    if (steps.empty())
        return;

    // The start's last moves, refused after the last step, belong to it: without a route the
    // search ends there, on the start.
    noteRefusals(steps.size(), searchSteps_ - 1);
    if (record.FoundRoute().empty() && head >= 0 && visit(head).Parent < 0) {
        const Visit& start = visit(head);
        const std::string ending = explained && start.Order
            ? fill(w, Text::NoRoute,
                   {CellName(w, start.Cell), reasonsOf(w, triedOf(movesOf(start, searchSteps_)))})
            : fill(w, Text::NoRouteUnexplained, {CellName(w, start.Cell)});
        captions_.back() = twoSentences(w, captions_.back(), ending);
        lines_.back() = method.NoRoute;
    }

    // The loop elimination: a step for each pass that shortened the route, and the one that lets
    // the cut cells go.
    for (const ReplayStep& step : std::span<const ReplayStep>(timeline).subspan(steps.size())) {
        if (step.What == ReplayStep::Kind::ShowPass) {
            const auto pass = static_cast<std::size_t>(step.Pass);
            const RoutePoints& after = record.RoutesAfterPasses()[pass];
            captions_.push_back(passCaption(w, step.Pass + 1, record.DetoursCut(pass)));
            lines_.push_back(method.Pass);
            shortenedRoutes_.push_back(after);
            figures.StackDepth = static_cast<std::int32_t>(after.size());
        } else {
            const std::int32_t length = record.LengthAfterElimination();
            captions_.push_back(counted(w, Text::PassDoneOneMove, Text::PassDoneMoves, length,
                                        {std::to_string(record.Passes()), std::to_string(length)}));
            lines_.push_back(method.Repeat);
        }
        ++figures.Steps;
        figures_.push_back(figures);
    }
    if (shortenedRoutes_.empty() && record.Passes() > 0 && record.LengthBeforeElimination() > 0) {
        captions_.back() = twoSentences(w, captions_.back(), w.Text(ExplanationContext, TextOf(Text::NoDetour)));
    }
}

std::string_view SearchExplanation::CaptionAt(std::int32_t position) const
{
    return StepCaption(captions_, position);
}

std::int32_t SearchExplanation::LineAt(std::int32_t position) const
{
    return StepLine(lines_, position);
}

std::vector<RoutePoint> SearchExplanation::StackAt(std::int32_t position) const
{
    // During the loop elimination the parent links no longer describe what is shown, so the stored
    // route replaces the walk.
    if (const RoutePoints* route = routeAt(position))
        return *route;
    std::vector<RoutePoint> stack;
    const std::int32_t head
        = headAfter_[static_cast<std::size_t>(std::clamp(position, 0, searchSteps_))];
    for (std::int32_t at = head; at >= 0; at = visit(at).Parent)
        stack.push_back(visit(at).Cell);
    // The parent links lead from the head down to the start, while callers expect the start first.
    std::reverse(stack.begin(), stack.end());
    return stack;
}

const RoutePoints* SearchExplanation::routeAt(std::int32_t position) const
{
    if (position <= searchSteps_ || shortenedRoutes_.empty())
        return nullptr;
    // The last step, which lets the cut cells go, shows the route of the last pass that cut.
    const auto pass = std::min(static_cast<std::size_t>(position - searchSteps_ - 1),
                               shortenedRoutes_.size() - 1);
    return &shortenedRoutes_[pass];
}

std::int32_t SearchExplanation::visitAt(std::int32_t position, std::int32_t level) const
{
    if (level < 0)
        return -1;
    if (const RoutePoints* route = routeAt(position)) {
        if (static_cast<std::size_t>(level) >= route->size())
            return -1;
        const RoutePoint cell = (*route)[static_cast<std::size_t>(level)];
        // A cell on a shortened route still leads to its visit from the search, which is why its
        // moves remain available after the passes.
        return visitOfCell_[static_cast<std::size_t>(cell.X * height_ + cell.Y)];
    }
    std::int32_t at = headAfter_[static_cast<std::size_t>(std::clamp(position, 0, searchSteps_))];
    if (at < 0 || level > visit(at).Depth)
        return -1;
    // A visit's level is its depth: with the head at depth 5, level 2 is reached by going up 3
    // parents.
    for (std::int32_t up = visit(at).Depth - level; up > 0; --up)
        at = visit(at).Parent;
    return at;
}

SearchExplanation::CellMoves SearchExplanation::movesOf(const Visit& visit,
                                                        std::int32_t position) const
{
    CellMoves moves{};
    const SearchRecord::MoveOrder order = visit.Order.value_or(SearchRecord::MoveOrder{});
    for (std::size_t i = 0; i < 4; ++i)
        moves[i] = {order[i], Mark::ToTry, Reason::None, 0, Neighbour(visit.Cell, order[i])};
    for (const MoveEvent& event : visit.Events) {
        if (event.Step >= position)
            break; // the events are in order
        for (CellMove& move : moves) {
            if (move.Direction == event.Direction) {
                move.State = event.State;
                move.Why = event.Why;
                move.Code = event.Code;
            }
        }
    }
    return moves;
}

std::optional<SearchExplanation::CellMoves> SearchExplanation::MovesAt(std::int32_t position,
                                                                       std::int32_t level) const
{
    // A missing level and a cell without an order both end in no moves.
    const std::int32_t at = visitAt(position, level);
    if (at < 0 || !visit(at).Order)
        return std::nullopt;
    return movesOf(visit(at), position);
}

std::optional<SearchExplanation::CellMoves>
SearchExplanation::HeadMovesAt(std::int32_t position) const
{
    // The head's level is one less than the number of cells on the stack. At position 0 the stack
    // is empty, the level becomes -1 and the answer is none. The clamp keeps the figures lookup in
    // range.
    return MovesAt(position, FiguresAt(std::clamp(position, 0, Length())).StackDepth - 1);
}
