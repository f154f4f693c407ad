// Every window the program opens speaks the chosen language, Qt's own included: the message
// boxes, the question about unsaved changes, the file dialogs and the print dialog with its
// options and the printer's properties, as well as the program's own dialogs.

#include "platform/languages.h"
#include "dialogs/generate_dialog.h"
#include "dialogs/search_report.h"
#include "dialogs/search_steps_window.h"
#include "platform/messages.h"
#include "platform/unsaved_changes_question.h"
#include "support/case_name.h"
#include "support/forms_fixture.h"
#include "support/visible_texts.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

class DialogWords : public FormsTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        EXPECT_EQ(InstallTranslations(*QCoreApplication::instance(), QLocale(QString::fromLatin1(GetParam()))),
                  !english());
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

    bool english() const { return QByteArray(GetParam()) == "en"; }

    // Looks at a window: its texts go into the record under its name.
    void look(const char* name, QWidget& window) { shown.emplace_back(name, VisibleTexts(window)); }

    // The English words of the list found among the texts, each with the window and the text.
    QStringList englishWords() const
    {
        // German writes "OK" too: Qt's German buttons say it.
        QStringList words{QStringLiteral("Cancel"), QStringLiteral("Pages"), QStringLiteral("Save"),
                          QStringLiteral("Open"), QStringLiteral("Print")};
        if (QByteArray(GetParam()) != "de")
            words.append(QStringLiteral("OK"));
        const QRegularExpression english(QStringLiteral("\\b(%1)\\b").arg(words.join(QLatin1Char('|'))));
        QStringList found;
        for (const auto& [window, texts] : shown)
            for (const QString& text : texts)
                if (english.match(text).hasMatch())
                    found.append(QStringLiteral("%1: \"%2\"").arg(QString::fromLatin1(window), text));
        return found;
    }

    std::vector<std::pair<const char*, QStringList>> shown;
};

TEST_P(DialogWords, NoWindowShowsAnEnglishWord)
{
    // The program's own windows.
    NustatymaiForm->Show();
    look("settings", *NustatymaiForm);
    TeksturuForm->Show();
    look("textures", *TeksturuForm);
    ApieForma->Show();
    look("about", *ApieForma);
    GenerateMazeDialog generate(&window());
    generate.show();
    look("generate", generate);
    item("MenuVantrell")->trigger();
    pressCell(2, 2);
    pressCell(9, 2);
    item("MenuSearchReport")->trigger();
    look("report", *window().Session().Report());
    item("MenuSearchSteps")->trigger();
    look("steps", *window().Steps().Window());

    // The boxes the program asks and tells with, as the user meets them.
    {
        const MessageInterceptor realBoxes{MessageInterceptor::Sink{}};
        WhenModalOpens(&testScope, [this](QWidget& box) { look("message", box); });
        ShowMessage(QStringLiteral("-"));
        WhenModalOpens(&testScope, [this](QWidget& box) { look("error", box); });
        ShowException(QStringLiteral("-"));
    }
    {
        const UnsavedChangesQuestionOverride realQuestion{UnsavedChangesQuestionOverride::Answerer{}};
        WhenModalOpens(&testScope, [this](QWidget& box) { look("unsaved changes", box); });
        AskAboutUnsavedChanges(&window());
    }

    // Qt's file dialogs, opened as the menus open them.
    WhenModalOpens(&testScope, [this](QWidget& dialog) { look("open", dialog); });
    item("MenuAtidaryti")->trigger();
    WhenModalOpens(&testScope, [this](QWidget& dialog) { look("save as", dialog); });
    item("FileSaveAs1")->trigger();
    WhenModalOpens(&testScope, [this](QWidget& dialog) { look("export picture", dialog); });
    item("MenuExportPicture")->trigger();

    // The print dialog with its options shown, and the printer's properties.
    bool printed = false;
    WhenModalOpens(&testScope, [&](QWidget& dialog) {
        printed = true;
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text().contains(QStringLiteral(">>")))
                button->click();
        look("print", dialog);
        QPushButton* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
        ASSERT_NE(properties, nullptr);
        WhenModalOpens(&testScope, [this](QWidget& inner) { look("printer properties", inner); });
        properties->click();
    });
    item("MenuPrintWorksheet")->trigger();

    EXPECT_TRUE(printed);
    std::vector<std::string> looked;
    for (const auto& window : shown)
        looked.emplace_back(window.first);
    EXPECT_EQ(looked, (std::vector<std::string>{"settings", "textures", "about", "generate", "report", "steps",
                                                 "message", "error", "unsaved changes", "open", "save as",
                                                 "export picture", "print", "printer properties"}));
    const QStringList found = englishWords();
    if (!english()) {
        EXPECT_EQ(found.join(QLatin1Char('\n')).toStdString(), "");
        return;
    }
    // In English the same windows show every word of the list: the check reaches them.
    for (const char* word : {"print: \"Cancel", "print: \"Pages", "print: \"Print", "open: \"Open", "save as: \"Save",
                             "message: \"OK", "printer properties: \"Pages per sheet"})
        EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                [&](const QString& text) { return text.startsWith(QString::fromLatin1(word)); }))
            << word << " in\n" << found.join(QLatin1Char('\n')).toStdString();
}

// The menus name the keys of their shortcuts as the keyboard prints them: Lithuanian keyboards
// say Ctrl, Shift and End, as the program's own texts do, where Qt's Lithuanian catalogue has
// "Vald", "Lyg2" and "Pab"; German ones say Strg, Umschalt and Ende.
TEST_P(DialogWords, ShortcutsNameTheKeysAsTheKeyboardPrintsThem)
{
    const auto keysOf = [](const QAction* action) {
        return action->shortcut().toString(QKeySequence::NativeText).toStdString();
    };
    const std::vector<std::string> lithuanian{"Ctrl+O", "Ctrl+Shift+Z", "End"};
    const std::map<std::string, std::vector<std::string>> expected{
        {"en", lithuanian}, {"lt", lithuanian}, {"de", {"Strg+O", "Strg+Umschalt+Z", "Ende"}}};
    EXPECT_EQ((std::vector<std::string>{keysOf(item("MenuAtidaryti")), keysOf(item("MenuRedo")),
                                        keysOf(item("MenuSkipToEnd"))}),
              expected.at(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogWords, testing::Values("en", "lt", "de"),
                         CaseName());

} // namespace
