// The binder on a small window of every control kind: the window's life. Widgets stand inside
// their containers where the model says, the window opens, closes, goes modal and reports its
// geometry through the model, the focus follows the tab order, and a handler that throws is shown
// and the program goes on.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <stdexcept>

#include "binderfixture.h"

namespace {

using namespace bindertests;
using BinderTest = binderfixture;

TEST_F(BinderTest, ControlsStandAtTheirTwipsPositionsInsideTheirContainers)
{
    f.show();
    auto* outer = find<QGroupBox>("fraouter");
    auto* plain = find<QFrame>("fraplain");
    auto* in = find<QLineEdit>("txtin");
    auto* deep = find<QLineEdit>("txtdeep");
    ASSERT_TRUE(outer && plain && in && deep);
    EXPECT_EQ(outer->title(), "Outer :");
    EXPECT_EQ(in->parentWidget(), outer);
    EXPECT_EQ(deep->parentWidget(), plain);
    EXPECT_EQ(plain->parentWidget(), outer);
    EXPECT_EQ(in->geometry(), QRect(px(1080), px(240), px(1335), px(285)));
    EXPECT_EQ(outer->geometry(), QRect(px(120), px(480), px(3000), px(2400)));
    EXPECT_EQ(in->toolTip(), "As mg/L");

    // The bars lie along the client's edges across its whole width.
    QWidget* client = viewer.client(f);
    EXPECT_EQ(client->size(), QSize(px(6000), px(4500)));
    EXPECT_EQ(widget("tbBar")->geometry(), QRect(0, 0, px(6000), px(420)));
    EXPECT_EQ(widget("sbBar")->geometry(), QRect(0, px(4500) - px(315), px(6000), px(315)));
    EXPECT_EQ(win()->windowTitle(), "Binder test");
}

TEST_F(BinderTest, DisabledFrameMakesItsContentsUnusableButLeavesTheirOwnEnabled)
{
    showactive();
    auto& in = f.ctl<textbox>("txtin");
    auto* w = find<QLineEdit>("txtin");
    f.ctl<frame>("fraouter").setenabled(false);
    EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(find<QLineEdit>("txtdeep")->isEnabled());
    EXPECT_TRUE(in.enabled());
    EXPECT_FALSE(in.usable());
    QTest::keyClicks(w, "5");
    EXPECT_EQ(in.text(), "");

    f.ctl<frame>("fraouter").setenabled(true);
    EXPECT_TRUE(w->isEnabled());
    // A box disabled on its own stays disabled when its frame comes back.
    in.setenabled(false);
    f.ctl<frame>("fraouter").setenabled(false);
    f.ctl<frame>("fraouter").setenabled(true);
    EXPECT_FALSE(w->isEnabled());
}

TEST_F(BinderTest, AThrowingHandlerIsShownInABoxAndTheProgramGoesOn)
{
    showactive();
    struct boxseen {
        QString title, text;
        int count = 0;
    };
    // Reads and closes the message box that the next handler shows.
    const auto answer = [](boxseen& seen) {
        QTimer::singleShot(0, [&seen] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen = {box->windowTitle(), box->text(), seen.count + 1};
                box->accept();
            }
        });
    };
    struct throwcase {
        const char* name;
        const char* ctl;
        const char* event;
        std::function<void(BinderTest&)> act;
    };
    const throwcase cases[] = {
        {"button", "cmdgo", "click",
         [](BinderTest& b) { QTest::mouseClick(b.find<QPushButton>("cmdgo"), Qt::LeftButton); }},
        {"typing", "txtin", "change", [](BinderTest& b) { QTest::keyClicks(b.find<QLineEdit>("txtin"), "5"); }},
        {"check box", "chkx", "click",
         [](BinderTest& b) { QTest::mouseClick(b.find<QCheckBox>("chkx"), Qt::LeftButton); }},
        {"menu", "mnuFileOpen", "click", [](BinderTest& b) { b.viewer.action(b.f.get("mnuFileOpen"))->trigger(); }},
        {"combo choice", "cmbkind", "click", [](BinderTest& b) { b.find<QComboBox>("cmbkind")->activated(1); }},
        {"tab", "tbsTabs", "click",
         [](BinderTest& b) {
             auto* tabs = b.find<QTabWidget>("tbsTabs");
             tabs->setCurrentIndex(1 - tabs->currentIndex());
         }},
    };
    for (const throwcase& c : cases) {
        SCOPED_TRACE(c.name);
        f.on(c.ctl, c.event, [] { throw std::runtime_error("the handler failed"); });
        boxseen seen;
        answer(seen);
        c.act(*this);
        EXPECT_EQ(seen.count, 1);
        EXPECT_EQ(seen.title, "Tidewell");
        EXPECT_EQ(seen.text, "the handler failed");

        // The program goes on: the same control reaches a handler that works.
        bool reached = false;
        f.on(c.ctl, c.event, [&reached] { reached = true; });
        c.act(*this);
        EXPECT_TRUE(reached);
        f.on(c.ctl, c.event, [] {});
    }

    // A key the window sees before its controls, pressed where the user types; each message box
    // takes the window's activation, which the user gives back before typing again.
    const auto giveback = [this] {
        showactive();
        find<QLineEdit>("txtin")->setFocus();
    };
    f.keysthrow = true;
    boxseen seen;
    giveback();
    answer(seen);
    QTest::keyClick(find<QLineEdit>("txtin"), Qt::Key_F2);
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.text, "the key handler failed");
    f.keysthrow = false;
    f.keys.clear();
    giveback();
    QTest::keyClick(find<QLineEdit>("txtin"), Qt::Key_F2);
    EXPECT_EQ(f.keys.size(), 1u);
}

