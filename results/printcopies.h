#pragma once
// What the report and the chart share on their way out: the printed copies.

#include <functional>
#include <string>

#include "completes.h" // outputs run through completes()
#include "services.h"

// The printer dialog, then `onecopy` for each copy chosen, every copy after the first on a new
// page, then the end of the document. Cancel, or no copies, prints nothing. No printer, a copy
// count beyond a 16-bit number, or a failure part way (which ends the printing at once) is told
// in a message box, no icon, title "Tidewell": "The <what> could not be printed..."
void printcopies(services& svc, const std::string& what, const std::function<void(printer&)>& onecopy);
