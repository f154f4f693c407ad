// Lessons in the window: saved, opened straight into their search, refused whole when bad, and
// made by vantrell-maze; and Mode -> Search again.

#include "support/forms_fixture.h"
#include "support/replay_snapshot.h"
#include "support/tool_run.h"

#include "app/lesson_files.h"
#include "app/maze_editor.h"
#include "app/search_prediction.h"
#include "app/worksheet_printing.h"
#include "files/maze_text.h"
#include "platform/lesson_file.h"
#include "platform/tick_timer.h"
#include "scene/worksheet.h"
#include "search/farthest_cells.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace Qt::StringLiterals;

namespace {

class LessonsInWindow : public ShownWindowTest {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Opens the file as the program does, inside an event, so that a failure reaches the error box.
    void open(const QString& path)
    {
        QMetaObject::invokeMethod(&window(), [this, path] { window().FileOpen1Accept(path); }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
    }

    bool replaying() { return window().Replay().has_value(); }
    void runToQuestion()
    {
        for (int tick = 0; tick < 2000 && replaying() && !window().Prediction().Waiting(); ++tick)
            window().Timer1Timer();
    }
    void runToEnd()
    {
        for (int tick = 0; tick < 20000 && replaying(); ++tick)
            window().Timer1Timer();
    }

    SearchMethod methodChecked()
    {
        for (const auto& [action, method] : {std::pair{item("MenuMethodDepthFirst"), SearchMethod::DepthFirst},
                                             std::pair{item("MenuMethodBreadthFirst"), SearchMethod::BreadthFirst},
                                             std::pair{item("MenuMethodGreedy"), SearchMethod::GreedyBestFirst},
                                             std::pair{item("MenuMethodAStar"), SearchMethod::AStar},
                                             std::pair{item("MenuMethodUniformCost"), SearchMethod::UniformCost}})
            if (action->isChecked())
                return method;
        ADD_FAILURE() << "no method checked";
        return SearchMethod::DepthFirst;
    }

    std::vector<std::int32_t> cells()
    {
        std::vector<std::int32_t> all;
        for (std::int32_t x = 0; x < world().GridWidth; ++x)
            for (std::int32_t y = 0; y < world().GridHeight; ++y)
                all.push_back(world().MazeGrid[x][y]);
        return all;
    }

    // A generated maze searched between its two farthest cells, as a teacher prepares a lesson.
    std::pair<RoutePoint, RoutePoint> prepare(std::uint64_t seed)
    {
        window().Editor().GenerateAccepted(MazeRecipe{21, 14, seed, 0, 20});
        const auto ends = FarthestOpenCells(world());
        EXPECT_TRUE(ends.has_value());
        item("MenuVantrell")->trigger();
        pressCell(ends->first.X, ends->first.Y);
        pressCell(ends->second.X, ends->second.Y);
        runToEnd();
        return *ends;
    }

    QTemporaryDir folder;
};

TEST_F(LessonsInWindow, ASavedLessonOpensStraightOnItsFirstQuestionWithItsTitle)
{
    item("MenuMethodBreadthFirst")->trigger();
    item("MenuPredictSearch")->trigger();
    const auto [start, goal] = prepare(5);
    const std::vector<std::int32_t> maze = cells();
    const QString path = folder.filePath(u"week3"_s); // the extension is added
    window().Lessons().SaveAccepted(path, u"Week 3"_s, u"Predict each cell the queue takes."_s);
    ASSERT_TRUE(QFile::exists(path + u".vlesson"_s));
    EXPECT_TRUE(window().windowTitle().contains(u"Week 3"_s)) << window().windowTitle().toStdString();

    // Another maze, another method, no exercise: the lesson brings its own back.
    window().MenuNaujasClick();
    item("MenuMethodDepthFirst")->trigger();
    item("MenuPredictSearch")->trigger();
    ASSERT_FALSE(item("MenuPredictSearch")->isChecked());
    messages.clear();
    open(path + u".vlesson"_s);
    EXPECT_TRUE(errorMessages.isEmpty()) << errorMessages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cells(), maze);
    EXPECT_EQ(methodChecked(), SearchMethod::BreadthFirst);
    EXPECT_EQ(window().Editor().Seed(), std::optional<std::uint64_t>(5));
    EXPECT_TRUE(item("MenuPredictSearch")->isChecked());
    EXPECT_EQ((RoutePoint{world().StartX, world().StartY}), start);
    EXPECT_EQ((RoutePoint{world().GoalX, world().GoalY}), goal);
    ASSERT_TRUE(FrontierReplayIn(window().Replay()) != nullptr) << "the lesson's search replays at once";
    runToQuestion();
    ASSERT_TRUE(window().Prediction().Waiting());
    const QString panel = window().Prediction().PanelLines().join(QLatin1Char('\n'));
    EXPECT_TRUE(panel.contains(u"Week 3"_s)) << panel.toStdString();
    EXPECT_TRUE(panel.contains(u"Predict each cell the queue takes."_s)) << panel.toStdString();
    EXPECT_FALSE(messages.contains(StartPrompt)) << "no prompt: the lesson names its cells";
    EXPECT_TRUE(window().windowTitle().contains(u"Week 3"_s));

