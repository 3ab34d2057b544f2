// The talk menu's gates alone: what the state offers, without a window.

#include "content/menu_labels.h"
#include "content/wardrobe_lookup.h"
#include "menus/menu_gates.h"

#include <gtest/gtest.h>

using namespace mirel;
using content::Costume;
namespace label = content::label;

namespace {

GameState wearing(int costume, int scene = content::Pose::AtEase)
{
    GameState s;
    s.costume = costume == Costume::None ? QStringLiteral("（友達）") : content::wardrobeLabel(costume);
    s.scene = static_cast<int16>(scene);
    return s;
}

// Her fortune-telling and play come with a few costumes only, in the poses
// that allow them.
TEST(TalkMenuGates, FortuneAndPlayComeWithTheirCostumes)
{
    const QList<int> fortune{Costume::ShrineMaiden, Costume::Exotic, Costume::CatEars};
    const QList<int> play{Costume::GymClothes, Costume::GymClothesOutdoors, Costume::Tracksuit};
    for (int costume = Costume::None; costume <= content::kCostumeCount; ++costume) {
        SCOPED_TRACE(costume);
        const QStringList atEase = talkMenuEntries(wearing(costume), {.fileEntry = QStringLiteral("f（ファイル）")});
        EXPECT_EQ(atEase.contains(label::kFortune.toString()), fortune.contains(costume));
        EXPECT_EQ(atEase.contains(label::kPlay.toString()), play.contains(costume));
        // Sitting she does neither.
        const QStringList sitting = talkMenuEntries(wearing(costume, content::Pose::Sitting), {});
        EXPECT_FALSE(sitting.contains(label::kFortune.toString()));
        EXPECT_FALSE(sitting.contains(label::kPlay.toString()));
    }
    // Lively she still tells fortunes, but does not play.
    const QStringList lively = talkMenuEntries(wearing(Costume::CatEars, content::Pose::Lively), {});
    EXPECT_TRUE(lively.contains(label::kFortune.toString()));
    EXPECT_EQ(talkMenuEntries(wearing(Costume::Tracksuit, content::Pose::Lively), {}), QStringList{});
}

// While a friend visits, the talk menu holds only the friends' talk.
TEST(TalkMenuGates, AVisitOffersOnlyTheFriendsTalk)
{
    const struct {
        bool yuzuha, nanae;
        QStringList entries;
    } cases[] = {
        {false, false, {}},
        {true, false, {label::kTalkYuzuha.toString()}},
        {false, true, {label::kTalkNanae.toString()}},
        {true, true, {label::kTalkYuzuha.toString(), label::kTalkNanae.toString()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries.join(',').toStdString());
        const GameState s = wearing(Costume::None, content::Pose::Visit);
        EXPECT_EQ(talkMenuEntries(s, {.yuzuha = c.yuzuha, .nanae = c.nanae, .secretTalk = true, .fileEntry = "f"}),
                  c.entries);
    }
}

}   // namespace
