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
        // Opens the chart window once that window exists.
    } else if (key == "Sample") {
        quietly([&] { app.properties.open(); });
    } else if (key == "Save") {
        savereport(app, reportform::toolbarsave);
    } else if (key == "Print") {
        printreport(app, reportform::toolbarprint);
    }
}
