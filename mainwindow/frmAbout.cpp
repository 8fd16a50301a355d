// The About box's load and its OK.
#include <string>

#include "appinfo.h"
#include "frmAbout.h"

frmAbout::frmAbout(windows& sys) : form(sys, "frmAbout")
{
    on(cmdOK, "click", [this] { cmdOK_Click(); });
}

void frmAbout::formload()
{
    lblVersion().setcaption("Version  " + appversion);
    lblTitle().setcaption(apptitle);
}

void frmAbout::cmdOK_Click()
{
    close();
}
