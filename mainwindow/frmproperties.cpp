// The sample-particulars dialog and its echo in the main window's sample frame.
#include "frmproperties.h"

frmproperties::frmproperties(windows& sys, frmMain& m) : form(sys, "frmproperties"), mainform(m)
{
    on(cmdok, "click", [this] { cmdOK_Click(); });
    on(cmdcancel, "click", [this] { cmdCancel_Click(); });
}

void frmproperties::open()
{
    // Placing the dialog loads it, so a first opening already stands at its place when shown.
    if (iscompact(svc().screen())) {
        settop(1200);
        setleft(2000);
    }
    show();
}

void frmproperties::cmdOK_Click()
{
    const std::string name = txtname().text();
    const std::string family = txtfamily().text();
    const std::string organ = txtorgan().text();
    const std::string date = txtdate().text();
    const std::string location = txtlocation().text();

    frmMain& m = mainform;
    for (textbox* box : {&m.txtnam(), &m.txtorg(), &m.txtdat(), &m.txtloc()}) {
        box->setenabled(true);
        box->setbold(true);
    }
    // The family name belongs to the operator, so it is echoed only behind a name.
    if (!name.empty()) {
        m.txtnam().settext("operator name :" + name + " " + family);
        m.frasample().setenabled(true);
    }
    if (!organ.empty()) {
        m.txtorg().settext("Organization name :" + organ);
        m.frasample().setenabled(true);
    }
    if (!date.empty()) {
        m.txtdat().settext("Date of samplling :" + date);
        m.frasample().setenabled(true);
    }
    if (!location.empty()) {
        m.txtloc().settext("sample location name :" + location);
        m.frasample().setenabled(true);
    }
    hide();
}

void frmproperties::cmdCancel_Click()
{
    close();
}
