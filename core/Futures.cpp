/*
 * Plays the rest of a year many times for each candidate move and reduces the results to win
 * shares, worth ranks and paired errors. adviceRequest builds the candidates and the seed from a
 * position, playFutures shares chunks of futures out among threads, and figuresOf and then
 * pairWithBest read the results. Workers write to separate cells of the shared tables without a
 * lock, and a flag per chunk tells which cells count once the threads are joined. coachOrders
 * takes the same path on one thread and appends the best candidate's trades.
 */
#include "Futures.h"
#include "Interval.h"
#include "Settlement.h"
#include "SimulationStatistics.h"
#include "Year.h"
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
// What the clamp reads of a position: the human's cash and holding, this month's prices.
GameState humanSeen(const Position &p)
{
    // The rest stays at its defaults, so this state serves for the human's seat and this month's
    // prices alone.
    GameState seen;
    seen.month = p.month;
    for (int j = 0; j < kAssets; ++j) {
        seen.price[j][p.month] = p.price[j][p.month];
        seen.holding[0][j] = p.holding[0][j];
    }
    seen.playerMoney[0] = p.cash[0];
    return seen;
}
} // namespace

qint64 unitsOf(const Position &p, const Order &o) { return clampQuantity(humanSeen(p), o.asset, o.buy, o.quantity); }

std::vector<qint64> unitsOfEach(const Position &p, const Orders &orders)
{
    // executeTrade changes this copy, so money from a sale is there for the purchase that follows
    // it.
    GameState seen = humanSeen(p);
    std::vector<qint64> units;
    for (const Order &o : orders) {
        units.push_back(clampQuantity(seen, o.asset, o.buy, o.quantity));
        executeTrade(seen, o.asset, o.buy, units.back());
    }
    return units;
}

// Rounds up without adding to units first, so a huge quantity cannot overflow: kMostUnitsATrade
// units take 1 press, one unit more takes 2.
qint64 pressesFor(qint64 units) { return units <= 0 ? 0 : (units - 1) / kMostUnitsATrade + 1; }

Orders joinedPresses(const Orders &orders)
{
    // Joins neighbours only and keeps the order: buy 5, buy 3, sell 2 of one asset become buy 8,
    // sell 2.
    Orders joined;
    for (const Order &o : orders) {
        qint64 sum = 0;
        // Orders of a size no presses could make stay apart rather than wrap.
        if (!joined.empty() && joined.back().asset == o.asset && joined.back().buy == o.buy
            && !__builtin_add_overflow(joined.back().quantity, o.quantity, &sum))
            joined.back().quantity = sum;
        else
            joined.push_back(o);
    }
    return joined;
}

std::vector<Candidate> coachCandidates(const Position &p)
{
    // Doing nothing stands first, so bestCandidate, which keeps the first of equal ones, prefers
    // it to a trade that wins no more futures.
    std::vector<Candidate> c{{Candidate::Nothing, 0, {}}};
    if (p.phase != YearPhase::Trading)
        return c;
    // The trade window's panel is closed on an asset priced 0.
    auto trades = [&](int j) { return p.price[j][p.month] != 0; };
    // All the cash: at a price of 0 or below the cash limits nothing, and a press buys the slider's most.
    auto allTheCash = [&](int j, qint64 cash) {
        const qint64 price = p.price[j][p.month];
        return price > 0 ? cash / price : qint64(kMostUnitsATrade);
    };
    for (int j = 0; j < kAssets; ++j) {
        if (!trades(j))
            continue;
        const qint64 all = allTheCash(j, p.cash[0]);
        if (all > 0) {
            c.push_back({Candidate::BuyAll, j, {{j, true, all}}});
            // Halves round down, 7 units giving 3; a single unit would give an order for 0.
            if (all > 1)
                c.push_back({Candidate::BuyHalf, j, {{j, true, all / 2}}});
        }
        const qint64 held = p.holding[0][j];
        if (held > 0) {
            if (held > 1)
                c.push_back({Candidate::SellHalf, j, {{j, false, held / 2}}});
            c.push_back({Candidate::SellAll, j, {{j, false, held}}});
        }
    }
    for (int from = 0; from < kAssets; ++from) {
        const qint64 held = p.holding[0][from];
        if (held <= 0 || !trades(from))
            continue;
        // The purchase is sized on the cash after the sale: 500 in cash and 10 units at 150 make
        // 2000, which buys 4 units at 500. The sale must therefore stay first in the trades.
        const qint64 cash = p.cash[0] + held * p.price[from][p.month];
        for (int to = 0; to < kAssets; ++to) {
            if (to == from || !trades(to))
                continue;
            const qint64 all = allTheCash(to, cash);
            if (all > 0)
                c.push_back({Candidate::Switch, to, {{from, false, held}, {to, true, all}}, from});
        }
    }
    // The rollout's own move, in the units it trades: the coach is then never
    // weaker in a month than the player it assumes afterwards.
    Year seen(Year::Record::Skip);
    seen.playFrom(p);
    Orders asked;
    playOnOrders(Sight(seen), asked);
    const std::vector<qint64> units = unitsOfEach(p, asked);
    Orders mine;
    for (std::size_t k = 0; k < asked.size(); ++k)
        if (units[k] > 0)
            mine.push_back({asked[k].asset, asked[k].buy, units[k]});
    // Joined before the comparison, or two presses would look different from the one BuyAll order
    // for the same units and the move would be played twice. An empty list equals doing nothing
    // and adds no candidate.
    mine = joinedPresses(mine);
    if (std::none_of(c.begin(), c.end(), [&](const Candidate &x) { return x.trades == mine; }))
        c.push_back({Candidate::PlayOn, mine.empty() ? 0 : mine.back().asset, mine});
    return c;
}

