#include "app/pagrindine_forma.h"

#include "app/key_router.h"
#include "app/keyboard_cursor.h"
#include "app/lesson_files.h"
#include "app/maze_editor.h"
#include "app/maze_files.h"
#include "app/picture_accessibility.h"
#include "app/picture_zoom.h"
#include "app/recent_files.h"
#include "app/replay_controller.h"
#include "app/search_prediction.h"
#include "app/search_session.h"
#include "app/search_steps.h"
#include "app/worksheet_printing.h"
#include "dialogs/apie_forma.h"
#include "dialogs/generate_dialog.h"
#include "dialogs/lesson_details_dialog.h"
#include "dialogs/nustatymai_forma.h"
#include "dialogs/search_steps_window.h"
#include "dialogs/teksturu_forma.h"
#include "files/maze_text.h"
#include "platform/handler_edge.h"
#include "platform/lesson_file.h"
#include "platform/messages.h"
#include "platform/picture_file.h"
#include "platform/screen_centring.h"
#include "platform/window_placement.h"
#include "platform/text_file.h"
#include "scene/maze_scene.h"
#include "scene/maze_screen.h"
#include "scene/runner_steps.h"
#include "search/search_messages.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QShowEvent>
#include <QUndoStack>

#include <algorithm>
#include <new>

TPagrindineForm* PagrindineForm = nullptr;

namespace {

constexpr const char* StartPrompt = QT_TRANSLATE_NOOP("TPagrindineForm", "Please choose the starting position.");
constexpr const char* DestinationPrompt = QT_TRANSLATE_NOOP("TPagrindineForm", "Please choose the final destination.");

// The search's message in the language the program speaks: the length follows the prefix.
QString searchMessage(const std::string& message)
{
    const auto translated = [](std::string_view text) {
        return QCoreApplication::translate(SearchMessagesContext, std::string(text).c_str());
    };
    if (message.starts_with(PathLengthMessagePrefix))
        return translated(PathLengthMessagePrefix)
            + QString::fromStdString(message.substr(PathLengthMessagePrefix.size()));
    return translated(message);
}

} // namespace

