// The main window's workflow through the model, with no display: one keystroke's change handling,
// and Read Data plus Calculate with a 140-point sweep plus filling the results windows.

#include <benchmark/benchmark.h>

#include "program.h"
#include "recording.h"

namespace {

void typelangelier(frmMain& m)
{
    m.txtt().settext("25");
    m.txtph().settext("7.5");
    m.txtalk().settext("100");
    m.txtca().settext("40");
    m.txttds().settext("500");
}

// A required box changing with the gate filled: the number check, the gate, the state tail and
// the empty check, reading the Options dialog's switches each time.
void keystroke(benchmark::State& state)
{
    recordingservices svc;
    program app{svc};
    app.ionic.islang = true;
    typelangelier(app.mainform);
    textbox& ca = app.mainform.txtca();
    bool flip = false;
    for (auto _ : state) {
        ca.settext(flip ? "40" : "41");
        flip = !flip;
    }
    if (!svc.messages.empty())
        state.SkipWithError("a message was shown");
}
BENCHMARK(keystroke);

void readandcalculate(benchmark::State& state)
{
    recordingservices svc;
    program app{svc};
    app.ionic.islang = true;
    frmMain& m = app.mainform;
    typelangelier(m);
    app.options.chkphsweep().setvalue(1);
    // The dialog's typing checks let increments from 0.1 up: 140 points from pH 1 end at 14.9.
    app.options.txtinitialph().settext("1");
    app.options.txtincrementph().settext("0.1");
    app.options.txtstep().settext("140");
    for (auto _ : state) {
        m.cmdread_Click();
        m.cmdcalc_Click();
        // With the sweep on, Calculate leaves the results windows to Show results, which fills
        // them the same way.
        m.printdata();
        benchmark::DoNotOptimize(m.eng.li);
    }
    if (!svc.messages.empty())
        state.SkipWithError("a message was shown");
}
BENCHMARK(readandcalculate)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
