#pragma once
// Ends the program in order when the session asks it to (SIGTERM, SIGHUP,
// SIGINT): the signal handler only writes to a pipe, and the event loop
// runs `quit` as it runs any other input.

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace mirel {

class QuitOnSignal {
public:
    explicit QuitOnSignal(std::function<void()> quit);
    ~QuitOnSignal();
    QuitOnSignal(const QuitOnSignal&) = delete;
    QuitOnSignal& operator=(const QuitOnSignal&) = delete;

private:
    std::function<void()> quit_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}   // namespace mirel
