#pragma once
// The activity-coefficient equation dialog. Its flags (`isdavies`, `isdebye`, `isedebye`,
// `isgun`) live on the object for the whole run; nothing sets them before the dialog's OK.

#include "engine.h"
#include "forms.h"
#include "frmMain.h"

class mainapp;

class frmactivity : public form, public activityflags {
public:
    explicit frmactivity(mainapp& app);
    mainapp& app;

    TW_CTL(label, lblactivity)
    frame& frmactivityframe() { return ctl<frame>("frmactivity"); }  // the frame shares the window's name
    TW_CTL(optionbutton, optedebye)
    TW_CTL(optionbutton, optdebye)
    TW_CTL(optionbutton, optgun)
    TW_CTL(optionbutton, optdavies)
    TW_CTL(button, cmdok)
    TW_CTL(button, cmdcancel)

    // Writes all four flags from the selection, then hides, keeping the selection.
    void cmdOK_Click();
    // Discards the window and its selection; the flags keep the equation last applied.
    void cmdCancel_Click();

protected:
    formdesign makeformdesign() const override;
    std::vector<design> makedesign() const override;
};

// Registers the dialog's OK and Cancel and the main window's Setting >
// "&activity coefficient equations" (shows the dialog modeless, without owner). Registering again
// replaces the same handlers.
void wireactivity(mainapp& app);
