// The three settings dialogs: the ionic-strength equation, the activity-coefficient equation and
// the Options dialog (index selection and pH sweep). Their objects hold the settings flags for
// the whole run; their windows and controls are built from these tables on first use.
#include <string>

#include "app.h"

namespace {

// A caption made of a name, a run of blanks and the ionic-strength range of an equation, so the
// ranges line up in one column as they always have.
std::string spaced(const std::string& head, int blanks, const std::string& tail)
{
    // The parentheses matter: with braces the compiler would try to read the count and the blank
    // as a list of characters. The cast makes the int the unsigned count the constructor takes, so
    // a negative `blanks` would become an enormous length and throw; callers pass positive
    // literals. The counts suit the drawn width of each name, not its number of characters:
    // "Extended Debye - Huckel" has 23 characters and takes 6 blanks, "Davies" has 6 and takes 35,
    // so their tails start after 29 and 41 characters. A reworded caption needs its blanks
    // adjusted by looking at the window.
    return head + std::string(static_cast<size_t>(blanks), ' ') + tail;
}

// Holds what the three dialogs have in common, so each makeformdesign passes only its caption and
// client size. Options alone passes `keypreview`; the other two rely on the default of false.
formdesign dialogdesign(const std::string& caption, double width, double height, bool keypreview = false)
{
    // Designated initializers must follow the order in which formdesign declares its members, or
    // the code does not compile. Members not named here keep the defaults of formdesign.
    return {.caption = caption, .clientwidth = width, .clientheight = height,
            .style = formdesign::border::fixeddialog, .minbutton = false, .maxbutton = false,
            .keypreview = keypreview};
}

}  // namespace

// While the base part is being constructed, no override of this class can be reached, so the
// constructor only hands over the platform services and the window's name. The two design
// functions below can be asked for their tables once the object is complete.
frmionic::frmionic(mainapp& a) : form(a.sys, "frmionic"), app(a) {}

// The height has to clear the button row, which ends at 2400 + 375 = 2775 and leaves 135 below it.
formdesign frmionic::makeformdesign() const { return dialogdesign("Ionic strength equations", 3810, 2910); }

// Places are relative to the container when one is named, otherwise to the window: optlang at 720,
// 360 inside a frame at 360, 720 lands at 1080, 1080 in the window. Moving the frame therefore
// moves its three options along. Langelier alone carries value 1, so it is the choice the dialog
// opens with on first build. Cancel ends at 2520 + 975 = 3495, flush with the frame's right edge
// at 360 + 3135, so widening one means shifting the other.
std::vector<design> frmionic::makedesign() const
{
    // The frame carries the window's own name; frmionicframe() finds it by that name.
    return {
        {.name = "lblionic", .kind = ctlkind::label, .caption = "Please specify ionic strength equation ",
         .left = 240, .top = 240, .width = 3975, .height = 375},
        {.name = "frmionic", .kind = ctlkind::frame, .caption = "Ionic strength equations :",
         .left = 360, .top = 720, .width = 3135, .height = 1575},
        {.name = "optlang", .kind = ctlkind::option, .container = "frmionic", .caption = "Langelier",
         .left = 720, .top = 360, .width = 1815, .height = 255, .tab = 0, .value = 1},
        {.name = "optlewis", .kind = ctlkind::option, .container = "frmionic", .caption = "Lewis and Randall",
         .left = 720, .top = 720, .width = 1815, .height = 255, .tab = 1},
        {.name = "optrus", .kind = ctlkind::option, .container = "frmionic", .caption = "Russell",
         .left = 720, .top = 1080, .width = 1815, .height = 255, .tab = 2},
        {.name = "cmdok", .kind = ctlkind::button, .caption = "&OK",
         .left = 360, .top = 2400, .width = 975, .height = 375, .tab = 3},
        {.name = "cmdcancel", .kind = ctlkind::button, .caption = "&Cancel",
         .left = 2520, .top = 2400, .width = 975, .height = 375, .tab = 4},
    };
}

frmactivity::frmactivity(mainapp& a) : form(a.sys, "frmactivity"), app(a) {}

// The button row ends at 2280 + 375 = 2655, which leaves 105 below it.
formdesign frmactivity::makeformdesign() const { return dialogdesign("Activity coefficient equations", 4065, 2760); }

