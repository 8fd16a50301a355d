// The text of the results report: under each ionic-strength equation and for each of the four
// commands, the index selection and order, the interpretation blocks, the writing of index
// values, and the sample particulars.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "reportfixture.h"

using namespace reporttest;

namespace {

// The cast is needed because the string constructor takes an unsigned count; n must not be
// negative, or it would turn into a huge length and the constructor would throw.
std::string R(int n)
{
    return std::string(static_cast<std::size_t>(n), '-');
}

const char* const indexboxes[] = {"chkli", "chkri", "chkpor", "chkai", "chkdfi", "chklr", "chkme", "chksl"};

// The menu Save's report from its first line to the parameter heading's rule, with the
// particulars of particulars().
std::string expectedhead()
{
    // The parts are compared character for character, spelling and blanks included, so a wording
    // changed in the report has to be changed here too. Rows inside one statement are parted by
    // \n, while E closes a statement. The last piece has no E: the first value row is appended
    // directly behind the 43 dashes.
    return "Time :10:30:00" + B(7) + "Tidewell" + E +                                                      //
           "Date :19/12/2026" + B(15) + " Version 1.0 " + E +                                              //
           B(34) + "May 2008" + E +                                                                        //
           B(5) + R(68) + E +                                                                              //
           B(2) + "Scaling and Corrosion Characterisrics of Water" + E +                                   //
           "\n" + B(2) + "Sample Properties :" + E +                                                       //
           B(2) + "\n" + B(6) + "Operator name : Ann Lee\n" + B(6) + "Date of sampling : 3 May\n" + B(6) + //
           "Organization Name : Works\n" + B(6) + "sample location name : Tap 4\n" + E +                   //
           B(2) + " Water Characterisrics :" + E +                                                         //
           B(2) + "\n" + B(15) + "Parameter" + B(10) + "Unit" + B(12) + "Value\n" + B(12) + R(43);
}

// The menu Save's alkalinity, temperature, pH and calcium rows.
std::string expectedbasics()
{
    // Four rows make one statement, so only calcium ends in E. The test using this enters none of
    // the values itself: the fixture's form has to start with 100, 25, 7.5 and 40 for the
    // comparison to hold.
    return B(2) + "\n" + B(10) + "Alkalinity(ALK)" + B(9) + "mg/L as caco3" + B(4) + "100\n" + B(10) +
           "Temperture(Tc)" + B(12) + "C" + B(14) + "25\n" + B(10) + "pH" + B(24) + "-" + B(14) + "7.5\n" + B(10) +
           "Calcium as Ca" + B(11) + "mg/L" + B(13) + "40" + E;
}

// From the index title to the end, with LI 0.25 and SL 1.1 selected.
std::string expectedtail()
{
    // Both numbers have a blank on either side, the first standing where a minus sign would be.
    // The LI row opens with two blanks and \n right behind the heading's open rule; the SL row
    // follows an E and opens with \n alone. The blocks come in the order of the rows, LI before
    // SL.
    return "\n" + B(2) + " water corrosion indices vslues :" + E +                              //
           B(2) + "\n" + B(15) + "Index" + B(10) + "Unit" + B(12) + "Value\n" + B(12) + R(43) + //
           B(2) + "\n" + B(14) + " LI" + B(15) + "-" + B(11) + " 0.25 " + E +                   //
           "\n" + B(14) + " SL" + B(15) + "-" + B(11) + " 1.1 " + E +                           //
           "\n" + B(12) + R(43) + "\n" +                                                        //
           "\n" + B(2) + " Corrosion indices interpertation:" + E +                             //
           "\n" + B(5) + " Langelier index(LI):" + E +                                          //
           "\n" + B(9) + "Description :   Near Balanced" + E +                                  //
           B(9) + "General recomendation :  No Treatment" + E +                                 //
           "\n" + B(5) + " Carbonate Saturation Level index :" + E +                            //
           "\n" + B(9) + "Description :  Water is Oversaturated with Respect to caco3" + E +    //
           B(9) + "Note : in a Typical System, a Value of 1.2 to 1.5 can often be" + E +        //
           B(9) + "Achieved before Scaling Occurs.if it gose Higher,Scaling is Likely." + E +   //
           B(9) + "General recomendation : Treatment may be Needed " + E;
}

} // namespace

