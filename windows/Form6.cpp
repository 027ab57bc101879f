/*
 * Lets the computer players trade one step per timer tick and shows the result. Form_Load resets
 * the cursor and fills the temperament and cash boxes. Each tick then passes the cursor and one
 * random number to the step that fits the month, and klop rebuilds the boxes from the game state.
 */
#include "Form6.h"
#include "Text.h"
#include <QPlainTextEdit>

Form6::Form6() : VbForm(QStringLiteral("Form6"))
{
    setupWindow(QStringLiteral("ＣＯＰの動き"), FixedSingle, false, 1425, 5130, 6465, 1665);

    Text4 = disabledTextBox(this, QStringLiteral("Text4"), 0, 0, 3480, 1590, true);
    Text4->setFont(pGothic(9, true));
    Text2 = disabledTextBox(this, QStringLiteral("Text2"), 3480, 0, 1485, 1590, true);
    Text2->setFont(pGothic(9, true));
    Text1 = disabledTextBox(this, QStringLiteral("Text1"), 4935, 0, 1485, 1590, true);
    Text1->setFont(pGothic(8.25, true));

    Timer1 = makeTimer(QStringLiteral("Timer1"), 1);
    connect(Timer1, &QTimer::timeout, this, &Form6::Timer1_Timer);
}

void Form6::Form_Load()
{
    const GameState &m = game();
    cursor = TradeCursor{1, 3};
    Text2->clear();
    // Player 0's temperament stays behind question marks. The loop starts at 1, so this first cash
    // list lacks player 0 until klop rewrites it.
    QString temperaments = m.playerName[0] + QStringLiteral("の性格") + u'\n' + QStringLiteral("？？？？？？") + u'\n';
    QString cash;
    for (int i = 1; i <= 3; ++i) {
        temperaments += m.playerName[i] + QStringLiteral("の性格") + u'\n' + temperamentLabel(m.temperament[i]) + u'\n';
        cash += m.playerName[i] + QStringLiteral("の資産") + u'\n' + decimal(m.playerMoney[i]) + QStringLiteral("\\") + u'\n';
    }
    showText(Text1, temperaments);
    showText(Text2, cash);
}

void Form6::Timer1_Timer()
{
    GameState &m = game();
    // Only the chosen branch is evaluated, so a tick draws one random number in either case.
    const bool ended = m.month != 0 ? contrarianStep(m, cursor, rnd()) : openingPurchaseStep(m, cursor, rnd());
    if (ended)
        Timer1->stop();
    // Runs on the ending tick too, so the boxes show the last step.
    klop();
}

void Form6::klop()
{
    const GameState &m = game();
    QString holdings;
    QString cash;
    for (int i = 0; i < kPlayers; ++i) {
        holdings += m.playerName[i] + QStringLiteral("の株") + u'\n';
        for (int j = 0; j < kAssets; ++j)
            holdings += m.assetName[j] + QStringLiteral(":") + decimal(m.holding[i][j]);
        holdings += u'\n';
        cash += m.playerName[i] + QStringLiteral("の資産") + u'\n' + decimal(m.playerMoney[i]) + QStringLiteral("\\") + u'\n';
    }
    showText(Text2, cash);
    showText(Text4, holdings);
}
