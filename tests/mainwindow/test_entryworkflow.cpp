// The entry workflow through the model of the main window: per-keystroke validation, the
// readiness gate, the state text, Read Data, the accuracy panel, Calculate with its sweep, New,
// Clear, and what a calculation that cannot be done leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "test_workflow_fixture.h"

namespace {

using namespace workflowtest;

// The odd spacing, capitals and spelling in these texts are part of what the tests compare
// character by character, so tidying a literal here breaks the match with the program.
const std::string notanumber = "You must enter a number!";
const std::string phrange = "pH must be a positive number up to 14 .";
const std::string invalidtitle = "Invalid input data";
// Read Data picks among these three by what is missing, not strictly by the equation: with Russell
// selected, a missing temperature or calcium still brings this Langelier text.
const std::string enterlang = "you Should enter TDS,T,pH,Ca and Alk values at least !";
const std::string enterrus = "you Should enter ec,T,pH,Ca and Alk values at least !";
const std::string enterlewis = "you Should enter T,pH,Ca and Alk values at least !";
// This text with its doubled mark goes with the message title "Tidewell!!", while the other
// missing-value texts come under plain "Tidewell".
const std::string enteralk = "you Should enter TDS,T,pH,Ca and Alk values at least ! !";
// Expected from Calculate, not from Read Data: the Russell reading accepts an analysis without pH,
// and the gap shows only at the next step.
const std::string enterph = "you Should enter TDS,T,pH,Mg,Ca and Alk values at least !";
const std::string sweeptrap = "there are not ralationship between alkalinity and pH value!";
const std::string sweepnotnumbers =
    "The pH sweep values in Options must be numbers: Start pH, pH increment and Step numbers.";

// Allows for rounding only. It serves an identity between computed results, not a comparison with
// a rounded reference value.
constexpr double tight = 1e-12;

// ---- the road of one analysis ---------------------------------------------------------------

TEST_F(workflowTest, RoadFromTypingThroughReadDataToCalculate)
{
    // The last box completes the Langelier set, so typing alone writes the state and opens Read
    // Data. Calculate has to wait until a reading has succeeded.
    typeanalysis();
    EXPECT_EQ(m.state(), "Ready for Reading Data ");
    EXPECT_TRUE(m.cmdread().enabled());
    EXPECT_FALSE(m.cmdcalc().enabled());

    m.cmdread().click();
    EXPECT_EQ(m.state(), "Ready for Analysis");
    EXPECT_TRUE(m.cmdcalc().enabled());
    // Langelier makes no ion balance: the accuracy button stays as it was.
    EXPECT_FALSE(m.cmdaccuracy().enabled());
    EXPECT_EQ(m.cmdaccuracy().backcolor(), colbuttonface);
    EXPECT_EQ(m.eng.t, 25);
    // 25 + 273.15 gives 298.15 kelvin. The stored values are compared exactly because reading only
    // copies or adds, without a chain of calculations that could gather rounding.
    EXPECT_EQ(m.eng.tk, 298.15);
    EXPECT_EQ(m.eng.alk, 100);
    EXPECT_EQ(m.eng.ca, 40);
    EXPECT_EQ(m.eng.tds, 500);

    m.cmdcalc().click();
    // The trailing blank matters: later edits recognise this state by its exact text, as the edit
    // tail cases show.
    EXPECT_EQ(m.state(), "End of analysis ");
    EXPECT_TRUE(m.cmdclear().enabled());
    EXPECT_TRUE(m.cmdshow().enabled());
    EXPECT_TRUE(m.mnuFileSave().enabled());
    EXPECT_TRUE(m.mnuFilePrint().enabled());
    EXPECT_TRUE(m.tbToolBar().button(3).enabled);
    EXPECT_TRUE(m.tbToolBar().button(5).enabled);
    EXPECT_FALSE(m.tbToolBar().button(9).enabled) << "Graph needs a sweep";
    // Without a sweep, Calculate hands its results over for printing once. The sweep test expects
    // 0 at the same place.
    EXPECT_EQ(app.results.printcalls, 1);

    const engine& e = m.eng;
    // Element 0 holds the measured step. With the sweep off, element 1 repeats it, so both must
    // agree exactly in pH, index and saturation pH.
    EXPECT_EQ(e.ph[0], 7.5);
    EXPECT_EQ(e.ph[1], 7.5);
    EXPECT_EQ(e.li[0], e.li[1]);
    EXPECT_EQ(e.phs[0], e.phs[1]);
    EXPECT_NE(e.li[0], 0);
    // The Langelier index is pH - pHs and the Ryznar index is 2 pHs - pH, so their sum is pHs
    // whatever the water. With pH 7.5 and a pHs of 7.8, for example, -0.3 + 8.1 = 7.8.
    EXPECT_NEAR(e.li[0] + e.ri[0], e.phs[0], tight);
    // The equilibrium pH depends on alkalinity alone: 1.465 x log10(100) + 4.54 = 2.93 + 4.54 =
    // 7.47.
    EXPECT_NEAR(e.pheq[1], 7.47, 1e-9) << "alkalinity 100 mg/L as CaCO3";
    // The streamed text is evaluated only when the assertion fails, that is when the list has an
    // element, so front() is not called on an empty list.
    EXPECT_TRUE(svc.messages.empty()) << svc.messages.front().text;
    expectallfinite(e);
}

TEST_F(workflowTest, SweepRoadEnablesGraphAndStepsThePhByRepeatedAddition)
{
    // The sweep is set up after the reading, and Calculate picks it up without a second Read Data.
    typeanalysis();
    m.cmdread().click();
    setsweep("6", "0.5", "5");
    m.cmdcalc().click();

    EXPECT_TRUE(svc.messages.empty()) << svc.messages.front().text;
    EXPECT_EQ(m.state(), "End of analysis ");
    EXPECT_TRUE(m.tbToolBar().button(9).enabled);
    EXPECT_EQ(app.results.printcalls, 0) << "the sweep leaves the results windows to Show results";
    const engine& e = m.eng;
    EXPECT_EQ(e.ph[0], 7.5);
    // Start 6 and increment 0.5 give 6, 6.5, 7, 7.5, 8. These values are exact in binary, so
    // repeated addition brings no rounding and exact comparison is possible.
    const double expected[] = {6, 6.5, 7, 7.5, 8};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(e.ph[i], expected[i - 1]) << "point " << i;
    // The running pH is advanced after each point, the last one included, so it ends one increment
    // beyond the sweep: 6 + 5 x 0.5 = 8.5.
    EXPECT_EQ(e.initialph, 8.5);
    EXPECT_EQ(e.stepnum, 5);
    // The point at the measured pH is computed as the measured step.
    EXPECT_EQ(e.li[4], e.li[0]);
    EXPECT_LT(e.li[1], e.li[5]) << "the closed system grows more scaling as the pH rises";
    expectallfinite(e);
}

// ---- checkentry ------------------------------------------------------------------------------

struct entrycase {
    const char* name;
    // Name by which the control is looked up at run time. A misspelt name is not caught by the
    // compiler.
    const char* box;
    const char* text;    // pasted in one assignment
    const char* message; // nullptr: accepted and kept
};

TEST_F(workflowTest, EntryCheckRefusesNonNumbersAndPhOutOfRange)
{
    // The whole text must be a number, so a lone sign, a lone point and a comma are refused, and
    // so is 1e999, which overflows a double. The sign is restricted for pH only: -5 is kept as a
    // temperature, while -3 is refused as a pH. The upper limit 14 belongs to the range and 0 does
    // not.
    const entrycase cases[] = {
        {"PhWithLetter", "txtph", "7a", notanumber.c_str()},
        {"PhAboveFourteen", "txtph", "14.5", phrange.c_str()},
        {"PhZero", "txtph", "0", phrange.c_str()},
        {"PhPastedNegative", "txtph", "-3", phrange.c_str()},
        {"LoneMinus", "txtt", "-", notanumber.c_str()},
        {"LonePoint", "txtca", ".", notanumber.c_str()},
        {"CommaIsNoDecimalPointHere", "txtmg", "1,5", notanumber.c_str()},
        {"TooLargeForADouble", "txtalk", "1e999", notanumber.c_str()},
        {"OptionalIonWord", "txthco3", "abc", notanumber.c_str()},
        {"PhFourteen", "txtph", "14", nullptr},
        {"PhPastedHalf", "txtph", "0.5", nullptr},
        {"BlanksRoundANumber", "txtph", " 7 ", nullptr},
        {"NegativeTemperature", "txtt", "-5", nullptr},
        {"Exponent", "txttds", "1e3", nullptr},
    };
    for (const entrycase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one message recorder, so what an earlier row left there would spoil the
        // count below.
        svc.messages.clear();
        textbox& box = m.ctl<textbox>(c.box);
        // One assignment is one change, so the check sees only the finished text. That is why
        // "0.5" passes here although it cannot be typed key by key.
        box.settext(c.text);
        if (!c.message) {
            EXPECT_TRUE(svc.messages.empty());
            // Accepted text is kept as entered, without trimming or reformatting: " 7 " keeps both
            // blanks.
            EXPECT_EQ(box.text(), c.text);
        } else {
            // Refusing a text also empties the box, which is a change of its own. Exactly one
            // message shows that the empty text is accepted silently. The assertion is fatal
            // because the next lines index the first message.
            ASSERT_EQ(svc.messages.size(), 1u);
            EXPECT_EQ(svc.messages[0].text, c.message);
            EXPECT_EQ(svc.messages[0].icon, msgicon::information);
            EXPECT_EQ(svc.messages[0].title, invalidtitle);
            EXPECT_EQ(box.text(), "");
        }
        box.settext("");
    }
}

TEST_F(workflowTest, PhTypedAsZeroPointFiveIsRefusedAtEachOfItsFirstTwoKeys)
{
    // The check runs after each key. "0" is out of range and is wiped, "." then stands alone and
    // is wiped too, and "5" is accepted by itself, so the box ends at 5 rather than 0.5.
    type(m.txtph(), "0.5");
    ASSERT_EQ(svc.messages.size(), 2u);
    EXPECT_EQ(svc.messages[0].text, phrange) << "the first key, 0";
    EXPECT_EQ(svc.messages[1].text, notanumber) << "then a lone point in the emptied box";
    EXPECT_EQ(m.txtph().text(), "5");
}

TEST_F(workflowTest, RefusedTextStaysWhileTheMessageIsOpenThenTheEmptyBoxIsHandled)
{
    type(m.txtt(), "25");
    type(m.txtalk(), "100");
    type(m.txtca(), "40");
    type(m.txttds(), "500");
    // The sweep must be on, because a change in a box disables the Graph button only then, and the
    // test relies on that further down.
    setsweep("6", "0.5", "5");
    // pH comes last so that this single key completes the required set and opens Read Data, which
    // the next assertions confirm as the starting point.
    type(m.txtph(), "7");
    ASSERT_TRUE(svc.messages.empty());
    ASSERT_TRUE(m.cmdread().enabled());
    // As after a calculation.
    m.cmdclear().setenabled(true);
    m.cmdshow().setenabled(true);
    m.tbToolBar().setbuttonenabled(9, true);

    std::vector<std::string> whileopen;
    // The callback runs while the message is being shown, which is the only moment when the
    // refused text can still be seen. It holds a reference to the local vector, so it must not be
    // called once that vector is gone.
    svc.onmsg = [&](const msgrecord&) { whileopen.push_back(m.txtph().text()); };
    // The key is added to the 7 already there, giving "7a". The refusal therefore wipes the valid
    // digit as well.
    key(m.txtph(), 'a');

    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0].text, notanumber);
    EXPECT_EQ(whileopen, std::vector<std::string>{"7a"});
    EXPECT_EQ(m.txtph().text(), "");
    // The refused run stops at the check; only the run for the empty box disables these.
    EXPECT_FALSE(m.cmdclear().enabled());
    EXPECT_FALSE(m.cmdshow().enabled());
    EXPECT_FALSE(m.tbToolBar().button(9).enabled);
    EXPECT_FALSE(m.cmdread().enabled()) << "an empty required box";
    EXPECT_EQ(m.state(), "Ready for Reading Data ") << "emptying a box writes no state";
}

