// The menu buttons: each fills the command list with the entries the
// present state allows, in its own colours, and pauses the idle timer.

#include "forms/form1.h"

#include "content/menu_labels.h"
#include "menus/menu_gates.h"

namespace mirel {

namespace label = content::label;

// The common opening of a menu button. `opened` is false when scene 9
// blocks the menu: then only `menumode` has changed.
void Form1::openMenu(int mode, bool blockedInScene9, Color back, Color fore, bool& opened)
{
    state_.menumode = static_cast<int16>(mode);
    opened = !(blockedInScene9 && state_.scene == content::Pose::Visit);
    if (!opened)
        return;
    Timer1.setEnabled(false);
    List1.clear();
    List1.backColor = back;
    List1.foreColor = fore;
}

void Form1::Command2_Click()
{
    state_.mood += 1;
    bool opened = false;
    openMenu(MenuMode::Talk, false, {192, 255, 192}, {0, 128, 0}, opened);
    if (state_.scene != content::Pose::Visit)
        MyPos = File1.fileName.isEmpty() ? label::kDefaultFileBase.toString() : File1.fileName.section('.', 0, 0);
    List1.items += talkMenuEntries(state_, {.yuzuha = yuzuha == 1,
                                            .nanae = nanae == 1,
                                            .secretTalk = talk_.offersSecretTalk(),
                                            .fileEntry = MyPos + label::kFileSuffix.toString()});
}

void Form1::Command3_Click()
{
    bool opened = false;
    openMenu(MenuMode::Wardrobe, true, {244, 151, 214}, {255, 255, 255}, opened);
    if (!opened)
        return;
    wardrobe_.wakeToDress();
    for (int entry : wardrobeMenuEntries(state_, kiseplus, kiseplus2, ports_.clock.now()))
        List1.addItem(content::wardrobeLabel(entry));
}

void Form1::Command9_Click()
{
    bool opened = false;
    openMenu(MenuMode::System, true, {255, 255, 255}, {0, 0, 0}, opened);
    if (!opened)
        return;
    auto offerSwitch = [this](byte value, QStringView whenZero, QStringView whenOne) {
        if (value == 0)
            List1.addItem(whenZero.toString());
        else if (value == 1)
            List1.addItem(whenOne.toString());
    };
    editionSystemEntries();
    offerSwitch(com2, label::kUserLinesOn, label::kUserLinesOff);
    offerSwitch(state_.voiceoff, label::kVoiceOff, label::kVoiceOn);
    offerSwitch(state_.musicoff, label::kMusicOff, label::kMusicOn);
    offerSwitch(state_.slowlines, label::kSlowLines, label::kSlowLinesOff);
    List1.addItem(label::kJustPause.toString());
}

}   // namespace mirel
