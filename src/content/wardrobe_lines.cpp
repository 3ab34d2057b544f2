#include "content/wardrobe_lines.h"

#include <array>

namespace mirel::content {

namespace {

// Each with its tone (the comment's rules give the face and the clip).
struct CommentRow {
    const char16_t* line;
    Tone tone;
};
using enum Tone;
constexpr std::array<CommentRow, kCostumeCommentK8b> kComments = {{
    // K1, K2: the sailor uniform and the winter uniform.
    {u"えへへっ、　いつものセーラー服！　いちばん落ち着くね", Shy},
    {u"やったあっ、冬服だ！　あったかくて　大人っぽいでしょ？", Cheerful},
    // K3, K4: so-so.
    {u"まあまあ・・・かな♪", Playful},
    {u"うーん、悪くはないかな？　まあまあ、かな！", Playful},
    // K5: an odd outfit.
    {u"なにこれー、へんなのー！　こんなかっこうで　人前に出られないよ", Startled},
    // K6, K7: in a good mood.
    {u"似合うかな？えへへっ・・・", Shy},
    {u"うふふっ、けっこう　気に入っちゃった！", Cheerful},
    // K8, K9, K10: in a bad mood.
    {u"いいかげんにしてよっ！　いまは　着がえる気分じゃないの！", Cross},
    {u"こんな服、　着たくないもん・・・　もうっ、しらないっ", Cross},
    {u"似合わないよ・・・", Sad},
    // K11, K12: lively poses.
    {u"このかっこう、　はずかしいよお・・・　てれちゃう", Flustered},
    {u"わわっ、まだポーズが　決まってないのに！　てれちゃうよーっ！", Flustered},
    // K13, K14: shy and sitting poses.
    {u"はずかしいってばっ！　この服でこのポーズは　てれちゃうよ", Flustered},
    {u"えーっ、なんでー！？　この服で　このポーズなの！？", Flustered},
    // K15, K16: striking a pose.
    {u"なにこれー、へんなのー！　こんなポーズ、　しないもん！", Cross},
    {u"このポーズ、　はずかしいよお！　もういいでしょ？", Flustered},
    // K17..K20: the yukata.
    {u"えーっ、なんで　浴衣だってわかったの！？　着てみたかったんだ！", Tickled},
    {u"やめてよーっ、浴衣なんて　うれしくて　てれちゃう！", Tickled},
    {u"浴衣でおでかけするの？　ちょっと、はずかしいよお", Flustered},
    {u"はずかしいってばっ！　浴衣ですわるの、　なれてないんだもん", Flustered},
    // K21, K22: dressed up for going out.
    {u"かわいい服・・・　ちょっとだけ　元気が出てきたかも", Cheerful},
    {u"おしゃれすると　気分も上がるね！　おでかけしようか？", Cheerful},
    // K23: very close.
    {u"キミが選んでくれた服、　大事にするね。　似合うかな？えへへっ", Shy},
    // K8b (platonic edition).
    {u"いまは　着せかえの気分じゃない。　またあとでね！", Cross},
}};

}   // namespace

QString costumeCommentLine(int k)
{
    if (k < 1 || k > kCostumeCommentK8b)
        return {};
    return QString::fromUtf16(kComments[static_cast<size_t>(k - 1)].line);
}

Tone costumeCommentTone(int k)
{
    if (k < 1 || k > kCostumeCommentK8b)
        return Tone::Unset;
    return kComments[static_cast<size_t>(k - 1)].tone;
}

}   // namespace mirel::content
