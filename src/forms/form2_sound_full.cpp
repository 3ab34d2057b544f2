// The event window's own voice and music. Its music plays once: nothing
// repeats it when it ends.

#include "content/event_lines.h"
#include "content/sound_tables.h"
#include "forms/form2.h"

namespace mirel {

// Plays the event window's voice on MMControl2 and its music on MMControl3, each by naming a file,
// then Close, Open, Stop and Play. Voice is skipped when voiceoff is 1, or during a friend's visit
// unless voiceno is 4; music is skipped when musicoff is 1.
void Form2::voice()
{
    if (state_.voiceoff == 1)
        return;
    if (state_.scene == content::Pose::Visit && state_.voiceno != 4)
        return;
    const int n = state_.voiceno;
    // Only numbers 1 to 98 close the device first; any other number reopens it as it is.
    if (n >= 1 && n <= 98)
        MMControl2->command(DeviceCommand::Close);
    const QString file = content::voiceFile(n, true);
    if (!file.isEmpty())
        MMControl2->setFileName(file);
    MMControl2->command(DeviceCommand::Open);
    MMControl2->command(DeviceCommand::Stop);
    MMControl2->command(DeviceCommand::Play);
}

void Form2::music()
{
    if (state_.musicoff == 1)
        return;
    const QStringView file = content::eventMusicFile(state_.musicno);
    // An empty name leaves the device's previous file, so that file plays again.
    if (!file.isEmpty())
        MMControl3->setFileName(file.toString());
    MMControl3->command(DeviceCommand::Close);
    MMControl3->command(DeviceCommand::Open);
    MMControl3->command(DeviceCommand::Stop);
    MMControl3->command(DeviceCommand::Play);
}

}   // namespace mirel
