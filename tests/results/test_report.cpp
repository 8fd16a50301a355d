// The results report: its text under each ionic-strength equation and for each of the four
// commands, the index selection, the interpretation blocks, the number writing, and the save and
// print commands with their dialogs, failures and printer calls.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "report.h"
#include "resultsfixture.h"

namespace {

// n must not be negative: the cast would turn it into an enormous length and the string could not
// be built.
std::string B(int n)
{
    return std::string(static_cast<std::size_t>(n), ' ');
}
std::string R(int n)
{
    return std::string(static_cast<std::size_t>(n), '-');
}
// The reports mix this pair with bare "\n", and the tests compare exact text, so the two cannot be
// exchanged in an expected string.
const std::string E = "\r\n";

// The box for indexid::psi is chkpor, so box names cannot be derived from the index names.
const char* const indexboxes[] = {"chkli", "chkri", "chkpor", "chkai", "chkdfi", "chklr", "chkme", "chksl"};

constexpr int savebutton = 3, printbutton = 5;

// What a file would hold for the same statements.
std::string astext(const std::vector<printrecord>& calls)
{
    std::string s;
    // A record's text carries no line end of its own, only the flag. Adding the pair where the
    // flag is set makes a printout comparable with the text a reportfile collects.
    for (const printrecord& p : calls)
        s += p.text + (p.lineend ? E : "");
    return s;
}

// Gives each test a loaded main window with the basic analysis typed in, the Langelier equation
// chosen and the save and print commands enabled. Neither an index nor an operator's name is set,
// so a test adds just what it is about.
class reportTest : public resultstest {
protected:
    void SetUp() override
    {
        resultstest::SetUp();
        m().load();
        useequation(true, false, false);
        // These texts come back unchanged in the expected rows, such as 100 for alkalinity and 7.5
        // for pH. A change here has to be carried into expectedbasics and the equation rows.
        for (const auto& [n, t] : {std::pair{"txtt", "25"},
                                   {"txtph", "7.5"},
                                   {"txtalk", "100"},
                                   {"txtca", "40"},
                                   {"txttds", "500"},
                                   {"txtec", "50"}})
            m().ctl<textbox>(n).settext(t);
        m().mnuFileSave().setenabled(true);
        m().mnuFilePrint().setenabled(true);
        m().tbToolBar().setbuttonenabled(savebutton, true);
        m().tbToolBar().setbuttonenabled(printbutton, true);
    }

    frmMain& m() { return app->mainform; }

    // Sets the flags directly, without going through a window. The callers turn on one at a time,
    // and that one decides whether the report shows dissolved solids, conductivity or the ion
    // rows.
    void useequation(bool lang, bool rus, bool lewis)
    {
        app->ionic.islang = lang;
        app->ionic.isrus = rus;
        app->ionic.islewis = lewis;
    }

    // Goes through the OK button, as a user would. That OK is not needed for the report to see the
    // texts is the subject of ParticularsComeFromTheDialogsOwnBoxes.
    void particulars()
    {
        frmproperties& p = app->properties;
        p.txtname().settext("Ann");
        p.txtfamily().settext("Lee");
        p.txtdate().settext("3 May");
        p.txtorgan().settext("Works");
        p.txtlocation().settext("Tap 4");
        p.cmdok().click();
    }

    // Ticks the boxes without pressing OK, which is enough because the report reads the boxes
    // themselves. It adds to the selection and clears nothing, so a test looping over indices must
    // untick the earlier ones.
    void select(std::initializer_list<const char*> boxes)
    {
        for (const char* b : boxes)
            app->options.ctl<checkbox>(b).setvalue(1);
    }

    // Builds the text straight from the program's current values, past the dialogs and the file
    // service. The save and print tests use it as the yardstick for what those commands produce.
    std::string report(reportform f)
    {
        reportfile file;
        writereport(app->reportvalues(), f, file);
        return file.text;
    }

