#include "app/pagrindine_forma.h"

#include "app/maze_edits.h"
#include "dialogs/apie_forma.h"
#include "dialogs/generate_dialog.h"
#include "dialogs/search_report.h"
#include "dialogs/nustatymai_forma.h"
#include "dialogs/teksturu_forma.h"
#include "files/maze_text.h"
#include "platform/handler_edge.h"
#include "platform/messages.h"
#include "platform/picture_file.h"
#include "platform/screen_centring.h"
#include "platform/text_file.h"
#include "platform/unsaved_changes_question.h"
#include "scene/cells_crossed.h"
#include "scene/maze_scene.h"
#include "scene/route_drawing.h"
#include "scene/runner_steps.h"
#include "search/path_search.h"
#include "search/shortest_route.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QCoreApplication>
#include <QPainter>
#include <QShowEvent>

#include <algorithm>
#include <exception>
#include <new>
#include <tuple>
#include <stdexcept>

TPagrindineForm* PagrindineForm = nullptr;

namespace {

const QString StartPrompt = QStringLiteral("Please choose the starting position.");
const QString DestinationPrompt = QStringLiteral("Please choose the final destination.");
const QString MazeFileFilter = QStringLiteral("Maze TXT Files (*.txt)");
const QString MazeFileExtension = QStringLiteral("txt");
const QString PictureFileExtension = QStringLiteral("png");

// The most maze cells the undo steps may hold in their copies of replaced mazes (256 MB). A step
// that would go past it forgets the older steps first: a few replacements of the largest mazes
// must not exhaust the memory.
constexpr std::size_t MaxCellsHeldForUndo = std::size_t{1} << 26;

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The file a save writes for the name accepted in the save dialog.
QString savedFileName(const QString& acceptedName)
{
    return ChangeFileExt(acceptedName, QStringLiteral(".txt"));
}

} // namespace

