#pragma once
// What Mirel says when a conversation file chosen in the file list cannot be
// read, with its face and voice clip.

#include <QStringView>

namespace mirel::content {

inline constexpr QStringView kUnreadableFileLine = u"あれれ？　そのファイル、　読めないみたい・・・";
inline constexpr int kUnreadableFileFace = 10;   // troubled smile
inline constexpr int kUnreadableFileVoice = 3;   // "そうなの？"

}   // namespace mirel::content
