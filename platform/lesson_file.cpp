#include "platform/lesson_file.h"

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

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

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
    QStringLiteral("views"),    QStringLiteral("terrain"),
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
    {"show_costs", &LessonViews::ShowCosts},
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
    // Which digits are grounds' costs, looked up once: a big maze's terrain has millions of them.
    static const std::array<bool, 10> groundDigits = [] {
        std::array<bool, 10> digits{};
        for (const Ground ground : AllGrounds)
            digits[static_cast<std::size_t>(ground)] = true;
        return digits;
    }();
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
            if (digit < u'0' || digit > u'9' || !groundDigits[digit - u'0'])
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

// Why the maze string is not left to Qt: Qt 6.4's JSON reader builds a string holding any escape
// one character at a time, and a lesson's maze is one string of the whole maze file with a line
// break escaped on every row. Measured with bench/lesson_bench.cpp, that made opening a lesson
// cost 2x opening its maze file at 21 x 14 cells, 24x at 500 x 500 and 27x at 4000 x 4000. So the
// reader below walks the document once itself, strictly as JSON is written, takes the top-level
// "maze" string out in bulk, and gives Qt the same document with that one value emptied: every
// other key is still read and judged by Qt's JSON classes. Where the walk finds a fault, Qt reads
// the whole document again, so that a document Qt refuses gets Qt's own message. With the walk
// the same benchmark measures 1.5x, 1.7x and 4.2x: what is left is Qt reading the other keys (on
// a small lesson) and the maze's own copy in memory, page faults and all (on a big one).

// What the walk holds against a document that Qt 6.4 itself lets pass.
enum class JsonFault {
    None,
    ControlCharacter, // a raw character below U+0020 in a string
    Escape,           // a backslash followed by no escape JSON has
    LoneSurrogate,    // \uD800 to \uDFFF other than as a pair
    NotUtf8,          // bytes that are no UTF-8
    Number,           // a number as JSON does not write one (1. or .5)
    Other,            // anything else out of place (Qt refuses these with its own message)
};

// Room for a maze text of up to `bytes`, in one piece: a big maze is not grown in steps. A block
// of several megabytes is asked for huge pages, as the maze file's own buffer is
// (maze/large_block.h): filling it then costs a few dozen page faults, not thousands.
void reserveForMaze(std::string& text, std::size_t bytes)
{
    text.reserve(bytes);
#if defined(__linux__)
    constexpr std::uintptr_t hugePage = std::uintptr_t{2} << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
    const std::uintptr_t from = (begin + hugePage - 1) / hugePage * hugePage;
    const std::uintptr_t to = (begin + text.capacity()) / hugePage * hugePage;
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE); // a hint only
#endif
}

class StrictJsonWalk {
public:
    StrictJsonWalk(const char* data, qsizetype size)
        : Begin(data)
        , At(data)
        , End(data + size)
    {
    }

    // Walks the whole document. False when it is no JSON object or holds a fault.
    bool walkObjectDocument()
    {
        skipBlanks();
        if (At == End || *At != '{') {
            IsObject = false;
            return fail(JsonFault::Other);
        }
        if (!object(1, true))
            return false;
        skipBlanks();
        if (At != End)
            return fail(JsonFault::Other);
        return true;
    }

    bool IsObject = true;
    JsonFault Fault = JsonFault::None;
    qsizetype FaultAt = 0;
    // Where each top-level "maze" key's string value stands, its quotes included, and the text of
    // the last one (the one Qt keeps where a key is repeated).
    std::vector<std::pair<qsizetype, qsizetype>> MazeValues;
    std::string Maze;

private:
    // Qt refuses documents nested deeper than this.
    static constexpr int MostDepth = 1024;

    bool fail(JsonFault fault)
    {
        Fault = fault;
        FaultAt = At - Begin;
        return false;
    }

    void skipBlanks()
    {
        while (At != End && (*At == ' ' || *At == '\t' || *At == '\n' || *At == '\r'))
            ++At;
    }

