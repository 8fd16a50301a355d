// The main window's design, its compact layout, load and closing, and the View, Help and Exit menu
// commands. The entry workflow's handlers live in entry.cpp, readcalc.cpp and newclear.cpp.
#include <vector>

#include "app.h"
#include "numtext.h"

frmMain::frmMain(mainapp& a) : form(a.sys, "frmMain"), app(a)
{
    const std::pair<const char*, void (frmMain::*)()> changes[] = {
        {"txtt", &frmMain::txtt_Change},     {"txtph", &frmMain::txtph_Change},   {"txtalk", &frmMain::txtalk_Change},
        {"txtec", &frmMain::txtec_Change},   {"txttds", &frmMain::txttds_Change}, {"txtso4", &frmMain::txtso4_Change},
        {"txtcl", &frmMain::txtcl_Change},   {"txtf", &frmMain::txtf_Change},     {"txtno3", &frmMain::txtno3_Change},
        {"txtno2", &frmMain::txtno2_Change}, {"txtco3", &frmMain::txtco3_Change}, {"txthco3", &frmMain::txthco3_Change},
        {"txtca", &frmMain::txtca_Change},   {"txtmg", &frmMain::txtmg_Change},   {"txtal", &frmMain::txtal_Change},
        {"txtfe", &frmMain::txtfe_Change},   {"txtmn", &frmMain::txtmn_Change},   {"txtzn", &frmMain::txtzn_Change},
        {"txtna", &frmMain::txtna_Change},   {"txtk", &frmMain::txtk_Change},
    };
    for (const auto& [name, handler] : changes)
        on(name, "change", [this, h = handler] { (this->*h)(); });

    // Show results (cmdshow) and the File, Setting and Options commands beyond New and Exit are
    // registered by the layers that implement them.
    const std::pair<const char*, void (frmMain::*)()> clicks[] = {
        {"cmdread", &frmMain::cmdread_Click},
        {"cmdcalc", &frmMain::cmdcalc_Click},
        {"cmdaccuracy", &frmMain::cmdaccuracy_Click},
        {"cmdclear", &frmMain::cmdclear_Click},
        {"mnuFileNew", &frmMain::mnuFileNew_Click},
        {"mnuFileExit", &frmMain::mnuFileExit_Click},
        {"mnuViewToolbar", &frmMain::mnuViewToolbar_Click},
        {"mnuViewStatusBar", &frmMain::mnuViewStatusBar_Click},
        {"mnuhelpcontents", &frmMain::mnuhelpcontents_Click},
        {"mnuHelpAbout", &frmMain::mnuHelpAbout_Click},
    };
    for (const auto& [name, handler] : clicks)
        on(name, "click", [this, h = handler] { (this->*h)(); });
}

formdesign frmMain::makeformdesign() const
{
    return {.caption = apptitle, .clientwidth = 10650, .clientheight = 8190, .back = colperiwinkle,
            .style = formdesign::border::sizable, .icon = "icon"};
}

