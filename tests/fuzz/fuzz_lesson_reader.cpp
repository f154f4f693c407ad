// Feeds arbitrary bytes to the lesson reader, as if they were a .vlesson file chosen in the open
// dialog, and checks after every input:
// - the reader either gives a lesson or says why not, never both and never neither;
// - its message is one short line of valid text with no control characters;
// - a lesson it gives keeps every field within the format's ranges (start and destination both or
//   neither, the speeds and the generator's shares in range, title and instructions within their
//   limits);
// - a lesson written and read again is the same, field for field, its maze text byte for byte and
//   the keys it did not know kept;
// - where the lesson's maze reads as a small maze, judging its start and destination on it reads
//   only cells of the grids (the sanitizer reports any other).
// - the reader agrees with Qt reading the whole document itself (ParseLessonWithQtAlone): whatever
//   Qt refuses is refused with the same message; a lesson read is the one Qt reads, its maze text
//   byte for byte (but for a byte-order mark at the maze's very start, which Qt drops); and where
//   only the reader refuses, the input holds what JSON forbids and Qt lets pass;
// - the reading that leaves the maze in the bytes (ParseLessonLeavingMaze) reads the same lesson,
//   and its maze's lines put the same maze in a world, with the same verdict, as its text.
// Any failed check aborts, which libFuzzer reports with the input that caused it.

#include "files/maze_text.h"
#include "maze/maze_world.h"
#include "maze/terrain.h"
#include "platform/lesson_file.h"
#include "support/worlds.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "lesson reader fault: %s\n", what);
        std::abort();
    }
}

void checkMessage(const QString& message)
{
    check(!message.isEmpty(), "a refusal without a message");
    check(message.size() <= 600, "a message is too long");
    for (const QChar c : message)
        check(c.unicode() >= 0x20 && c.unicode() != 0x7F && !(c.unicode() >= 0x80 && c.unicode() <= 0x9F),
              "a message holds a control character");
}

void checkRanges(const Lesson& lesson)
{
    check(lesson.Start.has_value() == lesson.Destination.has_value(), "a start without a destination");
    if (lesson.Start)
        check(lesson.Start->X >= 0 && lesson.Start->Y >= 0 && lesson.Destination->X >= 0 && lesson.Destination->Y >= 0,
              "a negative cell");
    if (lesson.Generator)
        check(GridSizeFits(lesson.Generator->Width, lesson.Generator->Height) && lesson.Generator->Width >= 1
                  && lesson.Generator->Height >= 1 && lesson.Generator->LoopPercent >= 0
                  && lesson.Generator->LoopPercent <= MaxLoopPercent && lesson.Generator->OpenPercent >= 0
                  && lesson.Generator->OpenPercent <= MaxOpenPercent,
              "a generator out of range");
    if (lesson.Speed)
        check(lesson.Speed->Replay >= 0 && lesson.Speed->Replay <= MaxReplaySpeed && lesson.Speed->Runner >= MinRunnerSpeed
                  && lesson.Speed->Runner <= MaxRunnerSpeed,
              "a speed out of range");
    for (const std::string& row : lesson.Terrain)
        for (const char digit : row)
            check(digit >= '0' && digit <= '9' && GroundOfCost(digit - '0').has_value(), "a terrain digit of no ground");
    check(QString::fromStdString(lesson.Title).size() <= MaxLessonTitleCharacters, "a title too long");
    check(QString::fromStdString(lesson.Instructions).size() <= MaxLessonInstructionsCharacters,
          "instructions too long");
}