// The tops of the options look uneven because their heights differ; it is the middles that are
// spaced evenly. The first is 375 high from 240 and the second 195 high from 600, which puts their
// middles at 427.5 and 697.5, and the next two follow at 967.5 and 1247.5. Changing a height thus
// calls for a new top as well. The extended equation alone starts with value 1.
std::vector<design> frmactivity::makedesign() const
{
    // From top to bottom: extended Debye-Huckel, Debye-Huckel, Guntelberg, Davies, each with the
    // ionic strength it is meant for. The frame carries the window's own name.
    return {
        {.name = "lblactivity", .kind = ctlkind::label, .caption = "Please specify activity coefficient  equation",
         .left = 240, .top = 240, .width = 3855, .height = 375},
        {.name = "frmactivity", .kind = ctlkind::frame, .caption = "Activity coefficients :",
         .left = 120, .top = 600, .width = 3615, .height = 1575},
        {.name = "optedebye", .kind = ctlkind::option, .container = "frmactivity",
         .caption = spaced("Extended Debye - Huckel", 6, "I<0.1"),
         .left = 480, .top = 240, .width = 2895, .height = 375, .tab = 0, .value = 1},
        {.name = "optdebye", .kind = ctlkind::option, .container = "frmactivity",
         .caption = spaced("Debye - Huckel", 22, "I<0.005"),
         .left = 480, .top = 600, .width = 3015, .height = 195, .tab = 1},
        {.name = "optgun", .kind = ctlkind::option, .container = "frmactivity",
         .caption = spaced("Guntelberg", 29, "I<0.1"),
         .left = 480, .top = 840, .width = 2895, .height = 255, .tab = 2},
        {.name = "optdavies", .kind = ctlkind::option, .container = "frmactivity",
         .caption = spaced("Davies", 35, "I<0.5"),
         .left = 480, .top = 1120, .width = 2775, .height = 255, .tab = 3},
        {.name = "cmdok", .kind = ctlkind::button, .caption = "&Ok",
         .left = 1560, .top = 2280, .width = 975, .height = 375, .tab = 4},
        {.name = "cmdcancel", .kind = ctlkind::button, .caption = "&Cancel",
         .left = 2760, .top = 2280, .width = 975, .height = 375, .tab = 5},
    };
}

frmOptions::frmOptions(mainapp& a) : form(a.sys, "frmOptions"), app(a) {}

// The height leaves room for the button row under the tab strip: the strip ends at 120 + 3645 =
// 3765, the buttons run from 3840 to 4215.
formdesign frmOptions::makeformdesign() const { return dialogdesign("Options", 5700, 4245, true); }

