// Whole games a second of the balance lab on data/sample.txt: the lab's
// games (the engine's phases and walks at once) on one core and on every
// core, beside the same games played as the windows play them, through the
// engine a computer step and a walk tick at a time; and the two walks alone
// on the same dice. Each rate is the best of a few rounds, so that a
// neighbour's load on a shared machine counts as little as it can.
// Prints "key value" lines for bench/run.sh.
//   bench_simulation [games-one-core]
#include "EventFile.h"
#include "SimulationStatistics.h"
#include "Year.h"
#include <QElapsedTimer>
#include <cstdio>
#include <thread>

namespace {

void say(const char *key, double value)
{
    std::printf("%s %.1f\n", key, value);
    std::fflush(stdout);
}

template <class F>
double bestRate(int rounds, double units, F run)
{
    double best = 0;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        run();
        best = std::max(best, units / (double(t.nsecsElapsed()) / 1e9));
    }
    return best;
}

// A game of the lab's default policy (the human trades nothing) as the
// windows play it: the computer players step until through, the board walks
// tick by tick, the record kept.
GameOutcome playStepByStep(Year &y, std::uint64_t seed, int startUnits)
{
    y.seed(seed);
    y.newGame(QStringLiteral("名無し様"), startUnits);
    GameOutcome g;
    for (int month = 0; month < kWalks; ++month) {
        y.beginComputerTrading();
        while (!y.computerStep()) {
        }
        y.finishHumanTrading();
        y.startWalk();
        while (!y.walkTick().over) {
        }
        g.squareAfterWalk[size_t(month)] = y.state().square;
    }
    g.price = y.state().price;
    const YearTotals t = yearTotals(y.state());
    g.total = t.total;
    g.winner = t.winner;
    return g;
}

} // namespace

int main(int argc, char **argv)
{
    const qint64 games = argc > 1 ? std::atoll(argv[1]) : 200000;
    EventTable table;
    if (!readEventFile(QStringLiteral(SAMPLE), table).ok()) {
        std::printf("sim_missing data/sample.txt could not be read\n");
        return 0;
    }
    const int cores = defaultThreads();
    SimulationOptions o;
    o.games = games;
    o.threads = 1;
    say("sim_one_core_games_s", bestRate(3, double(games), [&] { runSimulation(table, o); }));

    SimulationOptions all = o;
    all.games = games * cores;
    all.threads = cores;
    say("sim_all_cores_games_s", bestRate(3, double(all.games), [&] { runSimulation(table, all); }));
    say("sim_cores", cores);

    // The windows' path through the engine, statistics included, on one core.
    const qint64 slow = std::max<qint64>(1, games / 20);
    say("sim_tick_walk_games_s", bestRate(3, double(slow), [&] {
            Year y;
            y.setTable(table);
            RunStatistics stats;
            for (qint64 g = 0; g < slow; ++g)
                stats.add(playStepByStep(y, o.seed + std::uint64_t(g), o.startUnits));
        }));

    // The walks alone: the same month walked from the same squares with the same dice.
    Year y(Year::Record::Skip);
    y.setTable(table);
    y.seed(1);
    y.newGame(QStringLiteral("名無し様"), o.startUnits);
    const GameState base = y.state();
    Random dice(1);
    const int walks = 200000;
    std::vector<std::pair<int, int>> month(walks); // from square, die
    for (auto &w : month)
        w = {int(dice() * kSquares) + 1, throwDie(dice)};
    int sink = 0;
    say("walk_squares_walks_s", bestRate(3, walks, [&] {
            GameState m = base;
            for (const auto &[from, die] : month) {
                m.square = from;
                m.month = 1;
                Walk w;
                w.stepsLeft = die;
                walkToEnd(m, w);
                sink += m.square;
            }
        }));
    say("walk_ticks_walks_s", bestRate(3, walks / 10, [&] {
            GameState m = base;
            for (int k = 0; k < walks / 10; ++k) {
                m.square = month[size_t(k)].first;
                m.month = 1;
                Walk w;
                w.stepsLeft = month[size_t(k)].second;
                while (!walkTick(m, w).over) {
                }
                sink += m.square;
            }
        }));
    return sink == 42 ? 1 : 0;
}
