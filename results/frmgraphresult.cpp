#include "frmgraphresult.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "calcfault.h"
#include "chartprint.h"
#include "numtext.h"
#include "output.h"
#include "tidewell.h"
#include "workstate.h"
#include "palette.h"

namespace {

const char* const titleface = "Times New Roman";

// One entry of the index list, in the list's order (not the order of the results window).
struct indexrow {
    const char* listtext;
    steparray engine::*step;
    plotarray frmgraphresult::*plot;
    const char* series;       // the legend entry
    const char* title;        // the chart title
    const char* axistitle;    // the value axis's title
    const char* labelpattern;
    const char* axispattern;
};

const indexrow indexrows[] = {
    {"LI index", &engine::li, &frmgraphresult::vli, "LI index", "Langelier index", "LI index", "0.000", "0.00E-00"},
    {"SI index", &engine::ri, &frmgraphresult::vri, "RI index", "Stability index(Ryznar index)", "SI index", "0.000",
     "0.00E-00"},
    {"PSI index", &engine::psi, &frmgraphresult::vpsi, "PSI index", "Puckorius index", "PSI index", "0.000",
     "0.00E-00"},
    {"DFI index", &engine::dfi, &frmgraphresult::vdfi, "DFI index", "Driving force index", "DFI index", "0.00E-00",
     "0.00E-00"},
    {"ME index", &engine::me, &frmgraphresult::vme, "ME index", "Momentary Excess", "ME index", "0.00E-00",
     "0.00E-00 "},
    {"AI index", &engine::ai, &frmgraphresult::vai, "AI index", "Aggressiveness Index", "AI index", "0.000",
     "0.00E-00"},
    {"LR index", &engine::lr, &frmgraphresult::vlr, "LR index", "Larson and Skold Index", "LR index", "0.000",
     "0.00E-00"},
    {"SL index", &engine::sl, &frmgraphresult::vsl, "SL index", "Saturation Level index", "SL index", "0.00E+00",
     "0.00E+00 "},
};
constexpr int lrposition = 6, meposition = 4;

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
void formatvalueaxis(chart& c, const char* pattern)
{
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

}  // namespace

frmgraphresult::frmgraphresult(tidewell& a) : form(a.sys, "frmgraphresult"), app(a)
{
    const std::pair<const char*, void (frmgraphresult::*)()> clicks[] = {
        {"Cmbx", &frmgraphresult::Cmbx_Click},
        {"cmdaddin", &frmgraphresult::cmdaddin_Click},
        {"cmdaddsp", &frmgraphresult::cmdaddsp_Click},
        {"Cmbin", &frmgraphresult::Cmbin_Click},
        {"cmbspecies", &frmgraphresult::cmbspecies_Click},
        {"Cmochart", &frmgraphresult::Cmochart_Click},
        {"chkdatalabel", &frmgraphresult::chkdatalabel_Click},
        {"cmdremove", &frmgraphresult::cmdremove_Click},
        {"cmdsave", &frmgraphresult::cmdsave_Click},
        {"cmdprint", &frmgraphresult::cmdprint_Click},
    };
    for (const auto& [name, handler] : clicks)
        on(name, "click", [this, h = handler] { (this->*h)(); });
}

formdesign frmgraphresult::makeformdesign() const
{
    return {.caption = "Graphic results", .clientwidth = 10035, .clientheight = 6360, .icon = "icon"};
}

std::vector<design> frmgraphresult::makedesign() const
{
    const fontspec arialbold{.name = "Arial", .size = 8.25, .bold = true};
    const auto combo = [](const char* name, const char* container, double top, std::vector<std::string> items,
                          int tab, bool enabled) {
        return design{.name = name, .kind = ctlkind::combo, .container = container, .left = 1080, .top = top,
                      .width = 1455, .height = 315, .tab = tab, .back = colpaleyellow, .enabled = enabled,
                      .items = std::move(items)};
    };
    // Labels and frames take no focus; their places in the tab order are the gaps in the numbers.
    return {
        {.name = "Label1", .kind = ctlkind::label,
         .caption = "Please choose X  catagory and then add your index or specie .", .left = 240, .top = 240,
         .width = 6615, .height = 375, .fore = colmaroon, .font = arialbold},

        {.name = "frachart", .kind = ctlkind::frame, .caption = "Chart :", .left = 120, .top = 600, .width = 2655,
         .height = 1095, .fore = coldarkblue},
        {.name = "lblxcat", .kind = ctlkind::label, .container = "frachart", .caption = " X Category :", .left = 120,
         .top = 240, .width = 975, .height = 255},
        combo("Cmbx", "frachart", 240, {"pH"}, 13, true),
        {.name = "lblchart", .kind = ctlkind::label, .container = "frachart", .caption = "Chart type :", .left = 120,
         .top = 600, .width = 855, .height = 255},
        combo("Cmochart", "frachart", 600, {"ColumnClustered", "Line", "LineMarkers"}, 14, true),

        {.name = "chkdatalabel", .kind = ctlkind::checkbox, .caption = "Remove data labels", .left = 120, .top = 1800,
         .width = 1815, .height = 315, .tab = 11, .visible = false},
        {.name = "cmdaddsp", .kind = ctlkind::button, .caption = "Add specie", .left = 600, .top = 2160, .width = 975,
         .height = 290, .tab = 10, .enabled = false},
        {.name = "cmdaddin", .kind = ctlkind::button, .caption = "Add indices", .left = 1680, .top = 2160,
         .width = 975, .height = 290, .tab = 9, .enabled = false},

        {.name = "fraseri", .kind = ctlkind::frame, .caption = "Series :", .left = 120, .top = 2640, .width = 2655,
         .height = 1695, .fore = colnavy, .enabled = false},
        {.name = "lblin", .kind = ctlkind::label, .container = "fraseri", .caption = "Indices :", .left = 240,
         .top = 360, .width = 735, .height = 255, .enabled = false},
        combo("Cmbin", "fraseri", 360,
              {"LI index", "SI index", "PSI index", "DFI index", "ME index", "AI index", "LR index", "SL index"}, 2,
              false),
        {.name = "lblspecies", .kind = ctlkind::label, .container = "fraseri", .caption = "Species :", .left = 240,
         .top = 720, .width = 735, .height = 255, .enabled = false},
        combo("cmbspecies", "fraseri", 720, {"Carbonate Species"}, 4, false),
        {.name = "cmdremove", .kind = ctlkind::button, .container = "fraseri", .left = 240, .top = 1200,
         .width = 2055, .height = 290, .tab = 6, .visible = false},

        // The picture box's client area is the whole box: printing cuts exactly this rectangle
        // out of the window's capture.
        {.name = "Picture1", .kind = ctlkind::picture, .left = 2900, .top = 720, .width = 7040, .height = 4750,
         .tab = 7},
        {.name = "ChartSpace1", .kind = ctlkind::picture, .container = "Picture1", .left = 0, .top = 0,
         .width = 6975, .height = 4695, .tab = 24},

        {.name = "lblno", .kind = ctlkind::label, .caption = "Note :", .left = 600, .top = 5640, .width = 615,
         .height = 255, .fore = colrust, .visible = false, .font = arialbold},
        {.name = "lblnote", .kind = ctlkind::label,
         .caption = "Alkalinity(actual alkalinity) value at measured pH point is more than alkalinities at others  pH "
                    "points those have been stimated by computer program. this causes index value at measured pH "
                    "point differ from others pH points.",
         .left = 1320, .top = 5640, .width = 6735, .height = 615, .fore = coldarkblue, .visible = false,
         .font = arialbold},

        {.name = "Frame1", .kind = ctlkind::frame, .caption = "Ptint :", .left = 120, .top = 4440, .width = 2655,
         .height = 975, .fore = coldarkblue},
        {.name = "optNormal", .kind = ctlkind::option, .container = "Frame1", .caption = "Normal", .left = 240,
         .top = 240, .width = 975, .height = 255, .tab = 19, .value = 1},
        {.name = "optFitToPrinter", .kind = ctlkind::option, .container = "Frame1", .caption = "Fit to printer",
         .left = 240, .top = 480, .width = 1215, .height = 255, .tab = 20},
        {.name = "cmdprint", .kind = ctlkind::button, .container = "Frame1", .caption = "print", .left = 1560,
         .top = 360, .width = 975, .height = 375, .tab = 22},
        {.name = "cmdsave", .kind = ctlkind::button, .caption = "Save as GIF", .left = 8640, .top = 5760,
         .width = 1215, .height = 375, .tab = 0},
        // Outside the client area, never seen: it only holds the capture.
        {.name = "pichidden", .kind = ctlkind::picture, .left = 10080, .top = 6600, .width = 615, .height = 255,
         .tab = 21, .visible = false},
    };
}

void frmgraphresult::Form_Load()
{
    seriesno = 1;
    newchart();
    currentchart().plotfill = colpaleyellow;
    space.changed();
}

void frmgraphresult::formunload()
{
    // The next load starts from nothing, as a newly created window does.
    seriesno = 0;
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
    for (plotarray* a : {&vph, &vli, &vri, &vpsi, &vdfi, &vme, &vai, &vlr, &vsl, &vh2co3, &vhco3, &vco3})
        a->fill(std::nullopt);
}

chart& frmgraphresult::currentchart()
{
    load();
    return *objchart;
}

void frmgraphresult::newchart()
{
    objseries = {};
    objlabels = {};
    space.clear();
    objchart = &space.addchart();
}

int frmgraphresult::stepcount()
{
    // The Options dialog admits 1 to 140 steps; the bounds keep the copying inside the arrays.
    return std::clamp<int>(wholenumber(app.mainform.eng.stepnum), 0, 140);
}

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

void frmgraphresult::Cmbx_Click()
{
    clearplots();
    cmdaddsp().setenabled(true);
    cmdaddin().setenabled(true);
    space.refresh();
    currentchart().axis(-3).ticksize = 7;
    if (Cmbx().listindex() == 0)
        copypoints(vph, app.mainform.eng.ph, stepcount());
    formatxaxis();
    space.changed();
}

void frmgraphresult::cmdaddin_Click()
{
    if (seriesno == 2)
        return;
    fraseri().setenabled(true);
    lblin().setenabled(true);
    Cmbin().setenabled(true);
    cmdremove().setenabled(true);
    cmdremove().setvisible(true);
    cmdremove().setcaption("Remove index ");
    cmdaddsp().setenabled(false);
    space.refresh();

    chart& c = currentchart();
    chartseries& s = c.addseries(0);
    objseries[0] = &s;
    objlabels[0] = &addlabels(s, "0.000", 0);
    s.name = "index";
    s.categoriesbound = true;  // bound without data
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
    const int k = Cmbin().listindex();
    if (k < 0 || k >= static_cast<int>(std::size(indexrows)))
        return;
    const indexrow& row = indexrows[k];

    if (k == lrposition) {
        // The Larson-Skold index needs chloride and sulphate; the chart is drawn either way.
        const std::string prefix = app.options.islr ? "" : "select Larson-scold index in options window and";
        if (app.mainform.txtso4().text().empty() || app.mainform.txtcl().text().empty())
            svc().msgbox("please " + prefix + " specify the amounts of cl and so4 ions.", msgicon::none, apptitle);
    }
    space.refresh();
    if (objseries[0])
        objseries[0]->name = row.series;
    drawindex();
    if (objlabels[0]) {
        objlabels[0]->pattern = row.labelpattern;
        if (k == meposition)
            objlabels[0]->font.name = "3";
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
    const int k = Cmbin().listindex();
    if (k < 0 || k >= static_cast<int>(std::size(indexrows)))
        return;
    const indexrow& row = indexrows[k];
    chart& c = currentchart();
    plotpoints(objseries[0], this->*row.plot, app.mainform.eng.*row.step, stepcount());
    if (Cmbx().listindex() == 0) {
        showtitle(c);
        c.titletext = row.title;
        c.axis(-3).titleon = true;
        c.axis(-3).titletext = row.axistitle;
    }
    setcharttype();
    formatvalueaxis(c, row.axispattern);
    finish();
}

void frmgraphresult::cmbspecies_Click()
{
    if (cmbspecies().listindex() == 0) {
        newchart();
        chart& c = currentchart();
        for (int n = 1; n <= 3; ++n) {
            chartseries& s = c.addseries(n);
            objseries[static_cast<size_t>(n)] = &s;
            objlabels[static_cast<size_t>(n)] = &addlabels(s, "0.00000", 8);
            s.name = speciesrows[n - 1].series;
            s.number = n;
            s.categoriesbound = true;  // bound without data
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
            const speciesrow& row = speciesrows[i - 1];
            plotpoints(objseries[static_cast<size_t>(i)], this->*row.plot, app.mainform.eng.*row.step, n);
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
    copypoints(values, from, n);
    if (!s)
        return;
    if (Cmbx().listindex() == 0) {
        s->categoriesbound = true;
        s->categories = vph;
    }
    s->valuesbound = true;
    s->values = values;
}

void frmgraphresult::setcharttype()
{
    const int t = Cmochart().listindex();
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
    } catch (const std::exception&) {
        return;  // the dialog did not open: nothing chosen, nothing written
    }
    if (!chosen)
        return;
    giffile = *chosen + ".GIF";  // appended always: chart.gif becomes chart.gif.GIF
    bool written = false;
    try {
        written = app.exportgif && app.exportgif(space, giffile, 800, 400);
    } catch (const std::exception&) {
        written = false;
    }
    if (!written)
        svc().msgbox("The chart could not be saved to " + giffile + ".", msgicon::none, apptitle);
}

void frmgraphresult::cmdprint_Click()
{
    printcopies(svc(), "chart", [this](printer& p) {
        p.setscalecm();
        p.setbold(true);
        p.setfontsize(10);
        p.setpos(2, 2);
        p.setdrawwidth(2);
        printgraph(p, Picture1(), optFitToPrinter().value());
        p.print("Time :" + svc().timetext() + std::string(7, ' ') + "Tidewell", true);
        p.print("Date :" + svc().datetext() + std::string(19, ' ') + " Version 1.0 ", true);
    });
}

void frmgraphresult::printgraph(printer& p, control& box, bool fit)
{
    // Let pending repaints land so that the capture shows the chart as it now stands.
    svc().doevents();
    hiddenpicture = svc().capturewindow(*this);

    const screeninfo scr = svc().screen();
    const float l = single(cdiv(left(), scr.tppx));
    const float t = single(cdiv(top(), scr.tppy));
    const pixelpoint origin = svc().clienttoscreen(box);
    // The client area's offset inside the capture, in pixels, then in centimetres.
    float sx = single(origin.x - static_cast<double>(l));
    float sy = single(origin.y - static_cast<double>(t));
    sx = single(sx * scr.tppx / twipspercm);
    sy = single(sy * scr.tppy / twipspercm);
    const float sw = single(box.width() / twipspercm);
    const float sh = single(box.height() / twipspercm);

    const float pw = single(p.scalewidth());
    const float ph = single(p.scaleheight());
    const float pl = single(p.scaleleft());
    const float pt = single(p.scaletop());
    const printrect d = printplace(sw, sh, pw, ph, pl, pt, fit);
    p.drawpicture(hiddenpicture, d.x, d.y, d.w, d.h, sx, sy, sw, sh);
}
