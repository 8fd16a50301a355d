// libFuzzer harness of the number reading and writing: the leading number, the strict number with
// "." and with "," as decimal separator, whole-number conversion, the shortest texts, the pattern
// "0.000#E-#", rounding half to even, and the texts of the results window and of the chart.
//
// Input: one byte choosing the operation, one byte of parameters (bit 0 the decimal comma, bit 7 a
// value from raw bits, the rest decimals or a pattern), then the text or the value.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calcfault.h"
#include "chartspace.h"
#include "indexdef.h"
#include "numtext.h"
#include "shown.h"

using fuzzcheck::fail;
using fuzzcheck::shown;

namespace {

// Gives x for the failure messages in the shortest form that reads back to the same double. That
// form needs at most 24 characters, as in -2.2250738585072014e-308, so the buffer cannot run out;
// to_chars writes no terminator, hence the end taken from r.ptr.
std::string num(double x)
{
    char b[40];
    const auto r = std::to_chars(b, b + sizeof b, x);
    return std::string(b, r.ptr);
}

// Both zeros compare equal to 0, so only the sign bit tells them apart.
bool negativezero(double x)
{
    return x == 0 && std::signbit(x);
}

// The value a test reads: eight raw bytes, or the text as the C++ library reads it (which also
// gives infinities and NaN).
std::optional<double> value(std::string_view payload, bool raw)
{
    double x = 0;
    if (raw) {
        if (payload.size() < sizeof x)
            return std::nullopt;
        // Copied rather than cast, because the payload has no guaranteed alignment. Bytes after
        // the eighth are ignored.
        std::memcpy(&x, payload.data(), sizeof x);
        return x;
    }
    // Reads the longest leading number and ignores what follows: "1.5abc" gives 1.5. A text with
    // no number at its start, or one out of a double's range, gives no value and the input is
    // skipped.
    const auto r = std::from_chars(payload.data(), payload.data() + payload.size(), x);
    if (r.ec != std::errc())
        return std::nullopt;
    return x;
}

// Within `tolerance` of `want`, allowing for the coarse steps of the subnormal range.
bool near(long double got, long double want, long double tolerance)
{
    // A relative tolerance shrinks to almost nothing near zero, so one smallest double step is
    // added. A NaN in `got` makes the comparison false and so counts as a mismatch.
    return std::fabs(got - want) <= tolerance + std::numeric_limits<double>::denorm_min();
}

// The strict reading of a text the writers made, in the current locale: it must be a number.
double readback(const std::string& what, const std::string& text)
{
    const std::optional<double> y = strictnumber(text);
    if (!y)
        fail(what + " wrote a text that does not read back as a number", text);
    // Relies on fail not returning, since y is empty when it is called.
    return *y;
}

void leading(std::string_view text)
{
    // Fixes the point as decimal separator for both readers, whatever the parameter byte chose.
    setnumlocale({".", ","});
    std::optional<double> v;
    try {
        v = leadingnumber(text);
    } catch (const calcfault& f) {
        if (f.fault != calcfault::kind::overflow)
            fail("leadingnumber threw a fault other than overflow", text);
    }
    // v is still empty here after an overflow. A text for minus zero has to come out as plain
    // zero.
    if (v && (!std::isfinite(*v) || negativezero(*v)))
        fail("leadingnumber gave " + num(*v), text);
    // A text that is a whole number as it stands reads the same both ways.
    std::optional<double> strict;
    // Tells a text strictvalue faults on from one it refuses as no number. The first puts a demand
    // on leadingnumber below, the second none.
    bool toolarge = false;
    try {
        strict = strictvalue(text);
    } catch (const calcfault&) {
        toolarge = true;
    } catch (const typemismatch&) {
    }
    // Compares the bits rather than the values, so that 0 and -0 would count as different. An
    // empty v fails as well: whatever the strict reader accepts, the leading one must read too.
    if (strict && (!v || std::memcmp(&*strict, &*v, sizeof(double)) != 0))
        fail("leadingnumber and strictnumber read a number differently (" + num(*strict) + ")", text);
    if (toolarge && v)
        fail("leadingnumber read a number too large for a double as " + num(*v), text);
}

void strict(std::string_view text, bool comma)
{
    const numlocale mine = comma ? numlocale{",", "."} : numlocale{".", ","};
    const numlocale other = comma ? numlocale{".", ","} : numlocale{",", "."};
    setnumlocale(mine);
    const std::optional<double> v = strictnumber(text);
    if (v && (!std::isfinite(*v) || negativezero(*v)))
        fail("strictnumber gave " + num(*v), text);
    std::optional<double> w;
    try {
        w = strictvalue(text);
    } catch (const calcfault& f) {
        // An overflow fault is acceptable only where strictnumber gave nothing; any other fault
        // fails outright.
        if (v || f.fault != calcfault::kind::overflow)
            fail("strictvalue faulted on a text strictnumber reads", text);
    } catch (const typemismatch&) {
        if (v)
            fail("strictvalue refused a text strictnumber reads", text);
    }
    // Compares the optionals whole: both empty, or both holding equal values.
    if (v != w)
        fail("strictnumber and strictvalue disagree", text);
    // The same text with the two separators swapped reads the same in the other locale.
    std::string swapped(text);
    // One pass with a nested choice, so that each character changes at most once: "1.234,5"
    // becomes "1,234.5". Replacing first one separator and then the other would turn both into the
    // same character.
    for (char& c : swapped)
        c = c == '.' ? ',' : c == ',' ? '.' : c;
    setnumlocale(other);
    const std::optional<double> s = strictnumber(swapped);
    if (s != v)
        fail("strictnumber reads differently with the separators swapped", text);
}

void whole(double x)
{
    const double want = std::nearbyint(x); // the default rounding: half to even
    // The range is tested after rounding. 32767.5 rounds to the even 32768 and must fault, while
    // -32768.5 rounds to -32768 and fits.
    const bool fits = !std::isnan(x) && want >= -32768 && want <= 32767;
    try {
        const int16_t r = wholenumber(x);
        if (!fits || r != want)
            fail("wholenumber(" + num(x) + ") gave " + std::to_string(r));
    } catch (const calcfault&) {
        if (fits)
            fail("wholenumber(" + num(x) + ") faulted");
    }
}

// No text for a value that is not finite, and the fault for it.
template <class F> bool faultsunlessfinite(const std::string& what, double x, F write)
{
    // For a finite x this returns false without running `write`, and the caller goes on to its own
    // checks. True means the expected fault came and nothing is left to test.
    if (std::isfinite(x))
        return false;
    try {
        write();
    } catch (const calcfault&) {
        return true;
    }
    fail(what + "(" + num(x) + ") wrote a text");
}

void shortest(double x)
{
    if (faultsunlessfinite("shortesttext", x, [&] { shortesttext(x); }))
        return;
    const std::string t = shortesttext(x);
    shown("shortesttext", t);
    // Fifteen digits of the largest doubles round beyond the largest double.
    if (std::fabs(x) > 1.79769313486231e308 && !strictnumber(t))
        return;
    const double y = readback("shortesttext", t);
    // Fifteen significant digits are off by at most 5 in the sixteenth, relatively 5e-15 when the
    // mantissa is near 1, so 1e-14 leaves a factor of two.
    if (t == "-0" || !near(y, x, std::fabs(static_cast<long double>(x)) * 1e-14L))
        fail("shortesttext(" + num(x) + ") wrote", t);
    const bool sci = t.find('E') != std::string::npos;
    // Judged by the written value y, not by x: 999999999999999.9 rounds at fifteen digits to 1e15
    // and so needs the exponent form. Zero is exempt, as it lies below 1e-5 yet takes no exponent.
    if (y != 0 && sci != (std::fabs(y) < 1e-5 || std::fabs(y) >= 1e15))
        fail("shortesttext(" + num(x) + ") chose the wrong form", t);
    const std::string mantissa = t.substr(0, t.find('E'));
    // Only a mantissa with a decimal separator is checked, since the closing zeros of a whole
    // number such as 100 carry its size.
    if (mantissa.find(getnumlocale().decimal) != std::string::npos && mantissa.back() == '0')
        fail("shortesttext(" + num(x) + ") kept a trailing zero", t);
}

void single(double d)
{
    const float x = static_cast<float>(d);
    if (!std::isfinite(x)) {
        try {
            shortestsingle(x);
        } catch (const calcfault&) {
            return;
        }
        fail("shortestsingle wrote a text for " + num(x));
    }
    const std::string t = shortestsingle(x);
    shown("shortestsingle", t);
    const double y = readback("shortestsingle", t);
    // Seven significant digits are off by at most 5e-7 relatively. The added 1.5e-45 is just over
    // the smallest float step, because near() allows only for that of a double.
    if (t == "-0" || !near(y, x, std::fabs(static_cast<long double>(x)) * 5e-7L + 1.5e-45L))
        fail("shortestsingle(" + num(x) + ") wrote", t);
    // The same choice of form as for doubles, but the exponent form starts at 1e7.
    if (y != 0 && (t.find('E') != std::string::npos) != (std::fabs(y) < 1e-5 || std::fabs(y) >= 1e7))
        fail("shortestsingle(" + num(x) + ") chose the wrong form", t);
}

// A text of the form [-]d<sep>ddd[d]E[-]e; its mantissa and exponent.
bool scientific(const std::string& t, const std::string& sep, long double& m, int& e, size_t& decimals)
{
    size_t i = t[0] == '-' ? 1 : 0;
    if (i >= t.size() || t[i] < '0' || t[i] > '9')
        return false;
    const size_t first = i++;
    // The separator must follow the first digit directly, so a mantissa with two whole digits, as
    // in 12.3E4, is refused.
    if (t.compare(i, sep.size(), sep) != 0)
        return false;
    i += sep.size();
    const size_t dec = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i;
    decimals = i - dec;
    if (i >= t.size() || t[i] != 'E')
        return false;
    // from_chars knows only the point, so the mantissa is rebuilt with one: "-1,234E5" gives
    // "-1.234", sign included.
    std::string plain = t.substr(0, first + 1) + "." + t.substr(dec, decimals);
    double md = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), md);
    m = md;
    const std::string ex = t.substr(i + 1);
    // from_chars accepts a leading minus but no plus, so a plus is stepped over.
    const char* from = ex.data() + (ex.starts_with('+') ? 1 : 0);
    const auto r = std::from_chars(from, ex.data() + ex.size(), e);
    return r.ec == std::errc() && r.ptr == ex.data() + ex.size();
}

