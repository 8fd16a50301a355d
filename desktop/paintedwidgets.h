#pragma once
// Widgets the binder draws its own way, where Qt's styles draw them otherwise than the windows
// were designed for.
#include <QGroupBox>
#include <QPushButton>

// A command button whose caption wraps onto several lines when it does not fit, as
// "Water analysis accuracy test" must in its 1455-twip column. A graphical button is drawn as a
// plain raised panel in exactly its background colour (the styles tint and fade button colours,
// and the colour of an interpretation button is its verdict).
class wrapbutton : public QPushButton {
public:
    wrapbutton(bool graphical, QWidget* parent) : QPushButton(parent), graphical_(graphical) {}

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool graphical_;
};

// A frame with a caption, drawn as such frames are: an etched border whose top edge runs through
// the middle of the caption's line, broken where the caption stands, 7 pixels in. (Fusion draws
// the border below the caption, on the row where the frame's first controls stand.)
class captionframe : public QGroupBox {
public:
    explicit captionframe(QWidget* parent) : QGroupBox(parent) {}

protected:
    void paintEvent(QPaintEvent*) override;
};
