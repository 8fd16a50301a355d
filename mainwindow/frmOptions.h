#pragma once
// The Options dialog: the eight index selections and the pH sweep. The index flags are applied on
// OK or Apply; the sweep switch, the sweep boxes and the index boxes are read from the controls
// as they stand, so reading one loads the dialog invisibly with its design values.

#include "dialogdesign.h"
#include "engine.h"
#include "forms.h"

class frmMain;

class frmOptions : public form {
public:
    // Wires the dialog's tab strip, sweep switch, sweep boxes and buttons; the main window's
    // Options > "&options" opens it. OK and Apply lay out `mainform`'s sulphate and chloride for
    // the ionic-strength equation in force (`ionic`) and store the sweep's start pH in its engine.
    frmOptions(windows& sys, frmMain& mainform, const ionicflags& ionic);
    frmMain& mainform;
    const ionicflags& ionic;

    // The applied selections, one per index, each set from its index's box (indexdef). `islr` is
    // the one read elsewhere: the sulphate and chloride entry, the Read Data gate, Read Data and
    // the results all follow it, so that they agree.
    bool isli = false, isri = false, ispor = false, islr = false, isdfi = false, isai = false, isme = false,
         issl = false;
    steparray sweepph{};

    // clang-format off
    // Two pages behind the tab strip, frames without a caption. The sweep page comes first in the
    // table so that the index page, built after it, stands in front of it at their design places.
    TW_CONTROL(tabstrip, tbsOptions, {.left = 120, .top = 120, .width = 5535, .height = 3645,
                                      .tab = 0, .value = 1, .items = {"Corrosion indices", "Sweep "}});

