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

protected:
    formdesign makeformdesign() const override;
    std::vector<design> makedesign() const override;
};
