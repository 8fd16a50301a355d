// Start-up: one copy only, the splash for three seconds, then the main window with the focus in
// the temperature box.
#include "app.h"

bool startup(mainapp& app)
{
    services& svc = app.svc;
    if (svc.anotherinstance())
        return false;

    // Placing the splash loads it, so its load handling runs before it is shown.
    if (iscompact(svc.screen())) {
        app.splash.settop(3000);
        app.splash.setleft(2655);
    }
    app.splash.show();
    pause(svc, 3);
    // Bring the splash to the front again while the main window is built behind it.
    app.splash.show();

    // The main window object already exists in `app`; its window is built by the first use.
    if (iscompact(svc.screen()))
        app.mainform.compactlayout();
    app.mainform.load();
    app.ionic.islang = true;  // Langelier is the equation in force until the user picks another
    app.splash.close();
    app.mainform.show();
    app.mainform.txtt().setfocus();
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
