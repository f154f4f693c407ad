// A lesson read straight from the walk of its document, without Qt's JSON classes: Qt 6.4 builds
// every value of a document in its own tree of values first, which on a lesson of a maze a class
// works on cost more than reading the maze itself. The walk has already held the document to the
// letter of JSON; what it marks as read otherwise by Qt, and any lesson that is not right in
// every key, is left to Qt's reading (lesson_file.cpp), which says why. So this reads only what
// it is sure of, and where it gives a lesson it is the lesson Qt's reading gives.

#include "lesson_file_p.h"
#include "strict_json_walk.h"

#include "maze/maze_world.h"
#include "maze/terrain.h"

#include <charconv>
#include <iterator>
#include <limits>

namespace LessonFilePrivate {
namespace {

constexpr std::int64_t MostCellValue = std::numeric_limits<std::int32_t>::max();

// The length of UTF-8 text in UTF-16 characters, as a QString counts it.
std::size_t utf16Length(std::string_view text)
{
    std::size_t length = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        length += (byte & 0xC0) != 0x80; // a character starts
        length += byte >= 0xF0;          // and needs two beyond the BMP
    }
    return length;
}

// Reads the members of a lesson as the walk comes to them, into the lesson.
class LessonReader final : public StrictJsonWalk::MemberReader {
public:
    bool ReadMember(std::string_view key, JsonSpan keyText, StrictJsonWalk& walk) override
    {
        walk_ = &walk;
        std::int32_t number = 0;
        std::string word;
        if (key == "format")
            return HasFormat = walk.TakeString(word) && word == FormatName;
        if (key == "version")
            return HasVersion = this->number(1, LessonFormatVersion, number);
        if (key == "title")
            return text(MaxLessonTitleCharacters, Read.Title);
        if (key == "instructions")
            return text(MaxLessonInstructionsCharacters, Read.Instructions);
        if (key == "start")
            return cell(Read.Start);
        if (key == "destination")
            return cell(Read.Destination);
        if (key == "method")
            return method(Read.Method);
        if (key == "distance_ordering")
            return boolean(Read.DistanceOrdering);
        if (key == "loop_elimination")
            return boolean(Read.LoopElimination);
        if (key == "generator")
            return generator(Read.Generator);
        if (key == "speed")
            return speed(Read.Speed);
        if (key == "views")
            return views(Read.Views);
        if (key == "terrain")
            return terrain(Read.Terrain);
        // The maze is taken by the walk itself; here only a maze that is no string, which Qt's
        // reading refuses.
        if (key == "maze")
            return false;
        // A key this program does not know, kept as written.
        const qsizetype from = walk.Place();
        if (!walk.SkipValue())
            return false;
        unknown_.push_back({keyText, {from, walk.Place()}});
        return true;
    }

    // The members this program does not know, as Qt writes them: Qt reads an object of them
    // alone, written as they stand in the document.
    bool TakeUnknownKeys(const StrictJsonWalk& walk)
    {
        if (unknown_.empty())
            return true;
        QByteArray members = "{";
        for (const auto& [keyText, valueText] : unknown_) {
            if (members.size() > 1)
                members += ',';
            const std::string_view key = walk.Text(keyText);
            const std::string_view value = walk.Text(valueText);
            members.append(key.data(), static_cast<qsizetype>(key.size()));
            members += ':';
            members.append(value.data(), static_cast<qsizetype>(value.size()));
        }
        members += '}';
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(members, &error);
        if (error.error != QJsonParseError::NoError)
            return false;
        Read.UnknownKeys = JsonText(document, QJsonDocument::Compact).toStdString();
        return true;
    }

    Lesson Read;
    bool HasFormat = false;
    bool HasVersion = false;

private:
    bool number(std::int64_t least, std::int64_t most, std::int32_t& into)
    {
        std::int64_t number = 0;
        if (!walk_->TakeWholeNumber(number) || number < least || number > most)
            return false;
        into = static_cast<std::int32_t>(number);
        return true;
    }

    bool text(std::size_t most, std::string& into) { return walk_->TakeString(into) && utf16Length(into) <= most; }

    bool cell(std::optional<RoutePoint>& into)
    {
        std::int32_t xy[2] = {};
        std::size_t count = 0;
        if (!walk_->TakeArray([&] { return count < 2 && number(0, MostCellValue, xy[count++]); }) || count != 2)
            return false;
        into = RoutePoint{xy[0], xy[1]};
        return true;
    }

