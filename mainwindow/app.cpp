#include "app.h"

mainapp::mainapp(services& s)
    : svc(s), sys(s), mainform(*this), splash(*this), about(*this), ionic(*this), activity(*this), options(*this),
      properties(*this)
{
    // The Setting and Options menus and their dialogs' buttons.
    wireionic(*this);
    wireactivity(*this);
    wireoptions(*this);
}
