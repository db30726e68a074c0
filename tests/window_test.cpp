// The main window driven through its real widgets with keyboard and mouse
// events, on the offscreen platform, under the program's own application
// object (so the error report is the real one).
#include "app/application.hpp"
#include "solver/calculate.hpp"
#include "solver/errors.hpp"
#include "ui/szamsor1.hpp"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

const QStringList kFields{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
// The controls the keyboard can reach, in Tab order.
const QStringList kTabStops{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Button1", "Button2"};

const QString kInputError =
    QString::fromUtf8(szamsor::kInputErrorMessage.data(), static_cast<qsizetype>(szamsor::kInputErrorMessage.size()));
const QString kNoSolution =
    QString::fromUtf8(szamsor::kNoSolutionMessage.data(), static_cast<qsizetype>(szamsor::kNoSolutionMessage.size()));

// A message as the window showed it, with what the fields held meanwhile.
struct Shown {
    QString text;
    QStringList fields;
    QString result;
};

// What a modal box showed before the test closed it.
struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool iconPixmapEmpty = false;
    QList<QMessageBox::StandardButton> buttons;
    bool hasParent = true;
    bool modal = false;
    QPoint centre;
};

// Rule chains that fail the way an arithmetic error would.
void throwZeroDivide(const szamsor::Elements&, szamsor::Outcome&)
{
    throw szamsor::EZeroDivide();
}
void throwInvalidOp(const szamsor::Elements&, szamsor::Outcome&)
{
    throw szamsor::EInvalidOp();
}
void throwEndingInPeriod(const szamsor::Elements&, szamsor::Outcome&)
{
    throw szamsor::Exception("Stopped.");
}
void throwNonStandard(const szamsor::Elements&, szamsor::Outcome&)
{
    throw 42;
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpState();
    void controlLayout_data();
    void controlLayout();
    void tabOrder();
    void accelerators_data();
    void accelerators();
    void enterAndEscapeDoNothing_data();
    void enterAndEscapeDoNothing();
    void resultFieldIsReadOnly();
    void exitButtonClosesWindow();

    void sixZerosAtOnce();
    void calculations_data();
    void calculations();
    void badFields_data();
    void badFields();
    void tagKeptAfterNoSolution();
    void separatorFollowsLocaleChange_data();
    void separatorFollowsLocaleChange();
    void separatorReadAtStartUp();

    void realMessageBox();
    void errorReport_data();
    void errorReport();
    void errorReportFromAnyHandler();
    void errorReportText_data();
    void errorReportText();

    void noDisplay();

private:
    // Builds the window, collecting its messages, and waits until it is up.
    void openWindow(szamsor::Calculator::Chain chain = szamsor::runChain);

    template <class T> T* control(const QString& name) const
    {
        auto* widget = form_->findChild<T*>(name);
        if (widget == nullptr) {
            qFatal("the window has no control %s", qPrintable(name));
        }
        return widget;
    }
    QLineEdit* edit(const QString& name) const { return control<QLineEdit>(name); }
    QLabel* label(const QString& name) const { return control<QLabel>(name); }
    QPushButton* button(const QString& name) const { return control<QPushButton>(name); }

    // Types the texts into Edit1 to Edit6 as a user would: select all, type.
    void type(const QStringList& texts);
    void clickCalculate() { QTest::mouseClick(button("Button1"), Qt::LeftButton); }
    QStringList fieldTexts() const;
    QStringList messageTexts() const;

    // Reads the next modal box that opens into seen_, then presses its OK
    // button.
    void closeNextBox();

    std::unique_ptr<TForm1> form_;
    std::vector<Shown> messages_;
    QLocale startLocale_;
    QTimer boxWatch_;
    SeenBox seen_;
};

void WindowTest::initTestCase()
{
    startLocale_ = QLocale();
    // Closing the window in one test must not end the test program.
    QApplication::setQuitOnLastWindowClosed(false);
    boxWatch_.setInterval(10);
    connect(&boxWatch_, &QTimer::timeout, this, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        boxWatch_.stop();
        seen_.seen = true;
        seen_.title = box->windowTitle();
        seen_.text = box->text();
        seen_.icon = box->icon();
        seen_.iconPixmapEmpty = box->iconPixmap().isNull();
        for (QAbstractButton* each : box->buttons()) {
            seen_.buttons << box->standardButton(each);
        }
        seen_.hasParent = box->parentWidget() != nullptr;
        seen_.modal = box->isModal() && box->windowModality() == Qt::ApplicationModal;
        seen_.centre = box->frameGeometry().center();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            box->reject();
        }
    });
}

