// The charts drawn in the chart window: each index and the carbonate species as series, the add
// and remove buttons, the chart type, data labels, the X category, sweeps of any length, and the
// change notices.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "graphfixture.h"

namespace {

// The step is a pointer to member, so a row can be read from whichever program's engine the test
// has just created.
struct indexcase {
    const char* listtext;
    steparray engine::*step;
    indexid id;
    const char* series;
    const char* title;
    const char* axistitle;
    const char* labelpattern;
    const char* axispattern;
    const char* labelfont;
};

// In the order of the index list.
const indexcase indexcases[] = {
    {"LI index", &engine::li, indexid::li, "LI index", "Langelier index", "LI index", "0.000", "0.00E-00", ""},
    {"SI index", &engine::ri, indexid::ri, "RI index", "Stability index(Ryznar index)", "SI index", "0.000", "0.00E-00",
     ""},
    {"PSI index", &engine::psi, indexid::psi, "PSI index", "Puckorius index", "PSI index", "0.000", "0.00E-00", ""},
    {"DFI index", &engine::dfi, indexid::dfi, "DFI index", "Driving force index", "DFI index", "0.00E-00", "0.00E-00",
     ""},
    {"ME index", &engine::me, indexid::me, "ME index", "Momentary Excess", "ME index", "0.00E-00", "0.00E-00 ", "3"},
    {"AI index", &engine::ai, indexid::ai, "AI index", "Aggressiveness Index", "AI index", "0.000", "0.00E-00", ""},
    {"LR index", &engine::lr, indexid::lr, "LR index", "Larson and Skold Index", "LR index", "0.000", "0.00E-00", ""},
    {"SL index", &engine::sl, indexid::sl, "SL index", "Saturation Level index", "SL index", "0.00E+00", "0.00E+00 ",
     ""},
};

} // namespace

TEST_F(GraphTest, EachIndexIsDrawnWithItsNamesPatternsAndSweepValues)
{
    constexpr int n = 5;
    // k is both the row and the position in the index list, so the table must keep the list's
    // order. The check of the list text below catches a mismatch.
    for (int k = 0; k < static_cast<int>(std::size(indexcases)); ++k) {
        const indexcase& c = indexcases[k];
        SCOPED_TRACE(c.listtext);
        // A new program for each index, so that every chart starts from the state at load and
        // holds one series with two finishes.
        app = std::make_unique<program>(svc);
        svc.messages.clear();
        sweep(n);
        // With chloride and sulphate filled in, the Larson-Skold row raises no message, which the
        // last check of the loop relies on.
        app->mainform.txtcl().settext("20");
        app->mainform.txtso4().settext("30");
        drawindexat(k);

        ASSERT_EQ(g().Cmbin().text(), c.listtext);
        const chart& ch = shown();
        ASSERT_EQ(ch.series.size(), 1u);
        const chartseries& s = ch.series.front();
        EXPECT_EQ(s.position, 0);
        // The list text and the series name differ for Ryznar: it is chosen as SI index but drawn
        // as RI index.
        EXPECT_EQ(s.name, c.series);
        EXPECT_TRUE(ch.titleon);
        EXPECT_EQ(ch.titletext, c.title);
        EXPECT_EQ(ch.titlefont.name, "Times New Roman");
        EXPECT_EQ(ch.titlefont.size, 10);
        EXPECT_TRUE(ch.titlefont.bold);
        EXPECT_TRUE(ch.left.titleon);
        EXPECT_EQ(ch.left.titletext, c.axistitle);
        EXPECT_EQ(ch.left.pattern, c.axispattern);
        EXPECT_EQ(ch.left.titlefont.name, "Times New Roman");
        EXPECT_EQ(ch.left.titlefont.size, 8);
        EXPECT_TRUE(ch.left.titlefont.bold);
        EXPECT_EQ(ch.left.titlefont.color, 0u);
        EXPECT_EQ(ch.bottom.titletext, "pH");
        EXPECT_EQ(ch.bottom.titlefont.size, 10);
        EXPECT_EQ(ch.bottom.ticksize, 7);
        EXPECT_TRUE(ch.legendon);
        EXPECT_EQ(ch.legendposition, 4);
        EXPECT_EQ(ch.finishes, 2) << "one after adding the series, one after drawing";
        ASSERT_TRUE(s.labels);
        EXPECT_EQ(s.labels->pattern, c.labelpattern);
        EXPECT_EQ(s.labels->font.name, c.labelfont);
        EXPECT_EQ(s.labels->font.size, 6);
        EXPECT_TRUE(s.labels->shown);
        EXPECT_EQ(s.labels->placement, 0);

        EXPECT_TRUE(s.valuesbound);
        // The points have to reach both the window's plot array and the series, which is why the
        // two are compared with the engine separately.
        EXPECT_TRUE(holdspoints(s.values, eng().*c.step, n));
        EXPECT_TRUE(holdspoints(g().indexplot(c.id), eng().*c.step, n));
        EXPECT_TRUE(s.categoriesbound);
        EXPECT_TRUE(holdspoints(s.categories, eng().ph, n)) << "element 0, the measured pH, is never plotted";
        EXPECT_EQ(s.type, charttype::defaulttype);

        EXPECT_TRUE(g().chkdatalabel().visible());
        EXPECT_TRUE(g().chkdatalabel().enabled());
        EXPECT_TRUE(g().lblno().visible());
        EXPECT_TRUE(g().lblnote().visible());
        EXPECT_TRUE(svc.messages.empty());
    }
}

