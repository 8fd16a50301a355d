// The binder on a small window of every control kind: widgets stand where the model says, model
// changes show at once, and every user action goes through the model.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "binder.h"
#include "colours.h"
#include "forms.h"
#include "qtenv.h"
#include "recording.h"

namespace {

constexpr colour cyan = 0x00FFFF00;
constexpr colour paleyellow = 0x00C0FFFF;
constexpr colour darkblue = 0x00C00000;

class testform : public form {
public:
    testform(windows& sys, std::string name) : form(sys, std::move(name)) {}
    std::vector<std::pair<int, int>> keys;
    int unloads = 0;
    bool keysthrow = false;

protected:
    formdesign makeformdesign() const override
    {
        return {.caption = "Binder test", .clientwidth = 6000, .clientheight = 4500, .back = 0x00FF8080,
                .keypreview = true};
    }
    std::vector<design> makedesign() const override
    {
        const fontspec arialbold{.name = "Arial", .size = 8.25, .bold = true};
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
    }
    void formunload() override { ++unloads; }
    void formkeydown(int key, int shift) override
    {
        if (keysthrow)
            throw std::runtime_error("the key handler failed");
        keys.emplace_back(key, shift);
    }
};

class BinderTest : public testing::Test {
public:
    recordingservices svc;
    windows sys{svc};
    testform f{sys, "frmTest"};
    testform other{sys, "frmOther"};
    qtviewer viewer;
    std::vector<std::string> events;

