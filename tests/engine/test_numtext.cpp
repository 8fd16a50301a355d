/*
 * Checks turning text into numbers and numbers into text: reading the longest numeric prefix,
 * accepting only a whole entry, rounding ties to even, and writing shortest and scientific forms.
 * The fixture pins a decimal point and a comma for grouping, which the conversions read as shared
 * state, so a test may switch separators halfway without undoing it. Most tests loop over a table
 * of inputs and exact expected values, and name the failing input in the message. One test ties
 * the lenient reader to the strict one, so that an accepted entry is computed as typed.
 */
#include "numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calcfault.h"

namespace {

// Pins the number conventions for one test and puts back what was there.
class NumTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old locale must be read before the new one is set, or TearDown would put back the
        // pinned one.
        saved = getnumlocale();
        setnumlocale({".", ","});
    }
    void TearDown() override { setnumlocale(saved); }
    numlocale saved;
};

struct textcase {
    const char* text;
    double expected;
};

TEST_F(NumTextTest, LeadingNumberTakesTheLongestNumericPrefixIgnoringBlanks)
{
    // Blanks are dropped even inside a number, so "- 4 . 5 e 1" reads as -4.5e1, which is -45. An
    // exponent without digits is given back, so "1e+" is 1. Text with no leading number gives 0
    // and does not fault. "1e-400" is too small for a double and gives 0, and "0e999" stays 0
    // whatever its exponent.
    const textcase cases[] = {
        {"12abc", 12},
        {" 1 2", 12},
        {"-.5", -0.5},
        {"1e3x", 1000},
        {"1e", 1},
        {"1e+", 1},
        {"7,5", 7},
        {"+", 0},
        {"", 0},
        {"abc", 0},
        {".", 0},
        {"--5", 0},
        {"5.", 5},
        {"\t3\n.25", 3.25},
        {"1\r2", 1},
        {"1.5E-2", 0.015},
        {"- 4 . 5 e 1", -45},
        {"2.5.7", 2.5},
        {"1e-400", 0},
        {"-0", 0},
        {"0e999", 0},
    };
    for (const auto& c : cases) {
        const double v = leadingnumber(c.text);
        EXPECT_EQ(v, c.expected) << "text \"" << c.text << "\"";
        // EXPECT_EQ holds -0.0 equal to 0, so the sign bit needs a check of its own.
        EXPECT_FALSE(std::signbit(v) && v == 0) << "negative zero from \"" << c.text << "\"";
    }
}

TEST_F(NumTextTest, LeadingNumberTooLargeForADoubleIsAnOverflowFault)
{
    // A 1 with 400 zeros lies beyond the largest double, about 1.8e308, so plain digits must
    // overflow just as an exponent does.
    const std::string huge = "1" + std::string(400, '0');
    for (const std::string text : {"1e999", "-1e400", huge.c_str()}) {
        try {
            leadingnumber(text);
            // Reached only if nothing was thrown. The try block is used because EXPECT_THROW would
            // check the type but not the kind of fault.
            ADD_FAILURE() << "no fault for \"" << text << "\"";
        } catch (const calcfault& e) {
            EXPECT_EQ(e.fault, calcfault::kind::overflow) << text;
        }
    }
}

TEST_F(NumTextTest, StrictNumberAcceptsOnlyAWholeNumberInTheLocale)
{
    // Blanks around the number are accepted here, while blanks within it are refused below. A
    // point needs a digit on at least one side.
    const textcase numbers[] = {
        {"1.5", 1.5},  {" -2 ", -2},       {"\t7\t", 7},  {"1.", 1}, {".5", 0.5},   {"+.5", 0.5},
        {"1e3", 1000}, {"+1.5E-2", 0.015}, {"2E+2", 200}, {"-0", 0}, {"1e-400", 0},
    };
    for (const auto& c : numbers) {
        const auto v = strictnumber(c.text);
        // ASSERT ends the test on an empty result, since reading *v below would then be undefined.
        ASSERT_TRUE(v.has_value()) << "\"" << c.text << "\"";
        EXPECT_EQ(*v, c.expected) << "\"" << c.text << "\"";
        EXPECT_FALSE(std::signbit(*v) && *v == 0) << "negative zero from \"" << c.text << "\"";
    }
    // The grouping separator is refused even where it is well placed, as in "1,000". "1e999" gives
    // no value and no fault, unlike in leadingnumber.
    for (const char* text :
         {"", " ", ".", "-", "+", "1,000", "1,5", "1.2.3", "12abc", "1e", "1e+", "e5", "1 2", "- 1", "1e999"}) {
        EXPECT_FALSE(strictnumber(text).has_value()) << "\"" << text << "\"";
    }
}

