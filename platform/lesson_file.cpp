#include "platform/lesson_file.h"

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
#include <limits>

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

const QString FormatName = QStringLiteral("vantrell-lesson");

// UTF-8 text as it is, a byte-order mark at its start included (QString::fromStdString drops one).
QString exactText(const std::string& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// The JSON text of a document. Qt's reader drops a byte-order mark wherever it starts a run of
// plain characters in a string (at its start, or after an escape such as a maze's line breaks);
// written as an escape, every mark survives. Outside strings the text holds none.
QByteArray jsonText(const QJsonDocument& document, QJsonDocument::JsonFormat format)
{
    QByteArray json = document.toJson(format);
    json.replace("\xEF\xBB\xBF", "\\ufeff");
    return json;
}

// The keys of the format, in the order the documentation gives them; any other key is kept as it
// was.
const QStringList KnownKeys = {
    QStringLiteral("format"),   QStringLiteral("version"),           QStringLiteral("maze"),
    QStringLiteral("title"),    QStringLiteral("instructions"),      QStringLiteral("start"),
    QStringLiteral("destination"), QStringLiteral("method"),         QStringLiteral("distance_ordering"),
    QStringLiteral("loop_elimination"), QStringLiteral("generator"), QStringLiteral("speed"),
    QStringLiteral("views"),
};

// The names of the views in "views", and where each is kept.
struct ViewName {
    const char* Name;
    bool LessonViews::*Field;
};
constexpr ViewName ViewNames[] = {
    {"show_search", &LessonViews::ShowSearch},
    {"search_steps", &LessonViews::SearchSteps},
    {"number_cells", &LessonViews::NumberCells},
    {"predict", &LessonViews::PredictSearch},
    {"outline_candidates", &LessonViews::OutlineCandidates},
};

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

// The largest whole number a JSON number holds exactly (2^53): larger seeds are written as text.
constexpr qint64 ExactDoubleLimit = qint64{1} << 53;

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

QString readGenerator(const QJsonObject& object, std::optional<MazeRecipe>& into)
{
    const QString key = QStringLiteral("generator");
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return {};
    if (!value.isObject())
        return LessonFile::notObject(key);
    const QJsonObject generator = value.toObject();
    MazeRecipe recipe;
    const auto seed = seedOf(generator.value(QStringLiteral("seed")));
    if (!seed)
        return LessonFile::tr("The lesson's \"generator\" has no \"seed\" of a whole number from 0 to %1.")
            .arg(std::numeric_limits<std::uint64_t>::max());
    recipe.Seed = *seed;
    struct Share {
        const char* Key;
        qint64 Least;
        qint64 Most;
        std::int32_t MazeRecipe::*Field;
    };
    const Share shares[] = {{"width", 1, MaxMazeWidth, &MazeRecipe::Width},
                            {"height", 1, MaxMazeHeight, &MazeRecipe::Height},
                            {"loops", 0, MaxLoopPercent, &MazeRecipe::LoopPercent},
                            {"open", 0, MaxOpenPercent, &MazeRecipe::OpenPercent}};
    for (const Share& share : shares) {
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
    const QString key = QStringLiteral("speed");
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return {};
    if (!value.isObject())
        return LessonFile::notObject(key);
    const QJsonObject speed = value.toObject();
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

} // namespace

LessonParse ParseLesson(QByteArrayView bytes)
{
    LessonParse result;
    if (bytes.size() > MaxLessonFileBytes) {
        result.Problem = LessonFile::tr("The lesson has %1 bytes, more than a lesson may hold (%2 bytes).")
                             .arg(bytes.size())
                             .arg(MaxLessonFileBytes);
        return result;
    }
    // An editor's byte-order mark is no part of the text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // The bytes are read where they are: a big maze is not copied before the parser sees it.
    const QByteArray raw = QByteArray::fromRawData(bytes.data(), bytes.size());
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(raw, &error);
    if (error.error != QJsonParseError::NoError) {
        result.Problem = LessonFile::tr("The file is not a lesson: its JSON text is broken at byte %1 (%2).")
                             .arg(error.offset)
                             .arg(error.errorString());
        return result;
    }
    if (!document.isObject()) {
        result.Problem = LessonFile::tr("The file is not a lesson: its JSON text is not an object.");
        return result;
    }
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")) != QJsonValue(FormatName)) {
        result.Problem = LessonFile::tr("The file is not a Vantrell lesson: its \"format\" is not \"%1\".").arg(FormatName);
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
    lesson.Maze = maze.toString().toStdString();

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
                problem = LessonFile::tr("The lesson's \"method\" is none of \"dfs\", \"bfs\", \"greedy\" and \"astar\".");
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
    if (!problem.isEmpty()) {
        result.Problem = problem;
        return result;
    }
    QJsonObject unknown;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!KnownKeys.contains(it.key()))
            unknown.insert(it.key(), it.value());
    if (!unknown.isEmpty())
        lesson.UnknownKeys = jsonText(QJsonDocument(unknown), QJsonDocument::Compact).toStdString();
    result.Read = std::move(lesson);
    return result;
}

QByteArray LessonToJson(const Lesson& lesson)
{
    QJsonObject object;
    if (!lesson.UnknownKeys.empty())
        object = QJsonDocument::fromJson(QByteArray::fromStdString(lesson.UnknownKeys)).object();
    object.insert(QStringLiteral("format"), FormatName);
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
    return jsonText(QJsonDocument(object), QJsonDocument::Indented);
}

QString LessonProblemWithMaze(const Lesson& lesson, const TMazeWorld& world)
{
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
