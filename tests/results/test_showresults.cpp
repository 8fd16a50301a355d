// The results and equilibrium-data windows filled, shown and cleared for the main window's Calculate,
// Show results, "&More results" and Clear, through the program.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "resultsfixture.h"

namespace {

// The same rows serve two tests: the text is what must appear after filling, and again what must
// survive when only two of the boxes are cleared.
struct indexcase {
    indexid id;
    double x;
    const char* text;
};

// Langelier, Ryznar and Puckorius to 4 decimals half to even; the others in "0.000#E-#".
const indexcase indextexts[] = {
    {indexid::li, -1.23455, "-1.2346"},  {indexid::ri, 6.50005, "6.5"},        {indexid::psi, 2.00015, "2.0002"},
    {indexid::dfi, 1.23456, "1.2346E0"}, {indexid::me, -0.00012, "-1.200E-4"}, {indexid::ai, 11.5, "1.150E1"},
    {indexid::sl, 1, "1.000E0"},         {indexid::lr, 0.5, "5.000E-1"},
};

} // namespace

TEST_F(ResultsTest, PrintDataWritesEachIndexAtTheMeasuredPhInItsFormatAndEnablesItsRow)
{
    // All eight values are in place before the single fill, and their expected texts all differ,
    // so a box fed from another index's value fails.
    for (const indexcase& c : indextexts)
        setmeasured(c.id, c.x); // element 1 holds a sweep value that must not show

    app->mainform.printdata();

    frmresult& r = app->result;
    // Filling loads and enables the results window's contents but does not show it; showing is
    // left to the Show results click.
    EXPECT_FALSE(r.visible());
    EXPECT_TRUE(r.fraindex().enabled());
    EXPECT_TRUE(r.frainter().enabled());
    for (const indexcase& c : indextexts) {
        SCOPED_TRACE(indexdefof(c.id).key);
        EXPECT_EQ(r.indexbox(c.id).text(), c.text);
        EXPECT_TRUE(r.indexbox(c.id).enabled());
        EXPECT_TRUE(r.indexlabel(c.id).enabled());
        EXPECT_TRUE(r.indexbutton(c.id).enabled());
        EXPECT_EQ(r.indexbutton(c.id).backcolor(), colbuttonface); // colouring is Show results' job
    }
}

TEST_F(ResultsTest, PrintDataWritesTheEquilibriumDataInScientificFormFromElementZero)
{
    engine& e = eng();
    const std::pair<steparray*, double> arrays[] = {
        {&e.a0, 0.0123},        {&e.a1, 0.98765}, {&e.a2, 1.5e-5},    {&e.co3, 2.5e-6}, {&e.oh, 1e-7},
        {&e.ch, 3.16227766e-8}, {&e.phs, 7.25},   {&e.h2co3, 1.2e-4}, {&e.hco3, 2e-3},
    };
    // The pointers lead into the engine itself, so these writes are what the fill reads. A box
    // taking element 1 by mistake would read "9.900E1" instead of its own text.
    for (const auto& [a, x] : arrays) {
        (*a)[0] = x;
        (*a)[1] = 99;
    }
    // These quantities are single numbers without a sweep, so there is no second element to guard
    // against. No two values here or in the arrays give the same text, which exposes swapped
    // boxes.
    const std::pair<double*, double> scalars[] = {
        {&e.pk1, 6.35},   {&e.pk2, 10.33},   {&e.pkw, 14},       {&e.kw, 1e-14},     {&e.pks, 8.32},
        {&e.ck1, 4.5e-7}, {&e.ck2, 4.7e-11}, {&e.ckw, 1.01e-14}, {&e.cks, 4.8e-9},   {&e.pca, 3},
        {&e.pcks, 8.01},  {&e.pck2, 10.2},   {&e.pckw, 13.9},    {&e.ct, 2.1234e-3}, {&e.I, 0.0125},
    };
    for (const auto& [p, x] : scalars)
        *p = x;

    app->mainform.printdata();

    frmmore& m = app->more;
    EXPECT_TRUE(m.loaded());
    EXPECT_FALSE(m.visible());
    // Three decimals are kept even when zero and a fourth only when it counts: 0.0125 gives
    // "1.250E-2", 2.1234e-3 gives "2.1234E-3", and 3.16227766e-8 rounds to "3.1623E-8".
    const std::pair<const char*, const char*> boxes[] = {
        {"txta0", "1.230E-2"},    {"txta1", "9.8765E-1"},  {"txta2", "1.500E-5"},   {"txtco3", "2.500E-6"},
        {"txtoh", "1.000E-7"},    {"txtch", "3.1623E-8"},  {"txtphs", "7.250E0"},   {"txtpk1", "6.350E0"},
        {"txtpk2", "1.033E1"},    {"txtpkw", "1.400E1"},   {"txtkw", "1.000E-14"},  {"txtpks", "8.320E0"},
        {"txtck1", "4.500E-7"},   {"txtck2", "4.700E-11"}, {"txtckw", "1.010E-14"}, {"txtcks", "4.800E-9"},
        {"txtpca", "3.000E0"},    {"txtpcks", "8.010E0"},  {"txtpck2", "1.020E1"},  {"txtpckw", "1.390E1"},
        {"txth2co3", "1.200E-4"}, {"txthco3", "2.000E-3"}, {"txtct", "2.1234E-3"},  {"txti", "1.250E-2"},
    };
    for (const auto& [name, text] : boxes)
        EXPECT_EQ(m.ctl<textbox>(name).text(), text) << name;
}

