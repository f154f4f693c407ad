#include "search/search_replay.h"
#include "support/replay_snapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

// Named apart from the depth-first replay's tests, which share a unity build with these.
namespace frontier_replay_test {
namespace {

using State = SearchReplay::CellState;

// A record as a frontier search would fill it, written by hand; the steps and estimates matter
// nothing to the replay, so every event gets the same.
struct RecordBuilder {
    FrontierRecord record;
    RecordBuilder(RoutePoint start, RoutePoint goal) { record.Begin(SearchMethod::BreadthFirst, start, goal); }
    RecordBuilder& Open(RoutePoint cell)
    {
        record.Open(cell, cell, 0, 0.0);
        return *this;
    }
    RecordBuilder& Expand(RoutePoint cell)
    {
        record.Expand(cell, cell, 0, 0.0);
        return *this;
    }
    RecordBuilder& Route(const RoutePoints& route)
    {
        record.RouteFound(route);
        return *this;
    }
};

// A corridor of four cells searched breadth-first from the second: the first cell is a dead end.
FrontierRecord corridor()
{
    return RecordBuilder({1, 0}, {3, 0})
        .Open({1, 0}).Expand({1, 0})
        .Open({0, 0}).Open({2, 0})
        .Expand({0, 0}).Expand({2, 0})
        .Open({3, 0}).Expand({3, 0})
        .Route({{1, 0}, {2, 0}, {3, 0}})
        .record;
}

// A cell that joins the list twice while it waits (A* found it by fewer steps), and once more
// after it was expanded; no route at the end.
FrontierRecord reopened()
{
    return RecordBuilder({0, 0}, {5, 5})
        .Open({0, 0}).Expand({0, 0})
        .Open({1, 0}).Open({0, 1}).Open({1, 0})
        .Expand({1, 0}).Expand({0, 1})
        .Open({1, 0}).Expand({1, 0})
        .record;
}

// The search stops as the destination joins the list: it is still waiting when the route shows.
FrontierRecord stoppedOnOpening()
{
    return RecordBuilder({0, 0}, {1, 0})
        .Open({0, 0}).Expand({0, 0})
        .Open({1, 0})
        .Route({{0, 0}, {1, 0}})
        .record;
}

// The start is the destination.
FrontierRecord startIsGoal()
{
    return RecordBuilder({2, 2}, {2, 2}).Open({2, 2}).Expand({2, 2}).Route({{2, 2}}).record;
}

// What the replay shows at one position: a letter for each cell's state ('.' not touched,
// 'w' waiting, 'x' expanded, 'r' on the route), the head, and the two figures.
struct Row {
    std::string States;
    std::optional<RoutePoint> Head;
    std::int32_t Expanded;
    std::int32_t Waiting;
    friend bool operator==(const Row&, const Row&) = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row)
{
    out << '"' << row.States << "\" head ";
    if (row.Head)
        out << row.Head->X << ',' << row.Head->Y;
    else
        out << "none";
    return out << " expanded " << row.Expanded << " waiting " << row.Waiting;
}

Row rowOf(const SearchReplay& replay, const std::vector<RoutePoint>& cells)
{
    Row row{"", replay.Head(), replay.Figures().Entered, replay.Figures().Waiting};
    const auto letter = [](State state) {
        switch (state) {
        case State::Unvisited: return '.';
        case State::Waiting: return 'w';
        case State::Expanded: return 'x';
        case State::Route: return 'r';
        default: return '?'; // a depth-first search's state: never in a frontier search's replay
        }
    };
    for (const RoutePoint cell : cells)
        row.States += letter(replay.StateOf(cell.X, cell.Y));
    return row;
}

struct Case {
    const char* what;
    std::function<FrontierRecord()> record;
    std::vector<RoutePoint> cells; // the cells each row's letters stand for
    std::vector<Row> rows;        // at each position, from 0 to the end
};

const RoutePoint A{0, 0}, B{1, 0}, C{2, 0}, D{3, 0}, E{0, 1}, S{2, 2};

std::vector<Case> cases()
{
    return {
        {"corridor", corridor, {B, A, C, D},
         {
             {"....", std::nullopt, 0, 0},
             {"w...", std::nullopt, 0, 1}, // the start joins the list
             {"x...", B, 1, 0},            // and is expanded
             {"xw..", B, 1, 1},
             {"xww.", B, 1, 2},
             {"xxw.", A, 2, 1},            // the dead end
             {"xxx.", C, 3, 0},
             {"xxxw", C, 3, 1},
             {"xxxx", D, 4, 0},            // the destination
             {"rxrr", D, 4, 0},            // the route; the dead end stays expanded
         }},
        {"reopened", reopened, {A, B, E},
         {
             {"...", std::nullopt, 0, 0},
             {"w..", std::nullopt, 0, 1},
             {"x..", A, 1, 0},
             {"xw.", A, 1, 1},
             {"xww", A, 1, 2},
             {"xww", A, 1, 2}, // opened again while waiting: one cell waits, not two
             {"xxw", B, 2, 1},
             {"xxx", E, 3, 0},
             {"xwx", E, 3, 1}, // on the list again after its expansion
             {"xxx", B, 3, 0}, // expanded again: still three cells expanded
         }},
        {"stopped on opening", stoppedOnOpening, {A, B},
         {
             {"..", std::nullopt, 0, 0},
             {"w.", std::nullopt, 0, 1},
             {"x.", A, 1, 0},
             {"xw", A, 1, 1},
             {"rr", A, 1, 1}, // the figures stay the search's own at the end
         }},
        {"start is the destination", startIsGoal, {S},
         {
             {".", std::nullopt, 0, 0},
             {"w", std::nullopt, 0, 1},
             {"x", S, 1, 0},
             {"r", S, 1, 0},
         }},
    };
}

TEST(FrontierSearchReplay, ShowsEachStepForwardsAndBack)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        SearchReplay replay(c.record());
        ASSERT_EQ(replay.Length() + 1, static_cast<std::int32_t>(c.rows.size()));
        for (std::size_t position = 0;; ++position) {
            EXPECT_EQ(rowOf(replay, c.cells), c.rows[position]) << "forwards at " << position;
            if (replay.AtEnd())
                break;
            replay.Forward();
        }
        EXPECT_TRUE(replay.Forward().empty()) << "nothing moves past the end";
        while (replay.Position() > 0) {
            replay.Backward();
            EXPECT_EQ(rowOf(replay, c.cells), c.rows[static_cast<std::size_t>(replay.Position())])
                << "backwards at " << replay.Position();
        }
        EXPECT_TRUE(replay.Backward().empty()) << "nothing moves before the start";
    }
}

