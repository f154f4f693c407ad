#include "files/maze_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#include <xmmintrin.h>
#define VANTRELL_SSE2 1
#else
#define VANTRELL_SSE2 0
#endif

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// Hands out the lines of a text one at a time, as views into it, split as SplitLineViews says.
class LineCursor {
public:
    explicit LineCursor(std::string_view text)
        : text_(text.starts_with(Utf8Bom) ? text.substr(Utf8Bom.size()) : text)
        , nextLf_(text_.find('\n'))
    {
    }

    // The next line, or false after the last.
    bool Next(std::string_view& line)
    {
        if (start_ >= text_.size())
            return false;
        // Both searches run through the library's memchr. The next LF is remembered until the
        // lines pass it, so text broken by lone CRs alone is not searched to its end once per
        // line.
        if (nextLf_ < start_)
            nextLf_ = text_.find('\n', start_);
        const std::size_t lineEnd = nextLf_ == std::string_view::npos ? text_.size() : nextLf_;
        const std::size_t cr = text_.substr(0, lineEnd).find('\r', start_);
        const std::size_t lineBreak = cr != std::string_view::npos ? cr : nextLf_;
        if (lineBreak == std::string_view::npos) {
            line = text_.substr(start_);
            start_ = text_.size();
            return true;
        }
        line = text_.substr(start_, lineBreak - start_);
        start_ = lineBreak + 1;
        if (text_[lineBreak] == '\r' && start_ < text_.size() && text_[start_] == '\n')
            ++start_;
        return true;
    }

    // How many lines are left, counted without being kept.
    std::int64_t CountRest() const
    {
        LineCursor copy = *this;
        std::int64_t count = 0;
        for (std::string_view line; copy.Next(line);)
            ++count;
        return count;
    }

private:
    std::string_view text_;
    std::size_t nextLf_;
    std::size_t start_ = 0;
};

} // namespace

std::vector<std::string_view> SplitLineViews(std::string_view text)
{
    std::vector<std::string_view> lines;
    LineCursor cursor(text);
    for (std::string_view line; cursor.Next(line);)
        lines.push_back(line);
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

namespace {

// The length of the well-formed UTF-8 sequence that starts at text[i], or 0 when the bytes there
// are not one (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut
// short).
std::size_t utf8SequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() - i < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    return length;
}

void appendEscaped(std::string& out, unsigned char byte)
{
    constexpr char Hex[] = "0123456789ABCDEF";
    out += "\\x";
    out += Hex[byte >> 4];
    out += Hex[byte & 0xF];
}

} // namespace

