#pragma once
// The chart window: one of the eight indices, or the three carbonate species, of the last pH
// sweep plotted against pH, printed with a two-line header or saved as a GIF picture.
//
// The window builds its chart into `space`, the chart component held as data, and calls
// space.changed() after each group of chart operations so that a drawing can follow. The plot
// arrays hold elements 0 to maxsteps; the copying fills elements 1 to N (N the whole number of the
// engine's stepnum, read at each copy) and leaves the others as they were; choosing the X category
// empties them all. Closing the window discards its state, its chart included: the next load starts
// afresh with one empty chart with a light-yellow plot area.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "chartspace.h"
#include "designfonts.h"
#include "engine.h"
#include "forms.h"
#include "indexdef.h"
#include "palette.h"

class frmMain;
class frmOptions;

// Writes the chart shown in `cs` as a GIF picture of widthpx x heightpx pixels into `path`; false
// (or platformfailure) when it could not. The desktop sets it; unset, every export fails.
using gifexport = std::function<bool(const chartspace& cs, const std::string& path, int widthpx, int heightpx)>;

class frmgraphresult : public form {
public:
    // The chart plots the last sweep of `mainform`'s engine; the Larson-Skold index follows the
    // applied selection of `options` and the main window's sulphate and chloride boxes; "Save as
    // GIF" writes through `exportgif`, read at each save.
    frmgraphresult(windows& sys, const frmMain& mainform, const frmOptions& options, const gifexport& exportgif);
    const frmMain& mainform;
    const frmOptions& options;
    const gifexport& exportgif;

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

    // The categories (pH), the indices by indexid and the three species (mol/L).
    plotarray vph{};
    std::array<plotarray, indexcount> vindex{};
    plotarray vh2co3{}, vhco3{}, vco3{};
    plotarray& indexplot(indexid id) { return vindex[static_cast<std::size_t>(id)]; }

    // The file of the last GIF export; empty until one.
    std::string giffile;
    // The last capture of the window, drawn on the printer.
    bitmap hiddenpicture;

    // clang-format off
    // The design, in table order. Labels and frames take no focus; their places in the tab order
    // are the gaps in the numbers.
    TW_CONTROL(label, Label1, {.caption = "Please choose X  catagory and then add your index or specie .", .left = 240,
                               .top = 240, .width = 6615, .height = 375, .fore = colmaroon, .font = arialbold});

    // The chart: its X category and type.
    TW_CONTROL(frame, frachart, {.caption = "Chart :", .left = 120, .top = 600, .width = 2655, .height = 1095,
                                 .fore = coldarkblue});
    TW_CONTROL(label, lblxcat, {.container = "frachart", .caption = " X Category :", .left = 120, .top = 240,
                                .width = 975, .height = 255});
    TW_CONTROL(combobox, Cmbx, combo("frachart", 240, {"pH"}, 13, true));
    TW_CONTROL(label, lblchart, {.container = "frachart", .caption = "Chart type :", .left = 120, .top = 600,
                                 .width = 855, .height = 255});
    TW_CONTROL(combobox, Cmochart, combo("frachart", 600, {"ColumnClustered", "Line", "LineMarkers"}, 14, true));

    TW_CONTROL(checkbox, chkdatalabel, {.caption = "Remove data labels", .left = 120, .top = 1800, .width = 1815,
                                        .height = 315, .tab = 11, .visible = false});
    TW_CONTROL(button, cmdaddsp, {.caption = "Add specie", .left = 600, .top = 2160, .width = 975, .height = 290,
                                  .tab = 10, .enabled = false});
    TW_CONTROL(button, cmdaddin, {.caption = "Add indices", .left = 1680, .top = 2160, .width = 975, .height = 290,
                                  .tab = 9, .enabled = false});

