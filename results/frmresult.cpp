#include "frmresult.h"

#include <algorithm>
#include <utility>

#include "interptable.h"
#include "tidewell.h"

frmresult::frmresult(tidewell& a) : form(a.sys, "frmresult"), app(a)
{
    on(cmdmore.name(), "click", [this] { cmdmore_Click(); });
    const std::pair<indexid, void (frmresult::*)()> interpretations[] = {
        {indexid::li, &frmresult::cmdlan_Click}, {indexid::ri, &frmresult::cmdri_Click},
        {indexid::psi, &frmresult::cmdpor_Click}, {indexid::ai, &frmresult::cmdai_Click},
        {indexid::dfi, &frmresult::cmddfi_Click}, {indexid::lr, &frmresult::cmdlr_Click},
        {indexid::me, &frmresult::cmdme_Click}, {indexid::sl, &frmresult::cmdsl_Click},
    };
    for (const auto& [id, handler] : interpretations)
        on(indexdefof(id).button, "click", [this, h = handler] { (this->*h)(); });
}

std::vector<const indexdef*> frmresult::byplace()
{
    std::vector<const indexdef*> defs;
    for (const indexdef& d : indexdefs())
        defs.push_back(&d);
    std::sort(defs.begin(), defs.end(), [](const indexdef* a, const indexdef* b) {
        return std::pair(a->column, a->row) < std::pair(b->column, b->row);
    });
    return defs;
}

void frmresult::cmdmore_Click()
{
    app.mainform.printdata();
    if (iscompact(svc().screen())) {
        app.more.settop(1755);
        app.more.setleft(2145);
    }
    app.more.show();
}

void frmresult::placeinterpretation()
{
    frmenterper& w = app.enterper;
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
        return;  // where the buttons are is unknown: the platform places the window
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
        {r, within(t, maxtop), r <= maxleft},               // right of this window
        {l - ww, within(t, maxtop), l - ww >= 0},           // left of it
        {within(l, maxleft), b, b <= maxtop},               // below it
        {within(l, maxleft), above, above + wh <= btop},    // above it, or as high as the screen goes
        {within(l, maxleft), bbottom, bbottom <= maxtop},   // below the buttons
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
    app.mainform.cmdcalc().setenabled(false);
    frmenterper& w = app.enterper;
    // It opens clear of the buttons the user goes on to click; once open, it stays where it is.
    if (!w.visible())
        placeinterpretation();
    w.show();
    w.setcaption(d.interpcaption);
    // No row decides a value that is not a number: the window keeps its colour and the last text.
    if (const interprow* row = decidingrow(id, measuredvalue(d, app.mainform.eng))) {
        w.setbackcolor(row->back);
        interptext = windowtext(*row);
    }
    w.Text1().settext(interptext);
}

void frmresult::cmdlan_Click() { interpret(indexid::li); }
void frmresult::cmdri_Click() { interpret(indexid::ri); }
void frmresult::cmdpor_Click() { interpret(indexid::psi); }
void frmresult::cmdai_Click() { interpret(indexid::ai); }
void frmresult::cmddfi_Click() { interpret(indexid::dfi); }
void frmresult::cmdlr_Click() { interpret(indexid::lr); }
void frmresult::cmdme_Click() { interpret(indexid::me); }
void frmresult::cmdsl_Click() { interpret(indexid::sl); }
