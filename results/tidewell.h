#pragma once
// The whole program's single instances: the main window and its dialogs (mainapp) and the results
// windows. A test fixture builds one afresh; the desktop program builds one in main().

#include <functional>
#include <string>

#include "app.h"
#include "chartspace.h"
#include "frmenterper.h"
#include "frmgraphresult.h"
#include "frmmore.h"
#include "frmresult.h"
#include "frmsymbols.h"
#include "report.h"

class tidewell : public mainapp {
public:
    // Registers Show results and File > Save results... and Print results... on the main window.
    explicit tidewell(services& s);

    frmresult result;
    frmmore more;
    frmsymbols symbols;
    frmenterper enterper;
    frmgraphresult graph;

    // Writes the chart shown in `cs` as a GIF picture of widthpx x heightpx pixels into `path`;
    // false when it could not. The desktop sets it; unset, every export fails.
    std::function<bool(const chartspace& cs, const std::string& path, int widthpx, int heightpx)> exportgif;

    // The main window's save dialog for the report, with the name last chosen.
    savedialog dlgsave;

    // Fills the results and equilibrium-data windows from element 0 of the step arrays and the
    // engine's equilibrium values, creating them hidden when they do not exist. Enables what it
    // fills and never disables or empties anything; which activity-coefficient frame is filled
    // follows the activity dialog's isdebye and isdavies flags. Nothing is checked: before any
    // calculation the windows show zeros.
    void printdata() override;

    // Clear: empties the results window's Langelier and Ryznar values. A results window that is
    // not loaded is loaded hidden for it, as any use of its controls does.
    void clearresultvalues() override;

    // The main window's "&Show results": locks Read Data, Calculate and the two equation menus,
    // fills the windows, colours the interpretation buttons by the interpretation table (the
    // Larson-Skold one only when that index is selected, otherwise its row is emptied and
    // disabled) and shows the results window, placed at Top 1995, Left 2520 on an 800 x 600
    // screen.
    void cmdshow_Click();

    // File > "&Save results..." and File > "&Print results...": the report in the menu's texts.
    void mnuFileSave_Click();
    void mnuFilePrint_Click();
};