    // The report's end from the index title on, when nothing in the analysis part matters.
    std::string indexpart(reportform f)
    {
        const std::string r = report(f);
        // The search text stops after the "v" because the title's last word is spelled differently
        // in the save and print forms, and this prefix fits both.
        const std::size_t at = r.find("\n" + B(2) + " water corrosion indices v");
        // With no title found the whole report is returned, so a failing check prints something
        // useful instead of substr throwing on npos.
        return at == std::string::npos ? r : r.substr(at);
    }
};

// The menu Save's report from its first line to the parameter heading's rule, with the
// particulars of particulars().
std::string expectedhead()
{
    // The time, date and program name have to match what the fixture's services supply. The last
    // piece is the rule without a line end, so whatever a test appends continues on the same line,
    // just as the report does.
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
    // The four rows are parted by bare "\n" and closed by a single line end at the calcium row,
    // because they form one statement. The printer tests count that statement as one call.
    return B(2) + "\n" + B(10) + "Alkalinity(ALK)" + B(9) + "mg/L as caco3" + B(4) + "100\n" + B(10) +
           "Temperture(Tc)" + B(12) + "C" + B(14) + "25\n" + B(10) + "pH" + B(24) + "-" + B(14) + "7.5\n" + B(10) +
           "Calcium as Ca" + B(11) + "mg/L" + B(13) + "40" + E;
}

// From the index title to the end, with LI 0.25 and SL 1.1 selected.
std::string expectedtail()
{
    // The LI row starts with two blanks and a "\n", the SL row with the "\n" alone. The values
    // also choose the interpretations: 0.25 gives the near-balanced text and 1.1 the oversaturated
    // one. Nothing follows the last line, so the string also fixes where the report ends.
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

// Compares complete reports for equality, so an extra blank, a missing row or a changed line end
// anywhere fails the test. The three equations share head, basic rows and tail, and differ in what
// stands around the basic rows.
TEST_F(reportTest, WholeMenuSaveReportUnderEachIonicEquation)
{
    particulars();
    select({"chkli", "chksl"});
    setmeasured(indexid::li, 0.25);
    setmeasured(indexid::sl, 1.1);
    setmeasured(indexid::ri, 6.5); // not selected: neither its row nor its block appears
    const std::vector<std::pair<const char*, const char*>> ions = {
        {"txtk", "3.9"},   {"txtna", "23"},   {"txtzn", "0.01"},  {"txtal", "0.02"}, {"txtfe", "0.3"},
        {"txtmn", "0.04"}, {"txtcl", "35.5"}, {"txtf", "0.5"},    {"txtno3", "4.4"}, {"txtno2", "0.06"},
        {"txtso4", "48"},  {"txtco3", "0"},   {"txthco3", "122"}, {"txtmg", "12.15"}};
    for (const auto& [n, t] : ions)
        m().ctl<textbox>(n).settext(t);
    // Typing the ion values must raise no message. The test stops here if one does, since a
    // rejected entry would make the long comparison below hard to read.
    ASSERT_TRUE(svc.messages.empty()) << svc.messages.front().text;

    // One statement again: bare "\n" between the rows and a line end after bicarbonate. The blanks
    // after a label shrink as the label grows, which keeps the unit column in line.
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
    // Only the flags change between rows. The ion values stay filled in under Langelier and
    // Russell too, so those two rows also show that filled ion boxes alone do not bring the ion
    // rows into the report.
    for (const equationcase& c : cases) {
        SCOPED_TRACE(c.name);
        useequation(c.lang, c.rus, c.lewis);
        EXPECT_EQ(report(reportform::menusave),
                  expectedhead() + c.before + expectedbasics() + c.after + expectedtail());
    }
}

// Pins down the details in which the four forms differ, while the row order they share is left to
// the other tests. No index is selected, which brings out the two lines saying so.
TEST_F(reportTest, EachCommandWritesItsOwnRulesBlanksAndWording)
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
    // The print form moves one blank from behind the unit to before it: 9 + 4 and 10 + 3 both make
    // 13, so the alkalinity value keeps its column. In the pH row the blanks grow from 24 + 14 to
    // 25 + 15, and the value moves two columns right.
    const std::string savealk = "Alkalinity(ALK)" + B(9) + "mg/L as caco3" + B(4);
    const std::string printalk = "Alkalinity(ALK)" + B(10) + "mg/L as caco3" + B(3);
    const std::string saveph = "pH" + B(24) + "-" + B(14);
    const std::string printph = "pH" + B(25) + "-" + B(15);
    const std::string no1 = " No indices has been selected,please select ";
    // The two save forms share their rule lengths but differ in the wording of the no-index lines.
    // The two print forms share that wording and differ in the header rule, 88 against 83. No form
    // can therefore stand in for another.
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
        // The line end behind the rule and the blanks before it bound its length. Without them a
        // rule of 68 would also be found inside one of 83 or 88.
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
        // Guards the subtraction below: sizes are unsigned, so a report shorter than the tail
        // would wrap around to a huge start position and substr would throw.
        ASSERT_GE(r.size(), tail.size());
        EXPECT_EQ(r.substr(r.size() - tail.size()), tail);
    }
}

