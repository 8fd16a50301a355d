#pragma once
// The main window: the twenty analysis entry boxes, the command column, the sample echo boxes, the
// accuracy panel, the menus, the toolbar and the status bar, whose first panel holds the workflow
// state. The engine's state record and step arrays are owned here (`eng`).
//
// The controls are declared below in the order of the window's control table, which is the order
// of building and of controls(); each declaration is the control's design row, its accessor and
// what its handler is wired to.

#include <string>

#include "appinfo.h"
#include "designfonts.h"
#include "engine.h"
#include "forms.h"
#include "palette.h"
#include "resultsside.h"
#include "workstate.h"

class frmAbout;
class frmOptions;
class frmactivity;
class frmionic;
class frmproperties;

class frmMain : public form {
public:
    // Wires every event of the window to its handler. The dialogs it opens and whose settings it
    // reads, and the windows above it, are held by reference and not used before the window is.
    frmMain(windows& sys, frmionic& ionic, frmactivity& activity, frmOptions& options, frmproperties& properties,
            frmAbout& about, resultsside& results);

    frmionic& ionic;
    frmactivity& activity;
    frmOptions& options;
    frmproperties& properties;
    frmAbout& about;
    resultsside& results;
    engine eng;

    // The toolbar's buttons by index, the separators between them counted.
    static constexpr int tbsave = 3, tbprint = 5, tbgraph = 9;
    // Graph charts the last sweep: a completed sweep enables it, a change that the chart no longer
    // matches disables it.
    void enablegraph(bool on) { tbToolBar().setbuttonenabled(tbgraph, on); }

    // clang-format off
    // Toolbar along the top edge; the frames start just below its 582 twips.
    TW_CONTROL(toolbar, tbToolBar, {.left = 0, .top = 0, .width = 10650, .height = 582,
                                    .buttons = {
                                        {.key = "New", .tooltip = "New", .image = "New"},
                                        {.separator = true},
                                        {.key = "Save", .tooltip = "Save", .image = "Save", .enabled = false},
                                        {.separator = true},
                                        {.key = "Print", .tooltip = "Print", .image = "Print", .enabled = false},
                                        {.separator = true},
                                        {.key = "Sample", .tooltip = "Sample Properties", .image = "Note"},
                                        {.separator = true},
                                        {.key = "Graph", .tooltip = "Graph", .image = "Graph", .enabled = false},
                                    }});

    // The analysis. Inside each frame the rows stand 360 twips apart from Top 240; a label sits left
    // of its box, 30 twips lower so that the two texts share a baseline.
    TW_CONTROL(frame, frawater, {.caption = "Enter water characteristics below :",
                                 .left = 120, .top = 600, .width = 8415, .height = 5415, .fore = coldarkblue,
                                 .font = arialbold});

    TW_CONTROL(frame, Frame4, {.container = "frawater", .left = 240, .top = 240, .width = 3855, .height = 1575});
    TW_CONTROL(label, lblt, {.container = "Frame4", .caption = "Temperture (T)     =  ",
                             .left = 120, .top = 270, .width = 1815, .height = 255});
    TW_CONTROL(textbox, txtt, {.container = "Frame4", .left = 2040, .top = 240, .width = 1335, .height = 285,
                               .tab = 1, .tooltip = "T as Celsius ", .back = colcyan});
    TW_CONTROL(label, lblph, {.container = "Frame4", .caption = "  pH                      =    ",
                              .left = 120, .top = 630, .width = 1815, .height = 255});
    TW_CONTROL(textbox, txtph, {.container = "Frame4", .left = 2040, .top = 600, .width = 1335, .height = 285,
                                .tab = 2, .tooltip = "Between 1 to 14", .back = colcyan});
    TW_CONTROL(label, lblalk, {.container = "Frame4", .caption = "  Alkalinity (ALK)   =",
                               .left = 120, .top = 990, .width = 1815, .height = 255});
    TW_CONTROL(textbox, txtalk, {.container = "Frame4", .left = 2040, .top = 960, .width = 1335, .height = 285,
                                 .tab = 3, .tooltip = "As mg/L caco3", .back = colcyan});

