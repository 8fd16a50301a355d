// Read Data in the main window: the texts naming missing values, what is stored before a stop,
// and the ion balance with its accuracy button, panel and state texts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "test_workflow_fixture.h"

namespace {

using namespace workflowtest;

// The tests compare the whole text, so spelling, spacing and the final mark all count.
const std::string enterlang = "you Should enter TDS,T,pH,Ca and Alk values at least !";
const std::string enterrus = "you Should enter ec,T,pH,Ca and Alk values at least !";
const std::string enterlewis = "you Should enter T,pH,Ca and Alk values at least !";
// The text for missing alkalinity, told from enterlang by its second mark and by a title ending in
// "!!".
const std::string enteralk = "you Should enter TDS,T,pH,Ca and Alk values at least ! !";
// Comes from Calculate, not from Read Data, and is the one that also names Mg.
const std::string enterph = "you Should enter TDS,T,pH,Mg,Ca and Alk values at least !";

// ---- Read Data -------------------------------------------------------------------------------

struct readmessagecase {
    // Only the listed boxes are typed, so the missing value is whatever the list leaves out.
    const char* name;
    equation eq;
    std::vector<std::pair<const char*, const char*>> boxes;
    std::string message;
    std::string title;
};

TEST_F(WorkflowTest, ReadDataNamesTheMissingValuesAndChangesNoCommand)
{
    // The text does not always match the equation. Russell without conductivity gets its own, but
    // Russell without temperature or calcium gets the one naming TDS. The last row lacks pH as
    // well as alkalinity, and the alkalinity text is the one that appears.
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
        // The flags are written directly, exactly one of them true, without going through the
        // equation dialog.
        fresh.ionic.islewis = c.eq == equation::lewis;
        fresh.ionic.islang = c.eq == equation::lang;
        fresh.ionic.isrus = c.eq == equation::rus;
        for (const auto& [n, text] : c.boxes)
            f.ctl<textbox>(n).settext(text);
        // The services object is shared by all cases, so messages from an earlier one must go
        // before the count below.
        svc.messages.clear();
        const std::string before = commandstate(f);

        f.cmdread().click();

        // Fatal on purpose: the next lines index the first message.
        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0].text, c.message);
        EXPECT_EQ(svc.messages[0].title, c.title);
        EXPECT_EQ(svc.messages[0].icon, msgicon::none);
        EXPECT_EQ(commandstate(f), before);
    }
}

TEST_F(WorkflowTest, MissingAlkalinityStopsAfterTemperatureAndCalciumWereStored)
{
    userussell();
    m.txtec().settext("50");
    m.txtt().settext("12");
    m.txtca().settext("30");
    m.cmdread().click();
    ASSERT_EQ(svc.messages.size(), 1u);
    // This title shows that the stop was the alkalinity check, although pH is missing too.
    EXPECT_EQ(svc.messages[0].title, "Tidewell!!");
    EXPECT_EQ(m.eng.t, 12);
    // 12 degrees is stored with its kelvin value, 285.15, before the stop. A refused reading can
    // therefore leave the engine partly updated.
    EXPECT_EQ(m.eng.tk, 12 + 273.15);
    EXPECT_EQ(m.eng.ca, 30);
    EXPECT_EQ(m.eng.alk, 0);
}

