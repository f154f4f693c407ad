#include "app/maze_files.h"

#include "files/maze_text.h"
#include "platform/messages.h"
#include "platform/text_file.h"

#include <new>
#include <stdexcept>
#include <string_view>

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

bool ReadMazeFile(TMazeWorld& world, const QString& fileName)
{
    // The text lives only while it is read; the grids keep all the maze needs.
    const MazeReadResult result = [&] {
        const LargeBuffer text = LoadFileText(fileName, MaxMazeFileBytes);
        return ReadMazeText(world, text.View());
    }();
    switch (result.Status) {
    case MazeReadStatus::Read:
        break;
    case MazeReadStatus::RowCountMismatch:
        ShowMessage(toQString(CorruptedMazeFileMessage));
        return false;
    case MazeReadStatus::HeaderError:
    case MazeReadStatus::TooLarge:
    case MazeReadStatus::OutOfMemory:
    case MazeReadStatus::NotEightBitText:
        throw std::runtime_error(result.Message);
    }
    // One box for all the rows that failed, however many: a generated file can fail on every row.
    if (!result.BadRows.empty())
        ShowMessage(toQString(BadRowMessage) + QLatin1Char('\n') + toQString(BadRowsSummary(result.BadRows)));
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
