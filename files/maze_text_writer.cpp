// Writing a maze file: its exact size, its text into a buffer of the caller's, and its lines.

#include "files/maze_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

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