TEST_F(BinderTest, TabOrderFollowsTheTable)
{
    showactive();
    find<QLineEdit>("txtin")->setFocus();
    QStringList seen;
    for (int i = 0; i < 9; ++i) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w);
        while (w && viewer.window(f) != w && w->objectName().startsWith("qt_"))
            w = w->parentWidget();
        seen << w->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The two option buttons are one tab stop, the selected one.
    EXPECT_EQ(seen,
              QStringList({"txtin", "chkx", "opta", "txtdeep", "cmbkind", "cmdgo", "cmdquit", "txtnote", "tbsTabs"}));
    // Focus moved by the user is the model's focus too (the last Tab went round to the first box);
    // focus given by code moves the widget's.
    EXPECT_EQ(sys.focused(), &f.get("txtin"));
    f.get("txtdeep").setfocus();
    EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>("txtdeep"));
}

TEST_F(BinderTest, AWindowThatOpensTakesItsFirstFocusFromTheTabOrder)
{
    struct firstcase {
        const char* name;
        std::function<void(testform&)> before;
        const char* focus;
    };
    const firstcase cases[] = {
        {"the first tab stop", [](testform&) {}, "txtin"},
        {"the first one enabled", [](testform& t) { t.ctl<textbox>("txtin").setenabled(false); }, "chkx"},
        {"the first one visible", [](testform& t) { t.ctl<textbox>("txtin").setvisible(false); }, "chkx"},
        // The note box was built before the combo box but comes after it in the tab order.
        {"past a disabled frame", [](testform& t) { t.ctl<frame>("fraouter").setenabled(false); }, "cmbkind"},
        {"where the program put it", [](testform& t) { t.get("cmdquit").setfocus(); }, "cmdquit"},
    };
    for (const firstcase& c : cases) {
        SCOPED_TRACE(c.name);
        c.before(f);
        showactive();
        EXPECT_EQ(focusname(win()), c.focus);
        EXPECT_EQ(sys.focused(), &f.get(c.focus));
        f.close();
        settle();
    }
}

TEST_F(BinderTest, CloseBoxClosesThroughTheModelAndTheWidgetsGo)
{
    f.show();
    f.ctl<textbox>("txtin").settext("7");
    QPointer<QWidget> oldwin = win();
    QPointer<QWidget> oldbox = find<QLineEdit>("txtin");
    oldwin->close();
    EXPECT_EQ(f.unloads, 1);
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(viewer.window(f), nullptr);
    settle();
    EXPECT_TRUE(oldwin.isNull());
    EXPECT_TRUE(oldbox.isNull());

    // The next use builds the window afresh, invisibly, with its design values.
    EXPECT_EQ(f.ctl<textbox>("txtin").text(), "");
    ASSERT_TRUE(win());
    EXPECT_FALSE(win()->isVisible());
    EXPECT_EQ(find<QLineEdit>("txtin")->text(), "");
}

TEST_F(BinderTest, ClosingFromItsOwnButtonIsSafe)
{
    f.on("cmdquit", "click", [this] { f.close(); });
    f.show();
    QTest::mouseClick(find<QPushButton>("cmdquit"), Qt::LeftButton);
    EXPECT_FALSE(f.loaded());
    settle();
}

