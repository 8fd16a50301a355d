#pragma once
// Where one printed copy of the chart lands on the page.
//
// Every value is single precision in the printer's scale unit (centimetres): the picture box's
// client size sw x sh and the printable area pw x ph with its top-left corner (pl, pt). Each
// formula is worked in double precision (its factors 1.1 and 1.2 and the offset 2.5 are doubles)
// and rounded to single precision where its result is stored.
//
// Normal (fit false): the picture enlarged by one tenth and centred,
//   w = sw * 1.1, h = sh * 1.1, x = (pw - w) / 2, y = (ph - h) / 2;
// a picture larger than the page gets a negative x or y.
// Fit to printer (fit true): ratio = sh / sw, w = pw / 1.2, h = ph / 1.2; then
//   when single(h / w) > ratio: h = w * ratio / 1.2, x = pl + 2.5, y = (ph - h) / 2;
//   otherwise:                  w = h / ratio / 1.1, x = (pw - w) / 2, y = pt + 3.
// Neither case keeps the picture's proportions exactly (ratio / 1.2 and ratio * 1.1).
//
// Faults: calcfault divisionbyzero for a zero divisor (a picture box of zero width, a zero-width
// page, a zero ratio where it divides); calcfault overflow for a result beyond single precision.

struct printrect {
    float x = 0, y = 0, w = 0, h = 0;
};

printrect printplace(float sw, float sh, float pw, float ph, float pl, float pt, bool fit);

// x rounded to single precision. Fault: calcfault overflow when it is not a finite single.
float single(double x);

// Twips in one centimetre: 1440 to the inch, 2.54 cm to the inch.
constexpr double twipspercm = 1440.0 / 2.54;
