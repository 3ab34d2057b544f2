/*
 * Keeps one running process per key through a Unix stream socket at a per-user path. A new start
 * first calls askRunningToRaise, which connects and sends a short line. If nobody takes it, the
 * new start calls listen, which removes a leftover socket file, binds with an owner-only mask and
 * watches the socket with a QSocketNotifier. Each notice drains the waiting connections in
 * takeRequest, checks the line and runs the stored callback. The destructor closes and removes the
 * socket only when listen succeeded.
 */
#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace mirel {

namespace {

// The message sent and matched; `sizeof kRaise - 1` leaves out the terminating null, so six bytes
// go over the wire.
constexpr char kRaise[] = "raise\n";

QString socketPathFor(const QString& key)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(key + QStringLiteral(".instance"));
    // The user id keeps users sharing the temporary folder apart, e.g. key "x" and uid 1000 give
    // "x-1000.instance".
    return QDir(QDir::tempPath()).filePath(QStringLiteral("%1-%2.instance").arg(key).arg(getuid()));
}

// False when the path does not fit a socket address.
bool addressOf(const QString& path, sockaddr_un& address)
{
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // After the memset, rejecting paths of sun_path's full length keeps at least one zero byte at
    // the end, so the address stays null-terminated.
    if (bytes.isEmpty() || size_t(bytes.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}

}   // namespace

SingleInstance::SingleInstance(const QString& key) : path_(socketPathFor(key)) {}

SingleInstance::~SingleInstance()
{
    // fd_ is set only by a successful listen, so a process that only asked removes no file.
    if (fd_ < 0)
        return;
    // The notifier goes before the descriptor it watches is closed.
    notifier_.reset();
    ::close(fd_);
    QFile::remove(path_);
}

bool SingleInstance::askRunningToRaise() const
{
    sockaddr_un address;
    if (!addressOf(path_, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A live listener accepts at once (the kernel queues the connection); a
    // leftover socket file refuses.
    bool told = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // MSG_NOSIGNAL makes a send to a closed peer fail with -1 instead of raising SIGPIPE; a short
    // send also counts as not told.
    told = told && ::send(fd, kRaise, sizeof kRaise - 1, MSG_NOSIGNAL) == ssize_t(sizeof kRaise - 1);
    ::close(fd);
    return told;
}

bool SingleInstance::listen(std::function<void()> raise)
{
    sockaddr_un address;
    // A second listen on the same object fails here.
    if (fd_ >= 0 || !addressOf(path_, address))
        return false;
    raise_ = std::move(raise);
    // Non-blocking, so accept4 in takeRequest fails once the queue is empty instead of waiting.
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd_ < 0)
        return false;
    // Nobody answered on it (askRunningToRaise came first): a leftover.
    struct stat st;
    // lstat does not follow links: only a socket is unlinked, and any other file at the path makes
    // bind fail below.
    if (::lstat(address.sun_path, &st) == 0 && S_ISSOCK(st.st_mode))
        ::unlink(address.sun_path);
    // The umask is process-wide, so it is restored right after bind.
    const mode_t oldMask = ::umask(077);   // only the user may connect
    const bool bound = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(oldMask);
    if (!bound || ::listen(fd_, 4) != 0) {
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    // The notifier is the context object, so the connection ends with it; the notifier is owned by
    // this object.
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { takeRequest(); });
    return true;
}

void SingleInstance::takeRequest()
{
    while (true) {
        // Takes every queued connection for one notice; returns when accept fails, which includes
        // an empty queue.
        const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        // The request was sent right after connecting; wait a moment for it.
        pollfd p{client, POLLIN, 0};
        char buffer[16] = {};
        // At most 15 bytes are read, so buffer stays null-terminated; a message that begins with
        // kRaise counts.
        const bool asked = ::poll(&p, 1, 200) == 1 && ::recv(client, buffer, sizeof buffer - 1, 0) > 0 &&
                           std::strncmp(buffer, kRaise, sizeof kRaise - 1) == 0;
        ::close(client);
        if (asked && raise_)
            raise_();
    }
}

}   // namespace mirel
