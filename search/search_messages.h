#pragma once

#include <string_view>

// What the search tells the user.
inline constexpr std::string_view PathLengthMessagePrefix = "The path length to the destination = ";
inline constexpr std::string_view NoPathMessage = "The path to the destination does not exist.";
inline constexpr std::string_view RouteBufferFullMessage =
    "Error: path length exceeded 16384 (size of the memory array).";
