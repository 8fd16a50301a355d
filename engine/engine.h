#pragma once
// The water chemistry engine: the state record, the step arrays and the routines that fill them.
//
// One `engine` object holds everything; the main window owns it and reads and writes its fields
// directly. Every field starts at 0 (false) and is only ever overwritten, never cleared.
//
// Faults. A routine that meets a formula real input breaks (division by zero, overflow, log of a
// value <= 0, square root of a negative) throws `calcfault` there. Every field written before
// that formula keeps its new value, the faulting field and everything after keep their old ones;
// no field is ever left holding an infinity or NaN. The engine catches nothing itself.
//
// Units: entered values in mg/L (alkalinity as CaCO3, conductivity in mS/m), temperature in
// degrees C, molar values in mol/L. log10 x means ln x / 2.30258509299405.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "calcfault.h"
#include "numtext.h"

// The longest pH sweep, in points; the Options dialog admits no more and the arrays end there.
constexpr int maxsteps = 140;

// One value per pH point: element 0 the measured pH, elements 1..maxsteps the sweep points (element 1
// is also the working element of the measured-pH pass).
using steparray = std::array<double, maxsteps + 1>;

// The ionic-strength equation: Lewis and Randall (full ion analysis), Langelier (dissolved
// solids), Russell (conductivity). The dialog sets exactly one; calcactivity sets islang when
// none is set.
struct ionicflags {
    bool islewis = false, islang = false, isrus = false;
};

// The activity-coefficient equation. calcactivity sets isdebye when neither isdavies nor isdebye
// is set, also when isedebye or isgun is the one chosen (that block then overwrites Debye-Huckel).
struct activityflags {
    bool isdavies = false, isdebye = false, isedebye = false, isgun = false;
};

// What a step needs from outside the engine: the Lewis and Randall carbonate rule of a measured
// pH step takes the entered bicarbonate or carbonate when its box is filled.
struct stepinputs {
    bool islewis = false;
    bool txthco3empty = true;
    bool txtco3empty = true;
};

// What the anion-cation balance needs from outside: the equation, the emptiness of the carbonate
// and bicarbonate boxes, and the pH box's text (read strictly when a species must be computed).
struct accuracyinputs {
    bool islewis = false;
    bool txtco3empty = true;
    bool txthco3empty = true;
    std::string phtext;
};

// The outcome of the balance. none: no balance was made (not Lewis and Randall) or no acceptance
// range holds the anion sum (accuracyok is then false); the window decides what to show.
enum class accuracyverdict { none, accepted, rejected };

class engine {
public:
    // Entered analysis (mg/L unless noted).
    double t = 0, tk = 0; // degrees C, and t + 273.15 in K
    double alk = 0;       // mg/L as CaCO3
    double ca = 0, tds = 0;
    double ec = 0, ec100 = 0; // mS/m, and ec x 100 for the Russell equation
    double so4 = 0, cl = 0, mg = 0, k = 0, na = 0, zn = 0, al = 0, fe = 0, mn = 0, f = 0, no3 = 0, no2 = 0;
    double co3mg = 0, hco3mg = 0;
    // Molar values (mol/L).
    double molca = 0, molmg = 0, molk = 0, molna = 0, molzn = 0, molal = 0, molfe = 0, molmn = 0, molcl = 0, molf = 0,
           molno3 = 0, molno2 = 0, molso4 = 0, molco3 = 0, molhco3 = 0;
    double cahard = 0; // calcium hardness, mg/L as CaCO3
    // Ionic strength (mol/L), Davies constant and activity coefficients of mono-, di- and
    // trivalent ions.
    double I = 0, A = 0, LanM = 0, LanD = 0, LanT = 0;
    // Equilibrium constants at tk, their -log10, the conditional (activity-corrected) constants
    // and their -log10, and -log10 molca.
    double k1 = 0, k2 = 0, kw = 0, ks = 0;
    double pk1 = 0, pk2 = 0, pkw = 0, pks = 0;
    double ck1 = 0, ck2 = 0, ckw = 0, cks = 0;
    double pck2 = 0, pckw = 0, pcks = 0, pca = 0;
    // Anion-cation balance (meq/L, percent).
    double meqca = 0, meqmg = 0, meqal = 0, meqfe = 0, meqmn = 0, meqzn = 0, meqna = 0, meqk = 0, meqcl = 0, meqso4 = 0,
           meqf = 0, meqno3 = 0, meqno2 = 0, meqco3 = 0, meqhco3 = 0;
    double sumca = 0, suman = 0, diffpc = 0;
    bool accuracyok = false;

