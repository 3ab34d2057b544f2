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
}   // namespace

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

// Her features, pressed where the art drew them, get the ordinary touch, or
// the head's answer where they lie on the head.
TEST_F(TouchesPlatonic, HerHandAndShoulderHaveNoAnswerOfTheirOwn)
{
    const TouchRect head{50, 180, 0, 150};
    s().costume = content::wardrobeLabel(1);
    for (const content::FigurePlaces& places : content::allFigurePlaces()) {
        if (places.headwear.empty())
            continue;   // one picture with every feature is enough
        showPicture(places.picture);
        for (const content::TouchRegion& region : content::kTouchRegions) {
            SCOPED_TRACE(region.name.toString().toStdString());
            if (places.of(region.feature).empty())
                continue;
            const content::PicturePoint p = places.of(region.feature)[0].centre();
            s().linetext.clear();
            s().mood = 50;
            ASSERT_TRUE(pressOn(p, 0, 0));
            EXPECT_EQ(s().linetext,
                      head.contains(touchPoint(p)) ? content::kTouchHeadLine : content::kTouchComplaintLine);
        }
        break;
    }
}
