#pragma once
// The entry workflow's state. The main window holds it as a value and shows it as the text of the
// status bar's first panel; the table below gives each state its one text, exact to the trailing
// blank.

#include <string>
#include <string_view>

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
