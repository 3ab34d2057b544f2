#pragma once
// Real time: one precise QTimer per forms timer.

#include "platform/timer.h"

#include <QTimer>
#include <functional>
#include <map>
#include <memory>

namespace mirel {

class QtTimerService : public TimerService {
public:
    // `afterTick` runs after every tick handler (the views refresh there).
    explicit QtTimerService(std::function<void()> afterTick = {}) : afterTick_(std::move(afterTick)) {}

    void arm(Timer& timer) override;
    void disarm(Timer& timer) override;
    // Frees the timer's QTimer (a window that comes and goes, like the
    // event window, would leave one behind each time). Never called from
    // the timer's own tick: its window is discarded from another's.
    void forget(Timer& timer) override;

private:
    std::map<Timer*, std::unique_ptr<QTimer>> timers_;
    std::function<void()> afterTick_;
};

}   // namespace mirel
