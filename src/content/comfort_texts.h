#pragma once
// The settings window and the tray menu: what their controls and entries
// say.

#include <QStringView>

namespace mirel::content {

inline constexpr QStringView kSettingsCaption = u"設定";
inline constexpr QStringView kStayInFront = u"いつも手前に表示する";
inline constexpr QStringView kStartAtLogin = u"ログインしたら起動する";
// The settings window's box that lets her move (her mouth, her small moves).
inline constexpr QStringView kMotion = u"動き";
// The desktop mode: she stands on the desktop, her height there, her
// line's balloon.
inline constexpr QStringView kDesktopMode = u"デスクトップに立つ";
inline constexpr QStringView kFigureHeight = u"背の高さ";
inline constexpr QStringView kBalloonFades = u"ふきだしを少しして消す";
inline constexpr QStringView kHeightSmall = u"小さく";
inline constexpr QStringView kHeightAsDrawn = u"そのまま";
inline constexpr QStringView kHeightLarge = u"大きく";
inline constexpr QStringView kTrayDesktop = u"デスクトップに立つ";
inline constexpr QStringView kBackToWindow = u"ウィンドウにもどる";
// Her menu's entry with the values the main window's panel shows.
inline constexpr QStringView kGaugesMenu = u"いまのようす";
inline constexpr QStringView kVoiceVolume = u"音声の音量";
inline constexpr QStringView kMusicVolume = u"演奏の音量";
inline constexpr QStringView kCloseSettings = u"閉じる";

inline constexpr QStringView kTrayShow = u"表示する";
inline constexpr QStringView kTrayHide = u"隠す";
inline constexpr QStringView kTraySettings = u"設定…";
inline constexpr QStringView kTrayVoice = u"音声";
inline constexpr QStringView kTrayMusic = u"演奏";
inline constexpr QStringView kTrayQuit = u"おわる";

}   // namespace mirel::content