TPagrindineForm::TPagrindineForm(QWidget* parent)
    : QMainWindow(parent)
{
    // A screen reader already listening asks for the maze picture as soon as it is made.
    MazePictureAccessible::Install();
    setupUi(this);
    plainTitle_ = windowTitle();
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The picture area is 627 x 416 at start; the menu bar comes on top of it.
    resize(627, 416 + MainMenu1->sizeHint().height());

    Timer1 = new TickTimer(this);
    Timer1->setInterval(100);
    mazeScreen_ = std::make_unique<MazeScreen>(
        World, MazeScreen::Pictures{MazeBitmap, *EkranasImage, RunnerSprites, SpinnerSprites, CarrotSprites});

    // The two mode items act as radio items that may also both be cleared.
    modeGroup_ = new QActionGroup(this);
    modeGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    modeGroup_->addAction(MenuVantrell);
    modeGroup_->addAction(menuZemelapioRedaktorius);

    // Options -> Search method: one of four, the depth-first search at first.
    methodGroup_ = new QActionGroup(this);
    const std::pair<QAction*, SearchMethod> methods[] = {{MenuMethodDepthFirst, SearchMethod::DepthFirst},
                                                         {MenuMethodBreadthFirst, SearchMethod::BreadthFirst},
                                                         {MenuMethodGreedy, SearchMethod::GreedyBestFirst},
                                                         {MenuMethodAStar, SearchMethod::AStar}};
    for (const auto& [action, method] : methods) {
        methodGroup_->addAction(action);
        action->setData(static_cast<int>(method));
    }

    // The file actions run the file dialogs; the File menu's items trigger them and carry their
    // keys, Ctrl+O on Open and Ctrl+S on Save, one action to a key so that no key is ambiguous
    // (a second Ctrl+O, even one meant for the menu alone, is live wherever the menu bar has the
    // keys, as after Alt and Escape, and then neither acts).

    mazeEditor_ = new MazeEditor(World, this);
    searchSession_ = new SearchSession(World, this);
    replayController_ = new ReplayController(
        World, {MazeBitmap, *EkranasImage, WallTile, PathwayTile, RunnerSprites, CarrotSprites}, *Timer1, this);
    keyboardCursor_ = new KeyboardCursor(World, *mazeEditor_, *replayController_, *EkranasImage);
    searchSteps_ = new SearchSteps(*searchSession_, *replayController_, this);
    // Made before the window's own handlers are connected: at a replay's end its score comes
    // before the length message.
    prediction_ = new SearchPrediction(World, *searchSession_, *mazeEditor_, *replayController_, *EkranasImage, this);
    new KeyRouter(*this, *prediction_, *keyboardCursor_, *replayController_);
    searchSteps_->FollowExercise(*prediction_);
    worksheets_ = new WorksheetPrinting(World, *mazeEditor_, *searchSession_, this);
    FileSaves = new FileSaveQueue(this);
    mazeFiles_ = new MazeFiles(World, *mazeEditor_, *FileSaves, FileOpen1Dialog, FileSaveAs1Dialog,
                               ExportPictureDialog, this);
    lessons_ = new LessonFiles(World, *mazeEditor_, this);
    worksheets_->LessonTitle = [this] { return lessons_->CurrentTitle(); };
    FileOpen1Dialog.Filters.append(tr("Vantrell lessons (*.vlesson)"));
    SaveLessonDialog.Filters = {tr("Vantrell lessons (*.vlesson)")};
    SaveLessonDialog.DefaultExtension = QStringLiteral("vlesson");
    SaveLessonDialog.Title = tr("Save lesson");
    SaveLessonDialog.WrittenName = LessonFileName;
    MenuOpenRecent = new QMenu(tr("Open &recent"), this);
    MenuFailas->addMenu(MenuOpenRecent);
    recentFiles_ = new ::RecentFiles(*MenuOpenRecent, [this](const QString& name) { FileOpen1Accept(name); }, this);

    // Every handler runs behind AtHandlerEdge: a failure is shown in the error box there and
    // never unwinds through Qt.
    const auto onTriggered = [this](QAction* action, void (TPagrindineForm::*handler)()) {
        connect(action, &QAction::triggered, this, AtHandlerEdge(this, handler));
    };
    onTriggered(MenuApiePrograma, &TPagrindineForm::MenuApieProgramaClick);
    onTriggered(MenuIseiti, &TPagrindineForm::MenuIseitiClick);
    onTriggered(MenuAtidaryti, &TPagrindineForm::MenuAtidarytiClick);
    onTriggered(MenuIssaugoti, &TPagrindineForm::MenuIssaugotiClick);
    onTriggered(MenuVantrell, &TPagrindineForm::MenuVantrellClick);
    onTriggered(menuZemelapioRedaktorius, &TPagrindineForm::menuZemelapioRedaktoriusClick);
    onTriggered(MenuZaidimoNustatymai, &TPagrindineForm::MenuZaidimoNustatymaiClick);
    onTriggered(MenuNaujas, &TPagrindineForm::MenuNaujasClick);
    onTriggered(MenuTeksturos, &TPagrindineForm::MenuTeksturosClick);
    onTriggered(MenuGenerateMaze, &TPagrindineForm::MenuGenerateMazeClick);
    onTriggered(MenuExportPicture, &TPagrindineForm::MenuExportPictureClick);
    onTriggered(MenuPrintWorksheet, &TPagrindineForm::MenuPrintWorksheetClick);
    onTriggered(MenuSearchReport, &TPagrindineForm::MenuSearchReportClick);
    onTriggered(MenuShowShortestRoute, &TPagrindineForm::MenuShowShortestRouteClick);
    onTriggered(MenuSearchSteps, &TPagrindineForm::MenuSearchStepsClick);
    onTriggered(MenuNumberCells, &TPagrindineForm::MenuNumberCellsClick);
    onTriggered(MenuPredictSearch, &TPagrindineForm::MenuPredictSearchClick);
    onTriggered(MenuCopyScore, &TPagrindineForm::MenuCopyScoreClick);
    onTriggered(MenuUndo, &TPagrindineForm::MenuUndoClick);
    onTriggered(MenuSaveLesson, &TPagrindineForm::MenuSaveLessonClick);
    onTriggered(MenuSearchAgain, &TPagrindineForm::MenuSearchAgainClick);
    onTriggered(MenuRedo, &TPagrindineForm::MenuRedoClick);
    connect(Timer1, &TickTimer::timeout, this, AtHandlerEdge(this, &TPagrindineForm::Timer1Timer));
    connect(EkranasImage, &PictureView::mouseDown, this, AtHandlerEdge(this, &TPagrindineForm::EkranasImageMouseDown));
    connect(EkranasImage, &PictureView::mouseDrag, this, AtHandlerEdge(this, &TPagrindineForm::EkranasImageMouseDrag));
    connect(EkranasImage, &PictureView::mouseUp, this, AtHandlerEdge(this, &TPagrindineForm::EkranasImageMouseUp));
    // The keyboard's cursor presses, drags and lets go at its cell as the mouse does.
    connect(keyboardCursor_, &KeyboardCursor::mouseDown, this, AtHandlerEdge(this, &TPagrindineForm::EkranasImageMouseDown));
    connect(keyboardCursor_, &KeyboardCursor::mouseDrag, this, AtHandlerEdge(this, &TPagrindineForm::EkranasImageMouseDrag));
    connect(keyboardCursor_, &KeyboardCursor::mouseUp, this, AtHandlerEdge(this, &TPagrindineForm::EkranasImageMouseUp));
    connect(FileOpen1, &QAction::triggered, this, AtHandlerEdge(this, [](TPagrindineForm* form) {
        if (const QString name = form->FileOpen1Dialog.Execute(); !name.isEmpty())
            form->FileOpen1Accept(name);
    }));
    connect(FileSaveAs1, &QAction::triggered, this, AtHandlerEdge(this, [](TPagrindineForm* form) {
        if (const QString name = form->FileSaveAs1Dialog.Execute(); !name.isEmpty())
            form->FileSaveAs1Accept(name);
    }));

    // What the capabilities report.
    QUndoStack& steps = mazeEditor_->Steps();
    // Undo and Redo wait while a replay runs: its Left steps back, and a step taken back would
    // end the replay with the maze it shows.
    // (Each item is the context of its own connections: they go with it when the window goes.)
    const auto showUndo = [this, &steps] {
        MenuUndo->setEnabled(steps.canUndo() && !replayController_->Active());
    };
    const auto showRedo = [this, &steps] {
        MenuRedo->setEnabled(steps.canRedo() && !replayController_->Active());
    };
    connect(&steps, &QUndoStack::canUndoChanged, MenuUndo, showUndo);
    connect(&steps, &QUndoStack::canRedoChanged, MenuRedo, showRedo);
    connect(replayController_, &ReplayController::actionsChanged, MenuUndo, showUndo);
    connect(replayController_, &ReplayController::actionsChanged, MenuRedo, showRedo);
    // The caption marks a maze changed since it was started, opened or saved, the usual way.
    connect(&steps, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    // Every change of the maze is a step: the search report's figures are then old.
    connect(&steps, &QUndoStack::indexChanged, searchSession_, &SearchSession::MazeChanged);
    connect(mazeEditor_, &MazeEditor::mazeChanged, this, AtHandlerEdge(this, &TPagrindineForm::RedrawMaze));
    // A lesson's title stays in the caption while its maze is the one shown.
    connect(&steps, &QUndoStack::indexChanged, this, [this] { showLessonTitle(); });
    connect(searchSession_, &SearchSession::searchRan, MenuSearchAgain, [this] { MenuSearchAgain->setEnabled(true); });
    connect(methodGroup_, &QActionGroup::triggered, searchSession_, [this](QAction* action) {
        searchSession_->SetMethod(static_cast<SearchMethod>(action->data().toInt()));
    });
    connect(MenuShowSearch, &QAction::toggled, this, [this](bool shown) {
        if (!shown && MenuPredictSearch->isChecked()) // predicting needs the replay
            MenuPredictSearch->trigger();
    });
    connect(MenuOutlineCandidates, &QAction::toggled, prediction_, &SearchPrediction::SetCandidatesOutlined);
    connect(prediction_, &SearchPrediction::scoreChanged, this,
            [this] { MenuCopyScore->setEnabled(prediction_->HasScore()); });
    replayController_->BindActions(MenuPause, MenuStep, MenuStepBack, MenuSkipToEnd);
    searchSteps_->BindActions(MenuPause, MenuStep, MenuStepBack, MenuSkipToEnd);
    connect(replayController_, &ReplayController::ended, searchSession_, &SearchSession::ReplayEnded);
    connect(replayController_, &ReplayController::finished, this, AtHandlerEdge(this, &TPagrindineForm::replayFinished));

    // The zoom's items come last on the View menu.
    zoom_ = new PictureZoom(*this, *EkranasImage, this);
    zoom_->AddActions(*MenuView);
}

TPagrindineForm::~TPagrindineForm()
{
    // A line the keyboard is painting ends when the picture loses the focus, which it does as the
    // window goes: by then nothing of this window is left to end the stroke on.
    keyboardCursor_->disconnect(this);
    // However the program ends, a save still being written is finished, and a failure shown.
    FileSaves->WaitForAll();
    // The history empties itself as it goes, telling of each step; the caption is no longer there
    // to follow it.
    disconnect(&mazeEditor_->Steps(), nullptr, this, nullptr);
}

void TPagrindineForm::FormCreate()
{
    World.StepX[0] = -1; World.StepY[0] = 0;
    World.StepX[1] = 0;  World.StepY[1] = -1;
    World.StepX[2] = 1;  World.StepY[2] = 0;
    World.StepX[3] = 0;  World.StepY[3] = 1;
    World.UseApriori = true;
    World.UseLoopElimination = true;
    World.InteractionMode = InteractionModes::Editing;
    EkranasImage->setCursor(Qt::PointingHandCursor);


    World.GridWidth = 32;
    World.GridHeight = 32;
    // Qt paints every window through an off-screen buffer already.

    World.SceneWidth = 640;
    World.SceneHeight = 480;
    World.CellSize = 30;
    World.MaxCellX = World.SceneWidth / World.CellSize - 1;
    World.MaxCellY = World.SceneHeight / World.CellSize - 3;
    BlankBitmap = MakeBlankBackground(World.SceneWidth, World.SceneHeight);

    World.WallTexture = 1;
    World.PathwayTexture = 1;
    LoadTextures();

    RunnerSprites = ImageList::FromResources(30, 30, "ID_SMALL_TIVVEL_RUNNING_", RunnerFrameCount);
    SpinnerSprites = ImageList::FromResources(30, 41, "ID_SMALL_TIVVEL_SPINNING_", SpinnerFrameCount);
    CarrotSprites = ImageList::FromResources(30, 45, "ID_MORKIUKAS_", CarrotFrameCount);

    World.RunnerFrame = 0;
    World.CarrotFrame = 0;
    World.RunnerArrived = 0;
    World.RunnerSpeed = 4;
    World.RunnerDX = 4;
    World.RunnerDY = World.RunnerSpeed;
    World.PathIndex = 0;
    NewMaze();
    World.GoalPixelX = 60;
    World.GoalPixelY = 60;
}

void TPagrindineForm::FormShow()
{
    if (rememberedPosition_) {
        MoveKeptOnScreen(*this, *rememberedPosition_);
        rememberedPosition_.reset(); // once: a later showing centres as ever
        return;
    }
    CentreOnScreen(*this);
}

void TPagrindineForm::SetRememberedReportPosition(QPoint framePosition)
{
    searchSession_->SetReportPosition(framePosition);
}

void TPagrindineForm::SetRememberedStepsPosition(QPoint framePosition)
{
    searchSteps_->SetWindowPosition(framePosition);
}

void TPagrindineForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TPagrindineForm::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever dialogs are still open; nothing drawn is
    // lost without a question.
    if (!mazeFiles_->MayClose(this)) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

// ---- The picture and the animation ----------------------------------------------------------

void TPagrindineForm::LoadTextures()
{
    ::LoadTextures(World, WallTile, PathwayTile);
}

void TPagrindineForm::TexturesChosen(std::int32_t wallTexture, std::int32_t pathwayTexture)
{
    World.WallTexture = wallTexture;
    World.PathwayTexture = pathwayTexture;
    LoadTextures();
    RedrawMaze();
}

void TPagrindineForm::RedrawMaze()
{
    replayController_->Abandon(); // a composed maze has no tints
    composeMazePicture();
    showMazePicture();
}

void TPagrindineForm::composeMazePicture()
{
    MazeBitmap = ComposeMaze(World, BlankBitmap, WallTile, PathwayTile);
    mazeScreen_->ForgetRoute();
}

void TPagrindineForm::NewMaze()
{
    if (!NewMazeGrids(World))
        throw std::bad_alloc();
    RedrawMaze();
}

void TPagrindineForm::showMazePicture()
{
    mazeScreen_->ShowMazePicture();
}

void TPagrindineForm::Timer1Timer()
{
    if (replayController_->Active()) {
        replayController_->Tick();
        return;
    }
    mazeScreen_->Tick(MenuShowShortestRoute->isChecked());
}

void TPagrindineForm::DrawFoundPath()
{
    mazeScreen_->DrawFoundPath(MenuShowShortestRoute->isChecked());
}

void TPagrindineForm::MenuShowShortestRouteClick()
{
    mazeScreen_->ShowShortestRoute(MenuShowShortestRoute->isChecked());
}

// ---- Mouse and menu -------------------------------------------------------------------------

void TPagrindineForm::EkranasImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    // An enlarged window shows only background beyond the picture: no cell is seen there, so a
    // press there must neither toggle a hidden cell nor pick a start or destination.
    if (!EkranasImage->Picture().rect().contains(x, y))
        return;
    const std::int32_t column = x / World.CellSize;
    const std::int32_t row = y / World.CellSize;
    switch (World.InteractionMode) {
    case InteractionModes::ChoosingStart: {
        World.ClickX = column;
        World.ClickY = row;
        if (!IsInsideGrid(World, column, row) || World.MazeGrid[column][row] != 0)
            return;
        World.RunnerX = World.CellSize * World.ClickX;
        World.RunnerY = World.CellSize * World.ClickY;
        World.StartX = World.ClickX;
        World.StartY = World.ClickY;
        World.InteractionMode = InteractionModes::ChoosingGoal;
        mazeScreen_->ShowSprite(*RunnerSprites, World.RunnerX, World.RunnerY);
        ShowMessage(tr(DestinationPrompt));
        return;
    }
    case InteractionModes::ChoosingGoal: {
        World.GoalX = column;
        World.GoalY = row;
        if (!IsInsideGrid(World, column, row) || World.MazeGrid[column][row] != 0)
            return;
        Timer1->stop();
        World.InteractionMode = InteractionModes::Running;
        EkranasImage->setCursor(Qt::ArrowCursor);
        World.GoalPixelX = World.CellSize * World.GoalX;
        World.GoalPixelY = World.CellSize * World.GoalY;
        mazeScreen_->ShowSprite(*CarrotSprites, World.GoalPixelX, World.GoalPixelY);
        startSearch();
        return;
    }
    case InteractionModes::Running:
        prediction_->Pick({column, row}); // a replay's question, if one waits; nothing else
        return;
    case InteractionModes::Editing:
        World.ClickX = column;
        World.ClickY = row;
        if (!IsInsideGrid(World, column, row)) {
            RedrawMaze();
            return;
        }
        // The press toggles its cell and starts a stroke: a drag paints what the cell became.
        mazeEditor_->Press(column, row, QPoint(x, y));
        return;
    default:
        return;
    }
}

