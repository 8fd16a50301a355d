// A frame: the parent widget of the controls it holds, so that a disabled frame makes them
// unusable without touching their own Enabled. With a caption it is drawn as a captioned frame,
// without one as a sunken box.
#include <QFrame>

#include "colours.h"
#include "controlview.h"
#include "paintedwidgets.h"

namespace {

class frameview final : public kindview<frame> {
public:
    using kindview::kindview;

protected:
    QWidget* make(QWidget* parent) override
    {
        QWidget* w = nullptr;
        if (!ctl().initial().caption.empty()) {
            w = captioned_ = new captionframe(parent);
        } else {
            auto* fr = new QFrame(parent);
            fr->setFrameStyle(QFrame::Box | QFrame::Sunken);
            w = fr;
        }
        w->setAutoFillBackground(true);
        return w;
    }

    void show(prop p) override
    {
        if (p != prop::caption)
            controlview::show(p);
        else if (captioned_)
            captioned_->setTitle(qs(ctl().caption()));
    }

    void colours(rolepalette& pal) override
    {
        pal.back(QPalette::Window, ctl().backcolor());
        pal.fore(QPalette::WindowText, ctl().forecolor());
    }

private:
    QPointer<captionframe> captioned_;
};

} // namespace

std::unique_ptr<controlview> makekindview(qtviewer& viewer, frame& c, QObject* guard)
{
    return std::make_unique<frameview>(viewer, c, guard);
}
