#include "files/maze_text.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Lines = std::vector<std::string>;
using Rows = std::vector<std::vector<std::int32_t>>; // the expected grid, row by row

// What a file does to a world that already holds a 6 x 4 maze with one wall.
struct ReadCase {
    const char* name;
    Lines lines;
    MazeReadStatus status;
    Rows rows;                         // for a read file: the maze it gives
    std::vector<std::int32_t> badRows; // rows that show "Error reading MAZE file."
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadingAFile : public testing::TestWithParam<ReadCase> {};

// The two ways in: the lines of a file, and its whole text cut as it is read.
enum class Reader { FromLines, FromText };

MazeReadResult readWith(Reader reader, TMazeWorld& world, const Lines& lines)
{
    return reader == Reader::FromLines ? ReadMazeLines(world, lines) : ReadMazeText(world, JoinLinesCrLf(lines));
}

TEST_P(ReadingAFile, GivesTheMazeOrLeavesTheOldOneWhole)
{
    for (const Reader reader : {Reader::FromLines, Reader::FromText}) {
        SCOPED_TRACE(reader == Reader::FromLines ? "from lines" : "from text");
        const ReadCase& c = GetParam();
        auto world = EmptyWorld(6, 4);
        world->MazeGrid[5][3] = 1;

        const MazeReadResult result = readWith(reader, *world, c.lines);

        EXPECT_EQ(result.Status, c.status);
        EXPECT_EQ(result.BadRows, c.badRows);
        if (c.status != MazeReadStatus::Read) {
            EXPECT_EQ(world->GridWidth, 6);
            EXPECT_EQ(world->GridHeight, 4);
            EXPECT_EQ(world->MazeGrid[5][3], 1);
            continue;
        }
        const auto height = static_cast<std::int32_t>(c.rows.size());
        const auto width = height == 0 ? world->GridWidth : static_cast<std::int32_t>(c.rows[0].size());
        ASSERT_EQ(world->GridHeight, height);
        ASSERT_EQ(world->GridWidth, width);
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x)
                EXPECT_EQ(world->MazeGrid[x][y], c.rows[y][x]) << "cell " << x << "," << y;
    }
}

