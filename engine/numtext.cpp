#include "numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "calcfault.h"

namespace {

numlocale& currentlocale()
{
    static numlocale loc;
    return loc;
}

bool isdigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal value d0.d1d2... x 10^exponent. The digits carry no trailing zeros; no digits at all
// means zero.
struct decimaltext {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The digits and exponent of a number written in scientific form ("-1.25e-07"), trailing zeros
// of the digits dropped.
decimaltext fromscientific(std::string_view s)
{
    decimaltext d;
    size_t i = 0;
    if (s[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < s.size() && s[i] != 'e'; ++i)
        if (isdigit(s[i]))
            d.digits += s[i];
    d.exponent = std::atoi(std::string(s.substr(i + 1)).c_str());
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// The shortest decimal text that reads back as x (x finite and not zero).
template <typename real> decimaltext shortestdecimal(real x)
{
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    return fromscientific(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
}

// The value of x, not its shortest text, rounded to `sig` significant digits: cutting the
// shortest text instead would round twice (a shortest text ending in 5 is no true tie).
template <typename real> decimaltext significant(real x, int sig)
{
    decimaltext d = shortestdecimal(x);
    if (static_cast<int>(d.digits.size()) <= sig)
        return d;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, sig - 1);
    return fromscientific(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
}

// Keeps the first `keep` digits of d (keep may be 0 or negative), rounding half to even on the
// digits dropped.
void roundkeep(decimaltext& d, int keep)
{
    const int n = static_cast<int>(d.digits.size());
    if (keep >= n)
        return;
    bool up = false;
    if (keep >= 0) {
        const char next = d.digits[static_cast<size_t>(keep)];
        if (next != '5')
            up = next > '5';
        else if (keep + 1 < n) // the last digit is never 0, so anything after the 5 is more than half
            up = true;
        else
            up = keep > 0 && (d.digits[static_cast<size_t>(keep - 1)] - '0') % 2 == 1;
    }
    d.digits.resize(static_cast<size_t>(std::max(keep, 0)));
    if (up) {
        int j = keep - 1;
        while (j >= 0 && d.digits[static_cast<size_t>(j)] == '9')
            d.digits[static_cast<size_t>(j--)] = '0';
        if (j < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[static_cast<size_t>(j)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// The double of [-]intdigits.fracdigits E [-]expdigits (digits only, at least one mantissa
// digit); nullopt when it is too large, 0 when it is too small. Zero is never negative.
std::optional<double> todouble(bool negative, std::string_view intdigits, std::string_view fracdigits, bool expnegative,
                               std::string_view expdigits)
{
    std::string canon;
    canon.append(intdigits.empty() ? "0" : intdigits);
    if (!fracdigits.empty())
        canon.append(".").append(fracdigits);
    if (!expdigits.empty())
        canon.append(expnegative ? "e-" : "e").append(expdigits);
    double v = 0;
    auto res = std::from_chars(canon.data(), canon.data() + canon.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Out of range either way; the decimal magnitude tells which way.
        const auto nz = intdigits.find_first_not_of('0');
        long long mag;
        if (nz != std::string_view::npos) {
            mag = static_cast<long long>(intdigits.size() - nz) - 1;
        } else {
            const auto fz = fracdigits.find_first_not_of('0');
            if (fz == std::string_view::npos)
                return 0.0;
            mag = -static_cast<long long>(fz) - 1;
        }
        const auto ez = expdigits.find_first_not_of('0');
        if (ez != std::string_view::npos) {
            const auto e = expdigits.substr(ez);
            long long ev = e.size() > 9 ? 1000000000LL : std::atoll(std::string(e).c_str());
            mag += expnegative ? -ev : ev;
        }
        if (mag > 0)
            return std::nullopt;
        return 0.0;
    }
    return (negative ? -v : v) + 0.0; // + 0.0 turns -0 into 0
}

std::string_view digitsat(std::string_view s, size_t& i)
{
    const size_t start = i;
    while (i < s.size() && isdigit(s[i]))
        ++i;
    return s.substr(start, i - start);
}

// The digits after the user's decimal separator when one stands at i, i moved past them; with
// none there, nothing, i unmoved. Both readings of a number take the same separator, so a box
// that the entry check accepted is computed as it was typed.
std::string_view fractionat(std::string_view s, size_t& i)
{
    const std::string& sep = currentlocale().decimal;
    if (sep.empty() || !s.substr(i).starts_with(sep))
        return {};
    i += sep.size();
    return digitsat(s, i);
}

// Plain or scientific text of a rounded decimal; plain while -5 <= exponent < plainlimit.
std::string render(const decimaltext& d, int plainlimit)
{
    if (d.digits.empty())
        return "0";
    const std::string& sep = currentlocale().decimal;
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    std::string out = d.negative ? "-" : "";
    if (e >= -5 && e < plainlimit) {
        if (e >= 0) {
            const int intlen = e + 1;
            out += d.digits.substr(0, static_cast<size_t>(std::min(intlen, n)));
            if (intlen > n)
                out.append(static_cast<size_t>(intlen - n), '0');
            if (n > intlen)
                out += sep + d.digits.substr(static_cast<size_t>(intlen));
        } else {
            out += "0" + sep;
            out.append(static_cast<size_t>(-e - 1), '0');
            out += d.digits;
        }
    } else {
        out += d.digits[0];
        if (n > 1)
            out += sep + d.digits.substr(1);
        out += e < 0 ? "E-" : "E+";
        const std::string ev = std::to_string(std::abs(e));
        if (ev.size() < 2)
            out += '0';
        out += ev;
    }
    return out;
}

} // namespace

void setnumlocale(const numlocale& loc)
{
    currentlocale() = loc;
}

const numlocale& getnumlocale()
{
    return currentlocale();
}

double leadingnumber(std::string_view text)
{
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            s += c;
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const std::string_view sv(s);
    const auto intdigits = digitsat(sv, i);
    const auto fracdigits = fractionat(sv, i);
    if (intdigits.empty() && fracdigits.empty())
        return 0.0;
    bool expnegative = false;
    std::string_view expdigits;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool en = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            en = s[j++] == '-';
        const auto ed = digitsat(sv, j);
        if (!ed.empty()) {
            expnegative = en;
            expdigits = ed;
        }
    }
    const auto v = todouble(negative, intdigits, fracdigits, expnegative, expdigits);
    if (!v)
        throw calcfault(calcfault::kind::overflow);
    return *v;
}

namespace {

// The strict reading: nullopt for text that is not a number, infinity for a number too large.
std::optional<double> strictparse(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    size_t i = 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-')
        negative = text[i++] == '-';
    const auto intdigits = digitsat(text, i);
    const auto fracdigits = fractionat(text, i);
    if (intdigits.empty() && fracdigits.empty())
        return std::nullopt;
    bool expnegative = false;
    std::string_view expdigits;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            expnegative = text[i++] == '-';
        expdigits = digitsat(text, i);
        if (expdigits.empty())
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    const auto v = todouble(negative, intdigits, fracdigits, expnegative, expdigits);
    return v ? *v : HUGE_VAL;
}

} // namespace

std::optional<double> strictnumber(std::string_view text)
{
    const auto v = strictparse(text);
    if (v && std::isinf(*v))
        return std::nullopt;
    return v;
}

double strictvalue(std::string_view text)
{
    const auto v = strictparse(text);
    if (!v)
        throw typemismatch();
    return checked(*v);
}

int16_t wholenumber(double x)
{
    if (std::isnan(x))
        throw calcfault(calcfault::kind::overflow);
    double r = std::floor(x);
    const double frac = x - r; // exact: below 2^52 the fraction is representable, above it is 0
    if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    if (r < -32768.0 || r > 32767.0)
        throw calcfault(calcfault::kind::overflow);
    return static_cast<int16_t>(r);
}

double roundhalfeven(double x, int decimals)
{
    checked(x);
    if (x == 0.0)
        return 0.0;
    decimaltext d = shortestdecimal(x);
    const int keep = d.exponent + 1 + decimals;
    if (keep >= static_cast<int>(d.digits.size()))
        return x;
    roundkeep(d, keep);
    if (d.digits.empty())
        return 0.0;
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        text.append(".").append(d.digits, 1);
    text.append("e").append(std::to_string(d.exponent));
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return checked(d.negative ? -v : v);
}

std::string shortesttext(double x)
{
    checked(x);
    if (x == 0.0)
        return "0";
    return render(significant(x, 15), 15);
}

std::string shortestsingle(float x)
{
    if (!std::isfinite(x))
        throw calcfault(calcfault::kind::overflow);
    if (x == 0.0f)
        return "0";
    return render(significant(x, 7), 7);
}

std::string sciformat(double x)
{
    checked(x);
    const std::string& sep = currentlocale().decimal;
    if (x == 0.0)
        return "0" + sep + "000E0";
    decimaltext d = shortestdecimal(x);
    roundkeep(d, 5); // cannot come out as zero: the first digit of x is not 0
    std::string digits = d.digits;
    if (digits.size() < 4)
        digits.append(4 - digits.size(), '0');
    std::string out = d.negative ? "-" : "";
    out.append(digits, 0, 1).append(sep).append(digits, 1);
    out.append("E").append(std::to_string(d.exponent));
    return out;
}
