/*
 * Turns the window's clicks into edits of a chart held as data, then prints or exports that chart.
 * Points travel from the engine's step arrays through the form's plot arrays into a series'
 * values, with pH bound as categories only while the first X category is selected. The handlers
 * share cached pointers to the chart, its series and their label sets, which are reset before the
 * chart space is cleared. An X category click empties the plot arrays, so an index or species has
 * to be picked after it to fill them.
 */
#include "frmgraphresult.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "appinfo.h"
#include "calcfault.h"
#include "chartprint.h"
#include "frmMain.h"
#include "frmOptions.h"
#include "numtext.h"
#include "palette.h"
#include "printcopies.h"

namespace {

const char* const titleface = "Times New Roman";

struct speciesrow {
    steparray engine::*step;
    plotarray frmgraphresult::*plot;
    const char* series;
};

// By series number 1 to 3.
const speciesrow speciesrows[] = {
    {&engine::h2co3, &frmgraphresult::vh2co3, "H2co3*"},
    {&engine::hco3, &frmgraphresult::vhco3, "Hco3-"},
    {&engine::co3, &frmgraphresult::vco3, "Co3="},
};

// Series types by the position in the chart-type list.
constexpr charttype charttypes[] = {charttype::columnclustered, charttype::line, charttype::linemarkers};

// Both arrays need at least n + 1 elements, since indices run from 1 through n; stepcount caps n
// for this. After 14 points, a copy of 10 leaves elements 11 to 14 in place until clearplots runs.
void copypoints(plotarray& to, const steparray& from, int n)
{
    for (int i = 1; i <= n; ++i)
        to[static_cast<size_t>(i)] = from[static_cast<size_t>(i)];
}

void showlegend(chart& c)
{
    c.legendon = true;
    c.legendposition = legendright;
}

// The chart title's face, size and weight; its colour stays the drawing's.
void showtitle(chart& c)
{
    c.titleon = true;
    c.titlefont.name = titleface;
    c.titlefont.size = 10;
    c.titlefont.bold = true;
}

// The value axis with its title shown and its tick labels in `pattern`, the legend at the right.
void formatvalueaxis(chart& c, std::string_view pattern)
{
    // Axis -3 is the value axis; formatxaxis uses -2 for the pH axis.
    c.axis(-3).pattern = pattern;
    c.axis(-3).titleon = true;
    c.axis(-3).titlefont = {.name = titleface, .size = 8, .bold = true, .color = colblack};
    showlegend(c);
}

labelset& addlabels(chartseries& s, const char* pattern, int placement)
{
    s.labels = labelset{};
    labelset& l = *s.labels;
    l.font.size = 6;
    l.pattern = pattern;
    l.shown = true;
    l.placement = placement;
    return l;
}

} // namespace

frmgraphresult::frmgraphresult(windows& sys, const frmMain& m, const frmOptions& o, const gifexport& gif)
    : form(sys, "frmgraphresult"), mainform(m), options(o), exportgif(gif)
{
    const std::pair<const ctlref<control>*, void (frmgraphresult::*)()> clicks[] = {
        {&Cmbx, &frmgraphresult::Cmbx_Click},
        {&cmdaddin, &frmgraphresult::cmdaddin_Click},
        {&cmdaddsp, &frmgraphresult::cmdaddsp_Click},
        {&Cmbin, &frmgraphresult::Cmbin_Click},
        {&cmbspecies, &frmgraphresult::cmbspecies_Click},
        {&Cmochart, &frmgraphresult::Cmochart_Click},
        {&chkdatalabel, &frmgraphresult::chkdatalabel_Click},
        {&cmdremove, &frmgraphresult::cmdremove_Click},
        {&cmdsave, &frmgraphresult::cmdsave_Click},
        {&cmdprint, &frmgraphresult::cmdprint_Click},
    };
    for (const auto& [c, handler] : clicks)
        on(*c, "click", [this, h = handler] { (this->*h)(); });
}

void frmgraphresult::Form_Load()
{
    seriesno = 1;
    // newchart has to run before currentchart, which dereferences the objchart it sets.
    newchart();
    currentchart().plotfill = colpaleyellow;
    space.changed();
}

void frmgraphresult::formunload()
{
    // The next load starts from nothing, as a newly created window does.
    seriesno = 0;
    // Pointers into the chart space go before its charts do, so none is left pointing at a
    // destroyed chart.
    objchart = nullptr;
    objseries = {};
    objlabels = {};
    clearplots();
    giffile.clear();
    hiddenpicture = {};
    space.charts.clear();
    space.refreshes = 0;
    space.changed();
}

