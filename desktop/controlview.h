#pragma once
// The view of one control: the widget of its kind, built from the control's design row and kept in
// step with the model both ways. There is one view class per kind, each in a file of its own
// (textboxview.cpp, labelview.cpp, ... menuview.cpp), and makeview() finds the one for a control by
// its kind, from the rows of TW_KINDS. The binder builds a window's views in the order of its
// control table and tells each one every property the model changes; a view sends the user's
// actions to the model through intomodel() and then shows what the model holds, so that a handler
// that rejects an entry is seen at once.
#include <QPointer>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <cmath>
#include <memory>
#include <string>

#include "forms.h"

class QAction;
class QObject;
class qtviewer;
class rolepalette;

inline QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}
// Twips as whole pixels, at tpp twips per pixel.
inline int px(double twips, double tpp)
{
    return static_cast<int>(std::lround(twips / tpp));
}
Qt::Alignment qtalign(halign a);

class controlview {
public:
    // guard owns every signal connection of the control's window: the binder deletes it when the
    // window goes, before the view itself goes, so that no signal reaches a discarded control.
    controlview(qtviewer& viewer, control& model, QObject* guard);
    virtual ~controlview() = default;
    controlview(const controlview&) = delete;
    controlview& operator=(const controlview&) = delete;

    control& model() const { return model_; }
    // The placed widget; none for a menu item.
    QWidget* widget() const { return w_; }
    // A menu item's action (a menu title's is its menu's); none for the other kinds.
    virtual QAction* action() const { return nullptr; }
    // Where the controls it contains are built: its widget, or a menu title's menu.
    virtual QWidget* holder() const { return w_; }
    // The kinds that take the focus, and so stand in the window's tab order.
    virtual bool focusable() const { return false; }

    // Builds the kind's widget in parent (a menu item: its action in its menu or the menu bar),
    // named after the control, with the design's tool tip; a control of a kind that takes the
    // focus but is no tab stop takes it only from a click.
    void build(QWidget* parent);
    // Shows what the model holds for p.
    void apply(prop p);
    // Every property, once the window's views are built.
    void applyall();
    // Its place among its siblings once every widget of the window is built.
    virtual void stack() {}
    // The window's client area has a new size.
    virtual void clientresized() {}
    // An arrow key pressed on the widget, step -1 (Left, Up) or 1 (Right, Down); true when the
    // kind has used it.
    virtual bool arrow(int step);

protected:
    virtual QWidget* make(QWidget* parent) = 0;
    // What the model holds for p, on a built widget: by default enabled, visible, the colours,
    // the font and the geometry, which every kind with a widget has.
    virtual void show(prop p);
    // The palette roles the kind uses, from the model's colours. By default a transparent
    // widget unless the model gives it a background, and its text in the model's colour.
    virtual void colours(rolepalette& pal);
    // The widget at its twips position and size in its container.
    virtual void place();

    // The substitute fonts run a little wider than the ones the windows were drawn for, and the
    // style's marks (the height metric mark) stand a pixel taller: a check box or option button
    // grows to the right rather than cut its caption, and about its middle rather than cut its mark.
    void growtofit(QStyle::PixelMetric mark);
    // The colours of the bars and of the tab strip: their own background and texts, the buttons
    // on them as the platform draws buttons.
    void barcolours(rolepalette& pal);
    // Twips as pixels of the screen, across and down.
    int pxx(double twips) const;
    int pxy(double twips) const;

    qtviewer& viewer_;
    QObject* guard_;
    QPointer<QWidget> w_;

private:
    control& model_;
};

// A view of the control class T, which its control is checked to be once, when it is made.
template <class T> class kindview : public controlview {
public:
    kindview(qtviewer& viewer, control& model, QObject* guard) : controlview(viewer, model, guard), ctl_(as<T>(model))
    {
    }

protected:
    T& ctl() const { return ctl_; }

private:
    T& ctl_;
};

// The view of a control, by its kind; not yet built.
std::unique_ptr<controlview> makeview(qtviewer& viewer, control& c, QObject* guard);

// The view of a control of each kind's class, one maker per row of TW_KINDS, each in the file of
// its kind's view; a kind without one fails to link.
#define TW_VIEWMAKER(type, k) std::unique_ptr<controlview> makekindview(qtviewer& viewer, type& c, QObject* guard);
TW_KINDS(TW_VIEWMAKER)
#undef TW_VIEWMAKER
