// The program's windows on a real X display of 800 x 600 pixels, with or without a window manager
// as test_windowsystem.sh sets it up: each window the program places stands where its twips put it,
// at its first opening as at every later one, while the model keeps the program's twips; a window
// moved by someone else reads back where it went; the ones the program never placed stand centred
// over their owner or the screen. Every wait is for the state checked, with a deadline that only a
// fault reaches.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "binder.h"
#include "formwindow.h"
#include "program.h"
#include "qtenv.h"
#include "recording.h"
#include "startup.h"

namespace {

std::string text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

class WindowSystemTest : public testing::Test {
protected:
    recordingservices svc;
    std::unique_ptr<program> app;
    qtviewer viewer;

    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display (test_windowsystem.sh gives it one)";
        svc.setscreen(800, 600, viewer.tppx());
        app = std::make_unique<program>(svc);
        app->sys.setviewer(&viewer);
    }
    void TearDown() override
    {
        if (app)
            for (form* f : std::vector<form*>(app->sys.loadedforms()))
                f->close();
        settle();
    }

    void start() { ASSERT_TRUE(startup(svc, app->splash, app->mainform, app->ionic)); }

    // The window's outer rectangle as the window system has it, once it is shown, framed and Qt
    // agrees with the window system on it (asked once: the window manager may move it meanwhile);
    // nothing before.
    std::optional<QRect> standing(form& f)
    {
        QWidget* w = viewer.window(f);
        if (!w || !framedhandle(w))
            return std::nullopt;
        const std::optional<QRect> c = clientnow(w);
        if (!c || *c != w->geometry())
            return std::nullopt;
        return c->marginsAdded(w->windowHandle()->frameMargins());
    }

    // Waits until the window stands so that `ok` holds of where it stands and of the model's twips
    // (which follow once Qt has had the window system's word); the failure says where it stood and
    // what the model held last.
    testing::AssertionResult waitstanding(form& f, const std::function<bool(const QRect&)>& ok, const char* what)
    {
        std::optional<QRect> last;
        const bool got = QTest::qWaitFor(
            [&] {
                last = standing(f);
                return last && ok(*last);
            },
            waitms);
        if (got)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << f.name() << " does not stand " << what << "; it stands at "
               << (last ? text(*last) : std::string("no place yet (not framed)")) << ", the model holding " << f.left()
               << "," << f.top() << " " << f.width() << "x" << f.height() << " twips";
    }
    // At the twips left, top, which the model holds.
    testing::AssertionResult waitat(form& f, double left, double top)
    {
        const QPoint want(px(left, viewer.tppx()), px(top, viewer.tppy()));
        const std::string what = "at " + std::to_string(want.x()) + "," + std::to_string(want.y()) +
                                 " pixels with the model at " + std::to_string(left) + "," + std::to_string(top);
        return waitstanding(
            f, [&](const QRect& r) { return r.topLeft() == want && f.left() == left && f.top() == top; }, what.c_str());
    }

    // Moves the window's frame as a user dragging it would, through the window system.
    void drag(form& f, QPoint to) { viewer.window(f)->windowHandle()->setFramePosition(to); }
};

struct placedcase {
    const char* name;
    std::function<void(program&)> open;
    std::function<form&(program&)> window;
    double left, top; // where the window goes; the interpretation window's depends on its size
    bool fixed = true;
};

const placedcase placedcases[] = {
    {"Options", [](program& a) { a.mainform.mnuoptionoptions().click(); },
     [](program& a) -> form& { return a.options; }, 2500, 1500},
    {"Sample properties", [](program& a) { a.mainform.raisebutton("tbToolBar", "Sample"); },
     [](program& a) -> form& { return a.properties; }, 2000, 1200},
    {"Results", [](program& a) { a.mainform.cmdshow().click(); }, [](program& a) -> form& { return a.result; }, 2520,
     1995},
    {"More results", [](program& a) { a.result.cmdmore().click(); }, [](program& a) -> form& { return a.more; }, 2145,
     1755},
    {"Symbols", [](program& a) { a.more.cmddiscript().click(); }, [](program& a) -> form& { return a.symbols; }, 120,
     255},
    {"Interpretation", [](program& a) { a.result.indexbutton(indexid::sl).click(); },
     [](program& a) -> form& { return a.enterper; }, 2520, 0, false},
    {"Chart", [](program& a) { a.mainform.raisebutton("tbToolBar", "Graph"); },
     [](program& a) -> form& { return a.graph; }, 750, 1005},
};

