// Printing the results report: one print call per statement, a new page for each copy, cancel
// and no copies, no printer, a printer failing at any call, and the values read for each report
// saved or printed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reportfixture.h"

using namespace reporttest;

namespace {

// What a file would hold for the same statements.
std::string astext(const std::vector<printrecord>& calls)
{
    std::string s;
    for (const printrecord& p : calls)
        s += p.text + (p.lineend ? E : "");
    return s;
}

} // namespace

// The same report is taken twice, as recorded printer calls and as text from report(), and the two
// must agree; LI is ticked so that an index row and an interpretation block are among the
// statements.
TEST_F(ReportTest, PrintSendsEachStatementAsOnePrintCall)
{
    select({"chkli"});
    svc.printanswer = {true, 1};
    m().mnuFilePrint().click();

    // The size check stops the test before begin() + 5 or back() could reach past a short list.
    const std::vector<std::string>& calls = svc.prn.calls;
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5),
              (std::vector<std::string>{"scale cm", "bold on", "font ||", "size 10", "pos 2 2"}));
    EXPECT_EQ(calls.back(), "enddoc");
    const std::vector<printrecord> prints = recordingprinter::prints(calls);
    // Five set-up calls and enddoc make the 6, so 18 prints mean 24 calls; a newpage in a one-copy
    // print would break the sum.
    EXPECT_EQ(prints.size() + 6, calls.size()) << "nothing but print calls between set-up and enddoc";
    // The header, the particulars, the parameter heading, the dissolved-solids and basic rows, the
    // index title and heading, the LI row, the closing rule, the interpretation title, and the LI
    // block's title and row.
    EXPECT_EQ(prints.size(), 18u);
    EXPECT_EQ(astext(prints), report(reportform::menuprint));
    for (const printrecord& p : prints)
        EXPECT_FALSE(p.text.ends_with("\r\n")) << "the printer ends the line, not the text: " << p.text;
    // Eight statements come before the parameter heading, which makes it number 8 counted from
    // zero and the dissolved-solids row number 9. A statement added above them moves both indices.
    ASSERT_GE(prints.size(), 10u);
    EXPECT_FALSE(prints[8].lineend) << "the parameter rule runs on into the next statement";
    EXPECT_TRUE(prints[9].lineend);
    EXPECT_EQ(svc.printdialogs, 1);
    EXPECT_TRUE(svc.messages.empty());
}

// A single copy, recorded first, serves as the pattern: three copies must be that pattern three
// times, set-up calls included, with newpage between them and one enddoc after the last.
TEST_F(ReportTest, EachCopyStartsOnANewPageAndTheDocumentEndsOnce)
{
    svc.printanswer = {true, 1};
    m().tbToolBar().click(printbutton);
    const std::vector<std::string> one(svc.prn.calls.begin(), svc.prn.calls.end() - 1); // without enddoc
    EXPECT_EQ(astext(recordingprinter::prints(one)), report(reportform::toolbarprint));

    svc.prn.calls.clear();
    svc.printanswer = {true, 3};
    m().tbToolBar().click(printbutton);
    std::vector<std::string> expected = one;
    for (int copy = 2; copy <= 3; ++copy) {
        expected.push_back("newpage");
        expected.insert(expected.end(), one.begin(), one.end());
    }
    expected.push_back("enddoc");
    EXPECT_EQ(svc.prn.calls, expected);
}

TEST_F(ReportTest, CancelOrNoCopiesPrintsNothing)
{
    // The first value is the dialog's consent, the second the number of copies. Refusal wins over
    // a count of 3, and consent with 0 or -1 copies still sends nothing, not even an enddoc.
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

TEST_F(ReportTest, NoPrinterIsReported)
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

TEST_F(ReportTest, APrinterFailureEndsThePrintAtOnceAndIsReported)
{
    svc.printanswer = {true, 1};
    // A print without failure measures the calls of one copy, so the later positions below follow
    // the report's length rather than fixed numbers.
    m().mnuFilePrint().click();
    const int percopy = static_cast<int>(svc.prn.calls.size()) - 1; // without enddoc

    struct failcase {
        const char* name;
        int copies, failat;
    };
    // failat counts calls from zero. With 20 calls to a copy, for example, calls 0 to 19 are the
    // first copy, 20 is newpage, 21 to 40 the second copy and 41 enddoc, which gives percopy, 2 *
    // percopy and 2 * percopy + 1.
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
        // The failing call isn't recorded, so the list holds exactly the failat calls before it;
        // an enddoc sent after the failure would make it longer.
        EXPECT_EQ(static_cast<int>(svc.prn.calls.size()), c.failat) << "no call after the failing one";
        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0].text, "The report could not be printed.");
        EXPECT_EQ(svc.messages[0].icon, msgicon::none);
        EXPECT_EQ(svc.messages[0].title, "Tidewell");
    }
}

// The report's values are read only once a report is really written: after the save dialog's
// answer, and again for every printed copy.
TEST(ReportValuesTest, AreGatheredWhenEachReportIsWrittenAndNotBefore)
{
    recordingservices svc;
    int gathered = 0;
    // Each call numbers its data in the time field, so the text of a report tells which reading it
    // was made from.
    const reportgather gather = [&] {
        reportdata d;
        d.time = "copy " + std::to_string(++gathered);
        return d;
    };

    savedialog dlg;
    svc.savename.reset();
    savereport(svc, dlg, reportform::menusave, gather);
    EXPECT_EQ(gathered, 0) << "a cancelled save reads nothing";
    svc.savename = "/home/u/r";
    savereport(svc, dlg, reportform::menusave, gather);
    EXPECT_EQ(gathered, 1);
    ASSERT_EQ(svc.files.count("/home/u/r.doc"), 1u);
    EXPECT_TRUE(svc.files["/home/u/r.doc"].starts_with("Time :copy 1" + B(7) + "Tidewell" + E));

    // The count restarts so that the copies are numbered 1 to 3; one reading shared by all copies
    // would show copy 1 three times.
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
    EXPECT_EQ(firstlines,
              (std::vector<std::string>{"Time :copy 1" + B(7) + "Tidewell", "Time :copy 2" + B(7) + "Tidewell",
                                        "Time :copy 3" + B(7) + "Tidewell"}));
}
