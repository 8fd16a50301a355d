// A check box: a click is the model's click, which toggles its value; the box shows the value
// the model then holds.
#include <QCheckBox>

#include "controlview.h"
#include "intomodel.h"

namespace {

class checkboxview final : public kindview<checkbox> {
public:
    using kindview::kindview;
    bool focusable() const override { return true; }

protected:
    QWidget* make(QWidget* parent) override
    {
        auto* b = new QCheckBox(parent);
        // The click runs model code that may destroy the guard and this view with it, so the
        // pointer is tested before any member is touched again.
        QPointer<QObject> alive(guard_);
        QObject::connect(b, &QCheckBox::clicked, guard_, [this, alive] {
            intomodel([&] { ctl().click(); });
            // Qt has already flipped the box by itself; this puts it back to the model's value if
            // the click left that unchanged. setChecked does not emit clicked, so there is no
            // loop.
            if (alive)
                apply(prop::value);
        });
        box_ = b;
        return b;
    }

    void show(prop p) override
    {
        switch (p) {
        case prop::caption: box_->setText(qs(ctl().caption())); break;
        // Only 1 shows as checked; every other value shows an empty box.
        case prop::value: box_->setChecked(ctl().value() == 1); break;
        default: controlview::show(p); break;
        }
    }

    void place() override
    {
        controlview::place();
        growtofit(QStyle::PM_IndicatorHeight);
    }

private:
    QPointer<QCheckBox> box_;
};

} // namespace

std::unique_ptr<controlview> makekindview(qtviewer& viewer, checkbox& c, QObject* guard)
{
    return std::make_unique<checkboxview>(viewer, c, guard);
}