void WindowTest::init()
{
    openWindow();
}

void WindowTest::cleanup()
{
    boxWatch_.stop();
    form_.reset();
    messages_.clear();
    QLocale::setDefault(startLocale_);
}

void WindowTest::openWindow(szamsor::Calculator::Chain chain)
{
    form_ = std::make_unique<TForm1>(chain);
    form_->setMessagePresenter([this](const QString& text) {
        messages_.push_back({text, fieldTexts(), edit("Edit7")->text()});
    });
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void WindowTest::type(const QStringList& texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QLineEdit* field = edit(kFields.at(i));
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        for (const QChar ch : texts.at(i)) {
            if (ch.unicode() < 0x80) {
                QTest::keyClick(field, ch.toLatin1());
            } else {
                // A key of a non-English keyboard: only its text is known.
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            }
        }
        QCOMPARE(field->text(), texts.at(i));
    }
}

QStringList WindowTest::fieldTexts() const
{
    QStringList texts;
    for (const QString& name : kFields) {
        texts << edit(name)->text();
    }
    return texts;
}

QStringList WindowTest::messageTexts() const
{
    QStringList texts;
    for (const Shown& shown : messages_) {
        texts << shown.text;
    }
    return texts;
}

void WindowTest::closeNextBox()
{
    seen_ = SeenBox{};
    boxWatch_.start();
}

// ---- Layout, keyboard and start-up -------------------------------------

void WindowTest::startUpState()
{
    QCOMPARE(form_->windowTitle(), QStringLiteral("Varnolt (v0.4) - Mervy"));
    QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("lumeska"));
    QCOMPARE(form_->pos(), QPoint(226, 132));

    // Fixed client size: the window cannot be made larger or smaller.
    QCOMPARE(form_->size(), QSize(290, 159));
    QCOMPARE(form_->minimumSize(), QSize(290, 159));
    QCOMPARE(form_->maximumSize(), QSize(290, 159));

    // A dialog frame with a close box only, staying on top.
    const Qt::WindowFlags flags = form_->windowFlags();
    QCOMPARE(form_->windowType(), Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!form_->windowIcon().isNull());

    QCOMPARE(fieldTexts(), QStringList({"0", "0", "0", "0", "0", "0"}));
    QCOMPARE(edit("Edit7")->text(), QString());
    QCOMPARE(label("Label9")->text(), QString());
    QCOMPARE(QApplication::focusWidget(), edit("Edit1"));

    auto* panel = control<QFrame>("Panel1");
    QCOMPARE(panel->frameStyle(), int(QFrame::Panel) | int(QFrame::Raised));
    // A one-line credit that is shown whole.
    QLabel* credit = label("Label2");
    QCOMPARE(credit->parentWidget(), panel);
    QCOMPARE(credit->geometry(), QRect(11, 4, 78, 13));
    QVERIFY(!credit->text().trimmed().isEmpty());
    QVERIFY(!credit->text().contains('\n'));
    QVERIFY(credit->fontMetrics().horizontalAdvance(credit->text()) <= credit->width());
}

