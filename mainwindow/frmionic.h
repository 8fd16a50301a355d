#pragma once
// The ionic-strength equation dialog. Its flags (`islewis`, `islang`, `isrus`) live on the object
// for the whole run; its window and option buttons exist only while it is loaded.

#include "engine.h"
#include "forms.h"
#include "frmMain.h"

class mainapp;

class frmionic : public form, public ionicflags {
public:
    explicit frmionic(mainapp& app);
    mainapp& app;

    TW_CTL(label, lblionic)
    frame& frmionicframe() { return ctl<frame>("frmionic"); }  // the frame shares the window's name
    TW_CTL(optionbutton, optlang)
    TW_CTL(optionbutton, optlewis)
    TW_CTL(optionbutton, optrus)
    TW_CTL(button, cmdok)
    TW_CTL(button, cmdcancel)

    // Stores the chosen equation in the flags and lays the main window's entry out for it: which
    // boxes the equation reads, their colours, Read Data and the state text, the accuracy panel
    // reset. Emptying a box runs its change handling on the way. Then hides, keeping the selection.
    void cmdOK_Click();
    // Discards the window and its selection; the flags keep the equation last applied.
    void cmdCancel_Click();

protected:
    formdesign makeformdesign() const override;
    std::vector<design> makedesign() const override;
};

// Registers the dialog's OK and Cancel and the main window's Setting > "&ionic strength equations"
// (shows the dialog modeless, without owner). Registering again replaces the same handlers.
void wireionic(mainapp& app);
