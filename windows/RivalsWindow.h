#pragma once
#include "GameSizes.h"
#include "GameWindow.h"
#include <array>

class Year;

class QPlainTextEdit;

// The computer players window ("Form6"): their trading, one step a tick, and
// everybody's holdings and cash.
class RivalsWindow : public GameWindow {
    Q_OBJECT
public:
    RivalsWindow(const Year &year, double timerScale);
    void load() override;

    // The step timer's work, public so that a test can tick it.
    void onStepTimer();
    // The year announced a new position: the computer players' trading so
    // far drawn, until all three are through.
    void showPosition();

signals:
    // Time for the computer player now trading to take a step.
    void stepDue();

private:
    void showHoldings();

    const Year &year_;
    // The holdings as the phase began, so that what the computer players traded can be said.
    std::array<std::array<qint64, kAssets>, kPlayers> holdingsAtLoad_{};

    QPlainTextEdit *holdingsBox;
    QPlainTextEdit *cashBox;
    QPlainTextEdit *temperamentBox;
    QTimer *stepTimer;
    bool drawnSinceTick_ = false;
    bool throughTold_ = false;
};