// The options window has both its boxes and flags such as issl that remain after OK. The rows set
// the two against each other and show that the boxes decide what is reported.
TEST_F(reportTest, SelectionIsReadFromTheOptionsBoxesAsTheyStand)
{
    setmeasured(indexid::sl, 1.1);
    const std::string none = B(12) + R(43) + "\n" + B(14) + " No indices has been selected,please select " + E;
    // Runs without a gap from the heading's rule over the SL row to the first interpretation
    // title, so a second index, before or after SL, would break the match.
    const std::string slonly = B(12) + R(43) + "\n" + B(14) + " SL" + B(15) + "-" + B(11) + " 1.1 " + E + "\n" + B(12) +
                               R(43) + "\n\n" + B(2) + " Corrosion indices interpertation:" + E + "\n" + B(5) +
                               " Carbonate Saturation Level index :" + E;
    struct selectioncase {
        const char* name;
        std::function<void(program&)> setup;
        std::string expected;
    };
    // In the second row OK sets issl, then the window is reopened and cancelled. The flag is no
    // help then: the report says that no index is selected. The last row is the opposite case, a
    // ticked box without OK, and SL is reported.
    const selectioncase cases[] = {
        {"OptionsNeverOpened", [](program&) {}, none},
        {"FlagsSetButBoxesDiscardedByCancel",
         [](program& t) {
             t.options.chksl().setvalue(1);
             t.options.cmdOK_Click();
             // A failing ASSERT inside the lambda leaves the lambda, not the test, so the loop
             // would still go on to the checks.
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
        // The rows share one program, so a window left from the row before is closed before the
        // next set-up runs.
        app->options.close();
        c.setup(*app);
        const std::string r = report(reportform::menusave);
        EXPECT_NE(r.find(c.expected), std::string::npos) << r;
        // Reading the boxes loads the options window when it is not loaded yet, as in the first
        // row, but must not bring it onto the screen.
        EXPECT_TRUE(app->options.loaded());
        EXPECT_FALSE(app->options.visible());
    }
}

TEST_F(reportTest, AllEightIndicesInTheReportsOrder)
{
    // Ticked in the reverse of the report's order, so the order found below cannot come from the
    // order of selection.
    select({"chksl", "chkme", "chklr", "chkdfi", "chkai", "chkpor", "chkri", "chkli"});
    const std::pair<indexid, double> values[] = {{indexid::li, 1.5}, {indexid::ri, 7},  {indexid::psi, 6.5},
                                                 {indexid::ai, 11},  {indexid::dfi, 1}, {indexid::lr, 0.5},
                                                 {indexid::me, -2},  {indexid::sl, 0.5}};
    for (const auto& [id, x] : values)
        setmeasured(id, x);
    const std::string r = report(reportform::menusave);

    // LI and RI begin with two blanks before the "\n", the others with the "\n" alone.
    // Three-letter names are followed by 14 blanks instead of 15, which keeps the dash in its
    // column. In the ME row the minus sign takes the place of the blank before a positive number.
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
    // The rows are joined and looked for as one string between the two rules, which proves their
    // order and that nothing stands between them.
    EXPECT_NE(r.find("Value\n" + B(12) + R(43) + all + "\n" + B(12) + R(43) + "\n"), std::string::npos) << r;
    EXPECT_EQ(r.find("No indices"), std::string::npos);

    const char* const titles[] = {
        " Langelier index(LI):",         " Stability index(Ryznar index):",    " Puckorius index :",
        " Aggressiveness index(AI) :",   " Driving Force index(DFI) :",        " Larson & Scold index (LR) :",
        " Momentary Excess index(ME) :", " Carbonate Saturation Level index :"};
    // The search for the blocks starts at the interpretation title and moves forward with each
    // block found, so a block in the wrong place counts as missing.
    std::size_t at = r.find(" Corrosion indices interpertation:");
    ASSERT_NE(at, std::string::npos);
    for (const char* title : titles) {
        const std::size_t next = r.find("\n" + B(5) + title + E + "\n" + B(9) + "Description :", at);
        EXPECT_NE(next, std::string::npos) << title << " missing or out of order";
        // After a miss the position stays where it was, so the remaining titles are still looked
        // for and one missing block does not report the rest as missing.
        at = next == std::string::npos ? at : next;
    }
}

// An index value picks one row of its interpretation table. Many of the values sit on or next to a
// limit, so a comparison changed from "less" to "less or equal" shows up here.
TEST_F(reportTest, InterpretationBlockPrintsTheOneMatchingRowInTheReportsWording)
{
    struct blockcase {
        const char* name;
        indexid id;
        const char* box;
        double x;
        const char* title;
        // The lines as they read without the nine leading blanks and the line end, which the loop
        // adds. The blanks after a colon are part of the wording and differ from row to row.
        std::vector<std::string> lines;
    };
    // Limits seen in the values: for the Larson index 1 still gives the "hinder" text while 1.2
    // already gives the next one; for Puckorius 6 is stable and 6.1 is not; for momentary excess
    // both 0.0001 and -0.0001 belong to the saturated row.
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
        // select only ticks, so without this the boxes of earlier rows would stay on and their
        // blocks would join the report.
        for (const char* b : indexboxes)
            app->options.ctl<checkbox>(b).setvalue(0);
        select({c.box});
        setmeasured(c.id, c.x);
        // Starts at the interpretation title and is compared with the end of the report. That
        // leaves room for exactly one index block holding exactly one description.
        std::string block = "\n" + B(2) + " Corrosion indices interpertation:" + E + "\n" + B(5) + c.title + E + "\n";
        for (const std::string& line : c.lines)
            block += B(9) + line + E;
        const std::string r = report(reportform::menuprint);
        ASSERT_GE(r.size(), block.size());
        EXPECT_EQ(r.substr(r.size() - block.size()), block) << "the block ends the report, holding one row";
    }
}

// Checks the numbers twice, inside a report row and from reportnumber alone, so a failure tells
// whether the number or the row around it is at fault.
TEST_F(reportTest, IndexValuesRoundedToSixDecimalsHalfToEven)
{
    struct numbercase {
        const char* name;
        const char* decimal;
        double x;
        std::string text;
    };
    // The ties are decimal ones: 1.0000005 gives 1 and 1.0000015 gives 1.000002, the even
    // neighbour each time, although a double holds neither value exactly. A negative value that
    // rounds to zero loses its sign, so -0.0000004 is written as " 0 ".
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
        // The second mark is the one not used for decimals, so the two differ in both settings. It
        // is set anew for each row, since the last one changes it to a comma.
        setnumlocale({c.decimal, std::string(c.decimal) == "." ? "," : "."});
        setmeasured(indexid::li, c.x);
        // The text holds the blank or minus sign before the number and the blank after it, so the
        // row adds none of its own.
        const std::string row = B(2) + "\n" + B(14) + " LI" + B(15) + "-" + B(11) + c.text + E;
        EXPECT_NE(indexpart(reportform::menusave).find(row), std::string::npos) << indexpart(reportform::menusave);
        EXPECT_EQ(reportnumber(c.x), c.text);
    }
}