void TPagrindineForm::startSearch()
{
    // An exercise on a lesson's maze names the lesson above its questions.
    prediction_->SetHeading(lessons_->PanelHeading());
    prediction_->SetLessonTitle(lessons_->CurrentTitle());
    if (MenuShowSearch->isChecked()) {
        FindPathOutcome outcome = searchSession_->Run(mazeEditor_->Description(), SearchSession::Showing::Replay);
        if (outcome.MustTerminate) {
            showSearchOutcome(outcome);
            return;
        }
        // A replay starts on the plain maze: the tints and the route of an earlier search would
        // mix with this one's.
        composeMazePicture();
        replayController_->Start(*searchSession_->LastRecord(), std::move(outcome));
    } else {
        FindPath();
    }
    Timer1->start();
}

void TPagrindineForm::FindPath()
{
    showSearchOutcome(searchSession_->Run(mazeEditor_->Description(), SearchSession::Showing::Outcome));
}

void TPagrindineForm::showSearchOutcome(const FindPathOutcome& outcome)
{
    ShowMessage(searchMessage(outcome.Message));
    if (outcome.MustTerminate)
        QCoreApplication::quit(); // ends the program once this handler has returned
}

void TPagrindineForm::MenuVantrellClick()
{
    stopAnimations();
    World.PathDrawn = false;
    mazeScreen_->ForgetRoute(); // the next arrival draws its own route
    World.InteractionMode = InteractionModes::ChoosingStart;
    ShowMessage(tr(StartPrompt));
    EkranasImage->setCursor(Qt::PointingHandCursor);
}