void checkRoundTrip(const Lesson& lesson)
{
    const QByteArray json = LessonToJson(lesson);
    const LessonParse again = ParseLesson(json);
    check(again.Read.has_value(), "a written lesson was refused");
    const Lesson& read = *again.Read;
    check(read.Maze == lesson.Maze, "the maze text changed");
    check(read.Title == lesson.Title && read.Instructions == lesson.Instructions, "the texts changed");
    check(read.Start == lesson.Start && read.Destination == lesson.Destination, "the cells changed");
    check(read.Method == lesson.Method, "the method changed");
    check(read.DistanceOrdering == lesson.DistanceOrdering && read.LoopElimination == lesson.LoopElimination,
          "the settings changed");
    check(read.Generator.has_value() == lesson.Generator.has_value(), "the generator came or went");
    if (read.Generator)
        check(read.Generator->Seed == lesson.Generator->Seed && read.Generator->Width == lesson.Generator->Width
                  && read.Generator->Height == lesson.Generator->Height
                  && read.Generator->LoopPercent == lesson.Generator->LoopPercent
                  && read.Generator->OpenPercent == lesson.Generator->OpenPercent,
              "the generator changed");
    check(read.Speed == lesson.Speed && read.Views == lesson.Views, "the speeds or views changed");
    check(read.Terrain == lesson.Terrain, "the terrain changed");
    check(QJsonDocument::fromJson(QByteArray::fromStdString(read.UnknownKeys))
              == QJsonDocument::fromJson(QByteArray::fromStdString(lesson.UnknownKeys)),
          "the unknown keys changed");
}

// Whether the bytes hold anything JSON forbids that Qt 6.4 lets pass: a raw control character
// (other than the blanks between values), a backslash before no escape JSON has, a \u escape of
// a surrogate, a number with a bare point, or a second byte-order mark. A rough test: it need
// only hold wherever the reader may rightly refuse what Qt reads.
bool holdsWhatOnlyJsonForbids(std::string_view bytes)
{
    // A byte-order mark more before the text (the reader, like Qt, passes over one).
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        const std::size_t text = bytes.find_first_not_of(" \t\r\n", 3);
        if (text != std::string_view::npos && bytes.substr(text, 3) == "\xEF\xBB\xBF")
            return true;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x20)
            return true; // within a string or not: a tab, CR or LF in a string is one
        if (c == '.' && (i == 0 || i + 1 == bytes.size() || bytes[i - 1] < '0' || bytes[i - 1] > '9'
                         || bytes[i + 1] < '0' || bytes[i + 1] > '9'))
            return true;
        if (c == '\\' && i + 1 < bytes.size()) {
            // An escape JSON lacks, or a \u escape (which may be a surrogate's).
            if (std::string_view("\"\\/bfnrt").find(bytes[i + 1]) == std::string_view::npos)
                return true;
            ++i;
        }
    }
    return false;
}

