// Checks made as the analysis is typed into the main window: each keystroke refused or kept,
// the readiness gate for Read Data under each equation, the state texts an edit reacts to, and
// the Graph button and Options dialog a change touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_workflow_fixture.h"

// A state in a failure message by its text.
static void PrintTo(workstate s, std::ostream* os)
{
    // The quotes make a blank at the end of a text visible, and some states differ only in that.
    // The value none is printed bare so that it cannot be taken for a text. Googletest finds this
    // function through the type of its argument, which is why it stands outside the unnamed
    // namespace.
    if (s == workstate::none)
        *os << "none";
    else
        *os << '"' << textof(s) << '"';
}

namespace {

using namespace workflowtest;

const std::string notanumber = "You must enter a number!";
// The blank before the full stop is part of the message.
const std::string phrange = "pH must be a positive number up to 14 .";
// Entry checks use this title, whereas the messages of Calculate and Read Data carry the program's
// name.
const std::string invalidtitle = "Invalid input data";

// ---- checkentry ------------------------------------------------------------------------------

struct entrycase {
    const char* name;
    // Name of the text box, looked up on the main window.
    const char* box;
    const char* text;    // pasted in one assignment
    const char* message; // nullptr: accepted and kept
};

TEST_F(WorkflowTest, EntryCheckRefusesNonNumbersAndPhOutOfRange)
{
    // The pH cases mark out the range from both sides: 0 and 14.5 are refused, 0.5 and 14 are
    // kept, so 0 is excluded and 14 included. A negative temperature passes, since only being a
    // number is asked of it. 1e999 is well formed but beyond the largest double, about 1.8e308.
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
        // The window and its services are shared by all cases, so messages from the case before
        // must go first.
        svc.messages.clear();
        textbox& box = m.ctl<textbox>(c.box);
        box.settext(c.text);
        if (!c.message) {
            EXPECT_TRUE(svc.messages.empty());
            // Accepted text is kept as typed: " 7 " keeps its blanks and 1e3 is not rewritten as
            // 1000.
            EXPECT_EQ(box.text(), c.text);
        } else {
            // Emptying the refused box is itself a change, and it must not raise a second message.
            ASSERT_EQ(svc.messages.size(), 1u);
            EXPECT_EQ(svc.messages[0].text, c.message);
            EXPECT_EQ(svc.messages[0].icon, msgicon::information);
            EXPECT_EQ(svc.messages[0].title, invalidtitle);
            EXPECT_EQ(box.text(), "");
        }
        // Leaves the box empty, so that no case starts with text from another.
        box.settext("");
    }
}

TEST_F(WorkflowTest, PhTypedAsZeroPointFiveIsRefusedAtEachOfItsFirstTwoKeys)
{
    // Each key is checked as it arrives. "0" is out of range and the box is emptied, "." then
    // stands alone and is refused as well, and "5" is a valid pH and stays. Pasted in one piece,
    // 0.5 is accepted.
    type(m.txtph(), "0.5");
    ASSERT_EQ(svc.messages.size(), 2u);
    EXPECT_EQ(svc.messages[0].text, phrange) << "the first key, 0";
    EXPECT_EQ(svc.messages[1].text, notanumber) << "then a lone point in the emptied box";
    EXPECT_EQ(m.txtph().text(), "5");
}

TEST_F(WorkflowTest, RefusedTextStaysWhileTheMessageIsOpenThenTheEmptyBoxIsHandled)
{
    // These four boxes and the pH make up the set Langelier needs. The pH comes last, so it is the
    // box that enables Read Data.
    type(m.txtt(), "25");
    type(m.txtalk(), "100");
    type(m.txtca(), "40");
    type(m.txttds(), "500");
    // Graph reacts to an edit only while the sweep is on. With the sweep off, the check of button
    // 9 below would fail.
    setsweep("6", "0.5", "5");
    type(m.txtph(), "7");
    ASSERT_TRUE(svc.messages.empty());
    // Read Data has to be enabled here, or finding it disabled at the end would prove nothing.
    ASSERT_TRUE(m.cmdread().enabled());
    // As after a calculation.
    m.cmdclear().setenabled(true);
    m.cmdshow().setenabled(true);
    m.tbToolBar().setbuttonenabled(9, true);

    std::vector<std::string> whileopen;
    // The hook runs inside the message call, before the check goes on to empty the box, so it sees
    // the text the user would see behind the message.
    svc.onmsg = [&](const msgrecord&) { whileopen.push_back(m.txtph().text()); };
    key(m.txtph(), 'a');

    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0].text, notanumber);
    // A single entry also shows that the run for the emptied box opened no message.
    EXPECT_EQ(whileopen, std::vector<std::string>{"7a"});
    EXPECT_EQ(m.txtph().text(), "");
    // The refused run stops at the check; only the run for the empty box disables these.
    EXPECT_FALSE(m.cmdclear().enabled());
    EXPECT_FALSE(m.cmdshow().enabled());
    EXPECT_FALSE(m.tbToolBar().button(9).enabled);
    EXPECT_FALSE(m.cmdread().enabled()) << "an empty required box";
    // The text was written when the pH completed the set. It stays even though Read Data is no
    // longer enabled.
    EXPECT_EQ(m.state(), "Ready for Reading Data ") << "emptying a box writes no state";
}

