#pragma once

#include "search/frontier_explanation.h"
#include "search/method_record.h"
#include "search/search_explanation.h"
#include "wording/wording.h"

#include <variant>

// The explanation of one search, whichever method ran it, step by step along the same timeline as
// its replay.
using MethodExplanation = std::variant<SearchExplanation, FrontierExplanation>;

inline MethodExplanation ExplainRecord(const MethodRecord& record, const Wording& wording = EnglishWording())
{
    if (const auto* frontier = std::get_if<FrontierRecord>(&record))
        return MethodExplanation(std::in_place_type<FrontierExplanation>, *frontier, wording);
    return MethodExplanation(std::in_place_type<SearchExplanation>, std::get<SearchRecord>(record), wording);
}

// Steps in all, as the replay of the same record counts them.
inline std::int32_t LengthOf(const MethodExplanation& explanation)
{
    return std::visit([](const auto& kept) { return kept.Length(); }, explanation);
}
