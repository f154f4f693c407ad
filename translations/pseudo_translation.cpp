// pseudo_translation IN.ts OUT.ts
//
// Writes the pseudo-language's translation file: every message of IN.ts (contexts, sources,
// comments and plural marks as lupdate found them) translated to its own source text with every
// letter accented, "Open" as "Óþéñ". The program shown in it reads as English, and any text it
// shows unaccented has bypassed translation. What must stay as it is stays: the placeholders (%1,
// %n, %L1), the markup and entities of rich text, the patterns of file filters (*.txt), addresses
// (https://..., name@host) and the & that marks an access key.
//
// A build tool: run by translations/CMakeLists.txt, never installed.

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <vector>

namespace {

struct Message {
    QString Source;
    QString Comment;
    QString ExtraComment;
    bool Numerus = false;
};

struct Context {
    QString Name;
    std::vector<Message> Messages;
};

// Each ASCII letter's accented twin, one Latin letter each, all in the fonts Debian installs.
const QHash<QChar, QChar>& accents()
{
    static const QHash<QChar, QChar> table = [] {
        const QString plain = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const QString accented = QStringLiteral(
            u"\u00e1\u0180\u00e7\u0111\u00e9\u0192\u011d\u0125\u00ed\u0135\u0137\u013a\u0271\u00f1\u00f3\u00fe"
            u"\u02a0\u0155\u0161\u0163\u00fa\u1e7d\u0175\u1e8b\u00fd\u017e"
            u"\u00c1\u0181\u00c7\u0110\u00c9\u0191\u011c\u0124\u00cd\u0134\u0136\u0139\u1e40\u00d1\u00d3\u00de"
            u"\u01ea\u0154\u0160\u0162\u00da\u1e7c\u0174\u1e8a\u00dd\u017d");
        QHash<QChar, QChar> map;
        for (qsizetype i = 0; i < plain.size(); ++i)
            map.insert(plain.at(i), accented.at(i));
        return map;
    }();
    return table;
}

// The text with its letters accented, except in the parts that must stay.
QString accented(const QString& text)
{
    // Placeholders, markup, entities, file patterns, addresses: kept whole.
    static const QRegularExpression kept(QStringLiteral(
        "%L?(\\d+|n)|<[^>]*>|&[a-zA-Z]+;|&#\\d+;|\\*\\.[A-Za-z0-9]+|[a-z]+://\\S+|[\\w.+-]+@[\\w-]+(\\.[\\w-]+)+"));
    QString out;
    out.reserve(text.size());
    qsizetype at = 0;
    const auto accentUpTo = [&](qsizetype end) {
        for (; at < end; ++at) {
            const QChar c = text.at(at);
            out.append(accents().value(c, c));
        }
    };
    for (auto match = kept.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch part = match.next();
        accentUpTo(part.capturedStart());
        out.append(part.captured());
        at = part.capturedEnd();
    }
    accentUpTo(text.size());
    return out;
}

bool read(const QString& path, QString& language, std::vector<Context>& contexts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("context")) {
            contexts.emplace_back();
        } else if (name == QLatin1String("name") && !contexts.empty()) {
            contexts.back().Name = xml.readElementText();
        } else if (name == QLatin1String("message") && !contexts.empty()) {
            contexts.back().Messages.emplace_back();
            contexts.back().Messages.back().Numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (!contexts.empty() && !contexts.back().Messages.empty()) {
            Message& message = contexts.back().Messages.back();
            if (name == QLatin1String("source"))
                message.Source = xml.readElementText();
            else if (name == QLatin1String("comment"))
                message.Comment = xml.readElementText();
            else if (name == QLatin1String("extracomment"))
                message.ExtraComment = xml.readElementText();
        }
    }
    return !xml.hasError();
}

bool write(const QString& path, const std::vector<Context>& contexts)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // English's plural rule: a form for one and a form for every other count.
    xml.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    for (const Context& context : contexts) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context.Name);
        for (const Message& message : context.Messages) {
            xml.writeStartElement(QStringLiteral("message"));
            if (message.Numerus)
                xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            xml.writeTextElement(QStringLiteral("source"), message.Source);
            if (!message.Comment.isEmpty())
                xml.writeTextElement(QStringLiteral("comment"), message.Comment);
            xml.writeStartElement(QStringLiteral("translation"));
            // A counted text's source is its plural form; both forms take it.
            if (message.Numerus) {
                xml.writeTextElement(QStringLiteral("numerusform"), accented(message.Source));
                xml.writeTextElement(QStringLiteral("numerusform"), accented(message.Source));
            } else {
                xml.writeCharacters(accented(message.Source));
            }
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return file.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: pseudo_translation IN.ts OUT.ts\n");
        return 2;
    }
    QString language;
    std::vector<Context> contexts;
    if (!read(arguments.at(1), language, contexts)) {
        std::fprintf(stderr, "pseudo_translation: cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    if (!write(arguments.at(2), contexts)) {
        std::fprintf(stderr, "pseudo_translation: cannot write %s\n", qPrintable(arguments.at(2)));
        return 1;
    }
    return 0;
}
