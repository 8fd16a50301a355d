#include "binder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>
#ifdef TIDEWELL_XCB
#include <QGuiApplication>
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include "colours.h"
#include "fonts.h"
#include "images.h"
#include "intomodel.h"
#include "paintedwidgets.h"

namespace {

int px(double twips, double tpp) { return static_cast<int>(std::lround(twips / tpp)); }

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Multi-line boxes hold their line breaks as CR LF, as the program's texts are written.
QString todisplay(const std::string& s)
{
    QString t = qs(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

std::string fromdisplay(QString t)
{
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t.toStdString();
}

Qt::Alignment qtalign(halign a)
{
    switch (a) {
    case halign::centre: return Qt::AlignHCenter;
    case halign::right: return Qt::AlignRight;
    case halign::left: break;
    }
    return Qt::AlignLeft;
}

// The key code a Windows program sees for a key press (0 for keys it has no code for).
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

bool focusable(ctlkind k)
{
    switch (k) {
    case ctlkind::textbox:
    case ctlkind::button:
    case ctlkind::checkbox:
    case ctlkind::option:
    case ctlkind::combo:
    case ctlkind::tabstrip: return true;
    default: return false;
    }
}

// A combo box's text that was not typed shows from its beginning, as a drop-down combo shows it
// (Qt leaves the caret at the end, which scrolls a long text's beginning out of sight); a text
// chosen from the list is selected whole, ready to be typed over.
void showfromstart(QLineEdit& e, bool selected)
{
    if (selected)
        e.setSelection(static_cast<int>(e.text().size()), -static_cast<int>(e.text().size()));
    else
        e.setCursorPosition(0);
}

}  // namespace

// ---- the views of a window and of its controls ------------------------------------------------

namespace {
class formwindow;
class clientarea;
}  // namespace

struct qtviewer::ctlview {
    control* model = nullptr;
    formview* fv = nullptr;
    QPointer<QWidget> w;              // the placed widget; none for menu items
    QPointer<QAction> action;         // menu items
    QPointer<QMenu> menu;             // a menu item that holds other items
    std::vector<QPointer<QToolButton>> tbbuttons;  // toolbar, one per button (null for separators)
    std::vector<QPointer<QLabel>> panels;          // status bar
    bool syncing = false;             // the widget is being set from the model
};

struct qtviewer::formview {
    form* model = nullptr;
    QPointer<formwindow> win;
    QPointer<clientarea> client;
    QPointer<QMenuBar> menubar;
    // Owns every signal connection of this window: deleting it cuts them all at once, so no
    // signal of a dying widget reaches a discarded control.
    QObject* guard = nullptr;
    std::vector<QEventLoop*> loops;   // modal loops waiting for this window to go
    std::vector<std::unique_ptr<ctlview>> ctls;
    bool fixedsize = false;
    bool positioned = false;          // placed by the program or shown once
    bool framed = false;              // geometry reported since the platform framed it
    // Outer width and height in twips that the program gave the window before the platform had
    // drawn its frame: the frame was a guess, and the window gets them again from the real one.
    std::optional<double> askedwidth, askedheight;
};

namespace {

// The tie of a window's own widgets to its view. The viewer cuts it when the model's window goes,
// so that the events of widgets still waiting to be deleted reach nothing.
class viewlink {
public:
    viewlink(qtviewer& viewer, qtviewer::formview& view) : viewer_(&viewer), view_(&view) {}
    void detach() { view_ = nullptr; }
    qtviewer::formview* view() const { return view_; }

protected:
    void tell(void (qtviewer::*what)(qtviewer::formview&)) const
    {
        if (view_)
            intomodel([&] { (viewer_->*what)(*view_); });
    }

    qtviewer* viewer_;
    qtviewer::formview* view_;
};

class formwindow : public QWidget, public viewlink {
public:
    formwindow(qtviewer& viewer, qtviewer::formview& view) : viewlink(viewer, view) {}

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // The model decides: closing a window runs its unload handling, and the viewer then
        // takes the widgets away.
        e->ignore();
        tell(&qtviewer::userclose);
    }
    void moveEvent(QMoveEvent* e) override
    {
        QWidget::moveEvent(e);
        tell(&qtviewer::report);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        tell(&qtviewer::report);
    }
    void changeEvent(QEvent* e) override
    {
        QWidget::changeEvent(e);
        if (e->type() == QEvent::WindowStateChange)
            tell(&qtviewer::reportstate);
    }
    void keyPressEvent(QKeyEvent* e) override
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
};

// The client area: one plain widget in which every control stands at its twips position.
class clientarea : public QWidget, public viewlink {
public:
    clientarea(qtviewer& viewer, qtviewer::formview& view, QWidget* parent)
        : QWidget(parent), viewlink(viewer, view)
    {
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        tell(&qtviewer::alignbars);
    }
    void paintEvent(QPaintEvent* e) override
    {
        QWidget::paintEvent(e);
        tell(&qtviewer::painted);
    }
};

}  // namespace

class qtviewer::keyfilter : public QObject {
public:
    explicit keyfilter(qtviewer& v) : viewer_(v) {}
    bool eventFilter(QObject* target, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            if (!passedup(target, e)) {
                intomodel([&] { viewer_.keypreview(target, e); });
                bool moved = false;
                intomodel([&] { moved = viewer_.optionarrow(target, e); });
                if (moved)
                    return true;
            }
            // Ctrl+Tab belongs to the window (its key handling turns the pages), not to the tab
            // widget, which would turn them a second time.
            const auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && (k->modifiers() & Qt::ControlModifier) &&
                qobject_cast<QTabWidget*>(target))
                return true;
        } else if (e->type() == QEvent::ShortcutOverride)
            return viewer_.menufirst(target, e);
        return false;
    }

