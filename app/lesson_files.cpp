#include "app/lesson_files.h"

#include "app/maze_editor.h"
#include "app/recent_files.h"
#include "app/search_mode.h"
#include "app/search_steps.h"
#include "dialogs/lesson_details_dialog.h"
#include "dialogs/search_steps_window.h"
#include "maze/terrain.h"
#include "platform/handler_edge.h"
#include "platform/messages.h"
#include "files/maze_text.h"
#include "maze/maze_generator.h"
#include "platform/lesson_file.h"
#include "platform/text_file.h"
#include "platform/translated_wording.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QAction>
#include <QUndoStack>
#include <QWidget>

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

LessonFiles::LessonFiles(TMazeWorld& world, MazeEditor& editor, QWidget& window)
    : QObject(&window)
    , world_(world)
    , editor_(editor)
    , window_(window)
    , plainTitle_(window.windowTitle())
    , saveDialog_(&window, FileDialogAction::Mode::Save)
{
    // The texts were the main window's, and are translated as its own.
    const QString lessons = QCoreApplication::translate("TPagrindineForm", "Vantrell lessons (*.vlesson)");
    saveDialog_.Filters = {lessons};
    saveDialog_.DefaultExtension = QStringLiteral("vlesson");
    saveDialog_.Title = QCoreApplication::translate("TPagrindineForm", "Save lesson");
    saveDialog_.WrittenName = LessonFileName;
    // A lesson's title stays in the caption while its maze is the one shown.
    connect(&editor_.Steps(), &QUndoStack::indexChanged, this, [this] { showTitle(); });
}

void LessonFiles::BindActions(QAction* saveLesson, SearchMode& mode, SearchSteps& steps, ::RecentFiles& recent,
                              FileDialogAction& openDialog)
{
    mode_ = &mode;
    steps_ = &steps;
    recent_ = &recent;
    openDialog.Filters.append(saveDialog_.Filters.first());
    connect(saveLesson, &QAction::triggered, this, AtHandlerEdge(this, &LessonFiles::AskToSave));
}

void LessonFiles::Open(const QString& fileName)
{
    // Read and judged whole first: a bad lesson changes nothing.
    OpenedLesson opened = Read(fileName);
    const Lesson& lesson = opened.Read();
    mode_->Timer().stop();
    PutMaze(opened, fileName);
    recent_->Add(fileName);
    mode_->UseSetup(lesson);
    if (lesson.Generator)
        editor_.ProposeRecipe(*lesson.Generator);
    showTitle();
    // An exercise shows the instructions in its panel; otherwise they are said before the search.
    const bool predicting = mode_->Predicting() && lesson.Start.has_value();
    if (!lesson.Instructions.empty() && !(predicting && InstructionsFitPanel(lesson)))
        ShowMessage(lesson.Title.empty() ? QString::fromStdString(lesson.Instructions)
                                         : QString::fromStdString(lesson.Title) + QStringLiteral("\n\n")
                                             + QString::fromStdString(lesson.Instructions));
    if (lesson.Start)
        mode_->SearchBetween(*lesson.Start, *lesson.Destination);
    else
        mode_->EnterSearchModeChecked();
    if (lesson.Views && lesson.Views->SearchSteps)
        steps_->Show(&window_);
}

void LessonFiles::AskToSave()
{
    if (detailsDialog_ == nullptr)
        detailsDialog_ = new LessonDetailsDialog(&window_);
    const auto details = detailsDialog_->Ask({Title(), Instructions()});
    if (!details)
        return;
    if (const QString name = saveDialog_.Execute(); !name.isEmpty())
        SaveAccepted(name, details->Title, details->Instructions);
}

void LessonFiles::SaveAccepted(const QString& fileName, const QString& title, const QString& instructions)
{
    Lesson lesson;
    lesson.Title = title.toStdString();
    lesson.Instructions = instructions.toStdString();
    const SearchStepsWindow* stepsWindow = steps_->Window();
    mode_->DescribeSetup(lesson, stepsWindow != nullptr && stepsWindow->isVisible());
    // The recipe, while the maze is the one it made: the class can make the maze again.
    lesson.Generator = editor_.Recipe();
    Save(std::move(lesson), LessonFileName(fileName));
    recent_->Add(LessonFileName(fileName));
    showTitle();
}