    void SetUp() override
    {
        sys.setviewer(&viewer);
        f.on("txtin", "change", [this] {
            auto& t = f.ctl<textbox>("txtin");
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
        for (const char* n : {"cmdgo", "cmdquit", "chkx", "opta", "optb", "mnuFileOpen", "mnuFileOff", "mnuFileAll", "mnuHelp",
                              "mnuHelpAbout", "cmbkind", "tbsTabs"})
            f.on(n, "click", [this, n] { events.push_back(std::string("click:") + n); });
        f.on("mnuFileWrap", "click", [this] {
            auto& m = f.ctl<menuitem>("mnuFileWrap");
            m.setchecked(!m.checked());
        });
        f.onbutton("tbBar", [this](const std::string& key) { events.push_back("button:" + key); });
    }

    QWidget* win() { return viewer.window(f); }
    template <class W> W* find(const char* name) { return win() ? win()->findChild<W*>(name) : nullptr; }
    QWidget* widget(const char* name) { return viewer.widget(f.get(name)); }
    int px(double twips) const { return static_cast<int>(std::lround(twips / viewer.tppx())); }

    void showactive()
    {
        f.show();
        win()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(win()));
    }
};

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

TEST_F(BinderTest, ACaptionedFrameDrawsItsTopBorderThroughTheCaptionClearOfItsFirstRow)
{
    f.show();
    auto* outer = find<QGroupBox>("fraouter");
    ASSERT_TRUE(outer);
    const QImage shot = outer->grab().toImage();
    const QColor back = outer->palette().color(QPalette::Window);
    // Down a column right of every control inside, to the first pixel of the border.
    const int x = shot.width() - 6;
    int border = 0;
    while (border < shot.height() && shot.pixelColor(x, border) == back)
        ++border;
    const QFontMetrics fm(outer->font());
    EXPECT_NEAR(border, fm.height() / 2, 1) << "caption line height " << fm.height();
    // The etched border is two lines; the first row (Top 240) stands below both.
    EXPECT_LT(border + 1, find<QLineEdit>("txtin")->y());
    // The border is broken where the caption stands.
    const QColor line = shot.pixelColor(x, border);
    const int from = 7, to = from + fm.horizontalAdvance(outer->title());
    int onthecaption = 0;
    for (int i = from; i < to; ++i)
        onthecaption += shot.pixelColor(i, border) == line;
    EXPECT_EQ(onthecaption, 0);
    EXPECT_EQ(shot.pixelColor(2, border), line);
}

TEST_F(BinderTest, ColoursAndFontsComeFromTheModelAndDoNotLeakFromTheFrame)
{
    f.show();
    EXPECT_EQ(find<QLineEdit>("txtin")->palette().color(QPalette::Base), QColor(0, 255, 255));
    EXPECT_EQ(find<QPushButton>("cmdgo")->palette().color(QPalette::Button), QColor(255, 255, 192));
    EXPECT_EQ(find<QComboBox>("cmbkind")->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(find<QPlainTextEdit>("txtnote")->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(viewer.client(f)->palette().color(QPalette::Window), QColor(128, 128, 255));
    auto* outer = find<QGroupBox>("fraouter");
    EXPECT_EQ(outer->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    auto* label = find<QLabel>("lblin");
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QApplication::palette(label).color(QPalette::WindowText));
    EXPECT_TRUE(outer->font().bold());
    EXPECT_FALSE(label->font().bold());
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25);

    // A background colour stays when the box is disabled: the role colours must stay readable.
    f.ctl<textbox>("txtin").setenabled(false);
    EXPECT_EQ(find<QLineEdit>("txtin")->palette().color(QPalette::Disabled, QPalette::Base), QColor(0, 255, 255));
    EXPECT_EQ(qtcolour(colbuttonface), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(qtcolour(coltooltip), QApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_FALSE(qtcolour(coldefault).isValid());
}

TEST_F(BinderTest, TypingGoesThroughTheModelAndARejectedEntryShowsEmpty)
{
    showactive();
    auto* in = find<QLineEdit>("txtin");
    QTest::keyClicks(in, "12");
    EXPECT_EQ(f.ctl<textbox>("txtin").text(), "12");
    EXPECT_EQ((std::vector<std::string>{"change:1", "change:12"}), events);

    events.clear();
    QTest::keyClicks(in, "x");
    EXPECT_EQ(f.ctl<textbox>("txtin").text(), "");
    EXPECT_EQ(in->text(), "");
    EXPECT_EQ((std::vector<std::string>{"change:12x", "change:"}), events);
}

TEST_F(BinderTest, ModelChangesShowInTheWidgetsAtOnce)
{
    f.show();
    struct modelcase {
        const char* name;
        std::function<void(testform&)> change;
        std::function<bool(BinderTest&)> shown;
    };
    const modelcase cases[] = {
        {"text", [](testform& t) { t.ctl<textbox>("txtin").settext("42"); },
         [](BinderTest& b) { return b.find<QLineEdit>("txtin")->text() == "42"; }},
        {"multiline text keeps its lines", [](testform& t) { t.ctl<textbox>("txtnote").settext("a :\r\nb"); },
         [](BinderTest& b) { return b.find<QPlainTextEdit>("txtnote")->toPlainText() == "a :\nb"; }},
        {"caption", [](testform& t) { t.ctl<button>("cmdgo").setcaption("&Run"); },
         [](BinderTest& b) { return b.find<QPushButton>("cmdgo")->text() == "&Run"; }},
        {"enabled", [](testform& t) { t.ctl<button>("cmdgo").setenabled(false); },
         [](BinderTest& b) { return !b.find<QPushButton>("cmdgo")->isEnabled(); }},
        {"visible", [](testform& t) { t.ctl<label>("lblin").setvisible(false); },
         [](BinderTest& b) { return b.find<QLabel>("lblin")->isHidden(); }},
        {"back colour", [](testform& t) { t.ctl<textbox>("txtin").setbackcolor(0x000000FF); },
         [](BinderTest& b) { return b.find<QLineEdit>("txtin")->palette().color(QPalette::Base) == QColor(255, 0, 0); }},
        {"bold", [](testform& t) { t.ctl<textbox>("txtin").setbold(true); },
         [](BinderTest& b) { return b.find<QLineEdit>("txtin")->font().bold(); }},
        {"geometry", [](testform& t) { t.ctl<textbox>("txtin").settop(600); },
         [](BinderTest& b) { return b.find<QLineEdit>("txtin")->y() == b.px(600); }},
        {"check box", [](testform& t) { t.ctl<checkbox>("chkx").setvalue(1); },
         [](BinderTest& b) { return b.find<QCheckBox>("chkx")->isChecked(); }},
        {"option buttons", [](testform& t) { t.ctl<optionbutton>("optb").setvalue(true); },
         [](BinderTest& b) {
             return b.find<QRadioButton>("optb")->isChecked() && !b.find<QRadioButton>("opta")->isChecked();
         }},
        {"combo", [](testform& t) { t.ctl<combobox>("cmbkind").setlistindex(1); },
         [](BinderTest& b) { return b.find<QComboBox>("cmbkind")->currentText() == "Columns"; }},
        {"combo text of an item selects it", [](testform& t) { t.ctl<combobox>("cmbkind").settext("Line"); },
         [](BinderTest& b) {
             auto* c = b.find<QComboBox>("cmbkind");
             return c->currentIndex() == 0 && c->lineEdit()->text() == "Line";
         }},
        {"combo free text", [](testform& t) { t.ctl<combobox>("cmbkind").settext("Bars"); },
         [](BinderTest& b) {
             auto* c = b.find<QComboBox>("cmbkind");
             return c->currentIndex() == -1 && c->lineEdit()->text() == "Bars";
         }},
        {"combo emptied", [](testform& t) { t.ctl<combobox>("cmbkind").settext(""); },
         [](BinderTest& b) {
             auto* c = b.find<QComboBox>("cmbkind");
             return c->currentIndex() == -1 && c->lineEdit()->text().isEmpty();
         }},
        {"combo no selection", [](testform& t) {
             t.ctl<combobox>("cmbkind").setlistindex(1);
             t.ctl<combobox>("cmbkind").setlistindex(-1);
         },
         [](BinderTest& b) {
             auto* c = b.find<QComboBox>("cmbkind");
             return c->currentIndex() == -1 && c->lineEdit()->text().isEmpty();
         }},
        {"tab", [](testform& t) { t.ctl<tabstrip>("tbsTabs").setselected(2); },
         [](BinderTest& b) { return b.find<QTabWidget>("tbsTabs")->currentIndex() == 1; }},
        {"status text", [](testform& t) { t.ctl<statusbar>("sbBar").setpaneltext(1, "Busy "); },
         [](BinderTest& b) { return b.find<QLabel>("panel1")->text() == "Busy "; }},
        {"toolbar button", [](testform& t) { t.ctl<toolbar>("tbBar").setbuttonenabled(3, true); },
         [](BinderTest& b) { return b.find<QToolButton>("Graph")->isEnabled(); }},
        {"toolbar hidden", [](testform& t) { t.ctl<toolbar>("tbBar").setvisible(false); },
         [](BinderTest& b) { return b.widget("tbBar")->isHidden(); }},
        {"menu unchecked", [](testform& t) { t.ctl<menuitem>("mnuFileWrap").setchecked(false); },
         [](BinderTest& b) { return !b.viewer.action(b.f.get("mnuFileWrap"))->isChecked(); }},
        {"menu enabled", [](testform& t) { t.ctl<menuitem>("mnuFileOff").setenabled(true); },
         [](BinderTest& b) { return b.viewer.action(b.f.get("mnuFileOff"))->isEnabled(); }},
        {"window caption", [](testform& t) { t.setcaption("Renamed"); },
         [](BinderTest& b) { return b.win()->windowTitle() == "Renamed"; }},
        {"window colour", [](testform& t) { t.setbackcolor(0x0000FF00); },
         [](BinderTest& b) { return b.viewer.client(b.f)->palette().color(QPalette::Window) == QColor(0, 255, 0); }},
    };
    for (const modelcase& c : cases) {
        c.change(f);
        EXPECT_TRUE(c.shown(*this)) << c.name;
    }
}

TEST_F(BinderTest, AutosizedLabelFitsItsCaption)
{
    f.show();
    auto* l = find<QLabel>("lblauto");
    const int before = l->width();
    f.ctl<label>("lblauto").setcaption("A much longer caption than before");
    EXPECT_GT(l->width(), before);
    EXPECT_EQ(l->pos(), QPoint(px(3240), px(2160)));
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

TEST_F(BinderTest, UserActionsRaiseTheModelsHandlers)
{
    showactive();
    QTest::mouseClick(find<QPushButton>("cmdgo"), Qt::LeftButton);
    QTest::mouseClick(find<QCheckBox>("chkx"), Qt::LeftButton);
    EXPECT_EQ(f.ctl<checkbox>("chkx").value(), 1);
    QTest::mouseClick(find<QRadioButton>("optb"), Qt::LeftButton);
    EXPECT_TRUE(f.ctl<optionbutton>("optb").value());
    EXPECT_FALSE(f.ctl<optionbutton>("opta").value());
    EXPECT_FALSE(find<QRadioButton>("opta")->isChecked());
    // Clicking the selected option again keeps it selected.
    QTest::mouseClick(find<QRadioButton>("optb"), Qt::LeftButton);
    EXPECT_TRUE(find<QRadioButton>("optb")->isChecked());

    viewer.action(f.get("mnuFileOpen"))->trigger();
    viewer.action(f.get("mnuFileOff"))->trigger();  // disabled: nothing
    QTest::mouseClick(find<QToolButton>("New"), Qt::LeftButton);
    QTest::mouseClick(find<QToolButton>("Graph"), Qt::LeftButton);  // disabled: nothing

    auto* tabs = find<QTabWidget>("tbsTabs")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(f.ctl<tabstrip>("tbsTabs").selected(), 2);

    auto* combo = find<QComboBox>("cmbkind");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(f.ctl<combobox>("cmbkind").listindex(), 0);

    const std::vector<std::string> want = {"click:cmdgo",  "click:chkx",    "click:optb",    "click:mnuFileOpen",
                                           "button:New",   "click:tbsTabs", "click:cmbkind"};
    EXPECT_EQ(want, events);

    f.ctl<button>("cmdgo").setenabled(false);
    events.clear();
    QTest::mouseClick(find<QPushButton>("cmdgo"), Qt::LeftButton);
    EXPECT_TRUE(events.empty());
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
        {"button", "cmdgo", "click", [](BinderTest& b) { QTest::mouseClick(b.find<QPushButton>("cmdgo"), Qt::LeftButton); }},
        {"typing", "txtin", "change", [](BinderTest& b) { QTest::keyClicks(b.find<QLineEdit>("txtin"), "5"); }},
        {"check box", "chkx", "click", [](BinderTest& b) { QTest::mouseClick(b.find<QCheckBox>("chkx"), Qt::LeftButton); }},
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

TEST_F(BinderTest, ComboTypingAndChoosingGoThroughTheModel)
{
    showactive();
    auto* combo = find<QComboBox>("cmbkind");
    auto& model = f.ctl<combobox>("cmbkind");
    ASSERT_TRUE(combo->isEditable());
    QLineEdit* edit = combo->lineEdit();
    edit->setFocus();

    // Typing is a text change; an item's exact text selects the item, and no click is raised.
    QTest::keyClicks(edit, "Li");
    EXPECT_EQ(model.text(), "Li");
    EXPECT_EQ(model.listindex(), -1);
    QTest::keyClicks(edit, "ne");
    EXPECT_EQ(model.listindex(), 0);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(edit->text(), "Line");
    EXPECT_EQ((std::vector<std::string>{"change:L", "change:Li", "change:Lin", "change:Line"}), events);

    // Typing in the middle leaves the item: the text stays as typed, the caret where it was.
    events.clear();
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(model.text(), "Laine");
    EXPECT_EQ(model.listindex(), -1);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(edit->text(), "Laine");
    EXPECT_EQ(edit->cursorPosition(), 2);

    // Enter adds nothing to the list (it presses the window's default button, as in a text box);
    // a rejected text shows empty.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(combo->count(), 2);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(edit, "bad");
    EXPECT_EQ(model.text(), "");
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ((std::vector<std::string>{"change:Laine", "click:cmdgo", "change:b", "change:ba", "change:bad",
                                        "change:"}),
              events);

    // Choosing from the list raises a click every time, also for the item already chosen.
    events.clear();
    for (int pick : {1, 1}) {
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        list->setCurrentIndex(list->model()->index(pick, 0));
        QTest::keyClick(list, Qt::Key_Return);
    }
    EXPECT_EQ(model.listindex(), 1);
    EXPECT_EQ(model.text(), "Columns");
    EXPECT_EQ(edit->text(), "Columns");
    EXPECT_EQ((std::vector<std::string>{"click:cmbkind", "click:cmbkind"}), events);
    // The chosen text is selected whole, from its beginning.
    EXPECT_EQ(edit->selectedText(), "Columns");
    EXPECT_EQ(edit->cursorPosition(), 0);

    // A text set by code shows without coming back as the user's typing, from its beginning even
    // when it is longer than the box.
    events.clear();
    model.settext("Line");
    EXPECT_EQ(edit->text(), "Line");
    EXPECT_EQ((std::vector<std::string>{"change:Line"}), events);
    const std::string longer = "Carbonate Species, far too long for the box";
    model.settext(longer);
    ASSERT_GT(edit->fontMetrics().horizontalAdvance(QString::fromStdString(longer)), edit->width());
    EXPECT_EQ(edit->cursorPosition(), 0);
    edit->grab();  // a line edit scrolls its text as it paints
    EXPECT_LT(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x(), 6);
}

TEST_F(BinderTest, MenusFollowTheTable)
{
    f.show();
    QMenuBar* bar = win()->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), "&File");
    QMenu* file = bar->actions()[0]->menu();
    ASSERT_TRUE(file);
    QStringList shown;
    for (QAction* a : file->actions())
        if (a->isVisible())
            shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(shown, QStringList({"&Open", "-", "&Wrap", "O&ff", "&All"}));
    QAction* open = viewer.action(f.get("mnuFileOpen"));
    EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* wrap = viewer.action(f.get("mnuFileWrap"));
    EXPECT_TRUE(wrap->isChecked());
    EXPECT_FALSE(viewer.action(f.get("mnuFileOff"))->isEnabled());
    EXPECT_FALSE(viewer.action(f.get("mnuFileOpen"))->isCheckable());

    // The handler toggles the check mark; the action shows what the model holds.
    wrap->trigger();
    EXPECT_FALSE(f.ctl<menuitem>("mnuFileWrap").checked());
    EXPECT_FALSE(wrap->isChecked());
    wrap->trigger();
    EXPECT_TRUE(wrap->isChecked());
}

TEST_F(BinderTest, ShortcutsAndAccessKeysWorkWhileTheirItemIsEnabled)
{
    showactive();
    QTest::keyClick(win(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(win(), Qt::Key_F, Qt::ControlModifier);  // disabled item: nothing
    QTest::keyClick(win(), Qt::Key_G, Qt::AltModifier);      // "&Go"
    QTest::qWait(300);                                       // the button's click animation
    EXPECT_EQ((std::vector<std::string>{"click:mnuFileOpen", "click:cmdgo"}), events);

    // A menu shortcut comes before the text box's own use of the key (Ctrl+A selects all there).
    events.clear();
    auto* in = find<QLineEdit>("txtin");
    in->setFocus();
    QTest::keyClick(in, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ((std::vector<std::string>{"click:mnuFileAll"}), events);
    f.ctl<menuitem>("mnuFileAll").setenabled(false);
    QTest::keyClick(in, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(BinderTest, EnterAndEscapePressTheDefaultAndCancelButtons)
{
    showactive();
    auto* in = find<QLineEdit>("txtin");
    in->setFocus();
    QTest::keyClick(in, Qt::Key_Return);
    QTest::keyClick(in, Qt::Key_Escape);
    EXPECT_EQ((std::vector<std::string>{"click:cmdgo", "click:cmdquit"}), events);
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
    EXPECT_EQ(seen, QStringList({"txtin", "chkx", "opta", "txtdeep", "cmbkind", "cmdgo", "cmdquit", "txtnote",
                                 "tbsTabs"}));
    // Focus moved by the user is the model's focus too (the last Tab went round to the first box);
    // focus given by code moves the widget's.
    EXPECT_EQ(sys.focused(), &f.get("txtin"));
    f.get("txtdeep").setfocus();
    EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>("txtdeep"));
}

// The widget that has the focus, by the name of its control (an inner part counts as its control).
QString focusname(QWidget* window)
{
    QWidget* w = QApplication::focusWidget();
    while (w && w != window && w->objectName().startsWith("qt_"))
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

TEST_F(BinderTest, OptionButtonsAreOneTabStopAndTheArrowsMoveTheSelection)
{
    showactive();
    find<QCheckBox>("chkx")->setFocus();
    auto tab = [this](Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, m);
        return focusname(win());
    };
    auto arrow = [this](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        return focusname(win());
    };
    EXPECT_EQ(tab(), "opta");
    EXPECT_EQ(arrow(Qt::Key_Down), "optb");
    EXPECT_TRUE(f.ctl<optionbutton>("optb").value());
    EXPECT_FALSE(f.ctl<optionbutton>("opta").value());
    EXPECT_EQ(arrow(Qt::Key_Right), "opta");  // round the end of the group
    EXPECT_EQ(arrow(Qt::Key_Up), "optb");
    EXPECT_EQ((std::vector<std::string>{"click:optb", "click:opta", "click:optb"}), events);

    // The tab stop is the selected button, from either side; arrows never leave the group.
    EXPECT_EQ(tab(), "txtdeep");
    EXPECT_EQ(tab(Qt::ShiftModifier), "optb");
    EXPECT_EQ(tab(Qt::ShiftModifier), "chkx");
    f.ctl<optionbutton>("opta").setvalue(true);
    EXPECT_EQ(tab(), "opta");
    f.ctl<optionbutton>("optb").setenabled(false);
    EXPECT_EQ(arrow(Qt::Key_Down), "opta");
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

TEST_F(BinderTest, TheWindowSeesKeysFirstWhenItAsksTo)
{
    showactive();
    auto* in = find<QLineEdit>("txtin");
    in->setFocus();
    QTest::keyClick(in, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(in, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(in, Qt::Key_A);
    // The modifier keys arrive as key presses of their own (Ctrl 17, Shift 16), as they always did.
    const std::vector<std::pair<int, int>> want = {{17, 2}, {9, 2}, {16, 1}, {17, 3}, {9, 3}, {0x41, 0}};
    EXPECT_EQ(want, f.keys);

    // On the tab strip itself Ctrl+Tab reaches the window only: the tab widget turns no page.
    f.keys.clear();
    QTabBar* bar = find<QTabWidget>("tbsTabs")->tabBar();
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(f.ctl<tabstrip>("tbsTabs").selected(), 1);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{17, 2}, {9, 2}}), f.keys);
}

TEST_F(BinderTest, StatusBarShowsTheDateAndTimeOfTheServices)
{
    f.show();
    EXPECT_EQ(find<QLabel>("panel1")->text(), "Ready");
    EXPECT_EQ(find<QLabel>("panel2")->text(), QString::fromStdString(svc.date));
    EXPECT_EQ(find<QLabel>("panel3")->text(), QString::fromStdString(svc.time));
    svc.time = "10:30:01";
    QTest::qWait(1200);
    EXPECT_EQ(find<QLabel>("panel3")->text(), "10:30:01");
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

}  // namespace
