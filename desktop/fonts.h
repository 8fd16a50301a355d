#pragma once
// The fonts the windows name, in the faces this machine has.
#include <QFont>

#include "forms.h"

// Families the windows name that a machine may lack, and the ones that stand in for them before
// fontconfig's own choice, the closest first. For MS Sans Serif that is FreeSans, by measured
// widths: at 8.25 pt it sets the windows' captions as wide as MS Sans Serif does, on average,
// where the faces of Arial's metrics run 3 % wider and push some past their space.
void fontsubstitutes();

// A control's font: one that names no font takes the window's; one that names none of its own at
// all takes the window's size and style too.
QFont qtfont(const fontspec& s, const formdesign& fd);