TPagrindineForm::TPagrindineForm(QWidget* parent)
    : QMainWindow(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The picture area is 627 x 416 at start; the menu bar comes on top of it.
    resize(627, 416 + MainMenu1->sizeHint().height());

    Timer1 = new TickTimer(this);
    Timer1->setInterval(100);

    // The two mode items act as radio items that may also both be cleared.
    modeGroup_ = new QActionGroup(this);
    modeGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    modeGroup_->addAction(MenuVantrell);
    modeGroup_->addAction(menuZemelapioRedaktorius);

    // The file actions are not on the menu; the window carries them for the Ctrl+O shortcut. The
    // Open item shows the same keys only while its menu is open, so that they are never ambiguous.
    addAction(FileOpen1);
    addAction(FileSaveAs1);

    // A save written behind the window reports its failure when it ends, in the error box as a
    // failure inside any handler would.
    FileSaves = new FileSaveQueue(this);
    connect(FileSaves, &FileSaveQueue::failed, this,
            AtHandlerEdge(this, [](TPagrindineForm* form, const std::exception_ptr& failure) {
                form->MazeEdits->resetClean(); // the maze on the screen is not the one on the disk
                std::rethrow_exception(failure);
            }));

    MazeEdits = new QUndoStack(this);
    connect(MazeEdits, &QUndoStack::canUndoChanged, MenuUndo, &QAction::setEnabled);
    connect(MazeEdits, &QUndoStack::canRedoChanged, MenuRedo, &QAction::setEnabled);
    // The caption marks a maze changed since it was started, opened or saved, the usual way.
    connect(MazeEdits, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    // Every change of the maze is a step on the stack: the search report's figures are then old.
    connect(MazeEdits, &QUndoStack::indexChanged, this, AtHandlerEdge(this, [](TPagrindineForm* form, int) {
                form->mazeChanged();
            }));

    // Every handler runs behind AtHandlerEdge: a failure is shown in the error box there and
    // never unwinds through Qt.
    connect(Timer1, &TickTimer::timeout, this, AtHandlerEdge(this, &TPagrindineForm::Timer1Timer));
    connect(EkranasImage, &PictureView::mouseDown, this,
            AtHandlerEdge(this, &TPagrindineForm::EkranasImageMouseDown));
    connect(MenuApiePrograma, &QAction::triggered, this,
            AtHandlerEdge(this, &TPagrindineForm::MenuApieProgramaClick));
    connect(MenuIseiti, &QAction::triggered, this, AtHandlerEdge(this, &TPagrindineForm::MenuIseitiClick));
    connect(MenuAtidaryti, &QAction::triggered, this,
            AtHandlerEdge(this, &TPagrindineForm::MenuAtidarytiClick));
    connect(MenuIssaugoti, &QAction::triggered, this,
            AtHandlerEdge(this, &TPagrindineForm::MenuIssaugotiClick));
    connect(MenuVantrell, &QAction::triggered, this, AtHandlerEdge(this, &TPagrindineForm::MenuVantrellClick));
    connect(menuZemelapioRedaktorius, &QAction::triggered, this,
            AtHandlerEdge(this, &TPagrindineForm::menuZemelapioRedaktoriusClick));
    connect(MenuZaidimoNustatymai, &QAction::triggered, this,
            AtHandlerEdge(this, &TPagrindineForm::MenuZaidimoNustatymaiClick));
    connect(MenuNaujas, &QAction::triggered, this, AtHandlerEdge(this, &TPagrindineForm::MenuNaujasClick));
    connect(MenuTeksturos, &QAction::triggered, this, AtHandlerEdge(this, &TPagrindineForm::MenuTeksturosClick));
    connect(EkranasImage, &PictureView::mouseDrag, this,
            AtHandlerEdge(this, &TPagrindineForm::EkranasImageMouseDrag));
    connect(EkranasImage, &PictureView::mouseUp, this,
            AtHandlerEdge(this, &TPagrindineForm::EkranasImageMouseUp));
    connect(MenuGenerateMaze, &QAction::triggered, this,
            AtHandlerEdge(this, &TPagrindineForm::MenuGenerateMazeClick));
    connect(MenuExportPicture, &QAction::triggered, this,
            AtHandlerEdge(this, &TPagrindineForm::MenuExportPictureClick));
    connect(MenuSearchReport, &QAction::triggered, this,
            AtHandlerEdge(this, &TPagrindineForm::MenuSearchReportClick));
    connect(MenuPause, &QAction::triggered, this, AtHandlerEdge(this, &TPagrindineForm::MenuPauseClick));
    connect(MenuStep, &QAction::triggered, this, AtHandlerEdge(this, &TPagrindineForm::MenuStepClick));
    connect(MenuStepBack, &QAction::triggered, this, AtHandlerEdge(this, &TPagrindineForm::MenuStepBackClick));
    connect(MenuSkipToEnd, &QAction::triggered, this,
            AtHandlerEdge(this, &TPagrindineForm::MenuSkipToEndClick));
    connect(MenuShowShortestRoute, &QAction::triggered, this,
            AtHandlerEdge(this, &TPagrindineForm::MenuShowShortestRouteClick));
    connect(MenuUndo, &QAction::triggered, this, AtHandlerEdge(this, &TPagrindineForm::MenuUndoClick));
    connect(MenuRedo, &QAction::triggered, this, AtHandlerEdge(this, &TPagrindineForm::MenuRedoClick));
    FileSaveAs1Dialog.WrittenName = savedFileName;
    connect(FileOpen1, &QAction::triggered, this, AtHandlerEdge(this, [](TPagrindineForm* form) {
        if (const QString name = form->FileOpen1Dialog.Execute(); !name.isEmpty())
            form->FileOpen1Accept(name);
    }));
    connect(FileSaveAs1, &QAction::triggered, this, AtHandlerEdge(this, [](TPagrindineForm* form) {
        if (const QString name = form->FileSaveAs1Dialog.Execute(); !name.isEmpty())
            form->FileSaveAs1Accept(name);
    }));
}

TPagrindineForm::~TPagrindineForm()
{
    // However the program ends, a save still being written is finished, and a failure shown.
    FileSaves->WaitForAll();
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
    setPictureCursor(Qt::PointingHandCursor);

    FileOpen1Dialog.Filters = {MazeFileFilter, MazeFileFilter};
    FileSaveAs1Dialog.Filters = {MazeFileFilter, MazeFileFilter};
    FileSaveAs1Dialog.DefaultExtension = MazeFileExtension;
    ExportPictureDialog.Filters = PictureFileFilters();
    ExportPictureDialog.Title = tr("Export picture");
    ExportPictureDialog.DefaultExtension = PictureFileExtension;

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

    const auto fill = [](int width, int height, const char* family, int frames) {
        auto sprites = std::make_unique<ImageList>(width, height);
        for (int frame = 1; frame <= frames; ++frame)
            sprites->ResInstLoad(QStringLiteral("%1%2").arg(QLatin1String(family)).arg(frame, 3, 10, QLatin1Char('0')));
        return sprites;
    };
    RunnerSprites = fill(30, 30, "ID_SMALL_TIVVEL_RUNNING_", RunnerFrameCount);
    SpinnerSprites = fill(30, 41, "ID_SMALL_TIVVEL_SPINNING_", SpinnerFrameCount);
    CarrotSprites = fill(30, 45, "ID_MORKIUKAS_", CarrotFrameCount);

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
    // Closing the main window ends the program, whatever dialogs are still open. A save still
    // being written is finished first, and a failure shown while the window is still there.
    FileSaves->WaitForAll();
    // Nothing drawn is lost without a question.
    if (!MazeEdits->isClean()) {
        switch (AskAboutUnsavedChanges(this)) {
        case UnsavedChangesAnswer::Save:
            if (saveBeforeClosing())
                break;
            [[fallthrough]];
        case UnsavedChangesAnswer::Cancel:
            event->ignore();
            return;
        case UnsavedChangesAnswer::DontSave:
            break;
        }
    }
    event->accept();
    QCoreApplication::quit();
}

bool TPagrindineForm::saveBeforeClosing()
{
    const QString name = FileSaveAs1Dialog.Execute();
    if (name.isEmpty())
        return false; // the save dialog was cancelled: so is the closing
    try {
        FileSaveAs1Accept(name);
    } catch (const std::exception& failure) {
        ShowException(QString::fromLocal8Bit(failure.what()));
        return false;
    }
    FileSaves->WaitForAll(); // a big save's failure shows here, and marks the maze unsaved again
    return MazeEdits->isClean();
}

void TPagrindineForm::setPictureCursor(Qt::CursorShape shape)
{
    EkranasImage->setCursor(shape);
}

// ---- The picture ----------------------------------------------------------------------------

void TPagrindineForm::LoadTextures()
{
    ::LoadTextures(World, WallTile, PathwayTile);
}

void TPagrindineForm::RedrawMaze()
{
    abandonReplay(); // a composed maze has no tints
    composeMazePicture();
    showMazePicture();
}

void TPagrindineForm::composeMazePicture()
{
    MazeBitmap = ComposeMaze(World, BlankBitmap, WallTile, PathwayTile);
    routeBitmap_ = QImage();
}

void TPagrindineForm::NewMaze()
{
    if (!NewMazeGrids(World))
        throw std::bad_alloc();
    RedrawMaze();
}

void TPagrindineForm::showMazePicture()
{
    EkranasImage->Assign(MazeBitmap);
    staleArea_ = QRegion();
    EkranasImage->Refresh();
}

void TPagrindineForm::drawSprite(QPainter& painter, const ImageList& sprites, int frame, int x, int y)
{
    sprites.Draw(painter, x, y, frame);
    staleArea_ += sprites.FrameRect(x, y).intersected(EkranasImage->Picture().rect());
}

// ---- The animation --------------------------------------------------------------------------

void TPagrindineForm::Timer1Timer()
{
    if (replay_) {
        if (replayHoldTicks_ > 0)
            --replayHoldTicks_;
        else
            stepReplay(true);
        return;
    }

    // Restore: only the areas where the screen picture differs from the maze picture.
    const QRegion restored = staleArea_;
    staleArea_ = QRegion();
    QRegion drawn;
    {
        QPainter painter(&EkranasImage->Picture());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& area : restored)
            painter.drawImage(area.topLeft(), MazeBitmap, area);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

        const TickFrames frames = NextTickFrames(World);
        drawSprite(painter, *CarrotSprites, frames.Carrot.Frame, frames.Carrot.X, frames.Carrot.Y);
        drawSprite(painter, frames.Spinning ? *SpinnerSprites : *RunnerSprites, frames.Runner.Frame,
                   frames.Runner.X, frames.Runner.Y);
        drawn = staleArea_;
    }

    const bool wasDrawn = World.PathDrawn;
    if (MoveRunner(World))
        DrawFoundPath();

    if (World.PathDrawn != wasDrawn && World.PathLength >= 1)
        return; // the whole maze picture with the route has just been shown
    EkranasImage->RefreshArea((restored + drawn).boundingRect());
}

