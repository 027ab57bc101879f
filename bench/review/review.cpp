// The review of a whole year, and the lab's years a second with the coach
// in the human's seat against the simple policies. The cores are those this
// process may run on (taskset narrows them).
#include "EventFile.h"
#include "Review.h"
#include "Settlement.h"
#include "SimulationStatistics.h"
#include "Year.h"
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

double seconds(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e9; }

ReviewRequest playedYear(const EventTable &table, std::uint64_t seed, const HumanPolicy &policy)
{
    Year y;
    y.setTable(table);
    y.seed(seed);
    y.newGame(QStringLiteral("名無し様"), 37);
    y.playToEnd(policy);
    ReviewRequest r;
    r.table = table;
    r.code = y.code();
    r.name = QStringLiteral("名無し様");
    r.trades = y.tradesMade();
    return r;
}

} // namespace

int main()
{
    EventTable sample;
    if (!readEventFile(QStringLiteral(SAMPLE), sample).ok()) {
        std::printf("data/sample.txt could not be read\n");
        return 1;
    }
    const int cores = defaultThreads();
    std::printf("cores %d, %lld futures a candidate, the player who plays on after each month\n", cores, qint64(kReviewFutures));

    // The slowest of these years is the one to meet the target.
    double slowest = 0;
    for (const auto &[seed, policy] : {std::pair{20261220ull, HumanPolicy{}}, {7ull, HumanPolicy{HumanPolicy::Hold, 1}},
                                       {99ull, HumanPolicy{HumanPolicy::Coach, 0}}, {12345ull, HumanPolicy{HumanPolicy::Hold, 3}}}) {
        ReviewRequest r = playedYear(sample, seed, policy);
        r.threads = cores;
        double best = 1e30;
        for (int k = 0; k < 2; ++k) {
            QElapsedTimer t;
            t.start();
            reviewYear(r);
            best = std::min(best, seconds(t));
        }
        slowest = std::max(slowest, best);
        std::printf("review of a year, seed %-9llu %6.2f s\n", static_cast<unsigned long long>(seed), best);
    }
    std::printf("review of a year, slowest      %6.2f s\n", slowest);

    for (const HumanPolicy &policy : {HumanPolicy{}, HumanPolicy{HumanPolicy::Coach, 0}}) {
        SimulationOptions lab;
        lab.policy = policy;
        lab.games = policy.kind == HumanPolicy::Coach ? 40LL * cores : 200000LL * cores;
        lab.threads = cores;
        QElapsedTimer t;
        t.start();
        runSimulation(sample, lab);
        std::printf("lab years a second, %-6s  %12.1f\n", policy.kind == HumanPolicy::Coach ? "coach" : "yen",
                    double(lab.games) / seconds(t));
    }
    return 0;
}