void frmgraphresult::clearplots()
{
    for (plotarray* a : {&vph, &vh2co3, &vhco3, &vco3})
        a->fill(std::nullopt);
    for (plotarray& a : vindex)
        a.fill(std::nullopt);
}

// Entries follow listorder, so chosenindex can lead a list position back to its index: position 2
// gives psi.
std::vector<std::string> frmgraphresult::indexlist()
{
    std::vector<std::string> items;
    for (indexid id : listorder)
        items.emplace_back(indexdefof(id).listtext);
    return items;
}

const indexdef* frmgraphresult::chosenindex()
{
    const int k = Cmbin().listindex();
    if (k < 0 || k >= static_cast<int>(listorder.size()))
        return nullptr;
    return &indexdefof(listorder[static_cast<std::size_t>(k)]);
}

// Calls load() first because objchart is null from an unload until Form_Load runs again.
chart& frmgraphresult::currentchart()
{
    load();
    return *objchart;
}

// Touches neither the plot arrays nor seriesno, and leaves space.changed() to its callers. The
// series and label pointers are dropped before clear() makes them invalid.
void frmgraphresult::newchart()
{
    objseries = {};
    objlabels = {};
    space.clear();
    objchart = &space.addchart();
}

int frmgraphresult::stepcount()
{
    // The Options dialog admits 1 to maxsteps steps; the bounds keep the copying inside the arrays.
    return std::clamp<int>(wholenumber(mainform.eng.stepnum), 0, maxsteps);
}

// A species click raises the new chart's count by four: once for each added series and once in
// drawspecies.
void frmgraphresult::finish()
{
    ++currentchart().finishes;
    space.changed();
}

void frmgraphresult::formatxaxis()
{
    chartaxis& x = currentchart().axis(-2);
    x.titleon = true;
    x.titlefont = {.name = titleface, .size = 10, .bold = true, .color = colblack};
    x.titletext = "pH";
    x.ticksize = 7;
}

// vph is filled only here, so later drawings bind the pH values copied at this click. clearplots
// has to come first, or it would wipe them.
void frmgraphresult::Cmbx_Click()
{
    clearplots();
    cmdaddsp().setenabled(true);
    cmdaddin().setenabled(true);
    space.refresh();
    currentchart().axis(-3).ticksize = 7;
    if (Cmbx().listindex() == 0)
        copypoints(vph, mainform.eng.ph, stepcount());
    formatxaxis();
    space.changed();
}

void frmgraphresult::cmdaddin_Click()
{
    // At 2 the index series already exists; another would take over objseries[0] and leave the
    // first beyond reach of the handlers. The remove button sets 1 again.
    if (seriesno == 2)
        return;
    fraseri().setenabled(true);
    lblin().setenabled(true);
    Cmbin().setenabled(true);
    cmdremove().setenabled(true);
    cmdremove().setvisible(true);
    cmdremove().setcaption("Remove index ");
    // Index and species exclude each other until the remove button or an X category click enables
    // both buttons again.
    cmdaddsp().setenabled(false);
    space.refresh();

    chart& c = currentchart();
    chartseries& s = c.addseries(0);
    objseries[0] = &s;
    objlabels[0] = &addlabels(s, "0.000", 0);
    s.name = "index";
    s.categoriesbound = true; // bound without data
    s.categories = {};
    showlegend(c);
    finish();
    ++seriesno;
}

void frmgraphresult::cmdaddsp_Click()
{
    fraseri().setenabled(true);
    lblspecies().setenabled(true);
    cmbspecies().setenabled(true);
    lblin().setenabled(false);
    Cmbin().setenabled(false);
    cmdremove().setenabled(true);
    cmdremove().setvisible(true);
    cmdremove().setcaption("Remove Specie ");
    cmdaddin().setenabled(false);
}

