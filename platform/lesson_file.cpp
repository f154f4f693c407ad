#include "platform/lesson_file.h"

#include "lesson_file_p.h"
#include "strict_json_walk.h"

#include "maze/terrain.h"

#include "files/maze_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringDecoder>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

using namespace LessonFilePrivate;

namespace {

// The lesson's texts are found under this context by the translators.
class LessonFile {
    Q_DECLARE_TR_FUNCTIONS(LessonFile)

public:
    static QString notText(const QString& key) { return tr("The lesson's \"%1\" is not text.").arg(key); }
    static QString notBoolean(const QString& key)
    {
        return tr("The lesson's \"%1\" is not true or false.").arg(key);
    }
    static QString notObject(const QString& key) { return tr("The lesson's \"%1\" is not an object.").arg(key); }
    static QString notCell(const QString& key)
    {
        return tr("The lesson's \"%1\" is not a cell [x, y] of two whole numbers of at least 0.").arg(key);
    }
    static QString notInRange(const QString& key, qint64 least, qint64 most)
    {
        return tr("The lesson's \"%1\" is not a whole number from %2 to %3.").arg(key).arg(least).arg(most);
    }
    static QString tooLong(const QString& key, int most)
    {
        return tr("The lesson's \"%1\" is longer than %2 characters.").arg(key).arg(most);
    }
};

const QString FormatText = QString::fromLatin1(FormatName.data(), static_cast<qsizetype>(FormatName.size()));

// UTF-8 text as it is, a byte-order mark at its start included (QString::fromStdString drops one).
QString exactText(const std::string& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// A whole number of the value within [least, most], or nothing.
std::optional<qint64> wholeNumber(const QJsonValue& value, qint64 least, qint64 most)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number != std::floor(number) || number < static_cast<double>(least)
        || number > static_cast<double>(most))
        return std::nullopt;
    return static_cast<qint64>(number);
}

std::optional<std::uint64_t> seedOf(const QJsonValue& value)
{
    if (value.isString()) {
        const QString text = value.toString();
        bool ok = false;
        const qulonglong seed = text.toULongLong(&ok, 10);
        // Digits only: no sign, no blanks, no leading "+".
        for (const QChar c : text)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        if (!ok || text.isEmpty())
            return std::nullopt;
        return seed;
    }
    if (const auto number = wholeNumber(value, 0, ExactDoubleLimit))
        return static_cast<std::uint64_t>(*number);
    return std::nullopt;
}

QJsonValue seedValue(std::uint64_t seed)
{
    if (seed <= static_cast<std::uint64_t>(ExactDoubleLimit))
        return QJsonValue(static_cast<double>(seed));
    return QJsonValue(QString::number(seed));
}

// Reads an optional text of at most `most` characters.
QString readText(const QJsonObject& object, const QString& key, int most, std::string& into)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return {};
    if (!value.isString())
        return LessonFile::notText(key);
    const QString text = value.toString();
    if (text.size() > most)
        return LessonFile::tooLong(key, most);
    into = text.toStdString();
    return {};
}

QString readBoolean(const QJsonObject& object, const QString& key, std::optional<bool>& into)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return {};
    if (!value.isBool())
        return LessonFile::notBoolean(key);
    into = value.toBool();
    return {};
}

QString readCell(const QJsonObject& object, const QString& key, std::optional<RoutePoint>& into)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return {};
    const QJsonArray cell = value.toArray();
    if (!value.isArray() || cell.size() != 2)
        return LessonFile::notCell(key);
    const auto x = wholeNumber(cell[0], 0, std::numeric_limits<std::int32_t>::max());
    const auto y = wholeNumber(cell[1], 0, std::numeric_limits<std::int32_t>::max());
    if (!x || !y)
        return LessonFile::notCell(key);
    into = RoutePoint{static_cast<std::int32_t>(*x), static_cast<std::int32_t>(*y)};
    return {};
}

// A member of the lesson that must be an object: none and no problem when it is absent, a problem
// when it is no object.
struct ObjectMember {
    std::optional<QJsonObject> Value;
    QString Problem;
};

