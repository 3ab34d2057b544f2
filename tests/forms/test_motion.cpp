// Her motion over the view, through the scenario driver's frames: her mouth
// moves with a clip and only there, her own mouth is back after it, and
// nothing moves with her voice off, with the motion switched off, or with a
// pack face that brings no mouth of its own. Every tone's move ends where
// it began.

#include "forms/figure_window.h"
#include "forms/motion.h"
#include "platform/mouth_shapes.h"
#include "support/scenario_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

using content::Tone;

// The driver after the opening click: her title line and its clip.
struct Driven {
    Scenario scenario{QStringLiteral(MIREL_PROGRAM_DIR)};
    QString out, notes;
    QTextStream o{&out}, n{&notes};

    void run(const QString& lines)
    {
        for (const QString& line : lines.split('\n', Qt::SkipEmptyParts))
            scenario.run(line, o, n);
    }
    PictureBox& view() { return scenario.program()->form1().Picture2; }
    // What the window shows now, and the picture the rules composed.
    QImage shown() { return movedImage(view(), scenario.motion()->frame()); }
    QRect differences() { return differing(shown(), view().image); }

    static QRect differing(const QImage& a, const QImage& b)
    {
        QRect area;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    area |= QRect(x, y, 1, 1);
        return area;
    }

    // Frames every 33 ms for `ms`: the union of where each differed from
    // the view's own picture, and how many did.
    std::pair<QRect, int> watch(int ms)
    {
        QRect area;
        int moving = 0;
        for (int t = 0; t < ms; t += HerMotion::kFrameMs) {
            run(QStringLiteral("wait %1").arg(HerMotion::kFrameMs));
            const QRect d = differences();
            area |= d;
            moving += !d.isEmpty();
        }
        return {area, moving};
    }
};

constexpr auto kOpen = "clock 2026-04-01T08:30:00\nstart\nclick Form3\n";

TEST(Motion, HerMouthMovesWithTheClipInASmallBoxAndHerOwnIsBackAfterIt)
{
    Driven d;
    d.run(kOpen);   // her title line with its clip
    EXPECT_TRUE(d.scenario.motion()->ticking());
    const auto [area, moving] = d.watch(1500);
    EXPECT_GT(moving, 3);
    // Her mouth, nowhere else: a small box.
    EXPECT_LE(area.width(), 30);
    EXPECT_LE(area.height(), 30);
    EXPECT_FALSE(area.isEmpty());
    d.watch(3000);
    EXPECT_TRUE(d.differences().isEmpty());
    EXPECT_FALSE(d.scenario.motion()->ticking());
}

TEST(Motion, NothingMovesWithHerVoiceOffOrTheMotionSwitchedOff)
{
    struct Case {
        const char* name;
        const char* before;   // run before a touch, a line with a clip
        bool moves;
    };
    for (const Case c : {Case{"as she starts", "", true}, Case{"voice off", "tray voice\nwait 3000\n", false},
                         Case{"motion off", "settings open\nset Check3 0\nsettings close\n", false}}) {
        SCOPED_TRACE(c.name);
        Driven d;
        d.run(kOpen);
        d.run(QStringLiteral("wait 3000\n"));
        d.run(c.before);
        d.run(QStringLiteral("mousedown Picture2 1 130 60\n"));
        EXPECT_EQ(d.watch(1500).second > 0, c.moves);
        EXPECT_FALSE(d.scenario.motion()->ticking());
    }
}

TEST(Motion, AFaceFromThePackWithoutItsOwnMouthDoesNotMove)
{
    QTemporaryDir pack;
    const QDir program(QStringLiteral(MIREL_PROGRAM_DIR));
    for (int n = 0; n <= 30; ++n) {
        const QString face = QStringLiteral("kao%1.jpg").arg(n, 2, 10, QChar('0'));
        if (program.exists(face))
            QFile::copy(program.filePath(face), pack.filePath(face));
    }
    EXPECT_TRUE(loadMouthShapes(program.path(), QStringLiteral("kao01.jpg"), 1));
    Driven d;
    d.run(QStringLiteral("pack %1\n").arg(pack.path()));
    d.run(kOpen);
    EXPECT_FALSE(loadMouthShapes(program.path(), QStringLiteral("kao01.jpg"), 1));
    EXPECT_TRUE(d.watch(1500).first.isEmpty());
}

