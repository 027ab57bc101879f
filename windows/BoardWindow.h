#pragma once
#include "Board.h"
#include "GameWindow.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class Year;

// The board window ("Form1"): one month's walk.
class BoardWindow : public GameWindow {
    Q_OBJECT
public:
    // The token's picture and the bubble's bob: the board's own counters,
    // kept from one opening of the board to the next by whoever opens it.
    struct Counters {
        int frame = 0;
        int bob = 0;
    };
    BoardWindow(const Year &year, double timerScale, Counters &counters);
    void load() override;

    // The timers' work, public so that a test can tick them.
    void onFlipTimer();
    void onWalkTimer();
    void onBubbleTimer();

    // Shows what the flow's walk tick did: the token, and the bubble of a new square.
    void showTick(const Tick &t);

    Counters &counters() { return counters_; }

signals:
    // Time for the walk's next 50 ms tick.
    void walkTickDue();

private:
    const Year &year_;
    Counters &counters_;

    QFrame *stage;
    QLabel *boardPicture;
    QLabel *token;
    QPlainTextEdit *bubble;
    QLineEdit *monthBox;
    QLabel *statusLabel;
    QLabel *tokenFrames[2];
    QTimer *flipTimer;
    QTimer *walkTimer;
    QTimer *bubbleTimer;
};
