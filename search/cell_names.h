#pragma once

#include "maze/moves.h"
#include "search/route_points.h"
#include "wording/wording.h"

#include <string>

// The name of a move ("left"), and a cell in the wording's notation ("4,3" in English): every
// text that names a cell or a move, in the window and on paper, takes it from here.
std::string MoveName(const Wording& wording, GridMove move);
std::string CellName(const Wording& wording, RoutePoint cell);
inline std::string MoveName(GridMove move) { return MoveName(EnglishWording(), move); }
inline std::string CellName(RoutePoint cell) { return CellName(EnglishWording(), cell); }
