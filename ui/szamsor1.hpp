// The main window: six element fields, the result field with the rule tag
// above it, the Calculate and Exit buttons and a small credits panel.
#pragma once

#include "solver/calculate.hpp"
#include "solver/chain.hpp"

#include <QWidget>

#include <functional>
#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm1 : public QWidget, public szamsor::Window {
    Q_OBJECT

public:
    // Shows a message and returns when it has been closed.
    using MessagePresenter = std::function<void(const QString& text)>;

    // `chain` is the rule chain the Calculate command runs; tests may put
    // another in its place.
    explicit TForm1(szamsor::Calculator::Chain chain = szamsor::runChain, QWidget* parent = nullptr);

    // The client size and screen position the window is laid out for.
    static constexpr QSize kClientSize{290, 159};
    static constexpr QPoint kPosition{226, 132};

    // The modal message box every user message goes through: the application
    // title as caption, one OK button, no icon, centred on the screen.
    static void showMessageBox(const QString& text);
    // Replaces the message box, e.g. to collect messages in a test.
    void setMessagePresenter(MessagePresenter presenter);

    // szamsor::Window: what the Calculate command reads and writes.
    [[nodiscard]] std::string fieldText(int field) const override;
    void setFieldText(int field, const std::string& text) override;
    [[nodiscard]] std::string resultText() const override;
    void setResultText(const std::string& text) override;
    void setTagText(const std::string& text) override;
    void showMessage(const std::string& text) override;
    [[nodiscard]] char decimalSeparator() const override;

protected:
    void changeEvent(QEvent* event) override;

public slots:
    void Button1Click(); // Calculate
    void Button2Click(); // Exit

private:
    QLineEdit* addEdit(const char* name, const QRect& geometry);
    QPushButton* addButton(const char* name, const QRect& geometry, const QString& text);
    [[nodiscard]] QLineEdit* fieldEdit(int field) const;
    void readDecimalSeparator();
    // Shows the explanation of the outcome that stands beside the tag and
    // the result; the empty text removes it.
    void setExplanation(const std::string& text);

    szamsor::Calculator calculator_;
    MessagePresenter presentMessage_ = showMessageBox;
    char decimalSeparator_ = '.';

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QPushButton* Button1;
    QPushButton* Button2;
    QFrame* Panel1;
};
