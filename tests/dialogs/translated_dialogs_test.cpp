// The fixed-size windows in each language the program speaks: every label, button and check box
// shows its whole text inside its own area and inside the window, and the texts are the
// language's own.

#include "app/languages.h"
#include "dialogs/generate_dialog.h"
#include "dialogs/search_report.h"
#include "dialogs/search_steps_window.h"
#include "files/maze_text.h"
#include "search/frontier_explanation.h"
#include "search/path_search.h"
#include "search/search_explanation.h"
#include "platform/translated_wording.h"
#include "support/forms_fixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTranslator>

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
             window().MenuSearchReport->trigger();
             return *window().SearchReport();
         }},
        {"report of a search",
         [this] () -> QDialog& {
             for (int y = 0; y <= 12; ++y)
                 world().MazeGrid[6][y] = 1;
             window().RedrawMaze();
             window().MenuVantrell->trigger();
             pressCell(2, 2);
             pressCell(9, 2);
             return *window().SearchReport();
         }},
        {"report of a changed maze",
         [this] () -> QDialog& {
             window().menuZemelapioRedaktorius->trigger();
             pressCell(1, 1);
             release(centre(1, 1));
             return *window().SearchReport();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog& dialog = c.open();
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(cutTexts(dialog).join(QLatin1Char('\n')).toStdString(), "");
    }
    EXPECT_TRUE(window().SearchReport()->HintLabel->isVisible());
    EXPECT_TRUE(errorMessages.isEmpty()) << errorMessages.join(QLatin1Char('\n')).toStdString();
}

// The steps window keeps its size whatever it shows: every caption, figure line and button of
// searches on the example labyrinth, by each method, with and without a route, shows whole.
TEST_P(TranslatedDialogs, TheStepsWindowShowsEveryStepWhole)
{
    window().MenuSearchSteps->trigger();
    SearchStepsWindow& steps = *window().SearchStepsView();
    ASSERT_TRUE(steps.isVisible());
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
    EXPECT_GT(shown, 1000);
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
         {{"das # Feld dazwischen"}, {"die # Felder dazwischen"}},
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
    // for Lithuanian.
    struct Case {
        const char* code;
        const char* qtFile;
    };
    for (const Case c : {Case{"de", "qtbase_de.qm"}, Case{"lt_LT", "qt_lt.qm"}}) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(InstallTranslations(application, ChosenLocale(QString::fromLatin1(c.code))));
        QStringList files;
        for (QTranslator* translator : application.findChildren<QTranslator*>()) {
            files.append(QFileInfo(translator->filePath()).fileName());
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        EXPECT_EQ(files.size(), 2);
        EXPECT_TRUE(files.contains(QString::fromLatin1(c.qtFile))) << files.join(QLatin1Char(' ')).toStdString();
    }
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
        {"fr:lt:de", "fr_FR.UTF-8", "qt_lt.qm vantrell_lt.qm"},
        {"de", "lt_LT.UTF-8", "qtbase_de.qm vantrell_de.qm"},
        {"", "de_DE.UTF-8", "qtbase_de.qm vantrell_de.qm"},
        {"", "lt_LT.UTF-8", "qt_lt.qm vantrell_lt.qm"},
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
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
