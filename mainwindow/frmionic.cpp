// The ionic-strength equation dialog's wiring, its commands and the entry layout each equation
// gets.
//
// Lewis and Randall reads the full ion analysis, Langelier the dissolved solids, Russell the
// conductivity. OK runs its blocks in a fixed order, a later one overriding what an earlier one
// set; every box it empties runs that box's change handling inside the assignment, with the flags
// as far as they are written, and the steps after it have the last word on what they set again.
//
// Entry-box colours by role: cyan for the boxes always needed (and the TDS or EC box of the
// equation), yellow for the ion boxes the equation reads, green for carbonate and bicarbonate
// under Lewis and Randall, light blue for the boxes the equation does not read.
#include "frmionic.h"
#include "ctlgroups.h"
#include "frmMain.h"
#include "frmOptions.h"

namespace {

// The twelve ion boxes and their labels, in the order the layout walks them.
constexpr members<frmMain> ionboxes = {&frmMain::txtal, &frmMain::txtfe,  &frmMain::txtmn,  &frmMain::txtzn,
                                       &frmMain::txtmg, &frmMain::txtso4, &frmMain::txtcl,  &frmMain::txtf,
                                       &frmMain::txtna, &frmMain::txtno3, &frmMain::txtno2, &frmMain::txtk};
constexpr members<frmMain, label> ionlabels = {&frmMain::lblal, &frmMain::lblfe,  &frmMain::lblmn,  &frmMain::lblzn,
                                               &frmMain::lblmg, &frmMain::lblso4, &frmMain::lblcl,  &frmMain::lblf,
                                               &frmMain::lblna, &frmMain::lblno3, &frmMain::lblno2, &frmMain::lblk};

void paint(frmMain& m, members<frmMain> boxes, colour c)
{
    for (ctlref<textbox> frmMain::*b : boxes)
        (m.*b)().setbackcolor(c);
}

// Disables, then empties: the change handling raised by the emptying sees the box disabled.
void disableempty(frmMain& m, members<frmMain> boxes)
{
    for (ctlref<textbox> frmMain::*b : boxes) {
        (m.*b)().setenabled(false);
        (m.*b)().settext("");
    }
}

// Sulphate and chloride are read under Langelier and Russell only for the Larson-Skold ratio.
// The applied selection decides, as it does for the Read Data gate and the results: a tick that
// the Options dialog's Cancel discarded still counts there, so the boxes stay open to be filled.
void larsonskold(frmionic& d)
{
    frmMain& m = d.mainform;
    const bool lr = d.options.islr;
    enable({m.frmanions, m.txtso4, m.txtcl, m.lblso4, m.lblcl}, lr);
    paint(m, {&frmMain::txtso4, &frmMain::txtcl}, lr ? colyellow : collightblue);
}

void lewisblock(frmionic& d, frmMain& m)
{
    d.islewis = true;
    d.islang = false;
    enable(m, ionboxes, true);
    m.fratdsec().setenabled(false);
    m.txttds().setenabled(false);
    m.txttds().settext("");
    m.txtec().settext("");
    enable({m.lbltds, m.txtec, m.lblec}, false);
    paint(m, ionboxes, colyellow);
    paint(m, {&frmMain::txtco3, &frmMain::txthco3}, colgreen);
    // Without a complete set the state text is left as it stands.
    if (filled(m, {&frmMain::txtt, &frmMain::txtph, &frmMain::txtalk, &frmMain::txtca})) {
        m.setstate(workstate::readytoread);
        m.cmdread().setenabled(true);
    } else {
        m.cmdread().setenabled(false);
    }
    enable(m, ionlabels, true);
    enable({m.txtco3, m.lblco3, m.txthco3, m.lblhco3, m.frmcations, m.frmanions}, true);
    enable({m.cmdcalc, m.cmdshow, m.cmdclear}, false);
}

// Langelier and Russell: the ions that only the full analysis reads are cleared and shut.
void notlewisblock(frmionic& d)
{
    frmMain& m = d.mainform;
    d.islewis = false;
    disableempty(m, {&frmMain::txtal, &frmMain::txtfe, &frmMain::txtmn, &frmMain::txtzn, &frmMain::txtmg});
    if (!d.options.islr) {
        enable({m.txtso4, m.txtcl}, false);
        m.txtcl().settext("");
        m.txtso4().settext("");
    }
    disableempty(m, {&frmMain::txtf, &frmMain::txtna, &frmMain::txtno3, &frmMain::txtno2});
    m.txtco3().settext("");
    m.txthco3().settext("");
    disableempty(m, {&frmMain::txtk});
    if (filled(m, {&frmMain::txtca, &frmMain::txtalk, &frmMain::txtph, &frmMain::txtt, &frmMain::txttds})) {
        m.setstate(workstate::readytoread);
        m.cmdread().setenabled(true);
    } else {
        m.setstate(workstate::entering);
        m.cmdread().setenabled(false);
    }
    paint(m, ionboxes, collightblue);
    paint(m, {&frmMain::txtco3, &frmMain::txthco3}, collightblue);
    enable({m.lblal, m.lblfe, m.lblmn, m.lblzn, m.lblmg, m.txtco3, m.lblco3, m.txthco3, m.lblhco3}, false);
    m.frmcations().setenabled(true);
    enable({m.frmanions, m.lblso4, m.lblcl, m.lblf, m.lblna, m.lblno3, m.lblno2, m.lblk}, false);
    enable({m.txttds, m.lbltds, m.fratdsec}, true);
}

void langelierblock(frmionic& d)
{
    frmMain& m = d.mainform;
    d.islang = true;
    larsonskold(d);
    m.txtec().settext("");
    enable({m.txtec, m.lblec}, false);
}

void russellblock(frmionic& d)
{
    frmMain& m = d.mainform;
    d.isrus = true;
    d.islang = false;
    m.fratdsec().setenabled(true);
    m.txttds().setenabled(false);
    m.txttds().settext("");
    m.lbltds().setenabled(false);
    enable({m.txtec, m.lblec}, true);
    m.txtec().setbackcolor(colcyan);
    m.txttds().setbackcolor(collightblue);
    // An analysis read or calculated under another equation no longer holds.
    enable({m.cmdcalc, m.cmdclear, m.cmdshow, m.cmdread, m.cmdaccuracy}, false);
    m.cmdaccuracy().setbackcolor(colbuttonface);
    m.fraaccuracy().setenabled(false);
    disableempty(m, {&frmMain::txtsuman, &frmMain::txtsumca});
    enable({m.lblsuman, m.lblsumca, m.lbldiff}, false);
    disableempty(m, {&frmMain::txtdiff});
    if (filled(m, {&frmMain::txtt, &frmMain::txtph, &frmMain::txtec, &frmMain::txtalk, &frmMain::txtca})) {
        m.cmdread().setenabled(true);
        m.setstate(workstate::readytoread);
    } else {
        m.cmdread().setenabled(false);
        m.setstate(workstate::entering);
    }
    larsonskold(d);
}

void notrussellblock(frmionic& d)
{
    frmMain& m = d.mainform;
    d.isrus = false;
    m.txtec().setbackcolor(collightblue);
    m.txttds().setbackcolor(colcyan);
}

// An earlier balance belongs to an analysis read under another equation.
void resetaccuracy(frmMain& m)
{
    enable({m.fraaccuracy, m.lblsumca, m.lblsuman, m.lbldiff, m.txtsumca}, false);
    for (ctlref<textbox> frmMain::*b : {&frmMain::txtsuman, &frmMain::txtsumca, &frmMain::txtdiff})
        (m.*b)().settext("");
    enable({m.txtsuman, m.txtdiff, m.cmdaccuracy}, false);
    m.cmdaccuracy().setbackcolor(colbuttonface);
}

} // namespace

frmionic::frmionic(windows& sys, frmMain& m, const frmOptions& o) : form(sys, "frmionic"), mainform(m), options(o)
{
    on(cmdok, "click", [this] { cmdOK_Click(); });
    on(cmdcancel, "click", [this] { cmdCancel_Click(); });
}

void frmionic::cmdOK_Click()
{
    // Each selection is read as the block comes to it; nothing a block runs can change it.
    if (optlewis().value())
        lewisblock(*this, mainform);
    else
        notlewisblock(*this);
    if (optlang().value())
        langelierblock(*this);
    if (optrus().value())
        russellblock(*this);
    else
        notrussellblock(*this);
    resetaccuracy(mainform);
    hide();
}

void frmionic::cmdCancel_Click()
{
    close();
}
