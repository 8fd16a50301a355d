// An option button. The model keeps one selection per container; the widgets only follow it. The
// option buttons of one container are one group: one tab stop between them, and the arrow keys
// move the selection within it.
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "binder.h"
#include "controlview.h"
#include "intomodel.h"

namespace {

class optionview final : public kindview<optionbutton> {
public:
    using kindview::kindview;
    bool focusable() const override { return true; }

    bool arrow(int step) override
    {
        // To the next button of the group that the user can reach, round the end, and select it.
        const std::vector<control*> g = group();
        const auto at = std::find(g.begin(), g.end(), &model());
        if (at == g.end())
            return false;
        const int n = static_cast<int>(g.size());
        const int i = static_cast<int>(at - g.begin());
        for (int d = 1; d < n; ++d) {
            control* next = g[static_cast<size_t>(((i + step * d) % n + n) % n)];
            QWidget* w = viewer_.widget(*next);
            if (!w->isEnabled() || !w->isVisible())
                continue;
            w->setFocus(Qt::TabFocusReason);
            // Last: the click it raises may close the window.
            as<optionbutton>(*next).setvalue(true);
            break;
        }
        return true;
    }

protected:
    QWidget* make(QWidget* parent) override
    {
        auto* b = new QRadioButton(parent);
        b->setAutoExclusive(false);
        QPointer<QObject> alive(guard_);
        QObject::connect(b, &QRadioButton::clicked, guard_, [this, alive] {
            if (!ctl().value())
                intomodel([&] { ctl().setvalue(true); });
            if (alive)
                apply(prop::value);
        });
        button_ = b;
        return b;
    }

    void show(prop p) override
    {
        switch (p) {
        case prop::caption: button_->setText(qs(ctl().caption())); break;
        case prop::value:
            button_->setChecked(ctl().value());
            tabstops();
            break;
        default: controlview::show(p); break;
        }
    }

    void place() override
    {
        controlview::place();
        growtofit(QStyle::PM_ExclusiveIndicatorHeight);
    }

private:
    // The option buttons of this one's container, in tab order: they hold one selection between
    // them.
    std::vector<control*> group() const
    {
        std::vector<control*> g;
        for (control* c : model().owner().taborder())
            if (c->kind() == ctlkind::option && c->container() == model().container() && viewer_.widget(*c))
                g.push_back(c);
        return g;
    }

    // The group is one tab stop: the selected button, or the first while none is selected. A
    // click reaches any of them.
    void tabstops()
    {
        const std::vector<control*> g = group();
        const auto selected = [](const control* c) { return as<optionbutton>(*c).value(); };
        const bool any = std::any_of(g.begin(), g.end(), selected);
        for (size_t i = 0; i < g.size(); ++i) {
            const bool stop = any ? selected(g[i]) : i == 0;
            viewer_.widget(*g[i])->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }

    QPointer<QRadioButton> button_;
};

} // namespace

std::unique_ptr<controlview> makekindview(qtviewer& viewer, optionbutton& c, QObject* guard)
{
    return std::make_unique<optionview>(viewer, c, guard);
}
