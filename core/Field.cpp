/*
 * Plays one year once for each policy and reads a total against the results. playField has its
 * threads take players from a shared queue and write each total into the slot its policy has in
 * fieldPolicies. totals() turns the field into the plain list that scoreOnField compares and
 * sorts, and beatenText prints the doubled count from that score.
 */
#include "Field.h"
#include "Simulation.h"
#include "SimulationStatistics.h"
#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>

// The coach has to stay last: playField hands the list out from its back.
std::vector<HumanPolicy> fieldPolicies()
{
    std::vector<HumanPolicy> list{{HumanPolicy::Yen, 0}};
    for (int j = 0; j < kAssets; ++j)
        list.push_back({HumanPolicy::Hold, j});
    for (int j = 0; j < kAssets; ++j)
        list.push_back({HumanPolicy::AllCash, j});
    list.push_back({HumanPolicy::PlayOn, 0});
    list.push_back({HumanPolicy::Coach, 0});
    return list;
}

std::vector<qint64> YearField::totals() const
{
    std::vector<qint64> out;
    out.reserve(players.size());
    for (const FieldPlayer &p : players)
        out.push_back(p.total);
    return out;
}

bool YearField::operator==(const YearField &other) const
{
    // Checked first, so that the loop never indexes past the shorter list.
    if (players.size() != other.players.size())
        return false;
    for (std::size_t k = 0; k < players.size(); ++k)
        if (players[k].policy.kind != other.players[k].policy.kind || players[k].policy.asset != other.players[k].policy.asset
            || players[k].total != other.players[k].total)
            return false;
    return true;
}

namespace {
std::atomic<std::uint64_t> g_fieldsPlayed = 0;
}

std::uint64_t fieldsPlayed() { return g_fieldsPlayed.load(); }

YearField playField(const EventTable &table, std::uint64_t seed, int startUnits, int threads)
{
    g_fieldsPlayed.fetch_add(1);
    const std::vector<HumanPolicy> policies = fieldPolicies();
    YearField field;
    for (const HumanPolicy &p : policies)
        field.players.push_back({p, 0});
    // Each player's year draws only from the seed, so the threads share out
    // the players, the coach (by far the slowest) first.
    std::vector<std::size_t> order(policies.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = order.size() - 1 - k;
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        // fetch_add gives each index to one thread only, and players no longer grows, so the slots
        // are written without a lock.
        for (std::size_t at; (at = next.fetch_add(1)) < order.size();) {
            const std::size_t k = order[at];
            GameSimulator sim(table, startUnits, policies[k]);
            field.players[k].total = sim.play(seed).total[0];
        }
    };
    const int count = std::clamp(threads > 0 ? threads : defaultThreads(), 1, int(policies.size()));
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: a count of 1 starts no thread.
    for (int t = 1; t < count; ++t)
        pool.emplace_back(work);
    work();
    // The workers use this function's locals by reference, so they must end before it returns.
    for (std::thread &t : pool)
        t.join();
    return field;
}

FieldScore scoreOnField(qint64 total, const std::vector<qint64> &field)
{
    FieldScore s;
    s.field = int(field.size());
    if (field.empty())
        return s;
    // A total of 100 against 90, 100 and 120 gives 2 + 1 + 0 = 3, that is 1.5 players beaten.
    for (qint64 t : field)
        s.beatenTwice += total > t ? 2 : total == t ? 1 : 0;
    std::vector<qint64> sorted = field;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t mid = sorted.size() / 2;
    if (sorted.size() % 2 == 1) {
        s.median = sorted[mid];
    } else {
        // In 128 bits, so that two large totals do not overflow; rounded down.
        const __int128 sum = __int128(sorted[mid - 1]) + sorted[mid];
        // Division cuts toward zero, so a negative sum needs its own form: -3 gives -((3 + 1) / 2)
        // = -2.
        s.median = qint64(sum >= 0 ? sum / 2 : -((-sum + 1) / 2));
    }
    const __int128 diff = __int128(total) - s.median;
    // Only the stored difference is clamped; the share below uses the full one.
    s.againstMedian = qint64(std::clamp<__int128>(diff, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()));
    if (s.median > 0)
        s.againstMedianShare = double(diff) / double(s.median);
    return s;
}

QString beatenText(const FieldScore &score)
{
    return score.beatenTwice % 2 == 0 ? QString::number(score.beatenTwice / 2)
                                      : QStringLiteral("%1.5").arg(score.beatenTwice / 2);
}
