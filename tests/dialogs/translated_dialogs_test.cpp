// The fixed-size windows in each language the program speaks: every label, button and check box
// shows its whole text inside its own area and inside the window, and the texts are the
// language's own.

#include "platform/languages.h"
#include "app/worksheet_printing.h"
#include "dialogs/generate_dialog.h"
#include "app/race_controller.h"
#include "dialogs/race_window.h"
#include "dialogs/search_report.h"
#include "dialogs/search_report_text.h"
#include "dialogs/search_steps_window.h"
#include "files/maze_text.h"
#include "maze/maze_generator.h"
#include "maze/terrain.h"
#include "search/frontier_explanation.h"
#include "search/path_search.h"
#include "search/search_explanation.h"
#include "platform/translated_wording.h"
#include "scene/replay_painting.h"
#include "support/case_name.h"
#include "support/forms_fixture.h"
#include "support/generated_worlds.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class TranslatedDialogs : public FormsTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        installed = InstallTranslations(*QCoreApplication::instance(), QLocale(QString::fromLatin1(GetParam())));
        FormsTest::SetUp(); // the forms take their texts as they are made
    }

    void TearDown() override
    {
        FormsTest::TearDown();
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    bool english() const { return QByteArray(GetParam()) == "en"; }

    // Names each control of the shown dialog whose text does not fit: a text wider than its
    // control (or, where it wraps, taller than its control at the control's width), or a control
    // reaching past the dialog.
    static QStringList cutTexts(QDialog& dialog)
    {
        QStringList cut;
        const auto check = [&](QWidget* control, const QString& text, QSize needed) {
            if (!control->isVisibleTo(&dialog) || text.isEmpty())
                return;
            const QRect area(control->mapTo(&dialog, QPoint(0, 0)), control->size());
            const QString name = control->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"');
            if (needed.width() > area.width() || needed.height() > area.height())
                cut.append(QStringLiteral("%1 needs %2 x %3, has %4 x %5")
                               .arg(name)
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(area.width())
                               .arg(area.height()));
            if (!dialog.rect().contains(area))
                cut.append(name + QStringLiteral(" reaches past the window"));
        };
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->wordWrap())
                check(label, label->text(), {0, label->heightForWidth(label->width())});
            else
                check(label, label->text(), {label->sizeHint().width(), linesHeight(*label)});
        }
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            check(box, box->text(), {box->sizeHint().width(), box->fontMetrics().height()});
        for (QToolButton* button : dialog.findChildren<QToolButton*>()) {
            const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            check(button, button->text(), {text.width() + 2 * frame, text.height()});
        }
        // A button's own size hint has the style's least width in it; what its text needs is the
        // text with the button's margins and frame on each side.
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            const QStyle& style = *button->style();
            const int sides = 2 * (style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                                   + style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
            const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            check(button, button->text(), {text.width() + sides, text.height()});
        }
        return cut;
    }

    // The height of a label's lines of text, without the leading below the last.
    static int linesHeight(const QLabel& label)
    {
        const QFontMetrics metrics = label.fontMetrics();
        return metrics.height() + static_cast<int>(label.text().count(QLatin1Char('\n'))) * metrics.lineSpacing();
    }

    bool installed = false;
};

TEST_P(TranslatedDialogs, TheProgramSpeaksTheLanguageAndEnglishInstallsNothing)
{
    EXPECT_EQ(installed, !english());
    EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty(), english());
    const QString settingsTitle = NustatymaiForm->windowTitle();
    const QString startPrompt = QCoreApplication::translate("TPagrindineForm", "Please choose the starting position.");
    if (english()) {
        EXPECT_EQ(settingsTitle, QStringLiteral("Program settings"));
        EXPECT_EQ(startPrompt, StartPrompt);
    } else {
        EXPECT_NE(settingsTitle, QStringLiteral("Program settings"));
        EXPECT_NE(startPrompt, StartPrompt);
    }
}

