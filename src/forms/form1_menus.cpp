// The menu buttons: each fills the command list with the entries the
// present state allows, in its own colours, and pauses the idle timer.

#include "forms/form1.h"

#include "content/menu_labels.h"
#include "menus/menu_gates.h"

namespace mirel {

namespace label = content::label;

namespace {

// Each menu's colours, and whether a friend's visit blocks it (the talk
// menu offers her talk then, the special menu the way back).
struct MenuLook {
    bool blockedByVisit;
    Color back, fore;
};

MenuLook menuLook(MenuMode::Id mode)
{
    switch (mode) {
    case MenuMode::Talk: return {false, {192, 255, 192}, {0, 128, 0}};
    case MenuMode::Wardrobe: return {true, {244, 151, 214}, {255, 255, 255}};
    case MenuMode::Actions: return {true, {173, 176, 241}, {255, 255, 255}};
    case MenuMode::Special: return {false, {255, 255, 192}, {128, 64, 0}};
    case MenuMode::System: return {true, {255, 255, 255}, {0, 0, 0}};
    case MenuMode::None: break;
    }
    return {true, {255, 255, 255}, {0, 0, 0}};
}

}   // namespace

bool Form1::openMenu(MenuMode::Id mode)
{
    const MenuLook look = menuLook(mode);
    state_.menumode = static_cast<int16>(mode);
    if (look.blockedByVisit && state_.scene == content::Pose::Visit)
        return false;
    Timer1.setEnabled(false);
    List1.clear();
    List1.backColor = look.back;
    List1.foreColor = look.fore;
    return true;
}

void Form1::Command2_Click()
{
    state_.mood += 1;
    (void)openMenu(MenuMode::Talk);   // never blocked
    if (state_.scene != content::Pose::Visit)
        MyPos = File1.fileName.isEmpty() ? label::kDefaultFileBase.toString() : File1.fileName.section('.', 0, 0);
    List1.items += talkMenuEntries(state_, {.yuzuha = yuzuha == 1,
                                            .nanae = nanae == 1,
                                            .secretTalk = talk_.offersSecretTalk(),
                                            .fileEntry = MyPos + label::kFileSuffix.toString()});
}

void Form1::Command3_Click()
{
    if (!openMenu(MenuMode::Wardrobe))
        return;
    wardrobe_.wakeToDress();
    for (int entry : wardrobeMenuEntries(state_, kiseplus, kiseplus2, ports_.clock.now()))
        List1.addItem(content::wardrobeLabel(entry));
}

void Form1::Command9_Click()
{
    if (!openMenu(MenuMode::System))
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