TEST(Motion, EveryToneMoveIsShortSmallAndEndsWhereItBegan)
{
    for (int i = 0; i < content::kToneCount; ++i) {
        const auto tone = static_cast<Tone>(i);
        SCOPED_TRACE(i);
        const int ms = toneMoveMs(tone);
        const bool moves = tone == Tone::Cheerful || tone == Tone::Startled || tone == Tone::Cross ||
                           tone == Tone::Shy || tone == Tone::Sleepy || tone == Tone::Sad;
        EXPECT_EQ(ms != 0, moves);
        if (!moves) {
            EXPECT_TRUE(toneMove(tone, 0.5).still());
            continue;
        }
        EXPECT_GE(ms, 300);
        EXPECT_LE(ms, 600);
        EXPECT_TRUE(toneMove(tone, 0).still());
        EXPECT_TRUE(toneMove(tone, 1).still());
        bool moved = false;
        for (double t = 0.05; t < 1; t += 0.05) {
            const MotionFrame f = toneMove(tone, t);
            moved |= f.moves();
            EXPECT_LE(std::abs(f.offset.x()), 6);
            EXPECT_LE(std::abs(f.offset.y()), 6);
            EXPECT_GE(f.squash, 0.96);
        }
        EXPECT_TRUE(moved);
    }
}

}   // namespace

// On the desktop her figure shows the same motion: her mouth moves during
// the clip (apart from the line's move, only her mouth's place changes),
// and after it her figure is again exactly her picture; her window paints
// what her figure shows, at rest and moving.
TEST(Motion, HerMouthMovesOnHerFigureOnTheDesktopAndHerFigureIsStillAfterIt)
{
    Driven d;
    d.run(kOpen);
    d.run(QStringLiteral("wait 5000\ndesktop on\n"));
    ASSERT_FALSE(d.scenario.motion()->ticking());
    DesktopFigure& figure = *d.scenario.figure();
    // Her window paints what her figure shows.
    FigureWindow window(figure, nullptr, {}, {});
    window.setMotion(d.scenario.motion());
    window.refresh(true);
    const auto painted = [&] { return window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); };
    EXPECT_EQ(painted(), figure.shown(MotionFrame{}));
    d.run(QStringLiteral("desktop touch 150 260\n"));   // her shoulder: a line with a clip
    ASSERT_TRUE(d.scenario.motion()->ticking());
    const QImage still = figure.shown(MotionFrame{});
    QRect mouth;
    int speaking = 0;
    for (int t = 0; t < 1500; t += HerMotion::kFrameMs) {
        d.run(QStringLiteral("wait %1").arg(HerMotion::kFrameMs));
        const MotionFrame& frame = d.scenario.motion()->frame();
        const QImage shown = figure.shown(frame);
        if (speaking == 0 && !frame.moves() && !frame.mouth.isNull()) {   // her window as she speaks
            window.refresh(true);
            EXPECT_EQ(painted(), shown);
        }
        const QRect diff = Driven::differing(shown, still);
        if (frame.moves() || diff.isEmpty())
            continue;
        mouth |= diff;
        ++speaking;
    }
    EXPECT_GT(speaking, 3);
    // Her mouth: a small place at her face's height on her figure.
    EXPECT_FALSE(mouth.isEmpty());
    EXPECT_LE(mouth.width(), 30);
    EXPECT_LE(mouth.height(), 30);
    EXPECT_LT(mouth.bottom(), figure.rect().height() / 3);
    d.run(QStringLiteral("wait 4000\n"));
    EXPECT_FALSE(d.scenario.motion()->ticking());
    // Her face has changed since (the line's face is gone): her figure is
    // her picture as it is now, untouched.
    EXPECT_TRUE(d.scenario.motion()->frame().still());
    window.refresh(true);
    EXPECT_EQ(painted(), figure.shown(MotionFrame{}));
}
