#pragma once
// What the two friends say during a visit. Line 1 is each one's
// self-introduction and her last line announces her costume set; the
// bad-mood line replaces any line while the heroine is upset.

#include "content/tones.h"

#include <QStringView>
#include <array>

namespace mirel::content {

// ゆずは: bright and quick, in the handicraft club; her set is the fancy
// costumes (shrine maiden, fantasy, cat ears).
inline constexpr std::array<QStringView, 11> kYuzuhaLines = {
    u"はじめまして！　ミレルの友達の　ゆずはだよっ。よろしくね！",
    u"ミレルってね、　ああ見えて　さみしがりやなんだよ",
    u"明日の小テスト、　ぜんぜん勉強してない・・・　ま、なんとかなるよね！",
    u"ミレルの好きな食べ物？　うーん、　たまごやきかなぁ",
    u"お休みの日は　お洋服を見に行くのが　大好きなんだ♪",
    u"部活は手芸部だよ。　衣装を作るのって　すっごくたのしいの！",
    u"ミレルと話してると、　なんだか元気になるよね！",
    u"この前ミレルと　駅前のクレープ屋さんへ。　おいしかったよ～",
    u"先生の話って、　長くて　ねむくなっちゃうよね・・・",
    u"ミレルのこと、　これからも　大事にしてあげてね！",
    u"そうだ、手芸部の衣装、　ミレルにあげるね！　巫女さんにねこみみに♪",
};
inline constexpr QStringView kYuzuhaBadMoodLine = u"ねえ、さっきミレル　泣いてたよ・・・　なにかあったの？";
// Their tones (a friend's line keeps the face and the clip as they were).
inline constexpr std::array<Tone, 11> kYuzuhaTones = {
    Tone::Cheerful, Tone::Calm,     Tone::Playful, Tone::Curious, Tone::Cheerful, Tone::Cheerful,
    Tone::Cheerful, Tone::Cheerful, Tone::Tired,   Tone::Calm,    Tone::Cheerful,
};
inline constexpr Tone kYuzuhaBadMoodTone = Tone::Troubled;

// ななえ: calm and bookish, grew up abroad; her set is the costumes of
// the world (china dress, exotic, dress).
inline constexpr std::array<QStringView, 8> kNanaeLines = {
    u"こんにちは、ななえです。　ミレルの友達です。　よろしくお願いしますね",
    u"ミレルったら、　いつもあなたの話　ばかりしているのよ",
    u"図書室の窓ぎわの席が　わたしのお気に入りなの",
    u"小さいころは　父の仕事で　いろいろな国にいたのよ",
    u"ミレルがまた　数学の宿題を写させてって。　困った子ね",
    u"ミレルって、怒るとほっぺが　ふくらむのよ。　かわいいでしょう？",
    u"週末は　ミレルと映画を観る　約束をしているの",
    u"よかったら受け取って。　世界の衣装のセットよ。　ミレルに似合うと思うの",
};
inline constexpr QStringView kNanaeBadMoodLine = u"ミレル、さっき　すごく怒っていたわよ。　何をしたの？";
inline constexpr std::array<Tone, 8> kNanaeTones = {
    Tone::Calm, Tone::Playful, Tone::Calm, Tone::Calm, Tone::Troubled, Tone::Playful, Tone::Calm, Tone::Calm,
};
inline constexpr Tone kNanaeBadMoodTone = Tone::Troubled;

// The friends' pictures, shown in the heroine's place during a visit.
inline constexpr QStringView kYuzuhaPicture = u"yuzuha01.vzp";
inline constexpr QStringView kNanaePicture = u"nanae01.vzp";

}   // namespace mirel::content
