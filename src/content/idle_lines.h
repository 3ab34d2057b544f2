#pragma once
// What she says when she is left alone: the seventeen idle lines, numbered
// 1..17 in the order of the idle rules, and the lines of her two faces that
// have their own closed-eye pictures (sleepy face 11, teary face 13).

#include "content/tones.h"

#include <QString>
#include <QStringView>

namespace mirel::content {

inline constexpr int kIdleLineCount = 17;

// Idle line `number` (1..17) of the given edition; empty outside 1..17.
QString idleLine(int number, bool fullEdition);
// Its tone; Unset outside 1..17.
Tone idleTone(int number, bool fullEdition);

// Face 11 (sleepy) and face 13 (teary, with clip 15) when the wait ends on
// them.
inline constexpr QStringView kSleepyFaceLine = u"ふわぁ～・・・　なんだか　ねむくなってきた・・・";
inline constexpr Tone kSleepyFaceTone = Tone::Sleepy;
inline constexpr QStringView kTearfulFaceLine = u"・・・ぐすっ。　もう、だいじょうぶ・・・　だと思う。";
inline constexpr Tone kTearfulFaceTone = Tone::Sad;

// Face pictures of the blink.
inline constexpr QStringView kClosedEyesPicture = u"kao00.jpg";           // face 99
inline constexpr QStringView kSleepyClosedEyesPicture = u"kao111.jpg";    // face 11 shut
inline constexpr QStringView kTearfulClosedEyesPicture = u"kao131.jpg";   // face 13 shut
// Loaded before the outfit rules: the annoyed face.
inline constexpr QStringView kOutfitRulePicture = u"kao03.jpg";

}   // namespace mirel::content
