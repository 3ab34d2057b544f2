#pragma once
// Helpers for tests of what Mirel says: pinning the draw (support/draw_pin.h),
// the clips a voice device played (support/sound_log.h) and the files clip
// numbers play.

#include "content/sound_tables.h"
#include "support/draw_pin.h"
#include "support/editions.h"
#include "support/sound_log.h"

#include <vector>
#include <gtest/gtest.h>

namespace mirel::test {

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

}   // namespace mirel::test
