#pragma once
// The splash window shown for three seconds at start-up: picture, title, platform, version and
// the licensee's computer name.

#include "designfonts.h"
#include "forms.h"
#include "palette.h"

class frmSplash : public form {
public:
    explicit frmSplash(windows& sys);

    // clang-format off
    // The frame is larger than the window so that its border lies outside the visible area.
    TW_CONTROL(frame, fraMainFrame, {.left = -240, .top = -120, .width = 7140, .height = 3030});
    TW_CONTROL(picture, Image1, {.container = "fraMainFrame", .left = 360, .top = 600, .width = 1455, .height = 1455,
                                 .border = true, .image = "picture", .stretch = true});
    // Title and version are written at load; the licence line only when the computer has a name.
    TW_CONTROL(label, lblProductName, {.container = "fraMainFrame", .left = 2040, .top = 720, .width = 1275,
                                       .height = 330, .fore = coldarkblue, .font = sansserif135bold,
                                       .autosize = true});
    TW_CONTROL(label, lblPlatform, {.container = "fraMainFrame", .caption = "Windows 98,2000,xp,vista",
                                    .left = 1980, .top = 1440, .width = 3480, .height = 330, .fore = coldarkgreen,
                                    .font = sansserif135, .align = halign::right, .autosize = true});
    TW_CONTROL(label, lblVersion, {.container = "fraMainFrame", .left = 2640, .top = 1920, .width = 1560,
                                   .height = 300, .font = sansserif12bold, .align = halign::right, .autosize = true});
    TW_CONTROL(label, lblLicenseTo, {.container = "fraMainFrame", .left = 480, .top = 240, .width = 6255,
                                     .height = 375});
    // clang-format on

protected:
    formdesign makeformdesign() const override
    {
        return {.caption = "",
                .clientwidth = 6870,
                .clientheight = 2835,
                .style = formdesign::border::none,
                .minbutton = false,
                .maxbutton = false,
                .icon = "icon"};
    }
    void formload() override;
};