const ReadCase GrammarCases[] = {
        ReadCase{"Example", {"3,2,", "0,1,0,", "1,0,0,"}, MazeReadStatus::Read,
                 {{0, 1, 0}, {1, 0, 0}}, {}},
        ReadCase{"TextAfterTheHeaderIsIgnored", {"5,3,extra", "0,0,0,0,0,", "1,1,1,1,1,", "0,1,0,1,0,"},
                 MazeReadStatus::Read, {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {0, 1, 0, 1, 0}}, {}},
        ReadCase{"TextAfterTheLastValueIsIgnored", {"5,1,", "0,1,0,1,1,9,9"}, MazeReadStatus::Read,
                 {{0, 1, 0, 1, 1}}, {}},
        ReadCase{"OtherCodesAndSignsAreKept", {"4,1,", "2,-1,+7,-2147483648,"}, MazeReadStatus::Read,
                 {{2, -1, 7, -2147483647 - 1}}, {}},
        ReadCase{"BadValueStopsItsRowOnly", {"4,3,", "1,1,1,1,", "0,1,x,0,", "1,0,1,0,"},
                 MazeReadStatus::Read, {{1, 1, 1, 1}, {0, 1, 0, 0}, {1, 0, 1, 0}}, {1}},
        ReadCase{"MissingLastComma", {"4,1,", "0,1,0,1"}, MazeReadStatus::Read, {{0, 1, 0, 0}}, {0}},
        ReadCase{"ShortAndEmptyRowsEachReportOnce", {"3,3,", "1,", "", "1,1,1,"},
                 MazeReadStatus::Read, {{1, 0, 0}, {0, 0, 0}, {1, 1, 1}}, {0, 1}},
        ReadCase{"ValueOutOfRange", {"2,1,", "1,2147483648,"}, MazeReadStatus::Read, {{1, 0}}, {0}},
        ReadCase{"EmptyMaze", {"0,0,"}, MazeReadStatus::Read, {}, {}},
        ReadCase{"EmptyFile", {}, MazeReadStatus::HeaderError, {}, {}},
        ReadCase{"NoCommaAfterTheHeight", {"5,3", "0,0,0,0,0,", "0,0,0,0,0,", "0,0,0,0,0,"},
                 MazeReadStatus::HeaderError, {}, {}},
        ReadCase{"HeaderNotANumber", {"five,1,", "0,"}, MazeReadStatus::HeaderError, {}, {}},
        ReadCase{"LeadingBlanksAreAllowed", {" 2, 1,", " 1,\t1,"}, MazeReadStatus::Read, {{1, 1}}, {}},
        ReadCase{"TrailingBlanksAreNot", {"2 ,1,", "0,0,"}, MazeReadStatus::HeaderError, {}, {}},
        ReadCase{"EmptyLineAfterTheLastRow", {"2,1,", "0,0,", ""}, MazeReadStatus::RowCountMismatch, {}, {}},
        ReadCase{"TooFewRows", {"2,3,", "0,0,", "0,0,"}, MazeReadStatus::RowCountMismatch, {}, {}},
        ReadCase{"NegativeWidth", {"-3,1,", "0,0,0,"}, MazeReadStatus::RowCountMismatch, {}, {}},
        ReadCase{"NegativeHeight", {"3,-1,"}, MazeReadStatus::RowCountMismatch, {}, {}},
        ReadCase{"AbsurdWidthOnOneShortRow", {"2000000000,1,", "0,"}, MazeReadStatus::TooLarge, {}, {}},
        ReadCase{"WidthTimesHeightTooLarge", {"2147483647,2,", "0,", "0,"}, MazeReadStatus::TooLarge, {}, {}},
        ReadCase{"AbsurdWidthWithoutRows", {"40000000,0,"}, MazeReadStatus::TooLarge, {}, {}},
        // The width alone is bounded: column pointers cost memory even without rows.
        ReadCase{"WidthWithinTheCellLimitButTooWide", {"33554432,0,"}, MazeReadStatus::TooLarge, {}, {}},
        ReadCase{"OneColumnTooWide", {"65537,0,"}, MazeReadStatus::TooLarge, {}, {}},
        ReadCase{"WidestMazeWithoutRows", {"65536,0,"}, MazeReadStatus::Read, {}, {}},
        ReadCase{"ZeroWidthWithRows", {"0,3,", "", "junk", ""}, MazeReadStatus::Read, {{}, {}, {}}, {}},
        // What text may hold where the grammar looks no further, in any 8-bit encoding, and the
        // blanks a value may start with: still a maze, whatever the bytes.
        ReadCase{"EightBitTextAndFormFeedsWhereTheGrammarLooksNoFurther",
                 {"2,2, Labirintas \xE0\xE8\xE6 f\xC3\xBCr Klasse 3\f", "\t1,\t0,\x0B\x0C\xFF", " 0, 1,\x80\t"},
                 MazeReadStatus::Read, {{1, 0}, {0, 1}}, {}},
};

std::string caseName(const testing::TestParamInfo<ReadCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Grammar, ReadingAFile, testing::ValuesIn(GrammarCases), caseName);

// Reading only a corner must judge a file exactly as reading all of it: the same status, message
// and bad rows, the file's size, and the corner's cells as the whole maze has them.
void expectTheCornerOfTheWholeRead(std::string_view text, std::int32_t columns, std::int32_t rows)
{
    SCOPED_TRACE("corner of " + std::to_string(columns) + " x " + std::to_string(rows));
    auto whole = EmptyWorld(6, 4);
    whole->MazeGrid[5][3] = 1;
    const MazeReadResult expected = ReadMazeText(*whole, text);
    auto corner = EmptyWorld(6, 4);
    corner->MazeGrid[5][3] = 1;

    const MazeCornerRead read = ReadMazeTextCorner(*corner, text, columns, rows);

    EXPECT_EQ(read.Result.Status, expected.Status);
    EXPECT_EQ(read.Result.Message, expected.Message);
    EXPECT_EQ(read.Result.BadRows, expected.BadRows);
    if (expected.Status != MazeReadStatus::Read) {
        EXPECT_EQ(corner->GridWidth, 6);
        EXPECT_EQ(corner->GridHeight, 4);
        EXPECT_EQ(corner->MazeGrid[5][3], 1);
        return;
    }
    EXPECT_EQ(read.FileWidth, whole->GridWidth);
    EXPECT_EQ(read.FileHeight, whole->GridHeight);
    ASSERT_EQ(corner->GridWidth, std::min(whole->GridWidth, std::max(columns, 0)));
    ASSERT_EQ(corner->GridHeight, std::min(whole->GridHeight, std::max(rows, 0)));
    for (std::int32_t x = 0; x < corner->GridWidth; ++x)
        for (std::int32_t y = 0; y < corner->GridHeight; ++y)
            ASSERT_EQ(corner->MazeGrid[x][y], whole->MazeGrid[x][y]) << "cell " << x << "," << y;
}

