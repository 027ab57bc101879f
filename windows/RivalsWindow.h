#pragma once
#include "GameWindow.h"
#include "Trading.h"

class QPlainTextEdit;

// The computer players window ("Form6"): their trading, one step a tick, and
// everybody's holdings and cash.
class RivalsWindow : public GameWindow {
    Q_OBJECT
public:
    RivalsWindow(GameState &game, Random &random, double timerScale);
    void load() override;

    // Where the computer players stand in this month's trading.
    const TradeCursor &cursor() const { return cursor_; }

    // One computer player's step, public so that a test can tick it.
    void onStepTimer();

private:
    void showHoldings();

    GameState &game_;
    Random &random_;
    TradeCursor cursor_;

    QPlainTextEdit *holdingsBox;
    QPlainTextEdit *cashBox;
    QPlainTextEdit *temperamentBox;
    QTimer *stepTimer;
};
