#pragma once
// The action menu of the full edition, as data: what she can do in each
// costume.
//
// Every row is one entry of the menu: the costumes that offer it (wardrobe
// entry numbers), its label, the lowest stage (`level`) that offers it,
// whether it is offered at home (`outdoor` 0) or out of doors (`outdoor` 1),
// the body picture it loads, the pose code (`scene`) it sets, what it does
// to `outdoor`, her line with its face and voice clip (one or two lines; the
// draw picks one), and small changes of the parameters. One label may have
// rows for several costumes: the row of the costume worn is the one that
// runs, so a pose that many costumes share keeps one label and always shows
// the costume she wears. The menu lists a costume's rows in table order,
// after "色違い", and the rows for every costume last.
//
// Pose codes: 2 shy, 4 sitting or resting, 5 active (strained), 6 out of
// doors (strained; the row that takes her out sets `outdoor` to 1), 8 eyes
// closed (asleep: the blink paints no closed-eye face). An empty picture and
// kOwnScene mean the costume's own wardrobe picture and pose code: the rows
// that bring her back (home, her usual pose, the photo).
//
// Each costume has exactly one shy row (kShyPose): a friendly touch on her
// sleeve, ribbon, hat or bag. The touch at her side in the winter uniform
// and in the cardigan passes its label to the command list, and its line is
// what she says in the platonic edition, which has no action rows.
//
// From a fresh start (sailor uniform, stage 0) the menus reach every pose
// code at once: the shy pose and sitting in the sailor uniform, going to
// school (out of doors), the stretch in gym clothes and the nap in the sun
// in the cardigan.
//
// Every pose keeps her head where the standing pictures have it, so every
// picture here takes the pasted face.

#include "content/menu_labels.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <vector>

namespace mirel::content {

// A line with the face and the voice clip it is said with.
struct Say {
    QStringView line;
    int face = 0;
    int voice = 0;   // kNoVoice: said without a clip
};
inline constexpr int kNoVoice = -1;

// Small changes of the parameters, added when the row runs.
struct Change {
    int mood = 0;
    int hvalue = 0;
    int affection = 0;
    int power = 0;
};

// Wardrobe entries as a set: bit n is entry n (1..38).
using CostumeSet = std::uint64_t;
template <typename... N>
constexpr CostumeSet wearing(N... entries)
{
    return ((CostumeSet{1} << entries) | ...);
}
inline constexpr CostumeSet kEveryCostume = ((CostumeSet{1} << 39) - 1) & ~CostumeSet{1};
constexpr bool wears(CostumeSet set, int entry) { return entry >= 1 && entry <= 38 && (set >> entry) & 1; }

inline constexpr bool kAtHome = false;       // offered while `outdoor` is 0
inline constexpr bool kOutOfDoors = true;    // offered while `outdoor` is 1
inline constexpr int kOwnScene = -1;         // the costume's wardrobe pose code
inline constexpr int kKeepOutdoor = -1;      // `outdoor` stays as it is
inline constexpr bool kShyPose = true;

struct ActionEntry {
    CostumeSet costumes;
    QStringView label;
    int level;             // offered from this stage on (0..5)
    bool outOfDoors;       // kAtHome or kOutOfDoors
    QStringView picture;   // empty: the costume's wardrobe picture
    int scene;             // or kOwnScene
    int outdoor;           // 0, 1 or kKeepOutdoor
    std::array<Say, 2> says;   // the second may be empty
    Change change;
    bool shy = false;      // the costume's shy pose (the sleeve touch)

