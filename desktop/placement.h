#pragma once
// Where a window stands, in twips, as the model reads it back from the pixels the platform
// reports.
#include <QRect>

struct twipsrect {
    double left = 0, top = 0, width = 0, height = 0;
};

// The outer geometry in twips of a window whose outer rectangle stands at `at` (pixels), given the
// twips the program last gave it: each value the program gave stays as it gave it while the
// window stands where that value puts it (8500 twips stand at 567 pixels, which would read back as
// 8505); any other value is where the window stands, in twips. It is measured against what the
// program gave, not against what was read back last, so a report that caught the window on its way
// (while a window manager framed it, say) is undone by the next one that finds it in its place.
twipsrect readback(const twipsrect& given, const QRect& at, double tppx, double tppy);
