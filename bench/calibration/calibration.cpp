// Whether a chance comes true: years played by a policy, and at months 0,
// 3, 6 and 9 the chance the coach window shows for the move the policy made
// (its futures, its seed, the player who plays on afterwards), against the
// share of those years won. Also the paired win shares of the coach as a
// player against another policy, on the same years.
//   bench_calibration [YEARS] [POLICY...]   POLICY: coach, playon (default both)
#include "EventFile.h"
#include "Futures.h"
#include "Settlement.h"
#include "SimulationStatistics.h"
#include "Year.h"
#include <QElapsedTimer>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

constexpr std::array kMonthsShown{0, 3, 6, 9};

// The policy's orders, and the positions it decided on, month by month.
struct Recording {
    HumanPolicy policy;
    mutable std::array<Position, kWalks> position{};
    mutable std::array<Orders, kWalks> made{};
    void orders(const Sight &sight, Orders &out) const
    {
        const std::size_t from = out.size();
        policy.orders(sight, out);
        const int m = sight.month();
        position[std::size_t(m)] = sight.position();
        made[std::size_t(m)].assign(out.begin() + std::ptrdiff_t(from), out.end());
    }
};

struct Row {
    double chance[kMonthsShown.size()] = {};
    bool won = false;
};

Row playYear(const EventTable &table, std::uint64_t seed, const HumanPolicy &policy)
{
    Recording rec{policy};
    Year y(Year::Record::Skip);
    y.setTable(table);
    y.seed(seed);
    y.newGame(QStringLiteral("名無し様"), 37);
    y.playToEnd(rec);
    Row row;
    row.won = yearTotals(y.state()).winner == 0;
    for (std::size_t k = 0; k < kMonthsShown.size(); ++k) {
        const std::size_t m = std::size_t(kMonthsShown[k]);
        // The coach window's request for that position, of the move made alone.
        FuturesRequest r = adviceRequest(rec.position[m], kCoachAdvice);
        r.candidates = {Candidate{Candidate::Nothing, 0, rec.made[m]}};
        r.threads = 1;
        r.firstEstimate = 0;
        row.chance[k] = playFutures(r).at(0).winShare;
    }
    return row;
}

std::vector<Row> playYears(const EventTable &table, int years, const HumanPolicy &policy)
{
    std::vector<Row> rows(static_cast<std::size_t>(years));
    std::atomic<int> next = 0;
    std::vector<std::thread> pool;
    for (int t = 0; t < defaultThreads(); ++t)
        pool.emplace_back([&] {
            for (int g; (g = next.fetch_add(1)) < years;)
                rows[std::size_t(g)] = playYear(table, 7'000'000 + std::uint64_t(g), policy);
        });
    for (std::thread &t : pool)
        t.join();
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    const int years = argc > 1 ? std::atoi(argv[1]) : 300;
    std::vector<HumanPolicy> policies;
    for (int a = 2; a < argc; ++a)
        policies.push_back(std::strcmp(argv[a], "coach") == 0 ? HumanPolicy{HumanPolicy::Coach, 0} : HumanPolicy{HumanPolicy::PlayOn, 0});
    if (policies.empty())
        policies = {HumanPolicy{HumanPolicy::Coach, 0}, HumanPolicy{HumanPolicy::PlayOn, 0}};
    std::printf("cores %d, %d years a table, %lld futures for each chance\n", defaultThreads(), years, qint64(kCoachAdvice.futures));
    std::printf("| table | policy | won | month 0 | month 3 | month 6 | month 9 |\n| --- | --- | --- | --- | --- | --- | --- |\n");
    for (const char *path : {"/data/sample.txt", "/tests/fixtures/lab/events_steep.txt", "/tests/fixtures/lab/events_one_way.txt",
                             "/tests/fixtures/lab/events_rough.txt"}) {
        EventTable table;
        if (!readEventFile(QStringLiteral(SOURCE_DIR) + QLatin1String(path), table).ok()) {
            std::printf("%s could not be read\n", path);
            return 1;
        }
        for (const HumanPolicy &policy : policies) {
            QElapsedTimer t;
            t.start();
            const std::vector<Row> rows = playYears(table, years, policy);
            double won = 0;
            for (const Row &r : rows)
                won += r.won;
            won /= double(rows.size());
            std::printf("| %s | %s | %.1f %% |", std::strrchr(path, '/') + 1, policy.kind == HumanPolicy::Coach ? "coach" : "playon", 100 * won);
            for (std::size_t k = 0; k < kMonthsShown.size(); ++k) {
                // The chance less the year's result, year by year: its mean and its error.
                double sum = 0, squares = 0, shown = 0;
                for (const Row &r : rows) {
                    const double d = r.chance[k] - (r.won ? 1.0 : 0.0);
                    sum += d;
                    squares += d * d;
                    shown += r.chance[k];
                }
                const double n = double(rows.size());
                const double mean = sum / n;
                const double error = std::sqrt(std::max(0.0, squares / n - mean * mean) / n);
                std::printf(" %.1f %% (%+.1f ± %.1f) |", 100 * shown / n, 100 * mean, 100 * 1.96 * error);
            }
            std::printf("  [%.0f s]\n", double(t.elapsed()) / 1000);
            std::fflush(stdout);
        }
    }
    return 0;
}
