/*
 * Asks for the printer and the number of copies, then prints them as one document through a
 * callback that draws a single copy. The printing runs inside completes(), whose result decides
 * whether the failure message is shown.
 */
#include "printcopies.h"

#include "appinfo.h"
#include "services.h"

void printcopies(services& svc, const std::string& what, const std::function<void(printer&)>& onecopy)
{
    printchoice choice;
    try {
        choice = svc.printdialog();
    } catch (const platformfailure&) {
        svc.msgbox("The " + what + " could not be printed: no printer is available.", msgicon::none, apptitle);
        return;
    }
    if (!choice.accepted)
        return;
    const bool printed = completes([&] {
        if (choice.copies < -32768 || choice.copies > 32767)
            throw platformfailure("the copies count is beyond a 16-bit number");
        // This return leaves only the lambda; control still reaches the test of printed below.
        if (choice.copies <= 0)
            return;
        printer& p = svc.currentprinter();
        // Pages break between copies only: three copies make two breaks, with no blank page at
        // either end.
        for (int copy = 1; copy <= choice.copies; ++copy) {
            if (copy > 1)
                p.newpage();
            onecopy(p);
        }
        p.enddoc();
    });
    if (!printed)
        svc.msgbox("The " + what + " could not be printed.", msgicon::none, apptitle);
}
