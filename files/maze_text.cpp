#include "files/maze_text.h"

#include <charconv>
#include <limits>

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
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
    return "'" + std::string(text) + "' is not a valid integer value.";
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

MazeReadResult ReadMazeLines(TMazeWorld& world, const std::vector<std::string>& lines)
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
    if (std::int64_t{width} * height > MaxMazeCells) {
        result.Status = MazeReadStatus::TooLarge;
        result.Message = "The maze is too large: " + std::to_string(width) + " x "
            + std::to_string(height) + " cells, more than the "
            + std::to_string(MaxMazeCells) + " this program can hold.";
        return result;
    }
    if (!ReallocateGrids(world, width, height)) {
        result.Status = MazeReadStatus::OutOfMemory;
        result.Message = "There is not enough memory for a maze of " + std::to_string(width)
            + " x " + std::to_string(height) + " cells.";
        return result;
    }

    for (std::int32_t row = 0; row < height; ++row) {
        std::string_view working = lines[static_cast<std::size_t>(row) + 1];
        for (std::int32_t x = 0; x < width; ++x) {
            const std::optional<std::int32_t> value = ParseInt32(CutToken(working));
            if (!value) {
                result.BadRows.push_back(row);
                break;
            }
            world.MazeGrid[x][row] = *value;
        }
    }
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
            const auto [end, error] = std::to_chars(number, number + sizeof number, world.MazeGrid[x][y]);
            (void)error; // 16 characters always hold a 32-bit integer
            line.append(number, end);
            line += ',';
        }
        lines.push_back(std::move(line));
    }
    return lines;
}
