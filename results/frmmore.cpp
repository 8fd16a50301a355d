/*
 * Shows the symbol legend on a button click, first moving it near the top left on a compact
 * screen.
 */
#include "frmmore.h"

#include "frmsymbols.h"

frmmore::frmmore(windows& sys, frmsymbols& s) : form(sys, "frmmore"), symbols(s)
{
    on(cmddiscript, "click", [this] { cmddiscript_Click(); });
}

void frmmore::cmddiscript_Click()
{
    if (iscompact(svc().screen())) {
        symbols.settop(255);
        symbols.setleft(120);
    }
    symbols.show();
}
