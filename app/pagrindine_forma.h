#pragma once

#include "maze/maze_generator.h"
#include "maze/maze_snapshot.h"
#include "maze/maze_world.h"
#include "platform/file_save_queue.h"
#include "platform/file_dialog_action.h"
#include "platform/image_list.h"
#include "platform/tick_timer.h"
#include "scene/replay_painting.h"
#include "scene/search_replay.h"
#include "dialogs/search_report_text.h"
#include "search/path_search.h"
#include "search/settings_comparison.h"
#include "ui_pagrindine_forma.h"

#include <QActionGroup>
#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPoint>
#include <QPointer>
#include <QRegion>
#include <QUndoStack>

#include <memory>
#include <string>
#include <vector>

class GenerateMazeDialog;
class SearchReportDialog;

// The main window: the maze picture, the menu, and every piece of the program's state.
class TPagrindineForm : public QMainWindow, public Ui::TPagrindineForm {
    Q_OBJECT

public:
    explicit TPagrindineForm(QWidget* parent = nullptr);
    ~TPagrindineForm() override;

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

    // Making mazes: generating, painting strokes, taking steps back, handing out a picture.
    void MenuGenerateMazeClick();
    void GenerateMazeAccept(const MazeRecipe& recipe);
    void EkranasImageMouseDrag(int x, int y);
    void EkranasImageMouseUp();
    void MenuUndoClick();
    void MenuRedoClick();
    void MenuExportPictureClick();
    void ExportPictureAccept(const QString& fileName);

    // Showing the search: its record replayed on the maze before the runner sets off.
    void MenuPauseClick();
    void MenuStepClick();
    void MenuStepBackClick();
    void MenuSkipToEndClick();
    const std::optional<SearchReplay>& Replay() const { return replay_; }

    // Comparing searches: the four settings side by side, and the shortest route.
    void MenuSearchReportClick();
    // Draws or takes away the shortest route beside the red one at once, after an arrival.
    void MenuShowShortestRouteClick();
    SearchReportDialog* SearchReport() const;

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
    QUndoStack* MazeEdits = nullptr; // the steps Edit -> Undo takes back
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
    // Draws one sprite with a painter on the screen picture and remembers the area for the next
    // restore.
    void drawSprite(QPainter& painter, const ImageList& sprites, int frame, int x, int y);
    void setPictureCursor(Qt::CursorShape shape);
    // Enters the map editor, as its menu item does, with the item checked.
    void enterMapEditor();
    // Records a replacement of the whole maze as one step, the maze before it being `replaced`.
    void pushMazeReplacement(const QString& text, MazeSnapshot replaced);
    // True when (x, y) is a cell of the grid that the picture shows, in part at least.
    bool isShownCell(std::int32_t x, std::int32_t y) const;

    QActionGroup* modeGroup_ = nullptr;
    // Areas of the screen picture that differ from the maze picture: the sprites of the last tick
    // and anything drawn onto the maze picture since it was last shown.
    QRegion staleArea_;

    // The stroke the map editor is painting while a button is held.
    struct Stroke {
        bool Active = false;
        int Serial = 0;          // tells the steps of one stroke from those of the next
        std::int32_t Value = 0;  // what the first cell became, and every cell after it becomes
        QPoint Last;             // where the pointer was last seen, in picture pixels
    };
    Stroke stroke_;
    MazeRecipe lastRecipe_;

    // Asks for a file and saves the maze to it before the window closes; true once it is saved.
    bool saveBeforeClosing();
    // Shows the search's message, and ends the program when the search says it must.
    void showSearchOutcome(const FindPathOutcome& outcome);
    // Starts the replay of a search whose outcome is shown once the replay is over.
    void startReplay(const SearchRecord& record, FindPathOutcome outcome);
    // One step of the replay forwards or backwards, painted onto the maze picture and shown.
    void stepReplay(bool forward);
    // Paints the cells' replay states onto the maze picture and shows them, with the legend.
    void paintReplayCells(const std::vector<CellIndex>& cells);
    // Shows the outcome and lets the runner set off, as a search without replay does at once.
    void finishReplay();
    // Drops the replay without finishing it (a mode, New, Open or new textures came first); true
    // when there was one. Its tints stay on the maze picture until it is composed afresh.
    bool abandonReplay();
    // Shows the maze picture in the given area of the screen with the sprites the replay keeps
    // over it: the runner on the start and the carrot on the destination.
    void showReplayArea(const QRect& area);
    // Draws the legend with the figures of the step the replay stands on, and shows it.
    void showReplayLegend();
    void updateReplayActions();

    std::optional<SearchReplay> replay_;
    FindPathOutcome replayOutcome_;
    ReplayTiles replayTiles_; // the pathway tile in each state of the replay
    ReplayLegend replayLegend_;
    int replayHoldTicks_ = 0; // ticks left to hold the cut-out detours in view
    QRect legendArea_;        // where the legend stands on the screen picture
    QElapsedTimer legendClock_; // since the legend's figures were last drawn
    QPointer<GenerateMazeDialog> generateDialog_;
    QPointer<SearchReportDialog> searchReport_;
    // The four settings compared on the last search, for the report; nothing before the first.
    std::optional<SettingsComparison> lastComparison_;
    std::size_t lastComparisonInUse_ = 0; // the row of the settings that search used
    // The maze picture with the arrival's red route and without the shortest route; null when the
    // picture has been composed or a new search begun since.
    QImage routeBitmap_;
    // Compares the settings for the search just made, for the report.
    void compareLastSearch();
    // Shows an open report what it may show now: the last comparison, or that the search is being
    // replayed, and whether the maze has changed since.
    void updateSearchReport();
    // The maze has changed (a step was done or taken back): the last comparison is now old.
    void mazeChanged();
    SearchReportSubject lastSubject_;
    bool comparisonOutdated_ = false;

    // Where the maze came from, for the report: a file's name, a generated maze's seed or the
    // user's drawing, and the step of the undo history that made it so. A later step has edited it.
    void setMazeOrigin(const QString& origin);
    QString mazeDescription() const;
    static QString drawnMazeName();
    QString mazeOrigin_ = drawnMazeName();
    int mazeOriginStep_ = 0;
};

extern TPagrindineForm* PagrindineForm;
