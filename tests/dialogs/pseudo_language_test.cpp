// The program in the pseudo-language en_XA, English with every letter accented: a text that shows
// a plain letter on the screen has bypassed translation. Numbers, cells and addresses have no
// letters to accent, or keep them.

#include "platform/languages.h"
#include "app/search_prediction.h"
#include "dialogs/generate_dialog.h"
#include "dialogs/search_report.h"
#include "dialogs/search_steps_window.h"
#include "files/maze_text.h"
#include "platform/translated_wording.h"
#include "search/frontier_explanation.h"
#include "search/path_search.h"
#include "search/search_explanation.h"
#include "support/forms_fixture.h"
#include "support/visible_texts.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The plain (unaccented) words of a text, but for what the pseudo-language keeps as it is: the
// addresses, and the program's own name where the window shows it as a name.
QStringList plainWords(QString text)
{
    static const QRegularExpression kept(
        QStringLiteral("[a-z]+://\\S+|[\\w.+-]+@[\\w-]+(\\.[\\w-]+)+|\\*\\.[A-Za-z0-9]+|\\bVantrell\\b"));
    text.remove(kept);
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    QStringList words;
    for (auto match = word.globalMatch(text); match.hasNext();)
        words.append(match.next().captured());
    return words;
}

TEST(PseudoLanguageCheck, FindsThePlainWordsOnly)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"\u00d3\u00fe\u00e9\u00f1", {}},                       // "Open", accented
        {"Open", {QStringLiteral("Open")}},
        {"\u0160\u0163\u00e9\u00fe 3: 4,3 \u2192 5,3", {}},    // "Step 3: 4,3 -> 5,3"
        {"Step 3", {QStringLiteral("Step")}},
        {"12 %", {}},
        {"hello@vantrell.example.org https://vantrell.example.org", {}},
        {"Vantrell 1.1.0", {}},
        {"\u00c1\u00ed\u00e7 A", {QStringLiteral("A")}},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(plainWords(QString::fromUtf8(text)), plain) << text;
}

class PseudoLanguage : public FormsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InstallPseudoTranslation(*QCoreApplication::instance()));
        FormsTest::SetUp();
    }

    void TearDown() override
    {
        FormsTest::TearDown();
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // Records each text of a window that has a plain word, once, with the window's name.
    void look(const char* where, const QStringList& texts)
    {
        ++looked;
        for (const QString& text : texts) {
            const QString line = QStringLiteral("%1: \"%2\"").arg(QString::fromLatin1(where), text);
            if (!plainWords(text).isEmpty() && !untranslated.contains(line))
                untranslated.append(line);
        }
    }

    int looked = 0;
    QStringList untranslated;
};