void WindowTest::controlLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    const QString form = QStringLiteral("Form1");
    for (int i = 0; i < 6; ++i) {
        const int top = 8 + 24 * i;
        const QString label = QStringLiteral("Label%1").arg(i + 3);
        const QString field = QStringLiteral("Edit%1").arg(i + 1);
        QTest::newRow(qPrintable(label)) << label << form << QRect(16, top, 34, 13)
                                         << QStringLiteral("%1.elem:").arg(i + 1);
        QTest::newRow(qPrintable(field)) << field << form << QRect(56, top, 57, 21) << QStringLiteral("0");
    }
    QTest::newRow("Label9") << "Label9" << form << QRect(131, 8, 3, 13) << QString();
    QTest::newRow("Label1") << "Label1" << form << QRect(128, 32, 46, 13) << QStringLiteral("Megfejtés");
    QTest::newRow("Edit7") << "Edit7" << form << QRect(184, 32, 57, 21) << QString();
    QTest::newRow("Button1") << "Button1" << form << QRect(128, 72, 73, 25) << QStringLiteral("&Számol");
    QTest::newRow("Button2") << "Button2" << form << QRect(208, 72, 73, 25) << QStringLiteral("&Kilép");
    QTest::newRow("Panel1") << "Panel1" << form << QRect(176, 112, 105, 41) << QString();
    QTest::newRow("Label10") << "Label10"
                             << "Panel1" << QRect(27, 20, 54, 13) << QStringLiteral("2002.10.08");
}

void WindowTest::controlLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    auto* widget = control<QWidget>(name);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(widget->isVisible());
    if (auto* asLabel = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(asLabel->text(), text);
        // Shown whole, not cut off at the label's fixed width.
        QVERIFY2(asLabel->fontMetrics().horizontalAdvance(text) <= geometry.width(),
                 qPrintable(QStringLiteral("%1 px wide").arg(asLabel->fontMetrics().horizontalAdvance(text))));
    } else if (auto* asEdit = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(asEdit->text(), text);
    } else if (auto* asButton = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(asButton->text(), text);
    }
}

void WindowTest::tabOrder()
{
    // Forwards all the way round, then backwards all the way round.
    QStringList forwards;
    for (qsizetype i = 0; i < kTabStops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forwards << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forwards, kTabStops.mid(1) << "Edit1");

    QStringList backwards;
    for (qsizetype i = 0; i < kTabStops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backwards << QApplication::focusWidget()->objectName();
    }
    QStringList expected{"Button2", "Button1", "Edit6", "Edit5", "Edit4", "Edit3", "Edit2", "Edit1"};
    QCOMPARE(backwards, expected);
}

void WindowTest::accelerators_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    for (const QString& from : kTabStops) {
        QTest::addRow("Alt+S in %s", qPrintable(from)) << from << Qt::Key_S;
        QTest::addRow("Alt+K in %s", qPrintable(from)) << from << Qt::Key_K;
    }
}

void WindowTest::accelerators()
{
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);

    type({"1", "2", "3", "4", "5", "6"});
    QWidget* start = control<QWidget>(from);
    start->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), start);

    QTest::keyClick(start, key, Qt::AltModifier);
    if (key == Qt::Key_S) {
        QTRY_COMPARE(edit("Edit7")->text(), QStringLiteral("7"));
        QCOMPARE(label("Label9")->text(), QStringLiteral("0"));
        QVERIFY(form_->isVisible());
    } else {
        QTRY_VERIFY(!form_->isVisible());
        QCOMPARE(edit("Edit7")->text(), QString());
    }
    QVERIFY(messages_.empty());
}

void WindowTest::enterAndEscapeDoNothing_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    for (const QString& from : kTabStops) {
        QTest::addRow("Return in %s", qPrintable(from)) << from << Qt::Key_Return;
        QTest::addRow("Enter in %s", qPrintable(from)) << from << Qt::Key_Enter;
        QTest::addRow("Escape in %s", qPrintable(from)) << from << Qt::Key_Escape;
    }
}

void WindowTest::enterAndEscapeDoNothing()
{
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);

    type({"1", "2", "3", "4", "5", "6"});
    QWidget* start = control<QWidget>(from);
    start->setFocus(Qt::TabFocusReason);
    QSignalSpy calculate(button("Button1"), &QPushButton::clicked);
    QSignalSpy exit(button("Button2"), &QPushButton::clicked);

    QTest::keyClick(start, key);
    // Long enough for an animated click, had the key started one.
    QTest::qWait(250);

    QCOMPARE(calculate.count(), 0);
    QCOMPARE(exit.count(), 0);
    QVERIFY(form_->isVisible());
    QCOMPARE(edit("Edit7")->text(), QString());
    QCOMPARE(fieldTexts(), QStringList({"1", "2", "3", "4", "5", "6"}));
    QVERIFY(messages_.empty());
}