// ---- checkready ------------------------------------------------------------------------------

enum class equation { lewis, lang, rus };

struct gatecase {
    const char* name;
    equation eq;
    bool islr;  // applied Larson-Skold selection
    bool chklr; // the Larson-Skold box as it stands
    // Boxes filled beforehand with a valid value; the row then makes one more change and looks at
    // its effect.
    std::vector<const char*> filled;
    const char* box;
    const char* text;
    // Read Data as it stands before the change, so that a row can tell a button switched off from
    // one that was already off.
    bool readbefore;
    bool ready; // the state becomes "Ready for Reading Data "
    bool read;
    bool calc; // Calculate was enabled before the change
};

TEST_F(workflowTest, ReadinessGateFollowsTheColumnOfTheEquation)
{
    // These four values are needed by each of the three equations. Langelier adds dissolved
    // solids, Russell adds conductivity, and an applied Larson-Skold selection adds chloride and
    // sulphate.
    const std::vector<const char*> lewisset = {"txtt", "txtph", "txtalk", "txtca"};
    // The list is taken by value, so extending it leaves the base set untouched for the other
    // rows.
    auto with = [](std::vector<const char*> v, std::initializer_list<const char*> more) {
        v.insert(v.end(), more);
        return v;
    };
    auto without = [](std::vector<const char*> v, const std::string& drop) {
        // Comparing with a std::string compares the characters. Two plain pointers would compare
        // addresses, which need not be equal for equal literals.
        std::erase_if(v, [&](const char* n) { return n == drop; });
        return v;
    };
    const auto langset = with(lewisset, {"txttds"});
    const auto langlrset = with(langset, {"txtcl", "txtso4"});
    const auto russet = with(lewisset, {"txtec"});
    const auto ruslrset = with(russet, {"txtcl", "txtso4"});

    using eq = equation;
    // Calculate starts enabled in each row, so false in the last column means that the change
    // switched it off. Completing the Lewis or plain Russell set does that; the Langelier rows
    // leave it on. State and Read Data can also part ways: emptying alkalinity under Langelier
    // with Larson-Skold writes the ready text yet turns Read Data off.
    const gatecase cases[] = {
        {"LewisSetCompletedByCalcium", eq::lewis, false, false, without(lewisset, "txtca"), "txtca", "40", false, true,
         true, false},
        {"LewisIgnoresDissolvedSolids", eq::lewis, false, false, lewisset, "txttds", "500", false, false, false, true},
        {"LewisIncompleteSetChangesNothing",
         eq::lewis,
         false,
         false,
         {"txtt", "txtalk"},
         "txtca",
         "40",
         false,
         false,
         false,
         true},
        {"LangelierSetCompletedKeepsCalculate", eq::lang, false, false, lewisset, "txttds", "500", false, true, true,
         true},
        {"LangelierWithoutDissolvedSolidsWaits", eq::lang, false, false, without(lewisset, "txtca"), "txtca", "40",
         false, false, false, true},
        {"LangelierLrCompletedBySixOthers", eq::lang, true, false, without(langlrset, "txtca"), "txtca", "40", false,
         true, true, true},
        {"LangelierLrWithoutChlorideWaits", eq::lang, true, false, without(without(langlrset, "txtca"), "txtcl"),
         "txtca", "40", false, false, false, true},
        {"LangelierLrEmptiedAlkalinityWritesStateButReadStaysOff", eq::lang, true, false, langlrset, "txtalk", "", true,
         true, false, true},
        {"LangelierIgnoresConductivity", eq::lang, false, false, langset, "txtec", "50", false, false, false, true},
        {"LangelierIgnoresChlorideWithoutLr", eq::lang, false, false, langset, "txtcl", "20", false, false, false,
         true},
        {"LangelierIgnoresUnappliedLrBox", eq::lang, false, true, lewisset, "txttds", "500", false, true, true, true},
        {"RussellSetCompletedByConductivity", eq::rus, false, false, lewisset, "txtec", "50", false, true, true, false},
        // The Russell columns follow the applied selection too; the box may have been reset by Cancel.
        {"RussellLrConductivityWritesOnlyTheStateWithoutChloride", eq::rus, true, false, with(lewisset, {"txtso4"}),
         "txtec", "50", false, true, false, true},
        {"RussellLrConductivityCompletesTheFullSet", eq::rus, true, false, with(lewisset, {"txtcl", "txtso4"}), "txtec",
         "50", false, true, true, false},
        {"RussellLrRequiredBoxWaitsForChloride", eq::rus, true, false, without(without(ruslrset, "txtca"), "txtcl"),
         "txtca", "40", false, false, false, true},
        {"RussellLrDissolvedSolidsUsesThePlainSet", eq::rus, true, false, russet, "txttds", "500", false, true, true,
         false},
        {"RussellIgnoresUnappliedLrBox", eq::rus, false, true, lewisset, "txtec", "50", false, true, true, false},
        {"RussellChlorideWithoutLrUsesThePlainSet", eq::rus, false, false, russet, "txtcl", "20", false, true, true,
         false},
        {"LrStepDisablesReadWhileSulphateIsEmpty", eq::lewis, true, false, lewisset, "txtcl", "20", true, false, false,
         true},
        {"LrStepCompletesTheLangelierLrSetUnderLewis", eq::lewis, true, false, without(langlrset, "txtcl"), "txtcl",
         "20", false, true, true, false},
    };
    for (const gatecase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new application for each row keeps selections, filled boxes and button states from
        // leaking into the next case.
        testapp fresh{svc};
        frmMain& f = fresh.mainform;
        f.load();
        fresh.ionic.islewis = c.eq == eq::lewis;
        fresh.ionic.islang = c.eq == eq::lang;
        fresh.ionic.isrus = c.eq == eq::rus;
        fresh.options.islr = c.islr;
        fresh.options.chklr().setvalue(c.chklr ? 1 : 0);
        // The value 1 passes the entry check in each of these boxes, pH included, so the
        // preparation itself is not refused.
        for (const char* n : c.filled)
            f.ctl<textbox>(n).settext("1");
        // This must come after the filling, since each filled box already runs the gate and may
        // write the state or switch buttons. "Waiting" is a text the gate does not write, so
        // finding it afterwards proves that the state was left alone.
        f.setstate("Waiting");
        f.cmdread().setenabled(c.readbefore);
        f.cmdcalc().setenabled(true);

        // The only change under test; everything before it is preparation.
        f.ctl<textbox>(c.box).settext(c.text);

        EXPECT_EQ(f.state(), c.ready ? "Ready for Reading Data " : "Waiting");
        EXPECT_EQ(f.cmdread().enabled(), c.read) << "Read Data";
        EXPECT_EQ(f.cmdcalc().enabled(), c.calc) << "Calculate";
    }
}

