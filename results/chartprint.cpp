/*
 * Computes the printed chart's rectangle, narrowing each stored result through single() so that
 * later steps use the rounded value.
 */
#include "chartprint.h"

#include <cmath>

#include "calcfault.h"

float single(double x)
{
    const float f = static_cast<float>(checked(x));
    // A finite double such as 1e39 still exceeds single range, hence this second test.
    if (!std::isfinite(f))
        throw calcfault(calcfault::kind::overflow);
    return f;
}

printrect printplace(float sw, float sh, float pw, float ph, float pl, float pt, bool fit)
{
    printrect r;
    if (!fit) {
        r.w = single(sw * 1.1);
        r.h = single(sh * 1.1);
        r.x = single((double{pw} - r.w) / 2.0);
        r.y = single((double{ph} - r.h) / 2.0);
        return r;
    }
    const float ratio = single(cdiv(sh, sw));
    r.w = single(cdiv(pw, 1.2));
    r.h = single(cdiv(ph, 1.2));
    // With sw 10, sh 5, pw 12, ph 24: 20 / 10 exceeds 0.5, so h becomes 4.17 and y 9.92.
    if (single(cdiv(r.h, r.w)) > ratio) {
        r.h = single(cdiv(r.w * static_cast<double>(ratio), 1.2));
        r.x = single(pl + 2.5);
        r.y = single((double{ph} - r.h) / 2.0);
    } else {
        r.w = single(cdiv(cdiv(r.h, ratio), 1.1));
        r.x = single((double{pw} - r.w) / 2.0);
        r.y = single(pt + 3.0);
    }
    return r;
}
