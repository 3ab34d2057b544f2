#pragma once
// The clock: local date and time for the random draw and the calendar, and
// a steady count of milliseconds for what only measures lengths of time
// (her motion), which needs no time zone and never jumps.

#include <QDateTime>

#include <chrono>
#include <cstdint>

namespace mirel {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds from a fixed moment of this clock's own.
    virtual std::int64_t steadyMs() const = 0;
};

class SystemClock : public Clock {
public:
    // Local time: reading it checks the system's time zone file each time.
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    std::int64_t steadyMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

}   // namespace mirel
