// Making mazes in the window: painting strokes, taking steps back, generating, exporting.

#include "dialogs/generate_dialog.h"
#include "scene/cells_crossed.h"
#include "support/forms_fixture.h"
#include "support/pictures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString Wall = QStringLiteral("ID_SIENA_001");
const QString Pathway = QStringLiteral("ID_TAKAS_001");

class MazeMaking : public FormsTest {
protected:
    // One move of the pointer with the left button held, however far it jumps.
    void dragTo(QPoint at)
    {
        QWidget* view = &window().Pictures().Screen;
        QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }

    std::vector<std::vector<std::int32_t>> grid()
    {
        std::vector<std::vector<std::int32_t>> cells(static_cast<std::size_t>(world().GridWidth));
        for (std::int32_t x = 0; x < world().GridWidth; ++x)
            cells[static_cast<std::size_t>(x)].assign(world().MazeGrid[x],
                                                      world().MazeGrid[x] + world().GridHeight);
        return cells;
    }

    int wallCount()
    {
        int walls = 0;
        for (std::int32_t x = 0; x < world().GridWidth; ++x)
            for (std::int32_t y = 0; y < world().GridHeight; ++y)
                walls += world().MazeGrid[x][y] == 1;
        return walls;
    }
};

// A press and one fast move across the picture: every cell the pointer crossed is a wall on the
// grid and on screen, and no other cell changed.
TEST_F(MazeMaking, AFastDragPaintsEveryCellItCrosses)
{
    const QPoint from = centre(1, 1);
    const QPoint to(19 * 30 + 4, 12 * 30 + 26);
    press(from);
    dragTo(to);
    release(to);

    const std::vector<CellIndex> crossed = CellsCrossed(from.x(), from.y(), to.x(), to.y(), 30);
    ASSERT_EQ(crossed.size(), 18u + 11u + 1u);
    for (const CellIndex& cell : crossed) {
        EXPECT_EQ(world().MazeGrid[cell.X][cell.Y], 1) << cell.X << "," << cell.Y;
        EXPECT_TRUE(CellShows(window().Pictures().Screen.Picture(), cell.X, cell.Y, Wall));
    }
    EXPECT_EQ(wallCount(), static_cast<int>(crossed.size()));

    // After the release, moves paint nothing.
    dragTo(centre(5, 12));
    EXPECT_EQ(world().MazeGrid[5][12], 0);
}

TEST_F(MazeMaking, AStrokeFromAWallPaintsPathway)
{
    for (int x = 2; x <= 8; ++x)
        world().MazeGrid[x][4] = 1;
    world().MazeGrid[5][4] = 2; // a code only files bring; the stroke makes it pathway too
    press(centre(2, 4));
    dragTo(centre(8, 4));
    release(centre(8, 4));
    for (int x = 2; x <= 8; ++x)
        EXPECT_EQ(world().MazeGrid[x][4], 0) << x;
}

TEST_F(MazeMaking, ADragLeavingThePicturePaintsOnlyWhatIsShown)
{
    press(centre(20, 15));
    dragTo(QPoint(900, 15 * 30 + 15));
    release(QPoint(900, 15 * 30 + 15));
    EXPECT_EQ(world().MazeGrid[21][15], 1) << "the last column shows in part";
    for (int x = 22; x < 32; ++x)
        EXPECT_EQ(world().MazeGrid[x][15], 0) << x;
}

TEST_F(MazeMaking, OneUndoTakesBackAWholeStrokeAndRedoPaintsItAgain)
{
    press(centre(3, 3));
    release(centre(3, 3));
    const auto afterClick = grid();
    press(centre(1, 6));
    dragTo(centre(4, 6));
    dragTo(centre(4, 9));
    release(centre(4, 9));
    const auto afterStroke = grid();
    ASSERT_EQ(wallCount(), 1 + 7);

    item("MenuUndo")->trigger();
    EXPECT_EQ(grid(), afterClick);
    EXPECT_TRUE(CellShows(window().Pictures().Screen.Picture(), 4, 9, Pathway));
    item("MenuRedo")->trigger();
    EXPECT_EQ(grid(), afterStroke);
    EXPECT_TRUE(CellShows(window().Pictures().Screen.Picture(), 4, 9, Wall));

    item("MenuUndo")->trigger();
    item("MenuUndo")->trigger();
    EXPECT_EQ(wallCount(), 0);
    EXPECT_FALSE(item("MenuUndo")->isEnabled());
    EXPECT_TRUE(item("MenuRedo")->isEnabled());
}

