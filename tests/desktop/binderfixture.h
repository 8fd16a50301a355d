/*
 * Builds a form from a fixed design table, hooks handlers that append to one event list and finds
 * live Qt widgets by control name. SetUp hands the viewer to the window system and then hooks the
 * first form's handlers; nothing is shown until a test calls show or showactive. Events collect in
 * the fixture, keys and unload counts in the form, and googletest makes a new fixture for each
 * test, so they start empty. The lookups ask the viewer for the current window at each call, so
 * they follow a window that was closed and built again.
 */
#pragma once
// The desktop tests' small window of every control kind, shown by the binder with the recording
// services: its handlers record what they see as "click:name", "change:text" and "button:key";
// the text entry box empties an entry that is not a whole number and the combo box a "bad" one.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "binder.h"
#include "forms.h"
#include "qtenv.h"
#include "recording.h"

namespace bindertests {

// The lowest byte is red, then green, then blue: 0x00C0FFFF below is red 255, green 255, blue 192,
// and 0x00C00000 is blue 192 alone.
inline constexpr colour cyan = 0x00FFFF00;
inline constexpr colour paleyellow = 0x00C0FFFF;
inline constexpr colour darkblue = 0x00C00000;

class testform : public form {
public:
    testform(windows& sys, std::string name) : form(sys, std::move(name)) {}
    // The key and shift values in the order they arrived; a key whose handling throws is not in
    // the list.
    std::vector<std::pair<int, int>> keys;
    // Counts on across a close and a reopening, so a test can tell one unload from two.
    int unloads = 0;
    bool keysthrow = false;

protected:
    formdesign makeformdesign() const override
    {
        // The client size is in twips and matches the table below: both bars are 6000 wide, and
        // the status bar, at 4185 with height 315, ends exactly at 4500.
        return {.caption = "Binder test",
                .clientwidth = 6000,
                .clientheight = 4500,
                .back = 0x00FF8080,
                .keypreview = true};
    }
    // Cannot throw, as TW_CONTROL's rows cannot: GCC at -O3 then sees no half-built rows to clean up.
    std::vector<design> makedesign() const noexcept override
    {
        // clang-format off
        const fontspec arialbold{.name = "Arial", .size = 8.25, .bold = true};
        // A row that names a container follows that container's row, and its position counts from
        // the container's corner: txtin stands at 1080, 240 inside fraouter. Tab numbers
        // deliberately differ from row order: txtnote comes before cmbkind here but has 9 against
        // 6, so a test can tell tab order from building order. Of the two options only opta has
        // value 1, which makes it the pair's tab stop.
        return {
            {.name = "tbBar", .kind = ctlkind::toolbar, .width = 6000, .height = 420,
             .buttons = {{.key = "New", .tooltip = "New", .image = "New"},
                         {.separator = true},
                         {.key = "Graph", .tooltip = "Graph", .image = "Graph", .enabled = false}}},
            {.name = "fraouter", .kind = ctlkind::frame, .caption = "Outer :", .left = 120, .top = 480,
             .width = 3000, .height = 2400, .fore = darkblue, .font = arialbold},
            {.name = "lblin", .kind = ctlkind::label, .container = "fraouter", .caption = "Value =", .left = 120,
             .top = 270, .width = 900, .height = 255},
            {.name = "txtin", .kind = ctlkind::textbox, .container = "fraouter", .left = 1080, .top = 240,
             .width = 1335, .height = 285, .tab = 1, .tooltip = "As mg/L", .back = cyan},
            {.name = "chkx", .kind = ctlkind::checkbox, .container = "fraouter", .caption = "Sweep", .left = 120,
             .top = 720, .width = 1500, .height = 255, .tab = 2},
            {.name = "opta", .kind = ctlkind::option, .container = "fraouter", .caption = "A", .left = 120,
             .top = 1080, .width = 900, .height = 255, .tab = 3, .value = 1},
            {.name = "optb", .kind = ctlkind::option, .container = "fraouter", .caption = "B", .left = 1080,
             .top = 1080, .width = 900, .height = 255, .tab = 4},
            {.name = "fraplain", .kind = ctlkind::frame, .container = "fraouter", .left = 120, .top = 1440,
             .width = 2700, .height = 800},
            {.name = "txtdeep", .kind = ctlkind::textbox, .container = "fraplain", .left = 120, .top = 120,
             .width = 1335, .height = 285, .tab = 5},
            {.name = "txtnote", .kind = ctlkind::textbox, .left = 3240, .top = 480, .width = 2500, .height = 600,
             .tab = 9, .back = colwindow, .multiline = true, .scrollv = true, .locked = true},
            {.name = "cmbkind", .kind = ctlkind::combo, .left = 3240, .top = 1200, .width = 1455, .height = 315,
             .tab = 6, .back = paleyellow, .items = {"Line", "Columns"}},
            {.name = "cmdgo", .kind = ctlkind::button, .caption = "&Go", .left = 3240, .top = 1680, .width = 1215,
             .height = 375, .tab = 7, .back = paleyellow, .graphical = true, .isdefault = true},
            {.name = "cmdquit", .kind = ctlkind::button, .caption = "Quit", .left = 4560, .top = 1680,
             .width = 1215, .height = 375, .tab = 8, .iscancel = true},
            {.name = "lblauto", .kind = ctlkind::label, .caption = "Auto", .left = 3240, .top = 2160, .width = 300,
             .height = 255, .autosize = true},
            {.name = "Line1", .kind = ctlkind::line, .left = 3240, .top = 2640, .width = 2500, .height = 0},
            {.name = "tbsTabs", .kind = ctlkind::tabstrip, .left = 120, .top = 3000, .width = 3000, .height = 600,
             .tab = 10, .items = {"First", "Second"}},
            {.name = "sbBar", .kind = ctlkind::statusbar, .top = 4185, .width = 6000, .height = 315,
             .panels = {{.kind = sbpanel::style::text, .text = "Ready", .spring = true},
                        {.kind = sbpanel::style::date, .align = halign::centre, .width = 1200},
                        {.kind = sbpanel::style::time, .align = halign::centre, .width = 1200, .autosize = true}}},
            {.name = "mnuFile", .kind = ctlkind::menuitem, .caption = "&File"},
            {.name = "mnuFileOpen", .kind = ctlkind::menuitem, .container = "mnuFile", .caption = "&Open",
             .shortcut = "Ctrl+O"},
            {.name = "mnuFileBar0", .kind = ctlkind::menuitem, .container = "mnuFile", .caption = "-",
             .separator = true},
            {.name = "mnuFileBar1", .kind = ctlkind::menuitem, .container = "mnuFile", .caption = "-",
             .visible = false, .separator = true},
            {.name = "mnuFileWrap", .kind = ctlkind::menuitem, .container = "mnuFile", .caption = "&Wrap",
             .checked = true},
            {.name = "mnuFileOff", .kind = ctlkind::menuitem, .container = "mnuFile", .caption = "O&ff",
             .enabled = false, .shortcut = "Ctrl+F"},
            {.name = "mnuFileAll", .kind = ctlkind::menuitem, .container = "mnuFile", .caption = "&All",
             .shortcut = "Ctrl+A"},
            {.name = "mnuHelp", .kind = ctlkind::menuitem, .caption = "&Help"},
            {.name = "mnuHelpAbout", .kind = ctlkind::menuitem, .container = "mnuHelp", .caption = "&About"},
        };
        // clang-format on
    }
    void formunload() override { ++unloads; }
    void formkeydown(int key, int shift) override
    {
        // Thrown before the key is recorded, so a failing key leaves the list as it was.
        if (keysthrow)
            throw std::runtime_error("the key handler failed");
        keys.emplace_back(key, shift);
    }
};

class binderfixture : public testing::Test {
public:
    recordingservices svc;
    // Declaration order matters here: sys takes svc, and both forms take sys, so each must be
    // built before the next.
    windows sys{svc};
    testform f{sys, "frmTest"};
    // A second window of the same design, for tests that need two; SetUp hooks no handlers on it.
    testform other{sys, "frmOther"};
    qtviewer viewer;
    std::vector<std::string> events;

