#include "ui/messagebox.hpp"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace szamsor {

void showModalMessage(QMessageBox::Icon icon, const QString& text)
{
    // The box has no parent, so Qt centres it on the screen rather than on
    // the window. Without a parent nothing hands the activation back when it
    // closes, so that is done here; it stays on top like the main window.
    const QPointer<QWidget> previous = QApplication::activeWindow();

    QMessageBox box(icon, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    if (previous != nullptr && previous->isVisible()) {
        previous->activateWindow();
    }
}

} // namespace szamsor
