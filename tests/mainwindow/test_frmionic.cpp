// The ionic-strength equation dialog: the entry layout each equation gives the main window, the
// Read Data gate and state text its OK writes, the change handling its emptying raises, and the
// dialog's lifecycle (modeless, OK keeps the selection, Cancel discards it but not the flags).
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "test_workflow_fixture.h"

namespace {

using namespace workflowtest;

// option() turns a value into the dialog's button and the layout test compares it with the three
// flags. Where a trace prints the bare number, 0 is Lewis, 1 is Langelier and 2 is Russell.
enum class eq { lewis, lang, rus };

// Every analysis box holds a number, so that what OK keeps and what it empties both show.
const boxtexts allboxes = {{"txtt", "25"},    {"txtph", "7.5"},  {"txtalk", "100"},  {"txtca", "40"}, {"txttds", "500"},
                           {"txtec", "80"},   {"txtso4", "48"},  {"txtcl", "35"},    {"txtf", "0.5"}, {"txtno3", "6"},
                           {"txtno2", "0.1"}, {"txtco3", "2"},   {"txthco3", "120"}, {"txtmg", "12"}, {"txtal", "0.1"},
                           {"txtfe", "0.2"},  {"txtmn", "0.05"}, {"txtzn", "0.3"},   {"txtna", "23"}, {"txtk", "3.9"}};

using names = std::initializer_list<const char*>;

// These four lists, with txttds and txtec checked on their own, split the twenty boxes of allboxes
// without overlap: 10 + 2 + 2 + 4 + 2 = 20. A box added to allboxes needs a place in one of them,
// or the layout test will not look at it.
constexpr names otherions = {"txtal", "txtfe", "txtmn", "txtzn", "txtmg", "txtf", "txtna", "txtno3", "txtno2", "txtk"};
// Apart from the other ions because they stay open in two ways: under Lewis, or under Langelier
// and Russell when Larson-Skold is applied.
constexpr names anions = {"txtso4", "txtcl"};
// Open under Lewis like the other ions, but expected green there where those are yellow, hence a
// list of their own.
constexpr names carbonates = {"txtco3", "txthco3"};
// Expected enabled, cyan and with their text kept under each of the three equations, so the case
// table has no field for them.
constexpr names always = {"txtt", "txtph", "txtalk", "txtca"};

// Gives the text that a kept box must still show. A name missing from allboxes yields an empty
// string, which would make a kept box look as if it should have been emptied.
std::string typed(const char* box)
{
    for (const auto& [n, text] : allboxes)
        if (std::string(n) == box)
            return text;
    return {};
}

// Swaps the three-letter prefix, so "txtso4" gives "lblso4". The name must have at least three
// characters, since substr throws when the start lies past the end.
std::string labelof(const char* box)
{
    return "lbl" + std::string(box).substr(3);
}

class IonicTest : public WorkflowTest {
protected:
    // Stays valid across Cancel: the dialog object belongs to app, and discarding it only makes
    // loaded() false until it is next used.
    frmionic& d = app.ionic;

