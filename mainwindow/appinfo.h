#pragma once
// The application's title and version; the numbers are those of project() in CMakeLists.txt.
// The title names the settings store and heads the message boxes. The About box and the splash
// show the whole version; the headers of the report and of the chart printout word it their own
// way, major and minor only (" Version 1.0 "), and the report dates the release on the line
// below, so a new version changes the bytes of both.

#include <string>

inline const std::string apptitle = "Tidewell";
constexpr int appmajor = TIDEWELL_VERSION_MAJOR, appminor = TIDEWELL_VERSION_MINOR,
              apprevision = TIDEWELL_VERSION_PATCH;
inline const std::string appversion =
    std::to_string(appmajor) + "." + std::to_string(appminor) + "." + std::to_string(apprevision);
inline const std::string appshortversion = std::to_string(appmajor) + "." + std::to_string(appminor);
inline const std::string appreleased = "May 2008";
