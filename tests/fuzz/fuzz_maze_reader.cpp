// Feeds arbitrary bytes to the maze reader, as if they were a file chosen in the open dialog, and
// checks after every input that the world is still whole:
// - both grids exist for a non-empty size, and every cell of both can be read (the sanitizer
//   reports any cell outside them);
// - a file is taken exactly when its header reads and its line count bears the height out, the
//   grids then have the header's size and hold what cutting the rows one value at a time gives;
// - a refused file leaves the old maze as it was, size and cells;
// - the lines match a plain character-by-character split of the bytes;
// - a maze that was read, written and read again is the same, cell for cell;
// - reading the whole text gives what reading its lines gives, unless the text is UTF-16 or
//   UTF-32, or holds binary data (a control byte no text holds, found here a byte at a time),
//   which are refused, the binary data with the place of its first byte;
// - reading only a corner of the maze from the text judges it alike and holds the corner's cells;
// - every message the reader gives is short, valid UTF-8 without control characters, however
//   bad the bytes it quotes.
// A file the reader would take as a maze of more than HarnessCells cells is skipped before
// anything is allocated: filling and checking grids of millions of cells costs up to seconds an
// input, and a smaller maze with the same rows finds the same faults. Headers that the reader
// refuses, however large, cost nothing and are still fed to it.
// Any failed check aborts, which libFuzzer reports with the input that caused it.

#include "files/maze_text.h"
#include "maze/maze_world.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "maze reader fault: %s\n", what);
        std::abort();
    }
}

// The maze in use before the file is read: small, and no cell like its neighbours.
constexpr std::int32_t OldWidth = 5;
constexpr std::int32_t OldHeight = 3;

std::int32_t oldCell(std::int32_t x, std::int32_t y)
{
    return (x * 3 + y * 7) % 5 - 1;
}

// The world kept from one input to the next (its route buffers make a fresh one costly), given
// the old maze again. The reader touches nothing of it but the grids and their size.
TMazeWorld& worldWithOldMaze(int which)
{
    static TMazeWorld worlds[2];
    TMazeWorld& world = worlds[which];
    check(ReallocateGrids(world, OldWidth, OldHeight), "the old maze could not be allocated");
    for (std::int32_t x = 0; x < OldWidth; ++x)
        for (std::int32_t y = 0; y < OldHeight; ++y)
            world.MazeGrid[x][y] = oldCell(x, y);
    return world;
}

void checkEveryCellIsThere(const TMazeWorld& world)
{
    check(world.GridWidth >= 0 && world.GridHeight >= 0, "negative grid size");
    if (world.GridWidth == 0 || world.GridHeight == 0)
        return;
    check(world.MazeGrid != nullptr && world.SearchGrid != nullptr, "a grid is missing");
    std::uint32_t sum = 0;
    for (std::int32_t x = 0; x < world.GridWidth; ++x)
        for (std::int32_t y = 0; y < world.GridHeight; ++y)
            sum += static_cast<std::uint32_t>(world.MazeGrid[x][y])
                + static_cast<std::uint32_t>(world.SearchGrid[x][y]);
    volatile std::uint32_t sink = sum;
    (void)sink;
}

// Lines cut one character at a time: CR LF, LF and a lone CR each end a line; a leading UTF-8
// byte-order mark is no part of the first line.
std::vector<std::string> plainSplit(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += text[i];
            open = true;
        }
    }
    if (open)
        lines.push_back(line);
    return lines;
}

// What reading the file must give, worked out one value at a time.
struct Expected {
    bool headerReads = false;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool sizeAccepted = false; // the line count bears the height out and the grids may take it
};

Expected expectedFor(const std::vector<std::string>& lines)
{
    Expected expected;
    if (lines.empty())
        return expected;
    std::string_view header = lines[0];
    const std::optional<std::int32_t> width = ParseInt32(CutToken(header));
    const std::optional<std::int32_t> height = width ? ParseInt32(CutToken(header)) : std::nullopt;
    if (!width || !height)
        return expected;
    expected.headerReads = true;
    expected.width = *width;
    expected.height = *height;
    expected.sizeAccepted = std::int64_t{*height} + 1 == static_cast<std::int64_t>(lines.size())
        && GridSizeFits(*width, *height);
    return expected;
}

