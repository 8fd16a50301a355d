#include "indexdef.h"

#include "numtext.h"

const std::array<indexdef, 8>& indexdefs()
{
    using enum indexformat;
    static const std::array<indexdef, 8> defs{{
        {indexid::li, "LI", &engine::li, &frmOptions::isli, "chkli", "lbllan", "txtlan", "cmdlan", rounded4,
         "Langelier index interpretation"},
        {indexid::ri, "RI", &engine::ri, &frmOptions::isri, "chkri", "lblryz", "txtryz", "cmdri", rounded4,
         "Ryznar index interpretation"},
        {indexid::psi, "PSI", &engine::psi, &frmOptions::ispor, "chkpor", "lblpor", "txtpor", "cmdpor", rounded4,
         "Puckorius index interpretation"},
        {indexid::dfi, "DFI", &engine::dfi, &frmOptions::isdfi, "chkdfi", "lbldfi", "txtdfi", "cmddfi", scientific,
         "Driving Force index interpretation"},
        {indexid::me, "ME", &engine::me, &frmOptions::isme, "chkme", "lblme", "txtme", "cmdme", scientific,
         "Momentary Excess index interpretation"},
        {indexid::ai, "AI", &engine::ai, &frmOptions::isai, "chkai", "lblai", "txtai", "cmdai", scientific,
         "Aggressiveness index interpretation"},
        {indexid::sl, "SL", &engine::sl, &frmOptions::issl, "chksl", "lblsl", "txtsl", "cmdsl", scientific,
         "Carbonate saturation Level interpretation"},
        {indexid::lr, "LR", &engine::lr, &frmOptions::islr, "chklr", "lbllr", "txtlr", "cmdlr", scientific,
         "Larson-Scold index interpretation"},
    }};
    return defs;
}

const indexdef& indexdefof(indexid id) { return indexdefs()[static_cast<std::size_t>(id)]; }

std::string indextext(const indexdef& d, double x)
{
    return d.format == indexformat::rounded4 ? shortesttext(roundhalfeven(x, 4)) : sciformat(x);
}
