// The activity-coefficient equation dialog: OK rewrites all four flags from the selection, Cancel
// discards the selection but not the flags, and the main window is never touched.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "test_workflow_fixture.h"

namespace {

using namespace workflowtest;

// The four flags as one comparable text, in the order OK writes them.
std::string flags(const activityflags& f)
{
    // One text covers all four flags, so a single comparison catches a flag left over from an
    // earlier choice and a failure prints the whole set.
    return std::string("davies") + (f.isdavies ? "+" : "-") + " edebye" + (f.isedebye ? "+" : "-") + " gun" +
           (f.isgun ? "+" : "-") + " debye" + (f.isdebye ? "+" : "-");
}

class ActivityTest : public WorkflowTest {
protected:
    frmactivity& d = app.activity;

    // Setting > activity coefficient equations, a choice (none: the one shown), OK.
    void apply(ctlref<optionbutton> frmactivity::*choice)
    {
        m.mnusittingac().click();
        // A null pointer means no click, so OK works on whatever selection the dialog shows. The
        // pointer names a control accessor, which has to be called to reach the button.
        if (choice)
            (d.*choice)().setvalue(true);
        d.cmdok().click();
    }
};

struct okcase {
    const char* name;
    ctlref<optionbutton> frmactivity::*choice;
    std::string flags;
};

// GoogleTest finds this by argument lookup and prints the row's name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const okcase& c, std::ostream* os)
{
    *os << c.name;
}

const okcase okcases[] = {
    {"UnchangedSelectionIsExtendedDebyeHuckel", nullptr, "davies- edebye+ gun- debye-"},
    {"DebyeHuckel", &frmactivity::optdebye, "davies- edebye- gun- debye+"},
    {"Guntelberg", &frmactivity::optgun, "davies- edebye- gun+ debye-"},
    {"Davies", &frmactivity::optdavies, "davies+ edebye- gun- debye-"},
    {"ExtendedDebyeHuckel", &frmactivity::optedebye, "davies- edebye+ gun- debye-"},
};

// The base is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ActivityOkTest : public ActivityTest, public ::testing::WithParamInterface<okcase> {};

// Every flag starts set, as no OK can leave them, so that each one OK must clear shows.
TEST_P(ActivityOkTest, OkRewritesAllFourFlagsFromTheSelection)
{
    const okcase& c = GetParam();
    d.isdavies = d.isedebye = d.isgun = d.isdebye = true;
    apply(c.choice);
    EXPECT_EQ(flags(d), c.flags);
    EXPECT_FALSE(d.visible());
    EXPECT_TRUE(d.loaded()) << "OK hides, keeping the window";
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(equations, ActivityOkTest, ::testing::ValuesIn(okcases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActivityTest, DebyeHuckelAfterGuntelbergLeavesOnlyDebyeHuckel)
{
    apply(&frmactivity::optgun);
    // The second OK runs in the same program and has to clear the flag the first one set.
    apply(&frmactivity::optdebye);
    EXPECT_EQ(flags(d), "davies- edebye- gun- debye+");
}

TEST_F(ActivityTest, MenuShowsTheDialogModelessAndOkKeepsTheSelectionForTheNextShowing)
{
    m.mnusittingac().click();
    EXPECT_TRUE(d.visible());
    EXPECT_FALSE(d.modal());
    EXPECT_EQ(d.modalowner(), nullptr);
    EXPECT_TRUE(m.txtt().usable()) << "the main window takes input meanwhile";
    d.optdavies().setvalue(true);
    // No OK has run yet, so all four flags are still off although a button is selected.
    EXPECT_EQ(flags(d), "davies- edebye- gun- debye-") << "nothing is stored before OK";
    d.cmdok().click();

    m.mnusittingac().click();
    EXPECT_TRUE(d.visible());
    EXPECT_TRUE(d.optdavies().value());
}

TEST_F(ActivityTest, DaviesCancelledAndReopenedShowsExtendedDebyeHuckelWhileDaviesStays)
{
    apply(&frmactivity::optdavies);
    m.mnusittingac().click();
    d.cmdcancel().click();
    EXPECT_FALSE(d.loaded());
    // The flags outlive the unloaded window; only its controls are lost.
    EXPECT_EQ(flags(d), "davies+ edebye- gun- debye-");

    m.mnusittingac().click();
    EXPECT_TRUE(d.optedebye().value()) << "rebuilt with its design selection";
    EXPECT_FALSE(d.optdavies().value());
    EXPECT_TRUE(d.isdavies);
    // The selection shown now differs from the stored flag, so OK without a click replaces Davies
    // with the extended equation.
    d.cmdok().click();
    EXPECT_EQ(flags(d), "davies- edebye+ gun- debye-");
}

TEST_F(ActivityTest, CancelStoresNothing)
{
    m.mnusittingac().click();
    d.optgun().setvalue(true);
    d.cmdcancel().click();
    EXPECT_EQ(flags(d), "davies- edebye- gun- debye-");
}

TEST_F(ActivityTest, NeitherOkNorCancelTouchesTheMainWindow)
{
    enter(analysis);
    const std::vector<std::string> before = snapshot(m);
    // Counts the writes, because writing the same state text again would not show in the snapshot.
    const size_t statewrites = panels.texts.size();
    apply(&frmactivity::optdavies);
    m.mnusittingac().click();
    d.cmdcancel().click();
    EXPECT_EQ(snapshot(m), before);
    EXPECT_EQ(panels.texts.size(), statewrites);
}

} // namespace