void TPagrindineForm::stopAnimations()
{
    Timer1->stop();
    if (replayController_->Abandon())
        composeMazePicture(); // a replay cut short leaves no tints behind
    showMazePicture();
}

void TPagrindineForm::menuZemelapioRedaktoriusClick()
{
    stopAnimations();
    World.InteractionMode = InteractionModes::Editing;
    EkranasImage->setCursor(Qt::PointingHandCursor);
}

void TPagrindineForm::MenuNaujasClick()
{
    enterMapEditor();
    if (!mazeEditor_->ReplaceMaze(QStringLiteral("New"), MazeEditor::DrawnOrigin(), [this] { return NewMazeGrids(World); }))
        throw std::bad_alloc();
}

void TPagrindineForm::MenuIseitiClick()
{
    close();
}

void TPagrindineForm::MenuAtidarytiClick()
{
    FileOpen1->trigger();
}

void TPagrindineForm::MenuIssaugotiClick()
{
    FileSaveAs1->trigger();
}

void TPagrindineForm::MenuZaidimoNustatymaiClick()
{
    NustatymaiForm->Show();
}

void TPagrindineForm::MenuTeksturosClick()
{
    TeksturuForm->Show();
}

void TPagrindineForm::MenuApieProgramaClick()
{
    ApieForma->Show();
}

