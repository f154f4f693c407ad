#pragma once

// The worksheets of vantrell-maze, in a library of their own: they are drawn with Qt's painter on
// a PDF writer, and the library brings Qt Gui, the scene and the translations with it. The tool
// loads it only when --worksheet asks for sheets, so that a plain maze or a lesson starts
// nothing of Qt Gui.

#include "maze/maze_generator.h"
#include "class_set.h"

// Prints the worksheets (and the answer keys after them) of the class set whose first maze the
// recipe makes into a PDF, and puts it in place of the request's file. Returns the tool's exit
// code; the errors are said on the way.
extern "C" int VantrellMazeWriteWorksheets(const MazeRecipe& first, const WorksheetRequest& request);

using WriteWorksheetsFunction = int (*)(const MazeRecipe&, const WorksheetRequest&);
inline constexpr const char* WriteWorksheetsSymbol = "VantrellMazeWriteWorksheets";
inline constexpr const char* WorksheetsLibraryName = "vantrell-maze-worksheets.so";