void TPagrindineForm::DrawFoundPath()
{
    const QRect drawn = DrawRoute(MazeBitmap, World);
    if (World.PathLength >= 1) {
        routeBitmap_ = MazeBitmap; // so that the shortest route can come and go at once
        if (MenuShowShortestRoute->isChecked())
            DrawShortestRoute(MazeBitmap, World, FindShortestRoute(World));
        showMazePicture(); // the arrival shows the whole route, without sprites
    } else {
        staleArea_ += drawn; // the start disc shows from the next restore on
    }
    World.PathDrawn = true;
}

void TPagrindineForm::MenuShowShortestRouteClick()
{
    // Only the arrival's picture, while the runner still spins beside the carrot, has its
    // shortest route to show or take away; later searches draw it at their arrival.
    if (!World.PathDrawn || World.PathLength < 1 || routeBitmap_.isNull())
        return;
    MazeBitmap = routeBitmap_;
    if (MenuShowShortestRoute->isChecked())
        DrawShortestRoute(MazeBitmap, World, FindShortestRoute(World));
    showMazePicture();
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
        {
            QPainter painter(&EkranasImage->Picture());
            drawSprite(painter, *RunnerSprites, 0, World.RunnerX, World.RunnerY);
        }
        EkranasImage->Refresh();
        ShowMessage(DestinationPrompt);
        return;
    }
    case InteractionModes::ChoosingGoal: {
        World.GoalX = column;
        World.GoalY = row;
        if (!IsInsideGrid(World, column, row) || World.MazeGrid[column][row] != 0)
            return;
        Timer1->stop();
        World.InteractionMode = InteractionModes::Running;
        setPictureCursor(Qt::ArrowCursor);
        World.GoalPixelX = World.CellSize * World.GoalX;
        World.GoalPixelY = World.CellSize * World.GoalY;
        {
            QPainter painter(&EkranasImage->Picture());
            drawSprite(painter, *CarrotSprites, 0, World.GoalPixelX, World.GoalPixelY);
        }
        EkranasImage->Refresh();
        compareLastSearch();
        if (MenuShowSearch->isChecked()) {
            SearchRecord record;
            FindPathOutcome outcome = ::FindPath(World, &record);
            if (!outcome.MustTerminate) {
                startReplay(record, std::move(outcome));
                updateSearchReport();
                Timer1->start();
                return;
            }
            showSearchOutcome(outcome);
            return;
        }
        updateSearchReport();
        FindPath();
        Timer1->start();
        return;
    }
    case InteractionModes::Editing:
        World.ClickX = column;
        World.ClickY = row;
        if (!IsInsideGrid(World, column, row)) {
            RedrawMaze();
            return;
        }
        {
            // The press toggles its cell and starts a stroke: a drag paints what the cell became.
            const std::int32_t before = World.MazeGrid[column][row];
            stroke_ = {true, stroke_.Serial + 1, before == 1 ? 0 : 1, QPoint(x, y)};
            MazeEdits->push(new PaintStrokeCommand(World, [this] { RedrawMaze(); }, stroke_.Serial,
                                                   {{column, row, before, stroke_.Value}}));
        }
        return;
    default:
        return;
    }
}

