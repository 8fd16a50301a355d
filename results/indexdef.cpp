/*
 * Keeps one description per index and turns index values into display text. Callers reach a
 * description through indexdefof and read the engine's value through its member pointer, so one
 * loop can serve all indices.
 */
#include "indexdef.h"

#include "numtext.h"

const std::array<indexdef, 8>& indexdefs()
{
    using enum indexformat;
    // Entries must stand in the order of indexid, since indexdefof uses the enumerator as the
    // position: dfi is 3 and so comes fourth. The array is built at the first call.
    static const std::array<indexdef, 8> defs{{
        {indexid::li, "LI", &engine::li, &frmOptions::isli, "chkli", "lbllan", "Langelier        =", "txtlan", "cmdlan",
         "Langelier", 0, 1, rounded4, "Langelier index interpretation"},
        {indexid::ri, "RI", &engine::ri, &frmOptions::isri, "chkri", "lblryz", "Ryznar           =", "txtryz", "cmdri",
         "Ryznar", 0, 2, rounded4, "Ryznar index interpretation"},
        {indexid::psi, "PSI", &engine::psi, &frmOptions::ispor, "chkpor", "lblpor", "puckorius      =", "txtpor",
         "cmdpor", "Puckorius", 0, 3, rounded4, "Puckorius index interpretation"},
        {indexid::dfi, "DFI", &engine::dfi, &frmOptions::isdfi, "chkdfi", "lbldfi", "Driving Force         =", "txtdfi",
         "cmddfi", "Driving Force", 1, 2, scientific, "Driving Force index interpretation"},
        {indexid::me, "ME", &engine::me, &frmOptions::isme, "chkme", "lblme", "Momentary Excess=", "txtme", "cmdme",
         "Momentary Excess", 1, 4, scientific, "Momentary Excess index interpretation"},
        {indexid::ai, "AI", &engine::ai, &frmOptions::isai, "chkai", "lblai", "Aggressiveness     =", "txtai", "cmdai",
         "Aggressiveness", 1, 1, scientific, "Aggressiveness index interpretation"},
        {indexid::sl, "SL", &engine::sl, &frmOptions::issl, "chksl", "lblsl", "Saturation Level    =", "txtsl", "cmdsl",
         "Saturation Level", 1, 3, scientific, "Carbonate saturation Level interpretation"},
        {indexid::lr, "LR", &engine::lr, &frmOptions::islr, "chklr", "lbllr", "Larson-Scold =", "txtlr", "cmdlr",
         "Larson -Scold", 0, 4, scientific, "Larson-Scold index interpretation"},
    }};
    return defs;
}

const indexdef& indexdefof(indexid id)
{
    // The position is not range-checked, so id must be one of the declared enumerators.
    return indexdefs()[static_cast<std::size_t>(id)];
}

std::string indextext(const indexdef& d, double x)
{
    // Rounding affects only the text. A Langelier value of 0.49996 is shown as 0.5, yet
    // decidingrow gets the unrounded value and picks LI-7, not LI-8.
    return d.format == indexformat::rounded4 ? shortesttext(roundhalfeven(x, 4)) : sciformat(x);
}
