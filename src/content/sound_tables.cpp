/*
 * Turns voice clip and music numbers into the file names they play.
 */
#include "content/sound_tables.h"

#include "content/clips.h"

namespace mirel::content {

QString voiceFile(int n, bool fullEdition)
{
    // These numbers have file names outside the two-digit pattern, and they are returned for
    // either edition without asking isClip.
    switch (n) {
    case 2: return QStringLiteral("mirel02n.wav");
    case 26: return QStringLiteral("mirel261.wav");
    case 27: return QStringLiteral("mirel262.wav");
    case 28: return QStringLiteral("mirel263.wav");
    case 92: return QStringLiteral("mirel02f.wav");
    default: break;
    }
    // Other clips are padded to two digits, so 5 gives "mirel05.wav"; numbers that isClip rejects
    // give an empty string.
    return isClip(n, fullEdition) ? QStringLiteral("mirel%1.wav").arg(n, 2, 10, QChar('0')) : QString();
}

QString mainMusicFile(int musicno) { return musicno == 0 ? QStringLiteral("bgm152.mid") : QString(); }

}   // namespace mirel::content
