#include "formwindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <optional>
#ifdef TIDEWELL_XCB
#include <QGuiApplication>
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include "intomodel.h"

void viewlink::tell(void (qtviewer::*what)(qtviewer::formview&)) const
{
    if (view_)
        intomodel([&] { (viewer_->*what)(*view_); });
}

void formwindow::closeEvent(QCloseEvent* e)
{
    // The model decides: closing a window runs its unload handling, and the viewer then takes
    // the widgets away.
    e->ignore();
    tell(&qtviewer::userclose);
}

void formwindow::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    tell(&qtviewer::report);
}

void formwindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    tell(&qtviewer::report);
}

void formwindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        tell(&qtviewer::reportstate);
}

void formwindow::keyPressEvent(QKeyEvent* e)
{
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    if (view_ && mods == Qt::NoModifier) {
        const int k = e->key();
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && viewer_->defaultkey(*view_, false))
            return;
        if (k == Qt::Key_Escape && viewer_->defaultkey(*view_, true))
            return;
    }
    QWidget::keyPressEvent(e);
}

void clientarea::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    tell(&qtviewer::alignbars);
}

void clientarea::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    tell(&qtviewer::painted);
}

QWindow* framedhandle(const QWidget* win)
{
    if (!win->isVisible())
        return nullptr;
    QWindow* h = win->windowHandle();
    return h && h->isExposed() ? h : nullptr;
}

namespace {

#ifdef TIDEWELL_XCB
xcb_connection_t* xcbconnection()
{
    // The offscreen platform answers to the X11 interface too, without an X window behind it.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return x11->connection();
}
#endif

} // namespace

std::optional<QRect> clientnow(const QWidget* win)
{
#ifdef TIDEWELL_XCB
    xcb_connection_t* c = xcbconnection();
    const QWindow* h = win->windowHandle();
    // Native pixels are Qt's pixels only at a device pixel ratio of 1.
    if (!c || !h || !win->testAttribute(Qt::WA_WState_Created) || h->devicePixelRatio() != 1.0)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(win->winId());
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (!g)
        return std::nullopt;
    const xcb_window_t root = g->root;
    const QSize size(g->width, g->height);
    std::free(g);
    xcb_translate_coordinates_reply_t* t =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr);
    if (!t)
        return std::nullopt;
    const QRect r(QPoint(t->dst_x, t->dst_y), size);
    std::free(t);
    return r;
#else
    (void)win;
    return std::nullopt;
#endif
}

QRect outerpx(const QWidget* win, const QMargins& m)
{
    if (framedhandle(win))
        return win->frameGeometry();
    return {win->pos(), win->size().grownBy(m)};
}

bool settled(const QWidget* win, const std::optional<QRect>& now)
{
    return !now || *now == win->geometry();
}

void placeframe(QWidget* win, const QPoint& p)
{
    QWindow* h = win->windowHandle();
    if (!win->testAttribute(Qt::WA_WState_Created) || !h || framedhandle(win)) {
        // Before the window exists Qt keeps p for the frame's corner, and once it has been framed
        // Qt knows the frame.
        win->move(p);
        return;
    }
    // Shown but not framed yet: Qt would take p for the client area's corner (its frame is still
    // unknown), and a window manager would put the frame above and to the left of it. Asked as
    // the frame's corner, the window manager places the frame there itself.
    h->setFramePosition(p);
}

void nameless(QWidget* win)
{
#ifdef TIDEWELL_XCB
    xcb_connection_t* c = xcbconnection();
    if (!c || !win->testAttribute(Qt::WA_WState_Created))
        return;
    const auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(r);
        return a;
    };
    const auto id = static_cast<xcb_window_t>(win->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, 0, nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(c);
#else
    (void)win;
#endif
}
