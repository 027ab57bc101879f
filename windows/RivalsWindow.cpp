#include "RivalsWindow.h"
#include "Accessibility.h"
#include "Fonts.h"
#include "Text.h"
#include "TextBoxes.h"
#include "Trading.h"
#include "Year.h"
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTimer>

namespace {
// Four holdings a line in a narrow box: the names as short as the language
// allows (in Japanese the names themselves).
QString shortName(const QString &assetName)
{
    // Must stand in the same order as assetNames(), since a match at position j picks names[j]:
    // the second asset name gives Ａ株.
    static const char *const names[] = {QT_TRANSLATE_NOOP("RivalsWindow", "\\$為替"), QT_TRANSLATE_NOOP("RivalsWindow", "Ａ株"),
                                        QT_TRANSLATE_NOOP("RivalsWindow", "Ｂ株"), QT_TRANSLATE_NOOP("RivalsWindow", "Ｃ株")};
    const std::array<QString, kAssets> full = assetNames();
    for (int j = 0; j < kAssets; ++j)
        if (assetName == full[size_t(j)])
            return QCoreApplication::translate("RivalsWindow", names[j]);
    // A name that matches none of the current asset names is shown in full rather than dropped.
    return assetName;
}
} // namespace

RivalsWindow::RivalsWindow(const Year &year, double timerScale) : GameWindow(QStringLiteral("Form6"), timerScale), year_(year)
{
    setupWindow(tr("ＣＯＰの動き"), FixedSingle, false, 1425, 5130, 6465, 1665);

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
    QString temperaments = tr("%1の性格\n？？？？？？\n").arg(m.playerName[0]);
    QString cash;
    for (int i = 1; i < kPlayers; ++i) {
        temperaments += tr("%1の性格\n%2\n").arg(m.playerName[i], temperamentLabel(m.temperament[i]));
        cash += tr("%1の資産\n%2\\\n").arg(m.playerName[i], decimal(m.playerMoney[i]));
    }
    showText(temperamentBox, temperaments);
    showText(cashBox, cash);
    holdingsAtLoad_ = m.holding;
}

void RivalsWindow::onStepTimer()
{
    // The flow takes the step and the window draws on its announcement; a
    // step that changed nothing announces nothing, and is drawn as it stands.
    drawnSinceTick_ = false;
    emit stepDue();
    if (!drawnSinceTick_)
        showPosition();
}

void RivalsWindow::showPosition()
{
    drawnSinceTick_ = true;
    // What the human does after them is not this window's: it stays as they left it.
    if (throughTold_)
        return;
    const bool through = year_.computersThrough();
    if (through) {
        stepTimer->stop();
        throughTold_ = true;
    }
    showHoldings();
    // Said once a phase, when all three are through.
    if (through)
        announce(holdingsBox, computerTradesSentence(year_.state(), holdingsAtLoad_));
}

void RivalsWindow::showHoldings()
{
    const GameState &m = year_.state();
    QString holdings;
    QString cash;
    for (int i = 0; i < kPlayers; ++i) {
        holdings += tr("%1の株\n").arg(m.playerName[i]);
        for (int j = 0; j < kAssets; ++j)
            holdings += tr("%1:%2").arg(shortName(m.assetName[j]), decimal(m.holding[i][j]));
        holdings += u'\n';
        cash += tr("%1の資産\n%2\\\n").arg(m.playerName[i], decimal(m.playerMoney[i]));
    }
    showText(cashBox, cash);
    showText(holdingsBox, holdings);
    QString everyone;
    for (int i = 0; i < kPlayers; ++i)
        everyone += holdingsSentence(m, i);
    if (holdingsBox->accessibleDescription() != everyone)
        holdingsBox->setAccessibleDescription(everyone);
}
