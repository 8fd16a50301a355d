// Equilibrium constants, the carbonate system, the saturation pH and the eight indices, and the
// measured-pH and sweep steps of a calculation.

#include "engine.h"

#include <stdexcept>

namespace {

// The van't Hoff factor for an enthalpy dh in cal/mol; 592.42405 = 1.987 x 298.15, the gas
// constant times the reference temperature, so the factor is exactly 1 at 25 degrees C.
double vanthoff(double dh, double tk)
{
    return cexp(cdiv(dh, tk * 592.42405) * (tk - 298.15));
}

// The fields of a group of constants that do not depend on the pH, in the order the formulas
// write them: the same list fills the kept values and gives them back.
template <double engine::*... field> struct fieldlist {
    using values = std::array<double, sizeof...(field)>;
    static values of(const engine& e) { return {e.*field...}; }
    static void give(engine& e, const values& v)
    {
        size_t j = 0;
        ((e.*field = v[j++]), ...);
    }
};
using temperaturefields = fieldlist<&engine::k1, &engine::k2, &engine::kw, &engine::ks, &engine::pk1, &engine::pk2,
                                    &engine::pkw, &engine::pks>;
using activityfields = fieldlist<&engine::ck1, &engine::ck2, &engine::ckw, &engine::cks, &engine::pck2, &engine::pckw,
                                 &engine::pcks, &engine::pca>;

// Gives the fields of a group the values kept by an earlier step of the calculation, or, at the
// first step, runs the group's formulas (which write the fields one by one, so a fault leaves the
// earlier ones written and keeps nothing) and keeps what they wrote.
template <class fields, class formulas>
void oncepercalculation(engine& e, std::optional<typename fields::values>& kept, formulas compute)
{
    if (kept) {
        fields::give(e, *kept);
    } else {
        compute();
        kept = fields::of(e);
    }
}

} // namespace

void engine::checkstep() const
{
    if (istep < 1 || istep > maxsteps)
        throw std::out_of_range("step index outside 1 to " + std::to_string(maxsteps));
}

void engine::startcalculation()
{
    calculation = {};
}

void engine::calcconstants()
{
    startcalculation();
    stepconstants();
}

void engine::stepconstants()
{
    checkstep();
    const int i = istep;
    molca = checked(ca / 40080);
    molmg = checked(mg / 24305);
    alkmol[i] = checked(alk / 100090);
    tk = checked(t + 273.15);

    // The temperature alone fixes the equilibrium constants.
    oncepercalculation<temperaturefields>(*this, calculation.temperature, [this] {
        k1 = checked(cpow10(-6.35) * vanthoff(1820, tk));
        k2 = checked(cpow10(-10.33) * vanthoff(3550, tk));
        kw = checked(cpow10(-14) * vanthoff(13360, tk));
        ks = checked(4.8 * cpow10(-9) * vanthoff(-2950, tk)); // negative enthalpy: less soluble when warm
        pk1 = -clog10(k1);
        pk2 = -clog10(k2);
        pkw = -clog10(kw);
        pks = -clog10(ks);
    });

    ch[i] = cpow10(-ph[i]);
    oh[i] = cdiv(kw, ch[i]);

    // The activity coefficients make them conditional; the calcium gives pCa.
    oncepercalculation<activityfields>(*this, calculation.activity, [this] {
        // ck2 divides by LanD once only: HCO3- and H+ are monovalent, CO3-- divalent.
        ck1 = cdiv(k1, LanM * LanM);
        ck2 = cdiv(k2, LanD);
        ckw = cdiv(kw, LanM * LanM);
        cks = cdiv(ks, LanD * LanD);
        pck2 = -clog10(ck2);
        pckw = -clog10(ckw);
        pcks = -clog10(cks);
        pca = -clog10(molca);
    });

    const double h = ch[i];
    a0[i] = cdiv(1, 1 + cdiv(ck1, h) + cdiv(ck1 * ck2, h * h));
    a1[i] = cdiv(1, 1 + cdiv(h, ck1) + cdiv(ck2, h));
    a2[i] = cdiv(1, 1 + cdiv(h, ck2) + cdiv(h * h, ck1 * ck2));
}