    optionbutton& option(eq e)
    {
        // Langelier goes through default, so each path returns a button.
        switch (e) {
        case eq::lewis: return d.optlewis();
        case eq::rus: return d.optrus();
        default: return d.optlang();
        }
    }
    // The user's way: Setting > ionic strength equations, a choice, OK.
    void apply(eq e)
    {
        // The menu comes first because a discarded dialog is rebuilt with its design selection on
        // opening; the choice is then made on the dialog that OK will read.
        m.mnusettingis().click();
        option(e).setvalue(true);
        d.cmdok().click();
    }
    // What a Read Data and a calculation under an earlier equation leave on the commands and
    // the accuracy panel.
    void afteranalysis()
    {
        // Sets the controls directly, with no reading or calculation behind them. Call it after
        // typing, because the boxes' own change handling can shut these commands again.
        for (const char* n : {"cmdcalc", "cmdshow", "cmdclear", "cmdaccuracy", "fraaccuracy", "lblsumca", "lblsuman",
                              "lbldiff", "txtsumca", "txtsuman", "txtdiff"})
            m.get(n).setenabled(true);
        m.cmdaccuracy().setbackcolor(colgreen);
        // A balanced pair, 4 against 4 with difference 0. What matters to the tests is that the
        // boxes are not empty, so that clearing them shows.
        m.txtsumca().settext("4");
        m.txtsuman().settext("4");
        m.txtdiff().settext("0");
    }
};

// What one box must look like after OK. The label is checked against the same enabled value.
struct look {
    bool enabled;
    bool kept; // text as typed, else empty
    colour back;
};

// One row per equation and Larson-Skold setting: the inputs first, then the expected looks of the
// five box groups, the two frames and the two commands.
struct layoutcase {
    const char* name;
    eq choice;
    bool islr; // Larson-Skold applied in the Options dialog
    look ions, so4cl, carb, tds, ec;
    bool anionsframe, tdsframe;
    // Calculate is switched on before OK, so true for calc means that OK left it alone and false
    // means that something shut it.
    bool read, calc;
};

// Enabled and kept go together: in these layouts an open box keeps its text and a shut one is
// emptied, so the colour is all that a row has to add.
constexpr look yes(colour c)
{
    return {true, true, c};
}
constexpr look no(colour c)
{
    return {false, false, c};
}

// Read Data under Langelier ends disabled here only because the conductivity box held text: its
// emptying, after the gate, runs that box's own check for an empty required box.
const layoutcase layoutcases[] = {
    {"LewisAndRandall", eq::lewis, false, yes(colyellow), yes(colyellow), yes(colgreen), no(colcyan), no(collightblue),
     true, false, true, false},
    {"LewisAndRandallIgnoresLarsonSkold", eq::lewis, true, yes(colyellow), yes(colyellow), yes(colgreen), no(colcyan),
     no(collightblue), true, false, true, false},
    {"Langelier", eq::lang, false, no(collightblue), no(collightblue), no(collightblue), yes(colcyan), no(collightblue),
     false, true, false, true},
    {"LangelierWithLarsonSkold", eq::lang, true, no(collightblue), yes(colyellow), no(collightblue), yes(colcyan),
     no(collightblue), true, true, false, true},
    {"Russell", eq::rus, false, no(collightblue), no(collightblue), no(collightblue), no(collightblue), yes(colcyan),
     false, true, true, false},
    {"RussellWithLarsonSkold", eq::rus, true, no(collightblue), yes(colyellow), no(collightblue), no(collightblue),
     yes(colcyan), true, true, true, false},
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// layoutcase; without it a failure would print the raw bytes of the row.
void PrintTo(const layoutcase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture already descends from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class IonicLayoutTest : public IonicTest, public ::testing::WithParamInterface<layoutcase> {};

TEST_P(IonicLayoutTest, OkLaysOutTheEntryForTheEquation)
{
    const layoutcase& c = GetParam();
    // The order matters: typing comes first, since its change handling could undo what
    // afteranalysis() sets, and both come before OK so that there is something to empty and to
    // shut.
    enter(allboxes);
    afteranalysis();
    // Written straight to the applied flag, leaving the Options dialog out of this test.
    app.options.islr = c.islr;

    apply(c.choice);

    // Checks one group against one look. For so4cl under plain Langelier, txtso4 must be disabled
    // with lblso4, hold "" instead of "48" and be light blue; with Larson-Skold applied it keeps
    // "48" and is yellow.
    auto expectboxes = [&](names boxes, look l, const char* group) {
        for (const char* b : boxes) {
            SCOPED_TRACE(std::string(group) + " " + b);
            EXPECT_EQ(m.get(b).enabled(), l.enabled);
            EXPECT_EQ(m.get(labelof(b)).enabled(), l.enabled) << "the label follows its box";
            EXPECT_EQ(m.ctl<textbox>(b).text(), l.kept ? typed(b) : "");
            EXPECT_EQ(m.get(b).backcolor(), l.back);
        }
    };
    expectboxes(otherions, c.ions, "ions");
    expectboxes(anions, c.so4cl, "anions");
    expectboxes(carbonates, c.carb, "carbonates");
    expectboxes({"txttds"}, c.tds, "tds");
    expectboxes({"txtec"}, c.ec, "ec");
    expectboxes(always, yes(colcyan), "always needed");

    // No field in the table: the cations frame is expected open under each equation, while the
    // other two frames vary.
    EXPECT_TRUE(m.frmcations().enabled());
    EXPECT_EQ(m.frmanions().enabled(), c.anionsframe);
    EXPECT_EQ(m.fratdsec().enabled(), c.tdsframe);

    // The state text is the same in all six rows, even under Langelier where the Read Data button
    // ends disabled. Text and button are therefore checked separately.
    EXPECT_EQ(m.state(), streadytoread);
    EXPECT_EQ(m.cmdread().enabled(), c.read);
    EXPECT_EQ(m.cmdcalc().enabled(), c.calc);
    EXPECT_FALSE(m.cmdshow().enabled());
    EXPECT_FALSE(m.cmdclear().enabled());

    // afteranalysis() had opened, filled and coloured these, so the checks show that OK takes the
    // old balance away whichever equation is chosen.
    for (const char* n :
         {"fraaccuracy", "lblsumca", "lblsuman", "lbldiff", "txtsumca", "txtsuman", "txtdiff", "cmdaccuracy"})
        EXPECT_FALSE(m.get(n).enabled()) << n;
    for (textbox* b : {&m.txtsumca(), &m.txtsuman(), &m.txtdiff()})
        EXPECT_EQ(b->text(), "") << b->name();
    EXPECT_EQ(m.cmdaccuracy().backcolor(), colbuttonface);

    // The three comparisons together require exactly one flag to be set, so a flag left over from
    // the earlier equation fails the test.
    EXPECT_EQ(d.islewis, c.choice == eq::lewis);
    EXPECT_EQ(d.islang, c.choice == eq::lang);
    EXPECT_EQ(d.isrus, c.choice == eq::rus);
    EXPECT_FALSE(d.visible());
    EXPECT_TRUE(d.loaded()) << "OK hides, keeping the window";
}

// The row's name becomes part of the test's name, so it must be unique within the table and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(equations, IonicLayoutTest, ::testing::ValuesIn(layoutcases),
                         [](const auto& info) { return std::string(info.param.name); });

// One row of typed boxes with the state text and Read Data setting expected after OK. No old
// analysis is set up here, so the gate is seen by itself.
struct gatecase {
    const char* name;
    eq choice;
    bool islr;
    std::string before; // state text before OK; empty: as the typing left it
    boxtexts boxes;
    std::string state;
    bool read;
};

// The rows pair up to show how the equations differ. T, pH, Alk and Ca are enough for Lewis, while
// Langelier with the same four writes the entering text. Lewis with calcium missing writes no
// state at all: an earlier streadytocalc stays, though Read Data is off.
const gatecase gatecases[] = {
    {"LewisWithTheFourFilled",
     eq::lewis,
     false,
     "",
     {{"txtt", "25"}, {"txtph", "7.5"}, {"txtalk", "100"}, {"txtca", "40"}},
     streadytoread,
     true},
    {"LewisWithoutCalciumLeavesTheState",
     eq::lewis,
     false,
     "",
     {{"txtt", "25"}, {"txtph", "7.5"}, {"txtalk", "100"}},
     stentering,
     false},
    {"LewisWithoutCalciumLeavesAnEarlierStateToo",
     eq::lewis,
     false,
     streadytocalc,
     {{"txtt", "25"}, {"txtph", "7.5"}, {"txtalk", "100"}},
     streadytocalc,
     false},
    {"LangelierWithTheFiveFilled", eq::lang, false, "", analysis, streadytoread, true},
    {"LangelierWithoutSolidsWritesEntering",
     eq::lang,
     false,
     streadytocalc,
     {{"txtt", "25"}, {"txtph", "7.5"}, {"txtalk", "100"}, {"txtca", "40"}},
     stentering,
     false},
    {"LangelierLarsonSkoldNeedsNoSulphateOrChloride", eq::lang, true, "", analysis, streadytoread, true},
    {"RussellWithTheFiveFilled",
     eq::rus,
     false,
     "",
     {{"txtt", "25"}, {"txtph", "7.5"}, {"txtalk", "100"}, {"txtca", "40"}, {"txtec", "80"}},
     streadytoread,
     true},
    {"RussellWithoutConductivityWritesEntering", eq::rus, false, "", analysis, stentering, false},
    {"RussellLarsonSkoldNeedsNoSulphateOrChloride",
     eq::rus,
     true,
     "",
     {{"txtt", "25"}, {"txtph", "7.5"}, {"txtalk", "100"}, {"txtca", "40"}, {"txtec", "80"}},
     streadytoread,
     true},
};

void PrintTo(const gatecase& c, std::ostream* os)
{
    *os << c.name;
}

class IonicGateTest : public IonicTest, public ::testing::WithParamInterface<gatecase> {};

TEST_P(IonicGateTest, OkEnablesReadDataOnlyWithTheEquationsBoxesFilled)
{
    const gatecase& c = GetParam();
    app.options.islr = c.islr;
    enter(c.boxes);
    // Set after the typing, which writes a state text of its own and would replace this one. With
    // before empty, that typed state is what the Lewis row without calcium expects to find
    // unchanged.
    if (!c.before.empty())
        m.setstate(c.before);

    apply(c.choice);

    // Both are needed, since they can disagree: one Lewis row ends with streadytocalc showing and
    // Read Data disabled.
    EXPECT_EQ(m.state(), c.state);
    EXPECT_EQ(m.cmdread().enabled(), c.read);
}

INSTANTIATE_TEST_SUITE_P(equations, IonicGateTest, ::testing::ValuesIn(gatecases),
                         [](const auto& info) { return std::string(info.param.name); });

// The shared analysis has no conductivity, which Russell requires. The gate therefore fails just
// after the solids value, which Russell does not use, has been emptied.
TEST_F(IonicTest, RussellWithoutConductivityShutsEveryCommandAndClearsTheBalance)
{
    enter(analysis);
    afteranalysis();
    apply(eq::rus);
    for (const char* n : {"cmdread", "cmdcalc", "cmdshow", "cmdclear", "cmdaccuracy"})
        EXPECT_FALSE(m.get(n).enabled()) << n;
    EXPECT_EQ(m.state(), stentering);
    EXPECT_EQ(m.txttds().text(), "");
    EXPECT_FALSE(m.txttds().enabled());
    EXPECT_EQ(m.txttds().backcolor(), collightblue);
    // The missing box is left open and in the colour of a needed one, so the user can fill it
    // next.
    EXPECT_TRUE(m.txtec().enabled());
    EXPECT_EQ(m.txtec().backcolor(), colcyan);
    // The joined text is empty only if each of the three boxes is empty.
    EXPECT_EQ(m.txtsumca().text() + m.txtsuman().text() + m.txtdiff().text(), "");
}

// A change of equation with the log it must produce: one entry per emptied box, in order, giving
// the three flags and whether the box was enabled at that moment.
struct spycase {
    const char* name;
    eq from, to;
    // Read "txtec lewis0 lang1 rus1 on" as conductivity being emptied while still enabled, with
    // Langelier's flag already set and Russell's not yet cleared. Two flags at once, or none, are
    // normal during OK, and the box handling must cope with both.
    std::vector<std::string> seen;
};

// Each emptied box runs its own handling inside the assignment: it finds the flags as far as OK
// has written them, and itself disabled or not by the order of the steps.
const spycase spycases[] = {
    {"LewisFromLangelier", eq::lang, eq::lewis, {"txttds lewis1 lang0 rus0 off", "txtec lewis1 lang0 rus0 off"}},
    // Russell's flag stands until the last block; the conductivity box is emptied before it is shut.
    {"LewisFromRussell", eq::rus, eq::lewis, {"txttds lewis1 lang0 rus1 off", "txtec lewis1 lang0 rus1 on"}},
    {"LangelierFromRussell", eq::rus, eq::lang, {"txtmg lewis0 lang0 rus1 off", "txtec lewis0 lang1 rus1 on"}},
    {"RussellFromLewis", eq::lewis, eq::rus, {"txtmg lewis0 lang0 rus0 off", "txttds lewis0 lang0 rus1 off"}},
};

void PrintTo(const spycase& c, std::ostream* os)
{
    *os << c.name;
}

class IonicSpyTest : public IonicTest, public ::testing::WithParamInterface<spycase> {};

TEST_P(IonicSpyTest, EmptyingRunsTheBoxHandlingWithTheFlagsWrittenSoFar)
{
    const spycase& c = GetParam();
    // The starting equation goes in before the typing, because its own OK empties boxes and would
    // leave nothing for the second OK to empty.
    apply(c.from);
    enter(allboxes);
    std::vector<std::string> seen;
    // The handlers are held as member pointers so that each spy can still run the real handling of
    // its box.
    const std::pair<const char*, void (frmMain::*)()> spied[] = {
        {"txtmg", &frmMain::txtmg_Change}, {"txttds", &frmMain::txttds_Change}, {"txtec", &frmMain::txtec_Change}};
    for (const auto& [n, handler] : spied) {
        // Installed after the typing, so only the changes made by the second OK are logged. The
        // name and handler are copied into the lambda, since the loop's bindings end with each
        // turn; the log is held by reference, so these boxes must not change after the test body.
        m.on(n, "change", [this, &seen, n = std::string(n), handler = handler] {
            // Logged before the real handler runs, so the entry shows what that handler finds.
            // to_string prints a bool as 1 or 0.
            seen.push_back(n + " lewis" + std::to_string(d.islewis) + " lang" + std::to_string(d.islang) + " rus" +
                           std::to_string(d.isrus) + (m.get(n).enabled() ? " on" : " off"));
            (m.*handler)();
        });
    }
    apply(c.to);
    // Compares the whole list, so an extra, missing or reordered emptying fails too.
    EXPECT_EQ(seen, c.seen);
}

INSTANTIATE_TEST_SUITE_P(equations, IonicSpyTest, ::testing::ValuesIn(spycases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IonicTest, LangelierLeavesCalculateShowAndClearAsTheyWereUnlessAnEmptiedBoxChangesThem)
{
    // This analysis has no magnesium, so OK meets no magnesium text to empty and the three
    // commands stay on.
    enter(analysis);
    afteranalysis();
    apply(eq::lang);
    EXPECT_TRUE(m.cmdcalc().enabled());
    EXPECT_TRUE(m.cmdshow().enabled());
    EXPECT_TRUE(m.cmdclear().enabled());

    // A magnesium value emptied on the way runs its handling, which shuts Show results and Clear.
    m.txtmg().settext("12");
    // Needed again: the first OK cleared the balance and typing magnesium may have changed the
    // commands. All start enabled, so the two that end off were shut by this OK.
    afteranalysis();
    apply(eq::lang);
    EXPECT_EQ(m.txtmg().text(), "");
    EXPECT_TRUE(m.cmdcalc().enabled());
    EXPECT_FALSE(m.cmdshow().enabled());
    EXPECT_FALSE(m.cmdclear().enabled());
}

// Sulphate and chloride follow the applied Larson-Skold selection, as the gate and the results
// do: a tick applied and then discarded by the Options dialog's Cancel still opens them, and a
// tick not yet applied does not.
TEST_F(IonicTest, SulphateAndChlorideFollowTheAppliedLarsonSkoldSelectionNotTheBoxShown)
{
    // The first two flags steer the Options dialog; the last two are the expected applied
    // selection and whether the two boxes end open.
    struct lrcase {
        const char* name;
        bool apply, cancel; // after ticking: Apply, then Cancel
        bool islr, open;
    };
    const lrcase cases[] = {
        {"AppliedThenCancelled", true, true, true, true},
        {"TickedNotApplied", false, false, false, false},
    };
    for (const lrcase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new application for each case, so that a Larson-Skold selection applied in the first
        // cannot leak into the second.
        testapp fresh{svc};
        fresh.mainform.load();
        fresh.ionic.islang = true;
        frmMain& f = fresh.mainform;
        for (const auto& [n, text] : analysis)
            f.ctl<textbox>(n).settext(text);
        f.mnuoptionoptions().click();
        fresh.options.chklr().setvalue(1);
        if (c.apply)
            fresh.options.cmdApply().click();
        // These must equal the values in allboxes, because the check below looks up the expected
        // text there through typed().
        f.txtso4().settext("48");
        f.txtcl().settext("35");
        if (c.cancel)
            fresh.options.cmdCancel().click();

        f.mnusettingis().click();
        fresh.ionic.optlang().setvalue(true);
        fresh.ionic.cmdok().click();

        // In the first case Cancel comes after Apply and the flag stays true; in the second the
        // tick stands in a dialog still open and the flag stays false. The boxes must agree with
        // the flag both times.
        EXPECT_EQ(fresh.options.islr, c.islr);
        for (textbox* b : {&f.txtso4(), &f.txtcl()}) {
            EXPECT_EQ(b->text(), c.open ? typed(b->name().c_str()) : "") << b->name();
            EXPECT_EQ(b->enabled(), c.open) << b->name();
            EXPECT_EQ(b->backcolor(), c.open ? colyellow : collightblue) << b->name();
        }
        EXPECT_EQ(f.frmanions().enabled(), c.open);
    }
}

TEST_F(IonicTest, MenuShowsTheSameDialogModelessWithItsCurrentSelection)
{
    m.mnusettingis().click();
    EXPECT_TRUE(d.visible());
    EXPECT_FALSE(d.modal());
    // Modeless means no window is blocked on its behalf, hence no owner.
    EXPECT_EQ(d.modalowner(), nullptr);
    EXPECT_TRUE(m.txtt().usable()) << "the main window takes input meanwhile";

    d.optrus().setvalue(true);
    m.mnusettingis().click();
    EXPECT_TRUE(d.optrus().value()) << "showing it again keeps what is selected";
    // Langelier is in force from the start, and selecting Russell changes the button but not the
    // flag.
    EXPECT_TRUE(d.islang) << "nothing is stored before OK";
    EXPECT_FALSE(d.isrus);
}

TEST_F(IonicTest, OkKeepsTheSelectionForTheNextShowing)
{
    apply(eq::rus);
    m.mnusettingis().click();
    EXPECT_TRUE(d.visible());
    EXPECT_TRUE(d.optrus().value());
}

TEST_F(IonicTest, CancelDiscardsTheSelectionButNotTheFlags)
{
    enter(analysis);
    apply(eq::rus);
    m.mnusettingis().click();
    // Cancel unloads the dialog, unlike OK, which only hides it. The flags live outside what is
    // discarded, so Russell stays in force.
    d.cmdcancel().click();
    EXPECT_FALSE(d.loaded());
    EXPECT_TRUE(d.isrus);
    EXPECT_FALSE(d.islang);

    m.mnusettingis().click();
    // The rebuilt dialog does not take its selection from the flags: Russell is in force, yet
    // Langelier is selected. Pressing OK without touching anything therefore changes the equation,
    // as the following checks show.
    EXPECT_TRUE(d.optlang().value()) << "rebuilt with its design selection";
    EXPECT_FALSE(d.optrus().value());
    d.cmdok().click();
    EXPECT_TRUE(d.islang);
    EXPECT_FALSE(d.isrus);
    EXPECT_TRUE(m.txttds().enabled());
    EXPECT_EQ(m.txttds().backcolor(), colcyan);
    EXPECT_FALSE(m.txtec().enabled());
}

TEST_F(IonicTest, CancelLeavesTheMainWindowAsItWas)
{
    enter(allboxes);
    // Taken after the typing, so any difference can come only from opening, selecting and
    // cancelling.
    const std::vector<std::string> before = snapshot(m);
    m.mnusettingis().click();
    d.optlewis().setvalue(true);
    d.cmdcancel().click();
    EXPECT_EQ(snapshot(m), before);
    EXPECT_TRUE(d.islang);
    EXPECT_FALSE(d.islewis);
}

TEST_F(IonicTest, OkTwiceWithTheSameChoiceGivesTheSameLayout)
{
    // One fixture serves the three rounds, so the second and third start from the equation the
    // round before left in force.
    for (eq e : {eq::lewis, eq::lang, eq::rus}) {
        SCOPED_TRACE(static_cast<int>(e));
        // The equation in force, every box it lets the user reach typed in, an analysis done.
        apply(e);
        // Boxes the equation has shut are skipped, as a user could not type into them.
        for (const auto& [n, text] : allboxes)
            if (m.get(n).usable())
                m.ctl<textbox>(n).settext(text);
        afteranalysis();
        apply(e);
        const std::vector<std::string> once = snapshot(m);
        // No option is chosen this time: the dialog was hidden by the first OK and still holds
        // that choice.
        m.mnusettingis().click();
        d.cmdok().click();
        EXPECT_EQ(snapshot(m), once);
    }
}

} // namespace