    // The sweep page.
    TW_CONTROL(frame, picoptions1, {.left = 360, .top = 600, .width = 4695, .height = 2940});
    TW_CONTROL(label, Label3, {.container = "picoptions1", .caption = "Please choose pH sweep component.  ",
                               .left = 360, .top = 240, .width = 3735, .height = 255});
    TW_CONTROL(checkbox, chkphsweep, {.container = "picoptions1", .caption = "pH sweep",
                                      .left = 600, .top = 480, .width = 1095, .height = 375, .tab = 9});
    TW_CONTROL(frame, frasweep, {.container = "picoptions1", .caption = "pH sweep :",
                                 .left = 600, .top = 840, .width = 3975, .height = 1695, .enabled = false});
    TW_CONTROL(label, lblini, {.container = "frasweep", .caption = spaced("Start pH", 9, "="),
                               .left = 120, .top = 360, .width = 1215, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtinitialph, {.container = "frasweep", .left = 1320, .top = 360, .width = 855, .height = 285,
                                       .tab = 10, .enabled = false});
    TW_CONTROL(label, lblini2, {.container = "frasweep", .caption = "Between 1.0 to 14",
                                .left = 2280, .top = 360, .width = 1455, .height = 255, .enabled = false});
    TW_CONTROL(label, lblstep, {.container = "frasweep", .caption = spaced("pH increment", 2, "="),
                                .left = 120, .top = 720, .width = 1215, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtincrementph, {.container = "frasweep", .left = 1320, .top = 720, .width = 855, .height = 285,
                                         .tab = 11, .enabled = false});
    TW_CONTROL(label, lblstep2, {.container = "frasweep", .caption = "Between 0.1 to 2",
                                 .left = 2280, .top = 720, .width = 1215, .height = 255, .enabled = false});
    TW_CONTROL(label, lblnum, {.container = "frasweep", .caption = "Step numbers =",
                               .left = 120, .top = 1080, .width = 1215, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtstep, {.container = "frasweep",
                                  .left = 1320, .top = 1080, .width = 855, .height = 285, .tab = 12, .enabled = false});
    TW_CONTROL(label, lblnum2, {.container = "frasweep", .caption = "Between 1 to 140",
                                .left = 2280, .top = 1080, .width = 1335, .height = 255, .enabled = false});

    // The index page.
    TW_CONTROL(frame, picoptions0, {.left = 360, .top = 480, .width = 4965, .height = 3060});
    TW_CONTROL(label, lblindex, {.container = "picoptions0", .caption = "Please choose corrosion or scaling indices. ",
                                 .left = 240, .top = 120, .width = 3735, .height = 255});
    TW_CONTROL(frame, fraSample2, {.container = "picoptions0", .caption = "Indices :",
                                   .left = 0, .top = 360, .width = 4920, .height = 2505});
    TW_CONTROL(checkbox, chkli, {.container = "fraSample2", .caption = "Langelier index (suitable for  6.5< pH<9.5 )",
                                 .left = 240, .top = 240, .width = 3735, .height = 375, .tab = 1});
    TW_CONTROL(checkbox, chkri, {.container = "fraSample2", .caption = "Ryznar index",
                                 .left = 240, .top = 560, .width = 1695, .height = 255, .tab = 2});
    TW_CONTROL(checkbox, chkpor, {.container = "fraSample2", .caption = "porcorius index    (suitable for pH<8.3)",
                                  .left = 240, .top = 810, .width = 3015, .height = 255, .tab = 3});
    TW_CONTROL(checkbox, chkai, {.container = "fraSample2",
                                 .caption = "Aggressiveness index (for asbestos-cement pipe)",
                                 .left = 240, .top = 1070, .width = 3975, .height = 255, .tab = 4});
    TW_CONTROL(checkbox, chkdfi, {.container = "fraSample2", .caption = "Driving Force index",
                                  .left = 240, .top = 1350, .width = 2175, .height = 195, .tab = 5});
    TW_CONTROL(checkbox, chklr, {.container = "fraSample2",
                                 .caption = "Larson and Scold index (for cast-iron and low-carbon steel)",
                                 .left = 240, .top = 1570, .width = 4575, .height = 255, .tab = 6});
    TW_CONTROL(checkbox, chkme, {.container = "fraSample2", .caption = "Momentary Excess index",
                                 .left = 240, .top = 1810, .width = 2295, .height = 255, .tab = 7});
    TW_CONTROL(checkbox, chksl, {.container = "fraSample2", .caption = "Sturation Level index",
                                 .left = 240, .top = 2070, .width = 2175, .height = 255, .tab = 8});

    TW_CONTROL(button, cmdOK, {.caption = "OK", .left = 2160, .top = 3840, .width = 1095, .height = 375, .tab = 13});
    TW_CONTROL(button, cmdCancel, {.caption = "Cancel",
                                   .left = 3360, .top = 3840, .width = 1095, .height = 375, .tab = 14,
                                   .iscancel = true});
    TW_CONTROL(button, cmdApply, {.caption = "&Apply",
                                  .left = 4560, .top = 3840, .width = 1095, .height = 375, .tab = 15});
    // clang-format on

    // True when the sweep switch is ticked (value 1).
    bool sweepon() { return chkphsweep().value() == 1; }

    // Options > "&options": on an 800 x 600 screen back to Top 1500, Left 2500 at every opening,
    // then shown modeless without owner, with whatever it currently holds.
    void open();
    // Brings the selected tab's page to the front at the page place and sends the other out of
    // sight, disabled.
    void tbsOptions_Click();
    // Enables or disables the sweep frame, its three boxes and six labels; the texts stay.
    void chkphsweep_Click();
    // Typing checks of the sweep boxes, run at every change of the text: a refused text is
    // reported (no icon, title "Tidewell") and the box emptied. Partial entries on the way to a
    // valid one pass: "." and "0." in the increment box, "1." in the step box, each with the
    // user's decimal separator. Increments of 0 and below are not range-checked.
    void txtinitialph_Change();
    void txtincrementph_Change();
    void txtstep_Change();
    // Stores the index flags, lays out sulphate and chloride for Larson-Skold under Langelier and
    // Russell, checks that the whole sweep stays at or below pH 14 (storing the start pH in the
    // engine) and switches off the commands that need a new calculation. A failed sweep check
    // leaves the dialog open with the steps before it done; an increment still holding the lone
    // decimal separator that typing lets through is refused there as not a number. OK then hides;
    // Apply stays open.
    void cmdOK_Click();
    void cmdApply_Click();
    // Discards the window and controls; the flags keep the values last applied.
    void cmdCancel_Click();

protected:
    formdesign makeformdesign() const override { return dialogdesign("Options", 5700, 4245, true); }
    // The dialog's key preview: Ctrl+Tab selects the next tab, Ctrl+Shift+Tab the previous one,
    // both wrapping round; Alt is ignored; every other key does nothing.
    void formkeydown(int key, int shift) override;

private:
    // The steps OK and Apply share; `hiding` is OK's. False when the sweep check stopped them.
    bool applysettings(bool hiding);
};
