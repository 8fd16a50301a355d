// The three settings dialogs as they are built: captions, places, containers and design states,
// and that building them neither shows them nor touches their flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_workflow_fixture.h"

namespace {

using namespace workflowtest;

// Name by which the control is looked up on its form. A missing one ends the check of that form.
struct row {
    const char* name;
    ctlkind kind;
    // Name of the frame the control sits in, or an empty string for a control placed directly on
    // the form.
    const char* container;
    // For a text box this is its text, and for a tab strip it is empty.
    std::string caption;
    // Places are relative to the container, not to the form. Langelier's option has top 360 inside
    // a frame whose own top is 720.
    double left, top, width, height;
    bool enabled;
};

// Gives the kinds of control one common string, so that a single table column can cover captions
// and text box contents.
std::string captionof(control& c)
{
    // The default branch takes the control to be captioned, as labels, frames, options, check
    // boxes and buttons are. A new kind without a caption needs its own case here.
    switch (c.kind()) {
    case ctlkind::textbox: return as<textbox>(c).text();
    // A tab strip has several titles and no single caption, so its titles are checked separately
    // by the Options test.
    case ctlkind::tabstrip: return {};
    default: return as<captioned>(c).caption();
    }
}

// Compares a form with its table in both directions: each row must match a control, and the final
// count rejects controls without a row. Adding a control to a dialog therefore means adding its
// row here.
void expectrows(form& f, const std::vector<row>& rows)
{
    for (const row& r : rows) {
        SCOPED_TRACE(f.name() + "." + r.name);
        // ASSERT leaves this helper at once, before get is asked for a missing name. It does not
        // end the calling test, and the remaining rows and the final count are skipped.
        ASSERT_TRUE(f.has(r.name));
        control& c = f.get(r.name);
        EXPECT_EQ(c.kind(), r.kind);
        // A control without a container has a null pointer here, which is turned into the empty
        // string the table uses.
        EXPECT_EQ(c.container() ? c.container()->name() : std::string(), r.container);
        EXPECT_EQ(captionof(c), r.caption);
        EXPECT_EQ(c.left(), r.left);
        EXPECT_EQ(c.top(), r.top);
        EXPECT_EQ(c.width(), r.width);
        EXPECT_EQ(c.height(), r.height);
        EXPECT_EQ(c.enabled(), r.enabled);
    }
    EXPECT_EQ(f.controls().size(), rows.size()) << "no control beyond the table";
}

// Writes the runs of blanks in captions as a number, since a miscounted literal would be hard to
// spot and the comparison is exact.
std::string blanks(int n)
{
    // The count must not be negative: the cast would turn it into a huge size and the string
    // constructor would throw.
    return std::string(static_cast<size_t>(n), ' ');
}

TEST_F(WorkflowTest, IonicDialogOffersThreeEquationsWithLangelierSelected)
{
    frmionic& d = app.ionic;
    // The result is dropped on purpose. The call is made for its side effect of building the
    // dialog, on which the checks below rely.
    d.lblionic();
    EXPECT_FALSE(d.visible()) << "using a control loads the dialog without showing it";
    EXPECT_EQ(d.caption(), "Ionic strength equations");
    EXPECT_EQ(d.fdesign().clientwidth, 3810);
    EXPECT_EQ(d.fdesign().clientheight, 2910);
    // The table is exact down to the blank after "equation" in the label and the blank before the
    // colon in the frame's caption.
    expectrows(
        d, {
               {"lblionic", ctlkind::label, "", "Please specify ionic strength equation ", 240, 240, 3975, 375, true},
               {"frmionic", ctlkind::frame, "", "Ionic strength equations :", 360, 720, 3135, 1575, true},
               {"optlang", ctlkind::option, "frmionic", "Langelier", 720, 360, 1815, 255, true},
               {"optlewis", ctlkind::option, "frmionic", "Lewis and Randall", 720, 720, 1815, 255, true},
               {"optrus", ctlkind::option, "frmionic", "Russell", 720, 1080, 1815, 255, true},
               {"cmdok", ctlkind::button, "", "&OK", 360, 2400, 975, 375, true},
               {"cmdcancel", ctlkind::button, "", "&Cancel", 2520, 2400, 975, 375, true},
           });
    // The frame has the same name as the dialog's class, so its accessor has a different one. It
    // must still return the control found under the shared name.
    EXPECT_EQ(&d.frmionicframe(), &d.get("frmionic"));
    // The selected option agrees with the islang flag, which is already set before the dialog is
    // used.
    EXPECT_TRUE(d.optlang().value());
    EXPECT_FALSE(d.optlewis().value());
    EXPECT_FALSE(d.optrus().value());
    // The three form one group: choosing one clears the others.
    d.optrus().setvalue(true);
    // The two checks after this one show the other side: the options have moved to Russell while
    // the flags still say Langelier. Code that needs the setting in force has to read the flags,
    // not the options.
    EXPECT_FALSE(d.optlang().value());
    EXPECT_TRUE(d.islang) << "the selection is not a setting until OK";
    EXPECT_FALSE(d.isrus);
}

TEST_F(WorkflowTest, ActivityDialogListsFourEquationsWithTheirRangesAndExtendedDebyeHuckelSelected)
{
    frmactivity& d = app.activity;
    // Builds the dialog, as in the ionic test, without showing it.
    d.lblactivity();
    EXPECT_FALSE(d.visible());
    EXPECT_EQ(d.caption(), "Activity coefficient equations");
    EXPECT_EQ(d.fdesign().clientwidth, 4065);
    EXPECT_EQ(d.fdesign().clientheight, 2760);
    // The ranges are part of the captions and are lined up with blanks, so a changed name needs
    // its number of blanks changed too. The label has two blanks before "equation", and this OK
    // button is written "&Ok", unlike the other dialogs.
    expectrows(
        d,
        {
            {"lblactivity", ctlkind::label, "", "Please specify activity coefficient  equation", 240, 240, 3855, 375,
             true},
            {"frmactivity", ctlkind::frame, "", "Activity coefficients :", 120, 600, 3615, 1575, true},
            {"optedebye", ctlkind::option, "frmactivity", "Extended Debye - Huckel" + blanks(6) + "I<0.1", 480, 240,
             2895, 375, true},
            {"optdebye", ctlkind::option, "frmactivity", "Debye - Huckel" + blanks(22) + "I<0.005", 480, 600, 3015, 195,
             true},
            {"optgun", ctlkind::option, "frmactivity", "Guntelberg" + blanks(29) + "I<0.1", 480, 840, 2895, 255, true},
            {"optdavies", ctlkind::option, "frmactivity", "Davies" + blanks(35) + "I<0.5", 480, 1120, 2775, 255, true},
            {"cmdok", ctlkind::button, "", "&Ok", 1560, 2280, 975, 375, true},
            {"cmdcancel", ctlkind::button, "", "&Cancel", 2760, 2280, 975, 375, true},
        });
    EXPECT_EQ(&d.frmactivityframe(), &d.get("frmactivity"));
    EXPECT_TRUE(d.optedebye().value());
    // The loop goes over pointers because an initializer list cannot hold references.
    for (optionbutton* o : {&d.optdebye(), &d.optgun(), &d.optdavies()})
        EXPECT_FALSE(o->value()) << o->name();
    // Here the selection and the flags differ from the start: the extended equation is selected,
    // yet its flag is false. The ionic dialog, in contrast, begins with its Langelier flag set.
    EXPECT_FALSE(d.isdavies || d.isdebye || d.isedebye || d.isgun) << "nothing is chosen before OK";
}

TEST_F(WorkflowTest, OptionsDialogHoldsTheIndexPageInFrontOfTheSweepPageAllUnticked)
{
    frmOptions& d = app.options;
    // Asking for the tab strip builds the dialog with both of its pages.
    d.tbsOptions();
    EXPECT_FALSE(d.visible());
    EXPECT_EQ(d.caption(), "Options");
    EXPECT_EQ(d.fdesign().clientwidth, 5700);
    EXPECT_EQ(d.fdesign().clientheight, 4245);
    EXPECT_TRUE(d.fdesign().keypreview) << "Ctrl+Tab reaches the dialog before its controls";
    using k = ctlkind;
    // Both pages lie directly on the form and overlap. The sweep page spans 360 to 5055 across and
    // 600 to 3540 down, the index page 360 to 5325 and 480 to 3540, so the page in front covers
    // the other completely. In the sweep frame the labels and boxes are disabled along with the
    // frame, while the check box that switches the sweep stays enabled outside it.
    expectrows(
        d, {
               {"tbsOptions", k::tabstrip, "", "", 120, 120, 5535, 3645, true},
               {"picoptions1", k::frame, "", "", 360, 600, 4695, 2940, true},
               {"Label3", k::label, "picoptions1", "Please choose pH sweep component.  ", 360, 240, 3735, 255, true},
               {"chkphsweep", k::checkbox, "picoptions1", "pH sweep", 600, 480, 1095, 375, true},
               {"frasweep", k::frame, "picoptions1", "pH sweep :", 600, 840, 3975, 1695, false},
               {"lblini", k::label, "frasweep", "Start pH" + blanks(9) + "=", 120, 360, 1215, 255, false},
               {"txtinitialph", k::textbox, "frasweep", "", 1320, 360, 855, 285, false},
               {"lblini2", k::label, "frasweep", "Between 1.0 to 14", 2280, 360, 1455, 255, false},
               {"lblstep", k::label, "frasweep", "pH increment  =", 120, 720, 1215, 255, false},
               {"txtincrementph", k::textbox, "frasweep", "", 1320, 720, 855, 285, false},
               {"lblstep2", k::label, "frasweep", "Between 0.1 to 2", 2280, 720, 1215, 255, false},
               {"lblnum", k::label, "frasweep", "Step numbers =", 120, 1080, 1215, 255, false},
               {"txtstep", k::textbox, "frasweep", "", 1320, 1080, 855, 285, false},
               {"lblnum2", k::label, "frasweep", "Between 1 to 140", 2280, 1080, 1335, 255, false},
               {"picoptions0", k::frame, "", "", 360, 480, 4965, 3060, true},
               {"lblindex", k::label, "picoptions0", "Please choose corrosion or scaling indices. ", 240, 120, 3735,
                255, true},
               {"fraSample2", k::frame, "picoptions0", "Indices :", 0, 360, 4920, 2505, true},
               {"chkli", k::checkbox, "fraSample2", "Langelier index (suitable for  6.5< pH<9.5 )", 240, 240, 3735, 375,
                true},
               {"chkri", k::checkbox, "fraSample2", "Ryznar index", 240, 560, 1695, 255, true},
               {"chkpor", k::checkbox, "fraSample2", "porcorius index    (suitable for pH<8.3)", 240, 810, 3015, 255,
                true},
               {"chkai", k::checkbox, "fraSample2", "Aggressiveness index (for asbestos-cement pipe)", 240, 1070, 3975,
                255, true},
               {"chkdfi", k::checkbox, "fraSample2", "Driving Force index", 240, 1350, 2175, 195, true},
               {"chklr", k::checkbox, "fraSample2", "Larson and Scold index (for cast-iron and low-carbon steel)", 240,
                1570, 4575, 255, true},
               {"chkme", k::checkbox, "fraSample2", "Momentary Excess index", 240, 1810, 2295, 255, true},
               {"chksl", k::checkbox, "fraSample2", "Sturation Level index", 240, 2070, 2175, 255, true},
               {"cmdOK", k::button, "", "OK", 2160, 3840, 1095, 375, true},
               {"cmdCancel", k::button, "", "Cancel", 3360, 3840, 1095, 375, true},
               {"cmdApply", k::button, "", "&Apply", 4560, 3840, 1095, 375, true},
           });

    // The second title ends in a blank, which the comparison includes.
    EXPECT_EQ(d.tbsOptions().tabs(), (std::vector<std::string>{"Corrosion indices", "Sweep "}));
    // Tabs count from 1, so this is the corrosion indices page, the one in front.
    EXPECT_EQ(d.tbsOptions().selected(), 1);
    // The eight index boxes and the sweep box. A check box holds a number, 0 when unticked, where
    // an option button holds true or false.
    for (checkbox* c : {&d.chkli(), &d.chkri(), &d.chkpor(), &d.chkai(), &d.chkdfi(), &d.chklr(), &d.chkme(),
                        &d.chksl(), &d.chkphsweep()})
        EXPECT_EQ(c->value(), 0) << c->name();
    // Agrees with the unticked sweep box just checked.
    EXPECT_FALSE(d.sweepon());
    EXPECT_FALSE(d.txtstep().usable()) << "the sweep boxes are out of reach until the sweep is on";
    EXPECT_TRUE(d.cmdCancel().initial().iscancel) << "Esc cancels";
    // The applied Larson-Skold selection is kept apart from its check box, so both have to start
    // off.
    EXPECT_FALSE(d.islr);
}

} // namespace
