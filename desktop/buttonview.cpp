// A command button: a press is the model's click. A graphical button shows its background
// colour; the others are drawn in the platform's.
#include "colours.h"
#include "controlview.h"
#include "intomodel.h"
#include "paintedwidgets.h"

namespace {

// Carries traffic both ways between a model button and its Qt widget: make() builds the widget and
// sends its presses to the model, while show() and colours() bring caption and colour changes
// back.
class buttonview final : public kindview<button> {
public:
    using kindview::kindview;
    bool focusable() const override { return true; }

protected:
    QWidget* make(QWidget* parent) override
    {
        const design& d = ctl().initial();
        auto* b = new wrapbutton(d.graphical, parent);
        b->setAutoDefault(false);
        b->setDefault(d.isdefault);
        // The guard is the connection's context object: qtviewer::cut() deletes it, so a button
        // outliving its window's unloading, perhaps inside this very click, no longer reaches the
        // model.
        QObject::connect(b, &QPushButton::clicked, guard_, [this] { intomodel([&] { ctl().click(); }); });
        button_ = b;
        return b;
    }

    void show(prop p) override
    {
        if (p == prop::caption)
            button_->setText(qs(ctl().caption()));
        else
            controlview::show(p);
    }

    void colours(rolepalette& pal) override
    {
        pal.back(QPalette::Button, ctl().initial().graphical ? ctl().backcolor() : coldefault);
        pal.fore(QPalette::ButtonText, ctl().forecolor());
    }

private:
    // Becomes null when Qt deletes the widget.
    QPointer<wrapbutton> button_;
};

} // namespace

std::unique_ptr<controlview> makekindview(qtviewer& viewer, button& c, QObject* guard)
{
    return std::make_unique<buttonview>(viewer, c, guard);
}
