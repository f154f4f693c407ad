#include "search/frontier_record.h"

#include "search/frontier_policy.h"

#include <algorithm>
#include <bit>

namespace {

// The slot a cell's search starts at in a table of 2^bits slots: the top bits of the cell's key
// times the golden ratio, which spread a block of neighbouring cells over the whole table.
std::size_t firstSlotOf(RoutePoint cell, int bits)
{
    const std::uint64_t key = (std::uint64_t{static_cast<std::uint32_t>(cell.X)} << 32)
        | std::uint64_t{static_cast<std::uint32_t>(cell.Y)};
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

} // namespace

void FrontierRecord::Clear()
{
    // The vectors keep their memory: a record reused search after search stops allocating. The
    // table's slots are forgotten by starting a new round; only when the rounds run out are they
    // wiped.
    method_ = SearchMethod::BreadthFirst;
    reopens_ = false;
    weighted_ = false;
    start_ = {0, 0};
    goal_ = {0, 0};
    events_.clear();
    route_.clear();
    expanded_ = 0;
    waiting_ = 0;
    mostWaiting_ = 0;
    slotsUsed_ = 0;
    if (++round_ == 0) {
        std::fill(slots_.begin(), slots_.end(), CellSlot{});
        round_ = 1;
    }
}

void FrontierRecord::Begin(SearchMethod method, RoutePoint start, RoutePoint goal, bool weighted)
{
    method_ = method;
    weighted_ = weighted;
    reopens_ = ListReopens(method);
    start_ = start;
    goal_ = goal;
}

FrontierRecord::CellSlot& FrontierRecord::slotOf(RoutePoint cell)
{
    // Kept at most half full, so that a look-up ends after a few slots.
    if (2 * (slotsUsed_ + 1) > slots_.size()) {
        std::vector<CellSlot> old(std::max<std::size_t>(64, 2 * slots_.size()));
        old.swap(slots_);
        slotsUsed_ = 0;
        for (const CellSlot& slot : old)
            if (slot.Round == round_) {
                CellSlot& moved = slotOf(slot.Cell);
                moved.Waiting = slot.Waiting;
            }
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = firstSlotOf(cell, std::countr_zero(slots_.size()));; at = (at + 1) & mask) {
        CellSlot& slot = slots_[at];
        if (slot.Round != round_) {
            slot = {cell, round_, false};
            ++slotsUsed_;
            return slot;
        }
        if (slot.Cell == cell)
            return slot;
    }
}

// Only a method whose list takes a cell again (A*, uniform cost) opens a cell that is waiting already; for the other methods every Open adds a cell to
// those waiting, and they need not be looked up.
void FrontierRecord::Open(RoutePoint cell, RoutePoint from, std::int32_t steps, std::int32_t cost, double estimate)
{
    events_.push_back({EventKind::Open, cell, from, steps, estimate, cost});
    if (reopens_) {
        CellSlot& slot = slotOf(cell);
        if (slot.Waiting)
            return;
        slot.Waiting = true;
    }
    mostWaiting_ = std::max(mostWaiting_, ++waiting_);
}

// A cell is expanded only while it waits, and never opens again afterwards.
void FrontierRecord::Expand(RoutePoint cell, RoutePoint from, std::int32_t steps, std::int32_t cost, double estimate)
{
    events_.push_back({EventKind::Expand, cell, from, steps, estimate, cost});
    ++expanded_;
    --waiting_;
    if (reopens_)
        slotOf(cell).Waiting = false;
}

void FrontierRecord::RouteFound(const RoutePoints& route)
{
    route_ = route;
}
