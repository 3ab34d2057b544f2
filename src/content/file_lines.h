#pragma once
// What Mirel says when a conversation file chosen in the file list cannot be
// read, with its face and voice clip.

#include "content/tones.h"

#include <QStringView>

namespace mirel::content {

inline constexpr QStringView kUnreadableFileLine = u"あれれ？　そのファイル、　読めないみたい・・・";
inline constexpr int kUnreadableFileFace = 10;   // troubled smile
inline constexpr int kUnreadableFileVoice = 3;   // "そうなの？"
inline constexpr Tone kUnreadableFileTone = Tone::Curious;

}   // namespace mirel::content
