// What a user of the desktop program waits for, drawn offscreen: the chart window's chart for a
// 140-point sweep (each of the eight indices in turn) from the chart model to a finished picture,
// the 800 x 400 GIF of it, and the report laid out and printed to a PDF.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>
#include <string>

#include "binder.h"
#include "chartview.h"
#include "program.h"
#include "qtapp.h"
#include "qtservices.h"
#include "report.h"

namespace {

// A Langelier analysis with every index selected, read and calculated with a sweep of 140 points
// from pH 1 by 0.1, on the program's own services.
struct sweptprogram {
    qtservices svc;
    program app{svc};
    QTemporaryDir dir;

    sweptprogram()
    {
        app.ionic.islang = true;
        frmOptions& o = app.options;
        for (const char* box : {"chkli", "chkri", "chkpor", "chkai", "chkdfi", "chklr", "chkme", "chksl"})
            if (o.ctl<checkbox>(box).value() == 0)
                o.ctl<checkbox>(box).click();
        o.chkphsweep().setvalue(1);
        o.txtinitialph().settext("1");
        o.txtincrementph().settext("0.1");
        o.txtstep().settext("130");
        o.cmdOK().click();
        // OK takes no more than 139 steps, but Calculate reads the box as it stands.
        o.txtstep().settext("140");
        frmMain& m = app.mainform;
        for (auto [box, text] : {std::pair{"txtt", "25"},
                                 {"txtph", "7.5"},
                                 {"txtalk", "100"},
                                 {"txtca", "40"},
                                 {"txttds", "500"},
                                 {"txtcl", "30"},
                                 {"txtso4", "40"}})
            m.ctl<textbox>(box).settext(text);
        m.cmdread().click();
        m.cmdcalc().click();
        if (m.eng.stepnum != 140 || m.eng.istep != 140)
            throw std::runtime_error("the sweep did not run its 140 points");
    }

    // The chart window's road to the index at list position `item`.
    const chartspace& chartof(int item)
    {
        frmgraphresult& g = app.graph;
        g.Cmbx().setlistindex(0);
        g.cmdaddin().click();
        g.Cmbin().setlistindex(item);
        return g.space;
    }
};

sweptprogram& swept()
{
    static sweptprogram p;
    return p;
}

// The size of the chart control on the chart window, in pixels.
QSize chartsize()
{
    control& c = swept().app.graph.ChartSpace1();
    const QPointF tpp = screentwipsperpixel();
    return {static_cast<int>(c.width() / tpp.x()), static_cast<int>(c.height() / tpp.y())};
}

void chart(benchmark::State& state)
{
    const chartspace& cs = swept().chartof(static_cast<int>(state.range(0)));
    const QSize size = chartsize();
    for (auto _ : state) {
        QImage picture = chartpicture(cs, size.width(), size.height());
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.SetLabel(swept().app.graph.Cmbin().text());
}
BENCHMARK(chart)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void gif(benchmark::State& state)
{
    const chartspace& cs = swept().chartof(0);
    const std::string path = QDir(swept().dir.path()).filePath("chart.gif").toStdString();
    for (auto _ : state)
        if (!writechartgif(cs, path, 800, 400))
            state.SkipWithError("the GIF was not written");
}
BENCHMARK(gif)->Unit(benchmark::kMillisecond);

void report(benchmark::State& state)
{
    sweptprogram& p = swept();
    p.svc.pdfoutput = QDir(p.dir.path()).filePath("report.pdf");
    for (auto _ : state)
        p.app.printresults(reportfrom::menu);
    if (QFileInfo(p.svc.pdfoutput).size() == 0)
        state.SkipWithError("no PDF was written");
}
BENCHMARK(report)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    setupapplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
