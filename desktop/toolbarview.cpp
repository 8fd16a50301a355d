// A toolbar: a row of picture buttons along the top of the client area, over the controls; a
// button's click is the model's click of that button.
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "binder.h"
#include "colours.h"
#include "controlview.h"
#include "images.h"
#include "intomodel.h"

namespace {

// Turns each model button into a tool button or a separator line, then carries clicks to the model
// and enabled states back. make() fixes pictures, tooltips and sizes; show() refreshes only
// whether a button is enabled. Both rely on buttons_ running in step with the model's one-based
// numbering, separators included.
class toolbarview final : public kindview<toolbar> {
public:
    using kindview::kindview;
    void stack() override { w_->raise(); }
    void clientresized() override { place(); }

protected:
    QWidget* make(QWidget* parent) override
    {
        toolbar& t = ctl();
        auto* bar = new QWidget(parent);
        bar->setAutoFillBackground(true);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(2, 0, 2, 0);
        row->setSpacing(0);
        // Toolbar buttons are 609 x 582 twips, the bar's whole height.
        const int bh = std::max(std::min(pxy(582), pxy(t.height())), 8);
        const int bw = pxx(609);
        for (int i = 1; i <= t.count(); ++i) {
            const tbbutton& b = t.button(i);
            if (b.separator) {
                auto* gap = new QFrame(bar);
                gap->setFrameShape(QFrame::VLine);
                gap->setFrameShadow(QFrame::Sunken);
                // The lower limit of 8 on bh keeps this height from going negative: a bh of 38
                // gives 30, a bh of 8 gives 0.
                gap->setFixedSize(8, bh - 8);
                row->addWidget(gap);
                // The empty entry holds the separator's place. For button, separator, button the
                // list is first, null, third, so model button 3 is still found at index 2.
                buttons_.emplace_back();
                continue;
            }
            auto* tb = new QToolButton(bar);
            tb->setObjectName(qs(b.key));
            tb->setAutoRaise(true);
            // A click leaves the keyboard focus where it was, for example in a text box being
            // filled in.
            tb->setFocusPolicy(Qt::NoFocus);
            tb->setIconSize(QSize(16, 16));
            tb->setIcon(QIcon(tidewellimage(b.image)));
            tb->setToolTip(qs(b.tooltip));
            tb->setFixedSize(bw, bh);
            // i is captured by value, since the loop variable is gone by the time a click arrives.
            QObject::connect(tb, &QToolButton::clicked, guard_, [this, i] { intomodel([&] { ctl().click(i); }); });
            row->addWidget(tb);
            buttons_.emplace_back(tb);
        }
        // The stretch takes the leftover width, so the fixed-size buttons stay together at the
        // left.
        row->addStretch(1);
        return bar;
    }

    void show(prop p) override
    {
        if (p != prop::buttons) {
            controlview::show(p);
            return;
        }
        const toolbar& t = ctl();
        for (int i = 1; i <= t.count() && i <= static_cast<int>(buttons_.size()); ++i)
            if (QToolButton* b = buttons_[static_cast<size_t>(i - 1)])
                b->setEnabled(t.button(i).enabled);
    }

    void colours(rolepalette& pal) override { barcolours(pal); }

    void place() override
    {
        // The whole width of the client area, at its top.
        if (const QWidget* client = viewer_.client(ctl().owner()))
            w_->setGeometry(0, 0, client->width(), pxy(ctl().height()));
    }

private:
    std::vector<QPointer<QToolButton>> buttons_; // one per button, null for separators
};

} // namespace

std::unique_ptr<controlview> makekindview(qtviewer& viewer, toolbar& c, QObject* guard)
{
    return std::make_unique<toolbarview>(viewer, c, guard);
}