private:
    // Qt offers a key press that its receiver leaves to each parent in turn, the same event each
    // time. Those deliveries are not new key presses, even when the window's key handling has
    // meanwhile taken the focus away (a tab page going out of sight takes it with it), after
    // which the window would look like the first receiver and see the key a second time.
    bool passedup(QObject* target, QEvent* e)
    {
        auto* w = qobject_cast<QWidget*>(target);
        const bool up = e == lastevent_ && w && lastreceiver_ && w == lastreceiver_->parentWidget();
        lastevent_ = e;
        lastreceiver_ = w;
        return up;
    }

    qtviewer& viewer_;
    const QEvent* lastevent_ = nullptr;
    QPointer<QWidget> lastreceiver_;
};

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

qtviewer::qtviewer()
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

qtviewer::ctlview* qtviewer::find(const control& c) const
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
    const ctlview* cv = find(c);
    return cv ? cv->w.data() : nullptr;
}

QAction* qtviewer::action(const control& c) const
{
    const ctlview* cv = find(c);
    if (!cv)
        return nullptr;
    return cv->menu ? cv->menu->menuAction() : cv->action.data();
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

    for (control* c : f.controls())
        if (c->kind() != ctlkind::menuitem)
            build(v, *c);
    for (control* c : f.controls())
        if (c->kind() == ctlkind::menuitem)
            buildmenu(v, *c);
    if (v.menubar) {
        lay->setMenuBar(v.menubar);
        updatemenubar(v);
    }

    for (auto& cv : v.ctls)
        applyall(*cv);
    // The bars lie over the controls along the edges; a tab strip lies under the frames that
    // stand on its pages.
    for (auto& cv : v.ctls) {
        if (!cv->w)
            continue;
        if (cv->model->kind() == ctlkind::toolbar || cv->model->kind() == ctlkind::statusbar)
            cv->w->raise();
        else if (cv->model->kind() == ctlkind::tabstrip)
            cv->w->lower();
    }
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
    report(v);
    tell(&watcher::loaded, f);
}

int qtviewer::watch(watcher w)
{
    const int key = nextwatch_++;
    watchers_.emplace(key, std::move(w));
    return key;
}

void qtviewer::unwatch(int key) { watchers_.erase(key); }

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

qtviewer::ctlview* qtviewer::addview(formview& v, control& c)
{
    auto owned = std::make_unique<ctlview>();
    ctlview* cv = owned.get();
    cv->model = &c;
    cv->fv = &v;
    v.ctls.push_back(std::move(owned));
    ctls_[&c] = cv;
    return cv;
}

