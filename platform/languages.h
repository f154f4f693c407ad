#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The locale the program speaks: that of the language code given on the command line ("lt",
// "de_DE"), or the user's own when none is given.
QLocale ChosenLocale(const QString& language);

// Installs the program's translation for the locale, and Qt's own texts (the buttons of the
// standard dialogs, ...) in the same language: Qt's catalogue, then the program's own
// qt_extra_LL with the texts that catalogue lacks. The locale's languages are tried in the user's
// order: the first the program has a translation for is installed, unless English comes before
// it. English, or no language the program has a translation for, installs nothing: the
// program's own texts are English. Returns whether a
// translation was installed. The translators belong to the application object.
bool InstallTranslations(QCoreApplication& application, const QLocale& locale);

// The pseudo-language: English with every letter accented ("Óþéñ"), built from the sources'
// texts, for the tests and for finding by eye a text that bypasses translation, which it leaves
// plain. Its code, for --lang.
inline const QString PseudoLanguage = QStringLiteral("en_XA");

// Installs the pseudo-language's translation, the program's and that of the few Qt texts the
// program carries. Returns whether it was installed.
bool InstallPseudoTranslation(QCoreApplication& application);

// What --lang CODE (or, without a code, the user's locale) sets the program to speak: the
// translations for the chosen locale, and that locale as the default one, in which Qt's own
// dialogs name the kinds of file and write sizes; or the pseudo-language, leaving the locale.
// Returns whether a translation was installed.
bool SpeakLanguage(QCoreApplication& application, const QString& code);
