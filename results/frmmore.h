/*
 * Declares a form of label and box rows grouped in five frames, with one button that shows another
 * form. framerow, labelrow and boxrow build the designs from a position, a size and an enabled
 * flag, and each box row also takes its tab number. A row is tied to its frame by the container
 * string, which has to match the frame's control name; its position counts from that frame's
 * corner. Nothing here computes or fills a value.
 */
#pragma once
// The equilibrium-data window: the equilibrium constants, carbonate species, hydrogen and water
// chemistry, ionic strength and activity coefficients of the last calculation at the measured pH.
// Each value is a label and a box to its right. "Symbols &Definition" opens the symbol legend.

#include "designrows.h"
#include "forms.h"

class frmsymbols;

class frmmore : public form {
public:
    // "Symbols &Definition" shows `symbols`.
    frmmore(windows& sys, frmsymbols& symbols);
    // Held by reference and not owned, so the legend window has to outlive this one.
    frmsymbols& symbols;

    // The design, in table order. Labels end 60 twips before their boxes; the boxes are empty and
    // editable, tab order 0 to 30 from the top of each column, column by column.

    // clang-format off
    // Carbonate chemistry: the constants and p-values left, the species and their ionisation right.
    TW_CONTROL(frame, frmcarbonate, framerow("Carbonate chemistry :", 120, 120, 4695, 3615, true));
    // Rows are 360 twips apart and boxes 285 high, leaving a gap of 75. Eight rows from 480 put
    // the last at 3000; its box ends at 3285, inside the frame's height of 3615.
    TW_CONTROL(label, lblpk1, labelrow("frmcarbonate", "pk1   =", 240, 480, 540, 255, true));
    TW_CONTROL(textbox, txtpk1, boxrow("frmcarbonate", 840, 480, 1335, 285, 0, true));
    TW_CONTROL(label, lblpk2, labelrow("frmcarbonate", "pk2   =", 240, 840, 540, 255, true));
    TW_CONTROL(textbox, txtpk2, boxrow("frmcarbonate", 840, 840, 1335, 285, 1, true));
    TW_CONTROL(label, lblpks, labelrow("frmcarbonate", "pks   =", 240, 1200, 540, 255, true));
    TW_CONTROL(textbox, txtpks, boxrow("frmcarbonate", 840, 1200, 1335, 285, 2, true));
    TW_CONTROL(label, lblpcks, labelrow("frmcarbonate", "pcks =", 240, 1560, 540, 255, true));
    TW_CONTROL(textbox, txtpcks, boxrow("frmcarbonate", 840, 1560, 1335, 285, 3, true));
    TW_CONTROL(label, lblpck2, labelrow("frmcarbonate", "pck2 =", 240, 1920, 540, 255, true));
    TW_CONTROL(textbox, txtpck2, boxrow("frmcarbonate", 840, 1920, 1335, 285, 4, true));
    TW_CONTROL(label, lbla0, labelrow("frmcarbonate", "a0     =", 240, 2280, 540, 255, true));
    TW_CONTROL(textbox, txta0, boxrow("frmcarbonate", 840, 2280, 1335, 285, 5, true));
    TW_CONTROL(label, lbla1, labelrow("frmcarbonate", "a1     =", 240, 2640, 540, 255, true));
    TW_CONTROL(textbox, txta1, boxrow("frmcarbonate", 840, 2640, 1335, 285, 6, true));
    TW_CONTROL(label, lblct, labelrow("frmcarbonate", "ct      =", 240, 3000, 540, 255, true));
    TW_CONTROL(textbox, txtct, boxrow("frmcarbonate", 840, 3000, 1335, 285, 7, true));
    // The right column has wider labels, 660 against 540, so its boxes start at 2400 + 660 + 60 =
    // 3120 and end at 4455, within the frame's 4695. Its tab numbers go on from 8.
    TW_CONTROL(label, lblck1, labelrow("frmcarbonate", "ck1      =", 2400, 480, 660, 255, true));
    TW_CONTROL(textbox, txtck1, boxrow("frmcarbonate", 3120, 480, 1335, 285, 8, true));
    TW_CONTROL(label, lblck2, labelrow("frmcarbonate", "ck2      =", 2400, 840, 660, 255, true));
    TW_CONTROL(textbox, txtck2, boxrow("frmcarbonate", 3120, 840, 1335, 285, 9, true));
    TW_CONTROL(label, lblcks, labelrow("frmcarbonate", "cks      =", 2400, 1200, 660, 255, true));
    TW_CONTROL(textbox, txtcks, boxrow("frmcarbonate", 3120, 1200, 1335, 285, 10, true));
    TW_CONTROL(label, lblh2co3, labelrow("frmcarbonate", "H2co3*=", 2400, 1560, 660, 255, true));
    TW_CONTROL(textbox, txth2co3, boxrow("frmcarbonate", 3120, 1560, 1335, 285, 11, true));
    TW_CONTROL(label, lblhco3, labelrow("frmcarbonate", "hco3-   =", 2400, 1920, 660, 255, true));
    TW_CONTROL(textbox, txthco3, boxrow("frmcarbonate", 3120, 1920, 1335, 285, 12, true));
    TW_CONTROL(label, lblco3, labelrow("frmcarbonate", "co3=    =", 2400, 2280, 660, 255, true));
    TW_CONTROL(textbox, txtco3, boxrow("frmcarbonate", 3120, 2280, 1335, 285, 13, true));
    TW_CONTROL(label, lbla2, labelrow("frmcarbonate", "a2        =", 2400, 2640, 660, 255, true));
    TW_CONTROL(textbox, txta2, boxrow("frmcarbonate", 3120, 2640, 1335, 285, 14, true));
    TW_CONTROL(label, lblpca, labelrow("frmcarbonate", "pca      =", 2400, 3000, 660, 255, true));
    TW_CONTROL(textbox, txtpca, boxrow("frmcarbonate", 3120, 3000, 1335, 285, 15, true));

