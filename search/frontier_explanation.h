#pragma once

#include "search/route_points.h"
#include "search/search_methods.h"
#include "wording/wording.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The explanation of a recorded frontier search (breadth-first, greedy best-first, A*, uniform
// cost), step by
// step, for the steps window: one caption for each step of its replay (one for each event of the
// record, then one for the route when there is one), the method as numbered lines and the line each step carries
// out, and at each position of the replay the cells waiting on the list in the order they would be
// taken, with what orders them. Plain text, no Qt; it copies what it needs from the record.
class FrontierExplanation {
public:
    // A cell waiting on the list, as the window lists it.
    struct Waiting {
        RoutePoint Cell{0, 0};
        std::int32_t Steps = 0;
        double Estimate = 0.0;
        std::int32_t Cost = 0; // what the steps to it cost (its Steps on grass)
        friend bool operator==(const Waiting&, const Waiting&) = default;
    };

    struct Figures {
        std::int32_t Steps = 0;    // steps of the replay taken
        std::int32_t Expanded = 0; // cells taken from the list so far
        std::int32_t Waiting = 0;  // cells on the list now
        friend bool operator==(const Figures&, const Figures&) = default;
    };

    FrontierExplanation() = default;
    explicit FrontierExplanation(const FrontierRecord& record, const Wording& wording = EnglishWording());

    SearchMethod Method() const { return method_; }
    // Steps in all: the events of the record and the route's step, as its replay counts them.
    std::int32_t Length() const { return static_cast<std::int32_t>(captions_.size()); }
    const std::vector<std::string>& Captions() const { return captions_; }
    const std::vector<std::string>& Pseudocode() const { return pseudocode_; }

    // At a position of the replay, 0 (no step taken) to Length(): the caption and the method's
    // line of the step just taken (empty and -1 at 0), the cells waiting, the next to be taken
    // first, and the figures.
    std::string_view CaptionAt(std::int32_t position) const;
    std::int32_t LineAt(std::int32_t position) const;
    std::vector<Waiting> WaitingAt(std::int32_t position) const;
    Figures FiguresAt(std::int32_t position) const;

    // How the window names one waiting cell: "4,3: 6 steps" for breadth-first, "4,3: 2.8 to go"
    // for greedy best-first, "4,3: 6 + 4 = 10" for A* (the cost so far plus the guess of the cost
    // left), "4,3: cost 7" for uniform cost.
    std::string DescribeWaiting(const Waiting& waiting, const Wording& wording = EnglishWording()) const;

private:
    struct Event {
        FrontierRecord::EventKind Kind;
        RoutePoint Cell;
        std::int32_t Steps;
        std::int32_t Cost;
        double Estimate;
    };

    SearchMethod method_ = SearchMethod::BreadthFirst;
    RoutePoint goal_{0, 0};
    bool weighted_ = false; // the maze had ground other than grass
    std::vector<Event> events_;
    std::vector<std::string> captions_;
    std::vector<std::string> pseudocode_;
    std::vector<std::int32_t> lines_;
    std::vector<Figures> figures_{Figures{}};
};

// A straight-line distance, given squared, as the greedy search's captions and list show it: one
// decimal, or as many more as it takes to tell it from any other distance ("11.0", "11.05"), with
// the decimal mark of the wording's language.
std::string StraightLineText(std::int64_t squared, const Wording& wording = EnglishWording());

// The method's lines, numbered, for a frontier method; `weighted` for a maze with ground other than
// grass, where the lines say how the method treats what a step costs.
std::vector<std::string> FrontierPseudocode(SearchMethod method, const Wording& wording = EnglishWording(),
                                            bool weighted = false);