class ReadingACorner : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadingACorner, JudgesTheFileAsTheWholeReadDoes)
{
    const std::string text = JoinLinesCrLf(GetParam().lines);
    for (const auto& [columns, rows] : {Cell{0, 0}, Cell{1, 1}, Cell{2, 1}, Cell{1, 3}, Cell{3, 2},
                                        Cell{21, 14}, Cell{-1, 5}})
        expectTheCornerOfTheWholeRead(text, columns, rows);
}

INSTANTIATE_TEST_SUITE_P(Grammar, ReadingACorner, testing::ValuesIn(GrammarCases), caseName);

TEST(MazeText, ACornerOfAFileThatIsNoMazeTextIsRefusedAlike)
{
    for (const std::string& text : {std::string("\xFF\xFE" "2\0,\0" "1\0,\0", 10), std::string(),
                                    std::string("2,1,\r\n0,\0,\r\n", 12),
                                    std::string("3,x,\r\n"), std::string(100, '7') + ",1,\r\n0,\r\n"})
        expectTheCornerOfTheWholeRead(text, 21, 14);
}

TEST(MazeText, HeaderErrorsQuoteTheBadText)
{
    auto world = EmptyWorld();
    EXPECT_EQ(ReadMazeLines(*world, {"5,x3,", "0,"}).Message, "'x3' is not a valid integer value.");
    EXPECT_EQ(ReadMazeLines(*world, {"5,3"}).Message, "'' is not a valid integer value.");
}

