#pragma once

// The maze text's pieces shared by the files that read, cut and write it. Only the .cpp files of
// this folder include this header; everyone else goes through maze_text.h.

#include "files/maze_text.h"
#include "maze/maze_world.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace MazeTextPrivate {

inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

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

// One row's line while its values are being cut.
struct RowCursor {
    const char* next = nullptr;
    const char* end = nullptr;
    bool failed = false; // a value failed; the row's remaining cells keep their 0
};

// Cuts the next count values of the row into values[0..count). From a failed value on, the
// entries are 0 and nothing more of the line is looked at. Without Keep the values are only
// checked, by the same rules, and values is not written (it may be null).
template <bool Keep>
void cutValues(RowCursor& row, std::int32_t* values, std::int32_t count);

// Turns rows x columns values, kept row after row at a distance of pitch, into the grid's
// columns left... from row top on.
void transposeInto(TMazeWorld& world, const std::int32_t* values, std::int32_t pitch, std::int32_t rows,
                   std::int32_t columns, std::int32_t left, std::int32_t top);

} // namespace MazeTextPrivate
