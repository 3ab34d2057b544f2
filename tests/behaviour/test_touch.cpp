// Touches on her view: where a touch counts, the head, the waist of two
// outfits, the protest at a touch too many, the short wait afterwards and the
// hand cursors.

#include "behaviour/touch_fixture.h"
#include "content/action_entries.h"
#include "content/menu_labels.h"
#include "content/touch_lines.h"
#include "content/wardrobe_lookup.h"
#include "forms/form1.h"
#include "forms/state_dump.h"
#include "platform/form_view.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mirel;
using test::Params;
namespace {
// s(), f() and clips() used below come from TouchFixture, as do its starting parameters.
class Touches : public test::TouchFixture {};
}   // namespace

// Long shot (shotmode 0), bust-up (2) and a friend visit (scene 9) are the cases where a touch is
// ignored.
TEST_F(Touches, OutsideTheMiddleShotOrDuringAVisitOnlyCursorAndMenuModeChange)
{
    struct Case {
        const char* name;
        int shotmode;
        int scene;
    };
    for (const Case c : {Case{"long shot", 0, 0}, Case{"bust-up", 2, 0}, Case{"friend visit", 1, 9}}) {
        SCOPED_TRACE(c.name);
        s().shotmode = static_cast<byte>(c.shotmode);
        s().scene = static_cast<int16>(c.scene);
        s().menumode = 2;
        f().Timer1.setInterval(8000);
        // A dump of the whole program, with menumode switched from 2 to 1, is what the program
        // must equal after the press. This proves that menumode is the only change and that Timer1
        // keeps its 8000 interval.
        QJsonObject before = dumpProgram(game.program());
        QJsonObject beforeState = before["state"].toObject();
        beforeState["menumode"] = 1;
        before["state"] = beforeState;

        // The press lands in the head region, so ignoring it is down to the mode or scene and not
        // to a miss.
        f().Picture2_mousedown(kLeftButton, 100, 50);

        EXPECT_EQ(dumpProgram(game.program()), before);
        EXPECT_EQ(f().Picture2.mouseIcon, "yubi2.cur") << "the pressed hand stays until a touch counts";
        EXPECT_TRUE(game.device("Form1.MMControl2").takeLog().isEmpty());
    }
}

// Baseline head touch: mood changes by -4, hvalue by +1 and affection by +2. The fixture's
// parameters are read first so the check stays relative to them.
TEST_F(Touches, HeadAtMood50)
{
    const Params before = test::paramsOf(s());
    f().Picture2_mousedown(kLeftButton, 100, 50);
    EXPECT_EQ(s().linetext, content::kTouchHeadLine);
    EXPECT_EQ(s().faceno, 15);
    EXPECT_EQ(clips(), QStringList{"mirel08.wav"}) << "the ordinary touch's clip stays";
    EXPECT_EQ(test::paramsOf(s()), expected(before, -4, +1, +2));
    // The caption only has to begin with the line, so anything after it is allowed.
    EXPECT_EQ(f().Label1.caption.left(s().linetext.size()), s().linetext);
    EXPECT_EQ(s().menumode, 1);
    EXPECT_EQ(f().Picture2.mouseIcon, "yubi.cur");
    // The short wait after a counted touch: Timer1 is enabled again with a 2000 ms interval.
    EXPECT_TRUE(f().Timer1.enabled());
    EXPECT_EQ(f().Timer1.interval(), 2000);
}

// The press point plus the view offset must land in x 50..180 and y 0..150, both ends included.
// Examples: offset -50 takes x 231 to 181, outside; offset +50 takes x 0 to 50, inside; offset y
// 100 puts y 50 at 150, inside, and y 51 at 151, outside.
TEST_F(Touches, HeadRegionIsClosedAndFollowsTheScrollOffsets)
{
    struct Case {
        int viewx, viewy, x, y;
        bool head;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, 50, 0, true},      {0, 0, 180, 150, true},  {0, 0, 49, 10, false},  {0, 0, 181, 10, false},
        {0, 0, 100, 151, false},  {-50, 0, 100, 10, true}, {-50, 0, 231, 10, false}, {50, 0, 0, 10, true},
        {0, 100, 60, 50, true},   {0, 100, 60, 51, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view offset " << c.viewx << "," << c.viewy << " press " << c.x << ","
                                        << c.y);
        // The line is cleared on each pass, because a complaint left on screen would turn the next
        // touch into the second touch in a row.
        s().linetext.clear();
        s().mood = 50;
        s().viewx = static_cast<int16>(c.viewx);
        s().viewy = static_cast<int16>(c.viewy);
        f().Picture2_mousedown(kLeftButton, c.x, c.y);
        EXPECT_EQ(s().linetext, c.head ? content::kTouchHeadLine : content::kTouchComplaintLine);
        EXPECT_EQ(s().faceno, c.head ? 15 : 26);
    }
}

