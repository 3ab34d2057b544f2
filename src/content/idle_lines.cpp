#include "content/idle_lines.h"

#include <array>

namespace mirel::content {

namespace {

// Lines 1-5 sulk about the silence, 6-13 are friendly or cheerful, 14 and 15
// take her outfit with good humour, 16 and 17 are embarrassed by it. Each
// with its tone (the idle rules give the face and the clip).
struct IdleRow {
    QStringView line;
    Tone tone;
};
using enum Tone;
// clang-format off
constexpr std::array<IdleRow, kIdleLineCount> kIdleLines = {{
    {u"・・・ねえ、なにか　お話ししようよ～。　ひまでとけちゃいそう・・・", Bored},  // 1 (face 21)
    {u"ちょっと～、　いつまで　ほったらかしにする気？", Cross},                         // 2 (face 3)
    {u"・・・ふーんだ。　ミレルのこと　わすれてるでしょ。", Cross},                     // 3 (face 4)
    {u"・・・もう　つまんないよっ！", Bored},                                           // 4 (face 3)
    {u"・・・もう　しらないっ。　すねちゃうんだから。", Cross},                         // 5 (face 15)
    {u"ふんふふ～ん♪　・・・あ、　きいてた？", Cheerful},                              // 6 (face 1)
    {u"・・・ぼーとして、どーたの？", Curious},                                         // 7 (face 14)
    {u"やっほー！　ねえねえ、　こっち見て～♪", Cheerful},                              // 8 (face 12)
    {u"うふふっ、　いっしょにいると　たのしいね。", Cheerful},                          // 9 (face 12)
    {u"わーい、　なんだか　うれしくなってきた！", Cheerful},                      // 10 (face 2)
    {u"なんだか今日は気分がいいよ～♪", Cheerful},                                      // 11 (face 30)
    {u"やったあ！　今日は　ずーっといっしょだね♪", Cheerful},                          // 12 (face 5)
    {u"そうだねっ、　今日は　いっしょにおさんぽしよ！", Agreeing},                 // 13 (face 2)
    {u"うふふっ、この服　似合うでしょ？　もっとほめてもいいよ♪", Playful},            // 14 (face 28)
    {u"えへへっ、　この服、　けっこうお気に入りなんだ♪", Shy},                         // 15 (face 16)
    {u"えーっ、　なんで　この服なの～！？", Cross},                                     // 16 (face 3)
    {u"もうっ、　この服、　はずかしいってばっ！", Cross},                               // 17 (face 4)
}};
// clang-format on

// The platonic edition's own wordings: a shorter line 1, another line 11
// (said with the face that is already shown).
constexpr IdleRow kPlatonicLine1 = {u"・・・ねえ、なにか　お話ししようよ～。", Bored};
constexpr IdleRow kPlatonicLine11 = {u"えへへ、　今日は　いいことありそう♪", Cheerful};

const IdleRow* idleRow(int number, bool fullEdition)
{
    if (number < 1 || number > kIdleLineCount)
        return nullptr;
    if (!fullEdition && number == 1)
        return &kPlatonicLine1;
    if (!fullEdition && number == 11)
        return &kPlatonicLine11;
    return &kIdleLines[static_cast<std::size_t>(number - 1)];
}

}   // namespace

QString idleLine(int number, bool fullEdition)
{
    const IdleRow* row = idleRow(number, fullEdition);
    return row ? row->line.toString() : QString();
}

Tone idleTone(int number, bool fullEdition)
{
    const IdleRow* row = idleRow(number, fullEdition);
    return row ? row->tone : Tone::Unset;
}

}   // namespace mirel::content