TEST_F(NumTextTest, StrictNumberFollowsTheLocaleDecimalSeparator)
{
    setnumlocale({",", "."});
    EXPECT_EQ(strictnumber("1,5"), 1.5);
    EXPECT_EQ(strictnumber(",25"), 0.25);
    EXPECT_FALSE(strictnumber("1.5").has_value());
    EXPECT_FALSE(strictnumber("1.000,5").has_value());
    // A lone comma is as little a number here as a lone point is with a decimal point.
    for (const char* text : {",", " , ", "-,", "+,", ",e5", "1,,5", "."})
        EXPECT_FALSE(strictnumber(text).has_value()) << "\"" << text << "\"";
    setnumlocale({"\xd9\xab", ""}); // the two-byte Arabic decimal separator
    // The literal is split because a hex escape takes as many hex digits as follow: "\xab5" would
    // be one escape, not the byte and a 5.
    EXPECT_EQ(strictnumber("2\xd9\xab"
                           "5"),
              2.5);
}

TEST_F(NumTextTest, LeadingNumberFollowsTheLocaleDecimalSeparator)
{
    setnumlocale({",", "."});
    // A point is now an ordinary character that ends the number: "1.000,5" gives 1, not 1000.5,
    // because grouping is not skipped.
    const textcase comma[] = {
        {"7,5", 7.5}, {"7.5", 7},     {",25", 0.25},  {"-,5", -0.5},  {" 7 , 5 ", 7.5},   {"5,", 5},
        {",", 0},     {"2,5,7", 2.5}, {"1,5e2", 150}, {"1.000,5", 1}, {"1,5E-2x", 0.015}, {"12abc", 12},
    };
    for (const auto& c : comma)
        EXPECT_EQ(leadingnumber(c.text), c.expected) << "text \"" << c.text << "\"";
    setnumlocale({"\xd9\xab", ""}); // the two-byte Arabic decimal separator
    EXPECT_EQ(leadingnumber("2\xd9\xab"
                            "5"),
              2.5);
    // The separator has to match as a whole. Its first byte alone stops the reading after the 2,
    // so the 5 is not taken in.
    EXPECT_EQ(leadingnumber("2\xd9"
                            "5"),
              2)
        << "half a separator ends the number";
}

// What the entry check accepts is computed as it was typed, whatever the separator.
TEST_F(NumTextTest, LeadingNumberOfAnAcceptedEntryIsItsStrictNumber)
{
    // Covers a point, a comma and a separator of two bytes; each text is built with the separator
    // then in force.
    const numlocale locales[] = {{".", ","}, {",", "."}, {"\xd9\xab", ""}};
    for (const numlocale& loc : locales) {
        setnumlocale(loc);
        const std::string d = loc.decimal;
        const std::string texts[] = {"7" + d + "5", d + "25",          "-3" + d + "125", " 40 ",
                                     "1" + d,       "+2" + d + "5E-3", "0" + d + "0001", "123456" + d + "789"};
        for (const std::string& text : texts) {
            const auto strict = strictnumber(text);
            ASSERT_TRUE(strict.has_value()) << "\"" << text << "\"";
            EXPECT_EQ(leadingnumber(text), *strict) << "\"" << text << "\"";
        }
    }
}

TEST_F(NumTextTest, StrictValueFaultsOnTextAndOnOverflow)
{
    // Where strictnumber gives an empty result for both, strictvalue tells them apart: text that
    // is no number is a typemismatch, a number too large is an overflow calcfault.
    EXPECT_EQ(strictvalue(" 6.5 "), 6.5);
    EXPECT_THROW(strictvalue(""), typemismatch);
    EXPECT_THROW(strictvalue("6,5"), typemismatch);
    EXPECT_STREQ(typemismatch().what(), "Type mismatch");
    try {
        strictvalue("1e400");
        ADD_FAILURE() << "no fault";
    } catch (const calcfault& e) {
        EXPECT_EQ(e.fault, calcfault::kind::overflow);
    }
}

TEST_F(NumTextTest, RoundHalfEvenDecidesTiesOnTheDecimalText)
{
    struct roundcase {
        double x;
        int decimals;
        double expected;
    };
    // The tie is judged on the digits as written, not on the stored binary value. 2.675 is stored
    // slightly below itself, yet counts as a tie and goes to the even 2.68. Likewise 1.00005 to 4
    // places goes down to 1, and 1.00015 goes up to 1.0002.
    const roundcase cases[] = {
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {0.5, 0, 0},
        {1.5, 0, 2},
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {2.675, 2, 2.68},
        {1.00005, 4, 1},
        {1.00015, 4, 1.0002},
        {1.000051, 4, 1.0001},
        {0.05, 1, 0},
        {0.15, 1, 0.2},
        {0.051, 1, 0.1},
        {9.99995, 4, 10},
        {1.23456789, 5, 1.23457},
        {0.0000049, 5, 0},
        {0.0000051, 5, 0.00001},
        {123456.5, 2, 123456.5},
        {1e20, 5, 1e20},
        {0.1 + 0.2, 5, 0.3},
        {-0.001, 2, 0},
        {2.564102564102564, 5, 2.5641},
    };
    for (const auto& c : cases) {
        const double v = roundhalfeven(c.x, c.decimals);
        EXPECT_EQ(v, c.expected) << "round(" << c.x << ", " << c.decimals << ")";
        // -0.001 to 2 places must come out as plain 0, without its sign.
        EXPECT_FALSE(std::signbit(v) && v == 0) << "negative zero for " << c.x;
    }
}

