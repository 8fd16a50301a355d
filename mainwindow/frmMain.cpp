// The main window's wiring, its compact layout, load and closing, its menu and toolbar commands,
// New and Clear, and the commands it hands to the windows above it. The entry workflow's handlers
// (the boxes' checks, the Read Data gate, Read Data and Calculate) live in entryworkflow.cpp.
#include <vector>

#include "completes.h"
#include "frmAbout.h"
#include "frmMain.h"
#include "frmOptions.h"
#include "frmactivity.h"
#include "frmionic.h"
#include "frmproperties.h"
#include "numtext.h"

frmMain::frmMain(windows& sys, frmionic& ionicdlg, frmactivity& activitydlg, frmOptions& optionsdlg,
                 frmproperties& propertiesdlg, frmAbout& aboutbox, resultsside& above)
    : form(sys, "frmMain"), ionic(ionicdlg), activity(activitydlg), options(optionsdlg), properties(propertiesdlg),
      about(aboutbox), results(above)
{
    const std::pair<const ctlref<textbox>*, void (frmMain::*)()> changes[] = {
        {&txtt, &frmMain::txtt_Change},     {&txtph, &frmMain::txtph_Change},   {&txtalk, &frmMain::txtalk_Change},
        {&txtec, &frmMain::txtec_Change},   {&txttds, &frmMain::txttds_Change}, {&txtso4, &frmMain::txtso4_Change},
        {&txtcl, &frmMain::txtcl_Change},   {&txtf, &frmMain::txtf_Change},     {&txtno3, &frmMain::txtno3_Change},
        {&txtno2, &frmMain::txtno2_Change}, {&txtco3, &frmMain::txtco3_Change}, {&txthco3, &frmMain::txthco3_Change},
        {&txtca, &frmMain::txtca_Change},   {&txtmg, &frmMain::txtmg_Change},   {&txtal, &frmMain::txtal_Change},
        {&txtfe, &frmMain::txtfe_Change},   {&txtmn, &frmMain::txtmn_Change},   {&txtzn, &frmMain::txtzn_Change},
        {&txtna, &frmMain::txtna_Change},   {&txtk, &frmMain::txtk_Change},
    };
    for (const auto& [box, handler] : changes)
        on(*box, "change", [this, h = handler] { (this->*h)(); });

    const std::pair<const ctlref<control>*, void (frmMain::*)()> clicks[] = {
        {&cmdread, &frmMain::cmdread_Click},
        {&cmdcalc, &frmMain::cmdcalc_Click},
        {&cmdaccuracy, &frmMain::cmdaccuracy_Click},
        {&cmdclear, &frmMain::cmdclear_Click},
        {&cmdshow, &frmMain::cmdshow_Click},
        {&mnuFileNew, &frmMain::mnuFileNew_Click},
        {&mnuFileSave, &frmMain::mnuFileSave_Click},
        {&mnuFileProperties, &frmMain::mnuFileProperties_Click},
        {&mnuFilePrint, &frmMain::mnuFilePrint_Click},
        {&mnuFileExit, &frmMain::mnuFileExit_Click},
        {&mnusettingis, &frmMain::mnusettingis_Click},
        {&mnusittingac, &frmMain::mnusittingac_Click},
        {&mnuoptionoptions, &frmMain::mnuoptionoptions_Click},
        {&mnuViewToolbar, &frmMain::mnuViewToolbar_Click},
        {&mnuViewStatusBar, &frmMain::mnuViewStatusBar_Click},
        {&mnuhelpcontents, &frmMain::mnuhelpcontents_Click},
        {&mnuHelpAbout, &frmMain::mnuHelpAbout_Click},
    };
    for (const auto& [c, handler] : clicks)
        on(*c, "click", [this, h = handler] { (this->*h)(); });
    onbutton(tbToolBar, [this](const std::string& key) { tbToolBar_ButtonClick(key); });
}

