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

// The outings show her in what she wears. They set out from a costume's own
// pose (the track suit at ease, or a dress at ease); for each body picture
// she can set out in, the dog walk's and the lunch's picture of her in it.
// Any other picture keeps the outing's own, in the track suit.
struct OutingClothes {
    QStringView worn, walk, lunch;
};
inline constexpr OutingClothes kOutingClothes[] = {
    {u"ho013.vzp", u"i01.vzp", u"i02.vzp"},
    {u"ho006.vzp", u"i01_ho006.vzp", u"i02_ho006.vzp"},
    {u"ho00601.vzp", u"i01_ho00601.vzp", u"i02_ho00601.vzp"},
    {u"ho015.vzp", u"i01_ho015.vzp", u"i02_ho015.vzp"},
    {u"ho031.vzp", u"i01_ho031.vzp", u"i02_ho031.vzp"},
    {u"ho020.vzp", u"i01_ho020.vzp", u"i02_ho020.vzp"},
};

// The picture of outing `o` while she wears the body picture `worn`.
inline QStringView outingPicture(const Outing& o, QStringView worn)
{
    const bool lunch = o.eventno == kLunch.eventno;
    for (const OutingClothes& row : kOutingClothes)
        if (row.worn == worn)
            return lunch ? row.lunch : row.walk;
    return o.picture;
}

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
