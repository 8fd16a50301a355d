// A tab strip: a tab widget with an empty page per tab, lying under the frames that stand on its
// pages; choosing a tab is the model's choice.
#include <QTabWidget>

#include "colours.h"
#include "controlview.h"
#include "intomodel.h"

namespace {

class tabstripview final : public kindview<tabstrip> {
public:
    using kindview::kindview;
    bool focusable() const override { return true; }
    void stack() override { w_->lower(); }

protected:
    QWidget* make(QWidget* parent) override
    {
        auto* tw = new QTabWidget(parent);
        for (const std::string& name : ctl().tabs())
            tw->addTab(new QWidget(tw), qs(name));
        QPointer<QObject> alive(guard_);
        QObject::connect(tw, &QTabWidget::currentChanged, guard_, [this, alive](int i) {
            if (syncing_ || i < 0)
                return;
            intomodel([&] { ctl().setselected(i + 1); });
            if (alive)
                apply(prop::tabs);
        });
        tabs_ = tw;
        return tw;
    }

    void show(prop p) override
    {
        if (p != prop::tabs) {
            controlview::show(p);
            return;
        }
        syncing_ = true;
        tabs_->setCurrentIndex(ctl().selected() - 1);
        syncing_ = false;
    }

    void colours(rolepalette& pal) override { barcolours(pal); }

private:
    QPointer<QTabWidget> tabs_;
    bool syncing_ = false; // the widget is being set from the model
};

} // namespace

std::unique_ptr<controlview> makekindview(qtviewer& viewer, tabstrip& c, QObject* guard)
{
    return std::make_unique<tabstripview>(viewer, c, guard);
}
