#pragma once
// The lines of the four switches of the system menu. Each switch says the
// same line whichever way it turns.

#include "content/tones.h"

#include <QStringView>

namespace mirel::content {

inline constexpr QStringView kVoiceSwitchLine = u"切り替えました。ＯＦＦ時は音声なしです。";
inline constexpr QStringView kMusicSwitchLine = u"切り替えました。ＯＦＦ時はＢＧＭは鳴りません。";
inline constexpr QStringView kUserLineSwitchLine =
    u"切り替えました。ＯＮ時は一定時間ごとにユーザー作成セリフをしゃべります。";
// Said with face 1, no clip.
inline constexpr Tone kSwitchLineTone = Tone::Calm;
inline constexpr QStringView kSlowLineSwitchLine = u"切り替えました。セリフ（まばたき）のスピードを変更します。";

}   // namespace mirel::content
