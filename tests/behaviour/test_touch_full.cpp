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

// Each further region, pressed at its centre, in each kind of pose: at ease,
// holding a pose, sitting, busy, out of doors, asleep. r is 2 at this
// test's second.
TEST_F(TouchesFull, FurtherRegionsAnswerByPoseAndDraw)
{
    constexpr int r = 2;
    struct Pose {
        const char* name;
        int scene;
        int outdoor;
        const content::Say& (*said)(const content::TouchRegion&);
    };
    using Region = content::TouchRegion;
    const Pose poses[] = {
        {"at ease", 0, 0, [](const Region& t) -> const content::Say& { return t.atEase[r - 1]; }},
        {"at ease, other colour", 7, 0, [](const Region& t) -> const content::Say& { return t.atEase[r - 1]; }},
        {"at ease out of doors", 0, 1, [](const Region& t) -> const content::Say& { return t.atEase[r - 1]; }},
        {"shy", 2, 0, [](const Region& t) -> const content::Say& { return t.inPose[r - 1]; }},
        {"striking a pose", 3, 0, [](const Region& t) -> const content::Say& { return t.inPose[r - 1]; }},
        {"sitting", 4, 0, [](const Region& t) -> const content::Say& { return t.sitting; }},
        {"busy", 5, 0, [](const Region& t) -> const content::Say& { return t.active; }},
        {"on an outing", 6, 1, [](const Region& t) -> const content::Say& { return t.outdoors; }},
        {"sitting out of doors", 4, 1, [](const Region& t) -> const content::Say& { return t.outdoors; }},
        {"asleep", 8, 0, [](const Region& t) -> const content::Say& { return t.asleep; }},
    };
    for (const content::TouchRegion& region : content::kTouchRegions) {
        for (const Pose& pose : poses) {
            SCOPED_TRACE(testing::Message() << region.name.toString().toStdString() << ", " << pose.name);
            s().costume = content::wardrobeLabel(1);   // the yukata has an ornament in her hair
            s().scene = static_cast<int16>(pose.scene);
            s().outdoor = static_cast<byte>(pose.outdoor);
            s().viewx = 0;
            s().viewy = 0;
            s().mood = 50;
            s().linetext.clear();
            clips();
            const Params before = test::paramsOf(s());

            f().Picture2_mousedown(kLeftButton, (region.left + region.right) / 2, (region.top + region.bottom) / 2);

            const content::Say& said = pose.said(region);
            EXPECT_EQ(s().linetext, said.line);
            EXPECT_EQ(s().faceno, said.face);
            const QString clip = said.voice == content::kNoVoice
                                     ? QStringLiteral("mirel05.wav")   // the protest in a pose stays
                                     : content::voiceFile(said.voice, true);
            EXPECT_EQ(clips().last(), clip);
            EXPECT_EQ(test::paramsOf(s()), expected(before, region.change.mood - 2,
                                                    region.change.hvalue + 1, region.change.power));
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
