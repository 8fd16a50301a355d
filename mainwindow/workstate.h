#pragma once
// The entry workflow's state is the text of the status bar's first panel; these are its texts,
// compared character for character, trailing blanks included.

#include <string>

inline const std::string stentering = "Ready for entering Data ";
inline const std::string stenteringnew = "Ready for entering Data";  // File > New and the toolbar's New
inline const std::string streadytoread = "Ready for Reading Data ";
inline const std::string streadytocalc = "Ready for Analysis";
inline const std::string strejected = "water analysis is unacceptable";
inline const std::string stanalysed = "End of analysis ";
inline const std::string staccurate = "Analysis accuracy is acceptable";
inline const std::string stinaccurate = "Analysis accuracy is unacceptable";

// Entry-box colours by role (0x00BBGGRR).
constexpr unsigned colcyan = 0x00FFFF00;       // always needed, and the TDS or EC box of the equation
constexpr unsigned colyellow = 0x0000FFFF;     // ion boxes the equation reads
constexpr unsigned colgreen = 0x0000FF00;      // carbonate and bicarbonate under Lewis and Randall
constexpr unsigned collightblue = 0x00FFC0C0;  // boxes the equation does not read
constexpr unsigned colred = 0x000000FF;

// The application's title and version.
inline const std::string apptitle = "Tidewell";
constexpr int appmajor = 1, appminor = 0, apprevision = 0;
