#pragma once
// The wardrobe: every costume's menu label, body picture, pose code,
// traits and further pictures, in the order of the full edition's wardrobe
// menu (entry numbers 1..kCostumeCount). A new costume is a row here and a
// name in `Costume`; what the rules know of a single costume is a column.

#include "content/poses.h"

#include <QStringView>
#include <array>
#include <cstddef>
#include <span>

namespace mirel::content {

// Wardrobe entry numbers by name: `Costume::Yukata` is entry 1. An entry
// number is a plain int; 0 is no costume of the wardrobe (a friend's visit).
// A switch over `Costume::Id` without a default names a new costume whose
// case is missing.
struct Costume {
    enum Id : int {
        None = 0,
        Yukata = 1,
        SailorUniform,
        SailorUniformIndoors,
        WinterUniform,
        GymClothes,
        GymClothesOutdoors,
        TennisWear,
        Cardigan,
        Hoodie,
        TankTopAndShorts,
        Jeans,
        OnePiece,
        Apron,
        LeggingsAndSweater,
        Culottes,
        Tracksuit,
        RollerBlades,
        Blouse,
        Knit,
        Cheerleader,
        MagicalGirl,
        SantaSuit,
        DinerUniform,
        Pajamas,
        ShrineMaiden,
        Fantasy,
        CatEars,
        MaidOutfit,
        Kimono,
        ChineseDress,
        Exotic,
        Dress,
        Coat,
        Ms06,
        Picnic,
        Raincoat,
        Nap,
        Reading,
    };
};

// What a costume is, as far as her rules care.
enum CostumeTrait : unsigned {
    kLightOutfit = 1u << 0,     // light or playful: out of her usual pose in it she is a little shy
    kOddOutfit = 1u << 1,       // out of the ordinary: she may say it feels odd to wear
    kEndsVisit = 1u << 2,       // her school uniforms: changing into one sends a visiting friend home
    kShyAtHerSide = 1u << 3,    // a tap at her side, at ease, puts her in the costume's shy pose
    kTellsFortunes = 1u << 4,   // the talk menu offers her fortune-telling in it
    kPlays = 1u << 5,           // sportswear: the talk menu offers to play
    kReadyToGoOut = 1u << 6,    // at ease in it she is ready for the dog walk and the lunch
    kPhotoSession = 1u << 7,    // its action menu opens the photo session (full edition)
};

// A picture of a costume beside its twin in the costume's other colour.
struct ColourTwin {
    QStringView dress, variant;
};

// The one-piece dress in its other colour, its own picture first: standing,
// shy, sitting, the twirl, out in town and home again.
inline constexpr QStringView kColourVariantPicture = u"ho00601.vzp";
inline constexpr ColourTwin kOnePieceTwins[] = {
    {u"ho006.vzp", kColourVariantPicture}, {u"ho00620.vzp", u"ho00621.vzp"}, {u"ho00640.vzp", u"ho00641.vzp"},
    {u"ho00650.vzp", u"ho00651.vzp"},      {u"ho00660.vzp", u"ho00661.vzp"}, {u"ho00690.vzp", u"ho00691.vzp"},
};

// Pictures of a costume beyond its own, where it has them.
struct CostumePictures {
    // Home again: a costume that goes out and whose own picture is out of
    // doors comes home to a picture of her in her room.
    QStringView home = {};
    // The photo: a costume whose own picture is a pose of its rows (the
    // roller blades' skating) takes it in a picture of its own.
    QStringView photo = {};
    // Its pictures beside their twins in its other colour, its own first:
    // the action menu offers the other colour.
    std::span<const ColourTwin> colourTwins = {};
};

struct WardrobeEntry {
    int number;
    const char16_t* label;
    const char* picture;
    int scene;             // her pose code in it
    unsigned traits = 0;   // CostumeTrait flags
    CostumePictures pictures = {};

