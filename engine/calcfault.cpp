/*
 * Gives each fault a fixed English message; the texts are string literals, so a returned pointer
 * stays valid even after the exception object is gone.
 */
#include "calcfault.h"

const char* calcfault::what() const noexcept
{
    switch (fault) {
    case kind::divisionbyzero: return "Division by zero";
    case kind::overflow: return "Overflow";
    case kind::logdomain: return "Logarithm of a number that is not positive";
    case kind::sqrtdomain: return "Square root of a negative number";
    case kind::powdomain: return "Power of a negative number";
    }
    return "Calculation fault";
}

const char* typemismatch::what() const noexcept
{
    return "Type mismatch";
}