// ---- edittail --------------------------------------------------------------------------------

struct tailcase {
    const char* name;
    const char* state;
    const char* box;
    const char* text;
    // Read Data before the change; the flags at the end of the struct give the expected buttons
    // and setting menus after it.
    bool readbefore;
    const char* stateafter;
    bool read, calc, menus;
};

TEST_F(workflowTest, EditTailMatchesOnlyTheExactStateTexts)
{
    // Magnesium is not in the Langelier set, so changing it leaves the gate silent and shows the
    // tail alone. Calcium brings in the gate first: with a full set it replaces "End of analysis "
    // by the ready text before the tail looks, so the tail finds no match, Calculate stays on and
    // the menus stay off.
    const tailcase cases[] = {
        {"ReadyForAnalysisDisablesCalculate", "Ready for Analysis", "txtmg", "5", false, "Ready for Analysis", false,
         false, false},
        {"EndOfAnalysisReopensReadAndTheSettingMenus", "End of analysis ", "txtmg", "5", false, "End of analysis ",
         true, false, true},
        {"EndOfAnalysisWithoutItsBlankIsNoMatch", "End of analysis", "txtmg", "5", false, "End of analysis", false,
         true, false},
        {"ReadyForAnalysisWithABlankIsNoMatch", "Ready for Analysis ", "txtmg", "5", false, "Ready for Analysis ",
         false, true, false},
        {"CaseCounts", "end of analysis ", "txtmg", "5", false, "end of analysis ", false, true, false},
        {"GateWrittenFirstHidesEndOfAnalysis", "End of analysis ", "txtca", "41", false, "Ready for Reading Data ",
         true, true, false},
        {"EmptyingCalciumAfterReadingDisablesBoth", "Ready for Analysis", "txtca", "", true, "Ready for Analysis",
         false, false, false},
    };
    for (const tailcase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one form, so each refills the required boxes, including the calcium that
        // a row may have emptied.
        for (const char* n : {"txtt", "txtph", "txtalk", "txtca", "txttds"})
            m.ctl<textbox>(n).settext("7");
        // Emptied so that the 5 set by most rows is a real change of text.
        m.txtmg().settext("");
        // State and buttons are set after the boxes, because filling those runs the same handlers
        // and would overwrite them.
        m.setstate(c.state);
        m.cmdread().setenabled(c.readbefore);
        m.cmdcalc().setenabled(true);
        m.mnusettingis().setenabled(false); // as after Show results
        m.mnusittingac().setenabled(false);

        m.ctl<textbox>(c.box).settext(c.text);

        EXPECT_EQ(m.state(), c.stateafter);
        EXPECT_EQ(m.cmdread().enabled(), c.read) << "Read Data";
        EXPECT_EQ(m.cmdcalc().enabled(), c.calc) << "Calculate";
        EXPECT_EQ(m.mnusettingis().enabled(), c.menus);
        EXPECT_EQ(m.mnusittingac().enabled(), c.menus);
    }
}