    EXPECT_EQ(window().Worksheets().Content().Lesson, u"Week 3"_s) << "the worksheet's footer names the lesson";

    // The score names the student, the lesson and its cells.
    item("MenuSkipToEnd")->trigger();
    window().Prediction().AskStudentName = [](QWidget*) { return std::optional<QString>(QStringLiteral(" Jonas ")); };
    item("MenuCopyScore")->trigger();
    const QStringList fields = QGuiApplication::clipboard()->text().split(QLatin1Char('\t'));
    ASSERT_EQ(fields.size(), 9) << QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(fields[0], u"seed 5"_s);
    EXPECT_EQ(fields[5], u"Jonas"_s);
    EXPECT_EQ(fields[6], u"Week 3"_s);
    EXPECT_EQ(fields[7], QStringLiteral("%1,%2").arg(start.X).arg(start.Y));
    EXPECT_EQ(fields[8], QStringLiteral("%1,%2").arg(goal.X).arg(goal.Y));

    // The lesson is one step: Undo takes the maze back, and the title goes with it.
    window().Editor().UndoStep();
    EXPECT_FALSE(window().windowTitle().contains(u"Week 3"_s));
    EXPECT_EQ(window().Worksheets().Content().Lesson, u""_s);
}

TEST_F(LessonsInWindow, EveryFieldTheWindowSavesComesBackInAFreshWindow)
{
    item("MenuMethodGreedy")->trigger();
    item("MenuShowSearch")->setChecked(true);
    world().UseApriori = false;
    world().UseLoopElimination = false;
    window().Search().Timer().setInterval(100 - 37);
    world().RunnerSpeed = 7;
    item("MenuNumberCells")->setChecked(true);
    window().Search().NumberCellsSwitched();
    item("MenuOutlineCandidates")->setChecked(false);
    const auto [start, goal] = prepare(12);
    const QString path = folder.filePath(u"every.vlesson"_s);
    window().Lessons().SaveAccepted(path, QString::fromUtf8("Pamoka \u0161e\u0161ta"), u"Line one\nLine two"_s);

    const LessonFiles::OpenedLesson opened = LessonFiles::Read(path);
    const Lesson& lesson = opened.Read();
    EXPECT_EQ(lesson.Title, "Pamoka \u0161e\u0161ta");
    EXPECT_EQ(lesson.Instructions, "Line one\nLine two");
    EXPECT_EQ(lesson.Start, start);
    EXPECT_EQ(lesson.Destination, goal);
    EXPECT_EQ(lesson.Method, SearchMethod::GreedyBestFirst);
    EXPECT_EQ(lesson.DistanceOrdering, false);
    EXPECT_EQ(lesson.LoopElimination, false);
    ASSERT_TRUE(lesson.Generator.has_value());
    EXPECT_EQ(lesson.Generator->Seed, 12u);
    EXPECT_EQ(lesson.Generator->OpenPercent, 20);
    EXPECT_EQ(lesson.Speed, (LessonSpeed{37, 7}));
    EXPECT_EQ(lesson.Views, (LessonViews{true, false, true, false, false}));
    TMazeWorld read; // the maze as opening the file reads it
    ASSERT_EQ(ReadLessonMaze(read, opened.Parse).Status, MazeReadStatus::Read);
    EXPECT_EQ(MazeToText(read), MazeToText(world()));

    // A fresh start of the program, which opens it.
    TearDown();
    FormsTest::SetUp();
    const std::vector<std::int32_t> none = cells();
    messages.clear();
    open(path);
    EXPECT_TRUE(errorMessages.isEmpty()) << errorMessages.join(QLatin1Char('\n')).toStdString();
    EXPECT_NE(cells(), none);
    EXPECT_EQ(methodChecked(), SearchMethod::GreedyBestFirst);
    EXPECT_FALSE(world().UseApriori);
    EXPECT_FALSE(world().UseLoopElimination);
    EXPECT_EQ(window().Search().Timer().interval(), 100 - 37);
    EXPECT_EQ(world().RunnerSpeed, 7);
    EXPECT_TRUE(item("MenuNumberCells")->isChecked());
    EXPECT_FALSE(item("MenuOutlineCandidates")->isChecked());
    EXPECT_FALSE(item("MenuPredictSearch")->isChecked());
    // Without the exercise, the instructions are said before the search, with the title.
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.first(), QString::fromUtf8("Pamoka \u0161e\u0161ta\n\nLine one\nLine two"));
    EXPECT_EQ(world().InteractionMode, InteractionModes::Running);
}

