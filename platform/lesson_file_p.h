#pragma once

// What the lesson file's two readers share: Qt's reading in lesson_file.cpp and the reading
// straight from the walk in lesson_walk_reading.cpp. Only those files include this header.

#include "search/lesson.h"

#include <QByteArray>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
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

// The generator's shares, each a whole number within its range, and where each is kept.
struct GeneratorShare {
    const char* Key;
    std::int64_t Least;
    std::int64_t Most;
    std::int32_t MazeRecipe::*Field;
};
inline constexpr GeneratorShare GeneratorShares[] = {
    {"width", 1, MaxMazeWidth, &MazeRecipe::Width},
    {"height", 1, MaxMazeHeight, &MazeRecipe::Height},
    {"loops", 0, MaxLoopPercent, &MazeRecipe::LoopPercent},
    {"open", 0, MaxOpenPercent, &MazeRecipe::OpenPercent},
};

// The largest whole number a JSON number holds exactly (2^53): larger seeds are written as text.
inline constexpr std::int64_t ExactDoubleLimit = std::int64_t{1} << 53;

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
