// Her outline: read beside a body picture (and from the pack only with a
// pack picture), turned into her picture's alpha and into a window shape.

#include "platform/outline.h"
#include "platform/pack.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

// A 40×60 outline: a filled disc in the middle, soft at its edge.
QImage disc(QSize size = {40, 60})
{
    QImage mask(size, QImage::Format_Grayscale8);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const double r = size.width() / 3.0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const double d = std::hypot(x + 0.5 - c.x(), y + 0.5 - c.y());
            mask.scanLine(y)[x] = uchar(std::clamp((r - d) * 128.0 + 128.0, 0.0, 255.0));
        }
    return mask;
}

TEST(Outline, CutsHerOutOfTheBackdrop)
{
    QImage picture(40, 60, QImage::Format_RGB32);
    picture.fill(qRgb(90, 160, 230));
    const QImage cut = cutOut(picture, disc());
    EXPECT_EQ(qAlpha(cut.pixel(0, 0)), 0);                           // the backdrop is clear
    EXPECT_EQ(qAlpha(cut.pixel(20, 30)), 255);                       // she is whole
    EXPECT_EQ(qAlpha(cutOut(picture, QImage()).pixel(0, 0)), 255);   // no outline: the rectangle
}

TEST(Outline, ShapesTheWindowByItsThreshold)
{
    const QImage mask = disc();
    struct Case {
        int threshold;
        QSize size;
    };
    for (const Case c : {Case{1, {40, 60}}, Case{128, {40, 60}}, Case{128, {80, 120}}}) {
        SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << ", " << c.size.width() << "x"
                                        << c.size.height());
        const QRegion shape = outlineRegion(mask, c.size, c.threshold);
        EXPECT_GT(shape.rectCount(), 1);   // her outline, not a box
        EXPECT_TRUE(shape.contains(QPoint(c.size.width() / 2, c.size.height() / 2)));
        EXPECT_FALSE(shape.contains(QPoint(0, 0)));
        EXPECT_FALSE(shape.contains(QPoint(c.size.width() - 1, c.size.height() - 1)));
    }
    // The softer threshold takes the soft edge too.
    EXPECT_GT(outlineRegion(mask, {40, 60}, 1).boundingRect().width(),
              outlineRegion(mask, {40, 60}, 128).boundingRect().width());
    EXPECT_EQ(outlineRegion(QImage(), {40, 60}, 128), QRegion(0, 0, 40, 60));
}

class OutlineFiles : public ::testing::Test {
protected:
    ~OutlineFiles() override { setPack(nullptr); }
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(program()) && QDir().mkpath(pack()));
        QImage body(40, 60, QImage::Format_RGB32);
        body.fill(Qt::white);
        ASSERT_TRUE(body.save(program() + "/ho001.vzp", "JPEG"));
        ASSERT_TRUE(body.save(program() + "/ho002.vzp", "JPEG"));
        ASSERT_TRUE(disc().save(program() + "/ho001_outline.png"));
        ASSERT_TRUE(disc().save(program() + "/ho002_outline.png"));
    }
    QString program() const { return root.filePath("program"); }
    QString pack() const { return root.filePath("pack"); }
    QTemporaryDir root;
};

TEST_F(OutlineFiles, APictureHasItsOwnOutlineAndAPackPictureOnlyThePacks)
{
    EXPECT_EQ(outlineFile("ho001.vzp"), "ho001_outline.png");
    const QImage own = loadOutline(program(), "ho001.vzp", {40, 60}, 1);
    ASSERT_FALSE(own.isNull());
    EXPECT_EQ(qGray(own.pixel(20, 30)), 255);
    EXPECT_EQ(qGray(own.pixel(0, 0)), 0);
    // On a dense screen without a twin: the plain one enlarged.
    EXPECT_EQ(loadOutline(program(), "ho001.vzp", {40, 60}, 2).size(), QSize(80, 120));
    // An outline of another size does not fit the picture.
    EXPECT_TRUE(loadOutline(program(), "ho001.vzp", {41, 60}, 1).isNull());
    EXPECT_TRUE(loadOutline(program(), "ho003.vzp", {40, 60}, 1).isNull());

    // The pack's own picture without an outline shows as its rectangle;
    // with one, its own.
    QImage mine(40, 60, QImage::Format_RGB32);
    mine.fill(Qt::red);
    ASSERT_TRUE(mine.save(pack() + "/ho001.vzp", "JPEG"));
    ASSERT_TRUE(mine.save(pack() + "/ho002.vzp", "JPEG"));
    ASSERT_TRUE(disc().save(pack() + "/ho002_outline.png"));
    setPack(std::make_shared<Pack>(program(), pack()));
    EXPECT_TRUE(loadOutline(program(), "ho001.vzp", {40, 60}, 1).isNull());
    EXPECT_FALSE(loadOutline(program(), "ho002.vzp", {40, 60}, 1).isNull());
}

TEST(Outline, TheArtToolDrewHerOutlineOnTheBodyPictures)
{
    const QString program = QStringLiteral(MIREL_PROGRAM_DIR);
    for (const char* picture : {"ho001.vzp", "ho101.vzp"}) {
        SCOPED_TRACE(picture);
        ASSERT_TRUE(QFile::exists(program + '/' + picture));
        const QImage body(program + '/' + picture, "JPEG");
        const QImage outline = loadOutline(program, picture, body.size(), 1);
        ASSERT_FALSE(outline.isNull());
        // The corners are backdrop; her middle is her.
        EXPECT_EQ(qGray(outline.pixel(0, 0)), 0);
        EXPECT_EQ(qGray(outline.pixel(outline.width() - 1, 0)), 0);
        EXPECT_EQ(qGray(outline.pixel(outline.width() / 2, outline.height() / 2)), 255);
        EXPECT_GT(outlineRegion(outline, body.size(), 128).rectCount(), 100);
        EXPECT_EQ(loadOutline(program, picture, body.size(), 2).size(), body.size() * 2);
    }
}

}   // namespace
