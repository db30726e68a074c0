// The main window driven through its real widgets with keyboard and mouse
// events, on the offscreen platform, under the program's own application
// object (so the error report is the real one).
#include "app/application.hpp"
#include "solver/calculate.hpp"
#include "solver/errors.hpp"
#include "solver/explain.hpp"
#include "solver/numtext.hpp"
#include "ui/messagebox.hpp"
#include "ui/szamsor1.hpp"

#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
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
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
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
// The real chain, which then fails when E1 is 100: the outcome it found
// stands in the window when the error is reported.
void throwAfterMatchOn100(const szamsor::Elements& elements, szamsor::Outcome& standing)
{
    szamsor::runChain(elements, standing);
    if (elements.E1 == 100) {
        throw szamsor::EZeroDivide();
    }
}

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// A tooltip as the plain text a reader sees: lines, no markup.
QString plainText(const QString& toolTip)
{
    if (!Qt::mightBeRichText(toolTip)) {
        return toolTip;
    }
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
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
    void explanationToolTip_data();
    void explanationToolTip();
    void explanationShownOnHover_data();
    void explanationShownOnHover();
    void noStaleExplanation_data();
    void noStaleExplanation();
    void accessibleNames_data();
    void accessibleNames();
    void pasteLongText_data();
    void pasteLongText();
    void randomPresses();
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
    // The explanation tooltips of Label9 and Edit7, which must be the same.
    QString explanation() const;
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

QString WindowTest::explanation() const
{
    const QString tag = label("Label9")->toolTip();
    const QString result = edit("Edit7")->toolTip();
    if (tag != result) {
        qWarning("Label9 and Edit7 show different explanations");
        return QStringLiteral("<different>");
    }
    return tag;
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

// ---- The explanation beside the answer -----------------------------------

void WindowTest::explanationToolTip_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("parts");

    const QString reproducesAll = fromStd(std::string(szamsor::kReproducesAll));
    QTest::newRow("partial fit") << QStringList{"5", "8", "14", "999", "43", "70"} << QLocale::c()
                                 << QStringList{"„1”", "d = E2 - E1 - 1 = 2", "5, 8, 14, 999, 43, 70, 108",
                                                "A 4. elemet nem magyarázza: a szabály szerint 25 lenne, nem 999."};
    QTest::newRow("reproduces all") << QStringList{"5", "8", "14", "25", "43", "70"} << QLocale::c()
                                    << QStringList{"„1”", "d = E2 - E1 - 1 = 2", reproducesAll};
    // The explanation names the values, not the texts they were typed as.
    QTest::newRow("hexadecimal and negative fields")
        << QStringList{"$FFFFFFFF", "x1", "0X3", "5", "7", "9"} << QLocale::c() << QStringList{"-1, 1, 3, 5, 7, 9, 11"};
    // The explanation writes real values with the window's separator.
    QTest::newRow("real value, Hungarian")
        << QStringList{"32", "48", "72", "108", "162", "243"} << QLocale(QLocale::Hungarian, QLocale::Hungary)
        << QStringList{"„7”", "q = E2 / E1 = 1,5", "32; 48; 72; 108; 162; 243; 364,5", reproducesAll};
}

void WindowTest::explanationToolTip()
{
    QFETCH(QStringList, fields);
    QFETCH(QLocale, locale);
    QFETCH(QStringList, parts);

    QLocale::setDefault(locale);
    openWindow();
    type(fields);
    clickCalculate();
    QVERIFY(messages_.empty());
    QVERIFY(!edit("Edit7")->text().isEmpty());

    // Rich text, so that the tooltip wraps a long line; one line a paragraph.
    const QString toolTip = explanation();
    QVERIFY(Qt::mightBeRichText(toolTip));
    const QString text = plainText(toolTip);
    for (const QString& part : parts) {
        QVERIFY2(text.contains(part), qPrintable(QStringLiteral("no \"%1\" in:\n%2").arg(part, text)));
    }
    // The tag, the rule, the seven elements, the rule's own sequence, the verdict.
    QCOMPARE(text.split('\n').size(), 5);
    QVERIFY2(text.contains(label("Label9")->text()) && text.contains(edit("Edit7")->text()), qPrintable(text));
}

void WindowTest::explanationShownOnHover_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("tag") << "Label9";
    QTest::newRow("result") << "Edit7";
}

