#pragma once
// The clock: local date and time for the random draw and the calendar.

#include <QDateTime>

namespace mirel {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

}   // namespace mirel