void TPagrindineForm::FindPath()
{
    showSearchOutcome(::FindPath(World));
}

void TPagrindineForm::showSearchOutcome(const FindPathOutcome& outcome)
{
    ShowMessage(QString::fromStdString(outcome.Message));
    if (outcome.MustTerminate)
        QCoreApplication::quit(); // ends the program once this handler has returned
}

void TPagrindineForm::MenuVantrellClick()
{
    Timer1->stop();
    if (abandonReplay())
        composeMazePicture(); // a replay cut short leaves no tints behind
    showMazePicture();
    World.PathDrawn = false;
    routeBitmap_ = QImage(); // the next arrival draws its own route
    World.InteractionMode = InteractionModes::ChoosingStart;
    ShowMessage(StartPrompt);
    setPictureCursor(Qt::PointingHandCursor);
}

void TPagrindineForm::menuZemelapioRedaktoriusClick()
{
    Timer1->stop();
    if (abandonReplay())
        composeMazePicture(); // a replay cut short leaves no tints behind
    showMazePicture();
    World.InteractionMode = InteractionModes::Editing;
    setPictureCursor(Qt::PointingHandCursor);
}

void TPagrindineForm::MenuNaujasClick()
{
    menuZemelapioRedaktoriusClick();
    MazeSnapshot replaced = TakeSnapshot(World);
    NewMaze();
    menuZemelapioRedaktorius->setChecked(true);
    pushMazeReplacement(QStringLiteral("New"), std::move(replaced));
    setMazeOrigin(drawnMazeName());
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
    Timer1->stop();
    MazeSnapshot replaced = TakeSnapshot(World); // for Undo, once the file has been read
    // The text lives only while it is read; the grids keep all the maze needs.
    const MazeReadResult result = [&] {
        const LargeBuffer text = LoadFileText(fileName, MaxMazeFileBytes);
        return ReadMazeText(World, text.View());
    }();
    switch (result.Status) {
    case MazeReadStatus::Read:
        break;
    case MazeReadStatus::RowCountMismatch:
        ShowMessage(toQString(CorruptedMazeFileMessage));
        return;
    case MazeReadStatus::HeaderError:
    case MazeReadStatus::TooLarge:
    case MazeReadStatus::OutOfMemory:
    case MazeReadStatus::NotEightBitText:
        throw std::runtime_error(result.Message);
    }
    // One box for all the rows that failed, however many: a generated file can fail on every row.
    if (!result.BadRows.empty())
        ShowMessage(toQString(BadRowMessage) + QLatin1Char('\n') + toQString(BadRowsSummary(result.BadRows)));

    RedrawMaze();
    pushMazeReplacement(QStringLiteral("Open"), std::move(replaced));
    MazeEdits->setClean();
    setMazeOrigin(QFileInfo(fileName).fileName());
    MenuVantrellClick();
    MenuVantrell->setChecked(true);
}