    constexpr int sayCount() const { return says[1].line.size() == 0 ? 1 : 2; }
};

constexpr std::array<Say, 2> lines(Say s) { return {s, Say{}}; }
constexpr std::array<Say, 2> lines(Say a, Say b) { return {a, b}; }

// Lines that several costumes share.
inline constexpr Say kSitBeside{u"えへへ、　となり　どうぞ♪　いっしょだと　なんだか　落ち着くね", 16, 26};
inline constexpr Say kStretch{u"ん～っ！　のびをすると　気持ちいいね！", 12, 10};
// Woken from a nap: the way back to her usual pose is the only entry while
// she sleeps.
inline constexpr Say kWakeUp{u"はーいっ、　起きたよ！　・・・ふわぁ、　ちょっと　ねちゃってた", 5, 0};
inline constexpr Say kDoze{u"ぽかぽか・・・　ちょっとだけ　目をつぶってても　いい？", 20, 15};

// Changes that many rows share.
inline constexpr Change kShy{-1, 2, 0, 0};       // shy: a flutter, a little flustered
inline constexpr Change kSit{1, 0, 0, 2};        // sitting or resting: she gets her breath back
inline constexpr Change kActive{2, 1, 0, -3};    // active: fun, but tiring
inline constexpr Change kGoOut{3, 0, 1, -2};     // going out together
inline constexpr Change kOut{2, 1, 0, -2};       // something to do while out
inline constexpr Change kNap{1, 0, 0, 5};        // asleep: power comes back
inline constexpr Change kBeside{1, 1, 1, 0};     // sitting beside you

// The rows for every costume.
inline constexpr QStringView kUsualPoseLabel = u"ふだんのポーズ";
inline constexpr QStringView kPhotoLabel = u"記念写真";
inline constexpr QStringView kGoHomeLabel = u"おうちに帰る";

inline constexpr std::array kActionEntries = {
    // 1 浴衣
    ActionEntry{wearing(1), u"きんちゃくを持つ", 0, kAtHome, u"ho01220.vzp", 2, kKeepOutdoor,
     lines({u"あ、ありがと・・・　浴衣だと　手が　ふさがっちゃうんだよね", 16, 26}),
     kShy, kShyPose},
    ActionEntry{wearing(1), u"ひと休み", 0, kAtHome, u"ho01240.vzp", 4, kKeepOutdoor,
     lines({u"ふう・・・　げたって　ちょっと　足が　つかれちゃうね", 20, 15}),
     kSit},
    ActionEntry{wearing(1), u"盆おどり", 1, kAtHome, u"ho01250.vzp", 5, kKeepOutdoor,
     lines({u"そーれっ、　ぼんおどり！　ほらほら、　キミも　いっしょに！", 12, 21}),
     kActive},
    ActionEntry{wearing(1), u"花火を見に行く", 2, kAtHome, u"ho01260.vzp", 6, 1,
     lines({u"いってきまーすっ！　花火、　いい場所で　見られるといいね", 23, 51}),
     kGoOut},
    ActionEntry{wearing(1), u"花火を見る", 2, kOutOfDoors, u"ho01261.vzp", 6, kKeepOutdoor,
     lines({u"わあっ、　大きな花火！　ね、　いまの　ハートの形だったよ！", 27, 32},
           {u"たまやーっ！　・・・えへへ、　いっぺん　言ってみたかったんだ", 2, 25}),
     kOut},
    ActionEntry{wearing(1), u"うちわであおぐ", 3, kAtHome, u"ho012.vzp", 4, kKeepOutdoor,
     lines({u"はい、　うちわで　あおいであげる♪　すずしい？", 5, 11}),
     Change{1, 0, 1, 0}},

    // 2 セーラー服 and 3 セーラー服 (部屋)
    ActionEntry{wearing(2, 3), u"そでをひっぱる", 0, kAtHome, u"ho00120.vzp", 2, kKeepOutdoor,
     lines({u"きゃっ、　そで　ひっぱらないでよ～。　・・・なにか用？", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(2, 3), u"すわる", 0, kAtHome, u"ho00140.vzp", 4, kKeepOutdoor,
     lines({u"よいしょっと。　なんだか　授業中みたいで　落ち着かないね", 5, 10}),
     kSit},
    ActionEntry{wearing(2, 3), u"学校へ行く", 0, kAtHome, u"ho00160.vzp", 6, 1,
     lines({u"いってきまーすっ！　遅刻しないように　急がなくっちゃ！", 23, 51}),
     kGoOut},
    ActionEntry{wearing(2, 3), u"寄り道する", 0, kOutOfDoors, u"ho00160.vzp", 6, kKeepOutdoor,
     lines({u"えへへ、　ちょっとだけ　寄り道しちゃおっか♪　クレープ屋さん、　すぐそこだよ", 28, 26}),
     kOut},
    ActionEntry{wearing(2, 3), u"のびをする", 2, kAtHome, u"ho00150.vzp", 5, kKeepOutdoor,
     lines({u"ん～っ！　授業のあとの　のびって　気持ちいいね！", 12, 10}),
     kActive},
    ActionEntry{wearing(2, 3), u"となりにすわる", 3, kAtHome, u"ho00140.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 4 制服（冬服）
    ActionEntry{wearing(4), u"そでをひっぱる", 0, kAtHome, u"ho00020.vzp", 2, kKeepOutdoor,
     lines({u"ひゃっ！　ブレザーの　そで、　ひっぱったでしょ～。　もう、　びっくりした", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(4), u"すわる", 0, kAtHome, u"ho00040.vzp", 4, kKeepOutdoor,
     lines({u"よいしょっと。　冬服だと　すわっても　あったかいね", 5, 10}),
     kSit},
    ActionEntry{wearing(4), u"学校へ行く", 0, kAtHome, u"ho00060.vzp", 6, 1,
     lines({u"いってきまーすっ！　さむいけど　がんばって　行ってくるね", 23, 51}),
     kGoOut},
    ActionEntry{wearing(4), u"寄り道する", 0, kOutOfDoors, u"ho00060.vzp", 6, kKeepOutdoor,
     lines({u"ねえねえ、　肉まん　半分こしない？　寄り道は　ないしょだよ", 28, 26}),
     kOut},
    ActionEntry{wearing(4), u"手をあげる", 2, kAtHome, u"ho00050.vzp", 5, kKeepOutdoor,
     lines({u"はいっ！　先生、　その問題　わかります！", 23, 16}),
     kActive},
    ActionEntry{wearing(4), u"となりにすわる", 3, kAtHome, u"ho00040.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 5 体操服 and 6 体操服（野外）
    ActionEntry{wearing(5, 6), u"そでをひっぱる", 0, kAtHome, u"ho00220.vzp", 2, kKeepOutdoor,
     lines({u"わわっ、　そで　ひっぱらないで～。　体操服、　のびちゃうよ", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(5, 6), u"すわる", 0, kAtHome, u"ho00240.vzp", 4, kKeepOutdoor,
     lines({u"ふう、　ちょっと　きゅうけい。　水分補給も　だいじだよね", 5, 10}),
     kSit},
    ActionEntry{wearing(5, 6), u"ストレッチ", 0, kAtHome, u"ho00250.vzp", 5, kKeepOutdoor,
     lines({u"いっち、に、さん、し！　体、　ちゃんと　ほぐしておかないとね", 12, 16}),
     kActive},
    ActionEntry{wearing(5, 6), u"グラウンドを走る", 2, kAtHome, u"ho00260.vzp", 6, 1,
     lines({u"いってきまーすっ！　よーし、　グラウンド一周　競争だよ！", 23, 51}),
     kGoOut},
    ActionEntry{wearing(5, 6), u"ラストスパート", 2, kOutOfDoors, u"ho00260.vzp", 6, kKeepOutdoor,
     lines({u"はあ、はあ・・・　あと　ちょっと！　ラストスパートだよっ！", 18, 16}),
     Change{1, 1, 0, -3}},
    ActionEntry{wearing(5, 6), u"となりにすわる", 3, kAtHome, u"ho00240.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 7 テニスウェア
    ActionEntry{wearing(7), u"そでをひっぱる", 0, kAtHome, u"ho00320.vzp", 2, kKeepOutdoor,
     lines({u"きゃっ、　ラケット　落としちゃうところだったよ～", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(7), u"すわる", 0, kAtHome, u"ho00340.vzp", 4, kKeepOutdoor,
     lines({u"ふう、　ベンチで　ひと休み。　次の試合まで　もうちょっとだね", 5, 10}),
     kSit},
    ActionEntry{wearing(7), u"サーブ", 1, kAtHome, u"ho00350.vzp", 5, kKeepOutdoor,
     lines({u"いくよっ、　えいっ！　・・・やったあっ、　サービスエース！", 23, 25},
           {u"えいっ！　・・・あれれ？　ボール、　どこ行っちゃった？", 22, 28}),
     kActive},
    ActionEntry{wearing(7), u"素振り", 2, kAtHome, u"ho00350.vzp", 5, kKeepOutdoor,
     lines({u"いち、に！　いち、に！　フォームは　ばっちりでしょ？", 18, 16}),
     kActive},
    ActionEntry{wearing(7), u"となりにすわる", 3, kAtHome, u"ho00340.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 8 カーディガン
    ActionEntry{wearing(8), u"そでをひっぱる", 0, kAtHome, u"ho02220.vzp", 2, kKeepOutdoor,
     lines({u"きゃっ！　カーディガン、　のびちゃうでしょ～っ！", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(8), u"すわる", 0, kAtHome, u"ho02240.vzp", 4, kKeepOutdoor,
     lines({u"よいしょっと。　カーディガンって　ふわふわで　落ち着くんだ", 5, 10}),
     kSit},
    ActionEntry{wearing(8), u"のびをする", 1, kAtHome, u"ho02250.vzp", 5, kKeepOutdoor,
     lines({u"ん～っ！　ぽかぽか陽気だと　のびを　したくなるね", 5, 11}),
     kActive},
    ActionEntry{wearing(8), u"ひなたぼっこ", 0, kAtHome, u"ho02240.vzp", 8, kKeepOutdoor,
     lines(kDoze),
     kNap},
    ActionEntry{wearing(8), u"となりにすわる", 3, kAtHome, u"ho02240.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 9 パーカー
    ActionEntry{wearing(9), u"そでをひっぱる", 0, kAtHome, u"ho03420.vzp", 2, kKeepOutdoor,
     lines({u"わっ、　そで　ひっぱったの　キミ？　パーカーの　そで、　長いでしょ", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(9), u"すわる", 0, kAtHome, u"ho03440.vzp", 4, kKeepOutdoor,
     lines({u"よいしょっと。　パーカーって　どこでも　すわれて　楽ちんだね", 5, 10}),
     kSit},
    ActionEntry{wearing(9), u"のびをする", 1, kAtHome, u"ho03450.vzp", 5, kKeepOutdoor,
     lines(kStretch),
     kActive},
    ActionEntry{wearing(9), u"おでかけする", 2, kAtHome, u"ho03460.vzp", 6, 1,
     lines({u"いってきまーすっ！　パーカーなら　どこでも　行けちゃうね", 12, 51}),
     kGoOut},
    ActionEntry{wearing(9), u"公園をひとまわり", 2, kOutOfDoors, u"ho03460.vzp", 6, kKeepOutdoor,
     lines({u"ねえねえ、　あっちの　ふんすいまで　競争しよっ！", 12, 21}),
     kOut},
    ActionEntry{wearing(9), u"となりにすわる", 3, kAtHome, u"ho03440.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 10 タンクトップと半ズボン
    ActionEntry{wearing(10), u"タオルをわたす", 0, kAtHome, u"ho00420.vzp", 2, kKeepOutdoor,
     lines({u"あ、ありがと・・・　あせ　かいてたの、　ばれちゃった？", 16, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(10), u"すわる", 0, kAtHome, u"ho00440.vzp", 4, kKeepOutdoor,
     lines({u"ふう、　あっついね～。　かげで　ちょっと　休もうよ", 10, 10}),
     kSit},
    ActionEntry{wearing(10), u"ジャンプ", 1, kAtHome, u"ho00450.vzp", 5, kKeepOutdoor,
     lines({u"えいっ、　ジャンプ！　・・・空まで　とどきそう！", 27, 25}),
     kActive},
    ActionEntry{wearing(10), u"となりにすわる", 3, kAtHome, u"ho00440.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 11 ジーンズ
    ActionEntry{wearing(11), u"そでをひっぱる", 0, kAtHome, u"ho03220.vzp", 2, kKeepOutdoor,
     lines({u"ん？　そで、　ひっぱった？　・・・えへへ、　なんか　てれちゃう", 16, 26}),
     kShy, kShyPose},
    ActionEntry{wearing(11), u"すわる", 0, kAtHome, u"ho03240.vzp", 4, kKeepOutdoor,
     lines({u"よいしょっと。　ジーンズだと　気にせず　どこにでも　すわれるね", 5, 10}),
     kSit},
    ActionEntry{wearing(11), u"お買いものに行く", 1, kAtHome, u"ho03260.vzp", 6, 1,
     lines({u"いってきまーすっ！　新しい　くつ下、　見に行きたいな", 12, 51}),
     kGoOut},
    ActionEntry{wearing(11), u"ウインドウショッピング", 1, kOutOfDoors, u"ho03260.vzp", 6, kKeepOutdoor,
     lines({u"わあっ、　このお店　かわいい！　ちょっとだけ　見ていってもいい？", 27, 32}),
     kOut},
    ActionEntry{wearing(11), u"のびをする", 2, kAtHome, u"ho03250.vzp", 5, kKeepOutdoor,
     lines(kStretch),
     kActive},
    ActionEntry{wearing(11), u"となりにすわる", 3, kAtHome, u"ho03240.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 12 ワンピース
    ActionEntry{wearing(12), u"リボンをなおす", 0, kAtHome, u"ho00620.vzp", 2, kKeepOutdoor,
     lines({u"あ・・・　リボン、　ほどけかけてた？　ありがと・・・", 16, 26}),
     kShy, kShyPose},
    ActionEntry{wearing(12), u"すわる", 0, kAtHome, u"ho00640.vzp", 4, kKeepOutdoor,
     lines({u"よいしょっと。　ワンピース、　しわに　ならないかな？", 5, 10}),
     kSit},
    ActionEntry{wearing(12), u"くるっと回る", 1, kAtHome, u"ho00650.vzp", 5, kKeepOutdoor,
     lines({u"くるっと回ると　すそが　ふわってなるの！　見てて見てて！", 27, 24}),
     kActive},
    ActionEntry{wearing(12), u"おさんぽに行く", 2, kAtHome, u"ho00660.vzp", 6, 1,
     lines({u"いってきまーすっ！　ワンピースで　おさんぽって　気持ちいいね", 5, 51}),
     kGoOut},
    ActionEntry{wearing(12), u"お花を見る", 2, kOutOfDoors, u"ho00660.vzp", 6, kKeepOutdoor,
     lines({u"わあっ、　お花が　いっぱい！　あの黄色いの、　なんていうのかな？", 27, 32}),
     kOut},
    ActionEntry{wearing(12), u"となりにすわる", 3, kAtHome, u"ho00640.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 13 エプロン
    ActionEntry{wearing(13), u"そでをひっぱる", 0, kAtHome, u"ho00920.vzp", 2, kKeepOutdoor,
     lines({u"わわっ、　いま　お料理中だよ～。　あぶないってば", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(13), u"すわる", 0, kAtHome, u"ho00940.vzp", 4, kKeepOutdoor,
     lines({u"ふう、　下ごしらえ　おしまい。　ちょっと　休けいしよっと", 5, 10}),
     kSit},
    ActionEntry{wearing(13), u"パフェを作る", 1, kAtHome, u"ho00950.vzp", 5, kKeepOutdoor,
     lines({u"じゃじゃーん！　特製パフェ、　できあがり！　めしあがれ♪", 2, 27}),
     Change{2, 1, 1, -3}},
    ActionEntry{wearing(13), u"となりにすわる", 3, kAtHome, u"ho00940.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 14 スパッツとセーター
    ActionEntry{wearing(14), u"そでをひっぱる", 0, kAtHome, u"ho00820.vzp", 2, kKeepOutdoor,
     lines({u"きゃっ、　セーターの　そで　のびちゃう～", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(14), u"すわる", 0, kAtHome, u"ho00840.vzp", 4, kKeepOutdoor,
     lines({u"よいしょっと。　スパッツだと　安心して　すわれるんだ", 5, 10}),
     kSit},
    ActionEntry{wearing(14), u"ストレッチ", 1, kAtHome, u"ho00850.vzp", 5, kKeepOutdoor,
     lines({u"ぐぐーっと　ストレッチ！　体が　やわらかいって　よく言われるんだ", 12, 16}),
     kActive},
    ActionEntry{wearing(14), u"となりにすわる", 3, kAtHome, u"ho00840.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 15 キュロット
    ActionEntry{wearing(15), u"ぼうしをなおす", 0, kAtHome, u"ho00720.vzp", 2, kKeepOutdoor,
     lines({u"あっ、　ぼうし　ずれてた？　・・・えへへ、　ありがと", 16, 26}),
     kShy, kShyPose},
    ActionEntry{wearing(15), u"すわる", 0, kAtHome, u"ho00740.vzp", 4, kKeepOutdoor,
     lines({u"波の音を　ききながら　ひと休み。　のんびりだね", 5, 15}),
     kSit},
    ActionEntry{wearing(15), u"浜辺をおさんぽ", 1, kAtHome, u"ho00760.vzp", 6, 1,
     lines({u"いってきまーすっ！　波打ちぎわ、　いっしょに　歩こうよ", 5, 51}),
     kGoOut},
    ActionEntry{wearing(15), u"貝がらをひろう", 1, kOutOfDoors, u"ho00760.vzp", 6, kKeepOutdoor,
     lines({u"見て見て、　きれいな貝がら！　キミに　あげるね♪", 27, 32}),
     Change{2, 1, 1, -2}},
    ActionEntry{wearing(15), u"ジャンプ", 2, kAtHome, u"ho00750.vzp", 5, kKeepOutdoor,
     lines({u"えいっ、　ジャンプ！　すなはまって　ふわふわだね！", 27, 25}),
     kActive},
    ActionEntry{wearing(15), u"となりにすわる", 3, kAtHome, u"ho00740.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 16 ジャージ
    ActionEntry{wearing(16), u"そでをひっぱる", 0, kAtHome, u"ho01320.vzp", 2, kKeepOutdoor,
     lines({u"ん？　ジャージの　そで？　・・・もう、　びっくりさせないでよ", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(16), u"すわる", 0, kAtHome, u"ho01340.vzp", 4, kKeepOutdoor,
     lines({u"ふう、　ベンチで　ひと休み。　ジャージって　ほんと　楽ちん", 5, 10}),
     kSit},
    ActionEntry{wearing(16), u"ジョギングに行く", 1, kAtHome, u"ho01360.vzp", 6, 1,
     lines({u"いってきまーすっ！　朝の　ジョギング、　いっしょに　走ろっ！", 23, 51}),
     kGoOut},
    ActionEntry{wearing(16), u"ラストスパート", 1, kOutOfDoors, u"ho01360.vzp", 6, kKeepOutdoor,
     lines({u"はあ、はあ・・・　あと　ちょっと！　ラストスパートだよっ！", 18, 16}),
     Change{1, 1, 0, -3}},
    ActionEntry{wearing(16), u"ストレッチ", 2, kAtHome, u"ho01350.vzp", 5, kKeepOutdoor,
     lines({u"走る前の　ストレッチ、　わすれちゃ　だめだよ！", 12, 16}),
     kActive},
    ActionEntry{wearing(16), u"となりにすわる", 3, kAtHome, u"ho01340.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 17 ローラーブレード
    ActionEntry{wearing(17), u"そでをひっぱる", 0, kAtHome, u"ho01420.vzp", 2, kKeepOutdoor,
     lines({u"わわっ、　ひっぱったら　すべっちゃう～！", 26, 28}),
     kShy, kShyPose},
    ActionEntry{wearing(17), u"すわる", 0, kAtHome, u"ho01440.vzp", 4, kKeepOutdoor,
     lines({u"ふう、　すべりっぱなしで　足が　がくがく・・・", 10, 15}),
     kSit},
    ActionEntry{wearing(17), u"ジャンプ", 1, kAtHome, u"ho01450.vzp", 5, kKeepOutdoor,
     lines({u"見てて！　えいっ、　ジャンプ！　・・・ちゃんと　着地できたよ！", 27, 25}),
     kActive},
    ActionEntry{wearing(17), u"公園をすべる", 2, kAtHome, u"ho01460.vzp", 6, 1,
     lines({u"いってきまーすっ！　風を切って　すべるの、　気持ちいい～！", 27, 51}),
     kGoOut},
    ActionEntry{wearing(17), u"スピンする", 2, kOutOfDoors, u"ho01460.vzp", 6, kKeepOutdoor,
     lines({u"見てて、　くるっと　スピン！　・・・わわっ、　目が回る～", 22, 28}),
     kOut},
    ActionEntry{wearing(17), u"となりにすわる", 3, kAtHome, u"ho01440.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 18 ブラウス
    ActionEntry{wearing(18), u"リボンをなおす", 0, kAtHome, u"ho01520.vzp", 2, kKeepOutdoor,
     lines({u"あ・・・　リボン、　曲がってた？　ありがと。　ちょっと　てれちゃう", 16, 26}),
     kShy, kShyPose},
    ActionEntry{wearing(18), u"すわる", 0, kAtHome, u"ho01540.vzp", 4, kKeepOutdoor,
     lines({u"うふふっ、　こうして　すわってると　お姉さんっぽいでしょ？", 5, 11}),
     kSit},
    ActionEntry{wearing(18), u"紅茶を飲む", 1, kAtHome, u"ho01541.vzp", 4, kKeepOutdoor,
     lines({u"うふふっ、　紅茶の香りって　しあわせな　気分になるね", 5, 11}),
     Change{1, 0, 1, 2}},
    ActionEntry{wearing(18), u"となりにすわる", 3, kAtHome, u"ho01540.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 19 ニット
    ActionEntry{wearing(19), u"そでをひっぱる", 0, kAtHome, u"ho02420.vzp", 2, kKeepOutdoor,
     lines({u"ひゃっ、　ニットの　そで　ひっぱったら　のびちゃうよ～", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(19), u"すわる", 0, kAtHome, u"ho02440.vzp", 4, kKeepOutdoor,
     lines({u"ソファって　いいよね。　ニットで　ぬくぬくだよ", 5, 10}),
     kSit},
    ActionEntry{wearing(19), u"ひなたぼっこ", 1, kAtHome, u"ho02440.vzp", 8, kKeepOutdoor,
     lines(kDoze),
     kNap},
    ActionEntry{wearing(19), u"のびをする", 2, kAtHome, u"ho02450.vzp", 5, kKeepOutdoor,
     lines(kStretch),
     kActive},
    ActionEntry{wearing(19), u"となりにすわる", 3, kAtHome, u"ho02440.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 20 チアガール
    ActionEntry{wearing(20), u"ポンポンを持つ", 0, kAtHome, u"ho00520.vzp", 2, kKeepOutdoor,
     lines({u"あ、　ポンポン　持っててくれるの？　えへへ、　ありがと", 16, 26}),
     kShy, kShyPose},
    ActionEntry{wearing(20), u"すわる", 0, kAtHome, u"ho00540.vzp", 4, kKeepOutdoor,
     lines({u"ふう、　おうえんって　けっこう　体力　つかうんだよ", 10, 10}),
     kSit},
    ActionEntry{wearing(20), u"エールを送る", 1, kAtHome, u"ho00550.vzp", 5, kKeepOutdoor,
     lines({u"フレー、フレー、　キミ！　がんばれ～っ！", 23, 16}),
     kActive},
    ActionEntry{wearing(20), u"となりにすわる", 3, kAtHome, u"ho00540.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 21 魔法少女
    ActionEntry{wearing(21), u"リボンをなおす", 0, kAtHome, u"ho01720.vzp", 2, kKeepOutdoor,
     lines({u"あっ、　リボン　ずれてた？　変身のときに　くずれちゃったのかな", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(21), u"すわる", 0, kAtHome, u"ho01740.vzp", 4, kKeepOutdoor,
     lines({u"まほうって　けっこう　つかれるんだよ。　ちょっと　休けい", 10, 15}),
     kSit},
    ActionEntry{wearing(21), u"まほうをかける", 1, kAtHome, u"ho01750.vzp", 5, kKeepOutdoor,
     lines({u"えいっ、　しあわせになあれ！　・・・キミに　まほう、　かかったかな？", 27, 27}),
     Change{2, 1, 1, -3}},
    ActionEntry{wearing(21), u"となりにすわる", 3, kAtHome, u"ho01740.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 22 サンタ服
    ActionEntry{wearing(22), u"そでをひっぱる", 0, kAtHome, u"ho01620.vzp", 2, kKeepOutdoor,
     lines({u"わわっ、　サンタさんの　そでは　ひっぱっちゃ　だめ～", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(22), u"すわる", 0, kAtHome, u"ho01640.vzp", 4, kKeepOutdoor,
     lines({u"ふう、　プレゼントの　じゅんび、　やっと　おわったよ", 20, 15}),
     kSit},
    ActionEntry{wearing(22), u"プレゼントを配る", 1, kAtHome, u"ho01660.vzp", 6, 1,
     lines({u"いってきまーすっ！　みんなに　プレゼント、　届けてくるね！", 23, 51}),
     kGoOut},
    ActionEntry{wearing(22), u"プレゼントをわたす", 1, kOutOfDoors, u"ho01660.vzp", 6, kKeepOutdoor,
     lines({u"はいっ、　これは　キミの分！　メリークリスマス♪", 2, 27}),
     Change{2, 1, 1, -2}},
    ActionEntry{wearing(22), u"となりにすわる", 3, kAtHome, u"ho01640.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 23 ファミレス
    ActionEntry{wearing(23), u"そでをひっぱる", 0, kAtHome, u"ho01920.vzp", 2, kKeepOutdoor,
     lines({u"きゃっ、　お客さま、　そでは　ひっぱらないでください～", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(23), u"ひと休み", 0, kAtHome, u"ho01940.vzp", 4, kKeepOutdoor,
     lines({u"ふう、　ちょっとだけ　休けい・・・　店長には　ないしょだよ？", 10, 15}),
     kSit},
    ActionEntry{wearing(23), u"コーヒーを運ぶ", 1, kAtHome, u"ho01950.vzp", 5, kKeepOutdoor,
     lines({u"お待たせしました、　コーヒーです♪　・・・なーんてね、　似合ってた？", 5, 31}),
     kActive},
    ActionEntry{wearing(23), u"となりにすわる", 3, kAtHome, u"ho01940.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 24 パジャマ
    ActionEntry{wearing(24), u"そでをひっぱる", 0, kAtHome, u"ho02120.vzp", 2, kKeepOutdoor,
     lines({u"きゃっ、　パジャマ姿、　あんまり　見ないでよ～", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(24), u"おひるね", 0, kAtHome, u"ho02180.vzp", 8, kKeepOutdoor,
     lines({u"すー・・・すー・・・　むにゃ・・・　もう　たべられないよ・・・", 20, kNoVoice}),
     kNap},
    ActionEntry{wearing(24), u"のびをする", 1, kAtHome, u"ho02150.vzp", 5, kKeepOutdoor,
     lines({u"ふわぁ～・・・　ん～っ！　おはよう、　よく寝た～！", 12, 10}),
     kActive},
    ActionEntry{wearing(24), u"となりにすわる", 3, kAtHome, u"ho02180.vzp", 4, kKeepOutdoor,
     lines({u"えへへ、　夜ふかし　しちゃおっか・・・　ちょっとだけね", 16, 26}),
     kBeside},

    // 25 巫女
    ActionEntry{wearing(25), u"そでをひっぱる", 0, kAtHome, u"ho02820.vzp", 2, kKeepOutdoor,
     lines({u"あっ、　たもとを　ひっぱったら　だめですよ～", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(25), u"すわる", 0, kAtHome, u"ho02840.vzp", 4, kKeepOutdoor,
     lines({u"ふう・・・　境内の　ベンチで　ちょっと　ひと休み", 20, 15}),
     kSit},
    ActionEntry{wearing(25), u"おそうじする", 1, kAtHome, u"ho02850.vzp", 5, kKeepOutdoor,
     lines({u"境内の　おそうじ、　しっかり　やらなくっちゃ！", 18, 16}),
     kActive},
    ActionEntry{wearing(25), u"となりにすわる", 3, kAtHome, u"ho02840.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 26 ファンタジー
    ActionEntry{wearing(26), u"そでをひっぱる", 0, kAtHome, u"ho02920.vzp", 2, kKeepOutdoor,
     lines({u"わっ、　マント　ふんでない？　・・・そでだった。　びっくりした", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(26), u"すわる", 0, kAtHome, u"ho02940.vzp", 4, kKeepOutdoor,
     lines({u"冒険の　とちゅうで　ひと休み。　勇者にも　休けいは　ひつようだよ", 5, 10}),
     kSit},
    ActionEntry{wearing(26), u"勇者のポーズ", 1, kAtHome, u"ho02950.vzp", 5, kKeepOutdoor,
     lines({u"勇者ミレル、　ここに　参上！　・・・きまってた？", 6, 4}),
     kActive},
    ActionEntry{wearing(26), u"冒険に出る", 2, kAtHome, u"ho02960.vzp", 6, 1,
     lines({u"いってきまーすっ！　勇者ミレル、　冒険に　出発だよ！", 23, 51}),
     kGoOut},
    ActionEntry{wearing(26), u"宝箱をあける", 2, kOutOfDoors, u"ho02960.vzp", 6, kKeepOutdoor,
     lines({u"じゃじゃーん！　宝箱、　見つけちゃった！　・・・中身は　たまごやき？", 27, 27}),
     kOut},
    ActionEntry{wearing(26), u"となりにすわる", 3, kAtHome, u"ho02940.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 27 ねこみみ
    ActionEntry{wearing(27), u"リボンをなおす", 0, kAtHome, u"ho02320.vzp", 2, kKeepOutdoor,
     lines({u"にゃっ！？　リボン　なおしてくれたの？　・・・ありがとにゃ", 16, 26}),
     kShy, kShyPose},
    ActionEntry{wearing(27), u"すわる", 0, kAtHome, u"ho02340.vzp", 4, kKeepOutdoor,
     lines({u"にゃ～ん、　ここ、　お気に入りの　場所なのにゃ", 28, 11}),
     kSit},
    ActionEntry{wearing(27), u"ねこのびー", 1, kAtHome, u"ho02350.vzp", 5, kKeepOutdoor,
     lines({u"にゃ～ん！　ねこみたいに　ぐぐーっと　のびにゃ", 28, 24}),
     kActive},
    ActionEntry{wearing(27), u"まるくなる", 2, kAtHome, u"ho02340.vzp", 8, kKeepOutdoor,
     lines({u"すやすや・・・　ねこは　一日じゅう　ねむいのにゃ・・・", 20, 15}),
     kNap},
    ActionEntry{wearing(27), u"となりにすわる", 3, kAtHome, u"ho02340.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 28 メイド服
    ActionEntry{wearing(28), u"そでをひっぱる", 0, kAtHome, u"ho03020.vzp", 2, kKeepOutdoor,
     lines({u"きゃっ、　ご主人さま、　そでは　ひっぱっちゃ　だめです～", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(28), u"すわる", 0, kAtHome, u"ho03040.vzp", 4, kKeepOutdoor,
     lines({u"メイドさんも　たまには　ひと休み。　・・・ないしょですよ？", 28, 11}),
     kSit},
    ActionEntry{wearing(28), u"お茶をいれる", 1, kAtHome, u"ho03050.vzp", 5, kKeepOutdoor,
     lines({u"ご主人さま、　お茶が　はいりました♪　・・・なーんてね！", 5, 11}),
     Change{2, 1, 1, -3}},
    ActionEntry{wearing(28), u"おそうじする", 2, kAtHome, u"ho03051.vzp", 5, kKeepOutdoor,
     lines({u"おそうじ、　おそうじ♪　ほこり　一つ　のこさないよ！", 12, 16}),
     kActive},
    ActionEntry{wearing(28), u"となりにすわる", 3, kAtHome, u"ho03040.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 29 着物
    ActionEntry{wearing(29), u"そでをひっぱる", 0, kAtHome, u"ho03120.vzp", 2, kKeepOutdoor,
     lines({u"あっ、　ふりそでの　そで、　ふんじゃ　だめだよ～", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(29), u"ひと休み", 0, kAtHome, u"ho03140.vzp", 4, kKeepOutdoor,
     lines({u"ふう・・・　着物って　すてきだけど　ちょっと　きゅうくつだね", 10, 15}),
     kSit},
    ActionEntry{wearing(29), u"初もうでに行く", 1, kAtHome, u"ho03160.vzp", 6, 1,
     lines({u"いってきまーすっ！　ことしも　いい年に　なりますように", 5, 51}),
     kGoOut},
    ActionEntry{wearing(29), u"おみくじを引く", 1, kOutOfDoors, u"ho03160.vzp", 6, kKeepOutdoor,
     lines({u"やったあっ！　大吉だって！　キミの分も　お願いしておいたよ", 27, 25}),
     kOut},
    ActionEntry{wearing(29), u"扇子で舞う", 2, kAtHome, u"ho03150.vzp", 5, kKeepOutdoor,
     lines({u"ひらり、ひらり・・・　日本舞踊、　ちょっとだけ　習ってたんだ", 9, 11}),
     kActive},

    // 30 チャイナ服
    ActionEntry{wearing(30), u"そでをひっぱる", 0, kAtHome, u"ho02720.vzp", 2, kKeepOutdoor,
     lines({u"きゃっ、　そでを　つまんだの　キミ？　・・・もう、　てれるでしょ", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(30), u"ひと休み", 0, kAtHome, u"ho02740.vzp", 4, kKeepOutdoor,
     lines({u"ふう、　ちょっと　休けい。　中華街って　歩くだけで　たのしいね", 10, 15}),
     kSit},
    ActionEntry{wearing(30), u"カンフーのポーズ", 1, kAtHome, u"ho02750.vzp", 5, kKeepOutdoor,
     lines({u"はいやーっ！　・・・えへへ、　ちょっとは　強そうに　見えた？", 23, 4}),
     kActive},

    // 31 エキゾチック
    ActionEntry{wearing(31), u"そでをひっぱる", 0, kAtHome, u"ho02520.vzp", 2, kKeepOutdoor,
     lines({u"あっ、　そでの　かざり、　からまっちゃう～", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(31), u"すわる", 0, kAtHome, u"ho02540.vzp", 4, kKeepOutdoor,
     lines({u"ふう、　砂の上を　歩くのって　たいへんだね", 10, 15}),
     kSit},
    ActionEntry{wearing(31), u"おどる", 1, kAtHome, u"ho02550.vzp", 5, kKeepOutdoor,
     lines({u"シャラララ～ン♪　・・・どう？　おどり子さん　みたい？", 28, 45}),
     kActive},
    ActionEntry{wearing(31), u"となりにすわる", 3, kAtHome, u"ho02540.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 32 ドレス
    ActionEntry{wearing(32), u"リボンをなおす", 0, kAtHome, u"ho02020.vzp", 2, kKeepOutdoor,
     lines({u"あ・・・　リボン、　なおしてくれたの？　えへへ、　お姫さまに　なった気分", 16, 26}),
     kShy, kShyPose},
    ActionEntry{wearing(32), u"ひと休み", 0, kAtHome, u"ho02040.vzp", 4, kKeepOutdoor,
     lines({u"ふう・・・　ドレスって　すてきだけど　ちょっと　重たいね", 10, 15}),
     kSit},
    ActionEntry{wearing(32), u"ワルツをおどる", 1, kAtHome, u"ho02050.vzp", 5, kKeepOutdoor,
     lines({u"いち、に、さん・・・　わわっ、　足、　ふまないでね？", 12, 24}),
     kActive},
    ActionEntry{wearing(32), u"夜風にあたる", 3, kAtHome, u"ho02040.vzp", 4, kKeepOutdoor,
     lines({u"夜風が　気持ちいいね・・・　ずっと　こうしていたいな", 9, 43}),
     kBeside},

    // 33 コート
    ActionEntry{wearing(33), u"マフラーをなおす", 0, kAtHome, u"ho03320.vzp", 2, kKeepOutdoor,
     lines({u"あっ、　マフラー　巻きなおしてくれたの？　・・・あったかい", 16, 26}),
     kShy, kShyPose},
    ActionEntry{wearing(33), u"すわる", 0, kAtHome, u"ho03340.vzp", 4, kKeepOutdoor,
     lines({u"ベンチ、　つめた～い！　・・・でも　コートが　あるから　へっちゃら", 26, 10}),
     kSit},
    ActionEntry{wearing(33), u"雪あそびに行く", 1, kAtHome, u"ho03360.vzp", 6, 1,
     lines({u"いってきまーすっ！　雪だるま、　いっしょに　作ろうね！", 27, 51}),
     kGoOut},
    ActionEntry{wearing(33), u"雪だまを投げる", 1, kOutOfDoors, u"ho03360.vzp", 6, kKeepOutdoor,
     lines({u"えいっ！　・・・やったあっ、　命中～！　あはははっ", 12, 24}),
     kOut},
    ActionEntry{wearing(33), u"となりにすわる", 3, kAtHome, u"ho03340.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 34 ＭＳ０６
    ActionEntry{wearing(34), u"アンテナをつつく", 0, kAtHome, u"ho03520.vzp", 2, kKeepOutdoor,
     lines({u"ピピッ！　アンテナ　さわったでしょ～。　くすぐったい信号が　出ちゃうよ", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(34), u"すわる", 0, kAtHome, u"ho03540.vzp", 4, kKeepOutdoor,
     lines({u"ウィーン・・・　ガシャン。　着席、　完了しました！", 6, 4}),
     kSit},
    ActionEntry{wearing(34), u"ロボットダンス", 1, kAtHome, u"ho03550.vzp", 5, kKeepOutdoor,
     lines({u"ウィーン、ガシャン、ウィーン・・・　ロボットダンス、　どう？", 23, 24}),
     kActive},
    ActionEntry{wearing(34), u"となりにすわる", 3, kAtHome, u"ho03540.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 35 ピクニック
    ActionEntry{wearing(35), u"ぼうしをなおす", 0, kAtHome, u"ho02620.vzp", 2, kKeepOutdoor,
     lines({u"あっ、　ぼうし　ずれてた？　・・・えへへ、　ありがと", 16, 26}),
     kShy, kShyPose},
    ActionEntry{wearing(35), u"お弁当をひろげる", 0, kAtHome, u"ho02640.vzp", 4, kKeepOutdoor,
     lines({u"いただきまーすっ！　おうちで　ピクニック気分だね", 2, 22}),
     Change{2, 0, 1, 2}},
    ActionEntry{wearing(35), u"うとうとする", 1, kAtHome, u"ho026.vzp", 8, kKeepOutdoor,
     lines({u"ぽかぽか・・・　木もれ日って　ねむく　なっちゃうね・・・", 20, 15}),
     kNap},
    ActionEntry{wearing(35), u"お花つみに行く", 2, kAtHome, u"ho02660.vzp", 6, 1,
     lines({u"いってきまーすっ！　お花で　かんむり　作ってあげるね", 5, 51}),
     kGoOut},
    ActionEntry{wearing(35), u"花かんむりをあげる", 2, kOutOfDoors, u"ho02660.vzp", 6, kKeepOutdoor,
     lines({u"はいっ、　花かんむり！　・・・えへへ、　キミ、　王子さまみたい", 16, 26}),
     Change{2, 1, 1, -2}},
    ActionEntry{wearing(35), u"お弁当を食べる", 2, kOutOfDoors, u"ho02660.vzp", 6, kKeepOutdoor,
     lines({u"いただきまーすっ！　お外で食べると　おいしさ　ばいぞうだね", 2, 22}),
     Change{2, 0, 1, 2}},
    ActionEntry{wearing(35), u"となりにすわる", 3, kAtHome, u"ho026.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 36 レインコート
    ActionEntry{wearing(36), u"そでをひっぱる", 0, kAtHome, u"ho01820.vzp", 2, kKeepOutdoor,
     lines({u"わわっ、　レインコート、　ぬれてるから　つめたいよ？", 26, 3}),
     kShy, kShyPose},
    ActionEntry{wearing(36), u"すわる", 0, kAtHome, u"ho01840.vzp", 4, kKeepOutdoor,
     lines({u"雨やどり・・・　雨の音って　なんだか　落ち着くね", 5, 15}),
     kSit},
    ActionEntry{wearing(36), u"雨のおさんぽ", 1, kAtHome, u"ho01860.vzp", 6, 1,
     lines({u"いってきまーすっ！　長ぐつだから　水たまりも　へっちゃらだよ", 12, 51}),
     kGoOut},
    ActionEntry{wearing(36), u"水たまりジャンプ", 1, kOutOfDoors, u"ho01861.vzp", 6, kKeepOutdoor,
     lines({u"えいっ、　ジャンプ！　・・・わわっ、　しぶきが　とんじゃった！", 12, 24}),
     kOut},
    ActionEntry{wearing(36), u"となりにすわる", 3, kAtHome, u"ho01840.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 37 お昼寝
    ActionEntry{wearing(37), u"そでをひっぱる", 0, kAtHome, u"ho01120.vzp", 2, kKeepOutdoor,
     lines({u"ん・・・？　そで、　ひっぱったの　キミ？　・・・えへへ、　ねぼけてた", 29, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(37), u"おひるね", 0, kAtHome, u"ho011.vzp", 8, kKeepOutdoor,
     lines({u"すー・・・すー・・・　むにゃ・・・　たまごやき・・・", 20, kNoVoice}),
     kNap},
    ActionEntry{wearing(37), u"のびをする", 1, kAtHome, u"ho01150.vzp", 5, kKeepOutdoor,
     lines({u"ふわぁ～・・・　ん～っ！　よく寝た～！", 12, 10}),
     kActive},
    ActionEntry{wearing(37), u"となりにすわる", 3, kAtHome, u"ho011.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 38 読書
    ActionEntry{wearing(38), u"そでをひっぱる", 0, kAtHome, u"ho01020.vzp", 2, kKeepOutdoor,
     lines({u"ひゃっ！　・・・もう、　いま　いいところだったのに～", 7, 35}),
     kShy, kShyPose},
    ActionEntry{wearing(38), u"本を読む", 0, kAtHome, u"ho010.vzp", 4, kKeepOutdoor,
     lines({u"しーっ・・・　いま、　いちばん　いいところなの", 19, 15}),
     kSit},
    ActionEntry{wearing(38), u"うとうとする", 1, kAtHome, u"ho010.vzp", 8, kKeepOutdoor,
     lines({u"むにゃ・・・　本を読んでたら　ねむく　なっちゃった・・・", 20, 15}),
     kNap},
    ActionEntry{wearing(38), u"本を返しに行く", 2, kAtHome, u"ho01060.vzp", 6, 1,
     lines({u"いってきまーすっ！　図書館に　本を　返してくるね", 5, 51}),
     kGoOut},
    ActionEntry{wearing(38), u"新しい本をさがす", 2, kOutOfDoors, u"ho01060.vzp", 6, kKeepOutdoor,
     lines({u"わあっ、　新刊コーナー！　どれにしようか　まよっちゃうね", 27, 32}),
     kOut},
    ActionEntry{wearing(38), u"となりにすわる", 3, kAtHome, u"ho010.vzp", 4, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // Every costume: back to her usual pose, a photo once you are close, and
    // home again while out of doors.
    ActionEntry{kEveryCostume, kUsualPoseLabel, 0, kAtHome, u"", kOwnScene, kKeepOutdoor,
     lines({u"はーいっ、　いつもの　わたしに　もどったよ！", 1, 0}),
     Change{1, 0, 0, 0}},
    ActionEntry{kEveryCostume, kPhotoLabel, 5, kAtHome, u"", kOwnScene, kKeepOutdoor,
     lines({u"はいっ、ぽーず！　・・・えへへ、　かわいく　とれた？", 27, 4},
           {u"キミと　いっしょに　とりたいな。　はいっ、ぽーず！", 16, 4}),
     Change{2, 0, 1, 0}},
    ActionEntry{kEveryCostume, kGoHomeLabel, 0, kOutOfDoors, u"", kOwnScene, 0,
     lines({u"ただいまーっ！　やっぱり　おうちが　いちばん　落ち着くね", 2, 52},
           {u"ただいまーっ！　・・・たのしかったね。　また　いっしょに　行こうね", 5, 54}),
     Change{1, 0, 0, 3}},
};

// ---- reading the table (action_entries.cpp) -----------------------------------

// Where she is and what she is doing, as far as the menu cares.
struct Whereabouts {
    int outdoor = 0;       // 0 home, 1 out
    int scene = 0;         // her pose; asleep (8) she is only woken
    QStringView outing;    // out of doors: the label of the row that took her out
};
// The rows the menu offers for wardrobe entry `costume` at `level` where
// she is, in menu order. Out of doors a costume's rows are those of the
// place she went to (the outing of the row that took her out), whatever
// she wears now.
std::vector<const ActionEntry*> actionMenu(int costume, int level, const Whereabouts& where);
// The label of the row that goes to the place of an out-of-doors row;
// empty for the rows for every costume.
QStringView outingOf(const ActionEntry& row);
// The picture she naps on in wardrobe entry `costume`: her own asleep pose,
// else the costume's first sitting pose, else its wardrobe picture.
QString napPicture(int costume);
// The row that runs when `label` is chosen in wardrobe entry `costume`
// (whatever the stage and place), or nullptr.
const ActionEntry* actionRow(int costume, QStringView label);
// The costume's shy pose: the row a touch at her side passes on.
const ActionEntry* shyRow(int costume);
// The body picture and the pose code a row sets in wardrobe entry `costume`.
QString actionPicture(const ActionEntry& row, int costume);
int actionScene(const ActionEntry& row, int costume);
// What the compiler cannot check: a label that is also a wardrobe label, a
// picture name that is not a body picture's. Empty when all is well.
QStringList actionTableProblems();

// ---- what the table promises ------------------------------------------------

namespace action_checks {

constexpr bool same(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.utf16()[i] != b.utf16()[i])
            return false;
    return true;
}

constexpr int rowsOffered(int costume, int level, bool outOfDoors)
{
    int n = 0;
    for (const ActionEntry& e : kActionEntries)
        if (wears(e.costumes, costume) && e.level <= level && e.outOfDoors == outOfDoors)
            ++n;
    return n;
}

// Every costume offers at least two rows of its own at home at stage 0, one
// of them its shy pose, and more as the stage rises.
constexpr bool everyCostumeHasItsOwnRows()
{
    for (int c = 1; c <= 38; ++c) {
        int own = 0, shy = 0;
        for (const ActionEntry& e : kActionEntries) {
            if (!wears(e.costumes, c) || e.costumes == kEveryCostume)
                continue;
            if (e.level == 0 && !e.outOfDoors)
                ++own;
            if (e.shy)
                ++shy;
        }
        if (own < 2 || shy != 1)
            return false;
        if (rowsOffered(c, 5, kAtHome) <= rowsOffered(c, 0, kAtHome) + 1)
            return false;
        if (rowsOffered(c, 0, kOutOfDoors) < 1)   // home again from anywhere
            return false;
    }
    return true;
}

// A label runs one row for any costume: no two rows of a costume share it,
// and the labels of the rows for every costume belong to nothing else.
constexpr bool labelsAreUnambiguous()
{
    for (std::size_t i = 0; i < kActionEntries.size(); ++i)
        for (std::size_t j = i + 1; j < kActionEntries.size(); ++j) {
            const ActionEntry &a = kActionEntries[i], &b = kActionEntries[j];
            if (!same(a.label, b.label))
                continue;
            if ((a.costumes & b.costumes) != 0)
                return false;
            if (a.costumes == kEveryCostume || b.costumes == kEveryCostume)
                return false;
        }
    return true;
}

// No label of this menu is the label of another menu's entry.
constexpr bool labelsAreOurOwn()
{
    constexpr QStringView others[] = {
        label::kFileSuffix,   label::kDefaultFileBase, label::kFortune,       label::kDailyTalk,
        label::kPlay,         label::kPraise,          label::kLove,          label::kSecretTalk,
        label::kQuarrel,      label::kSerious,         label::kAdvice,        label::kTalkYuzuha,
        label::kTalkNanae,    label::kColourVariant,   label::kBack,          label::kDogWalk,
        label::kLunch,        label::kVisitYuzuha,     label::kVisitNanae,    label::kMemorySave,
        label::kSave,         label::kLoad,            label::kUserLinesOn,   label::kUserLinesOff,
        label::kVoiceOff,     label::kVoiceOn,         label::kMusicOff,      label::kMusicOn,
        label::kSlowLines,    label::kSlowLinesOff,    label::kJustPause,
    };
    for (const ActionEntry& e : kActionEntries)
        for (QStringView other : others)
            if (same(e.label, other))
                return false;
    return true;
}

// A voice clip of the table (the full edition's numbers).
constexpr bool isVoice(int n)
{
    return n == kNoVoice || (n >= 0 && n <= 8) || (n >= 10 && n <= 28) || (n >= 31 && n <= 37) ||
           (n >= 41 && n <= 46) || (n >= 51 && n <= 56) || n == 92;
}

constexpr bool saysAreValid(const Say& s) { return s.line.size() > 0 && s.face >= 1 && s.face <= 30 && isVoice(s.voice); }

// Rows keep to the pose codes and to the rules of going out: only the rows
// for every costume reload the wardrobe picture; going out is a home row to
// pose 6; out of doors every row is pose 6 or the way home.
constexpr bool rowsAreWellFormed()
{
    for (const ActionEntry& e : kActionEntries) {
        if (e.level < 0 || e.level > 5 || e.label.size() == 0)
            return false;
        if (!saysAreValid(e.says[0]) || (e.sayCount() == 2 && !saysAreValid(e.says[1])))
            return false;
        const bool own = e.scene == kOwnScene;
        if (own != (e.picture.size() == 0) || own != (e.costumes == kEveryCostume))
            return false;
        if (!own && e.scene != 2 && e.scene != 4 && e.scene != 5 && e.scene != 6 && e.scene != 8)
            return false;
        if (e.shy && (e.scene != 2 || e.level != 0 || e.outOfDoors))
            return false;
        if (e.outdoor == 1 && (e.outOfDoors || e.scene != 6))
            return false;
        if (e.outOfDoors && e.scene != 6 && e.outdoor != 0)
            return false;
        if (e.outdoor == 0 && !e.outOfDoors)
            return false;
        if (e.scene == 6 && !e.outOfDoors && e.outdoor != 1)
            return false;
    }
    return true;
}

// From a fresh start the wardrobe offers the sailor uniform (2), the gym
// clothes (5) and the cardigan (8): between them they reach every pose code
// at stage 0, and out of doors.
constexpr bool reachesAtStart(int costume, int scene, bool goesOut)
{
    for (const ActionEntry& e : kActionEntries)
        if (wears(e.costumes, costume) && e.level == 0 && !e.outOfDoors && e.scene == scene &&
            (!goesOut || e.outdoor == 1))
            return true;
    return false;
}
constexpr bool freshStartReachesEveryPose()
{
    return reachesAtStart(2, 2, false) && reachesAtStart(2, 4, false) && reachesAtStart(2, 6, true) &&
           reachesAtStart(5, 5, false) && reachesAtStart(8, 8, false);
}

// Every out-of-doors row of a costume belongs to exactly one place: one
// label of the rows that go out shares a costume with it.
constexpr bool everyOutingHasOnePlace()
{
    for (const ActionEntry& o : kActionEntries) {
        if (!o.outOfDoors || o.costumes == kEveryCostume)
            continue;
        const ActionEntry* place = nullptr;
        for (const ActionEntry& g : kActionEntries) {
            if (g.outdoor != 1 || (g.costumes & o.costumes) == 0)
                continue;
            if (place && !same(place->label, g.label))
                return false;
            place = &g;
        }
        if (!place)
            return false;
    }
    return true;
}

} // namespace action_checks

static_assert(action_checks::everyCostumeHasItsOwnRows());
static_assert(action_checks::labelsAreUnambiguous());
static_assert(action_checks::labelsAreOurOwn());
static_assert(action_checks::rowsAreWellFormed());
static_assert(action_checks::freshStartReachesEveryPose());
static_assert(action_checks::everyOutingHasOnePlace());

} // namespace mirel::content
