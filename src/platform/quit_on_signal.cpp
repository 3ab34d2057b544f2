/*
 * Turns the three quit signals into event-loop input: the handler writes one byte to a
 * non-blocking pipe, and a socket notifier on the pipe's read end drains it and calls `quit`. The
 * pipe ends live at file scope, where the handler can reach them.
 */
#include "platform/quit_on_signal.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace mirel {

namespace {

int pipeEnds[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

extern "C" void onQuitSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
}

}   // namespace

QuitOnSignal::QuitOnSignal(std::function<void()> quit) : quit_(std::move(quit))
{
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;   // the default handling stays: the signal ends the process
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
        char drained[16];
        // The read end is non-blocking, so this loops until the pipe is empty; several signals
        // that arrive before one activation run quit once.
        while (::read(pipeEnds[0], drained, sizeof drained) > 0) {
        }
        if (quit_)
            quit_();
    });
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

QuitOnSignal::~QuitOnSignal()
{
    if (!notifier_)
        return;
    for (int signal : kSignals)
        std::signal(signal, SIG_DFL);
    notifier_.reset();
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

}   // namespace mirel
