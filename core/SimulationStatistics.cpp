/*
 * Plays many seeded games on several threads and gathers them into statistics that can be merged,
 * and puts seats and policies into words. runSimulation hands out chunks of games; a worker plays
 * them on its own simulator and counts them in its own RunStatistics, and the parts are merged
 * once the workers have stopped. Totals and foresights go into bins that widen with the size,
 * which bounds the memory at the price of a small relative error in percentiles, while prices are
 * counted exactly in sorted slots. One mutex guards what the threads share, and per-game lines
 * leave on the caller's thread in game order.
 */
#include "SimulationStatistics.h"
#include "Text.h"
#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#if defined(__linux__)
#include <sched.h>
#endif

namespace {

// The slot and bin of a total: slots 0 to 54 hold the negative totals from
// the largest size down, 55 to 109 the others from 0 up.
struct Bin {
    int slot;
    // Counted from the smallest size up, for negative totals too, so there a higher sub is a lower
    // total.
    int sub;
};

// Block 0 holds the sizes below 1024 exactly; blocks 1 to 54 hold one power of two each, 2^10 to
// 2^63. Only the lowest qint64 has the size 2^63.
constexpr int kBlocks = 55;
constexpr int kSubBins = 1024;

// 5000 lies between 2^12 and 2^13, so e is 12 and the block 3; 5000 >> 2 is 1250, which gives sub
// 226 in slot 58. -5000 gets the same sub in slot 51.
Bin binOf(qint64 v)
{
    // Negating v + 1 instead of v keeps the lowest qint64 from overflowing.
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
    // 128 bits, because the bins of the last block begin at 2^63, beyond a qint64.
    __int128 low = sub;
    __int128 width = 1;
    if (block > 0) {
        const int shift = block - 1; // e - 10
        low = __int128(kSubBins + sub) << shift;
        width = __int128(1) << shift;
    }
    // Slot 58, sub 226 gives low 5000 and width 4, so 5001. With width 1 the middle is the value
    // itself.
    const __int128 middle = low + (width - 1) / 2;
    return negative ? -middle : middle;
}

// The 1-based place of the p-th share in sorted order: p 0.5 of 5 values is rank 3, and p 0 is
// rank 1. count must be at least 1, or the clamp's bounds would cross; the percentiles return
// before this when they are empty.
quint64 rankOf(double p, quint64 count)
{
    const double r = std::ceil(p * double(count));
    return std::clamp<quint64>(quint64(std::max(r, 1.0)), 1, count);
}

} // namespace

void TotalsDistribution::add(qint64 total)
{
    const Bin b = binOf(total);
    // A block's 1024 counters are made only when a first total falls into it, so unused sizes cost
    // one null pointer.
    auto &block = blocks_[b.slot];
    if (!block)
        block = std::make_unique<std::array<quint64, kSubBins>>();
    (*block)[b.sub] += 1;
    if (count_ == 0 || total < lowest_)
        lowest_ = total;
    if (count_ == 0 || total > highest_)
        highest_ = total;
    // Raised only after the two tests above, which take a count of 0 to mean that lowest_ and
    // highest_ hold nothing yet.
    count_ += 1;
    sum_ += total;
}

void TotalsDistribution::merge(const TotalsDistribution &other)
{
    // An empty distribution has no lowest or highest to compare with, so it must not reach the
    // minimum and maximum below.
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

// Taken from the running sum, so the width of the bins does not affect it.
double TotalsDistribution::mean() const { return count_ == 0 ? 0.0 : double(sum_) / double(count_); }

// Walks the bins from the lowest total up until the rank is reached, and answers with the middle
// of that bin.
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
            // Among negative totals the largest size is the lowest value, so their bins are read
            // backwards.
            const int sub = negative ? kSubBins - 1 - k : k;
            seen += (*blocks_[s])[sub];
            // The middle of a bin may lie outside what was added: a single total of 5000 would
            // give 5001, and the clamp brings it back to 5000.
            if (seen >= rank)
                return qint64(std::clamp<__int128>(middleOf(s, sub), lowest_, highest_));
        }
    }
    return highest_;
}

