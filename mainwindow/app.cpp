// The program's single instances; each window wires its own events as it is built.
#include "app.h"

mainapp::mainapp(services& s)
    : svc(s), sys(s), mainform(*this), splash(*this), about(*this), ionic(*this), activity(*this), options(*this),
      properties(*this)
{
}