// The personal details follow the same rule as the index selection: what counts is what the boxes
// hold when the report is written, not what was last confirmed.
TEST_F(reportTest, ParticularsComeFromTheDialogsOwnBoxes)
{
    // Empty boxes leave the labels standing. With neither name nor family the operator line still
    // ends in two blanks, one from the label and one from between the names.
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
    // In the last row "Ann" was confirmed with OK, but reopening and cancelling empties the box,
    // and the report comes out blank.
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
        // A program of its own for each row, so text typed in one cannot reach the next.
        recordingservices s;
        program t(s);
        t.mainform.load();
        const std::string statebefore = t.mainform.state();
        c.setup(t.properties);
        // Taken after the set-up because the second row leaves the window open. The report must
        // leave it open there and closed in the others.
        const bool shownbefore = t.properties.visible();

        reportfile file;
        writereport(t.reportvalues(), reportform::menusave, file);
        EXPECT_NE(file.text.find(c.expected), std::string::npos) << file.text;
        // Even a window that was not opened before is loaded by reading its boxes. The checks that
        // follow show that this stays unseen and leaves the main window's state as it was.
        EXPECT_TRUE(t.properties.loaded());
        EXPECT_EQ(t.properties.visible(), shownbefore) << "the report shows no window";
        EXPECT_FALSE(t.options.visible());
        EXPECT_EQ(t.mainform.state(), statebefore);
        EXPECT_TRUE(s.messages.empty());
    }
}

