#pragma once
// The model's colours in Qt: the system colours by Qt's palette, and the roles of a widget's
// palette set from a control's colours.
#include <QColor>
#include <QPalette>

#include "forms.h"

class QWidget;

// A model colour (0x00BBGGRR, or a system colour with the high bit set) as Qt draws it; an
// invalid QColor for coldefault.
QColor qtcolour(colour c);

// A widget's palette being given the model's colours, set on the widget by set(). Every role a
// kind uses is set on the widget itself, from the model or from the platform, so that nothing
// leaks in from the container (a frame's dark blue caption colour must not colour the labels
// inside it).
class rolepalette {
public:
    explicit rolepalette(QWidget& w);
    // A background role in every colour group: the model's colour, kept when disabled so that
    // the role colours of the entry boxes stay readable, or the platform's where the model gives
    // none (coldefault). True when the model gave one.
    bool back(QPalette::ColorRole r, colour m);
    // A text role: the model's colour, greyed out as usual when disabled.
    void fore(QPalette::ColorRole r, colour m);
    void set();

private:
    QWidget& w_;
    QPalette def_, pal_;
};
