#pragma once
#include "Common.h"

class Form2;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The trade window: the human's trading panel and the end of the trading phase.
class Form3 : public VbForm {
    Q_OBJECT
public:
    Form3();
    void Form_Load() override;

    void hyyo();
    void hyu();
    void Timer1_Timer();
    void Timer2_Timer();
    void HScroll1_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // The market window right under this one, the computer players window
    // right under the market window. market: the one that is loading, when
    // it cannot be found yet.
    void stackWindows(Form2 *market = nullptr);

    int asset = 0;

private:
    bool buying() const;
    void enablePanel();

    QPlainTextEdit *Text1;
    QPlainTextEdit *Text2;
    QFrame *Picture1;
    QLabel *Label1;
    QScrollBar *HScroll1;
    QPlainTextEdit *Text3;
    QPushButton *Command2;
    QRadioButton *kai1;
    QRadioButton *kai0;
    QPushButton *Command3;
    QPushButton *Command1;
    QTimer *Timer1;
    QTimer *Timer2;
};
