/*
 * Holds Mirel's talk lines as fixed tables, one per TalkPool, and serves them through 1-based
 * lookups. The internal pool() maps each pool to its table, and every public reader goes through
 * it, so a pool it does not know reads as empty. talkRow checks the range and the rest build on
 * it: talkTone and talkLine return Unset or an empty string where it finds nothing.
 * platonicTalkRow is separate: it pairs kPlatonicKeys with kPlatonicOwn by position and knows
 * nothing of the pool tables. talkRowOf in the header tries it first and falls back to talkRow.
 */
#include "content/talk_lines.h"

#include "content/wardrobe_table.h"

#include <iterator>
#include <span>

namespace mirel::content {

namespace {

// Daily talk. Entries 31..34 come only from the stage-1 draw.
using enum Tone;
// Rows use positional initialisers in TalkRow's field order: line, face, clip, tone, then mood and
// power changes. So the trailing 2 on the lottery row (entry 26) raises her mood by 2. Rows that
// stop at the tone change nothing. Entry 33, the secret sign, is swapped for the platonic edition
// through kPlatonicKeys.
constexpr TalkRow kDaily[] = {
    {u"やっほーっ！元気？", 5, 13, Cheerful},
    {u"えーっ、宿題が増えたの？　先生ってば　いじわるなんだから", 3, 20, Cross},
    {u"そうだねっ！　メロンパンは　焼きたてがいちばん！", 2, 10, Agreeing},
    {u"じつは昨日のテスト、　百点だったんだよ。　えっへん！", 6, kNoClip, Proud},
    {u"キミ、最近ちっとも　かまってくれないね・・・", 4, kNoClip, Cross},
    {u"えへへっ、　キミとおしゃべりするの　けっこう好きだよ", 5, 26, Loving},
    {u"そうだねっ、週末は　公園でピクニックも　いいよね！", 12, 10, Agreeing},
    {u"うふふっ、きのうの夢の話　きいてくれる？　空を飛んでたの！", 12, 11, Cheerful},
    {u"ねえねえ、きいて！　となりのクラスの子と　友達になったの", 12, 14, Inviting},
    {u"キミって　お休みの日は　何してるの？", 14, kNoClip, Curious},
    {u"いたたっ・・・　机に足をぶつけちゃった。　もうっ、机のばか！", 15, 19, Cross},
    {u"あうう、お気に入りの　マグカップ　割っちゃった・・・", 17, 28, Sad},
    {u"雨の日に　ひとりでいると　さみしくなっちゃうね", 17, 15, Sad},
    {u"お日さまの匂いのする　お布団って　しあわせの匂いだよね", 5, 11, Calm},
    {u"そうだねっ！　甘いものは別腹って　ほんとうだよね！", 5, 10, Agreeing},
    {u"うーん、最近　寝不足ぎみ・・・　夜ふかしはだめだね", 17, 15, Pensive},
    {u"ねえねえ、今度いっしょに　星を見に行かない？", 5, 14, Inviting},
    {u"明日は体育で　マラソンなんだ。　がんばって走るね！", 5, 16, Eager},
    {u"ねえねえ、きいて！　駅前に　クレープ屋さんができたの", 12, 14, Inviting},
    {u"ねえ、好きな季節はいつ？　わたしはね、春！", 5, 14, Inviting},
    {u"えーっ、わたしのプリン　食べたの　キミじゃないよね！？", 4, 20, Cross},
    {u"ふう、お部屋のそうじ　やっと終わったよ。　ねえねえ、ほめて！", 20, 14, Inviting},
    {u"なんだか退屈だなあ・・・　なにか　おもしろいことない？", 21, kNoClip, Bored},
    {u"テレビ、　つまんない番組ばっかり", 21, kNoClip, Bored},
    {u"あっ、今日の日記　書くの忘れてた・・・", 22, kNoClip, Troubled},
    {u"やったあっ！　商店街のくじびきで　一等が当たったの！", 27, 25, Cheerful, 2},
    {u"ぽっかぽか陽気な天気だーいすき！", 12, 12, Loving},
    {u"トランプで　弟に負けちゃった・・・　あはは、笑うしかないね！", 25, 24, Sheepish},
    {u"えへへっ、髪型　ちょっと変えてみたんだ。　気づいた？", 5, 26, Shy},
    {u"じゃじゃーん！　クッキー焼いてみたよ。　ひとつどうぞ！", 5, 27, Cheerful},
    {u"うふふっ、キミって　考えてることが　顔に出るよね？", 28, 11, Playful},
    {u"うふふっ、今日のキミ　なんだかかっこいいね。　・・・なーんてね！", 28, 11, Playful},
    {u"ひみつの合図を決めようか？　ウインクしたら　「だいすき」の意味ね", 28, 11, Playful},
    {u"はーいっ！　キミといると　つい歌いたくなっちゃう♪", 30, 0, Cheerful},
};

// Daily talk's outfit lines, in the order the outfits are tested, each with
// the costume she must wear.
constexpr TalkRow kDailyCostume[] = {
    {.line = u"はーいっ、おうちでも　制服のまんまだよ。　着がえ、めんどう・・・",
     .face = 2,
     .clip = 0,
     .tone = Cheerful,
     .wardrobeEntry = Costume::SailorUniformIndoors},
    {.line = u"体操服を着ると　体を動かしたくなるね！　がんばるぞーっ！",
     .face = 2,
     .clip = 16,
     .tone = Eager,
     .wardrobeEntry = Costume::GymClothes},
    {.line = u"ジャージって楽ちんだよ！　おしゃれじゃないなんて　言わないでよね",
     .face = 4,
     .clip = 20,
     .tone = Cross,
     .wardrobeEntry = Costume::Tracksuit},
    {.line = u"この服なら　どこまでも走れそう！",
     .face = 2,
     .clip = 16,
     .tone = Eager,
     .wardrobeEntry = Costume::TankTopAndShorts},
    {.line = u"やっほーっ！　キュロットって　動きやすくてかわいい！",
     .face = 16,
     .clip = 13,
     .tone = Cheerful,
     .wardrobeEntry = Costume::Culottes},
    {.line = u"うーん、このセーター、　あったかいけど　ちくちくするよ～",
     .face = 7,
     .clip = 15,
     .tone = Cross,
     .wardrobeEntry = Costume::LeggingsAndSweater},
    {.line = u"うふふっ、ブラウスだと　ちょっぴりお姉さん気分！",
     .face = 12,
     .clip = 11,
     .tone = Cheerful,
     .wardrobeEntry = Costume::Blouse},
    {.line = u"はずかしいってばっ！　応援のときしか　着ないんだからね",
     .face = 3,
     .clip = 44,
     .tone = Cross,
     .wardrobeEntry = Costume::Cheerleader},
    {.line = u"えへへっ、ワンピースで　キミと　おさんぽしたいな",
     .face = 5,
     .clip = 26,
     .tone = Shy,
     .wardrobeEntry = Costume::OnePiece},
    {.line = u"うふふっ、ドレスを着ると　お姫さまになった気分だね",
     .face = 5,
     .clip = 11,
     .tone = Calm,
     .wardrobeEntry = Costume::Dress},
    {.line = u"このニット、ふわふわで　あったかいんだよ。　似合うかな？",
     .face = 2,
     .clip = 31,
     .tone = Shy,
     .wardrobeEntry = Costume::Knit},
    {.line = u"チャイナ服を着ると　カンフーしたくなるね！　はいやーっ！",
     .face = 12,
     .clip = 16,
     .tone = Eager,
     .wardrobeEntry = Costume::ChineseDress},
    {.line = u"えへへっ、巫女さんの服は　背すじが　しゃんとするね",
     .face = 16,
     .clip = 26,
     .tone = Shy,
     .wardrobeEntry = Costume::ShrineMaiden},
    {.line = u"えへへっ、勇者ミレルが　キミを　守ってあげるね！",
     .face = 18,
     .clip = 26,
     .tone = Eager,
     .wardrobeEntry = Costume::Fantasy},
    {.line = u"えへへっ、パジャマだと　なんだか　ねむくなってきちゃった",
     .face = 16,
     .clip = 26,
     .tone = Shy,
     .wardrobeEntry = Costume::Pajamas},
};

// Entries are chosen by her state, not drawn at random, so their order is fixed by the header's
// numbering. None of these rows changes mood or power.
constexpr TalkRow kDailyState[] = {
    {u"きょうはなんかキミとは話したくない気分だよ・・・", 3, 19, Cross},
    {u"キミとのおでかけ、　夢みたい・・・　また、いっしょに来ようね", 9, 55, Loving},
    {u"あうう、キミの顔を見ると　なんだか　どきどきしちゃう・・・", 7, 28, Flustered},
};

// "ひみつの話": Mirel keeps her little secrets, until she trusts you
// (full edition).
constexpr TalkRow kSecret[] = {
    {u"えーっ、なんでー！？　わたしのひみつなんて　教えないよーだ", 3, 20, Cross},
    {u"いま、日記を　読もうとしたでしょ！　もうっ、しらないっ！", 4, 19, Cross},
    {u"ひみつはひみつなの！　しつこいと　きらいになっちゃうよ", 3, 19, Cross},
    {u"好きな人のこと？　そんなの　言えるわけないでしょ！", 3, 19, Cross},
    {u"ないしょの話なんて　まだしないもん！　ふーんだ", 3, 19, Cross},
    {u"うーん・・・　まだ、ないしょ。　ぷいっ", 4, 15, Cross},
    {u"こっそりきき出そうとしても　だめなんだから！", 3, 19, Cross},
    {u"えーっ、わたしの寝言のこと　だれにきいたの！？", 4, 20, Cross},
};

// Picked by the draw's group, 1..6, so adding or reordering a row shifts which draw says which
// line.
constexpr TalkRow kSecretOutside[] = {
    {u"えーっ、こんなところで　ひみつの話なんて　できないよ！", 7, 20, Flustered},
    {u"やめてよーっ、　みんなに　きこえちゃうってば！", 10, 5, Troubled},
    {u"もう、ばかあっ！　大きな声で言わないでよ", 7, 46, Flustered},
    {u"外では　ないしょ話はなし！　もうっ、しらないっ", 4, 19, Cross},
    {u"その話は　また今度！　・・・しらないっ", 10, 19, Cross},
    {u"きゃあっ、なにっ！？　いきなり耳もとで　ささやかないでよ！", 8, 8, Startled},
};

// Two rows cover eight draws: row 1 answers draws 1..4 and row 2 answers 5..8. kSecretPosed and
// kSecretAsleep follow the same split, so each must keep exactly two rows.
constexpr TalkRow kSecretSitting[] = {
    {u"えへへ、ひみつの話？　じゃあ　となりで小声でね", 16, 26, Shy},
    {u"あはは、ひみつはひみつ！　いまは　のんびりタイムなの", 28, 24, Playful},
};

// Same two-row split as kSecretSitting. Both rows say it with a flustered or troubled face.
constexpr TalkRow kSecretPosed[] = {
    {u"えーっ、なんでー！？　いま、ひみつの話なんて　むりだよ～", 7, 20, Flustered},
    {u"いまはだめ～。　ひみつの話は　あとでね", 10, 15, Troubled},
};

// Asleep: her eyes stay shut and she makes no clip.
constexpr TalkRow kSecretAsleep[] = {
    {u"むにゃ・・・　ひみつ・・・？　ないしょ・・・だよ・・・", 20, kNoClip, Sleepy},
    {u"すー・・・すー・・・　むにゃ・・・　キミにだけ・・・", 20, kNoClip, Sleepy},
};

// Her confidences once you are close: at home and at ease she tells; out
// of doors, or busy with a pose, she keeps it for later.
constexpr TalkRow kSecretClose[] = {
    {u"キミにだけ教えるね。　わたしの宝物は　キミとのおでかけの思い出", 9, 55, Loving},
    {u"ふたりだけのひみつだよ。　また、いっしょに　おでかけしようね", 9, 55, Loving},
    {u"ひみつの話は　おうちでね。　また、おでかけしようね", 9, 55, Loving},
    {u"いまはないしょ。　そのかわり、　また、おでかけしようね", 9, 55, Loving},
};

// The fifth field is the mood change: entries 1 and 2 raise it by 2, and entries 3, 4 and 6 lower
// it by 1, 5 and 1. Entry 5 promises a present and has a platonic counterpart in kPraisePlatonic.
constexpr TalkRow kPraise[] = {
    {u"はーいっ！　もっとほめてくれても　いいんだよ？", 6, 0, Proud, 2},
    {u"そうだねっ、わたしも　そう思ってたんだ！", 5, 10, Agreeing, 2},
    {u"えーっ、なんでー？　なんか　心がこもってないなあ", 21, 20, Cross, -1},
    {u"「子どもっぽくて　かわいい」って・・・　それ、ほめてないよね！？", 4, 20, Cross, -5},
    {u"ありがとうっ！　お礼にプレゼントがあるよ。　スペシャルメニューを見てね", 12, 23, Thanks},
    {u"もう、つまんないっ！　ほめ言葉が　いつも同じなんだもん", 21, 17, Bored, -1},
};

// A single row with entry 5's face 12, clip 23 and Thanks tone, without the present.
constexpr TalkRow kPraisePlatonic[] = {
    {u"ありがとうっ！　キミにほめられると　一日じゅう元気になれるよ", 12, 23, Thanks},
};

// Only the last two entries, where she backs down, carry mood changes (-3 and -2). The six cross
// lines share face 3 and clip 19.
constexpr TalkRow kQuarrel[] = {
    {u"なによっ、　キミのわからずや！", 3, 19, Cross},
    {u"そんな言いかたって　ないでしょ！", 3, 19, Cross},
    {u"わたしだって　怒るときは怒るんだから！", 3, 19, Cross},
    {u"ふーんだ、　もう口きいてあげない！", 3, 19, Cross},
    {u"あやまるまで　ゆるしてあげないもん！", 3, 19, Cross},
    {u"キミのほうこそ　いじわるだよ！", 3, 19, Cross},
    {u"うーん・・・　わたしも　ちょっと言いすぎたかも", 7, 15, Sorry, -3},
    {u"もう、ばかあっ！　・・・でもほんとは　けんかなんてしたくないよ", 7, 46, Sorry, -2},
};

// Tips about the game; each ends with "ねえねえ、きいて！" in her voice.
constexpr TalkRow kAdvice[] = {
    {u"会話ボタンを押すたびに　わたしの機嫌が　ちょっとよくなるよ", 1, kNoClip, Calm},
    {u"けんかばかりしてると　着られる服が　減っちゃうこともあるんだよ", 22, kNoClip, Troubled},
    {u"占いや遊びをすると　新しい服が　着られるようになるかも", 1, kNoClip, Calm},
    {u"ほめてもらうとうれしいけど　ときめきは　ちょっと下がっちゃうの", 1, kNoClip, Calm},
    {u"ときめきが上がると　きせかえに　いろんな服が出てくるよ", 12, kNoClip, Cheerful},
    {u"何回もクリックされたら　怒っちゃうからね！", 3, kNoClip, Cross},
    {u"「拡大／縮小」ボタンで　見え方を　変えられるよ", 1, kNoClip, Calm},
    {u"機嫌が悪いときは　何を話しても　きいてあげないかも・・・", 22, kNoClip, Troubled},
    {u"会話ファイルを作れば　好きなセリフを　わたしが話すよ", 2, kNoClip, Cheerful},
    {u"ユーザーセリフがＯＮなら　ファイルのセリフを　ひとりでに話すよ", 2, kNoClip, Cheerful},
    {u"まじめな話をすると　わたしの機嫌が　よくなることが多いんだ", 12, kNoClip, Cheerful},
    {u"放っておかれても　ひとりごとを言って　待ってるからね", 20, kNoClip, Calm},
    {u"アドバイスばかりきくと　パワーが　減っちゃうよ？", 21, kNoClip, Bored},
    {u"仲よくなると　「恋愛」の話も　できるようになるよ", 12, kNoClip, Cheerful},
    {u"メモリセーブしておけば　あとで　その時のわたしに戻れるよ", 2, kNoClip, Cheerful},
    {u"セーブしておけば　次に起動したときも　続きから遊べるよ", 2, kNoClip, Cheerful},
    {u"愛情値が０のときは　まじめな話　きいてあげないからね", 3, kNoClip, Cross},
    {u"遊びすぎると　パワーがなくなっちゃうよ。　ほどほどにね", 3, kNoClip, Cross},
};

// Replaces the full edition's eighteen tips with three. The second row repeats a full-edition tip
// word for word, but the third uses a different face.
constexpr TalkRow kAdvicePlatonic[] = {
    {u"きせかえの服は　日付や時間で　入れかわるんだよ", 1, kNoClip, Calm},
    {u"放っておかれても　ひとりごとを言って　待ってるからね", 20, kNoClip, Calm},
    {u"会話ファイルを作れば　好きなセリフを　わたしが話すよ", 12, kNoClip, Cheerful},
};

// None of these rows changes mood or power. Entries 1, 2, 3, 4, 6, 7 and 9 have platonic
// rewordings listed in kPlatonicKeys.
constexpr TalkRow kLove[] = {
    {u"だーいすきっ！　・・・って、　言ってほしかった？", 5, 12, Loving},
    {u"ずーっと、いっしょだよ。　約束だからね", 5, 43, Loving},
    {u"キミのとなりにいると　なんだか　安心するんだ", 12, 12, Loving},
    {u"だいすきな人と　手をつないで歩くのが　ゆめなんだ", 12, 12, Loving},
    {u"ねえねえ、きいて！　キミのいいところ　十こ言えるよ", 12, 14, Inviting},
    {u"いつかふたりで　海を見に行こうね。　ずーっと、いっしょだよ", 12, 43, Loving},
    {u"キミのこと考えると　胸がぽかぽかするの", 2, 12, Loving},
    {u"やったあっ！　今日もキミに会えた！", 2, 25, Cheerful},
    {u"はなれていても　心はいつも　いっしょだよ", 2, 43, Loving},
    {u"いつもそばにいてくれて　ありがとうっ！", 5, 23, Thanks},
};

// Mood changes range from +2 to -3. Entry 4, the love fortune, is the one the platonic edition
// rewords.
constexpr TalkRow kFortune[] = {
    {u"やったあっ！　今日の運勢は　大吉だよ！", 5, 25, Cheerful, 1},
    {u"うわっ、大凶！？　もうっ、こんな占い　しらない！", 4, kNoClip, Cross, -3},
    {u"ラッキーアイテムは　緑のハンカチ！　よく当たるんだから", 6, kNoClip, Proud},
    {u"恋愛運、急上昇だって！　・・・だれとの恋かな？", 16, kNoClip, Shy, 2},
    {u"うふふっ、今日は　いいことありそうな予感！", 16, 11, Cheerful, 1},
    {u"あれれ？　水晶玉がくもってて　よく見えないよ", 14, kNoClip, Curious},
    {u"そうだねっ・・・　出ました、金運アップ！　やったあっ！", 5, 10, Agreeing},
    {u"今日は　忘れものに注意だよ・・・　気をつけてね", 17, kNoClip, Sad, -3},
    {u"キミは今日、　ころびやすいみたい。　足もとに気をつけなさい！", 6, kNoClip, Proud, -3},
    {u"やったあっ！　ふたりの相性は　ばっちりだって！", 16, 25, Cheerful},
    {u"えへへっ、じつは占いなんて　ぜんぶ　でたらめでしたーっ！", 28, 26, Playful},
};

// Power is the sixth field, so a power change needs an explicit 0 for mood before it. Entry 1
// costs 2 power, and entries 2 and 8 cost 5 each.
constexpr TalkRow kPlay[] = {
    {u"じゃんけん、ぽん！　やったあ、わたしの勝ち！", 28, 25, Playful, 0, -2},
    {u"キャッチボールしよう！　・・・わわっ、速い！　でも、とるよっ！", 26, 16, Brave, 0, -5},
    {u"いっしょに　体操しようよ！　いち、に、さん、し！", 12, 16, Eager},
    {u"あっちむいて、ほい！　あうう、負けちゃった", 25, 28, Troubled},
    {u"バドミントンのラリー、　十回もつづいたね！", 5, 16, Eager},
    {u"なわとびで　二重とびに挑戦するよ！　がんばるっ！", 12, 16, Eager},
    {u"よーし、かけっこで勝負！　負けないからね！", 23, 16, Eager},
    {u"えーっ、ドッジボールで　いきなり顔はなしでしょ！", 26, 20, Startled, 0, -5},
    {u"あはははっ、前屈で　ころんじゃった！　はずかしい～", 29, 24, Sheepish},
};

// Most entries raise her mood by 1 to 3. No row here lowers it; that is left to kSeriousRefusal.
constexpr TalkRow kSerious[] = {
    {u"将来の夢？　みんなを笑顔にする仕事が　したいな", 5, 16, Eager, 3},
    {u"キミがまじめに　話してくれると　うれしいな", 16, 16, Eager, 1},
    {u"ときどき、　ひとりぼっちな気がして　さみしくなるの", 17, kNoClip, Sad, 2},
    {u"友達とけんかしたとき　どうやって仲直り　したらいいのかな", 17, kNoClip, Pensive, 2},
    {u"勉強は大変だけど　ちゃんとがんばるって　決めたんだ", 18, 16, Eager, 2},
    {u"キミのおかげで　毎日がんばれてるんだよ", 16, 16, Eager, 1},
    {u"失敗しちゃっても　また立ち上がればいいよね　がんばるっ！", 15, 16, Brave, 1},
    {u"悩みをきいてもらったら　心が軽くなったよ", 2, kNoClip, Cheerful, 2},
    {u"うーん、大人になるって　どういうことなんだろうね", 18, 15, Pensive},
    {u"昔飼ってたハムスター、　ときどき思い出すの・・・", 15, kNoClip, Sad},
    {u"うそをつかれるのは　いちばんいやだな", 15, 19, Cross},
    {u"ニュースを見てると　むずかしいことばかりだね", 21, kNoClip, Bored},
    {u"苦手なことから　にげないようにしたいな。　がんばるっ", 15, 16, Brave, 1},
    {u"やったあっ、キミと　ちゃんと話せてよかった！", 2, 25, Cheerful},
    {u"うーん、そっかあ・・・　キミの考え、　ちゃんと受けとめるね", 18, 15, Pensive, 2},
    {u"だれかの役に立てる人に　なりたいんだ", 18, kNoClip, Eager, 2},
    {u"キミと話してると　ちょっとだけ　大人になれた気がする", 2, kNoClip, Cheerful, 2},
    {u"まじめな話は　もうおしまい！　てれくさいんだもん", 2, 19, Playful, 2},
};

// One row: she declines, with clip 17 and a mood change of -3.
constexpr TalkRow kSeriousRefusal[] = {
    {u"まじめな話なんて　いまはしたくないな・・・", 17, 17, Bored, -3},
};

// The platonic edition speaks of friendship where the full edition's words
// are romance: the love talk, the secret sign of the daily talk and the
// fortune of love. Each row keeps its entry's face, clip and changes.
struct PlatonicKey {
    // Compared with ==, so only the exact pool and entry number in a key match.
    TalkPool pool;
    // The 1-based entry number within that pool, as talkRow uses it.
    int k;
};
// Position i here pairs with kPlatonicOwn[i]: (Love, 6) is index 6 and gives "いつかみんなで海…". Keys and
// rows must be added, removed or reordered together.
constexpr PlatonicKey kPlatonicKeys[] = {
    {TalkPool::Daily, 33}, {TalkPool::Fortune, 4}, {TalkPool::Love, 1}, {TalkPool::Love, 2}, {TalkPool::Love, 3},
    {TalkPool::Love, 4},   {TalkPool::Love, 6},    {TalkPool::Love, 7}, {TalkPool::Love, 9},
};
// Each row copies the face, clip, tone and changes of the entry it replaces. For example, index 1
// keeps Fortune 4's face 16, no clip, Shy and +2 mood.
constexpr TalkRow kPlatonicOwn[] = {
    {u"合図を決めようよ！　ピースしたら　「友達だよ」の意味ね", 28, 11, Playful},
    {u"友情運、急上昇だって！　新しい友達が　できるかも", 16, kNoClip, Shy, 2},
    {u"だーいすきっ！　・・・キミは　大事な友達だもん", 5, 12, Loving},
    {u"ずーっと、いっしょだよ。　友達の約束だからね", 5, 43, Loving},
    {u"友達のキミが　だーいすき！　毎日たのしいよ", 12, 12, Loving},
    {u"だいすきな友達と　おさんぽするのが　いちばんたのしいな", 12, 12, Loving},
    {u"いつかみんなで　海を見に行こうね。　ずーっと、いっしょだよ", 12, 43, Loving},
    {u"キミと話してると　心がぽかぽかするの", 2, 12, Loving},
    {u"はなれていても　友達は　ずっと友達だよ", 2, 43, Loving},
};
// Catches a key without a row or a row without a key. It cannot catch two lists that are the same
// length but out of step.
static_assert(std::size(kPlatonicKeys) == std::size(kPlatonicOwn));

// Every public reader goes through here, so a table only counts once it has a case in this switch.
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
    // PlatonicOwn is an ordinary pool too, so talkRow(PlatonicOwn, k) reaches those rows directly,
    // bypassing the key search.
    case TalkPool::PlatonicOwn: return kPlatonicOwn;
    }
    // Reached only for a value outside the enumerators. The empty span makes talkPoolSize return 0
    // and talkRow return nullptr.
    return {};
}

}   // namespace

