/*
 * Checks the guarded arithmetic that the engine calculates with: each function returns a plain
 * double or throws a calcfault naming the kind of error, while a result too small for a double
 * quietly becomes 0. One table covers the throwing side, a second test the valid edges, and a
 * third the message texts.
 */
#include "calcfault.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <string>

namespace {

using kind = calcfault::kind;
constexpr double inf = std::numeric_limits<double>::infinity();

struct faultcase {
    const char* name;
    // The operation is stored as a callable so that it runs, and throws, inside the test's try
    // block and not while the table is built.
    std::function<double()> op;
    kind expected;
};

TEST(CalcFaultTest, EachBrokenOperationThrowsItsKind)
{
    // The order of checks matters for 0/0, which counts as a division by zero. An infinite divisor
    // would give a harmless-looking 0, so it is reported as the overflow that must have produced
    // it.
    const faultcase cases[] = {
        {"1/0", [] { return cdiv(1, 0); }, kind::divisionbyzero},
        {"0/0", [] { return cdiv(0, 0); }, kind::divisionbyzero},
        {"1/-0", [] { return cdiv(1, -0.0); }, kind::divisionbyzero},
        {"huge quotient", [] { return cdiv(1e308, 1e-308); }, kind::overflow},
        {"infinite divisor hides an overflow", [] { return cdiv(1, inf); }, kind::overflow},
        {"log 0", [] { return clog10(0); }, kind::logdomain},
        {"log negative", [] { return clog10(-1); }, kind::logdomain},
        {"sqrt negative", [] { return csqrt(-1e-300); }, kind::sqrtdomain},
        {"exp overflow", [] { return cexp(710); }, kind::overflow},
        {"10^400", [] { return cpow10(400); }, kind::overflow},
        {"0^-1.5", [] { return cpow(0, -1.5); }, kind::divisionbyzero},
        {"(-8)^1.5", [] { return cpow(-8, 1.5); }, kind::powdomain},
        {"product overflow", [] { return checked(1e200 * 1e200); }, kind::overflow},
    };
    for (const auto& c : cases) {
        try {
            const double v = c.op();
            ADD_FAILURE() << c.name << ": no fault, got " << v;
        } catch (const calcfault& e) {
            EXPECT_EQ(e.fault, c.expected) << c.name;
        }
    }
}

TEST(CalcFaultTest, UnderflowAndValidEdgesAreNotFaults)
{
    EXPECT_EQ(cexp(-1000), 0);
    EXPECT_EQ(cpow10(-400), 0);
    EXPECT_EQ(cdiv(1e-300, 1e300), 0);
    EXPECT_EQ(csqrt(0), 0);
    // A negative base is valid with a whole exponent; only a fractional one such as 1.5 has no
    // real result.
    EXPECT_EQ(cpow(-8, 2), 64);
    EXPECT_EQ(cpow(0, 0), 1);
    // The result is defined as the natural logarithm over a rounded ln 10, so it equals this
    // quotient exactly but 3 only within a tolerance.
    EXPECT_EQ(clog10(1000), std::log(1000.0) / 2.30258509299405);
    EXPECT_NEAR(clog10(1000), 3, 1e-14);
}

TEST(CalcFaultTest, EveryKindHasItsOwnMessage)
{
    std::set<std::string> texts;
    for (kind k : {kind::divisionbyzero, kind::overflow, kind::logdomain, kind::sqrtdomain, kind::powdomain})
        texts.insert(calcfault(k).what());
    // The set merges equal texts, so two kinds sharing a message would leave fewer than five
    // entries.
    EXPECT_EQ(texts.size(), 5u);
    EXPECT_STREQ(calcfault(kind::divisionbyzero).what(), "Division by zero");
    EXPECT_STREQ(calcfault(kind::overflow).what(), "Overflow");
}

} // namespace
