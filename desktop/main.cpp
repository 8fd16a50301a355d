// Tidewell: the window model shown with Qt. Ends when the main window closes; a second copy
// started while one runs ends at once, before any window.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <cstdio>

#include "binder.h"
#include "chartview.h"
#include "images.h"
#include "program.h"
#include "qtapp.h"
#include "qtservices.h"
#include "startup.h"

// The application object: every window composed with the Qt services.
using application = program;

namespace {

// TIDEWELL_TIMING=1: how long the start takes, apart from the splash's pause.
class starttiming : public QObject {
public:
    explicit starttiming(const QElapsedTimer& t) : since(t) {}
    const QElapsedTimer& since;
    double splashshown = -1, splashback = -1, mainshown = -1;
    QPointer<QWidget> mainwin;

    double pause() const { return splashshown >= 0 && splashback >= 0 ? splashback - splashshown : 0; }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == mainwin && e->type() == QEvent::Paint) {
            const double painted = static_cast<double>(since.nsecsElapsed()) / 1e6;
            std::fprintf(stderr,
                         "tidewell: main window shown at %.1f ms, first painted at %.1f ms; "
                         "without the splash pause of %.1f ms: shown %.1f ms, painted %.1f ms\n",
                         mainshown, painted, pause(), mainshown - pause(), painted - pause());
            mainwin->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer started;
    started.start();

    QApplication qapp(argc, argv);
    setupapplication();
    QApplication::setWindowIcon(QIcon(tidewellimage("icon")));

    qtservices svc;
    qtviewer viewer;
    application app(svc);
    app.sys.setviewer(&viewer);
    svc.viewer = &viewer; // the window picture and screen positions come from its widgets
    // The chart window's chart drawn with Qt Charts, for the whole run; it goes before the
    // viewer and the application.
    const auto chart = attachchart(viewer, app.graph, "ChartSpace1", app.graph.space);
    app.exportgif = writechartgif;

    starttiming timing(started);
    const bool timed = qEnvironmentVariableIntValue("TIDEWELL_TIMING") == 1;
    viewer.onshown = [&](form& f) {
        if (!timed)
            return;
        const double now = static_cast<double>(started.nsecsElapsed()) / 1e6;
        if (&f == &app.splash)
            (timing.splashshown < 0 ? timing.splashshown : timing.splashback) = now;
        else if (&f == &app.mainform && timing.mainshown < 0) {
            timing.mainshown = now;
            timing.mainwin = viewer.window(f);
            if (timing.mainwin)
                timing.mainwin->installEventFilter(&timing);
        }
    };
    viewer.onunloaded = [&](form& f) {
        if (&f == &app.mainform)
            QCoreApplication::quit();
    };

    if (!startup(app.svc, app.splash, app.mainform, app.ionic))
        return 0;
    return qapp.exec();
}
