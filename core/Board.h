#pragma once
// The board walk: the die, the squares, the month's prices.
#include "GameState.h"
#include "Random.h"
#include <QString>

// Design geometry of the stage and the token, in twips.
constexpr int kStageWidth = 7260;
constexpr int kTokenStartLeft = 945;
constexpr int kTokenWidth = 480;

// The walk's pace, in ticks of 50 ms: the token slides kTokenStep twips a
// tick for a square's first kSlideTicks ticks, and the next square is
// reached on its kTicksPerSquare-th.
constexpr int kSlideTicks = 15;
constexpr int kTokenStep = 100;
constexpr int kTicksPerSquare = 30;
// The token goes back to the stage's left edge once its right edge comes
// within this many twips of the stage's; the square's ticks then count again
// from kTickAfterWrap, so that square takes longer.
constexpr int kWrapMargin = 10;
constexpr int kTickAfterWrap = 5;

// The die: Int(Rnd x 6) + 1.
constexpr int kDieFaces = 6;
int throwDie(Random &rnd);

// The square after 35 is 1.
inline int nextSquare(int square) { return square >= kSquares ? 1 : square + 1; }

// This month's prices from the event of the square the token stands on.
void setMonthPrices(GameState &m);

// The bubble: the square, "マス目", a line break and the description of the
// square after it (event 36 after square 35).
QString bubbleText(const GameState &m);

// The line under the board: "今、", the square, " あと", the steps left, "マス".
QString statusLine(const GameState &m, int stepsLeft);

// A walk as it goes: the steps left, the ticks of the square, the token.
struct Walk {
    int stepsLeft = 0;
    int moveTick = 0;
    int tokenLeft = kTokenStartLeft; // twips, within the stage
};

struct Tick {
    bool moved = false;    // the token slid right
    bool advanced = false; // a new square was reached (wrapped, prices set)
    bool wrapped = false;  // the token went back to the stage's left edge
    bool over = false;     // the walk has ended
    bool refused = false;  // no walk stood to tick
};

// The token reaches the next square, which sets this month's prices. True
// when that ends the walk: it ends below 0 steps left, not at 0, so a die of
// d walks d + 1 squares.
bool reachNextSquare(GameState &m, Walk &w);

// One 50 ms tick of the walk.
Tick walkTick(GameState &m, Walk &w);

// The rest of the walk at once: where it ends and the prices that square sets.
void walkToEnd(GameState &m, Walk &w);