// The index page spans 360 to 5325 across and 480 to 3540 down, which covers the whole sweep page,
// so no edge of the sweep page shows from behind. Tab numbers are independent of table order: the
// index boxes take 1 to 8, the sweep controls 9 to 12, the buttons 13 to 15. Every control inside
// frasweep starts disabled along with the frame, since a frame's Enabled does not reach its
// contents; a control added there needs the same setting. Places add up through nested frames:
// txtinitialph lies at 360 + 600 + 1320 = 2280 across.
std::vector<design> frmOptions::makedesign() const
{
    // Two pages behind the tab strip, frames without a caption. The sweep page comes first in the
    // table so that the index page, built after it, stands in front of it at their design places.
    return {
        {.name = "tbsOptions", .kind = ctlkind::tabstrip, .left = 120, .top = 120, .width = 5535, .height = 3645,
         .tab = 0, .value = 1, .items = {"Corrosion indices", "Sweep "}},

        {.name = "picoptions1", .kind = ctlkind::frame, .left = 360, .top = 600, .width = 4695, .height = 2940},
        {.name = "Label3", .kind = ctlkind::label, .container = "picoptions1",
         .caption = "Please choose pH sweep component.  ", .left = 360, .top = 240, .width = 3735, .height = 255},
        {.name = "chkphsweep", .kind = ctlkind::checkbox, .container = "picoptions1", .caption = "pH sweep",
         .left = 600, .top = 480, .width = 1095, .height = 375, .tab = 9},
        {.name = "frasweep", .kind = ctlkind::frame, .container = "picoptions1", .caption = "pH sweep :",
         .left = 600, .top = 840, .width = 3975, .height = 1695, .enabled = false},
        {.name = "lblini", .kind = ctlkind::label, .container = "frasweep", .caption = spaced("Start pH", 9, "="),
         .left = 120, .top = 360, .width = 1215, .height = 255, .enabled = false},
        {.name = "txtinitialph", .kind = ctlkind::textbox, .container = "frasweep",
         .left = 1320, .top = 360, .width = 855, .height = 285, .tab = 10, .enabled = false},
        {.name = "lblini2", .kind = ctlkind::label, .container = "frasweep", .caption = "Between 1.0 to 14",
         .left = 2280, .top = 360, .width = 1455, .height = 255, .enabled = false},
        {.name = "lblstep", .kind = ctlkind::label, .container = "frasweep", .caption = spaced("pH increment", 2, "="),
         .left = 120, .top = 720, .width = 1215, .height = 255, .enabled = false},
        {.name = "txtincrementph", .kind = ctlkind::textbox, .container = "frasweep",
         .left = 1320, .top = 720, .width = 855, .height = 285, .tab = 11, .enabled = false},
        {.name = "lblstep2", .kind = ctlkind::label, .container = "frasweep", .caption = "Between 0.1 to 2",
         .left = 2280, .top = 720, .width = 1215, .height = 255, .enabled = false},
        {.name = "lblnum", .kind = ctlkind::label, .container = "frasweep", .caption = "Step numbers =",
         .left = 120, .top = 1080, .width = 1215, .height = 255, .enabled = false},
        {.name = "txtstep", .kind = ctlkind::textbox, .container = "frasweep",
         .left = 1320, .top = 1080, .width = 855, .height = 285, .tab = 12, .enabled = false},
        {.name = "lblnum2", .kind = ctlkind::label, .container = "frasweep", .caption = "Between 1 to 140",
         .left = 2280, .top = 1080, .width = 1335, .height = 255, .enabled = false},

        {.name = "picoptions0", .kind = ctlkind::frame, .left = 360, .top = 480, .width = 4965, .height = 3060},
        {.name = "lblindex", .kind = ctlkind::label, .container = "picoptions0",
         .caption = "Please choose corrosion or scaling indices. ", .left = 240, .top = 120, .width = 3735,
         .height = 255},
        {.name = "fraSample2", .kind = ctlkind::frame, .container = "picoptions0", .caption = "Indices :",
         .left = 0, .top = 360, .width = 4920, .height = 2505},
        {.name = "chkli", .kind = ctlkind::checkbox, .container = "fraSample2",
         .caption = "Langelier index (suitable for  6.5< pH<9.5 )", .left = 240, .top = 240, .width = 3735,
         .height = 375, .tab = 1},
        {.name = "chkri", .kind = ctlkind::checkbox, .container = "fraSample2", .caption = "Ryznar index",
         .left = 240, .top = 560, .width = 1695, .height = 255, .tab = 2},
        {.name = "chkpor", .kind = ctlkind::checkbox, .container = "fraSample2",
         .caption = "porcorius index    (suitable for pH<8.3)", .left = 240, .top = 810, .width = 3015, .height = 255,
         .tab = 3},
        {.name = "chkai", .kind = ctlkind::checkbox, .container = "fraSample2",
         .caption = "Aggressiveness index (for asbestos-cement pipe)", .left = 240, .top = 1070, .width = 3975,
         .height = 255, .tab = 4},
        {.name = "chkdfi", .kind = ctlkind::checkbox, .container = "fraSample2", .caption = "Driving Force index",
         .left = 240, .top = 1350, .width = 2175, .height = 195, .tab = 5},
        {.name = "chklr", .kind = ctlkind::checkbox, .container = "fraSample2",
         .caption = "Larson and Scold index (for cast-iron and low-carbon steel)", .left = 240, .top = 1570,
         .width = 4575, .height = 255, .tab = 6},
        {.name = "chkme", .kind = ctlkind::checkbox, .container = "fraSample2", .caption = "Momentary Excess index",
         .left = 240, .top = 1810, .width = 2295, .height = 255, .tab = 7},
        {.name = "chksl", .kind = ctlkind::checkbox, .container = "fraSample2", .caption = "Sturation Level index",
         .left = 240, .top = 2070, .width = 2175, .height = 255, .tab = 8},

        {.name = "cmdOK", .kind = ctlkind::button, .caption = "OK",
         .left = 2160, .top = 3840, .width = 1095, .height = 375, .tab = 13},
        {.name = "cmdCancel", .kind = ctlkind::button, .caption = "Cancel",
         .left = 3360, .top = 3840, .width = 1095, .height = 375, .tab = 14, .iscancel = true},
        {.name = "cmdApply", .kind = ctlkind::button, .caption = "&Apply",
         .left = 4560, .top = 3840, .width = 1095, .height = 375, .tab = 15},
    };
}
