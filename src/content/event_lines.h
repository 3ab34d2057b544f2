#pragma once
// The event window and the two outings: their lines, pictures, voice clips
// and tunes, and the window's own texts. Only the full edition uses them.

#include "content/tones.h"

#include <QStringView>
#include <array>

namespace mirel::content {

struct Outing {
    int eventno;
    int affection;         // added when the outing starts
    QStringView picture;   // fills the event window
    int voiceno;
    std::array<QStringView, 3> lines;   // line 1 is the default
    std::array<Tone, 3> tones;          // said without a face of hers
};

inline constexpr Outing kDogWalk{
    20,
    1,
    u"i01.vzp",
    13,
    {u"おさんぽいこっ！　ほらほら、　そんなに引っぱらないの～！",
     u"子犬のころはもっとかわいかったんだけど・・・　まあ今のほうがたよりになるか",
     u"風が気持ちいいね♪　ちょっとだけ　公園を回って帰ろっか"},
    {Tone::Cheerful, Tone::Calm, Tone::Cheerful},
};

inline constexpr Outing kLunch{
    21,
    2,
    u"i02.vzp",
    22,
    {u"じゃーん！　今日はお弁当、　作ってきたんだよ♪", u"ちょっと　こげちゃったけど・・・　食べてくれる？",
     u"・・・へへっ！　たまごやきぃ～"},
    {Tone::Eating, Tone::Eating, Tone::Eating},
};

// The event window.
inline constexpr QStringView kEventCaption = u"イベント画面";
inline constexpr QStringView kPowerCaption = u"ＰＯＷＥＲ";
// Her line when she is back in the main window.
inline constexpr QStringView kBackFromOutingLine = u"えへへっ♪";
inline constexpr int kBackFromOutingFace = 2;
inline constexpr int kBackFromOutingVoice = 26;
inline constexpr Tone kBackFromOutingTone = Tone::Shy;

// The event window's music by `musicno`, or empty when the number has none.
inline QStringView eventMusicFile(int musicno)
{
    if (musicno == 0)
        return u"bgm01.mid";
    if (musicno == 1)
        return u"bgm02.mid";
    return {};
}

}   // namespace mirel::content
