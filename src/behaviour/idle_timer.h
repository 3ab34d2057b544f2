#pragma once
// The idle timer: she blinks, and speaks when she is left alone.

#include "core/game_state.h"
#include "core/main_window_fields.h"
#include "core/reactions.h"
#include "dialogue/conversation.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace mirel {

namespace content {
struct PoseIdleLine;
}

class IdleTimer {
public:
    // `body` and `faceBox` take the closed eyes of a blink; `conversation`
    // speaks the user's lines when those are switched on.
    IdleTimer(GameState& state, const MainWindowFields& fields, const Clock& clock, Reactions& reactions, Timer& timer,
              PictureBox& body, PictureBox& faceBox, Conversation& conversation)
        : state_(state), fields_(fields), clock_(clock), reactions_(reactions), Timer1(timer), Picture1(body),
          Picture3(faceBox), conversation_(conversation)
    {
    }

    void Timer1_Timer();

private:
    void blink();          // phase 0: the eyes shut for a moment
    void idleReaction();   // phase 1: she reacts to being left alone
    void poseReaction(const content::PoseIdleLine& row);
    void standUp();

    GameState& state_;
    const MainWindowFields& fields_;
    const Clock& clock_;
    Reactions& reactions_;
    Timer& Timer1;
    PictureBox& Picture1;
    PictureBox& Picture3;
    Conversation& conversation_;
};

}   // namespace mirel
