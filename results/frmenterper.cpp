#include "frmenterper.h"

#include "tidewell.h"

frmenterper::frmenterper(tidewell& a) : form(a.sys, "frmenterper"), app(a) {}