std::string QuoteForMessage(std::string_view text)
{
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        if (characters == MaxQuotedCharacters) {
            out += "\xE2\x80\xA6"; // an ellipsis: there was more
            break;
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0x20 && lead < 0x7F) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        const std::size_t length = lead < 0x80 ? 0 : utf8SequenceLength(text, i);
        // C1 control characters (U+0080 to U+009F) are as unreadable as the C0 ones.
        const bool c1Control = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (length == 0 || c1Control) {
            appendEscaped(out, lead);
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string NotAnIntegerMessage(std::string_view text)
{
    std::string message = "'";
    message += QuoteForMessage(text);
    message += "' is not a valid integer value.";
    return message;
}

std::string FileTooLargeMessage(std::int64_t fileBytes)
{
    return "the file has " + std::to_string(fileBytes)
        + " bytes, more than any maze this program can hold would fill ("
        + std::to_string(MaxMazeFileBytes) + " bytes).";
}

std::string BadRowsSummary(std::span<const std::int32_t> badRows)
{
    if (badRows.empty())
        return {};
    constexpr std::size_t Named = 5;
    const std::size_t count = badRows.size();
    std::string text = std::to_string(count) + (count == 1 ? " row" : " rows")
        + " could not be read whole: " + (count == 1 ? "line " : "lines ");
    const std::size_t named = std::min(count, Named);
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0)
            text += i + 1 == named && count == named ? " and " : ", ";
        text += std::to_string(std::int64_t{badRows[i]} + 2);
    }
    if (count > named)
        text += " and " + std::to_string(count - named) + " more";
    return text + ".";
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

// Cuts the next count values of the row into values[0..count). From a failed value on, the
// entries are 0 and nothing more of the line is looked at. Without Keep the values are only
// checked, by the same rules, and values is not written (it may be null).
template <bool Keep>
void cutValues(RowCursor& row, std::int32_t* values, std::int32_t count)
{
    const char* next = row.next;
    const char* const end = row.end;
    std::int32_t x = 0;
#if VANTRELL_SSE2
    // Almost every cell is one digit and its comma: eight such cells are sixteen bytes, checked
    // and cut together. Less '0' under each digit and ',' under each comma, a plain cell's two
    // bytes are at most 9 and exactly 0; what is left is the cell's value in a 16-bit lane.
    {
        const __m128i separators = _mm_set1_epi16(0x2C30);
        const __m128i limits = _mm_set1_epi16(0x0009);
        const __m128i zero = _mm_setzero_si128();
        while (!row.failed && count - x >= 8 && end - next >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(next));
            const __m128i digits = _mm_sub_epi8(bytes, separators);
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(digits, limits), digits)) != 0xFFFF)
                break; // not eight plain cells; the cuts below take them
            if constexpr (Keep) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(values + x), _mm_unpacklo_epi16(digits, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(values + x + 4), _mm_unpackhi_epi16(digits, zero));
            }
            x += 8;
            next += 16;
        }
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        // Four plain cells are eight bytes, checked and cut together as one 64-bit word.
        constexpr std::uint64_t DigitBytes = 0x00FF00FF00FF00FFu;
        constexpr std::uint64_t Commas = 0x2C002C002C002C00u;
        while (!row.failed && count - x >= 4 && end - next >= 8) {
            std::uint64_t word;
            std::memcpy(&word, next, sizeof word);
            // Each digit byte less '0' is a 16-bit lane. A byte below '0' borrows from the zero
            // byte above it; a byte above '9' leaves 10 or more, which plus 0x76 reaches 0x80.
            const std::uint64_t digits = (word & DigitBytes) - 0x0030003000300030u;
            if ((word & ~DigitBytes) != Commas || (digits & ~DigitBytes) != 0
                || ((digits + 0x0076007600760076u) & 0xFF80FF80FF80FF80u) != 0)
                break; // not four plain cells; the cut below takes them one by one
            if constexpr (Keep) {
                values[x] = static_cast<std::int32_t>(digits & 0xFF);
                values[x + 1] = static_cast<std::int32_t>(digits >> 16 & 0xFF);
                values[x + 2] = static_cast<std::int32_t>(digits >> 32 & 0xFF);
                values[x + 3] = static_cast<std::int32_t>(digits >> 48);
            }
            x += 4;
            next += 8;
        }
    }
    for (; x < count && !row.failed; ++x) {
        // A single cell of one digit and its comma needs no general cut either.
        if (end - next >= 2 && isDigitComma(next)) {
            if constexpr (Keep)
                values[x] = next[0] - '0';
            next += 2;
            continue;
        }
        std::string_view working(next, static_cast<std::size_t>(end - next));
        const std::optional<std::int32_t> value = ParseInt32(CutToken(working));
        if (!value) {
            row.failed = true;
            break;
        }
        if constexpr (Keep)
            values[x] = *value;
        next = working.data();
    }
    row.next = next;
    if constexpr (Keep)
        for (; x < count; ++x)
            values[x] = 0;
}

// Turns rows x columns values, kept row after row at a distance of pitch, into the grid's
// columns left... from row top on.
void transposeInto(TMazeWorld& world, const std::int32_t* values, std::int32_t pitch, std::int32_t rows,
                   std::int32_t columns, std::int32_t left, std::int32_t top)
{
    std::int32_t x = 0;
#if VANTRELL_SSE2
    // Four rows of four columns at a time, turned in registers.
    for (; columns - x >= 4; x += 4) {
        std::int32_t* const cells[4] = {world.MazeGrid[left + x] + top, world.MazeGrid[left + x + 1] + top,
                                        world.MazeGrid[left + x + 2] + top, world.MazeGrid[left + x + 3] + top};
        std::int32_t r = 0;
        for (; rows - r >= 4; r += 4) {
            const std::int32_t* const from = values + r * pitch + x;
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + pitch));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 2 * pitch));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 3 * pitch));
            const __m128i ab01 = _mm_unpacklo_epi32(a, b);
            const __m128i cd01 = _mm_unpacklo_epi32(c, d);
            const __m128i ab23 = _mm_unpackhi_epi32(a, b);
            const __m128i cd23 = _mm_unpackhi_epi32(c, d);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cells[0] + r), _mm_unpacklo_epi64(ab01, cd01));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cells[1] + r), _mm_unpackhi_epi64(ab01, cd01));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cells[2] + r), _mm_unpacklo_epi64(ab23, cd23));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cells[3] + r), _mm_unpackhi_epi64(ab23, cd23));
        }
        for (; r < rows; ++r)
            for (std::int32_t k = 0; k < 4; ++k)
                cells[k][r] = values[r * pitch + x + k];
        // The next band's place in these columns, asked for now: the grid is far too big to be
        // in the cache, and the next band comes back to it only after every other column.
        for (std::int32_t k = 0; k < 4; ++k)
            _mm_prefetch(reinterpret_cast<const char*>(cells[k] + rows), _MM_HINT_T0);
    }
