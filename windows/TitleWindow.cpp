/*
 * Lays out the title screen in twips, over a cyan background, and passes clicks on the start,
 * editor and rules buttons on as signals. It takes no action of its own; whoever connects to those
 * signals decides what follows.
 */
#include "TitleWindow.h"
#include "Fonts.h"
#include "Twips.h"
#include <QLabel>
#include <QPushButton>

TitleWindow::TitleWindow(double timerScale) : GameWindow(QStringLiteral("Form4"), timerScale)
{
    setupWindow(tr("タイトル"), Sizeable, true, 1425, 1455, 3900, 3480);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0xFF, 0xFF));
    setPalette(pal);
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));

    titleLabel = place<QLabel>(this, QStringLiteral("Label1"), 105, 105, 3690, 435);
    titleLabel->setFont(pGothic(15.75, true));
    titleLabel->setText(tr("ZELMORA！！"));

    // Made before the buttons, since later siblings stack on top: the start button at (105, 1365)
    // lies inside the picture's rectangle and would be covered otherwise.
    picture = place<QLabel>(this, QStringLiteral("Image1"), 105, 630, 3675, 2730);
    // The label does not scale its pixmap. Its 3675 by 2730 twips come to 245 by 182 pixels, and a
    // larger image would be cropped.
    picture->setPixmap(QPixmap(QStringLiteral(":/title.png")));

    startButton = place<QPushButton>(this, QStringLiteral("Command3"), 105, 1365, 960, 540);
    startButton->setText(tr("始める"));

    rulesButton = place<QPushButton>(this, QStringLiteral("Command1"), 2625, 1365, 1170, 435);
    rulesButton->setText(tr("ルールはＦ１"));
    rulesButton->setFont(pMincho(9));

    editorButton = place<QPushButton>(this, QStringLiteral("Command4"), 2520, 2835, 1275, 435);
    editorButton->setText(tr("内容エディタ"));

    creditButton = place<QPushButton>(this, QStringLiteral("Command2"), 105, 3045, 2115, 435);
    creditButton->setText(tr("ゼルモラ工房 2026 監督Z"));
    creditButton->setFont(pMincho(9));

    connect(startButton, &QPushButton::clicked, this, &TitleWindow::startClicked);
    connect(editorButton, &QPushButton::clicked, this, &TitleWindow::editorClicked);
    // It looks like a button, so a click does what F1 does.
    connect(rulesButton, &QPushButton::clicked, this, &TitleWindow::rulesClicked);
}