// ---- Maze files -----------------------------------------------------------------------------

void TPagrindineForm::FileOpen1Accept(const QString& fileName)
{
    // A file just saved reads back as saved, even while its write is still going on.
    FileSaves->WaitForAll();
    if (!FileExists(fileName))
        return;
    if (IsLessonFile(fileName)) {
        OpenLesson(fileName);
        return;
    }
    Timer1->stop();
    if (!mazeFiles_->Open(fileName))
        return;
    AddRecentFile(fileName);
    MenuVantrellClick();
    MenuVantrell->setChecked(true);
}

void TPagrindineForm::FileSaveAs1Accept(const QString& fileName)
{
    mazeFiles_->Save(fileName);
    AddRecentFile(QString::fromStdString(World.SaveFileName));
}

// ---- Making mazes ---------------------------------------------------------------------------

void TPagrindineForm::enterMapEditor()
{
    menuZemelapioRedaktoriusClick();
    menuZemelapioRedaktorius->setChecked(true);
}

void TPagrindineForm::EkranasImageMouseDrag(int x, int y)
{
    if (World.InteractionMode == InteractionModes::Editing)
        mazeEditor_->Drag(QPoint(x, y), MazeBitmap.size());
}

void TPagrindineForm::EkranasImageMouseUp()
{
    mazeEditor_->EndStroke();
}

