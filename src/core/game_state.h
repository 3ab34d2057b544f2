#pragma once
// The shared game state: one instance per process, read and written by every
// window's handlers. Field names and types are the game's own vocabulary.

#include "content/poses.h"

#include <QString>
#include <cstdint>

namespace mirel {

using byte = std::uint8_t;
using int16 = std::int16_t;

// Which list the command list holds (`menumode`).
struct MenuMode {
    enum Id : int {
        None = 0,   // nothing chosen yet
        Talk = 1,   // the talk menu; a touch, a scroll and the idle timer set it too
        Wardrobe = 2,
        Actions = 3,   // full edition: the action menu of the costume worn
        Special = 4,   // full edition
        System = 99,   // the settings menu, and after a conversation file was chosen
    };
};

// The camera's shot (`shotmode`), widest first; the zoom button's right
// click goes round them in this order.
struct ShotMode {
    enum Id : int {
        Long = 0,     // her whole picture, shrunk
        Middle = 1,   // the usual shot: menus, touches and the idle timer work only here
        BustUp = 2,   // her upper half at double size
        Count
    };
};

// A handler's change of a parameter. Parameters stay far inside the 16-bit
// range (`para` clamps them every turn, a loaded save is bounded), so the
// sum always fits.
inline void add(int16& value, int delta) { value = static_cast<int16>(value + delta); }

// The in-memory snapshot of the parameters (memory save and load).
struct MemorySlot {
    int16 mood = 0;
    int16 hvalue = 0;
    int16 affection = 0;
    int16 power = 0;
    int16 hiddenparam = 0;
    byte outdoor = 0;
    byte wardrobesets = 0;
};

struct GameState {
    byte shotmode = 0;   // camera shot (ShotMode)
    int16 mood = 0;
    int16 hvalue = 0;
    int16 affection = 0;
    int16 power = 0;
    int16 hiddenparam = 0;   // 0/1, never shown
    byte outdoor = 0;        // 0/1
    byte wardrobesets = 0;   // wardrobe unlock counter
    MemorySlot memoryslot;
    byte level = 0;       // stage 0..5, computed by para
    byte faceno = 0;      // face expression; 99 while the eyes are drawn shut
    byte idleticks = 0;   // phase of the idle timer
    QString linetext;     // the current speech line
    int16 userlinecount = 0;
    int16 voiceno = 0;
    int16 musicno = 0;
    QString costume;
    QString gatecostume;   // full edition only
    QString outing;        // full edition only: the action entry that took her out
    int16 menumode = 0;    // which list List1 holds (MenuMode)
    int16 viewy = 0;
    int16 viewx = 0;
    int16 eventno = 0;    // full edition only
    int16 scene = 0;      // pose code of the body picture in force
    byte eventflag = 0;   // the shared random pick
    byte ineventwindow = 0;
    byte musicloop = 0;        // 1: the end of the music is not repeated
    byte voiceoff = 0;         // 1: voice off
    byte musicoff = 0;         // 1: music off
    int16 userlineorder = 0;   // 1: user lines in file order, 0: at random
    int16 userlineindex = 0;
    byte slowlines = 0;
};

}   // namespace mirel
