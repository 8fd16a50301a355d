// Calculate in the main window: the road from typing to results with and without the pH sweep,
// the sweep's faults, readings and calculations that cannot be done, and New and Clear.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "test_workflow_fixture.h"

namespace {

using namespace workflowtest;

// Both sweep faults below expect this one text: a point that cannot be computed and a step count
// past the last element. The comparison is exact, so its spelling must match the program's letter
// for letter.
const std::string sweeptrap = "there are not ralationship between alkalinity and pH value!";
const std::string sweepnotnumbers =
    "The pH sweep values in Options must be numbers: Start pH, pH increment and Step numbers.";

// Tolerance for relations that hold exactly in algebra and differ only by the rounding of a few
// double operations.
constexpr double tight = 1e-12;

// ---- the road of one analysis ---------------------------------------------------------------

TEST_F(WorkflowTest, RoadFromTypingThroughReadDataToCalculate)
{
    typeanalysis();
    // The blank at the end belongs to the state text. Without it the text would be no state at
    // all.
    EXPECT_EQ(m.state(), "Ready for Reading Data ");
    EXPECT_TRUE(m.cmdread().enabled());
    EXPECT_FALSE(m.cmdcalc().enabled());

    // Read Data fills the engine's inputs from the boxes but calculates no index yet, so Calculate
    // becomes available only now.
    m.cmdread().click();
    EXPECT_EQ(m.state(), "Ready for Analysis");
    EXPECT_TRUE(m.cmdcalc().enabled());
    // Langelier makes no ion balance: the accuracy button stays as it was.
    EXPECT_FALSE(m.cmdaccuracy().enabled());
    EXPECT_EQ(m.cmdaccuracy().backcolor(), colbuttonface);
    EXPECT_EQ(m.eng.t, 25);
    // The Kelvin value comes from 25 + 273.15 = 298.15.
    EXPECT_EQ(m.eng.tk, 298.15);
    EXPECT_EQ(m.eng.alk, 100);
    EXPECT_EQ(m.eng.ca, 40);
    EXPECT_EQ(m.eng.tds, 500);

    m.cmdcalc().click();
    EXPECT_EQ(m.state(), "End of analysis ");
    EXPECT_TRUE(m.cmdclear().enabled());
    EXPECT_TRUE(m.cmdshow().enabled());
    EXPECT_TRUE(m.mnuFileSave().enabled());
    EXPECT_TRUE(m.mnuFilePrint().enabled());
    // Buttons 3 and 5 follow the Save and Print menu entries, and button 9 is Graph.
    EXPECT_TRUE(m.tbToolBar().button(3).enabled);
    EXPECT_TRUE(m.tbToolBar().button(5).enabled);
    EXPECT_FALSE(m.tbToolBar().button(9).enabled) << "Graph needs a sweep";
    // Without a sweep Calculate itself has the results windows print, exactly once per click.
    EXPECT_EQ(app.results.printcalls, 1);

    const engine& e = m.eng;
    // Without a sweep, elements 0 and 1 must hold the same result, here at the measured pH of 7.5.
    // The sweep test shows element 1 taking the first sweep point instead.
    EXPECT_EQ(e.ph[0], 7.5);
    EXPECT_EQ(e.ph[1], 7.5);
    EXPECT_EQ(e.li[0], e.li[1]);
    EXPECT_EQ(e.phs[0], e.phs[1]);
    // Two untouched zeros would also pass the equalities above, so this proves that something was
    // calculated.
    EXPECT_NE(e.li[0], 0);
    // With LI = pH - pHs and RI = 2 pHs - pH the pH cancels and the sum is pHs. For example, pH
    // 7.5 and pHs 7.8 give -0.3 + 8.1 = 7.8.
    EXPECT_NEAR(e.li[0] + e.ri[0], e.phs[0], tight);
    // The expected value agrees with 1.465 * log10(alkalinity) + 4.54, which for 100 mg/L is 2.93
    // + 4.54 = 7.47.
    EXPECT_NEAR(e.pheq[1], 7.47, 1e-9) << "alkalinity 100 mg/L as CaCO3";
    // What is streamed after the macro is evaluated only on failure, when the list has an entry,
    // so front() is not reached on an empty list.
    EXPECT_TRUE(svc.messages.empty()) << svc.messages.front().text;
    expectallfinite(e);
}

TEST_F(WorkflowTest, SweepRoadEnablesGraphAndStepsThePhByRepeatedAddition)
{
    typeanalysis();
    m.cmdread().click();
    // The sweep is set after Read Data and needs no second reading: Calculate takes the three
    // boxes as they stand when it is clicked.
    setsweep("6", "0.5", "5");
    m.cmdcalc().click();

    EXPECT_TRUE(svc.messages.empty()) << svc.messages.front().text;
    EXPECT_EQ(m.state(), "End of analysis ");
    EXPECT_TRUE(m.tbToolBar().button(9).enabled);
    EXPECT_EQ(app.results.printcalls, 0) << "the sweep leaves the results windows to Show results";
    const engine& e = m.eng;
    // Element 0 stays with the measured pH, and the sweep's points start at element 1.
    EXPECT_EQ(e.ph[0], 7.5);
    // Multiples of 0.5 are exact in binary, so repeated addition gives these values without
    // rounding and they can be compared with EXPECT_EQ.
    const double expected[] = {6, 6.5, 7, 7.5, 8};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(e.ph[i], expected[i - 1]) << "point " << i;
    // The start value is itself advanced after each point, so it ends one increment beyond the
    // last pH: 6 + 5 * 0.5 = 8.5.
    EXPECT_EQ(e.initialph, 8.5);
    EXPECT_EQ(e.stepnum, 5);
    // The point at the measured pH is computed as the measured step.
    EXPECT_EQ(e.li[4], e.li[0]);
    // Compares the two ends of the sweep, pH 6 and pH 8.
    EXPECT_LT(e.li[1], e.li[5]) << "the closed system grows more scaling as the pH rises";
    expectallfinite(e);
}

// ---- Calculate and the sweep -----------------------------------------------------------------

TEST_F(WorkflowTest, SweepPointFaultKeepsTheEarlierPointsAndTheResults)
{
    typeanalysis();
    m.cmdread().click();
    // The second point lies at a pH so high that its hydrogen concentration underflows to 0.
    forcesweep("7", "1e308", "5");
    // The first point at pH 7 succeeds. The second, at 7 + 1e308, needs 10 to a power far below
    // what a double can hold.
    m.cmdcalc().click();

    // One message although several points are left: the sweep ends at its first fault instead of
    // reporting each point.
    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0].text, sweeptrap);
    EXPECT_EQ(svc.messages[0].title, "Tidewell");
    EXPECT_EQ(svc.messages[0].icon, msgicon::information);
    // A fault inside the sweep still counts as a finished analysis. Graph is enabled too, since
    // point 1 has been kept.
    EXPECT_EQ(m.state(), "End of analysis ");
    EXPECT_TRUE(m.tbToolBar().button(9).enabled);
    EXPECT_EQ(m.eng.ph[1], 7);
    EXPECT_NE(m.eng.li[1], 0);
    // The abandoned point must leave no infinity or NaN behind in the engine.
    expectallfinite(m.eng);
}

