#include "Simulation.h"
#include "Hindsight.h"

GameSimulator::GameSimulator(const EventTable &table, int startUnits, HumanPolicy policy)
    : startUnits_(startUnits), policy_(policy)
{
    year_.setTable(table);
}

void GameSimulator::humanOpening()
{
    if (policy_.kind != HumanPolicy::Hold)
        return;
    // The trade window closes its panel on an asset priced 0.
    if (canTrade(year_.state(), policy_.asset))
        year_.trade(policy_.asset, true, kMostUnitsATrade);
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
    year_.newGame(QStringLiteral("名無し様"), startUnits_);
    GameOutcome g;
    for (int month = 0; month < kWalks; ++month) {
        // The human trades while the computer players step; neither touches
        // what the other reads, and the human draws nothing.
        if (month == 0)
            humanOpening();
        year_.beginComputerTrading();
        year_.computerTrading();
        year_.finishHumanTrading();
        year_.startWalk();
        year_.walkToEnd();
        g.squareAfterWalk[month] = year_.state().square;
    }
    g.price = year_.state().price;
    g.foresight = foresightTotal(year_.state().startCash, g.price);
    const YearTotals t = yearTotals(year_.state());
    g.total = t.total;
    g.winner = t.winner;
    return g;
}