void sci(double x)
{
    if (faultsunlessfinite("sciformat", x, [&] { sciformat(x); }))
        return;
    const std::string t = sciformat(x);
    shown("sciformat", t);
    const std::string& sep = getnumlocale().decimal;
    long double m = 0;
    int e = 0;
    size_t decimals = 0;
    const size_t epos = t.find('E');
    // The fourth decimal is optional and must not be zero: 1.234E5 passes, 1.2340E5 does not, and
    // 1.000E0 does. The parse comes first, so epos is known to be valid when it is used as an
    // index.
    if (!scientific(t, sep, m, e, decimals) || decimals < 3 || decimals > 4 || (decimals == 4 && t[epos - 1] == '0'))
        fail("sciformat(" + num(x) + ") wrote", t);
    const std::string ex = t.substr(epos + 1);
    // Refuses a plus sign and leading zeros, as in 05 or -05; a lone 0 passes.
    if (ex.find('+') != std::string::npos || (ex.size() > 1 && ex[ex[0] == '-' ? 1 : 0] == '0') || ex == "-0")
        fail("sciformat(" + num(x) + ") wrote the exponent as", t);
    // Catches a missed carry: 99999.9 rounds at four decimals to 10.0000 and has to appear as
    // 1.000E5.
    if (x != 0 && (std::fabs(m) < 1 || std::fabs(m) >= 10))
        fail("sciformat(" + num(x) + ") wrote the mantissa as", t);
    const long double y = m * std::pow(10.0L, e);
    // Four decimals are off by at most half a unit in the last, 5e-5 against a mantissa of 1; the
    // extra digits are slack for the arithmetic here.
    if (!near(y, x, std::fabs(static_cast<long double>(x)) * 5.0001e-5L))
        fail("sciformat(" + num(x) + ") wrote", t);
}