// The ending is appended without looking at the name, so a chosen "results.doc" becomes
// "results.doc.doc". A name in capitals or with a similar ending is treated no differently.
TEST_F(reportTest, SaveAlwaysAppendsDocAndOffersTheLastName)
{
    const std::pair<const char*, const char*> names[] = {
        {"/home/u/results", "/home/u/results.doc"},
        {"/home/u/results.doc", "/home/u/results.doc.doc"},
        {"/home/u/Results.DOC", "/home/u/Results.DOC.doc"},
        {"/home/u/results.docx", "/home/u/results.docx.doc"},
        {"doc", "doc.doc"},
    };
    // Empty for the first dialog, as no name has been chosen yet.
    std::string offered;
    for (const auto& [chosen, file] : names) {
        SCOPED_TRACE(chosen);
        // Emptied so that the one file found below is this round's and begin() points at it.
        svc.files.clear();
        svc.savename = chosen;
        m().mnuFileSave().click();
        ASSERT_FALSE(svc.savedialogs.empty());
        EXPECT_EQ(svc.savedialogs.back().filter, "word ducument(*.doc)");
        EXPECT_EQ(svc.savedialogs.back().offered, offered);
        ASSERT_EQ(svc.files.size(), 1u);
        EXPECT_EQ(svc.files.begin()->first, file);
        EXPECT_EQ(svc.files.begin()->second, report(reportform::menusave));
        // The name is offered as the user chose it, without the added ending. Offering the file's
        // name instead would gain another ".doc" with each save.
        offered = chosen;
    }
    EXPECT_TRUE(svc.messages.empty());
}

