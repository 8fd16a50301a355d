#pragma once
// The fonts of the window designs by name. A number in a name is the size in points without its
// decimal point; the others are 8.25 points, the windows' default size.

#include "forms.h"

inline const fontspec arialbold{.name = "Arial", .size = 8.25, .bold = true};
inline const fontspec arialbolditalic{.name = "Arial", .size = 8.25, .bold = true, .italic = true};
inline const fontspec arial975bold{.name = "Arial", .size = 9.75, .bold = true};
inline const fontspec sansserif{.name = "MS Sans Serif", .size = 8.25};
inline const fontspec sansserifbold{.name = "MS Sans Serif", .size = 8.25, .bold = true};
inline const fontspec sansserif12bold{.name = "MS Sans Serif", .size = 12, .bold = true};
inline const fontspec sansserif135{.name = "MS Sans Serif", .size = 13.5};
inline const fontspec sansserif135bold{.name = "MS Sans Serif", .size = 13.5, .bold = true};
inline const fontspec defaultbold{.bold = true}; // the window's own face
