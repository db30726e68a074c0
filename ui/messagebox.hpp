// The modal message box of the program, shared by the window's messages and
// the application's error report.
#pragma once

#include <QMessageBox>
#include <QString>

namespace szamsor {

// Shows `text` in a modal box with the application title as caption and one
// OK button, centred on the screen, and returns once it has been closed.
void showModalMessage(QMessageBox::Icon icon, const QString& text);

} // namespace szamsor
