#pragma once
// Pinning the random draw: the draw is a function of the second of the day,
// so a test sets the clock to a second that gives the value it needs.

#include "core/draw.h"
#include "platform/virtual_time.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace mirel::test {

// The first moment of the day at which draw(n) gives `value`.
inline QDateTime whenDrawGives(int n, int value)
{
    VirtualTime probe;
    for (int second = 0; second < 86400; ++second) {
        probe.setNow(QDateTime(QDate(2000, 1, 1), QTime(0, 0).addSecs(second)));
        if (draw(probe, n) == value)
            return probe.now();
    }
    ADD_FAILURE() << "draw(" << n << ") never gives " << value;
    return {};
}

} // namespace mirel::test
