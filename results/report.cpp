#include "report.h"

#include <optional>
#include <string_view>

#include "appinfo.h"
#include "interptable.h"
#include "numtext.h"
#include "printcopies.h"
#include "services.h"

void reportfile::statement(const std::string& t, bool lineend)
{
    text += t;
    if (lineend)
        text += "\r\n";
}

void reportprinter::statement(const std::string& t, bool lineend)
{
    prn.print(t, lineend);
}

namespace {

std::string blanks(int n)
{
    return std::string(static_cast<std::size_t>(n), ' ');
}
std::string rule(int n)
{
    return std::string(static_cast<std::size_t>(n), '-');
}

// The literal details in which the four commands' reports differ.
struct producertexts {
    int headerrule;         // under the header
    int parameterrule;      // under "Parameter  Unit  Value"
    std::string alkalinity; // the alkalinity row up to its value
    std::string ph;         // the pH row up to its value
    std::string indextitle; // the title over the index values
    int indexrule;          // under "Index  Unit  Value"
    std::string noindex1;   // the two lines written when no index is selected
    std::string noindex2;
    int closingrule; // after the index values
};

const producertexts& textsof(reportform p)
{
    static const producertexts save{
        68,
        43,
        "Alkalinity(ALK)" + blanks(9) + "mg/L as caco3" + blanks(4),
        "pH" + blanks(24) + "-" + blanks(14),
        " water corrosion indices vslues :",
        43,
        " No indices has been selected,please select ",
        blanks(15) + "indices those you want, from options menu.",
        43,
    };
    static const producertexts toolbarsave = [] {
        producertexts t = save;
        t.noindex1 = " NO indices has been selected,please select ";
        t.noindex2 = blanks(15) + "indices those you want,from options menu.";
        return t;
    }();
    static const producertexts print{
        88,
        57,
        "Alkalinity(ALK)" + blanks(10) + "mg/L as caco3" + blanks(3),
        "pH" + blanks(25) + "-" + blanks(15),
        " water corrosion indices values :",
        56,
        " No indices has been selected,please select ",
        blanks(1) + "indices those you want, from options menu.",
        54,
    };
    static const producertexts toolbarprint = [] {
        producertexts t = print;
        t.headerrule = 83;
        return t;
    }();
    switch (p) {
    case reportform::menusave: return save;
    case reportform::toolbarsave: return toolbarsave;
    case reportform::menuprint: return print;
    case reportform::toolbarprint: return toolbarprint;
    }
    return save;
}

// The report's order of the indices, for their value rows and their interpretation blocks.
constexpr indexorder reportorder{indexid::li,  indexid::ri, indexid::psi, indexid::ai,
                                 indexid::dfi, indexid::lr, indexid::me,  indexid::sl};
static_assert(isorder(reportorder));

// An index's value row up to its value: its lead, its name 14 blanks in, and the dash in the
// same column for every name.
std::string valuerow(const indexdef& d)
{
    std::string text(d.reportlead);
    text += blanks(14);
    text += d.reportname;
    text += blanks(18 - static_cast<int>(d.reportname.size()));
    text += "-";
    text += blanks(11);
    return text;
}

// Where the report words an interpretation line with other blanks than the interpretation window.
struct reportvariant {
    std::string_view key, window, report;
};

constexpr reportvariant variants[] = {
    {"RI-3", "General recomendation :  No Treatment", "General recomendation :   No Treatment"},
    {"RI-5", "General recomendation :   Treatment recommended", "General recomendation :  Treatment recommended"},
    {"PSI-1", "General recomendation :  Treatment may be Needed ", "General recomendation :  Treatment may be Needed"},
    {"PSI-2", "Description :  Water is Stable", "Description :   Water is Stable"},
    {"PSI-2", "General recomendation :  NO Treatment ", "General recomendation :   NO Treatment"},
    {"PSI-3", "Description :   Corrosion may occur", "Description :    Corrosion may occur"},
    {"LR-2", "Description :  Chlorides and Sulfates hinder formation of a ",
     "Description :   Chlorides and Sulfates hinder formation of a "},
};

std::string_view reportline(const interprow& row, const std::string& line)
{
    for (const reportvariant& v : variants)
        if (v.key == row.key && v.window == line)
            return v.report;
    return line;
}

// One statement per matching row: a line feed, then each line indented by nine blanks, the lines
// joined by CR LF; the statement's own end closes the last line.
std::string rowtext(const interprow& row)
{
    std::string text = "\n";
    for (std::size_t i = 0; i < row.lines.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += blanks(9);
        text += reportline(row, row.lines[i]);
    }
    return text;
}

} // namespace

std::string reportnumber(double x)
{
    const double v = roundhalfeven(x, 6);
    std::string text = v < 0 ? "" : " ";
    return text.append(shortesttext(v)).append(" ");
}

