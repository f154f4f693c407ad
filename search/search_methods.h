#pragma once

#include "maze/maze_world.h"
#include "search/path_search.h"
#include "search/route_points.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The four ways the program searches. The depth-first search with backtracking is the program's
// own (FindPath, with its two settings); the other three keep the cells waiting to be expanded on a
// list (the frontier) and differ in which they take next:
// - breadth-first: the one that has waited longest (a first-in, first-out queue);
// - greedy best-first: the one nearest the destination in a straight line;
// - A*: the one with the fewest steps from the start plus the Manhattan distance to the
//   destination (never more than the moves left, so its route is a shortest one).
// All four search exactly the cells the depth-first search may enter (the pathway cells of the
// search region, the start wherever it lies), trying the four moves in the same order (left, up,
// right, down), and each breaks ties by a fixed rule: the same maze gives the same search every
// time. The rules differ: a tie on the list goes to the cell that joined it first (so from the
// start's right and lower neighbours, equally near, greedy best-first takes the right one), while
// the depth-first search's distance ordering puts equally near moves in the order down, right, up,
// left.
enum class SearchMethod : std::uint8_t { DepthFirst, BreadthFirst, GreedyBestFirst, AStar };

inline constexpr std::array<SearchMethod, 4> AllSearchMethods{
    SearchMethod::DepthFirst, SearchMethod::BreadthFirst, SearchMethod::GreedyBestFirst, SearchMethod::AStar};

// The method's name as the menu and the report show it: "Depth-first with backtracking",
// "Breadth-first", "Greedy best-first", "A*" (SearchMethod texts for the translators).
std::string_view MethodName(SearchMethod method);
// The method's key on the command line, "dfs", "bfs", "greedy" or "astar", and back; none for a
// key that names no method.
std::string_view MethodKey(SearchMethod method);
std::optional<SearchMethod> MethodFromKey(std::string_view key);

// What a frontier search (breadth-first, greedy best-first, A*) did, event by event, for its
// replay and its explanation: each cell joining the list of cells waiting (Open) and each cell
// taken from it to be expanded (Expand), in the order they happened, with what the list orders
// them by; then the route. A cell reached again by fewer steps while it waits (A* only) opens
// again with its new steps. The search fills it only when it is handed one.
class FrontierRecord {
public:
    enum class EventKind : std::uint8_t { Open, Expand };

    struct Event {
        EventKind Kind;
        RoutePoint Cell;
        RoutePoint From{0, 0};    // the cell it was reached from; the start's own for the start
        std::int32_t Steps = 0;   // moves from the start along the way it was reached
        double Estimate = 0.0;    // the method's guess of the moves left: none (0) for
                                  // breadth-first, the straight-line distance for greedy
                                  // best-first, the Manhattan distance for A*
        friend bool operator==(const Event&, const Event&) = default;
    };

    // Forgets everything recorded, so that one record serves search after search.
    void Clear();

    // Called by the search, in the order things happen.
    void Begin(SearchMethod method, RoutePoint start, RoutePoint goal);
    void Open(RoutePoint cell, RoutePoint from, std::int32_t steps, double estimate);
    void Expand(RoutePoint cell, RoutePoint from, std::int32_t steps, double estimate);
    void RouteFound(const RoutePoints& route);

    SearchMethod Method() const { return method_; }
    RoutePoint Start() const { return start_; }
    RoutePoint Goal() const { return goal_; }
    const std::vector<Event>& Events() const { return events_; }
    // The route from the start to the destination; empty when none was found.
    const RoutePoints& Route() const { return route_; }
    // Cells taken from the list, and the most cells ever waiting on it at once.
    std::int32_t Expanded() const { return expanded_; }
    std::int32_t MostWaiting() const { return mostWaiting_; }

private:
    // Whether each cell opened is waiting now, so that a cell opened again while it waits counts
    // once: a table addressed by the cell, its slots in use only when they bear the current
    // round, so that Clear need not wipe them.
    struct CellSlot {
        RoutePoint Cell{0, 0};
        std::uint32_t Round = 0;
        bool Waiting = false;
    };
    CellSlot& slotOf(RoutePoint cell);

    SearchMethod method_ = SearchMethod::BreadthFirst;
    RoutePoint start_{0, 0};
    RoutePoint goal_{0, 0};
    std::vector<Event> events_;
    RoutePoints route_;
    std::int32_t expanded_ = 0;
    std::int32_t waiting_ = 0;
    std::int32_t mostWaiting_ = 0;
    std::vector<CellSlot> slots_;
    std::size_t slotsUsed_ = 0;
    std::uint32_t round_ = 1;
};

// What a list search orders its waiting cells by, the lowest taken first and, at equal keys, the
// first to join: nothing for breadth-first (first come, first taken), the squared straight-line
// distance to the destination for greedy best-first (exact, for exact ties), the steps from the
// start plus the Manhattan distance for A*.
std::int64_t ListKey(SearchMethod method, RoutePoint cell, std::int32_t steps, RoutePoint goal);

// What one method finds: the route (empty when none; the start alone when it is the
// destination), its moves (-1 without a route), the cells expanded and the most cells waiting at
// once. For the depth-first search, the cells entered and the most cells on its stack at once.
struct MethodOutcome {
    bool Found = false;
    RoutePoints Route;
    std::int32_t Length = -1;
    std::int32_t Expanded = 0;
    std::int32_t MostWaiting = 0;
};

// Runs a frontier method (not DepthFirst) from (StartX, StartY) to (GoalX, GoalY) on the world's
// maze. The search ends when the destination is taken from the list (it counts among the cells
// expanded), or when the list runs empty. Reads MazeGrid and the region only and changes nothing
// in the world. When a record is handed in, it is cleared first.
MethodOutcome RunFrontierSearch(const TMazeWorld& world, SearchMethod method, FrontierRecord* record = nullptr);

// The search the window runs with a method: the depth-first search is FindPath, as ever; any other
// puts its route into the world's route (PathX, PathY, PathLength, PathFound) with the runner
// aimed as FindPath leaves it, and tells the same messages. A record is filled for a frontier
// method only.
FindPathOutcome FindPathWith(TMazeWorld& world, SearchMethod method, FrontierRecord* record = nullptr);

// Each of the four methods on the world's maze, start and destination, in the order of
// AllSearchMethods; the depth-first search with the world's own two settings. The world is not
// changed.
std::array<MethodOutcome, 4> CompareMethods(const TMazeWorld& world);