void TPagrindineForm::MenuUndoClick()
{
    // A step back is an edit: it goes back to the map editor, as New does.
    enterMapEditor();
    mazeEditor_->Undo();
}

void TPagrindineForm::MenuRedoClick()
{
    enterMapEditor();
    mazeEditor_->Redo();
}

void TPagrindineForm::MenuGenerateMazeClick()
{
    if (generateDialog_ == nullptr)
        generateDialog_ = new GenerateMazeDialog(this);
    if (const std::optional<MazeRecipe> recipe = generateDialog_->Ask(lastRecipe_)) {
        lastRecipe_ = *recipe;
        GenerateMazeAccept(*recipe);
    }
}

void TPagrindineForm::GenerateMazeAccept(const MazeRecipe& recipe)
{
    enterMapEditor();
    mazeEditor_->Generate(recipe);
}

void TPagrindineForm::MenuExportPictureClick()
{
    if (const QString name = ExportPictureDialog.Execute(); !name.isEmpty())
        ExportPictureAccept(name);
}

void TPagrindineForm::ExportPictureAccept(const QString& fileName)
{
    // The maze picture holds the maze and whatever route is drawn on it, never the sprites; the
    // blank band beside or below a small maze stays out.
    const QRect maze(0, 0, std::min(World.GridWidth * World.CellSize, MazeBitmap.width()),
                     std::min(World.GridHeight * World.CellSize, MazeBitmap.height()));
    SavePictureToFile(MazeBitmap.copy(maze), fileName);
}

void TPagrindineForm::MenuPrintWorksheetClick()
{
    worksheets_->Ask(this);
}

// ---- Showing and comparing searches ---------------------------------------------------------

const std::optional<SearchReplay>& TPagrindineForm::Replay() const
{
    return replayController_->Replay();
}

void TPagrindineForm::replayFinished(const FindPathOutcome& outcome, const QRegion& leftBehind)
{
    mazeScreen_->MarkStale(leftBehind); // the runner's next tick restores it from the maze picture
    Timer1->stop();
    showSearchOutcome(outcome);
    Timer1->start();
}

