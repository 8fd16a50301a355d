// Printing the chart window (where each copy lands, the printer calls, cancel and failures) and
// saving the chart as a GIF picture.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "calcfault.h"
#include "chartprint.h"
#include "graphfixture.h"

namespace {

// A float near 33 has steps of about 4e-6, so this allows a few roundings and no more.
constexpr float tolerance = 1e-5f;

// All sizes are centimetres: the box's width and height, the page's width and height, then the
// page's left and top corner. The last four fields are the expected rectangle.
struct placecase {
    const char* name;
    float sw, sh, pw, ph, pl, pt;
    bool fit;
    float x, y, w, h;
};

const placecase placecases[] = {
    {"NormalEnlargesByATenthAndCentres", 12, 8, 20, 28, 0, 0, false, 3.4f, 9.6f, 13.2f, 8.8f},
    {"NormalLargerThanThePageStartsOffIt", 30, 30, 20, 28, 0, 0, false, -6.5f, -2.5f, 33, 33},
    {"NormalIgnoresThePageCorner", 12, 8, 20, 28, 5, 7, false, 3.4f, 9.6f, 13.2f, 8.8f},
    // ratio 0.6 below 30 / 20: height from the width, 2.5 cm in from the page's left.
    {"FitTallPage", 10, 6, 24, 36, 1, 2, true, 3.5f, 13, 20, 10},
    // ratio 1 above 22 / 27.5: width from the height, 3 cm below the page's top.
    {"FitWidePage", 10, 10, 33, 26.4f, 1, 2, true, 6.5f, 5, 20, 22},
    // Equal proportions are not strictly greater: the second case.
    {"FitEqualProportions", 12, 9, 24, 18, 1, 2, true, 2.909091f, 5, 18.181818f, 15},
};

} // namespace

TEST(PrintPlaceTest, PlacesTheCopyAsNormalOrFitToPrinter)
{
    for (const placecase& c : placecases) {
        SCOPED_TRACE(c.name);
        const printrect r = printplace(c.sw, c.sh, c.pw, c.ph, c.pl, c.pt, c.fit);
        EXPECT_NEAR(r.x, c.x, tolerance);
        EXPECT_NEAR(r.y, c.y, tolerance);
        EXPECT_NEAR(r.w, c.w, tolerance);
        EXPECT_NEAR(r.h, c.h, tolerance);
    }
}

TEST(PrintPlaceTest, FitKeepsNeitherProportionExactly)
{
    const printrect tall = printplace(10, 6, 24, 36, 0, 0, true);
    // The height is divided by a further 1.2, so a box of proportion 0.6 prints as 10 / 20 = 0.5.
    EXPECT_NEAR(tall.h / tall.w, 0.6 / 1.2, tolerance);
    const printrect wide = printplace(10, 10, 33, 26.4f, 0, 0, true);
    // Here the width is divided by 1.1, so a square box prints as 22 / 20 = 1.1.
    EXPECT_NEAR(wide.h / wide.w, 1.0 * 1.1, tolerance);
}

TEST(PrintPlaceTest, ZeroDivisorsAndSingleOverflowAreFaults)
{
    struct faultcase {
        const char* name;
        float sw, sh, pw, ph;
        bool fit;
        calcfault::kind fault;
    };
    // A zero box width breaks the box's proportion and a zero page width the page's. On the flat
    // page both proportions are 0, which is not strictly greater, so the second case is taken and
    // divides by the box's 0. In the last row 3.2e38 * 1.1 = 3.52e38 exceeds the largest float,
    // about 3.4e38.
    const faultcase cases[] = {
        {"FitZeroWidthBox", 0, 6, 24, 36, true, calcfault::kind::divisionbyzero},
        {"FitZeroWidthPage", 10, 6, 0, 36, true, calcfault::kind::divisionbyzero},
        {"FitFlatBoxOnFlatPage", 10, 0, 24, 0, true, calcfault::kind::divisionbyzero},
        {"NormalBeyondSingle", 3.2e38f, 1, 20, 28, false, calcfault::kind::overflow},
    };
    for (const faultcase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            printplace(c.sw, c.sh, c.pw, c.ph, 0, 0, c.fit);
            // Reached only if printplace returned; without it a missing fault would pass
            // unnoticed.
            ADD_FAILURE() << "no fault";
        } catch (const calcfault& f) {
            EXPECT_EQ(f.fault, c.fault);
        }
    }
    EXPECT_NO_THROW(printplace(0, 0, 20, 28, 0, 0, false)) << "Normal divides by nothing of the box";
}

