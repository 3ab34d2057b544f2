#pragma once
// What she says when she is left alone in one of the action menu's poses.
// The idle timer runs these after its own rules: the reaction out of doors
// (pose 6 with `outdoor` 1, and only for the draw d of 3 or 4) comes right
// after the cheerful rules and ends the reaction; the reactions for the
// shy, sitting and active poses (2, 4, 5) and asleep (8) come after the
// outfit rules and are followed by the usual sulk in a bad mood. Asleep she
// mumbles in her sleep whatever the draw, with her eyes still shut (face
// 20), so the reaction of an earlier rule never wakes her. Each row holds
// for the draws d from `fromDraw` to `toDraw` (1..4).

#include "content/poses.h"
#include "content/say.h"

#include <array>

namespace mirel::content {

struct PoseIdleLine {
    int scene;
    int fromDraw;
    int toDraw;
    Say say;
    Change change;
    bool standsUp = false;   // then she is back in her costume's own pose
};

// Full edition, out of doors (pose 6, `outdoor` 1): then the tail.
inline constexpr std::array kOutdoorIdleLines = {
    PoseIdleLine{
        Pose::OutOfDoors, 3, 3, {u"風が気持ちいいね♪　もうちょっと　このへんを歩こうよ", 5, 45, Tone::Cheerful}, {}},
    PoseIdleLine{Pose::OutOfDoors,
                 4,
                 4,
                 {u"うーん、ちょっと　歩きつかれたかな・・・　そろそろ帰ろっか", 10, 15, Tone::Pensive},
                 {0, 0, 0, -1}},
};

// Full edition, the shy, sitting and active poses.
inline constexpr std::array kPoseIdleLines = {
    PoseIdleLine{Pose::Shy, 1, 2, {u"・・・えへへ、　なんだか　てれちゃうね", 16, 26, Tone::Shy}, {0, 1, 0, 0}},
    PoseIdleLine{Pose::Shy, 3, 4, {u"そろそろ　ふつうにしてても　いい？", 14, 3, Tone::Curious}, {0, 1, 0, 0}},
    PoseIdleLine{
        Pose::Sitting, 1, 2, {u"うふふっ、のんびりするのも　たまにはいいね", 20, 11, Tone::Calm}, {0, 0, 0, 2}},
    PoseIdleLine{Pose::Sitting,
                 3,
                 4,
                 {u"ねえねえ、きいて！　きのう、　おもしろい夢を見たの", 12, 14, Tone::Inviting},
                 {1, 0, 0, 0}},
    PoseIdleLine{
        Pose::Active, 1, 2, {u"うーん、ちょっと　がんばりすぎたかも・・・", 10, 15, Tone::Pensive}, {0, 0, 0, -2}},
    PoseIdleLine{Pose::Active, 3, 4, {u"ふう、　けっこう　がんばったでしょ？", 6, 25, Tone::Proud}, {1, 0, 0, -1}},
    PoseIdleLine{Pose::Asleep,
                 1,
                 4,
                 {u"すー・・・すー・・・　むにゃ・・・　あと五分だけ・・・", 20, kNoClip, Tone::Sleepy},
                 {0, 0, 0, 2}},
};

// Platonic edition: the only pose it reaches is the shy one (after the
// tap at her side), and it has no menu to leave it: she says she is fine
// and stands as before. Its clips are among those the platonic edition has.
inline constexpr std::array kPlatonicPoseIdleLines = {
    PoseIdleLine{Pose::Shy, 1, 4, {u"えへへ、てれちゃった。　もう　だいじょうぶだよ", 16, 26, Tone::Shy}, {}, true},
};

namespace pose_idle_checks {

template <std::size_t N>
constexpr bool covers(const std::array<PoseIdleLine, N>& rows, int scene, int from, int to)
{
    for (int d = from; d <= to; ++d) {
        int n = 0;
        for (const PoseIdleLine& r : rows)
            if (r.scene == scene && d >= r.fromDraw && d <= r.toDraw)
                ++n;
        if (n != 1)
            return false;
    }
    return true;
}

template <std::size_t N>
constexpr bool valid(const std::array<PoseIdleLine, N>& rows, bool platonic)
{
    for (const PoseIdleLine& r : rows)
        if (!say_checks::saysAreValid(r.say) || (platonic && r.say.voice != kNoClip && !isClip(r.say.voice, false)))
            return false;
    return true;
}

}   // namespace pose_idle_checks

// Exactly one line for every draw of every pose the rows speak for.
static_assert(pose_idle_checks::covers(kOutdoorIdleLines, Pose::OutOfDoors, 3, 4));
static_assert(pose_idle_checks::covers(kPoseIdleLines, Pose::Shy, 1, 4));
static_assert(pose_idle_checks::covers(kPoseIdleLines, Pose::Sitting, 1, 4));
static_assert(pose_idle_checks::covers(kPoseIdleLines, Pose::Active, 1, 4));
static_assert(pose_idle_checks::covers(kPoseIdleLines, Pose::Asleep, 1, 4));
static_assert(pose_idle_checks::covers(kPlatonicPoseIdleLines, Pose::Shy, 1, 4));
static_assert(pose_idle_checks::valid(kOutdoorIdleLines, false) && pose_idle_checks::valid(kPoseIdleLines, false));
static_assert(pose_idle_checks::valid(kPlatonicPoseIdleLines, true));

}   // namespace mirel::content
