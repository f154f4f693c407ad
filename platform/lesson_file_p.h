#pragma once

// What the lesson file's two readers share: Qt's reading in lesson_file.cpp and the reading
// straight from the walk in lesson_walk_reading.cpp. Only those files include this header.

#include "maze/terrain.h"
#include "search/lesson.h"

#include <QByteArray>
#include <QJsonDocument>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

class StrictJsonWalk;

namespace LessonFilePrivate {

inline constexpr std::string_view FormatName = "vantrell-lesson";

// The names of the views in "views", and where each is kept.
struct ViewName {
    const char* Name;
    bool LessonViews::*Field;
};
inline constexpr ViewName ViewNames[] = {
    {"show_search", &LessonViews::ShowSearch},
    {"search_steps", &LessonViews::SearchSteps},
    {"number_cells", &LessonViews::NumberCells},
    {"predict", &LessonViews::PredictSearch},
    {"outline_candidates", &LessonViews::OutlineCandidates},
    {"show_costs", &LessonViews::ShowCosts},
};

// The keys of the format, in the order the documentation gives them; any other key is kept as it
// was.
inline constexpr std::string_view KnownKeys[] = {
    "format", "version", "maze", "title", "instructions", "start", "destination",
    "method", "distance_ordering", "loop_elimination", "generator", "speed", "views", "terrain",
};

inline bool IsKnownKey(std::string_view key)
{
    for (const std::string_view known : KnownKeys)
        if (key == known)
            return true;
    return false;
}

// Whether a character of a "terrain" row is the digit of a ground's cost.
inline constexpr std::array<bool, 10> GroundDigits = [] {
    std::array<bool, 10> digits{};
    for (const Ground ground : AllGrounds)
        digits[static_cast<std::size_t>(ground)] = true;
    return digits;
}();

inline bool IsGroundDigit(char16_t c)
{
    return c >= u'0' && c <= u'9' && GroundDigits[static_cast<std::size_t>(c - u'0')];
}

// The JSON text of a document. Qt's reader drops a byte-order mark that starts a string; written
// as an escape, every mark survives. Outside strings the text holds none.
inline QByteArray JsonText(const QJsonDocument& document, QJsonDocument::JsonFormat format)
{
    QByteArray json = document.toJson(format);
    json.replace("\xEF\xBB\xBF", "\\ufeff");
    return json;
}

// Walks the document, reading the lesson straight from it as it goes. False when the walk fails
// (walk.Fault says why). Otherwise the lesson read, or none where the walk's reading could differ
// from Qt's by a letter (see StrictJsonWalk::QtMayReadOtherwise) or anything in it is not as a
// lesson has it: Qt's reading then reads the document and says why.
bool WalkLesson(StrictJsonWalk& walk, std::optional<Lesson>& lesson);

} // namespace LessonFilePrivate