// The tighter arrangement for an 800 x 600 screen, its settings in a fixed order: the first one
// loads the window, so its load handling runs before any geometry changes.
void frmMain::compactlayout()
{
    // clang-format off
    frawater().setheight(4815); frawater().setwidth(8175); frawater().settop(480); frawater().setleft(360);
    Frame4().setheight(1455); Frame4().setwidth(3855); Frame4().settop(240); Frame4().setleft(120);
    frasample().setheight(1600); frasample().setwidth(6600); frasample().settop(5500); frasample().setleft(360);
    frmanions().setheight(3015); frmanions().settop(1680); frmanions().setwidth(3855); frmanions().setleft(120);
    frmcations().settop(1320); frmcations().setheight(3375); frmcations().setleft(4080); frmcations().setwidth(3855);
    fratdsec().settop(240); fratdsec().setheight(1095);
    txtnam().settop(300); txtnam().setheight(400);
    txtdat().settop(850); txtdat().setheight(400);
    txtorg().settop(300); txtorg().setheight(400);
    txtloc().settop(850); txtloc().setheight(400);
    fraaccuracy().setheight(1600); fraaccuracy().settop(5500); fraaccuracy().setwidth(3375); fraaccuracy().setleft(7080);
    cmdread().settop(2040); cmdread().setheight(375);
    cmdcalc().settop(2520); cmdcalc().setheight(375);
    cmdclear().settop(3000); cmdclear().setheight(375);
    cmdshow().settop(3480); cmdshow().setheight(375);
    Image1().settop(600); Image1().setheight(1335);
    setheight(8500);  // outer height: borders, caption and menu bar included
    cmdaccuracy().settop(4500); cmdaccuracy().setheight(450);
    setleft(400); settop(100);
    // clang-format on
}

// Relative file names (the report, the chart picture) then resolve next to the program.
void frmMain::formload()
{
    stage_ = workstate::entering; // the status bar starts again from its design text
    svc().setcurrentfolder(svc().programfolder());
}

void frmMain::setstate(workstate s)
{
    sbStatusBar().setpaneltext(1, std::string(textof(s)));
    stage_ = s;
}

void frmMain::setstate(const std::string& text)
{
    sbStatusBar().setpaneltext(1, text);
    stage_ = stateof(text);
}

void frmMain::formunload()
{
    // Snapshot first: each close takes its window out of the loaded list. A window closed by
    // another one's unload handling is skipped.
    const std::vector<form*> others = sys().loadedforms();
    for (auto it = others.rbegin(); it != others.rend(); ++it)
        if (*it != this && (*it)->loaded())
            (*it)->close();

    if (windowstate() == winstate::minimised)
        return;
    const std::pair<const char*, double> placement[] = {
        {"MainLeft", left()}, {"MainTop", top()}, {"MainWidth", width()}, {"MainHeight", height()}};
    for (const auto& [key, value] : placement)
        svc().savesetting(apptitle, "Settings", key, shortestsingle(static_cast<float>(value)));
}

// The toggles only show or hide the bars: button states and the state text go on changing.
void frmMain::mnuViewToolbar_Click()
{
    mnuViewToolbar().setchecked(!mnuViewToolbar().checked());
    tbToolBar().setvisible(mnuViewToolbar().checked());
}

void frmMain::mnuViewStatusBar_Click()
{
    mnuViewStatusBar().setchecked(!mnuViewStatusBar().checked());
    sbStatusBar().setvisible(mnuViewStatusBar().checked());
}

void frmMain::mnuhelpcontents_Click()
{
    svc().msgbox(" There have been no Help associated with this project yet.", msgicon::information, caption());
}

void frmMain::mnuHelpAbout_Click()
{
    about.showmodal(*this);
}

void frmMain::mnuFileExit_Click()
{
    close();
}

// Each dialog opens modeless and without owner.
void frmMain::mnusettingis_Click()
{
    ionic.show();
}
void frmMain::mnusittingac_Click()
{
    activity.show();
}
void frmMain::mnuoptionoptions_Click()
{
    options.open();
}
void frmMain::mnuFileProperties_Click()
{
    properties.open();
}

void frmMain::printdata()
{
    results.printdata();
}

void frmMain::cmdshow_Click()
{
    cmdcalc().setenabled(false);
    cmdread().setenabled(false);
    mnusettingis().setenabled(false);
    mnusittingac().setenabled(false);
    results.showresults();
}

void frmMain::mnuFileSave_Click()
{
    results.saveresults(reportfrom::menu);
}
void frmMain::mnuFilePrint_Click()
{
    results.printresults(reportfrom::menu);
}

