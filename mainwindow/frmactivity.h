#pragma once
// The activity-coefficient equation dialog. Its flags (`isdavies`, `isdebye`, `isedebye`,
// `isgun`) live on the object for the whole run; nothing sets them before the dialog's OK.

#include "dialogdesign.h"
#include "engine.h"
#include "forms.h"

class frmactivity : public form, public activityflags {
public:
    // Wires the dialog's OK and Cancel; the main window's Setting >
    // "&activity coefficient equations" shows it.
    explicit frmactivity(windows& sys);

    // clang-format off
    TW_CONTROL(label, lblactivity, {.caption = "Please specify activity coefficient  equation",
                                    .left = 240, .top = 240, .width = 3855, .height = 375});
    // The frame carries the window's own name, so its accessor is named apart.
    ctlref<frame> frmactivityframe{*this, "frmactivity", {.caption = "Activity coefficients :",
                                                          .left = 120, .top = 600, .width = 3615, .height = 1575}};
    // From top to bottom: extended Debye-Huckel, Debye-Huckel, Guntelberg, Davies, each with the
    // ionic strength it is meant for.
    TW_CONTROL(optionbutton, optedebye, {.container = "frmactivity",
                                         .caption = spaced("Extended Debye - Huckel", 6, "I<0.1"),
                                         .left = 480, .top = 240, .width = 2895, .height = 375, .tab = 0, .value = 1});
    TW_CONTROL(optionbutton, optdebye, {.container = "frmactivity",
                                        .caption = spaced("Debye - Huckel", 22, "I<0.005"),
                                        .left = 480, .top = 600, .width = 3015, .height = 195, .tab = 1});
    TW_CONTROL(optionbutton, optgun, {.container = "frmactivity",
                                      .caption = spaced("Guntelberg", 29, "I<0.1"),
                                      .left = 480, .top = 840, .width = 2895, .height = 255, .tab = 2});
    TW_CONTROL(optionbutton, optdavies, {.container = "frmactivity",
                                         .caption = spaced("Davies", 35, "I<0.5"),
                                         .left = 480, .top = 1120, .width = 2775, .height = 255, .tab = 3});
    TW_CONTROL(button, cmdok, {.caption = "&Ok", .left = 1560, .top = 2280, .width = 975, .height = 375, .tab = 4});
    TW_CONTROL(button, cmdcancel, {.caption = "&Cancel",
                                   .left = 2760, .top = 2280, .width = 975, .height = 375, .tab = 5});
    // clang-format on

    // Writes all four flags from the selection, then hides, keeping the selection.
    void cmdOK_Click();
    // Discards the window and its selection; the flags keep the equation last applied.
    void cmdCancel_Click();

protected:
    formdesign makeformdesign() const override { return dialogdesign("Activity coefficient equations", 4065, 2760); }
};
