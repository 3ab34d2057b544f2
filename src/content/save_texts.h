#pragma once
// The memory snapshot and the save file: their lines and the file's name.
// Only the full edition uses them.

#include "content/tones.h"

#include <QStringView>

namespace mirel::content {

inline constexpr QStringView kSaveFileName = u"mirel.dat";

inline constexpr QStringView kMemorySaveLine =
    u"完了！メモリセーブはゲームを終了するといっしょに消えちゃうので注意してね！　あと、ロードはメモリロードボタンでね！";
inline constexpr QStringView kMemoryLoadLine = u"メモリロードしました♪";
inline constexpr QStringView kSaveLine =
    u"【セーブ】します！！　セーブは保存されるから電源を切っても続きからスタートできるよ！";
// Said with face 12 (the memory save) and face 1 (the others), no clip.
inline constexpr Tone kSaveAndLoadTone = Tone::Cheerful;
inline constexpr QStringView kLoadLine =
    u"【ロード】します！　ロードは以前にセーブしたところからはじめられるよ！　メモリセーブ・ロード機能と使い分けると便利ね！";

// When the save file cannot be written: the previous save stays as it was.
inline constexpr QStringView kSaveFailedLine = u"あれれ、　セーブできなかったみたい。　前のセーブは残ってるよ";
inline constexpr Tone kSaveFailedTone = Tone::Troubled;
// When the save file is missing or cannot be read: nothing changes.
inline constexpr QStringView kLoadFailedLine = u"セーブデータが　読みこめなかったよ・・・";
inline constexpr Tone kLoadFailedTone = Tone::Troubled;
// When the latest save is damaged and an earlier one is loaded instead.
inline constexpr QStringView kEarlierSaveLoadedLine =
    u"うーん、さいごのセーブが　こわれてたみたい・・・　前のセーブをロードしたよ";
inline constexpr int kEarlierSaveLoadedFace = 10;    // troubled smile
inline constexpr int kEarlierSaveLoadedVoice = 15;   // "うーん、そっかあ。"
inline constexpr Tone kEarlierSaveLoadedTone = Tone::Troubled;

}   // namespace mirel::content