SearchReportDialog* TPagrindineForm::SearchReport() const
{
    return searchSession_->Report();
}

void TPagrindineForm::MenuSearchReportClick()
{
    searchSession_->ShowReport(this);
}

void TPagrindineForm::MenuSearchStepsClick()
{
    searchSteps_->Show(this);
}

SearchStepsWindow* TPagrindineForm::SearchStepsView() const
{
    return searchSteps_->Window();
}

void TPagrindineForm::MenuPredictSearchClick()
{
    const bool on = MenuPredictSearch->isChecked();
    if (on)
        MenuShowSearch->setChecked(true); // the exercise is the replay's
    MenuOutlineCandidates->setVisible(on);
    MenuCopyScore->setVisible(on);
    prediction_->SetOn(on);
}

void TPagrindineForm::MenuCopyScoreClick()
{
    prediction_->CopyScore();
}

void TPagrindineForm::MenuNumberCellsClick()
{
    // After the arrival the maze picture holds the routes: the cells are repainted on the picture
    // without the shortest route, and both routes drawn again over them.
    const bool arrived = World.PathDrawn;
    if (arrived)
        mazeScreen_->ShowShortestRoute(false);
    QRegion repainted;
    if (!replayController_->SetNumbering(MenuNumberCells->isChecked(), &repainted))
        return;
    if (arrived)
        DrawFoundPath();
    else
        mazeScreen_->MarkStale(repainted); // the runner's next tick shows them
}

// ---- Lessons --------------------------------------------------------------------------------

void TPagrindineForm::OpenLesson(const QString& fileName)
{
    // Read and judged whole first: a bad lesson changes nothing.
    const Lesson lesson = LessonFiles::Read(fileName);
    Timer1->stop();
    lessons_->PutMaze(lesson, fileName);
    AddRecentFile(fileName);
    UseSetup(lesson);
    showLessonTitle();
    // An exercise shows the instructions in its panel; otherwise they are said before the search.
    const bool predicting = MenuPredictSearch->isChecked() && lesson.Start.has_value();
    if (!lesson.Instructions.empty() && !(predicting && LessonFiles::InstructionsFitPanel(lesson)))
        ShowMessage(lesson.Title.empty() ? QString::fromStdString(lesson.Instructions)
                                         : QString::fromStdString(lesson.Title) + QStringLiteral("\n\n")
                                             + QString::fromStdString(lesson.Instructions));
    if (lesson.Start) {
        searchBetween(*lesson.Start, *lesson.Destination);
        if (lesson.Views && lesson.Views->SearchSteps)
            MenuSearchStepsClick();
        return;
    }
    MenuVantrellClick();
    MenuVantrell->setChecked(true);
    if (lesson.Views && lesson.Views->SearchSteps)
        MenuSearchStepsClick();
}

void TPagrindineForm::UseSetup(const Lesson& lesson)
{
    if (lesson.Method) {
        searchSession_->SetMethod(*lesson.Method);
        for (QAction* action : methodGroup_->actions())
            if (action->data().toInt() == static_cast<int>(*lesson.Method))
                action->setChecked(true);
    }
    if (lesson.DistanceOrdering)
        World.UseApriori = *lesson.DistanceOrdering;
    if (lesson.LoopElimination)
        World.UseLoopElimination = *lesson.LoopElimination;
    if (lesson.Speed) {
        Timer1->setInterval(100 - lesson.Speed->Replay);
        World.RunnerSpeed = lesson.Speed->Runner;
    }
    if (lesson.Generator)
        lastRecipe_ = *lesson.Generator;
    if (const std::optional<LessonViews>& views = lesson.Views) {
        MenuShowSearch->setChecked(views->ShowSearch);
        MenuOutlineCandidates->setChecked(views->OutlineCandidates);
        if (MenuPredictSearch->isChecked() != views->PredictSearch) {
            MenuPredictSearch->setChecked(views->PredictSearch);
            MenuPredictSearchClick();
        }
        if (MenuNumberCells->isChecked() != views->NumberCells) {
            MenuNumberCells->setChecked(views->NumberCells);
            MenuNumberCellsClick();
        }
    }
}

