#pragma once
// The one QApplication of the desktop tests, set up by the program's own setupapplication() (name,
// style, the windows' 8.25 pt font), on the offscreen platform unless a display is asked for.

#include <QApplication>
#include <vector>

class form;
class program;

// Lets queued work and deferred deletions run.
void settle();

// Every window of the program, the main window first.
std::vector<form*> everywindow(program& app);

// How long a test waits for a state of the window system: only a fault takes this long, also on a
// machine whose every core is busy.
inline constexpr int waitms = 30000;
