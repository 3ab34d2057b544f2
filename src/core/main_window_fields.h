#pragma once
// The main window's own fields that several rooms read and write: the
// friends' presence, the costume sets they gave, the user-line switch and
// the base name of the conversation file the talk menu offers.

#include "core/game_state.h"

#include <QString>

namespace mirel {

struct MainWindowFields {
    int16 nanae = 0;      // 1: Nanae is (or was) visiting
    int16 yuzuha = 0;     // 1: Yuzuha is (or was) visiting
    byte kiseplus = 0;    // 1: Nanae's costume set is open
    byte kiseplus2 = 0;   // 1: Yuzuha's costume set is open
    byte com2 = 0;        // 1: user lines when left alone
    QString MyPos;        // base name of the file in the talk menu's first entry
};

}   // namespace mirel