TEST_F(LessonsInWindow, KeysANewerProgramWroteSurviveASaveInTheWindow)
{
    const auto world5 = EmptyWorld(21, 14);
    Lesson lesson;
    lesson.Maze = MazeToText(*world5);
    lesson.UnknownKeys = R"({"rubric":{"points":3},"zoom":2})";
    const QByteArray json = LessonToJson(lesson);
    const QString path = write(u"newer.vlesson"_s, json);
    open(path);
    ASSERT_TRUE(errorMessages.isEmpty()) << errorMessages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(world().InteractionMode, InteractionModes::ChoosingStart) << "no cells: the student picks them";
    window().Lessons().SaveAccepted(path, u""_s, u""_s);
    const QString again = QString::fromUtf8(LessonToJson(LessonFiles::Read(path).Read()));
    EXPECT_TRUE(again.contains(u"\"rubric\""_s)) << again.toStdString();
    EXPECT_TRUE(again.contains(u"\"zoom\": 2"_s)) << again.toStdString();
}

// A bad lesson, and what its message must say.
struct BadLessonFile {
    const char* Name;
    QByteArray Bytes;
    const char* Says;
};

TEST_F(LessonsInWindow, ABadLessonIsRefusedWholeAndTheMazeStays)
{
    const QByteArray head = R"({"format": "vantrell-lesson", "version": 1, )";
    const BadLessonFile cases[] = {
        {"broken.vlesson", R"({"format": "vantrell-lesson", "vers)", "JSON text is broken"},
        {"newer.vlesson", head + R"("version": 2, "maze": "1,1,\r\n0,\r\n"})", "of version 2"},
        {"rows.vlesson", head + R"("maze": "3,3,\r\n0,0,0,\r\n"})", "does not match Y size"},
        {"badrow.vlesson", head + R"("maze": "2,2,\r\n0,x,\r\n0,0,\r\n"})", "could not be read whole"},
        {"header.vlesson", head + R"("maze": "two,2,\r\n0,0,\r\n0,0,\r\n"})", "'two' is not a valid integer value."},
        {"wallstart.vlesson", head + R"("maze": "2,2,\r\n1,0,\r\n0,0,\r\n", "start": [0, 0], "destination": [1, 1]})", "start (0,0) is not a pathway cell"},
        {"outside.vlesson", head + R"("maze": "2,2,\r\n0,0,\r\n0,0,\r\n", "start": [0, 0], "destination": [2, 1]})", "destination (2,1) lies outside"},
        {"braced.txt", head + R"("maze": 5})", "\"maze\" is not text"}, // told by its text, whatever its name
    };
    item("MenuMethodAStar")->trigger();
    world().MazeGrid[4][4] = 1;
    window().RedrawMaze();
    const std::vector<std::int32_t> before = cells();
    const int steps = window().Editor().Steps().count();
    for (const BadLessonFile& bad : cases) {
        errorMessages.clear();
        open(write(QString::fromUtf8(bad.Name), bad.Bytes));
        ASSERT_EQ(errorMessages.size(), 1) << bad.Name;
        const QString text = errorMessages.first();
        EXPECT_TRUE(text.contains(QStringLiteral("The lesson %1 cannot be opened").arg(QString::fromUtf8(bad.Name))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(bad.Says))) << bad.Name << ": " << text.toStdString();
        EXPECT_EQ(cells(), before) << bad.Name;
        EXPECT_EQ(window().Editor().Steps().count(), steps) << bad.Name << ": nothing for Undo";
        EXPECT_EQ(methodChecked(), SearchMethod::AStar) << bad.Name;
        EXPECT_EQ(world().InteractionMode, InteractionModes::Editing) << bad.Name;
    }
}

