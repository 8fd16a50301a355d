/*
 * Completes a file name with its extension when it lacks one, and runs a print job from the
 * printer dialog to the end of the document. Standard exceptions thrown by the dialog or the
 * printing end in a message box and do not reach the caller.
 */
#include "output.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "services.h"
#include "workstate.h"

std::string withextension(const std::string& name, const std::string& ext)
{
    // The size test must come first, or a name shorter than the extension would put the start of
    // the comparison before its beginning. With ".doc", "a.DOC" stays as it is and "a" becomes
    // "a.doc".
    const bool has = name.size() >= ext.size() &&
                     std::equal(ext.begin(), ext.end(), name.end() - static_cast<std::ptrdiff_t>(ext.size()),
                                [](char a, char b) {
                                    return std::tolower(static_cast<unsigned char>(a)) ==
                                           std::tolower(static_cast<unsigned char>(b));
                                });
    return has ? name : name + ext;
}

void printcopies(services& svc, const std::string& what, const std::function<void(printer&)>& onecopy)
{
    printchoice choice;
    try {
        choice = svc.printdialog();
    } catch (const std::exception&) {
        svc.msgbox("The " + what + " could not be printed: no printer is available.", msgicon::none, apptitle);
        return;
    }
    if (!choice.accepted)
        return;
    try {
        // Tested before the zero check, so -40000 is reported as a failure while -1 quietly prints
        // nothing.
        if (choice.copies < -32768 || choice.copies > 32767)
            throw platformfailure("the copies count is beyond a 16-bit number");
        if (choice.copies <= 0)
            return;
        printer& p = svc.currentprinter();
        for (int copy = 1; copy <= choice.copies; ++copy) {
            if (copy > 1)
                p.newpage();
            onecopy(p);
        }
        p.enddoc();
    } catch (const std::exception&) {
        svc.msgbox("The " + what + " could not be printed.", msgicon::none, apptitle);
    }
}
