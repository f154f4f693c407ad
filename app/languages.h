#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The locale the program speaks: that of the language code given on the command line ("lt",
// "de_DE"), or the user's own when none is given.
QLocale ChosenLocale(const QString& language);

// Installs the program's translation for the locale, and Qt's own texts (the buttons of the
// standard dialogs, ...) in the same language. The locale's languages are tried in the user's
// order: the first the program has a translation for is installed, unless English comes before
// it. English, or no language the program has a translation for, installs nothing: the
// program's own texts are English. Returns whether a
// translation was installed. The translators belong to the application object.
bool InstallTranslations(QCoreApplication& application, const QLocale& locale);
