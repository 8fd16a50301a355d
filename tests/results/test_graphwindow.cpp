// The chart window itself: the design of its controls, combos, fonts and tab order, the empty
// chart made at load, closing, and the toolbar's Graph that shows and places it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "graphfixture.h"

namespace {

// One expected control of the window. Positions and sizes are compared exactly as the control
// reports them, so a changed design number has to be changed here too.
struct controlcase {
    const char* name;
    ctlkind kind;
    // Name of the enclosing control, or "" where container() is null because the control sits
    // directly on the window.
    const char* container;
    // Also "" for the kinds that captionof gives no caption, such as combos and pictures.
    const char* caption;
    double left, top, width, height;
    bool enabled, visible;
};

// Row i is compared with controls()[i], so the order of the rows matters: a control added to the
// design needs its row at the same position, not at the end.
const controlcase chartcontrols[] = {
    {"Label1", ctlkind::label, "", "Please choose X  catagory and then add your index or specie .", 240, 240, 6615, 375,
     true, true},
    {"frachart", ctlkind::frame, "", "Chart :", 120, 600, 2655, 1095, true, true},
    {"lblxcat", ctlkind::label, "frachart", " X Category :", 120, 240, 975, 255, true, true},
    {"Cmbx", ctlkind::combo, "frachart", "", 1080, 240, 1455, 315, true, true},
    {"lblchart", ctlkind::label, "frachart", "Chart type :", 120, 600, 855, 255, true, true},
    {"Cmochart", ctlkind::combo, "frachart", "", 1080, 600, 1455, 315, true, true},
    {"chkdatalabel", ctlkind::checkbox, "", "Remove data labels", 120, 1800, 1815, 315, true, false},
    {"cmdaddsp", ctlkind::button, "", "Add specie", 600, 2160, 975, 290, false, true},
    {"cmdaddin", ctlkind::button, "", "Add indices", 1680, 2160, 975, 290, false, true},
    {"fraseri", ctlkind::frame, "", "Series :", 120, 2640, 2655, 1695, false, true},
    {"lblin", ctlkind::label, "fraseri", "Indices :", 240, 360, 735, 255, false, true},
    {"Cmbin", ctlkind::combo, "fraseri", "", 1080, 360, 1455, 315, false, true},
    {"lblspecies", ctlkind::label, "fraseri", "Species :", 240, 720, 735, 255, false, true},
    {"cmbspecies", ctlkind::combo, "fraseri", "", 1080, 720, 1455, 315, false, true},
    {"cmdremove", ctlkind::button, "fraseri", "", 240, 1200, 2055, 290, true, false},
    {"Picture1", ctlkind::picture, "", "", 2900, 720, 7040, 4750, true, true},
    {"ChartSpace1", ctlkind::picture, "Picture1", "", 0, 0, 6975, 4695, true, true},
    {"lblno", ctlkind::label, "", "Note :", 600, 5640, 615, 255, true, false},
    {"lblnote", ctlkind::label, "",
     "Alkalinity(actual alkalinity) value at measured pH point is more than alkalinities at others  pH points those "
     "have been stimated by computer program. this causes index value at measured pH point differ from others pH "
     "points.",
     1320, 5640, 6735, 615, true, false},
    {"Frame1", ctlkind::frame, "", "Ptint :", 120, 4440, 2655, 975, true, true},
    {"optNormal", ctlkind::option, "Frame1", "Normal", 240, 240, 975, 255, true, true},
    {"optFitToPrinter", ctlkind::option, "Frame1", "Fit to printer", 240, 480, 1215, 255, true, true},
    {"cmdprint", ctlkind::button, "Frame1", "print", 1560, 360, 975, 375, true, true},
    {"cmdsave", ctlkind::button, "", "Save as GIF", 8640, 5760, 1215, 375, true, true},
    {"pichidden", ctlkind::picture, "", "", 10080, 6600, 615, 255, true, false},
};

// Only these five kinds are cast to captioned. The others yield "", which lets one comparison
// serve every row of the table.
std::string captionof(control& c)
{
    switch (c.kind()) {
    case ctlkind::label:
    case ctlkind::frame:
    case ctlkind::button:
    case ctlkind::checkbox:
    case ctlkind::option: return as<captioned>(c).caption();
    default: return "";
    }
}

} // namespace

