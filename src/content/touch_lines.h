#pragma once
// What she says when she is touched, and the hand cursors of her view. (A
// tug at her sleeve in some outfits answers with the costume's shy pose, in
// content/action_entries.h.)

#include <QStringView>

namespace mirel::content {

// The ordinary touch. The touch handler recognises a second touch by
// finding exactly this line shown.
inline constexpr QStringView kTouchComplaintLine = u"きゃっ！　な、なにするのよ～っ！";
// A touch too many (or any touch while she is cross).
inline constexpr QStringView kTouchTooMuchLine = u"いいかげんにしてよっ！！";
// A touch while she is in a pose.
inline constexpr QStringView kTouchInPoseLine = u"やめてよ～っ！";
// A touch on the head.
inline constexpr QStringView kTouchHeadLine = u"あたまたたかないでっ！";

// The hand over her view, and the pressed hand.
inline constexpr QStringView kHandCursor = u"yubi.cur";
inline constexpr QStringView kPressedHandCursor = u"yubi2.cur";

}   // namespace mirel::content