// One form is filled in once and read under three equations. Each result is compared as a whole,
// so an ion row that turns up under Langelier, or the dissolved-solids row under Lewis and
// Randall, fails just as a missing one does.
TEST_F(ReportTest, WholeMenuSaveReportUnderEachIonicEquation)
{
    particulars();
    select({"chkli", "chksl"});
    setmeasured(indexid::li, 0.25);
    setmeasured(indexid::sl, 1.1);
    setmeasured(indexid::ri, 6.5); // not selected: neither its row nor its block appears
    // Fourteen ions are entered and thirteen get a row, magnesium being left out. Carbonate is
    // given as 0 and still has a row, so a zero isn't treated as absent.
    const std::vector<std::pair<const char*, const char*>> ions = {
        {"txtk", "3.9"},   {"txtna", "23"},   {"txtzn", "0.01"},  {"txtal", "0.02"}, {"txtfe", "0.3"},
        {"txtmn", "0.04"}, {"txtcl", "35.5"}, {"txtf", "0.5"},    {"txtno3", "4.4"}, {"txtno2", "0.06"},
        {"txtso4", "48"},  {"txtco3", "0"},   {"txthco3", "122"}, {"txtmg", "12.15"}};
    for (const auto& [n, t] : ions)
        m().ctl<textbox>(n).settext(t);
    ASSERT_TRUE(svc.messages.empty()) << svc.messages.front().text;

    const std::string lewisrows = B(10) + "Potassium as K" + B(10) + "mg/L" + B(13) + "3.9\n" +      //
                                  B(10) + "Sodium as Na" + B(12) + "mg/L" + B(13) + "23\n" +         //
                                  B(10) + "Zinc as Zn" + B(14) + "mg/L" + B(13) + "0.01\n" +         //
                                  B(10) + "Aluminium as AL" + B(9) + "mg/L" + B(13) + "0.02\n" +     //
                                  B(10) + "Iron as Fe" + B(14) + "mg/L" + B(13) + "0.3\n" +          //
                                  B(10) + "Manganese as Mn" + B(9) + "mg/l" + B(13) + "0.04\n" +     //
                                  B(10) + "Cloride as Cl" + B(11) + "mg/L" + B(13) + "35.5\n" +      //
                                  B(10) + "Fluoride as F" + B(11) + "mg/L" + B(13) + "0.5\n" +       //
                                  B(10) + "Nitrate as No3" + B(10) + "mg/L" + B(13) + "4.4\n" +      //
                                  B(10) + "Nitrite as No2" + B(10) + "mg/L" + B(13) + "0.06\n" +     //
                                  B(10) + "Solphate as So4" + B(9) + "mg/L" + B(13) + "48\n" +       //
                                  B(10) + "Carbonate as Co3" + B(8) + "mg/L" + B(13) + "0\n" +       //
                                  B(10) + "Bicarbonate as Hco3" + B(5) + "mg/L" + B(13) + "122" + E; // no magnesium row

    struct equationcase {
        const char* name;
        bool lang, rus, lewis;
        std::string before, after; // around the alkalinity to calcium rows
    };
    const equationcase cases[] = {
        {"Langelier", true, false, false,
         B(2) + "\n" + B(10) + "Dissolved solids(TDS)" + B(3) + "mg / L" + B(10) + "500" + E, ""},
        {"Russell", false, true, false,
         B(2) + "\n" + B(10) + "Electrical conductivity(EC)" + B(3) + "mS/m" + B(2) + "50" + E, ""},
        {"LewisAndRandall", false, false, true, "", lewisrows},
    };
    for (const equationcase& c : cases) {
        SCOPED_TRACE(c.name);
        useequation(c.lang, c.rus, c.lewis);
        EXPECT_EQ(report(reportform::menusave),
                  expectedhead() + c.before + expectedbasics() + c.after + expectedtail());
    }
}

