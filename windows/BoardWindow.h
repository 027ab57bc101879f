#pragma once
#include "Board.h"
#include "GameWindow.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The token's picture and the bubble's bob, kept from one opening of the board to the next.
struct BoardCounters {
    int frame = 0;
    int bob = 0;
};

// The board window ("Form1"): one month's walk.
class BoardWindow : public GameWindow {
    Q_OBJECT
public:
    BoardWindow(GameState &game, Random &random, BoardCounters &counters, double timerScale);
    void load() override;

    int stepsLeft() const { return walk_.stepsLeft; }

    // The timers' work, public so that a test can tick them.
    void onFlipTimer();
    void onWalkTimer();
    void onBubbleTimer();

signals:
    // A square set this month's prices.
    void pricesSet();
    // The walk is over and the month's prices are final.
    void walkOver();

private:
    void reachSquare();

    GameState &game_;
    Random &random_;
    BoardCounters &counters_;
    Walk walk_;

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