void WindowTest::explanationShownOnHover()
{
    QFETCH(QString, control);

    // A long rule line, so that wrapping shows.
    type({"5", "8", "14", "999", "43", "70"});
    clickCalculate();
    auto* target = this->control<QWidget>(control);

    QTest::mouseMove(target, target->rect().center());
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), explanation());

    // Wrapped to a readable width rather than one line per paragraph.
    QWidget* tip = nullptr;
    for (QWidget* each : QApplication::topLevelWidgets()) {
        if (each->inherits("QTipLabel") && each->isVisible()) {
            tip = each;
        }
    }
    QVERIFY(tip != nullptr);
    const QFontMetrics metrics(tip->font());
    const QString longest = plainText(explanation()).split('\n').at(1);
    QVERIFY2(tip->width() < metrics.horizontalAdvance(longest),
             qPrintable(QStringLiteral("tooltip %1 px wide").arg(tip->width())));
    QVERIFY(target->screen()->geometry().contains(tip->geometry()));

    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

void WindowTest::noStaleExplanation_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("errorReport");

    QTest::newRow("no rule fits") << QStringList{"4", "6", "9", "1", "1", "1"} << false;
    QTest::newRow("input error") << QStringList{"5", "8", "14", "999", "43", "x"} << false;
    // The chain matches, then fails: its outcome is shown, but no explanation.
    QTest::newRow("error after a match") << QStringList{"100", "101", "102", "103", "104", "105"} << true;
}

void WindowTest::noStaleExplanation()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, errorReport);

    openWindow(throwAfterMatchOn100);
    type({"5", "8", "14", "999", "43", "70"});
    clickCalculate();
    QVERIFY(!explanation().isEmpty());

    type(fields);
    if (errorReport) {
        closeNextBox();
    }
    clickCalculate();
    QCOMPARE(seen_.seen, errorReport);

    QCOMPARE(explanation(), QString());
    // The tag label keeps its text; only the explanation went.
    QVERIFY(!label("Label9")->text().isEmpty());
}

// ---- Accessibility -------------------------------------------------------

void WindowTest::accessibleNames_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");

    for (int i = 0; i < 6; ++i) {
        QTest::newRow(qPrintable(kFields.at(i)))
            << kFields.at(i) << QStringLiteral("Label%1").arg(i + 3) << QStringLiteral("%1.elem").arg(i + 1);
    }
    QTest::newRow("Edit7") << "Edit7"
                           << "Label1" << QStringLiteral("Megfejtés");
}

void WindowTest::accessibleNames()
{
    QFETCH(QString, field);
    QFETCH(QString, label);
    QFETCH(QString, name);

    QLineEdit* edit = this->edit(field);
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(interface != nullptr);
    QCOMPARE(interface->text(QAccessible::Name), name);
    QCOMPARE(interface->role(), QAccessible::EditableText);

    // The label is the field's buddy, and assistive tools see it as the
    // field's label.
    QLabel* buddyLabel = this->label(label);
    QCOMPARE(buddyLabel->buddy(), edit);
    QAccessibleInterface* labelInterface = QAccessible::queryAccessibleInterface(buddyLabel);
    bool labelled = false;
    for (const auto& [other, relation] : interface->relations(QAccessible::Label)) {
        labelled = labelled || other == labelInterface;
    }
    QVERIFY(labelled);
}

// ---- Any input -----------------------------------------------------------

