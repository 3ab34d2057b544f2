/*
 * Title and explanation pairs that the zoom button shows, one pair for each camera shot.
 */
#pragma once
// What the zoom button tells about each shot.

#include <QStringView>

namespace mirel::content {

inline constexpr QStringView kMiddleShotTitle = u"【ミドルショット】";
inline constexpr QStringView kMiddleShotText =
    u"通常のサイズです。スクロールバーで全身が見れます。コマンドを操作できます。";
// Unlike the middle shot's text, the bust-up and long texts warn that her face stays fixed and the
// commands are off.
inline constexpr QStringView kBustUpTitle = u"【バストアップします。】";
inline constexpr QStringView kBustUpText =
    u"ズームアップです。接写モード。全身を見るときはこちら。ただし表情は変化せず、コマンドも操作不可になります。";
inline constexpr QStringView kLongShotTitle = u"【全身を見ます。】";
inline constexpr QStringView kLongShotText =
    u"ロングショットです。全身を見るときはこちら。ただし表情は変化せず、コマンドも操作不可になります。";

}   // namespace mirel::content
