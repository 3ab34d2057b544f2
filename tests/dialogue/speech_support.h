#pragma once
// Helpers for tests of what Mirel says: pinning the clock so that the
// random draw gives a chosen value, and reading the clips a voice device
// played from its log.

#include "content/sound_tables.h"
#include "core/draw.h"
#include "core/edition.h"
#include "platform/recording_sound.h"
#include "platform/virtual_time.h"

#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace mirel::test {

// Sets the clock to the first second of a day at which `wanted` holds for
// the draw; the draw depends on the second of the day only.
inline bool pinClock(VirtualTime& time, const std::function<bool(const Clock&)>& wanted)
{
    const QDateTime day(QDate(2024, 5, 14), QTime(0, 0, 0));
    for (int second = 0; second < 86400; ++second) {
        time.setNow(day.addSecs(second));
        if (wanted(time))
            return true;
    }
    ADD_FAILURE() << "no second of the day gives the wanted draw";
    return false;
}

// The clock at a second where draw(n) gives k.
inline bool pinDraw(VirtualTime& time, int n, int k)
{
    return pinClock(time, [n, k](const Clock& c) { return draw(c, n) == k; });
}

// The files played, one per "play" command, from a device log that starts
// with the device on `lastFile`.
inline QStringList clipsPlayed(const QStringList& log, QString lastFile = {})
{
    QStringList played;
    for (const QString& entry : log) {
        if (entry.startsWith(QLatin1String("FileName=")))
            lastFile = entry.mid(9);
        else if (entry == QLatin1String("play"))
            played << lastFile;
    }
    return played;
}

// The files that clips `numbers` play in this edition, one after the other
// (a number without a file replays the one before).
inline QStringList clipFiles(const std::vector<int>& numbers, QString lastFile = {})
{
    QStringList files;
    for (int n : numbers) {
        const QString file = content::voiceFile(n, kFullEdition);
        if (!file.isEmpty())
            lastFile = file;
        files << lastFile;
    }
    return files;
}

} // namespace mirel::test