void rounding(double x, int decimals)
{
    double r = 0;
    try {
        r = roundhalfeven(x, decimals);
    } catch (const calcfault&) {
        // A fault is accepted only for a value that is not finite or is at least 1e308 in size.
        if (std::isfinite(x) && std::fabs(x) < 1e308)
            fail("roundhalfeven(" + num(x) + ", " + std::to_string(decimals) + ") faulted");
        return;
    }
    if (!std::isfinite(x))
        fail("roundhalfeven(" + num(x) + ") gave a value");
    const long double half = 0.5L * std::pow(10.0L, -decimals);
    // With 2 decimals the result may lie 0.005 from x. The share of 1e-15 of x covers results that
    // a double cannot hold exactly.
    if (!std::isfinite(r) || negativezero(r) || !near(r, x, half * (1 + 1e-12L) + std::fabs(x) * 1e-15L))
        fail("roundhalfeven(" + num(x) + ", " + std::to_string(decimals) + ") gave " + num(r));
    // Rounding an already rounded value to the same decimals must leave it unchanged.
    if (roundhalfeven(r, decimals) != r)
        fail("roundhalfeven(" + num(x) + ", " + std::to_string(decimals) + ") is not stable at " + num(r));
}

void texts(double x, unsigned which)
{
    // One number makes two choices: its remainder picks the index, its eighth the pattern. With
    // 19, the pattern is 19 / 8 = 2, "0.00000".
    const indexdef& d = indexdefs()[which % indexdefs().size()];
    if (!faultsunlessfinite("indextext", x, [&] { indextext(d, x); }))
        shown("indextext " + std::string(d.key), indextext(d, x));
    if (!std::isfinite(x))
        return; // the chart holds only finite values
    static const char* const patterns[] = {"0.000",    "0.0000", "0.00000",   "0.00E-00",
                                           "0.00E+00", "",       "0.00E+00 ", "0.000 "};
    const std::string pattern = patterns[(which / 8) % std::size(patterns)];
    const std::string t = chartnumber(x, pattern);
    shown("chartnumber \"" + pattern + "\"", t);
    // An empty pattern has no form to check, and the count below would give it -2 decimals.
    if (pattern.empty())
        return;
    // The tail is the pattern's closing spaces, which the text must repeat. They are cut off
    // before the number is read back.
    const std::string tail = pattern.substr(pattern.find_last_not_of(' ') + 1);
    if (t.size() < tail.size() || t.compare(t.size() - tail.size(), tail.size(), tail) != 0)
        fail("chartnumber(" + num(x) + ", \"" + pattern + "\") lost its tail", t);
    const std::string body = t.substr(0, t.size() - tail.size());
    const std::string& sep = getnumlocale().decimal;
    if (pattern.find('E') == std::string::npos) {
        // The 2 stands for the leading "0.": "0.000 " has 6 characters, less 1 for the tail and 2,
        // which leaves 3 decimals.
        const int decimals = static_cast<int>(pattern.size() - tail.size()) - 2;
        const double y = readback("chartnumber", body);
        if (body.substr(body.find(sep) + sep.size()).size() != static_cast<size_t>(decimals) ||
            !near(y, x, 0.5L * std::pow(10.0L, -decimals) * (1 + 1e-9L) + std::fabs(x) * 1e-15L))
            fail("chartnumber(" + num(x) + ", \"" + pattern + "\") wrote", t);
        return;
    }
    long double m = 0;
    int e = 0;
    size_t decimals = 0;
    if (!scientific(body, sep, m, e, decimals))
        fail("chartnumber(" + num(x) + ", \"" + pattern + "\") wrote", t);
    const bool always = pattern.find('+') != std::string::npos;
    const std::string ex = body.substr(body.find('E') + 1);
    // With E+ an exponent of zero or more must show its plus; with E- it must start with a digit.
    // A negative one has a minus under both.
    const bool signok = e < 0 ? ex[0] == '-' : always ? ex[0] == '+' : ex[0] >= '0' && ex[0] <= '9';
    const size_t expdigits = ex.size() - (ex[0] == '-' || ex[0] == '+' ? 1 : 0);
    // At least two exponent digits are wanted, so 5 is written 05, while three-digit exponents
    // pass. Two decimals allow a relative error of 5e-3.
    if (decimals != 2 || (x != 0 && (std::fabs(m) < 1 || std::fabs(m) >= 10)) || !signok || expdigits < 2 ||
        !near(m * std::pow(10.0L, e), x, std::fabs(static_cast<long double>(x)) * 5.0001e-3L))
        fail("chartnumber(" + num(x) + ", \"" + pattern + "\") wrote", t);
}

} // namespace

