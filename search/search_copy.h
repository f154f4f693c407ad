#pragma once

#include "maze/maze_world.h"
#include "search/search_methods.h"
#include "search/search_record.h"

#include <memory>

// A world for a search to work on beside the user's: the settings that shape a search, and the
// part of the maze it can read. The search enters only the search region, from a start that may
// lie just outside it, so the copy holds the region, one more column and row, and the start.
// Null when the memory for it cannot be had.
std::unique_ptr<TMazeWorld> SearchCopy(const TMazeWorld& world);

// Records, with its tried moves, the search the setup describes on the world's maze as it is now,
// without changing the world. For a search that ran unrecorded and is to be explained afterwards.
SearchRecord RecordSearch(const TMazeWorld& world, const SearchRecord::Setup& setup);

// The same for a frontier method: its search from the setup's start to its destination, recorded.
FrontierRecord RecordFrontierSearch(const TMazeWorld& world, SearchMethod method, const SearchRecord::Setup& setup);