TEST_F(workflowTest, EveryValidChangeDisablesGraphOnlyWhileTheSweepIsOn)
{
    for (const bool sweep : {true, false}) {
        app.options.chkphsweep().setvalue(sweep ? 1 : 0);
        for (const char* n : analysisboxes) {
            // Both kinds of valid change are tried: entering a number, then emptying the box
            // again.
            for (const char* text : {"1", ""}) {
                SCOPED_TRACE(std::string(n) + " <- \"" + text + "\", sweep " + (sweep ? "on" : "off"));
                // Switched on again before each change, since the previous one may have disabled
                // it and would hide a change that has no effect.
                m.tbToolBar().setbuttonenabled(9, true);
                m.ctl<textbox>(n).settext(text);
                EXPECT_EQ(m.tbToolBar().button(9).enabled, !sweep);
            }
        }
    }
}

TEST_F(workflowTest, FirstChangeLoadsTheOptionsDialogInvisiblyWithItsBoxesUnticked)
{
    app.ionic.islang = false;
    app.ionic.isrus = true;
    // If the dialog were already loaded, the check after the changes would pass without proving
    // anything.
    ASSERT_FALSE(app.options.loaded());
    for (const char* n : {"txtt", "txtph", "txtalk", "txtca"})
        m.ctl<textbox>(n).settext("1");
    // Conductivity completes the Russell set, so this change both consults the options and opens
    // the gate.
    m.txtec().settext("50");
    EXPECT_TRUE(app.options.loaded());
    EXPECT_FALSE(app.options.visible());
    // Unticked Larson-Skold: the plain Russell set is enough.
    EXPECT_EQ(m.state(), "Ready for Reading Data ");
    EXPECT_TRUE(m.cmdread().enabled());
}

