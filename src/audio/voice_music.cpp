// The main window's voice and music: numbers to files, and the device
// commands that play them.

#include "content/sound_tables.h"
#include "core/edition.h"
#include "core/form1.h"

namespace mirel {

void Form1::voice()
{
    if (state_.voiceoff == 1)
        return;
    const int n = state_.voiceno;
    if (n >= 1 && n <= 98)
        MMControl2->command(QStringLiteral("close"));
    const QString file = content::voiceFile(n, kFullEdition);
    if (!file.isEmpty())
        MMControl2->setFileName(file);
    MMControl2->command(QStringLiteral("Open"));
    MMControl2->command(QStringLiteral("stop"));
    MMControl2->command(QStringLiteral("play"));
}

void Form1::music()
{
    if (state_.musicoff == 1)
        return;
    const QString file = content::mainMusicFile(state_.musicno);
    if (!file.isEmpty())
        MMControl1->setFileName(file);
    MMControl1->command(QStringLiteral("Open"));
    MMControl1->command(QStringLiteral("stop"));
    MMControl1->command(QStringLiteral("play"));
}

void Form1::mmcontrol1_done(int /*notifyCode*/)
{
    if (state_.musicloop == 1)
        return;
    MMControl1->command(QStringLiteral("prev"));
    MMControl1->command(QStringLiteral("play"));
}

} // namespace mirel