namespace {

// The candidate's trades in its month, the rollout's in every other.
struct CandidatePlay {
    // playFutures passes -1 outside trading, which matches no month, so the rollout then plays
    // them all.
    int month;
    const Orders &now;
    const HumanPolicy &later;
    void orders(const Sight &sight, Orders &out) const
    {
        if (sight.month() == month)
            out.insert(out.end(), now.begin(), now.end());
        else
            later.orders(sight, out);
    }
};

// Futures are played in chunks of this many, each with every candidate.
constexpr qint64 kChunk = 64;

// One row of futures per candidate, the row's length being the futures asked. Bytes matter in won:
// elements of a std::vector<bool> share storage, and threads writing neighbours would race.
struct Outcomes {
    std::vector<qint64> worth; // [candidate][future]
    std::vector<std::uint8_t> won;
};

// A cancelled run can leave gaps between finished chunks, so the figures divide by the futures
// found, not by upTo.
FutureFigures figuresOf(const Outcomes &o, std::size_t candidate, qint64 asked, const std::vector<std::uint8_t> &chunkDone, qint64 upTo)
{
    std::vector<qint64> worth;
    worth.reserve(std::size_t(upTo));
    qint64 wins = 0;
    // Many 64-bit worths can add up to more than 64 bits hold.
    __int128 sum = 0;
    const std::size_t base = candidate * std::size_t(asked);
    for (qint64 k = 0; k < upTo; ++k) {
        if (!chunkDone[std::size_t(k / kChunk)])
            continue;
        const qint64 w = o.worth[base + std::size_t(k)];
        worth.push_back(w);
        sum += w;
        wins += o.won[base + std::size_t(k)];
    }
    FutureFigures f;
    f.futures = qint64(worth.size());
    if (f.futures == 0)
        return f;
    const double n = double(f.futures);
    f.wins = wins;
    f.winShare = double(wins) / n;
    // For example, 5000 wins in 10000 futures give sqrt(0.25 / 10000) = 0.005.
    f.standardError = std::sqrt(f.winShare * (1 - f.winShare) / n);
    f.meanWorth = double(sum) / n;
    auto at = [&](double p) {
        // With 64 futures, 5 % gives 3.2, so rank 4 and index 3. nth_element reorders worth, which
        // does no harm, as the ranks do not depend on the order it starts in.
        const auto rank = std::max<qint64>(1, qint64(std::ceil(p * n)));
        auto nth = worth.begin() + (rank - 1);
        std::nth_element(worth.begin(), nth, worth.end());
        return *nth;
    };
    f.worth5 = at(0.05);
    f.worth50 = at(0.5);
    f.worth95 = at(0.95);
    return f;
}

// Each candidate's difference from the best, future by future.
void pairWithBest(const Outcomes &o, std::vector<FutureFigures> &f, qint64 asked, const std::vector<std::uint8_t> &chunkDone, qint64 upTo)
{
    // Needs the wins that figuresOf filled in, and at least one candidate.
    const std::size_t best = bestCandidate(f);
    const std::size_t bestBase = best * std::size_t(asked);
    for (std::size_t c = 0; c < f.size(); ++c) {
        const std::size_t base = c * std::size_t(asked);
        qint64 n = 0, sum = 0, squares = 0;
        for (qint64 k = 0; k < upTo; ++k) {
            if (!chunkDone[std::size_t(k / kChunk)])
                continue;
            // 1 where the best alone wins, -1 where this candidate alone wins, 0 where they agree,
            // so futures they share add no noise.
            const int d = int(o.won[bestBase + std::size_t(k)]) - int(o.won[base + std::size_t(k)]);
            ++n;
            sum += d;
            squares += d * d;
        }
        if (n == 0)
            continue;
        const double mean = double(sum) / double(n);
        // With 100 futures, 20 of them 1 and 10 of them -1, the mean is 0.1, the variance 0.3 -
        // 0.01 = 0.29 and the error about 0.054. The max stops rounding from putting a negative
        // number under the root.
        f[c].errorAgainstBest = std::sqrt(std::max(0.0, double(squares) / double(n) - mean * mean) / double(n));
    }
}

} // namespace

