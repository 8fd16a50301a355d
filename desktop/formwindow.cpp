#include "formwindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>
#include <cstdlib>
#include <cstring>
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

QRect outerpx(const QWidget* win, const QMargins& m)
{
    if (framedhandle(win))
        return win->frameGeometry();
    return {win->pos(), win->size().grownBy(m)};
}

void nameless(QWidget* win)
{
#ifdef TIDEWELL_XCB
    // The offscreen platform answers to the X11 interface too, without an X window behind it.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb") || !win->testAttribute(Qt::WA_WState_Created))
        return;
    xcb_connection_t* c = x11->connection();
    if (!c)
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