void TPagrindineForm::FileSaveAs1Accept(const QString& fileName)
{
    World.SaveFileName = savedFileName(fileName).toStdString();
    // The text is made here, from the maze as it is now; the disk's part of a big save goes on
    // behind the window. The buffer's fresh memory comes in huge pages, cheap to fill.
    LargeBuffer text(MazeTextSize(World));
    if (!text.Valid())
        throw std::bad_alloc();
    WriteMazeText(World, text.Data());
    FileSaves->Save(std::move(text), QString::fromStdString(World.SaveFileName));
    MazeEdits->setClean();
    setMazeOrigin(QFileInfo(QString::fromStdString(World.SaveFileName)).fileName());
}

// ---- Making mazes ---------------------------------------------------------------------------

void TPagrindineForm::enterMapEditor()
{
    menuZemelapioRedaktoriusClick();
    menuZemelapioRedaktorius->setChecked(true);
}

void TPagrindineForm::pushMazeReplacement(const QString& text, MazeSnapshot replaced)
{
    std::size_t held = replaced.CellCount();
    for (int i = 0; i < MazeEdits->count(); ++i)
        if (const auto* step = dynamic_cast<const ReplaceMazeCommand*>(MazeEdits->command(i)))
            held += step->HeldCells();
    if (held > MaxCellsHeldForUndo)
        MazeEdits->clear();
    MazeEdits->push(new ReplaceMazeCommand(text, World, [this] { RedrawMaze(); }, std::move(replaced)));
}