    // Water chemistry and the ionic strength.
    TW_CONTROL(frame, frmwater, framerow("Water chemistry :", 120, 3840, 4695, 1575, true));
    TW_CONTROL(label, lblpkw, labelrow("frmwater", "pkw  =", 240, 360, 540, 255, true));
    TW_CONTROL(textbox, txtpkw, boxrow("frmwater", 840, 360, 1335, 285, 16, true));
    TW_CONTROL(label, lblkw, labelrow("frmwater", "kw    =", 240, 720, 540, 255, true));
    TW_CONTROL(textbox, txtkw, boxrow("frmwater", 840, 720, 1335, 285, 17, true));
    TW_CONTROL(label, lbli, labelrow("frmwater", "I     =", 240, 1080, 540, 255, true));
    TW_CONTROL(textbox, txti, boxrow("frmwater", 840, 1080, 1335, 285, 18, true));
    // Here the right column's labels are 540 wide, so the boxes start at 3000, not at 3120 as in
    // the carbonate frame. A row added to the left column would shift the tab numbers from this
    // one's 19 onwards.
    TW_CONTROL(label, lblpckw, labelrow("frmwater", "pckw =", 2400, 360, 540, 255, true));
    TW_CONTROL(textbox, txtpckw, boxrow("frmwater", 3000, 360, 1335, 285, 19, true));
    TW_CONTROL(label, lblckw, labelrow("frmwater", "ckw   =", 2400, 720, 540, 255, true));
    TW_CONTROL(textbox, txtckw, boxrow("frmwater", 3000, 720, 1335, 285, 20, true));

