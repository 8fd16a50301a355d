#pragma once
// Reading numbers from text and writing numbers as text.
//
// Two readings exist, both with the user's decimal separator. The leading number of a text is
// the forgiving reading of the entry boxes for a calculation: it never fails on text. The strict
// number is the reading of the entry check, the sweep parameters and the pH in the ion balance:
// the whole text must be a number. A text the program writes for itself in a fixed form (with
// "." whatever the locale) is read by neither.
//
// Writing rounds half to even on the decimal value of a double, taken as its shortest decimal
// text that reads back as the same double (2.675 is "2.675", so 2.675 rounds to 2.68 at two
// decimals although its binary value lies just below). All writers use the user's decimal
// separator.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The user's number conventions, set once by the desktop layer from the system locale. Both
// separators are UTF-8 text of one character or more.
struct numlocale {
    std::string decimal = ".";
    std::string thousands = ",";
};

void setnumlocale(const numlocale& loc);
const numlocale& getnumlocale();

// The leading number of a text. Blanks, tabs and line feeds are dropped wherever they stand
// (a carriage return is not, and ends the number); of the rest, the longest leading part of the form
// [+|-] digits [decimal digits] [E|e [+|-] digits] (at least one mantissa digit; an exponent
// letter without digits is not taken) is read, "decimal" being the user's decimal separator: with
// "," "7,5" reads 7.5 and "7.5" reads 7, with "." the other way round. Text without such a part
// reads 0; a value below the smallest double reads 0; zero is never negative.
// Fault: calcfault overflow when the number is too large for a double ("1e999").
double leadingnumber(std::string_view text);

// The strict number of a text in the current locale: blanks and tabs round it are allowed, the
// rest must be entirely [+|-] digits [decimal digits] [E|e [+|-] digits] with at least one
// mantissa digit ("1." and ".5" are numbers; "", ".", "-", "1e", "1,000" with "," as thousands
// separator are not). Thousands separators are never accepted. A value too large for a double
// is not a number here (nullopt); one below the smallest double is 0; zero is never negative.
std::optional<double> strictnumber(std::string_view text);

// As strictnumber, but throws typemismatch for a text that is not a number, and calcfault
// overflow for a number too large for a double.
double strictvalue(std::string_view text);

// x rounded half to even to a whole number in -32768..32767.
// Fault: calcfault overflow when the rounded value lies outside that range, or x is NaN.
int16_t wholenumber(double x);

// x rounded half to even to `decimals` places (decimals >= 0), ties decided on the shortest
// decimal text of x: roundhalfeven(2.5, 0) = 2, roundhalfeven(0.125, 2) = 0.12,
// roundhalfeven(2.675, 2) = 2.68, roundhalfeven(1.00005, 4) = 1. The result is the double
// nearest to the rounded decimal; a value with no digit beyond `decimals` comes back unchanged;
// zero is never negative. Fault: calcfault overflow when x is not finite.
double roundhalfeven(double x, int decimals);

// The shortest text of x to 15 significant digits: no leading blank, no trailing zeros, "0" for
// zero (never "-0"), a leading "0" before the decimal separator ("0.5"). Plain form when
// 1E-05 <= |x| < 1E+15 after rounding to 15 digits, otherwise scientific with a sign and at
// least two exponent digits: "1.5E-07", "-2E+15", "1E+100".
// Fault: calcfault overflow when x is not finite.
std::string shortesttext(double x);

// The same for a single-precision value to 7 significant digits; plain form when
// 1E-05 <= |x| < 1E+07 (so every integer digit shown is significant): 400 gives "400",
// 12345678 gives "1.234568E+07". Fault: calcfault overflow when x is not finite.
std::string shortestsingle(float x);

// x in the pattern "0.000#E-#": one mantissa digit, the decimal separator, three decimals and a
// fourth only when it is not 0, "E", a "-" only for a negative exponent and no leading zeros in
// the exponent. The mantissa is rounded half to even to 5 significant digits on the shortest
// decimal text of x; a carry to 10 moves to the next exponent. 1234.5 gives "1.2345E3",
// 0.00012 "1.200E-4", 0 "0.000E0", -2.5 "-2.500E0", 99999.5 "1.000E5".
// Fault: calcfault overflow when x is not finite.
std::string sciformat(double x);
