#pragma once
// The entry workflow's state is the text of the status bar's first panel; these are its texts,
// compared character for character, trailing blanks included.

#include <string>

#include "palette.h"

inline const std::string stentering = "Ready for entering Data ";
inline const std::string stenteringnew = "Ready for entering Data"; // File > New and the toolbar's New
inline const std::string streadytoread = "Ready for Reading Data ";
inline const std::string streadytocalc = "Ready for Analysis";
inline const std::string strejected = "water analysis is unacceptable";
inline const std::string stanalysed = "End of analysis ";
inline const std::string staccurate = "Analysis accuracy is acceptable";
inline const std::string stinaccurate = "Analysis accuracy is unacceptable";

// Entry-box colours by role: colcyan for the boxes always needed (and the TDS or EC box of the
// equation), colyellow for ion boxes the equation reads, colgreen for carbonate and bicarbonate
// under Lewis and Randall, collightblue for boxes the equation does not read (palette.h).

// The application's title and version.
inline const std::string apptitle = "Tidewell";
constexpr int appmajor = 1, appminor = 0, apprevision = 0;
