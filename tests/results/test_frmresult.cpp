/*
 * Presses the buttons of the results window and checks the windows they open. The interpretation
 * tests store index values in the engine, click an index button and read the caption, colour and
 * text of the single interpretation window that all these buttons share. Show results colours the
 * index buttons, while a click judges the value the engine holds at that moment, so the two can
 * differ. The last test follows the path to the equilibrium data and the symbols.
 */
#include <gtest/gtest.h>

#include <string>

#include "interptable.h"
#include "resultsfixture.h"

namespace {

struct buttoncase {
    const char* button;
    indexid id;
    double x;
    const char* caption;
    colour back;
    const char* key;
};

// Each value falls in the band named by its key, which also fixes the colour: Ryznar 6.2 belongs
// to RI-3 and is green, while 9 in a later test is red.
const buttoncase buttoncases[] = {
    {"cmdlan", indexid::li, 0, "Langelier index interpretation", colgreen, "LI-7"},
    {"cmdri", indexid::ri, 6.2, "Ryznar index interpretation", colgreen, "RI-3"},
    {"cmdpor", indexid::psi, 6.1, "Puckorius index interpretation", colgreen, "PSI-3"},
    {"cmdai", indexid::ai, 12, "Aggressiveness index interpretation", collightorange, "AI-2"},
    {"cmddfi", indexid::dfi, 1.02, "Driving Force index interpretation", colpaleyellow, "DFI-2"},
    {"cmdlr", indexid::lr, 1.2, "Larson-Scold index interpretation", colred, "LR-3"},
    {"cmdme", indexid::me, -0.0001, "Momentary Excess index interpretation", colpalegreen, "ME-2"},
    {"cmdsl", indexid::sl, 0.98, "Carbonate saturation Level interpretation", colpaleyellow, "SL-3"},
};

} // namespace

TEST_F(ResultsTest, EachInterpretationButtonShowsItsIndexCaptionColourAndText)
{
    // Larson-Skold is an optional index, so it is selected before its button is tried with the
    // others.
    app->options.islr = true;
    for (const buttoncase& c : buttoncases)
        setmeasured(c.id, c.x);
    app->mainform.cmdshow().click();

    for (const buttoncase& c : buttoncases) {
        SCOPED_TRACE(c.button);
        // Enabled again for each button, so that the check below proves this click disabled it and
        // not an earlier one.
        app->mainform.cmdcalc().setenabled(true);

        app->result.ctl<button>(c.button).click();

        // The expected text comes from the interpretation table itself, so this test checks which
        // row is chosen; the tests below pin some of the wording.
        const std::string text = windowtext(*findrow(c.key));
        EXPECT_FALSE(app->mainform.cmdcalc().enabled());
        EXPECT_TRUE(app->enterper.visible());
        EXPECT_EQ(app->enterper.caption(), c.caption);
        EXPECT_EQ(app->enterper.backcolor(), c.back);
        EXPECT_EQ(app->enterper.Text1().text(), text);
        EXPECT_EQ(app->result.interptext, text);
    }
}

TEST_F(ResultsTest, TwoInterpretationClicksShareOneWindowShowingTheLast)
{
    EXPECT_EQ(app->result.interptext, "");
    setmeasured(indexid::li, 0);
    setmeasured(indexid::ri, 9);
    app->mainform.cmdshow().click();

    app->result.indexbutton(indexid::li).click();
    EXPECT_EQ(app->enterper.Text1().text(), "Description :   Near Balanced\r\nGeneral recomendation :  No Treatment");
    app->result.indexbutton(indexid::ri).click();

    // The second click must reuse the loaded window instead of adding another to the program's
    // list.
    EXPECT_EQ(loadedcount(app->enterper), 1);
    EXPECT_EQ(app->enterper.caption(), "Ryznar index interpretation");
    EXPECT_EQ(app->enterper.backcolor(), colred);
    EXPECT_EQ(app->enterper.Text1().text(),
              "Description :   Water is very aggressive\r\nGeneral recomendation :   Treatment recommended");
}

TEST_F(ResultsTest, AClickJudgesTheCurrentValueButLeavesTheButtonColourToShowResults)
{
    setmeasured(indexid::li, 0);
    app->mainform.cmdshow().click();
    // Changed after Show results, so the button's colour and the engine's value now disagree:
    // green was set for 0, and -4.5 is severe corrosion.
    setmeasured(indexid::li, -4.5);

    app->result.indexbutton(indexid::li).click();

    EXPECT_EQ(app->enterper.backcolor(), colred);
    EXPECT_EQ(app->enterper.Text1().text(),
              "Description :  Severe Corrosion\r\nGeneral recomendation :   Treatment Recommended");
    EXPECT_EQ(app->result.indexbutton(indexid::li).backcolor(), colgreen);
}

TEST_F(ResultsTest, AClosedInterpretationWindowIsCreatedAgainByTheNextClick)
{
    setmeasured(indexid::me, 0.0001);
    app->result.indexbutton(indexid::me).click();
    app->enterper.close();
    // Without this the second click could pass simply by finding the old window still there.
    ASSERT_FALSE(app->enterper.loaded());

    app->result.indexbutton(indexid::me).click();

    EXPECT_TRUE(app->enterper.visible());
    EXPECT_EQ(app->enterper.caption(), "Momentary Excess index interpretation");
    EXPECT_EQ(app->enterper.backcolor(), colpalegreen);
    EXPECT_EQ(app->enterper.Text1().text(),
              "Description :  Water is Saturated with Respect to caco3 \r\nGeneral recomendation :  N0 Treatment");
}

TEST_F(ResultsTest, MoreResultsFillsAndShowsTheEquilibriumData)
{
    eng().ct = 2.5e-3;
    app->result.cmdmore().click();

    EXPECT_TRUE(app->more.visible());
    EXPECT_EQ(app->more.txtct().text(), "2.500E-3");
    EXPECT_FALSE(app->result.visible()); // filled, not shown

    app->more.cmddiscript().click();
    EXPECT_TRUE(app->symbols.visible());
}