    bool value(int depth)
    {
        if (At == End)
            return fail(JsonFault::Other);
        switch (*At) {
        case '{':
            return object(depth + 1, false);
        case '[':
            return array(depth + 1);
        case '"':
            return string(nullptr);
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            return number();
        }
    }

    bool object(int depth, bool topLevel)
    {
        if (depth > MostDepth)
            return fail(JsonFault::Other);
        ++At; // {
        skipBlanks();
        if (At != End && *At == '}') {
            ++At;
            return true;
        }
        std::string key;
        for (;;) {
            if (At == End || *At != '"')
                return fail(JsonFault::Other);
            key.clear();
            if (!string(topLevel ? &key : nullptr))
                return false;
            skipBlanks();
            if (At == End || *At != ':')
                return fail(JsonFault::Other);
            ++At;
            skipBlanks();
            if (topLevel && key == "maze" && At != End && *At == '"') {
                const qsizetype from = At - Begin;
                Maze.clear();
                reserveForMaze(Maze, static_cast<std::size_t>(End - At));
                if (!string(&Maze))
                    return false;
                MazeValues.emplace_back(from, At - Begin);
            } else if (!value(depth)) {
                return false;
            }
            switch (afterItem('}')) {
            case After::Next:
                continue;
            case After::Closed:
                return true;
            case After::Fault:
                return false;
            }
        }
    }

    // What follows a member or an element: a comma and another (Next), the closing bracket
    // (Closed), or anything else, a fault.
    enum class After : std::uint8_t { Next, Closed, Fault };
    After afterItem(char closing)
    {
        skipBlanks();
        if (At != End && *At == ',') {
            ++At;
            skipBlanks();
            return After::Next;
        }
        if (At != End && *At == closing) {
            ++At;
            return After::Closed;
        }
        fail(JsonFault::Other);
        return After::Fault;
    }

    bool array(int depth)
    {
        if (depth > MostDepth)
            return fail(JsonFault::Other);
        ++At; // [
        skipBlanks();
        if (At != End && *At == ']') {
            ++At;
            return true;
        }
        for (;;) {
            if (!value(depth))
                return false;
            switch (afterItem(']')) {
            case After::Next:
                continue;
            case After::Closed:
                return true;
            case After::Fault:
                return false;
            }
        }
    }

    bool word(std::string_view text)
    {
        if (End - At < static_cast<qsizetype>(text.size()) || std::string_view(At, text.size()) != text)
            return fail(JsonFault::Other);
        At += text.size();
        return true;
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    bool number()
    {
        const char* const start = At;
        if (At != End && *At == '-')
            ++At;
        if (At == End || !digit(*At))
            return fail(At == start && *At != '.' ? JsonFault::Other : JsonFault::Number);
        if (*At == '0')
            ++At;
        else
            while (At != End && digit(*At))
                ++At;
        if (At != End && *At == '.') {
            ++At;
            if (At == End || !digit(*At))
                return fail(JsonFault::Number);
            while (At != End && digit(*At))
                ++At;
        }
        if (At != End && (*At == 'e' || *At == 'E')) {
            ++At;
            if (At != End && (*At == '+' || *At == '-'))
                ++At;
            if (At == End || !digit(*At))
                return fail(JsonFault::Number);
            while (At != End && digit(*At))
                ++At;
        }
        return true;
    }

    // True when one of the eight bytes is a quote, a backslash, below 0x20 or above 0x7F: the
    // bytes a string's plain run stops at. Eight at a time, as the maze string is nearly all plain.
    static bool anyStop(std::uint64_t word)
    {
        constexpr std::uint64_t ones = 0x0101010101010101ull;
        constexpr std::uint64_t highs = 0x8080808080808080ull;
        const std::uint64_t quote = word ^ (ones * '"');
        const std::uint64_t backslash = word ^ (ones * '\\');
        const std::uint64_t found = ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash)
            | ((word - ones * 0x20) & ~word) | word;
        return (found & highs) != 0;
    }