namespace {

// Frame and contents have separate expectations because a frame can be enabled while the labels
// and boxes inside it stay disabled and empty.
struct activitycase {
    const char* name;
    bool isdavies, isdebye;
    bool daviesframe, daviesfilled; // frame enabled; its labels and boxes enabled and filled
    bool debyeframe, debyefilled;
};

// The rows cover the four combinations of the two flags.
const activitycase activitycases[] = {
    {"neither", false, false, false, false, false, false},
    {"debye", false, true, false, false, true, true},
    // Davies enables the Debye-Huckel frame itself, not its contents.
    {"davies", true, false, true, true, true, false},
    {"both", true, true, true, true, true, true},
};

} // namespace

TEST_F(ResultsTest, ActivityFramesAreFilledByTheEquationFlagsOfAFreshWindow)
{
    for (const activitycase& c : activitycases) {
        SCOPED_TRACE(c.name);
        // Each row needs a new program, since boxes filled by an earlier row would keep their text
        // and spoil the rows that expect empty ones. References into the old program end here, so
        // the window is fetched again below.
        app = std::make_unique<program>(svc);
        eng().LanM = 0.912345; // a tie at 5 decimals: half to even gives 0.91234
        eng().LanD = 0.7;
        eng().LanT = 0.456789;
        eng().A = 0.5085;
        app->activity.isdavies = c.isdavies;
        app->activity.isdebye = c.isdebye;

        app->mainform.printdata();

        frmmore& m = app->more;
        EXPECT_EQ(m.fradavies().enabled(), c.daviesframe);
        EXPECT_EQ(m.fradebye().enabled(), c.debyeframe);
        // A is written in scientific form, 0.5085 as "5.085E-1", while the three coefficients are
        // rounded to five decimals without trailing zeros: 0.456789 gives "0.45679" and 0.7 stays
        // "0.7".
        const std::pair<const char*, const char*> davies[] = {
            {"txta", "5.085E-1"}, {"txtlanmd", "0.91234"}, {"txtlandd", "0.7"}, {"txtlantd", "0.45679"}};
        for (const auto& [name, text] : davies) {
            EXPECT_EQ(m.ctl<textbox>(name).text(), c.daviesfilled ? text : "") << name;
            EXPECT_EQ(m.get(name).enabled(), c.daviesfilled) << name;
        }
        for (const char* name : {"lbla", "lbllanmd", "lbllandd", "lbllantd"})
            EXPECT_EQ(m.get(name).enabled(), c.daviesfilled) << name;
        // The same three engine values go to a second set of boxes, so both sets must agree when
        // both flags are on.
        const std::pair<const char*, const char*> debye[] = {
            {"txtlanmh", "0.91234"}, {"txtlandh", "0.7"}, {"txtlanth", "0.45679"}};
        for (const auto& [name, text] : debye) {
            EXPECT_EQ(m.ctl<textbox>(name).text(), c.debyefilled ? text : "") << name;
            EXPECT_EQ(m.get(name).enabled(), c.debyefilled) << name;
        }
        for (const char* name : {"lbllanmh", "lbllandh", "lbllanth"})
            EXPECT_EQ(m.get(name).enabled(), c.debyefilled) << name;
    }
}

