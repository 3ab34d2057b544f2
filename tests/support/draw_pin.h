#pragma once
// Pinning the random draw: the draw is a function of the second of the day,
// so a test sets the clock to a second that gives the value it needs. The
// day is the virtual clock's own first day; the search starts at midnight
// unless a test asks for a later hour.

#include "core/draw.h"
#include "platform/virtual_time.h"

#include <QDateTime>
#include <functional>
#include <gtest/gtest.h>

namespace mirel::test {

inline const QDate kPinDay = VirtualTime().now().date();

using DrawWanted = std::function<bool(const Clock&)>;

// The first second of the day, from `from` on, at which `wanted` holds.
inline QDateTime whenDraw(const DrawWanted& wanted, QTime from = QTime(0, 0))
{
    VirtualTime probe;
    for (QDateTime t(kPinDay, from); t.date() == kPinDay; t = t.addSecs(1)) {
        probe.setNow(t);
        if (wanted(probe))
            return t;
    }
    ADD_FAILURE() << "no second of the day from " << from.toString().toStdString() << " gives the wanted draw";
    return {};
}

// The first second from `from` on at which draw(n) gives `value`.
inline QDateTime whenDrawGives(int n, int value, QTime from = QTime(0, 0))
{
    return whenDraw([n, value](const Clock& c) { return draw(c, n) == value; }, from);
}

// Sets the clock to the first second from `from` on at which `wanted` holds.
inline bool pinClock(VirtualTime& time, const DrawWanted& wanted, QTime from = QTime(0, 0))
{
    const QDateTime when = whenDraw(wanted, from);
    if (!when.isValid())
        return false;
    time.setNow(when);
    return true;
}

// The clock at the first second from `from` on at which draw(n) gives k.
inline bool pinDraw(VirtualTime& time, int n, int k, QTime from = QTime(0, 0))
{
    return pinClock(
        time, [n, k](const Clock& c) { return draw(c, n) == k; }, from);
}

}   // namespace mirel::test