ObjectMember objectMember(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return {};
    if (!value.isObject())
        return {std::nullopt, LessonFile::notObject(key)};
    return {value.toObject(), {}};
}

QString readGenerator(const QJsonObject& object, std::optional<MazeRecipe>& into)
{
    const ObjectMember member = objectMember(object, QStringLiteral("generator"));
    if (!member.Value)
        return member.Problem;
    const QJsonObject& generator = *member.Value;
    MazeRecipe recipe;
    const auto seed = seedOf(generator.value(QStringLiteral("seed")));
    if (!seed)
        return LessonFile::tr("The lesson's \"generator\" has no \"seed\" of a whole number from 0 to %1.")
            .arg(std::numeric_limits<std::uint64_t>::max());
    recipe.Seed = *seed;
    for (const GeneratorShare& share : GeneratorShares) {
        const auto number = wholeNumber(generator.value(QLatin1String(share.Key)), share.Least, share.Most);
        if (!number)
            return LessonFile::notInRange(QStringLiteral("generator.") + QLatin1String(share.Key), share.Least,
                                          share.Most);
        recipe.*share.Field = static_cast<std::int32_t>(*number);
    }
    if (!GridSizeFits(recipe.Width, recipe.Height))
        return LessonFile::tr("The lesson's \"generator\" asks for %1 x %2 cells, more than a maze may hold.")
            .arg(recipe.Width)
            .arg(recipe.Height);
    into = recipe;
    return {};
}

QString readSpeed(const QJsonObject& object, std::optional<LessonSpeed>& into)
{
    const ObjectMember member = objectMember(object, QStringLiteral("speed"));
    if (!member.Value)
        return member.Problem;
    const QJsonObject& speed = *member.Value;
    LessonSpeed read;
    const auto replay = wholeNumber(speed.value(QStringLiteral("replay")), 0, MaxReplaySpeed);
    if (!replay)
        return LessonFile::notInRange(QStringLiteral("speed.replay"), 0, MaxReplaySpeed);
    const auto runner = wholeNumber(speed.value(QStringLiteral("runner")), MinRunnerSpeed, MaxRunnerSpeed);
    if (!runner)
        return LessonFile::notInRange(QStringLiteral("speed.runner"), MinRunnerSpeed, MaxRunnerSpeed);
    read.Replay = static_cast<std::int32_t>(*replay);
    read.Runner = static_cast<std::int32_t>(*runner);
    into = read;
    return {};
}

QString viewNamesText()
{
    QStringList names;
    for (const ViewName& view : ViewNames)
        names.append(QLatin1Char('"') + QLatin1String(view.Name) + QLatin1Char('"'));
    return names.join(QStringLiteral(", "));
}

// A value of the file as a message may show it: short, with anything unprintable escaped.
QString quoted(const QJsonValue& value)
{
    const QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromStdString(QuoteForMessage(std::string_view(json.constData() + 1, static_cast<std::size_t>(json.size() - 2))));
}

QString readViews(const QJsonObject& object, std::optional<LessonViews>& into)
{
    const QJsonValue value = object.value(QStringLiteral("views"));
    if (value.isUndefined())
        return {};
    if (!value.isArray())
        return LessonFile::tr("The lesson's \"views\" is not a list of the views to show (%1).").arg(viewNamesText());
    LessonViews views;
    for (const ViewName& view : ViewNames)
        views.*view.Field = false;
    for (const QJsonValue& item : value.toArray()) {
        const ViewName* found = nullptr;
        if (item.isString())
            for (const ViewName& view : ViewNames)
                if (item.toString() == QLatin1String(view.Name))
                    found = &view;
        if (found == nullptr)
            return LessonFile::tr("The lesson's \"views\" names %1, which is no view; the views are %2.")
                .arg(quoted(item), viewNamesText());
        views.*found->Field = true;
    }
    into = views;
    return {};
}

