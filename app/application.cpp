#include "app/application.hpp"

#include "ui/messagebox.hpp"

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
    } catch (...) {
        reportCurrentException();
    }
    return true;
}

} // namespace szamsor
