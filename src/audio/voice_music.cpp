// The main window's voice and music: numbers to files, and the device
// commands that play them.

#include "audio/voice_music.h"

#include "content/sound_tables.h"

namespace mirel {

void VoiceAndMusic::voice()
{
    // With voice off, nothing is sent to the device.
    if (state_.voiceoff == 1)
        return;
    const int n = state_.voiceno;
    // Only clip numbers 1..98 close the device first; other numbers reopen it without a close.
    if (n >= 1 && n <= 98)
        MMControl2.command(DeviceCommand::Close);
    const QString file = content::voiceFile(n, fullVoices_);
    // An empty file name keeps the device's previous file.
    if (!file.isEmpty())
        MMControl2.setFileName(file);
    MMControl2.command(DeviceCommand::Open);
    MMControl2.command(DeviceCommand::Stop);
    MMControl2.command(DeviceCommand::Play);
}

void VoiceAndMusic::music()
{
    if (state_.musicoff == 1)
        return;
    const QString file = content::mainMusicFile(state_.musicno);
    if (!file.isEmpty())
        MMControl1.setFileName(file);
    MMControl1.command(DeviceCommand::Open);
    MMControl1.command(DeviceCommand::Stop);
    MMControl1.command(DeviceCommand::Play);
}

void VoiceAndMusic::mmcontrol1_done(int /*notifyCode*/)
{
    if (state_.musicloop == 1)
        return;
    MMControl1.command(DeviceCommand::Prev);
    MMControl1.command(DeviceCommand::Play);
}

}   // namespace mirel