// "terrain": a list of strings, one per row, each of digits that are grounds' costs. Whether it
// fits the maze is judged with the maze (TerrainProblem).
QString readTerrain(const QJsonObject& object, std::vector<std::string>& into)
{
    const QJsonValue value = object.value(QStringLiteral("terrain"));
    if (value.isUndefined())
        return {};
    const auto notRows = [] {
        return LessonFile::tr("The lesson's \"terrain\" is not a list of rows, each a string of one digit per cell.");
    };
    if (!value.isArray())
        return notRows();
    const QJsonArray rows = value.toArray();
    std::vector<std::string> terrain;
    terrain.reserve(static_cast<std::size_t>(rows.size()));
    for (qsizetype y = 0; y < rows.size(); ++y) {
        const QJsonValue row = rows.at(y);
        if (!row.isString())
            return notRows();
        const QString text = row.toString();
        std::string digits(static_cast<std::size_t>(text.size()), '1');
        const QChar* const characters = text.constData();
        for (qsizetype x = 0; x < text.size(); ++x) {
            const char16_t digit = characters[x].unicode();
            if (digit < u'0' || digit > u'9' || !GroundOfCost(digit - u'0'))
                return LessonFile::tr("The lesson's \"terrain\" has %1 at cell %2,%3, which is no ground's cost "
                                      "(1 grass, 2 sand, 3 mud, 5 water).")
                    .arg(quoted(QJsonValue(text.mid(x, 1))))
                    .arg(x)
                    .arg(y);
            digits[static_cast<std::size_t>(x)] = static_cast<char>(digit);
        }
        terrain.push_back(std::move(digits));
    }
    into = std::move(terrain);
    return {};
}

// What the walk says of a fault Qt lets pass.
QString faultText(JsonFault fault)
{
    switch (fault) {
    case JsonFault::ControlCharacter:
        return LessonFile::tr("a control character in a string, not written as an escape");
    case JsonFault::Escape:
        return LessonFile::tr("a backslash followed by no escape JSON has");
    case JsonFault::LoneSurrogate:
        return LessonFile::tr("half of a surrogate pair without its other half");
    case JsonFault::NotUtf8:
        return LessonFile::tr("bytes that are not UTF-8");
    case JsonFault::Number:
        return LessonFile::tr("a number not written as JSON writes one");
    case JsonFault::None:
    case JsonFault::Other:
        break;
    }
    return LessonFile::tr("a character JSON does not allow there");
}

QString brokenJson(qsizetype offset, const QString& reason)
{
    return LessonFile::tr("The file is not a lesson: its JSON text is broken at byte %1 (%2).").arg(offset).arg(reason);
}
} // namespace

namespace {

// Cuts an editor's byte-order mark, or refuses a file too large to be a lesson.
std::optional<LessonParse> refusedBeforeReading(QByteArrayView& bytes)
{
    if (bytes.size() > MaxLessonFileBytes) {
        LessonParse result;
        result.Problem = LessonFile::tr("The lesson has %1 bytes, more than a lesson may hold (%2 bytes).")
                             .arg(bytes.size())
                             .arg(MaxLessonFileBytes);
        return result;
    }
    // An editor's byte-order mark is no part of the text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    return std::nullopt;
}

// The lesson of a document Qt has read: `mazeText`, where given, is the text of its "maze" string
// (the document then holds it empty); the lesson takes it over, as a big maze is not copied.
LessonParse lessonOfDocument(const QJsonDocument& document, std::string* mazeText)
{
    LessonParse result;
    if (!document.isObject()) {
        result.Problem = LessonFile::tr("The file is not a lesson: its JSON text is not an object.");
        return result;
    }
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")) != QJsonValue(FormatText)) {
        result.Problem = LessonFile::tr("The file is not a Vantrell lesson: its \"format\" is not \"%1\".").arg(FormatText);
        return result;
    }
    const QJsonValue versionValue = object.value(QStringLiteral("version"));
    const auto version = wholeNumber(versionValue, 1, std::numeric_limits<std::int32_t>::max());
    if (!version) {
        result.Problem = LessonFile::tr("The lesson's \"version\" is not a whole number of at least 1.");
        return result;
    }
    if (*version > LessonFormatVersion) {
        result.Problem = LessonFile::tr("The lesson is of version %1; this program reads lessons up to version %2. "
                                        "A newer Vantrell opens it.")
                             .arg(*version)
                             .arg(LessonFormatVersion);
        return result;
    }
    Lesson lesson;
    const QJsonValue maze = object.value(QStringLiteral("maze"));
    if (!maze.isString()) {
        result.Problem = maze.isUndefined() ? LessonFile::tr("The lesson holds no maze: it has no \"maze\".")
                                            : LessonFile::notText(QStringLiteral("maze"));
        return result;
    }
    lesson.Maze = mazeText != nullptr ? std::move(*mazeText) : maze.toString().toStdString();

