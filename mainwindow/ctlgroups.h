#pragma once
// Controls of a window taken together by name, as the entry layout and the Read Data gates speak
// of them.

#include <initializer_list>
#include <string_view>

#include "forms.h"

using ctlnames = std::initializer_list<const char*>;

// Enables or disables each named control in turn. A frame's own Enabled only: the controls
// inside keep theirs.
inline void enable(form& f, ctlnames names, bool on)
{
    for (const char* n : names)
        f.get(n).setenabled(on);
}

// True when every named text box holds some text, `except` left out. Any text counts: the
// change handling has already judged it.
inline bool filled(form& f, ctlnames boxes, std::string_view except = {})
{
    for (const char* n : boxes)
        if (n != except && f.ctl<textbox>(n).text().empty())
            return false;
    return true;
}