TEST_F(reportTest, ToolbarSaveWritesTheToolbarsTexts)
{
    svc.savename = "/home/u/r";
    m().tbToolBar().click(savebutton);
    ASSERT_EQ(svc.files.count("/home/u/r.doc"), 1u);
    EXPECT_EQ(svc.files["/home/u/r.doc"], report(reportform::toolbarsave));
    // Makes sure that the check above can tell the forms apart: with no index selected, their
    // no-index lines are worded differently.
    EXPECT_NE(svc.files["/home/u/r.doc"], report(reportform::menusave));
}

TEST_F(reportTest, CancelWritesNothingAndKeepsTheOfferedName)
{
    svc.savename = "/home/u/r";
    m().mnuFileSave().click();
    // A copy, not a reference, so that it keeps the file's contents as they were before the
    // cancelled saves.
    const auto before = svc.files;
    m().txtalk().settext("200"); // a report now would differ

    // An empty savename stands for a cancelled dialog. The name remembered from the first save has
    // to survive two of them, one from the menu and one from the toolbar.
    svc.savename.reset();
    m().mnuFileSave().click();
    m().tbToolBar().click(savebutton);
    EXPECT_EQ(svc.files, before);
    EXPECT_TRUE(svc.messages.empty());
    ASSERT_EQ(svc.savedialogs.size(), 3u);
    EXPECT_EQ(svc.savedialogs[1].offered, "/home/u/r");
    EXPECT_EQ(svc.savedialogs[2].offered, "/home/u/r");
}

// The message is the same whether the services are given an empty partial text or the beginning of
// a report for that path. It names the file with its ending, not the name typed.
TEST_F(reportTest, AFileThatCannotBeWrittenIsReported)
{
    for (const char* partial : {"", "Time :10"}) {
        SCOPED_TRACE(partial);
        svc.messages.clear();
        svc.unwritable["/ro/r.doc"] = partial;
        svc.savename = "/ro/r";
        m().mnuFileSave().click();
        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0].text, "The report could not be saved to /ro/r.doc.");
        EXPECT_EQ(svc.messages[0].icon, msgicon::none);
        EXPECT_EQ(svc.messages[0].title, "Tidewell");
    }
}

// Goes through the failing dialog twice. Before a name has been chosen, neither command writes.
// After a successful save the menu still stops, while the toolbar carries on with the name the
// dialog holds.
TEST_F(reportTest, AFailingSaveDialogEndsTheMenuSaveButNotTheToolbarOne)
{
    svc.savefails = true;
    m().mnuFileSave().click();
    m().tbToolBar().click(savebutton);
    EXPECT_TRUE(svc.files.empty()) << "no name was ever chosen";

    svc.savefails = false;
    svc.savename = "/home/u/r";
    m().mnuFileSave().click();
    // Removes the file of the successful save, so that a file found later must have been written
    // after the dialog failed.
    svc.files.clear();
    svc.savefails = true;
    m().mnuFileSave().click();
    EXPECT_TRUE(svc.files.empty());
    m().tbToolBar().click(savebutton);
    ASSERT_EQ(svc.files.count("/home/u/r.doc"), 1u) << "the toolbar goes on with the name it holds";
    EXPECT_EQ(svc.files["/home/u/r.doc"], report(reportform::toolbarsave));
    EXPECT_TRUE(svc.messages.empty());
}