// Runs one operation per input and returns 0 throughout; a broken rule is reported through fail,
// not through the result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const unsigned op = data[0] % 8;
    const unsigned param = data[1];
    const std::string_view payload(reinterpret_cast<const char*>(data + 2), size - 2);
    const bool comma = param & 1;
    // The locale outlives a call, and the checks read the separator back through getnumlocale, so
    // it is set anew for each input. The two text operations then set their own.
    setnumlocale(comma ? numlocale{",", "."} : numlocale{".", ","});
    if (op == 0)
        return leading(payload), 0;
    if (op == 1)
        return strict(payload, comma), 0;
    const std::optional<double> x = value(payload, param & 0x80);
    if (!x)
        return 0;
    switch (op) {
    case 2: whole(*x); break;
    case 3: shortest(*x); break;
    case 4: single(*x); break;
    case 5: sci(*x); break;
    // Gives 0 to 20 decimals. Bit 7 counts here as well as choosing raw bits: 0x85 shifts to 66,
    // and 66 % 21 is 3.
    case 6: rounding(*x, static_cast<int>((param >> 1) % 21)); break;
    // Operation 7. The mask drops bit 7, so the choice runs from 0 to 63, enough to reach all
    // eight patterns.
    default: texts(*x, (param >> 1) & 0x3f); break;
    }
    return 0;
}
