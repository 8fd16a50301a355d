#pragma once
// The widgets of one of the binder's windows and what ties them to the model: the top-level
// window and its client area, which report their events to the binder, and the view of the
// window that the binder keeps while the model's window is loaded. Also what the platform knows
// of a window: whether it has framed it, and its name on X11.
#include <QMargins>
#include <QMenuBar>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <optional>
#include <vector>

#include "binder.h"
#include "controlview.h"
#include "placement.h"

class QEventLoop;
class formwindow;
class clientarea;

struct qtviewer::formview {
    form* model = nullptr;
    QPointer<formwindow> win;
    QPointer<clientarea> client;
    QPointer<QMenuBar> menubar;
    QPointer<QWindow> handle; // the platform window whose geometry is watched
    // Owns every signal connection of this window: deleting it cuts them all at once, so no
    // signal of a dying widget reaches a discarded control.
    QObject* guard = nullptr;
    std::vector<QEventLoop*> loops; // modal loops waiting for this window to go
    std::vector<std::unique_ptr<controlview>> ctls;
    bool fixedsize = false;
    bool positioned = false; // placed by the program or shown once
    // The area a window was centred on from a guessed frame, until it is centred on its real one.
    std::optional<QRect> centreon;
    bool framed = false; // geometry reported since the platform framed it
    // The outer geometry the program last gave the window, which the model keeps while the window
    // stands there (readback).
    twipsrect given;
    // Outer width and height in twips that the program gave the window before the platform had
    // drawn its frame: the frame was a guess, and the window gets them again from the real one.
    std::optional<double> askedwidth, askedheight;
};

// The tie of a window's own widgets to its view. The viewer cuts it when the model's window goes,
// so that the events of widgets still waiting to be deleted reach nothing.
class viewlink {
public:
    viewlink(qtviewer& viewer, qtviewer::formview& view) : viewer_(&viewer), view_(&view) {}
    void detach() { view_ = nullptr; }
    qtviewer::formview* view() const { return view_; }

protected:
    void tell(void (qtviewer::*what)(qtviewer::formview&)) const;

    qtviewer* viewer_;
    qtviewer::formview* view_;
};

// The top-level window: closing, moving, resizing and minimising go to the binder, and Enter
// and Escape press the default and cancel buttons.
class formwindow : public QWidget, public viewlink {
public:
    formwindow(qtviewer& viewer, qtviewer::formview& view) : viewlink(viewer, view) {}

protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// The client area: one plain widget in which every control stands at its twips position.
class clientarea : public QWidget, public viewlink {
public:
    clientarea(qtviewer& viewer, qtviewer::formview& view, QWidget* parent) : QWidget(parent), viewlink(viewer, view) {}

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

// The platform window of a window shown in the frame the platform draws; null before that.
QWindow* framedhandle(const QWidget* win);
// Outer geometry in pixels: the frame the platform draws, or the best guess (margins m) before it
// has.
QRect outerpx(const QWidget* win, const QMargins& m);
// The client area's rectangle on the screen as the window system has it now, where it can be asked
// (X11, at a device pixel ratio of 1); nothing elsewhere.
std::optional<QRect> clientnow(const QWidget* win);
// False while what Qt holds of the window's client area differs from what the window system has
// now (nothing: Qt's is taken as it stands): an event that sets them equal is on its way. While a
// window manager frames a window, Qt may know the frame before it has heard where the client area
// went; after a move or resize of its own, Qt is ahead of the window system.
bool settled(const QWidget* win, const std::optional<QRect>& now);
// Moves a window's outer corner to p (pixels), also where the window has been shown but not yet
// framed, whose frame Qt does not know.
void placeframe(QWidget* win, const QPoint& p);
// Qt gives a window without a title the application's name as the window system's name for it;
// a window whose caption is empty tells the window system an empty name.
void nameless(QWidget* win);