#endif
    for (; x < columns; ++x) {
        std::int32_t* const cells = world.MazeGrid[left + x] + top;
        for (std::int32_t r = 0; r < rows; ++r)
            cells[r] = values[r * pitch + x];
    }
}

// Fills the grid from the row lines of a maze fileWidth values wide. The grid keeps each column
// in one piece, so writing it row by row would land every value in another part of memory;
// instead a band of rows is cut a stretch of columns at a time, and the stretch is turned so
// that each column gets the band's values together. A grid smaller than the file's maze keeps
// its corner: the values beyond it are checked by the same rules and dropped, so a row fails
// exactly as it would in a grid of the whole maze.
template <class NextLine>
void readRows(TMazeWorld& world, std::int32_t fileWidth, std::int32_t fileHeight, NextLine nextLine,
              std::vector<std::int32_t>& badRows)
{
    constexpr std::int32_t BandRows = 16;
    constexpr std::int32_t StretchColumns = 256;
    std::int32_t values[BandRows * StretchColumns]; // a stretch of the band, row after row

    const std::int32_t width = world.GridWidth;
    const std::int32_t height = world.GridHeight;
    for (std::int32_t top = 0; top < height; top += BandRows) {
        const std::int32_t rows = std::min(BandRows, height - top);
        RowCursor band[BandRows];
        for (std::int32_t r = 0; r < rows; ++r) {
            const std::string_view line = nextLine();
            band[r].next = line.data();
            band[r].end = line.data() + line.size();
        }
        for (std::int32_t left = 0; left < width; left += StretchColumns) {
            const std::int32_t columns = std::min(StretchColumns, width - left);
            for (std::int32_t r = 0; r < rows; ++r)
                cutValues<true>(band[r], values + r * StretchColumns, columns);
            transposeInto(world, values, StretchColumns, rows, columns, left, top);
        }
        for (std::int32_t r = 0; r < rows; ++r) {
            cutValues<false>(band[r], nullptr, fileWidth - width);
            if (band[r].failed)
                badRows.push_back(top + r);
        }
    }
    for (std::int32_t y = height; y < fileHeight; ++y) {
        const std::string_view line = nextLine();
        RowCursor row{line.data(), line.data() + line.size()};
        cutValues<false>(row, nullptr, fileWidth);
        if (row.failed)
            badRows.push_back(y);
    }
}

} // namespace

MazeReadResult ReadMazeLines(TMazeWorld& world, const std::vector<std::string>& lines)
{
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    return ReadMazeLines(world, views);
}

