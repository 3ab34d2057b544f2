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
// Pose codes (content/poses.h): Shy, Sitting (or resting), Active
// (strained), OutOfDoors (strained; the row that takes her out sets
// `outdoor` to 1), Asleep (eyes closed: the blink paints no closed-eye
// face). An empty picture and
// kOwnScene mean the costume's own wardrobe picture and pose code: the rows
// that bring her back (home, her usual pose, the photo); coming home and the
// photo take a picture of their own in the costumes whose wardrobe row names
// one (CostumePictures: `home`, `photo`).
//
// Each costume has exactly one shy row (kShyPose): a friendly touch on her
// sleeve, ribbon, hat or bag, or in the winter uniform and the cardigan a
// tap at her side ("つんつんする"). The touch at her side in those two
// passes its label to the command list, and its line is what she says in
// the platonic edition, which has no action rows.
//
// From a fresh start (sailor uniform, stage 0) the menus reach every pose
// code at once: the shy pose and sitting in the sailor uniform, going to
// school (out of doors), the stretch in gym clothes and the nap in the sun
// in the cardigan.
//
// Every pose keeps her head where the standing pictures have it, so every
// picture here takes the pasted face.

#include "content/menu_labels.h"
#include "content/poses.h"
#include "content/say.h"
#include "content/special_entries.h"
#include "content/wardrobe_table.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <vector>

namespace mirel::content {

// Wardrobe entries as a set: bit n is entry n (1..kCostumeCount).
static_assert(kCostumeCount < 64);
using CostumeSet = std::uint64_t;
template <typename... N>
constexpr CostumeSet wearing(N... entries)
{
    return ((CostumeSet{1} << entries) | ...);
}
inline constexpr CostumeSet kEveryCostume = ((CostumeSet{1} << (kCostumeCount + 1)) - 1) & ~CostumeSet{1};
constexpr bool wears(CostumeSet set, int entry) { return entry >= 1 && entry <= kCostumeCount && (set >> entry) & 1; }

inline constexpr bool kAtHome = false;      // offered while `outdoor` is 0
inline constexpr bool kOutOfDoors = true;   // offered while `outdoor` is 1
inline constexpr int kOwnScene = -1;        // the costume's wardrobe pose code
inline constexpr int kKeepOutdoor = -1;     // `outdoor` stays as it is
inline constexpr bool kShyPose = true;

struct ActionEntry {
    CostumeSet costumes;
    QStringView label;
    int level;                 // offered from this stage on (0..5)
    bool outOfDoors;           // kAtHome or kOutOfDoors
    QStringView picture;       // empty: the costume's wardrobe picture
    int scene;                 // or kOwnScene
    int outdoor;               // 0, 1 or kKeepOutdoor
    std::array<Say, 2> says;   // the second may be empty
    Change change;
    bool shy = false;   // the costume's shy pose (a friendly touch)

    constexpr int sayCount() const { return says[1].line.size() == 0 ? 1 : 2; }
};

// Lines that several costumes share.
inline constexpr Say kSitBeside{u"えへへ、　となりに　すわっちゃお♪", 16, 26, Tone::Shy};
inline constexpr Say kStretch{u"ん～っ！　のびをすると　気持ちいいね！", 12, 11, Tone::Cheerful};
// Woken from a nap: the way back to her usual pose is the only entry while
// she sleeps.
inline constexpr Say kWakeUp{u"はーいっ、起きたよ！　ふわぁ、　ちょっとねちゃってた", 5, 0, Tone::Cheerful};
// Asleep when the wardrobe is opened: she wakes first, then changes.
inline constexpr Say kWokenToDress{u"ふわぁ・・・　あ、起きたよ。　お着がえ、するの？", 11, kNoClip, Tone::Sleepy};
inline constexpr Say kDoze{u"ぽかぽか・・・　ちょっとだけ　目をつぶるね", 20, kNoClip, Tone::Sleepy};

// Changes that many rows share.
inline constexpr Change kShy{1, 1, 0, 0};       // a friendly touch: a smile
inline constexpr Change kSit{1, 0, 0, 2};       // sitting or resting: she gets her breath back
inline constexpr Change kActive{2, 1, 0, -3};   // active: fun, but tiring
inline constexpr Change kGoOut{3, 0, 1, -2};    // going out together
inline constexpr Change kOut{2, 1, 0, -2};      // something to do while out
inline constexpr Change kNap{1, 0, 0, 5};       // asleep: power comes back
inline constexpr Change kBeside{1, 1, 1, 0};    // sitting beside you

// The rows for every costume.
inline constexpr QStringView kUsualPoseLabel = u"ふだんのポーズ";
inline constexpr QStringView kPhotoLabel = u"記念写真";
inline constexpr QStringView kGoHomeLabel = u"おうちに帰る";

// clang-format off
inline constexpr std::array kActionEntries = {
    // 1 浴衣
    ActionEntry{wearing(Costume::Yukata), u"きんちゃくを持つ", 0, kAtHome, u"ho01220.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"あ、ありがと！　浴衣だと　手がふさがっちゃうの", 16, 26, Tone::Thanks}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Yukata), u"ひと休み", 0, kAtHome, u"ho01240.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ふう・・・　げたって　ちょっと足がつかれるね", 20, kNoClip, Tone::Tired}),
     kSit},
    ActionEntry{wearing(Costume::Yukata), u"盆おどり", 1, kAtHome, u"ho01250.vzp", Pose::Active, kKeepOutdoor,
     lines({u"そーれっ、　ぼんおどり！　キミもいっしょに！", 12, 21, Tone::Inviting}),
     kActive},
    ActionEntry{wearing(Costume::Yukata), u"花火を見に行く", 2, kAtHome, u"ho01260.vzp", Pose::OutOfDoors, 1,
     lines({u"いってきまーすっ！　花火、いっしょに　いい場所で見ようね", 23, 51, Tone::Leaving}),
     kGoOut},
    ActionEntry{wearing(Costume::Yukata), u"花火を見る", 2, kOutOfDoors, u"ho01261.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"わあっ、大きな花火！　いまの、　ハートの形だったよ！", 27, 32, Tone::Cheerful},
           {u"たまやーっ！　えへへ、　言ってみたかったんだ", 16, 26, Tone::Shy}),
     kOut},
    ActionEntry{wearing(Costume::Yukata), u"うちわであおぐ", 3, kAtHome, u"ho01241.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"うちわで　あおいであげる♪　すずしい？", 5, 11, Tone::Calm}),
     Change{1, 0, 1, 0}},

