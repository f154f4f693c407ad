// The pictures the executable carries: found by their resource names, with the sizes and bit
// depths the program draws them at, and sprite frames whose blue background can be left out
// cleanly.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// What one picture is expected to be. The path starts with ":/", so Qt looks it up among the
// resources compiled into the executable, not on disk.
struct Picture {
    std::string path; // resource path
    int width;
    int height;
    int bitsPerPixel;
};

// googletest finds this by argument-dependent lookup, so a failing case shows the path instead of
// a dump of the struct's bytes.
void PrintTo(const Picture& p, std::ostream* os)
{
    *os << p.path;
}

// Pads the number to three digits: "ID_SIENA" and 7 give ":/bitmaps/ID_SIENA_007".
std::string numbered(const std::string& prefix, int n)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", n);
    return ":/bitmaps/" + prefix + "_" + digits;
}

std::vector<Picture> family(const std::string& prefix, int count, int width, int height, int bits = 24)
{
    std::vector<Picture> all;
    for (int n = 1; n <= count; ++n)
        all.push_back({numbered(prefix, n), width, height, bits});
    return all;
}

std::vector<Picture> textures()
{
    std::vector<Picture> all;
    for (int n = 1; n <= 9; ++n)
        all.push_back({numbered("ID_SIENA", n), 30, 30, n == 1 ? 24 : 8});
    const std::set<int> trueColourPathways{3, 4, 8, 9};
    for (int n = 1; n <= 9; ++n)
        all.push_back({numbered("ID_TAKAS", n), 30, 30, trueColourPathways.count(n) ? 24 : 8});
    return all;
}

std::vector<Picture> spriteFrames()
{
    std::vector<Picture> all;
    for (const auto& part : {family("ID_SMALL_TIVVEL_RUNNING", 4, 30, 30), family("ID_SMALL_TIVVEL_SPINNING", 9, 30, 41),
                             family("ID_MORKIUKAS", 7, 30, 45), family("ID_BIG_TIVVEL_RUNNING", 4, 101, 80)})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<Picture> allPictures()
{
    std::vector<Picture> all = textures();
    const auto sprites = spriteFrames();
    all.insert(all.end(), sprites.begin(), sprites.end());
    all.push_back({":/pictures/logo", 200, 69, 4});
    return all;
}

// Test names must be unique within a suite and hold only letters, digits and underscores, so the
// part after the last slash is used: ":/bitmaps/ID_SIENA_001" becomes "ID_SIENA_001".
std::string nameOf(const testing::TestParamInfo<Picture>& info)
{
    std::string name = info.param.path.substr(info.param.path.rfind('/') + 1);
    return name;
}

// Little-endian, as bitmap headers are stored. Each byte goes through uint8_t because a plain char
// may be signed, and 0xFF would then set all the higher bits too. The top byte is widened before
// its shift so that values from 128 up do not overflow an int. The caller makes sure that four
// bytes exist at the offset.
std::uint32_t u32(const QByteArray& b, int at)
{
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

std::int32_t s32(const QByteArray& b, int at)
{
    return static_cast<std::int32_t>(u32(b, at));
}

unsigned u16(const QByteArray& b, int at)
{
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8;
}

// ---- every picture: its file header as stored ----

class StoredBitmap : public testing::TestWithParam<Picture> {};

TEST_P(StoredBitmap, IsAnUncompressedBottomUpBitmapOfItsSizeAndDepth)
{
    const Picture& p = GetParam();
    QFile file(QString::fromStdString(p.path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << p.path << " is not carried";
    const QByteArray b = file.readAll();
    // 14 bytes of file header and 40 of info header. This has to stop the test, because the reads
    // below index into those bytes.
    ASSERT_GE(b.size(), 54);
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    EXPECT_EQ(u32(b, 14), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(s32(b, 18), p.width);
    EXPECT_EQ(s32(b, 22), p.height) << "a positive height: rows stored bottom-up";
    EXPECT_EQ(u16(b, 28), static_cast<unsigned>(p.bitsPerPixel));
    EXPECT_EQ(u32(b, 30), 0u) << "no compression";

    const std::uint32_t pixels = u32(b, 10);
    // Rows are padded to a multiple of four bytes: 30 pixels at 24 bits are 720 bits, (720 + 31) /
    // 32 = 23 words, so 92 bytes for 90 bytes of colour.
    const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(p.width) * p.bitsPerPixel + 31) / 32) * 4;
    if (p.bitsPerPixel == 24) {
        EXPECT_EQ(pixels, 54u) << "no colour table";
    } else {
        // A stored count of 0 stands for the full table, 16 colours at 4 bits or 256 at 8. Each
        // entry takes four bytes, so a full 8-bit table puts the pixels at 54 + 1024 = 1078.
        const std::uint32_t used = u32(b, 46) ? u32(b, 46) : (1u << p.bitsPerPixel);
        EXPECT_GE(used, 2u);
        EXPECT_LE(used, 1u << p.bitsPerPixel);
        EXPECT_EQ(pixels, 54u + 4 * used) << "its own colour table";
    }
    // Equality rules out both a cut-off file and extra bytes at the end: a 30 by 30 picture at 24
    // bits is 54 + 92 * 30 = 2814 bytes.
    EXPECT_EQ(static_cast<std::uint32_t>(b.size()), pixels + rowBytes * static_cast<std::uint32_t>(p.height));

    const QImage image(QString::fromStdString(p.path));
    EXPECT_EQ(image.size(), QSize(p.width, p.height));
}

INSTANTIATE_TEST_SUITE_P(Pictures, StoredBitmap, testing::ValuesIn(allPictures()), nameOf);

TEST(Logo, HasWhiteAroundIt)
{
    // The About box makes the colour of the bottom-left pixel transparent.
    const QImage logo(QStringLiteral(":/pictures/logo"));
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.pixel(0, logo.height() - 1), qRgb(255, 255, 255));
    EXPECT_EQ(logo.pixel(logo.width() - 1, 0), qRgb(255, 255, 255));
}

TEST(Icon, IsCarried)
{
    const QImage icon(QStringLiteral(":/icons/vantrell"));
    // A null image is 0 by 0 and would pass the comparison below.
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), icon.height());
}

