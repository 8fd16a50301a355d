#include <gtest/gtest.h>

#include <cmath>

#include "engine.h"
#include "water.h"

namespace {

TEST(ConvertMolarTest, DividesByTheMolarMassesAndConvertsCarbonateByItsOwnFactor)
{
    engine eng;
    // Dividing mg/L by the molar mass in mg/mol gives mol/L: 40.08 / 40080 = 1e-3 and 122 / 61000
    // = 2e-3.
    eng.ca = 40.08;
    eng.hco3mg = 122;
    eng.co3mg = 60;
    eng.so4 = 96.061;
    eng.al = 26.982;
    eng.convertmolar();
    EXPECT_DOUBLE_EQ(eng.molca, 1e-3);
    EXPECT_DOUBLE_EQ(eng.molhco3, 2e-3);
    EXPECT_DOUBLE_EQ(eng.molco3, 60 * 50.45 / 3002700); // 50.45, not 50.045
    EXPECT_DOUBLE_EQ(eng.molso4, 1e-3);
    EXPECT_DOUBLE_EQ(eng.molal, 1e-3);
    EXPECT_EQ(eng.molmg, 0);
}

TEST(CalcActivityTest, IonicStrengthByEachEquation)
{
    struct row {
        const char* name;
        ionicflags ionic;
        double expected;
    };
    // Each ion at 1 mmol/L: 0.5 x 1e-3 x the sum of the squared charges (49).
    engine lewis;
    lewis.ca = 40.08;
    lewis.mg = 24.305;
    lewis.k = 39.098;
    lewis.na = 22.99;
    lewis.zn = 65.39;
    lewis.al = 26.982;
    lewis.fe = 55.845;
    lewis.mn = 54.938;
    lewis.cl = 35.453;
    lewis.f = 18.998;
    lewis.no3 = 62.004;
    lewis.no2 = 46.005;
    lewis.so4 = 96.061;
    // This is the carbonate factor turned round, so that convertmolar yields 1e-3 mol/L like the
    // other ions.
    lewis.co3mg = 3002.7 / 50.45;
    lewis.hco3mg = 61;
    lewis.convertmolar();
    // Langelier's equation gives 500 x 2.5e-5 = 0.0125. The conductivity is held in hundredths of
    // a mS/m, and Russell's gives 50 x 1.6e-3 = 0.08.
    lewis.tds = 500;
    lewis.ec100 = 5000; // 50 mS/m
    const row rows[] = {
        {"Langelier from 500 mg/L dissolved solids", {false, true, false}, 0.0125},
        {"Russell from 50 mS/m", {false, false, true}, 0.08},
        {"Lewis and Randall over fifteen ions", {true, false, false}, 0.0245},
        {"no equation chosen falls back to Langelier", {false, false, false}, 0.0125},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        engine eng = lewis;
        // The flags are copied because the call may change them, and the row's own values are
        // still needed for the comparison below.
        ionicflags ionic = r.ionic;
        activityflags activity;
        eng.calcactivity(ionic, activity);
        EXPECT_NEAR(eng.I, r.expected, r.expected * 1e-14);
        const bool none = !r.ionic.islewis && !r.ionic.islang && !r.ionic.isrus;
        EXPECT_EQ(ionic.islang, r.ionic.islang || none);
        EXPECT_EQ(ionic.islewis, r.ionic.islewis);
        EXPECT_EQ(ionic.isrus, r.ionic.isrus);
    }
}

TEST(CalcActivityTest, LewisAndRandallWithCalciumAndBicarbonateOnly)
{
    engine eng;
    eng.ca = 40;
    eng.hco3mg = 122;
    eng.convertmolar();
    ionicflags ionic{true, false, false};
    activityflags activity;
    eng.calcactivity(ionic, activity);
    // Calcium counts with its charge squared and bicarbonate once: 0.5 x (4 x 0.000998 + 0.002) is
    // about 0.002996.
    EXPECT_DOUBLE_EQ(eng.I, 0.5 * (4 * (40 / 40080.0) + 2e-3));
}

// One choice of activity equation with the coefficients it must give for charges 1, 2 and 3.
// debyeafter is the state of isdebye after the call, which differs from the choice only where
// nothing was chosen.
struct activityrow {
    const char* name;
    activityflags chosen;
    double lanm, land, lant;
    bool debyeafter;
};

// Coefficients at I = 0.0125 (500 mg/L dissolved solids, 25 degrees C), worked independently.
const activityrow activityrows[] = {
    {"none chosen: Debye-Huckel", {false, false, false, false}, 0.879221502062, 0.597576076144, 0.313967507358, true},
    {"Debye-Huckel", {false, true, false, false}, 0.879221502062, 0.597576076144, 0.313967507358, true},
    {"extended Debye-Huckel", {false, false, true, false}, 0.892108830728, 0.63339022017, 0.357899049595, true},
    {"Guntelberg", {false, false, false, true}, 0.890676098416, 0.629331097255, 0.352759064611, true},
    {"Davies", {true, false, false, false}, 0.891179989864, 0.630756458354, 0.354559265027, false},
};

TEST(CalcActivityTest, CoefficientsByEachEquationAndTheDefaultWrittenBack)
{
    for (const auto& r : activityrows) {
        SCOPED_TRACE(r.name);
        engine eng = langelierwater();
        activityflags activity = r.chosen;
        ionicflags ionic{false, true, false};
        eng.calcactivity(ionic, activity);
        EXPECT_NEAR(eng.LanM, r.lanm, r.lanm * reltol);
        EXPECT_NEAR(eng.LanD, r.land, r.land * reltol);
        EXPECT_NEAR(eng.LanT, r.lant, r.lant * reltol);
        // The logarithm of a coefficient grows with the square of the charge, so LanD is LanM to
        // the fourth power and LanT to the ninth: 0.879222 gives 0.597576 and 0.313968.
        EXPECT_TRUE(eng.LanM < 1 && eng.LanD < eng.LanM && eng.LanT < eng.LanD);
        EXPECT_EQ(activity.isdebye, r.debyeafter);
        EXPECT_EQ(activity.isdavies, r.chosen.isdavies);
        EXPECT_EQ(activity.isedebye, r.chosen.isedebye);
        EXPECT_EQ(activity.isgun, r.chosen.isgun);
    }
}

TEST(CalcActivityTest, ZeroIonicStrengthGivesCoefficientsOfExactlyOne)
{
    for (const auto& r : activityrows) {
        SCOPED_TRACE(r.name);
        engine eng = langelierwater();
        eng.tds = 0;
        activityflags activity = r.chosen;
        ionicflags ionic{false, true, false};
        eng.calcactivity(ionic, activity);
        EXPECT_EQ(eng.I, 0);
        // The exponent is 0 at zero ionic strength, so the comparison can be exact. The
        // coefficients listed in the rows are not used here.
        EXPECT_EQ(eng.LanM, 1);
        EXPECT_EQ(eng.LanD, 1);
        EXPECT_EQ(eng.LanT, 1);
    }
}

TEST(CalcActivityTest, OnlyDaviesWritesItsTemperatureConstant)
{
    engine eng = langelierwater();
    ionicflags ionic{false, true, false};
    activityflags davies{true, false, false, false};
    eng.calcactivity(ionic, davies);
    EXPECT_NEAR(eng.A, 0.51024237615472, 1e-12);
    eng.t = 60;
    // calcactivity uses tk as it finds it and does not derive it from t, so a change of
    // temperature must set both.
    eng.tk = eng.t + 273.15;
    activityflags debye{false, true, false, false};
    eng.calcactivity(ionic, debye);
    // A still holds the value for 25 degrees although the water is now at 60, so after another
    // equation it says nothing about the current temperature.
    EXPECT_NEAR(eng.A, 0.51024237615472, 1e-12);
    eng.calcactivity(ionic, davies);
    EXPECT_LT(eng.A, 0.51); // warmer water, a smaller constant
}

TEST(CalcActivityTest, NegativeIonicStrengthFaultsAtTheFirstSquareRoot)
{
    for (const auto& r : activityrows) {
        SCOPED_TRACE(r.name);
        engine eng = langelierwater();
        const double before = eng.LanM;
        eng.A = -99;
        eng.tds = -100;
        activityflags activity = r.chosen;
        ionicflags ionic{false, true, false};
        try {
            eng.calcactivity(ionic, activity);
            ADD_FAILURE() << "no fault";
        } catch (const calcfault& e) {
            EXPECT_EQ(e.fault, calcfault::kind::sqrtdomain);
        }
        EXPECT_DOUBLE_EQ(eng.I, -2.5e-3);
        EXPECT_EQ(eng.LanM, before);
        if (r.chosen.isdavies)
            EXPECT_NEAR(eng.A, 0.51024237615472, 1e-12); // computed before the square root
        else
            EXPECT_EQ(eng.A, -99);
    }
}

TEST(CalcActivityTest, DaviesAtAbsoluteZeroFaults)
{
    engine eng = langelierwater();
    eng.A = -99;
    // t stays at 25 degrees, so the fault comes from tk alone.
    eng.tk = 0;
    ionicflags ionic{false, true, false};
    activityflags davies{true, false, false, false};
    try {
        eng.calcactivity(ionic, davies);
        ADD_FAILURE() << "no fault";
    } catch (const calcfault& e) {
        EXPECT_EQ(e.fault, calcfault::kind::divisionbyzero);
    }
    EXPECT_EQ(eng.A, -99);
}

} // namespace