TEST(MazeText, LinesSplitAtEveryKindOfBreak)
{
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(SplitLines("a\r\nb\r\n\r\n"), (Lines{"a", "b", ""}));
    EXPECT_EQ(SplitLines("a\n\rb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(SplitLines(""), Lines{});
    EXPECT_EQ(SplitLines("\r\n"), Lines{""});
    EXPECT_EQ(SplitLines("\xEF\xBB\xBF" "2,1,\r\n0,1,\r\n"), (Lines{"2,1,", "0,1,"}));
    EXPECT_EQ(SplitLines("a\r\n\xEF\xBB\xBF" "b"), (Lines{"a", "\xEF\xBB\xBF" "b"}));
}

// Rows are read in bands of rows and stretches of columns; a maze wider and taller than several
// of them, with values of every length and rows failing at the edges of a stretch, must come out
// as if it were read one value at a time.
TEST(MazeText, BadValuesInABigMazeStopOnlyTheirOwnRows)
{
    constexpr std::int32_t width = 603; // the last stretch is no whole number of fours either
    constexpr std::int32_t height = 37;
    const auto value = [](std::int32_t x, std::int32_t y) { return (x * 31 + y * 17) % 23 * 47 % 1001 - 300; };
    const std::vector<std::pair<std::int32_t, std::int32_t>> failures = // row, failing column
        {{0, 0}, {15, 255}, {16, 256}, {20, 599}, {21, 602}, {36, 300}};

    Lines lines{std::to_string(width) + "," + std::to_string(height) + ","};
    for (std::int32_t y = 0; y < height; ++y) {
        std::int32_t failing = width;
        for (const auto& [row, column] : failures)
            if (row == y)
                failing = column;
        std::string line;
        for (std::int32_t x = 0; x < width; ++x)
            line += (x == failing ? std::string("1x") : std::to_string(value(x, y))) + ",";
        lines.push_back(line);
    }

    for (const Reader reader : {Reader::FromLines, Reader::FromText}) {
        SCOPED_TRACE(reader == Reader::FromLines ? "from lines" : "from text");
        auto world = EmptyWorld(3, 3);
        const MazeReadResult result = readWith(reader, *world, lines);

        ASSERT_EQ(result.Status, MazeReadStatus::Read);
        EXPECT_EQ(result.BadRows, (std::vector<std::int32_t>{0, 15, 16, 20, 21, 36}));
        for (std::int32_t y = 0; y < height; ++y) {
            std::int32_t failing = width;
            for (const auto& [row, column] : failures)
                if (row == y)
                    failing = column;
            for (std::int32_t x = 0; x < width; ++x)
                ASSERT_EQ(world->MazeGrid[x][y], x < failing ? value(x, y) : 0) << "cell " << x << "," << y;
        }
    }
}

// The same maze read a corner at a time: corners that end inside, at and just past a band of rows
// and a stretch of columns, the region a search covers, and corners larger than the maze.
TEST(MazeText, ACornerOfABigMazeHoldsItsCellsAndItsBadRowsAreAllFound)
{
    constexpr std::int32_t width = 603;
    constexpr std::int32_t height = 37;
    const std::vector<std::pair<std::int32_t, std::int32_t>> failures = // row, failing column
        {{0, 0}, {3, 20}, {13, 21}, {15, 255}, {16, 256}, {20, 599}, {21, 602}, {36, 300}};
    std::string text = std::to_string(width) + "," + std::to_string(height) + ",\r\n";
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            bool fails = false;
            for (const auto& [row, column] : failures)
                fails = fails || (row == y && column == x);
            text += fails ? std::string("1x") : std::to_string((x * 31 + y * 17) % 23 * 47 % 1001 - 300);
            text += ',';
        }
        text += y % 3 == 0 ? "trailing\r\n" : "\r\n";
    }
    for (const auto& [columns, rows] : {Cell{0, 0}, Cell{21, 14}, Cell{255, 15}, Cell{256, 16}, Cell{257, 17},
                                        Cell{600, 36}, Cell{603, 37}, Cell{5000, 5000}, Cell{1, 37}, Cell{603, 1}})
        expectTheCornerOfTheWholeRead(text, columns, rows);
}

TEST(MazeText, TheDefaultMazeIsWrittenAsThirtyThreeLines)
{
    auto world = EmptyWorld();
    const Lines lines = MazeToLines(*world);
    ASSERT_EQ(lines.size(), 33u);
    EXPECT_EQ(lines[0], "32,32,");
    std::string row;
    for (int i = 0; i < 32; ++i)
        row += "0,";
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], row);
    const std::string text = JoinLinesCrLf(lines);
    EXPECT_EQ(text.substr(0, 8), "32,32,\r\n");
    EXPECT_EQ(text.substr(text.size() - 4), "0,\r\n");
}

TEST(MazeText, EveryCellValueSurvivesWritingAndReading)
{
    auto world = EmptyWorld(40, 30);
    const std::int32_t values[] = {0, 1, 2, -1, 7, -2147483647 - 1, 2147483647, 1000};
    for (std::int32_t x = 0; x < 40; ++x)
        for (std::int32_t y = 0; y < 30; ++y)
            world->MazeGrid[x][y] = values[(x * 7 + y * 3) % 8];

    auto copy = EmptyWorld(3, 3);
    const MazeReadResult result = ReadMazeLines(*copy, SplitLines(JoinLinesCrLf(MazeToLines(*world))));
    ASSERT_EQ(result.Status, MazeReadStatus::Read);
    EXPECT_TRUE(result.BadRows.empty());
    ASSERT_EQ(copy->GridWidth, 40);
    ASSERT_EQ(copy->GridHeight, 30);
    for (std::int32_t x = 0; x < 40; ++x)
        for (std::int32_t y = 0; y < 30; ++y)
            ASSERT_EQ(copy->MazeGrid[x][y], world->MazeGrid[x][y]) << x << "," << y;
}

