#include "chartspace.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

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

}  // namespace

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
    char buf[64];
    if (e == std::string::npos) {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
        return localised(buf) + tail;
    }
    const bool alwayssign = e + 1 < body.size() && body[e + 1] == '+';
    const int expdigits = static_cast<int>(body.size() - e - 2);
    int exponent = 0;
    double m = v;
    if (v != 0) {
        exponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
        m = v / std::pow(10.0, exponent);
        // Rounding the mantissa may carry it to 10.
        std::snprintf(buf, sizeof buf, "%.*f", decimals, m);
        if (std::fabs(std::atof(buf)) >= 10) {
            ++exponent;
            m = v / std::pow(10.0, exponent);
        }
    }
    std::snprintf(buf, sizeof buf, "%.*f", decimals, m);
    std::string out = localised(buf) + "E";
    if (exponent < 0)
        out += "-";
    else if (alwayssign)
        out += "+";
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < expdigits)
        digits.insert(0, static_cast<size_t>(expdigits) - digits.size(), '0');
    return out + digits + tail;
}
