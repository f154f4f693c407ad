#include "app/pagrindine_forma.h"

#include "dialogs/apie_forma.h"
#include "dialogs/nustatymai_forma.h"
#include "dialogs/teksturu_forma.h"
#include "files/maze_text.h"
#include "platform/messages.h"
#include "platform/screen_centring.h"
#include "platform/text_file.h"
#include "scene/maze_scene.h"
#include "scene/route_drawing.h"
#include "scene/runner_steps.h"
#include "search/path_search.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QShowEvent>

#include <new>
#include <stdexcept>

TPagrindineForm* PagrindineForm = nullptr;

namespace {

const QString StartPrompt = QStringLiteral("Please choose the starting position.");
const QString DestinationPrompt = QStringLiteral("Please choose the final destination.");
const QString MazeFileFilter = QStringLiteral("Maze TXT Files (*.txt)");
const QString MazeFileExtension = QStringLiteral("txt");

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

    // The file actions are not on the menu; the window carries them for the Ctrl+O shortcut.
    addAction(FileOpen1);
    addAction(FileSaveAs1);

    connect(Timer1, &TickTimer::timeout, this, &TPagrindineForm::Timer1Timer);
    connect(EkranasImage, &PictureView::mouseDown, this, &TPagrindineForm::EkranasImageMouseDown);
    connect(MenuApiePrograma, &QAction::triggered, this, &TPagrindineForm::MenuApieProgramaClick);
    connect(MenuIseiti, &QAction::triggered, this, &TPagrindineForm::MenuIseitiClick);
    connect(MenuAtidaryti, &QAction::triggered, this, &TPagrindineForm::MenuAtidarytiClick);
    connect(MenuIssaugoti, &QAction::triggered, this, &TPagrindineForm::MenuIssaugotiClick);
    connect(MenuVantrell, &QAction::triggered, this, &TPagrindineForm::MenuVantrellClick);
    connect(menuZemelapioRedaktorius, &QAction::triggered, this,
            &TPagrindineForm::menuZemelapioRedaktoriusClick);
    connect(MenuZaidimoNustatymai, &QAction::triggered, this,
            &TPagrindineForm::MenuZaidimoNustatymaiClick);
    connect(MenuNaujas, &QAction::triggered, this, &TPagrindineForm::MenuNaujasClick);
    connect(MenuTeksturos, &QAction::triggered, this, &TPagrindineForm::MenuTeksturosClick);
    connect(FileOpen1, &QAction::triggered, this, [this] {
        if (const QString name = FileOpen1Dialog.Execute(); !name.isEmpty())
            FileOpen1Accept(name);
    });
    connect(FileSaveAs1, &QAction::triggered, this, [this] {
        if (const QString name = FileSaveAs1Dialog.Execute(); !name.isEmpty())
            FileSaveAs1Accept(name);
    });
}

TPagrindineForm::~TPagrindineForm() = default;

void TPagrindineForm::FormCreate()
{
    World.StepX[0] = -1; World.StepY[0] = 0;
    World.StepX[1] = 0;  World.StepY[1] = -1;
    World.StepX[2] = 1;  World.StepY[2] = 0;
    World.StepX[3] = 0;  World.StepY[3] = 1;
    World.UseApriori = true;
    World.UseLoopElimination = true;
    World.InteractionMode = 1;
    setPictureCursor(Qt::PointingHandCursor);

    FileOpen1Dialog.Filters = {MazeFileFilter, MazeFileFilter};
    FileSaveAs1Dialog.Filters = {MazeFileFilter, MazeFileFilter};
    FileSaveAs1Dialog.DefaultExtension = MazeFileExtension;

    SaveBuffer.clear();
    FileLines.clear();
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
    // Closing the main window ends the program, whatever dialogs are still open.
    event->accept();
    QCoreApplication::quit();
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
    MazeBitmap = ComposeMaze(World, BlankBitmap, WallTile, PathwayTile);
    showMazePicture();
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
    if (World.PathLength >= 1)
        showMazePicture(); // the arrival shows the whole route, without sprites
    else
        staleArea_ += drawn; // the start disc shows from the next restore on
    World.PathDrawn = true;
}

