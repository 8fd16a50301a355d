// The anion-cation balance of a full ion analysis.

#include "engine.h"

void engine::carbonateatph(const std::string& phtext)
{
    istep = 1;
    ph[1] = strictvalue(phtext);
    calcconstants();
    measuredcarbonate(1);
}

accuracyverdict engine::accuracytest(const accuracyinputs& in)
{
    if (!in.islewis) {
        accuracyok = true;
        return accuracyverdict::none;
    }

    // mg/L over the equivalent weight in mg/meq.
    meqmg = mg / 12.15;
    meqca = ca / 20.1;
    meqal = al / (26.982 / 3);
    meqfe = fe / (55.845 / 3);
    meqmn = mn / (54.938 / 2);
    meqzn = zn / (65.39 / 2);
    meqso4 = so4 / (96.061 / 2);
    meqcl = cl / 35.453;
    meqf = f / 18.998;
    meqna = na / 22.99;
    meqno3 = no3 / 62.004;
    meqno2 = no2 / 46.005;
    meqk = k / 39.098;

    if (!in.txtco3empty) {
        meqco3 = co3mg / (60.0 / 2);
    } else {
        carbonateatph(in.phtext);
        co3[1] = checked(ct * a2[1]);
        meqco3 = checked(co3[1] * 60 * 1000 / (60.0 / 2));
    }
    if (!in.txthco3empty) {
        meqhco3 = hco3mg / 61;
    } else {
        carbonateatph(in.phtext);
        hco3[1] = checked(ct * a1[1]);
        meqhco3 = checked(hco3[1] * 61 * 1000 / 61);
    }

    sumca = checked(meqca + meqmg + meqal + meqfe + meqmn + meqzn + meqna + meqk);
    suman = checked(meqcl + meqso4 + meqf + meqno3 + meqno2 + meqco3 + meqhco3);
    diffpc = checked(cdiv(sumca - suman, suman + sumca) * 100);

    // The tolerance widens with the anion sum: an absolute 0.2 meq/L for dilute waters, then 2
    // and 5 percent. A sum on a shared bound is judged by the later range.
    accuracyverdict v = accuracyverdict::none;
    auto judge = [](bool ok) { return ok ? accuracyverdict::accepted : accuracyverdict::rejected; };
    if (0 <= suman && suman <= 3)
        v = judge(std::fabs(sumca - suman) <= 0.2);
    if (3 <= suman && suman <= 10)
        v = judge(-2 <= diffpc && diffpc <= 2);
    if (10 <= suman && suman <= 800)
        v = judge(-5 <= diffpc && diffpc <= 5);
    // A sum outside every range (negative entries, or a brine beyond 800 meq/L) cannot be
    // checked, so it does not pass on the verdict of an earlier reading.
    accuracyok = v == accuracyverdict::accepted;
    return v;
}