TEST_F(GraphTest, LarsonSkoldAsksForChlorideAndSulphateAndDrawsAnyway)
{
    struct lrcase {
        const char* name;
        bool islr;
        const char* cl;
        const char* so4;
        const char* message; // nullptr: none
    };
    // Only a missing ion brings a message; whether the index is selected in Options decides which
    // of the two texts is used. With both ions filled in there is no message even when the index
    // is not selected.
    const lrcase cases[] = {
        {"NotSelectedChlorideEmpty", false, "", "30",
         "please select Larson-scold index in options window and specify the amounts of cl and so4 ions."},
        {"NotSelectedBothEmpty", false, "", "",
         "please select Larson-scold index in options window and specify the amounts of cl and so4 ions."},
        {"SelectedSulphateEmpty", true, "20", "", "please  specify the amounts of cl and so4 ions."},
        {"SelectedBothFilled", true, "20", "30", nullptr},
        {"NotSelectedBothFilled", false, "20", "30", nullptr},
    };
    for (const lrcase& c : cases) {
        SCOPED_TRACE(c.name);
        app = std::make_unique<program>(svc);
        sweep(3);
        app->options.islr = c.islr;
        app->mainform.txtcl().settext(c.cl);
        app->mainform.txtso4().settext(c.so4);
        // Cleared after the typing, so that only messages raised by the drawing are counted.
        svc.messages.clear();
        std::string nameatmessage;
        // Records the series name at the moment of the message. It is still the placeholder
        // "index" then, which shows that the question comes before the drawing.
        svc.onmsg = [&](const msgrecord&) { nameatmessage = g().objseries[0]->name; };
        drawindexat(6);
        // The handler refers to a string local to this pass of the loop, so it must be gone before
        // the pass ends.
        svc.onmsg = nullptr;

        if (c.message) {
            ASSERT_EQ(svc.messages.size(), 1u);
            EXPECT_EQ(svc.messages[0].text, c.message);
            EXPECT_EQ(svc.messages[0].icon, msgicon::none);
            EXPECT_EQ(svc.messages[0].title, "Tidewell");
            EXPECT_EQ(nameatmessage, "index") << "the message comes before the drawing";
        } else {
            EXPECT_TRUE(svc.messages.empty());
        }
        // The missing ions do not stop the drawing: the sweep values are plotted in all the cases.
        const chartseries& s = shown().series.front();
        EXPECT_EQ(s.name, "LR index");
        EXPECT_TRUE(holdspoints(s.values, eng().lr, 3));
    }
}