// Two fills run on one window with the flags swapped between them. The second writes 0.8 to the
// Davies box only; the Debye-Huckel box is neither blanked nor disabled and still shows 0.9 from
// the first.
TEST_F(ResultsTest, AnActivityFrameOnceFilledKeepsItsValuesWhenTheOtherEquationFollows)
{
    app->activity.isdebye = true;
    eng().LanM = 0.9;
    app->mainform.printdata();

    app->activity.isdebye = false;
    app->activity.isdavies = true;
    eng().LanM = 0.8;
    app->mainform.printdata();

    EXPECT_TRUE(app->more.txtlanmh().enabled());
    EXPECT_EQ(app->more.txtlanmh().text(), "0.9");
    EXPECT_EQ(app->more.txtlanmd().text(), "0.8");
}

TEST_F(ResultsTest, ShowResultsLocksReadingCalculatingAndTheEquationMenusOnly)
{
    frmMain& f = app->mainform;
    // Everything starts enabled, so a disabled control below can only come from the click, and an
    // enabled one shows that the click left it alone. Naming the list's element type lets each
    // address convert to the base pointer.
    for (control* c : std::initializer_list<control*>{&f.cmdcalc(), &f.cmdread(), &f.mnusettingis(), &f.mnusittingac(),
                                                      &f.cmdclear(), &f.cmdshow()})
        c->setenabled(true);
    // The state text is set beforehand so that the last check can tell whether the click rewrote
    // it.
    f.setstate(stanalysed);

    f.cmdshow().click();

    EXPECT_FALSE(f.cmdcalc().enabled());
    EXPECT_FALSE(f.cmdread().enabled());
    EXPECT_FALSE(f.mnusettingis().enabled());
    EXPECT_FALSE(f.mnusittingac().enabled());
    EXPECT_TRUE(f.cmdclear().enabled());
    EXPECT_TRUE(f.cmdshow().enabled());
    EXPECT_EQ(f.state(), stanalysed);
}

TEST_F(ResultsTest, ShowResultsShowsTheResultsWindowAndFillsTheEquilibriumDataHidden)
{
    eng().pk1 = 6.35;
    // No separate fill is called here: the click must itself fill both windows, yet show only the
    // results one.
    app->mainform.cmdshow().click();

    EXPECT_TRUE(app->result.visible());
    EXPECT_TRUE(app->more.loaded());
    EXPECT_FALSE(app->more.visible());
    EXPECT_EQ(app->more.txtpk1().text(), "6.350E0");
    // Neither of these other windows may be loaded as a side effect of the click.
    EXPECT_FALSE(app->enterper.loaded());
    EXPECT_FALSE(app->symbols.loaded());
}

namespace {

struct colourcase {
    indexid id;
    double x;
    colour back;
};

// Values sit on or near the band edges: Puckorius is green at 6.1 but light red at exactly 6, and
// 1 is pale green for the driving force index with pale yellow on both sides. Neighbouring rows of
// one index expect different colours, so a colour left from the row before cannot pass.
const colourcase colourcases[] = {
    {indexid::li, 0, colgreen},
    {indexid::li, -0.5, colyellow},
    {indexid::li, -4.5, colred},
    {indexid::li, 1.5, collightorange},
    {indexid::li, 2, colorange},
    {indexid::ri, 6.2, colgreen},
    {indexid::ri, 5.5, collightred},
    {indexid::ri, 9, colred},
    {indexid::psi, 6.1, colgreen},
    {indexid::psi, 6, collightred},
    {indexid::psi, 5, colred},
    {indexid::ai, 10, collightorange},
    {indexid::ai, 12.5, collightgreen},
    {indexid::ai, 9.99, colred},
    {indexid::dfi, 0.98, colpaleyellow},
    {indexid::dfi, 1, colpalegreen},
    {indexid::dfi, 1.02, colpaleyellow},
    {indexid::sl, 0.99, colpalegreen},
    {indexid::sl, 1.02, colpaleyellow},
    {indexid::me, 0.0001, colpalegreen},
    {indexid::me, -0.0002, colpaleyellow},
    {indexid::lr, 1.2, colred},
    {indexid::lr, 1, collightred},
    {indexid::lr, 0.5, colred},
};

} // namespace

