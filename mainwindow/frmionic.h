#pragma once
// The ionic-strength equation dialog. Its flags (`islewis`, `islang`, `isrus`) live on the object
// for the whole run; its window and option buttons exist only while it is loaded.

#include "dialogdesign.h"
#include "engine.h"
#include "forms.h"

class frmMain;
class frmOptions;

class frmionic : public form, public ionicflags {
public:
    // Wires the dialog's OK and Cancel; the main window's Setting > "&ionic strength equations"
    // shows it. OK lays out `mainform` for the equation, following the applied Larson-Skold
    // selection of `options`.
    frmionic(windows& sys, frmMain& mainform, const frmOptions& options);
    frmMain& mainform;
    const frmOptions& options;

    // clang-format off
    TW_CONTROL(label, lblionic, {.caption = "Please specify ionic strength equation ",
                                 .left = 240, .top = 240, .width = 3975, .height = 375});
    // The frame carries the window's own name, so its accessor is named apart.
    ctlref<frame> frmionicframe{*this, "frmionic", {.caption = "Ionic strength equations :",
                                                    .left = 360, .top = 720, .width = 3135, .height = 1575}};
    TW_CONTROL(optionbutton, optlang, {.container = "frmionic", .caption = "Langelier",
                                       .left = 720, .top = 360, .width = 1815, .height = 255, .tab = 0, .value = 1});
    TW_CONTROL(optionbutton, optlewis, {.container = "frmionic", .caption = "Lewis and Randall",
                                        .left = 720, .top = 720, .width = 1815, .height = 255, .tab = 1});
    TW_CONTROL(optionbutton, optrus, {.container = "frmionic", .caption = "Russell",
                                      .left = 720, .top = 1080, .width = 1815, .height = 255, .tab = 2});
    TW_CONTROL(button, cmdok, {.caption = "&OK", .left = 360, .top = 2400, .width = 975, .height = 375, .tab = 3});
    TW_CONTROL(button, cmdcancel, {.caption = "&Cancel",
                                   .left = 2520, .top = 2400, .width = 975, .height = 375, .tab = 4});
    // clang-format on

    // Stores the chosen equation in the flags and lays the main window's entry out for it: which
    // boxes the equation reads, their colours, Read Data and the state text, the accuracy panel
    // reset. Emptying a box runs its change handling on the way. Then hides, keeping the selection.
    void cmdOK_Click();
    // Discards the window and its selection; the flags keep the equation last applied.
    void cmdCancel_Click();

protected:
    formdesign makeformdesign() const override { return dialogdesign("Ionic strength equations", 3810, 2910); }
};
