// The splash window's load: the title, the version and the licence line.
#include <string>

#include "appinfo.h"
#include "frmSplash.h"

frmSplash::frmSplash(windows& sys) : form(sys, "frmSplash") {}

void frmSplash::formload()
{
    lblVersion().setcaption("Version " + appversion);
    lblProductName().setcaption(apptitle);
    // Only the length of the name counts: no name, no licence line.
    const std::string name = svc().computername();
    lblLicenseTo().setcaption(name.empty() ? std::string() : "License to :   " + name);
}