namespace {

// The chart window at (1500, 750) twips on a 15-twips-per-pixel screen, its client area 4 pixels
// right of and 30 below the outer corner, the picture box sized to whole centimetres.
class ChartPrintTest : public GraphTest {
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        svc.clientorigin = {4, 30};
        svc.printanswer = {true, 1};
        g().load();
        // At 15 twips per pixel the outer corner is pixel (100, 50). The box's left edge is (1500
        // + 2900) / 15 + 4, about 297, and its top (750 + 720) / 15 + 30 = 128. Subtracting the
        // corner gives (197, 78), and at 96 pixels per inch 197 / 96 * 2.54 = 5.21229 cm.
        g().placed(1500, 750, g().width(), g().height());
        boxcm(12, 8);
    }
    // Resizes the box without moving it, so the source corner 5.21229 2.06375 stays the same in
    // every test and only the source size follows the arguments.
    void boxcm(double w, double h)
    {
        g().Picture1().setwidth(w * twipspercm);
        g().Picture1().setheight(h * twipspercm);
    }
    // A reference into the recorder, so calls().clear() empties the real log. It is looked up at
    // each use and therefore also follows a replaced svc.prn.
    std::vector<std::string>& calls() { return svc.prn.calls; }

    // One copy on a 20 x 28 cm area: the box (2900, 720) lies at pixel (297, 128) on the screen,
    // (197, 78) inside the capture, which is 5.21229 x 2.06375 cm.
    static std::vector<std::string> copy()
    {
        // Twelve calls, with the picture at index 9. The tests that read calls()[9] and the counts
        // in the failure test depend on this order, so a printer call added or removed here shifts
        // them too.
        return {"scale cm",
                "bold on",
                "size 10",
                "pos 2 2",
                "drawwidth 2",
                "scalewidth",
                "scaleheight",
                "scaleleft",
                "scaletop",
                "picture 1000x700 to 3.4 9.6 13.2 8.8 from 5.21229 2.06375 12 8",
                "print |Time :10:30:00       Tidewell| end",
                "print |Date :19/12/2026                    Version 1.0 | end"};
    }
    const msgrecord* message() const { return svc.lastmessage(); }
};

} // namespace

TEST_F(ChartPrintTest, OneCopyIsThePictureAndTheTwoHeaderLines)
{
    // The document end is not part of copy(), because it comes once per document and not once per
    // copy.
    std::vector<std::string> expected = copy();
    expected.push_back("enddoc");
    g().cmdprint().click();
    EXPECT_EQ(calls(), expected);
    EXPECT_EQ(svc.printdialogs, 1);
    EXPECT_EQ(svc.captures, 1);
    EXPECT_EQ(svc.doeventscalls, 1) << "pending repaints before the capture";
    EXPECT_EQ(g().hiddenpicture.width, 1000);
    EXPECT_TRUE(svc.messages.empty());
}

TEST_F(ChartPrintTest, EachFurtherCopyStartsANewPageAndTheDocumentEndsOnce)
{
    svc.printanswer.copies = 2;
    std::vector<std::string> expected = copy();
    expected.push_back("newpage");
    for (const std::string& c : copy())
        expected.push_back(c);
    expected.push_back("enddoc");
    g().cmdprint().click();
    EXPECT_EQ(calls(), expected);
    EXPECT_EQ(svc.captures, 2) << "every copy captures the window afresh";
}

TEST_F(ChartPrintTest, FitToPrinterIsReadAtEachPrint)
{
    // The same page and box as the FitTallPage case, so the target rectangle must be 3.5 13 20 10.
    svc.prn.width = 24;
    svc.prn.height = 36;
    svc.prn.left = 1;
    svc.prn.top = 2;
    boxcm(10, 6);
    g().optFitToPrinter().setvalue(true);
    g().cmdprint().click();
    // Stops the test before index 9 is read from a log that is too short.
    ASSERT_GE(calls().size(), 10u);
    EXPECT_EQ(calls()[9], "picture 1000x700 to 3.5 13 20 10 from 5.21229 2.06375 10 6");

    calls().clear();
    g().optNormal().setvalue(true);
    g().cmdprint().click();
    ASSERT_GE(calls().size(), 10u);
    // Back in Normal the box is 10 * 1.1 = 11 by 6.6, centred at (24 - 11) / 2 = 6.5 and (36 -
    // 6.6) / 2 = 14.7. The page's corner no longer counts.
    EXPECT_EQ(calls()[9], "picture 1000x700 to 6.5 14.7 11 6.6 from 5.21229 2.06375 10 6");
}

