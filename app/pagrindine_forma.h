#pragma once

#include "maze/maze_world.h"
#include "search/search_replay.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <optional>

namespace Ui { class TPagrindineForm; }
class KeyboardCursor;
class LessonFiles;
class MazeEditor;
class MazeFiles;
struct MazePictures;
class MazeScreen;
class PictureZoom;
class RaceController;
class TerrainLegendView;
class RecentFiles;
class ReplayController;
class SearchMode;
class SearchPrediction;
class SearchSession;
class SearchSteps;
class WorksheetPrinting;

// The main window: the maze picture, the menu and the world's state. It is a shell: each
// capability has a class of its own that binds its own menu items (SearchMode, MazeEditor,
// SearchSession, ReplayController, MazeScreen, MazeFiles, LessonFiles, KeyboardCursor, ...; see
// docs/architecture.md), and the window's handlers hand the work to them.
class TPagrindineForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TPagrindineForm(QWidget* parent = nullptr);
    ~TPagrindineForm() override;

    // Handlers.
    void FormCreate();
    void Timer1Timer();
    void FormShow();
    void EkranasImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MenuApieProgramaClick();
    void MenuIseitiClick();
    void MenuAtidarytiClick();
    void MenuIssaugotiClick();
    void FileOpen1Accept(const QString& fileName);
    void MenuVantrellClick();
    void menuZemelapioRedaktoriusClick();
    void FileSaveAs1Accept(const QString& fileName);
    void MenuZaidimoNustatymaiClick();
    void MenuNaujasClick();
    void MenuTeksturosClick();
    // The texture dialog's "OK": these textures are to be used.
    void TexturesChosen(std::int32_t wallTexture, std::int32_t pathwayTexture);
    // A drag over the maze picture with a button held, and the button let go: a stroke paints.
    void EkranasImageMouseDrag(int x, int y);
    void EkranasImageMouseUp();

    // Operations on the world and the picture.
    void FindPath();
    void NewMaze();
    void LoadTextures();
    void RedrawMaze();
    void DrawFoundPath();

    // The world's state, and the capabilities that own the rest of the window.
    TMazeWorld& World() { return world_; }
    const TMazeWorld& World() const { return world_; }
    MazePictures& Pictures() const;
    SearchMode& Search() const { return *searchMode_; }
    ReplayController& Replays() const;
    MazeEditor& Editor() const { return *mazeEditor_; }
    KeyboardCursor& Cursor() const { return *keyboardCursor_; }
    PictureZoom& Zoom() const { return *zoom_; }
    TerrainLegendView& TerrainLegend() const { return *terrainLegend_; }
    MazeFiles& Files() const { return *mazeFiles_; }
    LessonFiles& Lessons() const { return *lessons_; }
    ::RecentFiles& Recent() const { return *recentFiles_; }
    SearchSession& Session() const { return *searchSession_; }
    SearchSteps& Steps() const { return *searchSteps_; }
    RaceController& Race() const { return *race_; }
    SearchPrediction& Prediction() const { return *prediction_; }
    WorksheetPrinting& Worksheets() const { return *worksheets_; }
    // The replay under way, of the depth-first search or of a frontier search.
    const std::optional<SearchReplay>& Replay() const;

    // Where the window stood when the program last ended: it stands there again at its first
    // showing, brought back onto a screen where that is off every screen now, instead of centred.
    void SetRememberedPosition(QPoint framePosition) { rememberedPosition_ = framePosition; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TMazeWorld world_;
    std::unique_ptr<Ui::TPagrindineForm> ui_;
    std::unique_ptr<MazeScreen> mazeScreen_; // the pictures, and the runner's animation over them
    std::optional<QPoint> rememberedPosition_;
    MazeEditor* mazeEditor_ = nullptr;
    SearchSession* searchSession_ = nullptr;
    SearchMode* searchMode_ = nullptr;
    KeyboardCursor* keyboardCursor_ = nullptr;
    SearchSteps* searchSteps_ = nullptr;
    RaceController* race_ = nullptr;
    SearchPrediction* prediction_ = nullptr;
    WorksheetPrinting* worksheets_ = nullptr;
    MazeFiles* mazeFiles_ = nullptr;
    LessonFiles* lessons_ = nullptr;
    ::RecentFiles* recentFiles_ = nullptr;
    PictureZoom* zoom_ = nullptr;
    TerrainLegendView* terrainLegend_ = nullptr;
};

extern TPagrindineForm* PagrindineForm;