TEST_F(reportTest, PrintSendsEachStatementAsOnePrintCall)
{
    select({"chkli"});
    svc.printanswer = {true, 1};
    m().mnuFilePrint().click();

    const std::vector<std::string>& calls = svc.prn.calls;
    // Five set-up calls and the closing one are the least there can be. The iterator arithmetic
    // and back() below rely on it.
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5),
              (std::vector<std::string>{"scale cm", "bold on", "font ||", "size 10", "pos 2 2"}));
    EXPECT_EQ(calls.back(), "enddoc");
    const std::vector<printrecord> prints = recordingprinter::prints(calls);
    // The 6 are the five set-up calls and enddoc. If the counts agree, no other kind of call was
    // mixed in between.
    EXPECT_EQ(prints.size() + 6, calls.size()) << "nothing but print calls between set-up and enddoc";
    // The header, the particulars, the parameter heading, the dissolved-solids and basic rows, the
    // index title and heading, the LI row, the closing rule, the interpretation title, and the LI
    // block's title and row.
    EXPECT_EQ(prints.size(), 18u);
    EXPECT_EQ(astext(prints), report(reportform::menuprint));
    for (const printrecord& p : prints)
        EXPECT_FALSE(p.text.ends_with("\r\n")) << "the printer ends the line, not the text: " << p.text;
    ASSERT_GE(prints.size(), 10u);
    // Records 0 to 7 are the lines down to the water heading, with the personal details as one of
    // them. Record 8 is the parameter heading with its rule, and record 9 the dissolved-solids row
    // that continues its line.
    EXPECT_FALSE(prints[8].lineend) << "the parameter rule runs on into the next statement";
    EXPECT_TRUE(prints[9].lineend);
    EXPECT_EQ(svc.printdialogs, 1);
    EXPECT_TRUE(svc.messages.empty());
}

// Takes a one-copy run as the pattern and builds the three-copy run from it. The set-up calls
// belong to the pattern, so scale, font and position are expected again on each page.
TEST_F(reportTest, EachCopyStartsOnANewPageAndTheDocumentEndsOnce)
{
    svc.printanswer = {true, 1};
    m().tbToolBar().click(printbutton);
    const std::vector<std::string> one(svc.prn.calls.begin(), svc.prn.calls.end() - 1); // without enddoc
    EXPECT_EQ(astext(recordingprinter::prints(one)), report(reportform::toolbarprint));

    svc.prn.calls.clear();
    svc.printanswer = {true, 3};
    m().tbToolBar().click(printbutton);
    // For three copies this gives: copy, newpage, copy, newpage, copy, enddoc. There is no newpage
    // before the first copy or after the last.
    std::vector<std::string> expected = one;
    for (int copy = 2; copy <= 3; ++copy) {
        expected.push_back("newpage");
        expected.insert(expected.end(), one.begin(), one.end());
    }
    expected.push_back("enddoc");
    EXPECT_EQ(svc.prn.calls, expected);
}

// The first member of the answer tells whether the dialog was accepted, the second how many
// copies. Both must allow printing: a refusal with 3 copies and an acceptance with 0 or -1 alike
// reach no printer call and raise no message.
TEST_F(reportTest, CancelOrNoCopiesPrintsNothing)
{
    const std::pair<const char*, printchoice> cases[] = {
        {"Cancelled", {false, 1}},
        {"CancelledWithCopies", {false, 3}},
        {"NoCopies", {true, 0}},
        {"NegativeCopies", {true, -1}},
    };
    for (const auto& [name, choice] : cases) {
        SCOPED_TRACE(name);
        svc.printanswer = choice;
        m().mnuFilePrint().click();
        m().tbToolBar().click(printbutton);
        EXPECT_TRUE(svc.prn.calls.empty());
        EXPECT_TRUE(svc.messages.empty());
    }
}

// Both commands tell the user, so two clicks make two messages. No print dialog answer is set up,
// as the missing printer is what ends the command.
TEST_F(reportTest, NoPrinterIsReported)
{
    svc.noprinter = true;
    m().mnuFilePrint().click();
    m().tbToolBar().click(printbutton);
    ASSERT_EQ(svc.messages.size(), 2u);
    for (const msgrecord& msg : svc.messages) {
        EXPECT_EQ(msg.text, "The report could not be printed: no printer is available.");
        EXPECT_EQ(msg.icon, msgicon::none);
        EXPECT_EQ(msg.title, "Tidewell");
    }
    EXPECT_TRUE(svc.prn.calls.empty());
}

