// The field of a year: how long it takes on the cores this process may run
// on (taskset narrows them), and whether a score on it measures play rather
// than the dice. Over many years of data/sample.txt every lab policy is
// scored on each year's field; the spread of a policy's score from year to
// year, set against the spread between the policies' means, is compared
// with the same ratio of raw totals.
//   bench_field [YEARS]
#include "EventFile.h"
#include "Field.h"
#include "SimulationCommand.h"
#include "SimulationStatistics.h"
#include <QElapsedTimer>
#include <array>
#include <atomic>
#include <thread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

double seconds(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e9; }

struct Spread {
    double sum = 0;
    double squares = 0;
    qint64 n = 0;
    void add(double v)
    {
        sum += v;
        squares += v * v;
        n += 1;
    }
    double mean() const { return n > 0 ? sum / double(n) : 0; }
    double deviation() const
    {
        if (n < 2)
            return 0;
        return std::sqrt(std::max(0.0, (squares - sum * sum / double(n)) / double(n - 1)));
    }
};

// The mean spread within the policies against the spread of their means.
struct Relative {
    double within = 0;
    double between = 0;
    double ratio() const { return between > 0 ? within / between : INFINITY; }
};

Relative relativeSpread(const std::vector<Spread> &policies)
{
    Spread means;
    double within = 0;
    for (const Spread &s : policies) {
        means.add(s.mean());
        within += s.deviation();
    }
    return {within / double(policies.size()), means.deviation()};
}

} // namespace

int main(int argc, char **argv)
{
    EventTable sample;
    if (!readEventFile(QStringLiteral(SAMPLE), sample).ok()) {
        std::printf("data/sample.txt could not be read\n");
        return 1;
    }
    const int years = argc > 1 ? std::max(2, std::atoi(argv[1])) : 2000;
    const int cores = defaultThreads();
    const std::vector<HumanPolicy> policies = fieldPolicies();
    std::printf("cores %d, a field of %zu players, data/sample.txt, 37 units\n", cores, policies.size());

    // One field at a time, as the game makes it: the slowest and the median of 20 years.
    std::vector<double> times;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        QElapsedTimer t;
        t.start();
        playField(sample, seed * 7919, 37, cores);
        times.push_back(seconds(t));
    }
    std::sort(times.begin(), times.end());
    std::printf("field of a year: median %.3f s, slowest %.3f s (20 years)\n", times[times.size() / 2], times.back());

    if (argc > 2)
        return 0;
    // Many years at once, each field on one thread: the same fields.
    std::vector<std::vector<qint64>> fields(static_cast<std::size_t>(years));
    std::atomic<int> next = 0;
    QElapsedTimer all;
    all.start();
    std::vector<std::thread> pool;
    for (int t = 0; t < cores; ++t)
        pool.emplace_back([&] {
            for (int y; (y = next.fetch_add(1)) < years;)
                fields[size_t(y)] = playField(sample, kLabSeed + std::uint64_t(y), 37, 1).totals();
        });
    for (std::thread &t : pool)
        t.join();
    std::printf("%d years in %.1f s\n\n", years, seconds(all));

    // Three measures of each policy's year: its raw total, the share of the
    // field it beat, and its total against the field's median in per cent.
    enum { Raw, Share, Median, kMeasures };
    std::array<std::vector<Spread>, kMeasures> m;
    for (auto &v : m)
        v.resize(policies.size());
    qint64 noMedian = 0;
    for (const std::vector<qint64> &t : fields)
        for (std::size_t k = 0; k < policies.size(); ++k) {
            const FieldScore s = scoreOnField(t[k], t);
            m[Raw][k].add(double(t[k]));
            m[Share][k].add(s.share());
            if (s.againstMedianShare)
                m[Median][k].add(*s.againstMedianShare);
            else
                noMedian += 1;
        }
    std::printf("%-8s %12s %12s %7s %7s %8s %8s\n", "policy", "mean total", "sd total", "share", "sd", "vs med", "sd");
    for (std::size_t k = 0; k < policies.size(); ++k)
        std::printf("%-8s %12.0f %12.0f %7.3f %7.3f %+7.1f%% %7.1f%%\n", qPrintable(policyName(policies[k])), m[Raw][k].mean(),
                    m[Raw][k].deviation(), m[Share][k].mean(), m[Share][k].deviation(), 100 * m[Median][k].mean(),
                    100 * m[Median][k].deviation());
    if (noMedian > 0)
        std::printf("(%lld policy-years without a median above 0, left out of the per cent)\n", static_cast<long long>(noMedian));
    const char *names[kMeasures] = {"raw total", "share beaten", "vs median %"};
    std::array<Relative, kMeasures> rel;
    std::printf("\n%-14s %14s %14s %9s\n", "measure", "sd within", "sd between", "relative");
    for (int k = 0; k < kMeasures; ++k) {
        rel[size_t(k)] = relativeSpread(m[size_t(k)]);
        std::printf("%-14s %14.4g %14.4g %9.3f\n", names[k], rel[size_t(k)].within, rel[size_t(k)].between, rel[size_t(k)].ratio());
    }
    // Each policy's own spread against the spread between the policies.
    std::printf("\nper policy, raw relative spread / share's relative spread:\n");
    for (std::size_t k = 0; k < policies.size(); ++k) {
        const double raw = m[Raw][k].deviation() / rel[Raw].between;
        const double share = m[Share][k].deviation() / rel[Share].between;
        std::printf("  %-8s %6.2f\n", qPrintable(policyName(policies[k])), share > 0 ? raw / share : INFINITY);
    }
    for (int k = Share; k < kMeasures; ++k) {
        const double gain = rel[Raw].ratio() / rel[size_t(k)].ratio();
        std::printf("%s: relative spread %.2f times smaller than raw totals' (target >= 3): %s\n", names[k], gain,
                    gain >= 3 ? "met" : "MISSED");
    }
    return 0;
}
