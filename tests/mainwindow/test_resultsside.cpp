// The main window's commands that the windows above it carry out: which request each command
// makes, from which command it comes, and what the main window does itself before asking.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mainwindows.h"
#include "recording.h"

namespace {

using calls = std::vector<std::string>;

// One command and every request it should cause. The whole recorded list is compared with
// expected, so an empty list means that the command must ask nothing of the windows above.
struct requestcase {
    const char* name;
    std::function<void(frmMain&)> command;
    calls expected;
};

// The menu and the toolbar share Save and Print, but each records its own text, so a mix-up of the
// two origins fails a row. New and Sample have empty lists to pin that they stay within the main
// window.
const requestcase requests[] = {
    {"ShowResults", [](frmMain& m) { m.raise("cmdshow", "click"); }, {"showresults"}},
    {"Clear", [](frmMain& m) { m.raise("cmdclear", "click"); }, {"clearlanryz"}},
    {"FileSave", [](frmMain& m) { m.raise("mnuFileSave", "click"); }, {"save menu"}},
    {"FilePrint", [](frmMain& m) { m.raise("mnuFilePrint", "click"); }, {"print menu"}},
    {"ToolbarSave", [](frmMain& m) { m.raisebutton("tbToolBar", "Save"); }, {"save toolbar"}},
    {"ToolbarPrint", [](frmMain& m) { m.raisebutton("tbToolBar", "Print"); }, {"print toolbar"}},
    {"ToolbarGraph", [](frmMain& m) { m.raisebutton("tbToolBar", "Graph"); }, {"chartwindow"}},
    {"ToolbarNew", [](frmMain& m) { m.raisebutton("tbToolBar", "New"); }, {}},
    {"ToolbarSample", [](frmMain& m) { m.raisebutton("tbToolBar", "Sample"); }, {}},
};

TEST(ResultsSideTest, EachCommandMakesItsOwnRequestOnceAndNoOther)
{
    for (const requestcase& c : requests) {
        SCOPED_TRACE(c.name);
        // Fresh services and a fresh program for each row, so a request recorded by one command
        // cannot be counted against the next.
        recordingservices svc;
        testapp app{svc};
        app.mainform.load();
        c.command(app.mainform);
        EXPECT_EQ(app.results.calls, c.expected);
    }
}

TEST(ResultsSideTest, ShowResultsLocksReadCalculateAndTheEquationMenusFirst)
{
    recordingservices svc;
    testapp app{svc};
    frmMain& m = app.mainform;
    m.load();
    // All five are switched on by hand first, so the disabled states checked below can come only
    // from the click and not from how loading left them.
    m.cmdread().setenabled(true);
    m.cmdcalc().setenabled(true);
    m.mnusettingis().setenabled(true);
    m.mnusittingac().setenabled(true);
    m.cmdshow().setenabled(true);

    m.cmdshow().click();

    EXPECT_EQ(app.results.calls, calls{"showresults"});
    EXPECT_FALSE(m.cmdread().enabled());
    EXPECT_FALSE(m.cmdcalc().enabled());
    EXPECT_FALSE(m.mnusettingis().enabled());
    EXPECT_FALSE(m.mnusittingac().enabled());
    EXPECT_TRUE(m.cmdshow().enabled()) << "Show results stays available";
}

TEST(ResultsSideTest, ToolbarGraphShowsTheChartAndPlacesItOnlyOnAnExactly800By600Screen)
{
    struct screencase {
        const char* name;
        int w, h;
        bool placed;
    };
    // The third screen is a single pixel taller than the first, which catches a comparison that
    // accepts anything near 800 by 600.
    const screencase screens[] = {
        {"800x600", 800, 600, true}, {"1024x768", 1024, 768, false}, {"800x601", 800, 601, false}};
    for (const screencase& c : screens) {
        SCOPED_TRACE(c.name);
        recordingservices svc;
        svc.setscreen(c.w, c.h);
        testapp app{svc};
        app.mainform.load();
        form& chart = app.results.chart;
        // Starting values that differ from the placed position of 1005 and 750, so both a missing
        // and an unwanted placement show up.
        chart.settop(10);
        chart.setleft(20);
        chart.hide();

        for (int click = 0; click < 2; ++click) {
            app.mainform.raisebutton("tbToolBar", "Graph");
            EXPECT_TRUE(chart.visible());
            EXPECT_EQ(chart.top(), c.placed ? 1005 : 10);
            EXPECT_EQ(chart.left(), c.placed ? 750 : 20);
            // On the 800 by 600 screen left stays at 99, and the second click must bring it back
            // to 750. On the other screens nothing would undo the 99, so the line below restores
            // the 20 that the next check expects.
            chart.setleft(99); // moved by the user: the next click places it again
            if (!c.placed)
                chart.setleft(20);
        }
    }
}

} // namespace
