#pragma once
// The main window's voice and music: numbers to files, and the device
// commands that play them.

#include "core/game_state.h"
#include "platform/sound_device.h"

namespace mirel {

class VoiceAndMusic {
public:
    // `fullVoices`: the clip table of the full edition (some clips differ).
    VoiceAndMusic(const GameState& state, SoundDevice& musicDevice, SoundDevice& voiceDevice, bool fullVoices)
        : state_(state), MMControl1(musicDevice), MMControl2(voiceDevice), fullVoices_(fullVoices)
    {
    }

    void voice();   // plays clip `voiceno`
    void music();   // plays the main music `musicno`
    // The music device says a piece has ended: it starts over unless
    // `musicloop` holds it.
    void mmcontrol1_done(int notifyCode);

private:
    const GameState& state_;
    SoundDevice& MMControl1;
    SoundDevice& MMControl2;
    bool fullVoices_;
};

}   // namespace mirel
