// The splash window's load: the title, the version and the licence line.
#include <string>

#include "app.h"

frmSplash::frmSplash(mainapp& a) : form(a.sys, "frmSplash"), app(a) {}

void frmSplash::formload()
{
    lblVersion().setcaption("Version " + std::to_string(appmajor) + "." + std::to_string(appminor) + "." +
                            std::to_string(apprevision));
    lblProductName().setcaption(apptitle);
    // Only the length of the name counts: no name, no licence line.
    const std::string name = svc().computername();
    lblLicenseTo().setcaption(name.empty() ? std::string() : "License to :   " + name);
}
