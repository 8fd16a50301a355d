#pragma once
// The main window and its dialogs composed as the program composes them, on the recording
// services, with a recording stand-in for the windows above them.

#include <string>
#include <vector>

#include "forms.h"
#include "frmAbout.h"
#include "frmMain.h"
#include "frmOptions.h"
#include "frmSplash.h"
#include "frmactivity.h"
#include "frmionic.h"
#include "frmproperties.h"
#include "resultsside.h"

// An empty window standing in for the chart window.
class stubchart : public form {
public:
    explicit stubchart(windows& sys) : form(sys, "frmgraphresult") {}

protected:
    formdesign makeformdesign() const override { return {.caption = "", .clientwidth = 1000, .clientheight = 1000}; }
};

// What the main window asks of the windows above it, each request logged by name in order.
class recordingresults : public resultsside {
public:
    explicit recordingresults(windows& sys) : chart(sys) {}
    std::vector<std::string> calls;
    int printcalls = 0;
    int clearcalls = 0;
    stubchart chart;

    void printdata() override { ++printcalls, calls.push_back("printdata"); }
    void clearlanryz() override { ++clearcalls, calls.push_back("clearlanryz"); }
    void showresults() override { calls.push_back("showresults"); }
    void saveresults(reportfrom from) override { calls.push_back(std::string("save ") + name(from)); }
    void printresults(reportfrom from) override { calls.push_back(std::string("print ") + name(from)); }
    form& chartwindow() override { return calls.push_back("chartwindow"), chart; }

private:
    static const char* name(reportfrom from) { return from == reportfrom::menu ? "menu" : "toolbar"; }
};

class testapp {
public:
    explicit testapp(services& s)
        : svc(s), sys(s), mainform(sys, ionic, activity, options, properties, about, results), splash(sys), about(sys),
          ionic(sys, mainform, options), activity(sys), options(sys, mainform, ionic), properties(sys, mainform),
          results(sys)
    {
    }
    testapp(const testapp&) = delete;
    testapp& operator=(const testapp&) = delete;

    services& svc;
    windows sys;
    frmMain mainform;
    frmSplash splash;
    frmAbout about;
    frmionic ionic;
    frmactivity activity;
    frmOptions options;
    frmproperties properties;
    recordingresults results;
};
