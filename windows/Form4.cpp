/*
 * Shows the title picture and lets the player choose between starting a game and editing events.
 * Loading the form resets the game through startUp; each of the two connected buttons then opens
 * its window and closes this one.
 */
#include "Form4.h"
#include "Form5.h"
#include "Form7.h"
#include <QLabel>
#include <QPushButton>

Form4::Form4() : VbForm(QStringLiteral("Form4"))
{
    setupWindow(QStringLiteral("タイトル"), Sizeable, true, 1425, 1455, 3900, 3480);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0xFF, 0xFF));
    setPalette(pal);
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));

    Label1 = place<QLabel>(this, QStringLiteral("Label1"), 105, 105, 3690, 435);
    Label1->setFont(pGothic(15.75, true));
    Label1->setText(QStringLiteral("ZELMORA！！"));

    Image1 = place<QLabel>(this, QStringLiteral("Image1"), 105, 630, 3675, 2730);
    Image1->setPixmap(QPixmap(QStringLiteral(":/title.png")));

    // The buttons are created after Image1, which they overlap: Qt stacks later siblings on top,
    // so an earlier creation would hide them.
    Command3 = place<QPushButton>(this, QStringLiteral("Command3"), 105, 1365, 960, 540);
    Command3->setText(QStringLiteral("始める"));

    Command1 = place<QPushButton>(this, QStringLiteral("Command1"), 2625, 1365, 1170, 435);
    Command1->setText(QStringLiteral("ルールはＦ１"));
    Command1->setFont(pMincho(9));

    Command4 = place<QPushButton>(this, QStringLiteral("Command4"), 2520, 2835, 1275, 435);
    Command4->setText(QStringLiteral("内容エディタ"));

    Command2 = place<QPushButton>(this, QStringLiteral("Command2"), 105, 3045, 2115, 435);
    Command2->setText(QStringLiteral("ゼルモラ工房 2026 監督Z"));
    Command2->setFont(pMincho(9));

    connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form4::Command4_Click);
}

void Form4::Form_Load()
{
    // Runs on every opening of the title, so also when the player cancels the file dialog in Form5
    // and is sent back here.
    game().startUp(rnd());
}

void Form4::Command3_Click()
{
    openForm<Form5>();
    closeForm(this);
}

void Form4::Command4_Click()
{
    openForm<Form7>();
    closeForm(this);
}