    // The series: an index or the carbonate species, and the button that removes them.
    TW_CONTROL(frame, fraseri, {.caption = "Series :", .left = 120, .top = 2640, .width = 2655, .height = 1695,
                                .fore = colnavy, .enabled = false});
    TW_CONTROL(label, lblin, {.container = "fraseri", .caption = "Indices :", .left = 240, .top = 360, .width = 735,
                              .height = 255, .enabled = false});
    TW_CONTROL(combobox, Cmbin, combo("fraseri", 360, indexlist(), 2, false));
    TW_CONTROL(label, lblspecies, {.container = "fraseri", .caption = "Species :", .left = 240, .top = 720,
                                   .width = 735, .height = 255, .enabled = false});
    TW_CONTROL(combobox, cmbspecies, combo("fraseri", 720, {"Carbonate Species"}, 4, false));
    TW_CONTROL(button, cmdremove, {.container = "fraseri", .left = 240, .top = 1200, .width = 2055, .height = 290,
                                   .tab = 6, .visible = false});

    // The picture box's client area is the whole box: printing cuts exactly this rectangle out of
    // the window's capture.
    TW_CONTROL(picture, Picture1, {.left = 2900, .top = 720, .width = 7040, .height = 4750, .tab = 7});
    TW_CONTROL(picture, ChartSpace1, {.container = "Picture1", .left = 0, .top = 0, .width = 6975, .height = 4695,
                                      .tab = 24});

    TW_CONTROL(label, lblno, {.caption = "Note :", .left = 600, .top = 5640, .width = 615, .height = 255,
                              .fore = colrust, .visible = false, .font = arialbold});
    TW_CONTROL(label, lblnote,
               {.caption = "Alkalinity(actual alkalinity) value at measured pH point is more than alkalinities at "
                           "others  pH points those have been stimated by computer program. this causes index value "
                           "at measured pH point differ from others pH points.",
                .left = 1320, .top = 5640, .width = 6735, .height = 615, .fore = coldarkblue, .visible = false,
                .font = arialbold});

    // Printing and saving.
    TW_CONTROL(frame, Frame1, {.caption = "Ptint :", .left = 120, .top = 4440, .width = 2655, .height = 975,
                               .fore = coldarkblue});
    TW_CONTROL(optionbutton, optNormal, {.container = "Frame1", .caption = "Normal", .left = 240, .top = 240,
                                         .width = 975, .height = 255, .tab = 19, .value = 1});
    TW_CONTROL(optionbutton, optFitToPrinter, {.container = "Frame1", .caption = "Fit to printer", .left = 240,
                                               .top = 480, .width = 1215, .height = 255, .tab = 20});
    TW_CONTROL(button, cmdprint, {.container = "Frame1", .caption = "print", .left = 1560, .top = 360, .width = 975,
                                  .height = 375, .tab = 22});
    TW_CONTROL(button, cmdsave, {.caption = "Save as GIF", .left = 8640, .top = 5760, .width = 1215, .height = 375,
                                 .tab = 0});
    // Outside the client area, never seen: it only holds the capture.
    TW_CONTROL(picture, pichidden, {.left = 10080, .top = 6600, .width = 615, .height = 255, .tab = 21,
                                    .visible = false});
    // clang-format on

    // The window's load handling: run by every load (the first use of a control, or showing it),
    // before the window is shown. One empty chart with a pale yellow plot area, series 1 next.
    void Form_Load();

    // The window's handlers, raised by its controls.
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
    formdesign makeformdesign() const override
    {
        return {.caption = "Graphic results", .clientwidth = 10035, .clientheight = 6360, .icon = "icon"};
    }
    void formload() override { Form_Load(); }
    void formunload() override;

private:
    // The indices in the order of the index list, which is not the order of their descriptions.
    static constexpr indexorder listorder{indexid::li, indexid::ri, indexid::psi, indexid::dfi,
                                          indexid::me, indexid::ai, indexid::lr,  indexid::sl};
    static_assert(isorder(listorder));
    // The list's entries.
    static std::vector<std::string> indexlist();
    // The description of the index chosen in the list, or null while none is.
    const indexdef* chosenindex();

    // A pale-yellow combo box 1455 x 315 at Left 1080.
    static design combo(const char* container, double top, std::vector<std::string> items, int tab, bool enabled)
    {
        return {.kind = ctlkind::combo,
                .container = container,
                .left = 1080,
                .top = top,
                .width = 1455,
                .height = 315,
                .tab = tab,
                .back = colpaleyellow,
                .enabled = enabled,
                .items = std::move(items)};
    }

    chart& currentchart();
    // Clears the chart space and adds the one chart; the series of the old chart are dropped.
    void newchart();
    // N: the sweep points to copy, 0 to maxsteps.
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
