// The activity-coefficient equation dialog's wiring and commands. The choice only takes effect at
// the next Read Data; the main window is left as it is.
#include "frmactivity.h"

frmactivity::frmactivity(windows& sys) : form(sys, "frmactivity")
{
    on(cmdok, "click", [this] { cmdOK_Click(); });
    on(cmdcancel, "click", [this] { cmdCancel_Click(); });
}

void frmactivity::cmdOK_Click()
{
    // Every flag is rewritten, so exactly one stands after OK whatever was applied before.
    isdavies = optdavies().value();
    isedebye = optedebye().value();
    isgun = optgun().value();
    isdebye = optdebye().value();
    hide();
}

void frmactivity::cmdCancel_Click()
{
    close();
}
