#pragma once
// The lines of the four switches of the system menu. Each switch says the
// same line whichever way it turns.

#include <QStringView>

namespace mirel::content {

inline constexpr QStringView kVoiceSwitchLine = u"切り替えました。ＯＦＦ時は音声なしです。";
inline constexpr QStringView kMusicSwitchLine = u"切り替えました。ＯＦＦ時はＢＧＭは鳴りません。";
inline constexpr QStringView kUserLineSwitchLine =
    u"切り替えました。ＯＮ時は一定時間ごとにユーザー作成セリフをしゃべります。";
inline constexpr QStringView kSlowLineSwitchLine = u"切り替えました。セリフ（まばたき）のスピードを変更します。";

}   // namespace mirel::content