void WindowTest::resultFieldIsReadOnly()
{
    type({"1", "2", "3", "4", "5", "6"});
    clickCalculate();
    QLineEdit* result = edit("Edit7");
    QCOMPARE(result->text(), QStringLiteral("7"));

    // A click does not give it the focus, and typed keys change nothing.
    QWidget* before = QApplication::focusWidget();
    QTest::mouseClick(result, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), before);
    QTest::keyClicks(result, "12");
    QTest::keyClick(result, Qt::Key_Backspace);
    QTest::keyClick(result, Qt::Key_Home);
    QTest::keyClick(result, Qt::Key_Delete);
    QTest::keyClick(result, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(result->text(), QStringLiteral("7"));
    QVERIFY(result->isReadOnly());
}

void WindowTest::exitButtonClosesWindow()
{
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    QVERIFY(!form_->isVisible());
    QVERIFY(messages_.empty());
}

// ---- The Calculate command through the window ---------------------------

void WindowTest::sixZerosAtOnce()
{
    clickCalculate();
    QCOMPARE(label("Label9")->text(), QStringLiteral("0"));
    QCOMPARE(edit("Edit7")->text(), QStringLiteral("0"));
    QVERIFY(messages_.empty());
}

void WindowTest::calculations_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    QTest::newRow("differences") << QStringList{"1", "2", "3", "4", "5", "6"} << "0"
                                 << "7" << none;
    QTest::newRow("negative") << QStringList{"-1", "-2", "-3", "-4", "-5", "-6"} << "0"
                              << "-7" << none;
    QTest::newRow("hexadecimal") << QStringList{"$1", "x2", "0X3", "4", "5", "6"} << "0"
                                 << "7" << none;
    QTest::newRow("mean plus k") << QStringList{"1", "3", "9", "8", "32", "74"} << "21"
                                 << "182" << none;
    QTest::newRow("doubling table, E1 = 0") << QStringList{"0", "5", "20", "10", "47", "123"} << "6"
                                            << "278" << none;
    QTest::newRow("doubling table stands") << QStringList{"1", "5", "20", "10", "46", "121"} << "6"
                                           << "275" << none;
    QTest::newRow("quotient overrides 6") << QStringList{"1", "2", "4", "39", "72", "144"} << "7"
                                          << "288" << none;
    QTest::newRow("plain sum") << QStringList{"2", "5", "7", "360", "574", "934"} << "23"
                               << "1508" << none;
    QTest::newRow("extended precision") << QStringList{"25", "105", "441", "1", "25", "105"} << ""
                                        << "" << QStringList{kNoSolution};
    QTest::newRow("no rule") << QStringList{"4", "6", "9", "1", "1", "1"} << ""
                             << "" << QStringList{kNoSolution};
}

void WindowTest::calculations()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, tag);
    QFETCH(QString, result);
    QFETCH(QStringList, messages);

    type(fields);
    clickCalculate();

    QCOMPARE(label("Label9")->text(), tag);
    QCOMPARE(edit("Edit7")->text(), result);
    QCOMPARE(messageTexts(), messages);
    // The fields keep what was typed.
    QCOMPARE(fieldTexts(), fields);
    // The tag label grows with its text and stays where it was put.
    QLabel* tagLabel = label("Label9");
    QCOMPARE(tagLabel->pos(), QPoint(131, 8));
    QVERIFY(tagLabel->width() >= tagLabel->fontMetrics().horizontalAdvance(tag));
}

void WindowTest::badFields_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<int>>("bad");

    QTest::newRow("one") << QStringList{"1", "2", "abc", "4", "5", "6"} << QList<int>{2};
    QTest::newRow("two, one empty") << QStringList{"1", "x", "3", "4", "", "6"} << QList<int>{1, 4};
    QTest::newRow("first and last") << QStringList{"1.5", "2", "3", "4", "5", "12 "} << QList<int>{0, 5};
    QTest::newRow("all") << QStringList{"", "-", "$", "0x", "1e3", "2147483648"} << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("non-ASCII") << QStringList{"1", "2", "3", "négy", "5", "６"} << QList<int>{3, 5};
}

