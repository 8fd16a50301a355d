#include "frmmore.h"

#include "designrows.h"
#include "tidewell.h"

using namespace designrows;

frmmore::frmmore(tidewell& a) : form(a.sys, "frmmore"), app(a)
{
    on("cmddiscript", "click", [this] { cmddiscript_Click(); });
}

formdesign frmmore::makeformdesign() const
{
    return {.caption = "Equilibrium chemical data", .clientwidth = 7695, .clientheight = 5925,
            .style = formdesign::border::sizable, .minbutton = true, .maxbutton = false, .icon = "icon"};
}

std::vector<design> frmmore::makedesign() const
{
    // Labels end 60 twips before their boxes. The two activity-coefficient frames start disabled
    // with their contents; the calculation's equation decides which one is enabled and filled.
    return {
        framerow("frmcarbonate", "Carbonate chemistry :", 120, 120, 4695, 3615, true),
        labelrow("lblpk1", "frmcarbonate", "pk1   =", 240, 480, 540, 255, true),
        boxrow("txtpk1", "frmcarbonate", 840, 480, 1335, 285, 0, true),
        labelrow("lblpk2", "frmcarbonate", "pk2   =", 240, 840, 540, 255, true),
        boxrow("txtpk2", "frmcarbonate", 840, 840, 1335, 285, 1, true),
        labelrow("lblpks", "frmcarbonate", "pks   =", 240, 1200, 540, 255, true),
        boxrow("txtpks", "frmcarbonate", 840, 1200, 1335, 285, 2, true),
        labelrow("lblpcks", "frmcarbonate", "pcks =", 240, 1560, 540, 255, true),
        boxrow("txtpcks", "frmcarbonate", 840, 1560, 1335, 285, 3, true),
        labelrow("lblpck2", "frmcarbonate", "pck2 =", 240, 1920, 540, 255, true),
        boxrow("txtpck2", "frmcarbonate", 840, 1920, 1335, 285, 4, true),
        labelrow("lbla0", "frmcarbonate", "a0     =", 240, 2280, 540, 255, true),
        boxrow("txta0", "frmcarbonate", 840, 2280, 1335, 285, 5, true),
        labelrow("lbla1", "frmcarbonate", "a1     =", 240, 2640, 540, 255, true),
        boxrow("txta1", "frmcarbonate", 840, 2640, 1335, 285, 6, true),
        labelrow("lblct", "frmcarbonate", "ct      =", 240, 3000, 540, 255, true),
        boxrow("txtct", "frmcarbonate", 840, 3000, 1335, 285, 7, true),
        labelrow("lblck1", "frmcarbonate", "ck1      =", 2400, 480, 660, 255, true),
        boxrow("txtck1", "frmcarbonate", 3120, 480, 1335, 285, 8, true),
        labelrow("lblck2", "frmcarbonate", "ck2      =", 2400, 840, 660, 255, true),
        boxrow("txtck2", "frmcarbonate", 3120, 840, 1335, 285, 9, true),
        labelrow("lblcks", "frmcarbonate", "cks      =", 2400, 1200, 660, 255, true),
        boxrow("txtcks", "frmcarbonate", 3120, 1200, 1335, 285, 10, true),
        labelrow("lblh2co3", "frmcarbonate", "H2co3*=", 2400, 1560, 660, 255, true),
        boxrow("txth2co3", "frmcarbonate", 3120, 1560, 1335, 285, 11, true),
        labelrow("lblhco3", "frmcarbonate", "hco3-   =", 2400, 1920, 660, 255, true),
        boxrow("txthco3", "frmcarbonate", 3120, 1920, 1335, 285, 12, true),
        labelrow("lblco3", "frmcarbonate", "co3=    =", 2400, 2280, 660, 255, true),
        boxrow("txtco3", "frmcarbonate", 3120, 2280, 1335, 285, 13, true),
        labelrow("lbla2", "frmcarbonate", "a2        =", 2400, 2640, 660, 255, true),
        boxrow("txta2", "frmcarbonate", 3120, 2640, 1335, 285, 14, true),
        labelrow("lblpca", "frmcarbonate", "pca      =", 2400, 3000, 660, 255, true),
        boxrow("txtpca", "frmcarbonate", 3120, 3000, 1335, 285, 15, true),
        framerow("frmwater", "Water chemistry :", 120, 3840, 4695, 1575, true),
        labelrow("lblpkw", "frmwater", "pkw  =", 240, 360, 540, 255, true),
        boxrow("txtpkw", "frmwater", 840, 360, 1335, 285, 16, true),
        labelrow("lblkw", "frmwater", "kw    =", 240, 720, 540, 255, true),
        boxrow("txtkw", "frmwater", 840, 720, 1335, 285, 17, true),
        labelrow("lbli", "frmwater", "I     =", 240, 1080, 540, 255, true),
        boxrow("txti", "frmwater", 840, 1080, 1335, 285, 18, true),
        labelrow("lblpckw", "frmwater", "pckw =", 2400, 360, 540, 255, true),
        boxrow("txtpckw", "frmwater", 3000, 360, 1335, 285, 19, true),
        labelrow("lblckw", "frmwater", "ckw   =", 2400, 720, 540, 255, true),
        boxrow("txtckw", "frmwater", 3000, 720, 1335, 285, 20, true),
        framerow("frmhydrogen", "Hydrogen chemistry :", 4920, 120, 2655, 1575, true),
        labelrow("lbloh", "frmhydrogen", "oh-   =", 480, 360, 540, 255, true),
        boxrow("txtoh", "frmhydrogen", 1080, 360, 1335, 285, 21, true),
        labelrow("lblch", "frmhydrogen", "ch    =", 480, 720, 540, 255, true),
        boxrow("txtch", "frmhydrogen", 1080, 720, 1335, 285, 22, true),
        labelrow("lblphs", "frmhydrogen", "phs  =", 480, 1080, 540, 255, true),
        boxrow("txtphs", "frmhydrogen", 1080, 1080, 1335, 285, 23, true),
        framerow("fradavies", "Davies variables :", 4920, 1680, 2655, 2055, false),
        labelrow("lbla", "fradavies", "A    =", 480, 360, 660, 255, false),
        boxrow("txta", "fradavies", 1200, 360, 975, 285, 24, false),
        labelrow("lbllanmd", "fradavies", "LanM  =", 480, 720, 660, 255, false),
        boxrow("txtlanmd", "fradavies", 1200, 720, 975, 285, 25, false),
        labelrow("lbllandd", "fradavies", "LanD  =", 480, 1080, 660, 255, false),
        boxrow("txtlandd", "fradavies", 1200, 1080, 975, 285, 26, false),
        labelrow("lbllantd", "fradavies", "LanT  =", 480, 1440, 660, 255, false),
        boxrow("txtlantd", "fradavies", 1200, 1440, 975, 285, 27, false),
        framerow("fradebye", "Debye - Huckel  variables :", 4920, 3840, 2655, 1575, false),
        labelrow("lbllanmh", "fradebye", "LanM  =", 480, 360, 660, 255, false),
        boxrow("txtlanmh", "fradebye", 1200, 360, 975, 285, 28, false),
        labelrow("lbllandh", "fradebye", "LanD  =", 480, 720, 660, 255, false),
        boxrow("txtlandh", "fradebye", 1200, 720, 975, 285, 29, false),
        labelrow("lbllanth", "fradebye", "LanT  =", 480, 1080, 660, 255, false),
        boxrow("txtlanth", "fradebye", 1200, 1080, 975, 285, 30, false),
        {.name = "cmddiscript", .kind = ctlkind::button, .caption = "Symbols &Definition", .left = 6000,
         .top = 5520, .width = 1575, .height = 300, .tab = 31},
    };
}

void frmmore::cmddiscript_Click()
{
    if (iscompact(svc().screen())) {
        app.symbols.settop(255);
        app.symbols.setleft(120);
    }
    app.symbols.show();
}
