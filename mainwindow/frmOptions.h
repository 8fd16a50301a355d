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

    // The applied selections. `islr` is the one read elsewhere: the sulphate and chloride entry,
    // the Read Data gate, Read Data and the results all follow it, so that they agree.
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
    // valid one pass: "." and "0." in the increment box, "1." in the step box. Increments of 0
    // and below are not range-checked.
    void txtinitialph_Change();
    void txtincrementph_Change();
    void txtstep_Change();
    // Stores the index flags, lays out sulphate and chloride for Larson-Skold under Langelier and
    // Russell, checks that the whole sweep stays at or below pH 14 (storing the start pH in the
    // engine) and switches off the commands that need a new calculation. A failed sweep check
    // leaves the dialog open with the steps before it done; an increment still holding the lone
    // "." that typing lets through is refused there as not a number. OK then hides; Apply stays open.
    void cmdOK_Click();
    void cmdApply_Click();
    // Discards the window and controls; the flags keep the values last applied.
    void cmdCancel_Click();

protected:
    formdesign makeformdesign() const override;
    std::vector<design> makedesign() const override;
    void formkeydown(int k, int s) override;

private:
    // The steps OK and Apply share; `hiding` is OK's. False when the sweep check stopped them.
    bool applysettings(bool hiding);
};

// Registers the dialog's handlers and the main window's Options > "&options". Registering again
// replaces the same handlers.
void wireoptions(mainapp& app);

// The dialog's key preview: Ctrl+Tab selects the next tab, Ctrl+Shift+Tab the previous one, both
// wrapping round; Alt is ignored; every other key does nothing. `shift` is 1 Shift, 2 Ctrl, 4 Alt.
void optionskeydown(frmOptions& d, int key, int shift);