void WindowTest::badFields()
{
    QFETCH(QStringList, fields);
    QFETCH(QList<int>, bad);

    // An earlier run leaves a tag, which an input error must not touch.
    type({"1", "2", "3", "4", "5", "6"});
    clickCalculate();
    QCOMPARE(label("Label9")->text(), QStringLiteral("0"));

    type(fields);
    clickCalculate();

    // One message per bad field, in field order, each while the bad text is
    // still visible, the fields before it already reset and Edit7 empty.
    QStringList expectedFields = fields;
    QCOMPARE(messages_.size(), static_cast<std::size_t>(bad.size()));
    for (qsizetype i = 0; i < bad.size(); ++i) {
        const Shown& shown = messages_.at(static_cast<std::size_t>(i));
        QCOMPARE(shown.text, kInputError);
        QCOMPARE(shown.fields, expectedFields);
        QCOMPARE(shown.result, QString());
        expectedFields[bad.at(i)] = QStringLiteral("0");
    }
    QCOMPARE(fieldTexts(), expectedFields);
    QCOMPARE(edit("Edit7")->text(), QString());
    QCOMPARE(label("Label9")->text(), QStringLiteral("0"));

    // The reset fields now hold a valid sequence part again.
    messages_.clear();
    clickCalculate();
    QVERIFY(!messageTexts().contains(kInputError));
}

void WindowTest::tagKeptAfterNoSolution()
{
    type({"1", "2", "3", "4", "5", "6"});
    clickCalculate();
    QCOMPARE(label("Label9")->text(), QStringLiteral("0"));

    type({"4", "6", "9", "1", "1", "1"});
    clickCalculate();
    QCOMPARE(messageTexts(), QStringList{kNoSolution});
    // The no-solution message comes after Edit7 was emptied.
    QCOMPARE(messages_.front().result, QString());
    QCOMPARE(edit("Edit7")->text(), QString());
    QCOMPARE(label("Label9")->text(), QStringLiteral("0"));
}

void WindowTest::separatorFollowsLocaleChange_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("result");

    QTest::newRow("C") << QLocale::c() << "364.5";
    QTest::newRow("Hungarian") << QLocale(QLocale::Hungarian, QLocale::Hungary) << "364,5";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "364,5";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "364.5";
    // Its separator is not an ASCII character, which real text cannot take.
    QTest::newRow("Arabic, Egypt") << QLocale(QLocale::Arabic, QLocale::Egypt) << "364.5";
}

void WindowTest::separatorFollowsLocaleChange()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, result);

    // Start from the other separator, so that a missed change shows.
    QLocale::setDefault(result.contains(',') ? QLocale::c() : QLocale(QLocale::Hungarian, QLocale::Hungary));
    QEvent first(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &first);

    type({"32", "48", "72", "108", "162", "243"});
    clickCalculate();
    QCOMPARE(label("Label9")->text(), QStringLiteral("7"));
    QVERIFY(edit("Edit7")->text() != result);

    // The system reports a change of the regional settings to the application.
    QLocale::setDefault(locale);
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &change);

    clickCalculate();
    QCOMPARE(edit("Edit7")->text(), result);
    QVERIFY(messages_.empty());
}

void WindowTest::separatorReadAtStartUp()
{
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    openWindow();
    type({"32", "48", "72", "108", "162", "243"});
    clickCalculate();
    QCOMPARE(edit("Edit7")->text(), QStringLiteral("364,5"));
}

// ---- The real message box and the error report ---------------------------