// ---- Read Data -------------------------------------------------------------------------------

struct readmessagecase {
    const char* name;
    equation eq;
    // Only these boxes are filled; whatever is not listed stays empty and counts as missing.
    std::vector<std::pair<const char*, const char*>> boxes;
    std::string message;
    std::string title;
};

TEST_F(workflowTest, ReadDataNamesTheMissingValuesAndChangesNoCommand)
{
    // Several rows lack more than one value, yet a single message is expected, because the reading
    // stops at the first gap. The last row lacks both pH and alkalinity and gets the alkalinity
    // text. The Langelier rows also lack dissolved solids, which the common text already names.
    const readmessagecase cases[] = {
        {"LangelierWithoutTemperature",
         equation::lang,
         {{"txtph", "7"}, {"txtalk", "100"}, {"txtca", "40"}},
         enterlang,
         "Tidewell"},
        {"LangelierWithoutPh",
         equation::lang,
         {{"txtt", "25"}, {"txtalk", "100"}, {"txtca", "40"}},
         enterlang,
         "Tidewell"},
        {"RussellWithoutConductivity",
         equation::rus,
         {{"txtt", "25"}, {"txtph", "7"}, {"txtalk", "100"}, {"txtca", "40"}},
         enterrus,
         "Tidewell"},
        {"LewisWithoutPh",
         equation::lewis,
         {{"txtt", "25"}, {"txtalk", "100"}, {"txtca", "40"}},
         enterlewis,
         "Tidewell"},
        {"RussellWithoutTemperatureGetsTheLangelierText",
         equation::rus,
         {{"txtec", "50"}, {"txtph", "7"}, {"txtalk", "100"}, {"txtca", "40"}},
         enterlang,
         "Tidewell"},
        {"RussellWithoutCalciumGetsTheLangelierText",
         equation::rus,
         {{"txtec", "50"}, {"txtt", "25"}, {"txtph", "7"}, {"txtalk", "100"}},
         enterlang,
         "Tidewell"},
        {"WithoutAlkalinityTheSecondMark",
         equation::rus,
         {{"txtec", "50"}, {"txtt", "25"}, {"txtca", "40"}},
         enteralk,
         "Tidewell!!"},
    };
    for (const readmessagecase& c : cases) {
        SCOPED_TRACE(c.name);
        testapp fresh{svc};
        frmMain& f = fresh.mainform;
        f.load();
        fresh.ionic.islewis = c.eq == equation::lewis;
        fresh.ionic.islang = c.eq == equation::lang;
        fresh.ionic.isrus = c.eq == equation::rus;
        for (const auto& [n, text] : c.boxes)
            f.ctl<textbox>(n).settext(text);
        svc.messages.clear();
        // Taken after the boxes are filled, since each entry may itself switch commands. What
        // remains to compare is the effect of the click alone.
        const std::string before = commandstate(f);

        f.cmdread().click();

        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0].text, c.message);
        EXPECT_EQ(svc.messages[0].title, c.title);
        EXPECT_EQ(svc.messages[0].icon, msgicon::none);
        EXPECT_EQ(commandstate(f), before);
    }
}

TEST_F(workflowTest, MissingAlkalinityStopsAfterTemperatureAndCalciumWereStored)
{
    // A missing value is handled differently from an impossible one: the values read before the
    // gap stay in the engine, whereas a reading that fails on a calculation is undone as a whole.
    userussell();
    m.txtec().settext("50");
    m.txtt().settext("12");
    m.txtca().settext("30");
    m.cmdread().click();
    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0].title, "Tidewell!!");
    EXPECT_EQ(m.eng.t, 12);
    EXPECT_EQ(m.eng.tk, 12 + 273.15);
    EXPECT_EQ(m.eng.ca, 30);
    // Alkalinity was not reached, so the engine still has its starting 0.
    EXPECT_EQ(m.eng.alk, 0);
}

TEST_F(workflowTest, RussellReadsWithoutPhButCalculateThenAsksForIt)
{
    userussell();
    // The first element is spelled as a std::pair because the bare braces after it give the
    // compiler nothing from which to deduce the element type.
    for (const auto& [n, text] : {std::pair{"txtt", "25"}, {"txtalk", "100"}, {"txtca", "40"}, {"txtec", "50"}})
        m.ctl<textbox>(n).settext(text);
    m.cmdread().click();
    ASSERT_TRUE(svc.messages.empty()) << svc.messages.front().text;
    EXPECT_EQ(m.state(), "Ready for Analysis");
    // The entered 50 is held multiplied by 100.
    EXPECT_EQ(m.eng.ec100, 5000);

    // A snapshot of the engine's values shows that the refusal comes before the measured step, not
    // only before the printing.
    const std::vector<double> before = fieldvalues(m.eng);
    const std::string commands = commandstate(m);
    m.cmdcalc().click();
    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0].text, enterph);
    EXPECT_EQ(svc.messages[0].title, "Tidewell");
    EXPECT_EQ(svc.messages[0].icon, msgicon::none);
    EXPECT_EQ(fieldvalues(m.eng), before) << "nothing is computed";
    EXPECT_EQ(commandstate(m), commands);
    EXPECT_EQ(app.results.printcalls, 0);
}

