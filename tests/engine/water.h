#pragma once
// Analyses shared by the engine tests.

#include "engine.h"

// A Langelier analysis (dissolved solids 500 mg/L, alkalinity 100 mg/L as CaCO3, calcium
// 40 mg/L, chloride 50 and sulphate 80 mg/L) read at temperature t with the Debye-Huckel
// coefficients, as Read Data leaves it.
inline engine langelierwater(double t = 25)
{
    engine eng;
    eng.t = t;
    eng.tk = eng.t + 273.15;
    eng.alk = 100;
    eng.ca = 40;
    eng.tds = 500;
    eng.cl = 50;
    eng.so4 = 80;
    ionicflags ionic;
    ionic.islang = true;
    activityflags activity;
    eng.calcactivity(ionic, activity);
    return eng;
}

// Relative closeness for values checked against digits worked out independently.
inline constexpr double reltol = 1e-9;
