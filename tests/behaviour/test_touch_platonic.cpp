// The platonic edition's touches: a tug at the sleeve shows the shy pose
// with its line (it has no pose rows), and only the head has an answer of
// its own.

#include "behaviour/touch_fixture.h"
#include "content/touch_lines.h"
#include "content/touch_regions.h"
#include "content/wardrobe_lookup.h"

using namespace mirel;
using test::Params;
namespace {
class TouchesPlatonic : public test::TouchFixture {};
} // namespace

TEST_F(TouchesPlatonic, TheSleeveShowsTheShyPoseWithItsLine)
{
    const content::ActionEntry* pose = content::shyRow(8);
    ASSERT_NE(pose, nullptr);
    s().costume = content::wardrobeLabel(8);
    s().scene = 0;
    const GameState atDispatch = s();
    const Params before = test::paramsOf(s());

    f().Picture2_mousedown(kLeftButton, 85, 340);

    EXPECT_EQ(s().linetext, pose->says[0].line);
    EXPECT_EQ(clips(), QStringList{"mirel08.wav"});
    const Params afterDispatch = test::afterPara(atDispatch, before, now);
    EXPECT_EQ(test::paramsOf(s()), expected(afterDispatch, -2, +1, 0));
}

TEST_F(TouchesPlatonic, HerHandAndShoulderHaveNoAnswerOfTheirOwn)
{
    s().viewx = 0;
    s().viewy = 0;
    for (const content::TouchRegion& region : content::kTouchRegions) {
        SCOPED_TRACE(region.name.toString().toStdString());
        s().linetext.clear();
        s().mood = 50;
        s().costume = content::wardrobeLabel(1);
        f().Picture2_mousedown(kLeftButton, (region.left + region.right) / 2, (region.top + region.bottom) / 2);
        EXPECT_EQ(s().linetext, content::kTouchComplaintLine);
    }
}