namespace {

// The header's width and height; false, with the result saying why, when they do not read.
bool readHeader(std::string_view header, MazeReadResult& result, std::int32_t& width,
                std::int32_t& height)
{
    for (std::int32_t* value : {&width, &height}) {
        const std::string_view token = CutToken(header);
        const std::optional<std::int32_t> parsed = ParseInt32(token);
        if (!parsed) {
            result.Status = MazeReadStatus::HeaderError;
            result.Message = NotAnIntegerMessage(token);
            return false;
        }
        *value = *parsed;
    }
    return true;
}

// Checks the row count and the size, then replaces the grids by ones of the size, cut to the kept
// columns and rows; false, with the result saying why, when the maze in use must stay.
bool makeGrids(TMazeWorld& world, std::int32_t width, std::int32_t height, std::int64_t rowLines,
               MazeReadResult& result, std::int32_t keptColumns, std::int32_t keptRows)
{
    if (std::int64_t{height} != rowLines || width < 0) {
        result.Status = MazeReadStatus::RowCountMismatch;
        return false;
    }
    if (!GridSizeFits(width, height)) {
        result.Status = MazeReadStatus::TooLarge;
        result.Message = "The maze is too large: " + std::to_string(width) + " x "
            + std::to_string(height) + " cells are more than this program can hold.";
        return false;
    }
    if (!ReallocateGrids(world, std::min(width, keptColumns), std::min(height, keptRows))) {
        result.Status = MazeReadStatus::OutOfMemory;
        result.Message = "There is not enough memory for a maze of " + std::to_string(width)
            + " x " + std::to_string(height) + " cells.";
        return false;
    }
    return true;
}

const char* wideEncoding(std::string_view text)
{
    // The UTF-32 marks first: the little-endian one begins like the UTF-16 one.
    if (text.starts_with(std::string_view("\x00\x00\xFE\xFF", 4))
        || text.starts_with(std::string_view("\xFF\xFE\x00\x00", 4)))
        return "UTF-32";
    if (text.starts_with("\xFE\xFF") || text.starts_with("\xFF\xFE"))
        return "UTF-16";
    return nullptr;
}

} // namespace

MazeReadResult ReadMazeLines(TMazeWorld& world, std::span<const std::string_view> lines)
{
    MazeReadResult result;
    if (lines.empty()) {
        result.Status = MazeReadStatus::HeaderError;
        result.Message = "The maze file is empty.";
        return result;
    }
    std::int32_t width = 0;
    std::int32_t height = 0;
    if (!readHeader(lines[0], result, width, height)
        || !makeGrids(world, width, height, static_cast<std::int64_t>(lines.size()) - 1, result, width, height))
        return result;

    std::size_t next = 1;
    readRows(world, width, height, [&] { return lines[next++]; }, result.BadRows);
    return result;
}

namespace {

// ReadMazeText, keeping at most the given columns and rows of the maze; the file's own size is
// handed back in fileWidth and fileHeight once the header reads.
MazeReadResult readMazeText(TMazeWorld& world, std::string_view text, std::int32_t keptColumns,
                            std::int32_t keptRows, std::int32_t& fileWidth, std::int32_t& fileHeight)
{
    MazeReadResult result;
    if (const char* encoding = wideEncoding(text)) {
        result.Status = MazeReadStatus::NotEightBitText;
        result.Message = std::string("The maze file is ") + encoding
            + " text. This program reads maze files as 8-bit text only; save it as plain text"
              " (ASCII or UTF-8) and open it again.";
        return result;
    }
    LineCursor cursor(text);
    std::string_view header;
    if (!cursor.Next(header)) {
        result.Status = MazeReadStatus::HeaderError;
        result.Message = "The maze file is empty.";
        return result;
    }
    if (!readHeader(header, result, fileWidth, fileHeight)
        || !makeGrids(world, fileWidth, fileHeight, cursor.CountRest(), result, keptColumns, keptRows))
        return result;

    readRows(world, fileWidth, fileHeight, [&] {
        std::string_view line;
        cursor.Next(line);
        return line;
    }, result.BadRows);
    return result;
}

} // namespace

MazeReadResult ReadMazeText(TMazeWorld& world, std::string_view text)
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    return readMazeText(world, text, MaxMazeWidth, MaxMazeHeight, width, height);
}

