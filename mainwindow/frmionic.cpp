// The ionic-strength equation dialog's wiring, its commands and the entry layout each equation
// gets.
//
// Lewis and Randall reads the full ion analysis, Langelier the dissolved solids, Russell the
// conductivity. OK runs its blocks in a fixed order, a later one overriding what an earlier one
// set; every box it empties runs that box's change handling inside the assignment, with the flags
// as far as they are written, and the steps after it have the last word on what they set again.
#include "frmionic.h"
#include "ctlgroups.h"
#include "frmMain.h"
#include "frmOptions.h"

namespace {

// The twelve ion boxes and their labels, in the order the layout walks them.
constexpr ctlnames ionboxes = {"txtal", "txtfe", "txtmn", "txtzn",  "txtmg",  "txtso4",
                               "txtcl", "txtf",  "txtna", "txtno3", "txtno2", "txtk"};
constexpr ctlnames ionlabels = {"lblal", "lblfe", "lblmn", "lblzn",  "lblmg",  "lblso4",
                                "lblcl", "lblf",  "lblna", "lblno3", "lblno2", "lblk"};

void paint(frmMain& m, ctlnames boxes, colour c)
{
    for (const char* n : boxes)
        m.get(n).setbackcolor(c);
}

void empty(frmMain& m, const char* box)
{
    m.ctl<textbox>(box).settext("");
}

// Disables, then empties: the change handling raised by the emptying sees the box disabled.
void disableempty(frmMain& m, ctlnames boxes)
{
    for (const char* n : boxes) {
        m.get(n).setenabled(false);
        empty(m, n);
    }
}

// Sulphate and chloride are read under Langelier and Russell only for the Larson-Skold ratio.
// The applied selection decides, as it does for the Read Data gate and the results: a tick that
// the Options dialog's Cancel discarded still counts there, so the boxes stay open to be filled.
void larsonskold(frmionic& d)
{
    frmMain& m = d.mainform;
    const bool lr = d.options.islr;
    enable(m, {"frmanions", "txtso4", "txtcl", "lblso4", "lblcl"}, lr);
    paint(m, {"txtso4", "txtcl"}, lr ? colyellow : collightblue);
}

void lewisblock(frmionic& d, frmMain& m)
{
    d.islewis = true;
    d.islang = false;
    enable(m, ionboxes, true);
    m.fratdsec().setenabled(false);
    m.txttds().setenabled(false);
    empty(m, "txttds");
    empty(m, "txtec");
    enable(m, {"lbltds", "txtec", "lblec"}, false);
    paint(m, ionboxes, colyellow);
    paint(m, {"txtco3", "txthco3"}, colgreen);
    // Without a complete set the state text is left as it stands.
    if (filled(m, {"txtt", "txtph", "txtalk", "txtca"})) {
        m.setstate(workstate::readytoread);
        m.cmdread().setenabled(true);
    } else {
        m.cmdread().setenabled(false);
    }
    enable(m, ionlabels, true);
    enable(m, {"txtco3", "lblco3", "txthco3", "lblhco3", "frmcations", "frmanions"}, true);
    enable(m, {"cmdcalc", "cmdshow", "cmdclear"}, false);
}

// Langelier and Russell: the ions that only the full analysis reads are cleared and shut.
void notlewisblock(frmionic& d)
{
    frmMain& m = d.mainform;
    d.islewis = false;
    disableempty(m, {"txtal", "txtfe", "txtmn", "txtzn", "txtmg"});
    if (!d.options.islr) {
        enable(m, {"txtso4", "txtcl"}, false);
        empty(m, "txtcl");
        empty(m, "txtso4");
    }
    disableempty(m, {"txtf", "txtna", "txtno3", "txtno2"});
    empty(m, "txtco3");
    empty(m, "txthco3");
    disableempty(m, {"txtk"});
    if (filled(m, {"txtca", "txtalk", "txtph", "txtt", "txttds"})) {
        m.setstate(workstate::readytoread);
        m.cmdread().setenabled(true);
    } else {
        m.setstate(workstate::entering);
        m.cmdread().setenabled(false);
    }
    paint(m, ionboxes, collightblue);
    paint(m, {"txtco3", "txthco3"}, collightblue);
    enable(m, {"lblal", "lblfe", "lblmn", "lblzn", "lblmg", "txtco3", "lblco3", "txthco3", "lblhco3"}, false);
    m.frmcations().setenabled(true);
    enable(m, {"frmanions", "lblso4", "lblcl", "lblf", "lblna", "lblno3", "lblno2", "lblk"}, false);
    enable(m, {"txttds", "lbltds", "fratdsec"}, true);
}

void langelierblock(frmionic& d)
{
    frmMain& m = d.mainform;
    d.islang = true;
    larsonskold(d);
    empty(m, "txtec");
    enable(m, {"txtec", "lblec"}, false);
}

void russellblock(frmionic& d)
{
    frmMain& m = d.mainform;
    d.isrus = true;
    d.islang = false;
    m.fratdsec().setenabled(true);
    m.txttds().setenabled(false);
    empty(m, "txttds");
    m.lbltds().setenabled(false);
    enable(m, {"txtec", "lblec"}, true);
    m.txtec().setbackcolor(colcyan);
    m.txttds().setbackcolor(collightblue);
    // An analysis read or calculated under another equation no longer holds.
    enable(m, {"cmdcalc", "cmdclear", "cmdshow", "cmdread", "cmdaccuracy"}, false);
    m.cmdaccuracy().setbackcolor(colbuttonface);
    m.fraaccuracy().setenabled(false);
    disableempty(m, {"txtsuman", "txtsumca"});
    enable(m, {"lblsuman", "lblsumca", "lbldiff"}, false);
    disableempty(m, {"txtdiff"});
    if (filled(m, {"txtt", "txtph", "txtec", "txtalk", "txtca"})) {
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
    enable(m, {"fraaccuracy", "lblsumca", "lblsuman", "lbldiff", "txtsumca"}, false);
    for (const char* n : {"txtsuman", "txtsumca", "txtdiff"})
        empty(m, n);
    enable(m, {"txtsuman", "txtdiff", "cmdaccuracy"}, false);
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