// Finds the price's slot, or inserts one with a count of 0 at its place in ascending order. With
// 10 and 30 present, 20 gets slot 1 and 30 moves to slot 2, so an insertion can make slot numbers
// taken earlier wrong.
int PriceCounts::slotOf(int price)
{
    int at = 0;
    while (at < size_ && price_[size_t(at)] < price)
        ++at;
    if (at == size_ || price_[size_t(at)] != price) {
        Q_ASSERT(size_ < kSlots);
        // From the top down, so that each slot is copied before it is overwritten; the counts move
        // along with their prices.
        for (int k = size_; k > at; --k) {
            price_[size_t(k)] = price_[size_t(k - 1)];
            times_[size_t(k)] = times_[size_t(k - 1)];
        }
        price_[size_t(at)] = price;
        times_[size_t(at)] = 0;
        size_ += 1;
    }
    return at;
}

namespace {
// The block and bin of a foresight: block 0 holds 0 to 1023 exactly, block
// e - 9 the 1024 bins of 2^e to 2^(e+1) - 1; 2^127 is the first of the last.
Bin foresightBinOf(ForesightYen v)
{
    if (v < 1024)
        return {0, int(v)};
    const quint64 high = quint64(v >> 64);
    // The leading zeros are counted in one 64-bit half: the high half when it has a bit set,
    // otherwise the low one. For 2^70 the high half is 64, with 57 leading zeros, so e is 70.
    const int e = high != 0 ? 127 - std::countl_zero(high) : 63 - std::countl_zero(quint64(v));
    // The shift leaves 11 bits, the top one always set, and the mask drops it: 5000 gives 1250,
    // then 226, in block 3 as in binOf.
    return {e - 9, int(quint64(v >> (e - 10)) & (kSubBins - 1))};
}

ForesightYen foresightMiddleOf(int block, int sub)
{
    if (block == 0)
        return ForesightYen(sub);
    const int shift = block - 1;
    return (ForesightYen(kSubBins + sub) << shift) + ((ForesightYen(1) << shift) - 1) / 2;
}
} // namespace

void ForesightDistribution::add(ForesightYen total)
{
    // A larger foresight counts as kForesightBeyond itself, in the bins, the extremes and the sum
    // alike.
    total = std::min(total, kForesightBeyond);
    const Bin b = foresightBinOf(total);
    auto &block = blocks_[size_t(b.slot)];
    if (!block)
        block = std::make_unique<std::array<quint64, kSubBins>>();
    (*block)[size_t(b.sub)] += 1;
    if (count_ == 0 || total < lowest_)
        lowest_ = total;
    if (count_ == 0 || total > highest_)
        highest_ = total;
    count_ += 1;
    beyond_ += isBeyond(total);
    sumLow_ += total;
    // The carry into the high half: an unsigned sum that wrapped is smaller than what was just
    // added. In 8 bits, 200 + 100 leaves 44, which is below 100. The addition has to come first.
    sumHigh_ += sumLow_ < total;
}

void ForesightDistribution::merge(const ForesightDistribution &other)
{
    if (other.count_ == 0)
        return;
    for (size_t s = 0; s < blocks_.size(); ++s) {
        if (!other.blocks_[s])
            continue;
        auto &block = blocks_[s];
        if (!block)
            block = std::make_unique<std::array<quint64, kSubBins>>();
        for (int k = 0; k < kSubBins; ++k)
            (*block)[size_t(k)] += (*other.blocks_[s])[size_t(k)];
    }
    lowest_ = count_ == 0 ? other.lowest_ : std::min(lowest_, other.lowest_);
    highest_ = count_ == 0 ? other.highest_ : std::max(highest_, other.highest_);
    count_ += other.count_;
    beyond_ += other.beyond_;
    sumLow_ += other.sumLow_;
    // Compares with the low half already added in the line above, so the two lines cannot change
    // places.
    sumHigh_ += other.sumHigh_ + (sumLow_ < other.sumLow_);
}

double ForesightDistribution::mean() const
{
    if (count_ == 0)
        return 0.0;
    // The high half counts whole multiples of 2^128.
    const long double sum = (long double)sumHigh_ * 0x1p128L + (long double)sumLow_;
    return double(sum / (long double)count_);
}

