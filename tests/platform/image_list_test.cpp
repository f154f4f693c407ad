// ImageList: frames loaded by resource name in order, pure blue left out when drawn.

#include "platform/image_list.h"
#include "platform/resource_bitmap.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks sprite frames against the bitmap resources they come from, first as stored in the list
// and then as drawn onto a plain scene. The parameterized tests run once for each entry of the
// sprite table: they load its frames by numbered name and compare pixel by pixel, with blue
// expected to be transparent. The remaining tests cover frame indexes out of range, a resource
// name that does not exist, and the pixel format of loaded textures.
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Scene = qRgb(12, 160, 40);

struct SpriteList {
    const char* family; // resource names are family + 001, 002, ...
    int width;
    int height;
    int frames;
};

const SpriteList Lists[] = {
    {"ID_SMALL_TIVVEL_RUNNING_", 30, 30, 4},
    {"ID_SMALL_TIVVEL_SPINNING_", 30, 41, 9},
    {"ID_MORKIUKAS_", 30, 45, 7},
    {"ID_BIG_TIVVEL_RUNNING_", 101, 80, 4},
};

// GoogleTest finds this overload by argument lookup and prints the family name for a failing
// parameter instead of the struct's raw bytes.
void PrintTo(const SpriteList& list, std::ostream* os)
{
    *os << list.family;
}

QString resourceName(const SpriteList& list, int frame)
{
    // Frames count from 0 but names from 001, padded to three digits: frame 8 of the spinning list
    // is ID_SMALL_TIVVEL_SPINNING_009.
    return QStringLiteral("%1%2").arg(QLatin1String(list.family)).arg(frame + 1, 3, 10, QLatin1Char('0'));
}

ImageList load(const SpriteList& list)
{
    ImageList images(list.width, list.height);
    // The result of each load is not looked at here; a frame that failed to load shows up as a
    // wrong Count() in the test of the frame order.
    for (int frame = 0; frame < list.frames; ++frame)
        images.ResInstLoad(resourceName(list, frame));
    return images;
}

QImage filledScene(int width, int height)
{
    QImage scene(width, height, QImage::Format_RGB32);
    scene.fill(Scene);
    return scene;
}

// What drawing `bitmap` at `at` onto the plain scene must give at (x, y); `covered` is the area
// the list says the draw covers, which partial repaints rely on.
QRgb expectedPixel(const QImage& bitmap, const QRect& covered, QPoint at, int x, int y)
{
    // With the sprite at (-11, -15), scene pixel (0, 0) falls on sprite pixel (11, 15). The area
    // check must come before the lookup, since a point outside the bitmap has no pixel to read.
    const QPoint inFrame(x - at.x(), y - at.y());
    if (!covered.contains(x, y))
        return Scene;
    // Blue carries full alpha, so the alpha byte is forced to 255 before the two are compared.
    const QRgb c = bitmap.pixel(inFrame) | 0xff000000u;
    return c == Blue ? Scene : c;
}

class SpriteLists : public testing::TestWithParam<SpriteList> {};

TEST_P(SpriteLists, HoldTheirFramesInResourceOrder)
{
    const SpriteList& list = GetParam();
    const ImageList images = load(list);
    ASSERT_EQ(images.Count(), list.frames);
    EXPECT_EQ(images.FrameSize(), QSize(list.width, list.height));

    for (int frame = 0; frame < list.frames; ++frame) {
        const QImage bitmap = LoadBitmapResource(resourceName(list, frame)).convertToFormat(QImage::Format_RGB32);
        const QImage& stored = images.Frame(frame);
        EXPECT_EQ(stored.format(), QImage::Format_ARGB32_Premultiplied);
        // This must stop the test on a mismatch, because the loops below use the bitmap's
        // coordinates to read the stored frame.
        ASSERT_EQ(stored.size(), bitmap.size());
        int differences = 0;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x) {
                const QRgb source = bitmap.pixel(x, y);
                // A left-out pixel is stored as all zeros, fully transparent. An opaque one reads
                // back unchanged, since premultiplying by full alpha alters nothing.
                const QRgb wanted = source == Blue ? 0u : source;
                differences += stored.pixel(x, y) != wanted;
            }
        EXPECT_EQ(differences, 0) << "frame " << frame << " is not " << resourceName(list, frame).toStdString();
    }
}

TEST_P(SpriteLists, DrawLeavesTheSceneBehindBlueAndCoversItElsewhere)
{
    const SpriteList& list = GetParam();
    const ImageList images = load(list);
    // Inside the scene, and cut by its top-left and bottom-right corners.
    const QPoint places[] = {{7, 5}, {-11, -15}, {150 - list.width / 2, 120 - list.height / 2}};
    for (int frame : {0, list.frames - 1}) {
        const QImage bitmap = LoadBitmapResource(resourceName(list, frame));
        for (const QPoint at : places) {
            const QRect covered = images.FrameRect(at.x(), at.y());
            QImage scene = filledScene(150, 120);
            {
                // The painter's block ends before the scene is read, so that painting on the image
                // is finished by then.
                QPainter painter(&scene);
                images.Draw(painter, at.x(), at.y(), frame);
            }
            int wrong = 0;
            for (int y = 0; y < scene.height(); ++y)
                for (int x = 0; x < scene.width(); ++x)
                    wrong += (scene.pixel(x, y) | 0xff000000u) != expectedPixel(bitmap, covered, at, x, y);
            EXPECT_EQ(wrong, 0) << "frame " << frame << " at " << at.x() << "," << at.y();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sprites, SpriteLists, testing::ValuesIn(Lists),
                         [](const testing::TestParamInfo<SpriteList>& tested) {
                             std::string name = tested.param.family;
                             name.pop_back();
                             return name;
                         });

TEST(ImageList, DrawsNothingForAnIndexOutsideTheList)
{
    const ImageList images = load(Lists[0]);
    // Count() is the nearest index past the end: with four frames loaded, 3 is the last one that
    // draws.
    for (int index : {-1, images.Count(), 100}) {
        QImage scene = filledScene(40, 40);
        {
            QPainter painter(&scene);
            images.Draw(painter, 0, 0, index);
        }
        EXPECT_TRUE(scene == filledScene(40, 40)) << "index " << index;
    }
}

TEST(ImageList, MissingPictureAddsNoFrame)
{
    ImageList images(30, 30);
    EXPECT_TRUE(images.ResInstLoad(QStringLiteral("ID_SMALL_TIVVEL_RUNNING_001")));
    EXPECT_FALSE(images.ResInstLoad(QStringLiteral("ID_NO_SUCH_PICTURE")));
    EXPECT_EQ(images.Count(), 1);
    EXPECT_TRUE(LoadBitmapResource(QStringLiteral("ID_NO_SUCH_PICTURE")).isNull());
}

TEST(LoadBitmapResource, KeepsTheStoredPixelFormat)
{
    // Textures keep their colour table, so the tile shows exactly the stored colours.
    EXPECT_EQ(LoadBitmapResource(QStringLiteral("ID_TAKAS_001")).format(), QImage::Format_Indexed8);
    EXPECT_EQ(LoadBitmapResource(QStringLiteral("ID_TAKAS_003")).size(), QSize(30, 30));
}

} // namespace
