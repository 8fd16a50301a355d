#pragma once
// Calculation faults and the checked arithmetic that raises them.
//
// Floating point never stops on 1/0 or log(0); it quietly yields infinities and NaN. The engine
// instead stops at the first formula that real input breaks, so every division, logarithm,
// square root, exponential and power that input can break goes through the helpers below, and
// every stored formula result goes through `checked`. Underflow to 0 is not a fault.
//
// Every helper also refuses a non-finite operand (as an overflow), so an infinity that slipped
// out of an unchecked product inside a formula cannot be hidden by a later division.

#include <cmath>
#include <exception>

struct calcfault : std::exception {
    enum class kind {
        divisionbyzero, // a divisor of 0, including 0/0
        overflow,       // a result or operand that is not a finite double
        logdomain,      // logarithm of a value <= 0
        sqrtdomain,     // square root of a value < 0
        powdomain,      // a negative base raised to a power that is not a whole number
    };

    explicit calcfault(kind k) noexcept : fault(k) {}
    const char* what() const noexcept override;

    kind fault;
};

// A text that should have been a number was not one (the strict conversion failed).
struct typemismatch : std::exception {
    const char* what() const noexcept override; // "Type mismatch"
};

// x when it is a finite double; a calcfault overflow otherwise (infinity or NaN).
inline double checked(double x)
{
    if (!std::isfinite(x))
        throw calcfault(calcfault::kind::overflow);
    return x;
}

// a / b. Faults: divisionbyzero when b is 0 (also for 0/0); overflow when an operand or the
// quotient is not finite.
inline double cdiv(double a, double b)
{
    checked(a);
    checked(b);
    if (b == 0.0)
        throw calcfault(calcfault::kind::divisionbyzero);
    return checked(a / b);
}

// log10 x, computed as ln x / 2.30258509299405 (the engine's own constant, so results match the
// formulas to the last bit). Faults: logdomain for x <= 0; overflow for a non-finite x.
inline double clog10(double x)
{
    checked(x);
    if (x <= 0.0)
        throw calcfault(calcfault::kind::logdomain);
    return std::log(x) / 2.30258509299405;
}

// Square root. Faults: sqrtdomain for x < 0 (-0 is allowed and gives -0); overflow for a
// non-finite x.
inline double csqrt(double x)
{
    checked(x);
    if (x < 0.0)
        throw calcfault(calcfault::kind::sqrtdomain);
    return std::sqrt(x);
}

// e^x. Faults: overflow when x or the result is not finite; a result that underflows is 0.
inline double cexp(double x)
{
    return checked(std::exp(checked(x)));
}

// a^b. Faults: divisionbyzero for 0 to a negative power; powdomain for a negative base with a
// power that is not a whole number; overflow when an operand or the result is not finite.
inline double cpow(double a, double b)
{
    checked(a);
    checked(b);
    if (a == 0.0 && b < 0.0)
        throw calcfault(calcfault::kind::divisionbyzero);
    if (a < 0.0 && std::trunc(b) != b)
        throw calcfault(calcfault::kind::powdomain);
    return checked(std::pow(a, b));
}

// 10^x, the power function with base 10. Faults: overflow as for cpow.
inline double cpow10(double x)
{
    return cpow(10.0, x);
}
