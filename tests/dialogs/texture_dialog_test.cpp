// The texture dialog: thumbnails and previews, and what "OK", "Cancel" and the close button do to
// the main window's textures and picture.

#include "support/forms_fixture.h"
#include "support/pictures.h"

#include <QTest>

#include <functional>
#include <vector>

namespace {

using Cell = std::pair<int, int>;

// Checks the texture dialog against the main window by comparing numbers and whole pictures.
// Showing a hidden dialog loads the texture numbers in use as its choice and fills the two
// previews; clicking a thumbnail alters the choice and its preview alone. OK hands both numbers to
// the world, renews the tiles and composes the maze again, while Cancel and the close button leave
// the window untouched. The fixture finds thumbnails by object name, puts walls straight into the
// grid and compares the cells shown with the texture expected on each.
QString wallName(int number)
{
    // Two fixed zeros and one digit: 3 gives ID_SIENA_003. Only numbers 1 to 9 fit this form; 10
    // would give four digits.
    return QStringLiteral("ID_SIENA_00%1").arg(number);
}

QString pathwayName(int number)
{
    return QStringLiteral("ID_TAKAS_00%1").arg(number);
}

bool containsRed(const QImage& picture)
{
    // qRgb carries full alpha and pixel() returns the alpha too, so the comparison needs a picture
    // without transparency.
    const QImage shown = opaque(picture);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) == qRgb(255, 0, 0))
                return true;
    return false;
}

class TextureDialog : public FormsTest {
protected:
    TTeksturuForm& dialog() { return *TeksturuForm; }

    PictureBox* wallImage(int number)
    {
        // Null when no child has that name, which is why the thumbnail test asserts the pointers
        // before using them.
        return dialog().findChild<PictureBox*>(QStringLiteral("Siena%1Image").arg(number));
    }

    PictureBox* pathwayImage(int number)
    {
        return dialog().findChild<PictureBox*>(QStringLiteral("Kelias%1Image").arg(number));
    }

    // Clicks a thumbnail the way the user does: on its page, brought to the front first.
    void click(PictureBox* image)
    {
        dialog().PageControl1->setCurrentWidget(image->parentWidget());
        QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
    }

    // Walls on the given cells of the maze in use, composed into the picture.
    void buildWalls(const std::vector<Cell>& walls)
    {
        for (const auto& [x, y] : walls)
            world().MazeGrid[x][y] = 1;
        // Writing the grid does not touch the picture, so without this call the new walls would
        // not show.
        window().RedrawMaze();
    }

    // Every cell the picture shows holds the wall texture on the walls and the pathway texture
    // elsewhere.
    void expectMazeShows(int wallTexture, int pathwayTexture)
    {
        const QImage& picture = window().Pictures().Screen.Picture();
        for (int x = 0; x * 30 < picture.width(); ++x)
            for (int y = 0; y * 30 < picture.height(); ++y) {
                const bool wall = world().MazeGrid[x][y] == 1;
                EXPECT_TRUE(CellShows(picture, x, y, wall ? wallName(wallTexture) : pathwayName(pathwayTexture)))
                    << "cell " << x << "," << y;
            }
    }
};

