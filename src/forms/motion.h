#pragma once
// Her motion, a view over the main window: her mouth follows her voice
// while a clip plays, and a line's tone gives her a small move as it
// appears (a hop, a start, a shake, a sway, a nod, a droop). It reads the
// game state, the pictures and what the voice device is told, and changes
// none of them: the view and the scenario driver paint its frame over the
// view's picture. A timer ticks only while something moves.

#include "content/tones.h"
#include "forms/program.h"
#include "platform/mouth_shapes.h"
#include "platform/picture_motion.h"
#include "platform/timer.h"
#include "platform/voice_levels.h"
#include "platform/voice_watch.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace mirel {

// A move by tone at `t` (0..1 of its length): its offset and squash only.
// Tones without a move, and `t` outside 0..1, give a still frame.
MotionFrame toneMove(content::Tone tone, double t);
// How long the move of `tone` lasts, in ms; 0 for a tone without one.
int toneMoveMs(content::Tone tone);

class HerMotion : public PictureMotion {
public:
    static constexpr int kFrameMs = 33;   // about 30 frames a second

    // Follows `program`'s main window and the device `voice` watches;
    // `density` is the view's (the mouths' fine copies).
    HerMotion(Program& program, VoiceWatch& voice, int density);
    ~HerMotion() override;
    HerMotion(const HerMotion&) = delete;
    HerMotion& operator=(const HerMotion&) = delete;

    // Off: no mouth and no move, and the timer stops at once.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // Whether its timer runs (something moves).
    bool ticking() const { return timer_.running(); }

    // Runs when a tick changed the frame: the view repaints it.
    std::function<void()> moved;
    // Whether the tick that just ran was the motion's (once): the windows
    // need not be brought up to date after it, the view repainted its part.
    bool takeOwnTick() { return std::exchange(ownTick_, false); }

    const MotionFrame& frame() const override { return frame_; }
    // Brings the frame up to date with what the window shows now (another
    // shot, an outing, a friend's visit), between ticks; the view does it
    // at every refresh.
    void follow();
    QRect takeChanged() override;

private:
    void lineShown();
    void voicePlayed(const QString& fileName);
    void voiceStopped();
    void update();
    void startTicking();
    bool mayMove() const;
    const std::optional<MouthShapes>& shapesOf(const QString& face);

    Program& program_;
    Form1& form1_;
    VoiceWatch& voice_;
    int density_;
    Timer timer_;
    bool enabled_ = true;
    bool ownTick_ = false;

    // The clip that plays: its openings and when it started.
    std::vector<MouthOpening> openings_;
    std::int64_t clipStart_ = 0;
    // The move that plays.
    content::Tone tone_ = content::Tone::Unset;
    std::int64_t moveStart_ = 0;

    MotionFrame frame_;
    QRect changed_;
    std::map<QString, std::vector<MouthOpening>> clips_;
    std::map<QString, std::optional<MouthShapes>> mouths_;
};

}   // namespace mirel