TEST_F(LessonsInWindow, AClassSetFromTheMazeToolOpensOnItsFirstQuestion)
{
    const std::string out = folder.filePath(u"class.vlesson"_s).toStdString();
    const ToolRun run = RunTool(VANTRELL_MAZE, "21 14 --seed 40 --open 20 --lesson '" + out
                                                   + "' --count 3 --title 'Class set' --method astar --predict");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const char* name : {"class-01.vlesson", "class-02.vlesson", "class-03.vlesson"})
        EXPECT_TRUE(QFile::exists(folder.filePath(QString::fromUtf8(name)))) << name;
    EXPECT_FALSE(QFile::exists(folder.filePath(u"class.vlesson"_s)));
    open(folder.filePath(u"class-02.vlesson"_s));
    ASSERT_TRUE(errorMessages.isEmpty()) << errorMessages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window().Editor().Seed(), std::optional<std::uint64_t>(41));
    EXPECT_EQ(methodChecked(), SearchMethod::AStar);
    EXPECT_TRUE(item("MenuPredictSearch")->isChecked());
    runToQuestion();
    ASSERT_TRUE(window().Prediction().Waiting());
    EXPECT_TRUE(window().Prediction().PanelLines().contains(u"Class set"_s));
    // The maze is the one the seed makes in the window.
    const std::vector<std::int32_t> opened = cells();
    window().Editor().GenerateAccepted(MazeRecipe{21, 14, 41, 0, 20});
    EXPECT_EQ(cells(), opened);
}

// A lesson's recipe names its maze (the worksheet's footer, the exercise's score) only where it
// makes that very maze: one cell of the maze changed by hand, the lesson's maze is no longer the
// one its seed gives, and the window says nothing of a seed.
TEST_F(LessonsInWindow, ALessonsRecipeNamesItsMazeOnlyWhereItMakesIt)
{
    const std::string out = folder.filePath(u"made.vlesson"_s).toStdString();
    ASSERT_EQ(RunTool(VANTRELL_MAZE, "21 14 --seed 40 --open 20 --lesson '" + out + "'").exitCode, 0);
    QFile made(QString::fromStdString(out));
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    const QByteArray json = made.readAll();
    made.close();
    open(QString::fromStdString(out));
    ASSERT_TRUE(errorMessages.isEmpty()) << errorMessages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(window().Editor().Seed(), std::optional<std::uint64_t>(40));

    LessonParse parse = ParseLesson(json);
    ASSERT_TRUE(parse.Read);
    Lesson edited = *parse.Read;
    // The second row's first inner cell, wall or pathway, turned into the other.
    const std::size_t secondRow = edited.Maze.find('\n', edited.Maze.find('\n') + 1) + 1;
    const std::size_t cell = edited.Maze.find(',', secondRow) + 1;
    ASSERT_NE(cell, std::string::npos);
    edited.Maze[cell] = edited.Maze[cell] == '0' ? '1' : '0';
    edited.Start.reset();
    edited.Destination.reset();
    const QString editedPath = folder.filePath(QStringLiteral("edited.vlesson"));
    QFile file(editedPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(LessonToJson(edited));
    file.close();
    open(editedPath);
    ASSERT_TRUE(errorMessages.isEmpty()) << errorMessages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window().Editor().Seed(), std::nullopt);
    EXPECT_FALSE(window().Worksheets().Content().Recipe.has_value());
}

