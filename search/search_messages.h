#pragma once

#include <string_view>

#include "wording/wording.h"

// What the search tells the user, found by the translators under this context; the length follows
// the prefix.
inline constexpr const char* SearchMessagesContext = "SearchMessages";
inline constexpr std::string_view PathLengthMessagePrefix =
    VANTRELL_TEXT("SearchMessages", "The path length to the destination = ");
inline constexpr std::string_view NoPathMessage =
    VANTRELL_TEXT("SearchMessages", "The path to the destination does not exist.");
inline constexpr std::string_view RouteBufferFullMessage =
    VANTRELL_TEXT("SearchMessages", "Error: path length exceeded 16384 (size of the memory array).");