MazeCornerRead ReadMazeTextCorner(TMazeWorld& world, std::string_view text, std::int32_t columns,
                                  std::int32_t rows)
{
    MazeCornerRead read;
    read.Result = readMazeText(world, text, std::max(columns, 0), std::max(rows, 0), read.FileWidth,
                               read.FileHeight);
    if (read.Result.Status == MazeReadStatus::HeaderError || read.Result.Status == MazeReadStatus::NotEightBitText)
        read.FileWidth = read.FileHeight = 0;
    return read;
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

namespace {

// Appends value and its comma at out; returns the end. 12 bytes are always enough.
char* appendValue(char* out, std::int32_t value)
{
    if (value >= 0 && value <= 9) {
        *out++ = static_cast<char>('0' + value);
    } else {
        out = std::to_chars(out, out + 12, value).ptr; // 11 characters hold any 32-bit integer
    }
    *out++ = ',';
    return out;
}

// The characters of a value that is not a single digit.
std::size_t valueLength(std::int32_t value)
{
    char number[12];
    return static_cast<std::size_t>(std::to_chars(number, number + sizeof number, value).ptr - number);
}

} // namespace

std::size_t MazeTextSize(const TMazeWorld& world)
{
    const std::int32_t width = world.GridWidth;
    const std::int32_t height = world.GridHeight;
    std::size_t size = valueLength(width) + valueLength(height) + 4; // two commas, CR LF
    size += static_cast<std::size_t>(height) * 2;
    size += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 2;
    for (std::int32_t x = 0; x < width; ++x) {
        const std::int32_t* const cells = world.MazeGrid[x];
        // Nearly every column is single digits only; this check runs through it without a branch.
        std::uint32_t longer = 0;
        for (std::int32_t y = 0; y < height; ++y)
            longer |= static_cast<std::uint32_t>(cells[y]) > 9 ? 1u : 0u;
        if (longer == 0)
            continue;
        for (std::int32_t y = 0; y < height; ++y)
            if (static_cast<std::uint32_t>(cells[y]) > 9)
                size += valueLength(cells[y]) - 1;
    }
    return size;
}

namespace {

// Writes the header line at out; returns its end.
char* writeHeader(const TMazeWorld& world, char* out)
{
    out = appendValue(out, world.GridWidth);
    out = appendValue(out, world.GridHeight);
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

// Writes one row's line, its values given left to right, at out; returns its end.
char* writeRow(const std::int32_t* values, std::int32_t width, char* out)
{
    std::int32_t x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Four cells of one digit each are eight bytes, stored as one 64-bit word.
        for (; width - x >= 4; x += 4) {
            const auto a = static_cast<std::uint32_t>(values[x]);
            const auto b = static_cast<std::uint32_t>(values[x + 1]);
            const auto c = static_cast<std::uint32_t>(values[x + 2]);
            const auto d = static_cast<std::uint32_t>(values[x + 3]);
            if ((a | b | c | d) > 9) { // not certainly all single digits
                for (const std::uint32_t value : {a, b, c, d})
                    out = appendValue(out, static_cast<std::int32_t>(value));
                continue;
            }
            const std::uint64_t word = 0x2C302C302C302C30u
                + (std::uint64_t{a} | std::uint64_t{b} << 16 | std::uint64_t{c} << 32 | std::uint64_t{d} << 48);
            std::memcpy(out, &word, sizeof word);
            out += 8;
        }
    }
    for (; x < width; ++x)
        out = appendValue(out, values[x]);
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

// Calls row(values) for each row from the top, its values left to right. The grid keeps each
// column in one piece; a band of rows is gathered column by column into a row-major scratch, so
// that neither side is walked across its grain.
template <class Row>
void forEachRow(const TMazeWorld& world, Row row)
{
    const std::int32_t width = world.GridWidth;
    const std::int32_t height = world.GridHeight;
    constexpr std::int32_t BandRows = 16;
    std::vector<std::int32_t> band(static_cast<std::size_t>(width) * BandRows);
    for (std::int32_t top = 0; top < height; top += BandRows) {
        const std::int32_t rows = std::min(BandRows, height - top);
        for (std::int32_t x = 0; x < width; ++x) {
            const std::int32_t* const cells = world.MazeGrid[x] + top;
            for (std::int32_t r = 0; r < rows; ++r)
                band[static_cast<std::size_t>(r) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = cells[r];
        }
        for (std::int32_t r = 0; r < rows; ++r)
            row(band.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(width));
    }
}

} // namespace

char* WriteMazeText(const TMazeWorld& world, char* out)
{
    out = writeHeader(world, out);
    forEachRow(world, [&](const std::int32_t* values) { out = writeRow(values, world.GridWidth, out); });
    return out;
}

std::string MazeToText(const TMazeWorld& world)
{
    const std::int32_t width = world.GridWidth;
    const std::int32_t height = world.GridHeight;
    std::string text;
    // Most cells are a digit and a comma; a maze of longer values grows the buffer a few times.
    text.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 2
                 + static_cast<std::size_t>(height) * 2 + 32);
    char header[32];
    text.append(header, writeHeader(world, header));
    std::vector<char> line(static_cast<std::size_t>(width) * 12 + 2);
    forEachRow(world, [&](const std::int32_t* values) {
        text.append(line.data(), writeRow(values, width, line.data()));
    });
    return text;
}