TEST_F(ChartPrintTest, CancelOrZeroCopiesPrintNothing)
{
    struct nothingcase {
        const char* name;
        printchoice answer;
    };
    // An accepted dialog with no positive number of copies must act like a cancelled one, without
    // a message.
    const nothingcase cases[] = {
        {"Cancelled", {false, 1}},
        {"ZeroCopies", {true, 0}},
        {"NegativeCopies", {true, -3}},
    };
    for (const nothingcase& c : cases) {
        SCOPED_TRACE(c.name);
        calls().clear();
        svc.printanswer = c.answer;
        g().cmdprint().click();
        EXPECT_TRUE(calls().empty());
        // The counter is not reset between the cases, so zero here covers all the clicks so far.
        EXPECT_EQ(svc.captures, 0);
        EXPECT_TRUE(svc.messages.empty());
    }
}

TEST_F(ChartPrintTest, WithoutAPrinterTheUserIsTold)
{
    svc.noprinter = true;
    g().cmdprint().click();
    EXPECT_TRUE(calls().empty());
    ASSERT_NE(message(), nullptr);
    EXPECT_EQ(message()->text, "The chart could not be printed: no printer is available.");
    EXPECT_EQ(message()->icon, msgicon::none);
    EXPECT_EQ(message()->title, "Tidewell");
}

TEST_F(ChartPrintTest, AFailureEndsThePrintWithNoFurtherPrinterCall)
{
    struct failcase {
        const char* name;
        std::function<void()> arrange;
        std::size_t callsmade; // printer calls before the failure
    };
    const std::size_t copycalls = copy().size();
    // The index of the failing call is also the number of calls logged before it: 12 for the first
    // copy, 1 for the new page and 9 ahead of the picture make 22.
    const std::size_t secondpicture = copycalls + 1 + 9; // after the first copy and the new page
    // CaptureFails stops after 5 calls because the window is captured between the draw width and
    // the first scale query. The zero-width box gets through 9, since its placement faults just
    // before the picture call. 40000 copies exceed 32767, the largest signed 16-bit number, and
    // fail before the printer is touched.
    const failcase cases[] = {
        {"PrinterFailsInTheSecondCopysPicture", [&] { svc.prn.failat = static_cast<int>(secondpicture); },
         secondpicture},
        {"PrinterFailsAtTheFirstCall", [&] { svc.prn.failat = 0; }, 0},
        {"CaptureFails", [&] { svc.capturefails = true; }, 5},
        {"ZeroWidthBoxInFit",
         [&] {
             boxcm(0, 8);
             g().optFitToPrinter().setvalue(true);
         },
         9},
        {"CopiesBeyondSixteenBits", [&] { svc.printanswer.copies = 40000; }, 0},
    };
    for (const failcase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh recorder drops the log and the failure position of the case before.
        svc.prn = recordingprinter{};
        svc.capturefails = false;
        svc.messages.clear();
        svc.printanswer = {true, 2};
        boxcm(12, 8);
        g().optNormal().setvalue(true);
        // Must follow the resets above, which would otherwise undo the box size, the fit option or
        // the copy count that the case sets.
        c.arrange();

        // The click handler has to catch the failure itself and turn it into the one message
        // checked below.
        EXPECT_NO_THROW(g().cmdprint().click());
        EXPECT_EQ(calls().size(), c.callsmade);
        for (const std::string& call : calls())
            EXPECT_NE(call, "enddoc");
        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0].text, "The chart could not be printed.");
        EXPECT_EQ(svc.messages[0].icon, msgicon::none);
        EXPECT_EQ(svc.messages[0].title, "Tidewell");
    }
}

namespace {

// The chart space is kept by address, so that the test can tell whether the window's own object
// was passed and not a copy.
struct exportcall {
    const chartspace* space;
    std::string path;
    int width, height;
};

} // namespace