    static bool stop(char c)
    {
        const auto byte = static_cast<unsigned char>(c);
        return byte == '"' || byte == '\\' || byte < 0x20 || byte >= 0x80;
    }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // The four hex digits after "\u" at `from`, or -1.
    int hex4(const char* from) const
    {
        if (End - from < 6 || from[0] != '\\' || from[1] != 'u')
            return -1;
        int code = 0;
        for (int i = 2; i < 6; ++i) {
            const int d = hexDigit(from[i]);
            if (d < 0)
                return -1;
            code = code * 16 + d;
        }
        return code;
    }

    static void appendUtf8(std::string& into, std::uint32_t code)
    {
        if (code < 0x80) {
            into.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            into.push_back(static_cast<char>(0xC0 | (code >> 6)));
            into.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            into.push_back(static_cast<char>(0xE0 | (code >> 12)));
            into.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            into.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            into.push_back(static_cast<char>(0xF0 | (code >> 18)));
            into.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            into.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            into.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }

    // The length of the UTF-8 sequence at At (its first byte above 0x7F), or 0 when it is none:
    // no overlong forms, no surrogates, nothing above U+10FFFF.
    qsizetype utf8Length() const
    {
        const auto byte = [this](qsizetype i) { return static_cast<unsigned char>(At[i]); };
        const auto continues = [&](qsizetype i, unsigned least = 0x80, unsigned most = 0xBF) {
            return At + i < End && byte(i) >= least && byte(i) <= most;
        };
        const unsigned lead = byte(0);
        if (lead >= 0xC2 && lead <= 0xDF)
            return continues(1) ? 2 : 0;
        if (lead >= 0xE0 && lead <= 0xEF) {
            const unsigned least = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned most = lead == 0xED ? 0x9F : 0xBF;
            return continues(1, least, most) && continues(2) ? 3 : 0;
        }
        if (lead >= 0xF0 && lead <= 0xF4) {
            const unsigned least = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned most = lead == 0xF4 ? 0x8F : 0xBF;
            return continues(1, least, most) && continues(2) && continues(3) ? 4 : 0;
        }
        return 0;
    }

    // Walks the string at At (its opening quote), into `into` decoded as UTF-8 when given.
    bool string(std::string* into)
    {
        ++At; // "
        for (;;) {
            const char* const run = At;
#if defined(__SSE2__)
            // Sixteen at a time where the processor can: a quote, a backslash, or a byte that is
            // below 0x20 or above 0x7F as a signed byte is below 0x20.
            while (End - At >= 16) {
                const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(At));
                const __m128i stops = _mm_or_si128(
                    _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('"')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\\'))),
                    _mm_cmplt_epi8(chunk, _mm_set1_epi8(0x20)));
                if (const int found = _mm_movemask_epi8(stops); found != 0) {
                    At += __builtin_ctz(static_cast<unsigned>(found));
                    break;
                }
                At += 16;
            }
#endif
            while (End - At >= 8) {
                std::uint64_t word;
                std::memcpy(&word, At, sizeof word);
                if (anyStop(word))
                    break;
                At += 8;
            }
            while (At != End && !stop(*At))
                ++At;
            if (into != nullptr && At != run)
                into->append(run, static_cast<std::size_t>(At - run));
            if (At == End)
                return fail(JsonFault::Other); // unterminated
            const auto byte = static_cast<unsigned char>(*At);
            if (byte == '"') {
                ++At;
                return true;
            }
            if (byte < 0x20)
                return fail(JsonFault::ControlCharacter);
            if (byte >= 0x80) {
                const qsizetype length = utf8Length();
                if (length == 0)
                    return fail(JsonFault::NotUtf8);
                if (into != nullptr)
                    into->append(At, static_cast<std::size_t>(length));
                At += length;
                continue;
            }
            // A backslash.
            if (End - At < 2)
                return fail(JsonFault::Other); // unterminated
            char plain = 0;
            switch (At[1]) {
            case '"': plain = '"'; break;
            case '\\': plain = '\\'; break;
            case '/': plain = '/'; break;
            case 'b': plain = '\b'; break;
            case 'f': plain = '\f'; break;
            case 'n': plain = '\n'; break;
            case 'r': plain = '\r'; break;
            case 't': plain = '\t'; break;
            case 'u': {
                const int code = hex4(At);
                if (code < 0)
                    return fail(JsonFault::Escape);
                if (code >= 0xDC00 && code <= 0xDFFF)
                    return fail(JsonFault::LoneSurrogate);
                if (code >= 0xD800 && code <= 0xDBFF) {
                    const int low = hex4(At + 6);
                    if (low < 0xDC00 || low > 0xDFFF)
                        return fail(JsonFault::LoneSurrogate);
                    if (into != nullptr)
                        appendUtf8(*into, 0x10000 + ((static_cast<std::uint32_t>(code) - 0xD800) << 10)
                                              + (static_cast<std::uint32_t>(low) - 0xDC00));
                    At += 12;
                } else {
                    if (into != nullptr)
                        appendUtf8(*into, static_cast<std::uint32_t>(code));
                    At += 6;
                }
                continue;
            }
            default:
                return fail(JsonFault::Escape);
            }
            if (into != nullptr)
                into->push_back(plain);
            At += 2;
        }
    }