TEST_F(GraphTest, AddIndicesWorksOnceUntilTheRemoveButton)
{
    sweep(4);
    g().Cmbx().setlistindex(0);
    g().cmdaddin().click();
    // seriesno goes from 1 to 2 with the first add. It, and not the button's enabled state, is
    // what blocks a second one.
    EXPECT_EQ(g().seriesno, 2);
    EXPECT_TRUE(g().fraseri().enabled());
    EXPECT_TRUE(g().lblin().enabled());
    EXPECT_TRUE(g().Cmbin().enabled());
    EXPECT_FALSE(g().cmdaddsp().enabled());
    EXPECT_TRUE(g().cmdremove().visible());
    EXPECT_TRUE(g().cmdremove().enabled());
    EXPECT_EQ(g().cmdremove().caption(), "Remove index ");
    ASSERT_EQ(shown().series.size(), 1u);
    const chartseries& s = shown().series.front();
    EXPECT_EQ(s.name, "index");
    EXPECT_TRUE(s.categoriesbound);
    EXPECT_TRUE(allnull(s.categories)) << "categories bound without data";
    EXPECT_FALSE(s.valuesbound);
    // The window keeps pointers into the chart's own series and labels, not copies, so they hold
    // only as long as that chart does.
    EXPECT_EQ(g().objseries[0], &s);
    EXPECT_EQ(g().objlabels[0], &*s.labels);
    EXPECT_EQ(g().objchart->plotfill, lightyellow) << "the series goes onto the chart made at load";

    const std::string before = describe(g().space);
    g().Cmbx().setlistindex(0); // enables both add buttons again
    // The button can be pressed again, but seriesno is still 2, so the click adds no series and no
    // finish.
    g().cmdaddin().click();
    EXPECT_EQ(g().seriesno, 2);
    EXPECT_EQ(shown().series.size(), 1u);
    EXPECT_EQ(shown().finishes, 1);

    // Remove sets seriesno back to 1, which is what lets the next add through.
    g().cmdremove().click();
    EXPECT_EQ(g().seriesno, 1);
    g().cmdaddin().click();
    EXPECT_EQ(g().seriesno, 2);
    EXPECT_EQ(shown().series.size(), 1u);
    EXPECT_EQ(shown().series.front().name, "index");
}

TEST_F(GraphTest, CarbonateSpeciesMakeANewChartOfThreeSeries)
{
    constexpr int n = 6;
    sweep(n);
    g().Cmbx().setlistindex(0);
    g().cmdaddsp().click();
    EXPECT_TRUE(g().fraseri().enabled());
    EXPECT_TRUE(g().lblspecies().enabled());
    EXPECT_TRUE(g().cmbspecies().enabled());
    EXPECT_FALSE(g().lblin().enabled());
    EXPECT_FALSE(g().Cmbin().enabled());
    EXPECT_FALSE(g().cmdaddin().enabled());
    EXPECT_EQ(g().cmdremove().caption(), "Remove Specie ");
    EXPECT_TRUE(g().cmdremove().visible());
    EXPECT_EQ(g().seriesno, 1);
    EXPECT_TRUE(shown().series.empty()) << "Add specie leaves the chart alone";

    // Both notes are turned on by hand, so that the checks at the end prove that choosing a
    // species hides them.
    g().lblno().setvisible(true);
    g().lblnote().setvisible(true);
    // A single choice draws all three species, whichever item is picked.
    g().cmbspecies().setlistindex(0);

    // The chart made at load is replaced, not joined by a second one, and objchart has to follow
    // to the new one.
    ASSERT_EQ(g().space.charts.size(), 1u);
    const chart& c = shown();
    EXPECT_EQ(g().objchart, &c);
    EXPECT_EQ(c.plotfill, coldefault) << "only the chart made at load is light yellow";
    struct speciescase {
        const char* name;
        const steparray engine::*step;
        const plotarray frmgraphresult::*plot;
    };
    const speciescase species[] = {
        {"H2co3*", &engine::h2co3, &frmgraphresult::vh2co3},
        {"Hco3-", &engine::hco3, &frmgraphresult::vhco3},
        {"Co3=", &engine::co3, &frmgraphresult::vco3},
    };
    ASSERT_EQ(c.series.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(species[i].name);
        const chartseries& s = c.series[static_cast<std::size_t>(i)];
        // Species take positions 1 to 3 and the same slots in objseries, while an index uses
        // position and slot 0.
        EXPECT_EQ(s.position, i + 1);
        EXPECT_EQ(s.number, i + 1);
        EXPECT_EQ(s.name, species[i].name);
        EXPECT_EQ(g().objseries[static_cast<std::size_t>(i) + 1], &s);
        ASSERT_TRUE(s.labels);
        EXPECT_EQ(s.labels->pattern, "0.00000");
        EXPECT_EQ(s.labels->placement, 8);
        EXPECT_EQ(s.labels->font.size, 6);
        EXPECT_TRUE(s.labels->shown);
        EXPECT_TRUE(holdspoints(s.values, eng().*species[i].step, n));
        EXPECT_TRUE(holdspoints(g().*species[i].plot, eng().*species[i].step, n));
        EXPECT_TRUE(holdspoints(s.categories, eng().ph, n));
    }
    EXPECT_TRUE(c.titleon);
    EXPECT_EQ(c.titletext, "Carbonate species distribution");
    EXPECT_EQ(c.left.titletext, "Cocentration , mol/l");
    EXPECT_EQ(c.left.pattern, "0.0000");
    EXPECT_EQ(c.left.titlefont.size, 8);
    EXPECT_EQ(c.left.ticksize, 0) << "tick labels sized only on the chart that the X category saw";
    EXPECT_EQ(c.bottom.titletext, "pH");
    EXPECT_EQ(c.bottom.ticksize, 7);
    EXPECT_EQ(c.finishes, 4) << "one per series added, one after drawing";
    EXPECT_FALSE(g().lblno().visible());
    EXPECT_FALSE(g().lblnote().visible());
    EXPECT_TRUE(g().chkdatalabel().visible());
    EXPECT_TRUE(g().chkdatalabel().enabled());
}