std::vector<FutureFigures> playFutures(const FuturesRequest &r, const FuturesWatch &watch)
{
    const std::size_t candidates = r.candidates.size();
    // Before a game there is no year to play on.
    const YearPhase phase = r.position.phase;
    const bool playable = phase == YearPhase::Trading || phase == YearPhase::Walk || phase == YearPhase::Settled;
    // With 0 asked no chunk is played, and the candidates still get figures, all zero.
    const qint64 asked = playable ? std::max<qint64>(0, r.futures) : 0;
    Outcomes o;
    o.worth.assign(candidates * std::size_t(asked), 0);
    o.won.assign(candidates * std::size_t(asked), 0);
    const qint64 chunks = (asked + kChunk - 1) / kChunk;
    std::vector<std::uint8_t> chunkDone(std::size_t(chunks), 0);
    // The inner max keeps the clamp's upper bound at 1 or more when there are no chunks.
    const int threads = int(std::clamp<qint64>(r.threads > 0 ? r.threads : qint64(defaultThreads()), 1,
                                               std::max<qint64>(1, chunks)));
    const int month = r.position.phase == YearPhase::Trading ? r.position.month : -1;
    auto cancelled = [&] { return watch.cancel && watch.cancel->load(std::memory_order_relaxed); };

    // One round plays chunks first to last - 1 on every thread; the caller's
    // thread waits and reports the progress.
    qint64 done = 0;
    auto round = [&](qint64 firstChunk, qint64 lastChunk) {
        std::atomic<qint64> next = firstChunk;
        std::atomic<qint64> finished = 0;
        std::mutex m;
        std::condition_variable changed;
        auto work = [&] {
            Year y(Year::Record::Skip);
            bool tableTaken = false;
            for (;;) {
                const qint64 chunk = next.fetch_add(1);
                // Cancelling is looked at between chunks, so a chunk once begun is finished for
                // all candidates.
                if (chunk >= lastChunk || cancelled())
                    break;
                const qint64 from = chunk * kChunk;
                const qint64 to = std::min(asked, from + kChunk);
                for (std::size_t c = 0; c < candidates; ++c) {
                    const CandidatePlay play{month, r.candidates[c].trades, r.rollout};
                    for (qint64 k = from; k < to; ++k) {
                        // Seeding by the future's number before playFrom keeps the result
                        // independent of the thread and of what this Year played before.
                        y.seed(r.seed + std::uint64_t(k));
                        y.playFrom(r.position, tableTaken ? Year::Table::Keep : Year::Table::Take);
                        tableTaken = true;
                        y.playToEnd(play);
                        const YearTotals t = yearTotals(y.state());
                        const std::size_t at = c * std::size_t(asked) + std::size_t(k);
                        o.worth[at] = t.total[0];
                        o.won[at] = t.winner == 0;
                    }
                }
                // Set after the last candidate's plays, so the figures compare candidates on the
                // same futures.
                chunkDone[std::size_t(chunk)] = 1;
                {
                    // Counting under the mutex keeps the waiting thread from missing a wake-up
                    // between its test and its wait.
                    std::lock_guard lock(m);
                    finished.fetch_add(to - from);
                }
                changed.notify_one();
            }
        };
        // One thread is the caller's own: the coach plays so inside the lab's workers.
        if (threads == 1) {
            work();
            done += finished.load();
            if (watch.progress)
                watch.progress(done, asked);
            return;
        }
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back(work);
        const qint64 inRound = std::min(asked, lastChunk * kChunk) - firstChunk * kChunk;
        {
            std::unique_lock lock(m);
            qint64 told = -1;
            while (finished.load() < inRound && !cancelled()) {
                // Setting the cancel flag wakes nobody, so the timeout is what lets this loop
                // notice it.
                changed.wait_for(lock, std::chrono::milliseconds(20));
                if (watch.progress && finished.load() != told) {
                    told = finished.load();
                    // Unlocked during the callback, so a slow one does not hold up workers that
                    // finish a chunk.
                    lock.unlock();
                    watch.progress(done + told, asked);
                    lock.lock();
                }
            }
        }
        // The tables and chunk flags may be read without a lock only after these joins.
        for (std::thread &t : pool)
            t.join();
        done += finished.load();
    };
    auto figures = [&](qint64 upTo) {
        std::vector<FutureFigures> f;
        for (std::size_t c = 0; c < candidates; ++c)
            f.push_back(figuresOf(o, c, asked, chunkDone, upTo));
        if (!f.empty())
            pairWithBest(o, f, asked, chunkDone, upTo);
        return f;
    };

    // The first estimate on whole chunks, so that it is the same on any number of threads.
    const qint64 firstChunks = r.firstEstimate > 0 ? std::min(chunks, (r.firstEstimate + kChunk - 1) / kChunk) : 0;
    // A first estimate of 1000 takes (1000 + 63) / 64 = 16 chunks, so 1024 futures. If it would
    // cover all the chunks, this round is skipped and the next plays everything.
    if (firstChunks > 0 && firstChunks < chunks) {
        round(0, firstChunks);
        if (watch.estimate && !cancelled())
            watch.estimate(figures(std::min(asked, firstChunks * kChunk)), false);
    }
    if (!cancelled())
        round(firstChunks < chunks ? firstChunks : 0, chunks);
    // After a cancel too, figures of the finished chunks are reported as final.
    std::vector<FutureFigures> final = figures(asked);
    if (watch.estimate)
        watch.estimate(final, true);
    return final;
}

