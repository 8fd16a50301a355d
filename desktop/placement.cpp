/*
 * Converts each position and size back to twips by itself, so a window that only moved keeps its
 * given size exactly.
 */
#include "placement.h"

#include "controlview.h"

twipsrect readback(const twipsrect& given, const QRect& at, double tppx, double tppy)
{
    const auto keep = [](double twips, int pixels, double tpp) {
        return px(twips, tpp) == pixels ? twips : pixels * tpp;
    };
    return {keep(given.left, at.x(), tppx), keep(given.top, at.y(), tppy), keep(given.width, at.width(), tppx),
            keep(given.height, at.height(), tppy)};
}