TEST_F(WorkflowTest, RussellReadsWithoutPhButCalculateThenAsksForIt)
{
    userussell();
    // The first entry names the pair type, which lets the others be plain braces.
    for (const auto& [n, text] : {std::pair{"txtt", "25"}, {"txtalk", "100"}, {"txtca", "40"}, {"txtec", "50"}})
        m.ctl<textbox>(n).settext(text);
    m.cmdread().click();
    ASSERT_TRUE(svc.messages.empty()) << svc.messages.front().text;
    EXPECT_EQ(m.state(), "Ready for Analysis");
    // The typed 50 is stored times 100.
    EXPECT_EQ(m.eng.ec100, 5000);

    // Taken after the successful reading, so the comparison covers only what Calculate does when
    // it refuses.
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

TEST_F(WorkflowTest, AcceptedBalanceTurnsTheButtonGreenAndPassesThroughItsOwnStateText)
{
    uselewis();
    enterlewis44();
    m.cmdread().click();

    ASSERT_TRUE(svc.messages.empty()) << svc.messages.front().text;
    EXPECT_EQ(m.cmdaccuracy().backcolor(), 0x0000FF00u);
    EXPECT_TRUE(m.cmdaccuracy().enabled());
    EXPECT_TRUE(m.cmdcalc().enabled());
    EXPECT_EQ(m.state(), "Ready for Analysis");
    // Guards the index two from the end. The verdict is replaced at once, so state() shows only
    // the last text and the panel's log is needed to see the one before.
    ASSERT_GE(panels.texts.size(), 2u);
    EXPECT_EQ(panels.texts[panels.texts.size() - 2], "Analysis accuracy is acceptable");
    EXPECT_EQ(panels.texts.back(), "Ready for Analysis");
    EXPECT_FALSE(m.fraaccuracy().enabled()) << "the panel opens only from its button";
    // The reading has judged the balance, but the sums are not written to the boxes until the
    // accuracy button is pressed.
    EXPECT_EQ(m.txtsumca().text(), "");
}

TEST_F(WorkflowTest, RejectedBalanceTurnsTheButtonRedAndLeavesCalculateAlone)
{
    uselewis();
    // Calcium 201 / 20.1 gives 10 meq/L and chloride 35.453 / 35.453 gives 1, with the carbonates
    // at zero: a balance far enough out to be refused.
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
    // Off because nothing had turned it on; a refusal does not touch it.
    EXPECT_FALSE(m.cmdcalc().enabled());
    EXPECT_EQ(m.state(), "water analysis is unacceptable");
    ASSERT_GE(panels.texts.size(), 2u);
    EXPECT_EQ(panels.texts[panels.texts.size() - 2], "Analysis accuracy is unacceptable");

    m.cmdaccuracy().click();
    for (const char* n : {"fraaccuracy", "lblsumca", "lblsuman", "lbldiff", "txtsumca", "txtsuman", "txtdiff"})
        EXPECT_TRUE(m.get(n).enabled()) << n;
    EXPECT_EQ(m.txtsumca().text(), "10");
    EXPECT_EQ(m.txtsuman().text(), "1");
    // (10 - 1) / (10 + 1) x 100, to 5 decimals.
    EXPECT_EQ(m.txtdiff().text(), "81.81818");
}

TEST_F(WorkflowTest, OpenAccuracyPanelIsRefreshedByTheNextReading)
{
    uselewis();
    // Cations are 20.1 / 20.1 + 12.15 / 12.15 = 2 and anions 35.453 / 35.453 + 54.9 / 61 = 1.9.
    // The alkalinity of 100 is required but adds nothing to the sum.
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

    // Bicarbonate 61 / 61 now gives 1, so the anions reach 2 and the difference falls to 0. The
    // accuracy button is not pressed again: the reading itself rewrites the open panel.
    m.txthco3().settext("61");
    m.cmdread().click();
    EXPECT_EQ(m.txtsuman().text(), "2");
    EXPECT_EQ(m.txtdiff().text(), "0");
    EXPECT_TRUE(svc.messages.empty()) << svc.messages.front().text;
}

TEST_F(WorkflowTest, AnionSumBeyondEveryRangeIsRejectedNotJudgedByTheLastAnalysis)
{
    uselewis();
    // An accepted reading comes first, so that a verdict carried over from it would show in the
    // second.
    enterlewis44();
    m.cmdread().click();
    ASSERT_EQ(m.state(), "Ready for Analysis");

    // 801 meq/L of calcium chloride: balanced, but above the last acceptance range.
    enter({{"txtca", "16100.1"}, {"txtcl", "28397.853"}, {"txtmg", ""}, {"txtna", ""}, {"txthco3", "0"}});
    // The accepted reading had enabled Calculate and a refusal leaves it as it is, so it is shut
    // by hand here. Finding it still off at the end proves that the second reading did not enable
    // it.
    m.cmdcalc().setenabled(false);
    m.cmdread().click();
    // 28397.853 / 35.453 = 801, and calcium matches with 16100.1 / 20.1 = 801. The difference is
    // nil, so the refusal comes from the size of the sum.
    EXPECT_GT(m.eng.suman, 800);
    EXPECT_FALSE(m.eng.accuracyok);
    EXPECT_EQ(m.state(), "water analysis is unacceptable");
    EXPECT_EQ(m.cmdaccuracy().backcolor(), 0x000000FFu);
    EXPECT_FALSE(m.cmdcalc().enabled());
}

} // namespace