TEST_F(WindowSystemTest, TheCompactLayoutStandsAtItsTwipsAndClosingSavesThem)
{
    // Its outer width is the platform's: the client area's and the frame's, if any.
    start();
    form& f = app->mainform;
    const double tpp = viewer.tppx();
    ASSERT_TRUE(waitstanding(
        f,
        [&](const QRect& r) {
            return r.topLeft() == QPoint(27, 7) && r.height() == 567 && f.left() == 400 && f.top() == 100 &&
                   f.width() == r.width() * tpp && f.height() == 8500;
        },
        "at 27,7, 567 pixels high, with the model at 400,100, 8500 twips high"));
    const std::string width = std::to_string(static_cast<int>(f.width()));

    app->mainform.mnuFileExit().click();
    std::vector<std::string> saved;
    for (const settingrecord& s : svc.settings)
        saved.push_back(s.key + "=" + s.value);
    EXPECT_EQ(saved,
              (std::vector<std::string>{"MainLeft=400", "MainTop=100", "MainWidth=" + width, "MainHeight=8500"}));
}

TEST_F(WindowSystemTest, AMainWindowMovedByTheUserReadsBackWhereItWent)
{
    // On a screen that is not compact the platform places the main window; the model reads back
    // where it stands, and where the user then puts it.
    svc.setscreen(1024, 768, viewer.tppx());
    start();
    frmMain& f = app->mainform;
    ASSERT_TRUE(waitstanding(
        f, [&](const QRect& r) { return f.left() == r.x() * viewer.tppx() && f.top() == r.y() * viewer.tppy(); },
        "where the model says"));

    drag(f, QPoint(41, 33));
    ASSERT_TRUE(waitat(f, 41 * viewer.tppx(), 33 * viewer.tppy()));
    f.mnuFileExit().click();
    ASSERT_GE(svc.settings.size(), 2u);
    EXPECT_EQ(svc.settings[0].value, std::to_string(41 * static_cast<int>(viewer.tppx())));
    EXPECT_EQ(svc.settings[1].value, std::to_string(33 * static_cast<int>(viewer.tppy())));
}

TEST_F(WindowSystemTest, EachPlacedWindowStandsAtItsTwipsAtEveryOpening)
{
    start();
    // Opens the window and checks that it comes to stand where the program's twips put it, while
    // the model keeps them.
    const auto opens = [&](const placedcase& c) {
        form& f = c.window(*app);
        c.open(*app);
        const double left = f.left(), top = f.top();
        if (c.fixed) {
            EXPECT_EQ(left, c.left);
            EXPECT_EQ(top, c.top);
        }
        EXPECT_TRUE(waitat(f, left, top));
    };
    for (const placedcase& c : placedcases) {
        SCOPED_TRACE(c.name);
        opens(c);
        // Moved away, it reads back where it went; the next opening puts it back.
        form& f = c.window(*app);
        drag(f, QPoint(61, 45));
        EXPECT_TRUE(waitat(f, 61 * viewer.tppx(), 45 * viewer.tppy()));
        opens(c);
    }
    // Closed and opened again, each is a new window of the window system's: a first opening again.
    for (auto it = std::rbegin(placedcases); it != std::rend(placedcases); ++it)
        it->window(*app).close();
    for (const placedcase& c : placedcases) {
        SCOPED_TRACE(std::string(c.name) + " opened again");
        opens(c);
    }
}

TEST_F(WindowSystemTest, WindowsThatTheProgramDoesNotPlaceStandCentred)
{
    svc.setscreen(1024, 768, viewer.tppx()); // nothing is placed by the program
    start();
    ASSERT_TRUE(waitstanding(
        app->mainform, [](const QRect&) { return true; }, "anywhere"));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const auto centredover = [](const QRect& area) {
        return [area](const QRect& r) {
            const QPoint d = r.center() - area.center();
            return std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1;
        };
    };
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        app->mainform.mnusettingis().click();
        EXPECT_TRUE(waitstanding(app->ionic, centredover(screen), "centred on the screen"));
        app->ionic.cmdcancel().click();
        app->mainform.mnusittingac().click();
        EXPECT_TRUE(waitstanding(app->activity, centredover(screen), "centred on the screen"));
        app->activity.cmdcancel().click();

        // The About box is modal: it is looked at while it runs, then closed.
        const QRect owner = *standing(app->mainform);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(waitstanding(app->about, centredover(owner), "centred over the main window"));
            seen = true;
            app->about.cmdOK().click();
        });
        app->mainform.mnuHelpAbout().click();
        EXPECT_TRUE(seen);
        EXPECT_FALSE(app->about.loaded());
    }
}

} // namespace
