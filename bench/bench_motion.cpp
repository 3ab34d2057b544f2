// The cost of one frame of her motion on the GUI thread: the view painted
// moved by a tone's move (the whole view), and her mouth painted over its
// own small rectangle, into a window-sized backing store as the view does.

#include "forms/motion.h"
#include "forms/program.h"
#include "platform/recording_sound.h"
#include "platform/virtual_time.h"
#include "platform/voice_watch.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace mirel;

namespace {

struct Fixture {
    VirtualTime time;
    RecordingSoundSystem sound;
    VoiceWatch voice{sound, QStringLiteral("Form1.MMControl2")};
    ScriptedQuestion questions;
    Program program{Ports{time, time, voice, questions, QStringLiteral(MIREL_PROGRAM_DIR), {}}};
    HerMotion motion{program, voice, 1};
    QImage store;

    Fixture()
    {
        program.start();
        program.form3().formClick();   // her title line and its clip
        store = QImage(program.form1().Picture2.image.size(), QImage::Format_ARGB32_Premultiplied);
    }
    void paint(const MotionFrame& frame, QRect clip)
    {
        QPainter p(&store);
        p.setClipRect(clip);
        paintMoved(p, program.form1().Picture2, frame, false);
    }
};

// A frame of a move: the whole view painted moved.
void BM_MoveFrame(benchmark::State& st)
{
    Fixture f;
    const QRect all(QPoint(0, 0), f.store.size());
    int i = 0;
    for (auto _ : st) {
        f.paint(toneMove(content::Tone::Startled, (i++ % 10) / 10.0 + 0.05), all);
        benchmark::DoNotOptimize(f.store.constBits());
    }
}
BENCHMARK(BM_MoveFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A frame of her mouth: the driver's clock moves one frame on (the tick
// that picks the shape), and the mouth's rectangle is painted again.
void BM_MouthFrame(benchmark::State& st)
{
    Fixture f;
    for (auto _ : st) {
        if (!f.motion.ticking()) {
            st.PauseTiming();
            f.program.form1().voice();   // the clip again
            st.ResumeTiming();
        }
        f.time.advance(HerMotion::kFrameMs);
        const QRect changed = f.motion.takeChanged();
        f.paint(f.motion.frame(), changed.isEmpty() ? QRect(0, 0, 1, 1) : changed);
        benchmark::DoNotOptimize(f.store.constBits());
    }
}
BENCHMARK(BM_MouthFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}   // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
