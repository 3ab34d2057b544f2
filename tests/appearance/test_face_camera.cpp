#include "forms/form1.h"
#include "support/game_fixture.h"
#include "support/pictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace mirel;

namespace {

class FaceCameraTest : public ::testing::Test {
protected:
    FaceCameraTest() : game((test::writeTestPictures(QDir(dir.path())), dir.path())) {}
    void SetUp() override { game.startAndOpenMain(); }

    int tagAt(const QImage& img, int x, int y) const { return qBlue(img.pixel(x, y)); }

    QTemporaryDir dir;
    test::GameFixture game;
};

TEST_F(FaceCameraTest, FaceLandsInItsTwoRectangles)
{
    Form1& f = game.form();
    game.state().faceno = 3;
    f.face();
    EXPECT_EQ(f.Picture3.loadedFile, "kao03.jpg");
    const QImage& body = f.Picture1.image;
    EXPECT_EQ(body.pixel(140, 90), test::codedPixel(0, 0, 103));
    EXPECT_EQ(body.pixel(249, 169), test::codedPixel(109, 79, 103));
    EXPECT_EQ(body.pixel(170, 170), test::codedPixel(30, 80, 103));
    EXPECT_EQ(body.pixel(214, 186), test::codedPixel(74, 96, 103));
    // Just outside both rectangles the body picture stays.
    EXPECT_EQ(tagAt(body, 139, 90), 1);
    EXPECT_EQ(tagAt(body, 250, 120), 1);
    EXPECT_EQ(tagAt(body, 169, 175), 1);
    EXPECT_EQ(tagAt(body, 215, 175), 1);
    EXPECT_EQ(tagAt(body, 190, 187), 1);
    // The loaded picture itself is never painted on.
    EXPECT_EQ(tagAt(f.Picture1.picture, 140, 90), 1);
}

TEST_F(FaceCameraTest, UnlistedFacesPasteThePreviousFaceAgain)
{
    Form1& f = game.form();
    game.state().faceno = 7;
    f.face();
    for (int unlisted : {0, 31, 98, 255}) {
        f.Picture1.loadPicture("ho001.vzp");   // a new body picture: no face on it
        game.state().faceno = static_cast<byte>(unlisted);
        f.face();
        EXPECT_EQ(tagAt(f.Picture1.image, 150, 100), 107) << "faceno " << unlisted;
    }
    game.state().faceno = 99;
    f.face();
    EXPECT_EQ(f.Picture3.loadedFile, "kao00.jpg");
    EXPECT_EQ(tagAt(f.Picture1.image, 150, 100), 99);
}

TEST_F(FaceCameraTest, FriendScenesKeepTheirOwnFaces)
{
    Form1& f = game.form();
    f.Picture1.loadPicture("ho001.vzp");
    game.state().scene = 9;
    game.state().faceno = 5;
    const QString before = f.Picture3.loadedFile;
    f.face();
    EXPECT_EQ(f.Picture3.loadedFile, before);
    EXPECT_EQ(tagAt(f.Picture1.image, 150, 100), 1);
}

TEST_F(FaceCameraTest, MiddleShotShowsThePictureAtFullSizeShiftedByTheScrollBars)
{
    Form1& f = game.form();
    for (int viewx : {-50, 0, 50}) {
        f.HScroll1.setValue(viewx);
        EXPECT_EQ(game.state().viewx, viewx);
        EXPECT_EQ(game.state().menumode, 1);
        EXPECT_EQ(f.Picture2.image.pixel(0, 10), f.Picture1.image.pixel(viewx + 60, 10)) << viewx;
    }
    f.VScroll1.setValue(270);
    EXPECT_EQ(f.Picture2.image.pixel(100, 0), f.Picture1.image.pixel(150 + 60, 270));
}

TEST_F(FaceCameraTest, LongShotShowsTheWholePictureAtTwoThirds)
{
    Form1& f = game.form();
    f.Command1_mousedown(kRightButton);   // middle → long
    ASSERT_EQ(game.state().shotmode, 0);
    for (QPoint p : {QPoint(10, 10), QPoint(100, 400), QPoint(260, 540)})
        EXPECT_EQ(f.Picture2.image.pixel(p), f.Picture1.image.pixel(p.x() * 3 / 2, p.y() * 3 / 2)) << p.x();
}

// Every shot repaints the whole view: rows and columns the picture does not
// reach show the view's own colour, never the shot before.
TEST_F(FaceCameraTest, EveryShotPaintsTheWholeView)
{
    Form1& f = game.form();
    const QRgb back = qRgb(f.Picture2.backColor.r, f.Picture2.backColor.g, f.Picture2.backColor.b);
    const int bottom = f.Picture2.image.height() - 1;
    f.Command1_mousedown(kLeftButton);   // middle → bust-up: the bust-up fills the view
    ASSERT_EQ(game.state().shotmode, 2);
    ASSERT_NE(f.Picture2.image.pixel(100, bottom), back);
    f.Command1_mousedown(kLeftButton);   // → long: the picture at two thirds, 549 rows
    ASSERT_EQ(game.state().shotmode, 0);
    EXPECT_NE(f.Picture2.image.pixel(100, 540), back);
    // The full edition's view is taller than that; the platonic one's is not.
    for (int y = 824 * 2 / 3 + 1; y <= bottom; ++y)
        EXPECT_EQ(f.Picture2.image.pixel(100, y), back) << "row " << y;
}

TEST_F(FaceCameraTest, BustUpMagnifiesTheLoadedPictureWithItsOwnFace)
{
    Form1& f = game.form();
    game.state().faceno = 4;
    f.face();
    f.VScroll1.setValue(40);
    f.HScroll1.setValue(10);
    f.Command1_mousedown(kLeftButton);   // middle → bust-up
    ASSERT_EQ(game.state().shotmode, 2);
    for (QPoint p : {QPoint(0, 0), QPoint(101, 57), QPoint(200, 400)})
        EXPECT_EQ(f.Picture2.image.pixel(p), test::codedPixel(p.x() / 2 + 10 + 65, p.y() / 2 + 40, 1)) << p.x();
}

// The view composed anew from the pictures as they are now.
QImage composedWhole(const Form1& f, GameState& state)
{
    PictureBox body(f.Picture1.name, f.Picture1.geometry, f.Picture1.backColor);
    PictureBox view(f.Picture2.name, f.Picture2.geometry, f.Picture2.backColor);
    PictureBox face(f.Picture3.name, f.Picture3.geometry, f.Picture3.backColor);
    body.picture = f.Picture1.picture;
    body.image = f.Picture1.image;
    FaceAndCamera fresh(state, body, view, face);
    fresh.camera();
    return view.image;
}

// A new face on the same shot copies only the face's place into the view,
// and the view is then the same as one composed whole, at every step of a
// walk through faces, blinks, scrolls, shots and a new body picture.
TEST_F(FaceCameraTest, TheSameShotRecomposesOnlyWhatChangedAndMatchesTheWhole)
{
    Form1& f = game.form();
    GameState& s = game.state();
    const auto showFace = [&](int faceno) {
        s.faceno = static_cast<byte>(faceno);
        f.face();
        f.camera();
    };
    showFace(3);
    const std::uint64_t seen = f.Picture2.version;
    showFace(99);   // the eyes shut
    // The face's two rectangles, (140, 90) 110 × 80 and (170, 170) 45 × 17,
    // in the middle shot unscrolled: 60 pixels to the left.
    EXPECT_EQ(f.Picture2.changedSince(seen), QRect(80, 90, 110, 97));

    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"face 5", [&] { showFace(5); }},
        {"scrolled right", [&] { f.HScroll1.setValue(20); }},
        {"face 7 scrolled", [&] { showFace(7); }},
        {"scrolled down", [&] { f.VScroll1.setValue(100); }},
        {"blink scrolled", [&] { showFace(99); }},
        {"bust-up", [&] { f.Command1_mousedown(kLeftButton); }},
        {"face 4 in the bust-up", [&] { showFace(4); }},
        {"long shot", [&] { f.Command1_mousedown(kLeftButton); }},
        {"face 2 in the long shot", [&] { showFace(2); }},
        {"middle shot", [&] { f.Command1_mousedown(kLeftButton); }},
        {"a new body picture",
         [&] {
             f.Picture1.loadPicture("ho001.vzp");
             f.camera();
         }},
        {"face 6 on it", [&] { showFace(6); }},
        {"the same face again", [&] { showFace(6); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        EXPECT_EQ(f.Picture2.image, composedWhole(f, s)) << name;
    }
}

struct ZoomRow {
    int button;
    std::array<int, 3> shots;
};

TEST_F(FaceCameraTest, ZoomCyclesBothWays)
{
    for (const ZoomRow& row : {ZoomRow{kLeftButton, {2, 0, 1}}, ZoomRow{kRightButton, {0, 2, 1}}}) {
        for (int expected : row.shots) {
            game.form().Command1_mousedown(row.button);
            EXPECT_EQ(game.state().shotmode, expected) << "button " << row.button;
        }
    }
}

TEST_F(FaceCameraTest, ZoomMessagesAndWhatEachShotAllows)
{
    Form1& f = game.form();
    f.Command1_mousedown(kLeftButton);   // bust-up
    EXPECT_TRUE(f.Label1.caption.startsWith(QStringLiteral("【バストアップします。】\r")));
    EXPECT_EQ(f.Label1.fontSize, 16);
    EXPECT_FALSE(f.Command2.enabled);
    EXPECT_FALSE(f.Command3.enabled);
    EXPECT_TRUE(f.VScroll1.enabled);
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_TRUE(f.Command9.enabled);

    f.VScroll1.setValue(120);
    f.Command1_mousedown(kLeftButton);   // long: scroll bars off and back to 0
    EXPECT_TRUE(f.Label1.caption.startsWith(QStringLiteral("【全身を見ます。】\r")));
    EXPECT_FALSE(f.VScroll1.enabled);
    EXPECT_EQ(f.VScroll1.value(), 0);
    EXPECT_EQ(game.state().viewy, 0);

    f.Command1_mousedown(kLeftButton);   // middle
    EXPECT_TRUE(f.Label1.caption.startsWith(QStringLiteral("【ミドルショット】\r")));
    EXPECT_TRUE(f.Command2.enabled);
    EXPECT_TRUE(f.HScroll1.enabled);
    EXPECT_TRUE(f.Timer1.enabled());
}

TEST_F(FaceCameraTest, RightClickInBustUpResetsTheOffsetsButNotTheBars)
{
    Form1& f = game.form();
    f.Command1_mousedown(kLeftButton);   // bust-up
    f.VScroll1.setValue(100);
    f.HScroll1.setValue(-20);
    f.Command1_mousedown(kRightButton);   // 2 → 3 → 0: back to the middle shot
    EXPECT_EQ(game.state().shotmode, 1);
    EXPECT_EQ(game.state().viewx, 0);
    EXPECT_EQ(game.state().viewy, 0);
    EXPECT_EQ(f.VScroll1.value(), 100);
    EXPECT_EQ(f.HScroll1.value(), -20);
}

}   // namespace
