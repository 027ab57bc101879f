// Whether a variance reduction would narrow the futures' interval, on a
// fixed set of positions (data/sample.txt, eight years at months 0, 3, 6
// and 9, doing nothing now and playing on after). Each future's win and its
// dice are kept, and three estimators of the chance are weighed against the
// plain share on the same futures: the walk's luck as a control variate
// (the dice's sum, whose mean is known), the die's antithetic pair through
// its linear part (the first walk's die as a control variate: a pair d,
// 7 - d cancels exactly that part), and stratified dice after the fact
// (each face of the first walk weighted 1/6). A ratio is the estimator's
// variance over the plain share's: below 1 narrows the interval at the
// same futures. The time is the extra work a future would take.
#include "EventFile.h"
#include "Futures.h"
#include "Settlement.h"
#include "SimulationStatistics.h"
#include "Year.h"
#include <QElapsedTimer>
#include <cmath>
#include <cstdio>

namespace {

constexpr qint64 kFutures = 20000;

struct Future {
    double won = 0;
    double diceSum = 0;
    double firstDieValue = 0;
    int firstDie = 0;
};

// The residual variance of y against one covariate of known mean, over the plain variance.
double controlRatio(const std::vector<Future> &f, double Future::*x)
{
    const double n = double(f.size());
    double my = 0, mx = 0;
    for (const Future &v : f) {
        my += v.won;
        mx += v.*x;
    }
    my /= n;
    mx /= n;
    double vy = 0, vx = 0, cxy = 0;
    for (const Future &v : f) {
        vy += (v.won - my) * (v.won - my);
        vx += (v.*x - mx) * (v.*x - mx);
        cxy += (v.won - my) * (v.*x - mx);
    }
    if (vy == 0 || vx == 0)
        return 1;
    const double rho2 = cxy * cxy / (vx * vy);
    return 1 - rho2;
}

// Post-stratified on the first die: the within-face variance over the plain one.
double stratifiedRatio(const std::vector<Future> &f)
{
    std::array<double, kDieFaces + 1> sum{}, count{};
    double total = 0;
    for (const Future &v : f) {
        sum[std::size_t(v.firstDie)] += v.won;
        count[std::size_t(v.firstDie)] += 1;
        total += v.won;
    }
    const double n = double(f.size());
    const double mean = total / n;
    double plain = 0, within = 0;
    for (const Future &v : f) {
        plain += (v.won - mean) * (v.won - mean);
        const double faceMean = sum[std::size_t(v.firstDie)] / std::max(1.0, count[std::size_t(v.firstDie)]);
        within += (v.won - faceMean) * (v.won - faceMean);
    }
    return plain > 0 ? within / plain : 1;
}

} // namespace

int main()
{
    EventTable table;
    if (!readEventFile(QStringLiteral(SAMPLE), table).ok()) {
        std::printf("data/sample.txt could not be read\n");
        return 1;
    }
    std::vector<Position> positions;
    for (std::uint64_t seed = 1; seed <= 8; ++seed)
        for (int month : {0, 3, 6, 9}) {
            Year y;
            y.setTable(table);
            y.seed(seed * 1000);
            y.newGame(QStringLiteral("名無し様"), 37);
            y.playUntil(month, HumanPolicy{HumanPolicy::PlayOn, 0});
            positions.push_back(y.position());
        }
    const HumanPolicy later{HumanPolicy::PlayOn, 0};
    double luck = 0, antithetic = 0, strata = 0;
    int counted = 0;
    QElapsedTimer t;
    t.start();
    for (const Position &p : positions) {
        std::vector<Future> futures;
        Year y(Year::Record::Skip);
        for (qint64 k = 0; k < kFutures; ++k) {
            y.seed(adviceSeed(p) + std::uint64_t(k));
            y.playFrom(p);
            Future f;
            bool first = true;
            while (y.phase() == YearPhase::Trading) {
                // Nothing in the position's own month, as the player who plays on after it.
                const int die = first ? y.playMonth(TradesAsMade{{}}) : y.playMonth(later);
                f.firstDie = first ? die : f.firstDie;
                f.firstDieValue = f.firstDie;
                f.diceSum += die;
                first = false;
            }
            f.won = yearTotals(y.state()).winner == 0;
            futures.push_back(f);
        }
        double wins = 0;
        for (const Future &f : futures)
            wins += f.won;
        // A chance of 0 or 1 has nothing to narrow.
        if (wins == 0 || wins == double(kFutures))
            continue;
        luck += controlRatio(futures, &Future::diceSum);
        antithetic += controlRatio(futures, &Future::firstDieValue);
        strata += stratifiedRatio(futures);
        ++counted;
    }
    std::printf("%d positions (of %zu; the rest won or lost in every future), %lld futures each, %.1f s\n", counted, positions.size(),
                qint64(kFutures), double(t.elapsed()) / 1000);
    std::printf("| technique | variance ratio (mean) | interval width | extra time a future |\n| --- | --- | --- | --- |\n");
    std::printf("| the walk's luck (dice's sum) as a control variate | %.3f | %.1f %% of plain | a sum and a regression: nil |\n", luck / counted,
                100 * std::sqrt(luck / counted));
    std::printf("| the die's antithetic pair (its linear part, first walk) | %.3f | %.1f %% of plain | none (pairs of futures) |\n",
                antithetic / counted, 100 * std::sqrt(antithetic / counted));
    std::printf("| stratified dice (first walk, each face 1/6) | %.3f | %.1f %% of plain | none (dice dealt by face) |\n", strata / counted,
                100 * std::sqrt(strata / counted));
    return 0;
}