    // Step arrays.
    steparray ph{}, ch{}, oh{}, a0{}, a1{}, a2{}, h2co3{}, hco3{}, co3{}, phs{};
    steparray li{}, ri{}, psi{}, dfi{}, me{}, ai{}, lr{}, sl{};
    steparray alkmol{}, calk{}, ctden{}, co3half{}, alkmg{}, alkeq{}, alk2{}, palk{}, pheq{}, meb{}, mec{}, hco3meq{};

    // Scalars.
    double ct = 0;        // total dissolved carbonate (mol/L), fixed by a measured-pH step
    int16_t istep = 0;    // the step being computed
    double initialph = 0; // pH of the next sweep point
    double incrementph = 0;
    double stepnum = 0;
    double mea = 0;               // coefficient a of the momentary-excess quadratic (always 1)
    double clmeq = 0, so4meq = 0; // meq/L for the Larson-Skold ratio

    // Called at the end of every completed step of calcindices (measured pH and each sweep point),
    // never for a step that faulted. The main window sets it to enable its result commands.
    std::function<void()> onstepdone;

    // Equilibrium constants and carbonate fractions for element i = istep at pH ph[i].
    // Reads ca, mg, alk, t, LanM, LanD, istep, ph[i]. Writes, in this order: molca = ca/40080,
    // molmg = mg/24305, alkmol[i] = alk/100090, tk = t + 273.15; with the van't Hoff factor
    // f(dH) = exp(dH / (tk x 592.42405) x (tk - 298.15)): k1 = 10^-6.35 f(1820),
    // k2 = 10^-10.33 f(3550), kw = 10^-14 f(13360), ks = 4.8e-9 f(-2950); pk1..pks;
    // ch[i] = 10^-ph[i], oh[i] = kw/ch[i]; ck1 = k1/LanM^2, ck2 = k2/LanD, ckw = kw/LanM^2,
    // cks = ks/LanD^2; pck2, pckw, pcks, pca = -log10 molca; a0[i], a1[i], a2[i].
    // Faults: ca <= 0 at pca; tk = 0 at k1; LanM or LanD = 0 at ck1 or ck2; overflow.
    // Throws std::out_of_range, touching nothing, when istep is outside 1..maxsteps.
    // Once per calculation: k1 .. pks depend only on t, ck1 .. pcks and pca also on LanM, LanD
    // and ca, and none on the pH. The first step of a calculation computes them by the formulas
    // above, in that order, and its later steps (the sweep points) write the same fields, in the
    // same order, with the values it computed; a group that a fault cut short is computed again.
    // ch, oh, a0, a1, a2 and alkmol follow the pH at every step. A calculation starts with a call
    // of calcconstants, calcindices or measuredstep, and with calcactivity, which writes the
    // activity coefficients; sweeppoint continues it, so t, ca, LanM and LanD stay as they are
    // between a measuredstep and its sweep points (like ct, the constants belong to it).
    void calcconstants();

    // One step at element i = istep: calcconstants, then the carbonate species, saturation pH
    // and the eight indices, then onstepdone. The step is a measured-pH step when ph[i] == ph[0]
    // exactly: it fixes ct from the alkalinity (and, with islewis, takes the entered bicarbonate
    // and carbonate whose boxes are filled); otherwise it is a sweep point of a closed system:
    // ct is kept and alkmol[i] = 0.5 hco3 + co3 + 0.5 oh - 0.5 h, the hydrogen term dropped when
    // that is negative. Faults: as calcconstants; alkalinity 0 at palk; a bicarbonate of 0 at lr.
    // Throws std::out_of_range, touching nothing, when istep is outside 1..maxsteps. Starts a
    // calculation (see calcconstants); log10 LanM in the saturation pH is also computed once
    // per calculation.
    void calcindices(const stepinputs& in);