// Mood 12 minus 2 lands at 10, and at that value the touch's hvalue point is taken back.
TEST_F(Touches, OutsideAllRegionsAtMood12TakesTheTouchBack)
{
    s().mood = 12;
    const Params before = test::paramsOf(s());
    f().Picture2_mousedown(kLeftButton, 200, 300);
    EXPECT_EQ(s().linetext, content::kTouchComplaintLine);
    EXPECT_EQ(s().faceno, 26);
    EXPECT_EQ(clips(), QStringList{"mirel08.wav"});
    EXPECT_EQ(test::paramsOf(s()), expected(before, -2, 0, 0)) << "mood 10: the hvalue point is taken back";
}

// Mood 13 minus 2 ends at 11, above the take-back bound, so hvalue keeps its +1.
TEST_F(Touches, OutsideAllRegionsAtMood13KeepsTheHvaluePoint)
{
    s().mood = 13;
    const Params before = test::paramsOf(s());
    f().Picture2_mousedown(kLeftButton, 200, 300);
    EXPECT_EQ(test::paramsOf(s()), expected(before, -2, +1, 0));
}

TEST_F(Touches, TwoTouchesInARowMakeHerCross)
{
    f().Picture2_mousedown(kLeftButton, 200, 300);
    ASSERT_EQ(s().linetext, content::kTouchComplaintLine);
    s().mood = 40;   // what the platonic edition's para would have pinned away
    // The clips are read once here, so the later check covers only the second touch.
    clips();
    const Params before = test::paramsOf(s());

    // A second touch while the complaint line is still showing makes her cross even when it hits
    // the head. It costs 5 mood, uses face 4 and plays mirel18.
    f().Picture2_mousedown(kLeftButton, 100, 50);   // even on the head

    EXPECT_EQ(s().linetext, "いいかげんにしてよっ！！");
    EXPECT_EQ(s().faceno, 4);
    EXPECT_EQ(clips(), QStringList{"mirel18.wav"});
    EXPECT_EQ(test::paramsOf(s()), expected(before, -5, 0, 0));
    EXPECT_EQ(f().Timer1.interval(), 2000);
}

// Mood at or below 10 gives the cross reply with no complaint before it and on the head, even
// though the line on screen is an unrelated one.
TEST_F(Touches, AnyTouchAtMood10OrLessIsOneTooMany)
{
    s().mood = 10;
    s().linetext = "ほかのセリフ";
    f().Picture2_mousedown(kLeftButton, 100, 50);
    EXPECT_EQ(s().linetext, "いいかげんにしてよっ！！");
    EXPECT_EQ(s().faceno, 4);
}

TEST_F(Touches, InAPoseSheProtests)
{
    struct Case {
        int scene;
        bool protest;
    };
    // Scenes 1, 3 and 6 give the in-pose protest with face 8, and mirel05 follows the usual
    // mirel08. Scenes 7 and 0 give the ordinary complaint.
    for (const Case c : {Case{1, true}, Case{3, true}, Case{6, true}, Case{7, false}, Case{0, false}}) {
        SCOPED_TRACE(c.scene);
        s().linetext.clear();
        s().mood = 50;
        s().scene = static_cast<int16>(c.scene);
        clips();
        f().Picture2_mousedown(kLeftButton, 200, 300);
        EXPECT_EQ(s().linetext, c.protest ? content::kTouchInPoseLine : content::kTouchComplaintLine);
        EXPECT_EQ(s().faceno, c.protest ? 8 : 26);
        EXPECT_EQ(clips(), c.protest ? QStringList({"mirel08.wav", "mirel05.wav"}) : QStringList{"mirel08.wav"});
    }
}

