/*
 * Pins the fixed look of the program's four results windows: captions, borders, sizes, control
 * order, positions, fonts, colours and starting enabled states. Each test takes a window from the
 * fixture's `app` and compares it with literal values. Where loading matters, the test calls
 * `load()` itself before reading. Tables in unnamed namespaces hold the expected values for the
 * tests that loop over windows or indices, so a deliberate design change means editing those
 * numbers as well.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "resultsfixture.h"

TEST_F(ResultsTest, CreatingTheProgramLoadsNoResultsWindow)
{
    // The list type is spelled out because the windows are of different classes; their addresses
    // meet only as `const form*`. Nothing here may call `load()`, or the check would lose its
    // point.
    for (const form* f : std::initializer_list<const form*>{&app->result, &app->more, &app->symbols, &app->enterper})
        EXPECT_FALSE(f->loaded()) << f->name();
}

namespace {

struct windowcase {
    const char* caption;
    formdesign::border style;
    bool minbutton, maxbutton;
    double width, height;
};

} // namespace

TEST_F(ResultsTest, WindowsHaveTheirCaptionsBordersAndClientAreas)
{
    // The pointers are non-const, unlike those in the test above, because the loop loads each
    // window.
    const std::pair<form*, windowcase> windows[] = {
        {&app->result, {"Results", formdesign::border::fixedsingle, false, false, 6795, 5535}},
        {&app->more, {"Equilibrium chemical data", formdesign::border::sizable, true, false, 7695, 5925}},
        {&app->symbols, {"Symbols definition", formdesign::border::fixedsingle, false, false, 11490, 7140}},
        {&app->enterper, {"", formdesign::border::fixeddialog, false, false, 5235, 1935}},
    };
    for (const auto& [f, c] : windows) {
        // Names the window in a failure message, as the same six checks run for all four.
        SCOPED_TRACE(f->name());
        f->load();
        EXPECT_EQ(f->caption(), c.caption);
        EXPECT_EQ(f->fdesign().style, c.style);
        EXPECT_EQ(f->fdesign().minbutton, c.minbutton);
        EXPECT_EQ(f->fdesign().maxbutton, c.maxbutton);
        EXPECT_EQ(f->fdesign().clientwidth, c.width);
        EXPECT_EQ(f->fdesign().clientheight, c.height);
    }
}

TEST_F(ResultsTest, ResultsWindowStartsWithEverythingDisabledButItsNoteAndMoreResults)
{
    frmresult& r = app->result;
    r.load();
    // The sum follows the window's make-up: the index frame, a label and a box for each of eight
    // indices, the interpretation frame, the note, eight index buttons and `cmdmore`, 28 in all.
    ASSERT_EQ(r.controls().size(), 1u + 16 + 1 + 1 + 8 + 1);
    for (control* c : r.controls()) {
        const bool enabled = c->name() == "Label1" || c->name() == "cmdmore";
        EXPECT_EQ(c->enabled(), enabled) << c->name();
        if (c->kind() == ctlkind::textbox) {
            EXPECT_EQ(as<textbox>(*c).text(), "") << c->name();
        }
        if (c->kind() == ctlkind::frame) {
            EXPECT_EQ(c->forecolor(), 0x00800000u) << c->name();
            EXPECT_EQ(c->font().name, "MS Sans Serif") << c->name();
            EXPECT_TRUE(c->font().bold) << c->name();
        }
    }
    EXPECT_EQ(r.fraindex().caption(), "Water stability indices at measured pH :");
    EXPECT_EQ(r.frainter().caption(), "Indices Interpretation  :");
    EXPECT_EQ(r.Label1().caption(), "Click each button to see results interpretations.");
    EXPECT_EQ(r.Label1().forecolor(), 0x00000040u);
    EXPECT_TRUE(r.Label1().font().bold);
    // Has to be an ASSERT: calling `front()` on an empty vector is undefined.
    ASSERT_FALSE(r.taborder().empty());
    EXPECT_EQ(r.taborder().front()->name(), "cmdmore");
    EXPECT_EQ(r.cmdmore().caption(), "&More results");
}

namespace {

// Where one index's controls belong. Column and row stand for positions, which the test turns into
// coordinates.
struct indexcontrols {
    indexid id;
    const char* labelcaption;
    const char* buttoncaption;
    bool rightcolumn;
    int row; // 1 to 4
};

// Entries are matched to `indexdefs()` by position, so both must keep the same order. That order
// is not the screen order: `dfi` comes fourth here but sits in row 2 of the right column. Captions
// are compared exactly, including their uneven spacing and the lower-case "puckorius".
const indexcontrols resultrows[] = {
    {indexid::li, "Langelier        =", "Langelier", false, 1},
    {indexid::ri, "Ryznar           =", "Ryznar", false, 2},
    {indexid::psi, "puckorius      =", "Puckorius", false, 3},
    {indexid::dfi, "Driving Force         =", "Driving Force", true, 2},
    {indexid::me, "Momentary Excess=", "Momentary Excess", true, 4},
    {indexid::ai, "Aggressiveness     =", "Aggressiveness", true, 1},
    {indexid::sl, "Saturation Level    =", "Saturation Level", true, 3},
    {indexid::lr, "Larson-Scold =", "Larson -Scold", false, 4},
};

} // namespace

TEST_F(ResultsTest, EachIndexHasItsLabelBoxAndGraphicalButtonInItsColumnAndRow)
{
    // Stops the test on a size mismatch, since the loop indexes `resultrows` by the length of
    // `indexdefs()` and could otherwise run past its end.
    ASSERT_EQ(indexdefs().size(), std::size(resultrows));
    frmresult& r = app->result;
    for (std::size_t i = 0; i < indexdefs().size(); ++i) {
        const indexcontrols& c = resultrows[i];
        // An ASSERT, because after one misplaced entry the later rows would be compared with the
        // wrong index.
        ASSERT_EQ(indexdefs()[i].id, c.id); // the order in which the results window is filled
        SCOPED_TRACE(indexdefof(c.id).key);
        label& l = r.indexlabel(c.id);
        textbox& b = r.indexbox(c.id);
        button& k = r.indexbutton(c.id);
        EXPECT_EQ(l.caption(), c.labelcaption);
        EXPECT_EQ(k.caption(), c.buttoncaption);
        EXPECT_EQ(l.container(), &r.fraindex());
        EXPECT_EQ(b.container(), &r.fraindex());
        EXPECT_EQ(k.container(), &r.frainter());
        // Label and box share a top, 360 per row: row 1 gives 360 and row 4 gives 1440.
        const double top = 360.0 * c.row;
        EXPECT_EQ(l.top(), top);
        EXPECT_EQ(b.top(), top);
        EXPECT_EQ(l.left(), c.rightcolumn ? 3360 : 360);
        EXPECT_EQ(b.left(), c.rightcolumn ? 4920 : 1560);
        EXPECT_EQ(l.height(), 255);
        EXPECT_EQ(b.width(), 1095);
        EXPECT_EQ(b.height(), 285);
        // Buttons are spaced wider and start lower in their own frame: row 1 is at 720, row 4 at
        // 720 + 480 * 3 = 2160.
        EXPECT_EQ(k.top(), 720 + 480.0 * (c.row - 1));
        EXPECT_EQ(k.left(), c.rightcolumn ? 3960 : 600);
        EXPECT_EQ(k.width(), 2055);
        EXPECT_EQ(k.height(), 375);
        EXPECT_TRUE(k.initial().graphical);
        EXPECT_EQ(k.backcolor(), colbuttonface);
    }
}

TEST_F(ResultsTest, ResultsWindowOrdersItsIndexRowsColumnByColumnInTableAndTabOrder)
{
    frmresult& r = app->result;
    r.load();
    std::vector<std::string> table, tabs;
    for (const control* c : r.controls())
        table.push_back(c->name());
    for (const control* c : r.taborder())
        tabs.push_back(c->name());
    // Down the left column (lan, ryz, por, lr), then the right (ai, dfi, sl, me).
    EXPECT_EQ(table,
              (std::vector<std::string>{"fraindex", "lbllan", "txtlan", "lblryz",   "txtryz", "lblpor", "txtpor",
                                        "lbllr",    "txtlr",  "lblai",  "txtai",    "lbldfi", "txtdfi", "lblsl",
                                        "txtsl",    "lblme",  "txtme",  "frainter", "Label1", "cmdlan", "cmdri",
                                        "cmdpor",   "cmdlr",  "cmdai",  "cmddfi",   "cmdsl",  "cmdme",  "cmdmore"}));
    // The 17 tab stops leave out the frames and labels, and `cmdmore` leads although it is last in
    // the table.
    EXPECT_EQ(tabs, (std::vector<std::string>{"cmdmore", "txtlan", "txtryz", "txtpor", "txtlr", "txtai", "txtdfi",
                                              "txtsl", "txtme", "cmdlan", "cmdri", "cmdpor", "cmdlr", "cmdai", "cmddfi",
                                              "cmdsl", "cmdme"}));
}

TEST_F(ResultsTest, EquilibriumDataStartsWithOnlyTheActivityFramesDisabled)
{
    frmmore& m = app->more;
    m.load();
    const std::set<std::string> activity = {"fradavies", "fradebye"};
    int boxes = 0;
    for (control* c : m.controls()) {
        // A control counts as activity if it is one of the two frames or sits directly inside one.
        // The container is tested for null first, as controls placed straight on the window may
        // have none.
        const bool inactivity = activity.count(c->name()) || (c->container() && activity.count(c->container()->name()));
        EXPECT_EQ(c->enabled(), !inactivity) << c->name();
        if (c->kind() == ctlkind::textbox) {
            ++boxes;
            EXPECT_EQ(as<textbox>(*c).text(), "") << c->name();
            EXPECT_EQ(c->width(), inactivity ? 975 : 1335) << c->name();
            EXPECT_EQ(c->height(), 285) << c->name();
        }
        if (c->kind() == ctlkind::frame) {
            EXPECT_EQ(c->forecolor(), 0x00800000u) << c->name();
            EXPECT_TRUE(c->font().bold) << c->name();
        }
    }
    // Also proves that the loop met the boxes; with no controls, its checks would pass unseen.
    EXPECT_EQ(boxes, 31);
    EXPECT_EQ(m.fradebye().caption(), "Debye - Huckel  variables :");
    EXPECT_EQ(m.cmddiscript().caption(), "Symbols &Definition");
    EXPECT_EQ(m.cmddiscript().left(), 6000);
    EXPECT_EQ(m.cmddiscript().top(), 5520);
}

TEST_F(ResultsTest, SymbolsWindowHoldsThirtyFixedLabelsInTwoColumns)
{
    frmsymbols& s = app->symbols;
    s.load();
    int left = 0, right = 0, pk1 = 0;
    for (control* c : s.controls()) {
        // Ends the test before `as<label>` below is applied to a control of another kind.
        ASSERT_EQ(c->kind(), ctlkind::label) << c->name();
        // The comparison adds 1 or 0, so the sums count labels by their left edge.
        left += c->left() == 600;
        right += c->left() == 6240;
        pk1 += as<label>(*c).caption() == "pk1     =p-Notation for first equilibrium constant";
        EXPECT_EQ(c->font().name, "MS Sans Serif") << c->name();
        EXPECT_FALSE(c->font().bold) << c->name();
    }
    EXPECT_EQ(left, 18);
    EXPECT_EQ(right, 12);
    // This caption is expected on two labels, so removing one as a duplicate fails here.
    EXPECT_EQ(pk1, 2);
}

TEST_F(ResultsTest, InterpretationBoxIsALockedBoldBlueMultilineBoxWithBothScrollBars)
{
    textbox& t = app->enterper.Text1();
    EXPECT_EQ(app->enterper.controls().size(), 1u);
    EXPECT_EQ(t.left(), 0);
    EXPECT_EQ(t.top(), 0);
    // The box is as high as the window's client area (1935) but 420 narrower than its 5235.
    EXPECT_EQ(t.width(), 4815);
    EXPECT_EQ(t.height(), 1935);
    EXPECT_TRUE(t.initial().multiline);
    EXPECT_TRUE(t.initial().scrollh);
    EXPECT_TRUE(t.initial().scrollv);
    EXPECT_TRUE(t.initial().locked);
    EXPECT_EQ(t.backcolor(), coltooltip);
    EXPECT_EQ(t.forecolor(), 0x00FF0000u);
    EXPECT_EQ(t.font().name, "MS Sans Serif");
    // Exact comparison works because 8.25 has an exact binary form.
    EXPECT_EQ(t.font().size, 8.25);
    EXPECT_TRUE(t.font().bold);
}
