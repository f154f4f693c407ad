#include "app/pagrindine_forma.h"

#include "app/key_router.h"
#include "app/keyboard_cursor.h"
#include "app/lesson_files.h"
#include "app/maze_editor.h"
#include "app/maze_files.h"
#include "app/picture_accessibility.h"
#include "app/picture_zoom.h"
#include "app/race_controller.h"
#include "app/recent_files.h"
#include "app/replay_controller.h"
#include "app/search_mode.h"
#include "app/search_prediction.h"
#include "app/search_session.h"
#include "app/search_steps.h"
#include "app/terrain_legend_view.h"
#include "app/worksheet_printing.h"
#include "dialogs/apie_forma.h"
#include "dialogs/nustatymai_forma.h"
#include "dialogs/teksturu_forma.h"
#include "maze/moves.h"
#include "platform/handler_edge.h"
#include "platform/screen_centring.h"
#include "platform/text_file.h"
#include "platform/window_placement.h"
#include "scene/maze_screen.h"
#include "ui_pagrindine_forma.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QShowEvent>
#include <QUndoStack>

#include <new>

TPagrindineForm* PagrindineForm = nullptr;

TPagrindineForm::TPagrindineForm(QWidget* parent)
    : QMainWindow(parent)
    , ui_(std::make_unique<Ui::TPagrindineForm>())
{
    // A screen reader already listening asks for the maze picture as soon as it is made.
    MazePictureAccessible::Install();
    Ui::TPagrindineForm& ui = *ui_;
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The picture area is 627 x 416 at start; the menu bar comes on top of it.
    resize(627, 416 + ui.MainMenu1->sizeHint().height());

    // The capabilities, each handed what it acts on.
    mazeScreen_ = std::make_unique<MazeScreen>(world_, *ui.EkranasImage);
    mazeEditor_ = new MazeEditor(world_, this);
    searchSession_ = new SearchSession(world_, this);
    searchMode_ = new SearchMode(world_, *mazeScreen_, *searchSession_, *mazeEditor_, this);
    ReplayController& replay = searchMode_->Replays();
    keyboardCursor_ = new KeyboardCursor(world_, *mazeEditor_, replay, *ui.EkranasImage);
    searchSteps_ = new SearchSteps(*searchSession_, replay, this);
    // Made before the search mode follows the replay's end: at a replay's end its score comes
    // before the length message.
    prediction_ = new SearchPrediction(world_, *searchSession_, *mazeEditor_, replay, *ui.EkranasImage, this);
    new KeyRouter(*this, *prediction_, *keyboardCursor_, replay);
    searchSteps_->FollowExercise(*prediction_);
    worksheets_ = new WorksheetPrinting(world_, *mazeEditor_, *searchSession_, this);
    // The file actions run the file dialogs; the File menu's items trigger them and carry their
    // keys, Ctrl+O on Open and Ctrl+S on Save, one action to a key so that no key is ambiguous
    // (a second Ctrl+O, even one meant for the menu alone, is live wherever the menu bar has the
    // keys, as after Alt and Escape, and then neither acts).
    mazeFiles_ = new MazeFiles(world_, *mazeEditor_, mazeScreen_->Pictures(), *this);
    lessons_ = new LessonFiles(world_, *mazeEditor_, *this);
    worksheets_->LessonTitle = [this] { return lessons_->CurrentTitle(); };
    recentFiles_ = new ::RecentFiles(*ui.MenuFailas, [this](const QString& name) { FileOpen1Accept(name); }, this);
    recentFiles_->KeepFolderOf({&mazeFiles_->OpenDialog(), &mazeFiles_->SaveDialog(), &mazeFiles_->ExportDialog(),
                                &lessons_->SaveDialog()});

    // Each binds its own items.
    searchMode_->BindActions({ui.MenuVantrell, ui.menuZemelapioRedaktorius, ui.MenuSearchAgain,
                              {ui.MenuMethodDepthFirst, ui.MenuMethodBreadthFirst, ui.MenuMethodGreedy, ui.MenuMethodAStar,
                               ui.MenuMethodUniformCost},
                              ui.MenuShowSearch, ui.MenuShowShortestRoute, ui.MenuNumberCells, ui.MenuShowCosts,
                              ui.MenuPredictSearch, ui.MenuOutlineCandidates, ui.MenuCopyScore},
                             *prediction_, *lessons_);
    mazeEditor_->BindActions(ui.MenuUndo, ui.MenuRedo, ui.MenuGenerateMaze, replay, *this);
    mazeEditor_->AddTerrainMenu(*ui.MenuEdit, ui.MenuCopyScore);
    replay.BindActions(ui.MenuPause, ui.MenuStep, ui.MenuStepBack, ui.MenuSkipToEnd);
    searchSteps_->BindActions(ui.MenuPause, ui.MenuStep, ui.MenuStepBack, ui.MenuSkipToEnd);
    mazeFiles_->BindActions(ui.MenuExportPicture);
    lessons_->BindActions(ui.MenuSaveLesson, *searchMode_, *searchSteps_, *recentFiles_, mazeFiles_->OpenDialog());
    searchSession_->BindAction(ui.MenuSearchReport, *this);
    searchSteps_->BindShowAction(ui.MenuSearchSteps, *this);
    race_ = new RaceController(world_, mazeScreen_->Pictures(), replay, this);
    race_->BindAction(ui.MenuRaceMethods, *this, *searchSession_, mazeEditor_->Steps());
    worksheets_->BindAction(ui.MenuPrintWorksheet, *this);

    // The handlers of the window's own items, each behind AtHandlerEdge: a failure is shown in the
    // error box there and never unwinds through Qt.
    const auto onTriggered = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, AtHandlerEdge(this, handler));
    };
    onTriggered(ui.MenuApiePrograma, &TPagrindineForm::MenuApieProgramaClick);
    onTriggered(ui.MenuIseiti, &TPagrindineForm::MenuIseitiClick);
    onTriggered(ui.MenuAtidaryti, &TPagrindineForm::MenuAtidarytiClick);
    onTriggered(ui.MenuIssaugoti, &TPagrindineForm::MenuIssaugotiClick);
    onTriggered(ui.MenuVantrell, &TPagrindineForm::MenuVantrellClick);
    onTriggered(ui.menuZemelapioRedaktorius, &TPagrindineForm::menuZemelapioRedaktoriusClick);
    onTriggered(ui.MenuZaidimoNustatymai, &TPagrindineForm::MenuZaidimoNustatymaiClick);
    onTriggered(ui.MenuNaujas, &TPagrindineForm::MenuNaujasClick);
    onTriggered(ui.MenuTeksturos, &TPagrindineForm::MenuTeksturosClick);
    onTriggered(ui.FileOpen1, [](TPagrindineForm* form) {
        if (const QString name = form->mazeFiles_->OpenDialog().Execute(); !name.isEmpty())
            form->FileOpen1Accept(name);
    });
    onTriggered(ui.FileSaveAs1, [](TPagrindineForm* form) {
        if (const QString name = form->mazeFiles_->SaveDialog().Execute(); !name.isEmpty())
            form->FileSaveAs1Accept(name);
    });
    connect(ui.EkranasImage, &PictureView::mouseDown, this, AtHandlerEdge(this, &TPagrindineForm::EkranasImageMouseDown));
    connect(ui.EkranasImage, &PictureView::mouseDrag, this, AtHandlerEdge(this, &TPagrindineForm::EkranasImageMouseDrag));
    connect(ui.EkranasImage, &PictureView::mouseUp, this, AtHandlerEdge(this, &TPagrindineForm::EkranasImageMouseUp));
    // The keyboard's cursor presses, drags and lets go at its cell as the mouse does.
    connect(keyboardCursor_, &KeyboardCursor::mouseDown, this, AtHandlerEdge(this, &TPagrindineForm::EkranasImageMouseDown));
    connect(keyboardCursor_, &KeyboardCursor::mouseDrag, this, AtHandlerEdge(this, &TPagrindineForm::EkranasImageMouseDrag));
    connect(keyboardCursor_, &KeyboardCursor::mouseUp, this, AtHandlerEdge(this, &TPagrindineForm::EkranasImageMouseUp));

    // What the capabilities report.
    QUndoStack& steps = mazeEditor_->Steps();
    // The caption marks a maze changed since it was started, opened or saved, the usual way.
    connect(&steps, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    // Every change of the maze is a step: the search report's figures are then old.
    connect(&steps, &QUndoStack::indexChanged, searchSession_, &SearchSession::MazeChanged);
    connect(mazeEditor_, &MazeEditor::mazeChanged, this, AtHandlerEdge(this, &TPagrindineForm::RedrawMaze));

    // The zoom's items come last on the View menu.
    zoom_ = new PictureZoom(*this, *ui.EkranasImage, this);
    zoom_->AddActions(*ui.MenuView);
    terrainLegend_ = new TerrainLegendView(world_, mazeScreen_->Pictures(), replay, this);
}