// Foresights have no negative side, so slots and bins are both already in ascending order.
ForesightYen ForesightDistribution::percentile(double p) const
{
    if (count_ == 0)
        return 0;
    const quint64 rank = rankOf(p, quint64(count_));
    quint64 seen = 0;
    for (size_t s = 0; s < blocks_.size(); ++s) {
        if (!blocks_[s])
            continue;
        for (int k = 0; k < kSubBins; ++k) {
            seen += (*blocks_[s])[size_t(k)];
            if (seen >= rank)
                return std::clamp(foresightMiddleOf(int(s), k), lowest_, highest_);
        }
    }
    return highest_;
}

void PriceCounts::add(int price, quint64 times)
{
    times_[size_t(slotOf(price))] += times;
    count_ += times;
}

// Counters built from the same table have the same slots and are added place by place. Otherwise
// each price is looked up, and slots that counted nothing are passed over, so they add no price
// here.
void PriceCounts::merge(const PriceCounts &other)
{
    if (size_ == other.size_ && price_ == other.price_) {
        for (int k = 0; k < size_; ++k)
            times_[size_t(k)] += other.times_[size_t(k)];
        count_ += other.count_;
        return;
    }
    for (int k = 0; k < other.size_; ++k)
        if (other.times_[size_t(k)] != 0)
            add(other.price_[size_t(k)], other.times_[size_t(k)]);
}

// Slots given a table's prices before any game count nothing yet.
int PriceCounts::lowest() const
{
    for (int k = 0; k < size_; ++k)
        if (times_[size_t(k)] != 0)
            return price_[size_t(k)];
    return 0;
}

int PriceCounts::highest() const
{
    for (int k = size_ - 1; k >= 0; --k)
        if (times_[size_t(k)] != 0)
            return price_[size_t(k)];
    return 0;
}

// Exact, unlike the percentiles of totals, since a slot holds one price and not a range.
int PriceCounts::percentile(double p) const
{
    if (count_ == 0)
        return 0;
    const quint64 rank = rankOf(p, count_);
    quint64 seen = 0;
    for (int k = 0; k < size_; ++k) {
        seen += times_[size_t(k)];
        if (seen >= rank)
            return price_[size_t(k)];
    }
    return highest();
}

std::vector<int> PriceCounts::prices() const
{
    std::vector<int> out;
    for (int k = 0; k < size_; ++k)
        if (times_[size_t(k)] != 0)
            out.push_back(price_[size_t(k)]);
    return out;
}

// Skips the same slots as prices(), so entry k here is the count of entry k there.
std::vector<quint64> PriceCounts::times() const
{
    std::vector<quint64> out;
    for (int k = 0; k < size_; ++k)
        if (times_[size_t(k)] != 0)
            out.push_back(times_[size_t(k)]);
    return out;
}

// Gives each asset its possible prices before any game, so that add can count by slot number
// without a search. The first pass inserts every price, and only the second notes slot numbers,
// because an insertion shifts the slots above it.
RunStatistics::RunStatistics(const Events &table) : slotted_(true)
{
    // Month 0 opens on event 0 read as a price; a walk ends on squares 1 to 35.
    for (int j = 0; j < kAssets; ++j) {
        PriceCounts &s = prices[size_t(j)][0];
        s.slotOf(table.opening[size_t(j)]);
        for (int square = 1; square <= kSquares; ++square) {
            const PriceCell &c = table.event[size_t(square)].price[size_t(j)];
            if (!c.keep)
                s.slotOf(c.value);
        }
        openingSlot_[size_t(j)] = qint8(s.slotOf(table.opening[size_t(j)]));
        for (int square = 1; square <= kSquares; ++square) {
            const PriceCell &c = table.event[size_t(square)].price[size_t(j)];
            // -1 marks a square that keeps the price of the month before.
            slotOfSquare_[size_t(j)][size_t(square)] = c.keep ? qint8(-1) : qint8(s.slotOf(c.value));
        }
        // Every month gets the same layout, so one slot number means the same price in all of
        // them.
        for (int month = 1; month < kMonths; ++month)
            prices[size_t(j)][size_t(month)] = s;
    }
}

