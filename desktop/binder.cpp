#include "binder.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "colours.h"
#include "controlview.h"
#include "fonts.h"
#include "formwindow.h"
#include "images.h"
#include "intomodel.h"
#include "keys.h"

QPointF screentwipsperpixel()
{
    QPointF tpp(15, 15);
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        if (s->logicalDotsPerInchX() > 0)
            tpp.setX(1440.0 / s->logicalDotsPerInchX());
        if (s->logicalDotsPerInchY() > 0)
            tpp.setY(1440.0 / s->logicalDotsPerInchY());
    }
    return tpp;
}

// ---- qtviewer -------------------------------------------------------------------------------

qtviewer::qtviewer() : windowsystem(clientnow)
{
    fontsubstitutes();
    const QPointF tpp = screentwipsperpixel();
    tppx_ = tpp.x();
    tppy_ = tpp.y();
    // Until a window has been framed by the platform, a common frame: thin borders and a caption.
    decoest_ = QMargins(4, 23, 4, 4);
    appguard_ = new QObject;
    QObject::connect(qApp, &QApplication::focusChanged, appguard_,
                     [this](QWidget*, QWidget* now) { intomodel([&] { focuschanged(now); }); });
    keys_ = std::make_unique<keyfilter>(*this);
    qApp->installEventFilter(keys_.get());
}

qtviewer::~qtviewer()
{
    if (qApp)
        qApp->removeEventFilter(keys_.get());
    delete appguard_;
    for (auto& [f, v] : forms_) {
        cut(*v);
        delete v->win.data();
    }
}

void qtviewer::cut(formview& v)
{
    delete v.guard;
    if (v.client)
        v.client->detach();
    if (v.win)
        v.win->detach();
}

qtviewer::formview* qtviewer::find(const form& f) const
{
    auto it = forms_.find(&f);
    return it == forms_.end() ? nullptr : it->second.get();
}

controlview* qtviewer::find(const control& c) const
{
    auto it = ctls_.find(&c);
    return it == ctls_.end() ? nullptr : it->second;
}

QWidget* qtviewer::window(const form& f) const
{
    const formview* v = find(f);
    return v ? v->win.data() : nullptr;
}

QWidget* qtviewer::client(const form& f) const
{
    const formview* v = find(f);
    return v ? v->client.data() : nullptr;
}

QWidget* qtviewer::widget(const control& c) const
{
    const controlview* cv = find(c);
    return cv ? cv->widget() : nullptr;
}

QAction* qtviewer::action(const control& c) const
{
    const controlview* cv = find(c);
    return cv ? cv->action() : nullptr;
}

controlview* qtviewer::view(const QWidget* w) const
{
    auto it = w ? bywidget_.find(w) : bywidget_.end();
    return it == bywidget_.end() ? nullptr : it->second;
}

form* qtviewer::formof(const QWidget* window) const
{
    const auto* win = dynamic_cast<const formwindow*>(window);
    return win && win->view() ? win->view()->model : nullptr;
}

// ---- building a window ------------------------------------------------------------------------

