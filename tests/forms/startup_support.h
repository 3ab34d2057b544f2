#pragma once
// Start-up tests' helpers: a game played for a while, then restarted.

#include "forms/form1.h"
#include "support/game_fixture.h"

namespace mirel::test {

// Starts the game, leaves it in a played state (a friend's visit, the view
// moved, switches and menus set) and clicks restart.
inline void restartAfterAGame(GameFixture& game)
{
    game.startAndOpenMain();
    GameState& s = game.state();
    Form1& f = game.form();
    s.mood = 77;
    s.hvalue = 40;
    s.affection = 30;
    s.outdoor = 1;
    s.wardrobesets = 3;
    s.scene = 9;
    s.costume.clear();
    s.shotmode = 2;
    s.faceno = 8;
    s.viewx = 12;
    s.viewy = 30;
    s.voiceoff = 1;
    s.menumode = 2;
    s.voiceno = 33;
    f.nanae = 1;
    f.kiseplus = 1;
    f.kiseplus2 = 1;
    f.List1.addItem("entry");
    f.Timer1.setInterval(2000);
    f.buttonClick("Command7");
}

}   // namespace mirel::test
