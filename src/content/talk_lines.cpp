#include "content/talk_lines.h"

#include "content/wardrobe_table.h"

#include <iterator>
#include <span>

namespace mirel::content {

namespace {

// Daily talk. Entries 31..34 come only from the stage-1 draw.
constexpr TalkRow kDaily[] = {
    {u"やっほーっ！元気？", 5, 13},
    {u"えーっ、宿題が増えたの！？　先生ってば　いじわるなんだから", 3, 20},
    {u"今日はね、パン屋さんで　焼きたてのメロンパンが　買えたんだ！", 2, 10},
    {u"じつは昨日のテスト、　百点だったんだよ。　えっへん！", 6, kNoClip},
    {u"キミ、最近ちっとも　かまってくれないよね・・・", 4, kNoClip},
    {u"えへへっ、　キミとおしゃべりするの　けっこう好きだよ", 5, 26},
    {u"週末はどこに行こうかな？　公園でピクニックも　いいよね！", 12, 10},
    {u"うふふっ、きのう見た夢の話　聞きたい？　空を飛んでたの！", 12, 11},
    {u"ねえねえ、きいて！　となりのクラスの子と　友達になったの", 12, 14},
    {u"キミって　お休みの日は　何してるの？", 14, kNoClip},
    {u"いたたっ・・・　さっき机の角に　足をぶつけちゃった", 15, 19},
    {u"あうう、お気に入りの　マグカップ　割っちゃった・・・", 17, 28},
    {u"雨の日って　なんだか　さみしくなっちゃうね", 17, 15},
    {u"お日さまの匂いのする　お布団って　しあわせの匂いだよね", 5, 11},
    {u"甘いものは別腹って　ほんとうだと思うな！", 5, 10},
    {u"最近ちょっと寝不足・・・　夜ふかしは　だめだね", 17, 15},
    {u"ねえねえ、今度いっしょに　星を見に行かない？", 5, 14},
    {u"明日は体育で　マラソンなんだ。　がんばって走るね！", 5, 16},
    {u"ねえねえ、きいて！　駅前に　クレープ屋さんができたの", 12, 14},
    {u"ねえ、好きな季節はいつ？　わたしはね、春！", 5, 14},
    {u"えーっ、わたしのプリン　食べたの　キミじゃないよね！？", 4, 20},
    {u"ふう、お部屋のそうじ　やっと終わったよ。　ねえねえ、ほめて！", 20, 14},
    {u"なんだか退屈だなあ・・・　なにか　おもしろいことない？", 21, kNoClip},
    {u"テレビ、　つまんない番組ばかり・・・", 21, kNoClip},
    {u"あっ、今日の日記　書くの忘れてた・・・", 22, kNoClip},
    {u"やったあっ！　商店街のくじびきで　一等が当たったの！", 27, 25, 2},
    {u"ぽっかぽか陽気な天気だーいすき！", 12, 12},
    {u"トランプで　弟に負けちゃった・・・　あはは、笑うしかないね！", 25, 24},
    {u"えへへっ、髪型　ちょっと変えてみたんだ。　気づいた？", 5, 26},
    {u"じゃじゃーん！　クッキー焼いてみたよ。　ひとつどうぞ！", 5, 27},
    {u"うふふっ、キミって　考えてることが　顔に出るよね？", 28, 11},
    {u"うふふっ、今日のキミ　なんだかかっこいいね。　・・・なーんてね！", 28, 11},
    {u"ひみつの合図を決めようか？　ウインクしたら　「だいすき」の意味ね", 28, 11},
    {u"はーいっ！　キミといると　つい歌いたくなっちゃう♪", 30, 0},
};

// Daily talk's outfit lines, in the order the outfits are tested, each with
// the costume she must wear.
constexpr TalkRow kDailyCostume[] = {
    {.line = u"はーいっ、おうちでも　制服のまんまだよ。　着がえるの、めんどう・・・",
     .face = 2,
     .clip = 0,
     .wardrobeEntry = Costume::SailorUniformIndoors},
    {.line = u"体操服を着ると　体を動かしたくなっちゃう！　がんばるぞーっ！",
     .face = 2,
     .clip = 16,
     .wardrobeEntry = Costume::GymClothes},
    {.line = u"ジャージって楽ちんだよ！　おしゃれじゃないなんて　言わないでよね",
     .face = 4,
     .clip = 20,
     .wardrobeEntry = Costume::Tracksuit},
    {.line = u"この服なら　どこまでも走っていけそう！",
     .face = 2,
     .clip = 16,
     .wardrobeEntry = Costume::TankTopAndShorts},
    {.line = u"やっほーっ！　キュロットって　動きやすくてかわいい！",
     .face = 16,
     .clip = 13,
     .wardrobeEntry = Costume::Culottes},
    {.line = u"このセーター、　あったかいけど　ちくちくするかも・・・",
     .face = 7,
     .clip = 15,
     .wardrobeEntry = Costume::LeggingsAndSweater},
    {.line = u"うふふっ、ブラウスを着ると　ちょっぴりお姉さん気分！",
     .face = 12,
     .clip = 11,
     .wardrobeEntry = Costume::Blouse},
    {.line = u"どこみてるのっ！　ちゃんと応援してるんだから　まじめに聞いてよね",
     .face = 3,
     .clip = 44,
     .wardrobeEntry = Costume::Cheerleader},
    {.line = u"えへへっ、このワンピースで　お散歩に行きたいな",
     .face = 5,
     .clip = 26,
     .wardrobeEntry = Costume::OnePiece},
    {.line = u"うふふっ、ドレスを着ると　お姫さまになった気分だね",
     .face = 5,
     .clip = 11,
     .wardrobeEntry = Costume::Dress},
    {.line = u"このニット、ふわふわで　あったかいんだよ。　にあうかな？",
     .face = 2,
     .clip = 31,
     .wardrobeEntry = Costume::Knit},
    {.line = u"チャイナ服を着ると　カンフーしたくなるね！　はいやーっ！",
     .face = 12,
     .clip = 16,
     .wardrobeEntry = Costume::ChineseDress},
    {.line = u"えへへっ、巫女さんの服って　背すじが　しゃんとするね",
     .face = 16,
     .clip = 26,
     .wardrobeEntry = Costume::ShrineMaiden},
    {.line = u"勇者さま、わたしの魔法で　守ってあげるね！", .face = 18, .clip = 26, .wardrobeEntry = Costume::Fantasy},
    {.line = u"えへへっ、パジャマを着たら　なんだか　眠くなってきちゃった",
     .face = 16,
     .clip = 26,
     .wardrobeEntry = Costume::Pajamas},
};

constexpr TalkRow kDailyState[] = {
    {u"きょうはなんかキミとは話したくない気分だよ・・・", 3, 19},
    {u"夢みたいな一日だった・・・　また、いっしょに　おでかけしようね", 9, 55},
    {u"あうう、キミの顔を見ると　なんだか　どきどきしちゃう・・・", 7, 28},
};

// "ひみつの話": Mirel keeps her little secrets, until she trusts you.
// The secret talk (full edition): her own topic, so each line names its
// tone too (kSecretTones and the others, entry by entry).
constexpr TalkRow kSecret[] = {
    {u"えーっ、なんでー！？　わたしのひみつなんて　教えないよーだ", 3, 20},
    {u"いま、日記を　読もうとしたでしょ！　もうっ、しらないっ！", 4, 19},
    {u"ひみつはひみつなの！　しつこいと　きらいになっちゃうよ", 3, 19},
    {u"好きな人のこと？　そんなの　言えるわけないでしょ！", 3, 19},
    {u"ないしょの話は　もっと仲よくなってからね！", 3, 19},
    {u"うーん・・・　キミになら　いつか話してもいいかな", 4, 15},
    {u"こっそり聞き出そうとしても　だめなんだから！", 3, 19},
    {u"えーっ、わたしの寝言のこと　だれに聞いたの！？", 4, 20},
};
constexpr Tone kSecretTones[] = {
    Tone::Cross, Tone::Cross, Tone::Cross, Tone::Cross, Tone::Cross, Tone::Cross, Tone::Cross, Tone::Cross,
};

constexpr TalkRow kSecretOutside[] = {
    {u"えーっ、こんなところで　ひみつの話なんて　できないよ！", 7, 20},
    {u"やめてよーっ、　みんなに　聞こえちゃうってば！", 10, 5},
    {u"もう、ばかあっ！　大きな声で言わないでよ", 7, 46},
    {u"外では　ないしょ話はなし！　もうっ、しらないっ", 4, 19},
    {u"その話は　また今度！　・・・しらないっ", 10, 19},
    {u"きゃあっ、なにっ！？　いきなり耳もとで　ささやかないでよ！", 8, 8},
};
constexpr Tone kSecretOutsideTones[] = {
    Tone::Flustered, Tone::Troubled, Tone::Flustered, Tone::Cross, Tone::Cross, Tone::Startled,
};

constexpr TalkRow kSecretSitting[] = {
    {u"えへへ、ひみつの話？　じゃあ　となりで小声でね", 16, 26},
    {u"あはは、ひみつはひみつ！　いまは　のんびりタイムなの", 28, 24},
};
constexpr Tone kSecretSittingTones[] = {Tone::Shy, Tone::Playful};

constexpr TalkRow kSecretPosed[] = {
    {u"えーっ、なんでー！？　いま、ひみつの話なんて　むりだよ～", 7, 20},
    {u"いまはだめ～。　ひみつの話は　あとでね", 10, 15},
};
constexpr Tone kSecretPosedTones[] = {Tone::Flustered, Tone::Troubled};

// Asleep: her eyes stay shut and she makes no clip.
constexpr TalkRow kSecretAsleep[] = {
    {u"むにゃ・・・　ひみつ・・・？　ないしょ・・・だよ・・・", 20},
    {u"すー・・・すー・・・　むにゃ・・・　キミにだけ・・・", 20},
};
constexpr Tone kSecretAsleepTones[] = {Tone::Sleepy, Tone::Sleepy};

constexpr TalkRow kSecretClose[] = {
    {u"キミにだけ教えるね。　わたしの宝物は　キミとの思い出なんだ", 9, 55},
    {u"これは　ふたりだけのひみつだよ。　ずっと、ないしょにしててね", 9, 55},
};
constexpr Tone kSecretCloseTones[] = {Tone::Loving, Tone::Loving};

static_assert(std::size(kSecretTones) == std::size(kSecret) &&
              std::size(kSecretOutsideTones) == std::size(kSecretOutside) &&
              std::size(kSecretSittingTones) == std::size(kSecretSitting) &&
              std::size(kSecretPosedTones) == std::size(kSecretPosed) &&
              std::size(kSecretAsleepTones) == std::size(kSecretAsleep) &&
              std::size(kSecretCloseTones) == std::size(kSecretClose));

constexpr TalkRow kPraise[] = {
    {u"はーいっ！　もっとほめてくれても　いいんだよ？", 6, 0, 2},
    {u"そうだねっ、わたしも　そう思ってたんだ！", 5, 10, 2},
    {u"えーっ、なんでー？　なんか　心がこもってないなあ", 21, 20, -1},
    {u"「子どもっぽくて　かわいい」って・・・　それ、ほめてないよね！？", 4, 20, -5},
    {u"ありがとうっ！　お礼にプレゼントがあるよ。　スペシャルメニューを見てね", 12, 23},
    {u"もう、つまんないっ！　ほめ言葉が　いつも同じなんだもん", 21, 17, -1},
};

constexpr TalkRow kPraisePlatonic[] = {
    {u"ありがとうっ！　キミにほめられると　一日じゅう元気でいられるよ", 12, 23},
};

constexpr TalkRow kQuarrel[] = {
    {u"なによっ、　キミのわからずや！", 3, 19},
    {u"そんな言いかたって　ないでしょ！", 3, 19},
    {u"わたしだって　怒るときは怒るんだからね！", 3, 19},
    {u"ふーんだ、　もう口きいてあげない！", 3, 19},
    {u"あやまるまで　ゆるしてあげないんだから！", 3, 19},
    {u"キミのほうこそ　いじわるだよ！", 3, 19},
    {u"うーん・・・　わたしも　ちょっと言いすぎたかも", 7, 15, -3},
    {u"もう、ばかあっ！　・・・でもほんとは　けんかなんてしたくないよ", 7, 46, -2},
};

// Tips about the game; each ends with "ねえねえ、きいて！" in her voice.
constexpr TalkRow kAdvice[] = {
    {u"会話ボタンを押すたびに　わたしの機嫌が　ちょっとよくなるよ", 1, kNoClip},
    {u"けんかばかりしてると　着られる服が　減っちゃうこともあるんだよ", 22, kNoClip},
    {u"占いや遊びをすると　新しい服が　着られるようになるかも", 1, kNoClip},
    {u"ほめてもらうとうれしいけど　ときめきは　ちょっと下がっちゃうの", 1, kNoClip},
    {u"ときめきが上がると　きせかえに　いろんな服が出てくるよ", 12, kNoClip},
    {u"何回もクリックされたら　怒っちゃうからね！", 3, kNoClip},
    {u"「拡大／縮小」ボタンで　わたしを　近くで見られるよ", 1, kNoClip},
    {u"機嫌が悪いときは　何を話しても　聞いてあげないかも・・・", 22, kNoClip},
    {u"会話ファイルを作れば　好きなセリフを　わたしが話すよ", 2, kNoClip},
    {u"ユーザーセリフがＯＮなら　ファイルのセリフを　ひとりでに話すよ", 2, kNoClip},
    {u"まじめな話をすると　わたしの機嫌が　よくなることが多いんだ", 12, kNoClip},
    {u"放っておかれても　ひとりごとを言って　待ってるからね", 20, kNoClip},
    {u"アドバイスばかり聞くと　パワーが　減っちゃうよ？", 21, kNoClip},
    {u"仲よくなると　「恋愛」の話も　できるようになるよ", 12, kNoClip},
    {u"メモリセーブしておけば　あとで　その時のわたしに戻れるよ", 2, kNoClip},
    {u"セーブしておけば　次に起動したときも　続きから遊べるよ", 2, kNoClip},
    {u"愛情値が０のときは　まじめな話　聞いてあげないからね", 3, kNoClip},
    {u"遊びすぎると　パワーがなくなっちゃうよ。　ほどほどにね", 3, kNoClip},
};

constexpr TalkRow kAdvicePlatonic[] = {
    {u"きせかえの服は　日付や時間で　入れかわるんだよ", 1, kNoClip},
    {u"放っておかれても　ひとりごとを言って　待ってるからね", 20, kNoClip},
    {u"会話ファイルを作れば　好きなセリフを　わたしが話すよ", 12, kNoClip},
};

constexpr TalkRow kLove[] = {
    {u"だーいすきっ！　・・・って、　言ってほしかった？", 5, 12},
    {u"ずーっと、いっしょだよ。　約束だからね", 5, 43},
    {u"キミのとなりにいると　なんだか　安心するんだ", 12, 12},
    {u"だいすきな人と　手をつないで歩くのが　ゆめなんだ", 12, 12},
    {u"ねえねえ、きいて！　キミのいいところ　十こ言えるよ", 12, 14},
    {u"いつかふたりで　海を見に行こうね。　ずーっと、いっしょだよ", 12, 43},
    {u"キミのこと考えると　胸がぽかぽかするの", 2, 12},
    {u"やったあっ！　今日もキミに会えた！", 2, 25},
    {u"はなれていても　心はいつも　いっしょだよ", 2, 43},
    {u"いつもそばにいてくれて　ありがとうっ！", 5, 23},
};

constexpr TalkRow kFortune[] = {
    {u"やったあっ！　今日の運勢は　大吉だよ！", 5, 25, 1},
    {u"うわっ、大凶・・・　今日は　おとなしくしてようっと", 4, kNoClip, -3},
    {u"ラッキーアイテムは　緑のハンカチ！　よく当たるんだから", 6, kNoClip},
    {u"恋愛運、急上昇だって！　・・・だれとの恋かな？", 16, kNoClip, 2},
    {u"うふふっ、今日は　いいことがありそうな予感！", 16, 11, 1},
    {u"あれれ？　水晶玉がくもってて　よく見えないよ", 14, kNoClip},
    {u"そうだねっ・・・　出ました、金運アップ！　やったあっ！", 5, 10},
    {u"今日は　忘れものに注意だって・・・　気をつけてね", 17, kNoClip, -3},
    {u"キミは今日、　ころびやすいみたい。　足もとに気をつけなさい！", 6, kNoClip, -3},
    {u"やったあっ！　ふたりの相性は　ばっちりだって！", 16, 25},
    {u"えへへっ、じつは占いなんて　ぜんぶ　でたらめでしたーっ！", 28, 26},
};

constexpr TalkRow kPlay[] = {
    {u"じゃんけん、ぽん！　やったあっ、わたしの勝ち！", 28, 25, 0, -2},
    {u"キャッチボールしよう！　・・・わわっ、速すぎるよ！", 26, 16, 0, -5},
    {u"いっしょに　体操しようよ！　いち、に、さん、し！", 12, 16},
    {u"あっちむいて、ほい！　・・・あうう、負けちゃった", 25, 28},
    {u"バドミントンのラリー、　十回もつづいたね！", 5, 16},
    {u"なわとびで　二重とびに挑戦するよ！　がんばるっ！", 12, 16},
    {u"よーし、かけっこで勝負！　負けないからね！", 23, 16},
    {u"えーっ、ドッジボールで　いきなり顔はなしでしょ！", 26, 20, 0, -5},
    {u"ストレッチ・・・　あはははっ、体がかたくて　とどかないよ！", 29, 24},
};

constexpr TalkRow kSerious[] = {
    {u"将来の夢？　みんなを笑顔にする仕事が　したいな", 5, 16, 3},
    {u"キミがまじめに　話してくれると　うれしいな", 16, 16, 1},
    {u"ときどき、　ひとりぼっちな気がして　さみしくなるの", 17, kNoClip, 2},
    {u"友達とけんかしたとき　どうやって仲直り　したらいいのかな", 17, kNoClip, 2},
    {u"勉強は大変だけど　ちゃんとがんばるって　決めたんだ", 18, 16, 2},
    {u"キミのおかげで　毎日がんばれてるんだよ", 16, 16, 1},
    {u"失敗しちゃっても　また立ち上がればいいよね。　がんばるっ！", 15, 16, 1},
    {u"悩みを聞いてもらったら　心が軽くなったよ", 2, kNoClip, 2},
    {u"大人になるって　どういうことなんだろうね", 18, 15},
    {u"昔飼ってたハムスターのこと　ときどき思い出すんだ・・・", 15, kNoClip},
    {u"うそをつかれるのは　いちばんいやだな", 15, 19},
    {u"ニュースを見てると　むずかしいことばかりだね", 21, kNoClip},
    {u"苦手なことから　にげないようにしたいな", 15, 16, 1},
    {u"やったあっ、キミと　ちゃんと話せてよかった！", 2, 25},
    {u"うーん、そっかあ・・・　キミの考え、　ちゃんと受けとめるね", 18, 15, 2},
    {u"だれかの役に立てる人に　なりたいんだ", 18, kNoClip, 2},
    {u"キミと話してると　ちょっとだけ　大人になれた気がする", 2, kNoClip, 2},
    {u"まじめな話は　もうおしまい！　てれくさいんだもん", 2, 19, 2},
};

constexpr TalkRow kSeriousRefusal[] = {
    {u"まじめな話なんて　いまはしたくないな・・・", 17, 17, -3},
};

std::span<const TalkRow> pool(TalkPool p)
{
    switch (p) {
    case TalkPool::Daily: return kDaily;
    case TalkPool::DailyCostume: return kDailyCostume;
    case TalkPool::DailyState: return kDailyState;
    case TalkPool::Secret: return kSecret;
    case TalkPool::SecretOutside: return kSecretOutside;
    case TalkPool::SecretSitting: return kSecretSitting;
    case TalkPool::SecretPosed: return kSecretPosed;
    case TalkPool::SecretAsleep: return kSecretAsleep;
    case TalkPool::SecretClose: return kSecretClose;
    case TalkPool::Praise: return kPraise;
    case TalkPool::PraisePlatonic: return kPraisePlatonic;
    case TalkPool::Quarrel: return kQuarrel;
    case TalkPool::Advice: return kAdvice;
    case TalkPool::AdvicePlatonic: return kAdvicePlatonic;
    case TalkPool::Love: return kLove;
    case TalkPool::Fortune: return kFortune;
    case TalkPool::Play: return kPlay;
    case TalkPool::Serious: return kSerious;
    case TalkPool::SeriousRefusal: return kSeriousRefusal;
    }
    return {};
}

}   // namespace

int talkPoolSize(TalkPool p) { return static_cast<int>(pool(p).size()); }

const TalkRow* talkRow(TalkPool p, int k)
{
    const std::span<const TalkRow> rows = pool(p);
    if (k < 1 || k > static_cast<int>(rows.size()))
        return nullptr;
    return &rows[static_cast<size_t>(k - 1)];
}

Tone talkTone(TalkPool p, int k)
{
    const std::span<const Tone> tones = p == TalkPool::Secret          ? std::span<const Tone>(kSecretTones)
                                        : p == TalkPool::SecretOutside ? std::span<const Tone>(kSecretOutsideTones)
                                        : p == TalkPool::SecretSitting ? std::span<const Tone>(kSecretSittingTones)
                                        : p == TalkPool::SecretPosed   ? std::span<const Tone>(kSecretPosedTones)
                                        : p == TalkPool::SecretAsleep  ? std::span<const Tone>(kSecretAsleepTones)
                                        : p == TalkPool::SecretClose   ? std::span<const Tone>(kSecretCloseTones)
                                                                       : std::span<const Tone>();
    if (k < 1 || k > static_cast<int>(tones.size()))
        return Tone::Unset;
    return tones[static_cast<size_t>(k - 1)];
}

QString talkLine(TalkPool p, int k)
{
    const TalkRow* row = talkRow(p, k);
    return row ? QString::fromUtf16(row->line) : QString();
}

}   // namespace mirel::content
