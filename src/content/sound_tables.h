#pragma once
// Which file each voice clip number and music number plays.

#include <QString>

namespace mirel::content {

// The clip file for `voiceno`, or an empty string when the number has none.
// The platonic edition has no clips 51..56.
QString voiceFile(int voiceno, bool fullEdition);
// The main window's music file for `musicno`, or empty when it has none.
QString mainMusicFile(int musicno);

}   // namespace mirel::content
