#pragma once
// What the main window asks of the windows above it: the results windows, the report and the
// chart window. The main window holds one by reference and reaches them only through it, from its
// own handlers; the program, which knows every window, supplies it.

class form;

// The command that writes the report: the File menu's or the toolbar's. Their reports differ in a
// few literal details, and their Save in how it takes a failing save dialog.
enum class reportfrom { menu, toolbar };

class resultsside {
public:
    virtual ~resultsside() = default;

    // Fills the results and equilibrium-data windows from element 0 of the step arrays and the
    // engine's equilibrium values, loading them hidden when they are not loaded. Calculate without
    // a sweep, Show results and "&More results" run it.
    virtual void printdata() = 0;
    // Clear: empties the results window's Langelier and Ryznar values.
    virtual void clearlanryz() = 0;
    // "&Show results", once the main window has locked its own commands: fills, colours and shows
    // the results window.
    virtual void showresults() = 0;
    // "&Save results..." and "&Print results...", from the File menu or the toolbar.
    virtual void saveresults(reportfrom from) = 0;
    virtual void printresults(reportfrom from) = 0;
    // The chart window, which the toolbar's Graph shows and places.
    virtual form& chartwindow() = 0;
};