void WindowTest::pasteLongText_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("valid");

    constexpr qsizetype kLength = 100000;
    QTest::newRow("digits") << 0 << QString(kLength, '9') << false;
    QTest::newRow("negative digits") << 2 << (QStringLiteral("-") + QString(kLength - 1, '1')) << false;
    QTest::newRow("non-ASCII letters") << 3 << QString(kLength, QChar(0x151)) << false;
    // Valid however long: nothing may be cut off the end.
    QTest::newRow("leading zeros") << 4 << (QString(kLength - 1, '0') + '5') << true;
    QTest::newRow("leading spaces") << 5 << (QString(kLength - 1, ' ') + '6') << true;
    QTest::newRow("hexadecimal, leading zeros") << 1 << (QStringLiteral("$") + QString(kLength - 2, '0') + '2') << true;
}

void WindowTest::pasteLongText()
{
    QFETCH(int, field);
    QFETCH(QString, pasted);
    QFETCH(bool, valid);

    type({"1", "2", "3", "4", "5", "6"});
    QLineEdit* target = edit(kFields.at(field));
    QApplication::clipboard()->setText(pasted);
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(target->text().size(), pasted.size());
    QCOMPARE(target->text(), pasted);

    clickCalculate();
    if (valid) {
        QVERIFY(messages_.empty());
        QCOMPARE(edit("Edit7")->text(), QStringLiteral("7"));
        QCOMPARE(target->text(), pasted);
    } else {
        QCOMPARE(messageTexts(), QStringList{kInputError});
        QCOMPARE(messages_.front().fields.at(field), pasted);
        QCOMPARE(target->text(), QStringLiteral("0"));
        QCOMPARE(edit("Edit7")->text(), QString());
    }

    // The program goes on.
    messages_.clear();
    type({"2", "4", "6", "8", "10", "12"});
    clickCalculate();
    QVERIFY(messages_.empty());
    QCOMPARE(edit("Edit7")->text(), QStringLiteral("14"));
}

namespace {

// Field texts of every kind a user might leave in the fields, from a fixed
// seed: sequences that rules fit, written in every number form, mixed with
// zeros, values near the 32-bit limits and texts that are no integer.
class FieldTexts {
public:
    QStringList next()
    {
        std::array<std::int64_t, 6> values{};
        switch (below(4)) {
        case 0: { // equal steps
            const std::int64_t start = signedBelow(200);
            const std::int64_t step = signedBelow(50);
            for (std::size_t i = 0; i < values.size(); ++i) {
                values.at(i) = start + static_cast<std::int64_t>(i) * step;
            }
            break;
        }
        case 1: { // a factor, or a sum of the two before
            values[0] = signedBelow(20);
            values[1] = signedBelow(40);
            const std::int64_t factor = signedBelow(4);
            const bool sums = below(2) == 0;
            for (std::size_t i = 2; i < values.size(); ++i) {
                values.at(i) = sums ? values.at(i - 1) + values.at(i - 2) : values.at(i - 1) * factor;
            }
            break;
        }
        case 2: // small values, mostly fitting nothing
            for (std::int64_t& value : values) {
                value = signedBelow(12);
            }
            break;
        default: // anything
            for (std::int64_t& value : values) {
                value = static_cast<std::int32_t>(engine_());
            }
            break;
        }

        QStringList texts;
        for (const std::int64_t value : values) {
            texts << text(value);
        }
        if (below(10) == 0) {
            texts[0] = QStringLiteral("0"); // E1 = 0: every division by E1 fails to fit
        }
        if (below(8) == 0) {
            texts[static_cast<qsizetype>(below(6))] = nearLimit();
        }
        if (below(8) == 0) {
            texts[static_cast<qsizetype>(below(6))] = badText();
        }
        return texts;
    }

private:
    std::uint32_t below(std::uint32_t bound) { return static_cast<std::uint32_t>(engine_() % bound); }
    std::int64_t signedBelow(std::int64_t bound)
    {
        return static_cast<std::int64_t>(below(static_cast<std::uint32_t>(2 * bound + 1))) - bound;
    }

