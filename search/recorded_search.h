#pragma once

#include "maze/maze_world.h"
#include "search/method_record.h"
#include "search/search_methods.h"
#include "search/search_record.h"

// Records, with its tried moves, the search the setup describes on the world's maze as it is now,
// without changing the world (it runs on a SearchCopy). For a search that ran unrecorded and is to
// be explained afterwards.
SearchRecord RecordSearch(const TMazeWorld& world, const SearchRecord::Setup& setup);

// The same for a frontier method: its search from the setup's start to its destination, recorded.
FrontierRecord RecordFrontierSearch(const TMazeWorld& world, SearchMethod method, const SearchRecord::Setup& setup);

// Either of the two, by the method.
MethodRecord RecordMethodSearch(const TMazeWorld& world, SearchMethod method, const SearchRecord::Setup& setup);
