#pragma once
// The entries of the command list. The dispatch recognises an entry by exact
// string equality, so every menu and every section uses these constants.

#include "content/tones.h"

#include <QStringView>

namespace mirel::content::label {

// Talk menu.
inline constexpr QStringView kFileSuffix = u"（ファイル）";
inline constexpr QStringView kDefaultFileBase = u"【説明】";
inline constexpr QStringView kFortune = u"はちゃめちゃ占い";
inline constexpr QStringView kDailyTalk = u"日常会話";
inline constexpr QStringView kPlay = u"遊ぶ";
inline constexpr QStringView kPraise = u"ほめる";
inline constexpr QStringView kLove = u"恋愛";
inline constexpr QStringView kSecretTalk = u"ひみつの話";   // the full edition's further talk topic
inline constexpr QStringView kQuarrel = u"けんか";
inline constexpr QStringView kSerious = u"まじめな話";
inline constexpr QStringView kAdvice = u"アドバイス";
inline constexpr QStringView kTalkYuzuha = u"ゆずはと会話";
inline constexpr QStringView kTalkNanae = u"ななえと会話";

// Per-costume action menu.
inline constexpr QStringView kColourVariant = u"色違い";

// Special menu.
inline constexpr QStringView kBack = u"戻る";
inline constexpr QStringView kDogWalk = u"犬の散歩【イベント】";
inline constexpr QStringView kLunch = u"お弁当【イベント】";
inline constexpr QStringView kVisitYuzuha = u"ゆずはちゃん【友達】";
inline constexpr QStringView kVisitNanae = u"ななえちゃん【友達】";

// System menu.
inline constexpr QStringView kMemorySave = u"メモリセーブ";
inline constexpr QStringView kSave = u"セーブ";
inline constexpr QStringView kLoad = u"ロード";
inline constexpr QStringView kUserLinesOn = u"ユーザーセリフＯＮ";
inline constexpr QStringView kUserLinesOff = u"ユーザーセリフＯＦＦ";
inline constexpr QStringView kVoiceOff = u"音声ＯＦＦ";
inline constexpr QStringView kVoiceOn = u"音声ＯＮ";
inline constexpr QStringView kMusicOff = u"演奏ＯＦＦ";
inline constexpr QStringView kMusicOn = u"演奏ＯＮ";
inline constexpr QStringView kSlowLines = u"セリフをゆっくり";
inline constexpr QStringView kSlowLinesOff = u"セリフをゆっくりを解除";
inline constexpr QStringView kJustPause = u"ポーズしただけ";

// The line of the "back" entry.
inline constexpr QStringView kBackLine = u"戻りました・・・";
inline constexpr int kBackLineFace = 20;
inline constexpr Tone kBackLineTone = Tone::Calm;

}   // namespace mirel::content::label
