#include "frmresult.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "frmMain.h"
#include "frmOptions.h"
#include "frmenterper.h"
#include "frmmore.h"
#include "interptable.h"
#include "numtext.h"

frmresult::frmresult(windows& sys, frmMain& m, const activityflags& a, const frmOptions& o, frmmore& mw, frmenterper& e)
    : form(sys, "frmresult"), mainform(m), activity(a), options(o), more(mw), enterper(e)
{
    on(cmdmore, "click", [this] { cmdmore_Click(); });
    for (const indexdef& d : indexdefs())
        on(std::string(d.button), "click", [this, id = d.id] { interpret(id); });
}

namespace {

// Activity coefficients are shown to 5 decimals.
std::string coefficienttext(double x)
{
    return shortesttext(roundhalfeven(x, 5));
}

// The button takes the colour of the row that decides the index's value at the measured pH.
void colourbutton(frmresult& w, const engine& eng, indexid id)
{
    if (const interprow* row = decidingrow(id, measuredvalue(indexdefof(id), eng)))
        w.indexbutton(id).setbackcolor(row->back);
}

} // namespace

void frmresult::printdata()
{
    const engine& e = mainform.eng;

    // The Larson-Skold row is filled and enabled whatever the index selection; Show results
    // applies the selection afterwards.
    for (const indexdef& d : indexdefs()) {
        fraindex().setenabled(true);
        indexlabel(d.id).setenabled(true);
        indexbox(d.id).setenabled(true);
        frainter().setenabled(true);
        indexbutton(d.id).setenabled(true);
        indexbox(d.id).settext(indextext(d, measuredvalue(d, e)));
    }

    frmmore& m = more;
    const std::pair<textbox&, double> values[] = {
        {m.txta0(), e.a0[0]},       {m.txta1(), e.a1[0]},     {m.txta2(), e.a2[0]},   {m.txtco3(), e.co3[0]},
        {m.txtoh(), e.oh[0]},       {m.txtch(), e.ch[0]},     {m.txtphs(), e.phs[0]}, {m.txtpk1(), e.pk1},
        {m.txtpk2(), e.pk2},        {m.txtpkw(), e.pkw},      {m.txtkw(), e.kw},      {m.txtpks(), e.pks},
        {m.txtck1(), e.ck1},        {m.txtck2(), e.ck2},      {m.txtckw(), e.ckw},    {m.txtcks(), e.cks},
        {m.txtpca(), e.pca},        {m.txtpcks(), e.pcks},    {m.txtpck2(), e.pck2},  {m.txtpckw(), e.pckw},
        {m.txth2co3(), e.h2co3[0]}, {m.txthco3(), e.hco3[0]}, {m.txtct(), e.ct},      {m.txti(), e.I},
    };
    for (const auto& [box, x] : values)
        box.settext(sciformat(x));

    // With the extended Debye-Huckel or Guntelberg equation the engine has also set isdebye, so
    // the Debye-Huckel frame then shows that equation's coefficients.
    if (activity.isdebye) {
        for (control* c : std::initializer_list<control*>{&m.fradebye(), &m.txtlanmh(), &m.txtlandh(), &m.txtlanth(),
                                                          &m.lbllanmh(), &m.lbllandh(), &m.lbllanth()})
            c->setenabled(true);
        m.txtlanmh().settext(coefficienttext(e.LanM));
        m.txtlandh().settext(coefficienttext(e.LanD));
        m.txtlanth().settext(coefficienttext(e.LanT));
    }
    // Davies enables the Debye-Huckel frame as well, though not its labels and boxes.
    if (activity.isdavies) {
        for (control* c :
             std::initializer_list<control*>{&m.fradavies(), &m.fradebye(), &m.txtlanmd(), &m.txtlandd(), &m.txtlantd(),
                                             &m.lbllanmd(), &m.lbllandd(), &m.lbllantd(), &m.txta(), &m.lbla()})
            c->setenabled(true);
        m.txta().settext(sciformat(e.A));
        m.txtlanmd().settext(coefficienttext(e.LanM));
        m.txtlandd().settext(coefficienttext(e.LanD));
        m.txtlantd().settext(coefficienttext(e.LanT));
    }
}

void frmresult::showresults()
{
    printdata();

    for (indexid id : places) {
        if (id == indexid::lr && !options.islr) {
            // Not selected: the value is withdrawn; the button keeps the colour it had.
            indexbox(id).settext("");
            indexbox(id).setenabled(false);
            indexlabel(id).setenabled(false);
            indexbutton(id).setenabled(false);
        } else {
            colourbutton(*this, mainform.eng, id);
        }
    }

    if (iscompact(svc().screen())) {
        settop(1995);
        setleft(2520);
    }
    show();
}

void frmresult::clearlanryz()
{
    indexbox(indexid::li).settext("");
    indexbox(indexid::ri).settext("");
}

void frmresult::cmdmore_Click()
{
    printdata();
    if (iscompact(svc().screen())) {
        more.settop(1755);
        more.setleft(2145);
    }
    more.show();
}

void frmresult::placeinterpretation()
{
    frmenterper& w = enterper;
    const screeninfo s = svc().screen();
    // The band of the screen that the interpretation buttons take, from the top of their first
    // row to the bottom of their last.
    double btop = s.heighttwips, bbottom = 0;
    try {
        for (control* c : controls()) {
            if (c->kind() != ctlkind::button || c->container() != &frainter())
                continue;
            const double y = svc().clienttoscreen(*c).y * s.tppy;
            btop = std::min(btop, y);
            bbottom = std::max(bbottom, y + c->height());
        }
    } catch (const platformfailure&) {
        return; // where the buttons are is unknown: the platform places the window
    }
    const double ww = w.width(), wh = w.height();
    const double l = left(), t = top(), r = l + width(), b = t + height();
    const double maxleft = s.widthtwips - ww, maxtop = s.heighttwips - wh;
    const auto within = [](double v, double most) { return std::clamp(v, 0.0, std::max(most, 0.0)); };
    const double above = std::max(0.0, t - wh);
    struct spot {
        double left, top;
        bool fits;
    };
    const spot spots[] = {
        {r, within(t, maxtop), r <= maxleft},             // right of this window
        {l - ww, within(t, maxtop), l - ww >= 0},         // left of it
        {within(l, maxleft), b, b <= maxtop},             // below it
        {within(l, maxleft), above, above + wh <= btop},  // above it, or as high as the screen goes
        {within(l, maxleft), bbottom, bbottom <= maxtop}, // below the buttons
    };
    for (const spot& p : spots) {
        if (p.fits) {
            w.settop(p.top);
            w.setleft(p.left);
            return;
        }
    }
}

void frmresult::interpret(indexid id)
{
    const indexdef& d = indexdefof(id);
    mainform.cmdcalc().setenabled(false);
    frmenterper& w = enterper;
    // It opens clear of the buttons the user goes on to click; once open, it stays where it is.
    if (!w.visible())
        placeinterpretation();
    w.show();
    w.setcaption(std::string(d.interpcaption));
    // No row decides a value that is not a number: the window keeps its colour and the last text.
    if (const interprow* row = decidingrow(id, measuredvalue(d, mainform.eng))) {
        w.setbackcolor(row->back);
        interptext = windowtext(*row);
    }
    w.Text1().settext(interptext);
}
