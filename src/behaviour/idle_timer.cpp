// The idle timer: she blinks, and speaks when she is left alone. Its ticks
// alternate between the blink (phase 0, eyes shut for 100 ms) and the idle
// reaction (phase 1), after which the timer waits 6 or 9 seconds.

#include "behaviour/idle_timer.h"

#include "behaviour/idle_edition.h"
#include "content/idle_lines.h"
#include "content/wardrobe_lines.h"
#include "content/wardrobe_lookup.h"
#include "core/draw.h"
#include "core/speak.h"

namespace mirel {

namespace {

constexpr int kBlinkMs = 100;
constexpr int kPauseMs = 6000;
constexpr int kSlowExtraMs = 3000;

// What a rule does beyond setting its line, face and voice.
enum class Extra {
    None,
    Downcast,         // mood, hvalue and power fall
    PreloadAnnoyed,   // the annoyed face is loaded into the face box first
    SkipToTail,       // the rest of the table and the mood penalty are skipped
};

// A rule's face that is the edition's own.
constexpr int kEditionsFace = -1;

struct IdleRule {
    int number;   // also the number of its idle line
    bool (*holds)(const GameState& s, int d);
    int face;
    int voice;
    Extra extra = Extra::None;
};

bool inOutfitPose(const GameState& s) { return s.scene == content::Pose::Lively || s.scene == content::Pose::Playful; }

// The idle rules in the order they are tested (d is the draw 1..4). Every
// rule that holds speaks; the last one that holds stays shown.
constexpr IdleRule kRules[] = {
    {1, [](const GameState& s, int d) { return d == 1 && s.mood < 40; }, 21, 17},
    {2, [](const GameState& s, int d) { return d == 2 && s.mood < 40; }, 3, 18},
    {3, [](const GameState& s, int d) { return d == 3 && s.mood < 40; }, 4, 18},
    {4, [](const GameState& s, int d) { return d == 4 && s.mood < 40; }, 3, 17},
    {5, [](const GameState& s, int) { return s.mood <= 5; }, 15, 19, Extra::Downcast},
    {6, [](const GameState& s, int d) { return d == 1 && s.mood >= 40; }, 1, 45},
    {7, [](const GameState& s, int d) { return d == 2 && s.mood >= 40; }, 14, 0},
    {8, [](const GameState& s, int d) { return d == 3 && s.mood >= 40; }, 12, 13},
    {9, [](const GameState& s, int d) { return d == 4 && s.mood >= 40; }, 12, 11},
    {10, [](const GameState& s, int) { return s.mood >= 70; }, 2, 25},
    {11, [](const GameState& s, int d) { return d == 2 && s.mood >= 70; }, kEditionsFace, 11},
    {12, [](const GameState& s, int d) { return d == 3 && s.mood >= 70; }, 5, 25},
    {13, [](const GameState& s, int d) { return d == 4 && s.mood >= 70; }, 2, 10},
    // Her outfit with good humour once she likes you (full edition).
    {14,
     [](const GameState& s, int d) {
         return kIdleEdition.outfitHumour && inOutfitPose(s) && s.affection >= 50 && d <= 2;
     },
     28, 11, Extra::SkipToTail},
    {15,
     [](const GameState& s, int d) {
         return kIdleEdition.outfitHumour && inOutfitPose(s) && s.affection >= 50 && d >= 3;
     },
     16, 26, Extra::SkipToTail},
    {16, [](const GameState& s, int) { return inOutfitPose(s); }, 3, 20, Extra::PreloadAnnoyed},
    {17, [](const GameState& s, int d) { return inOutfitPose(s) && d <= 2; }, 4, 44, Extra::PreloadAnnoyed},
};

// The row of `lines` for pose `scene` and draw d, if there is one.
const content::PoseIdleLine* poseLine(std::span<const content::PoseIdleLine> lines, int scene, int d)
{
    for (const content::PoseIdleLine& row : lines)
        if (row.scene == scene && d >= row.fromDraw && d <= row.toDraw)
            return &row;
    return nullptr;
}

}   // namespace

// She says a pose's idle line.
void IdleTimer::poseReaction(const content::PoseIdleLine& row)
{
    speak(state_, reactions_, row.say);
    apply(state_, row.change);
    if (row.standsUp)
        standUp();
}

// She is back in her costume's own pose, on its picture.
void IdleTimer::standUp()
{
    if (const int costume = content::costumeNumber(state_.costume)) {
        const content::WardrobeEntry& entry = content::wardrobeEntry(costume);
        const QString picture = content::keepingColour(QString::fromLatin1(entry.picture), Picture1.loadedFile);
        Picture1.loadPicture(picture);
        state_.scene = static_cast<int16>(entry.scene);
    }
}

// Phase 0: the eyes shut for a moment.
void IdleTimer::blink()
{
    GameState& s = state_;
    if (s.faceno != 11 && s.faceno != 13 && s.scene != content::Pose::Asleep) {
        s.faceno = 99;
        reactions_.face();   // face 99 is the closed-eye picture
    }
    if (s.faceno == 11 || s.faceno == 13) {
        // These two faces have closed-eye pictures of their own, pasted with
        // a slightly taller lower strip.
        Picture3.loadPicture(
            (s.faceno == 11 ? content::kSleepyClosedEyesPicture : content::kTearfulClosedEyesPicture).toString());
        Picture1.blockCopy(Picture3, PictureBox::Layer::Shown, QRect(0, 0, 110, 80), QPoint(140, 90));
        Picture1.blockCopy(Picture3, PictureBox::Layer::Shown, QRect(30, 80, 45, 20), QPoint(170, 170));
    }
    reactions_.camera();
    Timer1.setInterval(kBlinkMs);
    s.idleticks = 1;
}

// Phase 1: she reacts to being left alone.
void IdleTimer::idleReaction()
{
    GameState& s = state_;
    s.power += 1;
    s.eventflag = static_cast<byte>(draw(clock_, 4));
    const int d = s.eventflag;

    if (s.faceno == 11 || s.faceno == 13) {
        // The sleepy and the teary face open their eyes again with a line
        // of their own.
        const bool tearful = s.faceno == 13;
        Picture3.loadPicture(QStringLiteral("kao%1.jpg").arg(int(s.faceno)));
        s.linetext = (tearful ? content::kTearfulFaceLine : content::kSleepyFaceLine).toString();
        if (tearful) {
            s.voiceno = 15;
            reactions_.voice();
        }
    } else if (fields_.com2 == 1 || s.menumode == MenuMode::System) {
        conversation_.pickuserline();
        // The user's line takes the place of her pose's line, not of her
        // getting up from a pose she leaves by herself.
        if (const content::PoseIdleLine* row = poseLine(kIdleEdition.poseLines, s.scene, d); row && row->standsUp)
            standUp();
    } else {
        // Asleep (only her own rows put her to sleep) the rules still run in
        // their order, but none of their waking clips is heard: her sleeping
        // line after them is said without one.
        const bool asleep = s.scene == content::Pose::Asleep;
        bool skipped = false;
        for (const IdleRule& rule : kRules) {
            if (rule.number == 14 && s.outdoor == 1 && s.scene == content::Pose::OutOfDoors && d >= 3) {
                // Out of doors with her, between the cheerful rules and the
                // outfit rules: this ends the reaction.
                if (const content::PoseIdleLine* row = poseLine(kIdleEdition.outdoorLines, 6, d)) {
                    poseReaction(*row);
                    skipped = true;
                    break;
                }
            }
            if (!rule.holds(s, d))
                continue;
            if (rule.extra == Extra::PreloadAnnoyed)
                Picture3.loadPicture(content::kOutfitRulePicture.toString());
            s.linetext = content::idleLine(rule.number, kIdleEdition.fullLines);
            s.faceno = static_cast<byte>(rule.face == kEditionsFace ? kIdleEdition.rule11Face : rule.face);
            if (!asleep) {
                s.voiceno = static_cast<int16>(rule.voice);
                reactions_.voice();
            }
            if (rule.extra == Extra::Downcast) {
                s.mood -= 1;
                s.hvalue -= 3;
                s.power -= 3;
            }
            if (rule.extra == Extra::SkipToTail) {
                skipped = true;
                break;
            }
        }
        if (!skipped)
            if (const content::PoseIdleLine* row = poseLine(kIdleEdition.poseLines, s.scene, d))
                poseReaction(*row);   // in one of the action menu's poses
        if (!skipped && s.mood < 40)
            s.mood -= 1;   // left alone in a bad mood, she sulks further
    }

    reactions_.face();
    reactions_.serihu();
    reactions_.camera();
    reactions_.para();
    Timer1.setInterval(kPauseMs + kSlowExtraMs * s.slowlines);
    s.idleticks = 0;
}

void IdleTimer::Timer1_Timer()
{
    GameState& s = state_;
    if (s.menumode != MenuMode::System)
        s.menumode = MenuMode::Talk;
    if (s.ineventwindow == 1 || s.scene == content::Pose::Visit)
        return;   // the event window is open or a friend is visiting
    if (s.idleticks == 0)
        blink();
    else
        idleReaction();
}

}   // namespace mirel
