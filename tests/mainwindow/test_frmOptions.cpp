// The Options dialog at work: the sweep boxes' typing checks, the sweep check of OK and Apply,
// what OK and Apply do to the main window under each ionic-strength equation, Cancel, the tab
// pages and their keys, and where the dialog opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "keycodes.h"
#include "test_workflow_fixture.h"

namespace {

using namespace workflowtest;

// The expected texts are compared for exact equality, so the double spaces and the blanks before
// the full stops are part of what is checked.
const std::string notpositive = "You must enter a positive number!";
const std::string incrementrange = " pH increment must be between 0.1  up to 2 .";
const std::string startrange = "initial pH must be between 1 to 14 .";
const std::string notinteger = "You must enter an integer positive number!";
const std::string steprange = "Step numbers must be a whole number from 1 to 140.";
const std::string sweepmissing = "you should enter initial pH,pH increment and step numbers values";
const std::string firstabove14 = "pH should not be more than 14";

constexpr double unset = -1; // an initialph that no sweep check writes

// The values stand for the flags islewis, islang and isrus of the ionic-strength dialog; freshapp
// turns one value into all three.
enum class eqn { lewis, lang, rus };

// The number conventions of a case: a decimal point or a decimal comma.
void pinlocale(bool comma)
{
    // This setting is shared state outside the program under test, so it outlives the case that
    // makes it and has to be put back.
    setnumlocale(comma ? numlocale{",", "."} : numlocale{".", ","});
}

// The text comes in by value, so the shared analysis table keeps its points while the copy is
// changed, as "0.5" to "0,5".
std::string withcomma(std::string text)
{
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// The fixture for tests that need one program only. Tests that run a table through OK or Apply
// build a freshapp for each row instead, because flags, buttons and messages would carry over from
// row to row.
class OptionsTest : public WorkflowTest {
protected:
    frmOptions& d = app.options;

    void TearDown() override
    {
        // A test may end with the decimal comma pinned, even by a failed ASSERT, so the default
        // goes back here before the next test reads or writes a number.
        setnumlocale({});
        WorkflowTest::TearDown();
    }

    // Compares the whole list, so a missing, extra or misplaced message fails, and an empty list
    // asserts silence. Messages pile up in svc, so the caller clears them before the action it
    // wants to judge.
    void expectdialogmessages(const std::vector<std::string>& texts)
    {
        std::vector<std::string> got;
        for (const msgrecord& r : svc.messages) {
            got.push_back(r.text);
            EXPECT_EQ(r.icon, msgicon::none) << r.text;
            EXPECT_EQ(r.title, "Tidewell") << r.text;
        }
        EXPECT_EQ(got, texts);
    }
};

// A program of its own for each case of a table, with the Options dialog open.
struct freshapp {
    // Declared before app so that it is built first and destroyed last, since the program reports
    // to it for as long as it lives.
    recordingservices svc;
    std::unique_ptr<testapp> app;
    explicit freshapp(eqn eq = eqn::lang)
    {
        // The row before may have pinned the comma, so loading starts from the default. A row that
        // wants its own locale must therefore pin it after building the freshapp.
        setnumlocale({});
        app = std::make_unique<testapp>(svc);
        app->mainform.load();
        // The three comparisons against one value leave exactly one flag set, whatever the design
        // selection was. They run before the menu click so that the dialog opens with the equation
        // already in force.
        app->ionic.islang = eq == eqn::lang;
        app->ionic.islewis = eq == eqn::lewis;
        app->ionic.isrus = eq == eqn::rus;
        app->mainform.mnuoptionoptions().click();
    }
    frmOptions& d() { return app->options; }
    frmMain& m() { return app->mainform; }
};

// ---- typing checks ---------------------------------------------------------------------------

struct typingcase {
    const char* name;
    const char* box;
    const char* typed;
    // One entry for each step, so the list must be as long as the typed text, or hold a single
    // entry for a pasted one.
    std::vector<std::string> perkey; // the message each keystroke raises, "" for none
    const char* finaltext;
    bool pasted = false; // the whole text arrives at once, with one entry in perkey
    bool comma = false;  // typed in a locale with a decimal comma
};

TEST_F(OptionsTest, SweepBoxesCheckEveryKeystrokeAndEmptyWhatTheyRefuse)
{
    // A check runs on the text as it stands after each key, so unfinished numbers must get
    // through. For 0.05 the box holds 0, 0. and 0.0, which pass as zero, and only 0.05 falls below
    // 0.1, raises the range message and empties the box. A lone decimal separator passes in the
    // increment box but not in the initial pH box, and which character counts as the separator
    // depends on the locale.
    const typingcase cases[] = {
        {"IncrementPointAndZeroPointPassOnTheWay", "txtincrementph", "0.05", {"", "", "", incrementrange}, ""},
        {"IncrementLonePointPassesThenHalf", "txtincrementph", ".5", {"", ""}, ".5"},
        {"IncrementTwoPassesTwoAndAHalfDoesNot", "txtincrementph", "2.5", {"", "", incrementrange}, ""},
        {"IncrementTenthIsTheLowerBound", "txtincrementph", "0.1", {"", "", ""}, "0.1"},
        {"IncrementZeroPasses", "txtincrementph", "0", {""}, "0"},
        {"IncrementPastedNegativePasses", "txtincrementph", "-0.05", {""}, "-0.05", true},
        {"IncrementTypedMinusIsNotYetANumber", "txtincrementph", "-", {notpositive}, ""},
        {"IncrementLetterIsNotANumber", "txtincrementph", "x", {notpositive}, ""},
        {"IncrementLoneCommaIsNotANumber", "txtincrementph", ",", {notpositive}, ""},
        {"StartZeroIsRefusedAtOnce", "txtinitialph", "0", {startrange}, ""},
        {"StartFifteenIsRefusedAtTheSecondDigit", "txtinitialph", "15", {"", startrange}, ""},
        {"StartFourteenIsTheUpperBound", "txtinitialph", "14", {"", ""}, "14"},
        {"StartLonePointIsNotANumber", "txtinitialph", ".", {notpositive}, ""},
        {"StepOnePointPassesAsOne", "txtstep", "1.", {"", ""}, "1."},
        {"StepOneAndAHalfIsNotWhole", "txtstep", "1.5", {"", "", notinteger}, ""},
        {"Step141IsRefusedAtTheThirdDigit", "txtstep", "141", {"", "", steprange}, ""},
        {"Step140IsTheUpperBound", "txtstep", "140", {"", "", ""}, "140"},
        {"StepZeroIsOutOfRange", "txtstep", "0", {steprange}, ""},
        {"StepMinusIsNotANumber", "txtstep", "-", {notpositive}, ""},
        {"CommaIncrementCommaAndZeroCommaPassOnTheWay",
         "txtincrementph",
         "0,05",
         {"", "", "", incrementrange},
         "",
         false,
         true},
        {"CommaIncrementLoneCommaPassesThenHalf", "txtincrementph", ",5", {"", ""}, ",5", false, true},
        {"CommaIncrementLonePointIsNotANumber", "txtincrementph", ".", {notpositive}, "", false, true},
        {"CommaStartLoneCommaIsNotANumber", "txtinitialph", ",", {notpositive}, "", false, true},
        {"CommaStepOneCommaPassesAsOne", "txtstep", "1,", {"", ""}, "1,", false, true},
        {"CommaStepOneCommaFiveIsNotWhole", "txtstep", "1,5", {"", "", notinteger}, "", false, true},
    };
    for (const typingcase& c : cases) {
        SCOPED_TRACE(c.name);
        pinlocale(c.comma);
        textbox& box = d.ctl<textbox>(c.box);
        // The rows share one dialog, so the text of the row before is removed first. The messages
        // are cleared after this, at the start of every step, so nothing raised here counts.
        box.settext("");
        const std::string typed = c.typed;
        // Guards the loop below, which indexes the typed text by the length of perkey.
        ASSERT_EQ(c.pasted ? 1 : typed.size(), c.perkey.size());
        for (size_t i = 0; i < c.perkey.size(); ++i) {
            // Clearing before every key ties a message to the very keystroke that raised it: for
            // 15 the 1 must be silent and the 5 must raise the range message.
            svc.messages.clear();
            // Pasting is the way to get a negative increment in, because a typed minus is refused
            // on its own before a digit can follow.
            if (c.pasted)
                box.settext(typed);
            else
                key(box, typed[i]);
            // An empty entry becomes an empty list, not a list holding one empty text, so it means
            // that no message came at all.
            expectdialogmessages(c.perkey[i].empty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{c.perkey[i]});
        }
        // In the table a refusal comes only with the last key, so a refused row ends with an empty
        // box and a passing row with the text as typed.
        EXPECT_EQ(box.text(), c.finaltext);
    }
}

// ---- the sweep check of OK -------------------------------------------------------------------

struct sweepcase {
    const char* name;
    bool sweep;
    const char* start;
    const char* increment;
    const char* steps;
    std::string message; // "" for none
    // Emptied only when a smaller number of steps would do; the other refusals and the passing
    // sweeps leave the box as it was.
    const char* stepsafter;
    // The start is stored before the increment is read, so a refused sweep can still leave its
    // start value here.
    double initialph; // unset when the check does not store it
    bool comma = false;
};

TEST_F(OptionsTest, OkChecksThatTheSweepByRepeatedAdditionStaysAtOrBelowPh14)
{
    // The limit is tested by adding the increment step by step. From 7 by 0.5, addition 14 gives
    // exactly 14 and passes, while addition 15 gives 14.5, so 20 steps are refused with 14 as the
    // better number. Rounding counts too: 2 plus thirty times 0.4 is 14 on paper, but the repeated
    // sum ends just above it, so 29 is offered. From 14 by 0.1 the first addition is already too
    // high, so there is no number to offer and the step box is kept.
    const sweepcase cases[] = {
        {"Step15ReachesFourteenAndAHalf", true, "7", "0.5", "20", "Step numbers must be less than 20 , 14 is better.",
         "", 7},
        {"FirstStepAboveFourteenKeepsTheStepBox", true, "14", "0.1", "1", firstabove14, "1", 14},
        {"EndingExactlyOnFourteenPasses", true, "7", "0.5", "14", "", "14", 7},
        {"ThirtiethAdditionOfPointFourLandsJustAbove", true, "2", "0.4", "30",
         "Step numbers must be less than 30 , 29 is better.", "", 2},
        {"TenAdditionsOfATenthEndJustBelow", true, "13", "0.1", "10", "", "10", 13},
        {"ZeroIncrementNeverRises", true, "7", "0", "140", "", "140", 7},
        {"NegativeIncrementFalls", true, "7", "-1", "140", "", "140", 7},
        {"LonePointIncrementIsRefusedWithTheDialogOpen", true, "7", ".", "5", notpositive, "5", 7},
        {"EmptyBoxStopsBeforeAnyValueIsRead", true, "7", "", "5", sweepmissing, "5", unset},
        {"SweepOffChecksNothing", false, "14", "0.1", "1", "", "1", unset},
        {"CommaEndingExactlyOnFourteenPasses", true, "7", "0,5", "14", "", "14", 7, true},
        {"CommaStep15ReachesFourteenAndAHalf", true, "7", "0,5", "20",
         "Step numbers must be less than 20 , 14 is better.", "", 7, true},
        {"CommaLoneCommaIncrementIsRefusedWithTheDialogOpen", true, "7", ",", "5", notpositive, "5", 7, true},
    };
    for (const sweepcase& c : cases) {
        SCOPED_TRACE(c.name);
        freshapp f;
        // Must follow the freshapp, whose constructor sets the default locale, and come before the
        // boxes are filled with comma numbers.
        pinlocale(c.comma);
        frmMain& m = f.m();
        for (const auto& [n, text] : analysis)
            m.ctl<textbox>(n).settext(c.comma ? withcomma(text) : text);
        // Larson-Skold keeps Read Data off, so only a sweep that passes can turn it on.
        f.d().chklr().setvalue(1);
        // The boxes are filled with the sweep on, and the switch takes the row's value afterwards.
        // The row with the sweep off thus holds 14, 0.1 and 1, which would be refused if the check
        // ran.
        f.d().chkphsweep().setvalue(1);
        f.d().txtinitialph().settext(c.start);
        f.d().txtincrementph().settext(c.increment);
        f.d().txtstep().settext(c.steps);
        f.d().chkphsweep().setvalue(c.sweep ? 1 : 0);
        // The rows use only texts that the typing checks let through, such as a lone point or a
        // pasted -1, so a message found later can only come from OK.
        ASSERT_TRUE(f.svc.messages.empty()) << f.svc.messages.front().text;
        // The marker shows whether OK stored a start value: it survives when a box is empty and is
        // replaced once the start has been read.
        m.eng.initialph = unset;
        // Turned on by hand so that both outcomes can be told apart: a passing OK must turn them
        // off and a refused one must leave them on.
        for (const char* n : {"cmdcalc", "cmdaccuracy", "cmdclear", "cmdshow"})
            m.get(n).setenabled(true);
        m.tbToolBar().setbuttonenabled(9, true);

        // A lone separator is no number, yet it must end in a message and not in an exception that
        // leaves the click.
        EXPECT_NO_THROW(f.d().cmdOK().click());

        // True for the row with the sweep off as well, since OK then has nothing to refuse and
        // closes the dialog.
        const bool passed = c.message.empty();
        if (passed) {
            EXPECT_TRUE(f.svc.messages.empty()) << f.svc.messages.front().text;
        } else {
            ASSERT_EQ(f.svc.messages.size(), 1u);
            EXPECT_EQ(f.svc.messages[0].text, c.message);
            EXPECT_EQ(f.svc.messages[0].icon, msgicon::none);
            EXPECT_EQ(f.svc.messages[0].title, "Tidewell");
        }
        EXPECT_EQ(f.d().visible(), !passed) << "a refused sweep keeps the dialog open";
        EXPECT_EQ(f.d().txtstep().text(), c.stepsafter);
        EXPECT_EQ(m.eng.initialph, c.initialph);
        // Passing is not enough: with the sweep off Larson-Skold holds the button back, and with a
        // refused sweep OK stops before it gets this far.
        EXPECT_EQ(m.cmdread().enabled(), passed && c.sweep) << "Read Data";
        EXPECT_TRUE(f.d().islr) << "the flags are stored before the sweep is checked";
        for (const char* n : {"cmdcalc", "cmdaccuracy", "cmdclear", "cmdshow"})
            EXPECT_EQ(m.get(n).enabled(), !passed) << n;
        // Only a sweep that passes turns this button off; a refusal or a switched-off sweep leaves
        // it as set above.
        EXPECT_EQ(m.tbToolBar().button(9).enabled, !(passed && c.sweep)) << "Graph";
    }
}

// ---- OK and Apply on the main window ---------------------------------------------------------

enum class readstate { off, on, unchanged };

struct resultcase {
    const char* name;
    eqn eq;
    bool lr;
    bool sweep; // on with 7 / 0.5 / 10, which passes
    bool tdsfilled;
    // For unchanged, the result is compared with the state the button had before the click.
    readstate expected;
    bool anionsopen; // frmanions, txtcl, txtso4, lblcl, lblso4 enabled afterwards (Langelier, Russell)
    bool anionsemptied;
};

TEST_F(OptionsTest, OkAndApplyLeaveReadDataAsTheEquationAndLarsonSkoldRequire)
{
    using eq = eqn;
    // A valid sweep turns Read Data on under all three equations, even where Larson-Skold alone
    // would keep it off. Without a sweep, Lewis and plain Russell leave the button alone, and
    // plain Langelier turns it on only if the dissolved solids are filled in with the rest. Plain
    // Langelier also empties the two anion boxes, while plain Russell shuts them and keeps their
    // texts.
    const resultcase cases[] = {
        {"LangelierLrWaitsForTheAnions", eq::lang, true, false, true, readstate::off, true, false},
        {"LangelierPlainWithTheFiveBoxesFilled", eq::lang, false, false, true, readstate::on, false, true},
        {"LangelierPlainWithoutDissolvedSolids", eq::lang, false, false, false, readstate::off, false, true},
        {"RussellLrWaitsForTheAnions", eq::rus, true, false, true, readstate::off, true, false},
        {"RussellPlainLeavesReadAlone", eq::rus, false, false, true, readstate::unchanged, false, false},
        {"LewisLeavesReadAlone", eq::lewis, true, false, true, readstate::unchanged, false, false},
        {"LangelierLrWithAValidSweep", eq::lang, true, true, true, readstate::on, true, false},
        {"RussellLrWithAValidSweep", eq::rus, true, true, true, readstate::on, true, false},
        {"LewisWithAValidSweep", eq::lewis, false, true, true, readstate::on, false, false},
    };
    for (const resultcase& c : cases) {
        for (const bool apply : {false, true}) {
            // Both starting states are needed, because from a single one a button that is left
            // alone could not be told from one that is set to that same state. With OK and Apply
            // this makes 9 x 2 x 2 = 36 programs.
            for (const bool readbefore : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (apply ? " by Apply" : " by OK") + ", Read Data " +
                             (readbefore ? "on" : "off") + " before");
                freshapp f(c.eq);
                frmMain& m = f.m();
                // Skips just the dissolved solids box when the row wants it empty.
                for (const auto& [n, text] : analysis)
                    if (c.tdsfilled || std::string(n) != "txttds")
                        m.ctl<textbox>(n).settext(text);
                // Written after the analysis so that the texts are known here and their loss or
                // survival can be checked at the end.
                m.txtso4().settext("30");
                m.txtcl().settext("20");
                // Read before the click, because under Lewis the frame must merely stay as it was,
                // whichever state that is.
                const bool anionsbefore = m.frmanions().enabled();
                f.d().chklr().setvalue(c.lr ? 1 : 0);
                // The sweep runs from 7 to 7 + 10 x 0.5 = 12, below the limit, so it raises no
                // message and does not stop OK or Apply.
                if (c.sweep) {
                    f.d().chkphsweep().setvalue(1);
                    f.d().txtinitialph().settext("7");
                    f.d().txtincrementph().settext("0.5");
                    f.d().txtstep().settext("10");
                }
                // The starting state is set after the boxes have been filled, so that filling them
                // cannot alter what the click meets.
                m.setstate("Waiting");
                m.cmdread().setenabled(readbefore);
                for (const char* n : {"cmdcalc", "cmdaccuracy", "cmdclear", "cmdshow"})
                    m.get(n).setenabled(true);
                m.tbToolBar().setbuttonenabled(9, true);

                (apply ? f.d().cmdApply() : f.d().cmdOK()).click();

                EXPECT_TRUE(f.svc.messages.empty()) << f.svc.messages.front().text;
                EXPECT_EQ(f.d().visible(), apply) << "only OK hides";
                EXPECT_TRUE(f.d().loaded());
                EXPECT_EQ(f.d().islr, c.lr);
                // Plain Russell with the button on before expects it on, and with it off expects
                // it off; an on or off row ignores the state before.
                const bool expected = c.expected == readstate::unchanged ? readbefore : c.expected == readstate::on;
                EXPECT_EQ(m.cmdread().enabled(), expected) << "Read Data";
                for (const char* n : {"cmdcalc", "cmdaccuracy", "cmdclear", "cmdshow"})
                    EXPECT_FALSE(m.get(n).enabled()) << n;
                EXPECT_EQ(m.tbToolBar().button(9).enabled, !c.sweep) << "Graph";
                EXPECT_EQ(m.state(), "Waiting") << "OK and Apply write no state text";
                if (c.eq == eq::lewis) {
                    EXPECT_EQ(m.frmanions().enabled(), anionsbefore);
                } else {
                    // The frame, its boxes and its labels open and shut together, so one left
                    // behind fails under its own name.
                    for (const char* n : {"frmanions", "txtcl", "txtso4", "lblcl", "lblso4"})
                        EXPECT_EQ(m.get(n).enabled(), c.anionsopen) << n;
                    // The colour is yellow whether the boxes are open or shut, so it does not tell
                    // the two apart.
                    EXPECT_EQ(m.txtcl().backcolor(), colyellow);
                    EXPECT_EQ(m.txtso4().backcolor(), colyellow);
                }
                EXPECT_EQ(m.txtso4().text(), c.anionsemptied ? "" : "30");
                EXPECT_EQ(m.txtcl().text(), c.anionsemptied ? "" : "20");
            }
        }
    }
}

TEST_F(OptionsTest, EachIndexFlagFollowsItsOwnBox)
{
    struct flagcase {
        const char* box;
        // A pointer to member lets the table pair a box name with a flag, to be read from the
        // dialog as d.*flag.
        bool frmOptions::*flag;
    };
    const flagcase cases[] = {
        {"chkli", &frmOptions::isli}, {"chkri", &frmOptions::isri},   {"chkpor", &frmOptions::ispor},
        {"chklr", &frmOptions::islr}, {"chkdfi", &frmOptions::isdfi}, {"chkai", &frmOptions::isai},
        {"chkme", &frmOptions::isme}, {"chksl", &frmOptions::issl},
    };
    m.mnuoptionoptions().click();
    // One box is ticked in each round and all eight flags are read, so a flag wired to the wrong
    // box shows up. A flag set in one round must also be cleared in the next. Apply keeps the
    // dialog open, so one program serves all rounds.
    for (const flagcase& ticked : cases) {
        SCOPED_TRACE(ticked.box);
        // The loop variables are references into the table, so equal addresses mean the same row.
        for (const flagcase& c : cases)
            d.ctl<checkbox>(c.box).setvalue(&c == &ticked ? 1 : 0);
        d.cmdApply().click();
        for (const flagcase& c : cases)
            EXPECT_EQ(d.*c.flag, &c == &ticked) << c.box;
    }
}

TEST_F(OptionsTest, OkHidesAndTheNextOpeningShowsWhatTheDialogHeld)
{
    m.mnuoptionoptions().click();
    d.chkphsweep().setvalue(1);
    d.txtinitialph().settext("6");
    // Eight steps of 0.5 from 6 end at 10, so the sweep passes and OK really hides the dialog.
    d.txtincrementph().settext("0.5");
    d.txtstep().settext("8");
    d.chkme().setvalue(1);
    d.cmdOK().click();
    ASSERT_FALSE(d.visible());

    m.mnuoptionoptions().click();

    EXPECT_TRUE(d.visible());
    EXPECT_FALSE(d.modal());
    EXPECT_EQ(d.modalowner(), nullptr);
    EXPECT_EQ(d.chkphsweep().value(), 1);
    EXPECT_EQ(d.txtstep().text(), "8");
    EXPECT_EQ(d.chkme().value(), 1);
    EXPECT_TRUE(svc.messages.empty());
}

TEST_F(OptionsTest, CancelDiscardsTheControlsButKeepsTheAppliedFlags)
{
    m.mnuoptionoptions().click();
    d.chklr().setvalue(1);
    d.chkphsweep().setvalue(1);
    // The start and increment boxes are not filled here. The test still works if Apply refuses the
    // sweep, because the flags are stored before the sweep is checked.
    d.txtstep().settext("5");
    d.cmdApply().click();
    ASSERT_TRUE(d.islr);

    d.cmdCancel().click();

    // Asked before any control is read, since the reads below bring the controls back.
    EXPECT_FALSE(d.loaded());
    EXPECT_TRUE(d.islr);
    EXPECT_EQ(d.chklr().value(), 0) << "the controls come back with their design values";
    EXPECT_FALSE(d.visible());
    EXPECT_FALSE(d.sweepon());
    EXPECT_EQ(d.txtstep().text(), "");
}

// ---- the sweep switch and the tab pages ------------------------------------------------------

TEST_F(OptionsTest, SweepSwitchOpensAndShutsTheTenSweepControlsKeepingTheTexts)
{
    const char* ten[] = {"frasweep", "txtinitialph", "txtincrementph", "txtstep", "lblini",
                         "lblnum",   "lblstep",      "lblini2",        "lblnum2", "lblstep2"};
    m.mnuoptionoptions().click();
    // Written before the switch is first touched, so the text has to survive both opening and
    // shutting.
    d.txtstep().settext("12");
    // The second 1 shows that the controls open again after they have been shut.
    for (const int value : {1, 0, 1}) {
        SCOPED_TRACE(value);
        d.chkphsweep().setvalue(value);
        for (const char* n : ten)
            EXPECT_EQ(d.get(n).enabled(), value == 1) << n;
        EXPECT_EQ(d.txtstep().usable(), value == 1);
        EXPECT_EQ(d.txtstep().text(), "12");
    }
}

struct keycase {
    const char* name;
    // Tab numbers start at 1, here and in the expected result.
    int from;
    int key, shift;
    int to;
};

TEST_F(OptionsTest, CtrlTabAndCtrlShiftTabTurnThePagesRoundAndOtherKeysDoNot)
{
    using keys::tab, keys::withctrl, keys::withshift, keys::withalt;
    // With two tabs, forwards and backwards both lead to the other page, and the wrapping rows
    // leave from the end tab in their direction. Ctrl is what turns the page; Shift only chooses
    // the direction and Alt changes nothing.
    const keycase cases[] = {
        {"CtrlTabOnTheFirst", 1, tab, withctrl, 2},
        {"CtrlTabOnTheSecondWraps", 2, tab, withctrl, 1},
        {"CtrlShiftTabOnTheFirstWraps", 1, tab, withctrl | withshift, 2},
        {"CtrlShiftTabOnTheSecond", 2, tab, withctrl | withshift, 1},
        {"CtrlAltTabIgnoresAlt", 1, tab, withctrl | withalt, 2},
        {"TabAlone", 1, tab, 0, 1},
        {"ShiftTab", 2, tab, withshift, 2},
        {"CtrlWithAnotherKey", 1, keys::enter, withctrl, 1},
        {"AltTab", 1, tab, withalt, 1},
    };
    m.mnuoptionoptions().click();
    for (const keycase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set afresh for each row, so a row does not depend on where the one before it ended.
        d.tbsOptions().setselected(c.from);
        d.keydown(c.key, c.shift);
        EXPECT_EQ(d.tbsOptions().selected(), c.to);
    }
}

TEST_F(OptionsTest, SelectedTabBringsItsPageToThePagePlaceAndSendsTheOtherAway)
{
    m.mnuoptionoptions().click();
    ASSERT_EQ(d.tbsOptions().selected(), 1);
    EXPECT_EQ(d.picoptions0().left(), 360) << "design places until a tab is chosen";
    // The first Ctrl+Tab goes from 1 to 2 and the second wraps back to 1, so each page is checked
    // once as the shown one and once as the one sent away.
    for (const int tab : {2, 1}) {
        SCOPED_TRACE(tab);
        d.keydown(keys::tab, keys::withctrl);
        ASSERT_EQ(d.tbsOptions().selected(), tab);
        frame& shown = tab == 1 ? d.picoptions0() : d.picoptions1();
        frame& away = tab == 1 ? d.picoptions1() : d.picoptions0();
        EXPECT_EQ(shown.left(), 120);
        EXPECT_EQ(shown.top(), 480);
        EXPECT_EQ(shown.width(), 4965);
        EXPECT_EQ(shown.height(), 3180);
        EXPECT_TRUE(shown.enabled());
        // The hidden page is moved far to the left and disabled as well, so its controls can be
        // neither seen nor used.
        EXPECT_EQ(away.left(), -20000);
        EXPECT_FALSE(away.enabled());
    }
    // The loop ended on tab 1, so the page holding this box is the disabled one.
    EXPECT_FALSE(d.chkphsweep().usable()) << "the sweep page is out of reach behind the index page";
}

// ---- where the dialog opens ------------------------------------------------------------------

TEST_F(OptionsTest, CompactScreenPutsTheDialogBackAtEveryOpeningOtherScreensLeaveIt)
{
    for (const bool compact : {true, false}) {
        SCOPED_TRACE(compact ? "800 x 600" : "1024 x 768");
        if (compact)
            svc.setscreen(800, 600);
        else
            svc.setscreen(1024, 768);
        // The first opening ends with OK, which keeps the window, and the second with Cancel,
        // which unloads it, so the next screen starts with a newly built dialog.
        for (int opening = 0; opening < 2; ++opening) {
            // Loaded ahead of the menu click so that there is a window to move before it is shown.
            d.load();
            d.placed(777, 555, d.width(), d.height()); // where the user left it
            m.mnuoptionoptions().click();
            EXPECT_TRUE(d.visible());
            // On the small screen the fixed place wins over 777 and 555 each time, also when the
            // window was only hidden.
            EXPECT_EQ(d.left(), compact ? 2500 : 777);
            EXPECT_EQ(d.top(), compact ? 1500 : 555);
            if (opening == 0)
                d.cmdOK().click();
            else
                d.cmdCancel().click();
        }
    }
}

} // namespace