std::vector<design> frmMain::makedesign() const
{
    const fontspec arialbold{.name = "Arial", .size = 8.25, .bold = true};

    // Inside each frame the rows stand 360 twips apart from Top 240; a label sits left of its box,
    // 30 twips lower so that the two texts share a baseline.
    return {
        // Toolbar along the top edge; the frames start just below its 582 twips.
        {.name = "tbToolBar", .kind = ctlkind::toolbar, .left = 0, .top = 0, .width = 10650, .height = 582,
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
         }},

        // The analysis.
        {.name = "frawater", .kind = ctlkind::frame, .caption = "Enter water characteristics below :",
         .left = 120, .top = 600, .width = 8415, .height = 5415, .fore = coldarkblue, .font = arialbold},

        {.name = "Frame4", .kind = ctlkind::frame, .container = "frawater", .left = 240, .top = 240, .width = 3855, .height = 1575},
        {.name = "lblt", .kind = ctlkind::label, .container = "Frame4", .caption = "Temperture (T)     =  ",
         .left = 120, .top = 270, .width = 1815, .height = 255},
        {.name = "txtt", .kind = ctlkind::textbox, .container = "Frame4", .left = 2040, .top = 240, .width = 1335, .height = 285,
         .tab = 1, .tooltip = "T as Celsius ", .back = colcyan},
        {.name = "lblph", .kind = ctlkind::label, .container = "Frame4", .caption = "  pH                      =    ",
         .left = 120, .top = 630, .width = 1815, .height = 255},
        {.name = "txtph", .kind = ctlkind::textbox, .container = "Frame4", .left = 2040, .top = 600, .width = 1335, .height = 285,
         .tab = 2, .tooltip = "Between 1 to 14", .back = colcyan},
        {.name = "lblalk", .kind = ctlkind::label, .container = "Frame4", .caption = "  Alkalinity (ALK)   =",
         .left = 120, .top = 990, .width = 1815, .height = 255},
        {.name = "txtalk", .kind = ctlkind::textbox, .container = "Frame4", .left = 2040, .top = 960, .width = 1335, .height = 285,
         .tab = 3, .tooltip = "As mg/L caco3", .back = colcyan},

        {.name = "fratdsec", .kind = ctlkind::frame, .container = "frawater", .left = 4320, .top = 240, .width = 3855, .height = 1215},
        {.name = "lblec", .kind = ctlkind::label, .container = "fratdsec", .caption = "Electrical conductivity  = ",
         .left = 120, .top = 270, .width = 1935, .height = 255, .enabled = false},
        {.name = "txtec", .kind = ctlkind::textbox, .container = "fratdsec", .left = 2160, .top = 240, .width = 1335, .height = 285,
         .tab = 4, .tooltip = "As Mili-Siemens per meter (mS/m)", .back = collightblue, .enabled = false},
        {.name = "lbltds", .kind = ctlkind::label, .container = "fratdsec", .caption = "Dissolved solids (TDS) =",
         .left = 120, .top = 630, .width = 1935, .height = 255},
        {.name = "txttds", .kind = ctlkind::textbox, .container = "fratdsec", .left = 2160, .top = 600, .width = 1335, .height = 285,
         .tab = 5, .tooltip = "As mg/L", .back = colcyan},

        {.name = "frmanions", .kind = ctlkind::frame, .container = "frawater", .caption = "Anions :",
         .left = 240, .top = 1920, .width = 3855, .height = 3255, .fore = coldarkblue, .enabled = false, .font = arialbold},
        {.name = "lblso4", .kind = ctlkind::label, .container = "frmanions", .caption = "Solphate as SO4         =",
         .left = 120, .top = 270, .width = 1815, .height = 255, .enabled = false},
        {.name = "txtso4", .kind = ctlkind::textbox, .container = "frmanions", .left = 2040, .top = 240, .width = 1335, .height = 285,
         .tab = 6, .tooltip = "As mg/L", .back = colyellow, .enabled = false},
        {.name = "lblcl", .kind = ctlkind::label, .container = "frmanions", .caption = "Chloride as Cl              =",
         .left = 120, .top = 630, .width = 1815, .height = 255, .enabled = false},
        {.name = "txtcl", .kind = ctlkind::textbox, .container = "frmanions", .left = 2040, .top = 600, .width = 1335, .height = 285,
         .tab = 7, .tooltip = "As mg/L", .back = colyellow, .enabled = false},
        {.name = "lblf", .kind = ctlkind::label, .container = "frmanions", .caption = "Fluoride as F                 =",
         .left = 120, .top = 990, .width = 1815, .height = 255, .enabled = false},
        {.name = "txtf", .kind = ctlkind::textbox, .container = "frmanions", .left = 2040, .top = 960, .width = 1335, .height = 285,
         .tab = 8, .tooltip = "As mg/L", .back = collightblue, .enabled = false},
        {.name = "lblno3", .kind = ctlkind::label, .container = "frmanions", .caption = "Nitrate as NO3             =",
         .left = 120, .top = 1350, .width = 1815, .height = 255, .enabled = false},
        {.name = "txtno3", .kind = ctlkind::textbox, .container = "frmanions", .left = 2040, .top = 1320, .width = 1335, .height = 285,
         .tab = 9, .tooltip = "As mg/L", .back = collightblue, .enabled = false},
        {.name = "lblno2", .kind = ctlkind::label, .container = "frmanions", .caption = "Nitrite as NO2              =",
         .left = 120, .top = 1710, .width = 1815, .height = 255, .enabled = false},
        {.name = "txtno2", .kind = ctlkind::textbox, .container = "frmanions", .left = 2040, .top = 1680, .width = 1335, .height = 285,
         .tab = 10, .tooltip = "As mg/L", .back = collightblue, .enabled = false},
        {.name = "lblco3", .kind = ctlkind::label, .container = "frmanions", .caption = "Carbonate as CO3        =",
         .left = 120, .top = 2070, .width = 1815, .height = 255, .enabled = false},
        {.name = "txtco3", .kind = ctlkind::textbox, .container = "frmanions", .left = 2040, .top = 2040, .width = 1335, .height = 285,
         .tab = 11, .tooltip = "As mg/L", .back = collightblue, .enabled = false},
        {.name = "lblhco3", .kind = ctlkind::label, .container = "frmanions", .caption = "Bicarbonate as HCO3   =",
         .left = 120, .top = 2430, .width = 1815, .height = 255, .enabled = false},
        {.name = "txthco3", .kind = ctlkind::textbox, .container = "frmanions", .left = 2040, .top = 2400, .width = 1335, .height = 285,
         .tab = 12, .tooltip = "As mg/L", .back = collightblue, .enabled = false},

        {.name = "frmcations", .kind = ctlkind::frame, .container = "frawater", .caption = "cations :",
         .left = 4320, .top = 1560, .width = 3855, .height = 3615, .fore = coldarkblue, .font = arialbold},
        {.name = "lblca", .kind = ctlkind::label, .container = "frmcations", .caption = "  Calcium as Ca             =",
         .left = 120, .top = 270, .width = 1935, .height = 255},
        {.name = "txtca", .kind = ctlkind::textbox, .container = "frmcations", .left = 2160, .top = 240, .width = 1335, .height = 285,
         .tab = 13, .tooltip = "As mg/L", .back = colcyan},
        {.name = "lblmg", .kind = ctlkind::label, .container = "frmcations", .caption = "  Magnesium as Mg       =",
         .left = 120, .top = 630, .width = 1935, .height = 255, .enabled = false},
        {.name = "txtmg", .kind = ctlkind::textbox, .container = "frmcations", .left = 2160, .top = 600, .width = 1335, .height = 285,
         .tab = 14, .tooltip = "As mg/L", .back = collightblue, .enabled = false},
        {.name = "lblal", .kind = ctlkind::label, .container = "frmcations", .caption = "Aluminium as AL          =",
         .left = 120, .top = 990, .width = 1935, .height = 255, .enabled = false},
        {.name = "txtal", .kind = ctlkind::textbox, .container = "frmcations", .left = 2160, .top = 960, .width = 1335, .height = 285,
         .tab = 15, .tooltip = "As mg/L", .back = collightblue, .enabled = false},
        {.name = "lblfe", .kind = ctlkind::label, .container = "frmcations", .caption = "Iron as Fe                    =",
         .left = 120, .top = 1350, .width = 1935, .height = 255, .enabled = false},
        {.name = "txtfe", .kind = ctlkind::textbox, .container = "frmcations", .left = 2160, .top = 1320, .width = 1335, .height = 285,
         .tab = 16, .tooltip = "As mg/L", .back = collightblue, .enabled = false},
        {.name = "lblmn", .kind = ctlkind::label, .container = "frmcations", .caption = "Manganese as Mn      =",
         .left = 120, .top = 1710, .width = 1935, .height = 255, .enabled = false},
        {.name = "txtmn", .kind = ctlkind::textbox, .container = "frmcations", .left = 2160, .top = 1680, .width = 1335, .height = 285,
         .tab = 17, .tooltip = "As mg/L", .back = collightblue, .enabled = false},
        {.name = "lblzn", .kind = ctlkind::label, .container = "frmcations", .caption = "Zinc as Zn                   =",
         .left = 120, .top = 2070, .width = 1935, .height = 255, .enabled = false},
        {.name = "txtzn", .kind = ctlkind::textbox, .container = "frmcations", .left = 2160, .top = 2040, .width = 1335, .height = 285,
         .tab = 18, .tooltip = "As mg/L", .back = collightblue, .enabled = false},
        {.name = "lblna", .kind = ctlkind::label, .container = "frmcations", .caption = "Sodium as Na              =",
         .left = 120, .top = 2430, .width = 1935, .height = 255, .enabled = false},
        {.name = "txtna", .kind = ctlkind::textbox, .container = "frmcations", .left = 2160, .top = 2400, .width = 1335, .height = 285,
         .tab = 19, .tooltip = "As mg/L", .back = collightblue, .enabled = false},
        {.name = "lblk", .kind = ctlkind::label, .container = "frmcations", .caption = "Potassium as K            =",
         .left = 120, .top = 2790, .width = 1935, .height = 255, .enabled = false},
        {.name = "txtk", .kind = ctlkind::textbox, .container = "frmcations", .left = 2160, .top = 2760, .width = 1335, .height = 285,
         .tab = 20, .tooltip = "As mg/L", .back = collightblue, .enabled = false},

        // The command column under the picture; graphical buttons so that BackColor shows.
        {.name = "Image1", .kind = ctlkind::picture, .left = 9000, .top = 600, .width = 1455, .height = 1455,
         .border = true, .image = "picture", .stretch = true},
        {.name = "cmdread", .kind = ctlkind::button, .caption = "&Read Data", .left = 9000, .top = 2160, .width = 1455, .height = 495,
         .tab = 21, .back = colperiwinkle, .enabled = false, .font = arialbold, .graphical = true},
        {.name = "cmdcalc", .kind = ctlkind::button, .caption = "&Calculate", .left = 9000, .top = 2760, .width = 1455, .height = 495,
         .tab = 22, .back = colpaleyellow, .enabled = false, .font = arialbold, .graphical = true},
        {.name = "cmdclear", .kind = ctlkind::button, .caption = "&Clear", .left = 9000, .top = 3360, .width = 1455, .height = 495,
         .tab = 28, .back = colbuttonface, .enabled = false, .font = arialbold, .graphical = true},
        {.name = "cmdshow", .kind = ctlkind::button, .caption = "&Show results", .left = 9000, .top = 3960, .width = 1455, .height = 495,
         .tab = 24, .back = colbuttonface, .enabled = false, .font = arialbold, .graphical = true},
        {.name = "cmdaccuracy", .kind = ctlkind::button, .caption = "Water analysis accuracy test",
         .left = 9000, .top = 5160, .width = 1455, .height = 735,
         .tab = 23, .back = colbuttonface, .enabled = false, .font = arialbold, .graphical = true},

        // Sample particulars, echoed read-only; the disabled frame keeps them out of reach.
        {.name = "frasample", .kind = ctlkind::frame, .caption = "Sample properties :",
         .left = 120, .top = 6120, .width = 6840, .height = 1575, .fore = coldarkblue, .enabled = false, .font = arialbold},
        {.name = "txtnam", .kind = ctlkind::textbox, .container = "frasample", .left = 120, .top = 240, .width = 3135, .height = 495,
         .tab = 60, .back = colwhite, .multiline = true, .scrollv = true, .locked = true},
        {.name = "txtorg", .kind = ctlkind::textbox, .container = "frasample", .left = 3360, .top = 240, .width = 3135, .height = 495,
         .tab = 62, .back = colwindow, .multiline = true, .scrollv = true, .locked = true},
        {.name = "txtdat", .kind = ctlkind::textbox, .container = "frasample", .left = 120, .top = 840, .width = 3135, .height = 495,
         .tab = 61, .back = colwindow, .multiline = true, .scrollv = true, .locked = true},
        {.name = "txtloc", .kind = ctlkind::textbox, .container = "frasample", .left = 3360, .top = 840, .width = 3135, .height = 525,
         .tab = 63, .back = colwindow, .multiline = true, .scrollv = true, .locked = true},

        // The anion-cation balance; filled and enabled by the accuracy button.
        {.name = "fraaccuracy", .kind = ctlkind::frame, .caption = "Accuracy Test Results :",
         .left = 7080, .top = 6120, .width = 3375, .height = 1605, .fore = coldarkblue, .enabled = false, .font = arialbold},
        {.name = "lblsumca", .kind = ctlkind::label, .container = "fraaccuracy", .caption = "Sum of Cations =",
         .left = 120, .top = 330, .width = 1935, .height = 255, .enabled = false},
        {.name = "txtsumca", .kind = ctlkind::textbox, .container = "fraaccuracy", .left = 2100, .top = 300, .width = 1155, .height = 285,
         .tab = 54, .enabled = false, .locked = true},
        {.name = "lblsuman", .kind = ctlkind::label, .container = "fraaccuracy", .caption = "Sum of Anions  =",
         .left = 120, .top = 690, .width = 1935, .height = 255, .enabled = false},
        {.name = "txtsuman", .kind = ctlkind::textbox, .container = "fraaccuracy", .left = 2100, .top = 660, .width = 1155, .height = 285,
         .tab = 55, .enabled = false, .locked = true},
        {.name = "lbldiff", .kind = ctlkind::label, .container = "fraaccuracy", .caption = "Percent diffrence(%) =",
         .left = 120, .top = 1050, .width = 1935, .height = 255, .enabled = false},
        {.name = "txtdiff", .kind = ctlkind::textbox, .container = "fraaccuracy", .left = 2100, .top = 1020, .width = 1155, .height = 285,
         .tab = 56, .enabled = false, .locked = true},

        // Status bar along the bottom edge; panel 1 holds the workflow state.
        {.name = "sbStatusBar", .kind = ctlkind::statusbar, .left = 0, .top = 7815, .width = 10650, .height = 375,
         .font = arialbold,
         .panels = {
             {.kind = sbpanel::style::text, .text = stentering, .align = halign::left, .spring = true},
             {.kind = sbpanel::style::date, .align = halign::centre, .width = 1440},
             {.kind = sbpanel::style::time, .align = halign::centre, .width = 1455, .autosize = true},
         }},

        // Menus: a top-level menu has no container, an item names its menu.
        {.name = "mnuFile", .kind = ctlkind::menuitem, .caption = "&File"},
        {.name = "mnuFileNew", .kind = ctlkind::menuitem, .container = "mnuFile", .caption = "&New", .shortcut = "Ctrl+N"},
        {.name = "mnuFileBar0", .kind = ctlkind::menuitem, .container = "mnuFile", .caption = "-", .separator = true},
        {.name = "mnuFileSave", .kind = ctlkind::menuitem, .container = "mnuFile", .caption = "&Save results...",
         .enabled = false, .shortcut = "Ctrl+S"},
        {.name = "mnuFileBar1", .kind = ctlkind::menuitem, .container = "mnuFile", .caption = "-", .separator = true},
        {.name = "mnuFileProperties", .kind = ctlkind::menuitem, .container = "mnuFile", .caption = "Propert&ies"},
        {.name = "mnuFileBar2", .kind = ctlkind::menuitem, .container = "mnuFile", .caption = "-", .separator = true},
        {.name = "mnuFilePrint", .kind = ctlkind::menuitem, .container = "mnuFile", .caption = "&Print results...",
         .enabled = false, .shortcut = "Ctrl+P"},
        {.name = "mnuFileBar3", .kind = ctlkind::menuitem, .container = "mnuFile", .caption = "-", .separator = true},
        {.name = "mnuFileBar5", .kind = ctlkind::menuitem, .container = "mnuFile", .caption = "-", .visible = false,
         .separator = true},
        {.name = "mnuFileExit", .kind = ctlkind::menuitem, .container = "mnuFile", .caption = "E&xit", .shortcut = "Ctrl+E"},
        {.name = "mnusetting", .kind = ctlkind::menuitem, .caption = "&Setting"},
        {.name = "mnusettingis", .kind = ctlkind::menuitem, .container = "mnusetting", .caption = "&ionic strength equations"},
        {.name = "mnusittingac", .kind = ctlkind::menuitem, .container = "mnusetting", .caption = "&activity coefficient equations"},
        {.name = "mnuoption", .kind = ctlkind::menuitem, .caption = "&Options"},
        {.name = "mnuoptionoptions", .kind = ctlkind::menuitem, .container = "mnuoption", .caption = "&options",
         .shortcut = "Ctrl+O"},
        {.name = "mnuView", .kind = ctlkind::menuitem, .caption = "&View"},
        {.name = "mnuViewToolbar", .kind = ctlkind::menuitem, .container = "mnuView", .caption = "&Toolbar", .checked = true},
        {.name = "mnuViewStatusBar", .kind = ctlkind::menuitem, .container = "mnuView", .caption = "Status &Bar", .checked = true},
        {.name = "mnuhelp", .kind = ctlkind::menuitem, .caption = "&Help"},
        {.name = "mnuhelpcontents", .kind = ctlkind::menuitem, .container = "mnuhelp", .caption = "&contents"},
        {.name = "mnuHelpAbout", .kind = ctlkind::menuitem, .container = "mnuhelp", .caption = "&About "},
    };
}

// The tighter arrangement for an 800 x 600 screen. The order of the settings is kept as it always
// was; the first one loads the window, so its load handling runs before any geometry changes.
void frmMain::compactlayout()
{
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
}

// Relative file names (the report, the chart picture) then resolve next to the program.
void frmMain::formload() { svc().setcurrentfolder(svc().programfolder()); }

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

void frmMain::mnuHelpAbout_Click() { app.about.showmodal(*this); }

void frmMain::mnuFileExit_Click() { close(); }
