// The full edition's action and special menu gates alone, without a window.

#include "content/menu_labels.h"
#include "content/wardrobe_lookup.h"
#include "menus/menu_gates.h"

#include <gtest/gtest.h>

using namespace mirel;
using content::Costume;
using content::Pose;
namespace label = content::label;

namespace {

QStringList groups(int group) { return {QStringLiteral("group %1").arg(group)}; }

// The outings are offered at ease in the tracksuit, or in any costume held
// gracefully; the way back ends the menu during a visit.
TEST(SpecialMenuGates, OutingsNeedTheReadyOutfitOrAGracefulPose)
{
    const QString walk = label::kDogWalk.toString(), lunch = label::kLunch.toString();
    const QStringList rest{"group 1", "group 2", label::kVisitYuzuha.toString(), label::kVisitNanae.toString()};
    const struct {
        int costume, scene;
        bool friendVisiting;
        QStringList entries;
    } cases[] = {
        {Costume::Tracksuit, Pose::AtEase, false, QStringList{walk, lunch} + rest},
        {Costume::Tracksuit, Pose::Lively, false, rest},
        {Costume::Jeans, Pose::AtEase, false, rest},
        {Costume::Jeans, Pose::Graceful, false, QStringList{walk, lunch} + rest},
        {Costume::OnePiece, Pose::Graceful, false, QStringList{walk, lunch} + rest},
        {Costume::None, Pose::Visit, true, {label::kBack.toString()}},
        {Costume::None, Pose::Visit, false, {"group 1", label::kBack.toString()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.costume << " scene " << c.scene);
        GameState s;
        s.costume = c.costume == Costume::None ? QString() : content::wardrobeLabel(c.costume);
        s.scene = static_cast<int16>(c.scene);
        s.mood = 60;
        s.affection = 1;
        EXPECT_EQ(specialMenuEntries(s, c.friendVisiting, groups), c.entries);
    }
}

// The dress's other colour and the cardigan's photo session, from stage 1,
// never while she sleeps; the session only at home.
TEST(ActionMenuGates, TheColourVariantAndThePhotoSessionBelongToTheirCostumes)
{
    for (int costume = Costume::Yukata; costume <= content::kCostumeCount; ++costume) {
        SCOPED_TRACE(costume);
        GameState s;
        s.costume = content::wardrobeLabel(costume);
        s.level = 1;
        EXPECT_EQ(offersColourVariant(s), costume == Costume::OnePiece);
        EXPECT_EQ(offersPhotoSession(s), costume == Costume::Cardigan);
        s.scene = Pose::Asleep;
        EXPECT_FALSE(offersColourVariant(s));
        EXPECT_FALSE(offersPhotoSession(s));
        s.scene = Pose::AtEase;
        s.level = 0;
        EXPECT_FALSE(offersColourVariant(s));
        EXPECT_FALSE(offersPhotoSession(s));
        s.level = 1;
        s.outdoor = 1;
        EXPECT_EQ(offersColourVariant(s), costume == Costume::OnePiece);
        EXPECT_FALSE(offersPhotoSession(s));
    }
}

}   // namespace
