#pragma once
// The keyboard as the windows' code sees it: the key codes of a key press, and the binder's
// filter over every key press of the application.
#include <QObject>
#include <QPointer>

class QEvent;
class QKeyEvent;
class QWidget;
class qtviewer;

// The key code a Windows program sees for a key press (0 for keys it has no code for), by the
// names of forms/keycodes.h.
int vkcode(const QKeyEvent* e);
// The shift state of the key handlers, of the parts in forms/keycodes.h.
int shiftstate(Qt::KeyboardModifiers m);

// Installed on the application by the binder. Each key press is seen once: a window that asks
// for the keys first gets its key handling called before the focus widget handles the key, an
// arrow key on an option button moves the selection within its group, and Ctrl+Tab is left to
// the window. A window's enabled menu shortcuts come before a text box's own keys.
class keyfilter : public QObject {
public:
    explicit keyfilter(qtviewer& v) : viewer_(v) {}
    bool eventFilter(QObject* target, QEvent* e) override;

private:
    bool passedup(QObject* target, QEvent* e);
    void keypreview(QObject* target, QKeyEvent* k);
    bool optionarrow(QObject* target, QKeyEvent* k);
    bool menufirst(QObject* target, QKeyEvent* k);

    qtviewer& viewer_;
    const QEvent* lastevent_ = nullptr;
    QPointer<QWidget> lastreceiver_;
};
