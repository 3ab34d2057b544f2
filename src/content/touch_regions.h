#pragma once
// The full edition's further touch regions: friendly touches on her hand,
// her shoulder, her hair clip and her hat or hair ornament. A touch runs
// them after the head, each region that holds the point in turn. Each
// region answers by her pose and where she is: at ease (pose 0 or 7) and
// holding a pose (1, 2, 3) by the draw r (1..3); sitting (4), busy (5) and
// out of doors (6, or anywhere while out) with one line each; asleep (8)
// with a line as she wakes. Then it adds its change (asleep: none).
// Each region is a feature of her figure: where it lies on the picture she
// shows comes from the art (content/figure_places.h), so hands follow her
// pose and the headwear is there only on pictures that draw one.

#include "content/say.h"
#include "content/figure_places.h"

#include <array>
#include <initializer_list>

namespace mirel::content {

struct TouchRegion {
    QStringView name;
    Feature feature;             // where it lies on her picture
    std::array<Say, 3> atEase;   // by r
    std::array<Say, 3> inPose;   // by r
    Say sitting;
    Say active;
    Say outdoors;
    Say asleep;
    Change change;
};

// A touch while she sleeps wakes her a little, and she is not pleased: the
// first region that holds the point answers with its `asleep` line, and
// instead of the region's change this one takes back the point that every
// touch adds to `hvalue`. Touching her asleep gains nothing.
inline constexpr Change kAsleepTouch{0, -1, 0, 0};

// clang-format off
inline constexpr std::array kTouchRegions = {
    TouchRegion{u"手", Feature::Hand,
        {{{u"いえーいっ、ハイタッチ！　キミの手、　あったかいね", 12, 25, Tone::Cheerful},
          {u"あくしゅ？　えへへ、　これからもよろしくね！", 16, 26, Tone::Shy},
          {u"わっ、手、つめたーい！　ちゃんと　あったまってる？", 14, 3, Tone::Curious}}},
        {{{u"やめてよ～、　いまは　ポーズ中なの！", 7, 5, Tone::Flustered},
          {u"ひっぱらないでよ～　ポーズが　くずれちゃう", 8, 20, Tone::Startled},
          {u"もう、　じっとしててってば～", 4, 19, Tone::Cross}}},
        {u"えへへ、手、つなぐの？　あったかいね", 16, 26, Tone::Shy},
        {u"きゃっ、いま動いてるから　あぶないよ～", 26, 8, Tone::Startled},
        {u"えへへ、はぐれないように　手、つないでてね", 16, 26, Tone::Shy},
        {u"ん・・・？　もうっ、　ねてたのに～", 4, 19, Tone::Cross},
        {3, 0, 0, 0}},
    TouchRegion{u"肩", Feature::Shoulder,
        {{{u"ん？　呼んだだけ？　ほんとにー？", 14, 7, Tone::Curious},
          {u"はーいっ、　ここにいるよ！　どうしたの？", 12, 0, Tone::Cheerful},
          {u"肩たたき？　えへへ、　おばあちゃんじゃないよ～", 28, 24, Tone::Playful}}},
        {{{u"びっくりした～！　いきなり　たたかないでよ", 26, 8, Tone::Startled},
          {u"いまはだめ～！　あとで話、　きくからね", 7, 5, Tone::Flustered},
          {u"もう、　じっとしてるの　たいへんなんだから！", 7, 19, Tone::Cross}}},
        {u"ん？　なあに？　肩、かしてくれるの？", 14, 3, Tone::Curious},
        {u"きゃっ、びっくりした～！　いま　いそがしいの！", 26, 8, Tone::Startled},
        {u"ん？　なあに？　あっちに何かあった？", 14, 3, Tone::Curious},
        {u"ん～？　もうっ、まだ　ねむいのに～", 4, 19, Tone::Cross},
        {0, 0, 0, 1}},
    TouchRegion{u"ヘアピン", Feature::HairClip,
        {{{u"このヘアピン、　お気に入りなんだ♪　かわいいでしょ？", 16, 26, Tone::Shy},
          {u"あっ、ヘアピン　ずれてた？　ありがと！", 5, 23, Tone::Thanks},
          {u"とっちゃだめ～！　前髪が　ばらばらになっちゃう", 8, 5, Tone::Flustered}}},
        {{{u"ポーズ中に　ヘアピン　いじらないの！", 7, 5, Tone::Flustered},
          {u"えっ、ヘアピン曲がってる？　あとで　なおすね", 14, 3, Tone::Curious},
          {u"もう～、　ヘアピンばっかり　さわるんだから", 4, 46, Tone::Cross}}},
        {u"ヘアピン、なおしてくれた？　ありがとうっ", 16, 23, Tone::Thanks},
        {u"いまはだめ～！　ヘアピン　ずれちゃうよ", 7, 5, Tone::Flustered},
        {u"風で前髪　くずれてない？　見てくれる？", 14, 3, Tone::Curious},
        {u"ん～・・・？　もう、　起こさないでよ～", 4, 19, Tone::Cross},
        {0, 1, 0, 0}},
    TouchRegion{u"かざり", Feature::Headwear,
        {{{u"えへへ、この　かざり、　似合ってる？", 16, 31, Tone::Shy},
          {u"あっ、とれちゃう～！　そーっと　さわってね", 26, 28, Tone::Troubled},
          {u"これ、お気に入りなんだ♪　さわるなら　そーっとね", 28, 11, Tone::Playful}}},
        {{{u"いまはだめ～！　かざりが　ずれちゃうよ", 7, 5, Tone::Flustered},
          {u"わわっ、落ちちゃう！　おさえててくれる？", 26, 28, Tone::Troubled},
          {u"ポーズ中は　さわっちゃ　だめだよ～", 7, 46, Tone::Flustered}}},
        {u"えへへ、すわってても　かざり、似合ってる？", 16, 31, Tone::Shy},
        {u"わわっ、いま動いてるから　落ちちゃう～", 26, 28, Tone::Troubled},
        {u"風でとばされないように　おさえててくれる？", 26, 28, Tone::Troubled},
        {u"むにゃ・・・えっ？　なんで起こすの～！？", 26, 20, Tone::Startled},
        {1, 0, 0, 0}},
};
// clang-format on

namespace touch_checks {

constexpr bool regionsAreValid()
{
    for (const TouchRegion& t : kTouchRegions) {
        for (const Say& s : t.atEase)
            if (!say_checks::saysAreValid(s))
                return false;
        for (const Say& s : t.inPose)
            if (!say_checks::saysAreValid(s))
                return false;
        for (const Say& s : {t.sitting, t.active, t.outdoors, t.asleep})
            if (!say_checks::saysAreValid(s))
                return false;
    }
    return true;
}

}   // namespace touch_checks

static_assert(touch_checks::regionsAreValid());

}   // namespace mirel::content
