#include "content/wardrobe_lines.h"

#include <array>

namespace mirel::content {

namespace {

constexpr std::array<const char16_t*, kCostumeCommentK8b> kComments = {
    // K1, K2: the sailor uniform and the winter uniform.
    u"いつものセーラー服！　やっぱりこれが　いちばん落ち着くね",
    u"やったあっ、冬服だ！　あったかくて　ちょっと大人っぽいでしょ？",
    // K3, K4: so-so.
    u"まあまあ・・・かな♪",
    u"うーん、悪くはないかな？　まあまあ、かな！",
    // K5: an odd outfit.
    u"なにこれー、へんなのー！　こんなかっこうで　人前に出られないよ",
    // K6, K7: in a good mood.
    u"似合うかな？えへへっ・・・",
    u"うふふっ、けっこう　気に入っちゃった！",
    // K8, K9, K10: in a bad mood.
    u"いいかげんにしてよっ！　いまは　着がえる気分じゃないの！",
    u"こんな服、　着たくないもん・・・　もうっ、しらないっ",
    u"似合わないよ・・・",
    // K11, K12: lively poses.
    u"このかっこう、　はずかしいよお・・・　あんまり見ないでね",
    u"わわっ、まだポーズが　決まってないのに！　みちゃだめーっ！",
    // K13, K14: sitting and resting.
    u"どこみてるのっ！　いまは　のんびりタイムなんだから",
    u"えーっ、こんなところまで　見にきたの！？",
    // K15, K16: striking a pose.
    u"なにこれー、へんなのー！　・・・でも、ちょっとだけ　気に入ったかも",
    u"このポーズ、　はずかしいよお！　早く写真とってね",
    // K17..K20: the yukata.
    u"えーっ、浴衣を　着せてくれるの！？　夏祭りに行きたいね",
    u"やめてよーっ、そんなに　じっと見られたら　てれちゃうでしょ！",
    u"浴衣でお出かけするの？　ちょっと、はずかしいよお",
    u"どこみてるのっ！　帯がちゃんと結べてるか　見てただけ？",
    // K21, K22: dressed up for going out.
    u"わあっ、かわいいっ！　このまま　お出かけしたくなっちゃう",
    u"わあっ、おしゃれすると　気分も上がるね！　どこかに連れてってくれる？",
    // K23: very close.
    u"キミが選んでくれた服なら　なんでも着ちゃうよ。　にあうかな？えへへっ",
    // K8b (platonic edition).
    u"いまは　着せかえの気分じゃないの。　またあとでね！",
};

}   // namespace

QString costumeCommentLine(int k)
{
    if (k < 1 || k > kCostumeCommentK8b)
        return {};
    return QString::fromUtf16(kComments[static_cast<size_t>(k - 1)]);
}

}   // namespace mirel::content
