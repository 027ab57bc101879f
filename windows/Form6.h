#pragma once
#include "Common.h"
#include "Trading.h"

class QPlainTextEdit;

// The computer players window: their trading, one step a tick, and everybody's holdings and cash.
class Form6 : public VbForm {
    Q_OBJECT
public:
    Form6();
    void Form_Load() override;

    void Timer1_Timer();
    void klop();

    TradeCursor cursor;

private:
    QPlainTextEdit *Text4;
    QPlainTextEdit *Text2;
    QPlainTextEdit *Text1;
    QTimer *Timer1;
};