TEST_F(MazeMaking, NewAndGenerateAreStepsThatUndoTakesBack)
{
    press(centre(6, 6));
    release(centre(6, 6));
    const auto drawn = grid();

    item("MenuNaujas")->trigger();
    EXPECT_EQ(wallCount(), 0);
    window().Editor().GenerateAccepted({15, 9, 7, 0});
    EXPECT_EQ(world().GridWidth, 15);
    EXPECT_EQ(world().GridHeight, 9);
    const auto generated = grid();

    item("MenuUndo")->trigger(); // the generated maze
    EXPECT_EQ(world().GridWidth, 32);
    EXPECT_EQ(wallCount(), 0);
    item("MenuUndo")->trigger(); // New
    EXPECT_EQ(grid(), drawn);
    EXPECT_TRUE(CellShows(window().Pictures().Screen.Picture(), 6, 6, Wall));
    item("MenuRedo")->trigger();
    item("MenuRedo")->trigger();
    EXPECT_EQ(grid(), generated);
    EXPECT_TRUE(CellShows(window().Pictures().Screen.Picture(), 0, 0, Wall));
}

TEST_F(MazeMaking, StepsBackReturnToTheMapEditor)
{
    press(centre(6, 6));
    release(centre(6, 6));
    item("MenuVantrell")->trigger();
    ASSERT_EQ(world().InteractionMode, -1);
    item("MenuUndo")->trigger();
    EXPECT_EQ(world().InteractionMode, 1);
    EXPECT_TRUE(item("menuZemelapioRedaktorius")->isChecked());
    EXPECT_EQ(world().MazeGrid[6][6], 0);
}

TEST_F(MazeMaking, AGeneratedMazeReplacesTheMazeAsNewDoes)
{
    item("MenuVantrell")->trigger();
    window().Editor().GenerateAccepted({21, 14, 3, 20});
    EXPECT_EQ(world().InteractionMode, 1);
    EXPECT_TRUE(item("menuZemelapioRedaktorius")->isChecked());
    for (int x = 0; x < 21; ++x) {
        EXPECT_EQ(world().MazeGrid[x][0], 1);
        EXPECT_EQ(world().MazeGrid[x][13], 1);
    }
    for (int x = 0; x < 21; ++x)
        for (int y = 0; y < 14; ++y)
            EXPECT_TRUE(CellShows(window().Pictures().Screen.Picture(), x, y,
                                  world().MazeGrid[x][y] == 1 ? Wall : Pathway));
}

// The export holds the maze picture, with the red route but without the sprites on screen.
TEST_F(MazeMaking, TheExportedPictureIsTheMazePicture)
{
    world().MazeGrid[4][2] = 1;
    window().RedrawMaze();
    item("MenuVantrell")->trigger();
    press(centre(2, 2));
    press(centre(6, 2));
    for (int tick = 0; tick < 200 && !world().PathDrawn; ++tick)
        window().Timer1Timer();
    ASSERT_TRUE(world().PathDrawn);
    window().Timer1Timer(); // the spinner and the carrot are on screen now

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("maze.png"));
    window().Files().ExportPicture(path);
    const QImage exported(path);
    ASSERT_FALSE(exported.isNull());
    EXPECT_EQ(opaque(exported), opaque(window().Pictures().Maze));
    EXPECT_NE(opaque(exported), opaque(window().Pictures().Screen.Picture()));
}

// A maze smaller than the picture is exported at its own size, without the blank band, with its
// route when one is drawn.
TEST_F(MazeMaking, TheExportOfASmallMazeLeavesOutTheBlankBand)
{
    window().Editor().GenerateAccepted(MazeRecipe{21, 10, 5, 0, 20});
    ASSERT_EQ(world().GridWidth, 21);
    ASSERT_EQ(world().GridHeight, 10);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("small.png"));
    window().Files().ExportPicture(path);
    const QImage exported(path);
    ASSERT_EQ(exported.size(), QSize(630, 300));
    EXPECT_EQ(opaque(exported), opaque(window().Pictures().Maze.copy(0, 0, 630, 300)));
}

TEST_F(MazeMaking, AnExportThatCannotBeWrittenSaysSo)
{
    EXPECT_THROW(window().Files().ExportPicture(QStringLiteral("/nonexistent-folder/maze.png")),
                 std::runtime_error);
}

