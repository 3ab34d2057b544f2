#include "content/sound_tables.h"

namespace mirel::content {

QString voiceFile(int n, bool fullEdition)
{
    switch (n) {
    case 2: return QStringLiteral("mirel02n.wav");
    case 26: return QStringLiteral("mirel261.wav");
    case 27: return QStringLiteral("mirel262.wav");
    case 28: return QStringLiteral("mirel263.wav");
    case 92: return QStringLiteral("mirel02f.wav");
    default: break;
    }
    const bool plain = (n >= 0 && n <= 8) || (n >= 10 && n <= 25) || (n >= 31 && n <= 37) ||
                       (n >= 41 && n <= 46) || (fullEdition && n >= 51 && n <= 56);
    return plain ? QStringLiteral("mirel%1.wav").arg(n, 2, 10, QChar('0')) : QString();
}

QString mainMusicFile(int musicno)
{
    return musicno == 0 ? QStringLiteral("bgm152.mid") : QString();
}

} // namespace mirel::content