void checkAgainstQt(QByteArrayView bytes, const LessonParse& parse)
{
    const LessonParse plain = ParseLessonWithQtAlone(bytes);
    const bool forbidden = holdsWhatOnlyJsonForbids(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    if (!plain.Read) {
        check(!parse.Read.has_value(), "a lesson Qt refuses was read");
        // Broken JSON gets Qt's own message; a lesson Qt reads as JSON and then refuses may be
        // refused first for what only JSON forbids.
        const bool brokenForQt = plain.Problem.contains(QLatin1String("JSON text is broken"));
        check(parse.Problem == plain.Problem || (forbidden && !brokenForQt), "refused with another message than Qt's");
        return;
    }
    if (!parse.Read) {
        check(forbidden, "a lesson Qt reads was refused");
        return;
    }
    const Lesson& fast = *parse.Read;
    const Lesson& qt = *plain.Read;
    const std::string_view bom = "\xEF\xBB\xBF";
    check(fast.Maze == qt.Maze || (std::string_view(fast.Maze).substr(0, 3) == bom && fast.Maze.substr(3) == qt.Maze),
          "the maze text is not the one Qt reads");
    check(fast.Title == qt.Title && fast.Instructions == qt.Instructions && fast.Start == qt.Start
              && fast.Destination == qt.Destination && fast.Method == qt.Method
              && fast.DistanceOrdering == qt.DistanceOrdering && fast.LoopElimination == qt.LoopElimination
              && fast.Generator.has_value() == qt.Generator.has_value() && fast.Speed == qt.Speed
              && fast.Views == qt.Views && fast.Terrain == qt.Terrain && fast.UnknownKeys == qt.UnknownKeys,
          "the lesson is not the one Qt reads");
}

// Mazes larger than this are not read into grids here: the maze reader has its own fuzzer.
constexpr std::int64_t HarnessCells = std::int64_t{1} << 12;

// Whether the maze text's header names at most HarnessCells cells.
bool smallMaze(std::string_view text)
{
    std::string_view header = text.substr(0, text.find_first_of("\r\n"));
    const auto width = ParseInt32(CutToken(header));
    const auto height = width ? ParseInt32(CutToken(header)) : std::nullopt;
    return width && height && *width >= 0 && *height >= 0 && std::int64_t{*width} * *height <= HarnessCells;
}

// The reading that leaves the maze in the bytes gives the same lesson, and its maze read from the
// lines it left puts the same maze in a world, with the same verdict, as the maze text does.
void checkLeavingMaze(QByteArrayView bytes, const LessonParse& parse)
{
    const LessonParse leaving = ParseLessonLeavingMaze(bytes);
    check(leaving.Read.has_value() == parse.Read.has_value() && leaving.Problem == parse.Problem,
          "leaving the maze in the bytes reads otherwise");
    if (!parse.Read)
        return;
    const Lesson& left = *leaving.Read;
    const Lesson& read = *parse.Read;
    check(left.Title == read.Title && left.Instructions == read.Instructions && left.Start == read.Start
              && left.Destination == read.Destination && left.Method == read.Method
              && left.DistanceOrdering == read.DistanceOrdering && left.LoopElimination == read.LoopElimination
              && left.Speed == read.Speed && left.Views == read.Views && left.Terrain == read.Terrain
              && left.UnknownKeys == read.UnknownKeys && left.Generator.has_value() == read.Generator.has_value()
              && (!left.Generator || (left.Generator->Seed == read.Generator->Seed
                                      && left.Generator->Width == read.Generator->Width
                                      && left.Generator->Height == read.Generator->Height)),
          "leaving the maze in the bytes reads another lesson");
    if (!leaving.MazeInLines) {
        check(left.Maze == read.Maze, "a maze decoded is not the one ParseLesson decodes");
        return;
    }
    check(left.Maze.empty(), "a maze left in the bytes is also copied");
    if (!smallMaze(read.Maze))
        return;
    static TMazeWorld fromLines;
    static TMazeWorld fromText;
    const MazeReadResult lines = ReadLessonMaze(fromLines, leaving);
    const MazeReadResult text = ReadMazeText(fromText, read.Maze);
    check(lines.Status == text.Status && lines.Message == text.Message && lines.BadRows == text.BadRows,
          "the maze's lines read with another verdict than its text");
    if (text.Status == MazeReadStatus::Read)
        check(SameGrids(fromLines, fromText), "the maze's lines read as another maze than its text");
}

void checkCellsOnMaze(const Lesson& lesson)
{
    if (!smallMaze(lesson.Maze))
        return;
    static TMazeWorld world;
    if (ReadMazeText(world, lesson.Maze).Status != MazeReadStatus::Read)
        return;
    const QString problem = LessonProblemWithMaze(lesson, world);
    if (!problem.isEmpty())
        checkMessage(problem);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LessonParse parse = ParseLesson(bytes);
    check(parse.Read.has_value() == parse.Problem.isEmpty(), "a lesson and a refusal, or neither");
    checkAgainstQt(bytes, parse);
    checkLeavingMaze(bytes, parse);
    if (!parse.Read) {
        checkMessage(parse.Problem);
        return 0;
    }
    check(LooksLikeLessonText(bytes), "a lesson read that does not start as one");
    checkRanges(*parse.Read);
    checkRoundTrip(*parse.Read);
    checkCellsOnMaze(*parse.Read);
    return 0;
}