    void SetUp() override
    {
        sys.setviewer(&viewer);
        f.on("txtin", "change", [this] {
            auto& t = f.ctl<textbox>("txtin");
            // Recorded before the check, so the log shows the rejected text: typing 5 and then x
            // gives "change:5" and "change:5x". The empty text passes the check, so clearing
            // cannot lead to another clearing.
            events.push_back("change:" + t.text());
            // An entry that is not a whole number is emptied, as the entry boxes do.
            if (t.text().find_first_not_of("0123456789") != std::string::npos)
                t.settext("");
        });
        f.on("cmbkind", "change", [this] {
            auto& b = f.ctl<combobox>("cmbkind");
            events.push_back("change:" + b.text());
            // A handler that rejects what was typed, as the entry boxes do.
            if (b.text() == "bad")
                b.settext("");
        });
        // The lambda copies only the pointer, which stays good after the loop because it points to
        // a string literal. The combo box is hooked twice, for "change" above and "click" here.
        for (const char* n : {"cmdgo", "cmdquit", "chkx", "opta", "optb", "mnuFileOpen", "mnuFileOff", "mnuFileAll",
                              "mnuHelp", "mnuHelpAbout", "cmbkind", "tbsTabs"})
            f.on(n, "click", [this, n] { events.push_back(std::string("click:") + n); });
        // Leaves nothing in events; a test reads the check mark itself, which the design sets, so
        // the first click clears it.
        f.on("mnuFileWrap", "click", [this] {
            auto& m = f.ctl<menuitem>("mnuFileWrap");
            m.setchecked(!m.checked());
        });
        f.onbutton("tbBar", [this](const std::string& key) { events.push_back("button:" + key); });
    }

    QWidget* win() { return viewer.window(f); }
    // Searches at every depth under the window and gives null when there is no window, or when no
    // widget of class W has that object name.
    template <class W> W* find(const char* name) { return win() ? win()->findChild<W*>(name) : nullptr; }
    // Goes by the viewer's own link from control to widget, so it needs neither the widget's class
    // nor its object name.
    QWidget* widget(const char* name) { return viewer.widget(f.get(name)); }
    // Rounds to the nearest pixel: at 15 twips a pixel, 1080 gives 72 and 2500 gives 167. Heights
    // use the horizontal scale too.
    int px(double twips) const { return static_cast<int>(std::lround(twips / viewer.tppx())); }

    void showactive()
    {
        f.show();
        win()->activateWindow();
        // Typed keys and focus depend on an active window, hence the wait. A failed assertion
        // leaves only this function; the calling test runs on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(win(), waitms));
    }
};

// The widget that has the focus, by the name of its control (an inner part counts as its control).
inline QString focusname(QWidget* window)
{
    QWidget* w = QApplication::focusWidget();
    // Qt names the inner parts of compound widgets with this prefix, such as the tab bar inside a
    // tab widget. The climb ends at the first other name, at the window, or when parents run out.
    while (w && w != window && w->objectName().startsWith("qt_"))
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

} // namespace bindertests
