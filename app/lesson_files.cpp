#include "app/lesson_files.h"

#include "app/maze_editor.h"
#include "files/maze_text.h"
#include "maze/maze_generator.h"
#include "platform/lesson_file.h"
#include "platform/text_file.h"
#include "platform/translated_wording.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUndoStack>

#include <sys/stat.h>

#include <memory>
#include <stdexcept>

namespace {

// The most of a lesson's instructions the exercise's panel shows, in characters.
constexpr qsizetype MaxPanelInstructions = 160;

// Whether the recipe makes exactly the maze the world holds.
bool recipeMakes(const MazeRecipe& recipe, const TMazeWorld& world)
{
    if (recipe.Width != world.GridWidth || recipe.Height != world.GridHeight)
        return false;
    const auto made = std::make_unique<TMazeWorld>();
    if (!GenerateMaze(*made, recipe))
        return false;
    for (std::int32_t x = 0; x < world.GridWidth; ++x)
        for (std::int32_t y = 0; y < world.GridHeight; ++y)
            if (made->MazeGrid[x][y] != world.MazeGrid[x][y])
                return false;
    return true;
}

QString translatedMazeText(std::string_view message)
{
    return QCoreApplication::translate(MazeTextContext, std::string(message).c_str());
}

[[noreturn]] void refuse(const QString& fileName, const QString& problem)
{
    throw std::runtime_error(LessonFiles::tr("The lesson %1 cannot be opened: %2")
                                 .arg(QFileInfo(fileName).fileName(), problem)
                                 .toStdString());
}

} // namespace

bool IsLessonFile(const QString& fileName)
{
    if (IsLessonFileName(fileName))
        return true;
    // Only a regular file is looked into: reading a pipe or a device would wait for ever.
    struct stat status {};
    if (stat(QFile::encodeName(fileName).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false; // the maze reader says what is wrong with it
    return LooksLikeLessonText(file.read(64));
}

LessonFiles::LessonFiles(TMazeWorld& world, MazeEditor& editor, QObject* parent)
    : QObject(parent)
    , world_(world)
    , editor_(editor)
{
}

Lesson LessonFiles::Read(const QString& fileName)
{
    // A lesson larger than any lesson may be is refused before anything of it is read.
    const qint64 size = QFileInfo(fileName).size();
    if (size > MaxLessonFileBytes)
        refuse(fileName, tr("it has %1 bytes, more than a lesson may hold (%2 bytes).").arg(size).arg(MaxLessonFileBytes));
    const LargeBuffer text = LoadFileText(fileName, MaxLessonFileBytes);
    LessonParse parse = ParseLesson(QByteArrayView(text.View().data(), static_cast<qsizetype>(text.View().size())));
    if (!parse.Read)
        refuse(fileName, parse.Problem);
    return std::move(*parse.Read);
}

void LessonFiles::PutMaze(const Lesson& lesson, const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    QString problem;
    const bool put = editor_.ReplaceMazeOrPutBack(QStringLiteral("Open lesson"), name, [&] {
        const MazeReadResult read = ReadMazeText(world_, lesson.Maze);
        switch (read.Status) {
        case MazeReadStatus::Read:
            break;
        case MazeReadStatus::RowCountMismatch:
            problem = translatedMazeText(CorruptedMazeFileMessage);
            return false; // the reader left the world as it was
        default:
            problem = QString::fromStdString(WordedMessage(read, TranslatedWording()));
            return false;
        }
        // A lesson is written whole by the program: a row that does not read is a damaged file,
        // not a maze to open in part.
        if (!read.BadRows.empty())
            problem = translatedMazeText(BadRowMessage) + QLatin1Char(' ')
                + QString::fromStdString(BadRowsSummary(read.BadRows, TranslatedWording()));
        else
            problem = LessonProblemWithMaze(lesson, world_);
        return problem.isEmpty();
    });
    if (!put)
        refuse(fileName, problem);
    editor_.Steps().setClean();
    // A lesson's recipe names its maze (on the worksheet's footer, in the score) only where it
    // makes that maze: a lesson edited by hand may carry a recipe its maze no longer follows.
    if (lesson.Generator && recipeMakes(*lesson.Generator, world_))
        editor_.SetOriginRecipe(*lesson.Generator);
    current_ = lesson;
    current_->Maze.clear(); // the world holds it; a save takes it from there
    currentStep_ = editor_.Steps().index();
    lastTitle_ = QString::fromStdString(lesson.Title);
    lastInstructions_ = QString::fromStdString(lesson.Instructions);
}

const Lesson* LessonFiles::Current() const
{
    if (!current_ || editor_.Steps().index() != currentStep_)
        return nullptr;
    return &*current_;
}

QString LessonFiles::Title() const
{
    return lastTitle_;
}

QString LessonFiles::Instructions() const
{
    return lastInstructions_;
}

void LessonFiles::Save(Lesson lesson, const QString& fileName)
{
    if (const Lesson* current = Current(); current != nullptr && lesson.UnknownKeys.empty())
        lesson.UnknownKeys = current->UnknownKeys;
    lesson.Maze = MazeToText(world_);
    const QByteArray json = LessonToJson(lesson);
    SaveTextToFile(std::string_view(json.constData(), static_cast<std::size_t>(json.size())), fileName);
    lastTitle_ = QString::fromStdString(lesson.Title);
    lastInstructions_ = QString::fromStdString(lesson.Instructions);
    // The maze in the world is now the lesson's, as saved: closing has nothing to ask about it.
    editor_.Steps().setClean();
    current_ = std::move(lesson);
    current_->Maze.clear();
    currentStep_ = editor_.Steps().index();
}

QString LessonFiles::CurrentTitle() const
{
    const Lesson* lesson = Current();
    return lesson != nullptr ? QString::fromStdString(lesson->Title) : QString();
}

QStringList LessonFiles::PanelHeading() const
{
    QStringList heading;
    const Lesson* lesson = Current();
    if (lesson == nullptr)
        return heading;
    if (!lesson->Title.empty())
        heading << QString::fromStdString(lesson->Title);
    QString instructions = QString::fromStdString(lesson->Instructions);
    if (instructions.size() > MaxPanelInstructions)
        instructions = instructions.left(MaxPanelInstructions - 1).trimmed() + QChar(0x2026);
    if (!instructions.isEmpty())
        heading << instructions;
    return heading;
}

bool LessonFiles::InstructionsFitPanel(const Lesson& lesson)
{
    return QString::fromStdString(lesson.Instructions).size() <= MaxPanelInstructions;
}
