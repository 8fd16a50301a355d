// A label: plain text, wrapped unless the label sizes itself to its caption.
#include <QFontMetrics>
#include <QLabel>

#include "controlview.h"

namespace {

class labelview final : public kindview<label> {
public:
    using kindview::kindview;

protected:
    QWidget* make(QWidget* parent) override
    {
        const design& d = ctl().initial();
        auto* l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(qtalign(d.align) | Qt::AlignTop);
        l->setWordWrap(!d.autosize);
        if (d.border)
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label_ = l;
        return l;
    }

    void show(prop p) override
    {
        if (p == prop::caption)
            label_->setText(qs(ctl().caption()));
        else
            controlview::show(p);
        if ((p == prop::caption || p == prop::font) && autosize())
            label_->adjustSize();
    }

    void place() override
    {
        controlview::place();
        if (autosize()) {
            label_->adjustSize();
            return;
        }
        // A label one line high grows to the right instead of wrapping its last word out of
        // sight, as the substitute fonts run a little wider than the windows were drawn for.
        const QFontMetrics fm(label_->font());
        const int oneline = fm.horizontalAdvance(label_->text()) + 2 * label_->frameWidth() + 2;
        if (label_->height() < 2 * fm.height() && oneline > label_->width())
            label_->resize(oneline, label_->height());
    }

private:
    bool autosize() const { return ctl().initial().autosize; }

    QPointer<QLabel> label_;
};

} // namespace

std::unique_ptr<controlview> makekindview(qtviewer& viewer, label& c, QObject* guard)
{
    return std::make_unique<labelview>(viewer, c, guard);
}