// Each command is run with no index ticked, and its report is probed at places where the four can
// differ: the rules, two value rows, the index title and the closing lines.
TEST_F(ReportTest, EachCommandWritesItsOwnRulesBlanksAndWording)
{
    struct producercase {
        const char* name;
        reportform form;
        int headerrule, parameterrule;
        std::string alkalinity, ph, title;
        int indexrule;
        std::string noindex1, noindex2;
        int closingrule;
    };
    // Printing moves blanks about: alkalinity has 9 and 4 when saved, 10 and 3 when printed, so
    // its value stays in place (13 either way), but pH has 24 and 14 against 25 and 15 and its
    // value stands two columns further right.
    const std::string savealk = "Alkalinity(ALK)" + B(9) + "mg/L as caco3" + B(4);
    const std::string printalk = "Alkalinity(ALK)" + B(10) + "mg/L as caco3" + B(3);
    const std::string saveph = "pH" + B(24) + "-" + B(14);
    const std::string printph = "pH" + B(25) + "-" + B(15);
    const std::string no1 = " No indices has been selected,please select ";
    // The two saves differ from each other only in the no-index lines (NO for No, and no blank
    // after the comma), the two prints only in the header rule, 88 against 83 dashes. Between
    // saving and printing, the title's wording and the other rules change as well: 43, 43 and 43
    // become 57, 56 and 54.
    const producercase cases[] = {
        {"MenuSave", reportform::menusave, 68, 43, savealk, saveph, " water corrosion indices vslues :", 43, no1,
         B(15) + "indices those you want, from options menu.", 43},
        {"ToolbarSave", reportform::toolbarsave, 68, 43, savealk, saveph, " water corrosion indices vslues :", 43,
         " NO indices has been selected,please select ", B(15) + "indices those you want,from options menu.", 43},
        {"MenuPrint", reportform::menuprint, 88, 57, printalk, printph, " water corrosion indices values :", 56, no1,
         B(1) + "indices those you want, from options menu.", 54},
        {"ToolbarPrint", reportform::toolbarprint, 83, 57, printalk, printph, " water corrosion indices values :", 56,
         no1, B(1) + "indices those you want, from options menu.", 54},
    };
    for (const producercase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string r = report(c.form);
        EXPECT_NE(r.find(E + B(5) + R(c.headerrule) + E), std::string::npos) << r;
        // The parameter rule has no line end: the dissolved-solids row goes on behind it.
        EXPECT_NE(r.find("Value\n" + B(12) + R(c.parameterrule) + B(2) + "\n" + B(10) + "Dissolved solids(TDS)"),
                  std::string::npos)
            << r;
        EXPECT_NE(r.find("\n" + B(10) + c.alkalinity + "100\n"), std::string::npos) << r;
        EXPECT_NE(r.find("\n" + B(10) + c.ph + "7.5\n"), std::string::npos) << r;
        // No index is selected: from the index title on, the two lines saying so and the
        // interpretation title end the report.
        const std::string tail = "\n" + B(2) + c.title + E + B(2) + "\n" + B(15) + "Index" + B(10) + "Unit" + B(12) +
                                 "Value\n" + B(12) + R(c.indexrule) + "\n" + B(14) + c.noindex1 + E + c.noindex2 + E +
                                 "\n" + B(12) + R(c.closingrule) + "\n" + "\n" + B(2) +
                                 " Corrosion indices interpertation:" + E;
        // Sizes are unsigned: with a report shorter than tail the subtraction would wrap round and
        // substr would throw, so the test stops first. The comparison then proves that nothing
        // follows the interpretation title.
        ASSERT_GE(r.size(), tail.size());
        EXPECT_EQ(r.substr(r.size() - tail.size()), tail);
    }
}

