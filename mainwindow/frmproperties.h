#pragma once
// The sample-particulars dialog: five free texts on where a water sample comes from (operator,
// family name, organization, date of sampling, location). Its boxes are the only copy of them:
// the report reads them as they stand, so OK hides the dialog rather than discarding it, and
// Cancel, the close box or the main window's closing discard them.

#include "designfonts.h"
#include "forms.h"
#include "frmMain.h"
#include "palette.h"

class frmproperties : public form {
public:
    // Wires the dialog's OK and Cancel; OK writes the echo lines into `mainform`.
    frmproperties(windows& sys, frmMain& mainform);
    frmMain& mainform;

    // clang-format off
    // The labels size themselves to their captions. The gaps in the tab numbers are the places of
    // the frames and labels, which take no focus.
    TW_CONTROL(frame, Frame1, {.caption = "Operator and organization :",
                               .left = 120, .top = 240, .width = 3975, .height = 1695, .fore = coldarkblue,
                               .font = arialbold});
    TW_CONTROL(label, Label1, {.container = "Frame1", .caption = "Operator name :",
                               .left = 360, .top = 480, .width = 1125, .height = 195, .autosize = true});
    TW_CONTROL(textbox, txtname, {.container = "Frame1",
                                  .left = 2040, .top = 480, .width = 1695, .height = 285, .tab = 3,
                                  .font = arialbold});
    TW_CONTROL(label, Label2, {.container = "Frame1", .caption = "Operator family name :",
                               .left = 360, .top = 840, .width = 1620, .height = 195, .autosize = true});
    TW_CONTROL(textbox, txtfamily, {.container = "Frame1",
                                    .left = 2040, .top = 840, .width = 1695, .height = 285, .tab = 6,
                                    .font = arialbold});
    TW_CONTROL(label, Label3, {.container = "Frame1", .caption = "Organization name :",
                               .left = 360, .top = 1200, .width = 1410, .height = 195, .autosize = true});
    TW_CONTROL(textbox, txtorgan, {.container = "Frame1",
                                   .left = 2040, .top = 1200, .width = 1695, .height = 285, .tab = 7,
                                   .font = arialbold});

    TW_CONTROL(frame, Frame2, {.caption = "Date and location :",
                               .left = 120, .top = 2160, .width = 3975, .height = 1335, .fore = coldarkblue,
                               .font = arialbold});
    TW_CONTROL(label, Label4, {.container = "Frame2", .caption = "Date of sampling :",
                               .left = 360, .top = 360, .width = 1275, .height = 195, .autosize = true});
    TW_CONTROL(textbox, txtdate, {.container = "Frame2",
                                  .left = 2040, .top = 360, .width = 1695, .height = 285, .tab = 9,
                                  .font = arialbold});
    TW_CONTROL(label, Label5, {.container = "Frame2", .caption = "Location name :",
                               .left = 360, .top = 720, .width = 1110, .height = 195, .autosize = true});
    TW_CONTROL(textbox, txtlocation, {.container = "Frame2",
                                      .left = 2040, .top = 720, .width = 1695, .height = 285, .tab = 10,
                                      .font = arialbold});

    // Neither button answers Enter or Esc.
    TW_CONTROL(button, cmdok, {.caption = "OK", .left = 1440, .top = 3600, .width = 1215, .height = 255, .tab = 12});
    TW_CONTROL(button, cmdcancel, {.caption = "Cancel",
                                   .left = 2880, .top = 3600, .width = 1215, .height = 255, .tab = 13});
    // clang-format on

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
    formdesign makeformdesign() const override
    {
        return {.caption = "Sample properties",
                .clientwidth = 4215,
                .clientheight = 3930,
                .style = formdesign::border::fixeddialog,
                .minbutton = false,
                .maxbutton = false};
    }
};