// A piece of a bad file inside a message: short, valid UTF-8, nothing hidden in it.
TEST(MazeText, QuotedTextIsShortPrintableUtf8)
{
    const std::string fortyAs(40, 'a');
    struct Case { const char* name; std::string text; std::string quoted; };
    const Case cases[] = {
        {"plain text stays", "x3", "x3"},
        {"forty characters stay whole", fortyAs, fortyAs},
        {"the forty-first is cut with an ellipsis", fortyAs + "bc", fortyAs + "\xE2\x80\xA6"},
        {"a NUL byte", std::string("1\0" "2", 3), "1\\x002"},
        {"control characters", "\t\x07\x7F", "\\x09\\x07\\x7F"},
        {"a byte that is no UTF-8", "\xFF" "1", "\\xFF1"},
        {"letters beyond ASCII stay", "\xC5\xBEolė", "\xC5\xBEol\xC4\x97"},
        {"a four-byte character stays", "\xF0\x9F\x90\x87", "\xF0\x9F\x90\x87"},
        {"an overlong form", "\xC0\xAF", "\\xC0\\xAF"},
        {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"a character cut short at the end", "1\xE2\x82", "1\\xE2\\x82"},
        {"a C1 control character", "\xC2\x85", "\\xC2\\x85"},
        {"escapes count as one character each", std::string(45, '\0'),
         [] { std::string q; for (int i = 0; i < 40; ++i) q += "\\x00"; return q + "\xE2\x80\xA6"; }()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuoteForMessage(c.text), c.quoted) << c.name;
}

// Files that once gave a message of a million characters, a message cut short at a NUL, or raw
// bytes of another encoding.
TEST(MazeText, HostileHeadersGiveShortClearMessages)
{
    struct Case { const char* name; std::string text; MazeReadStatus status; std::string message; };
    const Case cases[] = {
        {"a million digits", std::string(1000000, '7') + ",1,\r\n0,\r\n", MazeReadStatus::HeaderError,
         "'" + std::string(40, '7') + "\xE2\x80\xA6' is not a valid integer value."},
        // A file that is no text is refused as such before its header is read, wherever its first
        // byte of binary data lies (counted from 1), whatever text comes before it.
        {"a NUL in the width", std::string("3\0" "4,1,\r\n", 8), MazeReadStatus::BinaryData,
         "\"\" is not a maze file: it holds binary data at byte 2."},
        {"a picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), MazeReadStatus::BinaryData,
         "\"\" is not a maze file: it holds binary data at byte 7."},
        {"a file of zeros left by a crash", std::string(4096, '\0'), MazeReadStatus::BinaryData,
         "\"\" is not a maze file: it holds binary data at byte 1."},
        {"a good maze with binary data after its last row", "2,1,\r\n0,1,\r\n" + std::string(1, '\x01'),
         MazeReadStatus::BinaryData, "\"\" is not a maze file: it holds binary data at byte 13."},
        {"an escape sequence in a row", "2,1,\r\n0,1,\x1B[0m\r\n", MazeReadStatus::BinaryData,
         "\"\" is not a maze file: it holds binary data at byte 11."},
        {"DEL", "2,1,\x7F\r\n0,1,\r\n", MazeReadStatus::BinaryData,
         "\"\" is not a maze file: it holds binary data at byte 5."},
        {"a Ctrl+Z before the end", "2,1,\r\n0,1,\x1A\r\n", MazeReadStatus::BinaryData,
         "\"\" is not a maze file: it holds binary data at byte 11."},
        // A UTF-16 file holds NULs too, but its own message says more.
        {"UTF-16 before binary data", std::string("\xFF\xFE" "2\0,\0", 6), MazeReadStatus::NotEightBitText,
         "The maze file is UTF-16 text. This program reads maze files as 8-bit text only; save it as"
         " plain text (ASCII or UTF-8) and open it again."},
        {"UTF-16, little-endian", std::string("\xFF\xFE" "2\0,\0" "1\0,\0", 10), MazeReadStatus::NotEightBitText,
         "The maze file is UTF-16 text. This program reads maze files as 8-bit text only; save it as"
         " plain text (ASCII or UTF-8) and open it again."},
        {"UTF-16, big-endian", std::string("\xFE\xFF\0" "2\0,", 6), MazeReadStatus::NotEightBitText,
         "The maze file is UTF-16 text. This program reads maze files as 8-bit text only; save it as"
         " plain text (ASCII or UTF-8) and open it again."},
        {"UTF-32, little-endian", std::string("\xFF\xFE\0\0" "2\0\0\0", 8), MazeReadStatus::NotEightBitText,
         "The maze file is UTF-32 text. This program reads maze files as 8-bit text only; save it as"
         " plain text (ASCII or UTF-8) and open it again."},
        {"UTF-32, big-endian", std::string("\0\0\xFE\xFF\0\0\0" "2", 8), MazeReadStatus::NotEightBitText,
         "The maze file is UTF-32 text. This program reads maze files as 8-bit text only; save it as"
         " plain text (ASCII or UTF-8) and open it again."},
    };
    for (const Case& c : cases) {
        auto world = EmptyWorld(6, 4);
        world->MazeGrid[5][3] = 1;
        const MazeReadResult result = ReadMazeText(*world, c.text);
        EXPECT_EQ(result.Status, c.status) << c.name;
        EXPECT_EQ(result.Message, c.message) << c.name;
        EXPECT_EQ(world->GridWidth, 6) << c.name;
        EXPECT_EQ(world->MazeGrid[5][3], 1) << c.name;
    }
}

// Files that are text as every editor writes it stay mazes, read as before: line breaks of every
// kind, tabs, a byte-order mark, a comment in an 8-bit encoding, the end mark of DOS editors.
TEST(MazeText, TextFromEveryEditorIsNoBinaryData)
{
    const std::string texts[] = {
        "2,1,\r\n0,1,\r\n",
        "2,1,\n0,1,",
        "2,1,\r0,1,\r",
        "\xEF\xBB\xBF" "2,1,\r\n0,1,\r\n",
        "2,1,\tplan f\xFCr Montag\r\n\t0,\t1,\f\r\n",
        "2,1,\r\n0,1,\x1A",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(QuoteForMessage(text));
        EXPECT_EQ(FindBinaryByte(text), std::nullopt);
        auto world = EmptyWorld();
        const MazeReadResult result = ReadMazeText(*world, text, "plan.txt");
        ASSERT_EQ(result.Status, MazeReadStatus::Read);
        EXPECT_TRUE(result.BadRows.empty());
        EXPECT_EQ(world->GridWidth, 2);
        EXPECT_EQ(world->MazeGrid[1][0], 1);
    }
}

// The look for binary data goes sixty-four bytes at a time: a byte at every place inside and
// around those blocks is found, the first of several, each control byte and none of the others.
TEST(MazeText, EveryBinaryByteIsFoundWhereverItLies)
{
    const std::string plain(200, '0');
    for (std::size_t at : {0u, 1u, 15u, 16u, 31u, 63u, 64u, 65u, 127u, 128u, 191u, 192u, 198u, 199u}) {
        std::string text = plain;
        text[at] = '\x02';
        EXPECT_EQ(FindBinaryByte(text), at) << at;
        if (at + 1 < text.size())
            text[text.size() - 1] = '\0';
        EXPECT_EQ(FindBinaryByte(text), at) << "the first of two, at " << at;
    }
    for (int byte = 0; byte < 256; ++byte) {
        const bool binary = (byte < 0x20 && (byte < 0x09 || byte > 0x0D)) || byte == 0x7F;
        for (const std::size_t size : {std::size_t{70}, std::size_t{130}}) {
            std::string text(size, ',');
            text[size - 3] = static_cast<char>(byte);
            EXPECT_EQ(FindBinaryByte(text), binary ? std::optional<std::size_t>(size - 3) : std::nullopt)
                << "byte " << byte << " in " << size;
        }
    }
    EXPECT_EQ(FindBinaryByte(""), std::nullopt);
    EXPECT_EQ(FindBinaryByte("\x1A"), std::nullopt) << "the end mark alone";
    EXPECT_EQ(FindBinaryByte("\x1A\x1A"), 0u) << "only the last Ctrl+Z is the end mark";
}

// The message names the file as the caller gives it, in the window and in the tools.
TEST(MazeText, TheBinaryDataMessageNamesTheFile)
{
    auto world = EmptyWorld(6, 4);
    const std::string text("5,3,\0", 5);
    const MazeReadResult result = ReadMazeText(*world, text, "/home/ona/photo.png");
    EXPECT_EQ(result.Status, MazeReadStatus::BinaryData);
    EXPECT_EQ(result.Message, "\"/home/ona/photo.png\" is not a maze file: it holds binary data at byte 5.");
    EXPECT_EQ(NotAMazeFileMessage("photo.png", 4), "\"photo.png\" is not a maze file: it holds binary data at byte 5.");
    const MazeCornerRead corner = ReadMazeTextCorner(*world, text, 21, 14, "photo.png");
    EXPECT_EQ(corner.Result.Status, MazeReadStatus::BinaryData);
    EXPECT_EQ(corner.FileWidth, 0);
    EXPECT_EQ(world->GridWidth, 6) << "the maze in use stays";
}

TEST(MazeText, AUtf8ByteOrderMarkIsStillRead)
{
    auto world = EmptyWorld();
    const MazeReadResult result = ReadMazeText(*world, "\xEF\xBB\xBF" "2,1,\r\n0,1,\r\n");
    ASSERT_EQ(result.Status, MazeReadStatus::Read);
    EXPECT_EQ(world->MazeGrid[1][0], 1);
}

TEST(MazeText, BadRowsAreSummedUpInOneSentence)
{
    struct Case { std::vector<std::int32_t> rows; std::string summary; };
    const Case cases[] = {
        {{}, ""},
        {{1}, "1 row could not be read whole: line 3."},
        {{0, 1}, "2 rows could not be read whole: lines 2 and 3."},
        {{0, 1, 2, 3, 4}, "5 rows could not be read whole: lines 2, 3, 4, 5 and 6."},
        {{0, 1, 2, 3, 4, 9, 11}, "7 rows could not be read whole: lines 2, 3, 4, 5, 6 and 2 more."},
        {{2147483646}, "1 row could not be read whole: line 2147483648."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BadRowsSummary(c.rows), c.summary);
}

// A maze without columns may have as many rows as the cell limit, each an empty line; they cost
// nothing to hold.
TEST(MazeText, AMazeWithoutColumnsIsReadFromItsText)
{
    const std::int32_t height = 1000000;
    auto world = EmptyWorld();
    const MazeReadResult result =
        ReadMazeText(*world, "0," + std::to_string(height) + ",\n" + std::string(height, '\n'));
    EXPECT_EQ(result.Status, MazeReadStatus::Read);
    EXPECT_EQ(world->GridWidth, 0);
    EXPECT_EQ(world->GridHeight, height);
}

// The writer builds the whole text in one buffer, a band of rows at a time; it must give exactly
// the lines the plain writer gives, across band edges and for values of every length.
TEST(MazeText, TheTextWriterMatchesTheLineWriter)
{
    const Cell sizes[] = {{0, 0}, {3, 0}, {0, 3}, {1, 1}, {5, 16}, {17, 33}, {40, 1}};
    const std::int32_t values[] = {0, 1, 9, 10, -1, -2147483647 - 1, 2147483647, 123456};
    for (const auto& [width, height] : sizes) {
        auto world = EmptyWorld(width, height);
        for (std::int32_t x = 0; x < width; ++x)
            for (std::int32_t y = 0; y < height; ++y)
                world->MazeGrid[x][y] = values[(x * 5 + y * 3) % 8];
        EXPECT_EQ(MazeToText(*world), JoinLinesCrLf(MazeToLines(*world))) << width << " x " << height;
    }
}

// The text written into a buffer of the caller's: its size is told exactly beforehand, whether a
// column holds only single digits or values of every length, and the writer keeps inside it.
TEST(MazeText, TheTextSizeIsExactForEveryKindOfColumn)
{
    const Cell sizes[] = {{0, 0}, {3, 0}, {0, 3}, {1, 1}, {7, 16}, {17, 33}};
    const std::int32_t values[] = {0, 9, 10, -1, -2147483647 - 1, 2147483647, 123456, 5};
    for (const auto& [width, height] : sizes) {
        auto world = EmptyWorld(width, height);
        for (std::int32_t x = 0; x < width; ++x)
            for (std::int32_t y = 0; y < height; ++y) // even columns single digits only
                world->MazeGrid[x][y] = x % 2 == 0 ? (x + y) % 10 : values[(x * 5 + y * 3) % 8];
        const std::string expected = JoinLinesCrLf(MazeToLines(*world));
        ASSERT_EQ(MazeTextSize(*world), expected.size()) << width << " x " << height;
        std::string buffer(expected.size() + 1, '#');
        EXPECT_EQ(WriteMazeText(*world, buffer.data()), buffer.data() + expected.size()) << width << " x " << height;
        EXPECT_EQ(buffer, expected + "#") << width << " x " << height;
    }
}

// Plain one-digit cells are cut eight and four at a time. Any other piece at any place among
// them (just outside the digits, a missing or doubled comma, a longer number) must come out as
// cutting the line one value at a time gives: in the first eight, the second eight or the last four.
TEST(MazeText, OddPiecesAmongPlainCellsAreCutOneByOne)
{
    const char* const pieces[] = {"/,", ":,", "\x89,", "\xFD,", "\xFF,", "0;", "0+", "0-", "12,", "-3,", ",", "9,9", " 7,", "x"};
    constexpr std::int32_t width = 20;
    for (const char* piece : pieces) {
        for (std::int32_t at = 0; at < width; ++at) {
            std::string row;
            for (std::int32_t x = 0; x < width; ++x)
                row += x == at ? std::string(piece) : std::to_string((x * 7) % 10) + ",";
            // One value at a time, as the file's rules say.
            std::vector<std::int32_t> expected;
            std::string_view working = row;
            bool failed = false;
            for (std::int32_t x = 0; x < width; ++x) {
                const std::optional<std::int32_t> value = failed ? std::nullopt : ParseInt32(CutToken(working));
                failed = failed || !value;
                expected.push_back(value.value_or(0));
            }

            auto world = EmptyWorld(3, 3);
            const MazeReadResult result = ReadMazeText(*world, std::to_string(width) + ",1,\r\n" + row + "\r\n");
            ASSERT_EQ(result.Status, MazeReadStatus::Read) << piece << " at " << at;
            EXPECT_EQ(result.BadRows.size(), failed ? 1u : 0u) << piece << " at " << at;
            for (std::int32_t x = 0; x < width; ++x)
                EXPECT_EQ(world->MazeGrid[x][0], expected[static_cast<std::size_t>(x)])
                    << piece << " at " << at << ", cell " << x;
        }
    }
}

// The one-character cells the reader and the writer take a short way with end at 9: ':' and '/'
// lie beside the digits but are no digits, and 10 takes two characters.
TEST(MazeText, OnlyTheTenDigitsAreOneCharacterCells)
{
    struct ReadDigits { const char* row; std::int32_t first, second; bool bad; };
    for (const ReadDigits& c : {ReadDigits{"9,0,", 9, 0, false}, ReadDigits{"0,9,", 0, 9, false},
                                ReadDigits{":,5,", 0, 0, true}, ReadDigits{"5,:,", 5, 0, true},
                                ReadDigits{"/,5,", 0, 0, true}, ReadDigits{"10,1,", 10, 1, false}}) {
        auto world = EmptyWorld(6, 4);
        const MazeReadResult result = ReadMazeLines(*world, Lines{"2,1,", c.row});
        ASSERT_EQ(result.Status, MazeReadStatus::Read) << c.row;
        ASSERT_EQ(world->GridWidth, 2) << c.row;
        ASSERT_EQ(world->GridHeight, 1) << c.row;
        EXPECT_EQ(world->MazeGrid[0][0], c.first) << c.row;
        EXPECT_EQ(world->MazeGrid[1][0], c.second) << c.row;
        EXPECT_EQ(result.BadRows, c.bad ? std::vector<std::int32_t>{0} : std::vector<std::int32_t>{}) << c.row;
    }

    auto world = EmptyWorld(5, 1);
    const std::int32_t values[] = {9, 10, 0, -1, 11};
    for (std::int32_t x = 0; x < 5; ++x)
        world->MazeGrid[x][0] = values[x];
    EXPECT_EQ(MazeToText(*world), "5,1,\r\n9,10,0,-1,11,\r\n");
}

} // namespace
