#pragma once
// The program-wide settings of the one QApplication, shared by the program and the desktop tests:
// the application name "Tidewell" (the settings store's), the Fusion style, the windows' dialog
// font (MS Sans Serif at 8.25 pt) and no quitting when the last window closes. Call it once,
// after the QApplication is made and before any window is shown.

void setupapplication();
