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

protected:
    formdesign makeformdesign() const override;
    std::vector<design> makedesign() const override;
};
