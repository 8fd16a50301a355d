#pragma once
// The results report: a plain-text summary of the analysis on the screen (header, sample
// particulars, the water characteristics as typed, the selected indices at the measured pH and
// their written interpretation), saved to a file or sent to the printer.

#include <array>
#include <functional>
#include <string>

#include "indexdef.h"

class printer;
class services;

// The four commands that write the report. They write the same statements under the same
// conditions and differ only in a few literal details: rule lengths, some blank runs and the
// wording of a few texts.
enum class reportform { menusave, toolbarsave, menuprint, toolbarprint };

// Where the report's statements go. A statement is its text followed by a line end unless
// `lineend` is false, in which case the next statement continues on the same line. The text may
// hold line feeds (and, in interpretation rows, CR LF) that break lines inside it.
class reportsink {
public:
    virtual ~reportsink() = default;
    virtual void statement(const std::string& text, bool lineend) = 0;
};

// The report file's text: each line end is CR LF.
class reportfile : public reportsink {
public:
    std::string text;
    void statement(const std::string& t, bool lineend) override;
};

// The printer: each statement is one print call. A printer failure (platformfailure) goes
// through to the caller.
class reportprinter : public reportsink {
public:
    explicit reportprinter(printer& p) : prn(p) {}
    void statement(const std::string& t, bool lineend) override;

private:
    printer& prn;
};

// The values the report writes, read as they stand by the command that writes it: the clock's time
// and date, the sample-particulars dialog's five boxes, the ionic-strength flags, the main
// window's entry boxes as typed, the Options dialog's eight index check boxes (value 1 counts as
// selected; the stored flags are not used) and each index's value at the measured pH.
struct reportdata {
    std::string time, date;
    std::string operatorname, family, sampledate, organ, location;
    bool islang = false, isrus = false, islewis = false;
    std::string tds, ec, alk, t, ph, ca;
    // The full analysis's ions, written under Lewis only.
    std::string k, na, zn, al, fe, mn, cl, f, no3, no2, so4, co3, hco3;
    // By indexid.
    std::array<bool, indexcount> selected{};
    std::array<double, indexcount> value{};
};

// Writes the whole report of `data` to the sink in the texts of `producer`.
// Fault: calcfault when the value of a selected index is not finite, after the statements before
// it were written; a sink failure goes through as it is.
void writereport(const reportdata& data, reportform producer, reportsink& sink);

// The index value as the report writes it: rounded half to even to 6 decimals, the shortest text
// of that, one blank before it when it is not negative and one after. Fault: calcfault when x is
// not finite.
std::string reportnumber(double x);

// The save dialog of the main window; it keeps the name last chosen and offers it again.
struct savedialog {
    std::string filename;
};

// Reads the report's values as they stand, when the report is about to be written.
using reportgather = std::function<reportdata()>;

// File > Save results... (menusave) and the toolbar's Save (toolbarsave): asks for a file name
// with the filter "word ducument(*.doc)", offering the name last chosen in `dlg`, and writes the
// report of `gather`'s values there, ".doc" appended always (results.doc is written as
// results.doc.doc). Cancel writes nothing, shows nothing and gathers nothing. A file that cannot be
// written is reported in a message box (no icon, title "Tidewell"). When the dialog itself fails,
// the menu's Save ends there; the toolbar's goes on with the name last chosen, and with none
// chosen yet writes nothing.
void savereport(services& svc, savedialog& dlg, reportform producer, const reportgather& gather);

// File > Print results... (menuprint) and the toolbar's Print (toolbarprint): the report's copies
// through printcopies (its dialog, pages, cancel and failure messages), each copy of the values
// `gather` reads for it, in bold 10-point type in the printer's default face from 2 cm left and
// 2 cm down of the printable area.
void printreport(services& svc, reportform producer, const reportgather& gather);
