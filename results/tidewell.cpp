/*
 * Connects the main window's commands to their handlers and carries the engine's figures into the
 * results windows. Show results locks the inputs, has the boxes filled, then colours the
 * interpretation buttons and applies the Larson-Skold selection. Box texts and button colours both
 * start from measuredvalue, so they describe the same figure. The report commands pass straight on
 * to the report code.
 */
#include "tidewell.h"

#include <initializer_list>
#include <utility>

#include "interptable.h"
#include "numtext.h"
#include "toolbar.h"

// The windows receive *this while the object is still being built. They are constructed in
// declaration order, before exportgif and dlgsave, so their constructors must not use those two.
// The handlers below keep the this pointer, so the object has to stay at its address for as long
// as events can arrive.
tidewell::tidewell(services& s)
    : mainapp(s), result(*this), more(*this), symbols(*this), enterper(*this), graph(*this)
{
    mainform.on("cmdshow", "click", [this] { cmdshow_Click(); });
    mainform.on("mnuFileSave", "click", [this] { mnuFileSave_Click(); });
    mainform.on("mnuFilePrint", "click", [this] { mnuFilePrint_Click(); });
    mainform.onbutton("tbToolBar", [this](const std::string& k) { tbToolBar_ButtonClick(*this, k); });
}

namespace {

// Activity coefficients are shown to 5 decimals.
std::string coefficienttext(double x) { return shortesttext(roundhalfeven(x, 5)); }

// The button takes the colour of the row that decides the index's value at the measured pH.
void colourbutton(frmresult& w, const engine& eng, indexid id)
{
    // No row holds for a NaN, and the button then keeps its earlier colour.
    if (const interprow* row = decidingrow(id, measuredvalue(indexdefof(id), eng)))
        w.indexbutton(id).setbackcolor(row->back);
}

}  // namespace

void tidewell::printdata()
{
    const engine& e = mainform.eng;

    // The Larson-Skold row is filled and enabled whatever the index selection; Show results
    // applies the selection afterwards.
    for (const indexdef& d : indexdefs()) {
        result.fraindex().setenabled(true);
        result.indexlabel(d.id).setenabled(true);
        result.indexbox(d.id).setenabled(true);
        result.frainter().setenabled(true);
        result.indexbutton(d.id).setenabled(true);
        result.indexbox(d.id).settext(indextext(d, measuredvalue(d, e)));
    }

    frmmore& m = more;
    // The pairs hold references, so settext reaches the windows' own boxes; a pair of plain
    // textbox values would change copies. A new equilibrium figure needs only another entry here.
    const std::pair<textbox&, double> values[] = {
        {m.txta0(), e.a0[0]},     {m.txta1(), e.a1[0]},     {m.txta2(), e.a2[0]},   {m.txtco3(), e.co3[0]},
        {m.txtoh(), e.oh[0]},     {m.txtch(), e.ch[0]},     {m.txtphs(), e.phs[0]}, {m.txtpk1(), e.pk1},
        {m.txtpk2(), e.pk2},      {m.txtpkw(), e.pkw},      {m.txtkw(), e.kw},      {m.txtpks(), e.pks},
        {m.txtck1(), e.ck1},      {m.txtck2(), e.ck2},      {m.txtckw(), e.ckw},    {m.txtcks(), e.cks},
        {m.txtpca(), e.pca},      {m.txtpcks(), e.pcks},    {m.txtpck2(), e.pck2},  {m.txtpckw(), e.pckw},
        {m.txth2co3(), e.h2co3[0]}, {m.txtco3(), e.co3[0]}, {m.txthco3(), e.hco3[0]}, {m.txtct(), e.ct},
        {m.txti(), e.I},
    };
    for (const auto& [box, x] : values)
        box.settext(sciformat(x));

    // With the extended Debye-Huckel or Guntelberg equation the engine has also set isdebye, so
    // the Debye-Huckel frame then shows that equation's coefficients.
    if (activity.isdebye) {
        // The list type is spelled out because the frame, boxes and labels are of different
        // classes, from which a bare braced list could not deduce one pointer type.
        for (control* c : std::initializer_list<control*>{&m.fradebye(), &m.txtlanmh(), &m.txtlandh(), &m.txtlanth(),
                                                          &m.lbllanmh(), &m.lbllandh(), &m.lbllanth()})
            c->setenabled(true);
        m.txtlanmh().settext(coefficienttext(e.LanM));
        m.txtlandh().settext(coefficienttext(e.LanD));
        m.txtlanth().settext(coefficienttext(e.LanT));
    }
    // Davies enables the Debye-Huckel frame as well, though not its labels and boxes.
    if (activity.isdavies) {
        // This test is independent of the one above: with both flags set, both frames are filled
        // from the same LanM, LanD and LanT. A coefficient of 0.7654321 would show as 0.76543.
        for (control* c : std::initializer_list<control*>{&m.fradavies(), &m.fradebye(), &m.txtlanmd(), &m.txtlandd(),
                                                          &m.txtlantd(), &m.lbllanmd(), &m.lbllandd(), &m.lbllantd(),
                                                          &m.txta(), &m.lbla()})
            c->setenabled(true);
        m.txta().settext(sciformat(e.A));
        m.txtlanmd().settext(coefficienttext(e.LanM));
        m.txtlandd().settext(coefficienttext(e.LanD));
        m.txtlantd().settext(coefficienttext(e.LanT));
    }
}

void tidewell::clearresultvalues()
{
    // The other index boxes keep their texts, and all the buttons keep their colours.
    result.indexbox(indexid::li).settext("");
    result.indexbox(indexid::ri).settext("");
}

void tidewell::cmdshow_Click()
{
    mainform.cmdcalc().setenabled(false);
    mainform.cmdread().setenabled(false);
    mainform.mnusettingis().setenabled(false);
    mainform.mnusittingac().setenabled(false);

    // This has to come before the Larson-Skold branch. Run afterwards, it would fill and enable
    // again the row that the branch has just emptied and disabled.
    mainform.printdata();

    const engine& e = mainform.eng;
    colourbutton(result, e, indexid::li);
    colourbutton(result, e, indexid::ri);
    colourbutton(result, e, indexid::psi);
    if (options.islr) {
        colourbutton(result, e, indexid::lr);
    } else {
        // Not selected: the value is withdrawn; the button keeps the colour it had.
        result.indexbox(indexid::lr).settext("");
        result.indexbox(indexid::lr).setenabled(false);
        result.indexlabel(indexid::lr).setenabled(false);
        result.indexbutton(indexid::lr).setenabled(false);
    }
    colourbutton(result, e, indexid::ai);
    colourbutton(result, e, indexid::dfi);
    colourbutton(result, e, indexid::sl);
    colourbutton(result, e, indexid::me);

    // The position is set before show, so the window appears in its place at once; on other
    // screens it is left where it was.
    if (iscompact(svc.screen())) {
        result.settop(1995);
        result.setleft(2520);
    }
    result.show();
}

// In the report code this form gives a header rule of 68 dashes, and a save dialog that fails ends
// the command even when an earlier name is held.
void tidewell::mnuFileSave_Click() { savereport(*this, reportform::menusave); }

// The menu's printed form has a header rule of 88 dashes, where the toolbar's has 83.
void tidewell::mnuFilePrint_Click() { printreport(*this, reportform::menuprint); }
