// The failures the report's and the chart's outputs stop at: a failure of the platform (a dialog,
// the printer, a capture, the picture export) ends the command quietly or with its message, while
// a fault of the program at the same place goes through to the boundary that shows it.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "resultsfixture.h"

namespace {

constexpr int savebutton = 3, printbutton = 5;

// The loop calls failing after the program is built and before command, so a row can arm the
// services or replace a function of the program itself.
struct outputcase {
    const char* name;
    std::function<void(program&, recordingservices&)> failing; // makes one step of the command fail
    std::function<void(program&)> command;
    const char* told; // what the platform's failure shows; nullptr: nothing
};

// Runs each row twice, once with a platform failure and once with a fault of the program. The same
// step fails both times, so a difference in outcome comes from the kind of failure alone.
TEST_F(ResultsTest, AFaultOfTheProgramGoesThroughWhereAPlatformFailureStopsTheOutput)
{
    const char* notprinted = "The report could not be printed.";
    const char* chartnotprinted = "The chart could not be printed.";
    // Accepts the print dialog with one copy and picks the printer call that fails, counted from
    // 0: with 4, four calls go through and the fifth fails.
    auto printing = [](recordingservices& s, int failat) {
        s.printanswer = {true, 1};
        s.prn.failat = failat;
    };
    const outputcase cases[] = {
        {"MenuSaveDialog", [](program&, recordingservices& s) { s.savefails = true; },
         [](program& t) { t.mainform.mnuFileSave().click(); }, nullptr},
        {"ToolbarSaveDialog", [](program&, recordingservices& s) { s.savefails = true; },
         [](program& t) { t.mainform.tbToolBar().click(savebutton); }, nullptr},
        {"MenuPrintWithoutPrinter", [](program&, recordingservices& s) { s.noprinter = true; },
         [](program& t) { t.mainform.mnuFilePrint().click(); },
         "The report could not be printed: no printer is available."},
        {"ToolbarPrintPartWay", [&](program&, recordingservices& s) { printing(s, 4); },
         [](program& t) { t.mainform.tbToolBar().click(printbutton); }, notprinted},
        {"ChartPrintCapture",
         [&](program&, recordingservices& s) {
             // No printer call has the number -1, so the capture is the step that fails.
             printing(s, -1);
             s.capturefails = true;
         },
         [](program& t) { t.graph.cmdprint().click(); }, chartnotprinted},
        {"ChartPrintPartWay", [&](program&, recordingservices& s) { printing(s, 1); },
         [](program& t) { t.graph.cmdprint().click(); }, chartnotprinted},
        {"ChartSaveDialog", [](program&, recordingservices& s) { s.savefails = true; },
         [](program& t) { t.graph.cmdsave().click(); }, nullptr},
        {"ChartExport",
         [](program& t, recordingservices& s) {
             s.savename = "/home/u/chart";
             // The lambda has no return statement, so it relies on failas leaving by an exception.
             // It reads failwith through the reference when the export runs.
             t.exportgif = [&s](const chartspace&, const std::string&, int, int) -> bool {
                 failas(s.failwith, "disk full");
             };
         },
         [](program& t) { t.graph.cmdsave().click(); }, "The chart could not be saved to /home/u/chart.GIF."},
    };
    for (const outputcase& c : cases) {
        for (const failkind kind : {failkind::platform, failkind::program}) {
            SCOPED_TRACE(std::string(c.name) + (kind == failkind::program ? ", a fault of the program" : ""));
            // The services are declared before the program that uses them, so they are destroyed
            // after it.
            recordingservices s;
            program t(s);
            frmMain& m = t.mainform;
            m.mnuFileSave().setenabled(true);
            m.mnuFilePrint().setenabled(true);
            m.tbToolBar().setbuttonenabled(savebutton, true);
            m.tbToolBar().setbuttonenabled(printbutton, true);
            // The printer keeps a failure kind of its own, so both are set. Otherwise the printing
            // rows could fail with another kind than the row asks for.
            s.failwith = kind;
            s.prn.failwith = kind;
            c.failing(t, s);

            if (kind == failkind::program) {
                EXPECT_THROW(c.command(t), std::logic_error);
                EXPECT_TRUE(s.messages.empty()) << "not told as the platform's failure";
                continue;
            }
            EXPECT_NO_THROW(c.command(t));
            if (!c.told) {
                // The streamed text is evaluated only when the check fails, which is when a
                // message exists, so front() is not reached on an empty list.
                EXPECT_TRUE(s.messages.empty()) << s.messages.front().text;
            } else {
                ASSERT_EQ(s.messages.size(), 1u);
                EXPECT_EQ(s.messages[0].text, c.told);
            }
            // Holds for the save rows as well as the print rows: a stopped command leaves no file
            // behind.
            EXPECT_TRUE(s.files.empty());
        }
    }
}

} // namespace
