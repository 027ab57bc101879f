// Whole games a second of the balance lab: the lab's games (the engine's
// phases and walks at once) on one core and on every core, for
// data/sample.txt and two made tables, each beside the bare cost of its
// draws (the same seeding and the same number of draws a game, made by the
// game's own source, nothing else); the same games of the sample played as
// the windows play them, through the engine a computer step and a walk tick
// at a time; and the two walks alone on the same dice. Each rate is the best
// of a few rounds, one thread's by its CPU time and every core's by the
// clock, so that a neighbour's load on a shared machine counts as little as
// it can; beside the rates on every core stands what the machine gives a
// loop of busy arithmetic on every core. Prints "key value" lines for
// bench/run.sh.
//   bench_simulation [games-one-core]
//   bench_simulation --write-tables DIR
// The second writes the made tables into DIR as every_square.txt and
// large_prices.txt, for the program before and after a change alike.
#include "EventFile.h"
#include "SimulationStatistics.h"
#include "Year.h"
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <ctime>
#include <random>
#include <thread>

namespace {

void say(const char *key, double value)
{
    std::printf("%s %.1f\n", key, value);
    std::fflush(stdout);
}

void say(const QString &key, double value) { say(qPrintable(key), value); }

// The process's CPU time: a neighbour's load lengthens it less than the clock.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The best rate of a few rounds; of one thread's work by CPU time, of every
// core's by the clock.
enum class Time { Cpu, Clock };
template <class F>
double bestRate(int rounds, double units, F run, Time time = Time::Cpu)
{
    double best = 0;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        const double cpu = cpuSeconds();
        run();
        const double seconds = time == Time::Cpu ? cpuSeconds() - cpu : double(t.nsecsElapsed()) / 1e9;
        best = std::max(best, units / seconds);
    }
    return best;
}

// The sample's opening, then every square setting all four prices anew:
// the players trade on every asset every month.
EventTable everySquareTable()
{
    std::mt19937_64 pick(2026);
    EventTable t;
    const int opening[kAssets] = {150, 5000, 2500, 500};
    for (int i = 0; i < kEvents; ++i) {
        for (int j = 0; j < kAssets; ++j) {
            const int base = opening[j];
            t[i][j] = QString::number(i == 0 ? base : base / 2 + int(pick() % quint64(base)));
        }
        t[i][kDescriptionColumn] = QStringLiteral("マス%1").arg(i);
    }
    return t;
}

// The same, but each square's prices in the tens of millions to near the
// 32-bit limit: every month's price is one no other month shares.
EventTable largePricesTable()
{
    std::mt19937_64 pick(2027);
    EventTable t = everySquareTable();
    for (int i = 1; i < kEvents; ++i)
        for (int j = 0; j < kAssets; ++j)
            t[i][j] = QString::number(10'000'000 + qint64(pick() % 2'100'000'000ULL));
    return t;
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
        y.playMonth(HumanPolicy{}, Year::Stride::One);
        g.squareAfterWalk[size_t(month)] = y.state().square;
    }
    g.price = y.state().price;
    const YearTotals t = yearTotals(y.state());
    g.total = t.total;
    g.winner = t.winner;
    return g;
}

// The draws a game of a table makes on average: four temperaments, twelve
// dice and one a computer step.
double drawsPerGame(const EventTable &table, const SimulationOptions &o, int games)
{
    Year y(Year::Record::Skip);
    y.setTable(table);
    qint64 steps = 0;
    for (int g = 0; g < games; ++g) {
        y.seed(o.seed + std::uint64_t(g));
        y.newGame(QStringLiteral("名無し様"), o.startUnits);
        for (int month = 0; month < kWalks; ++month) {
            // The human's part draws nothing: through first, the steps are the computer players'.
            y.finishHumanTrading();
            while (y.step().kind == YearStep::ComputerStep)
                ++steps;
            y.step(Year::Stride::Whole);
        }
    }
    return double(kPlayers + kWalks) + double(steps) / games;
}

// The bare cost of a game's draws: its seeding, as the lab seeds, and that many draws.
std::uint64_t bareDraws(qint64 games, std::uint64_t seed, int draws)
{
    SeededStates states;
    Random r;
    std::uint64_t sum = 0;
    for (qint64 g = 0; g < games; g += SeededStates::kAtOnce) {
        states.make(seed + std::uint64_t(g), int(std::min<qint64>(SeededStates::kAtOnce, games - g)));
        for (int k = 0; k < states.count(); ++k) {
            r.seed(states, k);
            for (int n = 0; n < draws; ++n)
                sum += r.bits53();
        }
    }
    return sum;
}

// What the machine itself gives every core at once: a loop of arithmetic that
// touches no memory and keeps a core busy (eight chains side by side, as the
// lab keeps it busy), on one thread and then on one thread a core, the rate
// of all against that of one times the cores.
double machineScaling(int cores)
{
    auto spin = [](std::uint64_t &out) {
        std::array<std::uint64_t, 8> x{1, 2, 3, 4, 5, 6, 7, 8};
        for (std::uint64_t k = 0; k < 200'000'000; ++k)
            for (std::uint64_t &v : x)
                v = (v ^ (v >> 7)) + k;
        out = x[0] ^ x[7];
    };
    std::vector<std::uint64_t> out(static_cast<size_t>(cores));
    const double one = bestRate(3, 1, [&] { spin(out[0]); });
    const double all = bestRate(3, cores, [&] {
        std::vector<std::thread> pool;
        for (int t = 0; t < cores; ++t)
            pool.emplace_back(spin, std::ref(out[size_t(t)]));
        for (std::thread &t : pool)
            t.join();
    }, Time::Clock);
    return all / (one * cores);
}

} // namespace