TEST(Textures, AllEighteenDiffer)
{
    std::vector<QImage> seen;
    for (const Picture& p : textures()) {
        // The textures are stored at different depths, so they are brought to one format before
        // they are compared.
        const QImage image = QImage(QString::fromStdString(p.path)).convertToFormat(QImage::Format_RGB32);
        for (const QImage& other : seen)
            EXPECT_TRUE(image != other) << p.path << " repeats another texture";
        seen.push_back(image);
    }
}

// ---- sprite frames: the blue background ----

class SpriteFrame : public testing::TestWithParam<Picture> {
protected:
    // qRgb sets full alpha, as do the pixels of an RGB32 image, so whole values can be compared.
    static constexpr QRgb Blue = qRgb(0, 0, 255);

    void SetUp() override
    {
        frame = QImage(QString::fromStdString(GetParam().path)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(frame.isNull());
    }

    bool blue(int x, int y) const { return frame.pixel(x, y) == Blue; }

    QImage frame;
};

// Flood fill from the blue pixels on the four edges; any blue pixel it has not reached is
// enclosed.
TEST_P(SpriteFrame, EveryBluePixelIsBackgroundReachedFromTheEdge)
{
    // Blue shut in by the figure would let the scene show through it.
    const int w = frame.width();
    const int h = frame.height();
    std::vector<bool> reached(static_cast<std::size_t>(w * h), false);
    std::vector<std::pair<int, int>> todo;
    auto visit = [&](int x, int y) {
        // The bounds come first, since the pixel lookup and the index are valid only inside the
        // frame. Marking a pixel as it is pushed keeps it from being pushed twice, which also ends
        // the loop below.
        if (x < 0 || y < 0 || x >= w || y >= h || !blue(x, y) || reached[static_cast<std::size_t>(y * w + x)])
            return;
        reached[static_cast<std::size_t>(y * w + x)] = true;
        todo.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        // Only side neighbours count, so blue joined to the background just by a corner is
        // reported as enclosed.
        visit(x - 1, y);
        visit(x + 1, y);
        visit(x, y - 1);
        visit(x, y + 1);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (blue(x, y)) {
                EXPECT_TRUE(reached[static_cast<std::size_t>(y * w + x)]) << "enclosed blue at " << x << "," << y;
            }
}

TEST_P(SpriteFrame, FigureHasNoBluishFringe)
{
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb c = frame.pixel(x, y);
            if (c == Blue)
                continue;
            // Catches near misses of the background colour: (0, 0, 254) fails here, while the
            // exact blue was skipped above.
            EXPECT_FALSE(qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60)
                << "bluish pixel " << std::hex << c << " at " << std::dec << x << "," << y;
        }
}

TEST_P(SpriteFrame, FigureStandsOnTheBottomEdgeWithBackgroundAroundIt)
{
    // Rows run from top to bottom, so the last figure pixel seen gives the lowest row. With no
    // figure it stays -1 and both checks fail. A 30 by 30 frame needs more than 90 figure pixels
    // and one in row 27 or below.
    int lowest = -1;
    int figurePixels = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (!blue(x, y)) {
                lowest = y;
                ++figurePixels;
            }
    EXPECT_GT(figurePixels, frame.width() * frame.height() / 10) << "hardly any figure";
    EXPECT_GE(lowest, frame.height() - 3) << "the figure floats above the cell's bottom";
    // Transparent pictures take their mask colour from the bottom-left pixel.
    EXPECT_TRUE(blue(0, frame.height() - 1));
}

INSTANTIATE_TEST_SUITE_P(Sprites, SpriteFrame, testing::ValuesIn(spriteFrames()), nameOf);

} // namespace