void WindowTest::realMessageBox()
{
    form_->setMessagePresenter({}); // back to the real box
    type({"1", "2", "abc", "4", "5", "6"});

    closeNextBox();
    clickCalculate();

    QVERIFY(seen_.seen);
    QCOMPARE(seen_.title, QStringLiteral("lumeska"));
    QCOMPARE(seen_.text, QStringLiteral("Számot írj be!"));
    QCOMPARE(seen_.icon, QMessageBox::NoIcon);
    QVERIFY(seen_.iconPixmapEmpty);
    QCOMPARE(seen_.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(seen_.modal);
    // Centred on the screen, not on the window.
    QVERIFY(!seen_.hasParent);
    const QPoint screenCentre = form_->screen()->availableGeometry().center();
    QVERIFY2((seen_.centre - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box centre %1,%2").arg(seen_.centre.x()).arg(seen_.centre.y())));

    // The command went on after the box was closed, and the window has the
    // keyboard again, with the focus where it was.
    QCOMPARE(edit("Edit3")->text(), QStringLiteral("0"));
    QTRY_COMPARE(QApplication::activeWindow(), form_.get());
    QCOMPARE(QApplication::focusWidget(), button("Button1"));
}

void WindowTest::errorReport_data()
{
    QTest::addColumn<int>("chain");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero divide") << 0 << "Floating point division by zero.";
    QTest::newRow("invalid operation") << 1 << "Invalid floating point operation.";
    QTest::newRow("text ending in a period") << 2 << "Stopped.";
    QTest::newRow("not a standard exception") << 3 << "Unknown error.";
}

void WindowTest::errorReport()
{
    QFETCH(int, chain);
    QFETCH(QString, text);

    const std::array<szamsor::Calculator::Chain, 4> chains{throwZeroDivide, throwInvalidOp, throwEndingInPeriod,
                                                           throwNonStandard};
    openWindow(chains.at(static_cast<std::size_t>(chain)));
    form_->setMessagePresenter({});
    type({"1", "2", "3", "4", "5", "6"});

    for (int run = 0; run < 2; ++run) {
        closeNextBox();
        clickCalculate();

        QVERIFY(seen_.seen);
        QCOMPARE(seen_.title, QStringLiteral("lumeska"));
        QCOMPARE(seen_.text, text);
        QCOMPARE(seen_.icon, QMessageBox::Critical);
        QCOMPARE(seen_.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QVERIFY(seen_.modal);
        // The command was stopped: no result and no no-solution message.
        QCOMPARE(edit("Edit7")->text(), QString());
        QCOMPARE(label("Label9")->text(), QString());
        // The window gets the keyboard back.
        QTRY_COMPARE(QApplication::activeWindow(), form_.get());
    }

    // The program goes on: the window still takes input and closes normally.
    QVERIFY(form_->isVisible());
    type({"7", "8", "9", "10", "11", "12"});
    QTest::keyClick(edit("Edit1"), Qt::Key_K, Qt::AltModifier);
    QTRY_VERIFY(!form_->isVisible());
}

void WindowTest::errorReportFromAnyHandler()
{
    // Not only the Calculate button: any event handler that throws is reported.
    closeNextBox();
    QTimer::singleShot(0, this, [] { throw std::runtime_error("Timer handler failed"); });
    QTRY_VERIFY(seen_.seen);
    QCOMPARE(seen_.text, QStringLiteral("Timer handler failed."));
    QCOMPARE(seen_.icon, QMessageBox::Critical);
    QVERIFY(form_->isVisible());
}

void WindowTest::errorReportText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("report");

    QTest::newRow("letter") << "Floating point division by zero"
                            << "Floating point division by zero.";
    QTest::newRow("digit") << "Error 42"
                           << "Error 42.";
    QTest::newRow("non-ASCII letter") << "Hiba történt: ő"
                                      << "Hiba történt: ő.";
    QTest::newRow("period") << "Done."
                            << "Done.";
    QTest::newRow("exclamation mark") << "Stop!"
                                      << "Stop!";
    QTest::newRow("comma") << "a,"
                           << "a,";
    QTest::newRow("hyphen") << "a-"
                            << "a-";
    QTest::newRow("slash") << "a/"
                           << "a/.";
    QTest::newRow("empty") << ""
                           << "";
}

void WindowTest::errorReportText()
{
    QFETCH(QString, message);
    QFETCH(QString, report);
    QCOMPARE(szamsor::Application::errorReportText(message), report);
}

// ---- Start-up without a display ----------------------------------------

void WindowTest::noDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SZAMSOR_APP_PATH), {});
    QVERIFY(program.waitForFinished(30000));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    const QString error = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(error.count('\n'), 1);
    QVERIFY(error.endsWith('\n'));
    QVERIFY2(error.contains(QStringLiteral("no display")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("szamsor-cli 1 2 3 4 5 6")), qPrintable(error));
}

int main(int argc, char* argv[])
{
    szamsor::Application app(argc, argv);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
