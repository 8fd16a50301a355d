#pragma once
// Controls of a window taken together, as the entry layout and the Read Data gates speak of them,
// each by its declaration, so that no list can name a control the window does not have. Controls of
// several kinds are listed by the declarations themselves (`{m.txtec, m.lblec}`); a list that stands
// apart from any one window object, such as a table of gates, lists members of the window's class
// (`{&frmMain::txtt, &frmMain::txtph}`), which are of one kind.

#include <functional>
#include <initializer_list>

#include "forms.h"

using ctllist = std::initializer_list<std::reference_wrapper<const ctlref<control>>>;
template <class W, class T = textbox> using members = std::initializer_list<ctlref<T> W::*>;

// Enables or disables each control in turn. A frame's own Enabled only: the controls inside keep
// theirs.
inline void enable(ctllist ctls, bool on)
{
    for (const ctlref<control>& c : ctls)
        c().setenabled(on);
}
template <class W, class T> void enable(W& w, members<W, T> ctls, bool on)
{
    for (ctlref<T> W::*c : ctls)
        (w.*c)().setenabled(on);
}

// True when every box holds some text, `except` left out. Any text counts: the change handling
// has already judged it.
template <class W> bool filled(W& w, members<W> boxes, const textbox* except = nullptr)
{
    for (ctlref<textbox> W::*b : boxes)
        if (textbox& box = (w.*b)(); &box != except && box.text().empty())
            return false;
    return true;
}
