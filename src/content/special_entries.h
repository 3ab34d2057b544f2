#pragma once
// The special menu's own entries (full edition): things to do together at
// home or at school, and the present she prepared. None is offered while
// she sleeps (pose 8): the action menu wakes her. The menu offers the first
// group before its way back from a visit, the second group after it (the
// present last), each entry while its gate holds. A chosen entry runs its
// action code (one of the special times' own): one of its lines (the draw
// picks), with its face and clip, and its changes; the present also clears
// `hiddenparam`.
//
// The present: praise that pleases her (praise entry 5) makes her say
// "ありがとうっ！ お礼にプレゼントがあるよ。 スペシャルメニューを見てね"
// and sets `hiddenparam`; the special menu then offers "プレゼントを開ける"
// until it is opened: homemade cookies.

#include "content/say.h"
#include "content/special_codes.h"

#include <array>

namespace mirel::content {

inline constexpr int kAnywhere = -1;   // offered at home and out of doors

struct SpecialGate {
    int minLevel = 0;
    int minAffection = 0;
    int minPower = 0;
    int maxPower = 32767;
    int outdoor = kAnywhere;      // 0 at home only, 1 out of doors only
    bool inGateCostume = false;   // only while she wears wardrobe entry 1 (`gatecostume`)
    bool present = false;         // only while `hiddenparam` is 1
    bool evening = false;         // only in the evening and at night (the program's clock)
};

struct SpecialEntry {
    int code;   // its SpecialCode: the rows run them in order
    QStringView label;
    int group;   // 1 or 2
    SpecialGate gate;
    std::array<Say, 2> says;   // the second may be empty
    Change change;

    constexpr int sayCount() const { return says[1].line.size() == 0 ? 1 : 2; }
};

// clang-format off
inline constexpr std::array kSpecialEntries = {
    // First group.
    SpecialEntry{SpecialCode::Homework, u"いっしょに宿題", 1, {.minLevel = 1, .minPower = 30, .outdoor = 0},
     lines({u"ここの問題、　いっしょに考えてくれる？　あっ、わかった！", 23, 16, Tone::Eager},
           {u"うんうんっ！　ふたりでやると　宿題もあっという間だね", 12, 92, Tone::Agreeing}),
     Change{1, 0, 1, -3}},
    SpecialEntry{SpecialCode::Tea, u"お茶にする", 1, {.minAffection = 1, .outdoor = 0},
     lines({u"紅茶、いれてみたよ。　おさとうは　いくつ？", 5, 11, Tone::Calm},
           {u"ふー、ふー・・・　あちちっ！　えへへ、熱かった～", 16, 26, Tone::Shy}),
     Change{2, 0, 0, 3}},
    SpecialEntry{SpecialCode::Game, u"ゲームで対戦", 1, {.minPower = 40, .outdoor = 0},
     lines({u"わたしの勝ち～♪　たのしかった！　また、あそぼうねっ！", 27, 56, Tone::Cheerful},
           {u"あうう、負けちゃった・・・　つぎは　ぜったい勝つからね！", 25, 28, Tone::Troubled}),
     Change{3, 0, 0, -4}},
    SpecialEntry{SpecialCode::Song, u"歌を聞かせて", 1, {.minLevel = 2, .minPower = 20},
     lines({u"ふんふふーん♪　え、ちゃんと歌うの？　て、てれるなあ", 16, 36, Tone::Shy},
           {u"うん、いいよっ！　ら～ら～ら～♪　どうだった？", 30, 1, Tone::Agreeing}),
     Change{2, 1, 1, 0}},
    SpecialEntry{SpecialCode::FestivalPromise, u"夏祭りの約束", 1, {.outdoor = 0, .inGateCostume = true},
     lines({u"夏祭り、いっしょに行こう！　金魚すくい、　まけないよ！", 27, 21, Tone::Inviting},
           {u"ゆびきりげんまん♪　約束、　わすれないでね", 16, 43, Tone::Loving}),
     Change{2, 0, 2, 0}},
    // Second group.
    SpecialEntry{SpecialCode::Stars, u"星を見る", 2, {.minLevel = 3, .minPower = 20, .evening = true},
     lines({u"見て見て、流れ星！　お願いごと、　間に合ったかな", 27, 25, Tone::Cheerful},
           {u"きれいだね・・・　星を見てると　落ち着くね", 9, 11, Tone::Calm}),
     Change{2, 0, 1, -1}},
    SpecialEntry{SpecialCode::Nap, u"お昼寝タイム", 2, {.maxPower = 30, .outdoor = 0},
     lines({u"ふわぁ・・・　ちょっとだけ　お昼寝するね。おやすみ～", 20, kNoClip, Tone::Sleepy}),
     Change{1, 0, 0, 10}},
    SpecialEntry{SpecialCode::Present, u"プレゼントを開ける", 2, {.present = true},
     lines({u"じゃーん！　手作りクッキーだよ。　ほめてくれたお礼♪", 27, 27, Tone::Proud},
           {u"はい、どうぞっ！　クッキー、　がんばって焼いたんだ", 16, 26, Tone::Shy}),
     Change{5, 2, 3, 0}},
};
// clang-format on

namespace special_checks {

constexpr bool wellFormed()
{
    int code = kFirstSpecialCode;
    for (const SpecialEntry& e : kSpecialEntries) {
        if (e.code != code++ || (e.group != 1 && e.group != 2) || e.label.size() == 0)
            return false;
        for (int i = 0; i < e.sayCount(); ++i)
            if (!say_checks::saysAreValid(e.says[i]))
                return false;
        if (e.gate.present != (e.code == kPresentCode) || (e.gate.present && e.group != 2))
            return false;
    }
    return code == kLastSpecialCode + 1 && kPresentCode == kLastSpecialCode;
}

// No label is another entry's: the dispatch finds rows by text (the
// action table checks that none is an action's).
constexpr bool labelsAreOurOwn()
{
    for (const SpecialEntry& e : kSpecialEntries) {
        for (const SpecialEntry& other : kSpecialEntries)
            if (&other != &e && say_checks::same(e.label, other.label))
                return false;
    }
    return true;
}

}   // namespace special_checks

static_assert(special_checks::wellFormed());
static_assert(special_checks::labelsAreOurOwn());

}   // namespace mirel::content