void qtviewer::build(formview& v, control& c)
{
    if (find(c))
        return;
    QWidget* parent = v.client;
    if (control* in = c.container()) {
        build(v, *in);
        if (ctlview* pv = find(*in); pv && pv->w)
            parent = pv->w;
    }
    ctlview* cv = addview(v, c);

    const design& d = c.initial();
    QObject* guard = v.guard;
    QPointer<QObject> alive(guard);

    switch (c.kind()) {
    case ctlkind::textbox:
        if (d.multiline) {
            auto* e = new QPlainTextEdit(parent);
            e->setReadOnly(d.locked);
            e->setTabChangesFocus(true);
            e->setVerticalScrollBarPolicy(d.scrollv ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            e->setHorizontalScrollBarPolicy(d.scrollh ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            e->setLineWrapMode(d.scrollh ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            QObject::connect(e, &QPlainTextEdit::textChanged, guard, [this, cv, e, alive] {
                if (cv->syncing)
                    return;
                intomodel([&] { static_cast<textbox&>(*cv->model).settext(fromdisplay(e->toPlainText())); });
                if (alive)
                    apply(*cv, prop::text);
            });
            cv->w = e;
        } else {
            auto* e = new QLineEdit(parent);
            e->setReadOnly(d.locked);
            // textEdited comes only from the user; the model's own assignments arrive by apply().
            QObject::connect(e, &QLineEdit::textEdited, guard, [this, cv, alive](const QString& s) {
                intomodel([&] { static_cast<textbox&>(*cv->model).settext(s.toStdString()); });
                if (alive)
                    apply(*cv, prop::text);
            });
            cv->w = e;
        }
        break;
    case ctlkind::label: {
        auto* l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(qtalign(d.align) | Qt::AlignTop);
        l->setWordWrap(!d.autosize);
        if (d.border)
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        cv->w = l;
        break;
    }
    case ctlkind::frame:
        if (!d.caption.empty()) {
            cv->w = new captionframe(parent);
        } else {
            auto* fr = new QFrame(parent);
            fr->setFrameStyle(QFrame::Box | QFrame::Sunken);
            cv->w = fr;
        }
        cv->w->setAutoFillBackground(true);
        break;
    case ctlkind::button: {
        auto* b = new wrapbutton(d.graphical, parent);
        b->setAutoDefault(false);
        b->setDefault(d.isdefault);
        QObject::connect(b, &QPushButton::clicked, guard,
                         [cv] { intomodel([&] { static_cast<button&>(*cv->model).click(); }); });
        cv->w = b;
        break;
    }
    case ctlkind::checkbox: {
        auto* b = new QCheckBox(parent);
        QObject::connect(b, &QCheckBox::clicked, guard, [this, cv, alive] {
            intomodel([&] { static_cast<checkbox&>(*cv->model).click(); });
            if (alive)
                apply(*cv, prop::value);
        });
        cv->w = b;
        break;
    }
    case ctlkind::option: {
        // The model keeps one selection per container; the widgets only follow it.
        auto* b = new QRadioButton(parent);
        b->setAutoExclusive(false);
        QObject::connect(b, &QRadioButton::clicked, guard, [this, cv, alive] {
            auto& o = static_cast<optionbutton&>(*cv->model);
            if (!o.value())
                intomodel([&] { o.setvalue(true); });
            if (alive)
                apply(*cv, prop::value);
        });
        cv->w = b;
        break;
    }
    case ctlkind::combo: {
        // An editable drop-down: choosing an item (also the one already chosen) is a list
        // choice, typing is a text change. The edit part holds exactly what was typed: no
        // completion, and nothing typed joins the list.
        auto* b = new QComboBox(parent);
        b->setEditable(true);
        b->setInsertPolicy(QComboBox::NoInsert);
        b->setCompleter(nullptr);
        auto sync = [this, cv, alive] {
            if (!alive)
                return;
            apply(*cv, prop::value);
            apply(*cv, prop::text);
        };
        QObject::connect(b, &QComboBox::activated, guard, [cv, sync, b, alive](int i) {
            if (cv->syncing)
                return;
            intomodel([&] { static_cast<combobox&>(*cv->model).setlistindex(i); });
            sync();
            if (alive)
                showfromstart(*b->lineEdit(), true);
        });
        QObject::connect(b->lineEdit(), &QLineEdit::textEdited, guard, [cv, sync](const QString& t) {
            intomodel([&] { static_cast<combobox&>(*cv->model).settext(t.toStdString()); });
            sync();
        });
        cv->w = b;
        break;
    }
    case ctlkind::picture: {
        auto* l = new QLabel(parent);
        l->setScaledContents(d.stretch);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (d.border) {
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setLineWidth(1);
        }
        l->setPixmap(tidewellimage(d.image));
        cv->w = l;
        break;
    }
    case ctlkind::line: {
        auto* l = new QFrame(parent);
        l->setFrameShape(d.width >= d.height ? QFrame::HLine : QFrame::VLine);
        l->setFrameShadow(QFrame::Sunken);
        cv->w = l;
        break;
    }
    case ctlkind::toolbar: {
        auto& t = static_cast<toolbar&>(c);
        auto* bar = new QWidget(parent);
        bar->setAutoFillBackground(true);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(2, 0, 2, 0);
        row->setSpacing(0);
        // Toolbar buttons are 609 x 582 twips, the bar's whole height.
        const int bh = std::max(std::min(px(582, tppy_), px(c.height(), tppy_)), 8);
        const int bw = px(609, tppx_);
        for (int i = 1; i <= t.count(); ++i) {
            const tbbutton& b = t.button(i);
            if (b.separator) {
                auto* gap = new QFrame(bar);
                gap->setFrameShape(QFrame::VLine);
                gap->setFrameShadow(QFrame::Sunken);
                gap->setFixedSize(8, bh - 8);
                row->addWidget(gap);
                cv->tbbuttons.emplace_back();
                continue;
            }
            auto* tb = new QToolButton(bar);
            tb->setObjectName(qs(b.key));
            tb->setAutoRaise(true);
            tb->setFocusPolicy(Qt::NoFocus);
            tb->setIconSize(QSize(16, 16));
            tb->setIcon(QIcon(tidewellimage(b.image)));
            tb->setToolTip(qs(b.tooltip));
            tb->setFixedSize(bw, bh);
            QObject::connect(tb, &QToolButton::clicked, guard,
                             [cv, i] { intomodel([&] { static_cast<toolbar&>(*cv->model).click(i); }); });
            row->addWidget(tb);
            cv->tbbuttons.emplace_back(tb);
        }
        row->addStretch(1);
        cv->w = bar;
        break;
    }
    case ctlkind::statusbar: {
        auto& s = static_cast<statusbar&>(c);
        auto* bar = new QWidget(parent);
        bar->setAutoFillBackground(true);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(2, 2, 2, 1);
        row->setSpacing(2);
        for (int i = 1; i <= s.count(); ++i) {
            const sbpanel& p = s.panel(i);
            auto* l = new QLabel(bar);
            l->setObjectName(QStringLiteral("panel%1").arg(i));
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            l->setAlignment(qtalign(p.align) | Qt::AlignVCenter);
            l->setIndent(3);
            l->setTextFormat(Qt::PlainText);
            const int w = px(p.width, tppx_);
            if (p.spring) {
                l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
                l->setMinimumWidth(w);
            } else if (p.autosize) {
                l->setMinimumWidth(w);
                l->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
            } else {
                l->setFixedWidth(w);
            }
            row->addWidget(l, p.spring ? 1 : 0);
            cv->panels.emplace_back(l);
        }
        // The date and time panels keep themselves up to date.
        auto* tick = new QTimer(bar);
        QObject::connect(tick, &QTimer::timeout, guard, [this, cv] { apply(*cv, prop::panels); });
        tick->start(1000);
        cv->w = bar;
        break;
    }
    case ctlkind::tabstrip: {
        auto& t = static_cast<tabstrip&>(c);
        auto* tw = new QTabWidget(parent);
        for (const std::string& name : t.tabs())
            tw->addTab(new QWidget(tw), qs(name));
        QObject::connect(tw, &QTabWidget::currentChanged, guard, [this, cv, alive](int i) {
            if (cv->syncing || i < 0)
                return;
            intomodel([&] { static_cast<tabstrip&>(*cv->model).setselected(i + 1); });
            if (alive)
                apply(*cv, prop::tabs);
        });
        cv->w = tw;
        break;
    }
    case ctlkind::menuitem: break;
    }

    if (QWidget* w = cv->w) {
        w->setObjectName(qs(c.name()));
        bywidget_[w] = cv;
        if (!d.tooltip.empty())
            w->setToolTip(qs(d.tooltip));
        if (focusable(c.kind()) && d.tab < 0)
            w->setFocusPolicy(Qt::ClickFocus);
    }
}

void qtviewer::buildmenu(formview& v, control& c)
{
    if (find(c))
        return;
    QWidget* parent = nullptr;
    if (control* in = c.container()) {
        buildmenu(v, *in);
        ctlview* pv = find(*in);
        parent = pv ? pv->menu.data() : nullptr;
    }
    if (!parent) {
        if (!v.menubar) {
            v.menubar = new QMenuBar(v.win);
            v.menubar->setObjectName(QStringLiteral("menubar"));
        }
        parent = v.menubar;
    }
    ctlview* cv = addview(v, c);

    const design& d = c.initial();
    const bool holds = std::any_of(v.model->controls().begin(), v.model->controls().end(),
                                   [&](const control* o) { return o->container() == &c; });
    QAction* a = nullptr;
    if (holds) {
        // A menu title; opening it raises its click, as the menus of this program always did.
        auto* m = new QMenu(qs(static_cast<menuitem&>(c).caption()), parent);
        m->setObjectName(qs(c.name()));
        QObject::connect(m, &QMenu::aboutToShow, v.guard,
                         [cv] { intomodel([&] { static_cast<menuitem&>(*cv->model).click(); }); });
        cv->menu = m;
        a = m->menuAction();
    } else {
        a = new QAction(parent);
        if (d.separator) {
            a->setSeparator(true);
        } else {
            if (!d.shortcut.empty())
                a->setShortcut(QKeySequence::fromString(qs(d.shortcut), QKeySequence::PortableText));
            QPointer<QObject> alive(v.guard);
            QObject::connect(a, &QAction::triggered, v.guard, [this, cv, alive] {
                intomodel([&] { static_cast<menuitem&>(*cv->model).click(); });
                if (alive)
                    apply(*cv, prop::checked);
            });
        }
        cv->action = a;
    }
    a->setObjectName(qs(c.name()));
    parent->addAction(a);
}

void qtviewer::updatemenubar(formview& v)
{
    // A window whose menus are all hidden shows no menu bar.
    if (!v.menubar)
        return;
    bool any = false;
    for (auto& cv : v.ctls)
        if (cv->model->kind() == ctlkind::menuitem && !cv->model->container() && cv->model->visible())
            any = true;
    v.menubar->setVisible(any);
}

// ---- model to widget -------------------------------------------------------------------------

void qtviewer::applyall(ctlview& cv)
{
    for (prop p : {prop::font, prop::backcolor, prop::caption, prop::text, prop::value, prop::checked, prop::panels,
                   prop::buttons, prop::tabs, prop::items, prop::enabled, prop::visible, prop::geometry})
        apply(cv, p);
}

void qtviewer::changed(control& c, prop p)
{
    if (ctlview* cv = find(c))
        apply(*cv, p);
}

void qtviewer::apply(ctlview& cv, prop p)
{
    control& c = *cv.model;
    if (c.kind() == ctlkind::menuitem) {
        auto& m = static_cast<menuitem&>(c);
        QAction* a = cv.menu ? cv.menu->menuAction() : cv.action.data();
        if (!a)
            return;
        switch (p) {
        case prop::enabled: a->setEnabled(m.enabled()); break;
        case prop::visible:
            a->setVisible(m.visible());
            if (!m.container())
                updatemenubar(*cv.fv);
            break;
        case prop::caption:
            if (!m.initial().separator)
                a->setText(qs(m.caption()));
            break;
        case prop::checked:
            // A check box column only while checked, so unticked items look plain.
            if (!cv.menu && !m.initial().separator) {
                a->setCheckable(m.checked());
                a->setChecked(m.checked());
            }
            break;
        default: break;
        }
        return;
    }

    QWidget* w = cv.w;
    if (!w)
        return;
    switch (p) {
    case prop::enabled: w->setEnabled(c.enabled()); break;
    case prop::visible: w->setVisible(c.visible()); break;
    case prop::backcolor:
    case prop::forecolor: colours(cv); break;
    case prop::font:
        w->setFont(qtfont(c.font(), cv.fv->model->fdesign()));
        if (c.kind() == ctlkind::label && c.initial().autosize)
            w->adjustSize();
        break;
    case prop::geometry: place(cv); break;
    case prop::text:
        if (c.kind() == ctlkind::combo) {
            auto* b = static_cast<QComboBox*>(w);
            const QString t = qs(static_cast<combobox&>(c).text());
            if (QLineEdit* e = b->lineEdit(); e && e->text() != t) {
                cv.syncing = true;
                e->setText(t);
                showfromstart(*e, false);
                cv.syncing = false;
            }
        } else if (c.kind() == ctlkind::textbox) {
            const auto& t = static_cast<textbox&>(c);
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                const QString s = qs(t.text());
                if (e->text() != s)
                    e->setText(s);
            } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
                const QString s = todisplay(t.text());
                if (e->toPlainText() != s) {
                    cv.syncing = true;
                    e->setPlainText(s);
                    cv.syncing = false;
                }
            }
        }
        break;
    case prop::caption: {
        if (c.kind() == ctlkind::textbox || c.kind() == ctlkind::picture || c.kind() == ctlkind::line ||
            c.kind() == ctlkind::toolbar || c.kind() == ctlkind::statusbar || c.kind() == ctlkind::tabstrip ||
            c.kind() == ctlkind::combo)
            break;
        const QString s = qs(static_cast<captioned&>(c).caption());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(s);
            if (c.initial().autosize)
                l->adjustSize();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(s);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setText(s);
        }
        break;
    }
    case prop::value:
        if (c.kind() == ctlkind::checkbox) {
            static_cast<QCheckBox*>(w)->setChecked(static_cast<checkbox&>(c).value() == 1);
        } else if (c.kind() == ctlkind::option) {
            static_cast<QRadioButton*>(w)->setChecked(static_cast<optionbutton&>(c).value());
            optionstops(c);
        } else if (c.kind() == ctlkind::combo) {
            showcombo(cv);
        }
        break;
    case prop::items:
        if (c.kind() == ctlkind::combo) {
            auto& m = static_cast<combobox&>(c);
            auto* b = static_cast<QComboBox*>(w);
            cv.syncing = true;
            b->clear();
            for (const std::string& s : m.items())
                b->addItem(qs(s));
            // The drop-down list is as wide as its longest entry, not cut to the box.
            b->view()->setMinimumWidth(b->view()->sizeHintForColumn(0) + 2 * b->view()->frameWidth() + 4);
            cv.syncing = false;
            // Filling an empty list selects its first item; the model's choice and text stand.
            showcombo(cv, true);
        }
        break;
    case prop::tabs:
        if (c.kind() == ctlkind::tabstrip) {
            cv.syncing = true;
            static_cast<QTabWidget*>(w)->setCurrentIndex(static_cast<tabstrip&>(c).selected() - 1);
            cv.syncing = false;
        }
        break;
    case prop::buttons:
        if (c.kind() == ctlkind::toolbar) {
            auto& t = static_cast<toolbar&>(c);
            for (int i = 1; i <= t.count() && i <= static_cast<int>(cv.tbbuttons.size()); ++i)
                if (QToolButton* b = cv.tbbuttons[static_cast<size_t>(i - 1)])
                    b->setEnabled(t.button(i).enabled);
        }
        break;
    case prop::panels:
        if (c.kind() == ctlkind::statusbar) {
            auto& s = static_cast<statusbar&>(c);
            for (int i = 1; i <= s.count() && i <= static_cast<int>(cv.panels.size()); ++i) {
                QLabel* l = cv.panels[static_cast<size_t>(i - 1)];
                if (!l)
                    continue;
                const sbpanel& p = s.panel(i);
                QString text;
                switch (p.kind) {
                case sbpanel::style::text: text = qs(p.text); break;
                case sbpanel::style::date: text = qs(c.owner().svc().datetext()); break;
                case sbpanel::style::time: text = qs(c.owner().svc().timetext()); break;
                }
                if (l->text() != text)
                    l->setText(text);
            }
        }
        break;
    case prop::checked: break;
    }
}

