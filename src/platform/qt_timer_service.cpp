/*
 * Runs each Timer on its own precise QTimer, created on first arm and kept under the Timer's
 * address. Each timeout calls the timer's tick and then afterTick_. The slot holds a reference to
 * the Timer, so forget has to drop the QTimer before the Timer goes away.
 */
#include "platform/qt_timer_service.h"

namespace mirel {

void QtTimerService::arm(Timer& timer)
{
    auto& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = std::make_unique<QTimer>();
        qtimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(qtimer.get(), &QTimer::timeout, [this, &timer] {
            if (timer.tick)
                timer.tick();
            if (afterTick_)
                afterTick_();
        });
    }
    // start restarts a running QTimer, taking up the Timer's current interval.
    qtimer->start(timer.interval());
}

void QtTimerService::disarm(Timer& timer)
{
    auto it = timers_.find(&timer);
    if (it != timers_.end())
        it->second->stop();
}

void QtTimerService::forget(Timer& timer) { timers_.erase(&timer); }

}   // namespace mirel