std::uint64_t adviceSeed(const Position &p)
{
    // FNV-1a over what the position shows.
    std::uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&](qint64 v) {
        for (int b = 0; b < 8; ++b) {
            h ^= std::uint64_t(v >> (8 * b)) & 0xFF;
            h *= 0x100000001b3ull;
        }
    };
    // The fields and their order decide the seed: changing either gives a position other futures,
    // and close choices may turn out differently.
    mix(p.month);
    mix(p.square);
    mix(p.startCash);
    for (int i = 0; i < kPlayers; ++i) {
        mix(p.cash[i]);
        for (int j = 0; j < kAssets; ++j)
            mix(p.holding[i][j]);
        mix(p.temperamentBand[size_t(i)]);
    }
    for (int j = 0; j < kAssets; ++j)
        for (int m = 0; m <= p.month && m < kMonths; ++m)
            mix(p.price[j][m]);
    return h;
}

FuturesRequest adviceRequest(const Position &p, const AdvicePreset &preset, const HumanPolicy &rollout)
{
    // threads stays 0 here; a caller already on a worker thread sets it afterwards, as coachOrders
    // does.
    FuturesRequest r;
    r.position = p;
    r.candidates = coachCandidates(p);
    r.rollout = rollout;
    r.seed = adviceSeed(p);
    r.futures = preset.futures;
    r.firstEstimate = preset.firstEstimate;
    return r;
}

std::size_t bestCandidate(const std::vector<FutureFigures> &f)
{
    // An empty list also gives 0, so callers must not index with it unchecked.
    std::size_t best = 0;
    for (std::size_t k = 1; k < f.size(); ++k)
        if (f[k].wins > f[best].wins)
            best = k;
    return best;
}

bool surelyBelowBest(const std::vector<FutureFigures> &f, std::size_t c)
{
    // A gap of 0.02 with an error of 0.004 is 5 errors wide, and that 5 is measured against
    // kInterval95.
    const std::size_t best = bestCandidate(f);
    // A difference of no futures at all is never sure, whatever its error.
    const double gap = f[best].winShare - f[c].winShare;
    return c != best && gap > 0 && gap > kInterval95 * f[c].errorAgainstBest;
}

bool bestIsSure(const std::vector<FutureFigures> &f)
{
    for (std::size_t c = 0; c < f.size(); ++c)
        if (c != bestCandidate(f) && !surelyBelowBest(f, c))
            return false;
    // A lone candidate has no other to be better than, so it is not sure.
    return f.size() > 1;
}

void coachOrders(const Sight &sight, Orders &out)
{
    FuturesRequest r = adviceRequest(sight.position(), kCoachPlayerAdvice);
    if (r.candidates.size() < 2)
        return;
    r.threads = 1;
    const std::vector<FutureFigures> f = playFutures(r);
    // Refers into r, which must outlive the insertion; when doing nothing wins, nothing is
    // appended.
    const Orders &best = r.candidates[bestCandidate(f)].trades;
    out.insert(out.end(), best.begin(), best.end());
}
