#pragma once

#include "search/frontier_record.h"
#include "search/replay_timeline.h"
#include "search/search_method.h"
#include "search/search_record.h"

#include <variant>
#include <vector>

// The record of one search, whichever method ran it: the depth-first search's steps or a frontier
// search's events. Whoever keeps, replays, explains or asks about a search holds one of these;
// whoever needs what only one kind records (the depth-first search's tried moves, a frontier
// list's estimates) visits it.
using MethodRecord = std::variant<SearchRecord, FrontierRecord>;

inline SearchMethod MethodOf(const MethodRecord& record)
{
    if (const auto* frontier = std::get_if<FrontierRecord>(&record))
        return frontier->Method();
    return SearchMethod::DepthFirst;
}

// The record of the one kind or the other in it; null when it holds the other kind.
inline const SearchRecord* DepthFirstRecord(const MethodRecord* record)
{
    return record != nullptr ? std::get_if<SearchRecord>(record) : nullptr;
}
inline const FrontierRecord* FrontierRecordOf(const MethodRecord* record)
{
    return record != nullptr ? std::get_if<FrontierRecord>(record) : nullptr;
}

inline std::vector<ReplayStep> ReplayTimeline(const MethodRecord& record)
{
    return std::visit([](const auto& kept) { return ReplayTimeline(kept); }, record);
}
