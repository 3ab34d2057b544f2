// The cost of one turn's pictures: pasting a face and composing the view in
// each shot, on a body picture of the real size.

#include "forms/form1_full.h"
#include "platform/recording_sound.h"
#include "platform/virtual_time.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace mirel;

namespace {

struct Fixture {
    VirtualTime time;
    RecordingSoundSystem sound;
    ScriptedQuestion questions;
    GameState state;
    Ports ports{time, time, sound, questions, QStringLiteral(MIREL_PROGRAM_DIR), {}};
    Form1Full form{state, ports};

    Fixture() { form.Form_load(); }
};

void BM_CameraShot(benchmark::State& st)
{
    Fixture f;
    f.state.shotmode = static_cast<byte>(st.range(0));
    for (auto _ : st) {
        f.form.camera();
        benchmark::DoNotOptimize(f.form.Picture2.version);
    }
}
BENCHMARK(BM_CameraShot)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_FaceAndCamera(benchmark::State& st)
{
    Fixture f;
    for (auto _ : st) {
        f.state.faceno = static_cast<byte>(1 + st.iterations() % 30);
        f.form.face();
        f.form.camera();
    }
}
BENCHMARK(BM_FaceAndCamera);

// One whole turn: a command-list choice that loads a body picture from disk,
// then the reactions (speech, face, view, parameters) and the closing steps.
void BM_WholeTurn(benchmark::State& st)
{
    Fixture f;
    f.form.visible = true;
    for (auto _ : st) {
        f.form.List1.select(QStringLiteral("戻る"));
        f.form.List1_Click();
        benchmark::DoNotOptimize(f.form.Picture2.version);
    }
}
BENCHMARK(BM_WholeTurn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}   // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