// The report goes by the check boxes, not by the flags that OK sets, so ticks that were never
// applied count and ticks thrown away by Cancel don't.
TEST_F(ReportTest, SelectionIsReadFromTheOptionsBoxesAsTheyStand)
{
    setmeasured(indexid::sl, 1.1);
    // slonly runs from the heading's rule to the first block title, so it matches only if SL is
    // the sole row between the two rules and its block comes first.
    const std::string none = B(12) + R(43) + "\n" + B(14) + " No indices has been selected,please select " + E;
    const std::string slonly = B(12) + R(43) + "\n" + B(14) + " SL" + B(15) + "-" + B(11) + " 1.1 " + E + "\n" + B(12) +
                               R(43) + "\n\n" + B(2) + " Corrosion indices interpertation:" + E + "\n" + B(5) +
                               " Carbonate Saturation Level index :" + E;
    struct selectioncase {
        const char* name;
        std::function<void(program&)> setup;
        std::string expected;
    };
    // The second case sets issl through OK and then loses the box by opening and cancelling; the
    // report must say that nothing is selected. The last case never presses OK and must give the
    // same part of the report as the applied one. An ASSERT in a setup leaves just that lambda,
    // not the test, and needs it to return void.
    const selectioncase cases[] = {
        {"OptionsNeverOpened", [](program&) {}, none},
        {"FlagsSetButBoxesDiscardedByCancel",
         [](program& t) {
             t.options.chksl().setvalue(1);
             t.options.cmdOK_Click();
             ASSERT_TRUE(t.options.issl);
             t.options.open();
             t.options.cmdCancel_Click();
         },
         none},
        {"OnlySaturationLevelApplied",
         [](program& t) {
             t.options.chksl().setvalue(1);
             t.options.cmdOK_Click();
         },
         slonly},
        {"CheckedButNotApplied", [](program& t) { t.options.chksl().setvalue(1); }, slonly},
    };
    for (const selectioncase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from closed options, so that a tick from the case before doesn't carry
        // over.
        app->options.close();
        c.setup(*app);
        const std::string r = report(reportform::menusave);
        EXPECT_NE(r.find(c.expected), std::string::npos) << r;
        // Reading the boxes loads the window without showing it, even where the setup never
        // touched it.
        EXPECT_TRUE(app->options.loaded());
        EXPECT_FALSE(app->options.visible());
    }
}

TEST_F(ReportTest, AllEightIndicesInTheReportsOrder)
{
    // The boxes are ticked in reverse order, so the sequence found below can't come from the order
    // of ticking.
    select({"chksl", "chkme", "chklr", "chkdfi", "chkai", "chkpor", "chkri", "chkli"});
    const std::pair<indexid, double> values[] = {{indexid::li, 1.5}, {indexid::ri, 7},  {indexid::psi, 6.5},
                                                 {indexid::ai, 11},  {indexid::dfi, 1}, {indexid::lr, 0.5},
                                                 {indexid::me, -2},  {indexid::sl, 0.5}};
    for (const auto& [id, x] : values)
        setmeasured(id, x);
    const std::string r = report(reportform::menusave);

    // A name of three letters takes 14 blanks and one of two letters 15, so with the blank in
    // front both fill 18 places and the unit column lines up. ME has -2, whose sign takes the
    // place of the leading blank. LI and RI open with two blanks before \n, the other six with \n
    // alone.
    const std::string rows[] = {
        B(2) + "\n" + B(14) + " LI" + B(15) + "-" + B(11) + " 1.5 " + E,
        B(2) + "\n" + B(14) + " RI" + B(15) + "-" + B(11) + " 7 " + E,
        "\n" + B(14) + " PSI" + B(14) + "-" + B(11) + " 6.5 " + E,
        "\n" + B(14) + " AI" + B(15) + "-" + B(11) + " 11 " + E,
        "\n" + B(14) + " DFI" + B(14) + "-" + B(11) + " 1 " + E,
        "\n" + B(14) + " LR" + B(15) + "-" + B(11) + " 0.5 " + E,
        "\n" + B(14) + " ME" + B(15) + "-" + B(11) + "-2 " + E,
        "\n" + B(14) + " SL" + B(15) + "-" + B(11) + " 0.5 " + E,
    };
    std::string all;
    for (const std::string& row : rows)
        all += row;
    // The rows are searched as one string between the two rules, so a gap, an extra row or a
    // swapped pair makes the search fail.
    EXPECT_NE(r.find("Value\n" + B(12) + R(43) + all + "\n" + B(12) + R(43) + "\n"), std::string::npos) << r;
    EXPECT_EQ(r.find("No indices"), std::string::npos);

    const char* const titles[] = {
        " Langelier index(LI):",         " Stability index(Ryznar index):",    " Puckorius index :",
        " Aggressiveness index(AI) :",   " Driving Force index(DFI) :",        " Larson & Scold index (LR) :",
        " Momentary Excess index(ME) :", " Carbonate Saturation Level index :"};
    // Each title is looked for from where the previous one was found, which checks the order.
    // After a miss, at stays where it was, so one missing block is reported once and the later
    // ones are still searched from a valid position.
    std::size_t at = r.find(" Corrosion indices interpertation:");
    ASSERT_NE(at, std::string::npos);
    for (const char* title : titles) {
        const std::size_t next = r.find(std::string("\n") + B(5) + title + E + "\n" + B(9) + "Description :", at);
        EXPECT_NE(next, std::string::npos) << title << " missing or out of order";
        at = next == std::string::npos ? at : next;
    }
}

