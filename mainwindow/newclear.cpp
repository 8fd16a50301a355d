// File > New and Clear: back to entering an analysis.
//
// Each emptied analysis box runs its change handling in the middle of the command; the
// statements after the emptying decide the final state. Neither command touches the results,
// the settings, or Save and Print, which stay enabled once a calculation has run.
#include "app.h"

void frmMain::mnuFileNew_Click()
{
    for (textbox* box : {&txttds(), &txtt(),  &txtph(),  &txtmg(),  &txtca(),  &txtalk(),  &txtal(),
                         &txtfe(),  &txtmn(), &txtzn(),  &txtf(),   &txtso4(), &txtcl(),   &txtna(),
                         &txtno3(), &txtno2(), &txtco3(), &txthco3(), &txtk(), &txtec()})
        box->settext("");
    cmdaccuracy().setenabled(false);
    mnusettingis().setenabled(true);
    mnusittingac().setenabled(true);
    cmdread().setenabled(false);
    cmdcalc().setenabled(false);
    cmdclear().setenabled(false);
    cmdshow().setenabled(false);
    cmdaccuracy().setbackcolor(colbuttonface);
    setstate(stenteringnew);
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

    if (app.options.chkphsweep().value() == 1)
        enablegraph(false);
}

void frmMain::cmdclear_Click()
{
    for (textbox* box : {&txttds(), &txtt(),  &txtph(),  &txtmg(),  &txtca(),  &txtalk(), &txtal(),
                         &txtfe(),  &txtmn(), &txtf(),   &txtzn(),  &txtec(),  &txtso4(), &txtcl(),
                         &txtna(),  &txtno3(), &txtno2(), &txtk(), &txtco3(), &txthco3()})
        box->settext("");
    cmdread().setenabled(false);
    cmdcalc().setenabled(false);
    mnusettingis().setenabled(true);
    mnusittingac().setenabled(true);
    txtt().setfocus();
    app.clearresultvalues();
    // With the sweep switch on, the emptied boxes' handling has already disabled Graph.
    if (app.options.chkphsweep().value() == 0)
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
    setstate(stentering);
}
