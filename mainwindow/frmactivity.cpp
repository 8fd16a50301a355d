// The activity-coefficient equation dialog's commands. The choice only takes effect at the next
// Read Data; the main window is left as it is.
#include "app.h"

void frmactivity::cmdOK_Click()
{
    // Every flag is rewritten, so exactly one stands after OK whatever was applied before.
    isdavies = optdavies().value();
    isedebye = optedebye().value();
    isgun = optgun().value();
    isdebye = optdebye().value();
    hide();
}

void frmactivity::cmdCancel_Click() { close(); }

void wireactivity(mainapp& app)
{
    frmactivity& d = app.activity;
    d.on("cmdok", "click", [&d] { d.cmdOK_Click(); });
    d.on("cmdcancel", "click", [&d] { d.cmdCancel_Click(); });
    app.mainform.on("mnusittingac", "click", [&app] { app.mainform.mnusittingac_Click(); });
}

void frmMain::mnusittingac_Click() { app.activity.show(); }
