/*
 * Paints a push button with a wrapped caption and a group box whose border runs through its
 * caption's line. Each paintEvent draws the panel or border first and the caption last, through
 * the style, with access-key flags from one shared helper.
 */
#include "paintedwidgets.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <qdrawutil.h>

namespace {

// How a caption's access key shows: underlined where the style underlines them.
int mnemonicflags(const QWidget& w, const QStyleOption* opt)
{
    // With both flags set the ampersand still goes from the text, but no underline is drawn.
    return Qt::TextShowMnemonic |
           (w.style()->styleHint(QStyle::SH_UnderlineShortcut, opt, &w) ? 0 : Qt::TextHideMnemonic);
}

} // namespace

void wrapbutton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString text = opt.text;
    QRect r;
    if (graphical_) {
        const bool sunken = isDown() || isChecked();
        const QBrush fill = palette().brush(QPalette::Button);
        qDrawWinButton(&p, rect(), palette(), sunken, &fill);
        r = rect().adjusted(3, 2, -3, -2);
        if (sunken)
            r.translate(1, 1);
        if (hasFocus()) {
            QStyleOptionFocusRect fo;
            fo.initFrom(this);
            fo.rect = rect().adjusted(4, 4, -4, -4);
            p.drawPrimitive(QStyle::PE_FrameFocusRect, fo);
        }
    } else {
        // The style would draw the caption on one line, so it gets none; the copy in text is drawn
        // below.
        opt.text.clear();
        p.drawControl(QStyle::CE_PushButton, opt);
        r = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this).adjusted(1, 0, -1, 0);
        if (isDown())
            r.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                        style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));
    }
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | mnemonicflags(*this, &opt);
    style()->drawItemText(&p, r, flags, opt.palette, isEnabled(), text, QPalette::ButtonText);
}

void captionframe::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | mnemonicflags(*this, nullptr);
    const QRect label =
        style()->itemTextRect(fm, QRect(7, 0, std::max(width() - 14, 0), fm.height()), flags, isEnabled(), title());
    // The clip keeps the border out of the caption, and must be lifted again or the caption itself
    // would be cut away.
    p.save();
    if (!title().isEmpty())
        p.setClipRegion(QRegion(rect()).subtracted(label.adjusted(-1, 0, 1, 0)));
    // A font 14 pixels high puts the two-pixel top edge on rows 6 and 7.
    qDrawShadeRect(&p, rect().adjusted(0, fm.height() / 2 - 1, 0, 0), palette(), true, 1, 0);
    p.restore();
    style()->drawItemText(&p, label, flags, palette(), isEnabled(), title(), QPalette::WindowText);
}