void qtviewer::loaded(form& f)
{
    if (find(f))
        return;
    auto owned = std::make_unique<formview>();
    formview& v = *owned;
    forms_.emplace(&f, std::move(owned));
    v.model = &f;
    v.guard = new QObject;

    const formdesign& fd = f.fdesign();
    auto* win = new formwindow(*this, v);
    v.win = win;
    win->setObjectName(qs(f.name()));
    Qt::WindowFlags flags = Qt::Window;
    switch (fd.style) {
    case formdesign::border::none: flags |= Qt::FramelessWindowHint; break;
    case formdesign::border::fixeddialog: flags = Qt::Dialog; [[fallthrough]];
    case formdesign::border::fixedsingle:
    case formdesign::border::sizable:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (fd.minbutton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (fd.maxbutton && fd.style == formdesign::border::sizable)
            flags |= Qt::WindowMaximizeButtonHint;
        break;
    }
    win->setWindowFlags(flags);
    v.fixedsize = fd.style != formdesign::border::sizable;
    if (!fd.icon.empty())
        win->setWindowIcon(QIcon(tidewellimage(fd.icon)));

    auto* lay = new QVBoxLayout(win);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    auto* client = new clientarea(*this, v, win);
    v.client = client;
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    client->setFont(qtfont(fontspec{}, fd));
    lay->addWidget(client);

    // The controls in the client area, then the menus in a menu bar above it.
    for (control* c : f.controls())
        if (c->kind() != ctlkind::menuitem)
            build(v, *c, client);
    for (control* c : f.controls()) {
        if (c->kind() != ctlkind::menuitem)
            continue;
        if (!v.menubar) {
            v.menubar = new QMenuBar(win);
            v.menubar->setObjectName(QStringLiteral("menubar"));
        }
        build(v, *c, v.menubar);
    }
    if (v.menubar) {
        lay->setMenuBar(v.menubar);
        updatemenubar(f);
    }

    for (auto& cv : v.ctls)
        cv->applyall();
    // The bars lie over the controls along the edges; a tab strip lies under the frames that
    // stand on its pages.
    for (auto& cv : v.ctls)
        if (cv->widget())
            cv->stack();
    settaborder(v);
    applyform(v, prop::caption);
    applyform(v, prop::backcolor);

    const int cw = px(fd.clientwidth, tppx_), ch = px(fd.clientheight, tppy_);
    int mh = 0;
    if (v.menubar)
        mh = v.menubar->hasHeightForWidth() ? v.menubar->heightForWidth(cw) : v.menubar->sizeHint().height();
    if (v.fixedsize)
        win->setFixedSize(cw, ch + mh);
    else
        win->resize(cw, ch + mh);
    client->resize(cw, ch);
    alignbars(v);
    // The model learns the outer size as this platform frames the window.
    v.given = {f.left(), f.top(), f.width(), f.height()};
    report(v);
    tell(&watcher::loaded, f);
}

int qtviewer::watch(watcher w)
{
    const int key = nextwatch_++;
    watchers_.emplace(key, std::move(w));
    return key;
}

void qtviewer::unwatch(int key)
{
    watchers_.erase(key);
}

void qtviewer::tell(std::function<void(form&)> watcher::*which, form& f)
{
    // By key, looked up afresh each time: a listener may remove itself or another one.
    std::vector<int> keys;
    for (const auto& [key, w] : watchers_)
        keys.push_back(key);
    for (int key : keys) {
        auto it = watchers_.find(key);
        if (it == watchers_.end())
            continue;
        const std::function<void(form&)> call = it->second.*which;
        if (call)
            call(f);
    }
}

controlview& qtviewer::build(formview& v, control& c, QWidget* root)
{
    if (controlview* cv = find(c))
        return *cv;
    QWidget* parent = root;
    if (control* in = c.container())
        if (QWidget* holder = build(v, *in, root).holder())
            parent = holder;
    v.ctls.push_back(makeview(*this, c, v.guard));
    controlview& cv = *v.ctls.back();
    ctls_[&c] = &cv;
    cv.build(parent);
    if (QWidget* w = cv.widget())
        bywidget_[w] = &cv;
    return cv;
}

void qtviewer::updatemenubar(const form& f)
{
    // A window whose menus are all hidden shows no menu bar.
    formview* v = find(f);
    if (!v || !v->menubar)
        return;
    bool any = false;
    for (const control* c : f.controls())
        if (c->kind() == ctlkind::menuitem && !c->container() && c->visible())
            any = true;
    v->menubar->setVisible(any);
}

void qtviewer::changed(control& c, prop p)
{
    if (controlview* cv = find(c))
        cv->apply(p);
}

void qtviewer::alignbars(formview& v)
{
    if (!v.client)
        return;
    for (auto& cv : v.ctls)
        if (cv->widget())
            cv->clientresized();
}

void qtviewer::settaborder(formview& v)
{
    QWidget* prev = nullptr;
    for (control* c : v.model->taborder()) {
        const controlview* cv = find(*c);
        QWidget* w = cv && cv->focusable() ? cv->widget() : nullptr;
        if (!w)
            continue;
        if (prev)
            QWidget::setTabOrder(prev, w);
        prev = w;
    }
}

// ---- the window as a whole -------------------------------------------------------------------

QMargins qtviewer::decoration(const formview& v) const
{
    if (v.model->fdesign().style == formdesign::border::none)
        return {};
    if (v.win)
        if (const QWindow* h = framedhandle(v.win))
            decoest_ = h->frameMargins();
    return decoest_;
}

void qtviewer::report(formview& v)
{
    if (!v.win || !v.model->loaded())
        return;
    if ((v.askedwidth || v.askedheight) && framedhandle(v.win))
        fitframe(v);
    if (v.centreon && framedhandle(v.win)) {
        // Centred on a guessed frame; now centred on the one the platform has drawn.
        const QSize outer = v.win->frameGeometry().size();
        const QPoint at = v.centreon->center() - QPoint(outer.width() / 2, outer.height() / 2);
        v.centreon.reset();
        if (at != outerpx(v.win, decoration(v)).topLeft())
            placeframe(v.win, at);
    }
    // Where the window stands is taken once Qt and the window system agree; until then the model
    // keeps what it has, and the event that brings them together reports again.
    if (!settled(v.win, windowsystem(v.win)))
        return;
    const twipsrect r = readback(v.given, outerpx(v.win, decoration(v)), tppx_, tppy_);
    v.model->placed(r.left, r.top, r.width, r.height);
}

void qtviewer::watchhandle(formview& v)
{
    // The window system's word on where the window stands reaches the window's handle also where
    // the widget holds it already (a move or resize of its own, now done), and is reported then.
    QWindow* h = v.win ? v.win->windowHandle() : nullptr;
    if (!h || v.handle == h)
        return;
    v.handle = h;
    for (auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        QObject::connect(h, changed, v.guard, [this, &v] { intomodel([&] { report(v); }); });
}

void qtviewer::fitframe(formview& v)
{
    // The inner size was worked out from a guessed frame; now that the platform has drawn the
    // real one, the outer size is the one the program asked for.
    const QMargins m = decoration(v);
    form& f = *v.model;
    QSize inner = v.win->size();
    if (v.askedwidth)
        inner.setWidth(std::max(px(*v.askedwidth, tppx_) - m.left() - m.right(), 1));
    if (v.askedheight)
        inner.setHeight(std::max(px(*v.askedheight, tppy_) - m.top() - m.bottom(), 1));
    v.given.width = v.askedwidth.value_or(v.given.width);
    v.given.height = v.askedheight.value_or(v.given.height);
    f.placed(f.left(), f.top(), v.given.width, v.given.height);
    v.askedwidth.reset();
    v.askedheight.reset();
    if (inner == v.win->size())
        return;
    if (v.fixedsize)
        v.win->setFixedSize(inner);
    else
        v.win->resize(inner);
}

void qtviewer::painted(formview& v)
{
    // Without a window manager no move follows the first show: the first paint is the moment
    // the platform's frame is known for certain.
    if (v.framed)
        return;
    v.framed = true;
    report(v);
}

void qtviewer::reportstate(formview& v)
{
    if (!v.win)
        return;
    const Qt::WindowStates s = v.win->windowState();
    v.model->setwindowstate(s & Qt::WindowMinimized   ? winstate::minimised
                            : s & Qt::WindowMaximized ? winstate::maximised
                                                      : winstate::normal);
}

void qtviewer::formchanged(form& f, prop p)
{
    if (formview* v = find(f))
        applyform(*v, p);
}

void qtviewer::applyform(formview& v, prop p)
{
    form& f = *v.model;
    formwindow* win = v.win;
    if (!win)
        return;
    switch (p) {
    case prop::caption:
        win->setWindowTitle(qs(f.caption()));
        if (f.caption().empty())
            nameless(win);
        break;
    case prop::backcolor: {
        rolepalette pal(*v.client);
        pal.back(QPalette::Window, f.backcolor());
        pal.set();
        break;
    }
    case prop::geometry: {
        // Only what the program changed moves: each of the four values is compared with where
        // the window stands now.
        v.given = {f.left(), f.top(), f.width(), f.height()};
        const QMargins m = decoration(v);
        const QRect cur = outerpx(win, m);
        const int l = px(f.left(), tppx_), t = px(f.top(), tppy_), w = px(f.width(), tppx_), h = px(f.height(), tppy_);
        if (w != cur.width() || h != cur.height()) {
            if (framedhandle(win)) {
                v.askedwidth.reset();
                v.askedheight.reset();
            } else {
                if (w != cur.width())
                    v.askedwidth = f.width();
                if (h != cur.height())
                    v.askedheight = f.height();
            }
            const QSize inner(std::max(w - m.left() - m.right(), 1), std::max(h - m.top() - m.bottom(), 1));
            if (v.fixedsize)
                win->setFixedSize(inner);
            else
                win->resize(inner);
        }
        // After the size: placing a window not yet framed by its frame's corner takes its size as
        // it then stands.
        if (l != cur.x() || t != cur.y()) {
            placeframe(win, QPoint(l, t));
            v.positioned = true;
            v.centreon.reset();
        }
        break;
    }
    default: break;
    }
}

void qtviewer::shown(form& f)
{
    formview* v = find(f);
    if (!v || !v->win)
        return;
    formwindow* win = v->win;
    const Qt::WindowModality want = f.modal() ? Qt::WindowModal : Qt::NonModal;
    if (f.modal()) {
        // Modal to its owner: a child window of the owner's, which blocks only that one.
        if (QWidget* owner = f.modalowner() ? window(*f.modalowner()) : nullptr;
            owner && win->parentWidget() != owner) {
            const Qt::WindowFlags flags = win->windowFlags();
            win->setParent(owner, flags);
        }
    }
    if (win->windowModality() != want) {
        if (win->isVisible())
            win->hide();
        win->setWindowModality(want);
    }
    if (!v->positioned && f.fdesign().style != formdesign::border::sizable) {
        // Splash, dialogs and boxes the program never placed appear centred over their owner,
        // or on the screen.
        const QMargins m = decoration(*v);
        const QSize outer = win->size().grownBy(m);
        QRect area;
        if (QWidget* p = win->parentWidget(); p && p->isVisible())
            area = p->frameGeometry();
        else if (QScreen* s = QGuiApplication::primaryScreen())
            area = s->availableGeometry();
        if (area.isValid()) {
            placeframe(win, area.center() - QPoint(outer.width() / 2, outer.height() / 2));
            if (!framedhandle(win))
                v->centreon = area;
        }
    }
    v->positioned = true;
    v->framed = false;
    if (f.caption().empty()) {
        // Named before the window system first sees it.
        win->winId();
        nameless(win);
    }
    win->show();
    watchhandle(*v);
    if (!win->focusWidget())
        firstfocus(*v);
    win->raise();
    win->activateWindow();
    if (onshown)
        onshown(f);
    tell(&watcher::shown, f);
}

void qtviewer::hidden(form& f)
{
    formview* v = find(f);
    if (!v)
        return;
    for (QEventLoop* l : v->loops)
        l->quit();
    v->loops.clear();
    if (v->win)
        v->win->hide();
}

void qtviewer::runmodal(form& f)
{
    formview* v = find(f);
    if (!v || !f.visible())
        return;
    form* owner = f.modalowner();
    QEventLoop loop;
    v->loops.push_back(&loop);
    loop.exec(QEventLoop::DialogExec);
    // The window may have gone meanwhile, or come back as a new one.
    if (formview* now = find(f))
        now->loops.erase(std::remove(now->loops.begin(), now->loops.end(), &loop), now->loops.end());
    // Give the keyboard back to the owner, also where no window manager does it for us.
    if (owner && owner->loaded())
        if (formview* ov = find(*owner); ov && ov->win)
            ov->win->activateWindow();
}

void qtviewer::unloading(form& f)
{
    auto it = forms_.find(&f);
    if (it == forms_.end())
        return;
    std::unique_ptr<formview> v = std::move(it->second);
    forms_.erase(it);
    for (QEventLoop* l : v->loops)
        l->quit();
    for (auto& cv : v->ctls) {
        ctls_.erase(&cv->model());
        if (QWidget* w = cv->widget())
            bywidget_.erase(w);
    }
    // Cut every connection first: the widgets go later (one of them may be the button whose
    // click is closing this window), and none of their signals may reach the discarded model.
    cut(*v);
    if (v->win) {
        v->win->hide();
        v->win->deleteLater();
    }
    if (onunloaded)
        onunloaded(f);
    tell(&watcher::unloaded, f);
}

void qtviewer::userclose(formview& v)
{
    // The close box closes through the model; the window then goes in unloading().
    v.model->close();
}

bool qtviewer::defaultkey(formview& v, bool cancel)
{
    if (!cancel)
        if (auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget()); b && b->window() == v.win) {
            b->click();
            return true;
        }
    for (auto& cv : v.ctls) {
        const design& d = cv->model().initial();
        auto* b = qobject_cast<QPushButton*>(cv->widget());
        if (!b || !(cancel ? d.iscancel : d.isdefault))
            continue;
        if (!b->isEnabled() || !b->isVisible())
            return false;
        b->click();
        return true;
    }
    return false;
}

// ---- focus ----------------------------------------------------------------------------------

void qtviewer::firstfocus(formview& v)
{
    // A window that opens takes its first focus from its tab order: the first tab stop that the
    // user can reach. Where the program puts the focus itself, it does so after this.
    for (control* c : v.model->taborder()) {
        const controlview* cv = find(*c);
        QWidget* w = cv && cv->focusable() ? cv->widget() : nullptr;
        if (w && w->isEnabled() && w->isVisibleTo(v.win) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void qtviewer::focus(control& c)
{
    if (reportingfocus_)
        return;
    if (QWidget* w = widget(c))
        w->setFocus(Qt::OtherFocusReason);
}

void qtviewer::focuschanged(QWidget* now)
{
    // The model keeps the control that has the focus; a combo's inner line edit counts as the combo.
    for (QWidget* w = now; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        auto it = bywidget_.find(w);
        if (it == bywidget_.end())
            continue;
        controlview* cv = it->second;
        if (cv->widget() != w)
            return;
        reportingfocus_ = true;
        cv->model().setfocus();
        reportingfocus_ = false;
        return;
    }
}