// Back and forth through the whole replay, each position shows exactly what it showed the first
// time, and every cell that looks different after a step (its state, its number, the head's
// marker) is among the cells the step reports.
TEST(FrontierSearchReplay, StepsBothWaysThroughExactlyWhatItShowedAndReportsEveryChange)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        SearchReplay replay(c.record());
        const auto checkChanges = [&](const ReplaySnapshot& before, const std::vector<RoutePoint>& changed) {
            const ReplaySnapshot after = SnapshotOf(replay);
            for (const RoutePoint cell : CellsChanged(before, after)) {
                EXPECT_TRUE(Reported(changed, cell)) << cell.X << "," << cell.Y << " at " << replay.Position();
            }
            if (before.Head != after.Head) {
                for (const auto& head : {before.Head, after.Head}) {
                    if (head) {
                        EXPECT_TRUE(Reported(changed, *head)) << "head at " << replay.Position();
                    }
                }
            }
            return after;
        };
        std::vector<ReplaySnapshot> shown{SnapshotOf(replay)};
        while (!replay.AtEnd()) {
            const std::vector<RoutePoint> changed = replay.Forward();
            shown.push_back(checkChanges(shown.back(), changed));
        }
        for (int pass = 0; pass < 2; ++pass) {
            while (replay.Position() > 0) {
                const ReplaySnapshot before = SnapshotOf(replay);
                const std::vector<RoutePoint> changed = replay.Backward();
                EXPECT_EQ(checkChanges(before, changed), shown[static_cast<std::size_t>(replay.Position())])
                    << "backwards at " << replay.Position();
            }
            while (!replay.AtEnd()) {
                const ReplaySnapshot before = SnapshotOf(replay);
                const std::vector<RoutePoint> changed = replay.Forward();
                EXPECT_EQ(checkChanges(before, changed), shown[static_cast<std::size_t>(replay.Position())])
                    << "forwards again at " << replay.Position();
            }
        }
    }
}

// The numbers follow the order of first expansion: a cell expanded again keeps its number, and a
// cell waiting has none.
TEST(FrontierSearchReplay, NumbersTheCellsInTheOrderTheyWereExpanded)
{
    SearchReplay replay(reopened());
    const RoutePoint cells[] = {A, B, E};
    const std::vector<std::vector<std::int32_t>> numbers = {
        {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0},
        {1, 0, 0}, {1, 2, 0}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3},
    };
    ASSERT_EQ(replay.Length() + 1, static_cast<std::int32_t>(numbers.size()));
    const auto numbersShown = [&] {
        std::vector<std::int32_t> shown;
        for (const RoutePoint cell : cells)
            shown.push_back(replay.EntryOrder(cell.X, cell.Y));
        return shown;
    };
    for (std::size_t position = 0;; ++position) {
        EXPECT_EQ(numbersShown(), numbers[position]) << "forwards at " << position;
        if (replay.AtEnd())
            break;
        replay.Forward();
    }
    while (replay.Position() > 0) {
        replay.Backward();
        EXPECT_EQ(numbersShown(), numbers[static_cast<std::size_t>(replay.Position())])
            << "backwards at " << replay.Position();
    }
    EXPECT_EQ(replay.EntryOrder(-1, 0), 0);
    EXPECT_EQ(replay.EntryOrder(0, 40), 0) << "off the cells recorded";
    EXPECT_EQ(replay.StateOf(40, 0), State::Unvisited);
}

TEST(FrontierSearchReplay, OnlyAFoundRouteHasAStepOfItsOwn)
{
    const FrontierRecord withRoute = corridor();
    SearchReplay replay(withRoute);
    EXPECT_EQ(replay.Length(), static_cast<std::int32_t>(withRoute.Events().size()) + 1);
    while (replay.Position() < replay.Length() - 1) {
        replay.Forward();
        EXPECT_FALSE(replay.ShowsRoute());
    }
    const std::vector<RoutePoint> changed = replay.Forward();
    EXPECT_TRUE(replay.ShowsRoute());
    EXPECT_EQ(changed, (std::vector<RoutePoint>{B, C, D}));
    replay.Backward();
    EXPECT_FALSE(replay.ShowsRoute());

    const FrontierRecord noRoute = reopened();
    EXPECT_EQ(SearchReplay(noRoute).Length(), static_cast<std::int32_t>(noRoute.Events().size()));

    SearchReplay empty{FrontierRecord()};
    EXPECT_TRUE(empty.AtEnd());
    EXPECT_TRUE(empty.Forward().empty());
    EXPECT_FALSE(empty.Head().has_value());
    EXPECT_TRUE(empty.Cells().empty());
}

} // namespace
} // namespace frontier_replay_test
