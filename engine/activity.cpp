// Molar conversion of a full ion analysis, ionic strength and activity coefficients.

#include "engine.h"

void engine::convertmolar()
{
    // mg/L over the molar mass in mg/mol.
    molca = checked(ca / 40080);
    molmg = checked(mg / 24305);
    molk = checked(k / 39098);
    molna = checked(na / 22990);
    molzn = checked(zn / 65390);
    molal = checked(al / 26982);
    molfe = checked(fe / 55845);
    molmn = checked(mn / 54938);
    molcl = checked(cl / 35453);
    molf = checked(f / 18998);
    molno3 = checked(no3 / 62004);
    molno2 = checked(no2 / 46005);
    molso4 = checked(so4 / 96061);
    molco3 = checked(co3mg * 50.45 / 3002700);
    molhco3 = checked(hco3mg / 61000);
}

void engine::calcactivity(ionicflags& ionic, activityflags& activity)
{
    startcalculation(); // new activity coefficients: no constant of an earlier step holds
    if (!ionic.islewis && !ionic.islang && !ionic.isrus)
        ionic.islang = true;

    if (ionic.islewis) {
        // 0.5 x sum of concentration times charge squared.
        I = checked(0.5 *
                    (molca * 4 + molmg * 4 + molk * 1 + molna * 1 + molzn * 4 + molal * 9 + molfe * 9 + molmn * 4 +
                     molcl * 1 + molf * 1 + molno3 * 1 + molno2 * 1 + molso4 * 4 + molco3 * 4 + molhco3 * 1));
    }
    if (ionic.islang)
        I = checked(2.5 * 1e-5 * tds);
    if (ionic.isrus)
        I = checked(1.6 * 1e-5 * ec100);

    if (!activity.isdavies && !activity.isdebye)
        activity.isdebye = true;

    if (activity.isdavies) {
        // 78.3 is the dielectric constant of water; A is about 0.51 at 25 degrees C.
        A = checked(1.82 * 1e6 * cpow(78.3 * tk, -1.5));
        const double term = checked(cdiv(csqrt(I), csqrt(I) + 1) - 0.2 * I);
        LanM = cpow10(-A * 1 * term);
        LanD = cpow10(4 * clog10(LanM));
        LanT = cpow10(9 * clog10(LanM));
    }
    if (activity.isdebye) {
        LanM = cpow10(-(0.5 * 1 * csqrt(I)));
        LanD = cpow10(-(0.5 * 4 * csqrt(I)));
        LanT = cpow10(-(0.5 * 9 * csqrt(I)));
    }
    if (activity.isedebye) {
        LanM = cpow10(cdiv(-(0.5 * 1 * csqrt(I)), 1.14 * csqrt(I) + 1));
        LanD = cpow10(cdiv(-(0.5 * 4 * csqrt(I)), 1.14 * csqrt(I) + 1));
        LanT = cpow10(cdiv(-(0.5 * 9 * csqrt(I)), 1.14 * csqrt(I) + 1));
    }
    if (activity.isgun) {
        LanM = cpow10(cdiv(-(0.5 * 1 * csqrt(I)), csqrt(I) + 1));
        LanD = cpow10(cdiv(-(0.5 * 4 * csqrt(I)), csqrt(I) + 1));
        LanT = cpow10(cdiv(-(0.5 * 9 * csqrt(I)), csqrt(I) + 1));
    }
}
