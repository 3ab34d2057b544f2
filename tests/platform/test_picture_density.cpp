// Pictures on a dense screen: a box at density 2 keeps fine copies drawn
// from the pictures' "@2x" twins by the same copies, in the box's own
// coordinates, while what the rules read stays exactly as on a plain box.

#include "platform/controls.h"
#include "platform/cursor_file.h"
#include "platform/density.h"
#include "support/cursors.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

// A picture with a sharp diagonal edge and a red square at (x, y) 4×4: at
// 2× it is drawn twice as large, the edge as sharp as before.
QImage drawn(int density, QSize size, QPoint square)
{
    QImage img(size * density, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(density, density);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(size.width(), 0), QPointF(0, size.height())}));
    p.setBrush(Qt::red);
    p.drawRect(QRectF(square, QSizeF(4, 4)));
    return img;
}

class DenseFolder : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Writes NAME and, when `twin`, NAME@2x (PNG content, any name).
    void write(const QString& name, QSize size, QPoint square, bool twin)
    {
        ASSERT_TRUE(drawn(1, size, square).save(dir_.filePath(name), "PNG"));
        if (twin) {
            ASSERT_TRUE(drawn(2, size, square).save(dir_.filePath(denseFileName(name, 2)), "PNG"));
        }
    }
    // Reads from the folder at `density`.
    void place(std::initializer_list<PictureBox*> boxes, int density)
    {
        for (PictureBox* b : boxes) {
            b->folder = dir_.path();
            b->density = density;
        }
    }
    QTemporaryDir dir_;
};

TEST(Density, RatiosAndTwinNames)
{
    struct Case {
        qreal ratio;
        int density;
    };
    for (const Case c : {Case{1.0, 1}, Case{0.5, 1}, Case{1.25, 2}, Case{1.5, 2}, Case{2.0, 2}, Case{3.0, 2}})
        EXPECT_EQ(densityForRatio(c.ratio), c.density) << c.ratio;
    EXPECT_EQ(denseFileName("ho001.vzp", 2), "ho001@2x.vzp");
    EXPECT_EQ(denseFileName("kao01.jpg", 1), "kao01.jpg");
    EXPECT_EQ(denseFileName("/opt/mirel/btn_talk.png", 2), "/opt/mirel/btn_talk@2x.png");
    EXPECT_EQ(denseFileName("dir.d/yubi.cur", 2), "dir.d/yubi@2x.cur");
    EXPECT_EQ(denseFileName("noext", 2), "noext@2x");
}

TEST_F(DenseFolder, APlainBoxKeepsNoFineCopies)
{
    write("a.vzp", {40, 60}, {10, 20}, true);
    PictureBox plain("Plain", {0, 0, 40, 60});
    place({&plain}, 1);
    ASSERT_TRUE(plain.loadPicture("a.vzp"));
    plain.stretchCopy(plain, PictureBox::Layer::Loaded, QRect(0, 0, 20, 30), QRect(0, 0, 40, 60));
    plain.clear();
    EXPECT_TRUE(plain.finePicture.isNull());
    EXPECT_TRUE(plain.fineImage.isNull());
}

// The rules' images are the same on a dense box as on a plain one, and the
// fine image shows every copy at twice the coordinates from the twins.
TEST_F(DenseFolder, CopiesComposeTheFineImageFromTheTwinsInTheBoxsCoordinates)
{
    write("body.vzp", {40, 60}, {10, 20}, true);
    write("face.jpg", {12, 8}, {2, 2}, true);
    const auto compose = [&](int density) {
        PictureBox body("Body", {0, 0, 40, 60}), face("Face", {0, 0, 12, 8}), view("View", {0, 0, 80, 120});
        place({&body, &face, &view}, density);
        EXPECT_TRUE(body.loadPicture("body.vzp"));
        EXPECT_TRUE(face.loadPicture("face.jpg"));
        body.blockCopy(face, PictureBox::Layer::Shown, QRect(0, 0, 12, 8), QPoint(24, 4));
        view.stretchCopy(body, PictureBox::Layer::Shown, QRect(0, 0, 40, 60), QRect(0, 0, 80, 120));
        return std::tuple{body.image, view.image, body.finePicture, view.fineImage};
    };
    const auto [plainBody, plainView, unusedFine, noFine] = compose(1);
    const auto [body, view, finePicture, fineView] = compose(2);
    EXPECT_EQ(body, plainBody);
    EXPECT_EQ(view, plainView);
    EXPECT_TRUE(noFine.isNull());

    EXPECT_EQ(finePicture, drawn(2, {40, 60}, {10, 20}));   // the twin, not the picture enlarged
    ASSERT_EQ(fineView.size(), QSize(160, 240));
    // The body's red square (10, 20) is at (20, 40) in the view, (40, 80) fine;
    // the face's red square (2, 2) pasted at (24, 4) is at (52, 12), (104, 24) fine.
    EXPECT_EQ(QColor(view.pixel(22, 42)), QColor(Qt::red));
    EXPECT_EQ(QColor(fineView.pixel(44, 84)), QColor(Qt::red));
    EXPECT_EQ(QColor(fineView.pixel(108, 28)), QColor(Qt::red));
    EXPECT_EQ(QColor(fineView.pixel(150, 230)), QColor(Qt::white));   // beyond the black edge
}

