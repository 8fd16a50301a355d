#pragma once
// The program's colours by name (0x00BBGGRR, red in the lowest byte). The system colours, which
// the platform resolves, are with the control model in forms.h.

#include "forms.h"

inline constexpr colour colblack = 0x00000000;
inline constexpr colour colwhite = 0x00FFFFFF;
inline constexpr colour colred = 0x000000FF;
inline constexpr colour colgreen = 0x0000FF00;
inline constexpr colour colyellow = 0x0000FFFF;
inline constexpr colour colcyan = 0x00FFFF00;
inline constexpr colour colblue = 0x00FF0000;
inline constexpr colour colorange = 0x000080FF;
inline constexpr colour collightorange = 0x0080C0FF;
inline constexpr colour collightred = 0x008080FF;
inline constexpr colour collightgreen = 0x0080FF80;
inline constexpr colour colpalegreen = 0x00C0FFC0;
inline constexpr colour colpaleyellow = 0x00C0FFFF;
inline constexpr colour collightblue = 0x00FFC0C0;
inline constexpr colour colperiwinkle = 0x00FF8080; // the main window's background
inline constexpr colour coldarkblue = 0x00C00000;
inline constexpr colour colnavy = 0x00800000;
inline constexpr colour coldarkgreen = 0x00008000;
inline constexpr colour colteal = 0x00808000;
inline constexpr colour cololive = 0x00004040;
inline constexpr colour colmaroon = 0x00000040;
inline constexpr colour colrust = 0x000040C0;
