// The full edition's touches: a tug at the sleeve runs the shy pose's row,
// and her hand, shoulder, hair clip and hat answer by pose and draw.

#include "behaviour/touch_fixture.h"
#include "content/sound_tables.h"
#include "content/touch_lines.h"
#include "content/touch_regions.h"
#include "content/wardrobe_lookup.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace mirel;
using test::Params;
namespace {
class TouchesFull : public test::TouchFixture {};
}   // namespace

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

namespace {

// The region row that answers a press at picture pixel p of `places`: the
// last one holding it (each region that holds the point speaks in turn).
const content::TouchRegion* answeringRow(const content::FigurePlaces& places, content::PicturePoint p)
{
    const content::TouchRegion* found = nullptr;
    for (const content::TouchRegion& region : content::kTouchRegions)
        if (places.shows(region.feature, p))
            found = &region;
    return found;
}

// A point of the region's feature that no later region covers.
std::optional<content::PicturePoint> answeringPoint(const content::FigurePlaces& places,
                                                    const content::TouchRegion& region)
{
    for (const content::PictureRect& rect : places.of(region.feature))
        for (int y = rect.top; y <= rect.bottom; ++y)
            for (int x = rect.left; x <= rect.right; ++x)
                if (answeringRow(places, {x, y}) == &region)
                    return content::PicturePoint{x, y};
    return std::nullopt;
}

const content::FigurePlaces& placesOf(QStringView picture)
{
    const content::FigurePlaces* places = content::figurePlaces(picture);
    if (!places)
        throw std::runtime_error("the art drew no figure on " + picture.toString().toStdString());
    return *places;
}

// The first body picture where every region has a point of its own.
const content::FigurePlaces& pictureWithEveryFeature()
{
    for (const content::FigurePlaces& places : content::allFigurePlaces())
        if (std::all_of(content::kTouchRegions.begin(), content::kTouchRegions.end(),
                        [&](const content::TouchRegion& region) { return answeringPoint(places, region); }))
            return places;
    throw std::runtime_error("no picture shows every feature");
}

// Pictures that place her features alike (the same pose) are one case.
QString layoutOf(const content::FigurePlaces& places)
{
    QString key;
    for (const content::TouchRegion& region : content::kTouchRegions) {
        for (const content::PictureRect& r : places.of(region.feature))
            key += QStringLiteral("%1,%2,%3,%4;").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
        key += u'|';
    }
    return key;
}

// A feature's first, middle and last rectangle (a hat has one per row).
std::vector<content::PictureRect> someOf(std::span<const content::PictureRect> rects)
{
    if (rects.size() <= 3)
        return {rects.begin(), rects.end()};
    return {rects.front(), rects[rects.size() / 2], rects.back()};
}

}   // namespace

// On every body picture, each feature pressed where the art drew it (at
// rest and scrolled) gets that feature's answer; a press on the background
// just beside it gets the ordinary touch. r is 2 at this test's second.
TEST_F(TouchesFull, EveryFeatureAnswersWhereThePictureShowsIt)
{
    const int r = 2;
    const TouchRect head{50, 180, 0, 150};
    s().costume = content::wardrobeLabel(2);   // no tug at the sleeve in the way
    s().scene = 0;
    auto press = [&](content::PicturePoint p, int viewx, int viewy) {
        s().linetext.clear();
        s().mood = 50;
        return pressOn(p, viewx, viewy);
    };
    int features = 0;
    QStringList layouts;
    for (const content::FigurePlaces& places : content::allFigurePlaces()) {
        if (layouts.contains(layoutOf(places)))
            continue;
        layouts << layoutOf(places);
        showPicture(places.picture);
        for (const content::TouchRegion& region : content::kTouchRegions) {
            bool pressedBeside = false;
            for (const content::PictureRect& rect : someOf(places.of(region.feature))) {
                ++features;
                SCOPED_TRACE(testing::Message() << places.picture.toString().toStdString() << ", "
                                                << region.name.toString().toStdString());
                const content::PicturePoint p = rect.centre();
                const content::TouchRegion* row = answeringRow(places, p);   // a hat may lie over the clip
                ASSERT_NE(row, nullptr);
                const int scrolledX = p.x - kMiddleShotLeft - 50 >= 0 ? 50 : -50;
                const int scrolledY = std::clamp(p.y - 200, 0, 270);
                int shown = 0;
                for (const auto& [viewx, viewy] : {std::pair{0, 0}, std::pair{scrolledX, scrolledY}}) {
                    if (!press(p, viewx, viewy))
                        continue;
                    ++shown;
                    EXPECT_EQ(s().linetext, row->atEase[r - 1].line) << "scrolled by " << viewx << ", " << viewy;
                }
                EXPECT_GE(shown, 1) << "the view can show it";

                // Beside it: the first of right, left, below, above that is
                // on no feature and off the head.
                for (const content::PicturePoint q :
                     {content::PicturePoint{rect.right + 8, p.y}, content::PicturePoint{rect.left - 8, p.y},
                      content::PicturePoint{p.x, rect.bottom + 8}, content::PicturePoint{p.x, rect.top - 8}}) {
                    if (q.x < 0 || q.y < 0 || q.x >= 400 || q.y >= 820 || answeringRow(places, q) ||
                        head.contains(touchPoint(q)) || !press(q, 0, 0))
                        continue;
                    EXPECT_EQ(s().linetext, content::kTouchComplaintLine) << "beside it, at " << q.x << ", " << q.y;
                    pressedBeside = true;
                    break;
                }
            }
            if (!places.of(region.feature).empty()) {
                SCOPED_TRACE(testing::Message() << places.picture.toString().toStdString() << ", "
                                                << region.name.toString().toStdString());
                EXPECT_TRUE(pressedBeside) << "the background beside it was pressed";
            }
        }
    }
    EXPECT_GT(features, 0);
}

