#pragma once
// The program's start-up: one copy only, the splash, the main window.

#include "engine.h"
#include "services.h"

class frmMain;
class frmSplash;

// Runs the start-up: single-instance test, splash, pause, main window, Langelier in `ionic` as the
// equation in force. False when another copy already runs, in which case no window was shown and
// the program should end.
bool startup(services& svc, frmSplash& splash, frmMain& mainform, ionicflags& ionic);

// Waits `seconds` of elapsed time while letting the window system handle its events.
void pause(services& svc, double seconds);