void qtviewer::showcombo(ctlview& cv, bool force)
{
    auto* b = static_cast<QComboBox*>(cv.w.data());
    const auto& m = static_cast<combobox&>(*cv.model);
    if (!force && b->currentIndex() == m.listindex())
        return;
    QLineEdit* e = b->lineEdit();
    const QString before = e ? e->text() : QString();
    const int cursor = e ? e->cursorPosition() : 0;
    cv.syncing = true;
    b->setCurrentIndex(m.listindex());
    // Choosing an item writes its text into the edit part, and no choice empties it; what stands
    // there is the model's text, typed text included, with the caret where the typing left it.
    const QString t = qs(m.text());
    if (e && e->text() != t)
        e->setText(t);
    if (e && t == before)
        e->setCursorPosition(cursor);
    else if (e)
        showfromstart(*e, false);
    cv.syncing = false;
}

void qtviewer::place(ctlview& cv)
{
    control& c = *cv.model;
    QWidget* w = cv.w;
    switch (c.kind()) {
    case ctlkind::toolbar:
    case ctlkind::statusbar: alignbars(*cv.fv); return;
    case ctlkind::line: {
        // A rule of two pixels (shadow and light) centred on its twips line.
        const int x = px(c.left(), tppx_), y = px(c.top(), tppy_);
        if (c.width() >= c.height())
            w->setGeometry(x, y - 1, std::max(px(c.width(), tppx_), 1), 2);
        else
            w->setGeometry(x - 1, y, 2, std::max(px(c.height(), tppy_), 1));
        return;
    }
    default: break;
    }
    w->setGeometry(px(c.left(), tppx_), px(c.top(), tppy_), px(c.width(), tppx_), px(c.height(), tppy_));
    if (c.kind() == ctlkind::label && c.initial().autosize)
        w->adjustSize();
    // The substitute fonts run a little wider than the ones the windows were drawn for: a check
    // box or option button grows to the right rather than cut its caption.
    if ((c.kind() == ctlkind::checkbox || c.kind() == ctlkind::option) && w->sizeHint().width() > w->width())
        w->resize(w->sizeHint().width(), w->height());
    // A label one line high does the same instead of wrapping its last word out of sight.
    if (c.kind() == ctlkind::label && !c.initial().autosize) {
        auto* l = static_cast<QLabel*>(w);
        const QFontMetrics fm(l->font());
        const int oneline = fm.horizontalAdvance(l->text()) + 2 * l->frameWidth() + 2;
        if (l->height() < 2 * fm.height() && oneline > l->width())
            l->resize(oneline, l->height());
    }
}