// The size cast to int, as the tables are small. For example, Praise gives 6.
int talkPoolSize(TalkPool p) { return static_cast<int>(pool(p).size()); }

const TalkRow* talkRow(TalkPool p, int k)
{
    const std::span<const TalkRow> rows = pool(p);
    // Entries are numbered from 1. For Praise (6 rows), k = 6 gives rows[5] and k = 0 or 7 gives
    // nullptr.
    if (k < 1 || k > static_cast<int>(rows.size()))
        return nullptr;
    // Safe to index because the check above bounds k to 1..size.
    return &rows[static_cast<size_t>(k - 1)];
}

Tone talkTone(TalkPool p, int k)
{
    const TalkRow* row = talkRow(p, k);
    // An out-of-range entry reads the same as a row whose tone is left Unset.
    return row ? row->tone : Tone::Unset;
}

QString talkLine(TalkPool p, int k)
{
    const TalkRow* row = talkRow(p, k);
    // An out-of-range entry gives an empty string rather than null. Callers cannot tell it from a
    // missing row except through talkRow.
    return row ? QString::fromUtf16(row->line) : QString();
}

const TalkRow* platonicTalkRow(TalkPool p, int k)
{
    // A linear scan over the nine keys; the first match wins. Duplicate keys would hide every
    // later row with the same key.
    for (std::size_t i = 0; i < std::size(kPlatonicKeys); ++i)
        if (kPlatonicKeys[i].pool == p && kPlatonicKeys[i].k == k)
            return &kPlatonicOwn[i];
    // Not every entry of a reworded pool has a key (Love 5, for one). Those say the full edition's
    // line through talkRowOf's fallback.
    return nullptr;
}

}   // namespace mirel::content
