/*
 * Declares thirty labels whose texts and places are all fixed in their declarations. The private
 * helpers legend and across turn a left edge, a top and a text into a complete label design, so
 * the lines differ in nothing else. Places are absolute, and the window size from makeformdesign
 * has to leave room for both columns. The results window's printdata fills the values that these
 * symbols explain; no data passes between the two.
 */
#pragma once
// The symbol window: a fixed legend of the symbols of the equilibrium-data window. Nothing in it
// changes while it is open.

#include "designfonts.h"
#include "forms.h"

class frmsymbols : public form {
public:
    // The form base is constructed before the label members, so it already exists when they are
    // initialised.
    explicit frmsymbols(windows& sys);

    // clang-format off
    // The design: two columns of legend lines, the left one first, each from the top down.
    TW_CONTROL(label, Label1,
               legend(leftx, 480, "pck2   = p-notation for second equlibrium constant corrcted for ionic strength"));
    TW_CONTROL(label, Label2,
               legend(leftx, 840, "pck1   = p-notation for first equlibrium constant corrcted for ionic strength"));
    TW_CONTROL(label, Label3, legend(leftx, 1200, "pk1     =p-Notation for first equilibrium constant"));
    // The p-notation of a quantity is its negative decimal logarithm: a concentration of 0.001 mol
    // per litre has the p-notation 3.
    TW_CONTROL(label, Label4, legend(leftx, 1560, "pca     =p-Notation for calcium concentration"));
    TW_CONTROL(label, Label5, legend(leftx, 1920, "pks     =p-Notation for solubility product for calcium carbonate"));
    TW_CONTROL(label, Label6, legend(leftx, 2280, "pk2     =p-Notation for second equilibrium constant"));
    TW_CONTROL(label, Label7, legend(leftx, 2640, "pk1     =p-Notation for first equilibrium constant"));
    TW_CONTROL(label, Label8, legend(leftx, 3000, "ck1     =first equilibrium constant(mol/li)"));
    TW_CONTROL(label, Label9, legend(leftx, 3360, "ck2     =second equilibrium constant(mol/li)"));
    TW_CONTROL(label, Label10, legend(leftx, 3720, "cks      =Solubility product for calcium carbonate(mol/li)"));
    TW_CONTROL(label, Label11, legend(leftx, 4080, "HCO3-   =bicarbonate ion concentration(mol/li)"));
    TW_CONTROL(label, Label12, legend(leftx, 4440, "H2CO3*= carbonic acid concentration(mol/li)"));
    TW_CONTROL(label, Label13, legend(leftx, 4800, "CO3--    =carbonate ion concentration (mol/li)"));
    TW_CONTROL(label, Label14, legend(leftx, 5160, "a0        =ionisation factor of H2Co3*"));
    TW_CONTROL(label, Label15, legend(leftx, 5520, "a1        =ionisation factor of Hco3-"));
    TW_CONTROL(label, Label16, legend(leftx, 5880, "a2        =ionasation factor of Co3--"));
    TW_CONTROL(label, Label17, legend(leftx, 6240, "ct         =Total dissolved carbonate species(mol/li)"));
    TW_CONTROL(label, Label18,
               across(leftx, 6600, "pcks    =p-Notation for solubility product for calcium carbonate corrected for"
                                   " ionic strength"));

    // The right column.
    TW_CONTROL(label, Label19, legend(rightx, 480, "phs  =pH at saturation"));
    TW_CONTROL(label, Label20, legend(rightx, 840, "ch    =Hydrogen ion concentration(mol/li)"));
    TW_CONTROL(label, Label21, legend(rightx, 1200, "oh-   =Hydroxide ion concentration(mol/li)"));
    TW_CONTROL(label, Label22, legend(rightx, 1800, "pkw   =p-Notation for ionic product for water"));
    TW_CONTROL(label, Label23,
               legend(rightx, 2160, "pckw =p-Notation for ionic product for water corrected for ionic strength"));
    TW_CONTROL(label, Label24,
               legend(rightx, 2520, "ckw   =ionic product for water corrected for ionic strength(mol/li)"));
    TW_CONTROL(label, Label25, legend(rightx, 2880, "kw     =ionic product for water (mol/li)"));
    // printdata rounds these three coefficients to 5 decimals and writes them to the frame of the
    // equation in use.
    TW_CONTROL(label, Label26, legend(rightx, 3480, "land   =Activity coeficient for divalant ions"));
    TW_CONTROL(label, Label27, legend(rightx, 3840, "lanm  =Activity coeficient for monovalant ions"));
    TW_CONTROL(label, Label28, legend(rightx, 4200, "lant    =Activity coeficient for trivalant ions"));
    TW_CONTROL(label, Label29,
               legend(rightx, 4680, "I        =Ionic strength of the solution with respect to all solutes(mol/li)"));
    // printdata fills the box for A only when the Davies flag is set.
    TW_CONTROL(label, Label30, legend(rightx, 5040, "A       = a constant which varies slightly with temprature"));
    // clang-format on

protected:
    // A virtual call made while the base is under construction would not reach this override, so
    // the design can be asked for only after that.
    formdesign makeformdesign() const override
    {
        // The right column ends at 6240 + 5130 = 11370 of 11490, and the lowest line at 6600 + 255
        // = 6855 of 7140. A longer legend needs a larger client area, as the border is fixed.
        return {.caption = "Symbols definition",
                .clientwidth = 11490,
                .clientheight = 7140,
                .style = formdesign::border::fixedsingle,
                .minbutton = false,
                .maxbutton = false,
                .icon = "icon"};
    }

private:
    // The left column ends at 600 + 5535 = 6135, which leaves 105 before the right one starts.
    // Moving either edge means checking the widths in legend too.
    static constexpr double leftx = 600, rightx = 6240;

    // A legend line, 255 high in MS Sans Serif 8.25: 5535 wide in the left column, 5130 in the right.
    static design legend(double left, double top, const char* text)
    {
        // The width follows from an exact comparison with rightx, which works because the callers
        // pass the constant itself. Any other left edge gets the left column's width.
        return {.kind = ctlkind::label,
                .caption = text,
                .left = left,
                .top = top,
                .width = left == rightx ? 5130.0 : 5535.0,
                .height = 255,
                .font = sansserif};
    }
    // The last line of the left column has the right column free beside it and runs across the window.
    static design across(double left, double top, const char* text)
    {
        // Starting from legend keeps height and font the same; the line then ends at 600 + 10650 =
        // 11250, still inside the window.
        design d = legend(left, top, text);
        d.width = 10650;
        return d;
    }
};