TEST_F(GraphTest, WindowIsBuiltFromItsDesignTable)
{
    frmgraphresult& w = g();
    // The design can be read from a window that has not been loaded, so this test never calls
    // load().
    EXPECT_FALSE(w.loaded()) << "creating the program loads no chart window";
    EXPECT_EQ(w.caption(), "Graphic results");
    EXPECT_EQ(w.fdesign().clientwidth, 10035);
    EXPECT_EQ(w.fdesign().clientheight, 6360);

    // Fatal on a mismatch, because the loop indexes controls() by the table's length and would run
    // past a shorter list.
    ASSERT_EQ(w.controls().size(), std::size(chartcontrols));
    for (std::size_t i = 0; i < std::size(chartcontrols); ++i) {
        const controlcase& c = chartcontrols[i];
        SCOPED_TRACE(c.name);
        control& k = *w.controls()[i];
        EXPECT_EQ(k.name(), c.name);
        EXPECT_EQ(k.kind(), c.kind);
        EXPECT_EQ(k.container() ? k.container()->name() : "", c.container);
        EXPECT_EQ(captionof(k), c.caption);
        EXPECT_EQ(k.left(), c.left);
        EXPECT_EQ(k.top(), c.top);
        EXPECT_EQ(k.width(), c.width);
        EXPECT_EQ(k.height(), c.height);
        EXPECT_EQ(k.enabled(), c.enabled);
        EXPECT_EQ(k.visible(), c.visible);
    }
}

TEST_F(GraphTest, CombosFontsAndColoursAreTheDesigns)
{
    frmgraphresult& w = g();
    const std::pair<combobox*, std::vector<std::string>> combos[] = {
        {&w.Cmbx(), {"pH"}},
        {&w.Cmochart(), {"ColumnClustered", "Line", "LineMarkers"}},
        {&w.Cmbin(),
         {"LI index", "SI index", "PSI index", "DFI index", "ME index", "AI index", "LR index", "SL index"}},
        {&w.cmbspecies(), {"Carbonate Species"}},
    };
    for (const auto& [c, items] : combos) {
        SCOPED_TRACE(c->name());
        EXPECT_EQ(c->items(), items);
        // A listindex of -1 means nothing is selected, and the text is then empty even though the
        // list has items.
        EXPECT_EQ(c->listindex(), -1);
        EXPECT_EQ(c->text(), "");
        EXPECT_EQ(c->backcolor(), lightyellow);
    }
    // The low byte of a colour is red and the third byte is blue, so 0x00C00000 is a blue and
    // 0x000040C0 is C0 red with 40 green. The flag says whether the font is checked as well; for
    // the three frames only the colour is.
    const std::tuple<control*, colour, bool> texts[] = {
        {&w.Label1(), 0x00000040, true},    {&w.lblno(), 0x000040C0, true},    {&w.lblnote(), 0x00C00000, true},
        {&w.frachart(), 0x00C00000, false}, {&w.fraseri(), 0x00800000, false}, {&w.Frame1(), 0x00C00000, false},
    };
    for (const auto& [c, fore, arial] : texts) {
        SCOPED_TRACE(c->name());
        EXPECT_EQ(c->forecolor(), fore);
        if (arial) {
            EXPECT_EQ(c->font().name, "Arial");
            EXPECT_EQ(c->font().size, 8.25);
            EXPECT_TRUE(c->font().bold);
        }
    }
    EXPECT_FALSE(w.lblnote().initial().autosize) << "the note wraps in its box";
    EXPECT_TRUE(w.optNormal().value());
    EXPECT_FALSE(w.optFitToPrinter().value());
    EXPECT_EQ(w.chkdatalabel().value(), 0);
}

TEST_F(GraphTest, TabOrderFollowsTheDesignLeavingOutLabelsAndFrames)
{
    // Visibility and enabling play no part in this order: the hidden chkdatalabel and pichidden
    // and the disabled Cmbin are listed too. Taking the 7 labels and 3 frames from the 25 controls
    // leaves these 15 names.
    std::vector<std::string> names;
    for (control* c : g().taborder())
        names.push_back(c->name());
    const std::vector<std::string> expected = {
        "cmdsave", "Cmbin",    "cmbspecies", "cmdremove",       "Picture1",  "cmdaddin", "cmdaddsp",   "chkdatalabel",
        "Cmbx",    "Cmochart", "optNormal",  "optFitToPrinter", "pichidden", "cmdprint", "ChartSpace1"};
    EXPECT_EQ(names, expected);
}

TEST_F(GraphTest, LoadingMakesOneEmptyLightYellowChart)
{
    // Calls load() directly, without the toolbar, so what follows is the result of loading alone.
    g().load();
    // The count starts at 1 while the chart has no series yet; adding the first index makes it 2.
    EXPECT_EQ(g().seriesno, 1);
    ASSERT_EQ(g().space.charts.size(), 1u);
    // objchart points at the element inside space.charts and is no separate copy, so it is valid
    // only as long as that element stays in place.
    EXPECT_EQ(g().objchart, &g().space.charts.front());
    EXPECT_EQ(shown().plotfill, lightyellow);
    EXPECT_TRUE(shown().series.empty());
    for (const plotarray* a : {&g().vph, &g().indexplot(indexid::li), &g().vco3})
        EXPECT_TRUE(allnull(*a));
}