    // A value as decimal or hexadecimal text; one outside 32 bits is no integer.
    QString text(std::int64_t value)
    {
        const std::uint32_t form = below(8);
        if (form >= 3 || value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            return QString::number(value);
        }
        const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
        const std::array<QString, 3> prefixes{QStringLiteral("$"), QStringLiteral("0x"), QStringLiteral("X")};
        return prefixes.at(form) + QString::number(bits, 16).toUpper();
    }

    QString nearLimit()
    {
        constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
        constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
        const std::array<std::int64_t, 8> values{kMax, kMax - 1, kMin, kMin + 1, 65535, 65536, -65536, kMax / 2};
        return text(values.at(below(values.size())) + signedBelow(1));
    }

    QString badText()
    {
        static const QStringList kBad{
            "",     " ",   "-",   "+",          "$",           "0x",         "x",           "abc",
            "1.5",  "12 ", "1e3", "2147483648", "-2147483649", "$100000000", "0x1FFFFFFFF", "\xef\xbc\x96",
            "négy", "1,5", "--1", "\t1",        "$-1",         "+-2",        "0b101"};
        return kBad.at(below(static_cast<std::uint32_t>(kBad.size())));
    }

    std::mt19937 engine_{20021008U};
};

} // namespace

void WindowTest::randomPresses()
{
    // Real values are written with "," here, as a Hungarian user sees them.
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    openWindow();
    const char separator = ',';
    QPushButton* calculate = button("Button1");

    constexpr int kPresses = 10000;
    FieldTexts generator;
    QString tag; // Label9 keeps the last tag that any run showed
    int solved = 0;
    int unsolved = 0;
    int inputErrors = 0;
    QElapsedTimer clock;
    clock.start();
    for (int press = 0; press < kPresses; ++press) {
        const QStringList texts = generator.next();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            edit(kFields.at(i))->setText(texts.at(i));
        }
        messages_.clear();

        // What the solver says for the same texts.
        QStringList fields = texts;
        QStringList messages;
        QString result;
        QString toolTip;
        std::array<std::int32_t, 6> values{};
        bool inputError = false;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            try {
                values.at(static_cast<std::size_t>(i)) = szamsor::parseInteger(texts.at(i).toStdString());
            } catch (const szamsor::EConvertError&) {
                messages << kInputError;
                fields[i] = QStringLiteral("0");
                inputError = true;
            }
        }
        if (inputError) {
            ++inputErrors;
        } else {
            const szamsor::Elements elements = szamsor::Elements::of(values);
            const szamsor::Outcome outcome = szamsor::solve(elements);
            if (outcome.solved()) {
                ++solved;
                tag = fromStd(std::string(outcome.tag()));
                result = fromStd(outcome.valueText(separator));
                toolTip = fromStd(szamsor::explain(elements, outcome, separator));
            } else {
                ++unsolved;
                messages << kNoSolution;
            }
        }

        try {
            calculate->click();
        } catch (const std::exception& error) {
            QFAIL(qPrintable(QStringLiteral("%1 on %2").arg(QString::fromUtf8(error.what()), texts.join(' '))));
        }

        const QString shownToolTip = plainText(explanation());
        if (messageTexts() != messages || fieldTexts() != fields || edit("Edit7")->text() != result ||
            label("Label9")->text() != tag || shownToolTip != toolTip) {
            qWarning("press %d on [%s]: messages [%s], fields [%s], result '%s', tag '%s', explanation '%s'", press,
                     qPrintable(texts.join('|')), qPrintable(messageTexts().join('|')),
                     qPrintable(fieldTexts().join('|')), qPrintable(edit("Edit7")->text()),
                     qPrintable(label("Label9")->text()), qPrintable(shownToolTip));
            QFAIL(qPrintable(
                QStringLiteral("expected messages [%1], fields [%2], result '%3', tag '%4', explanation '%5'")
                    .arg(messages.join('|'), fields.join('|'), result, tag, toolTip)));
        }
    }
    qInfo("%d presses in %lld ms: %d solved, %d unsolved, %d with an input error", kPresses,
          static_cast<long long>(clock.elapsed()), solved, unsolved, inputErrors);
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
    QCOMPARE(szamsor::errorReportText(message), report);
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
