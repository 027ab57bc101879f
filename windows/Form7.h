/*
 * Declares the editor window, whose controls mirror one row of the event table: a panel, name,
 * check box and price box per asset, plus one text.
 */
#pragma once
#include "Common.h"
#include <array>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QScrollBar;

// The event editor: one event of the table per page.
class Form7 : public VbForm {
    Q_OBJECT
public:
    Form7();
    void Form_Load() override;

    void unko();
    void hozon();

    void HScroll1_Change();
    void Check1_Click(int j);
    void m2_Click();
    void m3_Click();
    void m4_Click();

    // Row the controls stand for and hozon writes to; change it only after hozon has stored the
    // old one.
    int page = 0;

private:
    QMenuBar *menu;
    QWidget *client;
    QScrollBar *HScroll1;
    QLabel *Label2;
    QLabel *Label1;
    QPlainTextEdit *Text1;
    std::array<QFrame *, kAssets> Picture1;
    std::array<QLabel *, kAssets> ndab;
    std::array<QCheckBox *, kAssets> Check1;
    std::array<QLineEdit *, kAssets> kaka;
    QMenu *m1;
    QAction *m2;
    QAction *m3;
    QAction *m4;
};
