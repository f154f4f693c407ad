#include "platform/translated_wording.h"

#include "search/search_explanation.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

class Translated final : public Wording {
public:
    std::string Text(const char* context, const char* english) const override
    {
        if (*english == '\0')
            return {};
        return QCoreApplication::translate(context, english).toStdString();
    }

    std::string Counted(const char* context, const char* one, const char* many, std::int64_t count) const override
    {
        return CountedText(context, one, many, count).toStdString();
    }

    // In the default locale, the one the program speaks (--lang or the user's): "8,1" in German.
    // Never grouped: a distance of a large maze reads as one number.
    std::string Decimal(double value, int digits) const override
    {
        QLocale locale;
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
        return locale.toString(value, 'f', digits).toStdString();
    }
};

} // namespace

const Wording& TranslatedWording()
{
    static const Translated translated;
    return translated;
}

QString CountedText(const char* context, const char* one, const char* many, qint64 count)
{
    // Without a translation, translate() hands back the source text as it is, its %n (if any)
    // filled in; English then picks its own form.
    const QString number = QString::number(count);
    const QString translated = QCoreApplication::translate(context, many, nullptr, static_cast<int>(count));
    if (translated != QString::fromUtf8(many).replace(QLatin1String("%n"), number))
        return translated;
    return QString::fromUtf8(count == 1 ? one : many).replace(QLatin1String("%n"), number);
}

QString TranslatedCellName(RoutePoint cell)
{
    return QString::fromStdString(CellName(TranslatedWording(), cell));
}