    QString problem = readText(object, QStringLiteral("title"), MaxLessonTitleCharacters, lesson.Title);
    if (problem.isEmpty())
        problem = readText(object, QStringLiteral("instructions"), MaxLessonInstructionsCharacters, lesson.Instructions);
    if (problem.isEmpty())
        problem = readCell(object, QStringLiteral("start"), lesson.Start);
    if (problem.isEmpty())
        problem = readCell(object, QStringLiteral("destination"), lesson.Destination);
    if (problem.isEmpty() && lesson.Start.has_value() != lesson.Destination.has_value())
        problem = LessonFile::tr("The lesson has a \"start\" without a \"destination\", or the other way round: "
                                 "give both or neither.");
    if (problem.isEmpty()) {
        const QJsonValue method = object.value(QStringLiteral("method"));
        if (!method.isUndefined()) {
            lesson.Method = MethodFromKey(method.toString().toStdString());
            if (!method.isString() || !lesson.Method)
                problem = LessonFile::tr(
                    "The lesson's \"method\" is none of \"dfs\", \"bfs\", \"greedy\", \"astar\" and \"ucs\".");
        }
    }
    if (problem.isEmpty())
        problem = readBoolean(object, QStringLiteral("distance_ordering"), lesson.DistanceOrdering);
    if (problem.isEmpty())
        problem = readBoolean(object, QStringLiteral("loop_elimination"), lesson.LoopElimination);
    if (problem.isEmpty())
        problem = readGenerator(object, lesson.Generator);
    if (problem.isEmpty())
        problem = readSpeed(object, lesson.Speed);
    if (problem.isEmpty())
        problem = readViews(object, lesson.Views);
    if (problem.isEmpty())
        problem = readTerrain(object, lesson.Terrain);
    if (!problem.isEmpty()) {
        result.Problem = problem;
        return result;
    }
    QJsonObject unknown;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!IsKnownKey(it.key().toStdString()))
            unknown.insert(it.key(), it.value());
    if (!unknown.isEmpty())
        lesson.UnknownKeys = JsonText(QJsonDocument(unknown), QJsonDocument::Compact).toStdString();
    result.Read = std::move(lesson);
    return result;
}

// The whole document read by Qt's parser, its maze too. `broken` tells whether Qt found it no
// JSON at all.
LessonParse parsedByQt(QByteArrayView bytes, bool* broken = nullptr)
{
    QJsonParseError error{};
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromRawData(bytes.data(), bytes.size()), &error);
    if (broken != nullptr)
        *broken = error.error != QJsonParseError::NoError;
    if (error.error != QJsonParseError::NoError) {
        LessonParse result;
        result.Problem = brokenJson(error.offset, error.errorString());
        return result;
    }
    return lessonOfDocument(document, nullptr);
}

} // namespace