void LessonFiles::showTitle()
{
    const Lesson* lesson = Current();
    if (lesson != nullptr && !lesson->Title.empty())
        window_.setWindowTitle(QCoreApplication::translate("TPagrindineForm", "%1 \u2013 Vantrell [*]")
                                   .arg(QString::fromStdString(lesson->Title)));
    else
        window_.setWindowTitle(plainTitle_);
}

LessonFiles::OpenedLesson LessonFiles::Read(const QString& fileName)
{
    // A lesson larger than any lesson may be is refused before anything of it is read.
    const qint64 size = QFileInfo(fileName).size();
    if (size > MaxLessonFileBytes)
        refuse(fileName, tr("it has %1 bytes, more than a lesson may hold (%2 bytes).").arg(size).arg(MaxLessonFileBytes));
    OpenedLesson opened{LoadFileText(fileName, MaxLessonFileBytes), {}};
    const std::string_view text = opened.Bytes.View();
    opened.Parse = ParseLessonLeavingMaze(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (!opened.Parse.Read)
        refuse(fileName, opened.Parse.Problem);
    return opened;
}

void LessonFiles::PutMaze(const Lesson& lesson, const QString& fileName)
{
    OpenedLesson opened;
    opened.Parse.Read = lesson;
    PutMaze(opened, fileName);
}

void LessonFiles::PutMaze(OpenedLesson& opened, const QString& fileName)
{
    const Lesson& lesson = opened.Read();
    const QString name = QFileInfo(fileName).fileName();
    QString problem;
    const bool put = editor_.ReplaceMazeOrPutBack(QStringLiteral("Open lesson"), name, [&] {
        const MazeReadResult read = ReadLessonMaze(world_, opened.Parse);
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
        if (problem.isEmpty())
            problem = putTerrain(lesson);
        return problem.isEmpty();
    });
    if (!put)
        refuse(fileName, problem);
    editor_.Steps().setClean();
    // A lesson's recipe names its maze (on the worksheet's footer, in the score) only where it
    // makes that maze: a lesson edited by hand may carry a recipe its maze no longer follows.
    if (lesson.Generator && recipeMakes(*lesson.Generator, world_))
        editor_.SetOriginRecipe(*lesson.Generator);
    // The world holds the maze and its terrain now, and a save takes them from there: the lesson in
    // use is kept without them, a big maze's rows not copied.
    opened.Parse.Read->Maze.clear();
    opened.Parse.Read->Terrain.clear();
    current_ = lesson;
    currentStep_ = editor_.Steps().index();
    lastTitle_ = QString::fromStdString(lesson.Title);
    lastInstructions_ = QString::fromStdString(lesson.Instructions);
}

QString LessonFiles::putTerrain(const Lesson& lesson)
{
    if (const std::string problem = TerrainRowsProblem(world_, lesson.Terrain); !problem.empty())
        return tr("its terrain does not fit its maze: %1.").arg(QString::fromStdString(problem));
    if (!UseTerrainRows(world_, lesson.Terrain))
        return tr("there is not enough memory for its terrain.");
    return {};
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
    lesson.Terrain = TerrainRows(world_);
    const QByteArray json = LessonToJson(lesson);
    SaveTextToFile(std::string_view(json.constData(), static_cast<std::size_t>(json.size())), fileName);
    lastTitle_ = QString::fromStdString(lesson.Title);
    lastInstructions_ = QString::fromStdString(lesson.Instructions);
    // The maze in the world is now the lesson's, as saved: closing has nothing to ask about it.
    editor_.Steps().setClean();
    current_ = std::move(lesson);
    current_->Maze.clear();
    current_->Terrain.clear();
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
