// Draws the window after one calculation into a PNG file, on a real X
// display: scripts/screenshot.sh runs it under Xvfb for the README.
//
//   szamsor_screenshot OUTPUT.png
#include "app/application.hpp"
#include "ui/szamsor1.hpp"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    szamsor::Application app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: szamsor_screenshot OUTPUT.png\n", stderr);
        return 2;
    }

    TForm1 form;
    form.setMessagePresenter([](const QString& text) {
        std::fprintf(stderr, "szamsor_screenshot: unexpected message: %s\n", qPrintable(text));
    });
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fputs("szamsor_screenshot: the window was not shown\n", stderr);
        return 1;
    }

    // Type a sequence as a user would and press "Számol".
    const QStringList sequence{"1", "3", "9", "8", "32", "74"};
    for (qsizetype i = 0; i < sequence.size(); ++i) {
        auto* field = form.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, sequence.at(i));
    }
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setFocus();
    QTest::qWait(300);

    // What the X server shows of the window, not a re-rendering of it.
    const QPixmap shot = form.screen()->grabWindow(form.winId());
    if (shot.isNull() || !shot.save(arguments.at(1), "PNG")) {
        std::fprintf(stderr, "szamsor_screenshot: cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