    constexpr bool is(CostumeTrait trait) const { return (traits & trait) != 0; }
};

inline constexpr std::array kWardrobe = {
    WardrobeEntry{Costume::Yukata, u"浴衣", "ho012.vzp", Pose::Sitting, 0, {.home = u"ho01290.vzp"}},
    WardrobeEntry{
        Costume::SailorUniform, u"セーラー服", "ho001.vzp", Pose::AtEase, kEndsVisit, {.home = u"ho00190.vzp"}},
    WardrobeEntry{Costume::SailorUniformIndoors, u"セーラー服 (部屋)", "ho101.vzp", Pose::AtEase},
    WardrobeEntry{Costume::WinterUniform,
                  u"制服（冬服）",
                  "ho000.vzp",
                  Pose::AtEase,
                  kEndsVisit | kShyAtHerSide,
                  {.home = u"ho00090.vzp"}},
    WardrobeEntry{Costume::GymClothes, u"体操服", "ho002.vzp", Pose::AtEase, kPlays, {.home = u"ho00290.vzp"}},
    WardrobeEntry{
        Costume::GymClothesOutdoors, u"体操服（野外）", "ho00206.vzp", Pose::AtEase, kPlays, {.home = u"ho00290.vzp"}},
    WardrobeEntry{Costume::TennisWear, u"テニスウェア", "ho003.vzp", Pose::Playful},
    WardrobeEntry{Costume::Cardigan, u"カーディガン", "ho022.vzp", Pose::AtEase, kShyAtHerSide | kPhotoSession},
    WardrobeEntry{Costume::Hoodie, u"パーカー", "ho034.vzp", Pose::AtEase, 0, {.home = u"ho03490.vzp"}},
    WardrobeEntry{Costume::TankTopAndShorts, u"タンクトップと半ズボン", "ho004.vzp", Pose::AtEase},
    WardrobeEntry{Costume::Jeans, u"ジーンズ", "ho032.vzp", Pose::AtEase, 0, {.home = u"ho03290.vzp"}},
    WardrobeEntry{Costume::OnePiece,
                  u"ワンピース",
                  "ho006.vzp",
                  Pose::Graceful,
                  0,
                  {.home = u"ho00690.vzp", .colourTwins = kOnePieceTwins}},
    WardrobeEntry{Costume::Apron, u"エプロン", "ho009.vzp", Pose::AtEase, kLightOutfit},
    WardrobeEntry{Costume::LeggingsAndSweater, u"スパッツとセーター", "ho008.vzp", Pose::AtEase, kLightOutfit},
    WardrobeEntry{Costume::Culottes, u"キュロット", "ho007.vzp", Pose::AtEase, kLightOutfit, {.home = u"ho00790.vzp"}},
    WardrobeEntry{
        Costume::Tracksuit, u"ジャージ", "ho013.vzp", Pose::AtEase, kPlays | kReadyToGoOut, {.home = u"ho01390.vzp"}},
    WardrobeEntry{Costume::RollerBlades,
                  u"ローラーブレード",
                  "ho014.vzp",
                  Pose::Lively,
                  kLightOutfit | kOddOutfit,
                  {.home = u"ho01490.vzp", .photo = u"ho01470.vzp"}},
    WardrobeEntry{Costume::Blouse, u"ブラウス", "ho015.vzp", Pose::Graceful},
    WardrobeEntry{Costume::Knit, u"ニット", "ho024.vzp", Pose::AtEase},
    WardrobeEntry{Costume::Cheerleader, u"チアガール", "ho005.vzp", Pose::Playful},
    WardrobeEntry{Costume::MagicalGirl, u"魔法少女", "ho017.vzp", Pose::Playful, kOddOutfit},
    WardrobeEntry{Costume::SantaSuit, u"サンタ服", "ho016.vzp", Pose::Lively, kOddOutfit, {.home = u"ho01690.vzp"}},
    WardrobeEntry{Costume::DinerUniform, u"ファミレス", "ho019.vzp", Pose::AtEase},
    WardrobeEntry{Costume::Pajamas, u"パジャマ", "ho021.vzp", Pose::AtEase},
    WardrobeEntry{Costume::ShrineMaiden, u"巫女", "ho028.vzp", Pose::AtEase, kTellsFortunes},
    WardrobeEntry{Costume::Fantasy, u"ファンタジー", "ho029.vzp", Pose::AtEase, kOddOutfit, {.home = u"ho02990.vzp"}},
    WardrobeEntry{Costume::CatEars, u"ねこみみ", "ho023.vzp", Pose::Playful,
                  kLightOutfit | kOddOutfit | kTellsFortunes},
    WardrobeEntry{Costume::MaidOutfit, u"メイド服", "ho030.vzp", Pose::AtEase},
    WardrobeEntry{Costume::Kimono, u"着物", "ho031.vzp", Pose::Graceful, 0, {.home = u"ho03190.vzp"}},
    WardrobeEntry{Costume::ChineseDress, u"チャイナ服", "ho027.vzp", Pose::AtEase},
    WardrobeEntry{Costume::Exotic, u"エキゾチック", "ho025.vzp", Pose::Playful,
                  kLightOutfit | kOddOutfit | kTellsFortunes},
    WardrobeEntry{Costume::Dress, u"ドレス", "ho020.vzp", Pose::Graceful},
    WardrobeEntry{Costume::Coat, u"コート", "ho033.vzp", Pose::AtEase, 0, {.home = u"ho03390.vzp"}},
    WardrobeEntry{Costume::Ms06, u"ＭＳ０６", "ho035.vzp", Pose::AtEase, kOddOutfit},
    WardrobeEntry{Costume::Picnic, u"ピクニック", "ho026.vzp", Pose::Shy, 0, {.home = u"ho02690.vzp"}},
    WardrobeEntry{Costume::Raincoat, u"レインコート", "ho018.vzp", Pose::Lively, 0, {.home = u"ho01890.vzp"}},
    WardrobeEntry{Costume::Nap, u"お昼寝", "ho011.vzp", Pose::Shy},
    WardrobeEntry{Costume::Reading, u"読書", "ho010.vzp", Pose::Shy, 0, {.home = u"ho01090.vzp"}},
};

inline constexpr int kCostumeCount = static_cast<int>(kWardrobe.size());

// Every costume's pictures beside their twins in its other colour.
inline constexpr auto kColourTwins = [] {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (const WardrobeEntry& entry : kWardrobe)
            n += entry.pictures.colourTwins.size();
        return n;
    }();
    std::array<ColourTwin, count> all{};
    std::size_t i = 0;
    for (const WardrobeEntry& entry : kWardrobe)
        for (const ColourTwin& twin : entry.pictures.colourTwins)
            all[i++] = twin;
    return all;
}();

namespace wardrobe_checks {

// Row n is entry n, and every entry has a name.
constexpr bool numberedInOrder()
{
    for (int i = 0; i < kCostumeCount; ++i)
        if (kWardrobe[static_cast<std::size_t>(i)].number != i + 1)
            return false;
    return kWardrobe.back().number == Costume::Reading;
}

// A costume in two colours pairs its own picture first.
constexpr bool twinsStartAtTheOwnPicture()
{
    for (const WardrobeEntry& entry : kWardrobe) {
        if (entry.pictures.colourTwins.empty())
            continue;
        const QStringView dress = entry.pictures.colourTwins.front().dress;
        std::size_t i = 0;
        for (; entry.picture[i] != 0; ++i)
            if (i >= static_cast<std::size_t>(dress.size()) ||
                dress[i].unicode() != static_cast<char16_t>(entry.picture[i]))
                return false;
        if (i != static_cast<std::size_t>(dress.size()))
            return false;
    }
    return true;
}

}   // namespace wardrobe_checks

static_assert(wardrobe_checks::numberedInOrder());
static_assert(wardrobe_checks::twinsStartAtTheOwnPicture());

}   // namespace mirel::content
