#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "resultsfixture.h"

namespace {

struct placementcase {
    const char* name;
    std::function<void(tidewell&)> open;
    std::function<form&(tidewell&)> window;
    double top, left;
};

const placementcase placementcases[] = {
    {"show results", [](tidewell& a) { a.mainform.cmdshow().click(); }, [](tidewell& a) -> form& { return a.result; },
     1995, 2520},
    {"more results", [](tidewell& a) { a.result.cmdmore().click(); }, [](tidewell& a) -> form& { return a.more; }, 1755,
     2145},
    {"symbols", [](tidewell& a) { a.more.cmddiscript().click(); }, [](tidewell& a) -> form& { return a.symbols; }, 255,
     120},
};

}  // namespace

TEST_F(resultstest, OnACompactScreenEveryOpeningPutsTheWindowBackInPlace)
{
    svc.setscreen(800, 600);
    for (const placementcase& c : placementcases) {
        SCOPED_TRACE(c.name);
        form& w = c.window(*app);
        c.open(*app);
        EXPECT_TRUE(w.visible());
        EXPECT_EQ(w.top(), c.top);
        EXPECT_EQ(w.left(), c.left);

        w.placed(10, 20, w.width(), w.height());  // the user moves it
        c.open(*app);
        EXPECT_EQ(w.top(), c.top);
        EXPECT_EQ(w.left(), c.left);
    }
}

TEST_F(resultstest, OnOtherScreensTheWindowsStayWhereTheUserPutThem)
{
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

}  // namespace

TEST_F(resultstest, CompactPlacementSetsTopThenLeftBeforeTheWindowShows)
{
    svc.setscreen(800, 600);
    placementlog log("frmresult");
    app->sys.setviewer(&log);

    app->mainform.cmdshow().click();

    app->sys.setviewer(nullptr);
    EXPECT_EQ(log.events, (std::vector<std::string>{"at 1995,0", "at 1995,2520", "shown"}));
}
