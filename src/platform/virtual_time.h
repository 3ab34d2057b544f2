#pragma once
// Virtual time for tests and the scenario driver: a settable clock and a
// timer service whose ticks fire, in order of due time, only when time is
// advanced.

#include "platform/clock.h"
#include "platform/timer.h"

#include <cstdint>
#include <map>

namespace mirel {

class VirtualTime : public Clock, public TimerService {
public:
    explicit VirtualTime(QDateTime start = QDateTime(QDate(2000, 1, 1), QTime(12, 0, 0))) : start_(std::move(start)) {}

    QDateTime now() const override { return start_.addMSecs(elapsed_); }
    void setNow(const QDateTime& when) { start_ = when.addMSecs(-elapsed_); }
    std::int64_t elapsedMs() const { return elapsed_; }
    std::int64_t steadyMs() const override { return elapsed_; }

    void arm(Timer& timer) override;
    void disarm(Timer& timer) override;

    // Advances time by `ms`, firing every due tick in order. A handler that
    // re-arms a timer moves its next tick; ticks due at the same moment fire
    // in the order the timers were armed.
    void advance(std::int64_t ms);

private:
    struct Due {
        std::int64_t at;
        std::uint64_t order;
    };
    std::map<Timer*, Due> due_;
    QDateTime start_;
    std::int64_t elapsed_ = 0;
    std::uint64_t nextOrder_ = 0;
};

}   // namespace mirel