    // Hydrogen chemistry.
    TW_CONTROL(frame, frmhydrogen, framerow("Hydrogen chemistry :", 4920, 120, 2655, 1575, true));
    // The narrower frame has room for one column; the rows start 480 from its left edge and the
    // boxes end at 2415 of 2655.
    TW_CONTROL(label, lbloh, labelrow("frmhydrogen", "oh-   =", 480, 360, 540, 255, true));
    TW_CONTROL(textbox, txtoh, boxrow("frmhydrogen", 1080, 360, 1335, 285, 21, true));
    TW_CONTROL(label, lblch, labelrow("frmhydrogen", "ch    =", 480, 720, 540, 255, true));
    TW_CONTROL(textbox, txtch, boxrow("frmhydrogen", 1080, 720, 1335, 285, 22, true));
    TW_CONTROL(label, lblphs, labelrow("frmhydrogen", "phs  =", 480, 1080, 540, 255, true));
    TW_CONTROL(textbox, txtphs, boxrow("frmhydrogen", 1080, 1080, 1335, 285, 23, true));

    // The two activity-coefficient frames start disabled with their contents; the calculation's
    // equation decides which one is enabled and filled.
    TW_CONTROL(frame, fradavies, framerow("Davies variables :", 4920, 1680, 2655, 2055, false));
    // Each label and box carries its own false besides the frame's, so a row added here needs it
    // too to start disabled with the others.
    TW_CONTROL(label, lbla, labelrow("fradavies", "A    =", 480, 360, 660, 255, false));
    TW_CONTROL(textbox, txta, boxrow("fradavies", 1200, 360, 975, 285, 24, false));
    // LanM, LanD and LanT appear in both disabled frames; the last letter of the control names
    // tells them apart, d here and h in fradebye.
    TW_CONTROL(label, lbllanmd, labelrow("fradavies", "LanM  =", 480, 720, 660, 255, false));
    TW_CONTROL(textbox, txtlanmd, boxrow("fradavies", 1200, 720, 975, 285, 25, false));
    TW_CONTROL(label, lbllandd, labelrow("fradavies", "LanD  =", 480, 1080, 660, 255, false));
    TW_CONTROL(textbox, txtlandd, boxrow("fradavies", 1200, 1080, 975, 285, 26, false));
    TW_CONTROL(label, lbllantd, labelrow("fradavies", "LanT  =", 480, 1440, 660, 255, false));
    TW_CONTROL(textbox, txtlantd, boxrow("fradavies", 1200, 1440, 975, 285, 27, false));

    // With no A row, three rows against four, this frame is 480 twips shorter than fradavies. It
    // shares top 3840 and height 1575 with frmwater, so both end at 5415.
    TW_CONTROL(frame, fradebye, framerow("Debye - Huckel  variables :", 4920, 3840, 2655, 1575, false));
    TW_CONTROL(label, lbllanmh, labelrow("fradebye", "LanM  =", 480, 360, 660, 255, false));
    TW_CONTROL(textbox, txtlanmh, boxrow("fradebye", 1200, 360, 975, 285, 28, false));
    TW_CONTROL(label, lbllandh, labelrow("fradebye", "LanD  =", 480, 720, 660, 255, false));
    TW_CONTROL(textbox, txtlandh, boxrow("fradebye", 1200, 720, 975, 285, 29, false));
    TW_CONTROL(label, lbllanth, labelrow("fradebye", "LanT  =", 480, 1080, 660, 255, false));
    TW_CONTROL(textbox, txtlanth, boxrow("fradebye", 1200, 1080, 975, 285, 30, false));

    // The right edge, 6000 + 1575 = 7575, lines up with the frames above. The ampersand makes D
    // the access key, and tab number 31 follows the last box's 30.
    TW_CONTROL(button, cmddiscript, {.caption = "Symbols &Definition", .left = 6000, .top = 5520, .width = 1575,
                                     .height = 300, .tab = 31});
    // clang-format on

    // The window's handlers, wired in the constructor.
    void cmddiscript_Click();

protected:
    // The client area leaves 120 twips right of the frames, 7695 - 7575, the same as their left
    // margin, and 105 below the button. A wider right-hand frame needs a larger clientwidth to
    // keep that margin.
    formdesign makeformdesign() const override
    {
        return {.caption = "Equilibrium chemical data",
                .clientwidth = 7695,
                .clientheight = 5925,
                .style = formdesign::border::sizable,
                .minbutton = true,
                .maxbutton = false,
                .icon = "icon"};
    }
};