bool TPagrindineForm::isShownCell(std::int32_t x, std::int32_t y) const
{
    return IsInsideGrid(World, x, y) && x * World.CellSize < MazeBitmap.width()
        && y * World.CellSize < MazeBitmap.height();
}

void TPagrindineForm::EkranasImageMouseDrag(int x, int y)
{
    if (!stroke_.Active || World.InteractionMode != InteractionModes::Editing)
        return;
    std::vector<CellChange> changes;
    const std::vector<CellIndex> crossed =
        CellsCrossed(stroke_.Last.x(), stroke_.Last.y(), x, y, World.CellSize);
    for (const CellIndex& cell : crossed) {
        if (!isShownCell(cell.X, cell.Y))
            continue;
        const std::int32_t before = World.MazeGrid[cell.X][cell.Y];
        if (before != stroke_.Value)
            changes.push_back({cell.X, cell.Y, before, stroke_.Value});
    }
    stroke_.Last = QPoint(x, y);
    if (!changes.empty())
        MazeEdits->push(new PaintStrokeCommand(World, [this] { RedrawMaze(); }, stroke_.Serial,
                                               std::move(changes)));
}

void TPagrindineForm::EkranasImageMouseUp()
{
    stroke_.Active = false;
}

void TPagrindineForm::MenuUndoClick()
{
    // A step back is an edit: it goes back to the map editor, as New does.
    stroke_.Active = false;
    enterMapEditor();
    MazeEdits->undo();
}

void TPagrindineForm::MenuRedoClick()
{
    stroke_.Active = false;
    enterMapEditor();
    MazeEdits->redo();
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
    MazeSnapshot replaced = TakeSnapshot(World);
    if (!GenerateMaze(World, recipe))
        throw std::runtime_error("There is not enough memory for a maze of "
                                 + std::to_string(recipe.Width) + " x "
                                 + std::to_string(recipe.Height) + " cells.");
    RedrawMaze();
    pushMazeReplacement(QStringLiteral("Generate maze"), std::move(replaced));
    setMazeOrigin(tr("generated, seed %1").arg(recipe.Seed));
}

void TPagrindineForm::MenuExportPictureClick()
{
    if (const QString name = ExportPictureDialog.Execute(); !name.isEmpty())
        ExportPictureAccept(name);
}

void TPagrindineForm::ExportPictureAccept(const QString& fileName)
{
    // The maze picture holds the maze and whatever route is drawn on it, never the sprites.
    SavePictureToFile(MazeBitmap, fileName);
}

// ---- Showing the search ---------------------------------------------------------------------

void TPagrindineForm::startReplay(const SearchRecord& record, FindPathOutcome outcome)
{
    // A replay starts on the plain maze: the tints and the route of an earlier search would mix
    // with this one's.
    composeMazePicture();
    {
        QPainter painter(&EkranasImage->Picture());
        painter.drawImage(0, 0, MazeBitmap);
        RunnerSprites->Draw(painter, World.RunnerX, World.RunnerY, 0);
        CarrotSprites->Draw(painter, World.GoalPixelX, World.GoalPixelY, 0);
    }
    EkranasImage->Refresh();
    replay_.emplace(record);
    replayOutcome_ = std::move(outcome);
    const ReplayPalette palette = ReplayPaletteFor(PathwayTile);
    replayTiles_ = ReplayTiles(PathwayTile, palette);
    replayLegend_ = ReplayLegend(palette);
    replayHoldTicks_ = 0;
    legendArea_ = QRect();
    legendClock_.invalidate();
    MenuPause->setChecked(false);
    updateReplayActions();
}

void TPagrindineForm::stepReplay(bool forward)
{
    paintReplayCells(forward ? replay_->Forward() : replay_->Backward());
    if (forward && replay_->ShowsCutOut())
        replayHoldTicks_ = std::max(1, 1000 / std::max(1, Timer1->interval()));
    if (replay_->AtEnd() && !MenuPause->isChecked())
        finishReplay();
    else if (MenuPause->isChecked()) // while it runs, only a pause or its end change the items
        updateReplayActions();
}

