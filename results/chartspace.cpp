#include "chartspace.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "numtext.h"

namespace {

// The user's decimal separator in place of the C library's point.
std::string localised(const std::string& s)
{
    const std::string& sep = getnumlocale().decimal;
    std::string out;
    for (char c : s)
        out += c == '.' ? sep : std::string(1, c);
    return out;
}

// v with `decimals` fixed decimals and "." as the point, whatever the C library's locale, however
// long its integer part.
std::string fixedtext(double v, int decimals)
{
    std::string out(32, '\0');
    for (;;) {
        const auto r = std::to_chars(out.data(), out.data() + out.size(), v, std::chars_format::fixed, decimals);
        if (r.ec == std::errc()) {
            out.resize(static_cast<size_t>(r.ptr - out.data()));
            return out;
        }
        out.resize(out.size() * 4);
    }
}

double readback(const std::string& s)
{
    double x = 0;
    std::from_chars(s.data(), s.data() + s.size(), x);
    return x;
}

// v / 10^exponent. Below the normal range 10^exponent keeps only some of its digits, and from
// 1E-324 on it is 0, so a value that small is first scaled up into the normal range.
double mantissa(double v, int exponent)
{
    if (exponent < -300)
        return v * 1e300 / std::pow(10.0, exponent + 300);
    return v / std::pow(10.0, exponent);
}

} // namespace

std::string chartnumber(double v, const std::string& pattern)
{
    // The pattern proper is the leading run of pattern characters; the rest is written as it stands.
    size_t end = 0;
    while (end < pattern.size() && std::string_view("0.E+-#").find(pattern[end]) != std::string_view::npos)
        ++end;
    const std::string body = pattern.substr(0, end);
    const std::string tail = pattern.substr(end);
    if (body.empty())
        return shortesttext(v) + tail;

    const size_t e = body.find('E');
    const std::string mant = body.substr(0, e);
    const size_t point = mant.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mant.size() - point - 1);
    if (v == 0)
        v = 0; // no "-0.000" for a negative zero
    if (e == std::string::npos)
        return localised(fixedtext(v, decimals)) + tail;
    const bool alwayssign = e + 1 < body.size() && body[e + 1] == '+';
    const int expdigits = static_cast<int>(body.size() - e - 2);
    int exponent = 0;
    double m = v;
    if (v != 0) {
        exponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
        m = mantissa(v, exponent);
        // Rounding the mantissa may carry it to 10.
        if (std::fabs(readback(fixedtext(m, decimals))) >= 10) {
            ++exponent;
            m = mantissa(v, exponent);
        }
    }
    std::string out = localised(fixedtext(m, decimals)) + "E";
    if (exponent < 0)
        out += "-";
    else if (alwayssign)
        out += "+";
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < expdigits)
        digits.insert(0, static_cast<size_t>(expdigits) - digits.size(), '0');
    return out + digits + tail;
}
