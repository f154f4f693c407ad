#pragma once

#include "search/route_points.h"
#include "search/search_method.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What a frontier search (breadth-first, greedy best-first, A*, uniform cost) did, event by event,
// for its replay and its explanation: each cell joining the list of cells waiting (Open) and each
// cell taken from it to be expanded (Expand), in the order they happened, with what the list
// orders them by; then the route. A cell reached again at a lower cost while it waits (A* and
// uniform cost) opens again with its new steps and cost. The search fills it only when it is
// handed one.
class FrontierRecord {
public:
    enum class EventKind : std::uint8_t { Open, Expand };

    struct Event {
        EventKind Kind;
        RoutePoint Cell;
        RoutePoint From{0, 0};    // the cell it was reached from; the start's own for the start
        std::int32_t Steps = 0;   // moves from the start along the way it was reached
        double Estimate = 0.0;    // the method's guess of the way left: none (0) for
                                  // breadth-first and uniform cost, the straight-line distance for
                                  // greedy best-first, the Manhattan distance times the cheapest
                                  // step for A*
        std::int32_t Cost = 0;    // what the steps along that way cost (its Steps on grass)
        friend bool operator==(const Event&, const Event&) = default;
    };

    // Forgets everything recorded, so that one record serves search after search.
    void Clear();

    // Called by the search, in the order things happen.
    // `weighted`: the maze has ground other than grass, so that costs and steps differ.
    void Begin(SearchMethod method, RoutePoint start, RoutePoint goal, bool weighted = false);
    void Open(RoutePoint cell, RoutePoint from, std::int32_t steps, std::int32_t cost, double estimate);
    void Expand(RoutePoint cell, RoutePoint from, std::int32_t steps, std::int32_t cost, double estimate);
    // On grass, where a cell's cost is its steps.
    void Open(RoutePoint cell, RoutePoint from, std::int32_t steps, double estimate)
    {
        Open(cell, from, steps, steps, estimate);
    }
    void Expand(RoutePoint cell, RoutePoint from, std::int32_t steps, double estimate)
    {
        Expand(cell, from, steps, steps, estimate);
    }
    void RouteFound(const RoutePoints& route);

    SearchMethod Method() const { return method_; }
    // Whether the maze searched had ground other than grass.
    bool Weighted() const { return weighted_; }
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
    bool reopens_ = false; // the method opens waiting cells again
    bool weighted_ = false;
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
