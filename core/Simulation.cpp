#include "Simulation.h"
#include "Board.h"
#include "Settlement.h"
#include "Text.h"
#include "Trading.h"

// The product never falls as k grows, so a binary search with the rule's own
// arithmetic finds the first k that fails.
std::uint64_t drawsBelow(int temperament, double bound)
{
    std::uint64_t low = 0;
    std::uint64_t high = std::uint64_t(1) << 53;
    while (low < high) {
        const std::uint64_t k = low + (high - low) / 2;
        if (double(k) * (1.0 / 9007199254740992.0) * temperament < bound)
            low = k + 1;
        else
            high = k;
    }
    return low;
}

PriceTable readPrices(const EventTable &table)
{
    PriceTable t;
    for (int i = 0; i < kEvents; ++i)
        for (int j = 0; j < kAssets; ++j) {
            const double v = numericValue(table[i][j]);
            const std::optional<int> rounded = roundToInt(v);
            t.cell[i][j] = PriceCell{rounded.value_or(0), v == -1 || !rounded};
        }
    for (int j = 0; j < kAssets; ++j)
        t.opening[j] = roundToInt(numericValue(table[0][j])).value_or(0);
    return t;
}

void setMonthPrices(GameState &m, const PriceTable &prices)
{
    const auto &row = prices.cell[m.square];
    for (int j = 0; j < kAssets; ++j)
        m.price[j][m.month] = row[j].keep ? m.price[j][m.month - 1] : row[j].value;
}

SquaresReached squaresReached(int from, int die)
{
    SquaresReached r;
    int square = from;
    // The walk ends below 0 steps left, not at 0: a die of d walks d + 1 squares.
    for (int left = die; left >= 0; --left) {
        square += 1;
        if (square > 35)
            square = 1;
        r.square[r.count++] = square;
    }
    return r;
}

void walkBySquares(GameState &m, int die, const PriceTable &prices)
{
    const SquaresReached r = squaresReached(m.square, die);
    m.square = r.square[r.count - 1];
    // Every square reached sets this month's prices from last month's and the
    // square's own cells alone, so the last square's setting is the one that stays.
    setMonthPrices(m, prices);
    // A walk ends on a square's 30th tick, which is never one where the token
    // wraps (it wraps only on a tick that moves it).
    m.moveTick = 0;
}

GameState titleState()
{
    GameState m;
    // The start-up reseeds the source it is given from the clock: give it one
    // of its own, so that the game's source stays as seeded.
    Random dropped;
    m.startUp(dropped);
    return m;
}

GameSimulator::GameSimulator(const EventTable &table, const std::array<QString, kAssets> &assetName, int startUnits,
                             HumanPolicy policy, Mode mode)
    : m_(titleState()), prices_(readPrices(table)), policy_(policy), mode_(mode)
{
    for (int t = kLowestTemperament; t <= kHighestTemperament; ++t)
        restless_[size_t(t - kLowestTemperament)] = {drawsBelow(t, 3.0), drawsBelow(t, 2.0)};
    m_.assetName = assetName;
    m_.eventTable = table;
    m_.startUnits = startUnits;
    m_.playerName[0] = QStringLiteral("名無し様");
    for (int k = 1; k < kPlayers; ++k)
        m_.playerName[k] = QStringLiteral("ＣＯＰ－") + QString::number(k);
}

void GameSimulator::humanOpening()
{
    if (policy_.kind != HumanPolicy::Hold)
        return;
    const int j = policy_.asset;
    // The trade window disables its panel on an asset priced 0.
    if (m_.price[j][m_.month] == 0)
        return;
    executeTrade(m_, j, true, clampQuantity(m_, j, true, kSliderMaximum));
}

GameSimulator::RestlessDraws GameSimulator::restlessDraws(int temperament) const
{
    if (temperament >= kLowestTemperament && temperament <= kHighestTemperament)
        return restless_[size_t(temperament - kLowestTemperament)];
    return {drawsBelow(temperament, 3.0), drawsBelow(temperament, 2.0)};
}

