/*
 * Holds the constant table of the water stability indices and answers lookups into it. A row ties
 * an index to its step array in the engine, its check box and flag in the options, and the texts
 * and number formats for showing it. The position of a row is the numeric value of its id, so a
 * lookup is plain array indexing with no search. That rule, and the completeness and distinctness
 * of the rows, are proved during compilation, so the lookups do no checking at run time.
 * Formatting takes the row and a value, and lets the row choose the notation.
 */
#include "indexdef.h"

#include "frmOptions.h"
#include "numtext.h"

namespace {

using enum indexformat;

// clang-format off
constexpr auto defs = std::to_array<indexdef>({
    {.id = indexid::li, .key = "LI", .values = &engine::li,
     .optionbox = &frmOptions::chkli, .selected = &frmOptions::isli,
     .label = "lbllan", .labelcaption = "Langelier        =", .box = "txtlan", .format = rounded4,
     .button = "cmdlan", .buttoncaption = "Langelier",
     .interpcaption = "Langelier index interpretation",
     .reportlead = "  \n", .reportname = " LI", .reporttitle = " Langelier index(LI):",
     .listtext = "LI index", .series = "LI index", .charttitle = "Langelier index",
     .axistitle = "LI index", .labelpattern = "0.000", .axispattern = "0.00E-00"},
    {.id = indexid::ri, .key = "RI", .values = &engine::ri,
     .optionbox = &frmOptions::chkri, .selected = &frmOptions::isri,
     .label = "lblryz", .labelcaption = "Ryznar           =", .box = "txtryz", .format = rounded4,
     .button = "cmdri", .buttoncaption = "Ryznar",
     .interpcaption = "Ryznar index interpretation",
     .reportlead = "  \n", .reportname = " RI", .reporttitle = " Stability index(Ryznar index):",
     .listtext = "SI index", .series = "RI index", .charttitle = "Stability index(Ryznar index)",
     .axistitle = "SI index", .labelpattern = "0.000", .axispattern = "0.00E-00"},
    {.id = indexid::psi, .key = "PSI", .values = &engine::psi,
     .optionbox = &frmOptions::chkpor, .selected = &frmOptions::ispor,
     .label = "lblpor", .labelcaption = "puckorius      =", .box = "txtpor", .format = rounded4,
     .button = "cmdpor", .buttoncaption = "Puckorius",
     .interpcaption = "Puckorius index interpretation",
     .reportlead = "\n", .reportname = " PSI", .reporttitle = " Puckorius index :",
     .listtext = "PSI index", .series = "PSI index", .charttitle = "Puckorius index",
     .axistitle = "PSI index", .labelpattern = "0.000", .axispattern = "0.00E-00"},
    {.id = indexid::dfi, .key = "DFI", .values = &engine::dfi,
     .optionbox = &frmOptions::chkdfi, .selected = &frmOptions::isdfi,
     .label = "lbldfi", .labelcaption = "Driving Force         =", .box = "txtdfi", .format = scientific,
     .button = "cmddfi", .buttoncaption = "Driving Force",
     .interpcaption = "Driving Force index interpretation",
     .reportlead = "\n", .reportname = " DFI", .reporttitle = " Driving Force index(DFI) :",
     .listtext = "DFI index", .series = "DFI index", .charttitle = "Driving force index",
     .axistitle = "DFI index", .labelpattern = "0.00E-00", .axispattern = "0.00E-00"},
    {.id = indexid::me, .key = "ME", .values = &engine::me,
     .optionbox = &frmOptions::chkme, .selected = &frmOptions::isme,
     .label = "lblme", .labelcaption = "Momentary Excess=", .box = "txtme", .format = scientific,
     .button = "cmdme", .buttoncaption = "Momentary Excess",
     .interpcaption = "Momentary Excess index interpretation",
     .reportlead = "\n", .reportname = " ME", .reporttitle = " Momentary Excess index(ME) :",
     .listtext = "ME index", .series = "ME index", .charttitle = "Momentary Excess",
     .axistitle = "ME index", .labelpattern = "0.00E-00", .axispattern = "0.00E-00 ", .labelfont = "3"},
    {.id = indexid::ai, .key = "AI", .values = &engine::ai,
     .optionbox = &frmOptions::chkai, .selected = &frmOptions::isai,
     .label = "lblai", .labelcaption = "Aggressiveness     =", .box = "txtai", .format = scientific,
     .button = "cmdai", .buttoncaption = "Aggressiveness",
     .interpcaption = "Aggressiveness index interpretation",
     .reportlead = "\n", .reportname = " AI", .reporttitle = " Aggressiveness index(AI) :",
     .listtext = "AI index", .series = "AI index", .charttitle = "Aggressiveness Index",
     .axistitle = "AI index", .labelpattern = "0.000", .axispattern = "0.00E-00"},
    {.id = indexid::sl, .key = "SL", .values = &engine::sl,
     .optionbox = &frmOptions::chksl, .selected = &frmOptions::issl,
     .label = "lblsl", .labelcaption = "Saturation Level    =", .box = "txtsl", .format = scientific,
     .button = "cmdsl", .buttoncaption = "Saturation Level",
     .interpcaption = "Carbonate saturation Level interpretation",
     .reportlead = "\n", .reportname = " SL", .reporttitle = " Carbonate Saturation Level index :",
     .listtext = "SL index", .series = "SL index", .charttitle = "Saturation Level index",
     .axistitle = "SL index", .labelpattern = "0.00E+00", .axispattern = "0.00E+00 "},
    {.id = indexid::lr, .key = "LR", .values = &engine::lr,
     .optionbox = &frmOptions::chklr, .selected = &frmOptions::islr,
     .label = "lbllr", .labelcaption = "Larson-Scold =", .box = "txtlr", .format = scientific,
     .button = "cmdlr", .buttoncaption = "Larson -Scold",
     .interpcaption = "Larson-Scold index interpretation",
     .reportlead = "\n", .reportname = " LR", .reporttitle = " Larson & Scold index (LR) :",
     .listtext = "LR index", .series = "LR index", .charttitle = "Larson and Skold Index",
     .axistitle = "LR index", .labelpattern = "0.000", .axispattern = "0.00E-00"},
});
// clang-format on

// Every field but the label font given.
constexpr bool whole(const indexdef& d)
{
    // A text left out of a row's initialiser becomes an empty view without an error, which this
    // loop catches. A line feed alone, as in most report leads, counts as given. The label font is
    // left out because empty is a valid choice there.
    for (std::string_view s :
         {d.key, d.label, d.labelcaption, d.box, d.button, d.buttoncaption, d.interpcaption, d.reportlead, d.reportname,
          d.reporttitle, d.listtext, d.series, d.charttitle, d.axistitle, d.labelpattern, d.axispattern})
        if (s.empty())
            return false;
    // Omitted member pointers are null and test as false. An omitted format would be zero, the
    // same as rounded4, so it cannot be detected here.
    return d.values && d.optionbox && d.selected;
}

// No two indices share a key, a step array, an Options box or flag, a control of the results
// window, a report name or a list entry: a row copied for a new index and left half edited.
constexpr bool apart(const indexdef& a, const indexdef& b)
{
    // Captions, titles and number patterns are not compared, since rows may share them: LI and AI
    // both use "0.000" for their value labels.
    return a.key != b.key && a.values != b.values && a.optionbox != b.optionbox && a.selected != b.selected &&
           a.label != b.label && a.box != b.box && a.button != b.button && a.reportname != b.reportname &&
           a.listtext != b.listtext;
}

// Evaluated by the compiler over the whole table; the first row that breaks a rule ends it with
// false.
constexpr bool described()
{
    for (std::size_t i = 0; i < defs.size(); ++i) {
        // Swapping the RI and PSI rows would put psi, value 2, at position 1 and fail here.
        if (defs[i].id != static_cast<indexid>(i) || !whole(defs[i]))
            return false;
        // Comparing with earlier rows only meets each pair once, 28 pairs for 8 rows, and never
        // sets a row against itself, which would always fail.
        for (std::size_t j = 0; j < i; ++j)
            if (!apart(defs[i], defs[j]))
                return false;
    }
    return true;
}

// The array takes its size from the rows written, so a missing last row would still satisfy the
// position check; the count has to be tested separately.
static_assert(defs.size() == indexcount, "one description per index");
static_assert(described(), "each description in its id's place, whole, and apart from the others");

} // namespace

// The reference is to static constant data, so callers may keep it for the whole run.
const std::array<indexdef, indexcount>& indexdefs()
{
    return defs;
}

// The id must be one of the enumerators: the index is not range-checked, and a value cast from 8
// or more would read past the table.
const indexdef& indexdefof(indexid id)
{
    return defs[static_cast<std::size_t>(id)];
}

// The row's format decides, independently of its chart patterns: AI is written in scientific form
// here though its chart labels use "0.000". Under rounded4 a tie goes to the even digit, so
// 0.03125 becomes 0.0312.
std::string indextext(const indexdef& d, double x)
{
    return d.format == indexformat::rounded4 ? shortesttext(roundhalfeven(x, 4)) : sciformat(x);
}
