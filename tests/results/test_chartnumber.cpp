// The chart's number patterns, as the value labels and the value axis write them.
#include <gtest/gtest.h>

#include <string>

#include "chartspace.h"
#include "numtext.h"

namespace {

struct numbercase {
    const char* name;
    double value;
    const char* pattern;
    const char* text;
};

// An E- pattern writes the exponent's sign only when it is negative, while E+ writes it for both.
// MantissaCarriesToTen: 9.999e-5 to two decimals would be 10.00E-05, so the mantissa is written as
// 1.00 and the exponent goes up to -04. 0x1p-1074 is the smallest positive double, far below the
// normal range, yet it must still print three correct digits.
const numbercase numbercases[] = {
    {"ThreeDecimals", 0.5, "0.000", "0.500"},
    {"ThreeDecimalsRounded", -1.23456, "0.000", "-1.235"},
    {"FourDecimals", 0.000123, "0.0000", "0.0001"},
    {"FiveDecimals", 0.0012345678, "0.00000", "0.00123"},
    {"NegativeZeroHasNoSign", -0.0, "0.000", "0.000"},
    {"LongIntegerPartIsWrittenWhole", 0x1p200, "0.000",
     "1606938044258990275541962092341162602522202993782792835301376.000"},
    {"ExponentTwoDigitsNoPlus", 1500, "0.00E-00", "1.50E03"},
    {"ExponentNegative", 0.00123, "0.00E-00", "1.23E-03"},
    {"ExponentZero", 0, "0.00E-00", "0.00E00"},
    {"ExponentOfNegativeZero", -0.0, "0.00E-00", "0.00E00"},
    {"NegativeMantissa", -2.5e7, "0.00E-00", "-2.50E07"},
    {"MantissaCarriesToTen", 9.999e-5, "0.00E-00", "1.00E-04"},
    {"ThreeExponentDigits", 1e-100, "0.00E-00", "1.00E-100"},
    {"SubnormalValue", 2.5e-310, "0.00E-00", "2.50E-310"},
    {"SmallestDouble", 0x1p-1074, "0.00E+00", "4.94E-324"},
    {"PlusShowsTheSign", 2.5e7, "0.00E+00", "2.50E+07"},
    {"PlusNegativeExponent", 0.05, "0.00E+00", "5.00E-02"},
    {"TrailingBlankAfterExponent", 1500, "0.00E-00 ", "1.50E03 "},
    {"TrailingBlankAfterPlus", 1, "0.00E+00 ", "1.00E+00 "},
    {"EmptyPatternIsTheShortestText", 0.125, "", "0.125"},
};

} // namespace

TEST(ChartNumberTest, WritesEachPatternOfTheChart)
{
    // chartnumber takes no locale argument, so the separator has to be set before the first call.
    setnumlocale({".", ","});
    for (const numbercase& c : numbercases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chartnumber(c.value, c.pattern), c.text);
    }
}

TEST(ChartNumberTest, UsesTheUsersDecimalSeparator)
{
    setnumlocale({",", "."});
    EXPECT_EQ(chartnumber(0.5, "0.000"), "0,500");
    EXPECT_EQ(chartnumber(1500, "0.00E-00"), "1,50E03");
    // The separator outlives the test, so the point is put back for whatever runs next in this
    // process.
    setnumlocale({".", ","});
}
