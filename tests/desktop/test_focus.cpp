// Focus and keys in the program's own windows, as a user meets them: where the focus is when a
// window opens, how Tab and the arrows walk it, and the Options dialog's Ctrl+Tab from any control.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "binder.h"
#include "chartview.h"
#include "program.h"
#include "qtenv.h"
#include "recording.h"

namespace {

class FocusTest : public testing::Test {
protected:
    recordingservices svc;
    program app{svc};
    qtviewer viewer;

    void SetUp() override
    {
        app.sys.setviewer(&viewer);
        app.ionic.islang = true; // as the start-up leaves it
    }
    void TearDown() override
    {
        for (form* f : std::vector<form*>(app.sys.loadedforms()))
            f->close();
        settle();
    }
    template <class W> W* in(form& f, const char* name)
    {
        QWidget* w = viewer.window(f);
        return w ? w->findChild<W*>(name) : nullptr;
    }
    // Opens a window as the program does and waits until it has the keyboard.
    void open(form& f, const std::function<void()>& how)
    {
        how();
        QWidget* w = viewer.window(f);
        ASSERT_TRUE(w && w->isVisible()) << f.name();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, waitms)) << f.name();
    }
    // The control that has the focus, by name; an inner part of a widget counts as its control.
    std::string focused(form& f)
    {
        QWidget* w = QApplication::focusWidget();
        while (w && w != viewer.window(f) && w->objectName().startsWith("qt_"))
            w = w->parentWidget();
        return w ? w->objectName().toStdString() : std::string();
    }
    // A key as the platform delivers it: to the focus widget, or to the active window.
    void press(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(static_cast<QWidget*>(nullptr), k, m);
    }
    void click(form& f, const char* name)
    {
        auto* w = in<QWidget>(f, name);
        ASSERT_TRUE(w && w->isEnabled() && w->isVisible()) << name;
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, w->height() / 2));
    }
};

TEST_F(FocusTest, EachWindowOpensWithTheFocusOnItsFirstTabStop)
{
    struct opening {
        const char* name;
        std::function<form&(program&)> window;
        std::function<void(program&)> open;
        const char* first;
    };
    const opening windows[] = {
        // Show results needs no calculation to show its window: the values are zeros.
        {"results", [](program& a) -> form& { return a.result; }, [](program& a) { a.mainform.cmdshow_Click(); },
         "cmdmore"},
        {"more results", [](program& a) -> form& { return a.more; }, [](program& a) { a.result.cmdmore_Click(); },
         "txtpk1"},
        {"chart", [](program& a) -> form& { return a.graph; }, [](program& a) { a.graph.show(); }, "cmdsave"},
        {"options", [](program& a) -> form& { return a.options; }, [](program& a) { a.options.open(); }, "tbsOptions"},
        {"ionic strength", [](program& a) -> form& { return a.ionic; }, [](program& a) { a.ionic.show(); }, "optlang"},
        {"interpretation", [](program& a) -> form& { return a.enterper; },
         [](program& a) { a.result.interpret(indexid::li); }, "Text1"},
    };
    for (const opening& w : windows) {
        SCOPED_TRACE(w.name);
        form& f = w.window(app);
        open(f, [&] { w.open(app); });
        EXPECT_EQ(focused(f), w.first);
        EXPECT_EQ(app.sys.focused(), &f.get(w.first));
    }
}

TEST_F(FocusTest, SpaceOnTheResultsWindowOpensMoreResults)
{
    open(app.result, [&] { app.mainform.cmdshow_Click(); });
    press(Qt::Key_Space);
    EXPECT_TRUE(app.more.visible());
}

TEST_F(FocusTest, TabStopsOnceOnTheChartsPrintOptionsAndTheArrowsChooseBetweenThem)
{
    const auto drawing = attachchart(viewer, app.graph, "ChartSpace1", app.graph.space);
    open(app.graph, [&] { app.graph.show(); });
    // Only what can take the focus at the start: the series frame is disabled, the buttons to add
    // a series too, the data-label box is hidden, and the chart is a picture.
    std::vector<std::string> walk;
    for (int i = 0; i < 5; ++i) {
        walk.push_back(focused(app.graph));
        press(Qt::Key_Tab);
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"cmdsave", "Cmbx", "Cmochart", "optNormal", "cmdprint"}));
    EXPECT_EQ(focused(app.graph), "cmdsave"); // round the end

    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focused(app.graph), "optNormal");
    press(Qt::Key_Down);
    EXPECT_EQ(focused(app.graph), "optFitToPrinter");
    EXPECT_TRUE(app.graph.optFitToPrinter().value());
    EXPECT_FALSE(app.graph.optNormal().value());
    EXPECT_TRUE(in<QRadioButton>(app.graph, "optFitToPrinter")->isChecked());
    // Tab leaves the group, and comes back to the button now chosen.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(app.graph), "cmdprint");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(app.graph), "optFitToPrinter");
    press(Qt::Key_Up);
    EXPECT_EQ(focused(app.graph), "optNormal");
    EXPECT_TRUE(app.graph.optNormal().value());
}

TEST_F(FocusTest, CtrlTabTurnsTheOptionsPageFromAControlJustClicked)
{
    open(app.options, [&] { app.options.open(); });
    tabstrip& tabs = app.options.tbsOptions();
    auto turn = [&](Qt::KeyboardModifiers m = Qt::ControlModifier) {
        press(Qt::Key_Tab, m);
        return tabs.selected();
    };

    // Clicked, each control has the focus on a page that the next Ctrl+Tab sends out of sight;
    // one Ctrl+Tab turns one page.
    click(app.options, "chkri");
    EXPECT_EQ(app.options.chkri().value(), 1);
    EXPECT_EQ(turn(), 2);
    click(app.options, "chkphsweep");
    EXPECT_TRUE(app.options.sweepon());
    EXPECT_EQ(turn(), 1);
    EXPECT_EQ(turn(), 2);
    click(app.options, "txtinitialph");
    EXPECT_EQ(focused(app.options), "txtinitialph");
    EXPECT_EQ(turn(Qt::ControlModifier | Qt::ShiftModifier), 1);
    click(app.options, "chklr");
    EXPECT_EQ(turn(Qt::ControlModifier | Qt::ShiftModifier), 2);
    // The page shown is the one selected, and the other is out of use.
    EXPECT_TRUE(in<QWidget>(app.options, "picoptions1")->isEnabled());
    EXPECT_FALSE(in<QWidget>(app.options, "picoptions0")->isEnabled());
}

} // namespace
