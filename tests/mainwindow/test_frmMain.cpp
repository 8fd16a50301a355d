// The main window as it first appears: every control's start state, the menus, the toolbar, the
// status bar, the compact layout and the View toggles.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "mainwindows.h"
#include "recording.h"

namespace {

// These values are compared with what the window reports at run time: darkblue is the text colour
// expected of the captioned frames, and mainback is the background of the window itself. The start
// table gives cmdread the same value as mainback.
constexpr colour darkblue = 0x00C00000;
constexpr colour mainback = 0x00FF8080;

// A new fixture is built for each TEST_F, so clicks and layout changes made in one test do not
// reach the next. Member order matters here: app is constructed from svc and f is bound to a
// member of app, and C++ initialises members in the order they are declared.
class DesignTest : public ::testing::Test {
protected:
    recordingservices svc;
    testapp app{svc};
    frmMain& f = app.mainform;
};

// The braces in the tables fill these fields by position, so the order left, top, width, height
// must stay. Positions count from the container's own corner: frmcations at left 4320 with width
// 3855 ends at 8175, inside the 8415 width of frawater.
struct geom {
    double left, top, width, height;
};

// One control as the window shows it at start. Geometry is checked where it is fixed.
struct ctlcase {
    const char* name;
    ctlkind kind;
    // An empty string stands for a control placed directly on the window, whose container() is
    // null.
    const char* container;
    const char* caption; // caption, or a text box's text
    const char* tooltip;
    // -1 is the value expected of controls that take no part in the tab order, such as frames,
    // labels and the bars.
    int tab;
    // This is the control's own flag, not whether the user can reach it. txtnam is listed as true
    // although its frame frasample is listed as false.
    bool enabled;
    // coldefault in this column means the colour is not compared for that row, not that the
    // control must report that value.
    colour back;
    // When this is left empty the geometry is not compared here. The entry boxes and their labels
    // leave it empty because EntryRowsStandInOrderInsideTheirFrames checks them against their
    // frames instead.
    std::optional<geom> where;
};

// The text is held by different classes, so the kind has to be tested before the cast. Text boxes
// give their text, pictures and the two bars have no caption and yield an empty string, and
// whatever remains is read as captioned. A new kind in the start table that has no caption must be
// added to the second test.
std::string captionof(control& c)
{
    if (c.kind() == ctlkind::textbox)
        return as<textbox>(c).text();
    if (c.kind() == ctlkind::picture || c.kind() == ctlkind::toolbar || c.kind() == ctlkind::statusbar)
        return {};
    return as<captioned>(c).caption();
}

// A row is matched to its control by name, so the rows may stand in any order; tab positions come
// from the tab column alone. Captions are compared character by character, including their padding
// spaces and their spelling, so tidying a string here means changing the window too.
const ctlcase startcases[] = {
    {"frawater", ctlkind::frame, "", "Enter water characteristics below :", "", -1, true, coldefault,
     geom{120, 600, 8415, 5415}},
    {"Frame4", ctlkind::frame, "frawater", "", "", -1, true, coldefault, geom{240, 240, 3855, 1575}},
    {"fratdsec", ctlkind::frame, "frawater", "", "", -1, true, coldefault, geom{4320, 240, 3855, 1215}},
    {"frmanions", ctlkind::frame, "frawater", "Anions :", "", -1, false, coldefault, geom{240, 1920, 3855, 3255}},
    {"frmcations", ctlkind::frame, "frawater", "cations :", "", -1, true, coldefault, geom{4320, 1560, 3855, 3615}},
    {"frasample", ctlkind::frame, "", "Sample properties :", "", -1, false, coldefault, geom{120, 6120, 6840, 1575}},
    {"fraaccuracy", ctlkind::frame, "", "Accuracy Test Results :", "", -1, false, coldefault,
     geom{7080, 6120, 3375, 1605}},

    {"txtt", ctlkind::textbox, "Frame4", "", "T as Celsius ", 1, true, colcyan, {}},
    {"txtph", ctlkind::textbox, "Frame4", "", "Between 1 to 14", 2, true, colcyan, {}},
    {"txtalk", ctlkind::textbox, "Frame4", "", "As mg/L caco3", 3, true, colcyan, {}},
    {"txtec", ctlkind::textbox, "fratdsec", "", "As Mili-Siemens per meter (mS/m)", 4, false, collightblue, {}},
    {"txttds", ctlkind::textbox, "fratdsec", "", "As mg/L", 5, true, colcyan, {}},
    {"txtso4", ctlkind::textbox, "frmanions", "", "As mg/L", 6, false, colyellow, {}},
    {"txtcl", ctlkind::textbox, "frmanions", "", "As mg/L", 7, false, colyellow, {}},
    {"txtf", ctlkind::textbox, "frmanions", "", "As mg/L", 8, false, collightblue, {}},
    {"txtno3", ctlkind::textbox, "frmanions", "", "As mg/L", 9, false, collightblue, {}},
    {"txtno2", ctlkind::textbox, "frmanions", "", "As mg/L", 10, false, collightblue, {}},
    {"txtco3", ctlkind::textbox, "frmanions", "", "As mg/L", 11, false, collightblue, {}},
    {"txthco3", ctlkind::textbox, "frmanions", "", "As mg/L", 12, false, collightblue, {}},
    {"txtca", ctlkind::textbox, "frmcations", "", "As mg/L", 13, true, colcyan, {}},
    {"txtmg", ctlkind::textbox, "frmcations", "", "As mg/L", 14, false, collightblue, {}},
    {"txtal", ctlkind::textbox, "frmcations", "", "As mg/L", 15, false, collightblue, {}},
    {"txtfe", ctlkind::textbox, "frmcations", "", "As mg/L", 16, false, collightblue, {}},
    {"txtmn", ctlkind::textbox, "frmcations", "", "As mg/L", 17, false, collightblue, {}},
    {"txtzn", ctlkind::textbox, "frmcations", "", "As mg/L", 18, false, collightblue, {}},
    {"txtna", ctlkind::textbox, "frmcations", "", "As mg/L", 19, false, collightblue, {}},
    {"txtk", ctlkind::textbox, "frmcations", "", "As mg/L", 20, false, collightblue, {}},

    {"lblt", ctlkind::label, "Frame4", "Temperture (T)     =  ", "", -1, true, coldefault, {}},
    {"lblph", ctlkind::label, "Frame4", "  pH                      =    ", "", -1, true, coldefault, {}},
    {"lblalk", ctlkind::label, "Frame4", "  Alkalinity (ALK)   =", "", -1, true, coldefault, {}},
    {"lblec", ctlkind::label, "fratdsec", "Electrical conductivity  = ", "", -1, false, coldefault, {}},
    {"lbltds", ctlkind::label, "fratdsec", "Dissolved solids (TDS) =", "", -1, true, coldefault, {}},
    {"lblso4", ctlkind::label, "frmanions", "Solphate as SO4         =", "", -1, false, coldefault, {}},
    {"lblcl", ctlkind::label, "frmanions", "Chloride as Cl              =", "", -1, false, coldefault, {}},
    {"lblf", ctlkind::label, "frmanions", "Fluoride as F                 =", "", -1, false, coldefault, {}},
    {"lblno3", ctlkind::label, "frmanions", "Nitrate as NO3             =", "", -1, false, coldefault, {}},
    {"lblno2", ctlkind::label, "frmanions", "Nitrite as NO2              =", "", -1, false, coldefault, {}},
    {"lblco3", ctlkind::label, "frmanions", "Carbonate as CO3        =", "", -1, false, coldefault, {}},
    {"lblhco3", ctlkind::label, "frmanions", "Bicarbonate as HCO3   =", "", -1, false, coldefault, {}},
    {"lblca", ctlkind::label, "frmcations", "  Calcium as Ca             =", "", -1, true, coldefault, {}},
    {"lblmg", ctlkind::label, "frmcations", "  Magnesium as Mg       =", "", -1, false, coldefault, {}},
    {"lblal", ctlkind::label, "frmcations", "Aluminium as AL          =", "", -1, false, coldefault, {}},
    {"lblfe", ctlkind::label, "frmcations", "Iron as Fe                    =", "", -1, false, coldefault, {}},
    {"lblmn", ctlkind::label, "frmcations", "Manganese as Mn      =", "", -1, false, coldefault, {}},
    {"lblzn", ctlkind::label, "frmcations", "Zinc as Zn                   =", "", -1, false, coldefault, {}},
    {"lblna", ctlkind::label, "frmcations", "Sodium as Na              =", "", -1, false, coldefault, {}},
    {"lblk", ctlkind::label, "frmcations", "Potassium as K            =", "", -1, false, coldefault, {}},

    {"Image1", ctlkind::picture, "", "", "", -1, true, coldefault, geom{9000, 600, 1455, 1455}},
    {"cmdread", ctlkind::button, "", "&Read Data", "", 21, false, 0x00FF8080, geom{9000, 2160, 1455, 495}},
    {"cmdcalc", ctlkind::button, "", "&Calculate", "", 22, false, 0x00C0FFFF, geom{9000, 2760, 1455, 495}},
    {"cmdclear", ctlkind::button, "", "&Clear", "", 28, false, colbuttonface, geom{9000, 3360, 1455, 495}},
    {"cmdshow", ctlkind::button, "", "&Show results", "", 24, false, colbuttonface, geom{9000, 3960, 1455, 495}},
    {"cmdaccuracy", ctlkind::button, "", "Water analysis accuracy test", "", 23, false, colbuttonface,
     geom{9000, 5160, 1455, 735}},

    {"txtnam", ctlkind::textbox, "frasample", "", "", 60, true, 0x00FFFFFF, geom{120, 240, 3135, 495}},
    {"txtorg", ctlkind::textbox, "frasample", "", "", 62, true, colwindow, geom{3360, 240, 3135, 495}},
    {"txtdat", ctlkind::textbox, "frasample", "", "", 61, true, colwindow, geom{120, 840, 3135, 495}},
    {"txtloc", ctlkind::textbox, "frasample", "", "", 63, true, colwindow, geom{3360, 840, 3135, 525}},

    {"lblsumca", ctlkind::label, "fraaccuracy", "Sum of Cations =", "", -1, false, coldefault, {}},
    {"lblsuman", ctlkind::label, "fraaccuracy", "Sum of Anions  =", "", -1, false, coldefault, {}},
    {"lbldiff", ctlkind::label, "fraaccuracy", "Percent diffrence(%) =", "", -1, false, coldefault, {}},
    {"txtsumca", ctlkind::textbox, "fraaccuracy", "", "", 54, false, coldefault, {}},
    {"txtsuman", ctlkind::textbox, "fraaccuracy", "", "", 55, false, coldefault, {}},
    {"txtdiff", ctlkind::textbox, "fraaccuracy", "", "", 56, false, coldefault, {}},

    {"tbToolBar", ctlkind::toolbar, "", "", "", -1, true, coldefault, {}},
    {"sbStatusBar", ctlkind::statusbar, "", "", "", -1, true, coldefault, {}},
};

TEST_F(DesignTest, EveryControlStartsAsDesigned)
{
    f.load();
    for (const ctlcase& c : startcases) {
        SCOPED_TRACE(c.name);
        // ASSERT leaves the whole test at the first missing name, so the lookup below never runs
        // for a control that does not exist. The rows after it are then not checked either.
        ASSERT_TRUE(f.has(c.name));
        control& k = f.get(c.name);
        EXPECT_EQ(k.kind(), c.kind);
        // The null test turns "no container" into the empty string used in the table and avoids
        // calling name() through a null pointer.
        EXPECT_EQ(k.container() ? k.container()->name() : std::string(), c.container);
        EXPECT_EQ(captionof(k), c.caption);
        EXPECT_EQ(k.initial().tooltip, c.tooltip);
        EXPECT_EQ(k.initial().tab, c.tab);
        EXPECT_EQ(k.enabled(), c.enabled);
        EXPECT_TRUE(k.visible());
        if (c.back != coldefault) {
            EXPECT_EQ(k.backcolor(), c.back);
        }
        if (c.where) {
            EXPECT_EQ(k.left(), c.where->left);
            EXPECT_EQ(k.top(), c.where->top);
            EXPECT_EQ(k.width(), c.where->width);
            EXPECT_EQ(k.height(), c.where->height);
        }
    }
}

TEST_F(DesignTest, WindowStartsWithTitleColourIconAndClientSize)
{
    EXPECT_EQ(f.caption(), "Tidewell");
    EXPECT_EQ(f.backcolor(), mainback);
    EXPECT_EQ(f.fdesign().clientwidth, 10650);
    EXPECT_EQ(f.fdesign().clientheight, 8190);
    EXPECT_EQ(f.fdesign().style, formdesign::border::sizable);
    EXPECT_FALSE(f.fdesign().icon.empty());
    // The outer size is the client size plus the frame the system adds, so the expected value is
    // computed from app.sys rather than written as a fixed number.
    EXPECT_EQ(f.width(), 10650 + app.sys.framewidth);
    EXPECT_EQ(f.height(), 8190 + app.sys.frameheight);
}

// The list has all 32 controls with a tab position, disabled ones such as txtec included. It
// follows the tab numbers and not the order of the start table: cmdaccuracy (23) and cmdshow (24)
// come before cmdclear (28), and txtdat (61) comes before txtorg (62).
TEST_F(DesignTest, TabOrderRunsThroughBoxesThenButtonsThenPanelThenEchoes)
{
    std::vector<std::string> order;
    for (control* c : f.taborder())
        order.push_back(c->name());
    const std::vector<std::string> expected = {
        "txtt",     "txtph",    "txtalk",   "txtec",   "txttds",  "txtso4",  "txtcl",       "txtf",
        "txtno3",   "txtno2",   "txtco3",   "txthco3", "txtca",   "txtmg",   "txtal",       "txtfe",
        "txtmn",    "txtzn",    "txtna",    "txtk",    "cmdread", "cmdcalc", "cmdaccuracy", "cmdshow",
        "cmdclear", "txtsumca", "txtsuman", "txtdiff", "txtnam",  "txtdat",  "txtorg",      "txtloc"};
    EXPECT_EQ(order, expected);
}

// Rows in each frame follow the table 360 twips apart, each label standing left of its box and
// sharing its row, and every row fits inside its frame at start and in the compact layout.
TEST_F(DesignTest, EntryRowsStandInOrderInsideTheirFrames)
{
    // The first box in rows sets the base line for its frame, so the rows must be listed from top
    // to bottom. All boxes of one frame share the left edge boxleft.
    struct framerows {
        const char* frame;
        double boxleft;
        std::vector<std::pair<const char*, const char*>> rows; // box, label
    };
    const framerows frames[] = {
        {"Frame4", 2040, {{"txtt", "lblt"}, {"txtph", "lblph"}, {"txtalk", "lblalk"}}},
        {"fratdsec", 2160, {{"txtec", "lblec"}, {"txttds", "lbltds"}}},
        {"frmanions",
         2040,
         {{"txtso4", "lblso4"},
          {"txtcl", "lblcl"},
          {"txtf", "lblf"},
          {"txtno3", "lblno3"},
          {"txtno2", "lblno2"},
          {"txtco3", "lblco3"},
          {"txthco3", "lblhco3"}}},
        {"frmcations",
         2160,
         {{"txtca", "lblca"},
          {"txtmg", "lblmg"},
          {"txtal", "lblal"},
          {"txtfe", "lblfe"},
          {"txtmn", "lblmn"},
          {"txtzn", "lblzn"},
          {"txtna", "lblna"},
          {"txtk", "lblk"}}},
    };
    // The same checks run for both layouts. Positions are read from the controls again on each
    // call, and the text in when goes into the trace so that a failure tells which layout it
    // belongs to.
    auto check = [&](const char* when) {
        for (const framerows& fr : frames) {
            control& frm = f.get(fr.frame);
            // The position of the first row is taken from the window and not fixed here, so a
            // frame may move its rows as a block but may not change the spacing between them.
            const double first = f.get(fr.rows.front().first).top();
            for (size_t i = 0; i < fr.rows.size(); ++i) {
                SCOPED_TRACE(std::string(when) + " " + fr.rows[i].first);
                control& box = f.get(fr.rows[i].first);
                control& lbl = f.get(fr.rows[i].second);
                EXPECT_EQ(box.left(), fr.boxleft);
                EXPECT_EQ(box.width(), 1335);
                EXPECT_EQ(box.height(), 285);
                // Row i must stand exactly 360 * i below the first. In frmanions the seventh box,
                // txthco3, has i = 6 and so stands 2160 below txtso4. Whole numbers of this size
                // are exact in a double, so comparing for equality is sound.
                EXPECT_EQ(box.top(), first + 360.0 * static_cast<double>(i));
                EXPECT_LE(lbl.left() + lbl.width(), box.left());
                // Together with the next check this requires the label and the box to overlap
                // vertically: the label starts above the box's bottom edge and ends below its top
                // edge. Merely touching edges fail, while a label a little higher or lower than
                // its box passes.
                EXPECT_LT(lbl.top(), box.top() + box.height());
                EXPECT_GT(lbl.top() + lbl.height(), box.top());
                EXPECT_LE(box.left() + box.width(), frm.width());
                // The last row sets the limit. In frmcations the eighth box ends 7 * 360 + 285 =
                // 2805 below the top of the first, so with the compact height of 3375 the first
                // box may start no lower than 570.
                EXPECT_LE(box.top() + box.height(), frm.height());
            }
        }
    };
    check("start");
    // The start positions must be checked before this call, because the compact layout changes the
    // frames in place and the test does not restore them.
    f.compactlayout();
    check("compact");
}

TEST_F(DesignTest, CaptionedFramesAndCommandButtonsUseBoldArial)
{
    // Frame4 and fratdsec are left out because their captions are empty.
    const char* frames[] = {"frawater", "frmanions", "frmcations", "frasample", "fraaccuracy"};
    const char* buttons[] = {"cmdread", "cmdcalc", "cmdclear", "cmdshow", "cmdaccuracy"};
    auto arialbold = [&](const char* n) {
        SCOPED_TRACE(n);
        const fontspec& ft = f.get(n).font();
        EXPECT_EQ(ft.name, "Arial");
        // 8.25 has an exact binary form, so the size can be compared for equality without a
        // tolerance.
        EXPECT_EQ(ft.size, 8.25);
        EXPECT_TRUE(ft.bold);
    };
    for (const char* n : frames) {
        arialbold(n);
        EXPECT_EQ(f.get(n).forecolor(), darkblue) << n;
    }
    for (const char* n : buttons) {
        arialbold(n);
        EXPECT_TRUE(f.get(n).initial().graphical) << n;
    }
    arialbold("sbStatusBar");
    EXPECT_EQ(f.txtt().font().name, "") << "entry boxes keep the dialog font";
}

// A control is usable only if its container lets it be: the four boxes are enabled themselves, yet
// cannot be used while frasample is disabled. Enabling the frame alone is enough to make txtnam
// usable, without touching the box.
TEST_F(DesignTest, EchoBoxesAreReadOnlyScrollingAndOutOfReachUntilTheFrameIsEnabled)
{
    for (const char* n : {"txtnam", "txtorg", "txtdat", "txtloc"}) {
        SCOPED_TRACE(n);
        const design& d = f.get(n).initial();
        EXPECT_TRUE(d.multiline);
        EXPECT_TRUE(d.scrollv);
        EXPECT_TRUE(d.locked);
        EXPECT_TRUE(f.get(n).enabled());
        EXPECT_FALSE(f.get(n).usable());
    }
    f.frasample().setenabled(true);
    EXPECT_TRUE(f.txtnam().usable());
}

struct menucase {
    const char* name;
    // An empty string marks a top-level menu, whose item has no container.
    const char* menu;
    const char* caption;
    const char* shortcut;
    bool enabled;
    bool checked;
};

// Separators are not listed, and the test over this table requires that no row is one. Those of
// the File menu are covered by FileMenuListsItsItemsWithTheHiddenSeparatorLeftOut.
const menucase menucases[] = {
    {"mnuFile", "", "&File", "", true, false},
    {"mnuFileNew", "mnuFile", "&New", "Ctrl+N", true, false},
    {"mnuFileSave", "mnuFile", "&Save results...", "Ctrl+S", false, false},
    {"mnuFileProperties", "mnuFile", "Propert&ies", "", true, false},
    {"mnuFilePrint", "mnuFile", "&Print results...", "Ctrl+P", false, false},
    {"mnuFileExit", "mnuFile", "E&xit", "Ctrl+E", true, false},
    {"mnusetting", "", "&Setting", "", true, false},
    {"mnusettingis", "mnusetting", "&ionic strength equations", "", true, false},
    {"mnusittingac", "mnusetting", "&activity coefficient equations", "", true, false},
    {"mnuoption", "", "&Options", "", true, false},
    {"mnuoptionoptions", "mnuoption", "&options", "Ctrl+O", true, false},
    {"mnuView", "", "&View", "", true, false},
    {"mnuViewToolbar", "mnuView", "&Toolbar", "", true, true},
    {"mnuViewStatusBar", "mnuView", "Status &Bar", "", true, true},
    {"mnuhelp", "", "&Help", "", true, false},
    {"mnuhelpcontents", "mnuhelp", "&contents", "", true, false},
    {"mnuHelpAbout", "mnuhelp", "&About ", "", true, false},
};

// The shortcut is read from the item's start settings, while caption, enabled, checked and visible
// are read from the live item, so a change made during start-up would show up in the latter.
TEST_F(DesignTest, MenusCarryCaptionsShortcutsAndCheckMarks)
{
    for (const menucase& m : menucases) {
        SCOPED_TRACE(m.name);
        auto& item = f.ctl<menuitem>(m.name);
        EXPECT_EQ(item.kind(), ctlkind::menuitem);
        EXPECT_EQ(item.container() ? item.container()->name() : std::string(), m.menu);
        EXPECT_EQ(item.caption(), m.caption);
        EXPECT_EQ(item.initial().shortcut, m.shortcut);
        EXPECT_EQ(item.enabled(), m.enabled);
        EXPECT_EQ(item.checked(), m.checked);
        EXPECT_TRUE(item.visible());
        EXPECT_FALSE(item.initial().separator);
    }
}

// Two lists are gathered in one pass: all holds the names of the ten entries under mnuFile, and
// shown holds the nine visible ones as the user reads them, with "-" for a separator. Both also
// check the order in which controls() returns the entries.
TEST_F(DesignTest, FileMenuListsItsItemsWithTheHiddenSeparatorLeftOut)
{
    std::vector<std::string> shown;
    std::vector<std::string> all;
    f.load();
    for (control* c : f.controls()) {
        // Controls that sit directly on the window have a null container, so this must be tested
        // before its name is read.
        if (!c->container() || c->container()->name() != "mnuFile")
            continue;
        // The cast comes after the filter above because controls() also returns controls that are
        // not menu items.
        auto* m = &as<menuitem>(*c);
        all.push_back(c->name());
        if (m->initial().separator) {
            EXPECT_EQ(m->caption(), "-") << c->name();
        }
        if (m->visible())
            shown.push_back(m->initial().separator ? "-" : m->caption());
    }
    EXPECT_EQ(all,
              (std::vector<std::string>{"mnuFileNew", "mnuFileBar0", "mnuFileSave", "mnuFileBar1", "mnuFileProperties",
                                        "mnuFileBar2", "mnuFilePrint", "mnuFileBar3", "mnuFileBar5", "mnuFileExit"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"&New", "-", "&Save results...", "-", "Propert&ies", "-",
                                               "&Print results...", "-", "E&xit"}));
    // mnuFileBar5 follows mnuFileBar3 directly, so if it were visible the menu would show two
    // separators in a row before E&xit.
    EXPECT_FALSE(f.mnuFileBar5().visible());
}

TEST_F(DesignTest, ToolbarHasNineButtonsAddressedByIndex)
{
    struct tbcase {
        // Indexes start at 1 and separators take up numbers too, which puts Save at 3, Print at 5
        // and Graph at 9. Code that enables buttons by number depends on this, so inserting a
        // button shifts the ones after it.
        int index;
        bool separator;
        const char* key;
        const char* tooltip;
        const char* image;
        bool enabled;
    };
    const tbcase cases[] = {
        {1, false, "New", "New", "New", true},
        {2, true, "", "", "", true},
        {3, false, "Save", "Save", "Save", false},
        {4, true, "", "", "", true},
        {5, false, "Print", "Print", "Print", false},
        {6, true, "", "", "", true},
        {7, false, "Sample", "Sample Properties", "Note", true},
        {8, true, "", "", "", true},
        {9, false, "Graph", "Graph", "Graph", false},
    };
    toolbar& tb = f.tbToolBar();
    // The count is asserted first so that button() is not called below with an index the toolbar
    // does not have.
    ASSERT_EQ(tb.count(), 9);
    for (const tbcase& c : cases) {
        SCOPED_TRACE(c.index);
        const tbbutton& b = tb.button(c.index);
        EXPECT_EQ(b.separator, c.separator);
        EXPECT_EQ(b.key, c.key);
        EXPECT_EQ(b.tooltip, c.tooltip);
        EXPECT_EQ(b.image, c.image);
        // The enabled value in a separator row is only a filler and is not compared.
        if (!c.separator) {
            EXPECT_EQ(b.enabled, c.enabled);
        }
    }
    EXPECT_EQ(tb.left(), 0);
    EXPECT_EQ(tb.top(), 0);
    EXPECT_EQ(tb.width(), 10650);
    EXPECT_EQ(tb.height(), 582);
}

TEST_F(DesignTest, StatusBarHasStatePanelDateAndTime)
{
    statusbar& sb = f.sbStatusBar();
    // Panels are numbered from 1 like the toolbar buttons, and the count is asserted before they
    // are read by number.
    ASSERT_EQ(sb.count(), 3);
    EXPECT_EQ(f.state(), "Ready for entering Data ");
    // The length pins the trailing space: the words and the spaces between them make 23
    // characters, and the space at the end makes 24.
    EXPECT_EQ(f.state().size(), 24u);

    const sbpanel& p1 = sb.panel(1);
    EXPECT_EQ(p1.kind, sbpanel::style::text);
    EXPECT_EQ(p1.align, halign::left);
    EXPECT_TRUE(p1.spring);

    const sbpanel& p2 = sb.panel(2);
    EXPECT_EQ(p2.kind, sbpanel::style::date);
    EXPECT_EQ(p2.align, halign::centre);
    EXPECT_EQ(p2.width, 1440);
    EXPECT_FALSE(p2.spring || p2.autosize);

    const sbpanel& p3 = sb.panel(3);
    EXPECT_EQ(p3.kind, sbpanel::style::time);
    EXPECT_EQ(p3.align, halign::centre);
    EXPECT_EQ(p3.width, 1455);
    EXPECT_TRUE(p3.autosize);
    EXPECT_FALSE(p3.spring);

    EXPECT_EQ(sb.left(), 0);
    EXPECT_EQ(sb.width(), 10650);
    EXPECT_EQ(sb.top() + sb.height(), 8190) << "along the bottom edge of the client area";
}

TEST_F(DesignTest, LoadMakesTheProgramFolderTheWorkingDirectory)
{
    // The folder must be set before load(), which is when the window reads it and makes it the
    // working directory. The recording service keeps each folder it is given, so a second run of
    // the load handling would show as a second entry.
    svc.folder = "/usr/lib/tidewell";
    f.load();
    EXPECT_EQ(svc.currentfolders, (std::vector<std::string>{"/usr/lib/tidewell"}));
    f.txtt();
    EXPECT_EQ(svc.currentfolders.size(), 1u) << "load handling runs once";
}

// A viewer that reports each geometry change as "control.property=value", comparing with the
// geometry it saw before; the window itself reports as "form".
class geometrylog : public viewer {
public:
    std::vector<std::string> log;
    // Holds the geometry from the latest report of each name. A name is absent until its first
    // report, and record() then falls back on the start geometry passed to it.
    std::map<std::string, geom> last;
    bool loadedfirst = false;

