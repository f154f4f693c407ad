#include "platform/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <optional>

QLocale ChosenLocale(const QString& language)
{
    return language.isEmpty() ? QLocale::system() : QLocale(language);
}

bool InstallTranslations(QCoreApplication& application, const QLocale& locale)
{
    // The program's translations are built into it; the locale's languages are tried in the
    // user's order of preference (LANGUAGE=fr:de: French, then German), and English, the
    // language of the program's own texts, ends the search where it comes first.
    auto* own = new QTranslator(&application);
    std::optional<QLocale> spoken;
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            break;
        if (own->load(language, QStringLiteral("vantrell"), QStringLiteral("_"), QStringLiteral(":/translations"))) {
            spoken = language;
            break;
        }
    }
    if (!spoken) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);

    // Qt's texts come with Qt: qtbase_XX where Qt is split in modules, or the older qt_XX that
    // is all some languages have.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : {QStringLiteral("qtbase"), QStringLiteral("qt")}) {
        auto* qt = new QTranslator(&application);
        if (qt->load(*spoken, name, QStringLiteral("_"), qtFolder)) {
            QCoreApplication::installTranslator(qt);
            break;
        }
        delete qt;
    }
    // Installed last, so looked up first: the few of Qt's texts that Qt's catalogue for the
    // language lacks (translations/qt_extra_LL.ts), where the dialogs would show English.
    auto* extra = new QTranslator(&application);
    if (extra->load(*spoken, QStringLiteral("qt_extra"), QStringLiteral("_"), QStringLiteral(":/translations")))
        QCoreApplication::installTranslator(extra);
    else
        delete extra;
    return true;
}

bool InstallPseudoTranslation(QCoreApplication& application)
{
    bool installed = false;
    for (const QString& name : {QStringLiteral("vantrell_en_XA"), QStringLiteral("qt_extra_en_XA")}) {
        auto* pseudo = new QTranslator(&application);
        if (pseudo->load(name, QStringLiteral(":/translations"))) {
            QCoreApplication::installTranslator(pseudo);
            installed = true;
        } else {
            delete pseudo;
        }
    }
    return installed;
}

bool SpeakLanguage(QCoreApplication& application, const QString& code)
{
    if (code == PseudoLanguage)
        return InstallPseudoTranslation(application);
    const QLocale locale = ChosenLocale(code);
    QLocale::setDefault(locale);
    return InstallTranslations(application, locale);
}