void writereport(const reportdata& d, reportform producer, reportsink& sink)
{
    const producertexts& p = textsof(producer);
    const auto say = [&sink](const std::string& text, bool lineend = true) { sink.statement(text, lineend); };

    // The header's own wording of the version: major and minor, the release month below.
    say("Time :" + d.time + blanks(7) + apptitle);
    say("Date :" + d.date + blanks(15) + " Version " + appshortversion + " ");
    say(blanks(34) + appreleased);
    say(blanks(5) + rule(p.headerrule));
    say(blanks(2) + "Scaling and Corrosion Characterisrics of Water");
    say("\n" + blanks(2) + "Sample Properties" + blanks(1) + ":");
    say(blanks(2) + "\n" + blanks(6) + "Operator name :" + blanks(1) + d.operatorname + blanks(1) + d.family + "\n" +
        blanks(6) + "Date of sampling :" + blanks(1) + d.sampledate + "\n" + blanks(6) + "Organization Name :" +
        blanks(1) + d.organ + "\n" + blanks(6) + "sample location name :" + blanks(1) + d.location + "\n");
    say(blanks(2) + " Water Characterisrics" + blanks(1) + ":");
    say(blanks(2) + "\n" + blanks(15) + "Parameter" + blanks(10) + "Unit" + blanks(12) + "Value" + "\n" + blanks(12) +
            rule(p.parameterrule),
        false);
    if (d.islang)
        say(blanks(2) + "\n" + blanks(10) + "Dissolved solids(TDS)" + blanks(3) + "mg / L" + blanks(10) + d.tds);
    if (d.isrus)
        say(blanks(2) + "\n" + blanks(10) + "Electrical conductivity(EC)" + blanks(3) + "mS/m" + blanks(2) + d.ec);
    say(blanks(2) + "\n" + blanks(10) + p.alkalinity + d.alk + "\n" + blanks(10) + "Temperture(Tc)" + blanks(12) + "C" +
        blanks(14) + d.t + "\n" + blanks(10) + p.ph + d.ph + "\n" + blanks(10) + "Calcium as Ca" + blanks(11) + "mg/L" +
        blanks(13) + d.ca);
    if (d.islewis) {
        // Magnesium has no row; calcium stands in the row above. Label and gap fill 24 columns.
        struct ionrow {
            const char* label;
            int gap;
            const char* unit;
            const std::string& text;
        };
        const ionrow ions[] = {
            {"Potassium as K", 10, "mg/L", d.k},        {"Sodium as Na", 12, "mg/L", d.na},
            {"Zinc as Zn", 14, "mg/L", d.zn},           {"Aluminium as AL", 9, "mg/L", d.al},
            {"Iron as Fe", 14, "mg/L", d.fe},           {"Manganese as Mn", 9, "mg/l", d.mn},
            {"Cloride as Cl", 11, "mg/L", d.cl},        {"Fluoride as F", 11, "mg/L", d.f},
            {"Nitrate as No3", 10, "mg/L", d.no3},      {"Nitrite as No2", 10, "mg/L", d.no2},
            {"Solphate as So4", 9, "mg/L", d.so4},      {"Carbonate as Co3", 8, "mg/L", d.co3},
            {"Bicarbonate as Hco3", 5, "mg/L", d.hco3},
        };
        std::string text;
        for (const ionrow& r : ions) {
            if (!text.empty())
                text += "\n";
            text += blanks(10) + r.label + blanks(r.gap) + r.unit + blanks(13) + r.text;
        }
        say(text);
    }
    say("\n" + blanks(2) + p.indextitle);
    say(blanks(2) + "\n" + blanks(15) + "Index" + blanks(10) + "Unit" + blanks(12) + "Value" + "\n" + blanks(12) +
            rule(p.indexrule),
        false);

    bool any = false;
    for (indexid id : reportorder)
        if (d.selected[static_cast<std::size_t>(id)]) {
            any = true;
            say(valuerow(indexdefof(id)) + reportnumber(d.value[static_cast<std::size_t>(id)]));
        }
    if (!any) {
        say("\n" + blanks(14) + p.noindex1);
        say(p.noindex2);
    }
    say("\n" + blanks(12) + rule(p.closingrule) + "\n", false);
    say("\n" + blanks(2) + " Corrosion indices interpertation:");

    for (indexid id : reportorder) {
        if (!d.selected[static_cast<std::size_t>(id)])
            continue;
        std::string title = "\n";
        title += blanks(5);
        title += indexdefof(id).reporttitle;
        say(title);
        // Its value was written above, so it is finite and exactly one row of the index holds.
        if (const interprow* row = decidingrow(id, d.value[static_cast<std::size_t>(id)]))
            say(rowtext(*row));
    }
}

void savereport(services& svc, savedialog& dlg, reportform producer, const reportgather& gather)
{
    std::optional<std::string> chosen;
    try {
        chosen = svc.savefilename("word ducument(*.doc)", dlg.filename);
    } catch (const platformfailure&) {
        // The toolbar's Save passes over a dialog that fails and goes on with the name it holds.
        if (producer != reportform::toolbarsave || dlg.filename.empty())
            return;
        chosen = dlg.filename;
    }
    if (!chosen)
        return;
    dlg.filename = *chosen;

    // Appended always, also to a name that ends in ".doc" already: results.doc becomes
    // results.doc.doc, and no file but the one named so is written.
    const std::string path = *chosen + ".doc";
    bool written = false;
    const bool completed = completes([&] {
        reportfile file;
        writereport(gather(), producer, file);
        written = svc.writetextfile(path, file.text);
    });
    if (!completed || !written)
        svc.msgbox("The report could not be saved to " + path + ".", msgicon::none, apptitle);
}

void printreport(services& svc, reportform producer, const reportgather& gather)
{
    printcopies(svc, "report", [&](printer& prn) {
        prn.setscalecm();
        prn.setbold(true);
        prn.setfontname("");
        prn.setfontsize(10);
        prn.setpos(2, 2);
        const reportdata data = gather();
        reportprinter sink(prn);
        writereport(data, producer, sink);
    });
}
