// One Calculate's engine work: the measured-pH step and a 140-point sweep from pH 4 by 0.07 for a
// Langelier analysis (T 25, pH 7.5, alkalinity 100, calcium 40, dissolved solids 500).

#include <benchmark/benchmark.h>

#include "engine.h"

static void calculatewithsweep(benchmark::State& state)
{
    engine eng;
    eng.t = 25;
    eng.tk = eng.t + 273.15;
    eng.alk = 100;
    eng.ca = 40;
    eng.tds = 500;
    ionicflags ionic;
    ionic.islang = true;
    activityflags activity;
    eng.calcactivity(ionic, activity);
    const stepinputs in;
    for (auto _ : state) {
        eng.measuredstep(7.5, in);
        eng.initialph = 4;
        eng.incrementph = 0.07;
        for (int16_t point = 1; point <= 140; ++point)
            eng.sweeppoint(point, in);
        benchmark::DoNotOptimize(eng.li);
    }
}
BENCHMARK(calculatewithsweep)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
