#pragma once
// The Options dialog: the eight index selections and the pH sweep. The index flags are applied on
// OK or Apply; the sweep switch, the sweep boxes and the index boxes are read from the controls
// as they stand, so reading one loads the dialog invisibly with its design values.

#include <array>

#include "forms.h"
#include "frmMain.h"

class mainapp;

class frmOptions : public form {
public:
    explicit frmOptions(mainapp& app);
    mainapp& app;

    bool isli = false, isri = false, ispor = false, islr = false, isdfi = false, isai = false, isme = false,
         issl = false;
    std::array<double, 141> sweepph{};

    TW_CTL(tabstrip, tbsOptions)
    TW_CTL(frame, picoptions0)
    TW_CTL(frame, picoptions1)
    TW_CTL(label, lblindex)
    TW_CTL(frame, fraSample2)
    TW_CTL(checkbox, chkli)
    TW_CTL(checkbox, chkri)
    TW_CTL(checkbox, chkpor)
    TW_CTL(checkbox, chkai)
    TW_CTL(checkbox, chkdfi)
    TW_CTL(checkbox, chklr)
    TW_CTL(checkbox, chkme)
    TW_CTL(checkbox, chksl)
    TW_CTL(label, Label3)
    TW_CTL(checkbox, chkphsweep)
    TW_CTL(frame, frasweep)
    TW_CTL(label, lblini)
    TW_CTL(textbox, txtinitialph)
    TW_CTL(label, lblini2)
    TW_CTL(label, lblstep)
    TW_CTL(textbox, txtincrementph)
    TW_CTL(label, lblstep2)
    TW_CTL(label, lblnum)
    TW_CTL(textbox, txtstep)
    TW_CTL(label, lblnum2)
    TW_CTL(button, cmdOK)
    TW_CTL(button, cmdCancel)
    TW_CTL(button, cmdApply)

    // True when the sweep switch is ticked (value 1).
    bool sweepon() { return chkphsweep().value() == 1; }

protected:
    formdesign makeformdesign() const override;
    std::vector<design> makedesign() const override;
};
