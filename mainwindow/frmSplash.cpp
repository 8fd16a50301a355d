// The splash window: picture, title, platform, version and the licensee's computer name.
#include <string>

#include "app.h"
#include "palette.h"

frmSplash::frmSplash(mainapp& a) : form(a.sys, "frmSplash"), app(a) {}

formdesign frmSplash::makeformdesign() const
{
    return {.caption = "", .clientwidth = 6870, .clientheight = 2835, .style = formdesign::border::none,
            .minbutton = false, .maxbutton = false, .icon = "icon"};
}

std::vector<design> frmSplash::makedesign() const
{
    // The frame is larger than the window so that its border lies outside the visible area.
    return {
        {.name = "fraMainFrame", .kind = ctlkind::frame, .left = -240, .top = -120, .width = 7140, .height = 3030},
        {.name = "Image1", .kind = ctlkind::picture, .container = "fraMainFrame", .left = 360, .top = 600, .width = 1455,
         .height = 1455, .border = true, .image = "picture", .stretch = true},
        {.name = "lblProductName", .kind = ctlkind::label, .container = "fraMainFrame", .left = 2040, .top = 720,
         .width = 1275, .height = 330, .fore = coldarkblue,
         .font = {.name = "MS Sans Serif", .size = 13.5, .bold = true}, .autosize = true},
        {.name = "lblPlatform", .kind = ctlkind::label, .container = "fraMainFrame", .caption = "Windows 98,2000,xp,vista",
         .left = 1980, .top = 1440, .width = 3480, .height = 330, .fore = coldarkgreen,
         .font = {.name = "MS Sans Serif", .size = 13.5}, .align = halign::right, .autosize = true},
        {.name = "lblVersion", .kind = ctlkind::label, .container = "fraMainFrame", .left = 2640, .top = 1920,
         .width = 1560, .height = 300, .font = {.name = "MS Sans Serif", .size = 12, .bold = true},
         .align = halign::right, .autosize = true},
        {.name = "lblLicenseTo", .kind = ctlkind::label, .container = "fraMainFrame", .left = 480, .top = 240,
         .width = 6255, .height = 375},
    };
}

void frmSplash::formload()
{
    lblVersion().setcaption("Version " + std::to_string(appmajor) + "." + std::to_string(appminor) + "." +
                            std::to_string(apprevision));
    lblProductName().setcaption(apptitle);
    // Only the length of the name counts: no name, no licence line.
    const std::string name = svc().computername();
    lblLicenseTo().setcaption(name.empty() ? std::string() : "License to :   " + name);
}
