#pragma once
// The program's single instances: the window system, the main window and its dialogs. A test
// fixture builds one afresh; the desktop program builds one in main(). The results layer derives
// from it to add its own windows and to supply what the main window asks of them.

#include "forms.h"
#include "frmAbout.h"
#include "frmMain.h"
#include "frmSplash.h"
#include "frmactivity.h"
#include "frmionic.h"
#include "frmOptions.h"
#include "frmproperties.h"

class mainapp {
public:
    explicit mainapp(services& s);
    virtual ~mainapp() = default;
    mainapp(const mainapp&) = delete;
    mainapp& operator=(const mainapp&) = delete;

    services& svc;
    windows sys;
    frmMain mainform;
    frmSplash splash;
    frmAbout about;
    frmionic ionic;
    frmactivity activity;
    frmOptions options;
    frmproperties properties;

    // What the main window asks of the results windows; the results layer fills these in.
    virtual void printdata() {}
    // Clear empties the results window's Langelier and Ryznar values.
    virtual void clearresultvalues() {}
};

// Runs the start-up: single-instance test, splash, pause, main window. False when another copy
// already runs, in which case no window was shown and the program should end.
bool startup(mainapp& app);

// Waits `seconds` of elapsed time while letting the window system handle its events.
void pause(services& svc, double seconds);