// ---- checkready ------------------------------------------------------------------------------

struct gatecase {
    const char* name;
    // Sets the three flags of the ionic dialog, one of them true.
    equation eq;
    bool islr;  // applied Larson-Skold selection
    bool chklr; // the Larson-Skold box as it stands
    // Boxes filled beforehand, each with "1", which is also a valid pH.
    std::vector<const char*> filled;
    const char* box;
    const char* text;
    // State of Read Data just before the change, needed to show that the gate can switch it off as
    // well as on.
    bool readbefore;
    bool ready; // the state becomes "Ready for Reading Data "
    // Expected state of Read Data afterwards. It is separate from the state text because the two
    // can disagree: emptying a required box under Larson-Skold writes the text while the button
    // stays off.
    bool read;
    bool calc; // Calculate was enabled before the change
};

TEST_F(WorkflowTest, ReadinessGateFollowsTheColumnOfTheEquation)
{
    // The four boxes required under all three equations. The longer sets below are built from
    // them.
    const std::vector<const char*> lewisset = {"txtt", "txtph", "txtalk", "txtca"};
    // Takes the list by value, so a set passed in by name stays as it was and can be used again.
    auto with = [](std::vector<const char*> v, std::initializer_list<const char*> more) {
        v.insert(v.end(), more);
        return v;
    };
    // The name to drop is a std::string, so the comparison goes by characters and not by the
    // addresses of two literals.
    auto without = [](std::vector<const char*> v, const std::string& drop) {
        std::erase_if(v, [&](const char* n) { return n == drop; });
        return v;
    };
    // Langelier adds the dissolved solids and Russell the conductivity. The Larson-Skold selection
    // adds chloride and sulphate to either.
    const auto langset = with(lewisset, {"txttds"});
    const auto langlrset = with(langset, {"txtcl", "txtso4"});
    const auto russet = with(lewisset, {"txtec"});
    const auto ruslrset = with(russet, {"txtcl", "txtso4"});

    using eq = equation;
    // A gate runs for the box that changed, so a complete set is not enough by itself: under Lewis
    // and Randall an entry in the dissolved solids leaves state and Read Data alone. For Russell
    // with Larson-Skold, conductivity entered without chloride writes the state but leaves Read
    // Data off, and adding chloride to the filled boxes turns it on and Calculate off.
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
        // A new program for each case, since flags and filled boxes would otherwise carry over.
        // The recording services are shared because no message is checked here.
        testapp fresh{svc};
        frmMain& f = fresh.mainform;
        f.load();
        fresh.ionic.islewis = c.eq == eq::lewis;
        fresh.ionic.islang = c.eq == eq::lang;
        fresh.ionic.isrus = c.eq == eq::rus;
        // The applied selection and the box are set independently, so the table can make them
        // disagree. The expectations follow the applied one.
        fresh.options.islr = c.islr;
        fresh.options.chklr().setvalue(c.chklr ? 1 : 0);
        for (const char* n : c.filled)
            f.ctl<textbox>(n).settext("1");
        // Filling the boxes has already run the gate, so text and buttons are put into a known
        // state only now. "Waiting" is no state text, so no later step of the edit can match it,
        // and finding it unchanged means that the gate wrote nothing.
        f.setstate("Waiting");
        f.cmdread().setenabled(c.readbefore);
        // Enabled beforehand, so that a gate which switches Calculate off can be told from one
        // that leaves it alone.
        f.cmdcalc().setenabled(true);

        // The one change under test. What is expected below is its effect alone.
        f.ctl<textbox>(c.box).settext(c.text);

        EXPECT_EQ(f.state(), c.ready ? "Ready for Reading Data " : "Waiting");
        EXPECT_EQ(f.cmdread().enabled(), c.read) << "Read Data";
        EXPECT_EQ(f.cmdcalc().enabled(), c.calc) << "Calculate";
    }
}

// ---- edittail --------------------------------------------------------------------------------

struct tailcase {
    const char* name;
    // Written into the panel just before the edit, with or without its last blank.
    const char* state;
    const char* box;
    const char* text;
    bool readbefore;
    const char* stateafter;
    // Expected afterwards: Read Data, Calculate, and the two setting menus, which have to agree.
    bool read, calc, menus;
};