void TPagrindineForm::searchBetween(RoutePoint start, RoutePoint goal)
{
    stopAnimations();
    World.PathDrawn = false;
    mazeScreen_->ForgetRoute();
    World.StartX = start.X;
    World.StartY = start.Y;
    World.RunnerX = World.CellSize * start.X;
    World.RunnerY = World.CellSize * start.Y;
    World.ClickX = World.GoalX = goal.X;
    World.ClickY = World.GoalY = goal.Y;
    World.GoalPixelX = World.CellSize * goal.X;
    World.GoalPixelY = World.CellSize * goal.Y;
    World.InteractionMode = InteractionModes::Running;
    MenuVantrell->setChecked(true);
    EkranasImage->setCursor(Qt::ArrowCursor);
    mazeScreen_->ShowSprite(*RunnerSprites, World.RunnerX, World.RunnerY);
    mazeScreen_->ShowSprite(*CarrotSprites, World.GoalPixelX, World.GoalPixelY);
    startSearch();
}

void TPagrindineForm::MenuSearchAgainClick()
{
    // The last start and destination, once more, with the method and settings now in use.
    const RoutePoint start{World.StartX, World.StartY};
    const RoutePoint goal{World.GoalX, World.GoalY};
    for (const RoutePoint cell : {start, goal})
        if (!IsInsideGrid(World, cell.X, cell.Y) || World.MazeGrid[cell.X][cell.Y] != 0) {
            ShowMessage(tr("The last search's start or destination is no pathway cell of this maze any more: "
                           "choose them again in Mode \u2192 Vantrell."));
            return;
        }
    searchBetween(start, goal);
}

void TPagrindineForm::MenuSaveLessonClick()
{
    if (lessonDialog_ == nullptr)
        lessonDialog_ = new LessonDetailsDialog(this);
    const auto details = lessonDialog_->Ask({lessons_->Title(), lessons_->Instructions()});
    if (!details)
        return;
    if (const QString name = SaveLessonDialog.Execute(); !name.isEmpty())
        SaveLessonAccept(name, details->Title, details->Instructions);
}

void TPagrindineForm::SaveLessonAccept(const QString& fileName, const QString& title, const QString& instructions)
{
    Lesson lesson;
    lesson.Title = title.toStdString();
    lesson.Instructions = instructions.toStdString();
    // The start and destination of the last search, while they belong to the maze as it is.
    if (const std::optional<SearchSession::Searched> last = searchSession_->LastSearch()) {
        lesson.Start = last->Setup.Start;
        lesson.Destination = last->Setup.Goal;
    }
    lesson.Method = searchSession_->Method();
    lesson.DistanceOrdering = World.UseApriori;
    lesson.LoopElimination = World.UseLoopElimination;
    // The recipe, while the maze is the one it made: the class can make the maze again.
    lesson.Generator = mazeEditor_->Recipe();
    lesson.Speed = LessonSpeed{100 - Timer1->interval(), World.RunnerSpeed};
    const SearchStepsWindow* steps = searchSteps_->Window();
    lesson.Views = LessonViews{MenuShowSearch->isChecked(), steps != nullptr && steps->isVisible(),
                               MenuNumberCells->isChecked(), MenuPredictSearch->isChecked(),
                               MenuOutlineCandidates->isChecked()};
    lessons_->Save(std::move(lesson), LessonFileName(fileName));
    AddRecentFile(LessonFileName(fileName));
    showLessonTitle();
}

void TPagrindineForm::showLessonTitle()
{
    const Lesson* lesson = lessons_->Current();
    if (lesson != nullptr && !lesson->Title.empty())
        setWindowTitle(tr("%1 \u2013 Vantrell [*]").arg(QString::fromStdString(lesson->Title)));
    else
        setWindowTitle(plainTitle_);
}

SearchMethod TPagrindineForm::MethodInUse() const
{
    return searchSession_->Method();
}

// ---- Recent files ---------------------------------------------------------------------------

void TPagrindineForm::AddRecentFile(const QString& fileName)
{
    recentFiles_->Add(fileName);
    SetLastFolder(QFileInfo(fileName).absolutePath());
}

void TPagrindineForm::SetRecentFiles(const QStringList& fileNames)
{
    recentFiles_->Set(fileNames);
}

const QStringList& TPagrindineForm::RecentFiles() const
{
    return recentFiles_->Names();
}

void TPagrindineForm::SetLastFolder(const QString& folder)
{
    lastFolder_ = folder;
    for (FileDialogAction* dialog : {&FileOpen1Dialog, &FileSaveAs1Dialog, &ExportPictureDialog, &SaveLessonDialog})
        dialog->Folder = folder;
}