void frmgraphresult::Cmbin_Click()
{
    const indexdef* d = chosenindex();
    if (!d)
        return;

    if (d->id == indexid::lr) {
        // The Larson-Skold index needs chloride and sulphate; the chart is drawn either way.
        const std::string prefix = options.islr ? "" : "select Larson-scold index in options window and";
        // One empty box is enough to ask; the text is tested only for being empty, so "0" passes.
        if (mainform.txtso4().text().empty() || mainform.txtcl().text().empty())
            svc().msgbox("please " + prefix + " specify the amounts of cl and so4 ions.", msgicon::none, apptitle);
    }
    space.refresh();
    // Without an index series the name and labels are skipped, yet drawindex still fills the plot
    // array and formats the value axis.
    if (objseries[0])
        objseries[0]->name = d->series;
    drawindex();
    if (objlabels[0]) {
        objlabels[0]->pattern = d->labelpattern;
        // The font name is assigned from a string: GCC 12 at -O3 takes the copy of the bare literal
        // for an overlapping one.
        if (!d->labelfont.empty())
            objlabels[0]->font.name = std::string(d->labelfont);
    }
    formatxaxis();
    chkdatalabel().setenabled(true);
    chkdatalabel().setvisible(true);
    lblno().setvisible(true);
    lblnote().setvisible(true);
    space.changed();
}

void frmgraphresult::drawindex()
{
    const indexdef* d = chosenindex();
    if (!d)
        return;
    chart& c = currentchart();
    // The -> binds tighter than .*, so d->values is read first and then selects the chosen index's
    // step array in the engine.
    plotpoints(objseries[0], indexplot(d->id), mainform.eng.*d->values, stepcount());
    if (Cmbx().listindex() == 0) {
        showtitle(c);
        c.titletext = d->charttitle;
        c.axis(-3).titleon = true;
        c.axis(-3).titletext = d->axistitle;
    }
    setcharttype();
    formatvalueaxis(c, d->axispattern);
    finish();
}

void frmgraphresult::cmbspecies_Click()
{
    if (cmbspecies().listindex() == 0) {
        // Starting from a new chart keeps repeated picks at three series and removes an index
        // series drawn before.
        newchart();
        chart& c = currentchart();
        for (int n = 1; n <= 3; ++n) {
            chartseries& s = c.addseries(n);
            // These addresses are used after further addseries calls, so the chart must not move
            // its existing series when one is added.
            objseries[static_cast<size_t>(n)] = &s;
            objlabels[static_cast<size_t>(n)] = &addlabels(s, "0.00000", 8);
            s.name = speciesrows[n - 1].series;
            s.number = n;
            s.categoriesbound = true; // bound without data
            s.categories = {};
            showlegend(c);
            finish();
        }
        space.refresh();
        formatxaxis();
        drawspecies();
    }
    lblnote().setvisible(false);
    lblno().setvisible(false);
    chkdatalabel().setenabled(true);
    chkdatalabel().setvisible(true);
    space.changed();
}

void frmgraphresult::drawspecies()
{
    chart& c = currentchart();
    if (cmbspecies().listindex() == 0) {
        const int n = stepcount();
        for (int i = 1; i <= 3; ++i) {
            // Series count from 1 and rows from 0: series 2 takes row 1, Hco3-.
            const speciesrow& row = speciesrows[i - 1];
            plotpoints(objseries[static_cast<size_t>(i)], this->*row.plot, mainform.eng.*row.step, n);
            if (Cmbx().listindex() == 0) {
                showtitle(c);
                c.axis(-3).titleon = true;
            }
            setcharttype();
        }
    }
    formatvalueaxis(c, "0.0000");
    c.titletext = "Carbonate species distribution";
    c.axis(-3).titletext = "Cocentration , mol/l";
    finish();
}

void frmgraphresult::plotpoints(chartseries* s, plotarray& values, const steparray& from, int n)
{
    // Copied before the null check, so the plot array is filled even when no series exists to show
    // it.
    copypoints(values, from, n);
    if (!s)
        return;
    if (Cmbx().listindex() == 0) {
        s->categoriesbound = true;
        s->categories = vph;
    }
    s->valuesbound = true;
    // The whole array is handed over, including element 0, which copypoints never writes, and the
    // elements past n.
    s->values = values;
}

void frmgraphresult::setcharttype()
{
    const int t = Cmochart().listindex();
    // With no type selected the series keep the type they have; position 1 gives line.
    if (t < 0 || t >= static_cast<int>(std::size(charttypes)))
        return;
    const charttype type = charttypes[t];
    if (!Cmbin().text().empty() && objseries[0])
        objseries[0]->type = type;
    if (cmbspecies().listindex() == 0)
        for (size_t i = 1; i <= 3; ++i)
            if (objseries[i])
                objseries[i]->type = type;
}

void frmgraphresult::Cmochart_Click()
{
    setcharttype();
    space.changed();
}