TEST_F(WorkflowTest, StepCountAbove140EndsTheSweepAtTheLastElement)
{
    typeanalysis();
    m.cmdread().click();
    // 40000 is beyond even the whole-number range of a step count.
    for (const char* steps : {"150", "40000"}) {
        // Both counts exceed the 140 that the Options dialog names as its upper limit.
        SCOPED_TRACE(steps);
        forcesweep("4", "0.07", steps);
        // Zeroed before each pass. Otherwise the second count could pass on values that the first
        // had left in element 140.
        m.eng.ph[140] = 0;
        m.eng.li[140] = 0;
        svc.messages.clear();

        m.cmdcalc().click();

        // The overrun is reported once, not once for each step that did not fit.
        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0].text, sweeptrap);
        EXPECT_EQ(svc.messages[0].icon, msgicon::information);
        // Point 1 lies at the start pH, so point 140 is 139 increments on: 4 + 9.73 = 13.73. Since
        // 0.07 is not exact in binary, the repeated additions gather rounding error and a
        // tolerance is needed.
        EXPECT_NEAR(m.eng.ph[140], 4 + 139 * 0.07, 1e-9);
        EXPECT_NE(m.eng.li[140], 0);
        EXPECT_EQ(m.state(), "End of analysis ");
        expectallfinite(m.eng);
    }
}

