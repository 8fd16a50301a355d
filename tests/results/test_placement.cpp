/*
 * Checks where the secondary windows stand when they are opened, and whether a place the user
 * chose survives the next opening. One table of windows drives two tests: on an 800 x 600 screen
 * an opening puts the window back, on the other sizes tried it leaves the window alone. A viewer
 * attached to the program records the order of moves and showing. The remaining tests place the
 * interpretation window around the results window, whose position and size decide the side it
 * takes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "resultsfixture.h"

namespace {

struct placementcase {
    const char* name;
    std::function<void(program&)> open;
    std::function<form&(program&)> window;
    double top, left;
};

// The rows run in this order against one program, and they form a chain: the first opens the
// results window, whose button opens the second, whose button opens the third.
const placementcase placementcases[] = {
    {"show results", [](program& a) { a.mainform.cmdshow().click(); }, [](program& a) -> form& { return a.result; },
     1995, 2520},
    {"more results", [](program& a) { a.result.cmdmore().click(); }, [](program& a) -> form& { return a.more; }, 1755,
     2145},
    {"symbols", [](program& a) { a.more.cmddiscript().click(); }, [](program& a) -> form& { return a.symbols; }, 255,
     120},
};

} // namespace

TEST_F(ResultsTest, OnACompactScreenEveryOpeningPutsTheWindowBackInPlace)
{
    svc.setscreen(800, 600);
    for (const placementcase& c : placementcases) {
        SCOPED_TRACE(c.name);
        form& w = c.window(*app);
        c.open(*app);
        EXPECT_TRUE(w.visible());
        EXPECT_EQ(w.top(), c.top);
        EXPECT_EQ(w.left(), c.left);

        // placed takes left before top, the reverse of the order in placementcase, so this puts
        // the window at left 10 and top 20.
        w.placed(10, 20, w.width(), w.height()); // the user moves it
        c.open(*app);
        EXPECT_EQ(w.top(), c.top);
        EXPECT_EQ(w.left(), c.left);
    }
}

TEST_F(ResultsTest, OnOtherScreensTheWindowsStayWhereTheUserPutThem)
{
    // 800 x 601 is one pixel row away from the compact size and 640 x 480 is smaller, so neither a
    // nearby nor a smaller screen may count as compact.
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{800, 601}, std::pair{640, 480}}) {
        svc.setscreen(w, h);
        for (const placementcase& c : placementcases) {
            SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(w) + " x " + std::to_string(h));
            form& f = c.window(*app);
            c.open(*app);
            f.placed(10, 20, f.width(), f.height());
            c.open(*app);
            EXPECT_EQ(f.top(), 20);
            EXPECT_EQ(f.left(), 10);
        }
    }
}

namespace {

// What a backend sees of one window: its placement at each move, and its showing.
class placementlog : public viewer {
public:
    explicit placementlog(std::string window) : window_(std::move(window)) {}
    std::vector<std::string> events;

    // Notes top before left and drops fractions. Other windows and other properties are passed
    // over, so the log holds one window's story.
    void formchanged(form& f, prop p) override
    {
        if (f.name() == window_ && p == prop::geometry)
            events.push_back("at " + std::to_string(static_cast<int>(f.top())) + "," +
                             std::to_string(static_cast<int>(f.left())));
    }
    void shown(form& f) override
    {
        if (f.name() == window_)
            events.push_back("shown");
    }

private:
    std::string window_;
};

} // namespace

TEST_F(ResultsTest, CompactPlacementSetsTopThenLeftBeforeTheWindowShows)
{
    svc.setscreen(800, 600);
    placementlog log("frmresult");
    app->sys.setviewer(&log);

    app->mainform.cmdshow().click();

    // The log is a local object while app belongs to the fixture, so it is detached before it goes
    // out of scope.
    app->sys.setviewer(nullptr);
    // The first move still shows left at 0, which proves that top is set on its own before left.
    EXPECT_EQ(log.events, (std::vector<std::string>{"at 1995,0", "at 1995,2520", "shown"}));
}

namespace {

struct interpcase {
    const char* name;
    int screenw, screenh;     // pixels at 15 twips a pixel
    double left, top;         // the results window, 6915 x 5940 twips
    double wantleft, wanttop; // the interpretation window, 5355 x 2340 twips
};

// Row one: 6000 + 6915 = 12915, and 12915 + 5355 = 18270 fits in 1280 x 15 = 19200. Row four: the
// right side would end at 16485, beyond 15360, and the left would start below 0, so it goes below,
// at 2790 + 5940 = 8730.
const interpcase interpcases[] = {
    {"right of the results window", 1280, 1024, 6000, 3000, 12915, 3000},
    {"right of it, kept on the screen", 1280, 1024, 6000, 14000, 12915, 15360 - 2340},
    {"left of it at the screen's right edge", 1024, 768, 15360 - 6915, 2000, 15360 - 6915 - 5355, 2000},
    {"below it where neither side has room", 1024, 768, 4215, 2790, 4215, 8730},
    {"above it where below has no room", 1024, 768, 4215, 5500, 4215, 5500 - 2340},
};

} // namespace

TEST_F(ResultsTest, InterpretationWindowOpensBesideTheResultsClearOfTheirButtons)
{
    for (const interpcase& c : interpcases) {
        SCOPED_TRACE(c.name);
        svc.setscreen(c.screenw, c.screenh);
        app->mainform.cmdshow().click();
        app->result.placed(c.left, c.top, 6915, 5940);
        app->result.indexbutton(indexid::li).click();
        frmenterper& w = app->enterper;
        ASSERT_TRUE(w.visible());
        EXPECT_EQ(w.left(), c.wantleft);
        EXPECT_EQ(w.top(), c.wanttop);

        // Moved by the user, it stays where it is for the next button.
        w.placed(10, 20, w.width(), w.height());
        app->result.indexbutton(indexid::ri).click();
        EXPECT_EQ(w.left(), 10);
        EXPECT_EQ(w.top(), 20);
        // An open window keeps the user's place, so it is closed to let the next row position it
        // afresh.
        w.close();
    }
}

TEST_F(ResultsTest, OnACompactScreenTheInterpretationWindowOpensAboveTheButtons)
{
    // The results window stands where the compact screen puts it, and no side has room: the
    // interpretation window goes to the top of the screen, ending above the first row of buttons.
    svc.setscreen(800, 600);
    app->mainform.cmdshow().click();
    ASSERT_EQ(app->result.top(), 1995);
    ASSERT_EQ(app->result.left(), 2520);
    app->result.indexbutton(indexid::sl).click();
    frmenterper& w = app->enterper;
    EXPECT_EQ(w.left(), 2520);
    // Directly above the results window would be 1995 - 2340 = -345, off the screen, so the top is
    // held at 0.
    EXPECT_EQ(w.top(), 0);
    // Each top is relative to its container, so window, frame and button are added to get the
    // button's place on the screen.
    const double firstrow = 1995 + app->result.frainter().top() + app->result.indexbutton(indexid::li).top();
    EXPECT_LE(w.top() + w.height(), firstrow);
    EXPECT_EQ(app->result.top(), 1995);
    EXPECT_EQ(app->result.left(), 2520);
}
