#pragma once
// A forms timer: fires `tick` every `interval` ms while enabled. Enabling it
// or assigning its interval restarts the countdown; interval 0 never fires.
// The countdown itself runs in a TimerService (real or virtual time).

#include <QString>
#include <functional>

namespace mirel {

class Timer;

class TimerService {
public:
    virtual ~TimerService() = default;
    // Starts (or restarts) the countdown of `timer` from now.
    virtual void arm(Timer& timer) = 0;
    virtual void disarm(Timer& timer) = 0;
    // The timer is going away: whatever the service keeps for it goes too.
    virtual void forget(Timer& timer) { disarm(timer); }
};

class Timer {
public:
    Timer(QString name, TimerService& service) : name_(std::move(name)), service_(service) {}
    ~Timer() { service_.forget(*this); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const QString& name() const { return name_; }
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    bool running() const { return enabled_ && interval_ > 0; }

    void setInterval(int ms)
    {
        interval_ = ms;
        reschedule();
    }
    void setEnabled(bool on)
    {
        enabled_ = on;
        reschedule();
    }

    std::function<void()> tick;   // the timer's event handler

private:
    void reschedule() { running() ? service_.arm(*this) : service_.disarm(*this); }

    QString name_;
    TimerService& service_;
    int interval_ = 0;
    bool enabled_ = true;
};

}   // namespace mirel