TEST_F(TextureDialog, ThumbnailsHoldTheNineTexturesOfTheirPageInOrder)
{
    for (int number = 1; number <= 9; ++number) {
        SCOPED_TRACE(number);
        ASSERT_NE(wallImage(number), nullptr);
        ASSERT_NE(pathwayImage(number), nullptr);
        EXPECT_EQ(opaque(wallImage(number)->Picture()), opaque(LoadBitmapResource(wallName(number))));
        EXPECT_EQ(opaque(pathwayImage(number)->Picture()), opaque(LoadBitmapResource(pathwayName(number))));
        EXPECT_EQ(wallImage(number)->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(pathwayImage(number)->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(wallImage(number)->parentWidget(), dialog().TabSheet1);
        EXPECT_EQ(pathwayImage(number)->parentWidget(), dialog().TabSheet2);
    }
    EXPECT_TRUE(dialog().PasirinktaSienaImage->Picture().isNull());
    EXPECT_TRUE(dialog().PasirinktasKeliasImage->Picture().isNull());
    // No showing has happened yet, so there is neither a preview nor a choice.
    EXPECT_EQ(dialog().ChosenWallTexture, 0);
    EXPECT_EQ(dialog().ChosenPathwayTexture, 0);
}

TEST_F(TextureDialog, OpeningPreviewsTheTexturesInUseAndChangesNothing)
{
    buildWalls({{1, 1}, {2, 1}});
    for (const Cell& textures : {Cell{1, 1}, Cell{4, 6}}) {
        SCOPED_TRACE(testing::Message() << textures.first << "/" << textures.second);
        world().WallTexture = textures.first;
        world().PathwayTexture = textures.second;
        window().LoadTextures();
        window().RedrawMaze();
        const QImage wallTile = window().Pictures().WallTile;
        const QImage pathwayTile = window().Pictures().PathwayTile;
        const QImage picture = window().Pictures().Screen.Picture();

        dialog().Show();
        EXPECT_EQ(dialog().PasirinktaSienaImage->Picture(), wallTile);
        EXPECT_EQ(dialog().PasirinktasKeliasImage->Picture(), pathwayTile);
        EXPECT_EQ(dialog().ChosenWallTexture, textures.first);
        EXPECT_EQ(dialog().ChosenPathwayTexture, textures.second);
        EXPECT_EQ(world().WallTexture, textures.first);
        EXPECT_EQ(world().PathwayTexture, textures.second);
        EXPECT_EQ(window().Pictures().WallTile, wallTile);
        EXPECT_EQ(window().Pictures().PathwayTile, pathwayTile);
        EXPECT_EQ(window().Pictures().Screen.Picture(), picture);
        dialog().close();
    }
}

TEST_F(TextureDialog, ClickingThumbnailsChangesOnlyTheChoiceAndThePreviews)
{
    buildWalls({{3, 3}});
    const QImage picture = window().Pictures().Screen.Picture();
    dialog().Show();
    click(wallImage(3));
    click(pathwayImage(7));
    click(wallImage(8));

    EXPECT_EQ(dialog().ChosenWallTexture, 8);
    EXPECT_EQ(dialog().ChosenPathwayTexture, 7);
    EXPECT_EQ(opaque(dialog().PasirinktaSienaImage->Picture()), opaque(LoadBitmapResource(wallName(8))));
    EXPECT_EQ(opaque(dialog().PasirinktasKeliasImage->Picture()), opaque(LoadBitmapResource(pathwayName(7))));
    EXPECT_EQ(world().WallTexture, 1);
    EXPECT_EQ(world().PathwayTexture, 1);
    EXPECT_EQ(window().Pictures().Screen.Picture(), picture);
}

TEST_F(TextureDialog, OkWithNothingClickedKeepsTextureOneAndComposesTheMazeAfresh)
{
    struct Case {
        const char* name;
        bool shownFirst;
        std::int32_t numbers; // what OK hands to the main window
    };
    // Without a showing the choice is still the dialog's 0, which stands for texture 1.
    for (const Case c : {Case{"never shown", false, 0}, Case{"shown", true, 1}}) {
        SCOPED_TRACE(c.name);
        world().WallTexture = 1; // the numbers at start
        world().PathwayTexture = 1;
        // A wall the picture does not show yet: only a new composition brings it in.
        world().MazeGrid[2][3] = world().MazeGrid[2][3] == 1 ? 0 : 1;
        ASSERT_FALSE(CellShows(window().Pictures().Screen.Picture(), 2, 3,
                               world().MazeGrid[2][3] == 1 ? wallName(1) : pathwayName(1)));
        if (c.shownFirst)
            dialog().Show();
        dialog().OKButton->click();

        EXPECT_FALSE(dialog().isVisible());
        EXPECT_EQ(world().WallTexture, c.numbers);
        EXPECT_EQ(world().PathwayTexture, c.numbers);
        EXPECT_EQ(opaque(window().Pictures().WallTile), opaque(LoadBitmapResource(wallName(1))));
        EXPECT_EQ(opaque(window().Pictures().PathwayTile), opaque(LoadBitmapResource(pathwayName(1))));
        expectMazeShows(1, 1);
    }
}

TEST_F(TextureDialog, WallTextureThreeChangesOnlyTheWallCells)
{
    buildWalls({{0, 0}, {5, 2}, {6, 2}, {20, 15}});
    dialog().Show();
    click(wallImage(3));
    // OK hands over both numbers; the pathway's is still the 1 loaded by Show, as no pathway was
    // clicked.
    dialog().OKButton->click();

    EXPECT_EQ(world().WallTexture, 3);
    EXPECT_EQ(world().PathwayTexture, 1);
    expectMazeShows(3, 1);
}

TEST_F(TextureDialog, CancelAndTheCloseButtonLeaveTheMainWindowAsItWas)
{
    using Leave = std::function<void(TTeksturuForm&)>;
    struct Case {
        const char* name;
        Leave leave;
    };
    buildWalls({{1, 2}});
    const QImage wallTile = window().Pictures().WallTile;
    const QImage pathwayTile = window().Pictures().PathwayTile;
    const QImage picture = window().Pictures().Screen.Picture();
    const Case cases[] = {
        {"Cancel", [](TTeksturuForm& d) { d.CancelButton->click(); }},
        {"close button", [](TTeksturuForm& d) { d.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog().Show();
        click(wallImage(3));
        click(pathwayImage(5));
        c.leave(dialog());

        EXPECT_FALSE(dialog().isVisible());
        EXPECT_EQ(world().WallTexture, 1);
        EXPECT_EQ(world().PathwayTexture, 1);
        EXPECT_EQ(window().Pictures().WallTile, wallTile);
        EXPECT_EQ(window().Pictures().PathwayTile, pathwayTile);
        EXPECT_EQ(window().Pictures().Screen.Picture(), picture);
    }

    // The choice left behind is not applied by a later "OK" without a click.
    dialog().Show();
    EXPECT_EQ(opaque(dialog().PasirinktaSienaImage->Picture()), opaque(LoadBitmapResource(wallName(1))));
    dialog().OKButton->click();
    EXPECT_EQ(world().WallTexture, 1);
    EXPECT_EQ(world().PathwayTexture, 1);
    expectMazeShows(1, 1);
}

TEST_F(TextureDialog, OkAfterTheRunnerArrivedTakesTheRouteOffThePicture)
{
    ASSERT_FALSE(containsRed(window().Pictures().Maze)) << "only the route is pure red";
    item("MenuVantrell")->trigger();
    pressCell(2, 2);
    pressCell(5, 2);
    window().Search().Timer().stop(); // the test drives the ticks itself
    while (!world().PathDrawn)
        window().Timer1Timer();
    ASSERT_TRUE(containsRed(window().Pictures().Screen.Picture()));

    dialog().Show();
    dialog().OKButton->click();
    EXPECT_FALSE(containsRed(window().Pictures().Screen.Picture()));
    EXPECT_FALSE(containsRed(window().Pictures().Maze));
    expectMazeShows(1, 1);

    // Later ticks draw the sprites again, never the route of the finished walk.
    window().Timer1Timer();
    window().Timer1Timer();
    EXPECT_FALSE(containsRed(window().Pictures().Maze));
}

TEST_F(TextureDialog, ShowingAVisibleDialogAgainKeepsTheChoiceLastClicked)
{
    dialog().Show();
    click(wallImage(3));
    dialog().Show();
    EXPECT_EQ(dialog().ChosenWallTexture, 3);
    EXPECT_EQ(opaque(dialog().PasirinktaSienaImage->Picture()), opaque(LoadBitmapResource(wallName(3))));

    dialog().close();
    dialog().Show();
    EXPECT_EQ(dialog().ChosenWallTexture, 1);
    EXPECT_EQ(dialog().PasirinktaSienaImage->Picture(), window().Pictures().WallTile);
}

} // namespace