TEST_F(workflowTest, AcceptedBalanceTurnsTheButtonGreenAndPassesThroughItsOwnStateText)
{
    uselewis();
    enterlewis44();
    m.cmdread().click();

    ASSERT_TRUE(svc.messages.empty()) << svc.messages.front().text;
    // Colours carry red in the lowest byte and green in the next, so this is pure green and
    // 0x000000FF is pure red.
    EXPECT_EQ(m.cmdaccuracy().backcolor(), 0x0000FF00u);
    EXPECT_TRUE(m.cmdaccuracy().enabled());
    EXPECT_TRUE(m.cmdcalc().enabled());
    EXPECT_EQ(m.state(), "Ready for Analysis");
    // Guards the subtraction below: size() is unsigned, and with fewer than two texts size() - 2
    // would wrap round to a huge index.
    ASSERT_GE(panels.texts.size(), 2u);
    // The verdict is overwritten at once by the next state, so it can be seen only in the recorded
    // sequence of panel texts, one place before the end.
    EXPECT_EQ(panels.texts[panels.texts.size() - 2], "Analysis accuracy is acceptable");
    EXPECT_EQ(panels.texts.back(), "Ready for Analysis");
    EXPECT_FALSE(m.fraaccuracy().enabled()) << "the panel opens only from its button";
    EXPECT_EQ(m.txtsumca().text(), "");
}

TEST_F(workflowTest, RejectedBalanceTurnsTheButtonRedAndLeavesCalculateAlone)
{
    uselewis();
    // Calcium 201 / 20.1 gives 10 meq/L against chloride 35.453 / 35.453 = 1 meq/L. Carbonate and
    // bicarbonate are entered as 0 because an empty carbonate box would be computed and add to the
    // anions.
    enter({{"txtt", "25"},
           {"txtph", "7.5"},
           {"txtalk", "100"},
           {"txtca", "201"},
           {"txtcl", "35.453"},
           {"txtco3", "0"},
           {"txthco3", "0"}});
    m.cmdread().click();

    ASSERT_TRUE(svc.messages.empty()) << svc.messages.front().text;
    EXPECT_EQ(m.cmdaccuracy().backcolor(), 0x000000FFu);
    EXPECT_TRUE(m.cmdaccuracy().enabled());
    // Calculate was not enabled before, and a rejected balance does not touch it, so it is still
    // off.
    EXPECT_FALSE(m.cmdcalc().enabled());
    EXPECT_EQ(m.state(), "water analysis is unacceptable");
    ASSERT_GE(panels.texts.size(), 2u);
    EXPECT_EQ(panels.texts[panels.texts.size() - 2], "Analysis accuracy is unacceptable");

    // The sums are written to the panel when its button is pressed, so they are checked only after
    // this click.
    m.cmdaccuracy().click();
    for (const char* n : {"fraaccuracy", "lblsumca", "lblsuman", "lbldiff", "txtsumca", "txtsuman", "txtdiff"})
        EXPECT_TRUE(m.get(n).enabled()) << n;
    EXPECT_EQ(m.txtsumca().text(), "10");
    EXPECT_EQ(m.txtsuman().text(), "1");
    // The difference is taken relative to the total: (10 - 1) / (10 + 1) x 100 = 81.81818, shown
    // to five decimals.
    EXPECT_EQ(m.txtdiff().text(), "81.81818");
}

TEST_F(workflowTest, OpenAccuracyPanelIsRefreshedByTheNextReading)
{
    uselewis();
    // Calcium 20.1 / 20.1 and magnesium 12.15 / 12.15 give 1 + 1 = 2 meq/L. Chloride gives 1 and
    // bicarbonate 54.9 / 61 = 0.9, together 1.9.
    enter({{"txtt", "25"},
           {"txtph", "7.5"},
           {"txtalk", "100"},
           {"txtca", "20.1"},
           {"txtmg", "12.15"},
           {"txtcl", "35.453"},
           {"txthco3", "54.9"},
           {"txtco3", "0"}});
    m.cmdread().click();
    m.cmdaccuracy().click();
    EXPECT_EQ(m.txtsumca().text(), "2");
    EXPECT_EQ(m.txtsuman().text(), "1.9");
    EXPECT_EQ(m.txtdiff().text(), "2.5641") << "0.1 / 3.9 x 100 to 5 decimals";

    // Bicarbonate 61 / 61 = 1 brings the anions to 2 and closes the gap. The accuracy button is
    // not pressed again, so the new figures must come from the reading itself.
    m.txthco3().settext("61");
    m.cmdread().click();
    EXPECT_EQ(m.txtsuman().text(), "2");
    EXPECT_EQ(m.txtdiff().text(), "0");
    EXPECT_TRUE(svc.messages.empty()) << svc.messages.front().text;
}