void engine::measuredcarbonate(int i)
{
    // Carbonate alkalinity over (bicarbonate + 2 carbonate) per mole of H2CO3* gives H2CO3*, and
    // a0 turns that into the total.
    const double h = ch[i];
    calk[i] = checked(2 * alkmol[i] - cdiv(ckw, h) + h);
    ctden[i] = checked(cdiv(2 * ck1 * ck2, h * h) + cdiv(ck1, h));
    ct = cdiv(calk[i], a0[i] * ctden[i]);
}

void engine::calcindices(const stepinputs& in)
{
    startcalculation();
    stepindices(in);
}

void engine::stepindices(const stepinputs& in)
{
    stepconstants();
    const int i = istep;
    const double h = ch[i];
    const bool measured = ph[i] == ph[0];

    if (measured)
        measuredcarbonate(i);
    // The species from the carbonate total; at the measured pH a full ion analysis gives the
    // bicarbonate and carbonate as entered, where they were.
    const bool entered = measured && in.islewis;
    h2co3[i] = checked(ct * a0[i]);
    hco3[i] = entered && !in.txthco3empty ? molhco3 : checked(ct * a1[i]);
    co3[i] = entered && !in.txtco3empty ? molco3 : checked(ct * a2[i]);
    if (!measured) {
        // A closed system: the carbonate total stays, the alkalinity follows the pH.
        const double withh = checked(0.5 * hco3[i] + co3[i] + 0.5 * oh[i] - 0.5 * h);
        alkmol[i] = withh < 0 ? checked(0.5 * hco3[i] + co3[i] + 0.5 * oh[i]) : withh;
    }

    alk2[i] = checked(2 * alkmol[i]);
    palk[i] = -clog10(alk2[i]);

    if (!calculation.lglanm)
        calculation.lglanm = clog10(LanM);
    phs[i] = checked(pck2 + pca - pcks + palk[i] + *calculation.lglanm);

    li[i] = checked(ph[i] - phs[i]);
    ri[i] = checked(2 * phs[i] - ph[i]);

    alkmg[i] = checked(alkmol[i] * 100.09 * 1000);
    alkeq[i] = checked(alkmg[i] / 50045);

    pheq[i] = checked(1.465 * clog10(alkmg[i]) + 4.54);
    psi[i] = checked(2 * phs[i] - pheq[i]);

    cahard = checked(ca * 50 / 20.04);

    co3half[i] = checked(co3[i] * 30 / 60);
    dfi[i] = cdiv(molca * co3half[i], cks);

    // Momentary excess: the calcium carbonate that would precipitate, the smaller root of
    // x^2 + b x + c = 0 with the equilibrium carbonate c3 taken from the alkalinity.
    mea = 1;
    const double c3 = cdiv((alkeq[i] + h - cdiv(ckw, h)) * ck2, h + 2 * ck2);
    meb[i] = checked(-molca - c3);
    mec[i] = checked(-cks + molca * c3);
    const double b = meb[i];
    const double c = mec[i];
    me[i] = checked(((-b - csqrt(checked(b * b - 4 * mea * c))) / 2) * mea);

    ai[i] = checked(clog10(checked(alkmg[i] * cahard)) + ph[i]);

    clmeq = checked(cl / 35.453);
    so4meq = checked(so4 / (96.061 / 2));
    hco3meq[i] = checked(hco3[i] * 61000 / 61);
    lr[i] = cdiv(so4meq + clmeq, hco3meq[i]);

    sl[i] = cdiv((molca * LanD) * (co3[i] * 30 / 50 * LanD), cks);

    if (onstepdone)
        onstepdone();
}

void engine::measuredstep(double measuredph, const stepinputs& in)
{
    checked(measuredph);
    istep = 1;
    ph[1] = measuredph;
    ph[0] = ph[1];
    calcindices(in);
    for (steparray* a : {&li, &ri, &dfi, &me, &sl, &ai, &psi, &lr, &a0, &a1, &a2, &co3, &oh, &ch, &phs, &h2co3, &hco3})
        (*a)[0] = (*a)[1];
}

void engine::sweeppoint(int16_t point, const stepinputs& in)
{
    istep = point;
    checkstep();
    ph[point] = initialph;
    stepindices(in);
    initialph = checked(incrementph + ph[point]);
}