TEST_F(WorkflowTest, SweepBoxThatIsNotANumberStopsCalculateBeforeAnythingIsComputed)
{
    typeanalysis();
    m.cmdread().click();
    // Each row has one bad box and two good ones: a word, an empty increment, an empty step count
    // and a lone point. Every box is therefore shown to stop Calculate by itself.
    const char* sweeps[][3] = {{"abc", "0.5", "5"}, {"6", "", "5"}, {"6", "0.5", ""}, {"6", ".", "5"}};
    for (const auto& s : sweeps) {
        SCOPED_TRACE(std::string(s[0]) + " / " + s[1] + " / " + s[2]);
        forcesweep(s[0], s[1], s[2]);
        svc.messages.clear();
        // The snapshots come after the sweep is set, so they show the effect of Calculate alone.
        // No calculation has been done in this test, so a measured step that ran ahead of the
        // check would show up as a change.
        const std::vector<double> before = fieldvalues(m.eng);
        const std::string commands = commandstate(m);

        m.cmdcalc().click();

        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0].text, sweepnotnumbers);
        EXPECT_EQ(svc.messages[0].title, "Tidewell");
        // Exact equality over the listed engine fields proves that the sweep boxes are checked
        // before the measured step as well, not just before the sweep.
        EXPECT_EQ(fieldvalues(m.eng), before);
        EXPECT_EQ(commandstate(m), commands);
    }
}

// ---- calculations that cannot be done --------------------------------------------------------

struct faultcase {
    // Shown in the trace, so that a failure inside the loop can be told apart from the other
    // cases.
    const char* name;
    // Selects the ionic strength equation by setting the matching flags of the ionic dialog
    // directly, without going through its OK button.
    equation eq;
    // Applied by the Read Data test. The cases of the measured step leave it false and that test
    // does not look at it.
    bool davies;
    std::vector<std::pair<const char*, const char*>> boxes; // on top of the road's analysis
    // The complete expected message, including the common beginning below.
    std::string message;
};

// Common beginning of the messages for impossible calculations. Each case adds the value to blame,
// so a message naming the wrong one fails.
const std::string impossible = "The calculation is not possible: ";

