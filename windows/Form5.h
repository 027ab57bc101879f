#pragma once
#include "Common.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

// The game select window: ranking, event file, starting cash and name.
class Form5 : public VbForm {
    Q_OBJECT
public:
    Form5();
    void Form_Load() override;

    void Timer1_Timer();
    void HScroll1_Change(int value);
    void Command1_Click();

private:
    // Empty when the file was read whole and can be played; the reason otherwise.
    QString readEvents(const QString &path);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QScrollBar *HScroll1;
    QLabel *Label4;
    QPlainTextEdit *Text1;
    QLabel *Label5;
    QLineEdit *Text2;
    QPushButton *Command1;
    QTimer *Timer1;
};
