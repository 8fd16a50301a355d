#pragma once
// The equilibrium-data window: the equilibrium constants, carbonate species, hydrogen and water
// chemistry, ionic strength and activity coefficients of the last calculation at the measured pH.
// Each value is a label and a box to its right. "Symbols &Definition" opens the symbol legend.

#include "forms.h"
#include "frmMain.h"

class tidewell;

class frmmore : public form {
public:
    explicit frmmore(tidewell& app);
    tidewell& app;

    TW_CTL(frame, frmcarbonate)
    TW_CTL(label, lblpk1)
    TW_CTL(textbox, txtpk1)
    TW_CTL(label, lblpk2)
    TW_CTL(textbox, txtpk2)
    TW_CTL(label, lblpks)
    TW_CTL(textbox, txtpks)
    TW_CTL(label, lblpcks)
    TW_CTL(textbox, txtpcks)
    TW_CTL(label, lblpck2)
    TW_CTL(textbox, txtpck2)
    TW_CTL(label, lbla0)
    TW_CTL(textbox, txta0)
    TW_CTL(label, lbla1)
    TW_CTL(textbox, txta1)
    TW_CTL(label, lblct)
    TW_CTL(textbox, txtct)
    TW_CTL(label, lblck1)
    TW_CTL(textbox, txtck1)
    TW_CTL(label, lblck2)
    TW_CTL(textbox, txtck2)
    TW_CTL(label, lblcks)
    TW_CTL(textbox, txtcks)
    TW_CTL(label, lblh2co3)
    TW_CTL(textbox, txth2co3)
    TW_CTL(label, lblhco3)
    TW_CTL(textbox, txthco3)
    TW_CTL(label, lblco3)
    TW_CTL(textbox, txtco3)
    TW_CTL(label, lbla2)
    TW_CTL(textbox, txta2)
    TW_CTL(label, lblpca)
    TW_CTL(textbox, txtpca)
    TW_CTL(frame, frmwater)
    TW_CTL(label, lblpkw)
    TW_CTL(textbox, txtpkw)
    TW_CTL(label, lblkw)
    TW_CTL(textbox, txtkw)
    TW_CTL(label, lbli)
    TW_CTL(textbox, txti)
    TW_CTL(label, lblpckw)
    TW_CTL(textbox, txtpckw)
    TW_CTL(label, lblckw)
    TW_CTL(textbox, txtckw)
    TW_CTL(frame, frmhydrogen)
    TW_CTL(label, lbloh)
    TW_CTL(textbox, txtoh)
    TW_CTL(label, lblch)
    TW_CTL(textbox, txtch)
    TW_CTL(label, lblphs)
    TW_CTL(textbox, txtphs)
    TW_CTL(frame, fradavies)
    TW_CTL(label, lbla)
    TW_CTL(textbox, txta)
    TW_CTL(label, lbllanmd)
    TW_CTL(textbox, txtlanmd)
    TW_CTL(label, lbllandd)
    TW_CTL(textbox, txtlandd)
    TW_CTL(label, lbllantd)
    TW_CTL(textbox, txtlantd)
    TW_CTL(frame, fradebye)
    TW_CTL(label, lbllanmh)
    TW_CTL(textbox, txtlanmh)
    TW_CTL(label, lbllandh)
    TW_CTL(textbox, txtlandh)
    TW_CTL(label, lbllanth)
    TW_CTL(textbox, txtlanth)
    TW_CTL(button, cmddiscript)

    void cmddiscript_Click();

protected:
    formdesign makeformdesign() const override;
    std::vector<design> makedesign() const override;
};