// With slots made from a table, the outcome must come from a game of that same table, as the slots
// are found from the squares and not from the prices. A year can count both as rising and as
// falling.
void RunStatistics::add(const GameOutcome &g)
{
    games += 1;
    wins[g.winner] += 1;
    for (int i = 0; i < kPlayers; ++i)
        totals[i].add(g.total[i]);
    for (int j = 0; j < kAssets; ++j) {
        bool rose = false;
        bool fell = false;
        if (!slotted_) {
            for (int month = 0; month < kMonths; ++month) {
                prices[j][month].add(g.price[j][month]);
                if (month > 0) {
                    rose |= g.price[j][month] > g.price[j][month - 1];
                    fell |= g.price[j][month] < g.price[j][month - 1];
                }
            }
        } else {
            // Each month's price is set by the square its walk ended on, or
            // kept from the month before. The slots are in price order.
            int slot = openingSlot_[size_t(j)];
            for (int month = 0; month < kMonths; ++month) {
                if (month > 0) {
                    // The walk that ends month m sets the price of month m + 1, hence the index
                    // one lower; month 0 stays on the opening slot.
                    const int set = slotOfSquare_[size_t(j)][size_t(g.squareAfterWalk[size_t(month - 1)])];
                    const int next = set < 0 ? slot : set;
                    rose |= next > slot;
                    fell |= next < slot;
                    slot = next;
                }
                PriceCounts &p = prices[j][month];
                Q_ASSERT(p.price_[size_t(slot)] == g.price[j][month]);
                // Does the work of PriceCounts::add directly; both counters must go up together,
                // or the percentiles would look for a rank that the slots do not hold.
                p.times_[size_t(slot)] += 1;
                p.count_ += 1;
            }
        }
        yearsRising[size_t(j)] += rose;
        yearsFalling[size_t(j)] += fell;
    }
    for (int square : g.squareAfterWalk)
        monthEnds[square] += 1;
    foresight.add(g.foresight);
    if (g.foresightIsCeiling) {
        // The foresight is at least the starting cash, so above 0, and the
        // total at most the foresight. A 64-bit division where both fit (none
        // where the foresight is more than a million times the total): a
        // 128-bit one is a library call.
        const ForesightYen share = std::max<ForesightYen>(1, g.foresight);
        const qint64 total = g.total[0];
        // Up to this size a total times a million still fits in 64 bits.
        constexpr qint64 kFits = std::numeric_limits<qint64>::max() / 1'000'000;
        const bool fits = total >= -kFits && total <= kFits;
        // Such a share rounds to 0 millionths, so nothing is added below, but the year still
        // counts in humanShareYears.
        const bool belowAMillionth = fits && share > ForesightYen(total < 0 ? -total : total) * 1'000'000;
        // A total of 50 on a foresight of 200 adds 250000. Both ways of dividing round toward
        // zero, for negative totals too, so the choice between them does not change the sum.
        if (fits && !belowAMillionth && share <= ForesightYen(std::numeric_limits<qint64>::max()))
            humanShareMillionths += total * 1'000'000 / qint64(share);
        else if (!belowAMillionth)
            humanShareMillionths += total >= 0 ? __int128(ForesightYen(total) * 1'000'000 / share)
                                               : -__int128(ForesightYen(-__int128(total)) * 1'000'000 / share);
        humanShareYears += 1;
    }
}

// The mean of the years' own shares, not the sum of totals over the sum of foresights, so each
// year weighs the same.
double RunStatistics::humanShareOfForesight() const
{
    return humanShareYears > 0 ? double(humanShareMillionths) / 1e6 / double(humanShareYears) : 0.0;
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
    for (size_t j = 0; j < size_t(kAssets); ++j) {
        yearsRising[j] += other.yearsRising[j];
        yearsFalling[j] += other.yearsFalling[j];
    }
    foresight.merge(other.foresight);
    humanShareMillionths += other.humanShareMillionths;
    humanShareYears += other.humanShareYears;
}

// Leaves one core to the windows: with 8 cores, most 16 gives 7 and most 4 gives 4. The inner
// maximum keeps the clamp's bounds in order when most is below 1.
int threadsBesideTheWindows(int most) { return std::clamp(defaultThreads() - 1, 1, std::max(1, most)); }

