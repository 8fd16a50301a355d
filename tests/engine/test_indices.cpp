/*
 * Checks how the engine calculates one measured pH and then a sweep of pH values. measuredstep
 * works in element 1 and copies the results to element 0. Each sweeppoint then overwrites elements
 * from 1 on, takes the carbonate total ct left by the measured step and moves initialph forward.
 * Constants are kept between points and computed again when an input changes or a new calculation
 * starts, so several tests compare results bit for bit with a calculation from scratch. The
 * remaining tests fix what a fault or a bad index leaves behind.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine.h"
#include "water.h"

namespace {

void expectclose(double actual, double expected, const char* what)
{
    // Some expected values are negative, such as me, and fabs keeps the tolerance above zero for
    // them.
    EXPECT_NEAR(actual, expected, std::fabs(expected) * reltol)
        << what << ": expected " << expected << ", got " << actual;
}

// Runs points 1 to points, the first at start. Unless start and increment lead through the
// measured pH, a measured step must come first, because the points use its ct. The pH is not
// passed along: each point takes initialph and advances it.
void sweep(engine& eng, double start, double increment, int points, const stepinputs& in = {})
{
    eng.initialph = start;
    eng.incrementph = increment;
    for (int16_t p = 1; p <= points; ++p)
        eng.sweeppoint(p, in);
}

// The arrays a measured step copies from element 1 to element 0.
std::vector<steparray engine::*> copiedarrays()
{
    // Pointers to members let one loop compare the same elements of many arrays. ph is checked
    // separately, and working arrays such as alkmol are left out because they are not copied.
    return {&engine::li,  &engine::ri, &engine::dfi, &engine::me,    &engine::sl,  &engine::ai,
            &engine::psi, &engine::lr, &engine::a0,  &engine::a1,    &engine::a2,  &engine::co3,
            &engine::oh,  &engine::ch, &engine::phs, &engine::h2co3, &engine::hco3};
}

TEST(CalcIndicesTest, MeasuredStepMatchesIndependentlyWorkedDigits)
{
    struct row {
        double t;
        double ct, h2co3, hco3, co3, phs, li, ri, psi, dfi, me, ai, lr, sl;
    };
    // In the first row phs is 7.8792, so li = 7.5 - 7.8792 = -0.3792 and ri = 2 x 7.8792 - 7.5 =
    // 8.2583. psi uses the equilibrium pH in place of the measured one: 2 x 7.8792 - 7.47 =
    // 8.2883.
    const row rows[] = {
        {25, 0.00210169862947, 0.000108795079298, 0.00198798293445, 4.92061571951e-06, 7.87917475081, -0.379174750805,
         8.25834950161, 8.28834950161, 0.182669861553, -8.43510513611e-06, 11.4991322785, 1.5472598601,
         0.0782770680198},
        {10, 0.00212273530448, 0.000128213487146, 0.0019909342628, 3.58755453479e-06, 8.13160400272, -0.631604002721,
         8.76320800544, 8.79320800544, 0.10230147992, -1.37090763732e-05, 11.4991322785, 1.54496622742,
         0.0438378823643},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "t = " << r.t);
        engine eng = langelierwater(r.t);
        eng.measuredstep(7.5, {});
        expectclose(eng.ct, r.ct, "ct");
        // Reading element 0 tests the calculation in element 1 and the copy together.
        expectclose(eng.h2co3[0], r.h2co3, "h2co3");
        expectclose(eng.hco3[0], r.hco3, "hco3");
        expectclose(eng.co3[0], r.co3, "co3");
        expectclose(eng.phs[0], r.phs, "phs");
        expectclose(eng.li[0], r.li, "li");
        expectclose(eng.ri[0], r.ri, "ri");
        expectclose(eng.psi[0], r.psi, "psi");
        expectclose(eng.dfi[0], r.dfi, "dfi");
        expectclose(eng.me[0], r.me, "me");
        expectclose(eng.ai[0], r.ai, "ai");
        expectclose(eng.lr[0], r.lr, "lr");
        expectclose(eng.sl[0], r.sl, "sl");
        // 100 mg/L as CaCO3 gives the Puckorius equilibrium pH 1.465 x 2 + 4.54.
        EXPECT_NEAR(eng.pheq[1], 7.47, 1e-12);
        // li is pH - phs and ri is 2 phs - pH, so the pH cancels and the sum must be phs.
        EXPECT_NEAR(eng.li[0] + eng.ri[0], eng.phs[0], 1e-12);
        EXPECT_EQ(eng.mea, 1);
        EXPECT_DOUBLE_EQ(eng.cahard, 40 * 50 / 20.04);
    }
}

TEST(CalcIndicesTest, MeasuredStepCopiesElementOneToZeroButNotTheWorkingArrays)
{
    engine eng = langelierwater();
    eng.calk[0] = eng.palk[0] = eng.alkmol[0] = -99;
    eng.measuredstep(7.5, {});
    EXPECT_EQ(eng.ph[0], 7.5);
    EXPECT_EQ(eng.ph[1], 7.5);
    for (auto a : copiedarrays())
        EXPECT_EQ((eng.*a)[0], (eng.*a)[1]);
    // These arrays have no valid measured value in element 0. Code that needs one after a sweep
    // cannot find it in element 1 either, since the sweep has overwritten that.
    EXPECT_EQ(eng.calk[0], -99);
    EXPECT_EQ(eng.palk[0], -99);
    EXPECT_EQ(eng.alkmol[0], -99);
}

TEST(SweepTest, StepsThePhByRepeatedAdditionAndKeepsTheMeasuredElement)
{
    engine eng = langelierwater();
    // The element just past the last point is marked, to catch a sweep that runs one point too
    // far.
    eng.ph[6] = -99;
    eng.measuredstep(7.2, {});
    sweep(eng, 6, 0.5, 5);
    // Element 0 holds the measured 7.2 and the five points follow. Steps of 0.5 are exact in
    // binary, so repeated addition brings no rounding error and the values can be compared for
    // equality.
    const double expected[] = {7.2, 6, 6.5, 7, 7.5, 8, -99};
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(eng.ph[i], expected[i]) << "element " << i;
    // The start has moved on by five increments, 6 + 5 x 0.5, so a second sweep must set initialph
    // again.
    EXPECT_EQ(eng.initialph, 8.5);
    EXPECT_EQ(eng.istep, 5);
    EXPECT_EQ(eng.li[0], eng.ph[0] - eng.phs[0]);
}

TEST(SweepTest, ClosedSystemAlkalinityGrowsWithPhSoSaturationPhFallsAndLangelierRises)
{
    engine eng = langelierwater();
    eng.measuredstep(7.5, {});
    const double ct = eng.ct;
    sweep(eng, 6.1, 0.4, 8); // 6.1 .. 8.9, never the measured pH
    EXPECT_EQ(eng.ct, ct);
    for (int i = 1; i <= 8; ++i) {
        const double h = eng.ch[i];
        // The total stays at or above zero at these points, so the hydrogen term is kept at each
        // of them. The rising alkalinity checked below relies on that.
        EXPECT_GE(0.5 * eng.hco3[i] + eng.co3[i] + 0.5 * eng.oh[i] - 0.5 * h, 0) << "point " << i;
        EXPECT_NEAR(eng.h2co3[i] + eng.hco3[i] + eng.co3[i], ct, ct * 1e-14) << "point " << i;
        EXPECT_NEAR(eng.li[i] + eng.ri[i], eng.phs[i], 1e-12) << "point " << i;
        // The first point has no earlier sweep point to compare with; element 0 belongs to the
        // measured pH.
        if (i == 1)
            continue;
        EXPECT_GT(eng.alkmol[i], eng.alkmol[i - 1]) << "point " << i;
        EXPECT_LT(eng.phs[i], eng.phs[i - 1]) << "point " << i;
        EXPECT_GT(eng.li[i], eng.li[i - 1]) << "point " << i;
    }
}

TEST(SweepTest, SweepPointDropsHydrogenTermWhenAlkalinityGoesNegative)
{
    engine eng = langelierwater();
    eng.measuredstep(7.5, {});
    sweep(eng, 4, 3, 2); // pH 4: hydrogen outweighs the rest; pH 7: it does not
    const double h4 = eng.ch[1];
    // At pH 4 half the bicarbonate is about 6e-6 mol/L, while half the hydrogen is 5e-5, so the
    // full balance would be negative. The terms are added in the engine's order because the next
    // comparison is exact.
    const double rest4 = 0.5 * eng.hco3[1] + eng.co3[1] + 0.5 * eng.oh[1];
    EXPECT_LT(rest4 - 0.5 * h4, 0);
    // The value is not clamped to 0: leaving the hydrogen out keeps it positive, so its logarithm
    // can still be taken.
    EXPECT_EQ(eng.alkmol[1], rest4);
    const double rest7 = 0.5 * eng.hco3[2] + eng.co3[2] + 0.5 * eng.oh[2];
    EXPECT_EQ(eng.alkmol[2], rest7 - 0.5 * eng.ch[2]);
    EXPECT_LT(eng.alkmol[2], rest7);
}

TEST(SweepTest, PointAtTheMeasuredPhIsComputedLikeTheMeasuredStep)
{
    engine eng = langelierwater();
    eng.measuredstep(7.5, {});
    const double ct = eng.ct;
    sweep(eng, 6.5, 0.5, 4); // 6.5, 7, 7.5, 8
    // The engine recognises the measured pH by equality, and the comparisons below mean nothing if
    // rounding has moved the third point away from it.
    ASSERT_EQ(eng.ph[3], eng.ph[0]);
    for (auto a : copiedarrays())
        EXPECT_EQ((eng.*a)[3], (eng.*a)[0]);
    EXPECT_EQ(eng.alkmol[3], 100 / 100090.0); // from the entered alkalinity, not the closed system
    EXPECT_EQ(eng.ct, ct);
    // The neighbouring point at pH 7 takes its alkalinity from the carbonate total instead.
    EXPECT_NE(eng.alkmol[2], 100 / 100090.0);
}

TEST(CalcIndicesTest, LewisRandallMeasuredStepTakesEachEnteredSpeciesWhoseBoxIsFilled)
{
    struct row {
        const char* name;
        bool hco3empty, co3empty;
    };
    const row rows[] = {{"bicarbonate entered", false, true},
                        {"carbonate entered", true, false},
                        {"both entered", false, false},
                        {"neither entered", true, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        engine eng = langelierwater();
        // The entered amounts differ from the computed ones, so a mix-up would show: 0.002 against
        // about 0.001988 mol/L of bicarbonate, and 1.008e-4 against 4.92e-6 of carbonate.
        eng.molhco3 = 122 / 61000.0;
        eng.molco3 = 6 * 50.45 / 3002700;
        // stepinputs takes the bicarbonate flag before the carbonate flag, the reverse of
        // accuracyinputs, and swapping two bools compiles without complaint.
        const stepinputs in{true, r.hco3empty, r.co3empty};
        eng.measuredstep(7.5, in);
        EXPECT_EQ(eng.hco3[0], r.hco3empty ? eng.ct * eng.a1[0] : eng.molhco3);
        EXPECT_EQ(eng.co3[0], r.co3empty ? eng.ct * eng.a2[0] : eng.molco3);
        sweep(eng, 8, 1, 1, in); // a sweep point always computes both
        EXPECT_EQ(eng.hco3[1], eng.ct * eng.a1[1]);
        EXPECT_EQ(eng.co3[1], eng.ct * eng.a2[1]);
    }
    engine other = langelierwater();
    other.molhco3 = 1;
    other.measuredstep(7.5, {false, false, false}); // the boxes count only with Lewis and Randall
    EXPECT_EQ(other.hco3[0], other.ct * other.a1[0]);
}

TEST(CalcIndicesTest, AlkalinityZeroFaultsAtPalkAndSkipsTheCopyAndTheWindowEffects)
{
    engine eng = langelierwater();
    int done = 0;
    // The callback runs at the end of a completed step, so the counter tells whether a step got
    // that far.
    eng.onstepdone = [&] { ++done; };
    eng.palk[1] = eng.phs[1] = eng.li[0] = eng.li[1] = -99;
    eng.alk = 0;
    try {
        eng.measuredstep(7.5, {});
        ADD_FAILURE() << "no fault";
    } catch (const calcfault& e) {
        EXPECT_EQ(e.fault, calcfault::kind::logdomain);
    }
    EXPECT_EQ(eng.alkmol[1], 0);
    EXPECT_EQ(eng.alk2[1], 0);
    EXPECT_LT(eng.ct, 0); // only the hydroxide term is left of the carbonate alkalinity
    // The species are written before the logarithm of the alkalinity is taken, so element 1 mixes
    // new values with old ones after this fault.
    EXPECT_EQ(eng.hco3[1], eng.ct * eng.a1[1]);
    EXPECT_EQ(eng.palk[1], -99);
    EXPECT_EQ(eng.phs[1], -99);
    EXPECT_EQ(eng.li[1], -99);
    // The copy to element 0 comes after the whole calculation, so a faulting measured step keeps
    // the previous reading there.
    EXPECT_EQ(eng.li[0], -99);
    EXPECT_EQ(done, 0);
}

TEST(SweepTest, UnderflowingBicarbonateFaultsAtLarsonSkoldKeepingEarlierPoints)
{
    // With a carbonate total near the bottom of the double range, the bicarbonate share of a very
    // alkaline point vanishes: first the Larson-Skold ratio outgrows a double, then the
    // bicarbonate underflows to 0 and the ratio divides by zero.
    for (bool withsalts : {true, false}) {
        SCOPED_TRACE(withsalts ? "chloride and sulphate" : "no chloride or sulphate");
        engine eng = langelierwater();
        if (!withsalts)
            eng.cl = eng.so4 = 0;
        int done = 0;
        eng.onstepdone = [&] { ++done; };
        eng.measuredstep(7.5, {});
        // The total is replaced after the measured step, which would otherwise compute it anew.
        // The sweep points take it as it stands.
        eng.ct = 1e-300;
        eng.initialph = 7;
        eng.incrementph = 2;
        // The counter is declared outside the try block because the checks after the catch need
        // the number of the point that threw.
        int16_t point = 1;
        try {
            for (; point <= 20; ++point)
                eng.sweeppoint(point, {});
            ADD_FAILURE() << "no fault";
        } catch (const calcfault& e) {
            EXPECT_EQ(e.fault, withsalts ? calcfault::kind::overflow : calcfault::kind::divisionbyzero);
        }
        // The fault has to come from the tiny bicarbonate of a high pH, not from an ordinary point
        // near the start.
        ASSERT_GT(point, 5);
        if (!withsalts) {
            EXPECT_EQ(eng.hco3[point], 0);
        }
        // The measured step counts one and the completed points count point - 1, which together
        // make point.
        EXPECT_EQ(done, point); // the measured step and every point before the faulting one
        EXPECT_EQ(eng.ph[point], 7 + 2 * (point - 1));
        EXPECT_GT(eng.ai[point], 0); // written just before the ratio
        EXPECT_EQ(eng.lr[point], 0); // never written for this element
        EXPECT_EQ(eng.sl[point], 0);
        EXPECT_GT(eng.hco3meq[point - 1], 0); // the point before was computed in full
        // Without salts the ratio is 0 over a tiny but positive number, which is valid. Only a
        // bicarbonate of exactly 0 makes it fault.
        EXPECT_EQ(eng.lr[point - 1], withsalts ? (eng.so4meq + eng.clmeq) / eng.hco3meq[point - 1] : 0);
        EXPECT_EQ(eng.initialph, eng.ph[point]); // the stepping after the faulting point did not run
    }
}

TEST(SweepTest, PointBeyondTheArraysIsRefusedBeforeTouchingThem)
{
    engine eng = langelierwater();
    eng.measuredstep(7.5, {});
    eng.initialph = 5;
    // steparray is copied as a whole, so the comparisons below cover each element and not only the
    // refused one.
    const steparray before = eng.ph;
    EXPECT_THROW(eng.sweeppoint(141, {}), std::out_of_range);
    // istep takes the refused number before the range check throws. It must be set again before
    // calcindices or calcconstants is called directly.
    EXPECT_EQ(eng.istep, 141);
    EXPECT_EQ(eng.ph, before);
    EXPECT_EQ(eng.initialph, 5);
    EXPECT_THROW(eng.sweeppoint(0, {}), std::out_of_range);
    EXPECT_EQ(eng.ph, before);
}

// Every scalar and step array of the record, for comparing two engines bit for bit.
std::vector<double> everything(const engine& e)
{
    // A field missing from these lists is not compared by expectsamebits, so a new result of the
    // engine has to be added here to be covered.
    std::vector<double> v = {e.tk,  e.molca, e.molmg, e.cahard, e.I,   e.A,   e.LanM,      e.LanD, e.LanT,  e.k1,
                             e.k2,  e.kw,    e.ks,    e.pk1,    e.pk2, e.pkw, e.pks,       e.ck1,  e.ck2,   e.ckw,
                             e.cks, e.pck2,  e.pckw,  e.pcks,   e.pca, e.ct,  e.initialph, e.mea,  e.clmeq, e.so4meq};
    for (const steparray* a :
         {&e.ph,    &e.ch,      &e.oh,    &e.a0,    &e.a1,   &e.a2,   &e.h2co3, &e.hco3, &e.co3,    &e.phs,
          &e.li,    &e.ri,      &e.psi,   &e.dfi,   &e.me,   &e.ai,   &e.lr,    &e.sl,   &e.alkmol, &e.calk,
          &e.ctden, &e.co3half, &e.alkmg, &e.alkeq, &e.alk2, &e.palk, &e.pheq,  &e.meb,  &e.mec,    &e.hco3meq})
        v.insert(v.end(), a->begin(), a->end());
    return v;
}

void calculate(engine& eng)
{
    eng.measuredstep(7.5, {});
    // All 140 points are used, so the comparison reaches the last element of the arrays. The pH
    // runs from 4 to about 13.73.
    sweep(eng, 4, 0.07, 140);
}

void expectsamebits(const engine& a, const engine& b)
{
    const auto x = everything(a);
    const auto y = everything(b);
    ASSERT_EQ(x.size(), y.size());
    // Comparing bits is stricter than comparing doubles: it tells 0 from -0 and accepts a NaN only
    // if both engines hold the same one.
    for (size_t i = 0; i < x.size(); ++i)
        ASSERT_EQ(std::bit_cast<uint64_t>(x[i]), std::bit_cast<uint64_t>(y[i])) << "value " << i;
}

TEST(SweepTest, EverySweepPointWritesWhatAStepComputedFromScratchWrites)
{
    // The sweep points take the measured step's constants; calcindices called on its own starts
    // a calculation and computes them all again. New activity coefficients start a calculation
    // too, so a sweep run after them without a new measured step uses them.
    for (bool newcoefficients : {false, true}) {
        SCOPED_TRACE(newcoefficients ? "sweep after new activity coefficients" : "one calculation");
        engine eng = langelierwater();
        eng.measuredstep(7.5, {});
        if (newcoefficients) {
            eng.tds = 1500;
            ionicflags ionic;
            ionic.islang = true;
            activityflags activity;
            // The ionic strength becomes 1500 x 2.5e-5 = 0.0375, so constants kept from the
            // measured step would carry outdated coefficients.
            eng.calcactivity(ionic, activity);
        }
        eng.initialph = 4;
        eng.incrementph = 0.25;
        for (int16_t point = 1; point <= 40; ++point) { // pH 4 .. 13.75, through the measured pH
            SCOPED_TRACE(testing::Message() << "point " << point);
            eng.sweeppoint(point, {});
            // The copy is taken after the point has finished, with istep and ph still set to it.
            // calcindices does not advance initialph, so even that field must match.
            engine scratch = eng;
            scratch.calcindices({});
            expectsamebits(scratch, eng);
        }
    }
}

TEST(SweepTest, AConstantThatFaultedIsComputedAgainAtTheNextPointAndFaultsThereAgain)
{
    // A group of constants is kept only when all of it was computed, so a sweep point after a
    // measured step that faulted in it meets the same formula, with the same writes before it.
    struct row {
        const char* name;
        double ca, lanm;
        double engine::*written;    // a constant written before the faulting formula
        double engine::*notwritten; // a field written from the faulting formula on
    };
    // A negative coefficient passes the conditional constants unnoticed, because -0.88 squared is
    // positive, and faults only at a later logarithm. The two rows therefore stop in different
    // places.
    const row rows[] = {
        {"calcium 0 at pCa", 0, 0.88, &engine::pcks, &engine::pca},
        {"a negative monovalent coefficient at the saturation pH", 40, -0.88, &engine::pca, &engine::cahard},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        engine eng = langelierwater();
        eng.ca = r.ca;
        eng.LanM = r.lanm;
        int done = 0;
        eng.onstepdone = [&] { ++done; };
        for (int16_t point : {int16_t{0}, int16_t{1}, int16_t{2}}) {
            SCOPED_TRACE(testing::Message() << (point == 0 ? "measured step" : "sweep point ") << point);
            // The marks are renewed for each point. Otherwise a constant written by the measured
            // step would look as if the sweep point had written it again.
            eng.*r.written = eng.*r.notwritten = -99;
            // The measured step has no point number of its own and calculates in element 1, the
            // same element as sweep point 1.
            const int i = point == 0 ? 1 : point;
            eng.phs[i] = -99;
            try {
                if (point == 0) {
                    eng.measuredstep(7.5, {});
                } else {
                    // The points lie at pH 8 and 9, away from the measured 7.5.
                    eng.initialph = 7 + point;
                    eng.sweeppoint(point, {});
                }
                ADD_FAILURE() << "no fault";
            } catch (const calcfault& e) {
                EXPECT_EQ(e.fault, calcfault::kind::logdomain);
            }
            EXPECT_NE(eng.*r.written, -99);
            EXPECT_EQ(eng.*r.notwritten, -99);
            EXPECT_EQ(eng.phs[i], -99);
        }
        // No step came to its end, so the callback never ran, although every attempt wrote part of
        // the fields.
        EXPECT_EQ(done, 0);
    }
}

TEST(SweepTest, ACalculationAfterAnotherGivesTheSameBitsAsOnAFreshEngine)
{
    struct reading {
        const char* name;
        double t, ca, lanm, land;
    };
    const reading first{"first", 25, 40, 0.88, 0.6};
    // The first four rows change one input each, so an input that fails to renew the kept
    // constants is named by its row. The last row changes nothing and covers plain reuse.
    const reading next[] = {{"temperature changed", 12.5, 40, 0.88, 0.6},
                            {"calcium changed", 25, 65, 0.88, 0.6},
                            {"monovalent coefficient changed", 25, 40, 0.9, 0.6},
                            {"divalent coefficient changed", 25, 40, 0.88, 0.62},
                            {"same again", 25, 40, 0.88, 0.6}};
    auto apply = [](engine& e, const reading& r) {
        e.t = r.t;
        e.ca = r.ca;
        e.LanM = r.lanm;
        e.LanD = r.land;
    };
    for (const auto& r : next) {
        SCOPED_TRACE(r.name);
        engine reused = langelierwater();
        // The first reading must be calculated in full before the next is applied, so that the
        // engine holds constants and arrays that could leak into the second result.
        apply(reused, first);
        calculate(reused);
        apply(reused, r);
        calculate(reused);
        engine fresh = langelierwater();
        apply(fresh, r);
        calculate(fresh);
        expectsamebits(reused, fresh);
    }
}

} // namespace