TEST_F(GraphTest, RemoveGivesANewEmptyChartAndTheChoiceAgain)
{
    sweep(4);
    // Chosen only to show at the end that Remove leaves the chart type alone.
    g().Cmochart().setlistindex(1);
    drawindexat(0);
    // Checked before the counter is attached, so that the count covers only the click raised by
    // Remove.
    g().chkdatalabel().setvalue(1);
    int clicks = 0;
    // The counting handler calls chkdatalabel_Click itself, so the box still does its normal work.
    g().on("chkdatalabel", "click", [&] {
        ++clicks;
        g().chkdatalabel_Click();
    });
    // A copy, not a reference, since a reference would compare the array with itself after the
    // removal.
    const plotarray kept = g().indexplot(indexid::li);

    g().cmdremove().click();

    EXPECT_EQ(g().seriesno, 1);
    ASSERT_EQ(g().space.charts.size(), 1u);
    EXPECT_TRUE(shown().series.empty());
    EXPECT_EQ(shown().plotfill, coldefault);
    EXPECT_EQ(g().objchart, &shown());
    // Remove destroys the old chart together with its series and labels. A pointer left in these
    // slots would dangle, and the next click on the data labels box or the chart type could follow
    // it.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(g().objseries[i], nullptr) << "the old chart's series are gone with it";
        EXPECT_EQ(g().objlabels[i], nullptr);
    }
    EXPECT_TRUE(g().cmdaddin().enabled());
    EXPECT_TRUE(g().cmdaddsp().enabled());
    for (control* c : std::initializer_list<control*>{&g().lblin(), &g().Cmbin(), &g().lblspecies(), &g().cmbspecies(),
                                                      &g().fraseri(), &g().chkdatalabel()})
        EXPECT_FALSE(c->enabled()) << c->name();
    for (control* c :
         std::initializer_list<control*>{&g().cmdremove(), &g().chkdatalabel(), &g().lblnote(), &g().lblno()})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_EQ(g().Cmbin().text(), "");
    EXPECT_EQ(g().Cmbin().listindex(), -1);
    EXPECT_EQ(g().cmbspecies().listindex(), -1);
    EXPECT_EQ(g().chkdatalabel().value(), 0);
    EXPECT_EQ(clicks, 1) << "unchecking by the window raises the box's click";

    EXPECT_EQ(g().indexplot(indexid::li), kept) << "plot arrays are kept";
    // The X category stays chosen, so an index can be added again without picking it once more.
    EXPECT_EQ(g().Cmbx().listindex(), 0);
    EXPECT_EQ(g().Cmochart().listindex(), 1);
}

TEST_F(GraphTest, ChartTypeAppliesToTheSeriesDrawnAndToThoseDrawnLater)
{
    sweep(3);
    g().load();
    const std::string empty = describe(g().space);
    g().Cmochart().setlistindex(2);
    // A type chosen before there is any series is only remembered in the list; the chart's
    // description must stay the same to the letter.
    EXPECT_EQ(describe(g().space), empty) << "no series yet: nothing changes";

    g().Cmbx().setlistindex(0);
    g().cmdaddin().click();
    EXPECT_EQ(shown().series.front().type, charttype::defaulttype) << "adding does not set the type";
    g().Cmbin().setlistindex(1);
    // The type picked before the add takes effect when the index is drawn, not when the series is
    // added.
    EXPECT_EQ(shown().series.front().type, charttype::linemarkers);

    // The list positions are the window's own order and have to be mapped to chart types one by
    // one: 0 is columns, 1 lines and 2 lines with markers.
    const struct {
        int position;
        charttype type;
    } types[] = {{0, charttype::columnclustered}, {1, charttype::line}, {2, charttype::linemarkers}};
    for (const auto& t : types) {
        g().Cmochart().setlistindex(t.position);
        EXPECT_EQ(shown().series.front().type, t.type) << "position " << t.position;
    }

    g().Cmochart().setlistindex(1);
    // Choosing the X category again enables Add specie, which was disabled by adding an index.
    g().Cmbx().setlistindex(0);
    g().cmdaddsp().click();
    g().cmbspecies().setlistindex(0);
    ASSERT_EQ(shown().series.size(), 3u);
    for (const chartseries& s : shown().series)
        EXPECT_EQ(s.type, charttype::line) << s.name;
    // With three series on the chart, a new type has to reach each of them and not just the first.
    g().Cmochart().setlistindex(0);
    for (const chartseries& s : shown().series)
        EXPECT_EQ(s.type, charttype::columnclustered) << s.name;
}

