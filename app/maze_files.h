#pragma once

#include "maze/large_block.h"
#include "maze/maze_world.h"
#include "platform/file_dialog_action.h"
#include "platform/file_save_queue.h"

#include <QObject>
#include <QString>

class MazeEditor;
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
// question before the window closes on a maze changed since it was last saved.
class MazeFiles : public QObject {
    Q_OBJECT

public:
    // Sets up the open and save dialogs for maze files, and the export dialog for pictures.
    MazeFiles(TMazeWorld& world, MazeEditor& editor, FileSaveQueue& saves, FileDialogAction& openDialog,
              FileDialogAction& saveDialog, FileDialogAction& exportDialog, QObject* parent = nullptr);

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
    FileSaveQueue& saves_;
    FileDialogAction& saveDialog_;
};