TEST_F(DenseFolder, WithoutATwinTheFineCopyIsThePictureEnlarged)
{
    write("old.vzp", {40, 60}, {10, 20}, false);
    write("wrong.vzp", {40, 60}, {10, 20}, false);
    // A twin of the wrong size is no twin.
    ASSERT_TRUE(drawn(1, {40, 60}, {0, 0}).save(dir_.filePath("wrong@2x.vzp"), "PNG"));
    for (const char* name : {"old.vzp", "wrong.vzp"}) {
        PictureBox b("Box", {0, 0, 40, 60});
        place({&b}, 2);
        ASSERT_TRUE(b.loadPicture(name));
        const QImage plain = drawn(1, {40, 60}, {10, 20});
        EXPECT_EQ(b.finePicture, plain.scaled(80, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation)) << name;
        EXPECT_EQ(b.fineImage, b.finePicture) << name;
    }
}

TEST_F(DenseFolder, PaintingAndClearingReachBothImagesAndABoxMadeDenseLateCatchesUp)
{
    PictureBox b("Box", {0, 0, 20, 10});
    place({&b}, 1);
    b.paint([](QPainter& p) { p.fillRect(QRect(2, 2, 3, 3), Qt::blue); });
    b.density = 2;   // made dense after it was drawn on
    b.paint([](QPainter& p) { p.fillRect(QRect(10, 2, 3, 3), Qt::green); });
    ASSERT_EQ(b.fineImage.size(), QSize(40, 20));
    EXPECT_EQ(QColor(b.fineImage.pixel(5, 5)), QColor(Qt::blue));
    EXPECT_EQ(QColor(b.fineImage.pixel(25, 5)), QColor(Qt::green));
    EXPECT_EQ(QColor(b.image.pixel(11, 3)), QColor(Qt::green));
    const auto version = b.version;
    b.clear();
    EXPECT_GT(b.version, version);
    EXPECT_EQ(QColor(b.fineImage.pixel(25, 5)), QColor(Qt::white));
}

// A plain box made dense while it shows a composition (her figure raised
// above its drawn size): the fine image is the twin wherever the image
// still shows the loaded picture, the pasted part enlarged until it is
// pasted again, from then on as a box dense from the start composes it;
// lowered again, the box keeps no fine copies. The rules' image never
// changes.
TEST_F(DenseFolder, ABoxMadeDenseLaterTakesTheTwinAndAPasteAgainIsFine)
{
    write("body.vzp", {40, 60}, {10, 20}, true);
    write("face.jpg", {12, 8}, {2, 2}, true);
    const QRect pasted(26, 44, 12, 8);   // on the white beyond the body's edge
    const auto paste = [&](PictureBox& body, PictureBox& face) {
        body.blockCopy(face, PictureBox::Layer::Shown, QRect(0, 0, 12, 8), pasted.topLeft());
    };
    PictureBox denseBody("Body", {0, 0, 40, 60}), denseFace("Face", {0, 0, 12, 8});
    place({&denseBody, &denseFace}, 2);
    ASSERT_TRUE(denseBody.loadPicture("body.vzp") && denseFace.loadPicture("face.jpg"));
    paste(denseBody, denseFace);

    PictureBox body("Body", {0, 0, 40, 60}), face("Face", {0, 0, 12, 8});
    place({&body, &face}, 1);
    ASSERT_TRUE(body.loadPicture("body.vzp") && face.loadPicture("face.jpg"));
    paste(body, face);
    const QImage image = body.image;
    const auto version = body.version;
    body.setDensity(2);
    face.setDensity(2);
    EXPECT_EQ(body.image, image);
    EXPECT_GT(body.version, version);   // her figure is painted again
    EXPECT_EQ(body.finePicture, drawn(2, {40, 60}, {10, 20}));
    EXPECT_EQ(face.fineImage, drawn(2, {12, 8}, {2, 2}));
    ASSERT_EQ(body.fineImage.size(), QSize(80, 120));
    const QRect finePasted(pasted.topLeft() * 2, pasted.size() * 2);
    const QImage enlarged = image.scaled(80, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(body.fineImage.copy(finePasted), enlarged.copy(finePasted));
    QImage outside = body.fineImage, twinOutside = body.finePicture;
    for (QImage* i : {&outside, &twinOutside})
        QPainter(i).fillRect(finePasted, Qt::magenta);
    EXPECT_EQ(outside, twinOutside);

    paste(body, face);
    EXPECT_EQ(body.fineImage, denseBody.fineImage);
    EXPECT_EQ(body.image, denseBody.image);

    body.setDensity(1);
    EXPECT_TRUE(body.finePicture.isNull());
    EXPECT_TRUE(body.fineImage.isNull());
    EXPECT_EQ(body.image, image);
}

TEST_F(DenseFolder, TheTwinOfACursorIsDrawnAtTheCursorsSizeWithItsHotspot)
{
    QImage plain(32, 32, QImage::Format_ARGB32);
    plain.fill(QColor(255, 0, 255));
    QImage dense(64, 64, QImage::Format_ARGB32);
    dense.fill(QColor(0, 128, 255));
    const QString path = dir_.filePath("hand.cur");
    for (const auto& [file, bytes] : {std::pair{path, test::cursorBytes(plain, QPoint(7, 3))},
                                      std::pair{denseFileName(path, 2), test::cursorBytes(dense, QPoint(14, 6))}}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const auto fine = loadCursor(path, 2);
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->hotSpot(), QPoint(7, 3));
    EXPECT_EQ(fine->pixmap().size(), QSize(64, 64));
    EXPECT_EQ(fine->pixmap().devicePixelRatio(), 2.0);
    const auto coarse = loadCursor(path, 1);
    ASSERT_TRUE(coarse);
    EXPECT_EQ(coarse->pixmap().size(), QSize(32, 32));
    QFile::remove(denseFileName(path, 2));
    const auto fallback = loadCursor(path, 2);   // no twin: the plain cursor
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(fallback->hotSpot(), QPoint(7, 3));
}

}   // namespace
