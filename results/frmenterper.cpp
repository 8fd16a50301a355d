#include "frmenterper.h"

#include "tidewell.h"
#include "palette.h"

frmenterper::frmenterper(tidewell& a) : form(a.sys, "frmenterper"), app(a) {}

formdesign frmenterper::makeformdesign() const
{
    return {.caption = "", .clientwidth = 5235, .clientheight = 1935, .style = formdesign::border::fixeddialog,
            .minbutton = false, .maxbutton = false, .icon = "icon"};
}

std::vector<design> frmenterper::makedesign() const
{
    return {
        {.name = "Text1", .kind = ctlkind::textbox, .left = 0, .top = 0, .width = 4815, .height = 1935, .tab = 0,
         .back = coltooltip, .fore = colblue, .font = {.name = "MS Sans Serif", .size = 8.25, .bold = true},
         .multiline = true, .scrollh = true, .scrollv = true, .locked = true},
    };
}
