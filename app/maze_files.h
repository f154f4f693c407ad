#pragma once

#include "maze/large_block.h"
#include "maze/maze_world.h"
#include "platform/file_dialog_action.h"
#include "platform/file_save_queue.h"

#include <QObject>
#include <QString>

class MazeEditor;
struct MazePictures;
class QAction;
class QWidget;

// The maze file's part of File -> Open and File -> Save, on the world alone.

// Reads the maze file into the world. A file whose line count does not bear its header out is
// refused with the program's message and leaves the maze as it was (false); rows with bad values
// are read up to them and named in one message. Any other failure throws with its message.
// True when the world holds the file's maze.
bool ReadMazeFile(TMazeWorld& world, const QString& fileName);

// The maze as the text of its file, in a large block. Throws std::bad_alloc when memory runs out.
LargeBuffer MazeFileText(const TMazeWorld& world);

// The file a save writes for the name accepted in the save dialog: always a .txt.
QString SavedFileName(const QString& acceptedName);

// File -> Open and File -> Save for the window: a maze file read into the world as one step of
// the editor's history, the maze written to a file (a big one behind the window), and the
// question before the window closes on a maze changed since it was last saved. It owns the open
// and save dialogs (FileOpen1's and FileSaveAs1's), the queue the saves are written by, and
// File -> Export picture….
class MazeFiles : public QObject {
    Q_OBJECT

public:
    // Sets up the open and save dialogs for maze files, and the export dialog for pictures, over
    // the window.
    MazeFiles(TMazeWorld& world, MazeEditor& editor, const MazePictures& pictures, QWidget& window);

    // What FileOpen1 and FileSaveAs1 show, and File -> Export picture….
    FileDialogAction& OpenDialog() { return openDialog_; }
    FileDialogAction& SaveDialog() { return saveDialog_; }
    FileDialogAction& ExportDialog() { return exportDialog_; }
    // Writes the saved mazes, a big one behind the window.
    FileSaveQueue& Saves() const { return *saves_; }

    // File -> Export picture… is bound to it.
    void BindActions(QAction* exportPicture);
    // The maze picture, with the route drawn on it, written to the file.
    void ExportPicture(const QString& fileName);

    // Reads the file into the world; false when the file was refused (its message shown).
    bool Open(const QString& fileName);
    // Saves the maze under the name accepted in the save dialog, as a .txt file.
    void Save(const QString& acceptedName);
    // Whether the window may close now: once every save has ended, a maze changed since it was
    // last saved is asked about, and saved when the answer is Save.
    bool MayClose(QWidget* window);

private:
    TMazeWorld& world_;
    MazeEditor& editor_;
    const MazePictures& pictures_;
    FileSaveQueue* saves_;
    FileDialogAction openDialog_;
    FileDialogAction saveDialog_;
    FileDialogAction exportDialog_;
};
