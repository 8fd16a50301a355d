#include "qtapp.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

void setupapplication()
{
    QApplication::setApplicationName(QStringLiteral("Tidewell"));
    // One style everywhere, so that the buttons' background colours show on every platform.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The windows' dialog font at 8.25 pt: their captions and boxes are sized for it. The binder
    // knows which installed families stand in for it.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("MS Sans Serif")});
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    // The program ends when the main window goes, not when the splash closes before it.
    QApplication::setQuitOnLastWindowClosed(false);
}