TEST_F(WorkflowTest, EditTailMatchesOnlyTheExactStateTexts)
{
    // The gate runs before the state text is compared. Changing calcium in a complete set first
    // writes "Ready for Reading Data ", so "End of analysis " is no longer found: Calculate stays
    // enabled and the menus stay disabled. Magnesium is in no required set, so its edits leave the
    // text for the comparison. Emptying calcium writes no text but disables Read Data, and "Ready
    // for Analysis" then disables Calculate.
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
        // Fills Langelier's set with 7, valid for the pH too. It is repeated in each case because
        // the window is shared and a case may have emptied or changed calcium.
        for (const char* n : {"txtt", "txtph", "txtalk", "txtca", "txttds"})
            m.ctl<textbox>(n).settext("7");
        // Emptied so that the later "5" is a real change in each case.
        m.txtmg().settext("");
        // Set after the boxes are filled, since completing the set writes a state of its own.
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

struct stagecase {
    const char* text;
    // The value none stands for a text that matches no state.
    workstate stage;
};

TEST_F(WorkflowTest, StageIsTheStateWhoseTextThePanelHoldsToTheLastBlank)
{
    // The first two texts differ only in the last blank and still mean different states: Clear
    // leaves the first, File > New the second. Cutting off blanks before comparing would merge
    // them and would also accept the near misses in the lower rows.
    const stagecase cases[] = {
        {"Ready for entering Data ", workstate::entering},
        {"Ready for entering Data", workstate::enteringnew},
        {"Ready for Reading Data ", workstate::readytoread},
        {"Ready for Analysis", workstate::readytocalc},
        {"water analysis is unacceptable", workstate::rejected},
        {"End of analysis ", workstate::analysed},
        {"Analysis accuracy is acceptable", workstate::accurate},
        {"Analysis accuracy is unacceptable", workstate::inaccurate},
        {"End of analysis", workstate::none},
        {"Ready for Analysis ", workstate::none},
        {"Ready for Reading Data", workstate::none},
        {"end of analysis ", workstate::none},
        {"", workstate::none},
    };
    for (const stagecase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        m.setstate(c.text);
        EXPECT_EQ(m.stage(), c.stage);
        // An unknown text is shown unchanged, although it maps to no state.
        EXPECT_EQ(m.state(), c.text);
        if (c.stage != workstate::none) {
            // Moving away first makes the next line write the text itself. Otherwise the check
            // could pass on the text already in the panel.
            m.setstate(workstate::none);
            m.setstate(c.stage);
            EXPECT_EQ(m.state(), c.text) << "the state writes its own text";
        }
    }
}

TEST_F(WorkflowTest, AWindowLoadedAgainStartsFromEnteringData)
{
    // Analysed is the state in which an edit enables Read Data again, so if it survived the
    // closing, the last check would notice.
    m.setstate(workstate::analysed);
    m.close();

    // Using a box of the closed window loads it again. Magnesium is not a required value, so the
    // readiness gate writes nothing over the starting state.
    m.txtmg().settext("5");

    EXPECT_EQ(m.state(), "Ready for entering Data ");
    EXPECT_EQ(m.stage(), workstate::entering);
    EXPECT_FALSE(m.cmdread().enabled()) << "an edit after a calculation no longer reopens Read Data";
}

TEST_F(WorkflowTest, EveryValidChangeDisablesGraphOnlyWhileTheSweepIsOn)
{
    // Window and Options dialog are the same for both rounds; only the sweep box differs.
    for (const bool sweep : {true, false}) {
        app.options.chkphsweep().setvalue(sweep ? 1 : 0);
        for (const char* n : analysisboxes) {
            // The first text fills the box and the second empties it, as both count as valid
            // changes. Emptying also leaves the box ready for the next round.
            for (const char* text : {"1", ""}) {
                SCOPED_TRACE(std::string(n) + " <- \"" + text + "\", sweep " + (sweep ? "on" : "off"));
                // Enabled again before each change, because with the sweep on the change before
                // has just disabled it.
                m.tbToolBar().setbuttonenabled(9, true);
                m.ctl<textbox>(n).settext(text);
                EXPECT_EQ(m.tbToolBar().button(9).enabled, !sweep);
            }
        }
    }
}

TEST_F(WorkflowTest, FirstChangeLoadsTheOptionsDialogInvisiblyWithItsBoxesUnticked)
{
    // The flags are set directly, because the dialog starts with Langelier and two equations must
    // not be chosen at once.
    app.ionic.islang = false;
    app.ionic.isrus = true;
    // Nothing so far may have loaded the Options dialog, or the check after the edits would not
    // show that they did it.
    ASSERT_FALSE(app.options.loaded());
    for (const char* n : {"txtt", "txtph", "txtalk", "txtca"})
        m.ctl<textbox>(n).settext("1");
    // Conductivity is the last value of Russell's plain set, so this change is the one that
    // completes it.
    m.txtec().settext("50");
    EXPECT_TRUE(app.options.loaded());
    EXPECT_FALSE(app.options.visible());
    // Unticked Larson-Skold: the plain Russell set is enough.
    EXPECT_EQ(m.state(), "Ready for Reading Data ");
    EXPECT_TRUE(m.cmdread().enabled());
}

} // namespace
