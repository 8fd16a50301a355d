#include "frmmore.h"

#include "tidewell.h"

frmmore::frmmore(tidewell& a) : form(a.sys, "frmmore"), app(a)
{
    on(cmddiscript.name(), "click", [this] { cmddiscript_Click(); });
}

void frmmore::cmddiscript_Click()
{
    if (iscompact(svc().screen())) {
        app.symbols.settop(255);
        app.symbols.setleft(120);
    }
    app.symbols.show();
}
