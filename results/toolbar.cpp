#include "toolbar.h"

#include <exception>

#include "tidewell.h"

namespace {

// The toolbar's New and Sample report no failure: one that arises inside the command ends it
// there, keeps what was already done, and goes no further than the click. The same commands
// from the File menu let it through.
template <class F> void quietly(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}

}  // namespace

void tbToolBar_ButtonClick(tidewell& app, const std::string& key)
{
    if (key == "New") {
        quietly([&] { app.mainform.mnuFileNew_Click(); });
    } else if (key == "Graph") {
        // Each step on its own: a failed showing still places the window, and the placement is
        // repeated at every click, so a window the user moved goes back.
        quietly([&] { app.graph.show(); });
        quietly([&] {
            if (iscompact(app.svc.screen())) {
                app.graph.settop(1005);
                app.graph.setleft(750);
            }
        });
    } else if (key == "Sample") {
        quietly([&] { app.properties.open(); });
    } else if (key == "Save") {
        savereport(app, reportform::toolbarsave);
    } else if (key == "Print") {
        printreport(app, reportform::toolbarprint);
    }
}