TEST_F(BinderTest, ShowModalBlocksTheOwnerUntilTheWindowIsHiddenOrClosed)
{
    f.show();
    for (bool closeit : {false, true}) {
        bool blocked = false;
        QTimer::singleShot(0, [&] {
            QWindow* modal = QGuiApplication::modalWindow();
            blocked = modal && viewer.window(other) && modal == viewer.window(other)->windowHandle();
            if (closeit)
                other.close();
            else
                other.hide();
        });
        other.showmodal(f);
        EXPECT_TRUE(blocked) << closeit;
        EXPECT_FALSE(other.visible());
        EXPECT_EQ(other.loaded(), !closeit);
        settle();
    }
    // Shown modeless afterwards, it blocks nothing.
    other.show();
    EXPECT_EQ(viewer.window(other)->windowModality(), Qt::NonModal);
}

TEST_F(BinderTest, GeometryIsReportedInTwipsAndFollowsTheModel)
{
    f.show();
    QWidget* w = win();
    w->move(300, 200);
    settle();
    EXPECT_DOUBLE_EQ(f.left(), w->frameGeometry().x() * viewer.tppx());
    EXPECT_DOUBLE_EQ(f.top(), w->frameGeometry().y() * viewer.tppy());
    f.setwidth(7500);
    settle();
    EXPECT_NEAR(w->frameGeometry().width(), px(7500), 1);
    EXPECT_NEAR(f.width(), 7500, viewer.tppx());
    // The client keeps its bars along the edges when the window changes size.
    EXPECT_EQ(widget("sbBar")->width(), viewer.client(f)->width());

    w->showMinimized();
    settle();
    EXPECT_EQ(f.windowstate(), winstate::minimised);
}

TEST_F(BinderTest, AnOuterSizeSetBeforeTheFrameIsDrawnHoldsWithTheRealFrame)
{
    // Set while the frame is still a guess, as the compact layout sets the main window's height.
    f.setheight(5000);
    f.setwidth(6600);
    f.show();
    settle();
    QWidget* w = win();
    ASSERT_TRUE(w->windowHandle() && w->windowHandle()->isExposed());
    EXPECT_EQ(w->frameGeometry().height(), px(5000));
    EXPECT_EQ(w->frameGeometry().width(), px(6600));
    // The model keeps the twips it was given while the window stands where they put it.
    EXPECT_EQ(f.height(), 5000);
    EXPECT_EQ(f.width(), 6600);
    f.setleft(400);
    settle();
    EXPECT_EQ(f.left(), 400);
    EXPECT_EQ(w->frameGeometry().x(), px(400));
}

TEST_F(BinderTest, TheModelKeepsTheProgramsTwipsThroughAFramingWindowManagersEventsAndTakesARealMove)
{
    // While a window manager frames a window, Qt learns the frame before it hears where the client
    // area went, which the window system has inside the frame already. The stand-in answers for the
    // window system; the window's handle gets Qt's view of it, event by event.
    std::optional<QRect> system;
    viewer.windowsystem = [&](const QWidget*) { return system; };
    f.setleft(400);
    f.settop(100);
    f.setheight(8500); // 566.7 pixels: 567 would read back as 8505
    f.show();
    settle();
    QWidget* w = win();
    QWindow* h = w->windowHandle();
    ASSERT_TRUE(h && h->isExposed());
    const QMargins m = h->frameMargins();
    ASSERT_FALSE(m.isNull());
    const QRect client = w->geometry(); // inside the frame at 400, 100 twips
    const auto holds = [&](double left, double top) {
        return f.left() == left && f.top() == top && f.height() == 8500;
    };

    system = client;
    h->setGeometry(client.translated(-m.left(), -m.top())); // where the unframed window had it
    settle();
    EXPECT_TRUE(holds(400, 100)) << f.left() << "," << f.top() << " " << f.height();
    h->setGeometry(client); // Qt hears of it
    settle();
    EXPECT_TRUE(holds(400, 100)) << f.left() << "," << f.top() << " " << f.height();

    // Moved by the user, or by the window manager, it reads back where it went.
    system = client.translated(30, 20);
    h->setGeometry(*system);
    settle();
    EXPECT_TRUE(holds((px(400) + 30) * viewer.tppx(), (px(100) + 20) * viewer.tppy())) << f.left() << "," << f.top();
    // Back where the program put it, it holds the program's twips again.
    system = client;
    h->setGeometry(client);
    settle();
    EXPECT_TRUE(holds(400, 100)) << f.left() << "," << f.top();
}

} // namespace
