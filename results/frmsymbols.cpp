#include "frmsymbols.h"

#include "tidewell.h"

frmsymbols::frmsymbols(tidewell& a) : form(a.sys, "frmsymbols"), app(a) {}

formdesign frmsymbols::makeformdesign() const
{
    return {.caption = "Symbols definition", .clientwidth = 11490, .clientheight = 7140,
            .style = formdesign::border::fixedsingle, .minbutton = false, .maxbutton = false, .icon = "icon"};
}

std::vector<design> frmsymbols::makedesign() const
{
    // Two columns of legend lines; the last line of the left column has the right column free
    // beside it and runs across the window.
    constexpr double left = 600, right = 6240;
    const auto sym = [](const char* name, double x, double top, const char* text) {
        const double width = x == right ? 5130 : top == 6600 ? 10650 : 5535;
        return design{.name = name, .kind = ctlkind::label, .caption = text, .left = x, .top = top, .width = width,
                      .height = 255, .font = {.name = "MS Sans Serif", .size = 8.25}};
    };
    return {
        sym("Label1", left, 480, "pck2   = p-notation for second equlibrium constant corrcted for ionic strength"),
        sym("Label2", left, 840, "pck1   = p-notation for first equlibrium constant corrcted for ionic strength"),
        sym("Label3", left, 1200, "pk1     =p-Notation for first equilibrium constant"),
        sym("Label4", left, 1560, "pca     =p-Notation for calcium concentration"),
        sym("Label5", left, 1920, "pks     =p-Notation for solubility product for calcium carbonate"),
        sym("Label6", left, 2280, "pk2     =p-Notation for second equilibrium constant"),
        sym("Label7", left, 2640, "pk1     =p-Notation for first equilibrium constant"),
        sym("Label8", left, 3000, "ck1     =first equilibrium constant(mol/li)"),
        sym("Label9", left, 3360, "ck2     =second equilibrium constant(mol/li)"),
        sym("Label10", left, 3720, "cks      =Solubility product for calcium carbonate(mol/li)"),
        sym("Label11", left, 4080, "HCO3-   =bicarbonate ion concentration(mol/li)"),
        sym("Label12", left, 4440, "H2CO3*= carbonic acid concentration(mol/li)"),
        sym("Label13", left, 4800, "CO3--    =carbonate ion concentration (mol/li)"),
        sym("Label14", left, 5160, "a0        =ionisation factor of H2Co3*"),
        sym("Label15", left, 5520, "a1        =ionisation factor of Hco3-"),
        sym("Label16", left, 5880, "a2        =ionasation factor of Co3--"),
        sym("Label17", left, 6240, "ct         =Total dissolved carbonate species(mol/li)"),
        sym("Label18", left, 6600,
            "pcks    =p-Notation for solubility product for calcium carbonate corrected for ionic strength"),
        sym("Label19", right, 480, "phs  =pH at saturation"),
        sym("Label20", right, 840, "ch    =Hydrogen ion concentration(mol/li)"),
        sym("Label21", right, 1200, "oh-   =Hydroxide ion concentration(mol/li)"),
        sym("Label22", right, 1800, "pkw   =p-Notation for ionic product for water"),
        sym("Label23", right, 2160, "pckw =p-Notation for ionic product for water corrected for ionic strength"),
        sym("Label24", right, 2520, "ckw   =ionic product for water corrected for ionic strength(mol/li)"),
        sym("Label25", right, 2880, "kw     =ionic product for water (mol/li)"),
        sym("Label26", right, 3480, "land   =Activity coeficient for divalant ions"),
        sym("Label27", right, 3840, "lanm  =Activity coeficient for monovalant ions"),
        sym("Label28", right, 4200, "lant    =Activity coeficient for trivalant ions"),
        sym("Label29", right, 4680, "I        =Ionic strength of the solution with respect to all solutes(mol/li)"),
        sym("Label30", right, 5040, "A       = a constant which varies slightly with temprature"),
    };
}