int main(int argc, char **argv)
{
    const qint64 games = argc > 1 ? std::atoll(argv[1]) : 200000;
    EventTable sample;
    if (!readEventFile(QStringLiteral(SAMPLE), sample).ok()) {
        std::printf("sim_missing data/sample.txt could not be read\n");
        return 0;
    }
    const QList<QPair<QString, EventTable>> tables{
        {QStringLiteral("sample"), sample},
        {QStringLiteral("every_square"), everySquareTable()},
        {QStringLiteral("large_prices"), largePricesTable()},
    };
    if (argc == 3 && QByteArray(argv[1]) == "--write-tables") {
        const QString dir = QString::fromLocal8Bit(argv[2]);
        QDir().mkpath(dir);
        for (int k = 1; k < tables.size(); ++k)
            if (!writeEventFile(dir + u'/' + tables[k].first + QStringLiteral(".txt"), tables[k].second).ok()) {
                std::fprintf(stderr, "%s could not be written\n", qPrintable(tables[k].first));
                return 1;
            }
        return 0;
    }

    const int cores = defaultThreads();
    say("sim_cores", cores);
    say("sim_machine_scaling_pct", 100 * machineScaling(cores));
    std::uint64_t sink = 0;
    for (const auto &[name, table] : tables) {
        SimulationOptions o;
        o.games = games;
        o.threads = 1;
        say(QStringLiteral("sim_%1_one_core_games_s").arg(name), bestRate(3, double(games), [&] { runSimulation(table, o); }));
        SimulationOptions all = o;
        all.games = games * cores;
        all.threads = cores;
        say(QStringLiteral("sim_%1_all_cores_games_s").arg(name), bestRate(3, double(all.games), [&] { runSimulation(table, all); }, Time::Clock));
        const double draws = drawsPerGame(table, o, 20000);
        say(QStringLiteral("sim_%1_draws_a_game").arg(name), draws);
        say(QStringLiteral("sim_%1_bare_draws_games_s").arg(name),
            bestRate(3, double(games), [&] { sink += bareDraws(games, o.seed, int(draws + 0.5)); }));
    }

    // The windows' path through the engine, statistics included, on one core.
    SimulationOptions o;
    const qint64 slow = std::max<qint64>(1, games / 20);
    say("sim_tick_walk_games_s", bestRate(3, double(slow), [&] {
            Year y;
            y.setTable(sample);
            RunStatistics stats;
            for (qint64 g = 0; g < slow; ++g)
                stats.add(playStepByStep(y, o.seed + std::uint64_t(g), o.startUnits));
        }));

    // The walks alone: the same month walked from the same squares with the same dice.
    Year y(Year::Record::Skip);
    y.setTable(sample);
    y.seed(1);
    y.newGame(QStringLiteral("名無し様"), o.startUnits);
    const GameState base = y.state();
    Random dice(1);
    const int walks = 200000;
    std::vector<std::pair<int, int>> month(walks); // from square, die
    for (auto &w : month)
        w = {int(dice() * kSquares) + 1, throwDie(dice)};
    say("walk_squares_walks_s", bestRate(3, walks, [&] {
            GameState m = base;
            for (const auto &[from, die] : month) {
                m.square = from;
                m.month = 1;
                Walk w;
                w.stepsLeft = die;
                walkToEnd(m, w);
                sink += std::uint64_t(m.square);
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
                sink += std::uint64_t(m.square);
            }
        }));
    return sink == 42 ? 1 : 0;
}
