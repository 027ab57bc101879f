#pragma once
// Whole games without windows: the engine of the year in a loop, with the
// human's seat played by a policy that draws nothing. The engine's own
// batch transitions (a computer phase and a walk at once) make the same
// draws in the same order as the windows' step-by-step play.
#include "Hindsight.h"
#include "Policy.h"
#include "Year.h"
#include <array>
#include <cstdint>

// What a game leaves for the statistics.
struct GameOutcome {
    std::array<qint64, kPlayers> total{};
    int winner = 0;
    std::array<int, kWalks> squareAfterWalk{}; // the square that ends month 1 to 12
    std::array<std::array<int, kMonths>, kAssets> price{};
    ForesightYen foresight = 0; // the year's best play in hindsight (foresightOf)
    bool foresightIsCeiling = false; // every price above 0, so that no play ends above it
};

// Plays whole games of one table, one game after another on one engine.
class GameSimulator {
public:
    GameSimulator(const EventTable &table, int startUnits, HumanPolicy policy);

    // One game on the source seeded with seed, drawn from the new game on.
    GameOutcome play(std::uint64_t seed);
    // The same game on the source seeded with seed number k of states.
    GameOutcome play(const SeededStates &states, int k);

    // The game as it stands after the last play, before the settlement.
    const GameState &state() const { return year_.state(); }

private:
    GameOutcome playSeeded();

    Year year_{Year::Record::Skip};
    int startUnits_;
    HumanPolicy policy_;
};
