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

int vkcode(const QKeyEvent* e)
{
    const int k = e->key();
    const bool keypad = (e->modifiers() & Qt::KeypadModifier) != 0;
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 0x41 + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return keypad ? 0x60 + (k - Qt::Key_0) : 0x30 + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 0x70 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Print: return 0x2C;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Asterisk: return keypad ? 0x6A : 0x38;
    case Qt::Key_Plus: return keypad ? 0x6B : 0xBB;
    case Qt::Key_Minus: return keypad ? 0x6D : 0xBD;
    case Qt::Key_Period: return keypad ? 0x6E : 0xBE;
    case Qt::Key_Slash: return keypad ? 0x6F : 0xBF;
    case Qt::Key_Semicolon: return 0xBA;
    case Qt::Key_Equal: return 0xBB;
    case Qt::Key_Comma: return 0xBC;
    case Qt::Key_QuoteLeft: return 0xC0;
    case Qt::Key_BracketLeft: return 0xDB;
    case Qt::Key_Backslash: return 0xDC;
    case Qt::Key_BracketRight: return 0xDD;
    case Qt::Key_Apostrophe: return 0xDE;
    default: return 0;
    }
}

int shiftstate(Qt::KeyboardModifiers m)
{
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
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