// The window, its menus, the dialogs, the report of a search, the steps window at every step of
// each method's search of the example labyrinth, and the messages the window tells.
TEST_F(PseudoLanguage, EveryTextOnScreenIsTranslated)
{
    window().show();
    look("window", VisibleTexts(window()));
    look("menus", MenuTexts(*window().menuBar()));
    NustatymaiForm->Show();
    look("settings", VisibleTexts(*NustatymaiForm));
    TeksturuForm->Show();
    look("textures", VisibleTexts(*TeksturuForm));
    ApieForma->Show();
    look("about", VisibleTexts(*ApieForma));
    GenerateMazeDialog generate(&window());
    generate.show();
    look("generate", VisibleTexts(generate));
    for (QWidget* shown : std::initializer_list<QWidget*>{&window(), NustatymaiForm, TeksturuForm, ApieForma, &generate})
        look("tool tips and accessible texts", HelpTexts(*shown));

    item("MenuSearchReport")->trigger();
    look("report before a search", VisibleTexts(*window().Session().Report()));
    item("MenuVantrell")->trigger();
    look("window choosing the start", VisibleTexts(window()));
    pressCell(2, 2);
    look("window choosing the destination", VisibleTexts(window()));
    pressCell(9, 2);
    look("window after a search", VisibleTexts(window()));
    look("report of a search", VisibleTexts(*window().Session().Report()));
    look("report's tool tips and accessible texts", HelpTexts(*window().Session().Report()));
    look("window's tool tips and accessible texts after a search", HelpTexts(window()));
    item("menuZemelapioRedaktorius")->trigger();
    pressCell(1, 1);
    release(centre(1, 1));
    look("report of a changed maze", VisibleTexts(*window().Session().Report()));
    look("window in the map editor", VisibleTexts(window()));

    item("MenuSearchSteps")->trigger();
    SearchStepsWindow& steps = *window().Steps().Window();
    look("steps before a search", VisibleTexts(steps));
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
    for (const RoutePoint goal : {RoutePoint{16, 12}, RoutePoint{0, 13}}) {
        labyrinth.GoalX = goal.X;
        labyrinth.GoalY = goal.Y;
        for (const bool apriori : {false, true}) {
            labyrinth.UseApriori = apriori;
            labyrinth.UseLoopElimination = apriori;
            SearchRecord record;
            record.KeepTriedMoves(true);
            FindPath(labyrinth, &record);
            const auto explanation = std::make_shared<const SearchExplanation>(record, TranslatedWording());
            for (std::int32_t position = 0; position <= explanation->Length(); ++position) {
                steps.ShowStep(explanation, position);
                look("steps, depth-first", VisibleTexts(steps));
            }
        }
        for (const SearchMethod method : {SearchMethod::BreadthFirst, SearchMethod::GreedyBestFirst, SearchMethod::AStar}) {
            FrontierRecord record;
            RunFrontierSearch(labyrinth, method, &record);
            const auto explanation = std::make_shared<const FrontierExplanation>(record, TranslatedWording());
            for (std::int32_t position = 0; position <= explanation->Length(); ++position) {
                steps.ShowFrontierStep(explanation, position);
                look("steps, frontier", VisibleTexts(steps));
            }
        }
    }
    look("steps' tool tips and accessible texts", HelpTexts(steps));

    // Of Qt's file and print dialogs, the parts the program fills in: the titles (where Qt's own,
    // "Open" and "Save As", are not kept), the kinds of file, and the print dialog's page of the
    // program's own.
    const auto fileDialog = [this](const char* where) {
        return [this, where](QWidget& dialog) {
            QStringList texts{dialog.windowTitle()};
            for (const char* qtTitle : {"Open", "Save As"})
                texts.removeAll(QCoreApplication::translate("QFileDialog", qtTitle));
            if (const auto* kinds = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                for (int i = 0; i < kinds->count(); ++i)
                    texts.append(kinds->itemText(i));
            EXPECT_GE(texts.size(), 1) << where;
            look(where, texts);
        };
    };
    WhenModalOpens(&testScope, fileDialog("open"));
    item("MenuAtidaryti")->trigger();
    WhenModalOpens(&testScope, fileDialog("save as"));
    item("FileSaveAs1")->trigger();
    WhenModalOpens(&testScope, fileDialog("export picture"));
    item("MenuExportPicture")->trigger();
    int ownPages = 0;
    WhenModalOpens(&testScope, [&](QWidget& dialog) {
        QStringList texts{dialog.windowTitle()};
        // The worksheet's own choices, on the dialog's first page.
        for (QGroupBox* choices : dialog.findChildren<QGroupBox*>(QStringLiteral("worksheetChoices"))) {
            ++ownPages;
            texts.append(choices->title());
            texts += VisibleTexts(*choices);
        }
        look("print", texts);
    });
    item("MenuPrintWorksheet")->trigger();
    EXPECT_EQ(ownPages, 1);
    look("messages", messages);
    look("errors", errorMessages);

    EXPECT_GT(looked, 1000);
    EXPECT_EQ(untranslated.join(QLatin1Char('\n')).toStdString(), "");
}

// The texts drawn beside the replay while the student predicts the search, the exercise's end,
// and what a screen reader says of the maze picture and of each cell under the keyboard cursor.
TEST_F(PseudoLanguage, TheExerciseAndTheScreenReadersTextsAreTranslated)
{
    ASSERT_TRUE(showWindow());
    buildPocket();
    world().UseLoopElimination = false;

    // The screen reader's texts on the maze as drawn: walls, pathway, then the start and the
    // destination once chosen.
    const auto readCells = [this](const char* where) {
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(&window().Pictures().Screen);
        ASSERT_NE(picture, nullptr);
        QStringList texts{picture->text(QAccessible::Name), picture->text(QAccessible::Description)};
        window().Pictures().Screen.clearFocus();
        QTest::keyClick(&window(), Qt::Key_Tab);
        for (int move = 0; move < 6; ++move) {
            texts.append(picture->text(QAccessible::Value));
            QTest::keyClick(&window().Pictures().Screen, move < 3 ? Qt::Key_Right : Qt::Key_Down);
        }
        look(where, texts);
    };
    readCells("screen reader, map editor");

    SearchPrediction& prediction = window().Prediction();
    item("MenuPredictSearch")->trigger();
    item("MenuVantrell")->trigger();
    readCells("screen reader, choosing the start");
    pressCell(1, 1);
    pressCell(5, 1);
    const auto replaying = [this] { return window().Replay().has_value(); };
    int questions = 0;
    for (int round = 0; round < 100 && replaying(); ++round) {
        for (int tick = 0; tick < 1000 && replaying() && !prediction.Waiting(); ++tick)
            window().Timer1Timer();
        look("exercise", prediction.PanelLines());
        if (!prediction.Waiting())
            continue;
        ++questions;
        pressCell(3, 0); // a wall
        look("exercise, a wall picked", prediction.PanelLines());
        pressCell(9, 9); // far off
        look("exercise, a cell far off picked", prediction.PanelLines());
        // Every other question answered wrong: the right cell is then shown, and Space goes on.
        const RoutePoint answer = prediction.Question()->Answer;
        if (questions % 2 == 0) {
            pressCell(answer.X, answer.Y);
        } else {
            pressCell(answer.X == 1 ? 0 : 1, 1);
            look("exercise, answered wrong", prediction.PanelLines());
            QTest::keyClick(&window(), Qt::Key_Space);
        }
    }
    EXPECT_GE(questions, 2);
    look("exercise's end", {prediction.ScoreLine(), prediction.EndMessage()});
    readCells("screen reader, after the search");
    look("messages", messages);
    look("errors", errorMessages);
    EXPECT_EQ(untranslated.join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
