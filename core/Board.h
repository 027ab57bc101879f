#pragma once
// The board walk as rules on the game state, so that a whole walk runs tick
// by tick without a window.
#include "GameState.h"
#include "Random.h"
#include <QString>

// Design geometry of the stage and the token, in twips.
constexpr int kStageWidth = 7260;
constexpr int kTokenStartLeft = 945;
constexpr int kTokenWidth = 480;

// The die: Int(Rnd x 6) + 1.
int throwDie(Random &rnd);

// What opening the board does to the game: both phase flags down, the die
// thrown, the month raised, its prices last month's until a square sets them.
// Returns the die, the squares still to walk.
int startWalk(GameState &m, Random &rnd);

// The bubble: the square, "マス目", a line break and the description of the
// square after it (event 36 after square 35).
QString bubbleText(const GameState &m);

// The line under the board: "今、", the square, " あと", the steps left, "マス".
QString statusLine(const GameState &m, int stepsLeft);

// This month's prices from the event row of the square the token stands on.
// Only a reading of exactly -1 keeps last month's price; a reading that does
// not round into the 32-bit range keeps it too.
void setMonthPrices(GameState &m);

// The square after 35 is 1.
void wrapSquare(GameState &m);

// The walk's own state: what the window keeps besides the game.
struct Walk {
    int stepsLeft = 0;
    int tokenLeft = kTokenStartLeft; // twips, within the stage
    int tokenWidth = kTokenWidth;
    int stageWidth = kStageWidth;
};

struct Tick {
    bool moved = false;    // the token slid right
    bool advanced = false; // a new square was reached (wrapped, prices set)
    bool wrapped = false;  // the token went back to the stage's left edge
    bool over = false;     // the walk has ended (prices set again)
};

// One 50 ms tick of the walk.
Tick walkTick(GameState &m, Walk &w);
