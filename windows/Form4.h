/*
 * Offers two ways on, Form5 or Form7; each click slot replaces this window with the chosen one.
 */
#pragma once
#include "Common.h"

class QLabel;
class QPushButton;

// The title window.
class Form4 : public VbForm {
    Q_OBJECT
public:
    Form4();
    void Form_Load() override;

    void Command3_Click();
    void Command4_Click();

private:
    QLabel *Label1;
    QLabel *Image1;
    QPushButton *Command3;
    QPushButton *Command1;
    QPushButton *Command4;
    QPushButton *Command2;
};
