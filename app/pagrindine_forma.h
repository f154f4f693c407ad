#pragma once

#include "maze/maze_generator.h"
#include "maze/maze_world.h"
#include "platform/file_dialog_action.h"
#include "platform/file_save_queue.h"
#include "platform/image_list.h"
#include "platform/tick_timer.h"
#include "search/search_replay.h"
#include "search/path_search.h"
#include "ui_pagrindine_forma.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class GenerateMazeDialog;
class KeyboardCursor;
class LessonDetailsDialog;
class LessonFiles;
struct Lesson;
struct RoutePoint;
class MazeEditor;
class MazeFiles;
class MazeScreen;
class PictureZoom;
class RecentFiles;
class QActionGroup;
class ReplayController;
class SearchPrediction;
class SearchReportDialog;
class SearchSession;
class SearchSteps;
class SearchStepsWindow;
class WorksheetPrinting;

// The main window: the maze picture, the menu and the world's state. It is a shell: each
// capability has a class of its own (MazeEditor: strokes and the steps Undo takes back;
// SearchSession: the searches and their comparison; ReplayController: the replay of a search;
// MazeScreen: the runner's animation and the routes drawn at its arrival; MazeFiles: opening,
// saving and the question before closing; KeyboardCursor: the cell cursor the keyboard works
// with), and the window's handlers hand the work to them and show what they report.
class TPagrindineForm : public QMainWindow, public Ui::TPagrindineForm {
    Q_OBJECT

public:
    explicit TPagrindineForm(QWidget* parent = nullptr);
    ~TPagrindineForm() override;

    // The editing of the maze and the steps Undo takes back.
    MazeEditor& Editor() const { return *mazeEditor_; }
    // The cell cursor the keyboard moves on the maze picture.
    KeyboardCursor& Cursor() const { return *keyboardCursor_; }
    // The maze picture's zoom (View -> Zoom in, Zoom out, Actual size).
    PictureZoom& Zoom() const { return *zoom_; }

    // Handlers.
    void FormCreate();
    void FormShow();
    void Timer1Timer();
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

    // Making mazes: generating, painting strokes, taking steps back, handing out a picture.
    void MenuGenerateMazeClick();
    void GenerateMazeAccept(const MazeRecipe& recipe);
    void EkranasImageMouseDrag(int x, int y);
    void EkranasImageMouseUp();
    void MenuUndoClick();
    void MenuRedoClick();
    void MenuExportPictureClick();
    void ExportPictureAccept(const QString& fileName);
    // Worksheets on paper: File -> Print worksheet… (the printing itself, for the tests).
    void MenuPrintWorksheetClick();
    WorksheetPrinting& Worksheets() const { return *worksheets_; }

    // Showing the search: its record replayed on the maze before the runner sets off (the View
    // items drive the ReplayController), of any method.
    const std::optional<SearchReplay>& Replay() const;

    // Comparing searches: the four settings side by side, and the shortest route.
    void MenuSearchReportClick();
    SearchReportDialog* SearchReport() const;
    // Draws or takes away the shortest route beside the red one at once, after an arrival.
    void MenuShowShortestRouteClick();
    // Explaining the search: the steps window in step with the replay, and the order in which the
    // search entered the cells, on the cells.
    void MenuSearchStepsClick();
    void MenuNumberCellsClick();
    SearchStepsWindow* SearchStepsView() const;
    // Predicting the search: the replay stops where the search has a choice, for the student to
    // pick the cell it takes next.
    void MenuPredictSearchClick();
    void MenuCopyScoreClick();
    SearchPrediction& Prediction() const { return *prediction_; }

    // Lessons: File -> Save lesson… (the details asked, then the file), a lesson opened by File ->
    // Open or the command line, and Mode -> Search again.
    void MenuSaveLessonClick();
    void SaveLessonAccept(const QString& fileName, const QString& title, const QString& instructions);
    void OpenLesson(const QString& fileName);
    void MenuSearchAgainClick();
    LessonFiles& Lessons() const { return *lessons_; }
    // A lesson's method, settings, speeds and views put in use (what it leaves out stays).
    void UseSetup(const Lesson& setup);
    SearchMethod MethodInUse() const;