// Every fixed-size window, as each is first shown and, for the report, as it shows a search and a
// maze changed since.
TEST_P(TranslatedDialogs, EveryTextShowsWhole)
{
    GenerateMazeDialog generate(&window());
    struct Case {
        const char* name;
        std::function<QDialog&()> open;
    };
    const Case cases[] = {
        {"settings", [] () -> QDialog& { NustatymaiForm->Show(); return *NustatymaiForm; }},
        {"textures", [] () -> QDialog& { TeksturuForm->Show(); return *TeksturuForm; }},
        {"about", [] () -> QDialog& { ApieForma->Show(); return *ApieForma; }},
        {"generate", [&] () -> QDialog& { generate.show(); return generate; }},
        {"report before a search",
         [this] () -> QDialog& {
             item("MenuSearchReport")->trigger();
             return *window().Session().Report();
         }},
        {"report of a search",
         [this] () -> QDialog& {
             for (int y = 0; y <= 12; ++y)
                 world().MazeGrid[6][y] = 1;
             window().RedrawMaze();
             item("MenuVantrell")->trigger();
             pressCell(2, 2);
             pressCell(9, 2);
             return *window().Session().Report();
         }},
        {"report of a search on terrain, with the costs' columns",
         [this] () -> QDialog& {
             for (int x = 3; x <= 8; ++x)
                 EXPECT_TRUE(SetGround(world(), x, 2, Ground::Water));
             window().RedrawMaze();
             item("MenuVantrell")->trigger();
             pressCell(2, 2);
             pressCell(9, 2);
             return *window().Session().Report();
         }},
        {"report of a changed maze",
         [this] () -> QDialog& {
             item("menuZemelapioRedaktorius")->trigger();
             pressCell(1, 1);
             release(centre(1, 1));
             return *window().Session().Report();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog& dialog = c.open();
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(cutTexts(dialog).join(QLatin1Char('\n')).toStdString(), "");
    }
    EXPECT_TRUE(window().Session().Report()->HintLabel->isVisible());
    // The widest tables, with the costs' columns, keep every column in view.
    const SearchReportDialog& report = *window().Session().Report();
    EXPECT_EQ(report.Table->columnCount(), 8);
    EXPECT_EQ(report.Table->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(report.MethodTable->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(errorMessages.isEmpty()) << errorMessages.join(QLatin1Char('\n')).toStdString();
}

// The steps window keeps its size whatever it shows: every caption, figure line and button of
// searches on the example labyrinth, by each method, with and without a route, and on a generated
// maze whose loop elimination cuts out seven detours at once, shows whole (a long caption in an
// area grown for it, or scrolled to).
// The race window in the language: its title, the marks of a tie, a route's count and the race's
// end in the language's words, and every text whole at every race step, with or without a route.
TEST_P(TranslatedDialogs, TheRaceWindowSpeaksTheLanguageAndShowsEveryStepWhole)
{
    struct Words {
        const char* language;
        QString title;
        QString tie;   // greedy best-first's mark, tied with A*
        QString route; // a route of 3 moves
        QString ended; // the race's last step, of 7
    };
    using namespace Qt::StringLiterals;
    const std::vector<Words> table{
        {"en", u"Race the methods"_s, u"First to the destination, at step 5, tied with A*."_s,
         u"Its route, in red: 3 moves."_s, u"Race step 7 of 7: every method has finished."_s},
        {"de", u"Wettlauf der Methoden"_s, u"Als Erste am Ziel, bei Schritt 5, gleichauf mit A*."_s,
         u"Die Route (rot): 3 Schritte."_s, u"Wettlaufschritt 7 von 7: Alle Methoden sind fertig."_s},
        {"lt", u"Metodų lenktynės"_s, u"Pirmoji pasiekė tikslą, 5 žingsnyje, lygiai su: A*."_s,
         u"Maršrutas (raudonas): 3 žingsniai."_s, u"Lenktynių žingsnis 7 iš 7: visi metodai baigė."_s},
    };
    const Words& words = *std::find_if(table.begin(), table.end(),
                                       [](const Words& w) { return QByteArray(w.language) == GetParam(); });

    // A corridor searched from its second cell: greedy best-first and A* tie.
    for (int x = 0; x < world().GridWidth; ++x)
        for (int y = 0; y < world().GridHeight; ++y)
            world().MazeGrid[x][y] = (y == 0 && x < 5) ? 0 : 1;
    world().UseApriori = false;
    world().StartX = 1;
    world().GoalX = 4;
    window().RedrawMaze();
    window().Race().Show(&window());
    RaceWindow& race = *window().Race().Window();
    ASSERT_TRUE(race.isVisible());
    EXPECT_EQ(race.windowTitle(), words.title);
    race.PauseAction->trigger();
    const auto everyStepWhole = [&race] {
        while (race.Race()->Race().Position() > 0)
            race.StepBackAction->trigger();
        for (;;) {
            const QStringList cut = TranslatedDialogs::cutTexts(race);
            EXPECT_TRUE(cut.isEmpty()) << "race step " << race.Race()->Race().Position() << ": "
                                       << cut.join(QLatin1Char('\n')).toStdString();
            if (race.Race()->Race().AtEnd())
                return;
            race.StepAction->trigger();
        }
    };
    everyStepWhole();
    EXPECT_TRUE(race.PanelStatus(2).startsWith(words.tie)) << race.PanelStatus(2).toStdString();
    EXPECT_TRUE(race.PanelStatus(2).contains(words.route)) << race.PanelStatus(2).toStdString();
    EXPECT_EQ(race.StepLabel->text(), words.ended);

    // The labyrinth from corner to corner, and a maze without a route, in full.
    for (const char* name : {"labyrinth.txt", "no-route.txt"}) {
        SCOPED_TRACE(name);
        QFile file(QStringLiteral(VANTRELL_EXAMPLES_DIR "/") + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        ASSERT_EQ(ReadMazeText(world(), std::string_view(text.constData(), static_cast<std::size_t>(text.size()))).Status,
                  MazeReadStatus::Read);
        world().StartX = 0;
        world().StartY = 0;
        world().GoalX = 20;
        world().GoalY = 13;
        window().RedrawMaze();
        window().Race().Show(&window());
        race.PauseAction->trigger();
        everyStepWhole();
    }
}

TEST_P(TranslatedDialogs, TheStepsWindowShowsEveryStepWhole)
{
    item("MenuSearchSteps")->trigger();
    SearchStepsWindow& steps = *window().Steps().Window();
    ASSERT_TRUE(steps.isVisible());
    const auto cutTexts = [&steps](QDialog& dialog) {
        QStringList cut = TranslatedDialogs::cutTexts(dialog);
        const int beyond = steps.CaptionLabel->height() - steps.CaptionArea->viewport()->height();
        if (beyond > 0 && steps.CaptionArea->verticalScrollBar()->maximum() < beyond)
            cut.append(QStringLiteral("%1 pixels of the caption out of reach").arg(beyond));
        return cut;
    };
    TMazeWorld labyrinth;
    {
        QFile file(QStringLiteral(VANTRELL_EXAMPLES_DIR "/labyrinth.txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        ASSERT_EQ(ReadMazeText(labyrinth, std::string_view(text.constData(), static_cast<std::size_t>(text.size()))).Status,
                  MazeReadStatus::Read);
    }
    labyrinth.StartX = 12;
    labyrinth.StartY = 10;
    int shown = 0;
    for (const RoutePoint goal : {RoutePoint{16, 12}, RoutePoint{0, 13}}) {
        labyrinth.GoalX = goal.X;
        labyrinth.GoalY = goal.Y;
        for (const bool apriori : {false, true}) {
            labyrinth.UseApriori = apriori;
            SearchRecord record;
            record.KeepTriedMoves(true);
            FindPath(labyrinth, &record);
            const auto explanation = std::make_shared<const SearchExplanation>(record, TranslatedWording());
            for (std::int32_t position = 0; position <= explanation->Length(); ++position, ++shown) {
                steps.ShowStep(explanation, position);
                const QStringList cut = cutTexts(steps);
                ASSERT_TRUE(cut.isEmpty()) << "step " << position << ": " << cut.join(QLatin1Char('\n')).toStdString();
            }
        }
        for (const SearchMethod method : {SearchMethod::BreadthFirst, SearchMethod::GreedyBestFirst, SearchMethod::AStar}) {
            FrontierRecord record;
            RunFrontierSearch(labyrinth, method, &record);
            const auto explanation = std::make_shared<const FrontierExplanation>(record, TranslatedWording());
            for (std::int32_t position = 0; position <= explanation->Length(); ++position, ++shown) {
                steps.ShowFrontierStep(explanation, position);
                const QStringList cut = cutTexts(steps);
                ASSERT_TRUE(cut.isEmpty()) << "step " << position << ": " << cut.join(QLatin1Char('\n')).toStdString();
            }
        }
    }
    const auto open = GeneratedWorld(MazeRecipe{21, 14, 3, 0, 60}, {1, 1}, {19, 11});
    open->UseApriori = false;
    SearchRecord record;
    record.KeepTriedMoves(true);
    FindPath(*open, &record);
    const auto explanation = std::make_shared<const SearchExplanation>(record, TranslatedWording());
    for (std::int32_t position = 0; position <= explanation->Length(); ++position, ++shown) {
        steps.ShowStep(explanation, position);
        const QStringList cut = cutTexts(steps);
        ASSERT_TRUE(cut.isEmpty()) << "step " << position << ": " << cut.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_GT(shown, 1000);
}

// A greedy search's captions and list lines and the report's subject line name each cell in the
// language's notation and write each distance with its decimal mark; the report's copy keeps a
// column for each coordinate, for a spreadsheet in any language.
TEST_P(TranslatedDialogs, CellsAndDecimalsAreWrittenInTheLanguagesWay)
{
    struct Expected {
        const char* Language;
        const char* Joins;   // the third caption: the first cell the start puts on the list
        const char* Waiting; // that cell's line on the list
        const char* Subject;
    };
    static constexpr Expected expectations[] = {
        {"en", "2,3 joins the list, reached from 3,3: 9.85 from the destination in a straight line.",
         "2,3: 9.85 to go", "Maze: x   Start: 3,3   Destination: 11,7"},
        {"de", "(2|3) kommt in die Liste, erreicht von (3|3) aus: 9,85 in Luftlinie vom Ziel.", "(2|3): noch 9,85",
         "Labyrinth: x   Start: (3|3)   Ziel: (11|7)"},
        {"lt", "(2; 3) įdedamas į sąrašą, pasiektas iš (3; 3): iki tikslo tiesia linija 9,85.", "(2; 3): liko 9,85",
         "Labirintas: x   Pradžia: (3; 3)   Tikslas: (11; 7)"},
    };
    const auto* expected = std::find_if(std::begin(expectations), std::end(expectations), [](const Expected& e) {
        return QByteArray(e.Language) == GetParam();
    });
    ASSERT_NE(expected, std::end(expectations));
    // The wording writes numbers in the default locale, which --lang sets, as the window's start
    // does here.
    const QLocale before;
    SpeakLanguage(*QCoreApplication::instance(), QString::fromLatin1(GetParam()));

    const auto generated = GeneratedWorld(MazeRecipe{21, 14, 5, 0, 100}, {3, 3}, {11, 7});
    TMazeWorld& open = *generated;
    ASSERT_EQ(open.MazeGrid[3][3], 0);
    ASSERT_EQ(open.MazeGrid[11][7], 0);
    FrontierRecord record;
    RunFrontierSearch(open, SearchMethod::GreedyBestFirst, &record);
    const FrontierExplanation explanation(record, TranslatedWording());
    ASSERT_GE(explanation.Length(), 3);
    const std::vector<FrontierExplanation::Waiting> waiting = explanation.WaitingAt(3);
    ASSERT_FALSE(waiting.empty());
    const QString joins = QString::fromStdString(explanation.Captions()[2]);
    const QString line = QString::fromStdString(explanation.DescribeWaiting(waiting.front(), TranslatedWording()));
    const SearchReportSubject subject{QStringLiteral("x"), QPoint(3, 3), QPoint(11, 7)};
    const QString copied = ReportAsTabSeparatedText(SettingsComparison{}, 0, subject, false);
    QLocale::setDefault(before);

    EXPECT_EQ(joins.toStdString(), expected->Joins);
    EXPECT_EQ(line.toStdString(), expected->Waiting);
    EXPECT_EQ(SubjectLine(subject).toStdString(), expected->Subject);
    const QStringList lines = copied.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("\t3\t3"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("\t11\t7"))) << lines[2].toStdString();
}

// A fixed-size window's title shows whole in its title bar: the title in the title bar's bold
// font, with the room a window manager keeps beside it for the window's icon, its three buttons
// and the padding, is no wider than the window. (Openbox cut "Textureinstellungen" short in the
// 231-px texture window, and showed "Texture settings" whole.)
TEST_P(TranslatedDialogs, EveryWindowTitleFitsItsTitleBar)
{
    GenerateMazeDialog generate(&window());
    item("MenuSearchReport")->trigger();
    item("MenuSearchSteps")->trigger();
    const std::pair<const char*, QWidget*> windows[] = {
        {"settings", NustatymaiForm}, {"textures", TeksturuForm}, {"about", ApieForma}, {"generate", &generate},
        {"report", window().Session().Report()}, {"steps", window().Steps().Window()}};
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int decorations = 5 * (metrics.height() + 8); // the icon, three buttons and the padding: five squares
    for (const auto& [name, shown] : windows) {
        SCOPED_TRACE(name);
        shown->show();
        const QString title = shown->windowTitle();
        EXPECT_FALSE(title.isEmpty());
        EXPECT_LE(metrics.horizontalAdvance(title) + decorations, shown->width())
            << "\"" << title.toStdString() << "\" in a window " << shown->width() << " px wide";
    }
}

// The replay's legend holds its words and figures whole in every language, four-digit counts
// included: nothing is drawn past the box, and no ink touches its right edge. In English, at
// three-digit counts, the box keeps its least width.
TEST_P(TranslatedDialogs, TheReplayLegendHoldsItsTextWhole)
{
    struct Case {
        const char* name;
        std::function<QRect(QImage&)> draw;
        std::function<QSize()> size;
    };
    const ReplayLegend depthFirst(ReplayPaletteFor(window().Pictures().PathwayTile), SearchReplay::Kind::DepthFirst);
    const ReplayLegend frontier(ReplayPaletteFor(window().Pictures().PathwayTile), SearchReplay::Kind::Frontier);
    const auto depthFirstCase = [&](const char* name, ReplayFigures figures) {
        return Case{name, [&depthFirst, figures](QImage& picture) { return depthFirst.Draw(picture, {0, 0}, figures); },
                    [&depthFirst, figures] { return depthFirst.Size(figures); }};
    };
    // Steps, cells expanded, cells waiting.
    const auto frontierCase = [&](const char* name, std::array<std::int32_t, 3> shown) {
        const ReplayFigures figures{shown[0], shown[1], 0, shown[2]};
        return Case{name, [&frontier, figures](QImage& picture) { return frontier.Draw(picture, {0, 0}, figures); },
                    [&frontier, figures] { return frontier.Size(figures); }};
    };
    const Case cases[] = {
        depthFirstCase("depth-first, three digits", {333, 165, 133}),
        depthFirstCase("depth-first, four digits", {8888, 4888, 3888}),
        depthFirstCase("depth-first, six digits", {888888, 488888, 388888}),
        frontierCase("frontier, three digits", {333, 165, 133}),
        frontierCase("frontier, four digits", {8888, 4888, 3888}),
        frontierCase("frontier, six digits", {888888, 488888, 388888}),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture(600, 120, QImage::Format_RGB32);
        picture.fill(Qt::white);
        const QRect box = c.draw(picture);
        EXPECT_EQ(box.size(), c.size());
        const auto inked = [&](int x, int top, int bottom) {
            for (int y = top; y < bottom; ++y)
                if (qGray(picture.pixel(x, y)) < 140)
                    return true;
            return false;
        };
        for (int x = box.right() + 1; x < picture.width(); ++x)
            ASSERT_FALSE(inked(x, 0, picture.height())) << "drawn past the box at x = " << x;
        // Inside the border: the last columns before it, below the top edge and above the bottom.
        for (int x = box.right() - 4; x <= box.right() - 2; ++x)
            ASSERT_FALSE(inked(x, 3, box.bottom() - 2)) << "text reaches the box's edge at x = " << x;
    }
    if (english()) {
        EXPECT_EQ(depthFirst.Size(ReplayFigures{333, 165, 133}), ReplayLegendSize(SearchReplay::Kind::DepthFirst));
        EXPECT_EQ(frontier.Size(ReplayFigures{333, 165, 0, 133}), ReplayLegendSize(SearchReplay::Kind::Frontier));
    }
}

// The About box's logo carries its tagline in the language: the picture as it is in English, and
// otherwise changed only in the tagline's band, where the translated line stands whole, in the
// tagline's grey, over the rule.
TEST_P(TranslatedDialogs, TheLogosTaglineSpeaksTheLanguage)
{
    const QImage original = QImage(QStringLiteral(":/pictures/logo")).convertToFormat(QImage::Format_RGB32);
    const QImage shown = ApieForma->LogoImage->Picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), original.size());
    if (english()) {
        EXPECT_EQ(shown, original);
        return;
    }
    const QRect band(58, 42, original.width() - 62, 17);
    int changed = 0;
    int left = original.width();
    int right = -1;
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x) {
            if (shown.pixel(x, y) == original.pixel(x, y))
                continue;
            ++changed;
            ASSERT_TRUE(band.contains(x, y)) << "changed outside the tagline at " << x << "," << y;
            if (shown.pixel(x, y) == qRgb(92, 100, 94)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    EXPECT_GT(changed, 100);
    // The line's letters stand clear of the band's ends, so none is cut; the rule spans them.
    EXPECT_GT(left, band.left());
    EXPECT_LT(right, band.right());
    EXPECT_EQ(shown.pixel(left, 55), qRgb(156, 220, 104));
    EXPECT_EQ(shown.pixel(right, 55), qRgb(156, 220, 104));
}

// A counted text takes the language's form for the count: English its own two, German two,
// Lithuanian three (1, 21, ...; 2 to 9, 22, ...; 0, 10 to 20, ...).
TEST_P(TranslatedDialogs, CountedTextsTakeTheFormOfTheirCount)
{
    const char* one = "This is the destination: the route has 1 move.";
    const char* many = "This is the destination: the route has %1 moves.";
    const auto worded = [&](std::int64_t count) {
        return FillText(TranslatedWording().Counted("SearchExplanation", one, many, count), {std::to_string(count)});
    };
    const std::map<std::string, std::vector<std::string>> expected{
        {"en",
         {"This is the destination: the route has 1 move.", "This is the destination: the route has 3 moves.",
          "This is the destination: the route has 12 moves.", "This is the destination: the route has 21 moves."}},
        {"de",
         {"Das ist das Ziel: Die Route ist 1 Schritt lang.", "Das ist das Ziel: Die Route ist 3 Schritte lang.",
          "Das ist das Ziel: Die Route ist 12 Schritte lang.", "Das ist das Ziel: Die Route ist 21 Schritte lang."}},
        {"lt",
         {"Tai tikslas: maršrutą sudaro 1 žingsnis.", "Tai tikslas: maršrutą sudaro 3 žingsniai.",
          "Tai tikslas: maršrutą sudaro 12 žingsnių.", "Tai tikslas: maršrutą sudaro 21 žingsnis."}},
    };
    EXPECT_EQ((std::vector<std::string>{worded(1), worded(3), worded(12), worded(21)}), expected.at(GetParam()));
    // Qt's own %n texts of the window's.
    const QString route = QCoreApplication::translate("Worksheet", "Route length: %n moves", nullptr, 3);
    EXPECT_TRUE(route.contains(QLatin1String("3")));
    EXPECT_EQ(route == QStringLiteral("Route length: 3 moves"), english());
}

// The boxes of a file the window cannot take, in the window's language: a file of binary data
// opened, and a worksheet printed into a pipe.
TEST_P(TranslatedDialogs, FileRefusalsSpeakTheLanguage)
{
    const QTemporaryDir folder;
    const QString photo = QDir(folder.path()).filePath(QStringLiteral("photo.txt"));
    {
        QFile file(photo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\x89PNG\r\n\x1A\n\0\0", 10));
    }
    const QString pipe = QDir(folder.path()).filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const auto failureOf = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const std::runtime_error& error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    };
    const QString opened = failureOf([&] { window().FileOpen1Accept(photo); });
    const QString printed = failureOf([&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pipe);
        window().Worksheets().Print(printer, false);
    });
    const std::map<std::string, std::pair<QString, QString>> expected{
        {"en", {QStringLiteral("\"%1\" is not a maze file: it holds binary data at byte 7."),
                QStringLiteral("Cannot write file \"%1\": it is not a regular file.")}},
        {"de", {QStringLiteral("\u201E%1\u201C ist keine Labyrinthdatei: Sie enth\u00E4lt bei Byte 7 Bin\u00E4rdaten."),
                QStringLiteral("Datei kann nicht geschrieben werden \u201E%1\u201C: Es ist keine gew\u00F6hnliche Datei.")}},
        {"lt", {QStringLiteral("\u201E%1\u201C n\u0117ra labirinto failas: jame yra dvejetaini\u0173 duomen\u0173 (baitas Nr. 7)."),
                QStringLiteral("Nepavyksta \u012Fra\u0161yti failo \u201E%1\u201C: tai n\u0117ra \u012Fprastas failas.")}},
    };
    EXPECT_EQ(opened, expected.at(GetParam()).first.arg(photo));
    EXPECT_EQ(printed, expected.at(GetParam()).second.arg(pipe));
}

// Every counted text, at counts that take each form of each language: the form of 1; in German
// and English that of every other count, 0 included; in Lithuanian that of 1 also for 21, 101
// (not 11, 111), that of 2 for 2 to 9, 22, and a third for 0, 10 to 20, 111.
TEST_P(TranslatedDialogs, EveryCountedTextTakesTheFormOfEachCount)
{
    struct Counts {
        std::int64_t count;
        int form[3]; // in English, German, Lithuanian
    } const counts[] = {{0, {1, 1, 2}},  {1, {0, 0, 0}},  {2, {1, 1, 1}},   {5, {1, 1, 1}},   {10, {1, 1, 2}},
                        {11, {1, 1, 2}}, {12, {1, 1, 2}}, {21, {1, 1, 0}},  {22, {1, 1, 1}},  {101, {1, 1, 0}},
                        {111, {1, 1, 2}}};
    struct Text {
        const char* context;
        const char* one;  // English for 1
        const char* many; // the text the translators see
        // What each form says in English, German and Lithuanian, # standing for the count.
        std::vector<std::vector<const char*>> en, de, lt;
    } const texts[] = {
        {"SearchExplanation", "This is the destination: the route has 1 move.",
         "This is the destination: the route has %1 moves.",
         {{"has 1 move."}, {"has # moves."}}, {{"# Schritt lang"}, {"# Schritte lang"}},
         {{"# žingsnis."}, {"# žingsniai."}, {"# žingsnių."}}},
        {"SearchExplanation", "Loop elimination, pass %1: %2 is next to %3, so the cell between is cut out.",
         "Loop elimination, pass %1: %2 is next to %3, so the %4 cells between are cut out.",
         {{"the cell between is cut out"}, {"the # cells between are cut out"}},
         {{"wird # Feld dazwischen"}, {"werden # Felder dazwischen"}},
         {{"# langelis tarp jų iškerpamas"}, {"# langeliai tarp jų iškerpami"}, {"# langelių tarp jų iškerpama"}}},
        {"SearchExplanation", "%1 is next to %2 (1 cell between)", "%1 is next to %2 (%3 cells between)",
         {{"(1 cell between)"}, {"(# cells between)"}}, {{"(# Feld dazwischen)"}, {"(# Felder dazwischen)"}},
         {{"(tarp jų # langelis)"}, {"(tarp jų # langeliai)"}, {"(tarp jų # langelių)"}}},
        {"SearchExplanation", "Loop elimination, pass %1 cuts out nothing more: the route has 1 move.",
         "Loop elimination, pass %1 cuts out nothing more: the route has %2 moves.",
         {{"has 1 move."}, {"has # moves."}}, {{"# Schritt lang"}, {"# Schritte lang"}},
         {{"sudaro # žingsnis."}, {"sudaro # žingsniai."}, {"sudaro # žingsnių."}}},
        {"FrontierExplanation", "The route has 1 move, back from the destination through the cells each was reached from.",
         "The route has %1 moves, back from the destination through the cells each was reached from.",
         {{"has 1 move,"}, {"has # moves,"}}, {{"# Schritt lang"}, {"# Schritte lang"}},
         {{"# žingsnis –"}, {"# žingsniai –"}, {"# žingsnių –"}}},
        {"FrontierExplanation", "1 step", "%1 steps", {{"1 step"}, {"# steps"}}, {{"# Schritt"}, {"# Schritte"}},
         {{"# žingsnis"}, {"# žingsniai"}, {"# žingsnių"}}},
        {"MazeText", "1 row could not be read whole: line %2.", "%1 rows could not be read whole: lines %2.",
         {{"1 row could not be read whole: line #."}, {"# rows could not be read whole: lines #."}},
         {{"# Zeile konnte", ": Zeile #."}, {"# Zeilen konnten", ": Zeilen #."}},
         {{"# eilutės nepavyko perskaityti visos"}, {"# eilučių nepavyko perskaityti visų"},
          {"# eilučių nepavyko perskaityti visų"}}},
        {"SearchReportDialog", "Shortest route: 1 move", "Shortest route: %1 moves",
         {{"Shortest route: 1 move"}, {"Shortest route: # moves"}}, {{"Kürzeste Route: # Schritt"}, {"Kürzeste Route: # Schritte"}},
         {{"maršrutas: # žingsnis"}, {"maršrutas: # žingsniai"}, {"maršrutas: # žingsnių"}}},
        {"Worksheet", "Route length: 1 move", "Route length: %n moves",
         {{"Route length: 1 move"}, {"Route length: # moves"}}, {{"Routenlänge: # Schritt"}, {"Routenlänge: # Schritte"}},
         {{"ilgis: # žingsnis"}, {"ilgis: # žingsniai"}, {"ilgis: # žingsnių"}}},
    };
    const int language = english() ? 0 : QByteArray(GetParam()) == "de" ? 1 : 2;
    for (const Text& text : texts)
        for (const Counts& c : counts) {
            const QString number = QString::number(c.count);
            const QString worded = CountedText(text.context, text.one, text.many, c.count)
                                       .replace(QRegularExpression(QStringLiteral("%[1-4]")), number);
            SCOPED_TRACE(worded.toStdString());
            const std::vector<std::vector<const char*>>& forms = language == 0 ? text.en : language == 1 ? text.de : text.lt;
            const std::size_t form = static_cast<std::size_t>(c.form[language]);
            // A part as a whole: no digit before it, no letter after it ("2 Schritt" is not in
            // "2 Schritte", "1 move" not in "21 moves").
            const auto says = [&](const char* part) {
                const QString filled = QString::fromUtf8(part).replace(QLatin1Char('#'), number);
                return worded.contains(QRegularExpression(QStringLiteral("(?<!\\d)") + QRegularExpression::escape(filled)
                                                          + QStringLiteral("(?!\\w)")));
            };
            for (const char* part : forms[form])
                EXPECT_TRUE(says(part)) << part << " at " << c.count;
            for (std::size_t other = 0; other < forms.size(); ++other)
                if (std::string_view(forms[other].front()) != forms[form].front()) {
                    EXPECT_FALSE(says(forms[other].front())) << forms[other].front() << " at " << c.count;
                }
        }
}

// The letter after & opens a menu or chooses an item: within the menu bar and within each menu, no
// two share one.
TEST_P(TranslatedDialogs, EachMenuHasItsOwnAccessKeys)
{
    const auto keysOf = [](const QList<QAction*>& actions) {
        QStringList clashes;
        QMap<QChar, QString> taken;
        for (const QAction* action : actions) {
            const QString text = action->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (action->isSeparator() || at < 0 || at + 1 >= text.size())
                continue;
            const QChar key = text.at(at + 1).toLower();
            if (taken.contains(key))
                clashes.append(taken.value(key) + QStringLiteral(" / ") + text);
            taken.insert(key, text);
        }
        return clashes;
    };
    QStringList clashes = keysOf(window().menuBar()->actions());
    for (const QMenu* menu : window().menuBar()->findChildren<QMenu*>())
        clashes += keysOf(menu->actions());
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(window().menuBar()->findChildren<QMenu*>().size(), 7);
}

// --lang names a language or a locale; without it the user's locale holds. A language the program
// has no translation for, or English in any country, leaves every text as it is.
TEST(Languages, TheCommandLineOrTheUsersLocaleChoosesAndOnlyATranslatedLanguageInstallsAnything)
{
    EXPECT_EQ(ChosenLocale(QString()), QLocale::system());
    EXPECT_EQ(ChosenLocale(QStringLiteral("de")).language(), QLocale::German);
    EXPECT_EQ(ChosenLocale(QStringLiteral("lt_LT")).language(), QLocale::Lithuanian);

    QCoreApplication& application = *QCoreApplication::instance();
    for (const char* code : {"en_GB", "xx", "fr"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(InstallTranslations(application, ChosenLocale(QString::fromLatin1(code))));
        EXPECT_TRUE(application.findChildren<QTranslator*>().isEmpty());
    }
    // Qt's own texts come with the program's: qtbase_de for German, the older qt_lt, all there is,
    // for Lithuanian, and after it the program's own qt_extra_lt with what qt_lt lacks.
    struct Case {
        const char* code;
        QStringList files;
    };
    const Case cases[] = {
        {"de", {QStringLiteral("vantrell_de.qm"), QStringLiteral("qtbase_de.qm")}},
        {"lt_LT", {QStringLiteral("vantrell_lt.qm"), QStringLiteral("qt_lt.qm"), QStringLiteral("qt_extra_lt.qm")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(InstallTranslations(application, ChosenLocale(QString::fromLatin1(c.code))));
        QStringList files;
        for (QTranslator* translator : application.findChildren<QTranslator*>()) {
            files.append(QFileInfo(translator->filePath()).fileName());
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        EXPECT_EQ(files.join(QLatin1Char(' ')).toStdString(), c.files.join(QLatin1Char(' ')).toStdString());
    }
}

// --lang sets the default locale too, in which Qt's dialogs write what they write themselves
// (the kinds of file, the sizes), and names the pseudo-language outright.
TEST(Languages, TheLanguageChosenIsTheDefaultLocaleAndThePseudoLanguageIsNamedOutright)
{
    QCoreApplication& application = *QCoreApplication::instance();
    const QLocale before;
    const auto installed = [&] {
        QStringList files;
        for (QTranslator* translator : application.findChildren<QTranslator*>()) {
            files.append(QFileInfo(translator->filePath()).fileName());
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        return files.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_TRUE(SpeakLanguage(application, QStringLiteral("de")));
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(installed(), "vantrell_de.qm qtbase_de.qm");
    EXPECT_FALSE(SpeakLanguage(application, QStringLiteral("en_GB")));
    EXPECT_EQ(QLocale().territory(), QLocale::UnitedKingdom);
    EXPECT_EQ(installed(), "");
    EXPECT_TRUE(SpeakLanguage(application, PseudoLanguage));
    EXPECT_EQ(QLocale().territory(), QLocale::UnitedKingdom) << "the pseudo-language leaves the locale";
    EXPECT_EQ(installed(), "vantrell_en_XA.qm qt_extra_en_XA.qm");
    EXPECT_EQ(QCoreApplication::translate("TPagrindineForm", "Please choose the starting position."), StartPrompt);
    QLocale::setDefault(before);
}

// Run by the test below in a process of its own, whose environment gives the user's locale:
// prints the program's translation that the locale installs, if any.
TEST(Languages, DISABLED_PrintTheTranslationOfTheUsersLocale)
{
    QCoreApplication& application = *QCoreApplication::instance();
    const bool installed = InstallTranslations(application, ChosenLocale(QString()));
    QStringList files;
    for (const QTranslator* translator : application.findChildren<QTranslator*>())
        files.append(QFileInfo(translator->filePath()).fileName());
    files.sort();
    EXPECT_EQ(installed, !files.isEmpty());
    std::printf("translation: %s\n", files.isEmpty() ? "none" : qPrintable(files.join(QLatin1Char(' '))));
}

// Without --lang, the user's languages are taken in the order of LANGUAGE, the first one the
// program speaks (English among them) winning, and LANG's only when LANGUAGE names none.
TEST(Languages, TheUsersListOfLanguagesIsTakenInOrder)
{
    struct Case {
        const char* language; // LANGUAGE, empty when unset
        const char* lang;     // LANG
        const char* translation; // the program's and Qt's, in the same language
    } const cases[] = {
        {"fr:de", "fr_FR.UTF-8", "qtbase_de.qm vantrell_de.qm"},
        {"fr:lt:de", "fr_FR.UTF-8", "qt_extra_lt.qm qt_lt.qm vantrell_lt.qm"},
        {"de", "lt_LT.UTF-8", "qtbase_de.qm vantrell_de.qm"},
        {"", "de_DE.UTF-8", "qtbase_de.qm vantrell_de.qm"},
        {"", "lt_LT.UTF-8", "qt_extra_lt.qm qt_lt.qm vantrell_lt.qm"},
        {"", "fr_FR.UTF-8", "none"},
        {"fr:es", "fr_FR.UTF-8", "none"},
        {"en_GB:de", "de_DE.UTF-8", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "LANGUAGE=" << c.language << " LANG=" << c.lang);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(QString::fromLatin1(name));
        if (*c.language != '\0')
            environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.language));
        environment.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=Languages.DISABLED_PrintTheTranslationOfTheUsersLocale")});
        ASSERT_TRUE(child.waitForFinished(30000));
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("translation: ") + QString::fromLatin1(c.translation) + QLatin1Char('\n')))
            << out.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedDialogs, testing::Values("en", "lt", "de"),
                         CaseName());

} // namespace
