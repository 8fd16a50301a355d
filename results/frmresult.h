#pragma once
// The results window: the eight indices at the measured pH, one value box per index, and one
// interpretation button per index whose background gives the verdict of the interpretation table.
// A click on such a button shows the index's interpretation; "&More results" opens the
// equilibrium data. It fills, shows and clears itself for the main window's Calculate, Show
// results and Clear.

#include <cstddef>
#include <string>
#include <vector>

#include "designrows.h"
#include "engine.h"
#include "forms.h"
#include "indexdef.h"
#include "palette.h"

class frmMain;
class frmOptions;
class frmenterper;
class frmmore;

class frmresult : public form {
public:
    // The values shown are the engine's of `mainform`, whose Calculate an interpretation button
    // disables; `activity` decides which activity coefficients the equilibrium data show and
    // `options` whether Show results keeps the Larson-Skold row.
    frmresult(windows& sys, frmMain& mainform, const activityflags& activity, const frmOptions& options, frmmore& more,
              frmenterper& enterper);
    frmMain& mainform;
    const activityflags& activity;
    const frmOptions& options;
    frmmore& more;
    frmenterper& enterper;

    // The interpretation text last built by an interpretation button; empty until the first click.
    std::string interptext;

    // clang-format off
    // The design, in table order. Both frames and everything in them but Label1 start disabled,
    // the boxes empty; "&More results" comes first in the tab order, then the eight value boxes
    // and the eight interpretation buttons, each in the order of their places (valuerows,
    // buttonrows).
    TW_CONTROL(frame, fraindex, framerow("Water stability indices at measured pH :", 120, 120, 6615, 1935, false));
    ctlrows indexvalues{*this, valuerows()};

    TW_CONTROL(frame, frainter, framerow("Indices Interpretation  :", 120, 2160, 6615, 2775, false));
    TW_CONTROL(label, Label1, {.container = "frainter", .caption = "Click each button to see results interpretations.",
                               .left = 600, .top = 360, .width = 4935, .height = 375, .fore = colmaroon,
                               .font = defaultbold});
    ctlrows indexbuttons{*this, buttonrows()};

    TW_CONTROL(button, cmdmore, {.caption = "&More results", .left = 120, .top = 5040, .width = 1575, .height = 375,
                                 .tab = 0});
    // clang-format on

    // An index's label, value box and interpretation button, by the names its indexdef gives.
    label& indexlabel(indexid id) { return ctl<label>(std::string(indexdefof(id).label)); }
    textbox& indexbox(indexid id) { return ctl<textbox>(std::string(indexdefof(id).box)); }
    button& indexbutton(indexid id) { return ctl<button>(std::string(indexdefof(id).button)); }

    // Fills this window and the equilibrium-data window from element 0 of the step arrays and the
    // engine's equilibrium values, loading them hidden when they are not loaded. Enables what it
    // fills and never disables or empties anything; which activity-coefficient frame is filled
    // follows the activity dialog's isdebye and isdavies flags. Nothing is checked: before any
    // calculation the windows show zeros.
    void printdata();
    // Show results, after the main window has locked its commands: fills the windows, colours the
    // interpretation buttons by the interpretation table (the Larson-Skold one only when that
    // index is selected, otherwise its row is emptied and disabled) and shows this window, placed
    // at Top 1995, Left 2520 on an 800 x 600 screen.
    void showresults();
    // Clear: empties the Langelier and Ryznar values. A window that is not loaded is loaded hidden
    // for it, as any use of its controls does.
    void clearlanryz();

    // The window's handlers, wired in the constructor: "&More results" through its declaration,
    // the interpretation buttons by the names their indexdef gives, which the window's load checks.
    // "&More results": fills both result windows again and shows the equilibrium data.
    void cmdmore_Click();
    // The click of an index's interpretation button: disables Calculate, shows the
    // interpretation window with the index's caption, and gives it the colour and text of the
    // row that decides element 0 of the index's step array.
    void interpret(indexid id);
    // Where the interpretation window opens: beside this window, right or left of it, where the
    // screen allows; else below or above it; else below the interpretation buttons. Nowhere
    // clear of them, the platform places it.
    void placeinterpretation();

protected:
    formdesign makeformdesign() const override
    {
        return {.caption = "Results",
                .clientwidth = 6795,
                .clientheight = 5535,
                .style = formdesign::border::fixedsingle,
                .minbutton = false,
                .maxbutton = false,
                .icon = "icon"};
    }

private:
    // The indices by their places: the left column top to bottom, then the right, each column
    // as many rows as half the indices fill; the frames hold four. Show results colours the
    // buttons in this order too.
    static constexpr indexorder places{indexid::li, indexid::ri,  indexid::psi, indexid::lr,
                                       indexid::ai, indexid::dfi, indexid::sl,  indexid::me};
    static_assert(isorder(places));
    static constexpr std::size_t placerows = (indexcount + 1) / 2;

    // In fraindex, per index at its place: a label 255 high left of its 1095 x 285 value box, rows
    // 360 apart from Top 360; the left column's labels 1140 wide at Left 360 with their boxes at
    // 1560, the right column's 1500 wide at 3360 with their boxes at 4920. The boxes are tab stops
    // 1 on, in the order of the places.
    static std::vector<design> valuerows()
    {
        std::vector<design> rows;
        for (std::size_t p = 0; p < indexcount; ++p) {
            const indexdef& d = indexdefof(places[p]);
            const bool right = p >= placerows;
            const double top = 360.0 * static_cast<double>(p % placerows + 1);
            rows.push_back(
                namedrow(std::string(d.label), labelrow("fraindex", std::string(d.labelcaption), right ? 3360 : 360,
                                                        top, right ? 1500 : 1140, 255, false)));
            rows.push_back(namedrow(std::string(d.box), boxrow("fraindex", right ? 4920 : 1560, top, 1095, 285,
                                                               static_cast<int>(1 + p), false)));
        }
        return rows;
    }

    // In frainter, per index at its place: its interpretation button, 2055 x 375, rows 480 apart
    // from Top 720, columns at Left 600 and 3960, tab stops after the value boxes in the same
    // order. Graphical, so that its background shows; it starts in the button face colour.
    static std::vector<design> buttonrows()
    {
        std::vector<design> rows;
        for (std::size_t p = 0; p < indexcount; ++p) {
            const indexdef& d = indexdefof(places[p]);
            rows.push_back({.name = std::string(d.button),
                            .kind = ctlkind::button,
                            .container = "frainter",
                            .caption = std::string(d.buttoncaption),
                            .left = p >= placerows ? 3960.0 : 600.0,
                            .top = 720.0 + 480.0 * static_cast<double>(p % placerows),
                            .width = 2055,
                            .height = 375,
                            .tab = static_cast<int>(1 + indexcount + p),
                            .back = colbuttonface,
                            .enabled = false,
                            .graphical = true});
        }
        return rows;
    }
};