TEST_F(MazeMaking, TheGenerateDialogOffersTheLastSizeAndANewSeed)
{
    GenerateMazeDialog dialog(&window());
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.WidthSpinBox->value(), 30);
        EXPECT_EQ(dialog.HeightSpinBox->value(), 20);
        EXPECT_EQ(dialog.LoopsSpinBox->value(), 10);
        EXPECT_EQ(dialog.OpenSpinBox->value(), 35);
        dialog.SeedEdit->setText(QStringLiteral("18446744073709551616")); // one past 64 bits
        EXPECT_FALSE(dialog.OKButton->isEnabled());
        dialog.SeedEdit->setText(QStringLiteral("18446744073709551615"));
        EXPECT_TRUE(dialog.OKButton->isEnabled());
        dialog.OpenSpinBox->setValue(45);
        dialog.OKButton->click();
    });
    const std::optional<MazeRecipe> recipe = dialog.Ask({30, 20, 5, 10, 35});
    ASSERT_TRUE(recipe.has_value());
    EXPECT_EQ(recipe->Seed, 18446744073709551615u);
    EXPECT_EQ(recipe->Width, 30);
    EXPECT_EQ(recipe->LoopPercent, 10);
    EXPECT_EQ(recipe->OpenPercent, 45);

    QTimer::singleShot(0, &dialog, [&] { dialog.CancelButton->click(); });
    EXPECT_FALSE(dialog.Ask({30, 20, 5, 10, 35}).has_value());
}

// The first proposal is the maze for a lesson: the part the search covers, with open spaces.
TEST_F(MazeMaking, TheFirstProposalIsTheSearchRegionWithOpenSpaces)
{
    QTimer::singleShot(0, &testScope, [&] {
        auto* dialog = window().findChild<GenerateMazeDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->WidthSpinBox->value(), world().MaxCellX + 1);
        EXPECT_EQ(dialog->HeightSpinBox->value(), world().MaxCellY + 1);
        EXPECT_EQ(dialog->LoopsSpinBox->value(), MazeRecipe{}.LoopPercent);
        EXPECT_EQ(dialog->OpenSpinBox->value(), MazeRecipe{}.OpenPercent);
        EXPECT_GT(dialog->OpenSpinBox->value(), 0);
        dialog->CancelButton->click();
    });
    item("MenuGenerateMaze")->trigger();
    EXPECT_EQ(world().GridWidth, 32) << "cancelled: the maze stays";
}

// Where the text cursor of a line edit stands, in the field's own pixels.
int cursorAt(const QLineEdit& field)
{
    return field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// New proposes seeds short enough to write on the board; the longest seed still goes in and
// shows whole, without scrolling.
TEST_F(MazeMaking, NewProposesShortSeedsAndTheFieldShowsAnySeedWhole)
{
    GenerateMazeDialog dialog(&window());
    QStringList seeds;
    for (int i = 0; i < 50; ++i) {
        dialog.NewSeedButton->click();
        const QString seed = dialog.SeedEdit->text();
        EXPECT_LE(seed.size(), 6) << seed.toStdString();
        EXPECT_TRUE(dialog.Recipe().has_value()) << seed.toStdString();
        seeds.append(seed);
    }
    seeds.removeDuplicates();
    EXPECT_GT(seeds.size(), 1);

    dialog.show();
    const QString longest = QStringLiteral("18446744073709551615");
    dialog.SeedEdit->setText(longest);
    ASSERT_EQ(dialog.Recipe()->Seed, 18446744073709551615u);
    // A field too narrow scrolls its text to keep the cursor in sight: the cursor at the end then
    // stands less than the text's width from where it stands at the start.
    dialog.SeedEdit->setCursorPosition(0);
    dialog.SeedEdit->grab();
    const int start = cursorAt(*dialog.SeedEdit);
    dialog.SeedEdit->setCursorPosition(static_cast<int>(longest.size()));
    dialog.SeedEdit->grab();
    const int end = cursorAt(*dialog.SeedEdit);
    EXPECT_EQ(end - start, dialog.SeedEdit->fontMetrics().horizontalAdvance(longest));
    EXPECT_LE(dialog.SeedEdit->geometry().right(), dialog.NewSeedButton->geometry().left());
    EXPECT_LE(dialog.NewSeedButton->geometry().right(), dialog.width());
}

// The size boxes stop at their ends instead of wrapping round, and say how far they go.
TEST_F(MazeMaking, TheGenerateDialogsBoxesStopAtTheirEnds)
{
    GenerateMazeDialog dialog(&window());
    for (QSpinBox* box : {dialog.WidthSpinBox, dialog.HeightSpinBox}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->minimum(), 1);
        EXPECT_TRUE(box->toolTip().contains(QString::number(box->maximum())));
        box->setValue(box->maximum());
        box->stepUp();
        EXPECT_EQ(box->value(), box->maximum());
        box->setValue(box->minimum());
        box->stepDown();
        EXPECT_EQ(box->value(), box->minimum());
    }
    EXPECT_TRUE(GridSizeFits(dialog.WidthSpinBox->maximum(), dialog.HeightSpinBox->maximum()));
    EXPECT_EQ(dialog.LoopsSpinBox->maximum(), MaxLoopPercent);
    EXPECT_EQ(dialog.OpenSpinBox->maximum(), MaxOpenPercent);
    EXPECT_FALSE(dialog.OpenSpinBox->toolTip().isEmpty());
}

} // namespace
