#include "SimulationStatistics.h"
#include <QCoreApplication>
#include <algorithm>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

// The slot and bin of a total: slots 0 to 54 hold the negative totals from
// the largest size down, 55 to 109 the others from 0 up.
struct Bin {
    int slot;
    int sub;
};

constexpr int kBlocks = 55;
constexpr int kSubBins = 1024;

Bin binOf(qint64 v)
{
    const quint64 size = v >= 0 ? quint64(v) : quint64(-(v + 1)) + 1;
    int block = 0;
    int sub = int(size);
    if (size >= quint64(kSubBins)) {
        const int e = 63 - std::countl_zero(size); // 10 to 63
        block = e - 9;
        sub = int(size >> (e - 10)) - kSubBins;
    }
    return v >= 0 ? Bin{kBlocks + block, sub} : Bin{kBlocks - 1 - block, sub};
}

// The middle of a bin, as a signed value.
__int128 middleOf(int slot, int sub)
{
    const bool negative = slot < kBlocks;
    const int block = negative ? kBlocks - 1 - slot : slot - kBlocks;
    __int128 low = sub;
    __int128 width = 1;
    if (block > 0) {
        const int shift = block - 1; // e - 10
        low = __int128(kSubBins + sub) << shift;
        width = __int128(1) << shift;
    }
    const __int128 middle = low + (width - 1) / 2;
    return negative ? -middle : middle;
}

quint64 rankOf(double p, quint64 count)
{
    const double r = std::ceil(p * double(count));
    return std::clamp<quint64>(quint64(std::max(r, 1.0)), 1, count);
}

} // namespace

void TotalsDistribution::add(qint64 total)
{
    const Bin b = binOf(total);
    auto &block = blocks_[b.slot];
    if (!block)
        block = std::make_unique<std::array<quint64, kSubBins>>();
    (*block)[b.sub] += 1;
    if (count_ == 0 || total < lowest_)
        lowest_ = total;
    if (count_ == 0 || total > highest_)
        highest_ = total;
    count_ += 1;
    sum_ += total;
}

void TotalsDistribution::merge(const TotalsDistribution &other)
{
    if (other.count_ == 0)
        return;
    for (int s = 0; s < 2 * kBlocks; ++s) {
        if (!other.blocks_[s])
            continue;
        auto &block = blocks_[s];
        if (!block)
            block = std::make_unique<std::array<quint64, kSubBins>>();
        for (int k = 0; k < kSubBins; ++k)
            (*block)[k] += (*other.blocks_[s])[k];
    }
    lowest_ = count_ == 0 ? other.lowest_ : std::min(lowest_, other.lowest_);
    highest_ = count_ == 0 ? other.highest_ : std::max(highest_, other.highest_);
    count_ += other.count_;
    sum_ += other.sum_;
}

double TotalsDistribution::mean() const { return count_ == 0 ? 0.0 : double(sum_) / double(count_); }

qint64 TotalsDistribution::percentile(double p) const
{
    if (count_ == 0)
        return 0;
    const quint64 rank = rankOf(p, quint64(count_));
    quint64 seen = 0;
    for (int s = 0; s < 2 * kBlocks; ++s) {
        if (!blocks_[s])
            continue;
        const bool negative = s < kBlocks;
        for (int k = 0; k < kSubBins; ++k) {
            const int sub = negative ? kSubBins - 1 - k : k;
            seen += (*blocks_[s])[sub];
            if (seen >= rank)
                return qint64(std::clamp<__int128>(middleOf(s, sub), lowest_, highest_));
        }
    }
    return highest_;
}

void PriceCounts::add(int price, quint64 times)
{
    // A few dozen prices at most: counting those below beats a binary
    // search, whose branches a run of random prices mispredicts.
    size_t at = 0;
    for (int p : price_)
        at += size_t(p < price);
    if (at == price_.size() || price_[at] != price) {
        price_.insert(price_.begin() + qsizetype(at), price);
        times_.insert(times_.begin() + qsizetype(at), 0);
    }
    times_[at] += times;
    count_ += times;
}

void PriceCounts::merge(const PriceCounts &other)
{
    for (size_t k = 0; k < other.price_.size(); ++k)
        add(other.price_[k], other.times_[k]);
}

int PriceCounts::lowest() const { return price_.empty() ? 0 : price_.front(); }
int PriceCounts::highest() const { return price_.empty() ? 0 : price_.back(); }

int PriceCounts::percentile(double p) const
{
    if (count_ == 0)
        return 0;
    const quint64 rank = rankOf(p, count_);
    quint64 seen = 0;
    for (size_t k = 0; k < price_.size(); ++k) {
        seen += times_[k];
        if (seen >= rank)
            return price_[k];
    }
    return price_.back();
}

