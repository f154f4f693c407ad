#pragma once

#include "maze/large_block.h"
#include "maze/maze_world.h"

#include <QString>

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