namespace {

// Qt's reading of a document the walk has passed: Qt reads it with every top-level "maze" value
// emptied (a copy of all the rest), the walk's decoded maze taking their place.
LessonParse parsedByQtAfterWalk(QByteArrayView bytes, StrictJsonWalk& walk)
{
    QByteArray rest;
    if (walk.MazeValues.empty()) {
        rest = QByteArray::fromRawData(bytes.data(), bytes.size());
    } else {
        qsizetype total = bytes.size();
        for (const JsonSpan& value : walk.MazeValues)
            total -= value.To - value.From - 2;
        rest.reserve(total);
        qsizetype copied = 0;
        for (const JsonSpan& value : walk.MazeValues) {
            rest.append(bytes.data() + copied, value.From - copied);
            rest.append("\"\"", 2);
            copied = value.To;
        }
        rest.append(bytes.data() + copied, bytes.size() - copied);
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(rest, &error);
    if (error.error != QJsonParseError::NoError)
        return parsedByQt(bytes); // the whole document, for where Qt finds the fault in it
    return lessonOfDocument(document, walk.MazeValues.empty() ? nullptr : &walk.Maze);
}

LessonParse parseLesson(QByteArrayView bytes, MazeTaking taking)
{
    if (auto refused = refusedBeforeReading(bytes))
        return *refused;
    StrictJsonWalk walk(bytes, taking);
    LessonParse result;
    if (!WalkLesson(walk, result.Read)) {
        // Not an object, or broken: Qt reads it whole for its own message, small as the cost of a
        // refusal is; what Qt lets pass and the walk does not is refused with the walk's reason.
        bool broken = false;
        LessonParse plain = parsedByQt(bytes, &broken);
        // (Qt also passes over a second byte-order mark before the text, which JSON does not.)
        if (broken || (!walk.IsObject && !plain.Read))
            return plain;
        result.Problem = brokenJson(walk.FaultAt, faultText(walk.Fault));
        return result;
    }
    if (result.Read) {
        result.MazeInLines = walk.MazeInLines;
        result.MazeLines = std::move(walk.MazeLines);
        return result;
    }
    // Not read straight from the walk: Qt's reading, which wants the maze decoded (a second walk,
    // where the first left it as lines: a lesson this program did not write, or a refusal).
    if (!walk.MazeInLines)
        return parsedByQtAfterWalk(bytes, walk);
    StrictJsonWalk decoding(bytes, MazeTaking::Decoded);
    decoding.WalkObjectDocument();
    return parsedByQtAfterWalk(bytes, decoding);
}

} // namespace

LessonParse ParseLesson(QByteArrayView bytes)
{
    return parseLesson(bytes, MazeTaking::Decoded);
}

LessonParse ParseLessonLeavingMaze(QByteArrayView bytes)
{
    return parseLesson(bytes, MazeTaking::AsLines);
}

MazeReadResult ReadLessonMaze(TMazeWorld& world, const LessonParse& parse)
{
    if (parse.MazeInLines)
        return ReadMazeLines(world, parse.MazeLines);
    return ReadMazeText(world, parse.Read->Maze);
}

LessonParse ParseLessonWithQtAlone(QByteArrayView bytes)
{
    if (auto refused = refusedBeforeReading(bytes))
        return *refused;
    return parsedByQt(bytes);
}

QByteArray LessonToJson(const Lesson& lesson)
{
    QJsonObject object;
    if (!lesson.UnknownKeys.empty())
        object = QJsonDocument::fromJson(QByteArray::fromStdString(lesson.UnknownKeys)).object();
    object.insert(QStringLiteral("format"), FormatText);
    object.insert(QStringLiteral("version"), LessonFormatVersion);
    object.insert(QStringLiteral("maze"), exactText(lesson.Maze));
    if (!lesson.Title.empty())
        object.insert(QStringLiteral("title"), exactText(lesson.Title));
    if (!lesson.Instructions.empty())
        object.insert(QStringLiteral("instructions"), exactText(lesson.Instructions));
    const auto cell = [](RoutePoint point) { return QJsonArray{point.X, point.Y}; };
    if (lesson.Start)
        object.insert(QStringLiteral("start"), cell(*lesson.Start));
    if (lesson.Destination)
        object.insert(QStringLiteral("destination"), cell(*lesson.Destination));
    if (lesson.Method)
        object.insert(QStringLiteral("method"), QString::fromUtf8(MethodKey(*lesson.Method)));
    if (lesson.DistanceOrdering)
        object.insert(QStringLiteral("distance_ordering"), *lesson.DistanceOrdering);
    if (lesson.LoopElimination)
        object.insert(QStringLiteral("loop_elimination"), *lesson.LoopElimination);
    if (const auto& recipe = lesson.Generator)
        object.insert(QStringLiteral("generator"),
                      QJsonObject{{QStringLiteral("seed"), seedValue(recipe->Seed)},
                                  {QStringLiteral("width"), recipe->Width},
                                  {QStringLiteral("height"), recipe->Height},
                                  {QStringLiteral("loops"), recipe->LoopPercent},
                                  {QStringLiteral("open"), recipe->OpenPercent}});
    if (const auto& speed = lesson.Speed)
        object.insert(QStringLiteral("speed"),
                      QJsonObject{{QStringLiteral("replay"), speed->Replay}, {QStringLiteral("runner"), speed->Runner}});
    if (const auto& views = lesson.Views) {
        QJsonArray names;
        for (const ViewName& view : ViewNames)
            if ((*views).*view.Field)
                names.append(QLatin1String(view.Name));
        object.insert(QStringLiteral("views"), names);
    }
    if (!lesson.Terrain.empty()) {
        QJsonArray rows;
        for (const std::string& row : lesson.Terrain)
            rows.append(QString::fromLatin1(row.data(), static_cast<qsizetype>(row.size())));
        object.insert(QStringLiteral("terrain"), rows);
    }
    return JsonText(QJsonDocument(object), QJsonDocument::Indented);
}

QString TerrainProblem(const std::vector<std::string>& terrain, std::int32_t width, std::int32_t height)
{
    if (terrain.empty())
        return {};
    if (terrain.size() != static_cast<std::size_t>(height))
        return LessonFile::tr("The lesson's \"terrain\" has %1 rows; its maze has %2.").arg(terrain.size()).arg(height);
    for (std::size_t y = 0; y < terrain.size(); ++y)
        if (terrain[y].size() != static_cast<std::size_t>(width))
            return LessonFile::tr("Row %1 of the lesson's \"terrain\" has %2 cells; its maze has %3 columns.")
                .arg(y)
                .arg(terrain[y].size())
                .arg(width);
    return {};
}

QString LessonProblemWithMaze(const Lesson& lesson, const TMazeWorld& world)
{
    if (QString problem = TerrainProblem(lesson.Terrain, world.GridWidth, world.GridHeight); !problem.isEmpty())
        return problem;
    const std::int32_t columns = std::min(world.GridWidth, world.MaxCellX + 1);
    const std::int32_t rows = std::min(world.GridHeight, world.MaxCellY + 1);
    for (const bool start : {true, false}) {
        const std::optional<RoutePoint>& cell = start ? lesson.Start : lesson.Destination;
        if (!cell)
            continue;
        if (cell->X >= columns || cell->Y >= rows)
            return (start ? LessonFile::tr("The lesson's start (%1,%2) lies outside the part of its maze the search "
                                           "covers (columns 0 to %3, rows 0 to %4).")
                          : LessonFile::tr("The lesson's destination (%1,%2) lies outside the part of its maze the "
                                           "search covers (columns 0 to %3, rows 0 to %4)."))
                .arg(cell->X)
                .arg(cell->Y)
                .arg(columns - 1)
                .arg(rows - 1);
        if (world.MazeGrid[cell->X][cell->Y] != 0)
            return (start ? LessonFile::tr("The lesson's start (%1,%2) is not a pathway cell of its maze.")
                          : LessonFile::tr("The lesson's destination (%1,%2) is not a pathway cell of its maze."))
                .arg(cell->X)
                .arg(cell->Y);
    }
    return {};
}

bool IsLessonFileName(const QString& fileName)
{
    return fileName.endsWith(QStringLiteral(".vlesson"), Qt::CaseInsensitive);
}

bool LooksLikeLessonText(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    for (const char c : bytes) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c == '{';
    }
    return false;
}

QString LessonFileName(const QString& acceptedName)
{
    const QFileInfo info(acceptedName);
    const QString suffix = info.suffix();
    if (suffix.compare(QStringLiteral("vlesson"), Qt::CaseInsensitive) == 0)
        return acceptedName;
    const QString base = suffix.isEmpty() ? acceptedName : acceptedName.chopped(suffix.size() + 1);
    return base + QStringLiteral(".vlesson");
}
