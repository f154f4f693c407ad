#include "files/maze_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

std::vector<std::string_view> SplitLineViews(std::string_view text)
{
    constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";
    if (text.starts_with(utf8Bom))
        text.remove_prefix(utf8Bom.size());

    std::vector<std::string_view> lines;
    // Both searches run through the library's memchr. The next LF is remembered until the lines
    // pass it, so text broken by lone CRs alone is not searched to its end once per line.
    std::size_t nextLf = text.find('\n');
    std::size_t start = 0;
    while (start < text.size()) {
        if (nextLf < start)
            nextLf = text.find('\n', start);
        const std::size_t lineEnd = nextLf == std::string_view::npos ? text.size() : nextLf;
        const std::size_t cr = text.substr(0, lineEnd).find('\r', start);
        const std::size_t lineBreak = cr != std::string_view::npos ? cr : nextLf;
        if (lineBreak == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, lineBreak - start));
        start = lineBreak + 1;
        if (text[lineBreak] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    const std::vector<std::string_view> views = SplitLineViews(text);
    return {views.begin(), views.end()};
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines)
{
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::optional<std::int32_t> ParseInt32(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    std::uint32_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    const std::uint32_t limit = negative ? std::uint32_t{1} << 31 : (std::uint32_t{1} << 31) - 1;
    if (magnitude > limit)
        return std::nullopt;
    return negative ? static_cast<std::int32_t>(0u - magnitude) : static_cast<std::int32_t>(magnitude);
}

std::string NotAnIntegerMessage(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 32);
    message += '\'';
    message += text;
    message += "' is not a valid integer value.";
    return message;
}

std::string_view CutToken(std::string_view& working)
{
    const std::size_t comma = working.find(',');
    if (comma == std::string_view::npos)
        return {}; // a value without its comma is no value

    const std::string_view token = working.substr(0, comma);
    working.remove_prefix(comma + 1);
    return token;
}

namespace {

// One row's line while its values are being cut.
struct RowCursor {
    const char* next = nullptr;
    const char* end = nullptr;
    bool failed = false; // a value failed; the row's remaining cells keep their 0
};

// True when the two characters at text are a digit and a comma.
bool isDigitComma(const char* text)
{
    return static_cast<unsigned char>(text[0] - '0') < 10 && text[1] == ',';
}

// Cuts the next count values of the row into values[0], values[stride], ... From a failed
// value on, the entries are 0 and nothing more of the line is looked at.
void cutValues(RowCursor& row, std::int32_t* values, std::ptrdiff_t stride, std::int32_t count)
{
    const char* next = row.next;
    const char* const end = row.end;
    std::int32_t x = 0;
    for (; x < count && !row.failed; ++x) {
        // Almost every cell is one digit and its comma; such a cell needs no general cut.
        if (end - next >= 2 && isDigitComma(next)) {
            values[x * stride] = next[0] - '0';
            next += 2;
            continue;
        }
        std::string_view working(next, static_cast<std::size_t>(end - next));
        const std::optional<std::int32_t> value = ParseInt32(CutToken(working));
        if (!value) {
            row.failed = true;
            break;
        }
        values[x * stride] = *value;
        next = working.data();
    }
    row.next = next;
    for (; x < count; ++x)
        values[x * stride] = 0;
}

// Fills the grid from the row lines. The grid keeps each column in one piece, so writing it row
// by row would land every value in another part of memory; instead a band of rows is cut a
// stretch of columns at a time and each column gets the band's values together.
void readRows(TMazeWorld& world, std::span<const std::string_view> rowLines,
              std::vector<std::int32_t>& badRows)
{
    constexpr std::int32_t BandRows = 16;
    constexpr std::int32_t StretchColumns = 256;
    std::int32_t values[StretchColumns * BandRows]; // a stretch of the band, column by column

    const std::int32_t width = world.GridWidth;
    const std::int32_t height = world.GridHeight;
    for (std::int32_t top = 0; top < height; top += BandRows) {
        const std::int32_t rows = std::min(BandRows, height - top);
        RowCursor band[BandRows];
        for (std::int32_t r = 0; r < rows; ++r) {
            const std::string_view line = rowLines[static_cast<std::size_t>(top + r)];
            band[r].next = line.data();
            band[r].end = line.data() + line.size();
        }
        for (std::int32_t left = 0; left < width; left += StretchColumns) {
            const std::int32_t columns = std::min(StretchColumns, width - left);
            for (std::int32_t r = 0; r < rows; ++r)
                cutValues(band[r], values + r, BandRows, columns);
            for (std::int32_t x = 0; x < columns; ++x) {
                std::int32_t* const cells = world.MazeGrid[left + x] + top;
                const std::int32_t* const column = values + x * BandRows;
                if (rows == BandRows) // a fixed length the compiler copies in a few moves
                    std::copy_n(column, BandRows, cells);
                else
                    std::copy_n(column, rows, cells);
            }
        }
        for (std::int32_t r = 0; r < rows; ++r)
            if (band[r].failed)
                badRows.push_back(top + r);
    }
}

} // namespace

MazeReadResult ReadMazeLines(TMazeWorld& world, const std::vector<std::string>& lines)
{
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    return ReadMazeLines(world, views);
}

MazeReadResult ReadMazeLines(TMazeWorld& world, std::span<const std::string_view> lines)
{
    MazeReadResult result;
    if (lines.empty()) {
        result.Status = MazeReadStatus::HeaderError;
        result.Message = "The maze file is empty.";
        return result;
    }

    std::string_view header = lines[0];
    std::int32_t size[2] = {0, 0};
    for (std::int32_t& value : size) {
        const std::string_view token = CutToken(header);
        const std::optional<std::int32_t> parsed = ParseInt32(token);
        if (!parsed) {
            result.Status = MazeReadStatus::HeaderError;
            result.Message = NotAnIntegerMessage(token);
            return result;
        }
        value = *parsed;
    }
    const std::int32_t width = size[0];
    const std::int32_t height = size[1];

    if (std::int64_t{height} + 1 != static_cast<std::int64_t>(lines.size()) || width < 0) {
        result.Status = MazeReadStatus::RowCountMismatch;
        return result;
    }
    if (!GridSizeFits(width, height)) {
        result.Status = MazeReadStatus::TooLarge;
        result.Message = "The maze is too large: " + std::to_string(width) + " x "
            + std::to_string(height) + " cells are more than this program can hold.";
        return result;
    }
    if (!ReallocateGrids(world, width, height)) {
        result.Status = MazeReadStatus::OutOfMemory;
        result.Message = "There is not enough memory for a maze of " + std::to_string(width)
            + " x " + std::to_string(height) + " cells.";
        return result;
    }

    readRows(world, lines.subspan(1), result.BadRows);
    return result;
}

std::vector<std::string> MazeToLines(const TMazeWorld& world)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(world.GridHeight) + 1);
    lines.push_back(std::to_string(world.GridWidth) + "," + std::to_string(world.GridHeight) + ",");
    char number[16];
    for (std::int32_t y = 0; y < world.GridHeight; ++y) {
        std::string line;
        line.reserve(static_cast<std::size_t>(world.GridWidth) * 2);
        for (std::int32_t x = 0; x < world.GridWidth; ++x) {
            const std::int32_t value = world.MazeGrid[x][y];
            if (value >= 0 && value <= 9) {
                line += static_cast<char>('0' + value);
            } else {
                const auto [end, error] = std::to_chars(number, number + sizeof number, value);
                (void)error; // 16 characters always hold a 32-bit integer
                line.append(number, end);
            }
            line += ',';
        }
        lines.push_back(std::move(line));
    }
    return lines;
}
