#include "app/maze_files.h"

#include "app/maze_editor.h"
#include "files/maze_text.h"
#include "maze/terrain.h"
#include "platform/handler_edge.h"
#include "platform/messages.h"
#include "platform/picture_file.h"
#include "platform/text_file.h"
#include "platform/translated_wording.h"
#include "platform/unsaved_changes_question.h"
#include "scene/maze_pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QAction>
#include <QFileInfo>
#include <QUndoStack>

#include <exception>

#include <new>
#include <stdexcept>
#include <string_view>

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One of the reader's messages in the language the program speaks.
QString translated(std::string_view message)
{
    return QCoreApplication::translate(MazeTextContext, std::string(message).c_str());
}

} // namespace

bool ReadMazeFile(TMazeWorld& world, const QString& fileName)
{
    // The text lives only while it is read; the grids keep all the maze needs.
    const MazeReadResult result = [&] {
        const LargeBuffer text = LoadFileText(fileName, MaxMazeFileBytes);
        return ReadMazeText(world, text.View(), QDir::toNativeSeparators(fileName).toStdString());
    }();
    switch (result.Status) {
    case MazeReadStatus::Read:
        break;
    case MazeReadStatus::RowCountMismatch:
        ShowMessage(translated(CorruptedMazeFileMessage));
        return false;
    case MazeReadStatus::HeaderError:
    case MazeReadStatus::TooLarge:
    case MazeReadStatus::OutOfMemory:
    case MazeReadStatus::NotEightBitText:
    case MazeReadStatus::BinaryData:
        throw std::runtime_error(WordedMessage(result, TranslatedWording()));
    }
    // One box for all the rows that failed, however many: a generated file can fail on every row.
    if (!result.BadRows.empty())
        ShowMessage(translated(BadRowMessage) + QLatin1Char('\n') + toQString(BadRowsSummary(result.BadRows, TranslatedWording())));
    return true;
}

LargeBuffer MazeFileText(const TMazeWorld& world)
{
    // The buffer's fresh memory comes in huge pages, cheap to fill.
    LargeBuffer text(MazeTextSize(world));
    if (!text.Valid())
        throw std::bad_alloc();
    WriteMazeText(world, text.Data());
    return text;
}

QString SavedFileName(const QString& acceptedName)
{
    return ChangeFileExt(acceptedName, QStringLiteral(".txt"));
}

MazeFiles::MazeFiles(TMazeWorld& world, MazeEditor& editor, const MazePictures& pictures, QWidget& window)
    : QObject(&window)
    , world_(world)
    , editor_(editor)
    , pictures_(pictures)
    , saves_(new FileSaveQueue(&window))
    , openDialog_(&window, FileDialogAction::Mode::Open)
    , saveDialog_(&window, FileDialogAction::Mode::Save)
    , exportDialog_(&window, FileDialogAction::Mode::Save)
{
    const QString filter = tr("Maze TXT Files (*.txt)");
    openDialog_.Filters = {filter, filter};
    saveDialog_.Filters = {filter, filter};
    saveDialog_.DefaultExtension = QStringLiteral("txt");
    saveDialog_.WrittenName = SavedFileName;
    exportDialog_.Filters = PictureFileFilters();
    exportDialog_.Title = tr("Export picture");
    exportDialog_.DefaultExtension = QStringLiteral("png");
    // A save written behind the window reports its failure when it ends, in the error box as a
    // failure inside any handler would.
    connect(saves_, &FileSaveQueue::failed, this,
            AtHandlerEdge(this, [](MazeFiles* files, const std::exception_ptr& failure) {
                files->editor_.Steps().resetClean(); // the maze on the screen is not the one on the disk
                std::rethrow_exception(failure);
            }));
}

void MazeFiles::BindActions(QAction* exportPicture)
{
    connect(exportPicture, &QAction::triggered, this, AtHandlerEdge(this, [](MazeFiles* files) {
                if (const QString name = files->exportDialog_.Execute(); !name.isEmpty())
                    files->ExportPicture(name);
            }));
}

void MazeFiles::ExportPicture(const QString& fileName)
{
    SavePictureToFile(pictures_.ExportedMaze(world_), fileName);
}

bool MazeFiles::Open(const QString& fileName)
{
    if (!editor_.ReplaceMaze(QStringLiteral("Open"), QFileInfo(fileName).fileName(),
                             [&] { return ReadMazeFile(world_, fileName); }))
        return false;
    editor_.Steps().setClean();
    return true;
}

void MazeFiles::Save(const QString& acceptedName)
{
    world_.SaveFileName = SavedFileName(acceptedName).toStdString();
    // The text is made here, from the maze as it is now; the disk's part of a big save goes on
    // behind the window.
    const QString written = QString::fromStdString(world_.SaveFileName);
    saves_->Save(MazeFileText(world_), written);
    editor_.Steps().setClean();
    editor_.SetOrigin(QFileInfo(written).fileName());
    // A maze file has walls and pathways and nothing else: whoever painted grounds learns where
    // they can be kept.
    if (HasTerrain(world_))
        ShowMessage(tr("The maze is saved without its terrain: a maze file keeps only walls and pathways. "
                       "The terrain is kept only in lessons (File → Save lesson…)."));
}

bool MazeFiles::MayClose(QWidget* window)
{
    // A save still being written is finished first, and a failure shown while the window is
    // still there.
    saves_->WaitForAll();
    if (editor_.Steps().isClean())
        return true;
    return MayCloseWithUnsavedChanges(window, [this] {
        const QString name = saveDialog_.Execute();
        if (name.isEmpty())
            return false; // the save dialog was cancelled: so is the closing
        try {
            Save(name);
        } catch (const std::exception& failure) {
            ShowException(QString::fromLocal8Bit(failure.what()));
            return false;
        }
        saves_->WaitForAll(); // a big save's failure shows here, and marks the maze unsaved again
        return editor_.Steps().isClean();
    });
}