void RunStatistics::add(const GameOutcome &g)
{
    games += 1;
    wins[g.winner] += 1;
    for (int i = 0; i < kPlayers; ++i)
        totals[i].add(g.total[i]);
    for (int j = 0; j < kAssets; ++j)
        for (int month = 0; month < kMonths; ++month)
            prices[j][month].add(g.price[j][month]);
    for (int square : g.squareAfterWalk)
        monthEnds[square] += 1;
    foresight.add(g.foresight);
    // The foresight is at least the starting cash, so above 0.
    humanShareMillionths += __int128(g.total[0]) * 1'000'000 / std::max<qint64>(1, g.foresight);
}

double RunStatistics::humanShareOfForesight() const
{
    return games > 0 ? double(humanShareMillionths) / 1e6 / double(games) : 0.0;
}

void RunStatistics::merge(const RunStatistics &other)
{
    games += other.games;
    for (int i = 0; i < kPlayers; ++i) {
        wins[i] += other.wins[i];
        totals[i].merge(other.totals[i]);
    }
    for (int j = 0; j < kAssets; ++j)
        for (int month = 0; month < kMonths; ++month)
            prices[j][month].merge(other.prices[j][month]);
    for (size_t s = 0; s < monthEnds.size(); ++s)
        monthEnds[s] += other.monthEnds[s];
    foresight.merge(other.foresight);
    humanShareMillionths += other.humanShareMillionths;
}

int defaultThreads() { return int(std::max(1u, std::thread::hardware_concurrency())); }

RunStatistics runSimulation(const EventTable &table, const SimulationOptions &options,
                            const SimulationWatch &watch)
{
    const qint64 games = std::max<qint64>(0, options.games);
    const qint64 chunks = (games + kChunkGames - 1) / kChunkGames;
    const int threads = int(std::clamp<qint64>(options.threads > 0 ? options.threads : defaultThreads(), 1, std::max<qint64>(1, chunks)));
    // With per-game lines, a worker waits when it runs this many chunks ahead
    // of the lines written, so that memory stays bounded.
    const qint64 ahead = 4 * qint64(threads);

    std::mutex mutex;
    std::condition_variable changed;
    std::map<qint64, std::vector<SimulationWatch::GameTotals>> ready; // by chunk
    qint64 nextChunk = 0;
    qint64 written = 0; // chunks whose lines are out
    qint64 gamesDone = 0;
    int running = threads;
    auto cancelled = [&] { return watch.cancel && watch.cancel->load(std::memory_order_relaxed); };

    std::vector<RunStatistics> part(static_cast<size_t>(threads));
    auto work = [&](int t) {
        GameSimulator sim(table, options.startUnits, options.policy);
        RunStatistics &stats = part[size_t(t)];
        std::vector<SimulationWatch::GameTotals> lines;
        for (;;) {
            qint64 chunk;
            {
                std::unique_lock lock(mutex);
                // A cancel comes without a notice: look again now and then.
                while (watch.perGame && nextChunk >= written + ahead && !cancelled())
                    changed.wait_for(lock, std::chrono::milliseconds(100));
                if (nextChunk >= chunks || cancelled())
                    break;
                chunk = nextChunk++;
            }
            const qint64 first = chunk * kChunkGames;
            const qint64 last = std::min(games, first + kChunkGames);
            lines.clear();
            for (qint64 g = first; g < last; ++g) {
                const GameOutcome o = sim.play(options.seed + std::uint64_t(g));
                stats.add(o);
                if (watch.perGame)
                    lines.push_back({o.total, o.winner, o.foresight});
            }
            std::lock_guard lock(mutex);
            gamesDone += last - first;
            if (watch.perGame)
                ready.emplace(chunk, lines);
            changed.notify_all();
        }
        std::lock_guard lock(mutex);
        running -= 1;
        changed.notify_all();
    };

    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(work, t);

    // The caller's thread writes the lines in game order and reports progress.
    qint64 reported = -1;
    for (;;) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::milliseconds(100));
        while (!ready.empty() && ready.begin()->first == written) {
            auto node = ready.extract(ready.begin());
            lock.unlock();
            watch.perGame(written * kChunkGames, node.mapped());
            lock.lock();
            written += 1;
            changed.notify_all();
        }
        const qint64 done = gamesDone;
        const bool over = running == 0;
        lock.unlock();
        if (watch.progress && done != reported) {
            watch.progress(done);
            reported = done;
        }
        if (over)
            break;
    }
    for (std::thread &t : pool)
        t.join();

    RunStatistics total;
    for (const RunStatistics &p : part)
        total.merge(p);
    return total;
}

QString seatName(int seat)
{
    return seat == 0 ? QCoreApplication::translate("SimulationStatistics", "あなた") : computerName(seat);
}

QString policyText(const HumanPolicy &p, const std::array<QString, kAssets> &names)
{
    // Month 0 is the first trading, as the market window counts it.
    return p.kind == HumanPolicy::Yen ? QCoreApplication::translate("SimulationStatistics", "取引しない")
                                      : QCoreApplication::translate("SimulationStatistics", "0月に%1を買えるだけ買って持つ")
                                            .arg(shownAssetName(names[p.asset]));
}

QString shownAssetName(const QString &name) { return QString(name).replace(u'\\', QChar(0x00A5)); }