TEST_F(LessonsInWindow, SearchAgainRunsTheLastCellsWithEachMethodWithoutAPrompt)
{
    EXPECT_FALSE(item("MenuSearchAgain")->isEnabled()) << "nothing to search again at first";
    EXPECT_EQ(item("MenuSearchAgain")->shortcut(), QKeySequence(u"Ctrl+R"_s));
    buildPocket();
    item("MenuShowSearch")->setChecked(false);
    item("MenuVantrell")->trigger();
    pressCell(1, 1);
    pressCell(5, 1);
    EXPECT_TRUE(item("MenuSearchAgain")->isEnabled());
    const std::pair<QAction*, SearchMethod> methods[] = {{item("MenuMethodBreadthFirst"), SearchMethod::BreadthFirst},
                                                         {item("MenuMethodGreedy"), SearchMethod::GreedyBestFirst},
                                                         {item("MenuMethodAStar"), SearchMethod::AStar},
                                                         {item("MenuMethodUniformCost"), SearchMethod::UniformCost},
                                                         {item("MenuMethodDepthFirst"), SearchMethod::DepthFirst}};
    for (const auto& [action, method] : methods) {
        action->trigger();
        menu("MenuEdit")->setFocus(); // anything but the maze
        messages.clear();
        QTest::keyClick(&window(), Qt::Key_R, Qt::ControlModifier);
        ASSERT_EQ(messages.size(), 1) << MethodKey(method);
        EXPECT_TRUE(messages.first().startsWith(u"The path length to the destination = "_s)) << messages.first().toStdString();
        EXPECT_EQ(world().StartX, 1);
        EXPECT_EQ(world().GoalX, 5);
        EXPECT_EQ(world().InteractionMode, InteractionModes::Running);
        EXPECT_TRUE(item("MenuVantrell")->isChecked());
        // The shortest methods find 8 moves round the wall; the route ends at the destination.
        EXPECT_EQ(world().PathX[world().PathLength], 5) << MethodKey(method);
        EXPECT_EQ(world().PathY[world().PathLength], 1) << MethodKey(method);
        if (method == SearchMethod::BreadthFirst || method == SearchMethod::AStar
            || method == SearchMethod::UniformCost) {
            EXPECT_EQ(world().PathLength, 8) << MethodKey(method);
            EXPECT_EQ(window().Session().Method(), method);
        }
    }
    // Uniform cost is the radio item after A*, one of five.
    const QList<QAction*> methodItems = menu("MenuSearchMethod")->actions();
    ASSERT_EQ(methodItems.size(), 5);
    EXPECT_EQ(methodItems[3], item("MenuMethodAStar"));
    EXPECT_EQ(methodItems[4], item("MenuMethodUniformCost"));
    EXPECT_EQ(methodItems[4]->text(), u"&Uniform cost"_s);
    EXPECT_EQ(methodItems[4]->actionGroup(), methodItems[0]->actionGroup());

    // Shown, the search again replays with the method in use.
    item("MenuShowSearch")->setChecked(true);
    item("MenuMethodBreadthFirst")->trigger();
    item("MenuSearchAgain")->trigger();
    EXPECT_TRUE(FrontierReplayIn(window().Replay()) != nullptr);
    item("MenuMethodDepthFirst")->trigger();
    item("MenuSearchAgain")->trigger();
    EXPECT_TRUE(DepthFirstReplayIn(window().Replay()) != nullptr);

    // A start walled in since is said, and nothing runs.
    item("menuZemelapioRedaktorius")->trigger();
    pressCell(1, 1);
    EXPECT_EQ(world().MazeGrid[1][1], 1);
    messages.clear();
    item("MenuSearchAgain")->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(u"choose them again"_s)) << messages.first().toStdString();
    EXPECT_EQ(world().InteractionMode, InteractionModes::Editing);
}

} // namespace

namespace {

TEST_F(LessonsInWindow, LongInstructionsAreSaidWholeAndShownInPartInThePanel)
{
    item("MenuPredictSearch")->trigger();
    prepare(8);
    const QString instructions = u"Watch the queue. "_s.repeated(20).trimmed();
    const QString path = folder.filePath(u"long.vlesson"_s);
    window().Lessons().SaveAccepted(path, u"Long"_s, instructions);
    window().MenuNaujasClick();
    messages.clear();
    open(path);
    ASSERT_TRUE(errorMessages.isEmpty()) << errorMessages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first(), u"Long\n\n"_s + instructions);
    runToQuestion();
    ASSERT_TRUE(window().Prediction().Waiting());
    const QStringList panel = window().Prediction().PanelLines();
    ASSERT_GE(panel.size(), 2);
    EXPECT_EQ(panel[0], u"Long"_s);
    EXPECT_TRUE(panel[1].endsWith(QChar(0x2026))) << panel[1].toStdString();
    EXPECT_LE(panel[1].size(), 160);
    EXPECT_TRUE(instructions.startsWith(panel[1].chopped(1)));
}

} // namespace