// ---- Mouse and menu -------------------------------------------------------------------------

void TPagrindineForm::EkranasImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    const std::int32_t column = x / World.CellSize;
    const std::int32_t row = y / World.CellSize;
    switch (World.InteractionMode) {
    case -1: {
        World.ClickX = column;
        World.ClickY = row;
        if (!IsInsideGrid(World, column, row) || World.MazeGrid[column][row] != 0)
            return;
        World.RunnerX = World.CellSize * World.ClickX;
        World.RunnerY = World.CellSize * World.ClickY;
        World.StartX = World.ClickX;
        World.StartY = World.ClickY;
        World.InteractionMode = -2;
        {
            QPainter painter(&EkranasImage->Picture());
            drawSprite(painter, *RunnerSprites, 0, World.RunnerX, World.RunnerY);
        }
        EkranasImage->Refresh();
        ShowMessage(DestinationPrompt);
        return;
    }
    case -2: {
        World.GoalX = column;
        World.GoalY = row;
        if (!IsInsideGrid(World, column, row) || World.MazeGrid[column][row] != 0)
            return;
        Timer1->stop();
        World.InteractionMode = 0;
        setPictureCursor(Qt::ArrowCursor);
        World.GoalPixelX = World.CellSize * World.GoalX;
        World.GoalPixelY = World.CellSize * World.GoalY;
        {
            QPainter painter(&EkranasImage->Picture());
            drawSprite(painter, *CarrotSprites, 0, World.GoalPixelX, World.GoalPixelY);
        }
        EkranasImage->Refresh();
        FindPath();
        Timer1->start();
        return;
    }
    case 1:
        World.ClickX = column;
        World.ClickY = row;
        if (IsInsideGrid(World, column, row)) {
            std::int32_t& cell = World.MazeGrid[column][row];
            cell = cell == 1 ? 0 : 1;
        }
        RedrawMaze();
        return;
    default:
        return;
    }
}

void TPagrindineForm::FindPath()
{
    const FindPathOutcome outcome = ::FindPath(World);
    ShowMessage(QString::fromStdString(outcome.Message));
    if (outcome.MustTerminate)
        QCoreApplication::quit(); // ends the program once this handler has returned
}

void TPagrindineForm::MenuVantrellClick()
{
    Timer1->stop();
    showMazePicture();
    World.PathDrawn = false;
    World.InteractionMode = -1;
    ShowMessage(StartPrompt);
    setPictureCursor(Qt::PointingHandCursor);
}

void TPagrindineForm::menuZemelapioRedaktoriusClick()
{
    Timer1->stop();
    showMazePicture();
    World.InteractionMode = 1;
    setPictureCursor(Qt::PointingHandCursor);
}

void TPagrindineForm::MenuNaujasClick()
{
    menuZemelapioRedaktoriusClick();
    NewMaze();
    menuZemelapioRedaktorius->setChecked(true);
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
    if (!FileExists(fileName))
        return;
    Timer1->stop();
    FileLines.clear();
    FileLines = LoadLinesFromFile(fileName);

    const MazeReadResult result = ReadMazeLines(World, FileLines);
    switch (result.Status) {
    case MazeReadStatus::Read:
        break;
    case MazeReadStatus::RowCountMismatch:
        ShowMessage(toQString(CorruptedMazeFileMessage));
        return;
    case MazeReadStatus::HeaderError:
    case MazeReadStatus::TooLarge:
    case MazeReadStatus::OutOfMemory:
        throw std::runtime_error(result.Message);
    }
    for (std::size_t i = 0; i < result.BadRows.size(); ++i)
        ShowMessage(toQString(BadRowMessage));

    RedrawMaze();
    MenuVantrellClick();
    MenuVantrell->setChecked(true);
}

void TPagrindineForm::FileSaveAs1Accept(const QString& fileName)
{
    World.SaveFileName = ChangeFileExt(fileName, QStringLiteral(".txt")).toStdString();
    SaveBuffer = MazeToLines(World);
    SaveLinesToFile(SaveBuffer, QString::fromStdString(World.SaveFileName));
}