void frmgraphresult::chkdatalabel_Click()
{
    // The caption reads "Remove data labels", so a checked box (1) gives false.
    const bool shown = chkdatalabel().value() != 1;
    if (!Cmbin().text().empty() && objlabels[0])
        objlabels[0]->shown = shown;
    if (cmbspecies().listindex() == 0)
        for (size_t i = 1; i <= 3; ++i)
            if (objlabels[i])
                objlabels[i]->shown = shown;
    space.changed();
}

void frmgraphresult::cmdremove_Click()
{
    seriesno = 1;
    chkdatalabel().setenabled(false);
    // This precedes setvalue(0) below, whose click would otherwise still reach the old label sets.
    // The X category and plot arrays are kept, so pH need not be chosen again.
    newchart();
    cmdaddin().setenabled(true);
    cmdaddsp().setenabled(true);
    lblin().setenabled(false);
    Cmbin().setenabled(false);
    Cmbin().settext("");
    cmbspecies().settext("");
    lblspecies().setenabled(false);
    cmbspecies().setenabled(false);
    fraseri().setenabled(false);
    cmdremove().setvisible(false);
    chkdatalabel().setvisible(false);
    lblnote().setvisible(false);
    lblno().setvisible(false);
    // Raises the box's click, which finds no series left to change.
    chkdatalabel().setvalue(0);
    space.changed();
}

void frmgraphresult::cmdsave_Click()
{
    std::optional<std::string> chosen;
    try {
        chosen = svc().savefilename("GIF(*.GIF)", "");
    } catch (const platformfailure&) {
        return; // the dialog did not open: nothing chosen, nothing written
    }
    if (!chosen)
        return;
    giffile = *chosen + ".GIF"; // appended always: chart.gif becomes chart.gif.GIF
    // Starts false, so an unset exporter is reported like a failed one. giffile is already set by
    // then and keeps the name after a failure.
    bool written = false;
    const bool completed = completes([&] { written = exportgif && exportgif(space, giffile, 800, 400); });
    if (!completed || !written)
        svc().msgbox("The chart could not be saved to " + giffile + ".", msgicon::none, apptitle);
}

void frmgraphresult::cmdprint_Click()
{
    printcopies(svc(), "chart", [this](printer& p) {
        // Centimetres come first: setpos and the page measures read in printgraph depend on the
        // unit.
        p.setscalecm();
        p.setbold(true);
        p.setfontsize(10);
        p.setpos(2, 2);
        p.setdrawwidth(2);
        printgraph(p, Picture1(), optFitToPrinter().value());
        // The report's header wording of the version, without its release month.
        p.print("Time :" + svc().timetext() + std::string(7, ' ') + apptitle, true);
        p.print("Date :" + svc().datetext() + std::string(19, ' ') + " Version " + appshortversion + " ", true);
    });
}

void frmgraphresult::printgraph(printer& p, control& box, bool fit)
{
    // Let pending repaints land so that the capture shows the chart as it now stands.
    svc().doevents();
    // The whole window is captured, so the picture box has to be located inside it by the offsets
    // below.
    hiddenpicture = svc().capturewindow(*this);

    const screeninfo scr = svc().screen();
    // Window positions are in twips and clienttoscreen gives pixels, so left and top are converted
    // first: 1500 at 15 twips per pixel is 100.
    const float l = single(cdiv(left(), scr.tppx));
    const float t = single(cdiv(top(), scr.tppy));
    const pixelpoint origin = svc().clienttoscreen(box);
    // The client area's offset inside the capture, in pixels, then in centimetres.
    float sx = single(origin.x - static_cast<double>(l));
    float sy = single(origin.y - static_cast<double>(t));
    // With l = 100 and the box at screen pixel 298, sx is 198; times 15 twips is 2970, and at
    // about 567 twips per centimetre 5.24 cm.
    sx = single(sx * scr.tppx / twipspercm);
    sy = single(sy * scr.tppy / twipspercm);
    const float sw = single(box.width() / twipspercm);
    const float sh = single(box.height() / twipspercm);

    const float pw = single(p.scalewidth());
    const float ph = single(p.scaleheight());
    const float pl = single(p.scaleleft());
    const float pt = single(p.scaletop());
    const printrect d = printplace(sw, sh, pw, ph, pl, pt, fit);
    // The first four numbers place the picture on the page; the last four choose the part of the
    // capture, which `fit` does not affect.
    p.drawpicture(hiddenpicture, d.x, d.y, d.w, d.h, sx, sy, sw, sh);
}
