// Saving the results report from the menu and the toolbar: the file name and its extension, the
// name offered next, cancel, a file that cannot be written and a save dialog that fails.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "reportfixture.h"

using namespace reporttest;

TEST_F(ReportTest, SaveAlwaysAppendsDocAndOffersTheLastName)
{
    const std::pair<const char*, const char*> names[] = {
        {"/home/u/results", "/home/u/results.doc"},
        {"/home/u/results.doc", "/home/u/results.doc.doc"},
        {"/home/u/Results.DOC", "/home/u/Results.DOC.doc"},
        {"/home/u/results.docx", "/home/u/results.docx.doc"},
        {"doc", "doc.doc"},
    };
    // The dialog is offered the name as chosen, not the file's: after /home/u/results the next one
    // offers /home/u/results, although the file was results.doc. It starts empty because no name
    // has been chosen yet.
    std::string offered;
    for (const auto& [chosen, file] : names) {
        SCOPED_TRACE(chosen);
        // With earlier files gone, a size of 1 and begin() can only mean this turn's save.
        svc.files.clear();
        svc.savename = chosen;
        m().mnuFileSave().click();
        ASSERT_FALSE(svc.savedialogs.empty());
        EXPECT_EQ(svc.savedialogs.back().filter, "word ducument(*.doc)");
        EXPECT_EQ(svc.savedialogs.back().offered, offered);
        ASSERT_EQ(svc.files.size(), 1u);
        EXPECT_EQ(svc.files.begin()->first, file);
        EXPECT_EQ(svc.files.begin()->second, report(reportform::menusave));
        offered = chosen;
    }
    EXPECT_TRUE(svc.messages.empty());
}

TEST_F(ReportTest, ToolbarSaveWritesTheToolbarsTexts)
{
    svc.savename = "/home/u/r";
    m().tbToolBar().click(savebutton);
    ASSERT_EQ(svc.files.count("/home/u/r.doc"), 1u);
    EXPECT_EQ(svc.files["/home/u/r.doc"], report(reportform::toolbarsave));
    // Were both commands' texts equal, the check above could not tell which of them was written.
    EXPECT_NE(svc.files["/home/u/r.doc"], report(reportform::menusave));
}

TEST_F(ReportTest, CancelWritesNothingAndKeepsTheOfferedName)
{
    svc.savename = "/home/u/r";
    m().mnuFileSave().click();
    const auto before = svc.files;
    m().txtalk().settext("200"); // a report now would differ

    // An empty savename stands for a cancelled dialog. Dialog 0 was the real save, 1 and 2 are the
    // cancelled menu and toolbar ones, and both offer the same name, so the two commands share it.
    svc.savename.reset();
    m().mnuFileSave().click();
    m().tbToolBar().click(savebutton);
    EXPECT_EQ(svc.files, before);
    EXPECT_TRUE(svc.messages.empty());
    ASSERT_EQ(svc.savedialogs.size(), 3u);
    EXPECT_EQ(svc.savedialogs[1].offered, "/home/u/r");
    EXPECT_EQ(svc.savedialogs[2].offered, "/home/u/r");
}

TEST_F(ReportTest, AFileThatCannotBeWrittenIsReportedAndAnEarlierReportStays)
{
    svc.savename = "/ro/old";
    m().mnuFileSave().click();
    const std::string earlier = svc.files["/ro/old.doc"];
    ASSERT_FALSE(earlier.empty());
    m().txtalk().settext("200"); // a report now would differ
    // The first name has no file yet and must get none; the second has one, which must keep its
    // old text. The unwritable set takes the name with .doc, the dialog the one without.
    for (const char* name : {"/ro/new", "/ro/old"}) {
        SCOPED_TRACE(name);
        const std::string file = std::string(name) + ".doc";
        svc.messages.clear();
        svc.unwritable.insert(file);
        svc.savename = name;
        m().mnuFileSave().click();
        ASSERT_EQ(svc.messages.size(), 1u);
        EXPECT_EQ(svc.messages[0].text, "The report could not be saved to " + file + ".");
        EXPECT_EQ(svc.messages[0].icon, msgicon::none);
        EXPECT_EQ(svc.messages[0].title, "Tidewell");
    }
    // count() is used because operator[] would itself add the entry.
    EXPECT_EQ(svc.files.count("/ro/new.doc"), 0u);
    EXPECT_EQ(svc.files["/ro/old.doc"], earlier);
}

TEST_F(ReportTest, AFailingSaveDialogEndsTheMenuSaveButNotTheToolbarOne)
{
    svc.savefails = true;
    m().mnuFileSave().click();
    m().tbToolBar().click(savebutton);
    EXPECT_TRUE(svc.files.empty()) << "no name was ever chosen";

    // A good save gives the program a name to hold; the files are then emptied, so whatever
    // appears afterwards was written by a command whose dialog failed.
    svc.savefails = false;
    svc.savename = "/home/u/r";
    m().mnuFileSave().click();
    svc.files.clear();
    svc.savefails = true;
    m().mnuFileSave().click();
    EXPECT_TRUE(svc.files.empty());
    m().tbToolBar().click(savebutton);
    ASSERT_EQ(svc.files.count("/home/u/r.doc"), 1u) << "the toolbar goes on with the name it holds";
    EXPECT_EQ(svc.files["/home/u/r.doc"], report(reportform::toolbarsave));
    EXPECT_TRUE(svc.messages.empty());
}
