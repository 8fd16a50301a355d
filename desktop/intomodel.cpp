/*
 * Keeps the exception's text past its handler, so the box runs after the exception is gone.
 */
#include "intomodel.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <exception>

void intomodel(const std::function<void()>& call)
{
    QString what;
    try {
        call();
        return;
    } catch (const std::exception& e) {
        what = QString::fromUtf8(e.what());
    } catch (...) {
        what = QStringLiteral("Unknown error");
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tidewell"), what, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // A nested event loop: paints and timers still run, and may enter here again.
    box.exec();
}