void checkOldMazeKept(const TMazeWorld& world)
{
    check(world.GridWidth == OldWidth && world.GridHeight == OldHeight, "refused file changed the size");
    for (std::int32_t x = 0; x < OldWidth; ++x)
        for (std::int32_t y = 0; y < OldHeight; ++y)
            check(world.MazeGrid[x][y] == oldCell(x, y), "refused file changed a cell");
}

// Every row against cutting its line one value at a time: the values before a failed one are
// stored, the rest of the row is 0, and exactly the failed rows are reported.
void checkRows(const TMazeWorld& world, const std::vector<std::string>& lines,
               const std::vector<std::int32_t>& badRows)
{
    std::vector<std::int32_t> failed;
    for (std::int32_t y = 0; y < world.GridHeight; ++y) {
        std::string_view working = lines[static_cast<std::size_t>(y) + 1];
        bool ok = true;
        for (std::int32_t x = 0; x < world.GridWidth; ++x) {
            std::optional<std::int32_t> value;
            if (ok) {
                value = ParseInt32(CutToken(working));
                ok = value.has_value();
                if (!ok)
                    failed.push_back(y);
            }
            check(world.MazeGrid[x][y] == value.value_or(0), "a cell differs from its value in the file");
        }
    }
    check(failed == badRows, "the rows reported as bad are not the rows that failed");
}

// The largest maze the harness lets the reader take: 2^14 cells. Under the sanitizers and the
// fuzzer's own bookkeeping every cell costs about a microsecond across the checks, so a maze of
// this size takes some 10 ms, and the rate stays high whatever inputs the corpus grows to hold.
// It still spans several bands of rows (16) and stretches of columns (256) of the reader, each
// way, so no path of the reader is left out; the unit tests read and write large mazes.
constexpr std::int64_t HarnessCells = std::int64_t{1} << 14;

void checkRoundTrip(const TMazeWorld& world)
{
    const std::string text = JoinLinesCrLf(MazeToLines(world));
    for (const char c : text)
        check((c >= '0' && c <= '9') || c == '-' || c == ',' || c == '\r' || c == '\n',
              "the writer wrote a character a maze file never holds");

    TMazeWorld& copy = worldWithOldMaze(1);
    const MazeReadResult reread = ReadMazeLines(copy, SplitLines(text));
    check(reread.Status == MazeReadStatus::Read && reread.BadRows.empty(),
          "a written maze did not read back whole");
    check(copy.GridWidth == world.GridWidth && copy.GridHeight == world.GridHeight,
          "a written maze read back at another size");
    for (std::int32_t x = 0; x < world.GridWidth; ++x)
        for (std::int32_t y = 0; y < world.GridHeight; ++y)
            check(copy.MazeGrid[x][y] == world.MazeGrid[x][y], "a written cell read back changed");
}

// True when text is well-formed UTF-8 with no control character but the line break that joins
// a message's sentences.
bool isPrintableUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if ((lead < 0x20 && lead != '\n') || lead == 0x7F)
                return false;
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)
            || (code >= 0x80 && code <= 0x9F))
            return false;
        i += length;
    }
    return true;
}

// The longest a message may be: its own words and two numbers, or a quote of at most
// MaxQuotedCharacters characters of four bytes each (an escape takes four too) and an ellipsis.
constexpr std::size_t LongestMessage = 400;

void checkMessage(std::string_view message)
{
    check(message.size() <= LongestMessage, "a message is too long");
    check(isPrintableUtf8(message), "a message is not printable UTF-8");
}

// The first byte no text holds, looked for one byte at a time: NUL and the control characters
// but tab, LF, VT, FF and CR, and DEL; a Ctrl+Z that ends the text is its end mark.
std::optional<std::size_t> plainBinaryByte(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == 0x1A && i + 1 == text.size())
            break;
        if ((byte < 0x20 && (byte < 0x09 || byte > 0x0D)) || byte == 0x1A || byte == 0x7F)
            return i;
    }
    return std::nullopt;
}

