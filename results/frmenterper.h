#pragma once
// The interpretation window: one read-only text box with the interpretation of one index. Its own
// background, the index row's colour, shows in the strip right of the text box. One window serves
// all eight indices; each interpretation button replaces its caption, colour and text.

#include "designfonts.h"
#include "forms.h"
#include "palette.h"

class frmenterper : public form {
public:
    explicit frmenterper(windows& sys);

    // clang-format off
    // The design: the text box, narrower than the window by the coloured strip.
    TW_CONTROL(textbox, Text1, {.left = 0, .top = 0, .width = 4815, .height = 1935, .tab = 0, .back = coltooltip,
                                .fore = colblue, .font = sansserifbold,
                                .multiline = true, .scrollh = true, .scrollv = true, .locked = true});
    // clang-format on

protected:
    formdesign makeformdesign() const override
    {
        return {.caption = "",
                .clientwidth = 5235,
                .clientheight = 1935,
                .style = formdesign::border::fixeddialog,
                .minbutton = false,
                .maxbutton = false,
                .icon = "icon"};
    }
};
