// The application object: its title, and the error report that catches an
// exception leaving any event handler of the program.
#pragma once

#include <QApplication>
#include <QString>

namespace szamsor {

class Application : public QApplication {
    Q_OBJECT

public:
    // The application title: the caption of every message box.
    static constexpr const char* kTitle = "lumeska";

    Application(int& argc, char** argv);

    // Delivers every event of the program; an exception thrown while one is
    // handled ends up here and is reported, and the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;

    // The text of the error report: the error's text followed by a period,
    // unless it is empty or already ends in a character that does not come
    // after "." in character-code order (such as "." or "!").
    static QString errorReportText(const QString& message);
    // The error report itself: a modal box with an error icon, the title as
    // caption and one OK button.
    static void showErrorReport(const QString& message);
};

} // namespace szamsor
