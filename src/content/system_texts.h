#pragma once
// The program's own texts: window captions, title lines, messages and the
// names of the window pictures. Lines are data; code refers to them here.

#include <QStringView>

namespace mirel::content {

inline constexpr QStringView kOpeningCaptionFull = u"オープニング";
inline constexpr QStringView kOpeningCaptionPlatonic = u"タイトル";
inline constexpr QStringView kMainCaptionFull = u"るみなすちゃっと＆きせかえ　ＰＩＫＯＲＡ　ミレルっち";
inline constexpr QStringView kMainCaptionPlatonic =
    u"るみなすちゃっと＆きせかえ　ＰＩＫＯＲＡミレルっち　プラトニックバージョン";
inline constexpr QStringView kTitleLineFull = u"ルミナスチャット　ＰＩＫＯＲＡ　ミレルっち";
inline constexpr QStringView kTitleLinePlatonic = u"ルミナスチャット　ＰＩＫＯＲＡミレルっち　プラトニックバージョン";

inline constexpr QStringView kRestartLine = u"はじめからプレイしなおします！";
inline constexpr QStringView kExitQuestion = u"終了しますか？";

inline constexpr QStringView kStartCostume = u"セーラー服";
inline constexpr QStringView kStartBodyPicture = u"ho001.vzp";
inline constexpr QStringView kDefaultConversationFile = u"【説明】.csv";
inline constexpr QStringView kConversationPattern = u"*.csv";

inline constexpr QStringView kFileListCaption = u"会話ファイル";
// What a screen reader calls the command list.
inline constexpr QStringView kCommandListName = u"コマンド";
// ... and the scroll bars that move her view.
inline constexpr QStringView kVScrollName = u"視点（上下）";
inline constexpr QStringView kHScrollName = u"視点（左右）";
inline constexpr QStringView kFileListToolTip =
    u"セリフファイルの選択：初期データ以外にも追加したユーザー作成セリフデータも選択可能です。";
inline constexpr QStringView kZoomToolTip = u"左クリック：拡大　右クリック：縮小　（ループします）";

// Parameter panel names (the second row is ours: a gentle name for the
// excitement parameter).
inline constexpr QStringView kMoodName = u"機嫌値";
inline constexpr QStringView kHvalueName = u"ときめき";
inline constexpr QStringView kAffectionName = u"愛情値";
inline constexpr QStringView kPowerName = u"パワー";

// Window pictures and button faces in the program directory.
inline constexpr QStringView kOpeningPictureFull = u"title_mirel1.jpg";
inline constexpr QStringView kOpeningPicturePlatonic = u"title_mirel.jpg";
inline constexpr QStringView kMainBackgroundFull = u"back_mirel1.jpg";
// Each program's emblem, named like the program (and like its launcher's icon).
inline constexpr QStringView kAppIconFull = u"mirel1.png";
inline constexpr QStringView kAppIconPlatonic = u"mirel.png";
inline constexpr QStringView kOpeningMusic = u"bgm100.mid";

}   // namespace mirel::content