    const char* Begin;
    const char* At;
    const char* End;
};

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
        if (!KnownKeys.contains(it.key()))
            unknown.insert(it.key(), it.value());
    if (!unknown.isEmpty())
        lesson.UnknownKeys = jsonText(QJsonDocument(unknown), QJsonDocument::Compact).toStdString();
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

LessonParse ParseLesson(QByteArrayView bytes)
{
    if (auto refused = refusedBeforeReading(bytes))
        return *refused;
    StrictJsonWalk walk(bytes.data(), bytes.size());
    if (!walk.walkObjectDocument()) {
        // Not an object, or broken: Qt reads it whole for its own message, small as the cost of a
        // refusal is; what Qt lets pass and the walk does not is refused with the walk's reason.
        bool broken = false;
        LessonParse plain = parsedByQt(bytes, &broken);
        // (Qt also passes over a second byte-order mark before the text, which JSON does not.)
        if (broken || (!walk.IsObject && !plain.Read))
            return plain;
        LessonParse result;
        result.Problem = brokenJson(walk.FaultAt, faultText(walk.Fault));
        return result;
    }
    // The document again with every top-level "maze" value emptied: a copy of all the rest.
    QByteArray rest;
    if (walk.MazeValues.empty()) {
        rest = QByteArray::fromRawData(bytes.data(), bytes.size());
    } else {
        qsizetype total = bytes.size();
        for (const auto& [from, to] : walk.MazeValues)
            total -= to - from - 2;
        rest.reserve(total);
        qsizetype copied = 0;
        for (const auto& [from, to] : walk.MazeValues) {
            rest.append(bytes.data() + copied, from - copied);
            rest.append("\"\"", 2);
            copied = to;
        }
        rest.append(bytes.data() + copied, bytes.size() - copied);
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(rest, &error);
    if (error.error != QJsonParseError::NoError)
        return parsedByQt(bytes); // the whole document, for where Qt finds the fault in it
    return lessonOfDocument(document, walk.MazeValues.empty() ? nullptr : &walk.Maze);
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
    if (!lesson.Terrain.empty()) {
        QJsonArray rows;
        for (const std::string& row : lesson.Terrain)
            rows.append(QString::fromLatin1(row.data(), static_cast<qsizetype>(row.size())));
        object.insert(QStringLiteral("terrain"), rows);
    }
    return jsonText(QJsonDocument(object), QJsonDocument::Indented);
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
