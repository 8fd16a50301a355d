// A line: a sunken rule, across or down as the line is longer.
#include <QFrame>
#include <algorithm>

#include "controlview.h"

namespace {

class lineview final : public kindview<line> {
public:
    using kindview::kindview;

protected:
    QWidget* make(QWidget* parent) override
    {
        auto* l = new QFrame(parent);
        l->setFrameShape(ctl().initial().width >= ctl().initial().height ? QFrame::HLine : QFrame::VLine);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    }

    // Drawn in the platform's colours.
    void colours(rolepalette&) override {}

    void place() override
    {
        // A rule of two pixels (shadow and light) centred on its twips line.
        const control& c = ctl();
        const int x = pxx(c.left()), y = pxy(c.top());
        if (c.width() >= c.height())
            w_->setGeometry(x, y - 1, std::max(pxx(c.width()), 1), 2);
        else
            w_->setGeometry(x - 1, y, 2, std::max(pxy(c.height()), 1));
    }
};

} // namespace

std::unique_ptr<controlview> makekindview(qtviewer& viewer, line& c, QObject* guard)
{
    return std::make_unique<lineview>(viewer, c, guard);
}
