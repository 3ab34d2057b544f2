// Her move by a line's tone, in the full edition: a startled touch while
// she is busy stretching starts her back for a moment, and a second later
// the view is exactly the picture again.

#include "behaviour/touch_frames.h"
#include "content/figure_places.h"
#include "content/touch_regions.h"
#include "forms/motion.h"
#include "support/scenario_run.h"

#include <gtest/gtest.h>

using namespace mirel;

namespace {

QRect differing(const QImage& a, const QImage& b)
{
    QRect area;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

TEST(MotionFull, AStartledTouchStartsHerBackForAMoment)
{
    Scenario scenario{QStringLiteral(MIREL_PROGRAM_DIR)};
    QString out, notes;
    QTextStream o(&out), n(&notes);
    auto run = [&](const QString& lines) {
        for (const QString& line : lines.split('\n', Qt::SkipEmptyParts))
            scenario.run(line, o, n);
    };
    run(QStringLiteral("clock 2026-04-01T08:30:00\nstart\nclick Form3\nwait 3000\n"
                       "click Command3\nchoose 体操服\nwait 3000\nclick Command5\nchoose ストレッチ\nwait 3000\n"));
    Form1& form = scenario.program()->form1();
    ASSERT_EQ(scenario.program()->state.scene, content::Pose::Active) << notes.toStdString();
    const content::FigurePlaces* places = content::figurePlaces(form.Picture1.loadedFile);
    ASSERT_NE(places, nullptr) << form.Picture1.loadedFile.toStdString();
    ASSERT_FALSE(places->hands.empty());
    const ViewPoint v = viewPointShowing(places->hands[0].centre(), 0, 0);
    const content::Say& startled = content::kTouchRegions[0].active;
    ASSERT_EQ(startled.tone, content::Tone::Startled);

    run(QStringLiteral("mousedown Picture2 1 %1 %2\n").arg(v.x).arg(v.y));
    ASSERT_EQ(scenario.program()->state.linetext, startled.line.toString());
    // MIREL_MOTION_FRAMES=DIR keeps the frames there, to be looked at.
    const QString keep = qEnvironmentVariable("MIREL_MOTION_FRAMES");
    QRect moved;
    for (int t = 0; t < 300; t += HerMotion::kFrameMs) {
        run(QStringLiteral("wait %1").arg(HerMotion::kFrameMs));
        const QImage frame = movedImage(form.Picture2, scenario.motion()->frame());
        moved |= differing(frame, form.Picture2.image);
        if (!keep.isEmpty())
            frame.save(QStringLiteral("%1/startled%2.png").arg(keep).arg(t / HerMotion::kFrameMs, 2, 10, QChar('0')));
    }
    // Her whole figure, not her mouth alone.
    EXPECT_GT(moved.width(), 200);
    EXPECT_GT(moved.height(), 400);

    run(QStringLiteral("wait 1000"));
    EXPECT_EQ(movedImage(form.Picture2, scenario.motion()->frame()), form.Picture2.image);
    EXPECT_FALSE(scenario.motion()->ticking());
}

}   // namespace
