#include "keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTabWidget>
#include <QWidget>

#include "binder.h"
#include "controlview.h"
#include "intomodel.h"
#include "keycodes.h"

int vkcode(const QKeyEvent* e)
{
    const int k = e->key();
    const bool keypad = (e->modifiers() & Qt::KeypadModifier) != 0;
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return keys::firstletter + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return (keypad ? keys::firstpaddigit : keys::firstdigit) + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return keys::firstfunction + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return keys::backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return keys::tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return keys::enter;
    case Qt::Key_Shift: return keys::shift;
    case Qt::Key_Control: return keys::control;
    case Qt::Key_Alt: return keys::alt;
    case Qt::Key_Pause: return keys::pause;
    case Qt::Key_CapsLock: return keys::capslock;
    case Qt::Key_Escape: return keys::escape;
    case Qt::Key_Space: return keys::space;
    case Qt::Key_PageUp: return keys::pageup;
    case Qt::Key_PageDown: return keys::pagedown;
    case Qt::Key_End: return keys::end;
    case Qt::Key_Home: return keys::home;
    case Qt::Key_Left: return keys::left;
    case Qt::Key_Up: return keys::up;
    case Qt::Key_Right: return keys::right;
    case Qt::Key_Down: return keys::down;
    case Qt::Key_Print: return keys::printscreen;
    case Qt::Key_Insert: return keys::insert;
    case Qt::Key_Delete: return keys::del;
    // Shifted characters of the main keys give the code of their key: * is Shift+8, + Shift+=.
    case Qt::Key_Asterisk: return keypad ? keys::padmultiply : keys::firstdigit + 8;
    case Qt::Key_Plus: return keypad ? keys::padadd : keys::equals;
    case Qt::Key_Minus: return keypad ? keys::padsubtract : keys::minus;
    case Qt::Key_Period: return keypad ? keys::paddecimal : keys::period;
    case Qt::Key_Slash: return keypad ? keys::paddivide : keys::slash;
    case Qt::Key_Semicolon: return keys::semicolon;
    case Qt::Key_Equal: return keys::equals;
    case Qt::Key_Comma: return keys::comma;
    case Qt::Key_QuoteLeft: return keys::backquote;
    case Qt::Key_BracketLeft: return keys::openbracket;
    case Qt::Key_Backslash: return keys::backslash;
    case Qt::Key_BracketRight: return keys::closebracket;
    case Qt::Key_Apostrophe: return keys::quote;
    default: return 0;
    }
}

int shiftstate(Qt::KeyboardModifiers m)
{
    return ((m & Qt::ShiftModifier) ? keys::withshift : 0) | ((m & Qt::ControlModifier) ? keys::withctrl : 0) |
           ((m & Qt::AltModifier) ? keys::withalt : 0);
}

bool keyfilter::eventFilter(QObject* target, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (!passedup(target, e)) {
            intomodel([&] { keypreview(target, k); });
            bool moved = false;
            intomodel([&] { moved = optionarrow(target, k); });
            if (moved)
                return true;
        }
        // Ctrl+Tab belongs to the window (its key handling turns the pages), not to the tab
        // widget, which would turn them a second time.
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && (k->modifiers() & Qt::ControlModifier) &&
            qobject_cast<QTabWidget*>(target))
            return true;
    } else if (e->type() == QEvent::ShortcutOverride)
        return menufirst(target, static_cast<QKeyEvent*>(e));
    return false;
}

// Qt offers a key press that its receiver leaves to each parent in turn, the same event each
// time. Those deliveries are not new key presses, even when the window's key handling has
// meanwhile taken the focus away (a tab page going out of sight takes it with it), after which
// the window would look like the first receiver and see the key a second time.
bool keyfilter::passedup(QObject* target, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(target);
    const bool up = e == lastevent_ && w && lastreceiver_ && w == lastreceiver_->parentWidget();
    lastevent_ = e;
    lastreceiver_ = w;
    return up;
}

void keyfilter::keypreview(QObject* target, QKeyEvent* k)
{
    // A key press is seen once, on its way to the focus widget (or to the window when none has
    // the focus), before the widget handles it; propagation to the parents is not seen again.
    auto* w = qobject_cast<QWidget*>(target);
    if (!w)
        return;
    QWidget* fw = QApplication::focusWidget();
    if (fw ? w != fw : !w->isWindow())
        return;
    form* f = viewer_.formof(w->window());
    if (!f || !f->fdesign().keypreview)
        return;
    const int code = vkcode(k);
    if (code == 0)
        return;
    f->keydown(code, shiftstate(k->modifiers()));
}

bool keyfilter::optionarrow(QObject* target, QKeyEvent* k)
{
    // Right and Down step forward, Left and Up back.
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    int step = 0;
    switch (k->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: step = 1; break;
    default: return false;
    }
    controlview* cv = viewer_.view(qobject_cast<QWidget*>(target));
    return cv && cv->arrow(step);
}

bool keyfilter::menufirst(QObject* target, QKeyEvent* k)
{
    // The window's menu shortcuts come before a text box's own keys (Ctrl+E is Exit here, not
    // the end of the line), as accelerators always came first. A disabled item leaves the key to
    // the box.
    auto* w = qobject_cast<QWidget*>(target);
    const form* f = w ? viewer_.formof(w->window()) : nullptr;
    if (!f)
        return false;
    const QKeySequence pressed(k->keyCombination());
    for (const control* c : f->controls()) {
        const QAction* a = viewer_.action(*c);
        if (a && a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == pressed) {
            k->ignore();
            return true;
        }
    }
    return false;
}
