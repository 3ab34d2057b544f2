#pragma once
// The full edition's further touch regions: friendly touches on her hand,
// her shoulder, her hair clip and her hat or hair ornament. A touch runs
// them after the head, each region that holds the point in turn. Each
// region answers by the draw r (1..3) and by her pose: at ease (pose 0 or
// 7), in a pose (any other), or asleep (pose 8); then adds its change.
// Each region is a feature of her figure: where it lies on the picture she
// shows comes from the art (content/figure_places.h), so hands follow her
// pose and the headwear is there only on pictures that draw one.

#include "content/action_entries.h"
#include "content/figure_places.h"

#include <array>

namespace mirel::content {

struct TouchRegion {
    QStringView name;
    Feature feature;               // where it lies on her picture
    std::array<Say, 3> atEase;     // by r
    std::array<Say, 3> inPose;     // by r
    Say asleep;
    Change change;
};

inline constexpr std::array kTouchRegions = {
    TouchRegion{u"手", Feature::Hand,
        {{{u"いえーいっ、　ハイタッチ！　キミの手、　あったかいね", 12, 25},
          {u"あくしゅ？　えへへ、　これからも　よろしくね！", 5, 1},
          {u"わっ、　手、　つめたーい！　ちゃんと　あったまってる？", 26, 3}}},
        {{{u"あとでね！　いまは　ポーズ中なの", 10, 2},
          {u"ひっぱらないでよ～、　ポーズが　くずれちゃう", 7, 20},
          {u"もう、　じっとしててってば～", 4, 19}}},
        {u"むにゃ・・・　手、　あったかい・・・", 20, kNoVoice},
        {3, 0, 0, 0}},
    TouchRegion{u"肩", Feature::Shoulder,
        {{{u"ん？　なあに？　・・・あ、　呼んだだけ？　もうっ", 14, 3},
          {u"はーいっ、　ここにいるよ！　どうしたの？", 12, 0},
          {u"肩たたき？　えへへ、　おばあちゃんじゃ　ないんだから", 28, 24}}},
        {{{u"びっくりした～　いきなり　肩を　たたかないでよ", 26, 8},
          {u"いまは　だめ～！　あとで　話、　きくから", 10, 2},
          {u"もう、　じっとしてるの　たいへんなんだから！", 7, 19}}},
        {u"ん・・・　あと　五分だけ・・・", 20, kNoVoice},
        {0, 0, 0, 1}},
    TouchRegion{u"ヘアピン", Feature::HairClip,
        {{{u"このヘアピン、　お気に入りなんだ♪　かわいいでしょ？", 16, 26},
          {u"あっ、　ヘアピン　ずれてた？　ありがと！", 5, 23},
          {u"ヘアピンは　とっちゃ　だめ～！　前髪が　ばらばらに　なっちゃう", 8, 20}}},
        {{{u"ポーズ中に　ヘアピン　いじらないの！", 7, 5},
          {u"えっ、　ヘアピン　曲がってる？　あとで　なおすね", 10, 15},
          {u"もう～、　ヘアピンばっかり　見てるんだから", 4, 46}}},
        {u"すー・・・すー・・・", 20, kNoVoice},
        {0, 1, 0, 0}},
    TouchRegion{u"かざり", Feature::Headwear,
        {{{u"えへへ、　この　かざり、　似合ってる？", 16, 31},
          {u"あっ、　とれちゃう～！　そーっと　さわってね", 26, 8},
          {u"これ、　お気に入りなんだ。　キミも　かぶってみる？", 28, 11}}},
        {{{u"いまは　だめ～！　かざりが　ずれちゃうよ", 7, 20},
          {u"わわっ、　落ちちゃう！　おさえててくれる？", 26, 28},
          {u"ポーズ中は　さわっちゃ　だめだよ～", 10, 2}}},
        {u"むにゃ・・・　ぼうし・・・　とばされちゃう・・・", 20, kNoVoice},
        {1, 0, 0, 0}},
};

namespace touch_checks {

constexpr bool regionsAreValid()
{
    for (const TouchRegion& t : kTouchRegions) {
        for (const Say& s : t.atEase)
            if (!action_checks::saysAreValid(s))
                return false;
        for (const Say& s : t.inPose)
            if (!action_checks::saysAreValid(s))
                return false;
        if (!action_checks::saysAreValid(t.asleep))
            return false;
    }
    return true;
}

} // namespace touch_checks

static_assert(touch_checks::regionsAreValid());

} // namespace mirel::content