TEST_F(WorkflowTest, ReadDataFaultNamesTheValueAndLeavesEverythingAsBefore)
{
    // An empty ion box and a 0 are different inputs here. With calcium 0, an empty carbonate
    // faults on calcium, since carbonate then has to be computed, whereas carbonate and
    // bicarbonate entered as 0 get as far as the balance and fault on its two zero sums.
    const faultcase cases[] = {
        {"NegativeDissolvedSolids",
         equation::lang,
         false,
         {{"txttds", "-500"}},
         impossible + "the dissolved solids (TDS) value must not be negative."},
        {"NegativeConductivity",
         equation::rus,
         false,
         {{"txtec", "-50"}},
         impossible + "the electrical conductivity (EC) value must not be negative."},
        {"CalciumZeroWithCarbonateToCompute",
         equation::lewis,
         false,
         {{"txtca", "0"}, {"txtco3", ""}},
         impossible + "the calcium value must be greater than 0."},
        {"EveryIonZero",
         equation::lewis,
         false,
         {{"txtca", "0"}, {"txtco3", "0"}, {"txthco3", "0"}},
         impossible + "the sum of cations and the sum of anions are both 0, so the analysis cannot be balanced."},
        {"NegativeMagnesium",
         equation::lewis,
         false,
         {{"txtmg", "-1000"}, {"txtco3", "0"}, {"txthco3", "100"}},
         impossible + "the ion concentrations must not be negative (magnesium)."},
        {"DaviesAtAbsoluteZero",
         equation::lang,
         true,
         {{"txtt", "-273.15"}},
         impossible + "the temperature must be above -273.15 degrees C."},
        // Only the dissolved solids break the ionic strength; the temperature is not to blame.
        {"NegativeSolidsBelowAbsoluteZero",
         equation::lang,
         false,
         {{"txtt", "-300"}, {"txttds", "-5"}},
         impossible + "the dissolved solids (TDS) value must not be negative."},
    };
    for (const faultcase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own services and program, so no message, engine value or button state
        // carries over. The services are declared first because the program holds a reference to
        // them and must be destroyed before them.
        recordingservices own;
        testapp fresh{own};
        frmMain& f = fresh.mainform;
        f.load();
        // All the flags are written because the ionic dialog starts with Langelier chosen, which
        // has to be cleared for the other two.
        fresh.ionic.islewis = c.eq == equation::lewis;
        fresh.ionic.islang = c.eq == equation::lang;
        fresh.ionic.isrus = c.eq == equation::rus;
        fresh.activity.isdavies = c.davies;
        // A good reading and calculation first, so that there is something to keep.
        for (const auto& [n, text] : analysis)
            f.ctl<textbox>(n).settext(text);
        // With these three boxes the good reading works under any of the equations: Russell needs
        // the conductivity, and the entered carbonate and bicarbonate leave neither to be
        // computed.
        f.txtec().settext("50");
        f.txtco3().settext("0");
        f.txthco3().settext("100");
        f.cmdread().click();
        f.cmdcalc().click();
        ASSERT_TRUE(own.messages.empty()) << own.messages.front().text;
        // An edit after a finished calculation makes Read Data available again, so the click below
        // reaches an enabled button.
        for (const auto& [n, text] : c.boxes)
            f.ctl<textbox>(n).settext(text);
        // The bad values are still numbers and pass the check made on typing, so the fault has to
        // come from Read Data itself.
        ASSERT_TRUE(own.messages.empty()) << own.messages.front().text;
        // Taken after the edits, because those already change buttons. What is compared is the
        // effect of the failed reading alone.
        const std::vector<double> before = fieldvalues(f.eng);
        const std::string commands = commandstate(f);

        f.cmdread().click();

        ASSERT_EQ(own.messages.size(), 1u);
        EXPECT_EQ(own.messages[0].text, c.message);
        EXPECT_EQ(own.messages[0].title, "Tidewell");
        EXPECT_EQ(own.messages[0].icon, msgicon::information);
        EXPECT_EQ(commandstate(f), commands);
        // For the first case this means that the engine holds the earlier dissolved solids and not
        // -500.
        EXPECT_EQ(fieldvalues(f.eng), before) << "the reading is undone";
        expectallfinite(f.eng);
    }
}

