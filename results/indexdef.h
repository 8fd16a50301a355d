#pragma once
// The eight water stability indices as the windows, the report and the charts know them: one
// description per index, in the order Langelier, Ryznar, Puckorius, driving force, momentary
// excess, aggressiveness, saturation level, Larson-Skold (the order in which the results window
// is filled).

#include <array>
#include <string>

#include "engine.h"
#include "frmOptions.h"

enum class indexid { li, ri, psi, dfi, me, ai, sl, lr };

// How the results window writes an index value: rounded half to even to 4 decimals as the
// shortest text, or the pattern "0.000#E-#".
enum class indexformat { rounded4, scientific };

struct indexdef {
    indexid id;
    std::string key;            // "LI": the interpretation rows of the index are LI-1, LI-2, ...
    steparray engine::*values;  // element 0 is the value at the measured pH
    bool frmOptions::*selected; // the applied selection flag of the Options dialog
    std::string optionbox;      // the Options dialog's check box
    // Results window: the label and its caption, the value box, the interpretation button and its
    // caption, and the index's place there: column 0 left or 1 right, row 1 to 4 from the top.
    std::string label, labelcaption, box, button, buttoncaption;
    int column, row;
    indexformat format;
    std::string interpcaption; // caption of the interpretation window
};

// All eight, in the order above; indexdefs()[static_cast<int>(id)] is the description of id.
const std::array<indexdef, 8>& indexdefs();
const indexdef& indexdefof(indexid id);

// Element 0 of the index's step array.
inline double measuredvalue(const indexdef& d, const engine& eng)
{
    return (eng.*d.values)[0];
}

// The results window's text of a value. Fault: calcfault when x is not finite.
std::string indextext(const indexdef& d, double x);
