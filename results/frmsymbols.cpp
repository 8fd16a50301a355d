/*
 * Builds the legend window by handing its name to form.
 */
#include "frmsymbols.h"

frmsymbols::frmsymbols(windows& sys) : form(sys, "frmsymbols") {}
