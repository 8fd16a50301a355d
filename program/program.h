#pragma once
// The program: the services, the window system and every window, each window given the others it
// uses, and what the main window asks of the windows above it. A test fixture builds one afresh;
// the desktop program builds one in main(). Nothing below this layer includes it.

#include "chartspace.h"
#include "forms.h"
#include "frmAbout.h"
#include "frmMain.h"
#include "frmOptions.h"
#include "frmSplash.h"
#include "frmactivity.h"
#include "frmenterper.h"
#include "frmgraphresult.h"
#include "frmionic.h"
#include "frmmore.h"
#include "frmproperties.h"
#include "frmresult.h"
#include "frmsymbols.h"
#include "report.h"
#include "resultsside.h"

// The members are made in the order they are declared, and the order matters: the services and
// the window system come before every window, which registers with them, and each window's
// constructor only stores the references it is given (some name windows declared after it) and
// wires its handlers. They go in the reverse order.
class program : public resultsside {
public:
    explicit program(services& s);
    program(const program&) = delete;
    program& operator=(const program&) = delete;

    services& svc;
    windows sys;
    frmMain mainform;
    frmSplash splash;
    frmAbout about;
    frmionic ionic;
    frmactivity activity;
    frmOptions options;
    frmproperties properties;
    frmresult result;
    frmmore more;
    frmsymbols symbols;
    frmenterper enterper;
    frmgraphresult graph;

    // The chart window's GIF writer; the desktop sets it, and unset every export fails.
    gifexport exportgif;

    // The main window's save dialog for the report, with the name last chosen.
    savedialog dlgsave;

    // The report's values as they stand now. Reading the boxes of a dialog that is not loaded
    // loads it hidden with its design values, the sample particulars before the Options dialog.
    reportdata reportvalues();

    // What the main window asks of the windows above it.
    void printdata() override;
    void clearlanryz() override;
    void showresults() override;
    void saveresults(reportfrom from) override;
    void printresults(reportfrom from) override;
    form& chartwindow() override;
};