TEST_F(ReportTest, InterpretationBlockPrintsTheOneMatchingRowInTheReportsWording)
{
    struct blockcase {
        const char* name;
        indexid id;
        const char* box;
        double x;
        const char* title;
        std::vector<std::string> lines;
    };
    // Several values sit on or beside a limit. Puckorius 6 is still stable while 6.1 is corrosion,
    // Larson & Scold 1 hinders the film while 1.2 is already the row of localized corrosion, and
    // momentary excess counts both 0.0001 and -0.0001 as saturated. Langelier 0 and -0.2 share one
    // wording. The blanks behind each colon belong to the wording and vary from row to row: No
    // Treatment has two before it for Langelier 0 and three for Ryznar 6.2.
    const blockcase cases[] = {
        {"LangelierExactlyZeroIsLI7",
         indexid::li,
         "chkli",
         0,
         " Langelier index(LI):",
         {"Description :   Near Balanced", "General recomendation :  No Treatment"}},
        {"LangelierJustBelowZeroKeepsItsOwnBlanks",
         indexid::li,
         "chkli",
         -0.2,
         " Langelier index(LI):",
         {"Description :   Near Balanced", "General recomendation :  No Treatment"}},
        {"RyznarNoDifficultiesGainsABlank",
         indexid::ri,
         "chkri",
         6.2,
         " Stability index(Ryznar index):",
         {"Description :   No difficulties", "General recomendation :   No Treatment"}},
        {"RyznarAggressiveAsTheWindow",
         indexid::ri,
         "chkri",
         7,
         " Stability index(Ryznar index):",
         {"Description :   Water is aggressive", "General recomendation :  Treatment recommended"}},
        {"RyznarVeryAggressiveLosesABlank",
         indexid::ri,
         "chkri",
         9,
         " Stability index(Ryznar index):",
         {"Description :   Water is very aggressive", "General recomendation :  Treatment recommended"}},
        {"PuckoriusScaleWithoutTrailingBlank",
         indexid::psi,
         "chkpor",
         5,
         " Puckorius index :",
         {"Description :   Scale-forming tendency", "General recomendation :  Treatment may be Needed"}},
        {"PuckoriusStableBothLinesDiffer",
         indexid::psi,
         "chkpor",
         6,
         " Puckorius index :",
         {"Description :   Water is Stable", "General recomendation :   NO Treatment"}},
        {"PuckoriusCorrosionWithNotes",
         indexid::psi,
         "chkpor",
         6.1,
         " Puckorius index :",
         {"Description :    Corrosion may occur", "General recomendation :  No Treatment",
          "Note : Without The use of scale control Treatment", "a colling tower operate scale free"}},
        {"AggressivenessTwelveIsModerate",
         indexid::ai,
         "chkai",
         12,
         " Aggressiveness index(AI) :",
         {"Description :   water is moderately aggressive", "General recomendation :  Treatment may be Needed"}},
        {"DrivingForceAt098IsUndersaturated",
         indexid::dfi,
         "chkdfi",
         0.98,
         " Driving Force index(DFI) :",
         {"Description :   Water is Undersaturated with Respect to caco3",
          "General recomendation : Treatment may be Needed"}},
        {"LarsonSkoldHinderGainsABlank",
         indexid::lr,
         "chklr",
         1,
         " Larson & Scold index (LR) :",
         {"Description :   Chlorides and Sulfates hinder formation of a ", "protective film.",
          "General recomendation :  Treatment may be Needed"}},
        {"LarsonSkoldAt12IsLR3",
         indexid::lr,
         "chklr",
         1.2,
         " Larson & Scold index (LR) :",
         {"Description :   As the value of the index grows ,an increasingly ",
          "higher rate of localized corrosion is observed.", "General recomendation :   Treatment Rcommended"}},
        {"MomentaryExcessUpperBoundIsME2",
         indexid::me,
         "chkme",
         0.0001,
         " Momentary Excess index(ME) :",
         {"Description :  Water is Saturated with Respect to caco3 ", "General recomendation :  N0 Treatment"}},
        {"MomentaryExcessLowerBoundIsME2",
         indexid::me,
         "chkme",
         -0.0001,
         " Momentary Excess index(ME) :",
         {"Description :  Water is Saturated with Respect to caco3 ", "General recomendation :  N0 Treatment"}},
        {"SaturationLevelUndersaturatedWithNotes",
         indexid::sl,
         "chksl",
         0.5,
         " Carbonate Saturation Level index :",
         {"Description :   Water is Undersaturated with Respect to caco3",
          "Note :Scaling is Unlikely and any Existing Scale is Likely to", " Dissolve.",
          "General recomendation : Treatment may be Needed"}},
    };
    for (const blockcase& c : cases) {
        SCOPED_TRACE(c.name);
        // All eight boxes are cleared first, or the box of the case before would stay ticked and
        // put its own block into the report. Values measured for earlier cases may remain, as an
        // unticked index has no block.
        for (const char* b : indexboxes)
            app->options.ctl<checkbox>(b).setvalue(0);
        select({c.box});
        setmeasured(c.id, c.x);
        // Starting at the interpretation title, the block must reach exactly to the report's end:
        // a second matching row or another index's block would push the title out of the compared
        // part.
        std::string block =
            std::string("\n") + B(2) + " Corrosion indices interpertation:" + E + "\n" + B(5) + c.title + E + "\n";
        for (const std::string& line : c.lines)
            block += B(9) + line + E;
        const std::string r = report(reportform::menuprint);
        ASSERT_GE(r.size(), block.size());
        EXPECT_EQ(r.substr(r.size() - block.size()), block) << "the block ends the report, holding one row";
    }
}