TEST_F(workflowTest, AnionSumBeyondEveryRangeIsRejectedNotJudgedByTheLastAnalysis)
{
    uselewis();
    // An accepted analysis comes first, so that a verdict carried over from it would show up in
    // the second reading.
    enterlewis44();
    m.cmdread().click();
    ASSERT_EQ(m.state(), "Ready for Analysis");

    // 801 meq/L of calcium chloride: balanced, but above the last acceptance range.
    enter({{"txtca", "16100.1"}, {"txtcl", "28397.853"}, {"txtmg", ""}, {"txtna", ""}, {"txthco3", "0"}});
    // Switched off by hand because a rejection leaves Calculate as it is; after the good reading
    // it would still be on and the last check could not tell the outcomes apart.
    m.cmdcalc().setenabled(false);
    m.cmdread().click();
    // Confirms that the case lies where it is meant to, beyond the ranges, before the verdict is
    // judged.
    EXPECT_GT(m.eng.suman, 800);
    EXPECT_FALSE(m.eng.accuracyok);
    EXPECT_EQ(m.state(), "water analysis is unacceptable");
    EXPECT_EQ(m.cmdaccuracy().backcolor(), 0x000000FFu);
    EXPECT_FALSE(m.cmdcalc().enabled());
}

// ---- Calculate and the sweep -----------------------------------------------------------------

TEST_F(workflowTest, SweepPointFaultKeepsTheEarlierPointsAndTheResults)
{
    typeanalysis();
    m.cmdread().click();
    // The second point lies at a pH so high that its hydrogen concentration underflows to 0.
    forcesweep("7", "1e308", "5");
    m.cmdcalc().click();

    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0].text, sweeptrap);
    EXPECT_EQ(svc.messages[0].title, "Tidewell");
    EXPECT_EQ(svc.messages[0].icon, msgicon::information);
    // The fault ends the sweep, not the calculation: the measured step and the first point stand,
    // so the state and the Graph button are those of a finished run.
    EXPECT_EQ(m.state(), "End of analysis ");
    EXPECT_TRUE(m.tbToolBar().button(9).enabled);
    EXPECT_EQ(m.eng.ph[1], 7);
    EXPECT_NE(m.eng.li[1], 0);
    // The failed point must not leave an infinity or a NaN behind in the result arrays.
    expectallfinite(m.eng);
}

TEST_F(workflowTest, StepCountAbove140EndsTheSweepAtTheLastElement)
{
    typeanalysis();
    m.cmdread().click();
    // 40000 is beyond even the whole-number range of a step count.
    for (const char* steps : {"150", "40000"}) {
        SCOPED_TRACE(steps);
        forcesweep("4", "0.07", steps);
        // Cleared before each run, otherwise the values left by the 150-step run would satisfy the
        // checks for 40000.
        m.eng.ph[140] = 0;
        m.eng.li[140] = 0;
        svc.messages.clear();

        m.cmdcalc().click();

        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0].text, sweeptrap);
        EXPECT_EQ(svc.messages[0].icon, msgicon::information);
        // Element 1 lies at the start pH, so element 140 is 139 increments on: 4 + 139 x 0.07 =
        // 13.73. The tolerance covers the rounding that repeated addition of 0.07 gathers.
        EXPECT_NEAR(m.eng.ph[140], 4 + 139 * 0.07, 1e-9);
        EXPECT_NE(m.eng.li[140], 0);
        EXPECT_EQ(m.state(), "End of analysis ");
        expectallfinite(m.eng);
    }
}

TEST_F(workflowTest, SweepBoxThatIsNotANumberStopsCalculateBeforeAnythingIsComputed)
{
    typeanalysis();
    m.cmdread().click();
    // Each of the three boxes is spoilt at least once. An empty sweep box counts as not a number,
    // unlike an empty analysis box, which the entry check accepts.
    const char* sweeps[][3] = {{"abc", "0.5", "5"}, {"6", "", "5"}, {"6", "0.5", ""}, {"6", ".", "5"}};
    for (const auto& s : sweeps) {
        SCOPED_TRACE(std::string(s[0]) + " / " + s[1] + " / " + s[2]);
        forcesweep(s[0], s[1], s[2]);
        svc.messages.clear();
        // Taken before the click and compared over all the listed engine values, so it also shows
        // that the measured step, which needs no sweep, was not computed.
        const std::vector<double> before = fieldvalues(m.eng);
        const std::string commands = commandstate(m);

        m.cmdcalc().click();

        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0].text, sweepnotnumbers);
        EXPECT_EQ(svc.messages[0].title, "Tidewell");
        EXPECT_EQ(fieldvalues(m.eng), before);
        EXPECT_EQ(commandstate(m), commands);
    }
}

// ---- calculations that cannot be done --------------------------------------------------------

struct faultcase {
    const char* name;
    equation eq;
    // Selects the Davies activity equation. It decides when a bad temperature is noticed: with it
    // at the reading, without it only at Calculate.
    bool davies;
    std::vector<std::pair<const char*, const char*>> boxes; // on top of the road's analysis
    std::string message;
};

// Common start of the messages; each row adds the value to blame, so a wrong diagnosis fails the
// comparison as surely as a missing one.
const std::string impossible = "The calculation is not possible: ";

