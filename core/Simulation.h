#pragma once
// Whole games without windows, by the rules and the order of random draws of
// the windows: the game select's new game draws the four temperaments; then
// every month the computer players' steps draw one number each, until the
// last player is through, and the board draws its die. The human's seat
// plays a policy that draws nothing.
#include "GameState.h"
#include "Random.h"
#include <array>
#include <cstdint>

// A price cell read once: the price it sets, or keep last month's price.
struct PriceCell {
    int value = 0;
    bool keep = true;
};

// The prices of an event table, read once per run rather than at every square.
struct PriceTable {
    std::array<std::array<PriceCell, kAssets>, kEvents> cell{};
    std::array<int, kAssets> opening{}; // what the new game sets from event 0
};

// Reads each price cell as setMonthPrices and the new game do: a reading of
// exactly -1 keeps, and so does one that does not round into 32 bits.
PriceTable readPrices(const EventTable &table);

// setMonthPrices with the table read beforehand.
void setMonthPrices(GameState &m, const PriceTable &prices);

// The squares a walk of die reaches from a square, in order: die + 1 of them.
struct SquaresReached {
    std::array<int, 7> square{};
    int count = 0;
};
SquaresReached squaresReached(int from, int die);

// A month's walk square by square, leaving the game as walkTick driven to
// the walk's end does. The month must already be raised (startWalk).
void walkBySquares(GameState &m, int die, const PriceTable &prices);

// The 53-bit draws k (Random::bits53) for which Rnd x temperament < bound,
// Rnd being k / 2^53, are those below the number returned.
std::uint64_t drawsBelow(int temperament, double bound);

// The state the title window leaves, without its reseed of the game's source.
GameState titleState();

// The human's play. Hold buys in month 0 as many units of one asset as the
// trade window's clamp lets a slider at its end buy, and keeps them.
struct HumanPolicy {
    enum Kind { Yen, Hold };
    Kind kind = Yen;
    int asset = 0;
};

constexpr int kSliderMaximum = 1000; // the trade window's quantity slider
constexpr int kWalks = 12;           // one a month; the last ends the year

// What a game leaves for the statistics.
struct GameOutcome {
    std::array<qint64, kPlayers> total{};
    int winner = 0;
    std::array<int, kWalks> squareAfterWalk{}; // the square that ends month 1 to 12
    std::array<std::array<int, kMonths>, kAssets> price{};
};

// Plays whole games of one table, one game after another on one state.
class GameSimulator {
public:
    // Fast: the computer players' steps of a player and asset in one loop,
    // the walk square by square, the table read once, the settlement without
    // its texts. Reference: every rule called as the windows call it, a step
    // at a time, the walk tick by tick, settle; the fast mode is held against it.
    enum class Mode { Fast, Reference };

    GameSimulator(const EventTable &table, const std::array<QString, kAssets> &assetName, int startUnits, HumanPolicy policy,
                  Mode mode = Mode::Fast);

    // One game on a fresh Random(seed), drawn from the new game on.
    GameOutcome play(std::uint64_t seed);

    // The game as it stands after the last play, before the settlement.
    const GameState &state() const { return m_; }
    const PriceTable &prices() const { return prices_; }

private:
    // The draws that move a computer player on, for its temperament: below
    // opening in month 0, below trend later (the draw as Random::bits53).
    struct RestlessDraws {
        std::uint64_t opening;
        std::uint64_t trend;
    };
    // The new game rounds Rnd x 25 + 10.
    static constexpr int kLowestTemperament = 10;
    static constexpr int kHighestTemperament = 35;
    RestlessDraws restlessDraws(int temperament) const;

    void newGame();
    void humanOpening();
    void openingPurchases();
    void contrarianTrading();

    GameState m_;
    PriceTable prices_;
    HumanPolicy policy_;
    Mode mode_;
    Random rnd_;
    std::array<RestlessDraws, kHighestTemperament - kLowestTemperament + 1> restless_{};
};
