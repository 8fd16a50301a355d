// A menu item: an action in its menu, or a menu of its own when other items stand in it. It has
// no widget of its own.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>

#include "binder.h"
#include "controlview.h"
#include "intomodel.h"

namespace {

class menuview final : public kindview<menuitem> {
public:
    using kindview::kindview;
    QAction* action() const override { return menu_ ? menu_->menuAction() : action_.data(); }
    QWidget* holder() const override { return menu_; }

protected:
    QWidget* make(QWidget* parent) override
    {
        const design& d = ctl().initial();
        const std::vector<control*>& all = ctl().owner().controls();
        const bool holds =
            std::any_of(all.begin(), all.end(), [&](const control* o) { return o->container() == &ctl(); });
        QAction* a = nullptr;
        if (holds) {
            // A menu title; opening it raises its click, as the menus of this program always did.
            auto* m = new QMenu(qs(ctl().caption()), parent);
            m->setObjectName(qs(ctl().name()));
            QObject::connect(m, &QMenu::aboutToShow, guard_, [this] { intomodel([&] { ctl().click(); }); });
            menu_ = m;
            a = m->menuAction();
        } else {
            a = new QAction(parent);
            if (d.separator) {
                a->setSeparator(true);
            } else {
                if (!d.shortcut.empty())
                    a->setShortcut(QKeySequence::fromString(qs(d.shortcut), QKeySequence::PortableText));
                QPointer<QObject> alive(guard_);
                QObject::connect(a, &QAction::triggered, guard_, [this, alive] {
                    intomodel([&] { ctl().click(); });
                    if (alive)
                        apply(prop::checked);
                });
            }
            action_ = a;
        }
        a->setObjectName(qs(ctl().name()));
        parent->addAction(a);
        return nullptr;
    }

    void show(prop p) override
    {
        menuitem& m = ctl();
        QAction* a = action();
        switch (p) {
        case prop::enabled: a->setEnabled(m.enabled()); break;
        case prop::visible:
            a->setVisible(m.visible());
            if (!m.container())
                viewer_.updatemenubar(m.owner());
            break;
        case prop::caption:
            if (!m.initial().separator)
                a->setText(qs(m.caption()));
            break;
        case prop::checked:
            // A check box column only while checked, so unticked items look plain.
            if (!menu_ && !m.initial().separator) {
                a->setCheckable(m.checked());
                a->setChecked(m.checked());
            }
            break;
        default: break;
        }
    }

private:
    QPointer<QAction> action_; // an item that holds no others
    QPointer<QMenu> menu_;     // an item that holds others
};

} // namespace

std::unique_ptr<controlview> makekindview(qtviewer& viewer, menuitem& c, QObject* guard)
{
    return std::make_unique<menuview>(viewer, c, guard);
}
