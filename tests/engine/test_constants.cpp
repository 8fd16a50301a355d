/*
 * Checks engine::calcconstants, which takes temperature, activity coefficients, calcium,
 * alkalinity and the pH of the current step and writes equilibrium constants, their conditional
 * forms and the carbonate fractions. istep selects the array element that is read and written, so
 * it and ph must be set before the call. Some tests compare with worked digits or with a reference
 * temperature. Others overwrite the outputs with a marker and provoke a fault, to fix the order in
 * which the fields are written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine.h"
#include "water.h"

namespace {

void expectclose(double actual, double expected, const char* what)
{
    // The tolerance is relative because the values run from about 1e-15 to nearly 1; an absolute
    // one would let the small constants pass unchecked.
    EXPECT_NEAR(actual, expected, std::fabs(expected) * reltol)
        << what << ": expected " << expected << ", got " << actual;
}

// Runs calcconstants for element 1 at pH ph.
void constantsat(engine& eng, double ph)
{
    eng.istep = 1;
    eng.ph[1] = ph;
    eng.calcconstants();
}

TEST(CalcConstantsTest, AtTwentyFiveDegreesTheVantHoffFactorsAreOne)
{
    engine eng;
    eng.t = 25;
    eng.ca = 40;
    eng.alk = 100;
    eng.LanM = eng.LanD = 1;
    constantsat(eng, 7);
    const double tol = 1e-12;
    // At 25 degrees the temperature factor is exp(0) = 1, so the constants keep their reference
    // values and these logarithms come back unchanged.
    EXPECT_NEAR(eng.pk1, 6.35, tol);
    EXPECT_NEAR(eng.pk2, 10.33, tol);
    EXPECT_NEAR(eng.pkw, 14, tol);
    EXPECT_NEAR(eng.pks, 8.318758762624396, tol); // -log10(4.8e-9)
    // With activity coefficients 1 the conditional constants are the plain ones.
    EXPECT_EQ(eng.ck1, eng.k1);
    EXPECT_EQ(eng.ck2, eng.k2);
    EXPECT_EQ(eng.ckw, eng.kw);
    EXPECT_EQ(eng.cks, eng.ks);
    // Neutral water: hydrogen and hydroxide both 1e-7, bicarbonate the main species.
    EXPECT_NEAR(eng.ch[1], 1e-7, 1e-7 * reltol);
    EXPECT_NEAR(eng.oh[1], 1e-7, 1e-7 * reltol);
    EXPECT_GT(eng.a1[1], eng.a0[1]);
    EXPECT_GT(eng.a0[1], eng.a2[1]);
    // The three fractions split one carbonate total, so they must add up to 1 whatever the pH.
    EXPECT_NEAR(eng.a0[1] + eng.a1[1] + eng.a2[1], 1, 1e-15);
    EXPECT_DOUBLE_EQ(eng.molca, 40 / 40080.0);
    EXPECT_DOUBLE_EQ(eng.alkmol[1], 100 / 100090.0);
    // tk was not set above: calcconstants derives it from t, unlike calcactivity, which expects it
    // to be set.
    EXPECT_DOUBLE_EQ(eng.tk, 298.15);
}

TEST(CalcConstantsTest, MatchesIndependentlyWorkedDigitsAtAndAwayFromTwentyFiveDegrees)
{
    struct row {
        double t;
        double k1, k2, kw, ks, ck1, ck2, ckw, cks, a0, a1, a2;
    };
    // Debye-Huckel coefficients of 500 mg/L dissolved solids, pH 7.5.
    const row rows[] = {
        {25, 4.46683592151e-07, 4.67735141287e-11, 1e-14, 4.8e-09, 5.77834407858e-07, 7.8272066095e-11,
         1.29361010346e-14, 1.34417196397e-08, 0.0517653091517, 0.945893434281, 0.00234125656768},
        {10, 3.79594411038e-07, 3.40513859534e-11, 3.02803436151e-15, 6.24892457132e-09, 4.91047165337e-07,
         5.69825120395e-11, 3.91709584368e-15, 1.74992275287e-08, 0.0604001294347, 0.937909808443, 0.00169006212278},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "t = " << r.t);
        engine eng = langelierwater(r.t);
        constantsat(eng, 7.5);
        expectclose(eng.k1, r.k1, "k1");
        expectclose(eng.k2, r.k2, "k2");
        expectclose(eng.kw, r.kw, "kw");
        expectclose(eng.ks, r.ks, "ks");
        expectclose(eng.ck1, r.ck1, "ck1");
        expectclose(eng.ck2, r.ck2, "ck2");
        expectclose(eng.ckw, r.ckw, "ckw");
        expectclose(eng.cks, r.cks, "cks");
        expectclose(eng.a0[1], r.a0, "a0");
        expectclose(eng.a1[1], r.a1, "a1");
        expectclose(eng.a2[1], r.a2, "a2");
        EXPECT_NEAR(eng.pck2, -std::log10(eng.ck2), 1e-12);
        EXPECT_NEAR(eng.pca, -std::log10(40 / 40080.0), 1e-12);
    }
}

TEST(CalcConstantsTest, WarmingRaisesTheDissociationConstantsAndLowersTheSolubility)
{
    engine ref;
    ref.t = 25;
    ref.ca = 40;
    ref.LanM = ref.LanD = 1;
    constantsat(ref, 7);
    for (double t : {0.0, 5.0, 15.0, 35.0, 60.0, 90.0}) {
        // The copy brings along everything computed at 25 degrees. If one of those constants were
        // reused after the change of t, the comparison for warmer water would fail.
        engine eng = ref;
        eng.t = t;
        constantsat(eng, 7);
        const bool warmer = t > 25;
        EXPECT_EQ(eng.k1 > ref.k1, warmer) << "k1 at " << t;
        EXPECT_EQ(eng.k2 > ref.k2, warmer) << "k2 at " << t;
        EXPECT_EQ(eng.kw > ref.kw, warmer) << "kw at " << t;
        EXPECT_EQ(eng.ks < ref.ks, warmer) << "ks at " << t; // negative enthalpy
    }
}

TEST(CalcConstantsTest, ConditionalConstantsDivideBySquaredMonovalentAndOnceByDivalent)
{
    engine eng;
    eng.t = 25;
    eng.ca = 40;
    eng.LanM = 0.9;
    eng.LanD = 0.7;
    constantsat(eng, 7);
    // The divisors are 0.9 x 0.9 = 0.81 for two monovalent ions and 0.7 x 0.7 = 0.49 for two
    // divalent ones. In ck2 the monovalent coefficient cancels, since hydrogen and bicarbonate
    // stand on opposite sides of the reaction, and only 0.7 is left.
    EXPECT_DOUBLE_EQ(eng.ck1, eng.k1 / 0.81);
    EXPECT_DOUBLE_EQ(eng.ck2, eng.k2 / 0.7);
    EXPECT_DOUBLE_EQ(eng.ckw, eng.kw / 0.81);
    EXPECT_DOUBLE_EQ(eng.cks, eng.ks / 0.49);
}

// Fills every output of calcconstants with a marker, so a test sees what a faulting call wrote.
constexpr double marker = -99;
void mark(engine& eng)
{
    // Array outputs are marked at element 1 only, the step that these tests calculate.
    for (double* f :
         {&eng.molca, &eng.molmg,     &eng.tk,    &eng.k1,    &eng.k2,    &eng.kw,    &eng.ks,   &eng.pk1,  &eng.pk2,
          &eng.pkw,   &eng.pks,       &eng.ck1,   &eng.ck2,   &eng.ckw,   &eng.cks,   &eng.pck2, &eng.pckw, &eng.pcks,
          &eng.pca,   &eng.alkmol[1], &eng.ch[1], &eng.oh[1], &eng.a0[1], &eng.a1[1], &eng.a2[1]})
        *f = marker;
}

TEST(CalcConstantsTest, CalciumZeroFaultsAtPcaKeepingWhatWasWrittenBefore)
{
    // Once on a fresh engine and once after an earlier calculation computed its constants.
    for (bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "after an earlier calculation" : "fresh engine");
        engine eng = langelierwater();
        if (earlier)
            constantsat(eng, 7.5);
        // Marking comes after the earlier calculation, so the second round also proves that
        // constants already known are written out again and not merely left in place.
        mark(eng);
        eng.ca = 0;
        eng.istep = 1;
        eng.ph[1] = 7.5;
        try {
            eng.calcconstants();
            ADD_FAILURE() << "no fault";
        } catch (const calcfault& e) {
            EXPECT_EQ(e.fault, calcfault::kind::logdomain);
        }
        EXPECT_EQ(eng.molca, 0);
        EXPECT_DOUBLE_EQ(eng.tk, 298.15);
        EXPECT_NEAR(eng.pk1, 6.35, 1e-12);
        EXPECT_NEAR(eng.pks, 8.318758762624396, 1e-12);
        // An absolute tolerance serves here because the expected concentration is about 3.2e-8.
        EXPECT_NEAR(eng.ch[1], std::pow(10, -7.5), 1e-20);
        EXPECT_GT(eng.oh[1], 0);
        EXPECT_GT(eng.ck1, 0);
        EXPECT_GT(eng.pcks, 0);
        // The logarithm of calcium 0 throws before its result is assigned. The fractions come
        // after it in the order of calculation and so stay marked too.
        EXPECT_EQ(eng.pca, marker);
        EXPECT_EQ(eng.a0[1], marker);
        EXPECT_EQ(eng.a1[1], marker);
        EXPECT_EQ(eng.a2[1], marker);
    }
}

TEST(CalcConstantsTest, AbsoluteZeroFaultsInTheVantHoffFactor)
{
    engine eng = langelierwater();
    mark(eng);
    // Adding 273.15 gives exactly 0 kelvin, so the temperature factor divides by zero.
    eng.t = -273.15;
    try {
        constantsat(eng, 7);
        ADD_FAILURE() << "no fault";
    } catch (const calcfault& e) {
        EXPECT_EQ(e.fault, calcfault::kind::divisionbyzero);
    }
    EXPECT_EQ(eng.tk, 0);
    // The alkalinity does not depend on temperature and is converted before the first constant.
    EXPECT_DOUBLE_EQ(eng.alkmol[1], 100 / 100090.0);
    EXPECT_EQ(eng.k1, marker);
    EXPECT_EQ(eng.ch[1], marker);
}

TEST(CalcConstantsTest, StepIndexOutsideTheArraysIsRefusedWithoutWriting)
{
    // Valid steps run from 1 to 140. Element 0 exists but holds the copy of the measured step, so
    // calculating into it is refused as well.
    for (int16_t step : {int16_t{0}, int16_t{141}, int16_t{-1}}) {
        engine eng = langelierwater();
        mark(eng);
        eng.istep = step;
        EXPECT_THROW(eng.calcconstants(), std::out_of_range) << "istep " << step;
        EXPECT_THROW(eng.calcindices({}), std::out_of_range) << "istep " << step;
        // The range check has to come before the first write, even to scalars that no index
        // reaches.
        EXPECT_EQ(eng.molca, marker);
        EXPECT_EQ(eng.tk, marker);
        EXPECT_EQ(eng.ch[0], 0);
    }
}

} // namespace