TEST_F(GraphTest, DataLabelsBoxHidesTheValuesOfTheSeriesItKnows)
{
    sweep(3);
    drawindexat(0);
    // The box works in reverse: checked means hidden, so the first click takes the labels away.
    g().chkdatalabel().click();
    ASSERT_EQ(g().chkdatalabel().value(), 1);
    EXPECT_FALSE(shown().series.front().labels->shown);

    // Drawing another index reuses the series and its label set, so the hidden state carries over
    // without any look at the box.
    g().Cmbin().setlistindex(3);
    EXPECT_FALSE(shown().series.front().labels->shown) << "another index keeps the same, hidden, labels";
    g().chkdatalabel().click();
    EXPECT_TRUE(shown().series.front().labels->shown);
    // Left checked on purpose, so that the species below are drawn while the box still says
    // hidden.
    g().chkdatalabel().click();

    g().Cmbx().setlistindex(0);
    g().cmdaddsp().click();
    g().cmbspecies().setlistindex(0);
    EXPECT_EQ(g().chkdatalabel().value(), 1);
    for (const chartseries& s : shown().series)
        EXPECT_TRUE(s.labels->shown) << s.name << ": new label sets show their values although the box is checked";

    // Two clicks are needed to bring the box and the new labels into step: the first unchecks it
    // and the second hides all three sets.
    g().chkdatalabel().click(); // unchecked: shown, as they are
    g().chkdatalabel().click(); // checked again
    for (const chartseries& s : shown().series)
        EXPECT_FALSE(s.labels->shown) << s.name;
    EXPECT_EQ(shown().series.size(), 3u) << "nothing else changes";
}

TEST_F(GraphTest, ChoosingTheXCategoryEmptiesThePlotArraysButNotTheChart)
{
    sweep(5);
    drawindexat(0);
    // A second index is drawn so that more than one index array holds points. Arrays are filled
    // per index and kept, even through the Remove that follows.
    g().Cmbin().setlistindex(4);
    g().cmdremove().click();
    g().cmdaddsp().click();
    g().cmbspecies().setlistindex(0);
    // Taken as text before the X category is chosen, to compare the whole chart with at the end.
    const std::string drawn = describe(g().space);
    // Makes sure there is something to empty; otherwise the checks below would prove nothing.
    ASSERT_FALSE(allnull(g().indexplot(indexid::li)));

    // With an empty sweep the X category has nothing to copy back, so the arrays show the emptying
    // by itself.
    sweep(0);
    g().Cmbx().setlistindex(0);

    for (const plotarray* a : {&g().vph, &g().vh2co3, &g().vhco3, &g().vco3})
        EXPECT_TRUE(allnull(*a));
    for (const plotarray& a : g().vindex)
        EXPECT_TRUE(allnull(a));
    // The value axis's tick size is the one thing on the chart that choosing the category changes,
    // here from 0 to 7.
    EXPECT_EQ(shown().left.ticksize, 7);
    EXPECT_TRUE(g().cmdaddin().enabled());
    EXPECT_TRUE(g().cmdaddsp().enabled());

    // Apart from the value axis's tick labels, the chart is as it was.
    chartspace undone = g().space;
    // Worked on a copy, so the window's own chart is not altered. With the tick size back at 0 the
    // two descriptions must match, which shows that the series hold their own points and did not
    // follow the emptied arrays.
    undone.charts.front().left.ticksize = 0;
    EXPECT_EQ(describe(undone), drawn);
}

