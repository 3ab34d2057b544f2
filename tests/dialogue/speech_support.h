#pragma once
// Helpers for tests of what Mirel says: pinning the draw (support/draw_pin.h)
// and reading the clips a voice device played from its log.

#include "content/sound_tables.h"
#include "platform/recording_sound.h"
#include "support/draw_pin.h"
#include "support/editions.h"

#include <vector>
#include <gtest/gtest.h>

namespace mirel::test {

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

// The files that clips `numbers` play in `editions`, one after the other (a
// number without a file replays the one before).
inline QStringList clipFiles(Editions editions, const std::vector<int>& numbers, QString lastFile = {})
{
    QStringList files;
    for (int n : numbers) {
        const QString file =
            forEditions(editions, [n](bool fullEdition) { return content::voiceFile(n, fullEdition); });
        if (!file.isEmpty())
            lastFile = file;
        files << lastFile;
    }
    return files;
}

} // namespace mirel::test