TEST_F(ReportTest, IndexValuesRoundedToSixDecimalsHalfToEven)
{
    struct numbercase {
        const char* name;
        const char* decimal;
        double x;
        std::string text;
    };
    // Rounding works on millionths: 1.0000005 is 1000000.5 of them and goes to the even 1000000,
    // 1.0000015 is 1000001.5 and goes to 1000002, and -2.0000025 goes to -2000002. -0.0000004
    // becomes zero and drops its sign, as -0.0 does. A number without a minus gets a blank in
    // front, each number gets one behind, and 1e20 is written with an exponent. The tie values
    // aren't exact in a double, so a different way of scaling can tip them.
    const numbercase cases[] = {
        {"PositiveHasBlankBefore", ".", 2.5, " 2.5 "},
        {"NegativeHasNoneBefore", ".", -0.5, "-0.5 "},
        {"Zero", ".", 0, " 0 "},
        {"NegativeZero", ".", -0.0, " 0 "},
        {"TinyNegativeRoundsToUnsignedZero", ".", -0.0000004, " 0 "},
        {"TieToEvenDown", ".", 1.0000005, " 1 "},
        {"TieToEvenUp", ".", 1.0000015, " 1.000002 "},
        {"NegativeTieToEven", ".", -2.0000025, "-2.000002 "},
        {"BelowHalfDropped", ".", 0.1234564999, " 0.123456 "},
        {"Large", ".", 123456789.125, " 123456789.125 "},
        {"Huge", ".", 1e20, " 1E+20 "},
        {"UserDecimalComma", ",", 2.5, " 2,5 "},
    };
    select({"chkli"});
    for (const numbercase& c : cases) {
        SCOPED_TRACE(c.name);
        setnumlocale({c.decimal, std::string(c.decimal) == "." ? "," : "."});
        setmeasured(indexid::li, c.x);
        const std::string row = B(2) + "\n" + B(14) + " LI" + B(15) + "-" + B(11) + c.text + E;
        EXPECT_NE(indexpart(reportform::menusave).find(row), std::string::npos) << indexpart(reportform::menusave);
        EXPECT_EQ(reportnumber(c.x), c.text);
    }
}

