// The core's texts reach the reader through the wording handed in: every word of an explanation
// and of a maze file's message is the wording's, and a counted text is worded with its count.

#include "files/maze_text.h"
#include "search/frontier_explanation.h"
#include "search/path_search.h"
#include "search/search_explanation.h"
#include "search/search_methods.h"
#include "wording/wording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// A language of its own: English in capitals. A text that escapes it shows in small letters.
// Counted texts are noted with their counts.
class Shouting final : public Wording {
public:
    std::string Text(const char* /*context*/, const char* english) const override { return loud(english); }

    std::string Counted(const char* /*context*/, const char* one, const char* many, std::int64_t count) const override
    {
        counts.emplace_back(many, count);
        return loud(count == 1 ? one : many);
    }

    mutable std::vector<std::pair<std::string, std::int64_t>> counts;

private:
    static std::string loud(std::string text)
    {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
        return text;
    }
};

bool hasSmallLetter(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::islower(c) != 0; });
}

std::unique_ptr<TMazeWorld> labyrinth(RoutePoint start, RoutePoint goal, bool apriori)
{
    auto world = std::make_unique<TMazeWorld>();
    std::ifstream file(VANTRELL_EXAMPLES_DIR "/labyrinth.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(ReadMazeText(*world, text).Status, MazeReadStatus::Read);
    world->StartX = start.X;
    world->StartY = start.Y;
    world->GoalX = goal.X;
    world->GoalY = goal.Y;
    world->UseApriori = apriori;
    world->UseLoopElimination = true;
    return world;
}

// Every caption, line of the method and mark of a move of the depth-first search's explanation,
// with the loop elimination's passes and without a route.
TEST(Wording, WordsEveryTextOfTheDepthFirstExplanation)
{
    struct Case {
        const char* what;
        RoutePoint start;
        RoutePoint goal;
        bool apriori;
    };
    for (const Case& c : {Case{"fixed order, two passes", {12, 10}, {16, 12}, false},
                          Case{"nearest first", {12, 10}, {16, 12}, true},
                          Case{"no route", {12, 10}, {0, 13}, false}}) {
        SCOPED_TRACE(c.what);
        auto world = labyrinth(c.start, c.goal, c.apriori);
        SearchRecord record;
        record.KeepTriedMoves(true);
        FindPath(*world, &record);
        const Shouting shouting;
        const SearchExplanation explanation(record, shouting);
        for (const std::string& caption : explanation.Captions())
            EXPECT_FALSE(hasSmallLetter(caption)) << caption;
        for (const std::string& line : explanation.Pseudocode())
            EXPECT_FALSE(hasSmallLetter(line)) << line;
        for (std::int32_t position = 0; position <= explanation.Length(); ++position)
            if (const auto moves = explanation.HeadMovesAt(position)) {
                for (const SearchExplanation::CellMove& move : *moves)
                    EXPECT_FALSE(hasSmallLetter(DescribeMove(shouting, move))) << DescribeMove(shouting, move);
            }
        // The English explanation of the same record says the same, in small letters.
        const SearchExplanation english(record);
        ASSERT_EQ(english.Length(), explanation.Length());
        for (std::int32_t i = 0; i < english.Length(); ++i) {
            std::string loud(english.Captions()[static_cast<std::size_t>(i)]);
            std::transform(loud.begin(), loud.end(), loud.begin(), [](unsigned char ch) { return std::toupper(ch); });
            EXPECT_EQ(explanation.Captions()[static_cast<std::size_t>(i)], loud);
        }
    }
}

// The route's length and the cells cut out are counted: the wording is handed the count itself,
// so that a language may choose its plural form.
// English, as the tools print it: the form of one for 1 alone, none and many alike.
TEST(Wording, EnglishTakesTheFormOfOneForOneAlone)
{
    for (const auto& [count, expected] : {std::pair{0, "many"}, std::pair{1, "one"}, std::pair{2, "many"},
                                          std::pair{11, "many"}, std::pair{21, "many"}, std::pair{-1, "many"}})
        EXPECT_EQ(EnglishWording().Counted("Context", "one", "many", count), expected) << count;
    EXPECT_EQ(FillText("%1 moves from %2 to %3", {"4", "1,1", "5,1"}), "4 moves from 1,1 to 5,1");
    EXPECT_EQ(FillText("%2 before %1, %3 unfilled, 100%", {"a", "b"}), "b before a, %3 unfilled, 100%");
}

TEST(Wording, HandsEachCountedTextItsCount)
{
    auto world = labyrinth({12, 10}, {16, 12}, false);
    SearchRecord record;
    record.KeepTriedMoves(true);
    FindPath(*world, &record);
    const Shouting shouting;
    const SearchExplanation explanation(record, shouting);
    const std::int32_t length = record.LengthAfterElimination();
    const auto counted = [&](const char* many) {
        std::vector<std::int64_t> counts;
        for (const auto& [text, count] : shouting.counts)
            if (text == many)
                counts.push_back(count);
        return counts;
    };
    EXPECT_EQ(counted("Loop elimination, pass %1 cuts out nothing more: the route has %2 moves."),
              std::vector<std::int64_t>{length});
    EXPECT_EQ(counted("This is the destination: the route has %1 moves."),
              std::vector<std::int64_t>{record.LengthBeforeElimination()});
    const std::vector<std::int64_t> cut = counted("%1 is next to %2 (%3 cells between)");
    ASSERT_FALSE(cut.empty());
    EXPECT_TRUE(std::all_of(cut.begin(), cut.end(), [](std::int64_t cells) { return cells >= 1; }));
}

TEST(Wording, WordsEveryTextOfTheFrontierExplanations)
{
    for (const SearchMethod method : {SearchMethod::BreadthFirst, SearchMethod::GreedyBestFirst, SearchMethod::AStar}) {
        SCOPED_TRACE(std::string(MethodKey(method)));
        for (const RoutePoint goal : {RoutePoint{16, 12}, RoutePoint{0, 13}}) {
            auto world = labyrinth({12, 10}, goal, false);
            FrontierRecord record;
            RunFrontierSearch(*world, method, &record);
            const Shouting shouting;
            const FrontierExplanation explanation(record, shouting);
            for (const std::string& caption : explanation.Captions())
                EXPECT_FALSE(hasSmallLetter(caption)) << caption;
            for (const std::string& line : explanation.Pseudocode())
                EXPECT_FALSE(hasSmallLetter(line)) << line;
            for (std::int32_t position = 0; position <= explanation.Length(); ++position)
                for (const FrontierExplanation::Waiting& waiting : explanation.WaitingAt(position))
                    EXPECT_FALSE(hasSmallLetter(explanation.DescribeWaiting(waiting, shouting)));
        }
    }
}

// The reader's messages keep what fills them (the quoted text, the sizes) as it is, and word the
// rest.
TEST(Wording, WordsTheMazeFileMessagesAroundWhatTheyQuote)
{
    const Shouting shouting;
    struct Case {
        const char* text;
        const char* worded;
    };
    for (const Case& c : {Case{"", "THE MAZE FILE IS EMPTY."},
                          Case{"ab,3,\r\n", "'ab' IS NOT A VALID INTEGER VALUE."},
                          Case{"\xFF\xFE" "1", "THE MAZE FILE IS UTF-16 TEXT. THIS PROGRAM READS MAZE FILES AS 8-BIT "
                                                 "TEXT ONLY; SAVE IT AS PLAIN TEXT (ASCII OR UTF-8) AND OPEN IT AGAIN."},
                          Case{"65537,0,\r\n", "THE MAZE IS TOO LARGE: 65537 X 0 CELLS ARE MORE THAN THIS PROGRAM CAN HOLD."},
                          Case{"2,\x01", "\"\" IS NOT A MAZE FILE: IT HOLDS BINARY DATA AT BYTE 3."}}) {
        SCOPED_TRACE(c.text);
        TMazeWorld world;
        const MazeReadResult result = ReadMazeText(world, c.text);
        EXPECT_EQ(WordedMessage(result, shouting), c.worded);
        EXPECT_EQ(WordedMessage(result, EnglishWording()), result.Message);
    }

    const std::vector<std::int32_t> rows{1, 3, 4, 5, 6, 8, 9};
    EXPECT_EQ(BadRowsSummary(rows, shouting), "7 ROWS COULD NOT BE READ WHOLE: LINES 3, 5, 6, 7, 8 AND 2 MORE.");
    EXPECT_EQ(BadRowsSummary(rows), "7 rows could not be read whole: lines 3, 5, 6, 7, 8 and 2 more.");
    EXPECT_EQ(BadRowsSummary(std::vector<std::int32_t>{0}, shouting), "1 ROW COULD NOT BE READ WHOLE: LINE 2.");
    EXPECT_FALSE(hasSmallLetter(FileTooLargeMessage(MaxMazeFileBytes + 1, shouting)));
}

} // namespace
