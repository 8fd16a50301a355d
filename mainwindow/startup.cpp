// Start-up: one copy only, the splash for three seconds, then the main window with the focus in
// the temperature box.
#include "startup.h"

#include "frmMain.h"
#include "frmSplash.h"

bool startup(services& svc, frmSplash& splash, frmMain& mainform, ionicflags& ionic)
{
    if (svc.anotherinstance())
        return false;

    // Placing the splash loads it, so its load handling runs before it is shown.
    if (iscompact(svc.screen())) {
        splash.settop(3000);
        splash.setleft(2655);
    }
    splash.show();
    pause(svc, 3);
    // Bring the splash to the front again while the main window is built behind it.
    splash.show();

    // The main window object already exists; its window is built by the first use.
    if (iscompact(svc.screen()))
        mainform.compactlayout();
    mainform.load();
    ionic.islang = true; // Langelier is the equation in force until the user picks another
    splash.close();
    mainform.show();
    mainform.txtt().setfocus();
    return true;
}

void pause(services& svc, double seconds)
{
    if (!(seconds > 0))
        return;
    // The clock runs forward through midnight, so the pause never comes out short or endless.
    const double pausestart = svc.clock();
    while (svc.clock() - pausestart < seconds)
        svc.doevents();
}
