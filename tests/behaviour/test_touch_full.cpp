// The full edition's touches: a tug at the sleeve runs the shy pose's row,
// and her hand, shoulder, hair clip and hat answer by pose and draw.

#include "behaviour/touch_fixture.h"
#include "content/sound_tables.h"
#include "content/touch_lines.h"
#include "content/touch_regions.h"
#include "content/wardrobe_lookup.h"

using namespace mirel;
using test::Params;
namespace {
class TouchesFull : public test::TouchFixture {};
} // namespace

TEST_F(TouchesFull, TheSleeveRunsTheShyPoseRowThenSheIsStartled)
{
    const content::ActionEntry* pose = content::shyRow(4);
    ASSERT_NE(pose, nullptr);
    ASSERT_EQ(pose->sayCount(), 1);
    s().costume = content::wardrobeLabel(4);
    s().scene = 0;
    const Params before = test::paramsOf(s());

    f().Picture2_mousedown(kLeftButton, 85, 340);

    const content::Say& said = pose->says[0];
    EXPECT_EQ(s().linetext, said.line);
    EXPECT_EQ(clips(), QStringList({content::voiceFile(said.voice, true), "mirel08.wav"}));
    // The dispatch's para ran on the row's turn (its pose, face and change),
    // then the touch's own changes and para again.
    GameState atDispatch = s();
    atDispatch.faceno = static_cast<byte>(said.face);
    const Params afterDispatch =
        test::afterPara(atDispatch,
                        {before.mood + pose->change.mood, before.hvalue + pose->change.hvalue,
                         before.affection + pose->change.affection, before.power + pose->change.power},
                        now);
    EXPECT_EQ(test::paramsOf(s()), expected(afterDispatch, -2, +1, 0));
}

// Each further region, pressed at its centre, in each of the three moods of
// pose: at ease, in a pose, asleep. r is 2 at this test's second.
TEST_F(TouchesFull, FurtherRegionsAnswerByPoseAndDraw)
{
    const int r = 2;
    struct Pose {
        const char* name;
        int scene;
    };
    for (const content::TouchRegion& region : content::kTouchRegions) {
        for (const Pose pose : {Pose{"at ease", 0}, Pose{"at ease, other colour", 7}, Pose{"sitting", 4},
                                Pose{"asleep", 8}}) {
            SCOPED_TRACE(testing::Message() << region.name.toString().toStdString() << ", " << pose.name);
            s().costume = content::wardrobeLabel(1);   // the yukata has an ornament in her hair
            s().scene = static_cast<int16>(pose.scene);
            s().viewx = 0;
            s().viewy = 0;
            s().mood = 50;
            s().linetext.clear();
            clips();
            const Params before = test::paramsOf(s());

            f().Picture2_mousedown(kLeftButton, (region.left + region.right) / 2, (region.top + region.bottom) / 2);

            const content::Say& said = pose.scene == 8   ? region.asleep
                                       : pose.scene == 4 ? region.inPose[r - 1]
                                                         : region.atEase[r - 1];
            EXPECT_EQ(s().linetext, said.line);
            EXPECT_EQ(s().faceno, said.face);
            const QString clip = said.voice == content::kNoVoice
                                     ? QStringLiteral("mirel05.wav")   // the protest in a pose stays
                                     : content::voiceFile(said.voice, true);
            ASSERT_NE(said.voice, content::kNoVoice) << "her answer has a clip, or the protest's would play under it";
            EXPECT_EQ(clips().last(), clip);
            const content::Change change = pose.scene == 8 ? content::kAsleepTouch : region.change;
            EXPECT_EQ(test::paramsOf(s()), expected(before, change.mood - 2, change.hvalue + 1, change.power));
            if (pose.scene == 8)
                EXPECT_LE(test::paramsOf(s()).hvalue, before.hvalue) << "touching her asleep gains nothing";
        }
    }
}

TEST_F(TouchesFull, TheHatAnswersOnlyWhereTheCostumeHasOne)
{
    const content::TouchRegion& hat = content::kTouchRegions.back();
    ASSERT_FALSE(content::wears(hat.costumes, 2));
    s().costume = content::wardrobeLabel(2);
    s().viewx = 0;
    s().viewy = 0;
    f().Picture2_mousedown(kLeftButton, (hat.left + hat.right) / 2, (hat.top + hat.bottom) / 2);
    EXPECT_EQ(s().linetext, content::kTouchComplaintLine);
}
