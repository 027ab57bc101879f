#pragma once
#include "Board.h"
#include "Common.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The board window: one month's walk.
class Form1 : public VbForm {
    Q_OBJECT
public:
    Form1();
    void Form_Load() override;

    void placeMarket();
    void toma();
    void sdf();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    int stepsLeft() const { return walk_.stepsLeft; }

    // Kept from one opening to the next, as the window's own counters.
    static int frame;
    static int bob;

private:
    QFrame *waku;
    QLabel *Image1;
    QLabel *huku;
    QPlainTextEdit *Text1;
    QLineEdit *Text2;
    QLabel *Label1;
    QLabel *ga[2];
    QTimer *Timer1;
    QTimer *Timer2;
    QTimer *Timer3;

    Walk walk_;
};
