/*
 * Plays whole years on one reused engine: both play forms seed the source first, then playSeeded
 * starts a new game on it, runs its months and reads the outcome.
 */
#include "Simulation.h"
#include "Hindsight.h"

GameSimulator::GameSimulator(const EventTable &table, int startUnits, HumanPolicy policy)
    : startUnits_(startUnits), policy_(policy)
{
    year_.setTable(table);
}

GameOutcome GameSimulator::play(std::uint64_t seed)
{
    year_.seed(seed);
    return playSeeded();
}

GameOutcome GameSimulator::play(const SeededStates &states, int k)
{
    year_.seed(states, k);
    return playSeeded();
}

GameOutcome GameSimulator::playSeeded()
{
    year_.newGame(QString::fromUtf8(kDefaultPlayerName), startUnits_);
    GameOutcome g;
    for (int month = 0; month < kWalks; ++month) {
        year_.playMonth(policy_);
        g.squareAfterWalk[month] = year_.state().square;
    }
    g.price = year_.state().price;
    g.foresight = foresightTotal(year_.state().startCash, g.price, &g.foresightIsCeiling);
    // yearTotals leaves each player's cash as it is, where settle would replace it, so state()
    // still shows the game before the settlement.
    const YearTotals t = yearTotals(year_.state());
    g.total = t.total;
    g.winner = t.winner;
    return g;
}