    TW_CONTROL(frame, fratdsec, {.container = "frawater", .left = 4320, .top = 240, .width = 3855, .height = 1215});
    TW_CONTROL(label, lblec, {.container = "fratdsec", .caption = "Electrical conductivity  = ",
                              .left = 120, .top = 270, .width = 1935, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtec, {.container = "fratdsec", .left = 2160, .top = 240, .width = 1335, .height = 285,
                                .tab = 4, .tooltip = "As Mili-Siemens per meter (mS/m)", .back = collightblue,
                                .enabled = false});
    TW_CONTROL(label, lbltds, {.container = "fratdsec", .caption = "Dissolved solids (TDS) =",
                               .left = 120, .top = 630, .width = 1935, .height = 255});
    TW_CONTROL(textbox, txttds, {.container = "fratdsec", .left = 2160, .top = 600, .width = 1335, .height = 285,
                                 .tab = 5, .tooltip = "As mg/L", .back = colcyan});

    TW_CONTROL(frame, frmanions, {.container = "frawater", .caption = "Anions :",
                                  .left = 240, .top = 1920, .width = 3855, .height = 3255, .fore = coldarkblue,
                                  .enabled = false, .font = arialbold});
    TW_CONTROL(label, lblso4, {.container = "frmanions", .caption = "Solphate as SO4         =",
                               .left = 120, .top = 270, .width = 1815, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtso4, {.container = "frmanions", .left = 2040, .top = 240, .width = 1335, .height = 285,
                                 .tab = 6, .tooltip = "As mg/L", .back = colyellow, .enabled = false});
    TW_CONTROL(label, lblcl, {.container = "frmanions", .caption = "Chloride as Cl              =",
                              .left = 120, .top = 630, .width = 1815, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtcl, {.container = "frmanions", .left = 2040, .top = 600, .width = 1335, .height = 285,
                                .tab = 7, .tooltip = "As mg/L", .back = colyellow, .enabled = false});
    TW_CONTROL(label, lblf, {.container = "frmanions", .caption = "Fluoride as F                 =",
                             .left = 120, .top = 990, .width = 1815, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtf, {.container = "frmanions", .left = 2040, .top = 960, .width = 1335, .height = 285,
                               .tab = 8, .tooltip = "As mg/L", .back = collightblue, .enabled = false});
    TW_CONTROL(label, lblno3, {.container = "frmanions", .caption = "Nitrate as NO3             =",
                               .left = 120, .top = 1350, .width = 1815, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtno3, {.container = "frmanions", .left = 2040, .top = 1320, .width = 1335, .height = 285,
                                 .tab = 9, .tooltip = "As mg/L", .back = collightblue, .enabled = false});
    TW_CONTROL(label, lblno2, {.container = "frmanions", .caption = "Nitrite as NO2              =",
                               .left = 120, .top = 1710, .width = 1815, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtno2, {.container = "frmanions", .left = 2040, .top = 1680, .width = 1335, .height = 285,
                                 .tab = 10, .tooltip = "As mg/L", .back = collightblue, .enabled = false});
    TW_CONTROL(label, lblco3, {.container = "frmanions", .caption = "Carbonate as CO3        =",
                               .left = 120, .top = 2070, .width = 1815, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtco3, {.container = "frmanions", .left = 2040, .top = 2040, .width = 1335, .height = 285,
                                 .tab = 11, .tooltip = "As mg/L", .back = collightblue, .enabled = false});
    TW_CONTROL(label, lblhco3, {.container = "frmanions", .caption = "Bicarbonate as HCO3   =",
                                .left = 120, .top = 2430, .width = 1815, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txthco3, {.container = "frmanions", .left = 2040, .top = 2400, .width = 1335, .height = 285,
                                  .tab = 12, .tooltip = "As mg/L", .back = collightblue, .enabled = false});

    TW_CONTROL(frame, frmcations, {.container = "frawater", .caption = "cations :",
                                   .left = 4320, .top = 1560, .width = 3855, .height = 3615, .fore = coldarkblue,
                                   .font = arialbold});
    TW_CONTROL(label, lblca, {.container = "frmcations", .caption = "  Calcium as Ca             =",
                              .left = 120, .top = 270, .width = 1935, .height = 255});
    TW_CONTROL(textbox, txtca, {.container = "frmcations", .left = 2160, .top = 240, .width = 1335, .height = 285,
                                .tab = 13, .tooltip = "As mg/L", .back = colcyan});
    TW_CONTROL(label, lblmg, {.container = "frmcations", .caption = "  Magnesium as Mg       =",
                              .left = 120, .top = 630, .width = 1935, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtmg, {.container = "frmcations", .left = 2160, .top = 600, .width = 1335, .height = 285,
                                .tab = 14, .tooltip = "As mg/L", .back = collightblue, .enabled = false});
    TW_CONTROL(label, lblal, {.container = "frmcations", .caption = "Aluminium as AL          =",
                              .left = 120, .top = 990, .width = 1935, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtal, {.container = "frmcations", .left = 2160, .top = 960, .width = 1335, .height = 285,
                                .tab = 15, .tooltip = "As mg/L", .back = collightblue, .enabled = false});
    TW_CONTROL(label, lblfe, {.container = "frmcations", .caption = "Iron as Fe                    =",
                              .left = 120, .top = 1350, .width = 1935, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtfe, {.container = "frmcations", .left = 2160, .top = 1320, .width = 1335, .height = 285,
                                .tab = 16, .tooltip = "As mg/L", .back = collightblue, .enabled = false});
    TW_CONTROL(label, lblmn, {.container = "frmcations", .caption = "Manganese as Mn      =",
                              .left = 120, .top = 1710, .width = 1935, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtmn, {.container = "frmcations", .left = 2160, .top = 1680, .width = 1335, .height = 285,
                                .tab = 17, .tooltip = "As mg/L", .back = collightblue, .enabled = false});
    TW_CONTROL(label, lblzn, {.container = "frmcations", .caption = "Zinc as Zn                   =",
                              .left = 120, .top = 2070, .width = 1935, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtzn, {.container = "frmcations", .left = 2160, .top = 2040, .width = 1335, .height = 285,
                                .tab = 18, .tooltip = "As mg/L", .back = collightblue, .enabled = false});
    TW_CONTROL(label, lblna, {.container = "frmcations", .caption = "Sodium as Na              =",
                              .left = 120, .top = 2430, .width = 1935, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtna, {.container = "frmcations", .left = 2160, .top = 2400, .width = 1335, .height = 285,
                                .tab = 19, .tooltip = "As mg/L", .back = collightblue, .enabled = false});
    TW_CONTROL(label, lblk, {.container = "frmcations", .caption = "Potassium as K            =",
                             .left = 120, .top = 2790, .width = 1935, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtk, {.container = "frmcations", .left = 2160, .top = 2760, .width = 1335, .height = 285,
                               .tab = 20, .tooltip = "As mg/L", .back = collightblue, .enabled = false});

    // The command column under the picture; graphical buttons so that BackColor shows.
    TW_CONTROL(picture, Image1, {.left = 9000, .top = 600, .width = 1455, .height = 1455,
                                 .border = true, .image = "picture", .stretch = true});
    TW_CONTROL(button, cmdread, {.caption = "&Read Data", .left = 9000, .top = 2160, .width = 1455, .height = 495,
                                 .tab = 21, .back = colperiwinkle, .enabled = false, .font = arialbold,
                                 .graphical = true});
    TW_CONTROL(button, cmdcalc, {.caption = "&Calculate", .left = 9000, .top = 2760, .width = 1455, .height = 495,
                                 .tab = 22, .back = colpaleyellow, .enabled = false, .font = arialbold,
                                 .graphical = true});
    TW_CONTROL(button, cmdclear, {.caption = "&Clear", .left = 9000, .top = 3360, .width = 1455, .height = 495,
                                  .tab = 28, .back = colbuttonface, .enabled = false, .font = arialbold,
                                  .graphical = true});
    TW_CONTROL(button, cmdshow, {.caption = "&Show results", .left = 9000, .top = 3960, .width = 1455, .height = 495,
                                 .tab = 24, .back = colbuttonface, .enabled = false, .font = arialbold,
                                 .graphical = true});
    TW_CONTROL(button, cmdaccuracy, {.caption = "Water analysis accuracy test",
                                     .left = 9000, .top = 5160, .width = 1455, .height = 735,
                                     .tab = 23, .back = colbuttonface, .enabled = false, .font = arialbold,
                                     .graphical = true});

    // Sample particulars, echoed read-only; the disabled frame keeps them out of reach.
    TW_CONTROL(frame, frasample, {.caption = "Sample properties :",
                                  .left = 120, .top = 6120, .width = 6840, .height = 1575, .fore = coldarkblue,
                                  .enabled = false, .font = arialbold});
    TW_CONTROL(textbox, txtnam, {.container = "frasample", .left = 120, .top = 240, .width = 3135, .height = 495,
                                 .tab = 60, .back = colwhite, .multiline = true, .scrollv = true, .locked = true});
    TW_CONTROL(textbox, txtorg, {.container = "frasample", .left = 3360, .top = 240, .width = 3135, .height = 495,
                                 .tab = 62, .back = colwindow, .multiline = true, .scrollv = true, .locked = true});
    TW_CONTROL(textbox, txtdat, {.container = "frasample", .left = 120, .top = 840, .width = 3135, .height = 495,
                                 .tab = 61, .back = colwindow, .multiline = true, .scrollv = true, .locked = true});
    TW_CONTROL(textbox, txtloc, {.container = "frasample", .left = 3360, .top = 840, .width = 3135, .height = 525,
                                 .tab = 63, .back = colwindow, .multiline = true, .scrollv = true, .locked = true});

    // The anion-cation balance; filled and enabled by the accuracy button.
    TW_CONTROL(frame, fraaccuracy, {.caption = "Accuracy Test Results :",
                                    .left = 7080, .top = 6120, .width = 3375, .height = 1605, .fore = coldarkblue,
                                    .enabled = false, .font = arialbold});
    TW_CONTROL(label, lblsumca, {.container = "fraaccuracy", .caption = "Sum of Cations =",
                                 .left = 120, .top = 330, .width = 1935, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtsumca, {.container = "fraaccuracy", .left = 2100, .top = 300, .width = 1155, .height = 285,
                                   .tab = 54, .enabled = false, .locked = true});
    TW_CONTROL(label, lblsuman, {.container = "fraaccuracy", .caption = "Sum of Anions  =",
                                 .left = 120, .top = 690, .width = 1935, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtsuman, {.container = "fraaccuracy", .left = 2100, .top = 660, .width = 1155, .height = 285,
                                   .tab = 55, .enabled = false, .locked = true});
    TW_CONTROL(label, lbldiff, {.container = "fraaccuracy", .caption = "Percent diffrence(%) =",
                                .left = 120, .top = 1050, .width = 1935, .height = 255, .enabled = false});
    TW_CONTROL(textbox, txtdiff, {.container = "fraaccuracy", .left = 2100, .top = 1020, .width = 1155, .height = 285,
                                  .tab = 56, .enabled = false, .locked = true});

    // Status bar along the bottom edge; panel 1 holds the workflow state.
    TW_CONTROL(statusbar, sbStatusBar, {.left = 0, .top = 7815, .width = 10650, .height = 375, .font = arialbold,
                                        .panels = {
                                            {.kind = sbpanel::style::text,
                                             .text = std::string(textof(workstate::entering)),
                                             .align = halign::left, .spring = true},
                                            {.kind = sbpanel::style::date, .align = halign::centre, .width = 1440},
                                            {.kind = sbpanel::style::time, .align = halign::centre, .width = 1455,
                                             .autosize = true},
                                        }});

    // Menus: a top-level menu has no container, an item names its menu.
    TW_CONTROL(menuitem, mnuFile, {.caption = "&File"});
    TW_CONTROL(menuitem, mnuFileNew, {.container = "mnuFile", .caption = "&New", .shortcut = "Ctrl+N"});
    TW_CONTROL(menuitem, mnuFileBar0, {.container = "mnuFile", .caption = "-", .separator = true});
    TW_CONTROL(menuitem, mnuFileSave, {.container = "mnuFile", .caption = "&Save results...",
                                       .enabled = false, .shortcut = "Ctrl+S"});
    TW_CONTROL(menuitem, mnuFileBar1, {.container = "mnuFile", .caption = "-", .separator = true});
    TW_CONTROL(menuitem, mnuFileProperties, {.container = "mnuFile", .caption = "Propert&ies"});
    TW_CONTROL(menuitem, mnuFileBar2, {.container = "mnuFile", .caption = "-", .separator = true});
    TW_CONTROL(menuitem, mnuFilePrint, {.container = "mnuFile", .caption = "&Print results...",
                                        .enabled = false, .shortcut = "Ctrl+P"});
    TW_CONTROL(menuitem, mnuFileBar3, {.container = "mnuFile", .caption = "-", .separator = true});
    TW_CONTROL(menuitem, mnuFileBar5, {.container = "mnuFile", .caption = "-", .visible = false, .separator = true});
    TW_CONTROL(menuitem, mnuFileExit, {.container = "mnuFile", .caption = "E&xit", .shortcut = "Ctrl+E"});
    TW_CONTROL(menuitem, mnusetting, {.caption = "&Setting"});
    TW_CONTROL(menuitem, mnusettingis, {.container = "mnusetting", .caption = "&ionic strength equations"});
    TW_CONTROL(menuitem, mnusittingac, {.container = "mnusetting", .caption = "&activity coefficient equations"});
    TW_CONTROL(menuitem, mnuoption, {.caption = "&Options"});
    TW_CONTROL(menuitem, mnuoptionoptions, {.container = "mnuoption", .caption = "&options", .shortcut = "Ctrl+O"});
    TW_CONTROL(menuitem, mnuView, {.caption = "&View"});
    TW_CONTROL(menuitem, mnuViewToolbar, {.container = "mnuView", .caption = "&Toolbar", .checked = true});
    TW_CONTROL(menuitem, mnuViewStatusBar, {.container = "mnuView", .caption = "Status &Bar", .checked = true});
    TW_CONTROL(menuitem, mnuhelp, {.caption = "&Help"});
    TW_CONTROL(menuitem, mnuhelpcontents, {.container = "mnuhelp", .caption = "&contents"});
    TW_CONTROL(menuitem, mnuHelpAbout, {.container = "mnuhelp", .caption = "&About "});
    // clang-format on

    // The workflow state, shown as the first panel's text. stage() is the value the workflow
    // compares; state() is the text as the user reads it. A text written that is no state's text
    // is the stage `none`.
    workstate stage()
    {
        load();
        return stage_;
    }
    std::string state() { return sbStatusBar().paneltext(1); }
    void setstate(workstate s);
    void setstate(const std::string& text);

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
    // File > New and Clear: back to entering an analysis.
    void mnuFileNew_Click();
    void cmdclear_Click();
    // "&Show results": locks Read Data, Calculate and the two equation menus, then has the results
    // window filled, coloured and shown.
    void cmdshow_Click();
    // File > "&Save results..." and File > "&Print results...": the report in the menu's texts.
    void mnuFileSave_Click();
    void mnuFilePrint_Click();
    // The click of a toolbar button, by the button's key, compared exactly in the order "New",
    // "Graph", "Sample", "Save", "Print"; any other key (a separator has none) does nothing. The
    // handler checks nothing: whatever enabled button is clicked, its command runs. New is
    // File > New; Sample is File > Properties; Graph shows the chart window and, on an 800 x 600
    // screen, places it at Top 1005, Left 750 at every click; Save and Print write the report in
    // the toolbar's texts. A failure of the window system inside New, Sample or either step of
    // Graph, or of a calculation, is dropped without a message and leaves what was done before it
    // in effect; any other exception goes on.
    void tbToolBar_ButtonClick(const std::string& key);

    // The entry workflow (entryworkflow.cpp). Entry validation, one handler per box.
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
    // Read Data, the accuracy button and Calculate.
    void cmdread_Click();
    void cmdaccuracy_Click();
    void cmdcalc_Click();

    // Fills the results and equilibrium-data windows from element 0 (the windows above do it).
    void printdata();

protected:
    formdesign makeformdesign() const override
    {
        return {.caption = apptitle,
                .clientwidth = 10650,
                .clientheight = 8190,
                .back = colperiwinkle,
                .style = formdesign::border::sizable,
                .icon = "icon"};
    }
    void formload() override;
    void formunload() override;

private:
    workstate stage_ = workstate::entering; // the panel's design text
};
