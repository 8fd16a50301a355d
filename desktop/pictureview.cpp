// A picture: one of the program's images, at its natural size or stretched to the control.
#include <QLabel>

#include "controlview.h"
#include "images.h"

namespace {

class pictureview final : public kindview<picture> {
public:
    using kindview::kindview;

protected:
    QWidget* make(QWidget* parent) override
    {
        const design& d = ctl().initial();
        auto* l = new QLabel(parent);
        l->setScaledContents(d.stretch);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (d.border) {
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setLineWidth(1);
        }
        l->setPixmap(tidewellimage(d.image));
        return l;
    }
};

} // namespace

std::unique_ptr<controlview> makekindview(qtviewer& viewer, picture& c, QObject* guard)
{
    return std::make_unique<pictureview>(viewer, c, guard);
}