int defaultThreads()
{
#if defined(__linux__)
    // The cores this process may run on: taskset or a container narrows them,
    // which the count of the machine's cores does not tell.
    cpu_set_t set;
    CPU_ZERO(&set);
    // When the call fails, the count of the machine's cores below is used instead.
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
#endif
    // hardware_concurrency may return 0 when the number is not known.
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

RunStatistics runSimulation(const EventTable &table, const SimulationOptions &options,
                            const SimulationWatch &watch)
{
    const qint64 games = std::max<qint64>(0, options.games);
    // The coach's games are slow: in small chunks every core gets some, and
    // a cancel or the progress does not wait for a thousand of them.
    const qint64 chunkGames = options.policy.kind == HumanPolicy::Coach ? SeededStates::kAtOnce : kChunkGames;
    // Rounded up, so the last chunk may be short: 50 games in chunks of 16 make 4 chunks, the last
    // with 2 games.
    const qint64 chunks = (games + chunkGames - 1) / chunkGames;
    // Text needs both callbacks, and goes before perGame when all three are set.
    const bool text = bool(watch.format) && bool(watch.write);
    const bool perGame = text || bool(watch.perGame);
    // With per-game lines, a worker waits when it runs this many chunks ahead
    // of the lines written, so that memory stays bounded by the output, not
    // by the threads: a few chunks a core keep every core busy, and more
    // workers than that could only wait.
    const qint64 ahead = 4 * qint64(defaultThreads());
    // No more threads than chunks, yet at least one, so a run of 0 games still starts a worker
    // that finds nothing and ends.
    qint64 asked = std::clamp<qint64>(options.threads > 0 ? options.threads : defaultThreads(), 1, std::max<qint64>(1, chunks));
    if (perGame)
        asked = std::min(asked, ahead);
    const int threads = int(asked);

    // Guards ready, nextChunk, written, gamesDone, running and the workers' places in part.
    std::mutex mutex;
    std::condition_variable changed;
    // A chunk's lines, as totals or as text.
    struct Lines {
        std::vector<SimulationWatch::GameTotals> games;
        QByteArray bytes;
    };
    std::map<qint64, Lines> ready; // by chunk
    qint64 nextChunk = 0;
    qint64 written = 0; // chunks whose lines are out
    qint64 gamesDone = 0;
    // Set before the threads start, so that the loop below cannot read 0 while workers are still
    // to come.
    int running = threads;
    // Asked only before a chunk is taken. A chunk once taken is played to its end, so a cancelled
    // run holds whole chunks, and those taken run from 0 up without a gap.
    auto cancelled = [&] { return watch.cancel && watch.cancel->load(std::memory_order_relaxed); };

    const Events events = readEvents(table);
    std::vector<RunStatistics> part(static_cast<size_t>(threads));
    auto work = [&](int t) {
        GameSimulator sim(table, options.startUnits, options.policy);
        // Each worker counts in memory of its own, so that no two share a
        // cache line that one of them writes for every game.
        RunStatistics stats(events);
        std::vector<SimulationWatch::GameTotals> lines;
        SeededStates seeds;
        for (;;) {
            qint64 chunk;
            {
                std::unique_lock lock(mutex);
                // A cancel comes without a notice: look again now and then.
                while (perGame && nextChunk >= written + ahead && !cancelled())
                    changed.wait_for(lock, std::chrono::milliseconds(100));
                if (nextChunk >= chunks || cancelled())
                    break;
                chunk = nextChunk++;
            }
            const qint64 first = chunk * chunkGames;
            const qint64 last = std::min(games, first + chunkGames);
            lines.clear();
            for (qint64 g = first; g < last; g += SeededStates::kAtOnce) {
                // What the seeds are made from depends on the game's number and not on the worker,
                // so the sharing out of chunks does not change a game.
                seeds.make(options.seed + std::uint64_t(g), int(std::min<qint64>(SeededStates::kAtOnce, last - g)));
                for (int k = 0; k < seeds.count(); ++k) {
                    const GameOutcome o = sim.play(seeds, k);
                    stats.add(o);
                    if (perGame)
                        lines.push_back({o.total, o.winner, o.foresight});
                }
            }
            QByteArray bytes;
            // Runs on the workers without the lock, so format may be called from several threads
            // at once, and for chunks out of order.
            if (text)
                watch.format(first, lines, bytes);
            std::lock_guard lock(mutex);
            gamesDone += last - first;
            // The caller's thread looks at the progress now and then of
            // itself: woken for every chunk, it would take a core's share
            // from the workers. Lines to write wake it.
            if (perGame) {
                // The totals are copied because the worker fills lines again for its next chunk;
                // the bytes are its own and can be moved.
                ready.emplace(chunk, text ? Lines{{}, std::move(bytes)} : Lines{lines, {}});
                changed.notify_all();
            }
        }
        std::lock_guard lock(mutex);
        part[size_t(t)] = std::move(stats);
        // Under the same lock as the stored part and after the worker's last lines, so 0 means
        // that everything has been handed over.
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
        // Needs no condition: what follows looks at all the shared state anew, so waking early or
        // by timeout does no harm.
        changed.wait_for(lock, std::chrono::milliseconds(100));
        // Only the chunk next in order goes out. A later one that finished first stays in the map,
        // whose first key is the lowest chunk.
        while (!ready.empty() && ready.begin()->first == written) {
            auto node = ready.extract(ready.begin());
            // The callbacks run without the lock, so slow output does not stop workers from taking
            // or handing in chunks. The node is already out of the map, and only this thread
            // changes written.
            lock.unlock();
            if (text)
                watch.write(node.mapped().bytes);
            else
                watch.perGame(written * chunkGames, node.mapped().games);
            lock.lock();
            // Counted after the lines are out, as this is what lets waiting workers go on.
            written += 1;
            changed.notify_all();
        }
        const qint64 done = gamesDone;
        // The lock has been held since ready was last looked at, so when no worker is running no
        // line is left behind.
        const bool over = running == 0;
        lock.unlock();
        if (watch.progress && done != reported) {
            watch.progress(done);
            reported = done;
        }
        // Comes after the progress call, so the final number of games is reported too.
        if (over)
            break;
    }
    // The workers use this function's variables by reference, so they must end before it returns;
    // after this, part can be read without the lock.
    for (std::thread &t : pool)
        t.join();

    RunStatistics total(events);
    for (const RunStatistics &p : part)
        total.merge(p);
    return total;
}

QString seatName(int seat)
{
    return seat == 0 ? QCoreApplication::translate("SimulationStatistics", "あなた") : computerName(seat);
}

QString policyLabel(const HumanPolicy &p, const std::array<QString, kAssets> &names)
{
    switch (p.kind) {
    case HumanPolicy::Coach: return QCoreApplication::translate("SimulationStatistics", "助言どおり");
    case HumanPolicy::PlayOn: return QCoreApplication::translate("SimulationStatistics", "取引を続ける");
    case HumanPolicy::Yen: return QCoreApplication::translate("SimulationStatistics", "取引しない");
    case HumanPolicy::Hold:
        return QCoreApplication::translate("SimulationStatistics", "%1を買って持つ").arg(shownAssetName(names[p.asset]));
    case HumanPolicy::AllCash:
        return QCoreApplication::translate("SimulationStatistics", "%1に全部の資金").arg(shownAssetName(names[p.asset]));
    }
    // Reached only by a kind without a case above.
    return QString();
}

QString policySeatName(const HumanPolicy &p, const std::array<QString, kAssets> &names)
{
    return QCoreApplication::translate("SimulationStatistics", "あなた（%1）").arg(policyLabel(p, names));
}

QString policyText(const HumanPolicy &p, const std::array<QString, kAssets> &names)
{
    switch (p.kind) {
    case HumanPolicy::Coach:
        return QCoreApplication::translate("SimulationStatistics", "毎月の取引で助言のいちばんの候補をとる（候補ごとに%1の未来）")
            .arg(groupedDecimal(kCoachFutures));
    case HumanPolicy::PlayOn:
        return QCoreApplication::translate("SimulationStatistics",
                                           "毎月、次の盤のあとに平均でいちばん値上がりする資産に全部を移し、"
                                           "ＣＯＰのだれの2倍よりも多くなったら円で持つ");
    case HumanPolicy::Yen: return QCoreApplication::translate("SimulationStatistics", "取引しない");
    // Month 0 is the first trading, as the market window counts it.
    case HumanPolicy::Hold:
        return QCoreApplication::translate("SimulationStatistics", "0月に%1を買えるだけ買って持つ").arg(shownAssetName(names[p.asset]));
    case HumanPolicy::AllCash:
        return QCoreApplication::translate("SimulationStatistics", "0月に%1を全部の資金で買って持つ（実行を何回でも）")
            .arg(shownAssetName(names[p.asset]));
    }
    return QString();
}

// The names hold U+005C where the settlement window's font draws a yen sign; here it becomes the
// yen sign itself, for text shown in other fonts.
QString shownAssetName(const QString &name) { return QString(name).replace(u'\\', QChar(0x00A5)); }
