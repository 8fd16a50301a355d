// Start-up, the pause, the splash window, the About box, Help contents and the main window's closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindows.h"
#include "recording.h"
#include "startup.h"

namespace {

// Window events, focus, window placement and event processing in one log. Control geometry
// changes and runs of event processing each collapse to one entry.
class eventlog : public viewer {
public:
    std::vector<std::string> log;
    bool closemodal = false; // the user presses OK in a modal window

    void loaded(form& f) override { log.push_back("load " + f.name()); }
    void unloading(form& f) override { log.push_back("unload " + f.name()); }
    void shown(form& f) override { log.push_back("show " + f.name()); }
    void hidden(form& f) override { log.push_back("hide " + f.name()); }
    void focus(control& c) override { log.push_back("focus " + c.owner().name() + "." + c.name()); }
    // Logs the owner as it is when the modal run begins. With closemodal set, OK is clicked inside
    // this call, so the unload entry follows the modal entry; otherwise the call returns at once
    // and the window stays loaded for the test to inspect.
    void runmodal(form& f) override
    {
        log.push_back("modal " + f.name() + " over " + (f.modalowner() ? f.modalowner()->name() : "nothing"));
        if (closemodal)
            f.ctl<button>("cmdOK").click();
    }
    // The control's name is left out, so a whole rearrangement of controls counts as one layout
    // entry however many of them move.
    void changed(control&, prop p) override
    {
        if (p == prop::geometry)
            once("layout");
    }
    // Each change logs all four values, so setting left and then top gives two entries: 400,0 and
    // then 400,100 in compactstart. Fractions are cut off by the cast to int.
    void formchanged(form& f, prop p) override
    {
        if (p != prop::geometry)
            return;
        auto n = [](double v) { return std::to_string(static_cast<int>(v)); };
        log.push_back("place " + f.name() + " " + n(f.left()) + "," + n(f.top()) + "," + n(f.width()) + "," +
                      n(f.height()));
    }
    // Compares with the last entry only. A layout entry on either side of a place entry therefore
    // stays as two, which keeps the order of the steps visible.
    void once(const std::string& s)
    {
        if (log.empty() || log.back() != s)
            log.push_back(s);
    }
};

// Adds event processing to the window log while the base class goes on counting the calls. With
// view null it only counts.
class loggedservices : public recordingservices {
public:
    eventlog* view = nullptr;
    void doevents() override
    {
        recordingservices::doevents();
        if (view)
            view->once("events");
    }
};

class StartupTest : public ::testing::Test {
protected:
    // The order of these members matters: svc and view are built before app and destroyed after
    // it, so the program never outlives the services and the viewer it refers to.
    loggedservices svc;
    eventlog view;
    testapp app{svc};
    frmMain& f = app.mainform;
    void SetUp() override
    {
        svc.view = &view;
        app.sys.setviewer(&view);
    }
};

TEST_F(StartupTest, SecondCopyEndsBeforeAnyWindowIsLoaded)
{
    // Makes the services report another running copy. Startup must then return false before it
    // loads a window, chooses the equation or handles events.
    svc.other = true;
    EXPECT_FALSE(startup(app.svc, app.splash, app.mainform, app.ionic));
    EXPECT_TRUE(view.log.empty());
    EXPECT_TRUE(app.sys.loadedforms().empty());
    EXPECT_FALSE(app.ionic.islang);
    EXPECT_EQ(svc.doeventscalls, 0);
}

struct screencase {
    const char* name;
    int wpx, hpx;
    double tpp;
    std::vector<std::string> log;
};

// The single events entry stands for the whole pause, because runs of event processing collapse.
// The splash is unloaded only after the main window has loaded, and the main window is shown after
// that.
const std::vector<std::string> plainstart = {"load frmSplash", "show frmSplash",    "events",
                                             "show frmSplash", "load frmMain",      "unload frmSplash",
                                             "show frmMain",   "focus frmMain.txtt"};

// On a compact screen the splash is placed (top, then left) and the main window gets its compact
// layout after loading and before it is shown; elsewhere no window or control moves.
const std::vector<std::string> compactstart = {"load frmSplash",
                                               "place frmSplash 0,3000,6990,3240",
                                               "place frmSplash 2655,3000,6990,3240",
                                               "show frmSplash",
                                               "events",
                                               "show frmSplash",
                                               "load frmMain",
                                               "layout",
                                               "place frmMain 0,0,10770,8500",
                                               "layout",
                                               "place frmMain 400,0,10770,8500",
                                               "place frmMain 400,100,10770,8500",
                                               "unload frmSplash",
                                               "show frmMain",
                                               "focus frmMain.txtt"};

// Both 800 by 600 rows expect the same log although their tpp differs, so the choice rests on the
// pixel size alone. The rows one pixel larger and the smaller 640 by 480 all start plain: the test
// is for equality, not for a small screen.
const screencase screens[] = {
    {"800x600", 800, 600, 15, compactstart}, {"800x600at12", 800, 600, 12, compactstart},
    {"800x601", 800, 601, 15, plainstart},   {"801x600", 801, 600, 15, plainstart},
    {"1024x768", 1024, 768, 15, plainstart}, {"640x480", 640, 480, 15, plainstart},
};

TEST(StartupScreensTest, SplashPauseMainWindowInOrderAndCompactLayoutOnlyAt800x600)
{
    for (const screencase& c : screens) {
        SCOPED_TRACE(c.name);
        loggedservices svc;
        eventlog view;
        svc.view = &view;
        // The screen is set before the program is built, and every row needs a program that has
        // not started yet, so this test makes its own objects instead of using StartupTest.
        svc.setscreen(c.wpx, c.hpx, c.tpp);
        testapp app{svc};
        app.sys.setviewer(&view);

        ASSERT_TRUE(startup(app.svc, app.splash, app.mainform, app.ionic));
        EXPECT_EQ(view.log, c.log);

        // The expected log also selects the expected geometry, so a row cannot ask for the compact
        // order together with the plain sizes.
        const bool compact = c.log == compactstart;
        frmMain& f = app.mainform;
        EXPECT_EQ(app.sys.loadedforms(), std::vector<form*>{&f});
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(app.sys.focused(), &f.txtt());
        EXPECT_TRUE(app.ionic.islang);
        EXPECT_EQ(svc.currentfolders.size(), 1u);
        EXPECT_EQ(f.frawater().left(), compact ? 360 : 120);
        EXPECT_EQ(f.cmdaccuracy().height(), compact ? 450 : 735);
        // The compact 8500 is the height of the whole window, while the plain height is 8190 plus
        // the frame.
        EXPECT_EQ(f.height(), compact ? 8500 : 8190 + app.sys.frameheight);
        EXPECT_EQ(f.caption(), "Tidewell");
    }
}

TEST(PauseLengthTest, ReturnsAtTheFirstClockReadingThatReachesTheLengthHandlingEventsMeanwhile)
{
    struct pausecase {
        double tick, seconds;
        int events;
    };
    // The events column counts the readings that fell short of the length. With a tick of 0.25 and
    // 3 seconds, the twelfth reading after the start reaches 3.0, so eleven rounds of events come
    // before it.
    const pausecase cases[] = {
        {1.0, 3, 2},                // readings 0, 1, 2, 3: exactly 3 s ends the pause
        {0.25, 3, 11}, {0.7, 3, 4}, // 0.7, 1.4, 2.1, 2.8 wait; 3.5 ends it
        {5.0, 3, 0},                // one tick beyond: no events needed
        {0.25, 0, 0},  {0.25, -1, 0},
    };
    for (const pausecase& c : cases) {
        SCOPED_TRACE(testing::Message() << "tick " << c.tick << " seconds " << c.seconds);
        recordingservices svc;
        svc.tick = c.tick;
        // The clock gives its current value and then moves on by one tick, so now, before the
        // call, is what the pause will read first.
        const double start = svc.now;
        pause(svc, c.seconds);
        EXPECT_EQ(svc.doeventscalls, c.events);
        if (c.seconds > 0) {
            // The clock has already moved past the last reading, so one tick is taken off. With a
            // tick of 0.7 now ends 4.2 after the start, the last reading is 3.5, and the one
            // before it, 2.8, is still under 3.
            const double elapsed = svc.now - c.tick - start; // at the last reading
            EXPECT_GE(elapsed, c.seconds);
            EXPECT_LT(elapsed - c.tick, c.seconds) << "the reading before it had not yet reached the length";
        }
    }
}

TEST_F(StartupTest, SplashShowsTitleVersionAndLicence)
{
    struct namecase {
        const char* computer;
        const char* licence;
    };
    // An empty computer name must leave the licence line empty altogether, without the "License
    // to" prefix.
    const namecase cases[] = {
        {"WORKSTATION", "License to :   WORKSTATION"},
        {"A", "License to :   A"},
        {"", ""},
    };
    for (const namecase& c : cases) {
        SCOPED_TRACE(c.computer);
        svc.name = c.computer;
        // Discards the splash of the case before, so that the captions read next are made from the
        // new computer name.
        app.splash.close();
        EXPECT_EQ(app.splash.lblLicenseTo().caption(), c.licence);
        EXPECT_EQ(app.splash.lblVersion().caption(), "Version 1.0.0");
        EXPECT_EQ(app.splash.lblProductName().caption(), "Tidewell");
    }
    frmSplash& s = app.splash;
    EXPECT_EQ(s.caption(), "");
    EXPECT_EQ(s.lblPlatform().caption(), "Windows 98,2000,xp,vista");
    EXPECT_EQ(s.lblPlatform().initial().align, halign::right);
    EXPECT_EQ(s.lblVersion().initial().align, halign::right);
    EXPECT_TRUE(s.lblProductName().initial().autosize && s.lblPlatform().initial().autosize &&
                s.lblVersion().initial().autosize);
    EXPECT_EQ(s.lblProductName().forecolor(), 0x00C00000u);
    EXPECT_EQ(s.lblPlatform().forecolor(), 0x00008000u);
    EXPECT_EQ(s.fdesign().clientwidth, 6870);
    EXPECT_EQ(s.fdesign().clientheight, 2835);
}

TEST_F(StartupTest, AboutIsModalOverTheMainWindowAndOkDiscardsIt)
{
    f.load();
    // The viewer now presses OK during each modal run, so every click on the menu item comes back
    // with the dialog already unloaded.
    view.closemodal = true;
    f.mnuHelpAbout().click();
    EXPECT_FALSE(app.about.loaded());
    f.mnuHelpAbout().click();
    // The second round repeats load, show, modal and unload in full, which shows that About is
    // loaded afresh each time and not kept hidden.
    EXPECT_EQ(view.log, (std::vector<std::string>{"load frmMain", "load frmAbout", "show frmAbout",
                                                  "modal frmAbout over frmMain", "unload frmAbout", "load frmAbout",
                                                  "show frmAbout", "modal frmAbout over frmMain", "unload frmAbout"}));

    // Leaves the dialog open this time, since its modal state, owner and captions can be checked
    // only while it is loaded.
    view.closemodal = false;
    f.mnuHelpAbout().click();
    frmAbout& a = app.about;
    ASSERT_TRUE(a.loaded());
    EXPECT_TRUE(a.modal());
    EXPECT_EQ(a.modalowner(), &f);
    EXPECT_EQ(a.lblVersion().caption(), "Version  1.0.0");
    EXPECT_EQ(a.lblTitle().caption(), "Tidewell");
    EXPECT_EQ(a.caption(), "");
    EXPECT_TRUE(a.cmdOK().initial().isdefault);
    EXPECT_TRUE(a.cmdOK().initial().iscancel);
    EXPECT_EQ(a.fdesign().style, formdesign::border::fixeddialog);
    EXPECT_EQ(a.fdesign().clientwidth, 6075);
    EXPECT_EQ(a.fdesign().clientheight, 3480);
}

TEST_F(StartupTest, HelpContentsSaysThereIsNoHelpUnderTheCurrentCaption)
{
    f.mnuhelpcontents().click();
    // The caption changes between the two clicks, so the titles below prove that the message takes
    // the caption at the moment of the click and not a fixed name.
    f.setcaption("Tidewell - sample 7");
    f.mnuhelpcontents().click();
    // Stops the test here if the count is wrong, because the title checks below index both
    // messages.
    ASSERT_EQ(svc.messages.size(), 2u);
    for (const msgrecord& m : svc.messages) {
        EXPECT_EQ(m.text, " There have been no Help associated with this project yet.");
        EXPECT_EQ(m.icon, msgicon::information);
    }
    EXPECT_EQ(svc.messages[0].title, "Tidewell");
    EXPECT_EQ(svc.messages[1].title, "Tidewell - sample 7");
}

TEST_F(StartupTest, ClosingWritesThePlacementAsShortestSinglePrecisionText)
{
    struct placecase {
        double left, top, width, height;
        std::vector<std::string> stored;
    };
    // The second row shows the rounding to seven significant digits: 1234.56789 is stored as
    // 1234.568, while 10770.25 has just seven and is kept whole. Whole numbers get no decimal
    // point, and a negative left keeps its sign.
    const placecase cases[] = {
        {400, 100, 10770, 8500, {"400", "100", "10770", "8500"}},
        {-60, 1234.56789, 10770.25, 8595, {"-60", "1234.568", "10770.25", "8595"}},
    };
    const char* keys[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
    for (const placecase& c : cases) {
        SCOPED_TRACE(c.stored[1]);
        // The fixture's window and services serve both rows, so the settings of the first close
        // must go before the count of four and the indexes can fit the second.
        svc.settings.clear();
        f.load();
        f.placed(c.left, c.top, c.width, c.height);
        f.mnuFileExit().click();
        EXPECT_FALSE(f.loaded());
        ASSERT_EQ(svc.settings.size(), 4u);
        // Checks by position, so the order of writing is fixed too: left, top, width, height.
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(svc.settings[i].app, "Tidewell");
            EXPECT_EQ(svc.settings[i].section, "Settings");
            EXPECT_EQ(svc.settings[i].key, keys[i]);
            EXPECT_EQ(svc.settings[i].value, c.stored[i]) << keys[i];
        }
    }
}

// Dialogs hidden or shown, the splash: all go, newest first, before the main window itself.
TEST_F(StartupTest, ClosingClosesEveryOtherWindowNewestFirstEvenWhenMinimised)
{
    for (const winstate st : {winstate::normal, winstate::minimised}) {
        SCOPED_TRACE(static_cast<int>(st));
        svc.settings.clear();
        f.load();
        // The load order here is About, Options, splash and then frmionic, and the expected
        // unloads run backwards through it. Options is shown and hidden again to prove that a
        // hidden window still counts as loaded and is closed too.
        app.about.load();
        app.options.show();
        app.options.hide();
        app.splash.load();
        app.ionic.load();
        f.setwindowstate(st);
        // Drops the entries made by the set-up, so the comparison below covers the closing alone.
        view.log.clear();

        f.close();
        EXPECT_EQ(view.log, (std::vector<std::string>{"unload frmionic", "unload frmSplash", "unload frmOptions",
                                                      "unload frmAbout", "unload frmMain"}));
        EXPECT_TRUE(app.sys.loadedforms().empty());
        // A minimised main window closes the others just the same but stores no placement, so no
        // settings are written; a normal one writes its four.
        EXPECT_EQ(svc.settings.size(), st == winstate::minimised ? 0u : 4u);
    }
}

} // namespace
