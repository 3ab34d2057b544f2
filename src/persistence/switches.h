#pragma once
// The on/off switches of the system menu: voice, music, user lines and
// slow lines.

#include "core/game_state.h"
#include "core/main_window_fields.h"
#include "core/reactions.h"
#include "platform/sound_device.h"

namespace mirel {

class Switches {
public:
    Switches(GameState& state, MainWindowFields& fields, Reactions& reactions, SoundDevice& musicDevice,
             SoundDevice& voiceDevice)
        : state_(state), fields_(fields), reactions_(reactions), MMControl1(musicDevice), MMControl2(voiceDevice)
    {
    }

    void toggleVoice();       // 51
    void toggleMusic();       // 52
    void toggleUserLines();   // 53
    void toggleSlowLines();   // 56

private:
    GameState& state_;
    MainWindowFields& fields_;
    Reactions& reactions_;
    SoundDevice& MMControl1;
    SoundDevice& MMControl2;
};

}   // namespace mirel
