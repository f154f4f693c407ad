#pragma once

#include "maze/maze_world.h"
#include "wording/wording.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The maze text format: a header line "width,height," and then one line per row, top row
// first, each cell value followed by a comma. Lines end with CR LF when written.

// Messages the reader shows.
// Messages the reader shows. The reader's texts are found under this context by the translators.
inline constexpr const char* MazeTextContext = "MazeText";
inline constexpr std::string_view CorruptedMazeFileMessage = VANTRELL_TEXT(
    "MazeText", "Error: maze file is corrupted. Number of the rows does not match Y size of the maze.");
inline constexpr std::string_view BadRowMessage = VANTRELL_TEXT("MazeText", "Error reading MAZE file.");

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

// A piece of a file as it may appear inside a message: at most MaxQuotedCharacters characters,
// then an ellipsis when there was more. Control characters, bytes that are not UTF-8 and NUL
// show as \xNN escapes, so the result is always short, valid UTF-8 with nothing hidden in it.
inline constexpr std::size_t MaxQuotedCharacters = 40;
std::string QuoteForMessage(std::string_view text);

// The message for text that is not an integer; it quotes the text as QuoteForMessage does.
inline constexpr const char* NotAnIntegerText = VANTRELL_TEXT("MazeText", "'%1' is not a valid integer value.");
std::string NotAnIntegerMessage(std::string_view text, const Wording& wording = EnglishWording());

// The largest file that can hold a maze the program accepts: every cell of the largest maze
// written at its longest ("-2147483648,"), every line ending with CR LF. Files beyond it are
// refused without being read, so a file can never make the program hold more than this.
inline constexpr std::int64_t MaxMazeFileBytes =
    MaxMazeCells * 12 + (std::int64_t{MaxMazeHeight} + 1) * 2 + 64;

// The message for a file larger than MaxMazeFileBytes.
std::string FileTooLargeMessage(std::int64_t fileBytes, const Wording& wording = EnglishWording());

// What the bad rows of a read file come to, in one sentence that names how many there were and
// the file lines of the first few: "2 rows could not be read whole: lines 3 and 5." (row r is on
// line r + 2). Empty when no row failed.
std::string BadRowsSummary(std::span<const std::int32_t> badRows, const Wording& wording = EnglishWording());

// Cuts one token from the front of the working text: the text before the first comma, which is
// removed with it. Without a comma the token is empty and the working text stays as it is.
std::string_view CutToken(std::string_view& working);

enum class MazeReadStatus {
    Read,            // the maze was replaced; BadRows lists the rows that failed, if any
    HeaderError,     // no header line, or a header value that is not an integer (Message says why)
    RowCountMismatch,// the number of lines is not height + 1, or the width is negative
    TooLarge,        // a size the grids may not take, see GridSizeFits (Message says so)
    OutOfMemory,     // the grids could not be allocated (Message says so)
    NotEightBitText, // the file starts with a UTF-16 or UTF-32 byte-order mark (Message says so)
    BinaryData,      // the file holds a byte no text holds (see FindBinaryByte; Message says where)
};

struct MazeReadResult {
    MazeReadStatus Status = MazeReadStatus::Read;
    std::string Message;               // for HeaderError, TooLarge and OutOfMemory, in English
    const char* MessageText = "";      // the same as its text with numbered places (a MazeText text)
    std::vector<std::string> MessageArguments; // and what fills them
    std::vector<std::int32_t> BadRows; // rows (0-based) whose values stopped early
};

// The first byte of the text that no text file holds, counted from 0: NUL, the other control
// characters but tab, line feed, vertical tab, form feed and carriage return, and DEL. A Ctrl+Z
// as the very last byte, the end mark old DOS editors put after the text, is text; so is every
// byte from 0x80 on, 8-bit text in one encoding or another (a comment after a header may be in
// any). Nothing when the text holds no such byte.
std::optional<std::size_t> FindBinaryByte(std::string_view text);

// The message for a file that is no text at all: it names the file and the byte, counted from 1
// as the file's lines are.
inline constexpr const char* NotAMazeFileText =
    VANTRELL_TEXT("MazeText", "\"%1\" is not a maze file: it holds binary data at byte %2.");
std::string NotAMazeFileMessage(std::string_view fileName, std::size_t byteOffset,
                                const Wording& wording = EnglishWording());

// The result's message in the given wording.
std::string WordedMessage(const MazeReadResult& result, const Wording& wording);

// Reads a maze from the lines of a file into the world: checks the header and the line count,
// replaces the grids with ones of the file's size and fills them row by row. On any status but
// Read the world is left exactly as it was.
MazeReadResult ReadMazeLines(TMazeWorld& world, const std::vector<std::string>& lines);
MazeReadResult ReadMazeLines(TMazeWorld& world, std::span<const std::string_view> lines);

// Reads a maze from the whole text of a file, as ReadMazeLines does with its lines. The rows are
// cut straight from the text: nothing but the grids is allocated, whatever the file holds. A
// file in UTF-16 or UTF-32 is refused with its own message, and then a file that holds binary
// data anywhere (FindBinaryByte), before its header is looked at; that message names the file by
// fileName.
MazeReadResult ReadMazeText(TMazeWorld& world, std::string_view text, std::string_view fileName = {});

// What ReadMazeTextCorner gives: the reader's verdict and the size of the file's maze.
struct MazeCornerRead {
    MazeReadResult Result;
    std::int32_t FileWidth = 0;  // the header's width and height; 0 when the header does not read
    std::int32_t FileHeight = 0;
};

// Reads the whole text as ReadMazeText does, with the same status, message and bad rows, but the
// grids keep only the maze's top-left corner of at most columns x rows cells: every other value
// is checked by the same rules and dropped. A caller that needs a few cells of a big file (a
// search that covers only part of it) neither fills nor holds the grids of the whole maze.
MazeCornerRead ReadMazeTextCorner(TMazeWorld& world, std::string_view text, std::int32_t columns,
                                  std::int32_t rows, std::string_view fileName = {});

// The lines of a file that holds the world's maze.
std::vector<std::string> MazeToLines(const TMazeWorld& world);

// The whole text of a file that holds the world's maze, each line ending with CR LF: the lines
// of MazeToLines joined, built in one buffer without a string per line.
std::string MazeToText(const TMazeWorld& world);

// The same text in two steps, for a buffer of the caller's own: its exact length in bytes, and
// the text written at out, which must hold that many bytes. Returns the end of what was written.
std::size_t MazeTextSize(const TMazeWorld& world);
char* WriteMazeText(const TMazeWorld& world, char* out);