TEST_F(workflowTest, ReadDataFaultNamesTheValueAndLeavesEverythingAsBefore)
{
    // The rows reach different steps of the reading. With the carbonate box emptied, carbonate has
    // to be computed, which needs calcium above 0. With all ions 0 the balance would divide 0 by
    // 0. Davies needs the absolute temperature, and -273.15 + 273.15 is 0.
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
        // A recorder of its own for each row, so that the message count belongs to this
        // application alone.
        recordingservices own;
        testapp fresh{own};
        frmMain& f = fresh.mainform;
        f.load();
        fresh.ionic.islewis = c.eq == equation::lewis;
        fresh.ionic.islang = c.eq == equation::lang;
        fresh.ionic.isrus = c.eq == equation::rus;
        fresh.activity.isdavies = c.davies;
        // A good reading and calculation first, so that there is something to keep.
        for (const auto& [n, text] : analysis)
            f.ctl<textbox>(n).settext(text);
        // These three values let one preparation serve all the equations: conductivity for
        // Russell, and carbonate and bicarbonate for the ion balance under Lewis.
        f.txtec().settext("50");
        f.txtco3().settext("0");
        f.txthco3().settext("100");
        f.cmdread().click();
        f.cmdcalc().click();
        ASSERT_TRUE(own.messages.empty()) << own.messages.front().text;
        for (const auto& [n, text] : c.boxes)
            f.ctl<textbox>(n).settext(text);
        // The bad values pass the entry check, which asks only for a number outside the pH box, so
        // the message must come from the reading.
        ASSERT_TRUE(own.messages.empty()) << own.messages.front().text;
        // Taken after the edits, since those already change states and buttons. The reading alone
        // must leave no trace.
        const std::vector<double> before = fieldvalues(f.eng);
        const std::string commands = commandstate(f);

        f.cmdread().click();

        ASSERT_EQ(own.messages.size(), 1u);
        EXPECT_EQ(own.messages[0].text, c.message);
        EXPECT_EQ(own.messages[0].title, "Tidewell");
        EXPECT_EQ(own.messages[0].icon, msgicon::information);
        EXPECT_EQ(commandstate(f), commands);
        EXPECT_EQ(fieldvalues(f.eng), before) << "the reading is undone";
        expectallfinite(f.eng);
    }
}

TEST_F(workflowTest, MeasuredStepFaultNamesTheValueAndKeepsTheLastResults)
{
    // These values get through the reading and stop the measured step. The last row balances,
    // calcium 40.2 / 20.1 = 2 meq/L against carbonate 60 / 30 = 2 meq/L, so the reading accepts it
    // and the entered zero bicarbonate is met only in the calculation.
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
        fresh.ionic.islewis = c.eq == equation::lewis;
        fresh.ionic.islang = c.eq == equation::lang;
        for (const auto& [n, text] : analysis)
            f.ctl<textbox>(n).settext(text);
        f.txtco3().settext("0");
        f.txthco3().settext("100");
        f.cmdread().click();
        f.cmdcalc().click();
        // Kept apart from the snapshot to show directly that the index from the good calculation
        // outlives the failed one.
        const double lastli = f.eng.li[0];
        for (const auto& [n, text] : c.boxes)
            f.ctl<textbox>(n).settext(text);
        f.cmdread().click();
        // The reading must succeed, otherwise the message examined below could come from the wrong
        // step.
        ASSERT_TRUE(own.messages.empty()) << own.messages.front().text;
        ASSERT_EQ(f.state(), "Ready for Analysis");
        // Taken after the second reading, because the new inputs are meant to stay; only the
        // failed calculation must change nothing.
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
        // Compared with the earlier count, so the failed run must not print while the good run
        // before it may have.
        EXPECT_EQ(fresh.results.printcalls, printed);
        expectallfinite(f.eng);
    }
}

// ---- New and Clear ---------------------------------------------------------------------------

struct resetcase {
    const char* name;
    bool clear;          // Clear, else File > New
    bool sweepatcommand; // the sweep switch when the command runs (the calculation swept)
    // Whether the Graph button is expected to be enabled afterwards.
    bool graph;
    const char* state;
};

TEST_F(workflowTest, NewAndClearReturnToEnteringButDifferOnSampleAndGraph)
{
    // Graph is reached by different ways. Emptying the boxes disables it while the sweep is on,
    // for both commands. With the sweep off, New leaves it enabled and Clear disables it itself.
    // The state texts differ too: the one from Clear ends in a blank.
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
        f.cmdread().click();
        // Opens the accuracy panel, so that the reset has filled and enabled fields to undo.
        f.cmdaccuracy().click();
        fresh.options.chkphsweep().setvalue(1);
        fresh.options.txtinitialph().settext("6");
        fresh.options.txtincrementph().settext("0.5");
        fresh.options.txtstep().settext("5");
        f.cmdcalc().click();
        ASSERT_TRUE(own.messages.empty()) << own.messages.front().text;
        // Makes sure the button is on beforehand, as a disabled Graph would otherwise prove
        // nothing.
        ASSERT_TRUE(f.tbToolBar().button(9).enabled);
        f.frasample().setenabled(true);
        for (const char* n : {"txtnam", "txtloc", "txtorg", "txtdat"}) {
            f.ctl<textbox>(n).setenabled(true);
            // Each box gets a text containing its own name, so a swapped or partly kept field
            // would be noticed.
            f.ctl<textbox>(n).settext(std::string("sample ") + n);
        }
        // Changed after the calculation: the commands go by the switch as it stands now, not by
        // how the results were made.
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
        // The addresses are compared, so focus must be on this form's own temperature box, ready
        // for the next entry.
        EXPECT_EQ(fresh.sys.focused(), &f.txtt());
        // Clear keeps the sample description for another analysis of the same sample; New empties
        // and disables it.
        EXPECT_EQ(f.frasample().enabled(), c.clear);
        for (const char* n : {"txtnam", "txtloc", "txtorg", "txtdat"}) {
            EXPECT_EQ(f.ctl<textbox>(n).text(), c.clear ? std::string("sample ") + n : "") << n;
            EXPECT_EQ(f.get(n).enabled(), c.clear) << n;
        }
        EXPECT_EQ(fresh.results.clearcalls, c.clear ? 1 : 0) << "Clear empties the results window's LI and RI";
        // Point 5 of the sweep, 6 + 4 x 0.5 = 8, is still in the engine, which matches Save and
        // Print staying enabled.
        EXPECT_EQ(f.eng.ph[5], 8) << "results are never cleared";
        EXPECT_TRUE(own.messages.empty()) << own.messages.front().text;
    }
}

} // namespace