TEST_F(GraphTest, ClosingDiscardsTheStateAndGraphShowsTheDesignAgain)
{
    // The window is used and an option changed first, so that the later checks prove a reset and
    // not just values that were never touched.
    sweep(4);
    clickgraph();
    drawindexat(0);
    g().optFitToPrinter().setvalue(true);
    g().close();

    EXPECT_FALSE(g().loaded());
    EXPECT_TRUE(g().space.charts.empty());
    // The chart it pointed to went with space.charts, so the pointer must be cleared as well.
    EXPECT_EQ(g().objchart, nullptr);
    EXPECT_TRUE(allnull(g().indexplot(indexid::li)));

    // Graph on a closed window loads it afresh: the option set above is back to Normal and
    // seriesno is back to 1.
    clickgraph();
    ASSERT_TRUE(g().visible());
    EXPECT_EQ(g().seriesno, 1);
    EXPECT_EQ(g().Cmbx().listindex(), -1);
    EXPECT_FALSE(g().cmdaddin().enabled());
    EXPECT_FALSE(g().cmdaddsp().enabled());
    EXPECT_TRUE(g().optNormal().value());
    ASSERT_EQ(g().space.charts.size(), 1u);
    EXPECT_EQ(shown().plotfill, lightyellow);
    EXPECT_TRUE(shown().series.empty());
    EXPECT_TRUE(allnull(g().vph));
    EXPECT_TRUE(allnull(g().indexplot(indexid::li)));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(g().objseries[i], nullptr);
}

TEST_F(GraphTest, GraphPlacesTheWindowOnlyOnAnExactly800By600Screen)
{
    struct screencase {
        const char* name;
        int w, h;
        bool placed;
    };
    // The 800 by 601 case shows that both dimensions must match exactly; being close to the small
    // screen is not enough.
    const screencase screens[] = {
        {"Compact", 800, 600, true},
        {"Large", 1024, 768, false},
        {"AlmostCompact", 800, 601, false},
    };
    for (const screencase& c : screens) {
        SCOPED_TRACE(c.name);
        // A fresh program for each screen, so that no window left open by the previous case takes
        // part. The window is fetched only after the replacement, and the screen is set before
        // Graph is clicked.
        app = std::make_unique<program>(svc);
        svc.setscreen(c.w, c.h);
        frmgraphresult& w = g();
        clickgraph();
        ASSERT_TRUE(w.visible());
        EXPECT_FALSE(w.modal());
        // On the other screens the first position is left unchecked.
        if (c.placed) {
            EXPECT_EQ(w.left(), 750);
            EXPECT_EQ(w.top(), 1005);
        }

        // Gives the window a selection and a series, so that a reload by the second click would
        // show.
        w.Cmbx().setlistindex(0);
        w.cmdaddin().click();
        const std::string chartbefore = describe(w.space);
        w.placed(10, 20, w.width(), w.height()); // the user moves it
        clickgraph();
        // The second click moves the window from 10, 20 back to 750, 1005 on the 800 by 600
        // screen, and leaves it where the user put it on the others.
        EXPECT_EQ(w.left(), c.placed ? 750 : 10);
        EXPECT_EQ(w.top(), c.placed ? 1005 : 20);
        EXPECT_EQ(describe(w.space), chartbefore) << "an open window keeps its chart";
        EXPECT_EQ(w.Cmbx().listindex(), 0) << "and its selections";
        // Still 2 after the one added index; a reload would have set it back to 1.
        EXPECT_EQ(w.seriesno, 2);
    }
}

namespace {

// A backend whose showing fails.
class failingshow : public viewer {
public:
    void shown(form&) override { throw platformfailure("cannot show"); }
};

} // namespace

TEST_F(GraphTest, AFailedShowingStillPlacesTheWindowAndStaysQuiet)
{
    // The one screen size on which Graph sets a position, so the placing can be observed.
    svc.setscreen(800, 600);
    failingshow v;
    app->sys.setviewer(&v);
    EXPECT_NO_THROW(clickgraph());
    // The viewer is a local of this test while the program outlives the test body, so it is taken
    // off before it goes out of scope.
    app->sys.setviewer(nullptr);
    EXPECT_EQ(g().left(), 750);
    EXPECT_EQ(g().top(), 1005);
    // The failed showing is not reported to the user either.
    EXPECT_TRUE(svc.messages.empty());
}
