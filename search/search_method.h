#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The five ways the program searches. The depth-first search with backtracking is the program's
// own (FindPath, with its two settings); the other four keep the cells waiting to be expanded on a
// list (the frontier) and differ in which they take next:
// - breadth-first: the one that has waited longest (a first-in, first-out queue);
// - greedy best-first: the one nearest the destination in a straight line;
// - A*: the one with the lowest cost from the start plus the Manhattan distance to the destination
//   times the cheapest step (never more than the cost left, so its route is a cheapest one);
// - uniform cost: the one with the lowest cost from the start (Dijkstra's algorithm).
// A step costs what the cell it enters costs (maze/terrain.h); on a maze of grass alone every step
// costs 1, so a cost is a count of moves. The depth-first search, breadth-first and greedy
// best-first ignore costs. All five search exactly the cells the depth-first search may enter (the pathway cells of the
// search region, the start wherever it lies), trying the four moves in the same order (left, up,
// right, down), and each breaks ties by a fixed rule: the same maze gives the same search every
// time. The rules differ: a tie on the list goes to the cell that joined it first (so from the
// start's right and lower neighbours, equally near, greedy best-first takes the right one), while
// the depth-first search's distance ordering puts equally near moves in the order down, right, up,
// left.
enum class SearchMethod : std::uint8_t { DepthFirst, BreadthFirst, GreedyBestFirst, AStar, UniformCost };

inline constexpr std::array<SearchMethod, 5> AllSearchMethods{
    SearchMethod::DepthFirst, SearchMethod::BreadthFirst, SearchMethod::GreedyBestFirst, SearchMethod::AStar,
    SearchMethod::UniformCost};

// The method's name as the menu and the report show it: "Depth-first with backtracking",
// "Breadth-first", "Greedy best-first", "A*", "Uniform cost" (SearchMethod texts for the
// translators).
std::string_view MethodName(SearchMethod method);
// The method's key on the command line, "dfs", "bfs", "greedy", "astar" or "ucs", and back; none for a
// key that names no method.
std::string_view MethodKey(SearchMethod method);
std::optional<SearchMethod> MethodFromKey(std::string_view key);