TEST_F(ResultsTest, ShowResultsColoursEachInterpretationButtonByItsDecidingRow)
{
    // Without this option the Larson-Skold rows would fail, because Show results then withdraws
    // that index instead of colouring it.
    app->options.islr = true;
    for (const colourcase& c : colourcases) {
        setmeasured(c.id, c.x);
        app->mainform.cmdshow().click();
        EXPECT_EQ(app->result.indexbutton(c.id).backcolor(), c.back) << indexdefof(c.id).key << " at " << c.x;
    }
}

TEST_F(ResultsTest, UnselectedLarsonSkoldIsWithdrawnByShowResultsAndRefilledByMoreResults)
{
    setmeasured(indexid::lr, 1.0);
    app->options.islr = true;
    app->mainform.cmdshow().click();
    frmresult& r = app->result;
    // This colour is the baseline for the check after the option is switched off, so the test
    // stops here if it is wrong.
    ASSERT_EQ(r.indexbutton(indexid::lr).backcolor(), collightred);

    app->options.islr = false;
    setmeasured(indexid::lr, 1.5); // would be red, were it coloured
    app->mainform.cmdshow().click();
    EXPECT_EQ(r.indexbox(indexid::lr).text(), "");
    EXPECT_FALSE(r.indexbox(indexid::lr).enabled());
    EXPECT_FALSE(r.indexlabel(indexid::lr).enabled());
    EXPECT_FALSE(r.indexbutton(indexid::lr).enabled());
    // Withdrawing empties the box and disables the row but does not touch the button's colour: it
    // stays light red from the value 1.0, neither reset to the button face nor turned red for 1.5.
    EXPECT_EQ(r.indexbutton(indexid::lr).backcolor(), collightred);

    // More results fills the row without regard to the option, so the withdrawn index returns with
    // its current value, 1.5.
    r.cmdmore().click();
    EXPECT_EQ(r.indexbox(indexid::lr).text(), "1.500E0");
    EXPECT_TRUE(r.indexbox(indexid::lr).enabled());
    EXPECT_TRUE(r.indexlabel(indexid::lr).enabled());
    EXPECT_TRUE(r.indexbutton(indexid::lr).enabled());

    // Show results applies the option anew on each click, so it takes away again what More results
    // put back.
    app->mainform.cmdshow().click();
    EXPECT_EQ(r.indexbox(indexid::lr).text(), "");
    EXPECT_FALSE(r.indexbutton(indexid::lr).enabled());
}

