// Reading a maze file: the header, the line count, the grids and the rows.

#include "files/maze_text.h"
#include "files/maze_text_p.h"

#include <algorithm>

using MazeTextPrivate::cutValues;
using MazeTextPrivate::LineCursor;
using MazeTextPrivate::RowCursor;
using MazeTextPrivate::transposeInto;

namespace {

constexpr const char* EmptyFileText = VANTRELL_TEXT("MazeText", "The maze file is empty.");

// Sets the result's message: its text with numbered places, what fills them, and the English.
void say(MazeReadResult& result, const char* text, std::vector<std::string> arguments)
{
    result.MessageText = text;
    result.MessageArguments = std::move(arguments);
    result.Message = FillText(text, result.MessageArguments);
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
        // The band is read a stretch at a time across all its rows, which the processor does not
        // foresee: its lines are gone through whole first, each in order, in case they have left
        // the caches.
        unsigned touched = 0;
        for (std::int32_t r = 0; r < rows; ++r)
            for (const char* at = band[r].next; at < band[r].end; at += 64)
                touched += static_cast<unsigned char>(*at);
        [[maybe_unused]] const volatile unsigned kept = touched; // so that the reads stay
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
            say(result, NotAnIntegerText, {QuoteForMessage(token)});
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
        say(result, VANTRELL_TEXT("MazeText", "The maze is too large: %1 x %2 cells are more than this program can hold."),
            {std::to_string(width), std::to_string(height)});
        return false;
    }
    if (!ReallocateGrids(world, std::min(width, keptColumns), std::min(height, keptRows))) {
        result.Status = MazeReadStatus::OutOfMemory;
        say(result, VANTRELL_TEXT("MazeText", "There is not enough memory for a maze of %1 x %2 cells."),
            {std::to_string(width), std::to_string(height)});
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
        say(result, EmptyFileText, {});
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
MazeReadResult readMazeText(TMazeWorld& world, std::string_view text, std::string_view fileName,
                            std::int32_t keptColumns, std::int32_t keptRows, std::int32_t& fileWidth,
                            std::int32_t& fileHeight)
{
    MazeReadResult result;
    if (const char* encoding = wideEncoding(text)) {
        result.Status = MazeReadStatus::NotEightBitText;
        say(result,
            VANTRELL_TEXT("MazeText", "The maze file is %1 text. This program reads maze files as 8-bit text only; "
                                      "save it as plain text (ASCII or UTF-8) and open it again."),
            {encoding});
        return result;
    }
    // A picture, a PDF or a file of zeros left by a crash would otherwise be judged by its first
    // bytes as a header that does not read.
    if (const std::optional<std::size_t> binary = FindBinaryByte(text)) {
        result.Status = MazeReadStatus::BinaryData;
        say(result, NotAMazeFileText, {std::string(fileName), std::to_string(std::uint64_t{*binary} + 1)});
        return result;
    }
    LineCursor cursor(text);
    std::string_view header;
    if (!cursor.Next(header)) {
        result.Status = MazeReadStatus::HeaderError;
        say(result, EmptyFileText, {});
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

MazeReadResult ReadMazeText(TMazeWorld& world, std::string_view text, std::string_view fileName)
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    return readMazeText(world, text, fileName, MaxMazeWidth, MaxMazeHeight, width, height);
}

MazeCornerRead ReadMazeTextCorner(TMazeWorld& world, std::string_view text, std::int32_t columns,
                                  std::int32_t rows, std::string_view fileName)
{
    MazeCornerRead read;
    read.Result = readMazeText(world, text, fileName, std::max(columns, 0), std::max(rows, 0), read.FileWidth,
                               read.FileHeight);
    if (read.Result.Status == MazeReadStatus::HeaderError || read.Result.Status == MazeReadStatus::NotEightBitText
        || read.Result.Status == MazeReadStatus::BinaryData)
        read.FileWidth = read.FileHeight = 0;
    return read;
}
