#include "frmsymbols.h"

#include "tidewell.h"

frmsymbols::frmsymbols(tidewell& a) : form(a.sys, "frmsymbols"), app(a) {}
