#pragma once
// The water stability indices: one description per index, holding what the Options dialog,
// the results and interpretation windows, the report and the chart window need of it.
// A window that goes through the indices in an order of its own keeps only that order, as an
// indexorder checked at compile time to name every index once. The interpretation rows of an
// index are its rows in the interpretation table (interptable.h), found by its id.
//
// It lives with the Options dialog, the lowest window that reads it, so that the dialog applies
// its selections by it while the windows above read their parts.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine.h"
#include "forms.h"

class frmOptions;

// In the order of the descriptions: Langelier, Ryznar, Puckorius, driving force, momentary
// excess, aggressiveness, saturation level, Larson-Skold, the order in which the results window
// is filled.
enum class indexid { li, ri, psi, dfi, me, ai, sl, lr };
inline constexpr std::size_t indexcount = 8;

// How the results window writes an index value: rounded half to even to 4 decimals as the
// shortest text, or the pattern "0.000#E-#".
enum class indexformat { rounded4, scientific };

struct indexdef {
    indexid id;
    std::string_view key;      // "LI": the interpretation rows of the index are LI-1, LI-2, ...
    steparray engine::*values; // element 0 is the value at the measured pH, 1 to N the sweep
    // The Options dialog's check box that selects the index, and the flag OK and Apply set from it.
    ctlref<checkbox> frmOptions::*optionbox;
    bool frmOptions::*selected;
    // The results window: the label and its caption, the value box and how it writes the value,
    // the interpretation button and its caption, and the interpretation window's caption.
    std::string_view label, labelcaption, box;
    indexformat format;
    std::string_view button, buttoncaption, interpcaption;
    // The report: what its value row starts with before the line's indent (a line feed, for two
    // indices after two blanks), the index's name in that row, and its interpretation title.
    std::string_view reportlead, reportname, reporttitle;
    // The chart window: the entry in its index list, the series' legend entry, the chart title,
    // the value axis's title, the number patterns of the value labels and of the value axis, and
    // a font name the value labels are given (none when empty).
    std::string_view listtext, series, charttitle, axistitle, labelpattern, axispattern;
    std::string_view labelfont = {};
};

// All of them, in the order of indexid: indexdefs()[static_cast<std::size_t>(id)] describes id.
const std::array<indexdef, indexcount>& indexdefs();
const indexdef& indexdefof(indexid id);

// An order of the indices that a window goes through, each index once.
using indexorder = std::array<indexid, indexcount>;

// True when `order` names every index exactly once. A short initialiser fills the rest with the
// first index, which then stands twice.
constexpr bool isorder(const indexorder& order)
{
    std::array<bool, indexcount> seen{};
    for (indexid id : order) {
        const auto i = static_cast<std::size_t>(id);
        if (i >= indexcount || seen[i])
            return false;
        seen[i] = true;
    }
    return true;
}

// Element 0 of the index's step array.
inline double measuredvalue(const indexdef& d, const engine& eng)
{
    return (eng.*d.values)[0];
}

// The results window's text of a value. Fault: calcfault when x is not finite.
std::string indextext(const indexdef& d, double x);
