// The About box: picture, title, version and a line on what the program is for.
#include <string>

#include "app.h"
#include "palette.h"

frmAbout::frmAbout(mainapp& a) : form(a.sys, "frmAbout"), app(a)
{
    on("cmdOK", "click", [this] { cmdOK_Click(); });
}

formdesign frmAbout::makeformdesign() const
{
    return {.caption = "", .clientwidth = 6075, .clientheight = 3480, .style = formdesign::border::fixeddialog,
            .minbutton = false, .maxbutton = false, .icon = "icon"};
}

std::vector<design> frmAbout::makedesign() const
{
    return {
        {.name = "Image1", .kind = ctlkind::picture, .left = 120, .top = 120, .width = 1395, .height = 1395,
         .border = true, .image = "picture", .stretch = true},
        {.name = "lblTitle", .kind = ctlkind::label, .left = 1680, .top = 240, .width = 4095, .height = 480,
         .fore = cololive, .font = {.name = "Arial", .size = 9.75, .bold = true}},
        {.name = "lblVersion", .kind = ctlkind::label, .left = 1800, .top = 780, .width = 4095, .height = 225,
         .font = {.name = "Arial", .size = 8.25, .bold = true, .italic = true}},
        {.name = "lblDescription", .kind = ctlkind::label,
         .caption = "This program developed in order to Determination of Some water corrosion indices and pH "
                    "effect on the amounts of them.",
         .left = 1560, .top = 1200, .width = 4545, .height = 690, .fore = colteal,
         .font = {.name = "Arial", .size = 8.25, .bold = true}},
        {.name = "Line1", .kind = ctlkind::line, .left = 120, .top = 2040, .width = 5880, .height = 0},
        {.name = "cmdOK", .kind = ctlkind::button, .caption = "OK", .left = 4680, .top = 3000, .width = 1215, .height = 345,
         .tab = 0, .isdefault = true, .iscancel = true},
    };
}

void frmAbout::formload()
{
    lblVersion().setcaption("Version  " + std::to_string(appmajor) + "." + std::to_string(appminor) + "." +
                            std::to_string(apprevision));
    lblTitle().setcaption(apptitle);
}

void frmAbout::cmdOK_Click() { close(); }