void qtviewer::alignbars(formview& v)
{
    if (!v.client)
        return;
    const int cw = v.client->width(), ch = v.client->height();
    for (auto& cv : v.ctls) {
        if (!cv->w)
            continue;
        const control& c = *cv->model;
        if (c.kind() == ctlkind::toolbar)
            cv->w->setGeometry(0, 0, cw, px(c.height(), tppy_));
        else if (c.kind() == ctlkind::statusbar) {
            const int h = px(c.height(), tppy_);
            cv->w->setGeometry(0, ch - h, cw, h);
        }
    }
}

void qtviewer::colours(ctlview& cv)
{
    QWidget* w = cv.w;
    const control& c = *cv.model;
    rolepalette pal(*w);
    auto back = [&](QPalette::ColorRole r, colour m) { return pal.back(r, m); };
    auto fore = [&](QPalette::ColorRole r, colour m) { pal.fore(r, m); };
    switch (c.kind()) {
    case ctlkind::textbox:
        back(QPalette::Base, c.backcolor());
        fore(QPalette::Text, c.forecolor());
        break;
    case ctlkind::combo:
        back(QPalette::Base, c.backcolor());
        back(QPalette::Button, c.backcolor());
        fore(QPalette::Text, c.forecolor());
        fore(QPalette::ButtonText, c.forecolor());
        break;
    case ctlkind::button:
        back(QPalette::Button, c.initial().graphical ? c.backcolor() : coldefault);
        fore(QPalette::ButtonText, c.forecolor());
        break;
    case ctlkind::frame:
        back(QPalette::Window, c.backcolor());
        fore(QPalette::WindowText, c.forecolor());
        break;
    case ctlkind::toolbar:
    case ctlkind::statusbar:
    case ctlkind::tabstrip:
        back(QPalette::Window, c.backcolor());
        back(QPalette::Button, coldefault);
        fore(QPalette::WindowText, c.forecolor());
        fore(QPalette::ButtonText, c.forecolor());
        break;
    case ctlkind::label:
    case ctlkind::checkbox:
    case ctlkind::option:
    case ctlkind::picture:
        // Transparent unless given a colour of their own.
        w->setAutoFillBackground(back(QPalette::Window, c.backcolor()));
        fore(QPalette::WindowText, c.forecolor());
        break;
    case ctlkind::line:
    case ctlkind::menuitem: break;
    }
    pal.set();
}