    // The flag becomes true only if the load notice arrives while the log is still empty. It stays
    // false if a geometry change came first or if no notice came at all.
    void loaded(form&) override { loadedfirst = log.empty(); }
    void changed(control& c, prop p) override
    {
        // Other property changes are dropped, so the log can be compared as a pure sequence of
        // geometry settings.
        if (p == prop::geometry)
            record(c.name(), {c.left(), c.top(), c.width(), c.height()},
                   geom{c.initial().left, c.initial().top, c.initial().width, c.initial().height});
    }
    void formchanged(form& f, prop p) override
    {
        // The start size is the client size plus the window frame: 10650 + 120 = 10770 and 8190 +
        // 405 = 8595. If the system frame had another width, the first form entry would also carry
        // a width and the expected log would no longer match.
        if (p == prop::geometry)
            record("form", {f.left(), f.top(), f.width(), f.height()}, {0, 0, 10770, 8595});
    }

private:
    // Builds one log entry per report from the values that differ. For frawater, whose start
    // height is 5415, a change to 4815 gives "frawater.height=4815". Several values changed in one
    // report would be joined in a single entry in the order left, top, width, height.
    void record(const std::string& n, geom now, geom start)
    {
        // The old geometry is copied because the next line overwrites the stored one. The count is
        // checked first since last[n] on an unknown name would insert a geometry of zeros instead
        // of using start.
        const geom before = last.count(n) ? last[n] : start;
        last[n] = now;
        std::string s = n;
        auto add = [&](const char* what, double a, double b) {
            // The cast drops any fraction, so a change smaller than one unit could be logged with
            // an unchanged whole number.
            if (a != b)
                s += std::string(".") + what + "=" + std::to_string(static_cast<int>(b));
        };
        add("left", before.left, now.left);
        add("top", before.top, now.top);
        add("width", before.width, now.width);
        add("height", before.height, now.height);
        log.push_back(s); // a setting to the value already held shows as the bare name
    }
};

TEST_F(DesignTest, CompactLayoutLoadsFirstThenAppliesEverySettingInOrder)
{
    geometrylog view;
    // The viewer has to be attached before compactlayout(), or it would miss the load notice that
    // the next check relies on.
    app.sys.setviewer(&view);
    f.compactlayout();
    EXPECT_TRUE(view.loadedfirst) << "the window is loaded before its first geometry change";
    // Order, repeats and bare names are all part of the check. Frame4 appears four times: its
    // height and left change, and the two bare entries are settings to values it already had.
    // Dropping such a setting from the layout, or no longer reporting it, fails the test. The new
    // sizes also fit together: frmanions ends at 1680 + 3015 = 4695 and frmcations at 1320 + 3375
    // = 4695, both inside the frawater height of 4815.
    const std::vector<std::string> expected = {
        "frawater.height=4815",
        "frawater.width=8175",
        "frawater.top=480",
        "frawater.left=360",
        "Frame4.height=1455",
        "Frame4",
        "Frame4",
        "Frame4.left=120",
        "frasample.height=1600",
        "frasample.width=6600",
        "frasample.top=5500",
        "frasample.left=360",
        "frmanions.height=3015",
        "frmanions.top=1680",
        "frmanions",
        "frmanions.left=120",
        "frmcations.top=1320",
        "frmcations.height=3375",
        "frmcations.left=4080",
        "frmcations",
        "fratdsec",
        "fratdsec.height=1095",
        "txtnam.top=300",
        "txtnam.height=400",
        "txtdat.top=850",
        "txtdat.height=400",
        "txtorg.top=300",
        "txtorg.height=400",
        "txtloc.top=850",
        "txtloc.height=400",
        "fraaccuracy.height=1600",
        "fraaccuracy.top=5500",
        "fraaccuracy",
        "fraaccuracy",
        "cmdread.top=2040",
        "cmdread.height=375",
        "cmdcalc.top=2520",
        "cmdcalc.height=375",
        "cmdclear.top=3000",
        "cmdclear.height=375",
        "cmdshow.top=3480",
        "cmdshow.height=375",
        "Image1",
        "Image1.height=1335",
        "form.height=8500",
        "cmdaccuracy.top=4500",
        "cmdaccuracy.height=450",
        "form.left=400",
        "form.top=100",
    };
    EXPECT_EQ(view.log, expected);
    // view is a local object and is destroyed before the fixture's app, so the pointer is taken
    // back here. The checks above use EXPECT, which continues after a failure, so this line is
    // still reached; an ASSERT would leave the test without detaching the viewer.
    app.sys.setviewer(nullptr);
}

// A sample of caption, state text, enabled flags and colours must still hold its start values
// after the layout has run.
TEST_F(DesignTest, CompactLayoutChangesGeometryOnly)
{
    f.compactlayout();
    EXPECT_EQ(f.caption(), "Tidewell");
    EXPECT_EQ(f.state(), stentering);
    EXPECT_FALSE(f.cmdread().enabled());
    EXPECT_EQ(f.cmdread().backcolor(), 0x00FF8080u);
    EXPECT_FALSE(f.frmanions().enabled());
    EXPECT_EQ(f.txtt().backcolor(), colcyan);
}

struct togglecase {
    const char* item;
    const char* bar;
};

// Each item is clicked three times: hide, show, hide. The third click is deliberate, since the
// steps after the loop need both bars to be hidden.
TEST_F(DesignTest, ViewTogglesFlipTheCheckAndTheBarOnly)
{
    const togglecase cases[] = {{"mnuViewToolbar", "tbToolBar"}, {"mnuViewStatusBar", "sbStatusBar"}};
    for (const togglecase& c : cases) {
        SCOPED_TRACE(c.item);
        auto& item = f.ctl<menuitem>(c.item);
        control& bar = f.get(c.bar);
        item.click();
        EXPECT_FALSE(item.checked());
        EXPECT_FALSE(bar.visible());
        item.click();
        EXPECT_TRUE(item.checked());
        EXPECT_TRUE(bar.visible());
        item.click();
        EXPECT_FALSE(bar.visible());
    }
    // Both bars hidden: buttons and the state text still change, and show once the bar is back.
    f.tbToolBar().setbuttonenabled(3, true);
    f.tbToolBar().setbuttonenabled(9, true);
    f.setstate(stanalysed);
    // The status bar is still hidden at this point, so the state text must be readable without the
    // bar being shown.
    EXPECT_EQ(f.state(), stanalysed);
    f.mnuViewToolbar().click();
    EXPECT_TRUE(f.tbToolBar().visible());
    EXPECT_TRUE(f.tbToolBar().button(3).enabled);
    EXPECT_TRUE(f.tbToolBar().button(9).enabled);
    // Print was not touched while the toolbar was hidden, so it must still be disabled as at
    // start. This shows that bringing the bar back does not enable its buttons as a whole.
    EXPECT_FALSE(f.tbToolBar().button(5).enabled);
}

// Each registered control event reaches a handler. A workflow handler may fault on an empty
// analysis; having run is what counts here.
TEST(MainWindowHandlersTest, EveryControlEventOfTheMainWindowIsWired)
{
    const std::pair<const char*, const char*> events[] = {
        {"txtt", "change"},           {"txtph", "change"},
        {"txtalk", "change"},         {"txtec", "change"},
        {"txttds", "change"},         {"txtso4", "change"},
        {"txtcl", "change"},          {"txtf", "change"},
        {"txtno3", "change"},         {"txtno2", "change"},
        {"txtco3", "change"},         {"txthco3", "change"},
        {"txtca", "change"},          {"txtmg", "change"},
        {"txtal", "change"},          {"txtfe", "change"},
        {"txtmn", "change"},          {"txtzn", "change"},
        {"txtna", "change"},          {"txtk", "change"},
        {"cmdread", "click"},         {"cmdcalc", "click"},
        {"cmdaccuracy", "click"},     {"cmdclear", "click"},
        {"mnuFileNew", "click"},      {"mnuFileExit", "click"},
        {"mnuViewToolbar", "click"},  {"mnuViewStatusBar", "click"},
        {"mnuhelpcontents", "click"}, {"mnuHelpAbout", "click"},
    };
    // Each event gets its own services and window, because a handler such as the one for
    // mnuFileNew or mnuFileExit may leave the window in a state that would affect the next event.
    for (const auto& [name, event] : events) {
        recordingservices svc;
        testapp app{svc};
        // Loading stays outside the try block, so an exception thrown while loading fails the test
        // instead of being counted as a handler that ran.
        app.mainform.load();
        bool ran = false;
        try {
            // The result tells whether a handler was found for this name and event, so a pair that
            // is not wired yields false and is named in the failure message.
            ran = app.mainform.raise(name, event);
        } catch (...) {
            // The exception cut off the assignment above and left ran at false, so it is set here:
            // a handler that throws has been reached, which is enough for this test.
            ran = true;
        }
        EXPECT_TRUE(ran) << name << "." << event;
    }
}

} // namespace