// openingPurchaseStep, one loop per player and asset. A draw below 3 in
// temperament, Int(Rnd x temperament) <= 2, is Rnd x temperament < 3.
void GameSimulator::openingPurchases()
{
    GameState &m = m_;
    for (int player = 1; player <= 3; ++player) {
        const std::uint64_t restlessBelow = restlessDraws(m.temperament[player]).opening;
        qint64 money = m.playerMoney[player];
        for (int asset = 3; asset >= 0; --asset) {
            const qint64 p = m.price[asset][m.month];
            const double reserve = double(m.startCash) / 4.0 * asset;
            qint64 held = m.holding[player][asset];
            for (;;) {
                bool done = false;
                if (p < money) {
                    held += 1;
                    money -= p;
                } else {
                    done = true;
                }
                const bool restless = rnd_.bits53() < restlessBelow;
                if (restless || reserve > double(money) || done)
                    break;
            }
            m.holding[player][asset] = held;
        }
        m.playerMoney[player] = money;
    }
    m.phaseDone[1] = 1;
}

// contrarianStep, one loop per player and asset: below last month's price a
// step buys one unit, above it sells one, and the run ends on a draw below 2
// in temperament (Rnd x temperament < 2) or when it can trade no more.
void GameSimulator::contrarianTrading()
{
    GameState &m = m_;
    for (int player = 1; player <= 3; ++player) {
        const std::uint64_t restlessBelow = restlessDraws(m.temperament[player]).trend;
        auto restless = [&] { return rnd_.bits53() < restlessBelow; };
        qint64 money = m.playerMoney[player];
        for (int asset = 3; asset >= 0; --asset) {
            const qint64 p = m.price[asset][m.month];
            const qint64 last = m.price[asset][m.month - 1];
            qint64 &held = m.holding[player][asset];
            if (p < last) {
                for (;;) {
                    const bool done = !(p < money && p != 0);
                    if (!done) {
                        held += 1;
                        money -= p;
                    }
                    if (restless() || done)
                        break;
                }
            } else if (last < p) {
                for (;;) {
                    bool done = held <= 0;
                    if (!done) {
                        held -= 1;
                        money += p;
                    }
                    done = done || held < 1;
                    if (restless() || done)
                        break;
                }
            } else {
                while (!restless()) {
                }
            }
        }
        m.playerMoney[player] = money;
    }
    m.phaseDone[1] = 1;
}

// newGame with the opening prices read once: the same draws in the same
// order, without reading event 0's texts again for every player.
void GameSimulator::newGame()
{
    GameState &m = m_;
    m.startCash = qint64(m.startUnits) * 10000;
    m.moveTick = 0;
    m.month = 0;
    m.square = 0;
    for (int i = 0; i < kPlayers; ++i) {
        m.playerMoney[i] = m.startCash;
        m.temperament[i] = roundToInt(rnd_() * 25 + 10).value_or(10);
        m.holding[i] = {};
    }
    for (int j = 0; j < kAssets; ++j)
        m.price[j][0] = prices_.opening[j];
}

GameOutcome GameSimulator::play(std::uint64_t seed)
{
    rnd_.seed(seed);
    if (mode_ == Mode::Fast)
        newGame();
    else
        m_.newGame(QStringLiteral("名無し様"), rnd_);
    GameOutcome g;
    for (int month = 0; month < kWalks; ++month) {
        // The human trades while the computer players step; neither touches
        // what the other reads, and the human draws nothing.
        if (month == 0)
            humanOpening();
        if (mode_ == Mode::Fast) {
            if (month == 0)
                openingPurchases();
            else
                contrarianTrading();
            walkBySquares(m_, startWalk(m_, rnd_), prices_);
        } else {
            TradeCursor cursor;
            if (month == 0)
                while (!openingPurchaseStep(m_, cursor, rnd_)) {
                }
            else
                while (!contrarianStep(m_, cursor, rnd_)) {
                }
            // A board window of its own each month: the token starts at its left.
            Walk w;
            w.stepsLeft = startWalk(m_, rnd_);
            while (!walkTick(m_, w).over) {
            }
        }
        g.squareAfterWalk[month] = m_.square;
    }
    g.price = m_.price;

    if (mode_ == Mode::Reference) {
        GameState settled = m_;
        const Settlement s = settle(settled);
        g.total = s.total;
        g.winner = s.winner;
        return g;
    }
    // settle's totals and winner, without the texts it builds for the window.
    qint64 best = 0;
    for (int i = 0; i < kPlayers; ++i) {
        qint64 total = m_.playerMoney[i];
        for (int j = 0; j < kAssets; ++j)
            total += m_.holding[i][j] * qint64(m_.price[j][12]);
        g.total[i] = total;
        if (best < total) {
            best = total;
            g.winner = i;
        }
    }
    return g;
}
