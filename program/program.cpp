/*
 * Wires the windows to one another and answers the main window's requests for results, reports and
 * the chart. Results requests are forwarded to the results window. Report requests choose a form
 * by the command's origin and hand over a callback that collects the values from the windows, so
 * nothing is gathered before the report code calls it.
 */
#include "program.h"

#include <cstddef>
#include <string>
#include <utility>

// The main window receives *this while the later members do not exist yet, so calling a
// resultsside method from its constructor would reach an unbuilt results window.
program::program(services& s)
    : svc(s), sys(s), mainform(sys, ionic, activity, options, properties, about, *this), splash(sys), about(sys),
      ionic(sys, mainform, options), activity(sys), options(sys, mainform, ionic), properties(sys, mainform),
      result(sys, mainform, activity, options, more, enterper), more(sys, symbols), symbols(sys), enterper(sys),
      graph(sys, mainform, options, exportgif)
{
}

reportdata program::reportvalues()
{
    reportdata d;
    d.time = svc.timetext();
    d.date = svc.datetext();
    d.operatorname = properties.txtname().text();
    d.family = properties.txtfamily().text();
    d.sampledate = properties.txtdate().text();
    d.organ = properties.txtorgan().text();
    d.location = properties.txtlocation().text();
    d.islang = ionic.islang;
    d.isrus = ionic.isrus;
    d.islewis = ionic.islewis;

    frmMain& m = mainform;
    const std::pair<std::string*, textbox*> boxes[] = {
        {&d.tds, &m.txttds()}, {&d.ec, &m.txtec()},   {&d.alk, &m.txtalk()},   {&d.t, &m.txtt()},
        {&d.ph, &m.txtph()},   {&d.ca, &m.txtca()},   {&d.k, &m.txtk()},       {&d.na, &m.txtna()},
        {&d.zn, &m.txtzn()},   {&d.al, &m.txtal()},   {&d.fe, &m.txtfe()},     {&d.mn, &m.txtmn()},
        {&d.cl, &m.txtcl()},   {&d.f, &m.txtf()},     {&d.no3, &m.txtno3()},   {&d.no2, &m.txtno2()},
        {&d.so4, &m.txtso4()}, {&d.co3, &m.txtco3()}, {&d.hco3, &m.txthco3()},
    };
    // Box texts are copied unparsed, so an empty or non-numeric entry stays as typed in the report
    // data.
    for (const auto& [text, box] : boxes)
        *text = box->text();

    for (const indexdef& def : indexdefs()) {
        // The id is the slot in both arrays, which keeps selection and value paired whatever order
        // indexdefs() lists them in; it must lie within both.
        const auto at = static_cast<std::size_t>(def.id);
        d.selected[at] = (options.*def.optionbox)().value() == 1;
        d.value[at] = measuredvalue(def, m.eng);
    }
    return d;
}

void program::printdata()
{
    result.printdata();
}

void program::clearlanryz()
{
    result.clearlanryz();
}

void program::showresults()
{
    result.showresults();
}

void program::saveresults(reportfrom from)
{
    savereport(svc, dlgsave, from == reportfrom::menu ? reportform::menusave : reportform::toolbarsave,
               [this] { return reportvalues(); });
}

void program::printresults(reportfrom from)
{
    printreport(svc, from == reportfrom::menu ? reportform::menuprint : reportform::toolbarprint,
                [this] { return reportvalues(); });
}

form& program::chartwindow()
{
    return graph;
}