    // File -> Open recent: the last files opened or saved (mazes and lessons), newest first, at
    // most RecentFiles::Most (app/recent_files.h); and the folder the file dialogs open in.
    void AddRecentFile(const QString& fileName);
    void SetRecentFiles(const QStringList& fileNames);
    const QStringList& RecentFiles() const;
    void SetLastFolder(const QString& folder);
    const QString& LastFolder() const { return lastFolder_; }
    QMenu* MenuOpenRecent = nullptr;
    // Where the window, the report and the steps window stood when the program last ended: each
    // stands there again at its first showing, brought back onto a screen where that is off every
    // screen now, instead of where it is placed on a first start.
    void SetRememberedPosition(QPoint framePosition) { rememberedPosition_ = framePosition; }
    void SetRememberedReportPosition(QPoint framePosition);
    void SetRememberedStepsPosition(QPoint framePosition);
    FileDialogAction SaveLessonDialog{this, FileDialogAction::Mode::Save};

    // Operations on the world and the picture.
    void FindPath();
    void NewMaze();
    void LoadTextures();
    void RedrawMaze();
    void DrawFoundPath();

    TickTimer* Timer1 = nullptr;
    FileDialogAction FileOpen1Dialog{this, FileDialogAction::Mode::Open};   // what FileOpen1 shows
    FileDialogAction FileSaveAs1Dialog{this, FileDialogAction::Mode::Save}; // what FileSaveAs1 shows
    FileDialogAction ExportPictureDialog{this, FileDialogAction::Mode::Save};
    FileSaveQueue* FileSaves = nullptr; // writes the saved mazes, a big one behind the window

    TMazeWorld World;
    QImage BlankBitmap;
    QImage PathwayTile;
    QImage MazeBitmap;
    QImage WallTile;
    std::unique_ptr<ImageList> RunnerSprites;
    std::unique_ptr<ImageList> SpinnerSprites;
    std::unique_ptr<ImageList> CarrotSprites;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Composes the maze picture afresh from the maze and the textures, without route or tints.
    void composeMazePicture();
    // Shows the maze picture without any sprite.
    void showMazePicture();
    // Enters the map editor, as its menu item does, with the item checked.
    void enterMapEditor();
    // Shows the search's message, and ends the program when the search says it must.
    void showSearchOutcome(const FindPathOutcome& outcome);
    // The search from the start to the destination just chosen, replayed first when asked.
    void startSearch();
    // A mode was chosen: the runner stops, a replay ends there and its tints go, and the maze
    // picture shows without sprites.
    void stopAnimations();
    // The replay has reached its end: the message, then the runner sets off.
    void replayFinished(const FindPathOutcome& outcome, const QRegion& leftBehind);

    // Searches from start to goal at once, as picking the two cells in Mode -> Vantrell does.
    void searchBetween(RoutePoint start, RoutePoint goal);
    // The caption names the lesson in use.
    void showLessonTitle();

    LessonFiles* lessons_ = nullptr;
    QString plainTitle_; // the caption without a lesson
    ::RecentFiles* recentFiles_ = nullptr;
    QString lastFolder_;
    std::optional<QPoint> rememberedPosition_;
    QPointer<LessonDetailsDialog> lessonDialog_;
    MazeEditor* mazeEditor_ = nullptr;
    KeyboardCursor* keyboardCursor_ = nullptr;
    MazeFiles* mazeFiles_ = nullptr;
    SearchSession* searchSession_ = nullptr;
    ReplayController* replayController_ = nullptr;
    SearchSteps* searchSteps_ = nullptr;
    SearchPrediction* prediction_ = nullptr;
    WorksheetPrinting* worksheets_ = nullptr;
    PictureZoom* zoom_ = nullptr;
    QPointer<GenerateMazeDialog> generateDialog_;
    QActionGroup* modeGroup_ = nullptr;
    QActionGroup* methodGroup_ = nullptr; // Options -> Search method
    MazeRecipe lastRecipe_;
    std::unique_ptr<MazeScreen> mazeScreen_; // the runner's animation over the maze picture
};

extern TPagrindineForm* PagrindineForm;