    bool boolean(std::optional<bool>& into)
    {
        bool truth = false;
        if (!walk_->TakeBoolean(truth))
            return false;
        into = truth;
        return true;
    }

    bool method(std::optional<SearchMethod>& into)
    {
        std::string key;
        if (!walk_->TakeString(key))
            return false;
        into = MethodFromKey(key);
        return into.has_value();
    }

    bool seed(std::uint64_t& into)
    {
        std::int64_t number = 0;
        if (walk_->TakeWholeNumber(number)) {
            if (number < 0 || number > ExactDoubleLimit)
                return false;
            into = static_cast<std::uint64_t>(number);
            return true;
        }
        std::string digits;
        if (!walk_->TakeString(digits) || digits.empty())
            return false;
        for (const char c : digits)
            if (c < '0' || c > '9')
                return false;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), into);
        return error == std::errc() && end == digits.data() + digits.size();
    }

    bool generator(std::optional<MazeRecipe>& into)
    {
        // The last of a repeated key counts, as in Qt; a key of no share is passed over.
        constexpr std::size_t shares = std::size(GeneratorShares);
        MazeRecipe recipe;
        bool seen[shares + 1] = {}; // each share, then the seed
        const bool read = walk_->TakeObject([&](std::string_view key, JsonSpan) {
            if (key == "seed")
                return seen[shares] = seed(recipe.Seed);
            for (std::size_t i = 0; i < shares; ++i)
                if (key == GeneratorShares[i].Key)
                    return seen[i] = number(GeneratorShares[i].Least, GeneratorShares[i].Most,
                                            recipe.*GeneratorShares[i].Field);
            return walk_->SkipValue();
        });
        for (const bool share : seen)
            if (!share)
                return false;
        if (!read || !GridSizeFits(recipe.Width, recipe.Height))
            return false;
        into = recipe;
        return true;
    }

    bool speed(std::optional<LessonSpeed>& into)
    {
        LessonSpeed speeds;
        bool replay = false;
        bool runner = false;
        if (!walk_->TakeObject([&](std::string_view key, JsonSpan) {
                if (key == "replay")
                    return replay = number(0, MaxReplaySpeed, speeds.Replay);
                if (key == "runner")
                    return runner = number(MinRunnerSpeed, MaxRunnerSpeed, speeds.Runner);
                return walk_->SkipValue();
            })
            || !replay || !runner)
            return false;
        into = speeds;
        return true;
    }

    bool views(std::optional<LessonViews>& into)
    {
        LessonViews shown;
        for (const ViewName& view : ViewNames)
            shown.*view.Field = false;
        std::string name;
        if (!walk_->TakeArray([&] {
                if (!walk_->TakeString(name))
                    return false;
                for (const ViewName& view : ViewNames)
                    if (name == view.Name)
                        return shown.*view.Field = true;
                return false;
            }))
            return false;
        into = shown;
        return true;
    }

    bool terrain(std::vector<std::string>& into)
    {
        std::vector<std::string> rows;
        if (!walk_->TakeArray([&] {
                std::string& row = rows.emplace_back();
                return walk_->TakeString(row) && AreGroundDigits(row);
            }))
            return false;
        into = std::move(rows);
        return true;
    }

    StrictJsonWalk* walk_ = nullptr;
    std::vector<std::pair<JsonSpan, JsonSpan>> unknown_; // each key and value as written
};

} // namespace

bool WalkLesson(StrictJsonWalk& walk, std::optional<Lesson>& lesson)
{
    LessonReader reader;
    walk.OfferMembersTo(&reader);
    const bool walked = walk.WalkObjectDocument();
    walk.OfferMembersTo(nullptr);
    if (!walked)
        return false;
    if (walk.QtMayReadOtherwise || walk.ReaderDeclined || !reader.HasFormat || !reader.HasVersion
        || walk.MazeValues.empty() || reader.Read.Start.has_value() != reader.Read.Destination.has_value()
        || !reader.TakeUnknownKeys(walk))
        return true;
    if (!walk.MazeInLines)
        reader.Read.Maze = std::move(walk.Maze);
    lesson = std::move(reader.Read);
    return true;
}

} // namespace LessonFilePrivate
