#include "app/application.hpp"

#include "ui/messagebox.hpp"

#include <exception>

namespace szamsor {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // Only the name is set: an explicit display name would be appended by Qt
    // to the caption of the main window. applicationDisplayName() falls back
    // to the name, so message boxes still read it from there.
    setApplicationName(QString::fromLatin1(kTitle));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showErrorReport(QString::fromUtf8(error.what()));
    } catch (...) {
        showErrorReport(QStringLiteral("Unknown error"));
    }
    return true;
}

QString Application::errorReportText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

void Application::showErrorReport(const QString& message)
{
    showModalMessage(QMessageBox::Critical, errorReportText(message));
}

} // namespace szamsor
