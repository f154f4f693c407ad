#pragma once

#include "maze/maze_world.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The maze text format: a header line "width,height," and then one line per row, top row
// first, each cell value followed by a comma. Lines end with CR LF when written.

// Messages the reader shows.
inline constexpr std::string_view CorruptedMazeFileMessage =
    "Error: maze file is corrupted. Number of the rows does not match Y size of the maze.";
inline constexpr std::string_view BadRowMessage = "Error reading MAZE file.";

// Splits text into lines at CR LF, LF or a lone CR. A final line break is optional; text that
// ends in a line break has no extra empty line after it, but an empty line before the end counts.
// A UTF-8 byte-order mark at the very start is not part of the first line: editors that add one
// must not make a good maze unreadable.
std::vector<std::string> SplitLines(std::string_view text);

// The same lines as SplitLines, as views into the text, which must outlive them. Reading a big
// maze this way copies none of its text.
std::vector<std::string_view> SplitLineViews(std::string_view text);

// Joins lines into file text, each line (the last one included) ending with CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// Decimal text to a 32-bit integer: leading blanks, an optional sign and digits, nothing else. Returns nothing
// for the empty text, anything else, or a value out of range.
std::optional<std::int32_t> ParseInt32(std::string_view text);

// The message for text that is not an integer; it quotes the text.
std::string NotAnIntegerMessage(std::string_view text);

// Cuts one token from the front of the working text: the text before the first comma, which is
// removed with it. Without a comma the token is empty and the working text stays as it is.
std::string_view CutToken(std::string_view& working);

enum class MazeReadStatus {
    Read,            // the maze was replaced; BadRows lists the rows that failed, if any
    HeaderError,     // no header line, or a header value that is not an integer (Message says why)
    RowCountMismatch,// the number of lines is not height + 1, or the width is negative
    TooLarge,        // a size the grids may not take, see GridSizeFits (Message says so)
    OutOfMemory,     // the grids could not be allocated (Message says so)
};

struct MazeReadResult {
    MazeReadStatus Status = MazeReadStatus::Read;
    std::string Message;               // for HeaderError, TooLarge and OutOfMemory
    std::vector<std::int32_t> BadRows; // rows (0-based) whose values stopped early
};

// Reads a maze from the lines of a file into the world: checks the header and the line count,
// replaces the grids with ones of the file's size and fills them row by row. On any status but
// Read the world is left exactly as it was.
MazeReadResult ReadMazeLines(TMazeWorld& world, const std::vector<std::string>& lines);
MazeReadResult ReadMazeLines(TMazeWorld& world, std::span<const std::string_view> lines);

// The lines of a file that holds the world's maze.
std::vector<std::string> MazeToLines(const TMazeWorld& world);
