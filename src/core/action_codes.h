#pragma once
// Action codes by name: what the dispatch does with a chosen entry of the
// command list. The rooms that set or run one use these names.

#include "content/special_codes.h"

namespace mirel::action {

inline constexpr int kNone = 0;
inline constexpr int kDailyTalk = 1;
inline constexpr int kSecretTalk = 3;   // full edition
inline constexpr int kPraise = 4;
inline constexpr int kQuarrel = 5;
inline constexpr int kAdvice = 6;
inline constexpr int kLove = 7;
inline constexpr int kFortune = 8;
inline constexpr int kPlay = 9;
inline constexpr int kCostumeComment = 10;   // set by the wardrobe's and the actions' rows
inline constexpr int kSerious = 11;
inline constexpr int kUserLine = 13;     // "<file>（ファイル）"
inline constexpr int kYuzuhaTalk = 14;   // full edition, set by the friends' rows
inline constexpr int kNanaeTalk = 15;    // full edition, set by the friends' rows
// Then the special entries' own codes (full edition): content::SpecialCode,
// kFirstSpecialCode to kLastSpecialCode (content/special_codes.h).
inline constexpr int kMemorySave = 50;   // full edition
inline constexpr int kVoiceSwitch = 51;
inline constexpr int kMusicSwitch = 52;
inline constexpr int kUserLineSwitch = 53;
inline constexpr int kSaveToFile = 54;     // full edition
inline constexpr int kLoadFromFile = 55;   // full edition
inline constexpr int kSlowLineSwitch = 56;

static_assert(content::kFirstSpecialCode > kNanaeTalk && content::kLastSpecialCode < kMemorySave,
              "the special entries' codes lie between the talk's and the system menu's");

}   // namespace mirel::action