TEST_F(WorkflowTest, MeasuredStepFaultNamesTheValueAndKeepsTheLastResults)
{
    // These values get through Read Data and fail only in Calculate. Calcium and alkalinity enter
    // the saturation pH through logarithms, which have no value at 0. Dissolved solids of 1e10
    // give an ionic strength of 2.5e-5 * 1e10 = 250000 by Langelier's relation.
    const faultcase cases[] = {
        {"CalciumZero",
         equation::lang,
         false,
         {{"txtca", "0"}},
         impossible + "the calcium value must be greater than 0."},
        {"AlkalinityZero",
         equation::lang,
         false,
         {{"txtalk", "0"}},
         impossible + "the alkalinity value must be greater than 0."},
        {"TemperatureAtAbsoluteZero",
         equation::lang,
         false,
         {{"txtt", "-273.15"}},
         impossible + "the temperature must be above -273.15 degrees C."},
        {"IonicStrengthSoHighTheDivalentCoefficientVanishes",
         equation::lang,
         false,
         {{"txttds", "1e10"}},
         impossible + "the ionic strength is too high for the activity coefficient equation."},
        {"EnteredBicarbonateZero",
         equation::lewis,
         false,
         {{"txtca", "40.2"}, {"txtco3", "60"}, {"txthco3", "0"}},
         impossible + "the bicarbonate value must be greater than 0 when it is entered."},
    };
    for (const faultcase& c : cases) {
        SCOPED_TRACE(c.name);
        recordingservices own;
        testapp fresh{own};
        frmMain& f = fresh.mainform;
        f.load();
        // Russell needs no line here, as no case uses it and its flag starts false.
        fresh.ionic.islewis = c.eq == equation::lewis;
        fresh.ionic.islang = c.eq == equation::lang;
        for (const auto& [n, text] : analysis)
            f.ctl<textbox>(n).settext(text);
        f.txtco3().settext("0");
        f.txthco3().settext("100");
        f.cmdread().click();
        f.cmdcalc().click();
        // Taken before the second reading, so the later check covers that reading as well as the
        // failed calculation.
        const double lastli = f.eng.li[0];
        for (const auto& [n, text] : c.boxes)
            f.ctl<textbox>(n).settext(text);
        f.cmdread().click();
        // Messages have not been cleared since the start, so this vouches for the first reading
        // and calculation too.
        ASSERT_TRUE(own.messages.empty()) << own.messages.front().text;
        ASSERT_EQ(f.state(), "Ready for Analysis");
        // The second reading has already replaced the inputs, so this snapshot pairs the new
        // inputs with the old results. The failed calculation must change neither.
        const std::vector<double> before = fieldvalues(f.eng);
        const std::string commands = commandstate(f);
        const int printed = fresh.results.printcalls;

        f.cmdcalc().click();

        ASSERT_EQ(own.messages.size(), 1u);
        EXPECT_EQ(own.messages[0].text, c.message);
        EXPECT_EQ(own.messages[0].title, "Tidewell");
        EXPECT_EQ(own.messages[0].icon, msgicon::information);
        EXPECT_EQ(commandstate(f), commands);
        EXPECT_EQ(fieldvalues(f.eng), before) << "element 0 keeps the last calculation";
        EXPECT_EQ(f.eng.li[0], lastli);
        // A failed calculation must not print the old results again.
        EXPECT_EQ(fresh.results.printcalls, printed);
        expectallfinite(f.eng);
    }
}

// ---- New and Clear ---------------------------------------------------------------------------

struct resetcase {
    const char* name;
    bool clear;          // Clear, else File > New
    bool sweepatcommand; // the sweep switch when the command runs (the calculation swept)
    // Whether Graph, button 9, is expected to be enabled after the command.
    bool graph;
    // The two commands write texts that differ only in the last blank: Clear's has it, New's does
    // not.
    const char* state;
};