// Reading a corner of the maze, of a size taken from the input, must judge the text as reading
// all of it did and keep the same cells of the corner.
void checkCornerReading(std::string_view text, const MazeReadResult& whole, const TMazeWorld& world)
{
    const auto columns = static_cast<std::int32_t>(text.size() % 300);
    const auto rows = static_cast<std::int32_t>(text.size() % 37);
    TMazeWorld& other = worldWithOldMaze(1);
    const MazeCornerRead corner = ReadMazeTextCorner(other, text, columns, rows);
    check(corner.Result.Status == whole.Status, "the corner and the whole were judged differently");
    check(corner.Result.Message == whole.Message, "the corner and the whole gave different messages");
    check(corner.Result.BadRows == whole.BadRows, "the corner and the whole gave different bad rows");
    if (whole.Status != MazeReadStatus::Read) {
        checkOldMazeKept(other);
        return;
    }
    check(corner.FileWidth == world.GridWidth && corner.FileHeight == world.GridHeight,
          "the corner read gave another size of the file");
    check(other.GridWidth == std::min(columns, world.GridWidth) && other.GridHeight == std::min(rows, world.GridHeight),
          "the corner has the wrong size");
    checkEveryCellIsThere(other);
    for (std::int32_t x = 0; x < other.GridWidth; ++x)
        for (std::int32_t y = 0; y < other.GridHeight; ++y)
            check(other.MazeGrid[x][y] == world.MazeGrid[x][y], "the corner and the whole gave different cells");
}

// The reader's verdict on the whole text must be the one it gives on the lines.
void checkTextReading(std::string_view text, const MazeReadResult& fromLines, const TMazeWorld& world)
{
    TMazeWorld& other = worldWithOldMaze(1);
    const MazeReadResult fromText = ReadMazeText(other, text);
    checkMessage(fromText.Message);
    const bool wide = text.starts_with(std::string_view("\xFF\xFE", 2)) || text.starts_with(std::string_view("\xFE\xFF", 2))
        || text.starts_with(std::string_view("\0\0\xFE\xFF", 4));
    if (wide) {
        check(fromText.Status == MazeReadStatus::NotEightBitText, "a UTF-16 or UTF-32 file was read");
        checkOldMazeKept(other);
        return;
    }
    const std::optional<std::size_t> binary = plainBinaryByte(text);
    check(FindBinaryByte(text) == binary, "the binary byte found is not the first one");
    if (binary) {
        check(fromText.Status == MazeReadStatus::BinaryData, "a file with binary data was read");
        check(fromText.Message == NotAMazeFileMessage("", *binary), "the binary data's message is wrong");
        checkOldMazeKept(other);
        checkCornerReading(text, fromText, world);
        return;
    }
    check(fromText.Status == fromLines.Status, "the text and its lines were judged differently");
    check(fromText.Message == fromLines.Message, "the text and its lines gave different messages");
    check(fromText.BadRows == fromLines.BadRows, "the text and its lines gave different bad rows");
    if (fromText.Status != MazeReadStatus::Read) {
        checkOldMazeKept(other);
        checkCornerReading(text, fromText, world);
        return;
    }
    check(other.GridWidth == world.GridWidth && other.GridHeight == world.GridHeight,
          "the text and its lines gave different sizes");
    for (std::int32_t x = 0; x < world.GridWidth; ++x)
        for (std::int32_t y = 0; y < world.GridHeight; ++y)
            check(other.MazeGrid[x][y] == world.MazeGrid[x][y], "the text and its lines gave different cells");
    checkCornerReading(text, fromText, world);
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = SplitLines(text);
    check(lines == plainSplit(text), "the lines differ from a plain split of the bytes");

    const std::string quoted = QuoteForMessage(text);
    checkMessage(quoted);
    check(quoted.size() <= MaxQuotedCharacters * 4 + 3, "a quote is too long");

    const Expected expected = expectedFor(lines);
    if (expected.sizeAccepted && std::int64_t{expected.width} * expected.height > HarnessCells)
        return 0;

    TMazeWorld& world = worldWithOldMaze(0);
    const MazeReadResult result = ReadMazeLines(world, lines);
    checkEveryCellIsThere(world);
    checkMessage(result.Message);
    checkMessage(BadRowsSummary(result.BadRows));

    if (result.Status != MazeReadStatus::Read) {
        checkOldMazeKept(world);
        check(result.BadRows.empty(), "a refused file reported bad rows");
        // Only running out of memory may refuse a file whose header and size are good.
        check(!expected.sizeAccepted || result.Status == MazeReadStatus::OutOfMemory,
              "a good file was refused");
        check(expected.headerReads == (result.Status != MazeReadStatus::HeaderError),
              "the header was judged wrongly");
        checkTextReading(text, result, world);
        return 0;
    }
    check(expected.sizeAccepted, "a file was taken that its header and line count do not bear out");
    check(world.GridWidth == expected.width && world.GridHeight == expected.height,
          "the grids do not have the header's size");
    checkRows(world, lines, result.BadRows);
    checkTextReading(text, result, world);
    checkRoundTrip(world);
    return 0;
}
