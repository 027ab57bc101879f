#pragma once
#include "Common.h"

class MMControl;
class QPlainTextEdit;
class QPushButton;

// The market window: prices, play time and clock, music, and the END button.
class Form2 : public VbForm {
    Q_OBJECT
public:
    Form2();
    void Form_Load() override;

    void Timer1_Timer();
    void Timer2_Timer();
    void Command1_Click();

    // The time of day at the last clock step; kept from one opening to the next.
    static QString lastTime;

private:
    void showPriceList();
    void clockStep();

    QPlainTextEdit *Text1;
    QPlainTextEdit *Text2;
    QPlainTextEdit *Text3;
    QPushButton *Command1;
    QTimer *Timer1;
    QTimer *Timer2;
    MMControl *MMControl2;
};
