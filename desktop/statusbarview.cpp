// A status bar: its panels along the bottom of the client area, over the controls; the date and
// time panels keep themselves up to date.
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <vector>

#include "binder.h"
#include "colours.h"
#include "controlview.h"

namespace {

// Makes one label for each model panel and afterwards changes only the label texts. make() reads
// widths, alignment and the spring and autosize choices once, so a later change to those in the
// model does not reach the labels. show() walks panels_ beside the model's panels and fetches each
// text afresh; the timer asks for the same refresh every second, so a clock panel needs no change
// in the model.
class statusbarview final : public kindview<statusbar> {
public:
    using kindview::kindview;
    void stack() override { w_->raise(); }
    void clientresized() override { place(); }

protected:
    QWidget* make(QWidget* parent) override
    {
        const statusbar& s = ctl();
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
            // Without this QLabel guesses the format, and a text that looks like markup would be
            // drawn as rich text.
            l->setTextFormat(Qt::PlainText);
            const int w = pxx(p.width);
            if (p.spring) {
                // Ignored drops the text's own width from the layout, so a long text cannot push
                // the other panels aside; the stretch of 1 given below hands the panel the spare
                // width.
                l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
                l->setMinimumWidth(w);
            } else if (p.autosize) {
                l->setMinimumWidth(w);
                // The label asks for the width of its text, with w as the least it gets.
                l->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
            } else {
                l->setFixedWidth(w);
            }
            row->addWidget(l, p.spring ? 1 : 0);
            panels_.emplace_back(l);
        }
        auto* tick = new QTimer(bar);
        QObject::connect(tick, &QTimer::timeout, guard_, [this] { apply(prop::panels); });
        tick->start(1000);
        return bar;
    }

    void show(prop p) override
    {
        if (p != prop::panels) {
            controlview::show(p);
            return;
        }
        const statusbar& s = ctl();
        // panels_[i - 1] belongs to model panel i. Both bounds are needed because panels_ keeps
        // the length it had in make(), while count() is asked anew.
        for (int i = 1; i <= s.count() && i <= static_cast<int>(panels_.size()); ++i) {
            QLabel* l = panels_[static_cast<size_t>(i - 1)];
            if (!l)
                continue;
            const sbpanel& p = s.panel(i);
            QString text;
            switch (p.kind) {
            case sbpanel::style::text: text = qs(p.text); break;
            case sbpanel::style::date: text = qs(s.owner().svc().datetext()); break;
            case sbpanel::style::time: text = qs(s.owner().svc().timetext()); break;
            }
            if (l->text() != text)
                l->setText(text);
        }
    }

    void colours(rolepalette& pal) override { barcolours(pal); }

    void place() override
    {
        // The whole width of the client area, at its bottom.
        if (const QWidget* client = viewer_.client(ctl().owner())) {
            // With a client 600 pixels high and a bar of 20, the top edge lies at 580.
            const int h = pxy(ctl().height());
            w_->setGeometry(0, client->height() - h, client->width(), h);
        }
    }

private:
    std::vector<QPointer<QLabel>> panels_;
};

} // namespace

std::unique_ptr<controlview> makekindview(qtviewer& viewer, statusbar& c, QObject* guard)
{
    return std::make_unique<statusbarview>(viewer, c, guard);
}
