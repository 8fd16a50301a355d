#pragma once
// The sample-particulars dialog: five free texts on where a water sample comes from (operator,
// family name, organization, date of sampling, location). Its boxes are the only copy of them:
// the report reads them as they stand, so OK hides the dialog rather than discarding it, and
// Cancel, the close box or the main window's closing discard them.

#include "forms.h"
#include "frmMain.h"

class mainapp;

class frmproperties : public form {
public:
    // Also registers the main window's File > "Propert&ies", so the main window must exist first.
    explicit frmproperties(mainapp& app);
    mainapp& app;

    TW_CTL(frame, Frame1)
    TW_CTL(frame, Frame2)
    TW_CTL(label, Label1)
    TW_CTL(label, Label2)
    TW_CTL(label, Label3)
    TW_CTL(label, Label4)
    TW_CTL(label, Label5)
    TW_CTL(textbox, txtname)
    TW_CTL(textbox, txtfamily)
    TW_CTL(textbox, txtorgan)
    TW_CTL(textbox, txtdate)
    TW_CTL(textbox, txtlocation)
    TW_CTL(button, cmdok)
    TW_CTL(button, cmdcancel)

    // File > "Propert&ies" and the toolbar's Sample: on an 800 x 600 screen back to Top 1200, then
    // Left 2000, at every opening; then shown modeless without owner, with the texts it holds
    // (five empty boxes when it did not exist).
    void open();
    // Enables the main window's four echo boxes and makes them bold, then writes an echo line for
    // each non-empty text (the family name only behind a non-empty operator name) and enables the
    // sample frame for it; an empty text leaves its echo box as it was. Then hides, keeping the texts.
    void cmdOK_Click();
    // Discards the dialog with its texts; the echo lines stay.
    void cmdCancel_Click();

protected:
    formdesign makeformdesign() const override;
    std::vector<design> makedesign() const override;
};
