/*
 * Tests the virtual clock with its timers, the picture box's copying and loading, and the scroll
 * bar's clamping. Timers are bound to a VirtualTime, and only its advance() moves time, so each
 * tick's moment can be checked exactly. Arming through setInterval or setEnabled counts the
 * interval from the current virtual time. Picture box tests draw from a generated checker image
 * and read back single pixels of box.image.
 */
#include "platform/controls.h"
#include "platform/virtual_time.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

TEST(VirtualTime, FiresDueTicksInOrderAndAdvancesTheClock)
{
    VirtualTime time;
    const QDateTime start = time.now();
    Timer fast("fast", time), slow("slow", time);
    std::vector<std::pair<QString, qint64>> fired;
    // At 500 both are due; the slow one was last armed earlier (at 250).
    fast.tick = [&] { fired.push_back({"fast", time.elapsedMs()}); };
    slow.tick = [&] { fired.push_back({"slow", time.elapsedMs()}); };
    fast.setInterval(100);
    slow.setInterval(250);
    // One advance fires every tick due within it, each at its own due time, so elapsedMs() gives
    // 100, 200 and so on, not 500.
    time.advance(500);
    const std::vector<std::pair<QString, qint64>> expected{{"fast", 100}, {"fast", 200}, {"slow", 250}, {"fast", 300},
                                                           {"fast", 400}, {"slow", 500}, {"fast", 500}};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(start.msecsTo(time.now()), 500);
}

TEST(VirtualTime, AssigningIntervalOrEnablingRestartsTheCountdown)
{
    VirtualTime time;
    Timer timer("t", time);
    int ticks = 0;
    timer.tick = [&] { ++ticks; };
    timer.setInterval(1000);
    time.advance(900);
    timer.setInterval(1000);   // same value: still a restart
    time.advance(900);
    EXPECT_EQ(ticks, 0);
    timer.setEnabled(false);
    time.advance(5000);
    EXPECT_EQ(ticks, 0);
    timer.setEnabled(true);
    // Enabling re-arms from now, so the tick needs a full 1000 ms: nothing at 999, one tick after
    // 1 more.
    time.advance(999);
    EXPECT_EQ(ticks, 0);
    time.advance(1);
    EXPECT_EQ(ticks, 1);
}

TEST(VirtualTime, HandlerThatChangesItsIntervalMovesTheNextTick)
{
    VirtualTime time;
    Timer timer("t", time);
    std::vector<qint64> at;
    timer.tick = [&] {
        at.push_back(time.elapsedMs());
        // An interval set inside the tick counts from that tick: 100, then +6000 = 6100, +100 =
        // 6200, +6000 = 12200, +100 = 12300.
        timer.setInterval(timer.interval() == 100 ? 6000 : 100);
    };
    timer.setInterval(100);
    time.advance(12300);
    EXPECT_EQ(at, (std::vector<qint64>{100, 6100, 6200, 12200, 12300}));
}

TEST(VirtualTime, IntervalZeroNeverFires)
{
    VirtualTime time;
    Timer timer("t", time);
    int ticks = 0;
    timer.tick = [&] { ++ticks; };
    // Over 100 s, a zero interval gives no tick at all.
    timer.setInterval(0);
    time.advance(100000);
    EXPECT_EQ(ticks, 0);
}

// Each pixel holds its own coordinates (mod 256), so a copied pixel shows which source pixel it
// came from.
QImage checker(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y) % 256));
    return img;
}

TEST(PictureBox, BlockCopyIsExact)
{
    PictureBox box("p", {0, 0, 50, 40});
    const QImage src = checker({30, 30});
    box.blockCopy(src, QRect(5, 6, 10, 8), QPoint(20, 30));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(box.image.pixel(20 + x, 30 + y), src.pixel(5 + x, 6 + y));
    // Just left of the destination, the new box is still white.
    EXPECT_EQ(box.image.pixel(19, 30), qRgb(255, 255, 255));
    // Drawing beyond the box is clipped, not wrapped.
    EXPECT_EQ(box.image.pixel(29, 37), src.pixel(14, 13));
}

TEST(PictureBox, StretchOutsideTheSourceCopiesOnlyWhatExists)
{
    PictureBox box("p", {0, 0, 300, 600});
    box.image.fill(qRgb(1, 2, 3));
    const QImage src = checker({404, 824});
    // Two thirds: 1200 x 2460 of a 404 x 824 picture covers about 269 x 549.
    box.stretchCopy(src, QRect(0, 0, 1200, 2460), QRect(0, 0, 800, 1640));
    EXPECT_EQ(box.image.pixel(268, 548) != qRgb(1, 2, 3), true);
    // Column 275 lies past the roughly 269 columns the source covers, so the fill stays.
    EXPECT_EQ(box.image.pixel(275, 100), qRgb(1, 2, 3));
    EXPECT_EQ(box.image.pixel(100, 560), qRgb(1, 2, 3));
    // 1200 source units map to 800 on the box, a factor of 1.5, so box pixel (150, 300) reads
    // source (225, 450).
    EXPECT_EQ(box.image.pixel(150, 300), src.pixel(225, 450));
}

TEST(PictureBox, FailedLoadKeepsThePicture)
{
    PictureBox box("p", {0, 0, 10, 10});
    box.image.fill(qRgb(9, 9, 9));
    const auto version = box.version;
    EXPECT_FALSE(box.loadPicture("no-such-picture.vzp"));
    EXPECT_EQ(box.image.pixel(5, 5), qRgb(9, 9, 9));
    EXPECT_EQ(box.version, version);
    EXPECT_TRUE(box.loadedFile.isEmpty());
}

TEST(ScrollBar, ClampsAndRaisesChangeOnlyOnAChange)
{
    ScrollBar bar("s", {}, true);
    int changes = 0;
    bar.change = [&] { ++changes; };
    bar.setRange(-50, 50);
    bar.setValue(70);
    EXPECT_EQ(bar.value(), 50);
    // The value is already 50, so this is no change and the count stays at 1.
    bar.setValue(50);
    EXPECT_EQ(changes, 1);
    // Narrowing the range clamps 50 to 20, and that clamp counts as a change.
    bar.setRange(0, 20);
    EXPECT_EQ(bar.value(), 20);
    EXPECT_EQ(changes, 2);
}

}   // namespace
