#pragma once
// The entry workflow's state. The main window holds it as a value and shows it as the text of the
// status bar's first panel; the table below gives each state its one text, exact to the trailing
// blank.

#include <string>
#include <string_view>

#include "palette.h"

enum class workstate {
    entering,    // start, Clear, the ionic-strength OK under Langelier or Russell without its boxes
    enteringnew, // File > New and the toolbar's New: the same words without the trailing blank
    readytoread, // a Read Data gate found its boxes filled
    readytocalc, // Read Data accepted the analysis
    rejected,    // the ion balance rejected it
    analysed,    // a calculation step completed
    accurate,    // the ion balance's verdict, which Read Data replaces before it returns
    inaccurate,  // likewise
    none,        // kept last: a panel text that is none of the above
};

struct statetext {
    workstate state;
    std::string_view text;
};

inline constexpr statetext statetexts[] = {
    {workstate::entering, "Ready for entering Data "},
    {workstate::enteringnew, "Ready for entering Data"},
    {workstate::readytoread, "Ready for Reading Data "},
    {workstate::readytocalc, "Ready for Analysis"},
    {workstate::rejected, "water analysis is unacceptable"},
    {workstate::analysed, "End of analysis "},
    {workstate::accurate, "Analysis accuracy is acceptable"},
    {workstate::inaccurate, "Analysis accuracy is unacceptable"},
};

// The panel text of a state; empty for `none`.
constexpr std::string_view textof(workstate s)
{
    for (const statetext& t : statetexts)
        if (t.state == s)
            return t.text;
    return {};
}

// The state whose text is exactly `text`, character for character; `none` for any other text.
constexpr workstate stateof(std::string_view text)
{
    for (const statetext& t : statetexts)
        if (t.text == text)
            return t.state;
    return workstate::none;
}

// Every state but `none` has a text of its own.
static_assert([] {
    for (int s = 0; s < static_cast<int>(workstate::none); ++s)
        if (stateof(textof(static_cast<workstate>(s))) != static_cast<workstate>(s))
            return false;
    return true;
}());

// The texts by name, for code that reads the panel as the user does.
inline const std::string stentering{textof(workstate::entering)};
inline const std::string stenteringnew{textof(workstate::enteringnew)};
inline const std::string streadytoread{textof(workstate::readytoread)};
inline const std::string streadytocalc{textof(workstate::readytocalc)};
inline const std::string strejected{textof(workstate::rejected)};
inline const std::string stanalysed{textof(workstate::analysed)};

// Entry-box colours by role: colcyan for the boxes always needed (and the TDS or EC box of the
// equation), colyellow for ion boxes the equation reads, colgreen for carbonate and bicarbonate
// under Lewis and Randall, collightblue for boxes the equation does not read (palette.h).

// The application's title and version; the numbers are those of project() in CMakeLists.txt.
// The About box and the splash show the whole version; the headers of the report and of the
// chart printout word it their own way, major and minor only (" Version 1.0 "), and the report
// dates the release on the line below, so a new version changes the bytes of both.
inline const std::string apptitle = "Tidewell";
constexpr int appmajor = TIDEWELL_VERSION_MAJOR, appminor = TIDEWELL_VERSION_MINOR,
              apprevision = TIDEWELL_VERSION_PATCH;
inline const std::string appversion =
    std::to_string(appmajor) + "." + std::to_string(appminor) + "." + std::to_string(apprevision);
inline const std::string appshortversion = std::to_string(appmajor) + "." + std::to_string(appminor);
inline const std::string appreleased = "May 2008";