TPagrindineForm::~TPagrindineForm()
{
    // A line the keyboard is painting ends when the picture loses the focus, which it does as the
    // window goes: by then nothing of this window is left to end the stroke on.
    keyboardCursor_->disconnect(this);
    // However the program ends, a save still being written is finished, and a failure shown.
    mazeFiles_->Saves().WaitForAll();
    // The history empties itself as it goes, telling of each step; the caption is no longer there
    // to follow it.
    disconnect(&mazeEditor_->Steps(), nullptr, this, nullptr);
    disconnect(&mazeEditor_->Steps(), nullptr, lessons_, nullptr);
}

MazePictures& TPagrindineForm::Pictures() const
{
    return mazeScreen_->Pictures();
}

ReplayController& TPagrindineForm::Replays() const
{
    return searchMode_->Replays();
}

void TPagrindineForm::FormCreate()
{
    for (std::size_t move = 0; move < 4; ++move) {
        world_.StepX[move] = MoveColumnSteps[move];
        world_.StepY[move] = MoveRowSteps[move];
    }
    world_.UseApriori = true;
    world_.UseLoopElimination = true;
    world_.InteractionMode = InteractionModes::Editing;
    ui_->EkranasImage->setCursor(Qt::PointingHandCursor);

    world_.GridWidth = 32;
    world_.GridHeight = 32;
    // Qt paints every window through an off-screen buffer already.

    world_.SceneWidth = 640;
    world_.SceneHeight = 480;
    world_.CellSize = 30;
    world_.MaxCellX = world_.SceneWidth / world_.CellSize - 1;
    world_.MaxCellY = world_.SceneHeight / world_.CellSize - 3;
    MazePictures& pictures = Pictures();
    pictures.MakeBlank(world_.SceneWidth, world_.SceneHeight);

    world_.WallTexture = 1;
    world_.PathwayTexture = 1;
    LoadTextures();

    pictures.LoadSprites();

    world_.RunnerFrame = 0;
    world_.CarrotFrame = 0;
    world_.RunnerArrived = 0;
    world_.RunnerSpeed = 4;
    world_.RunnerDX = 4;
    world_.RunnerDY = world_.RunnerSpeed;
    world_.PathIndex = 0;
    NewMaze();
    world_.GoalPixelX = 60;
    world_.GoalPixelY = 60;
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
    Pictures().LoadTextures(world_);
}