void frmMain::tbToolBar_ButtonClick(const std::string& key)
{
    // New, Sample and Graph report no failure of the platform or of a calculation: it ends the
    // step there, keeps what was already done, and goes no further than the click (the same
    // commands from the File menu let it through). Any other exception is a fault of the program
    // and goes on to the boundary that shows it.
    if (key == "New") {
        static_cast<void>(completes([&] { mnuFileNew_Click(); }));
    } else if (key == "Graph") {
        // Each step on its own: a failed showing still places the window, and the placement is
        // repeated at every click, so a window the user moved goes back.
        static_cast<void>(completes([&] { results.chartwindow().show(); }));
        static_cast<void>(completes([&] {
            if (iscompact(svc().screen())) {
                form& graph = results.chartwindow();
                graph.settop(1005);
                graph.setleft(750);
            }
        }));
    } else if (key == "Sample") {
        static_cast<void>(completes([&] { properties.open(); }));
    } else if (key == "Save") {
        results.saveresults(reportfrom::toolbar);
    } else if (key == "Print") {
        results.printresults(reportfrom::toolbar);
    }
}

// File > New and Clear: back to entering an analysis.
//
// Each emptied analysis box runs its change handling in the middle of the command; the
// statements after the emptying decide the final state. Neither command touches the results,
// the settings, or Save and Print, which stay enabled once a calculation has run.
void frmMain::mnuFileNew_Click()
{
    for (textbox* box :
         {&txttds(), &txtt(),   &txtph(), &txtmg(), &txtca(),  &txtalk(), &txtal(),  &txtfe(),   &txtmn(), &txtzn(),
          &txtf(),   &txtso4(), &txtcl(), &txtna(), &txtno3(), &txtno2(), &txtco3(), &txthco3(), &txtk(),  &txtec()})
        box->settext("");
    cmdaccuracy().setenabled(false);
    mnusettingis().setenabled(true);
    mnusittingac().setenabled(true);
    cmdread().setenabled(false);
    cmdcalc().setenabled(false);
    cmdclear().setenabled(false);
    cmdshow().setenabled(false);
    cmdaccuracy().setbackcolor(colbuttonface);
    setstate(workstate::enteringnew);
    txtt().setfocus();

    fraaccuracy().setenabled(false);
    lblsumca().setenabled(false);
    lblsuman().setenabled(false);
    lbldiff().setenabled(false);
    txtsumca().setenabled(false);
    txtsuman().setenabled(false);
    txtdiff().setenabled(false);
    txtsumca().settext("");
    txtsuman().settext("");
    txtdiff().settext("");

    // A new sample: its particulars are entered again in the sample dialog.
    frasample().setenabled(false);
    for (textbox* box : {&txtnam(), &txtloc(), &txtorg(), &txtdat()}) {
        box->setenabled(false);
        box->settext("");
    }

    if (options.sweepon())
        enablegraph(false);
}

void frmMain::cmdclear_Click()
{
    for (textbox* box :
         {&txttds(), &txtt(),  &txtph(),  &txtmg(), &txtca(), &txtalk(), &txtal(),  &txtfe(), &txtmn(),  &txtf(),
          &txtzn(),  &txtec(), &txtso4(), &txtcl(), &txtna(), &txtno3(), &txtno2(), &txtk(),  &txtco3(), &txthco3()})
        box->settext("");
    cmdread().setenabled(false);
    cmdcalc().setenabled(false);
    mnusettingis().setenabled(true);
    mnusittingac().setenabled(true);
    txtt().setfocus();
    results.clearlanryz();
    // With the sweep switch on, the emptied boxes' handling has already disabled Graph.
    if (!options.sweepon())
        enablegraph(false);

    fraaccuracy().setenabled(false);
    cmdaccuracy().setenabled(false);
    lblsumca().setenabled(false);
    lblsuman().setenabled(false);
    lbldiff().setenabled(false);
    for (textbox* box : {&txtsumca(), &txtsuman(), &txtdiff()}) {
        box->setenabled(false);
        box->settext("");
    }
    cmdaccuracy().setbackcolor(colbuttonface);
    cmdshow().setenabled(false);
    setstate(workstate::entering);
}