// A tug at the sleeve of the winter uniform (T1) and of the cardigan (T2):
// the costume's shy pose goes to the dispatch as if it had been chosen.
// What the dispatch makes of it is the edition's (test_touch_full.cpp,
// test_touch_platonic.cpp).
TEST_F(Touches, TheSleeveOfTwoOutfitsPassesTheirShyPoseToTheDispatch)
{
    for (const int entry : {4, 8}) {
        SCOPED_TRACE(entry);
        const content::ActionEntry* pose = content::shyRow(entry);
        ASSERT_NE(pose, nullptr);
        s().costume = content::wardrobeLabel(entry);
        s().scene = 0;
        s().mood = 50;
        s().linetext.clear();
        // An item is added so the empty list afterwards shows the dispatch ran and closed it.
        f().List1.addItem(QStringLiteral("なにか"));
        clips();

        // The edges follow from the next test: x 84 and 151 miss, and y 471 misses, so the waist
        // region runs from x 85 to 150 and from y 340 to 470.
        f().Picture2_mousedown(kLeftButton, 85, 340);   // the region's corner: X 85, Y 340

        // The touch still gives face 26, and the dispatch moves her into the shy pose, scene 2,
        // with that pose's picture.
        EXPECT_EQ(s().faceno, 26);
        EXPECT_EQ(s().scene, 2);
        EXPECT_EQ(f().Picture1.loadedFile, pose->picture.toString());
        EXPECT_TRUE(f().List1.items.isEmpty()) << "the dispatch ran and closed the list";
        EXPECT_EQ(s().musicloop, 0);
        const QStringList played = clips();
        ASSERT_FALSE(played.isEmpty());
        EXPECT_EQ(played.last(), "mirel08.wav") << "the startled clip is the last";
        EXPECT_EQ(f().Timer1.interval(), 2000);
        EXPECT_EQ(f().Picture2.mouseIcon, "yubi.cur");
    }
}

TEST_F(Touches, OutfitRegionNeedsTheOutfitTheRegionAndPoseZero)
{
    struct Case {
        const char* name;
        int entry;
        int scene;
        int x, y;
    };
    // Each case misses on one condition: the sailor suit (entry 2) has no region, pose 7 is not
    // pose 0, and the others lie one pixel past an edge. In each case the scene stays as it was
    // and the ordinary complaint follows.
    for (const Case c : {Case{"sailor suit", 2, 0, 100, 400}, Case{"winter uniform in pose 7", 4, 7, 100, 400},
                         Case{"left of the waist", 4, 0, 84, 400}, Case{"below the waist", 8, 0, 150, 471},
                         Case{"right of the waist", 8, 0, 151, 470}}) {
        SCOPED_TRACE(c.name);
        s().linetext.clear();
        s().mood = 50;
        s().costume = content::wardrobeLabel(c.entry);
        s().scene = static_cast<int16>(c.scene);
        f().Picture2_mousedown(kLeftButton, c.x, c.y);
        EXPECT_EQ(s().linetext, content::kTouchComplaintLine);
        EXPECT_EQ(s().scene, c.scene);
    }
}

// Pins the content the sleeve test depends on: entry 4 is the winter uniform, and both outfits'
// shy rows lead to scene 2.
TEST(TouchContent, TheWinterUniformIsEntry4AndBothOutfitsHaveAShyPose)
{
    EXPECT_EQ(content::wardrobeLabel(4), "制服（冬服）");
    for (const int entry : {4, 8}) {
        const content::ActionEntry* pose = content::shyRow(entry);
        ASSERT_NE(pose, nullptr);
        EXPECT_EQ(pose->scene, 2);
    }
}

// ---------------------------------------------------------------- cursors

TEST(TouchCursor, TheViewShowsTheBoxCursorWithItsHotspot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The two cursors get distinct hotspots, (10,0) and (10,3), so the hotspot tells which file
    // the widget is showing.
    test::writeCursor(dir.filePath("yubi.cur"), QColor(0, 0, 255), QPoint(10, 0));
    test::writeCursor(dir.filePath("yubi2.cur"), QColor(255, 0, 0), QPoint(10, 3));
    test::GameFixture game(dir.path());
    game.startAndOpenMain();
    FormView view(game.form(), {});
    QWidget* picture = view.childAt(game.form().Picture2.geometry.center());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(picture->cursor().hotSpot(), QPoint(10, 0));

    // With shotmode 0 the touch is ignored, so the pressed hand yubi2.cur, with hotspot (10,3),
    // stays.
    game.state().shotmode = 0;   // an ignored touch keeps the pressed hand
    game.form().Picture2_mousedown(kLeftButton, 10, 10);
    // The view is refreshed before every cursor check, so the widget shows the form's current
    // icon.
    view.refresh();
    EXPECT_EQ(picture->cursor().hotSpot(), QPoint(10, 3));

    // With shotmode 1 the same press counts as a complaint outside the head, which brings back
    // yubi.cur.
    game.state().shotmode = 1;
    game.form().Picture2_mousedown(kLeftButton, 10, 10);
    view.refresh();
    EXPECT_EQ(picture->cursor().hotSpot(), QPoint(10, 0));

    // Without a box cursor the window's cursor applies; without either, the arrow.
    game.form().Picture2.mouseIcon.clear();
    // With the box's icon cleared, the window's cursor file decides the widget's cursor.
    game.form().cursorFile = QStringLiteral("yubi2.cur");
    view.refresh();
    EXPECT_EQ(picture->cursor().hotSpot(), QPoint(10, 3));
    game.form().cursorFile.clear();
    view.refresh();
    EXPECT_EQ(picture->cursor().shape(), Qt::ArrowCursor);
}
