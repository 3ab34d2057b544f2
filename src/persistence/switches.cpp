// The on/off switches of the system menu. Each entry toggles its switch
// whatever its label said, says its line with face 1 and costs a point of
// mood; the dispatch then lets her react and closes the menu.

#include "persistence/switches.h"

#include "content/switch_lines.h"

namespace mirel {

namespace {

void afterSwitch(GameState& s, QStringView line)
{
    s.linetext = line.toString();
    s.faceno = 1;
    s.mood -= 1;
}

}   // namespace

void Switches::toggleVoice()
{
    if (state_.voiceoff == 0) {
        state_.voiceoff = 1;
        MMControl2.command(DeviceCommand::Close);   // a clip still playing stops now
    } else {
        state_.voiceoff = 0;   // the next voice call opens the device again
    }
    afterSwitch(state_, content::kVoiceSwitchLine);
}

void Switches::toggleMusic()
{
    if (state_.musicoff == 0) {
        state_.musicoff = 1;
        MMControl1.command(DeviceCommand::Close);
    } else {
        state_.musicoff = 0;
        reactions_.music();
    }
    afterSwitch(state_, content::kMusicSwitchLine);
}

void Switches::toggleUserLines()
{
    fields_.com2 = fields_.com2 == 0 ? 1 : 0;
    afterSwitch(state_, content::kUserLineSwitchLine);
}

void Switches::toggleSlowLines()
{
    state_.slowlines = state_.slowlines == 0 ? 1 : 0;
    afterSwitch(state_, content::kSlowLineSwitchLine);
}

}   // namespace mirel
