#include "colours.h"

#include <QApplication>
#include <QWidget>
#include <iterator>

namespace {

// The system colours by their index in the low byte: what each one is in Qt's palette.
QColor systemcolour(unsigned index)
{
    static const QPalette::ColorRole roles[] = {
        QPalette::Button,          // 0 scroll bar
        QPalette::Dark,            // 1 desktop
        QPalette::Highlight,       // 2 active caption
        QPalette::Mid,             // 3 inactive caption
        QPalette::Window,          // 4 menu
        QPalette::Base,            // 5 window
        QPalette::Shadow,          // 6 window frame
        QPalette::WindowText,      // 7 menu text
        QPalette::Text,            // 8 window text
        QPalette::HighlightedText, // 9 caption text
        QPalette::Button,          // 10 active border
        QPalette::Button,          // 11 inactive border
        QPalette::Dark,            // 12 application workspace
        QPalette::Highlight,       // 13 highlight
        QPalette::HighlightedText, // 14 highlighted text
        QPalette::Button,          // 15 button face
        QPalette::Dark,            // 16 button shadow
        QPalette::Text,            // 17 grey text (disabled group below)
        QPalette::ButtonText,      // 18 button text
        QPalette::WindowText,      // 19 inactive caption text
        QPalette::Light,           // 20 button highlight
        QPalette::Shadow,          // 21 3D dark shadow
        QPalette::Midlight,        // 22 3D light
        QPalette::ToolTipText,     // 23 tool-tip text
        QPalette::ToolTipBase,     // 24 tool-tip background
    };
    const QPalette pal = QApplication::palette();
    if (index >= std::size(roles))
        return pal.color(QPalette::Button);
    const QPalette::ColorGroup group = index == 17 ? QPalette::Disabled : QPalette::Active;
    return pal.color(group, roles[index]);
}

constexpr QPalette::ColorGroup colourgroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

} // namespace

QColor qtcolour(colour c)
{
    if (c == coldefault)
        return {};
    if (c & 0x80000000u)
        return systemcolour(c & 0xFFu);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

rolepalette::rolepalette(QWidget& w) : w_(w), def_(QApplication::palette(&w)), pal_(w.palette()) {}

bool rolepalette::back(QPalette::ColorRole r, colour m)
{
    const QColor q = qtcolour(m);
    for (auto g : colourgroups)
        pal_.setColor(g, r, q.isValid() ? q : def_.color(g, r));
    return q.isValid();
}

void rolepalette::fore(QPalette::ColorRole r, colour m)
{
    const QColor q = qtcolour(m);
    for (auto g : colourgroups)
        pal_.setColor(g, r, q.isValid() && g != QPalette::Disabled ? q : def_.color(g, r));
}

void rolepalette::set()
{
    w_.setPalette(pal_);
}
