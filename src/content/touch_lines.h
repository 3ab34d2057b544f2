#pragma once
// What she says when she is touched, the entries that a touch on certain
// outfits passes to the command list, and the hand cursors of her view.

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

// A touch at her waist in the winter uniform or in the cardigan: her line,
// and the command-list entry the touch passes on. No menu offers these
// entries and no row handles them.
inline constexpr QStringView kWinterUniformTouchLine = u"ひゃっ！　そこ、　くすぐったいってば～っ！";
inline constexpr QStringView kWinterUniformTouchEntry = u"わきばらをつつく";
inline constexpr QStringView kCardiganTouchLine = u"きゃっ！　カーディガン、　のびちゃうでしょ～っ！";
inline constexpr QStringView kCardiganTouchEntry = u"カーディガンをひっぱる";

// The hand over her view, and the pressed hand.
inline constexpr QStringView kHandCursor = u"yubi.cur";
inline constexpr QStringView kPressedHandCursor = u"yubi2.cur";

} // namespace mirel::content