TEST_F(GraphTest, BeforeAnySweepTheChartsHoldNoPoints)
{
    sweep(0);
    drawindexat(0);
    EXPECT_TRUE(allnull(g().indexplot(indexid::li)));
    EXPECT_TRUE(allnull(g().vph));
    // Bound and empty are different states: the series has its value array, but each element in it
    // is null.
    EXPECT_TRUE(shown().series.front().valuesbound);
    EXPECT_TRUE(allnull(shown().series.front().values));
    g().cmdremove().click();
    g().cmdaddsp().click();
    g().cmbspecies().setlistindex(0);
    for (const chartseries& s : shown().series) {
        EXPECT_TRUE(allnull(s.values)) << s.name;
        EXPECT_TRUE(allnull(s.categories)) << s.name;
    }
    EXPECT_TRUE(svc.messages.empty());
}

TEST_F(GraphTest, ANewSweepIsCopiedOverTheOldPointsWithoutTouchingTheCategories)
{
    sweep(5);
    drawindexat(0);
    // Copied now, because the window's array changes when the category is chosen again at the end.
    const plotarray oldph = g().vph;

    // Three points instead of five, each raised by 0.5, so old and new values can be told apart.
    sweep(3, 0.5);
    // The same list position is set again, and it still has to redraw the index.
    g().Cmbin().setlistindex(0);
    const plotarray& v = shown().series.front().values;
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(v[i], eng().li[i]) << i;
    // Drawing writes only as many elements as the sweep has points and clears none beyond them.
    // Elements 4 and 5 therefore keep the first sweep's values, which lie 0.5 below the engine's
    // present ones.
    for (std::size_t i = 4; i <= 5; ++i)
        EXPECT_EQ(v[i], eng().li[i] - 0.5) << i << " keeps the longer sweep's value";
    EXPECT_FALSE(v[0]);
    // Element 0 belongs to the measured pH and element 6 lies past the longest sweep so far, so
    // neither was ever written.
    EXPECT_FALSE(v[6]);
    EXPECT_EQ(shown().series.front().categories, oldph) << "categories keep the old pH until the X category";

    // Only the X category empties the arrays and copies the pH afresh, so it has to be chosen
    // again after a sweep of another length.
    g().Cmbx().setlistindex(0);
    EXPECT_TRUE(holdspoints(g().vph, eng().ph, 3));
}

TEST_F(GraphTest, WithoutAnXCategoryAnIndexBindsOnlyItsValues)
{
    sweep(4);
    g().Cmbx().setlistindex(0);
    // The text box part of the list accepts typing, which drops the selection to -1 although Add
    // indices stays enabled.
    g().Cmbx().settext("p"); // typed over: no item selected
    ASSERT_EQ(g().Cmbx().listindex(), -1);
    g().cmdaddin().click();
    g().Cmbin().setlistindex(2);

    const chart& c = shown();
    const chartseries& s = c.series.front();
    EXPECT_TRUE(holdspoints(s.values, eng().psi, 4));
    EXPECT_TRUE(allnull(s.categories));
    // Without a category the titles and pH values are skipped, but the series still gets its name,
    // its values and the axis pattern. The value axis therefore has its title switched on with an
    // empty text.
    EXPECT_FALSE(c.titleon);
    EXPECT_EQ(c.titletext, "");
    EXPECT_EQ(c.left.titletext, "");
    EXPECT_TRUE(c.left.titleon);
    EXPECT_EQ(c.left.pattern, "0.00E-00");
    EXPECT_EQ(s.name, "PSI index");
}

TEST_F(GraphTest, EveryChartOperationIsFollowedByAChangeNotice)
{
    int notices = 0;
    // Attached before the window is loaded, so that making the first chart is counted too.
    g().space.onchange = [&] { ++notices; };
    sweep(2);
    // The order matters: each step works on the state left by those before it. The index has to be
    // added before it is drawn, and Remove has to come before the species can be added.
    const std::function<void()> steps[] = {
        [&] { g().load(); },
        [&] { g().Cmbx().setlistindex(0); },
        [&] { g().cmdaddin().click(); },
        [&] { g().Cmbin().setlistindex(0); },
        [&] { g().Cmochart().setlistindex(1); },
        [&] { g().chkdatalabel().click(); },
        [&] { g().cmdremove().click(); },
        [&] {
            g().cmdaddsp().click();
            g().cmbspecies().setlistindex(0);
        },
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const int before = notices;
        steps[i]();
        // Only a rise is required, since one step may change the chart several times and send a
        // notice for each change.
        EXPECT_GT(notices, before) << "step " << i;
    }
}