    // The molar values of a full ion analysis from the mg/L fields: each divided by its molar
    // mass in mg/mol (calcium 40080 ... bicarbonate 61000), carbonate as co3mg x 50.45 / 3002700.
    // Fault: overflow only.
    void convertmolar();

    // Ionic strength and activity coefficients. Writes the default equations back into the
    // flags (islang when no ionic equation is set; isdebye when neither isdavies nor isdebye is
    // set), then I by every ionic equation set (Lewis and Randall 0.5 x sum c z^2 over the molar
    // values; Langelier 2.5e-5 x tds; Russell 1.6e-5 x ec100), then LanM, LanD, LanT by every
    // activity equation set, in the order Davies (which also writes A from tk), Debye-Huckel,
    // extended Debye-Huckel, Guntelberg; the last one wins. The next step starts a calculation.
    // Faults: I < 0 at the first square root; tk = 0 at A (Davies); overflow.
    void calcactivity(ionicflags& ionic, activityflags& activity);

    // The anion-cation balance of a Lewis and Randall analysis. Without islewis it only sets
    // accuracyok = true and returns none. Otherwise it writes the meq/L of every ion (carbonate
    // and bicarbonate computed at the strict pH of phtext when their box is empty, which also
    // writes istep = 1, element 1 of ph, ch, oh, a0, a1, a2, alkmol, calk, ctden and co3 or
    // hco3, the constants and ct), sumca, suman and diffpc, and judges suman by the ranges
    // 0..3 (|sumca - suman| <= 0.2), 3..10 (|diffpc| <= 2) and 10..800 (|diffpc| <= 5), bounds
    // inclusive, a later range replacing an earlier verdict. accuracyok is true only when
    // accepted: an anion sum in no range (below 0, above 800) gives none and accuracyok false.
    // The caller applies the window effects of accepted and rejected; none has no effects.
    // Faults: typemismatch when phtext must be read and is not a number; calcium 0 with an
    // empty carbonate or bicarbonate box (at pca); sumca + suman = 0 (at diffpc).
    accuracyverdict accuracytest(const accuracyinputs& in);

    // The measured-pH step, which starts a calculation: istep = 1, ph[1] = ph[0] = measuredph,
    // calcindices, then element 1 is copied to element 0 in li, ri, dfi, me, sl, ai, psi, lr, a0,
    // a1, a2, co3, oh, ch, phs, h2co3, hco3 (the working arrays are not copied). Faults as
    // calcindices; on a fault nothing is copied. A measuredph that is not finite is an overflow
    // fault before anything is written.
    void measuredstep(double measuredph, const stepinputs& in);

    // One sweep point: istep = point, ph[point] = initialph, calcindices continuing the
    // calculation of the last measuredstep (with its ct and its constants),
    // initialph = incrementph + ph[point]. The caller sets initialph, incrementph and stepnum,
    // runs point = 1..n after measuredstep, and afterwards istep holds the last point computed.
    // Faults as calcindices. A point outside 1..maxsteps is the caller's error: std::out_of_range after
    // writing istep and before touching any array.
    void sweeppoint(int16_t point, const stepinputs& in);

private:
    void checkstep() const;
    void startcalculation();
    void stepconstants();                   // calcconstants within the calculation under way
    void stepindices(const stepinputs& in); // calcindices within the calculation under way
    void measuredcarbonate(int i);          // calk, ctden and ct at element i
    void carbonateatph(const std::string& phtext);

    // What the steps of the calculation under way share, each group kept by the first step that
    // computed the whole of it without a fault: the fields of the temperature constants (k1 ..
    // pks) and of the conditional ones with pCa (ck1 .. pcks, pca), in the order they are
    // written, and log10 LanM for the saturation pH.
    struct calculationconstants {
        std::optional<std::array<double, 8>> temperature, activity;
        std::optional<double> lglanm;
    };
    calculationconstants calculation;
};
