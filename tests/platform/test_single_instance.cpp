// One heroine at a time: a second start finds the first and asks it to
// come to the front.

#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace mirel;

namespace {

// Keys carry the process id, so concurrent test runs never meet each other's socket, and `what`
// separates the tests within one run, giving keys like "mirel-test-<pid>-a".
QString uniqueKey(const char* what)
{
    return QStringLiteral("mirel-test-%1-%2").arg(getpid()).arg(QString::fromLatin1(what));
}

// Lets the listener take what was sent; true once `raised` reached `want`.
bool settle(const int& raised, int want)
{
    // Raises arrive through the event loop, so it is pumped in 20 ms slices for at most 2 s.
    QDeadlineTimer deadline(2000);
    while (raised < want && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Equality rather than at-least, so a raise too many fails as well.
    return raised == want;
}

TEST(SingleInstance, ASecondStartOfTheSameProgramRaisesTheFirstAndNoOther)
{
    SingleInstance first(uniqueKey("a"));
    int raised = 0;
    // Before listen nothing answers on the key, not even this same object.
    ASSERT_FALSE(first.askRunningToRaise()) << "nobody runs yet";
    ASSERT_TRUE(first.listen([&raised] { ++raised; }));
    // The mask keeps only group and other read/write bits; any of them set would let another user
    // connect.
    EXPECT_EQ(QFileInfo(first.socketPath()).permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions())
        << "only the user may connect";

    // A temporary instance with the same key finds the listener.
    EXPECT_TRUE(SingleInstance(uniqueKey("a")).askRunningToRaise());
    EXPECT_TRUE(settle(raised, 1));
    EXPECT_TRUE(SingleInstance(uniqueKey("a")).askRunningToRaise());
    EXPECT_TRUE(settle(raised, 2));

    // Key "b" has no listener; pumping events once more then shows no stray raise reached the
    // first.
    EXPECT_FALSE(SingleInstance(uniqueKey("b")).askRunningToRaise()) << "the other edition runs on its own";
    QCoreApplication::processEvents();
    EXPECT_EQ(raised, 2);
}

TEST(SingleInstance, TheSocketGoesWithTheProgramAndALeftoverIsReplaced)
{
    const QString key = uniqueKey("c");
    QString path;
    {
        SingleInstance first(key);
        ASSERT_TRUE(first.listen([] {}));
        path = first.socketPath();
        EXPECT_TRUE(QFileInfo::exists(path));
    }
    // Leaving the block destroys `first`, which must remove its socket file.
    EXPECT_FALSE(QFileInfo::exists(path)) << "an ended program leaves no socket";
    EXPECT_FALSE(SingleInstance(key).askRunningToRaise());

    // A program that was killed leaves its socket file behind, unanswered.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zero-initialised, so sun_path stays terminated after copying a path shorter than it.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = path.toLocal8Bit();
    std::copy(bytes.begin(), bytes.end(), address.sun_path);
    // Bound but never listening: the file exists and refuses connections.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(path));

    SingleInstance next(key);
    EXPECT_FALSE(next.askRunningToRaise());
    int raised = 0;
    // Listening still succeeds over the leftover file, which the next start then reaches.
    ASSERT_TRUE(next.listen([&raised] { ++raised; }));
    EXPECT_TRUE(SingleInstance(key).askRunningToRaise());
    EXPECT_TRUE(settle(raised, 1));
}

}   // namespace
