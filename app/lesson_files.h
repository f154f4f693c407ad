#pragma once

#include "maze/large_block.h"
#include "maze/maze_world.h"
#include "platform/file_dialog_action.h"
#include "platform/lesson_file.h"
#include "search/lesson.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class LessonDetailsDialog;
class MazeEditor;
class QAction;
class QWidget;
class RecentFiles;
class SearchMode;
class SearchSteps;

// True when the file is to be opened as a lesson: its name ends in .vlesson, or its text starts
// as a lesson's does (a maze file never starts with '{').
bool IsLessonFile(const QString& fileName);

// The lesson's part of File -> Open and File -> Save lesson…: a lesson file read whole and judged
// before anything of it is used, its maze put in the world as one step of the editor's history,
// and the lesson in use kept (its title, its instructions, the keys a newer program wrote) while
// its maze is the one in the world.
class LessonFiles : public QObject {
    Q_OBJECT

public:
    // The window is the dialogs' parent, and its caption names the lesson in use.
    LessonFiles(TMazeWorld& world, MazeEditor& editor, QWidget& window);

    // File -> Save lesson… is bound to it, and File -> Open's dialog offers lessons too; a lesson's
    // setup goes to the search mode, its steps window to the steps, and every lesson opened or
    // saved to the recent files.
    void BindActions(QAction* saveLesson, SearchMode& mode, SearchSteps& steps, ::RecentFiles& recent,
                     FileDialogAction& openDialog);

    // File -> Open of a lesson: read and judged whole first (a bad lesson changes nothing), its
    // maze put in the world, its setup put in use, its instructions said (unless the exercise's
    // panel shows them), then its search started, or the start asked for.
    void Open(const QString& fileName);
    // File -> Save lesson…: the title and the instructions asked, then the file.
    void AskToSave();
    // The lesson as the world and the search stand now, with this title and these instructions,
    // saved under the name accepted in the save dialog (as a .vlesson).
    void SaveAccepted(const QString& fileName, const QString& title, const QString& instructions);
    // What File -> Save lesson… shows.
    FileDialogAction& SaveDialog() { return saveDialog_; }

    // A lesson file read whole: its bytes, which its maze may still stand in (see
    // ParseLessonLeavingMaze), and the lesson read from them.
    struct OpenedLesson {
        LargeBuffer Bytes;
        LessonParse Parse;
        const Lesson& Read() const { return *Parse.Read; }
    };
    // Reads and judges the lesson file. Throws std::runtime_error with a message naming the file
    // and what is wrong with it; the world is not touched.
    static OpenedLesson Read(const QString& fileName);

    // Puts the lesson's maze in the world as one step (Undo takes it back), after its maze has
    // read whole and its start and destination lie on pathway cells of it; otherwise the maze
    // stays as it was and this throws with a message naming the file. The lesson is then the one
    // in use, kept without its maze and terrain (they are cleared from `opened`). The second takes
    // the maze from the lesson's text.
    void PutMaze(OpenedLesson& opened, const QString& fileName);
    void PutMaze(const Lesson& lesson, const QString& fileName);

    // The lesson in use: the one last opened or saved, while its maze is the one in the world and
    // unchanged. Null otherwise.
    const Lesson* Current() const;
    // The title of the lesson in use; empty without one.
    QString CurrentTitle() const;
    // What the exercise's panel shows above its questions for the lesson in use: its title and
    // its instructions, cut to what the panel holds (the panel stands over the maze).
    QStringList PanelHeading() const;
    // Whether the lesson's instructions show whole in the panel; longer ones are said in a
    // message when the lesson opens.
    static bool InstructionsFitPanel(const Lesson& lesson);
    // The title and instructions File -> Save lesson… proposes: the lesson's in use, or the last
    // ones given.
    QString Title() const;
    QString Instructions() const;

    // Writes the lesson (its maze taken from the world now) to the file, replacing it safely, and
    // makes it the lesson in use. Throws with a message naming the file when it cannot be written.
    void Save(Lesson lesson, const QString& fileName);

private:
    // Gives the world the lesson's terrain, once its maze is there; why it cannot, else.
    QString putTerrain(const Lesson& lesson);

    // The caption names the lesson in use.
    void showTitle();

    TMazeWorld& world_;
    MazeEditor& editor_;
    QWidget& window_;
    QString plainTitle_; // the caption without a lesson
    FileDialogAction saveDialog_;
    QPointer<LessonDetailsDialog> detailsDialog_;
    SearchMode* mode_ = nullptr;
    SearchSteps* steps_ = nullptr;
    ::RecentFiles* recent_ = nullptr;
    std::optional<Lesson> current_;
    int currentStep_ = -1; // the step of the history at which the lesson's maze is in the world
    QString lastTitle_;
    QString lastInstructions_;
};
