/*
 * Passes its own name to the base form and wires no handlers.
 */
#include "frmenterper.h"

frmenterper::frmenterper(windows& sys) : form(sys, "frmenterper") {}
