#pragma once
// The About box, shown modal over the main window: picture, title, version and a line on what
// the program is for.

#include "designfonts.h"
#include "forms.h"
#include "palette.h"

class frmAbout : public form {
public:
    explicit frmAbout(windows& sys);

    // clang-format off
    TW_CONTROL(picture, Image1, {.left = 120, .top = 120, .width = 1395, .height = 1395,
                                 .border = true, .image = "picture", .stretch = true});
    // Title and version are written at load.
    TW_CONTROL(label, lblTitle, {.left = 1680, .top = 240, .width = 4095, .height = 480,
                                 .fore = cololive, .font = arial975bold});
    TW_CONTROL(label, lblVersion, {.left = 1800, .top = 780, .width = 4095, .height = 225,
                                   .font = arialbolditalic});
    TW_CONTROL(label, lblDescription, {.caption = "This program developed in order to Determination of Some water "
                                                  "corrosion indices and pH effect on the amounts of them.",
                                       .left = 1560, .top = 1200, .width = 4545, .height = 690, .fore = colteal,
                                       .font = arialbold});
    TW_CONTROL(line, Line1, {.left = 120, .top = 2040, .width = 5880, .height = 0});
    // OK answers both Enter and Esc.
    TW_CONTROL(button, cmdOK, {.caption = "OK", .left = 4680, .top = 3000, .width = 1215, .height = 345,
                               .tab = 0, .isdefault = true, .iscancel = true});
    // clang-format on

    void cmdOK_Click();

protected:
    formdesign makeformdesign() const override
    {
        return {.caption = "",
                .clientwidth = 6075,
                .clientheight = 3480,
                .style = formdesign::border::fixeddialog,
                .minbutton = false,
                .maxbutton = false,
                .icon = "icon"};
    }
    void formload() override;
};
