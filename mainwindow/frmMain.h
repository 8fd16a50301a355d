#pragma once
// The main window: the twenty analysis entry boxes, the command column, the sample echo boxes, the
// accuracy panel, the menus, the toolbar and the status bar, whose first panel holds the workflow
// state. The engine's state record and step arrays are owned here (`eng`).

#include <string>

#include "engine.h"
#include "forms.h"
#include "workstate.h"

class mainapp;

#define TW_CTL(type, id) \
    type& id() { return ctl<type>(#id); }

class frmMain : public form {
public:
    explicit frmMain(mainapp& app);

    mainapp& app;
    engine eng;

    // The toolbar's buttons by index, the separators between them counted.
    static constexpr int tbnew = 1, tbsave = 3, tbprint = 5, tbsample = 7, tbgraph = 9;
    // Graph charts the last sweep: a completed sweep enables it, a change that the chart no longer
    // matches disables it.
    void enablegraph(bool on) { tbToolBar().setbuttonenabled(tbgraph, on); }

    // Frames.
    TW_CTL(frame, frawater)
    TW_CTL(frame, Frame4)
    TW_CTL(frame, fratdsec)
    TW_CTL(frame, frmanions)
    TW_CTL(frame, frmcations)
    TW_CTL(frame, frasample)
    TW_CTL(frame, fraaccuracy)
    // The twenty analysis boxes and their labels.
    TW_CTL(textbox, txtt)
    TW_CTL(textbox, txtph)
    TW_CTL(textbox, txtalk)
    TW_CTL(textbox, txtec)
    TW_CTL(textbox, txttds)
    TW_CTL(textbox, txtso4)
    TW_CTL(textbox, txtcl)
    TW_CTL(textbox, txtf)
    TW_CTL(textbox, txtno3)
    TW_CTL(textbox, txtno2)
    TW_CTL(textbox, txtco3)
    TW_CTL(textbox, txthco3)
    TW_CTL(textbox, txtca)
    TW_CTL(textbox, txtmg)
    TW_CTL(textbox, txtal)
    TW_CTL(textbox, txtfe)
    TW_CTL(textbox, txtmn)
    TW_CTL(textbox, txtzn)
    TW_CTL(textbox, txtna)
    TW_CTL(textbox, txtk)
    TW_CTL(label, lblt)
    TW_CTL(label, lblph)
    TW_CTL(label, lblalk)
    TW_CTL(label, lblec)
    TW_CTL(label, lbltds)
    TW_CTL(label, lblso4)
    TW_CTL(label, lblcl)
    TW_CTL(label, lblf)
    TW_CTL(label, lblno3)
    TW_CTL(label, lblno2)
    TW_CTL(label, lblco3)
    TW_CTL(label, lblhco3)
    TW_CTL(label, lblca)
    TW_CTL(label, lblmg)
    TW_CTL(label, lblal)
    TW_CTL(label, lblfe)
    TW_CTL(label, lblmn)
    TW_CTL(label, lblzn)
    TW_CTL(label, lblna)
    TW_CTL(label, lblk)
    // The command column.
    TW_CTL(picture, Image1)
    TW_CTL(button, cmdread)
    TW_CTL(button, cmdcalc)
    TW_CTL(button, cmdaccuracy)
    TW_CTL(button, cmdshow)
    TW_CTL(button, cmdclear)
    // Sample echo boxes.
    TW_CTL(textbox, txtnam)
    TW_CTL(textbox, txtorg)
    TW_CTL(textbox, txtdat)
    TW_CTL(textbox, txtloc)
    // The accuracy panel.
    TW_CTL(label, lblsumca)
    TW_CTL(label, lblsuman)
    TW_CTL(label, lbldiff)
    TW_CTL(textbox, txtsumca)
    TW_CTL(textbox, txtsuman)
    TW_CTL(textbox, txtdiff)
    // Menus.
    TW_CTL(menuitem, mnuFile)
    TW_CTL(menuitem, mnuFileNew)
    TW_CTL(menuitem, mnuFileBar0)
    TW_CTL(menuitem, mnuFileSave)
    TW_CTL(menuitem, mnuFileBar1)
    TW_CTL(menuitem, mnuFileProperties)
    TW_CTL(menuitem, mnuFileBar2)
    TW_CTL(menuitem, mnuFilePrint)
    TW_CTL(menuitem, mnuFileBar3)
    TW_CTL(menuitem, mnuFileBar5)
    TW_CTL(menuitem, mnuFileExit)
    TW_CTL(menuitem, mnusetting)
    TW_CTL(menuitem, mnusettingis)
    TW_CTL(menuitem, mnusittingac)
    TW_CTL(menuitem, mnuoption)
    TW_CTL(menuitem, mnuoptionoptions)
    TW_CTL(menuitem, mnuView)
    TW_CTL(menuitem, mnuViewToolbar)
    TW_CTL(menuitem, mnuViewStatusBar)
    TW_CTL(menuitem, mnuhelp)
    TW_CTL(menuitem, mnuhelpcontents)
    TW_CTL(menuitem, mnuHelpAbout)
    // Toolbar and status bar.
    TW_CTL(toolbar, tbToolBar)
    TW_CTL(statusbar, sbStatusBar)

    // The workflow state: the first panel's text.
    std::string state() { return sbStatusBar().paneltext(1); }
    void setstate(const std::string& s) { sbStatusBar().setpaneltext(1, s); }

    // The geometry the start-up gives the window on an 800 x 600 screen.
    void compactlayout();

    // View menu.
    void mnuViewToolbar_Click();
    void mnuViewStatusBar_Click();
    // Help and File menus (start-up and closing).
    void mnuhelpcontents_Click();
    void mnuHelpAbout_Click();
    void mnuFileExit_Click();
    // Setting, Options and File > Properties: each opens its dialog, modeless and without owner.
    void mnusettingis_Click();
    void mnusittingac_Click();
    void mnuoptionoptions_Click();
    void mnuFileProperties_Click();

    // Entry validation and the workflow (one handler per box).
    void txtt_Change();
    void txtph_Change();
    void txtalk_Change();
    void txtca_Change();
    void txttds_Change();
    void txtec_Change();
    void txtcl_Change();
    void txtso4_Change();
    void txtmg_Change();
    void txtk_Change();
    void txtna_Change();
    void txtzn_Change();
    void txtmn_Change();
    void txtfe_Change();
    void txtal_Change();
    void txthco3_Change();
    void txtco3_Change();
    void txtno2_Change();
    void txtno3_Change();
    void txtf_Change();
    bool checkentry(textbox& box);
    void checkready(textbox& box);
    void edittail();
    void checkempty(textbox& box);

    // Read Data, the accuracy button, Calculate, New, Clear.
    void cmdread_Click();
    void cmdaccuracy_Click();
    void cmdcalc_Click();
    void mnuFileNew_Click();
    void cmdclear_Click();

    // Fills the results and equilibrium-data windows from element 0 (the results layer does it).
    void printdata();

protected:
    formdesign makeformdesign() const override;
    std::vector<design> makedesign() const override;
    void formload() override;
    void formunload() override;
};
