#pragma once
#include "Common.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The settlement window: the end of a game.
class Form8 : public VbForm {
    Q_OBJECT
public:
    Form8();
    void Form_Load() override;

    void Command1_Click();

private:
    QPlainTextEdit *KLL[4];
    QLabel *Label1;
    QLabel *Label2;
    QPushButton *Command1;
};