void TPagrindineForm::TexturesChosen(std::int32_t wallTexture, std::int32_t pathwayTexture)
{
    world_.WallTexture = wallTexture;
    world_.PathwayTexture = pathwayTexture;
    LoadTextures();
    RedrawMaze();
}

void TPagrindineForm::RedrawMaze()
{
    searchMode_->RedrawMaze();
    if (terrainLegend_ != nullptr)
        terrainLegend_->Update();
}

void TPagrindineForm::NewMaze()
{
    if (!NewMazeGrids(world_))
        throw std::bad_alloc();
    RedrawMaze();
}

void TPagrindineForm::Timer1Timer()
{
    searchMode_->Tick();
}

void TPagrindineForm::DrawFoundPath()
{
    searchMode_->DrawFoundPath();
}

void TPagrindineForm::FindPath()
{
    searchMode_->FindPath();
}

// ---- Mouse and menu -------------------------------------------------------------------------

void TPagrindineForm::EkranasImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    searchMode_->Press(x, y); // every button acts alike, whatever keys are held
}

void TPagrindineForm::EkranasImageMouseDrag(int x, int y)
{
    if (world_.InteractionMode == InteractionModes::Editing)
        mazeEditor_->Drag(QPoint(x, y), Pictures().Maze.size());
}

void TPagrindineForm::EkranasImageMouseUp()
{
    mazeEditor_->EndStroke();
}

void TPagrindineForm::MenuVantrellClick()
{
    searchMode_->EnterSearchMode();
}

void TPagrindineForm::menuZemelapioRedaktoriusClick()
{
    searchMode_->EnterMapEditor();
}

void TPagrindineForm::MenuNaujasClick()
{
    searchMode_->EnterMapEditorChecked();
    if (!mazeEditor_->ReplaceMaze(QStringLiteral("New"), MazeEditor::DrawnOrigin(), [this] { return NewMazeGrids(world_); }))
        throw std::bad_alloc();
}

void TPagrindineForm::MenuIseitiClick()
{
    close();
}

void TPagrindineForm::MenuAtidarytiClick()
{
    ui_->FileOpen1->trigger();
}

void TPagrindineForm::MenuIssaugotiClick()
{
    ui_->FileSaveAs1->trigger();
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

// ---- Files ----------------------------------------------------------------------------------

void TPagrindineForm::FileOpen1Accept(const QString& fileName)
{
    // A file just saved reads back as saved, even while its write is still going on.
    mazeFiles_->Saves().WaitForAll();
    if (!FileExists(fileName))
        return;
    if (IsLessonFile(fileName)) {
        lessons_->Open(fileName);
        return;
    }
    searchMode_->Timer().stop();
    if (!mazeFiles_->Open(fileName))
        return;
    recentFiles_->Add(fileName);
    searchMode_->EnterSearchModeChecked();
}

void TPagrindineForm::FileSaveAs1Accept(const QString& fileName)
{
    mazeFiles_->Save(fileName);
    recentFiles_->Add(QString::fromStdString(world_.SaveFileName));
}

// ---- Showing the search ---------------------------------------------------------------------

const std::optional<SearchReplay>& TPagrindineForm::Replay() const
{
    return Replays().Replay();
}
