#pragma once
// The full edition's further touch regions: friendly touches on her hand,
// her shoulder, her hair clip and her hat or hair ornament. A touch runs
// them after the head, each region that holds the point in turn. Each
// region answers by her pose and where she is: at ease (pose 0 or 7) and
// holding a pose (1, 2, 3) by the draw r (1..3); sitting (4), busy (5) and
// out of doors (6, or anywhere while out) with one line each; asleep (8)
// with a line she mumbles in her sleep. Then it adds its change.
// Regions are closed rectangles in picture coordinates, drawn for the
// standing pictures (the head and shoulders never move).

#include "content/action_entries.h"

#include <array>
#include <initializer_list>

namespace mirel::content {

struct TouchRegion {
    QStringView name;
    int left, right, top, bottom;
    CostumeSet costumes;           // the costumes where the region is there
    std::array<Say, 3> atEase;     // by r
    std::array<Say, 3> inPose;     // by r
    Say sitting;
    Say active;
    Say outdoors;
    Say asleep;
    Change change;

    constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Costumes with a hat or an ornament on the head.
inline constexpr CostumeSet kHeadwear = wearing(1, 6, 15, 21, 22, 23, 27, 28, 29, 30, 32, 34, 35);

inline constexpr std::array kTouchRegions = {
    TouchRegion{u"手", 235, 290, 420, 500, kEveryCostume,
        {{{u"いえーいっ、　ハイタッチ！　キミの手、　あったかいね", 12, 25},
          {u"あくしゅ？　えへへ、　これからも　よろしくね！", 5, 1},
          {u"わっ、　手、　つめたーい！　ちゃんと　あったまってる？", 26, 3}}},
        {{{u"あとでね！　いまは　ポーズ中なの", 10, 2},
          {u"ひっぱらないでよ～、　ポーズが　くずれちゃう", 7, 20},
          {u"もう、　じっとしててってば～", 4, 19}}},
        {u"えへへ、　手、　つないでてくれるの？　あったかいね", 16, 26},
        {u"きゃっ、　いま　動いてるから　あぶないよ～", 26, 8},
        {u"えへへ、　はぐれないように　手、　つないでてね", 16, 26},
        {u"むにゃ・・・　手、　あったかい・・・", 20, kNoVoice},
        {3, 0, 0, 0}},
    TouchRegion{u"肩", 215, 280, 215, 290, kEveryCostume,
        {{{u"ん？　なあに？　・・・あ、　呼んだだけ？　もうっ", 14, 3},
          {u"はーいっ、　ここにいるよ！　どうしたの？", 12, 0},
          {u"肩たたき？　えへへ、　おばあちゃんじゃ　ないんだから", 28, 24}}},
        {{{u"びっくりした～　いきなり　肩を　たたかないでよ", 26, 8},
          {u"いまは　だめ～！　あとで　話、　きくから", 10, 2},
          {u"もう、　じっとしてるの　たいへんなんだから！", 7, 19}}},
        {u"ん？　なあに？　・・・あ、　肩　かしてくれるの？", 14, 3},
        {u"きゃっ、　びっくりした～　いま　いそがしいの！", 26, 8},
        {u"ん？　なあに？　・・・あっちに　なにか　あった？", 14, 3},
        {u"ん・・・　あと　五分だけ・・・", 20, kNoVoice},
        {0, 0, 0, 1}},
    TouchRegion{u"ヘアピン", 230, 290, 40, 110, kEveryCostume,
        {{{u"このヘアピン、　お気に入りなんだ♪　かわいいでしょ？", 16, 26},
          {u"あっ、　ヘアピン　ずれてた？　ありがと！", 5, 23},
          {u"ヘアピンは　とっちゃ　だめ～！　前髪が　ばらばらに　なっちゃう", 8, 20}}},
        {{{u"ポーズ中に　ヘアピン　いじらないの！", 7, 5},
          {u"えっ、　ヘアピン　曲がってる？　あとで　なおすね", 10, 15},
          {u"もう～、　ヘアピンばっかり　見てるんだから", 4, 46}}},
        {u"ヘアピン　なおしてくれたの？　ありがとうっ", 16, 23},
        {u"いまは　ヘアピン　さわっちゃ　だめ～　ずれちゃうよ", 10, kNoVoice},
        {u"風で　前髪　くずれてない？　ヘアピン、　見てくれる？", 14, kNoVoice},
        {u"すー・・・すー・・・", 20, kNoVoice},
        {0, 1, 0, 0}},
    TouchRegion{u"かざり", 181, 300, 0, 39, kHeadwear,
        {{{u"えへへ、　この　かざり、　似合ってる？", 16, 31},
          {u"あっ、　とれちゃう～！　そーっと　さわってね", 26, 8},
          {u"これ、　お気に入りなんだ。　キミも　かぶってみる？", 28, 11}}},
        {{{u"いまは　だめ～！　かざりが　ずれちゃうよ", 7, 20},
          {u"わわっ、　落ちちゃう！　おさえててくれる？", 26, 28},
          {u"ポーズ中は　さわっちゃ　だめだよ～", 10, 2}}},
        {u"えへへ、　すわってても　かざり、　似合ってる？", 16, 31},
        {u"わわっ、　いま　動いてるから　かざり　落ちちゃう～", 26, 28},
        {u"風で　とばされないように　おさえててくれる？", 14, kNoVoice},
        {u"むにゃ・・・　ぼうし・・・　とばされちゃう・・・", 20, kNoVoice},
        {1, 0, 0, 0}},
};

namespace touch_checks {

constexpr bool regionsAreValid()
{
    for (const TouchRegion& t : kTouchRegions) {
        if (t.left > t.right || t.top > t.bottom || t.left < 0 || t.right >= 404 || t.top < 0 || t.bottom >= 824)
            return false;
        for (const Say& s : t.atEase)
            if (!action_checks::saysAreValid(s))
                return false;
        for (const Say& s : t.inPose)
            if (!action_checks::saysAreValid(s))
                return false;
        for (const Say& s : {t.sitting, t.active, t.outdoors, t.asleep})
            if (!action_checks::saysAreValid(s))
                return false;
    }
    return true;
}

// None of them lies on the head (50..180, 0..150) or on the side whose
// touch passes on the shy pose (85..150, 340..470): those keep their own
// answers.
constexpr bool overlaps(const TouchRegion& t, int l, int r, int top, int bottom)
{
    return t.left <= r && l <= t.right && t.top <= bottom && top <= t.bottom;
}
constexpr bool regionsKeepClear()
{
    for (const TouchRegion& t : kTouchRegions)
        if (overlaps(t, 50, 180, 0, 150) || overlaps(t, 85, 150, 340, 470))
            return false;
    return true;
}

} // namespace touch_checks

static_assert(touch_checks::regionsAreValid());
static_assert(touch_checks::regionsKeepClear());

} // namespace mirel::content
