#pragma once
// The memory snapshot and the save file (full edition).

#include "appearance/face_camera.h"
#include "core/game_state.h"
#include "core/main_window_fields.h"
#include "core/reactions.h"
#include "platform/controls.h"
#include "platform/sound_device.h"
#include "platform/timer.h"

#include <QString>

namespace mirel {

struct MemoryControls {
    CommandButton& Command8;   // "ロード": shown after the first snapshot
    Timer& Timer1;             // the idle timer waits 10 s after a load
    SoundDevice& MMControl1;   // the music starts over at a load
    PictureBox& Picture1;      // her body picture: where she is comes back with a load
};

// Where she is and what she wears, beside the numbers of a snapshot or a
// save: the costume, the body picture, the pose and the outing.
struct Look {
    QString costume;
    QString picture;
    int16 scene = 0;
    QString outing;
};

class MemoryAndSave {
public:
    // The save file lives in `programDir` when that can be written.
    MemoryAndSave(GameState& state, MainWindowFields& fields, Reactions& reactions, MemoryControls controls,
                  FaceAndCamera& picture, QString programDir)
        : state_(state), fields_(fields), reactions_(reactions), c_(controls), picture_(picture),
          programDir_(std::move(programDir))
    {
    }

    void memorySave();       // 50: the snapshot
    void Command8_Click();   // the snapshot back
    void saveToFile();       // 54
    void loadFromFile();     // 55

private:
    Look lookNow() const;
    // Puts her back where `look` says, when it names a costume, a picture of
    // her and a place of this program; false (and nothing changed) else.
    bool restoreLook(const Look& look);

    GameState& state_;
    MainWindowFields& fields_;
    Reactions& reactions_;
    MemoryControls c_;
    FaceAndCamera& picture_;
    QString programDir_;
    Look memoryLook_;   // kept with the snapshot
};

}   // namespace mirel
