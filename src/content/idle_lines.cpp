#include "content/idle_lines.h"

#include <array>

namespace mirel::content {

namespace {

// Lines 1-5 sulk about the silence, 6-13 are friendly or cheerful, 14 and 15
// take her outfit with good humour, 16 and 17 are embarrassed by it.
// clang-format off
constexpr std::array<QStringView, kIdleLineCount> kIdleLines = {
    u"・・・ねえ、なにか　お話ししようよ～。　ひまでとけちゃいそう・・・",  // 1, bored (face 21)
    u"ちょっと～、　いつまで　ほったらかしにする気？",                         // 2, annoyed (face 3)
    u"・・・ふーんだ。　ミレルのこと　わすれてるでしょ。",                     // 3, sulking (face 4)
    u"・・・もう　つまんないよっ！",                                           // 4, annoyed (face 3)
    u"・・・もう　しらないっ。　すねちゃうんだから。",                 // 5, hurt (face 15)
    u"ふんふふ～ん♪　・・・あ、　きいてた？",                                 // 6, humming (face 1)
    u"・・・ぼーとして、どーたの？",                                           // 7, curious (face 14)
    u"やっほー！　ねえねえ、　こっち見て～♪",                                 // 8, cheerful (face 12)
    u"うふふっ、　いっしょにいると　たのしいね。",                             // 9, cheerful (face 12)
    u"わーい、　なんだか　うれしくなってきちゃった！",                         // 10, happy (face 2)
    u"なんだか今日は気分がいいよ～♪",                                         // 11, humming (face 30)
    u"やったあ！　今日は　ずーっといっしょだね♪",                           // 12, smiling (face 5)
    u"そうだっ、　あとで　いっしょにおさんぽしよっ！",                       // 13, happy (face 2)
    u"うふふっ、この服　にあうでしょ？　もっとほめてもいいよ♪",           // 14, teasing (face 28)
    u"えへへっ、　この服、　けっこうお気に入りなんだ♪",                     // 15, shy and happy (face 16)
    u"えーっ、　なんで　この服なの～！？",                                     // 16, annoyed (face 3)
    u"ちょっと！　どこ　見てるのっ！",                                         // 17, sulking (face 4)
};
// clang-format on

// The platonic edition's own wordings: a shorter line 1, another line 11
// (said with the face that is already shown).
constexpr QStringView kPlatonicLine1 = u"・・・ねえ、なにか　お話ししようよ～。";
constexpr QStringView kPlatonicLine11 = u"えへへ、　今日は　いいことありそう♪";

}   // namespace

QString idleLine(int number, bool fullEdition)
{
    if (number < 1 || number > kIdleLineCount)
        return {};
    if (!fullEdition && number == 1)
        return kPlatonicLine1.toString();
    if (!fullEdition && number == 11)
        return kPlatonicLine11.toString();
    return kIdleLines[static_cast<std::size_t>(number - 1)].toString();
}

}   // namespace mirel::content
