// The zoom room alone, on its own controls and a recording stand-in for the
// main window: the right button cycles the three shots, the menu buttons
// (the shared ones and those a window adds) are usable in the middle shot
// only, and every change asks the window for the camera once.

#include "appearance/zoom.h"
#include "platform/form_model.h"
#include "platform/virtual_time.h"
#include "support/recording_reactions.h"

#include <gtest/gtest.h>

using namespace mirel;

namespace {

struct ZoomAlone {
    GameState state;
    VirtualTime time;
    test::RecordingReactions window{state};
    Label Label1{QStringLiteral("Label1"), {}};
    CommandButton shared{QStringLiteral("Command2"), {}};
    CommandButton added{QStringLiteral("Command5"), {}};
    ScrollBar VScroll1{QStringLiteral("VScroll1"), {}, true};
    ScrollBar HScroll1{QStringLiteral("HScroll1"), {}, false};
    Timer Timer1{QStringLiteral("Timer1"), time};
    Zoom zoom{state, window, {Label1, {&shared}, VScroll1, HScroll1, Timer1}};

    ZoomAlone()
    {
        zoom.addMenuButtons({&added});
        state.shotmode = 1;   // the middle shot, as at the start
        Timer1.setEnabled(true);
    }
};

TEST(ZoomAlone, RightClicksCycleTheShotsAndAskForTheCameraOnce)
{
    struct Shot {
        const char* name;
        int shotmode;
        bool menus, scrolls, timer;
    };
    // From the middle shot: the long shot, the bust-up, the middle shot.
    const Shot cycle[] = {
        {"long shot", 0, false, false, false},
        {"bust-up", 2, false, true, false},
        {"middle shot", 1, true, true, true},
    };
    ZoomAlone z;
    for (const Shot& shot : cycle) {
        SCOPED_TRACE(shot.name);
        z.zoom.Command1_mousedown(kRightButton);
        EXPECT_EQ(z.state.shotmode, shot.shotmode);
        EXPECT_EQ(z.shared.enabled, shot.menus);
        EXPECT_EQ(z.added.enabled, shot.menus) << "a window's own menu button follows the shared ones";
        EXPECT_EQ(z.VScroll1.enabled, shot.scrolls);
        EXPECT_EQ(z.HScroll1.enabled, shot.scrolls);
        EXPECT_EQ(z.Timer1.enabled(), shot.timer);
        EXPECT_EQ(z.window.take(), QStringList{QStringLiteral("camera")});
    }
}

TEST(ZoomAlone, ScrollBarsMoveTheViewAndAskForTheCamera)
{
    ZoomAlone z;
    z.VScroll1.setRange(0, 270);
    z.HScroll1.setRange(-50, 50);
    z.VScroll1.setValue(120);
    z.zoom.VScroll1_Change();
    z.HScroll1.setValue(-20);
    z.zoom.HScroll1_Change();
    EXPECT_EQ(z.state.viewy, 120);
    EXPECT_EQ(z.state.viewx, -20);
    EXPECT_EQ(z.state.menumode, 1);
    EXPECT_EQ(z.window.take(), (QStringList{QStringLiteral("camera"), QStringLiteral("camera")}));
}

}   // namespace
