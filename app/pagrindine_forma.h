#pragma once

#include "maze/maze_world.h"
#include "platform/file_dialog_action.h"
#include "platform/image_list.h"
#include "platform/tick_timer.h"
#include "ui_pagrindine_forma.h"

#include <QActionGroup>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QRegion>

#include <memory>
#include <string>
#include <vector>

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

    // Operations on the world and the picture.
    void FindPath();
    void NewMaze();
    void LoadTextures();
    void RedrawMaze();
    void DrawFoundPath();

    TickTimer* Timer1 = nullptr;
    FileDialogAction FileOpen1Dialog{this, FileDialogAction::Mode::Open};   // what FileOpen1 shows
    FileDialogAction FileSaveAs1Dialog{this, FileDialogAction::Mode::Save}; // what FileSaveAs1 shows

    TMazeWorld World;
    QImage BlankBitmap;
    QImage PathwayTile;
    QImage MazeBitmap;
    QImage WallTile;
    std::unique_ptr<ImageList> RunnerSprites;
    std::unique_ptr<ImageList> SpinnerSprites;
    std::unique_ptr<ImageList> CarrotSprites;
    std::vector<std::string> FileLines;  // the lines of the maze file being read
    std::vector<std::string> SaveBuffer; // the lines of the maze file being written

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Shows the maze picture without any sprite.
    void showMazePicture();
    // Draws one sprite with a painter on the screen picture and remembers the area for the next
    // restore.
    void drawSprite(QPainter& painter, const ImageList& sprites, int frame, int x, int y);
    void setPictureCursor(Qt::CursorShape shape);

    QActionGroup* modeGroup_ = nullptr;
    // Areas of the screen picture that differ from the maze picture: the sprites of the last tick
    // and anything drawn onto the maze picture since it was last shown.
    QRegion staleArea_;
};

extern TPagrindineForm* PagrindineForm;
