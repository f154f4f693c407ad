#include "platform/translated_wording.h"

#include <QCoreApplication>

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
