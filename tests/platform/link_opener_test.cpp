// Links go to the desktop's opener (xdg-open, here a stand-in on PATH); its failure is reported
// when it ends, without the caller waiting for it.

#include "platform/link_opener.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <signal.h>

namespace {

class LinkOpener : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(folder.path()) + ':' + oldPath);
    }

    void TearDown() override
    {
        qputenv("PATH", oldPath);
        // The openers' process objects delete themselves later; let them go before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A stand-in xdg-open: notes the link it was given, waits until told to go on, then ends
    // with the given shell command ("exit 0", "exit 4", "kill -KILL $$").
    void standIn(const QString& ending)
    {
        const QString script = QStringLiteral("#!/bin/sh\n"
                                              "echo $$ > '%1/pid'\n"
                                              "printf '%s' \"$1\" > '%1/link'\n"
                                              "while [ ! -e '%1/go-on' ]; do sleep 0.01; done\n"
                                              "%2\n")
                                   .arg(folder.path(), ending);
        QFile file(folder.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script.toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void letItEnd() { QFile(folder.filePath(QStringLiteral("go-on"))).open(QIODevice::WriteOnly); }

    // Runs the event loop until the condition holds or a generous time has passed.
    template <class Condition>
    bool eventually(Condition condition)
    {
        QDeadlineTimer deadline(10000);
        while (!condition() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return condition();
    }

    // True once the stand-in has ended and the program has collected its exit status: until then
    // its process id stays taken.
    bool standInGone()
    {
        QFile file(folder.filePath(QStringLiteral("pid")));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const pid_t pid = file.readAll().trimmed().toInt();
        return pid > 0 && ::kill(pid, 0) != 0;
    }

    QString linkGiven()
    {
        QFile file(folder.filePath(QStringLiteral("link")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir folder;
    QByteArray oldPath;
};

struct EndingCase {
    const char* ending;
    bool failure;
};

TEST_F(LinkOpener, AFailureIsReportedWhenTheOpenerEndsAndOnlyThen)
{
    const EndingCase cases[] = {
        {"exit 0", false}, {"exit 1", true}, {"exit 3", true}, {"exit 4", true}, {"kill -KILL $$", true},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.ending);
        QFile::remove(folder.filePath(QStringLiteral("go-on")));
        QFile::remove(folder.filePath(QStringLiteral("link")));
        QFile::remove(folder.filePath(QStringLiteral("pid")));
        standIn(QString::fromLatin1(c.ending));
        int failures = 0;
        QObject context;
        // The call comes back while the opener still waits: it would never end otherwise.
        OpenLink(QUrl(QStringLiteral("https://vantrell.example.org/a b")), &context, [&] { ++failures; });
        ASSERT_TRUE(eventually([&] { return !linkGiven().isEmpty(); }));
        EXPECT_EQ(linkGiven(), QStringLiteral("https://vantrell.example.org/a%20b"));
        QCoreApplication::processEvents();
        EXPECT_EQ(failures, 0) << "reported before the opener ended";

        letItEnd();
        if (c.failure) {
            EXPECT_TRUE(eventually([&] { return failures == 1; }));
        } else {
            ASSERT_TRUE(eventually([&] { return standInGone(); }));
            QCoreApplication::processEvents();
            EXPECT_EQ(failures, 0);
        }
    }
}

TEST_F(LinkOpener, AFailureAfterTheAskerIsGoneIsNotReported)
{
    standIn(QStringLiteral("exit 4"));
    int failures = 0;
    auto context = std::make_unique<QObject>();
    OpenLink(QUrl(QStringLiteral("mailto:hello@vantrell.example.org")), context.get(), [&] { ++failures; });
    ASSERT_TRUE(eventually([&] { return !linkGiven().isEmpty(); }));
    EXPECT_EQ(linkGiven(), QStringLiteral("mailto:hello@vantrell.example.org"));
    context.reset();
    letItEnd();
    ASSERT_TRUE(eventually([&] { return standInGone(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(failures, 0);
}

TEST_F(LinkOpener, WithNoRunnableOpenerTheFailureIsReportedAtOnce)
{
    standIn(QStringLiteral("exit 0"));
    QFile::setPermissions(folder.filePath(QStringLiteral("xdg-open")), QFile::ReadOwner); // found, not runnable
    qputenv("PATH", QFile::encodeName(folder.path()));
    int failures = 0;
    QObject context;
    OpenLink(QUrl(QStringLiteral("https://vantrell.example.org")), &context, [&] { ++failures; });
    EXPECT_EQ(failures, 1);
}

TEST_F(LinkOpener, AnOverrideTakesTheLinkAndItsAnswerCounts)
{
    for (const bool answer : {true, false}) {
        QStringList opened;
        int failures = 0;
        {
            LinkOpenerOverride opener([&](const QUrl& url) {
                opened.append(url.toString());
                return answer;
            });
            QObject context;
            OpenLink(QUrl(QStringLiteral("mailto:x@example.org")), &context, [&] { ++failures; });
        }
        EXPECT_EQ(opened, QStringList{QStringLiteral("mailto:x@example.org")});
        EXPECT_EQ(failures, answer ? 0 : 1);
    }
}

// Stand-ins nest: the innermost takes the links, and each one ending puts back the one before it,
// down to none.
TEST_F(LinkOpener, OverridesNestAndEachEndingRestoresTheOneBefore)
{
    QStringList opened;
    const auto open = [&](const char* link) {
        QObject context;
        OpenLink(QUrl(QString::fromUtf8(link)), &context, [] {});
    };
    const auto recorder = [&](const char* who) {
        return [&opened, who](const QUrl& url) {
            opened.append(QString::fromUtf8(who) + QLatin1Char(' ') + url.path());
            return true;
        };
    };
    {
        const LinkOpenerOverride outer(recorder("outer"));
        open("mailto:a@example.org");
        {
            const LinkOpenerOverride inner(recorder("inner"));
            open("mailto:b@example.org");
        }
        open("mailto:c@example.org");
    }
    EXPECT_FALSE(LinkOpenerOverride::Current()) << "no stand-in is left in use";
    EXPECT_EQ(opened, (QStringList{QStringLiteral("outer a@example.org"), QStringLiteral("inner b@example.org"),
                                   QStringLiteral("outer c@example.org")}));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
