#pragma once
// The chart window: one of the eight indices, or the three carbonate species, of the last pH
// sweep plotted against pH, printed with a two-line header or saved as a GIF picture.
//
// The window builds its chart into `space`, the chart component held as data, and calls
// space.changed() after each group of chart operations so that a drawing can follow. The plot
// arrays hold elements 0 to 140; the copying fills elements 1 to N (N the whole number of the
// engine's stepnum, read at each copy) and leaves the others as they were; choosing the X category
// empties them all. Closing the window discards its state, its chart included: the next load starts
// afresh with one empty chart with a light-yellow plot area.

#include <array>
#include <string>

#include "chartspace.h"
#include "forms.h"
#include "frmMain.h"

class tidewell;

class frmgraphresult : public form {
public:
    explicit frmgraphresult(tidewell& app);
    tidewell& app;

    // The chart component. The desktop draws it and exports it as a picture.
    chartspace space;

    // 1 after loading and after the remove button, 2 once "Add indices" has added its series.
    int seriesno = 0;
    // The chart shown; the chart space never holds another.
    chart* objchart = nullptr;
    // 0 the index series, 1 to 3 the species; the label set of the series with the same number.
    // A series of a chart that has since been cleared is dropped (null), and operations on it
    // are skipped.
    std::array<chartseries*, 4> objseries{};
    std::array<labelset*, 4> objlabels{};

    // The categories (pH), the eight indices and the three species (mol/L).
    plotarray vph{}, vli{}, vri{}, vpsi{}, vdfi{}, vme{}, vai{}, vlr{}, vsl{}, vh2co3{}, vhco3{}, vco3{};

    // The file of the last GIF export; empty until one.
    std::string giffile;
    // The last capture of the window, drawn on the printer.
    bitmap hiddenpicture;

    TW_CTL(label, Label1)
    TW_CTL(frame, frachart)
    TW_CTL(label, lblxcat)
    TW_CTL(combobox, Cmbx)
    TW_CTL(label, lblchart)
    TW_CTL(combobox, Cmochart)
    TW_CTL(checkbox, chkdatalabel)
    TW_CTL(button, cmdaddsp)
    TW_CTL(button, cmdaddin)
    TW_CTL(frame, fraseri)
    TW_CTL(label, lblin)
    TW_CTL(combobox, Cmbin)
    TW_CTL(label, lblspecies)
    TW_CTL(combobox, cmbspecies)
    TW_CTL(button, cmdremove)
    TW_CTL(picture, Picture1)
    TW_CTL(picture, ChartSpace1)
    TW_CTL(label, lblno)
    TW_CTL(label, lblnote)
    TW_CTL(frame, Frame1)
    TW_CTL(optionbutton, optNormal)
    TW_CTL(optionbutton, optFitToPrinter)
    TW_CTL(button, cmdprint)
    TW_CTL(button, cmdsave)
    TW_CTL(picture, pichidden)

    // The window's handlers, raised by its controls.
    void Form_Load();
    // Empties all twelve plot arrays, enables both add buttons, sizes the value axis's tick labels
    // and, for "pH", copies the sweep's pH values into the categories. The chart keeps its data.
    void Cmbx_Click();
    // Adds the empty index series "index" to the chart; nothing while seriesno is 2.
    void cmdaddin_Click();
    // Offers the species list instead of the index list; the chart is not touched.
    void cmdaddsp_Click();
    // Draws the chosen index; the Larson-Skold index first asks for chloride and sulphate when
    // either entry box of the main window is empty.
    void Cmbin_Click();
    // Builds a new chart with the three carbonate species.
    void cmbspecies_Click();
    void Cmochart_Click();
    // Shows the point values while the box is unchecked.
    void chkdatalabel_Click();
    // A new empty chart and the choice between index and species again.
    void cmdremove_Click();

    // "Save as GIF": asks for a file name, appends ".GIF" always (chart.gif is written as
    // chart.gif.GIF), and has the desktop's exportgif write the chart at 800 x 400 pixels.
    // Cancelling writes nothing; a failed export is reported.
    void cmdsave_Click();
    // "print": after the printer dialog, each copy on a page of its own: centimetres, bold 10 pt,
    // the window's capture cut to the picture box and placed by printplace (Normal or Fit to
    // printer), and the header "Time :..." and "Date :..." from (2, 2); one end of document. A
    // cancelled dialog or zero copies print nothing; a failure ends the command with a message.
    void cmdprint_Click();

    void formatxaxis();
    void drawindex();
    void drawspecies();
    void setcharttype();

protected:
    formdesign makeformdesign() const override;
    std::vector<design> makedesign() const override;
    void formload() override { Form_Load(); }
    void formunload() override;

private:
    chart& currentchart();
    // Clears the chart space and adds the one chart; the series of the old chart are dropped.
    void newchart();
    // N: the sweep points to copy, 0 to 140.
    int stepcount();
    // Empties all twelve plot arrays.
    void clearplots();
    // Copies elements 1 to n of `from` into `values` and binds them as the series' values, with
    // the pH categories when the X category is pH; a dropped series (null) gets nothing bound.
    void plotpoints(chartseries* s, plotarray& values, const steparray& from, int n);
    void finish();
    // Captures the window and draws the picture box's client area on the printer.
    void printgraph(printer& p, control& box, bool fit);
};
