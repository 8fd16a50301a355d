/*
 * Carries a control's model state into its Qt widget. makeview picks the view for the control's
 * kind, build creates the widget and sets what stays fixed, and applyall then pushes the
 * properties one by one through apply to the virtual show. Kinds override show, colours or place
 * and fall back on the versions here. Positions are held in twips and become pixels through the
 * viewer's scale.
 */
#include "controlview.h"

#include <QStyleOption>
#include <algorithm>
#include <stdexcept>

#include "binder.h"
#include "colours.h"
#include "fonts.h"

Qt::Alignment qtalign(halign a)
{
    switch (a) {
    case halign::centre: return Qt::AlignHCenter;
    case halign::right: return Qt::AlignRight;
    case halign::left: break;
    }
    return Qt::AlignLeft;
}

std::unique_ptr<controlview> makeview(qtviewer& viewer, control& c, QObject* guard)
{
// Each kind expands to one case, where the cast type selects the makekindview overload.
#define TW_VIEW(type, k)                                                                                               \
    case ctlkind::k: return makekindview(viewer, as<type>(c), guard);
    switch (c.kind()) {
        TW_KINDS(TW_VIEW)
    }
#undef TW_VIEW
    throw std::logic_error("control " + c.owner().name() + "." + c.name() + " is of a kind no view shows");
}

controlview::controlview(qtviewer& viewer, control& model, QObject* guard)
    : viewer_(viewer), guard_(guard), model_(model)
{
}

void controlview::build(QWidget* parent)
{
    w_ = make(parent);
    QWidget* w = w_;
    // A kind may make no widget; apply then still reaches show if the view has an action.
    if (!w)
        return;
    const design& d = model_.initial();
    w->setObjectName(qs(model_.name()));
    if (!d.tooltip.empty())
        w->setToolTip(qs(d.tooltip));
    // A negative tab index takes the control out of the Tab order but leaves it focusable by
    // mouse.
    if (focusable() && d.tab < 0)
        w->setFocusPolicy(Qt::ClickFocus);
}

void controlview::apply(prop p)
{
    // Nothing to show on once the widget has gone.
    if (w_ || action())
        show(p);
}

void controlview::applyall()
{
    // Geometry comes last because growtofit measures the font and caption already set. Forecolor
    // is absent because the backcolor case sets both colours.
    for (prop p : {prop::font, prop::backcolor, prop::caption, prop::text, prop::value, prop::checked, prop::panels,
                   prop::buttons, prop::tabs, prop::items, prop::enabled, prop::visible, prop::geometry})
        apply(p);
}

bool controlview::arrow(int)
{
    return false;
}

void controlview::show(prop p)
{
    // Null for a view that has only an action, so such a kind must handle these properties in its
    // own show.
    QWidget* w = w_;
    switch (p) {
    case prop::enabled: w->setEnabled(model_.enabled()); break;
    case prop::visible: w->setVisible(model_.visible()); break;
    case prop::backcolor:
    case prop::forecolor: {
        rolepalette pal(*w);
        colours(pal);
        pal.set();
        break;
    }
    case prop::font: w->setFont(qtfont(model_.font(), model_.owner().fdesign())); break;
    case prop::geometry: place(); break;
    default: break;
    }
}

void controlview::colours(rolepalette& pal)
{
    // The background is filled only when the model gives a colour; with coldefault the container
    // shows through.
    w_->setAutoFillBackground(pal.back(QPalette::Window, model_.backcolor()));
    pal.fore(QPalette::WindowText, model_.forecolor());
}

void controlview::barcolours(rolepalette& pal)
{
    pal.back(QPalette::Window, model_.backcolor());
    pal.back(QPalette::Button, coldefault);
    pal.fore(QPalette::WindowText, model_.forecolor());
    pal.fore(QPalette::ButtonText, model_.forecolor());
}

void controlview::place()
{
    const control& c = model_;
    w_->setGeometry(pxx(c.left()), pxy(c.top()), pxx(c.width()), pxy(c.height()));
}

void controlview::growtofit(QStyle::PixelMetric mark)
{
    QWidget& w = *w_;
    QStyleOption opt;
    opt.initFrom(&w);
    const int need = std::max(w.style()->pixelMetric(mark, &opt, &w), w.fontMetrics().height());
    // The style centres the mark and the caption in the height, so growing evenly about the
    // middle (an odd pixel below) leaves them where the design's height put them.
    const int grow = std::max(need - w.height(), 0);
    // With a height of 13 and a need of 18, grow is 5: the top moves up 2 and the bottom down 3.
    // The width only ever widens, to the size hint.
    w.setGeometry(w.x(), w.y() - grow / 2, std::max(w.width(), w.sizeHint().width()), w.height() + grow);
}

int controlview::pxx(double twips) const
{
    return px(twips, viewer_.tppx());
}
int controlview::pxy(double twips) const
{
    return px(twips, viewer_.tppy());
}
