// The sample-particulars dialog and its echo in the main window's sample frame.
#include "app.h"
#include "palette.h"

frmproperties::frmproperties(mainapp& a) : form(a.sys, "frmproperties"), app(a)
{
    on("cmdok", "click", [this] { cmdOK_Click(); });
    on("cmdcancel", "click", [this] { cmdCancel_Click(); });
    a.mainform.on("mnuFileProperties", "click", [&a] { a.mainform.mnuFileProperties_Click(); });
}

void frmMain::mnuFileProperties_Click() { app.properties.open(); }

formdesign frmproperties::makeformdesign() const
{
    return {.caption = "Sample properties", .clientwidth = 4215, .clientheight = 3930,
            .style = formdesign::border::fixeddialog, .minbutton = false, .maxbutton = false};
}

std::vector<design> frmproperties::makedesign() const
{
    const fontspec arialbold{.name = "Arial", .size = 8.25, .bold = true};

    // The labels size themselves to their captions. The gaps in the tab numbers are the places of
    // the frames and labels, which take no focus.
    return {
        {.name = "Frame1", .kind = ctlkind::frame, .caption = "Operator and organization :",
         .left = 120, .top = 240, .width = 3975, .height = 1695, .fore = coldarkblue, .font = arialbold},
        {.name = "Label1", .kind = ctlkind::label, .container = "Frame1", .caption = "Operator name :",
         .left = 360, .top = 480, .width = 1125, .height = 195, .autosize = true},
        {.name = "txtname", .kind = ctlkind::textbox, .container = "Frame1",
         .left = 2040, .top = 480, .width = 1695, .height = 285, .tab = 3, .font = arialbold},
        {.name = "Label2", .kind = ctlkind::label, .container = "Frame1", .caption = "Operator family name :",
         .left = 360, .top = 840, .width = 1620, .height = 195, .autosize = true},
        {.name = "txtfamily", .kind = ctlkind::textbox, .container = "Frame1",
         .left = 2040, .top = 840, .width = 1695, .height = 285, .tab = 6, .font = arialbold},
        {.name = "Label3", .kind = ctlkind::label, .container = "Frame1", .caption = "Organization name :",
         .left = 360, .top = 1200, .width = 1410, .height = 195, .autosize = true},
        {.name = "txtorgan", .kind = ctlkind::textbox, .container = "Frame1",
         .left = 2040, .top = 1200, .width = 1695, .height = 285, .tab = 7, .font = arialbold},

        {.name = "Frame2", .kind = ctlkind::frame, .caption = "Date and location :",
         .left = 120, .top = 2160, .width = 3975, .height = 1335, .fore = coldarkblue, .font = arialbold},
        {.name = "Label4", .kind = ctlkind::label, .container = "Frame2", .caption = "Date of sampling :",
         .left = 360, .top = 360, .width = 1275, .height = 195, .autosize = true},
        {.name = "txtdate", .kind = ctlkind::textbox, .container = "Frame2",
         .left = 2040, .top = 360, .width = 1695, .height = 285, .tab = 9, .font = arialbold},
        {.name = "Label5", .kind = ctlkind::label, .container = "Frame2", .caption = "Location name :",
         .left = 360, .top = 720, .width = 1110, .height = 195, .autosize = true},
        {.name = "txtlocation", .kind = ctlkind::textbox, .container = "Frame2",
         .left = 2040, .top = 720, .width = 1695, .height = 285, .tab = 10, .font = arialbold},

        // Neither button answers Enter or Esc.
        {.name = "cmdok", .kind = ctlkind::button, .caption = "OK",
         .left = 1440, .top = 3600, .width = 1215, .height = 255, .tab = 12},
        {.name = "cmdcancel", .kind = ctlkind::button, .caption = "Cancel",
         .left = 2880, .top = 3600, .width = 1215, .height = 255, .tab = 13},
    };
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

    frmMain& m = app.mainform;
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

void frmproperties::cmdCancel_Click() { close(); }
