/*
 * Checks the ion balance of engine::accuracytest, which turns entered concentrations into cation
 * and anion sums in meq/L, writes their percent difference and gives a verdict whose limits depend
 * on the anion sum. The fixture prepares one engine and a fixed number locale. Table tests copy
 * that engine for each row, so no row sees what another wrote. Fields preset to -99 show how far a
 * call got before it returned or threw.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine.h"
#include "water.h"

namespace {

class AccuracyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The number locale outlives the fixture, so the one in force is kept before it is
        // replaced. TearDown puts it back, which matters after the test that switches to a decimal
        // comma.
        saved = getnumlocale();
        setnumlocale({".", ","});
        eng.t = 25;
        eng.tk = eng.t + 273.15;
        eng.alk = 100;
        eng.LanM = eng.LanD = eng.LanT = 1;
    }
    void TearDown() override { setnumlocale(saved); }

    // Both carbonate boxes filled (carbonate with 0), so nothing is computed at the pH.
    accuracyinputs entered() const { return {true, false, false, "7.5"}; }

    numlocale saved;
    engine eng;
};

using verdict = accuracyverdict;

TEST_F(AccuracyTest, VerdictByTheRangeOfTheAnionSum)
{
    struct row {
        const char* name;
        double ca, mg, na, cl, hco3;
        double sumca, suman;
        verdict expected;
    };
    // The amounts are simple multiples of the equivalent weights: the first row gives 40.2 / 20.1
    // + 12.15 / 12.15 + 22.99 / 22.99 = 4 against 35.453 / 35.453 + 183 / 61 = 4. Sums of 3.15
    // against 3 and 10.5 against 10 both differ by 2.44 %, yet only the second pair passes,
    // because the third range allows more.
    const row rows[] = {
        {"four meq each way, second range", 40.2, 12.15, 22.99, 35.453, 183, 4, 4, verdict::accepted},
        {"dilute water within 0.2 meq/L", 20.1, 12.15, 0, 35.453, 54.9, 2, 1.9, verdict::accepted},
        {"below 3 only the absolute difference counts", 40.2, 12.15, 1.1495, 0, 176.9, 3.05, 2.9, verdict::accepted},
        {"anion sum 3 judged by the second range", 40.2, 12.15, 3.4485, 0, 183, 3.15, 3, verdict::rejected},
        {"anion sum 3 within both ranges", 40.2, 12.15, 2.299, 0, 183, 3.1, 3, verdict::accepted},
        {"anion sum 10 judged by the third range", 201, 0, 11.495, 0, 610, 10.5, 10, verdict::accepted},
        {"anion sum 10 outside both ranges", 201, 0, 34.485, 0, 610, 11.5, 10, verdict::rejected},
        {"anion sum above 800 gets no verdict", 16100.1, 0, 0, 0, 48861, 801, 801, verdict::none},
        {"negative anion sum gets no verdict", 40.2, 0, 0, -35.453, 0, 2, -1, verdict::none},
    };
    for (const auto& r : rows) {
        // Starting from both values proves that accuracyok is written on each path, the one
        // without a verdict included.
        for (bool before : {false, true}) {
            SCOPED_TRACE(testing::Message() << r.name << ", accuracyok before " << before);
            engine e = eng;
            e.ca = r.ca;
            e.mg = r.mg;
            e.na = r.na;
            e.cl = r.cl;
            e.hco3mg = r.hco3;
            e.accuracyok = before;
            EXPECT_EQ(e.accuracytest(entered()), r.expected);
            EXPECT_NEAR(e.sumca, r.sumca, 1e-12);
            EXPECT_NEAR(e.suman, r.suman, 1e-12);
            // The difference is signed, cations minus anions: sums of 2 and -1 give 3 / 1 x 100 =
            // 300.
            EXPECT_NEAR(e.diffpc, (e.sumca - e.suman) / (e.sumca + e.suman) * 100, 1e-12);
            // A sum that no range can judge does not keep an earlier reading's acceptance.
            EXPECT_EQ(e.accuracyok, r.expected == verdict::accepted);
        }
    }
}

TEST_F(AccuracyTest, PanelValuesOfTheDiluteExample)
{
    eng.ca = 20.1;
    eng.mg = 12.15;
    eng.cl = 35.453;
    eng.hco3mg = 54.9;
    eng.accuracytest(entered());
    EXPECT_EQ(shortesttext(roundhalfeven(eng.sumca, 5)), "2");
    EXPECT_EQ(shortesttext(roundhalfeven(eng.suman, 5)), "1.9");
    EXPECT_EQ(shortesttext(roundhalfeven(eng.diffpc, 5)), "2.5641"); // 0.1 / 3.9 x 100
}

TEST_F(AccuracyTest, OtherEquationsAcceptWithoutABalance)
{
    eng.sumca = eng.meqca = -99;
    eng.ca = 0; // would fault in a balance
    // With the first flag false the call returns before it reads the pH text or writes a sum, so
    // unreadable text does no harm. The verdict is none, yet accuracyok ends up true.
    EXPECT_EQ(eng.accuracytest({false, true, true, "not a number"}), verdict::none);
    EXPECT_TRUE(eng.accuracyok);
    EXPECT_EQ(eng.sumca, -99);
    EXPECT_EQ(eng.meqca, -99);
}

TEST_F(AccuracyTest, AnEmptySpeciesBoxComputesThatSpeciesAtTheMeasuredPh)
{
    struct row {
        const char* name;
        bool co3empty, hco3empty;
    };
    const row rows[] = {
        {"carbonate empty", true, false}, {"bicarbonate empty", false, true}, {"both empty", true, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        engine e = eng;
        e.ca = 40;
        e.co3mg = 6;
        e.hco3mg = 122;
        // The markers tell a computed species from one taken from its box: a filled box must leave
        // its array element alone.
        e.co3[1] = e.hco3[1] = -99;
        e.accuracytest({true, r.co3empty, r.hco3empty, " 7.5 "});
        // The same carbonate total a measured-pH calculation finds.
        engine calc = eng;
        calc.ca = 40;
        calc.measuredstep(7.5, {});
        EXPECT_EQ(e.istep, 1);
        EXPECT_EQ(e.ph[1], 7.5);
        EXPECT_EQ(e.ct, calc.ct);
        EXPECT_EQ(e.calk[1], calc.calk[1]);
        if (r.co3empty) {
            EXPECT_EQ(e.co3[1], calc.co3[1]);
            // The computed mol/L goes through mg/L to meq/L, x 60 x 1000 / 30. A filled box skips
            // the first part: 6 mg/L / 30 = 0.2 meq/L.
            EXPECT_DOUBLE_EQ(e.meqco3, calc.co3[1] * 60 * 1000 / 30);
        } else {
            EXPECT_EQ(e.co3[1], -99);
            EXPECT_DOUBLE_EQ(e.meqco3, 6 / 30.0);
        }
        if (r.hco3empty) {
            EXPECT_EQ(e.hco3[1], calc.hco3[1]);
            EXPECT_DOUBLE_EQ(e.meqhco3, calc.hco3[1] * 1000);
        } else {
            EXPECT_EQ(e.hco3[1], -99);
            EXPECT_DOUBLE_EQ(e.meqhco3, 2);
        }
    }
}

TEST_F(AccuracyTest, PhTextIsReadStrictlyOnlyWhenASpeciesIsComputed)
{
    eng.ca = 40;
    eng.hco3mg = 122;
    EXPECT_NO_THROW(eng.accuracytest({true, false, false, "7,5"}));
    eng.meqco3 = -99;
    EXPECT_THROW(eng.accuracytest({true, true, false, "7,5"}), typemismatch);
    // The text is parsed before the carbonate is written, so a rejected pH leaves the old value
    // standing.
    EXPECT_EQ(eng.meqco3, -99);
    setnumlocale({",", "."});
    EXPECT_NO_THROW(eng.accuracytest({true, true, false, "7,5"}));
    EXPECT_EQ(eng.ph[1], 7.5);
}

TEST_F(AccuracyTest, CalciumZeroWithAnEmptyCarbonateBoxFaultsAtPca)
{
    eng.ca = 0;
    eng.k = 39.098;
    eng.meqco3 = eng.pca = -99;
    try {
        eng.accuracytest({true, true, false, "7.5"});
        ADD_FAILURE() << "no fault";
    } catch (const calcfault& e) {
        EXPECT_EQ(e.fault, calcfault::kind::logdomain);
    }
    // 39.098 mg/L of potassium is 1 meq/L, which shows that the ions ahead of the carbonate were
    // already converted when the logarithm of calcium 0 threw.
    EXPECT_DOUBLE_EQ(eng.meqk, 1); // the last ion before the carbonate
    EXPECT_EQ(eng.pca, -99);
    EXPECT_EQ(eng.meqco3, -99);
}

TEST_F(AccuracyTest, AllIonsZeroFaultsAtThePercentDifference)
{
    eng.diffpc = -99;
    eng.sumca = eng.suman = -1;
    try {
        eng.accuracytest(entered());
        ADD_FAILURE() << "no fault";
    } catch (const calcfault& e) {
        EXPECT_EQ(e.fault, calcfault::kind::divisionbyzero);
    }
    // Both sums are stored before the division 0 / 0 throws. They start at -1 because a start at 0
    // would hide a missing write.
    EXPECT_EQ(eng.sumca, 0);
    EXPECT_EQ(eng.suman, 0);
    EXPECT_EQ(eng.diffpc, -99);
}

} // namespace