TEST_F(reportTest, APrinterFailureEndsThePrintAtOnceAndIsReported)
{
    svc.printanswer = {true, 1};
    m().mnuFilePrint().click();
    // Measured from a successful run instead of written as a number, so the cases below keep their
    // places when the report gains or loses a statement.
    const int percopy = static_cast<int>(svc.prn.calls.size()) - 1; // without enddoc

    struct failcase {
        const char* name;
        int copies, failat;
    };
    // Calls are counted from 0. With n calls a copy, the first copy is 0 to n - 1, newpage is n,
    // the second copy is n + 1 to 2n, and enddoc is 2n + 1. FontSize fails at 3, after scale, bold
    // and font.
    const failcase cases[] = {
        {"PageScale", 1, 0},
        {"FontSize", 2, 3},
        {"PrintInTheMiddle", 1, 12},
        {"NewPageBeforeTheSecondCopy", 2, percopy},
        {"LastPrintOfTheLastCopy", 2, 2 * percopy},
        {"EndOfDocument", 2, 2 * percopy + 1},
    };
    for (const failcase& c : cases) {
        SCOPED_TRACE(c.name);
        svc.messages.clear();
        svc.prn.calls.clear();
        svc.prn.failat = c.failat;
        svc.printanswer = {true, c.copies};
        m().mnuFilePrint().click();
        // The failing call itself is not recorded, so the number of calls equals its index. A
        // larger number would mean that printing went on after the failure.
        EXPECT_EQ(static_cast<int>(svc.prn.calls.size()), c.failat) << "no call after the failing one";
        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0].text, "The report could not be printed.");
        EXPECT_EQ(svc.messages[0].icon, msgicon::none);
        EXPECT_EQ(svc.messages[0].title, "Tidewell");
    }
}

// The report's values are read only once a report is really written: after the save dialog's
// answer, and again for every printed copy.
TEST(reportValues, AreGatheredWhenEachReportIsWrittenAndNotBefore)
{
    recordingservices svc;
    int gathered = 0;
    // Counts its calls and writes the count into the time field, so the first line of a report
    // tells which gathering its values came from.
    const reportgather gather = [&] {
        reportdata d;
        d.time = "copy " + std::to_string(++gathered);
        return d;
    };

    // Shared by both saves, as the dialog object outlives a single command in the program too.
    savedialog dlg;
    svc.savename.reset();
    savereport(svc, dlg, reportform::menusave, gather);
    EXPECT_EQ(gathered, 0) << "a cancelled save reads nothing";
    svc.savename = "/home/u/r";
    savereport(svc, dlg, reportform::menusave, gather);
    EXPECT_EQ(gathered, 1);
    ASSERT_EQ(svc.files.count("/home/u/r.doc"), 1u);
    EXPECT_TRUE(svc.files["/home/u/r.doc"].starts_with("Time :copy 1" + B(7) + "Tidewell" + E));

    // The count starts again, so the printed copies are numbered from 1. The first print is
    // refused although it asks for 3 copies.
    gathered = 0;
    svc.printanswer = {false, 3};
    printreport(svc, reportform::menuprint, gather);
    EXPECT_EQ(gathered, 0) << "a cancelled print reads nothing";
    svc.printanswer = {true, 3};
    printreport(svc, reportform::menuprint, gather);
    EXPECT_EQ(gathered, 3);
    std::vector<std::string> firstlines;
    for (const printrecord& p : recordingprinter::prints(svc.prn.calls))
        if (p.text.starts_with("Time :"))
            firstlines.push_back(p.text);
    // Three different numbers prove that the values are read anew for each copy, not once for the
    // whole document. The lines carry no line end, since the printer call adds it.
    EXPECT_EQ(firstlines,
              (std::vector<std::string>{"Time :copy 1" + B(7) + "Tidewell", "Time :copy 2" + B(7) + "Tidewell",
                                        "Time :copy 3" + B(7) + "Tidewell"}));
}