TEST_F(GraphTest, SaveAsGifAlwaysAppendsTheExtension)
{
    struct namecase {
        const char* chosen;
        const char* file;
    };
    // The extension is added whatever the name ends in, so even a name already ending in .GIF gets
    // a second one.
    const namecase cases[] = {
        {"/home/u/chart", "/home/u/chart.GIF"},
        {"/home/u/chart.gif", "/home/u/chart.gif.GIF"},
        {"/home/u/chart.GIF", "/home/u/chart.GIF.GIF"},
        {"/home/u/chart.png", "/home/u/chart.png.GIF"},
        {"gif", "gif.GIF"},
    };
    std::vector<exportcall> exports;
    // Stands in for the real exporter: it notes its arguments, writes no file and reports success.
    app->exportgif = [&](const chartspace& cs, const std::string& path, int w, int h) {
        exports.push_back({&cs, path, w, h});
        return true;
    };
    for (const namecase& c : cases) {
        SCOPED_TRACE(c.chosen);
        exports.clear();
        svc.savename = c.chosen;
        g().cmdsave().click();
        ASSERT_EQ(exports.size(), 1u);
        EXPECT_EQ(exports[0].path, c.file);
        EXPECT_EQ(g().giffile, c.file);
        EXPECT_EQ(exports[0].space, &g().space);
        EXPECT_EQ(exports[0].width, 800);
        EXPECT_EQ(exports[0].height, 400);
        ASSERT_FALSE(svc.savedialogs.empty());
        EXPECT_EQ(svc.savedialogs.back().filter, "GIF(*.GIF)");
    }
    EXPECT_TRUE(svc.messages.empty());
}

TEST_F(GraphTest, AnEmptyChartIsExportedAsItStands)
{
    int exported = 0;
    app->exportgif = [&](const chartspace& cs, const std::string&, int, int) {
        ++exported;
        // The window has one chart even before anything is drawn, and saving does not require a
        // series in it.
        EXPECT_EQ(cs.charts.size(), 1u);
        EXPECT_TRUE(cs.charts.front().series.empty());
        return true;
    };
    svc.savename = "/tmp/empty";
    g().cmdsave().click();
    EXPECT_EQ(exported, 1);
}

TEST_F(GraphTest, CancellingTheSaveDialogWritesAndShowsNothing)
{
    int exported = 0;
    // The comma operator counts the call and then returns true.
    app->exportgif = [&](const chartspace&, const std::string&, int, int) { return ++exported, true; };
    // No chosen name is the recorder's way of saying that the user cancelled. The second click
    // below tries a save dialog that fails, which must be just as quiet.
    svc.savename.reset();
    g().cmdsave().click();
    svc.savefails = true;
    g().cmdsave().click();
    EXPECT_EQ(exported, 0);
    EXPECT_EQ(g().giffile, "");
    EXPECT_TRUE(svc.messages.empty());
}

TEST_F(GraphTest, AFailedExportIsReported)
{
    struct failcase {
        const char* name;
        std::function<bool(const chartspace&, const std::string&, int, int)> exporter;
    };
    // nullptr makes an empty std::function, which would throw if it were called. The throwing
    // lambda spells out its bool result because a body with only a throw would be deduced as void
    // and not fit the type.
    const failcase cases[] = {
        {"NoExporter", nullptr},
        {"ExporterRefuses", [](const chartspace&, const std::string&, int, int) { return false; }},
        {"ExporterThrows",
         [](const chartspace&, const std::string&, int, int) -> bool { throw platformfailure("disk full"); }},
    };
    for (const failcase& c : cases) {
        SCOPED_TRACE(c.name);
        svc.messages.clear();
        app->exportgif = c.exporter;
        svc.savename = "/home/u/chart";
        EXPECT_NO_THROW(g().cmdsave().click());
        ASSERT_EQ(svc.messages.size(), 1u);
        // The message names the file with the added extension, not the name as chosen.
        EXPECT_EQ(svc.messages[0].text, "The chart could not be saved to /home/u/chart.GIF.");
        EXPECT_EQ(svc.messages[0].icon, msgicon::none);
        EXPECT_EQ(svc.messages[0].title, "Tidewell");
    }
}