TEST_F(ReportTest, ParticularsComeFromTheDialogsOwnBoxes)
{
    // The blank between the two names is written even if both are empty, so an unopened dialog
    // gives two blanks after the colon of Operator name. The last row ends in \n and the
    // statement's E follows it.
    auto line = [](const std::string& name, const std::string& family, const std::string& date,
                   const std::string& organ, const std::string& location) {
        return B(2) + "\n" + B(6) + "Operator name : " + name + " " + family + "\n" + B(6) +
               "Date of sampling : " + date + "\n" + B(6) + "Organization Name : " + organ + "\n" + B(6) +
               "sample location name : " + location + "\n" + E;
    };
    struct particularscase {
        const char* name;
        std::function<void(frmproperties&)> setup;
        std::string expected;
    };
    // What counts is the text in the boxes when the report is read: typed text needs no OK, and a
    // name confirmed with OK is gone once the reopened dialog is cancelled.
    const particularscase cases[] = {
        {"NeverOpened", [](frmproperties&) {}, line("", "", "", "", "")},
        {"TypedWithoutOK",
         [](frmproperties& p) {
             p.open();
             p.txtfamily().settext("Lee");
             p.txtlocation().settext("Tap 4");
         },
         line("", "Lee", "", "", "Tap 4")},
        {"CancelledAfterOK",
         [](frmproperties& p) {
             p.txtname().settext("Ann");
             p.cmdok().click();
             p.open();
             p.cmdcancel().click();
         },
         line("", "", "", "", "")},
    };
    for (const particularscase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new program for each case keeps one case's dialog from being loaded in the next. s is
        // declared first and therefore outlives t, which is built on it.
        recordingservices s;
        program t(s);
        t.mainform.load();
        // The main form's state is taken before the setup, so neither the dialog nor the report
        // may alter it. Visibility is taken after it, because the typed case leaves the dialog
        // open and it has to stay so.
        const std::string statebefore = t.mainform.state();
        c.setup(t.properties);
        const bool shownbefore = t.properties.visible();

        reportfile file;
        writereport(t.reportvalues(), reportform::menusave, file);
        EXPECT_NE(file.text.find(c.expected), std::string::npos) << file.text;
        EXPECT_TRUE(t.properties.loaded());
        EXPECT_EQ(t.properties.visible(), shownbefore) << "the report shows no window";
        EXPECT_FALSE(t.options.visible());
        EXPECT_EQ(t.mainform.state(), statebefore);
        EXPECT_TRUE(s.messages.empty());
    }
}