void TPagrindineForm::paintReplayCells(const std::vector<CellIndex>& cells)
{
    QRect area;
    const std::optional<CellIndex> head = replay_->Head();
    {
        QPainter maze(&MazeBitmap);
        for (const CellIndex cell : cells)
            area |= DrawReplayCell(maze, World, WallTile, replayTiles_, cell,
                                   replay_->StateOf(cell.X, cell.Y), head && *head == cell);
    }

    // The legend keeps to the corner of the visible picture farthest from the head.
    // (A window not laid out yet, as in tests, counts as showing the whole picture.)
    QRect visible = EkranasImage->rect().intersected(MazeBitmap.rect());
    if (visible.width() < ReplayLegendSize().width() || visible.height() < ReplayLegendSize().height())
        visible = MazeBitmap.rect();
    const QPoint headCentre = head ? QPoint(head->X * World.CellSize + World.CellSize / 2,
                                            head->Y * World.CellSize + World.CellSize / 2)
                                   : visible.center();
    const QRect oldLegend = legendArea_;
    const std::vector<QRect> sprites{RunnerSprites->FrameRect(World.RunnerX, World.RunnerY),
                                     CarrotSprites->FrameRect(World.GoalPixelX, World.GoalPixelY)};
    legendArea_ = QRect(LegendCorner(visible, ReplayLegendSize(), headCentre, sprites),
                        ReplayLegendSize());
    // Text is dear to draw, and nobody reads figures that change a thousand times a second: the
    // legend follows at most every 40 ms while the replay runs, at every step when it is paused,
    // and whenever a cell under it or its place changed.
    const bool legendDue = MenuPause->isChecked() || replay_->AtEnd() || oldLegend != legendArea_
        || area.intersects(legendArea_) || !legendClock_.isValid() || legendClock_.elapsed() >= 40;
    if (oldLegend != legendArea_)
        showReplayArea(oldLegend);
    showReplayArea(area);
    if (legendDue)
        showReplayLegend();
}

void TPagrindineForm::showReplayLegend()
{
    showReplayArea(legendArea_); // the legend's background is translucent: start from clean
    replayLegend_.Draw(EkranasImage->Picture(), legendArea_.topLeft(),
                       {replay_->Position(), replay_->CellsEntered(), replay_->StepsBack()});
    EkranasImage->RefreshArea(legendArea_);
    legendClock_.start();
}

void TPagrindineForm::showReplayArea(const QRect& area)
{
    if (area.isEmpty())
        return;
    QPainter painter(&EkranasImage->Picture());
    painter.setClipRect(area);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), MazeBitmap, area);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (area.intersects(RunnerSprites->FrameRect(World.RunnerX, World.RunnerY)))
        RunnerSprites->Draw(painter, World.RunnerX, World.RunnerY, 0);
    if (area.intersects(CarrotSprites->FrameRect(World.GoalPixelX, World.GoalPixelY)))
        CarrotSprites->Draw(painter, World.GoalPixelX, World.GoalPixelY, 0);
    painter.end();
    EkranasImage->RefreshArea(area);
}

void TPagrindineForm::finishReplay()
{
    // The head's marker belongs to the moving head: the cell it ends on keeps its tint only.
    if (const std::optional<CellIndex> head = replay_->Head()) {
        QRect cell;
        {
            QPainter maze(&MazeBitmap);
            cell = DrawReplayCell(maze, World, WallTile, replayTiles_, *head,
                                  replay_->StateOf(head->X, head->Y), false);
        }
        showReplayArea(cell);
    }
    // The legend leaves with the replay; the next tick restores its area from the maze picture.
    staleArea_ += legendArea_;
    staleArea_ += EkranasImage->Picture().rect().intersected(
        QRect(World.RunnerX, World.RunnerY, World.CellSize, World.CellSize));
    replay_.reset();
    updateReplayActions();
    updateSearchReport();
    Timer1->stop();
    showSearchOutcome(replayOutcome_);
    Timer1->start();
}

bool TPagrindineForm::abandonReplay()
{
    if (!replay_)
        return false;
    replay_.reset();
    replayHoldTicks_ = 0;
    updateReplayActions();
    updateSearchReport();
    return true;
}

