#include "frmresult.h"

#include <algorithm>

#include "designrows.h"
#include "interptable.h"
#include "tidewell.h"
#include "palette.h"

using namespace designrows;

frmresult::frmresult(tidewell& a) : form(a.sys, "frmresult"), app(a)
{
    const std::pair<const char*, void (frmresult::*)()> clicks[] = {
        {"cmdmore", &frmresult::cmdmore_Click}, {"cmdlan", &frmresult::cmdlan_Click},
        {"cmdri", &frmresult::cmdri_Click},     {"cmdpor", &frmresult::cmdpor_Click},
        {"cmdai", &frmresult::cmdai_Click},     {"cmddfi", &frmresult::cmddfi_Click},
        {"cmdlr", &frmresult::cmdlr_Click},     {"cmdme", &frmresult::cmdme_Click},
        {"cmdsl", &frmresult::cmdsl_Click},
    };
    for (const auto& [name, handler] : clicks)
        on(name, "click", [this, h = handler] { (this->*h)(); });
}

formdesign frmresult::makeformdesign() const
{
    return {.caption = "Results", .clientwidth = 6795, .clientheight = 5535,
            .style = formdesign::border::fixedsingle, .minbutton = false, .maxbutton = false, .icon = "icon"};
}

std::vector<design> frmresult::makedesign() const
{
    // Index rows: labels 255 high left of 1095 x 285 boxes, left column labels at 360 with boxes at
    // 1560, right column labels at 3360 with boxes at 4920. Each interpretation button stands in
    // the same column and row as its index's box.
    const auto lbl = [](const char* name, const char* caption, double left, double top) {
        return labelrow(name, "fraindex", caption, left, top, left < 3000 ? 1140 : 1500, 255, false);
    };
    const auto box = [](const char* name, double left, double top, int tab) {
        return boxrow(name, "fraindex", left, top, 1095, 285, tab, false);
    };
    const auto interp = [](const char* name, const char* caption, double left, double top, int tab) {
        return design{.name = name, .kind = ctlkind::button, .container = "frainter", .caption = caption,
                      .left = left, .top = top, .width = 2055, .height = 375, .tab = tab, .back = colbuttonface,
                      .enabled = false, .graphical = true};
    };
    return {
        framerow("fraindex", "Water stability indices at measured pH :", 120, 120, 6615, 1935, false),
        lbl("lbllan", "Langelier        =", 360, 360),         box("txtlan", 1560, 360, 1),
        lbl("lblryz", "Ryznar           =", 360, 720),         box("txtryz", 1560, 720, 2),
        lbl("lblpor", "puckorius      =", 360, 1080),          box("txtpor", 1560, 1080, 3),
        lbl("lbllr", "Larson-Scold =", 360, 1440),             box("txtlr", 1560, 1440, 4),
        lbl("lblai", "Aggressiveness     =", 3360, 360),       box("txtai", 4920, 360, 5),
        lbl("lbldfi", "Driving Force         =", 3360, 720),   box("txtdfi", 4920, 720, 6),
        lbl("lblsl", "Saturation Level    =", 3360, 1080),     box("txtsl", 4920, 1080, 7),
        lbl("lblme", "Momentary Excess=", 3360, 1440),         box("txtme", 4920, 1440, 8),

        framerow("frainter", "Indices Interpretation  :", 120, 2160, 6615, 2775, false),
        {.name = "Label1", .kind = ctlkind::label, .container = "frainter",
         .caption = "Click each button to see results interpretations.", .left = 600, .top = 360, .width = 4935,
         .height = 375, .fore = colmaroon, .font = {.bold = true}},
        interp("cmdlan", "Langelier", 600, 720, 9),
        interp("cmdri", "Ryznar", 600, 1200, 10),
        interp("cmdpor", "Puckorius", 600, 1680, 11),
        interp("cmdlr", "Larson -Scold", 600, 2160, 12),
        interp("cmdai", "Aggressiveness", 3960, 720, 13),
        interp("cmddfi", "Driving Force", 3960, 1200, 14),
        interp("cmdsl", "Saturation Level", 3960, 1680, 15),
        interp("cmdme", "Momentary Excess", 3960, 2160, 16),

        {.name = "cmdmore", .kind = ctlkind::button, .caption = "&More results", .left = 120, .top = 5040,
         .width = 1575, .height = 375, .tab = 0},
    };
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
    const double x = measuredvalue(d, app.mainform.eng);
    for (const interprow& row : interprows(id)) {
        if (row.test.holds(x)) {
            w.setbackcolor(row.back);
            interptext = windowtext(row);
        }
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
