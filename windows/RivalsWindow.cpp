#include "RivalsWindow.h"
#include "Fonts.h"
#include "Text.h"
#include "TextBoxes.h"
#include "Trading.h"
#include "Year.h"
#include <QPlainTextEdit>
#include <QTimer>

RivalsWindow::RivalsWindow(const Year &year, double timerScale) : GameWindow(QStringLiteral("Form6"), timerScale), year_(year)
{
    setupWindow(QStringLiteral("ＣＯＰの動き"), FixedSingle, false, 1425, 5130, 6465, 1665);

    holdingsBox = disabledTextBox(this, QStringLiteral("Text4"), 0, 0, 3480, 1590, true);
    holdingsBox->setFont(pGothic(9, true));
    cashBox = disabledTextBox(this, QStringLiteral("Text2"), 3480, 0, 1485, 1590, true);
    cashBox->setFont(pGothic(9, true));
    temperamentBox = disabledTextBox(this, QStringLiteral("Text1"), 4935, 0, 1485, 1590, true);
    temperamentBox->setFont(pGothic(8.25, true));

    stepTimer = makeTimer(QStringLiteral("Timer1"), 1);
    connect(stepTimer, &QTimer::timeout, this, &RivalsWindow::onStepTimer);
}

void RivalsWindow::load()
{
    const GameState &m = year_.state();
    cashBox->clear();
    QString temperaments = m.playerName[0] + QStringLiteral("の性格\n？？？？？？\n");
    QString cash;
    for (int i = 1; i < kPlayers; ++i) {
        temperaments += m.playerName[i] + QStringLiteral("の性格\n") + temperamentLabel(m.temperament[i]) + u'\n';
        cash += m.playerName[i] + QStringLiteral("の資産\n") + decimal(m.playerMoney[i]) + QStringLiteral("\\\n");
    }
    showText(temperamentBox, temperaments);
    showText(cashBox, cash);
}

void RivalsWindow::onStepTimer()
{
    // The flow takes the step; once all three are through the timer stops.
    emit stepDue();
    if (year_.computersThrough())
        stepTimer->stop();
    showHoldings();
}

void RivalsWindow::showHoldings()
{
    const GameState &m = year_.state();
    QString holdings;
    QString cash;
    for (int i = 0; i < kPlayers; ++i) {
        holdings += m.playerName[i] + QStringLiteral("の株\n");
        for (int j = 0; j < kAssets; ++j)
            holdings += m.assetName[j] + QStringLiteral(":") + decimal(m.holding[i][j]);
        holdings += u'\n';
        cash += m.playerName[i] + QStringLiteral("の資産\n") + decimal(m.playerMoney[i]) + QStringLiteral("\\\n");
    }
    showText(cashBox, cash);
    showText(holdingsBox, holdings);
}