void qtviewer::settaborder(formview& v)
{
    QWidget* prev = nullptr;
    for (control* c : v.model->taborder()) {
        if (!focusable(c->kind()))
            continue;
        ctlview* cv = find(*c);
        if (!cv || !cv->w)
            continue;
        if (prev)
            QWidget::setTabOrder(prev, cv->w);
        prev = cv->w;
    }
}

// ---- the window as a whole -------------------------------------------------------------------

namespace {
// The platform window of a window shown in the frame the platform draws; null before that.
QWindow* framedhandle(const QWidget* win)
{
    if (!win->isVisible())
        return nullptr;
    QWindow* h = win->windowHandle();
    return h && h->isExposed() ? h : nullptr;
}

// Qt gives a window without a title the application's name as the window system's name for it;
// a window whose caption is empty tells the window system an empty name.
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

// Outer geometry in pixels: the frame the platform draws, or the best guess before it has.
QRect outerpx(const QWidget* win, const QMargins& m)
{
    if (framedhandle(win))
        return win->frameGeometry();
    return {win->pos(), win->size().grownBy(m)};
}
}  // namespace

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
    const QRect r = outerpx(v.win, decoration(v));
    // What the program set stays as it set it while the window stands where those twips put it:
    // 8500 twips stand at 567 pixels, which would read back as 8505.
    form& f = *v.model;
    const auto keep = [](double twips, int pixels, double tpp) { return px(twips, tpp) == pixels ? twips : pixels * tpp; };
    f.placed(keep(f.left(), r.x(), tppx_), keep(f.top(), r.y(), tppy_), keep(f.width(), r.width(), tppx_),
             keep(f.height(), r.height(), tppy_));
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
    f.placed(f.left(), f.top(), v.askedwidth.value_or(f.width()), v.askedheight.value_or(f.height()));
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
        const QMargins m = decoration(v);
        const QRect cur = outerpx(win, m);
        const int l = px(f.left(), tppx_), t = px(f.top(), tppy_), w = px(f.width(), tppx_),
                  h = px(f.height(), tppy_);
        if (l != cur.x() || t != cur.y()) {
            win->move(l, t);
            v.positioned = true;
        }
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
        if (QWidget* owner = f.modalowner() ? window(*f.modalowner()) : nullptr; owner && win->parentWidget() != owner) {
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
        if (area.isValid())
            win->move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
    }
    v->positioned = true;
    v->framed = false;
    if (f.caption().empty()) {
        // Named before the window system first sees it.
        win->winId();
        nameless(win);
    }
    win->show();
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
        ctls_.erase(cv->model);
        if (cv->w)
            bywidget_.erase(cv->w);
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
        const design& d = cv->model->initial();
        if (cv->model->kind() != ctlkind::button || !(cancel ? d.iscancel : d.isdefault) || !cv->w)
            continue;
        if (!cv->w->isEnabled() || !cv->w->isVisible())
            return false;
        static_cast<QPushButton*>(cv->w.data())->click();
        return true;
    }
    return false;
}