TEST_F(WorkflowTest, NewAndClearReturnToEnteringButDifferOnSampleAndGraph)
{
    // An edit disables Graph only while the sweep is on, and both commands empty the boxes. New
    // relies on those edits, so with the sweep off Graph stays enabled. Clear also disables the
    // button itself, so Graph is off either way.
    const resetcase cases[] = {
        {"NewAfterASweepDisablesGraph", false, true, false, "Ready for entering Data"},
        {"NewWithTheSweepSwitchedOffLeavesGraph", false, false, true, "Ready for entering Data"},
        {"ClearWithTheSweepOnDisablesGraphThroughTheBoxes", true, true, false, "Ready for entering Data "},
        {"ClearWithTheSweepOffDisablesGraphItself", true, false, false, "Ready for entering Data "},
    };
    for (const resetcase& c : cases) {
        SCOPED_TRACE(c.name);
        recordingservices own;
        testapp fresh{own};
        frmMain& f = fresh.mainform;
        f.load();
        fresh.ionic.islewis = true;
        for (const auto& [n, text] : lewis44)
            f.ctl<textbox>(n).settext(text);
        // Reading and then checking the accuracy gives the sums, the difference and the accuracy
        // button something to be reset from.
        f.cmdread().click();
        f.cmdaccuracy().click();
        // The calculation sweeps in all four cases, so Graph is enabled before the command
        // whatever the switch is set to afterwards.
        fresh.options.chkphsweep().setvalue(1);
        fresh.options.txtinitialph().settext("6");
        fresh.options.txtincrementph().settext("0.5");
        fresh.options.txtstep().settext("5");
        f.cmdcalc().click();
        ASSERT_TRUE(own.messages.empty()) << own.messages.front().text;
        ASSERT_TRUE(f.tbToolBar().button(9).enabled);
        // The sample boxes are enabled and filled by hand, so that New's emptying and disabling
        // can be told from Clear's leaving them alone.
        f.frasample().setenabled(true);
        for (const char* n : {"txtnam", "txtloc", "txtorg", "txtdat"}) {
            f.ctl<textbox>(n).setenabled(true);
            f.ctl<textbox>(n).settext(std::string("sample ") + n);
        }
        // Set after the calculation, because the commands react to the switch as it is when they
        // run. Switching it off does not disable Graph by itself, as the second case shows.
        fresh.options.chkphsweep().setvalue(c.sweepatcommand ? 1 : 0);

        if (c.clear)
            f.cmdclear().click();
        else
            f.mnuFileNew().click();

        EXPECT_EQ(f.state(), c.state);
        EXPECT_EQ(f.tbToolBar().button(9).enabled, c.graph) << "Graph";
        for (const char* n : analysisboxes)
            EXPECT_EQ(f.ctl<textbox>(n).text(), "") << n;
        for (const char* n : {"cmdread", "cmdcalc", "cmdclear", "cmdshow", "cmdaccuracy", "fraaccuracy", "lblsumca",
                              "lblsuman", "lbldiff", "txtsumca", "txtsuman", "txtdiff"})
            EXPECT_FALSE(f.get(n).enabled()) << n;
        for (const char* n : {"txtsumca", "txtsuman", "txtdiff"})
            EXPECT_EQ(f.ctl<textbox>(n).text(), "") << n;
        EXPECT_EQ(f.cmdaccuracy().backcolor(), colbuttonface);
        EXPECT_TRUE(f.mnusettingis().enabled());
        EXPECT_TRUE(f.mnusittingac().enabled());
        EXPECT_TRUE(f.mnuFileSave().enabled() && f.mnuFilePrint().enabled()) << "Save and Print stay";
        EXPECT_TRUE(f.tbToolBar().button(3).enabled && f.tbToolBar().button(5).enabled);
        // Compares addresses: the focus must be on this window's temperature box, ready for the
        // next analysis.
        EXPECT_EQ(fresh.sys.focused(), &f.txtt());
        EXPECT_EQ(f.frasample().enabled(), c.clear);
        for (const char* n : {"txtnam", "txtloc", "txtorg", "txtdat"}) {
            EXPECT_EQ(f.ctl<textbox>(n).text(), c.clear ? std::string("sample ") + n : "") << n;
            EXPECT_EQ(f.get(n).enabled(), c.clear) << n;
        }
        // New makes no such request, so its count stays at 0.
        EXPECT_EQ(fresh.results.clearcalls, c.clear ? 1 : 0) << "Clear empties the results window's LI and RI";
        // The fifth point of the sweep is 6 + 4 * 0.5 = 8 and outlives both commands.
        EXPECT_EQ(f.eng.ph[5], 8) << "results are never cleared";
        EXPECT_TRUE(own.messages.empty()) << own.messages.front().text;
    }
}

} // namespace