    // 2 セーラー服 and 3 セーラー服 (部屋)
    ActionEntry{wearing(Costume::SailorUniform, Costume::SailorUniformIndoors), u"そでをひっぱる", 0, kAtHome, u"ho00120.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"ん？　そで、ひっぱった？　なにか用？", 14, 3, Tone::Curious}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::SailorUniform, Costume::SailorUniformIndoors), u"すわる", 0, kAtHome, u"ho00140.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"よいしょっと。　なんだか　授業中みたい！", 12, 11, Tone::Playful}),
     kSit},
    ActionEntry{wearing(Costume::SailorUniform, Costume::SailorUniformIndoors), u"学校へ行く", 0, kAtHome, u"ho00160.vzp", Pose::OutOfDoors, 1,
     lines({u"いってきまーすっ！　いっしょに行こっ、　遅刻しちゃうよ！", 23, 51, Tone::Leaving}),
     kGoOut},
    ActionEntry{wearing(Costume::SailorUniform, Costume::SailorUniformIndoors), u"寄り道する", 0, kOutOfDoors, u"ho00160.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"寄り道しちゃおっか♪　クレープ屋さん、　すぐそこだよ", 28, 21, Tone::Inviting}),
     kOut},
    ActionEntry{wearing(Costume::SailorUniform, Costume::SailorUniformIndoors), u"のびをする", 2, kAtHome, u"ho00150.vzp", Pose::Active, kKeepOutdoor,
     lines({u"ん～っ！　授業のあとの　のびって気持ちいい！", 12, 11, Tone::Cheerful}),
     kActive},
    ActionEntry{wearing(Costume::SailorUniform, Costume::SailorUniformIndoors), u"となりにすわる", 3, kAtHome, u"ho00140.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 4 制服（冬服）
    ActionEntry{wearing(Costume::WinterUniform), u"つんつんする", 0, kAtHome, u"ho00020.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"ひゃっ！　いま、つんってした？　もう、びっくりした！", 26, 8, Tone::Startled}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::WinterUniform), u"すわる", 0, kAtHome, u"ho00040.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"よいしょっと。　冬服だと　すわってもあったかいね", 5, 11, Tone::Calm}),
     kSit},
    ActionEntry{wearing(Costume::WinterUniform), u"学校へ行く", 0, kAtHome, u"ho00060.vzp", Pose::OutOfDoors, 1,
     lines({u"いってきまーすっ！　さむいね～、　いっしょに急ごっ！", 23, 51, Tone::Leaving}),
     kGoOut},
    ActionEntry{wearing(Costume::WinterUniform), u"寄り道する", 0, kOutOfDoors, u"ho00060.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"肉まん、半分こしよっ♪　寄り道は　ないしょだよ", 28, 26, Tone::Playful}),
     kOut},
    ActionEntry{wearing(Costume::WinterUniform), u"手をあげる", 2, kAtHome, u"ho00050.vzp", Pose::Active, kKeepOutdoor,
     lines({u"はいっ！　先生、その問題　わかります！", 23, 16, Tone::Eager}),
     kActive},
    ActionEntry{wearing(Costume::WinterUniform), u"となりにすわる", 3, kAtHome, u"ho00040.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 5 体操服 and 6 体操服（野外）
    ActionEntry{wearing(Costume::GymClothes, Costume::GymClothesOutdoors), u"そでをひっぱる", 0, kAtHome, u"ho00220.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"こら～、そで　ひっぱらないの！　のびちゃうでしょ", 28, 24, Tone::Playful}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::GymClothes, Costume::GymClothesOutdoors), u"すわる", 0, kAtHome, u"ho00240.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ふう、ちょっと休けい。　水分補給も　だいじだよね", 20, kNoClip, Tone::Tired}),
     kSit},
    ActionEntry{wearing(Costume::GymClothes, Costume::GymClothesOutdoors), u"ストレッチ", 0, kAtHome, u"ho00250.vzp", Pose::Active, kKeepOutdoor,
     lines({u"いっち、に、さん、し！　体を　ほぐしておかないとね", 12, 16, Tone::Eager}),
     kActive},
    ActionEntry{wearing(Costume::GymClothes, Costume::GymClothesOutdoors), u"グラウンドを走る", 2, kAtHome, u"ho00260.vzp", Pose::OutOfDoors, 1,
     lines({u"いってきまーすっ！　グラウンド一周、　いっしょに走ろっ！", 23, 51, Tone::Leaving}),
     kGoOut},
    ActionEntry{wearing(Costume::GymClothes, Costume::GymClothesOutdoors), u"ラストスパート", 2, kOutOfDoors, u"ho00260.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"はあ、はあ・・・　あとちょっと！　がんばるっ！", 18, 16, Tone::Eager}),
     Change{1, 1, 0, -3}},
    ActionEntry{wearing(Costume::GymClothes, Costume::GymClothesOutdoors), u"となりにすわる", 3, kAtHome, u"ho00240.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 7 テニスウェア
    ActionEntry{wearing(Costume::TennisWear), u"そでをひっぱる", 0, kAtHome, u"ho00320.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"わわっ！　ラケット、　落としそうだったよ～", 26, 8, Tone::Startled}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::TennisWear), u"すわる", 0, kAtHome, u"ho00340.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ふう、ベンチでひと休み。　次の試合まで　もうちょっとだね", 20, kNoClip, Tone::Tired}),
     kSit},
    ActionEntry{wearing(Costume::TennisWear), u"サーブ", 1, kAtHome, u"ho00350.vzp", Pose::Active, kKeepOutdoor,
     lines({u"いくよっ、えいっ！　やったあっ、　サービスエース！", 27, 25, Tone::Cheerful},
           {u"えいっ！　・・・あれれ？　ボール、どこ行っちゃった？", 22, 28, Tone::Troubled}),
     kActive},
    ActionEntry{wearing(Costume::TennisWear), u"素振り", 2, kAtHome, u"ho00350.vzp", Pose::Active, kKeepOutdoor,
     lines({u"いち、に！　いち、に！　フォーム、ばっちりでしょ？", 6, 16, Tone::Eager}),
     kActive},
    ActionEntry{wearing(Costume::TennisWear), u"となりにすわる", 3, kAtHome, u"ho00340.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 8 カーディガン
    ActionEntry{wearing(Costume::Cardigan), u"つんつんする", 0, kAtHome, u"ho02220.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"きゃっ！　つんつんしないでよ～　びっくりするでしょ！", 26, 8, Tone::Startled}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Cardigan), u"すわる", 0, kAtHome, u"ho02240.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"よいしょっと。　カーディガンって　ふわふわなんだ", 5, 11, Tone::Calm}),
     kSit},
    ActionEntry{wearing(Costume::Cardigan), u"のびをする", 1, kAtHome, u"ho02250.vzp", Pose::Active, kKeepOutdoor,
     lines({u"ん～っ！　ぽかぽか陽気だと　のびしたくなるね", 5, 11, Tone::Calm}),
     kActive},
    ActionEntry{wearing(Costume::Cardigan), u"ひなたぼっこ", 0, kAtHome, u"ho02280.vzp", Pose::Asleep, kKeepOutdoor,
     lines(kDoze),
     kNap},
    ActionEntry{wearing(Costume::Cardigan), u"となりにすわる", 3, kAtHome, u"ho02240.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 9 パーカー
    ActionEntry{wearing(Costume::Hoodie), u"そでをひっぱる", 0, kAtHome, u"ho03420.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"わっ、キミだったの？　パーカーのそで、　長いでしょ♪", 28, 24, Tone::Playful}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Hoodie), u"すわる", 0, kAtHome, u"ho03440.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"よいしょっと。　パーカーって　楽ちんなんだ", 5, 11, Tone::Calm}),
     kSit},
    ActionEntry{wearing(Costume::Hoodie), u"のびをする", 1, kAtHome, u"ho03450.vzp", Pose::Active, kKeepOutdoor,
     lines(kStretch),
     kActive},
    ActionEntry{wearing(Costume::Hoodie), u"おでかけする", 2, kAtHome, u"ho03460.vzp", Pose::OutOfDoors, 1,
     lines({u"いってきまーすっ！　パーカーで　いっしょにおでかけ！", 12, 51, Tone::Leaving}),
     kGoOut},
    ActionEntry{wearing(Costume::Hoodie), u"公園をひとまわり", 2, kOutOfDoors, u"ho03460.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"ねえねえ、　あっちのふんすいまで　競争しよっ！", 12, 21, Tone::Inviting},
           {u"わんちゃん、まってー！　・・・あはは、　行っちゃった", 23, 53, Tone::Eager}),
     kOut},
    ActionEntry{wearing(Costume::Hoodie), u"となりにすわる", 3, kAtHome, u"ho03440.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 10 タンクトップと半ズボン
    ActionEntry{wearing(Costume::TankTopAndShorts), u"タオルをわたす", 0, kAtHome, u"ho00420.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"わあ、タオル？　ありがと！　あせ、かいてたんだ", 16, 23, Tone::Thanks}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::TankTopAndShorts), u"すわる", 0, kAtHome, u"ho00440.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ふう、あっついね～。　ちょっと　ひと休み", 20, kNoClip, Tone::Tired}),
     kSit},
    ActionEntry{wearing(Costume::TankTopAndShorts), u"ジャンプ", 1, kAtHome, u"ho00450.vzp", Pose::Active, kKeepOutdoor,
     lines({u"えいっ、ジャンプ！　空まで　とどきそう！", 27, 25, Tone::Cheerful}),
     kActive},
    ActionEntry{wearing(Costume::TankTopAndShorts), u"となりにすわる", 3, kAtHome, u"ho00440.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 11 ジーンズ
    ActionEntry{wearing(Costume::Jeans), u"そでをひっぱる", 0, kAtHome, u"ho03220.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"ん？　そで、ひっぱった？　えへへ、てれちゃうな", 16, 26, Tone::Shy}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Jeans), u"すわる", 0, kAtHome, u"ho03240.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"よいしょっと。　ジーンズなら　どこでもすわれるね", 5, 11, Tone::Calm}),
     kSit},
    ActionEntry{wearing(Costume::Jeans), u"お買いものに行く", 1, kAtHome, u"ho03260.vzp", Pose::OutOfDoors, 1,
     lines({u"いってきまーすっ！　新しいくつ下、　いっしょに選んでね", 12, 51, Tone::Leaving}),
     kGoOut},
    ActionEntry{wearing(Costume::Jeans), u"ウインドウショッピング", 1, kOutOfDoors, u"ho03260.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"わあっ、このお店　かわいい！　ちょっと見ていこうよ", 27, 32, Tone::Cheerful}),
     kOut},
    ActionEntry{wearing(Costume::Jeans), u"のびをする", 2, kAtHome, u"ho03250.vzp", Pose::Active, kKeepOutdoor,
     lines(kStretch),
     kActive},
    ActionEntry{wearing(Costume::Jeans), u"となりにすわる", 3, kAtHome, u"ho03240.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 12 ワンピース
    ActionEntry{wearing(Costume::OnePiece), u"リボンをなおす", 0, kAtHome, u"ho00620.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"あ、リボン　ほどけかけてた？　ありがと♪", 16, 23, Tone::Thanks}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::OnePiece), u"すわる", 0, kAtHome, u"ho00640.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"よいしょっと。　ワンピース、　しわにならないかな", 19, kNoClip, Tone::Curious}),
     kSit},
    ActionEntry{wearing(Costume::OnePiece), u"くるっと回る", 1, kAtHome, u"ho00650.vzp", Pose::Active, kKeepOutdoor,
     lines({u"見てて見てて！　くるっと回ると　すそがふわってなるの", 27, 24, Tone::Cheerful}),
     kActive},
    ActionEntry{wearing(Costume::OnePiece), u"おさんぽに行く", 2, kAtHome, u"ho00660.vzp", Pose::OutOfDoors, 1,
     lines({u"いってきまーすっ！　ワンピースで　キミとおさんぽ♪", 5, 51, Tone::Leaving}),
     kGoOut},
    ActionEntry{wearing(Costume::OnePiece), u"お花を見る", 2, kOutOfDoors, u"ho00660.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"わあっ、お花がいっぱい！　あの黄色いの、　なんていうのかな？", 27, 32, Tone::Cheerful}),
     kOut},
    ActionEntry{wearing(Costume::OnePiece), u"となりにすわる", 3, kAtHome, u"ho00640.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 13 エプロン
    ActionEntry{wearing(Costume::Apron), u"そでをひっぱる", 0, kAtHome, u"ho00920.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"こらこら、　いまお料理中だよ～　あとでね♪", 28, 26, Tone::Playful}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Apron), u"すわる", 0, kAtHome, u"ho00940.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ふう、下ごしらえ　おしまい。　ちょっと休けい", 20, kNoClip, Tone::Tired}),
     kSit},
    ActionEntry{wearing(Costume::Apron), u"パフェを作る", 1, kAtHome, u"ho00950.vzp", Pose::Active, kKeepOutdoor,
     lines({u"じゃじゃーん！　特製パフェ、できあがり！　めしあがれ♪", 6, 27, Tone::Proud}),
     Change{2, 1, 1, -3}},
    ActionEntry{wearing(Costume::Apron), u"となりにすわる", 3, kAtHome, u"ho00940.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 14 スパッツとセーター
    ActionEntry{wearing(Costume::LeggingsAndSweater), u"そでをひっぱる", 0, kAtHome, u"ho00820.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"もう～、　セーターのそで　のびちゃうよ～", 10, kNoClip, Tone::Troubled}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::LeggingsAndSweater), u"すわる", 0, kAtHome, u"ho00840.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"よいしょっと。　このセーター、　お気に入りなんだ", 5, 11, Tone::Calm}),
     kSit},
    ActionEntry{wearing(Costume::LeggingsAndSweater), u"ストレッチ", 1, kAtHome, u"ho00850.vzp", Pose::Active, kKeepOutdoor,
     lines({u"ぐぐーっと　ストレッチ！　体、やわらかいでしょ？", 6, 16, Tone::Eager}),
     kActive},
    ActionEntry{wearing(Costume::LeggingsAndSweater), u"となりにすわる", 3, kAtHome, u"ho00840.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 15 キュロット
    ActionEntry{wearing(Costume::Culottes), u"ぼうしをなおす", 0, kAtHome, u"ho00720.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"あっ、ぼうし　ずれてた？　えへへ、ありがと", 16, 26, Tone::Thanks}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Culottes), u"すわる", 0, kAtHome, u"ho00740.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"波の音を　ききながら　ひと休み♪", 5, 11, Tone::Calm}),
     kSit},
    ActionEntry{wearing(Costume::Culottes), u"浜辺をおさんぽ", 1, kAtHome, u"ho00760.vzp", Pose::OutOfDoors, 1,
     lines({u"いってきまーすっ！　波打ちぎわを　いっしょに歩こっ", 5, 51, Tone::Leaving}),
     kGoOut},
    ActionEntry{wearing(Costume::Culottes), u"貝がらをひろう", 1, kOutOfDoors, u"ho00760.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"見て見て、　きれいな貝がら！　キミにあげるね♪", 27, 32, Tone::Cheerful}),
     Change{2, 1, 1, -2}},
    ActionEntry{wearing(Costume::Culottes), u"ジャンプ", 2, kAtHome, u"ho00750.vzp", Pose::Active, kKeepOutdoor,
     lines({u"えいっ、ジャンプ！　すなはまって　ふわふわだね！", 27, 25, Tone::Cheerful}),
     kActive},
    ActionEntry{wearing(Costume::Culottes), u"となりにすわる", 3, kAtHome, u"ho00740.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 16 ジャージ
    ActionEntry{wearing(Costume::Tracksuit), u"そでをひっぱる", 0, kAtHome, u"ho01320.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"ん？　ジャージのそで？　なあに、なあに？", 14, 3, Tone::Curious}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Tracksuit), u"すわる", 0, kAtHome, u"ho01340.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ふう、ひと休み。　ジャージって　ほんと楽ちん", 5, 11, Tone::Calm}),
     kSit},
    ActionEntry{wearing(Costume::Tracksuit), u"ジョギングに行く", 1, kAtHome, u"ho01360.vzp", Pose::OutOfDoors, 1,
     lines({u"いってきまーすっ！　朝のジョギング、　いっしょに行こっ！", 23, 51, Tone::Leaving}),
     kGoOut},
    ActionEntry{wearing(Costume::Tracksuit), u"ラストスパート", 1, kOutOfDoors, u"ho01360.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"ゴールまで　あとちょっと！　ラストスパート！", 23, 16, Tone::Eager}),
     Change{1, 1, 0, -3}},
    ActionEntry{wearing(Costume::Tracksuit), u"ストレッチ", 2, kAtHome, u"ho01350.vzp", Pose::Active, kKeepOutdoor,
     lines({u"走る前の　ストレッチ、　わすれちゃだめだよ！", 18, 16, Tone::Eager}),
     kActive},
    ActionEntry{wearing(Costume::Tracksuit), u"となりにすわる", 3, kAtHome, u"ho01340.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 17 ローラーブレード
    ActionEntry{wearing(Costume::RollerBlades), u"そでをひっぱる", 0, kAtHome, u"ho01420.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"わわっ、　ひっぱったら　すべっちゃう～！", 26, 28, Tone::Troubled}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::RollerBlades), u"すわる", 0, kAtHome, u"ho01440.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ふう、すべりっぱなしで　足ががくがく・・・", 10, kNoClip, Tone::Tired}),
     kSit},
    ActionEntry{wearing(Costume::RollerBlades), u"ジャンプ", 1, kAtHome, u"ho01450.vzp", Pose::Active, kKeepOutdoor,
     lines({u"見てて、　えいっ、ジャンプ！　ちゃんと着地できたよ！", 6, 25, Tone::Proud}),
     kActive},
    ActionEntry{wearing(Costume::RollerBlades), u"公園をすべる", 2, kAtHome, u"ho01460.vzp", Pose::OutOfDoors, 1,
     lines({u"いってきまーすっ！　公園まで　いっしょに行こっ！", 27, 51, Tone::Leaving}),
     kGoOut},
    ActionEntry{wearing(Costume::RollerBlades), u"スピンする", 2, kOutOfDoors, u"ho01460.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"くるっと　スピン！　・・・わわっ、目が回る～", 22, 28, Tone::Troubled}),
     kOut},
    ActionEntry{wearing(Costume::RollerBlades), u"となりにすわる", 3, kAtHome, u"ho01440.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 18 ブラウス
    ActionEntry{wearing(Costume::Blouse), u"リボンをなおす", 0, kAtHome, u"ho01520.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"リボン、曲がってた？　ありがと、　てれちゃうな", 16, 26, Tone::Shy}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Blouse), u"すわる", 0, kAtHome, u"ho01540.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"うふふっ、　こうしてると　お姉さんっぽいでしょ？", 6, 11, Tone::Playful}),
     kSit},
    ActionEntry{wearing(Costume::Blouse), u"紅茶を飲む", 1, kAtHome, u"ho01541.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"うふふっ、紅茶の香りって　しあわせな気分になるね", 5, 11, Tone::Calm}),
     Change{1, 0, 1, 2}},
    ActionEntry{wearing(Costume::Blouse), u"となりにすわる", 3, kAtHome, u"ho01540.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 19 ニット
    ActionEntry{wearing(Costume::Knit), u"そでをひっぱる", 0, kAtHome, u"ho02420.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"ニットのそで？　えへへ、　ふわふわでしょ♪", 16, 26, Tone::Shy}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Knit), u"すわる", 0, kAtHome, u"ho02440.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ソファって　いいよね。　ニットでぬくぬく♪", 5, 11, Tone::Calm}),
     kSit},
    ActionEntry{wearing(Costume::Knit), u"ひなたぼっこ", 1, kAtHome, u"ho02480.vzp", Pose::Asleep, kKeepOutdoor,
     lines(kDoze),
     kNap},
    ActionEntry{wearing(Costume::Knit), u"のびをする", 2, kAtHome, u"ho02450.vzp", Pose::Active, kKeepOutdoor,
     lines(kStretch),
     kActive},
    ActionEntry{wearing(Costume::Knit), u"となりにすわる", 3, kAtHome, u"ho02440.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 20 チアガール
    ActionEntry{wearing(Costume::Cheerleader), u"ポンポンを持つ", 0, kAtHome, u"ho00520.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"ポンポン、　持っててくれるの？　えへへ、ありがと", 16, 26, Tone::Thanks}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Cheerleader), u"すわる", 0, kAtHome, u"ho00540.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ふう、おうえんって　けっこう　体力つかうんだ", 20, kNoClip, Tone::Tired}),
     kSit},
    ActionEntry{wearing(Costume::Cheerleader), u"エールを送る", 1, kAtHome, u"ho00550.vzp", Pose::Active, kKeepOutdoor,
     lines({u"フレー、フレー、　キミ！　がんばれ～っ！", 23, 16, Tone::Eager}),
     kActive},
    ActionEntry{wearing(Costume::Cheerleader), u"となりにすわる", 3, kAtHome, u"ho00540.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 21 魔法少女
    ActionEntry{wearing(Costume::MagicalGirl), u"リボンをなおす", 0, kAtHome, u"ho01720.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"リボン、ずれてた？　変身のときかな。　ありがと♪", 16, 23, Tone::Thanks}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::MagicalGirl), u"すわる", 0, kAtHome, u"ho01740.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ふう、まほうって　けっこう　つかれるんだ～", 20, kNoClip, Tone::Tired}),
     kSit},
    ActionEntry{wearing(Costume::MagicalGirl), u"まほうをかける", 1, kAtHome, u"ho01750.vzp", Pose::Active, kKeepOutdoor,
     lines({u"えいっ、　しあわせになあれ！　まほう、かかったかな？", 28, 27, Tone::Playful}),
     Change{2, 1, 1, -3}},
    ActionEntry{wearing(Costume::MagicalGirl), u"となりにすわる", 3, kAtHome, u"ho01740.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 22 サンタ服
    ActionEntry{wearing(Costume::SantaSuit), u"そでをひっぱる", 0, kAtHome, u"ho01620.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"サンタさんの　そでは　ひっぱっちゃだめ～", 28, 24, Tone::Playful}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::SantaSuit), u"すわる", 0, kAtHome, u"ho01640.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ふう、プレゼントの　じゅんび、　やっとおわったよ", 20, kNoClip, Tone::Tired}),
     kSit},
    ActionEntry{wearing(Costume::SantaSuit), u"プレゼントを配る", 1, kAtHome, u"ho01660.vzp", Pose::OutOfDoors, 1,
     lines({u"いってきまーすっ！　プレゼント、　いっしょに届けようね！", 23, 51, Tone::Leaving}),
     kGoOut},
    ActionEntry{wearing(Costume::SantaSuit), u"プレゼントをわたす", 1, kOutOfDoors, u"ho01660.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"はいっ、これはキミの分！　メリークリスマス♪", 2, 27, Tone::Proud}),
     Change{2, 1, 1, -2}},
    ActionEntry{wearing(Costume::SantaSuit), u"となりにすわる", 3, kAtHome, u"ho01640.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 23 ファミレス
    ActionEntry{wearing(Costume::DinerUniform), u"そでをひっぱる", 0, kAtHome, u"ho01920.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"お客さま～、　そでは　ひっぱらないでくださいね♪", 28, 11, Tone::Playful}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::DinerUniform), u"ひと休み", 0, kAtHome, u"ho01940.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ふう、ちょっと休けい。　店長には　ないしょだよ？", 28, 26, Tone::Playful}),
     kSit},
    ActionEntry{wearing(Costume::DinerUniform), u"コーヒーを運ぶ", 1, kAtHome, u"ho01950.vzp", Pose::Active, kKeepOutdoor,
     lines({u"コーヒーです♪　・・・なーんてね、　似合ってた？", 16, 31, Tone::Shy}),
     kActive},
    ActionEntry{wearing(Costume::DinerUniform), u"となりにすわる", 3, kAtHome, u"ho01940.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 24 パジャマ
    ActionEntry{wearing(Costume::Pajamas), u"そでをひっぱる", 0, kAtHome, u"ho02120.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"ふわぁ・・・　パジャマのそで？　なあに～？", 11, kNoClip, Tone::Sleepy}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Pajamas), u"おひるね", 0, kAtHome, u"ho02180.vzp", Pose::Asleep, kKeepOutdoor,
     lines({u"すー・・・すー・・・　むにゃ・・・　もうたべられないよ・・・", 20, kNoClip, Tone::Sleepy}),
     kNap},
    ActionEntry{wearing(Costume::Pajamas), u"のびをする", 1, kAtHome, u"ho02150.vzp", Pose::Active, kKeepOutdoor,
     lines({u"ふわぁ～・・・ん～っ！　おはよう、　よく寝た～！", 12, 0, Tone::Cheerful}),
     kActive},
    ActionEntry{wearing(Costume::Pajamas), u"となりにすわる", 3, kAtHome, u"ho02141.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"えへへ、となり、いい？　ふわぁ・・・　ねむくなっちゃった", 11, kNoClip, Tone::Sleepy}),
     kBeside},

    // 25 巫女
    ActionEntry{wearing(Costume::ShrineMaiden), u"そでをひっぱる", 0, kAtHome, u"ho02820.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"あっ、たもとは　ひっぱっちゃ　だめですよ～", 28, 11, Tone::Playful}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::ShrineMaiden), u"すわる", 0, kAtHome, u"ho02840.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ふう・・・　境内のベンチで　ひと休み", 20, kNoClip, Tone::Tired}),
     kSit},
    ActionEntry{wearing(Costume::ShrineMaiden), u"おそうじする", 1, kAtHome, u"ho02850.vzp", Pose::Active, kKeepOutdoor,
     lines({u"境内のおそうじ、　しっかり　やらなくっちゃ！", 18, 16, Tone::Eager}),
     kActive},
    ActionEntry{wearing(Costume::ShrineMaiden), u"となりにすわる", 3, kAtHome, u"ho02840.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 26 ファンタジー
    ActionEntry{wearing(Costume::Fantasy), u"そでをひっぱる", 0, kAtHome, u"ho02920.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"わっ、マントかと思った！　そでなら　だいじょうぶ♪", 26, 8, Tone::Startled}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Fantasy), u"すわる", 0, kAtHome, u"ho02940.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"冒険のとちゅうで　ひと休み。　勇者にも休けいは大事！", 5, 11, Tone::Calm}),
     kSit},
    ActionEntry{wearing(Costume::Fantasy), u"勇者のポーズ", 1, kAtHome, u"ho02950.vzp", Pose::Active, kKeepOutdoor,
     lines({u"勇者ミレル、　ここに参上！　・・・きまってた？", 6, 27, Tone::Proud}),
     kActive},
    ActionEntry{wearing(Costume::Fantasy), u"冒険に出る", 2, kAtHome, u"ho02960.vzp", Pose::OutOfDoors, 1,
     lines({u"いってきまーすっ！　勇者ミレル、　キミと冒険に出発だよ！", 23, 51, Tone::Leaving}),
     kGoOut},
    ActionEntry{wearing(Costume::Fantasy), u"宝箱をあける", 2, kOutOfDoors, u"ho02960.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"じゃじゃーん！　宝箱、見つけちゃった！　中身はたまごやき？", 27, 27, Tone::Proud}),
     kOut},
    ActionEntry{wearing(Costume::Fantasy), u"となりにすわる", 3, kAtHome, u"ho02940.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 27 ねこみみ
    ActionEntry{wearing(Costume::CatEars), u"リボンをなおす", 0, kAtHome, u"ho02320.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"にゃっ、リボン？　なおしてくれたの？　ありがとにゃ♪", 16, 23, Tone::Thanks}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::CatEars), u"すわる", 0, kAtHome, u"ho02340.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"にゃ～ん、　ここ、　お気に入りの場所なのにゃ", 28, 11, Tone::Playful}),
     kSit},
    ActionEntry{wearing(Costume::CatEars), u"ねこのびー", 1, kAtHome, u"ho02350.vzp", Pose::Active, kKeepOutdoor,
     lines({u"にゃ～ん！　ねこみたいに　ぐぐーっとのびにゃ", 28, 24, Tone::Playful}),
     kActive},
    ActionEntry{wearing(Costume::CatEars), u"まるくなる", 2, kAtHome, u"ho02380.vzp", Pose::Asleep, kKeepOutdoor,
     lines({u"すやすや・・・　ねこは一日じゅう　ねむいのにゃ・・・", 20, kNoClip, Tone::Sleepy}),
     kNap},
    ActionEntry{wearing(Costume::CatEars), u"となりにすわる", 3, kAtHome, u"ho02340.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 28 メイド服
    ActionEntry{wearing(Costume::MaidOutfit), u"そでをひっぱる", 0, kAtHome, u"ho03020.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"はい、ご主人さま？　なにか　ご用ですか？", 5, 11, Tone::Calm}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::MaidOutfit), u"すわる", 0, kAtHome, u"ho03040.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"メイドさんも　たまには　ひと休みです♪", 28, 11, Tone::Playful}),
     kSit},
    ActionEntry{wearing(Costume::MaidOutfit), u"お茶をいれる", 1, kAtHome, u"ho03050.vzp", Pose::Active, kKeepOutdoor,
     lines({u"ご主人さま、　お茶がはいりました♪　・・・なーんてね！", 28, 24, Tone::Playful}),
     Change{2, 1, 1, -3}},
    ActionEntry{wearing(Costume::MaidOutfit), u"おそうじする", 2, kAtHome, u"ho03051.vzp", Pose::Active, kKeepOutdoor,
     lines({u"おそうじ、おそうじ♪　ほこり一つ　のこさないよ！", 12, 16, Tone::Eager}),
     kActive},
    ActionEntry{wearing(Costume::MaidOutfit), u"となりにすわる", 3, kAtHome, u"ho03040.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 29 着物
    ActionEntry{wearing(Costume::Kimono), u"そでをひっぱる", 0, kAtHome, u"ho03120.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"あっ、ふりそで？　長くて　きれいでしょ♪", 16, 26, Tone::Shy}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Kimono), u"ひと休み", 0, kAtHome, u"ho03140.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"うーん、着物って　ちょっと　きゅうくつかも", 10, 15, Tone::Pensive}),
     kSit},
    ActionEntry{wearing(Costume::Kimono), u"初もうでに行く", 1, kAtHome, u"ho03160.vzp", Pose::OutOfDoors, 1,
     lines({u"いってきまーすっ！　いっしょに　初もうでに行こうね", 5, 51, Tone::Leaving}),
     kGoOut},
    ActionEntry{wearing(Costume::Kimono), u"おみくじを引く", 1, kOutOfDoors, u"ho03160.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"やったあっ、大吉！　キミは　どうだった？", 27, 25, Tone::Cheerful}),
     kOut},
    ActionEntry{wearing(Costume::Kimono), u"扇子で舞う", 2, kAtHome, u"ho03150.vzp", Pose::Active, kKeepOutdoor,
     lines({u"ひらり、ひらり・・・　日本舞踊、　ちょっと習ってたんだ", 9, 11, Tone::Calm}),
     kActive},

    // 30 チャイナ服
    ActionEntry{wearing(Costume::ChineseDress), u"そでをひっぱる", 0, kAtHome, u"ho02720.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"そでを　つまんだの、キミ？　えへへ、てれるよ～", 16, 26, Tone::Shy}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::ChineseDress), u"ひと休み", 0, kAtHome, u"ho02740.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ふう、ちょっと休けい。　中華街って　歩くだけでたのしいね", 5, 11, Tone::Calm}),
     kSit},
    ActionEntry{wearing(Costume::ChineseDress), u"カンフーのポーズ", 1, kAtHome, u"ho02750.vzp", Pose::Active, kKeepOutdoor,
     lines({u"はいやーっ！　えへへ、　強そうに見えた？", 28, 26, Tone::Playful}),
     kActive},

    // 31 エキゾチック
    ActionEntry{wearing(Costume::Exotic), u"そでをひっぱる", 0, kAtHome, u"ho02520.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"あっ、そでのかざり、　からまっちゃうよ～", 10, 28, Tone::Troubled}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Exotic), u"すわる", 0, kAtHome, u"ho02540.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ふう、　砂の上を歩くのって　たいへんだね", 10, kNoClip, Tone::Tired}),
     kSit},
    ActionEntry{wearing(Costume::Exotic), u"おどる", 1, kAtHome, u"ho02550.vzp", Pose::Active, kKeepOutdoor,
     lines({u"シャラララ～ン♪　どう？　おどり子さんみたい？", 28, 45, Tone::Playful}),
     kActive},
    ActionEntry{wearing(Costume::Exotic), u"となりにすわる", 3, kAtHome, u"ho02540.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 32 ドレス
    ActionEntry{wearing(Costume::Dress), u"リボンをなおす", 0, kAtHome, u"ho02020.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"リボン、なおしてくれたの？　えへへ、　お姫さまみたい♪", 16, 26, Tone::Thanks}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Dress), u"ひと休み", 0, kAtHome, u"ho02040.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ふう・・・　ドレスって　ちょっと重たいね", 10, kNoClip, Tone::Tired}),
     kSit},
    ActionEntry{wearing(Costume::Dress), u"ワルツをおどる", 1, kAtHome, u"ho02050.vzp", Pose::Active, kKeepOutdoor,
     lines({u"いち、に、さん・・・　わわっ、　足、ふまないでね？", 28, 24, Tone::Playful}),
     kActive},
    ActionEntry{wearing(Costume::Dress), u"夜風にあたる", 3, kAtHome, u"ho02040.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"夜風が気持ちいいね。　お星さまも　きれい・・・", 5, 11, Tone::Calm}),
     kSit},

    // 33 コート
    ActionEntry{wearing(Costume::Coat), u"マフラーをなおす", 0, kAtHome, u"ho03320.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"マフラー、　巻きなおしてくれたの？　ありがと！", 16, 23, Tone::Thanks}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Coat), u"すわる", 0, kAtHome, u"ho03340.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ベンチ、つめた～い！　でも、　コートでへっちゃら♪", 12, 24, Tone::Cheerful}),
     kSit},
    ActionEntry{wearing(Costume::Coat), u"雪あそびに行く", 1, kAtHome, u"ho03360.vzp", Pose::OutOfDoors, 1,
     lines({u"いってきまーすっ！　大きな雪だるま、　いっしょに作ろうね！", 27, 51, Tone::Leaving}),
     kGoOut},
    ActionEntry{wearing(Costume::Coat), u"雪だまを投げる", 1, kOutOfDoors, u"ho03360.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"えいっ！　やったあっ、命中～！　あはははっ", 12, 24, Tone::Playful}),
     kOut},
    ActionEntry{wearing(Costume::Coat), u"となりにすわる", 3, kAtHome, u"ho03340.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 34 ＭＳ０６
    ActionEntry{wearing(Costume::Ms06), u"アンテナをつつく", 0, kAtHome, u"ho03520.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"ピピッ！　アンテナ、さわったでしょ～　くすぐったい！", 28, 24, Tone::Playful}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Ms06), u"すわる", 0, kAtHome, u"ho03540.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"ウィーン・・・ガシャン。　着席、　完了しました！", 6, 27, Tone::Proud}),
     kSit},
    ActionEntry{wearing(Costume::Ms06), u"ロボットダンス", 1, kAtHome, u"ho03550.vzp", Pose::Active, kKeepOutdoor,
     lines({u"ウィーン、ガシャン！　ロボットダンス、　どう？", 6, 24, Tone::Proud}),
     kActive},
    ActionEntry{wearing(Costume::Ms06), u"となりにすわる", 3, kAtHome, u"ho03540.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 35 ピクニック
    ActionEntry{wearing(Costume::Picnic), u"ぼうしをなおす", 0, kAtHome, u"ho02620.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"ぼうし、　なおしてくれたの？　えへへ、ありがと", 16, 26, Tone::Thanks}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Picnic), u"お弁当をひろげる", 0, kAtHome, u"ho02640.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"いただきまーすっ！　おうちで　ピクニック気分だね", 2, 22, Tone::Eating}),
     Change{2, 0, 1, 2}},
    ActionEntry{wearing(Costume::Picnic), u"うとうとする", 1, kAtHome, u"ho02680.vzp", Pose::Asleep, kKeepOutdoor,
     lines({u"ぽかぽか・・・　木もれ日って　ねむくなっちゃう・・・", 20, kNoClip, Tone::Sleepy}),
     kNap},
    ActionEntry{wearing(Costume::Picnic), u"お花畑に行く", 2, kAtHome, u"ho02660.vzp", Pose::OutOfDoors, 1,
     lines({u"いってきまーすっ！　お花で　かんむり、作ってあげるね", 5, 51, Tone::Leaving}),
     kGoOut},
    ActionEntry{wearing(Costume::Picnic), u"花かんむりをあげる", 2, kOutOfDoors, u"ho02660.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"はいっ、花かんむり！　えへへ、　王子さまみたい♪", 16, 26, Tone::Shy}),
     Change{2, 1, 1, -2}},
    ActionEntry{wearing(Costume::Picnic), u"お弁当を食べる", 2, kOutOfDoors, u"ho02660.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"いただきまーすっ！　お外で食べると　おいしいね♪", 2, 22, Tone::Eating}),
     Change{2, 0, 1, 2}},
    ActionEntry{wearing(Costume::Picnic), u"となりにすわる", 3, kAtHome, u"ho02641.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 36 レインコート
    ActionEntry{wearing(Costume::Raincoat), u"そでをひっぱる", 0, kAtHome, u"ho01820.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"わわっ、レインコート、　ぬれてるから　つめたいよ？", 10, kNoClip, Tone::Troubled}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Raincoat), u"すわる", 0, kAtHome, u"ho01840.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"雨やどり・・・　雨の音って　なんだか落ち着くね", 5, 11, Tone::Calm}),
     kSit},
    ActionEntry{wearing(Costume::Raincoat), u"雨のおさんぽ", 1, kAtHome, u"ho01860.vzp", Pose::OutOfDoors, 1,
     lines({u"いってきまーすっ！　雨のおさんぽ、　いっしょに行こっ！", 12, 51, Tone::Leaving}),
     kGoOut},
    ActionEntry{wearing(Costume::Raincoat), u"水たまりジャンプ", 1, kOutOfDoors, u"ho01861.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"えいっ、ジャンプ！　わわっ、しぶきが　とんじゃった！", 12, 24, Tone::Playful}),
     kOut},
    ActionEntry{wearing(Costume::Raincoat), u"となりにすわる", 3, kAtHome, u"ho01840.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 37 お昼寝
    ActionEntry{wearing(Costume::Nap), u"そでをひっぱる", 0, kAtHome, u"ho01120.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"ん・・・？　そで、ひっぱった？　えへへ、ねぼけてた", 16, 26, Tone::Shy}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Nap), u"おひるね", 0, kAtHome, u"ho01180.vzp", Pose::Asleep, kKeepOutdoor,
     lines({u"すー・・・すー・・・　むにゃ・・・　たまごやき・・・", 20, kNoClip, Tone::Sleepy}),
     kNap},
    ActionEntry{wearing(Costume::Nap), u"のびをする", 1, kAtHome, u"ho01150.vzp", Pose::Active, kKeepOutdoor,
     lines({u"ふわぁ～・・・ん～っ！　よく寝た～！", 12, 11, Tone::Cheerful}),
     kActive},
    ActionEntry{wearing(Costume::Nap), u"となりにすわる", 3, kAtHome, u"ho01141.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // 38 読書
    ActionEntry{wearing(Costume::Reading), u"そでをひっぱる", 0, kAtHome, u"ho01020.vzp", Pose::Shy, kKeepOutdoor,
     lines({u"もう～、　いいところ　だったのに～", 4, kNoClip, Tone::Cross}),
     kShy, kShyPose},
    ActionEntry{wearing(Costume::Reading), u"本を読む", 0, kAtHome, u"ho01040.vzp", Pose::Sitting, kKeepOutdoor,
     lines({u"しーっ・・・　いま、　いちばんいいところなの", 5, kNoClip, Tone::Calm}),
     kSit},
    ActionEntry{wearing(Costume::Reading), u"うとうとする", 1, kAtHome, u"ho01080.vzp", Pose::Asleep, kKeepOutdoor,
     lines({u"むにゃ・・・　本を読んでたら　ねむくなっちゃった・・・", 20, kNoClip, Tone::Sleepy}),
     kNap},
    ActionEntry{wearing(Costume::Reading), u"本を返しに行く", 2, kAtHome, u"ho01060.vzp", Pose::OutOfDoors, 1,
     lines({u"いってきまーすっ！　図書館まで　いっしょに行こうね", 5, 51, Tone::Leaving}),
     kGoOut},
    ActionEntry{wearing(Costume::Reading), u"新しい本をさがす", 2, kOutOfDoors, u"ho01060.vzp", Pose::OutOfDoors, kKeepOutdoor,
     lines({u"わあっ、新刊コーナー！　どれにしようか　まよっちゃうね", 27, 32, Tone::Cheerful}),
     kOut},
    ActionEntry{wearing(Costume::Reading), u"となりにすわる", 3, kAtHome, u"ho01041.vzp", Pose::Sitting, kKeepOutdoor,
     lines(kSitBeside),
     kBeside},

    // Every costume: back to her usual pose, a photo once you are close, and
    // home again while out of doors.
    ActionEntry{kEveryCostume, kUsualPoseLabel, 0, kAtHome, u"", kOwnScene, kKeepOutdoor,
     lines({u"うん、わかったっ！　いつものわたしに　もどるね", 12, 2, Tone::Agreeing}),
     Change{1, 0, 0, 0}},
    ActionEntry{kEveryCostume, kPhotoLabel, 5, kAtHome, u"", kOwnScene, kKeepOutdoor,
     lines({u"はいっ、ぽーず！　えへへ、　かわいくとれた？", 27, 4, Tone::Posing},
           {u"いっしょに　とろうよ！　はいっ、ぽーず！", 16, 4, Tone::Posing}),
     Change{2, 0, 1, 0}},
    ActionEntry{kEveryCostume, kGoHomeLabel, 0, kOutOfDoors, u"", kOwnScene, 0,
     lines({u"ただいまーっ！　やっぱり　おうちが落ち着くね", 2, 52, Tone::Home},
           {u"たのしかったね！　また、いっしょに行こうね", 12, 54, Tone::Cheerful}),
     Change{1, 0, 0, 3}},
};
// clang-format on

// ---- reading the table (action_entries.cpp) -----------------------------------

// Where she is and what she is doing, as far as the menu cares.
struct Whereabouts {
    int outdoor = 0;       // 0 home, 1 out
    int scene = 0;         // her pose; asleep (8) she is only woken
    QStringView outing;    // out of doors: the label of the row that took her out
    bool evening = true;   // the evening or the night: the rows of the dark hours are offered
};
// The rows offered only in the evening and at night.
inline constexpr QStringView kEveningLabels[] = {u"夜風にあたる"};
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

using say_checks::same;
using say_checks::saysAreValid;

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
    for (int c = 1; c <= kCostumeCount; ++c) {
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
    // clang-format off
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
    // clang-format on
    for (const ActionEntry& e : kActionEntries) {
        for (QStringView other : others)
            if (same(e.label, other))
                return false;
        for (const SpecialEntry& special : kSpecialEntries)
            if (same(e.label, special.label))
                return false;
    }
    return true;
}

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
        if (!own && e.scene != Pose::Shy && e.scene != Pose::Sitting && e.scene != Pose::Active &&
            e.scene != Pose::OutOfDoors && e.scene != Pose::Asleep)
            return false;
        if (e.shy && (e.scene != Pose::Shy || e.level != 0 || e.outOfDoors))
            return false;
        if (e.outdoor == 1 && (e.outOfDoors || e.scene != Pose::OutOfDoors))
            return false;
        if (e.outOfDoors && e.scene != Pose::OutOfDoors && e.outdoor != 0)
            return false;
        if (e.outdoor == 0 && !e.outOfDoors)
            return false;
        if (e.scene == Pose::OutOfDoors && !e.outOfDoors && e.outdoor != 1)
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
    return reachesAtStart(Costume::SailorUniform, Pose::Shy, false) &&
           reachesAtStart(Costume::SailorUniform, Pose::Sitting, false) &&
           reachesAtStart(Costume::SailorUniform, Pose::OutOfDoors, true) &&
           reachesAtStart(Costume::GymClothes, Pose::Active, false) &&
           reachesAtStart(Costume::Cardigan, Pose::Asleep, false);
}

// Every out-of-doors row of a costume belongs to exactly one place: one
// label of the rows that go out shares a costume with it.
constexpr bool everyOutingHasOnePlace()
{
    for (const ActionEntry& o : kActionEntries) {
        if (!o.outOfDoors || o.costumes == kEveryCostume)
            continue;
        // An index, not a pointer: the sanitizers' checks make a pointer
        // test no constant expression.
        int place = -1;
        for (int i = 0; i < static_cast<int>(kActionEntries.size()); ++i) {
            const ActionEntry& g = kActionEntries[static_cast<size_t>(i)];
            if (g.outdoor != 1 || (g.costumes & o.costumes) == 0)
                continue;
            if (place >= 0 && !same(kActionEntries[static_cast<size_t>(place)].label, g.label))
                return false;
            place = i;
        }
        if (place < 0)
            return false;
    }
    return true;
}

}   // namespace action_checks

static_assert(action_checks::everyCostumeHasItsOwnRows());
static_assert(action_checks::labelsAreUnambiguous());
static_assert(action_checks::labelsAreOurOwn());
static_assert(action_checks::rowsAreWellFormed());
static_assert(action_checks::freshStartReachesEveryPose());
static_assert(action_checks::everyOutingHasOnePlace());

}   // namespace mirel::content