// ---- focus and keys --------------------------------------------------------------------------

void qtviewer::firstfocus(formview& v)
{
    // A window that opens takes its first focus from its tab order: the first tab stop that the
    // user can reach. Where the program puts the focus itself, it does so after this.
    for (control* c : v.model->taborder()) {
        const ctlview* cv = focusable(c->kind()) ? find(*c) : nullptr;
        QWidget* w = cv ? cv->w.data() : nullptr;
        if (w && w->isEnabled() && w->isVisibleTo(v.win) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

std::vector<qtviewer::ctlview*> qtviewer::optiongroup(const control& member) const
{
    // The option buttons of one container, in tab order: they hold one selection between them.
    std::vector<ctlview*> group;
    for (control* c : member.owner().taborder())
        if (c->kind() == ctlkind::option && c->container() == member.container())
            if (ctlview* cv = find(*c); cv && cv->w)
                group.push_back(cv);
    return group;
}

void qtviewer::optionstops(const control& member)
{
    // A group of option buttons is one tab stop: the selected button, or the first while none
    // is selected. Arrows move within the group; a click reaches any of them.
    const std::vector<ctlview*> group = optiongroup(member);
    const auto selected = [](const ctlview* cv) { return static_cast<const optionbutton&>(*cv->model).value(); };
    const bool any = std::any_of(group.begin(), group.end(), selected);
    for (size_t i = 0; i < group.size(); ++i) {
        const bool stop = any ? selected(group[i]) : i == 0;
        group[i]->w->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool qtviewer::optionarrow(QObject* target, QEvent* e)
{
    // An arrow key on an option button moves to the next (Right, Down) or previous (Left, Up)
    // button of its group that the user can reach, round the end, and selects it.
    const auto* k = static_cast<QKeyEvent*>(e);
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
    auto* w = qobject_cast<QRadioButton*>(target);
    auto it = w ? bywidget_.find(w) : bywidget_.end();
    if (it == bywidget_.end())
        return false;
    const std::vector<ctlview*> group = optiongroup(*it->second->model);
    const auto at = std::find(group.begin(), group.end(), it->second);
    if (at == group.end())
        return false;
    const int n = static_cast<int>(group.size());
    const int i = static_cast<int>(at - group.begin());
    for (int d = 1; d < n; ++d) {
        ctlview* next = group[static_cast<size_t>(((i + step * d) % n + n) % n)];
        if (!next->w->isEnabled() || !next->w->isVisible())
            continue;
        next->w->setFocus(Qt::TabFocusReason);
        // Last: the click it raises may close the window.
        static_cast<optionbutton&>(*next->model).setvalue(true);
        break;
    }
    return true;
}

void qtviewer::focus(control& c)
{
    if (reportingfocus_)
        return;
    if (ctlview* cv = find(c); cv && cv->w)
        cv->w->setFocus(Qt::OtherFocusReason);
}

void qtviewer::focuschanged(QWidget* now)
{
    // The model keeps the control that has the focus; a combo's inner line edit counts as the combo.
    for (QWidget* w = now; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        auto it = bywidget_.find(w);
        if (it == bywidget_.end())
            continue;
        ctlview* cv = it->second;
        if (cv->w != w)
            return;
        reportingfocus_ = true;
        cv->model->setfocus();
        reportingfocus_ = false;
        return;
    }
}

bool qtviewer::menufirst(QObject* target, QEvent* e)
{
    // The window's menu shortcuts come before a text box's own keys (Ctrl+E is Exit here, not
    // the end of the line), as accelerators always came first. A disabled item leaves the key to
    // the box.
    auto* w = qobject_cast<QWidget*>(target);
    auto* win = w ? dynamic_cast<formwindow*>(w->window()) : nullptr;
    if (!win || !win->view())
        return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    const QKeySequence pressed(k->keyCombination());
    for (auto& cv : win->view()->ctls) {
        QAction* a = cv->action;
        if (a && a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == pressed) {
            e->ignore();
            return true;
        }
    }
    return false;
}

bool qtviewer::keypreview(QObject* target, QEvent* e)
{
    // A key press is seen once, on its way to the focus widget (or to the window when none has
    // the focus), before the widget handles it; propagation to the parents is not seen again.
    auto* w = qobject_cast<QWidget*>(target);
    if (!w)
        return false;
    QWidget* fw = QApplication::focusWidget();
    if (fw ? w != fw : !w->isWindow())
        return false;
    auto* win = dynamic_cast<formwindow*>(w->window());
    if (!win || !win->view() || !win->view()->model->fdesign().keypreview)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const int code = vkcode(k);
    if (code == 0)
        return false;
    win->view()->model->keydown(code, shiftstate(k->modifiers()));
    return false;
}
