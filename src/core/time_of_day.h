#pragma once
// The hours of the day as her rows see them: a few things (the stars, the
// night breeze) only make sense once it is dark.

#include <QDateTime>

namespace mirel {

// Evening and night: from 18:00 to 04:59 by the program's clock.
inline constexpr int kEveningFromHour = 18;
inline constexpr int kMorningFromHour = 5;

inline bool isEvening(const QDateTime& now)
{
    const int hour = now.time().hour();
    return hour >= kEveningFromHour || hour < kMorningFromHour;
}

}   // namespace mirel