TEST_F(NumTextTest, WholeNumberRoundsHalfToEvenWithinSixteenBits)
{
    // The range is tested after rounding: -32768.5 is a tie that goes to the even -32768 and still
    // fits.
    const textcase cases[] = {{"2.5", 2},     {"3.5", 4},         {"-2.5", -2},        {"2.4999", 2},
                              {"140.5", 140}, {"32767.4", 32767}, {"-32768.5", -32768}};
    for (const auto& c : cases)
        EXPECT_EQ(wholenumber(leadingnumber(c.text)), c.expected) << c.text;
    // 32767.5 goes to the even 32768 and -32768.6 to -32769, each one step outside the range. NaN
    // is reported as an overflow too.
    for (double x : {32767.5, -32768.6, 1e10, -1e300, std::numeric_limits<double>::quiet_NaN()}) {
        try {
            wholenumber(x);
            ADD_FAILURE() << "no fault for " << x;
        } catch (const calcfault& e) {
            EXPECT_EQ(e.fault, calcfault::kind::overflow) << x;
        }
    }
}

struct writecase {
    double x;
    const char* expected;
};

TEST_F(NumTextTest, ShortestTextUsesFifteenDigitsAndTheClassicScientificForm)
{
    // The value is rounded to fifteen digits before the form is chosen: 999999999999999.9 becomes
    // 1E+15, and 0.0000099999999999999999 becomes 0.00001 and stays plain. Exponents have a sign
    // and at least two digits, as in 1.2E-06.
    const writecase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345, "123456789012345"},
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {-2e15, "-2E+15"},
        {1e100, "1E+100"},
        {0.00001, "0.00001"},
        {0.0000099999999999999999, "0.00001"},
        {0.0000012, "1.2E-06"},
        {1.5e-7, "1.5E-07"},
        {1e-300, "1E-300"},
        {400, "400"},
        {1.00000000000000049, "1"},
        // Its shortest text 0.7842776243498085 ends in a 5 that is no tie: the value lies above.
        {0.78427762434980852, "0.784277624349809"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortesttext(c.x), c.expected) << "value " << c.x;
    setnumlocale({",", "."});
    EXPECT_EQ(shortesttext(2.5), "2,5");
    EXPECT_EQ(shortesttext(1.5e-7), "1,5E-07");
    // Infinity has no text and faults.
    EXPECT_THROW(shortesttext(std::numeric_limits<double>::infinity()), calcfault);
}

TEST_F(NumTextTest, ShortestSingleUsesSevenDigits)
{
    struct singlecase {
        float x;
        const char* expected;
    };
    // 12345678 has eight digits, so it is cut to seven and turns scientific, while 1234567 still
    // fits as it is.
    const singlecase cases[] = {{400.0f, "400"},
                                {0.1f, "0.1"},
                                {1.0f / 3, "0.3333333"},
                                {1234567.0f, "1234567"},
                                {12345678.0f, "1.234568E+07"},
                                {-7245.0f, "-7245"},
                                {0.0f, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(shortestsingle(c.x), c.expected) << "value " << c.x;
}

TEST_F(NumTextTest, SciFormatWritesThePatternWithAnOptionalFourthDecimal)
{
    // Three decimals are always written and a fourth only when it is not zero. Ties go to even:
    // 12345.5 is 1.23455E4 and gives 1.2346E4, while 12344.5 gives 1.2344E4. Rounding may carry
    // into the exponent: 99999.5 is 9.99995E4 and becomes 1.000E5.
    const writecase cases[] = {
        {1234.5, "1.2345E3"}, {0.00012, "1.200E-4"},       {0, "0.000E0"},
        {-2.5, "-2.500E0"},   {12345.5, "1.2346E4"},       {12344.5, "1.2344E4"},
        {99999.5, "1.000E5"}, {1e-10, "1.000E-10"},        {6.02214076e23, "6.0221E23"},
        {1.00001, "1.000E0"}, {-0.00084351, "-8.4351E-4"}, {1.5e-300, "1.500E-300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sciformat(c.x), c.expected) << "value " << c.x;
    setnumlocale({",", "."});
    EXPECT_EQ(sciformat(-2.5), "-2,500E0");
}

} // namespace
