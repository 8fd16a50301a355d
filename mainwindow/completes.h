#pragma once
// Where a command goes on past a failure: what the platform reports and what a calculation
// reports are the failures the windows stop at and go on after; anything else is a fault of the
// program and goes on up to the boundary that shows it.

#include "calcfault.h"
#include "services.h"

// Runs `step` and tells whether it ran to its end: false when it stopped at a failure the
// platform reports (platformfailure) or at a number that could not be worked out or written
// (calcfault).
template <class F> bool completes(F&& step)
{
    try {
        step();
        return true;
    } catch (const platformfailure&) {
    } catch (const calcfault&) {
    }
    return false;
}
