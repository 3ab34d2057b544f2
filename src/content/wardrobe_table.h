#pragma once
// The wardrobe: every costume's menu label, body picture, pose code and
// traits, in the order of the full edition's wardrobe menu (entry numbers
// 1..kCostumeCount). A new costume is a row here and a name in `Costume`.

#include "content/poses.h"

#include <array>
#include <cstddef>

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
    kLightOutfit = 1u << 0,   // light or playful: out of her usual pose in it she is a little shy
    kOddOutfit = 1u << 1,     // out of the ordinary: she may say it feels odd to wear
    kEndsVisit = 1u << 2,     // her school uniforms: changing into one sends a visiting friend home
};

struct WardrobeEntry {
    int number;
    const char16_t* label;
    const char* picture;
    int scene;             // her pose code in it
    unsigned traits = 0;   // CostumeTrait flags

    constexpr bool is(CostumeTrait trait) const { return (traits & trait) != 0; }
};

inline constexpr std::array kWardrobe = {
    WardrobeEntry{Costume::Yukata, u"浴衣", "ho012.vzp", Pose::Sitting},
    WardrobeEntry{Costume::SailorUniform, u"セーラー服", "ho001.vzp", Pose::AtEase, kEndsVisit},
    WardrobeEntry{Costume::SailorUniformIndoors, u"セーラー服 (部屋)", "ho101.vzp", Pose::AtEase},
    WardrobeEntry{Costume::WinterUniform, u"制服（冬服）", "ho000.vzp", Pose::AtEase, kEndsVisit},
    WardrobeEntry{Costume::GymClothes, u"体操服", "ho002.vzp", Pose::AtEase},
    WardrobeEntry{Costume::GymClothesOutdoors, u"体操服（野外）", "ho00206.vzp", Pose::AtEase},
    WardrobeEntry{Costume::TennisWear, u"テニスウェア", "ho003.vzp", Pose::Playful},
    WardrobeEntry{Costume::Cardigan, u"カーディガン", "ho022.vzp", Pose::AtEase},
    WardrobeEntry{Costume::Hoodie, u"パーカー", "ho034.vzp", Pose::AtEase},
    WardrobeEntry{Costume::TankTopAndShorts, u"タンクトップと半ズボン", "ho004.vzp", Pose::AtEase},
    WardrobeEntry{Costume::Jeans, u"ジーンズ", "ho032.vzp", Pose::AtEase},
    WardrobeEntry{Costume::OnePiece, u"ワンピース", "ho006.vzp", Pose::Graceful},
    WardrobeEntry{Costume::Apron, u"エプロン", "ho009.vzp", Pose::AtEase, kLightOutfit},
    WardrobeEntry{Costume::LeggingsAndSweater, u"スパッツとセーター", "ho008.vzp", Pose::AtEase, kLightOutfit},
    WardrobeEntry{Costume::Culottes, u"キュロット", "ho007.vzp", Pose::AtEase, kLightOutfit},
    WardrobeEntry{Costume::Tracksuit, u"ジャージ", "ho013.vzp", Pose::AtEase},
    WardrobeEntry{Costume::RollerBlades, u"ローラーブレード", "ho014.vzp", Pose::Lively, kLightOutfit | kOddOutfit},
    WardrobeEntry{Costume::Blouse, u"ブラウス", "ho015.vzp", Pose::Graceful},
    WardrobeEntry{Costume::Knit, u"ニット", "ho024.vzp", Pose::AtEase},
    WardrobeEntry{Costume::Cheerleader, u"チアガール", "ho005.vzp", Pose::Playful},
    WardrobeEntry{Costume::MagicalGirl, u"魔法少女", "ho017.vzp", Pose::Playful, kOddOutfit},
    WardrobeEntry{Costume::SantaSuit, u"サンタ服", "ho016.vzp", Pose::Lively, kOddOutfit},
    WardrobeEntry{Costume::DinerUniform, u"ファミレス", "ho019.vzp", Pose::AtEase},
    WardrobeEntry{Costume::Pajamas, u"パジャマ", "ho021.vzp", Pose::AtEase},
    WardrobeEntry{Costume::ShrineMaiden, u"巫女", "ho028.vzp", Pose::AtEase},
    WardrobeEntry{Costume::Fantasy, u"ファンタジー", "ho029.vzp", Pose::AtEase, kOddOutfit},
    WardrobeEntry{Costume::CatEars, u"ねこみみ", "ho023.vzp", Pose::Playful, kLightOutfit | kOddOutfit},
    WardrobeEntry{Costume::MaidOutfit, u"メイド服", "ho030.vzp", Pose::AtEase},
    WardrobeEntry{Costume::Kimono, u"着物", "ho031.vzp", Pose::Graceful},
    WardrobeEntry{Costume::ChineseDress, u"チャイナ服", "ho027.vzp", Pose::AtEase},
    WardrobeEntry{Costume::Exotic, u"エキゾチック", "ho025.vzp", Pose::Playful, kLightOutfit | kOddOutfit},
    WardrobeEntry{Costume::Dress, u"ドレス", "ho020.vzp", Pose::Graceful},
    WardrobeEntry{Costume::Coat, u"コート", "ho033.vzp", Pose::AtEase},
    WardrobeEntry{Costume::Ms06, u"ＭＳ０６", "ho035.vzp", Pose::AtEase, kOddOutfit},
    WardrobeEntry{Costume::Picnic, u"ピクニック", "ho026.vzp", Pose::Shy},
    WardrobeEntry{Costume::Raincoat, u"レインコート", "ho018.vzp", Pose::Lively},
    WardrobeEntry{Costume::Nap, u"お昼寝", "ho011.vzp", Pose::Shy},
    WardrobeEntry{Costume::Reading, u"読書", "ho010.vzp", Pose::Shy},
};

inline constexpr int kCostumeCount = static_cast<int>(kWardrobe.size());

namespace wardrobe_checks {

// Row n is entry n, and every entry has a name.
constexpr bool numberedInOrder()
{
    for (int i = 0; i < kCostumeCount; ++i)
        if (kWardrobe[static_cast<std::size_t>(i)].number != i + 1)
            return false;
    return kWardrobe.back().number == Costume::Reading;
}

}   // namespace wardrobe_checks

static_assert(wardrobe_checks::numberedInOrder());

}   // namespace mirel::content