// Each further region, pressed where the art drew it, in each kind of pose:
// at ease, holding a pose, sitting, busy, out of doors, asleep. r is 2 at
// this test's second.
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
    const content::FigurePlaces& places = pictureWithEveryFeature();
    showPicture(places.picture);
    for (const content::TouchRegion& region : content::kTouchRegions) {
        const std::optional<content::PicturePoint> at = answeringPoint(places, region);
        ASSERT_TRUE(at) << region.name.toString().toStdString();
        for (const Pose& pose : poses) {
            SCOPED_TRACE(testing::Message() << region.name.toString().toStdString() << ", " << pose.name);
            s().costume = content::wardrobeLabel(1);
            s().scene = static_cast<int16>(pose.scene);
            s().outdoor = static_cast<byte>(pose.outdoor);
            s().viewx = 0;
            s().viewy = 0;
            s().mood = 50;
            s().linetext.clear();
            clips();
            const Params before = test::paramsOf(s());
            const bool onHead = TouchRect{50, 180, 0, 150}.contains(touchPoint(*at));

            ASSERT_TRUE(pressOn(*at, 0, 0));

            const content::Say& said = pose.said(region);
            EXPECT_EQ(s().linetext, said.line);
            EXPECT_EQ(s().faceno, said.face);
            const QString clip = said.voice == content::kNoClip
                                     ? QStringLiteral("mirel05.wav")   // the protest in a pose stays
                                     : content::voiceFile(said.voice, true);
            ASSERT_NE(said.voice, content::kNoClip) << "her answer has a clip, or the protest's would play under it";
            EXPECT_EQ(clips().last(), clip);
            // Asleep nothing is gained; on the head the head's own change comes too.
            const content::Change change = pose.scene == 8 ? content::kAsleepTouch : region.change;
            EXPECT_EQ(test::paramsOf(s()), expected(before, change.mood - 2 - (onHead ? 2 : 0), change.hvalue + 1,
                                                    change.power + (onHead ? 2 : 0)));
            if (pose.scene == 8)
                EXPECT_LE(test::paramsOf(s()).hvalue, before.hvalue) << "touching her asleep gains nothing";
        }
    }
}

TEST_F(TouchesFull, TheHeadwearAnswersOnlyOnAPictureThatShowsIt)
{
    const content::FigurePlaces& withHat = pictureWithEveryFeature();
    const content::FigurePlaces& standing = placesOf(u"ho001.vzp");
    ASSERT_TRUE(standing.headwear.empty());
    const content::TouchRegion& hat = content::kTouchRegions.back();
    ASSERT_EQ(hat.feature, content::Feature::Headwear);
    showPicture(standing.picture);
    s().scene = 0;
    ASSERT_TRUE(pressOn(withHat.headwear[0].centre(), 0, 0));
    for (const content::Say& said : hat.atEase)
        EXPECT_NE(s().linetext, said.line);
}
