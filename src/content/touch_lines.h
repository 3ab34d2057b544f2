#pragma once
// What she says when she is touched, with their tones, and the hand cursors
// of her view. (A tap at her side in some outfits answers with the
// costume's shy pose, in content/action_entries.h.)

#include "content/tones.h"

#include <QStringView>

namespace mirel::content {

// The ordinary touch. The touch handler recognises a second touch by
// finding exactly this line shown.
inline constexpr QStringView kTouchComplaintLine = u"きゃっ！　な、なにするのよ～っ！";
inline constexpr Tone kTouchComplaintTone = Tone::Startled;
// A touch too many (or any touch while she is cross).
inline constexpr QStringView kTouchTooMuchLine = u"いいかげんにしてよっ！！";
inline constexpr Tone kTouchTooMuchTone = Tone::Cross;
// A touch while she is in a pose.
inline constexpr QStringView kTouchInPoseLine = u"やめてよ～っ！";
inline constexpr Tone kTouchInPoseTone = Tone::Flustered;
// A touch on the head.
inline constexpr QStringView kTouchHeadLine = u"あたまたたかないでっ！";
inline constexpr Tone kTouchHeadTone = Tone::Troubled;

// The hand over her view, and the pressed hand.
inline constexpr QStringView kHandCursor = u"yubi.cur";
inline constexpr QStringView kPressedHandCursor = u"yubi2.cur";

}   // namespace mirel::content