// A new user's road: Larson-Skold ticked and applied, the Options dialog cancelled (its box comes
// back unticked), Langelier applied. The sulphate and chloride boxes that Read Data waits for are
// open to be typed, and the index shown is computed from what was typed into them.
TEST_F(ResultsTest, LarsonSkoldAppliedThenCancelledWaitsForBoxesThatCanBeTypedAndIsShownFromThem)
{
    frmMain& m = app->mainform;
    m.load();
    app->ionic.islang = true; // as the start-up leaves it
    m.mnuoptionoptions().click();
    // Ticking alone is not enough; Apply makes the choice count. The later Cancel resets the box
    // but not the applied choice, so the box and the program's selection disagree from here on.
    app->options.chklr().setvalue(1);
    app->options.cmdApply().click();
    app->options.cmdCancel().click();
    ASSERT_EQ(app->options.chklr().value(), 0);
    m.mnusettingis().click();
    app->ionic.cmdok().click(); // Langelier, the dialog's design choice
    // Only the first pair names its type; the braces after it take the same one. Sulphate and
    // chloride are left out on purpose, so reading must still be blocked.
    for (const auto& [n, text] :
         {std::pair{"txtt", "25"}, {"txtph", "7.5"}, {"txtalk", "100"}, {"txtca", "40"}, {"txttds", "500"}})
        m.ctl<textbox>(n).settext(text);

    EXPECT_FALSE(m.cmdread().enabled()) << "Read Data waits for sulphate and chloride";
    EXPECT_TRUE(m.frmanions().enabled());
    for (textbox* b : {&m.txtso4(), &m.txtcl()}) {
        EXPECT_TRUE(b->enabled()) << b->name();
        EXPECT_EQ(b->backcolor(), colyellow) << b->name();
    }
    m.txtso4().settext("48.0305"); // 1 meq/L each
    m.txtcl().settext("35.453");
    // Reading, calculating and showing must run in this order, each using the result of the one
    // before, so the test stops if reading is still locked.
    ASSERT_TRUE(m.cmdread().enabled());
    m.cmdread().click();
    m.cmdcalc().click();
    m.cmdshow().click();

    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(svc.messages.empty()) << svc.messages.front().text;
    EXPECT_DOUBLE_EQ(eng().so4meq + eng().clmeq, 2);
    // (sulphate + chloride) / bicarbonate in meq/L: near 1 for 100 mg/L alkalinity as CaCO3.
    EXPECT_NEAR(eng().lr[0], 1, 0.01);
    frmresult& r = app->result;
    // The expected text is formatted from the engine's own result, so this checks the display
    // without fixing the computed digits.
    EXPECT_EQ(r.indexbox(indexid::lr).text(), sciformat(eng().lr[0]));
    EXPECT_TRUE(r.indexbox(indexid::lr).enabled());
    EXPECT_TRUE(r.indexbutton(indexid::lr).enabled());
    EXPECT_EQ(r.indexbutton(indexid::lr).backcolor(), collightred) << "LR-2, between 0.8 and 1.2";
}

TEST_F(ResultsTest, AClosedResultsWindowComesBackWithDesignColoursFromTheNextPrintData)
{
    setmeasured(indexid::li, 0);
    app->mainform.cmdshow().click();
    ASSERT_EQ(app->result.indexbutton(indexid::li).backcolor(), colgreen);

    // Closing unloads the window and its green button with it. The next fill loads a new one with
    // design colours and does not colour it, though the value is still 0.
    app->result.close();
    app->mainform.printdata();

    EXPECT_TRUE(app->result.loaded());
    EXPECT_FALSE(app->result.visible());
    EXPECT_EQ(app->result.indexbutton(indexid::li).backcolor(), colbuttonface);
    EXPECT_EQ(app->result.indexbox(indexid::li).text(), "0");
}

TEST_F(ResultsTest, ClearEmptiesOnlyLangelierAndRyznarAndLoadsAnAbsentResultsWindowHidden)
{
    resultsside& base = *app; // the main window reaches it through the hook
    // The first call finds no results window, so it must load one without showing it.
    base.clearlanryz();
    EXPECT_TRUE(app->result.loaded());
    EXPECT_FALSE(app->result.visible());
    EXPECT_EQ(app->result.indexbox(indexid::li).text(), "");

    for (const indexcase& c : indextexts)
        setmeasured(c.id, c.x);
    // With the option off, Show results would empty the Larson-Skold box itself, and the check
    // that clearing spares it would fail.
    app->options.islr = true;
    app->mainform.cmdshow().click();
    base.clearlanryz();

    for (const indexcase& c : indextexts) {
        const bool cleared = c.id == indexid::li || c.id == indexid::ri;
        EXPECT_EQ(app->result.indexbox(c.id).text(), cleared ? "" : c.text) << indexdefof(c.id).key;
    }
    // Clearing must not hide a window the user already has open.
    EXPECT_TRUE(app->result.visible());
}