void TPagrindineForm::updateReplayActions()
{
    const bool replaying = replay_.has_value();
    const bool paused = replaying && MenuPause->isChecked();
    MenuPause->setEnabled(replaying);
    if (!replaying)
        MenuPause->setChecked(false);
    MenuStep->setEnabled(paused && !replay_->AtEnd());
    MenuStepBack->setEnabled(paused && replay_->Position() > 1);
    MenuSkipToEnd->setEnabled(replaying);
}

void TPagrindineForm::MenuPauseClick()
{
    if (!replay_)
        return;
    if (MenuPause->isChecked()) {
        Timer1->stop();
        if (!legendArea_.isEmpty())
            showReplayLegend(); // the figures of the very step it stopped on
        updateReplayActions();
    } else if (replay_->AtEnd()) {
        finishReplay();
    } else {
        updateReplayActions();
        Timer1->start();
    }
}

void TPagrindineForm::MenuStepClick()
{
    if (replay_ && MenuPause->isChecked() && !replay_->AtEnd()) {
        replayHoldTicks_ = 0;
        stepReplay(true);
    }
}

void TPagrindineForm::MenuStepBackClick()
{
    if (replay_ && MenuPause->isChecked() && replay_->Position() > 1) {
        replayHoldTicks_ = 0;
        stepReplay(false);
    }
}

void TPagrindineForm::MenuSkipToEndClick()
{
    if (!replay_)
        return;
    // Every remaining step at once; each cell they touch is painted once, as it ends up.
    std::vector<CellIndex> touched;
    while (!replay_->AtEnd()) {
        const std::vector<CellIndex> changed = replay_->Forward();
        touched.insert(touched.end(), changed.begin(), changed.end());
    }
    std::sort(touched.begin(), touched.end(),
              [](CellIndex a, CellIndex b) { return std::tie(a.X, a.Y) < std::tie(b.X, b.Y); });
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    paintReplayCells(touched);
    MenuPause->setChecked(false);
    replayHoldTicks_ = 0;
    finishReplay();
}

// ---- Comparing searches ---------------------------------------------------------------------

void TPagrindineForm::compareLastSearch()
{
    lastComparison_ = CompareSettings(World);
    lastComparisonInUse_ = RunIndexOf(World.UseApriori, World.UseLoopElimination);
    lastSubject_ = {mazeDescription(), QPoint(World.StartX, World.StartY), QPoint(World.GoalX, World.GoalY)};
    comparisonOutdated_ = false;
}

void TPagrindineForm::updateSearchReport()
{
    if (searchReport_ == nullptr || !searchReport_->isVisible() || !lastComparison_)
        return;
    // A replay still running keeps its figures to itself: its length would spoil the lesson.
    if (replay_) {
        searchReport_->ShowReplayRunning(lastSubject_);
        return;
    }
    searchReport_->ShowComparison(*lastComparison_, lastComparisonInUse_, lastSubject_);
    if (comparisonOutdated_)
        searchReport_->MarkOutdated();
}

void TPagrindineForm::mazeChanged()
{
    if (!lastComparison_ || comparisonOutdated_)
        return;
    comparisonOutdated_ = true;
    if (searchReport_ != nullptr && searchReport_->isVisible() && !replay_)
        searchReport_->MarkOutdated();
}

void TPagrindineForm::setMazeOrigin(const QString& origin)
{
    mazeOrigin_ = origin;
    mazeOriginStep_ = MazeEdits->index();
}

QString TPagrindineForm::mazeDescription() const
{
    if (MazeEdits->index() == mazeOriginStep_ || mazeOrigin_ == drawnMazeName())
        return mazeOrigin_;
    return tr("%1, edited").arg(mazeOrigin_);
}

QString TPagrindineForm::drawnMazeName()
{
    return tr("drawn");
}

SearchReportDialog* TPagrindineForm::SearchReport() const
{
    return searchReport_;
}

void TPagrindineForm::MenuSearchReportClick()
{
    if (searchReport_ == nullptr)
        searchReport_ = new SearchReportDialog(this);
    searchReport_->Show();
    updateSearchReport();
}
