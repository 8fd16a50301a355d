// The About box's load and its OK.
#include <string>

#include "app.h"

frmAbout::frmAbout(mainapp& a) : form(a.sys, "frmAbout"), app(a)
{
    on("cmdOK", "click", [this] { cmdOK_Click(); });
}

void frmAbout::formload()
{
    lblVersion().setcaption("Version  " + std::to_string(appmajor) + "." + std::to_string(appminor) + "." +
                            std::to_string(apprevision));
    lblTitle().setcaption(apptitle);
}

void frmAbout::cmdOK_Click() { close(); }
