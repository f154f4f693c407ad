#pragma once

#include "maze/maze_world.h"
#include "search/route_points.h"
#include "search/search_methods.h"
#include "search/method_record.h"
#include "search/search_record.h"

#include <cstdint>
#include <vector>

// The questions of View -> Predict the search: the steps of a recorded search where it has a
// choice to make, which the replay stops before so that the student can click the cell the search
// takes next. Plain logic, no Qt.
//
// The depth-first search asks before entering a cell when more than one of the head's moves is
// open at that moment (a pathway cell of the search region, not entered before), and before every
// step back out of a dead end where more than one cell around the head was entered before (the
// cell it backs out to). A frontier search asks before taking a cell from its list when the list
// holds more than one. Nothing else asks: a single open move, a step back with one way back only
// (out of a dead end's tip), a cell joining the list, the loop elimination's passes, the route at
// the end. A question with one cell to choose from would score a point for nothing.
struct SearchQuestion {
    enum class Kind : std::uint8_t { Enter, BackOut, Take };

    std::int32_t Step = 0;               // asked at this position of the replay, before its next step
    Kind What = Kind::Enter;
    RoutePoint Answer{0, 0};             // the cell the next step takes
    std::vector<RoutePoint> Candidates;  // the cells to choose from, the answer among them, in the
                                         // order the search would try or take them
    std::vector<RoutePoint> Tied{};      // the candidates as near as the answer (as low a sum), which
                                         // the method's rule for ties put after it; none for a
                                         // method that never ties (breadth-first, the fixed order)
    friend bool operator==(const SearchQuestion&, const SearchQuestion&) = default;
};

// The questions of a depth-first search's record on the maze it was made on (the world's cells, as
// they were when it ran), in the order of the replay. Positions count the steps of the replay's
// timeline (see ReplayTimeline): the record's steps, then the loop elimination's, which ask nothing.
std::vector<SearchQuestion> DepthFirstQuestions(const SearchRecord& record, const TMazeWorld& world);

// The questions of a frontier search's record, in the order of its replay's timeline.
std::vector<SearchQuestion> FrontierQuestions(const FrontierRecord& record);

// The questions of either kind of record.
std::vector<SearchQuestion> QuestionsOf(const MethodRecord& record, const TMazeWorld& world);

// The question asked at a position of the replay, if any: a binary search over the questions, which
// are in order of their steps. Null when that position asks nothing.
const SearchQuestion* QuestionAt(const std::vector<SearchQuestion>& questions, std::int32_t position);
