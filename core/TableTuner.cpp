/*
 * Searches greedily for a few price edits that bring a table's win shares inside the targets, then
 * plays the results again on other years. Each round of tuneTable multiplies every editable price
 * by every step, screens the changed tables, replays the best few on the search's years and keeps
 * one edit if it lowers the distance. measureShares supplies the shares and distanceFromTargets
 * turns them into the one number the search minimises. The best result for each number of changed
 * squares is remembered, and the proposals are drawn from these, fewest squares first. Stopping
 * the search early still leads to the confirmation, which uses whatever rounds were completed.
 */
#include "TableTuner.h"
#include "Events.h"
#include "Interval.h"
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace {

// The steps a price is tried at, as shares of its price now: a step taken
// may be taken again from where it led.
constexpr std::array<double, 8> kSteps{0.125, 0.25, 0.5, 0.75, 1.33, 2.0, 4.0, 8.0};
// The candidates that screened best, played again on the search's years.
constexpr int kFinalists = 8;

// Half the length of the Wilson interval, which need not be centred on wins / n. With no years
// played it is 0, so no interval is asked of an empty run.
double halfWidthOf(qint64 wins, qint64 n)
{
    if (n <= 0)
        return 0;
    const Interval i = wilsonInterval(wins, n);
    return (i.high - i.low) / 2;
}

struct Cell {
    int square;
    int asset;
};

struct Candidate {
    Cell cell;
    int price;
    bool newSquare;
    double score = 0;
    std::size_t order = 0;
};

// Lower distance wins; on a tie, a square already changed beats a new one, which keeps the edit
// small. The order of generation settles the rest, and as it is unique within a round the sort has
// a single possible result.
bool better(const Candidate &a, const Candidate &b)
{
    if (a.score != b.score)
        return a.score < b.score;
    if (a.newSquare != b.newSquare)
        return !a.newSquare;
    return a.order < b.order;
}

// The map is keyed by square and then asset, so the edits come out in that order. The text before
// is taken from the original table, however many rounds moved the price.
std::vector<PriceEdit> editsOf(const EventTable &original, const std::map<std::pair<int, int>, int> &prices)
{
    std::vector<PriceEdit> out;
    for (const auto &[cell, price] : prices)
        out.push_back({cell.first, cell.second, original[size_t(cell.first)][size_t(cell.second)], QString::number(price)});
    return out;
}

// Two assets edited on one square count once, since the limit is on squares and not on prices.
int squaresOf(const std::map<std::pair<int, int>, int> &prices)
{
    std::set<int> squares;
    for (const auto &entry : prices)
        squares.insert(entry.first.first);
    return int(squares.size());
}

} // namespace

double TuneShares::computerSpread() const
{
    const auto [low, high] = std::minmax_element(computer.begin(), computer.end());
    return *high - *low;
}

// Sums how far each share overshoots its bound; a share inside adds 0 and cannot make up for
// another outside. With whole intervals, a computer spread of 0.07 whose widest half width is
// 0.01, against a band of 0.05, adds 0.03. A good share of 0.42 with half width 0.03 reaches down
// to 0.39 and adds 0.01 against a lowest of 0.40.
double distanceFromTargets(const TuneShares &s, const TuneTargets &t, bool wholeInterval)
{
    const double band = wholeInterval ? *std::max_element(s.computerHalfWidth.begin(), s.computerHalfWidth.end()) : 0;
    const double good = wholeInterval ? s.goodHalfWidth : 0;
    const double idle = wholeInterval ? s.idleHalfWidth : 0;
    return std::max(0.0, s.computerSpread() + band - t.computerBand) + std::max(0.0, t.goodLowest - (s.good - good))
        + std::max(0.0, s.good + good - t.goodHighest) + std::max(0.0, s.idle + idle - t.idleHighest);
}

// Judges the bare shares without their intervals, and a share exactly on a bound meets it. A table
// can therefore miss nothing here and still have a distance above 0 in the search.
std::vector<TuneTarget> missedTargets(const TuneShares &s, const TuneTargets &t)
{
    std::vector<TuneTarget> out;
    if (s.computerSpread() > t.computerBand)
        out.push_back(TuneTarget::ComputerBand);
    if (s.good < t.goodLowest || s.good > t.goodHighest)
        out.push_back(TuneTarget::GoodShare);
    if (s.idle > t.idleHighest)
        out.push_back(TuneTarget::IdleShare);
    return out;
}

// Plays the table twice on the same years, once with the good player in seat 0 and once with the
// default policy there. The first run gives only the good share; the second gives the idle share
// and all the computer players' shares.
TuneShares measureShares(const EventTable &table, const TuneTargets &t, qint64 years, std::uint64_t seed, int startUnits,
                         int threads, const std::atomic<bool> *cancel)
{
    SimulationOptions o;
    o.games = years;
    o.seed = seed;
    o.startUnits = startUnits;
    o.threads = threads;
    SimulationWatch w;
    w.cancel = cancel;
    TuneShares s;
    s.years = years;
    o.policy = t.good;
    const RunStatistics good = runSimulation(table, o, w);
    o.policy = HumanPolicy{};
    const RunStatistics idle = runSimulation(table, o, w);
    // Shares are divided by the games actually played, so a run without any leaves them all at 0.
    if (good.games <= 0 || idle.games <= 0)
        return s;
    s.good = double(good.wins[0]) / double(good.games);
    s.goodHalfWidth = halfWidthOf(good.wins[0], good.games);
    s.idle = double(idle.wins[0]) / double(idle.games);
    s.idleHalfWidth = halfWidthOf(idle.wins[0], idle.games);
    // Seat 0 is the human's, so seat i is stored at i - 1.
    for (int i = 1; i < kPlayers; ++i) {
        s.computer[size_t(i - 1)] = double(idle.wins[size_t(i)]) / double(idle.games);
        s.computerHalfWidth[size_t(i - 1)] = halfWidthOf(idle.wins[size_t(i)], idle.games);
    }
    return s;
}

// Works on a copy and writes the text as given. The square and asset are used as indices
// unchecked, so they must lie within the table.
EventTable withEdits(const EventTable &table, const std::vector<PriceEdit> &edits)
{
    EventTable t = table;
    for (const PriceEdit &e : edits)
        t[size_t(e.square)][size_t(e.asset)] = e.after;
    return t;
}

TuneResult tuneTable(const TuneRequest &request, const TuneWatch &watch)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    TuneResult r;
    const EventTable &original = request.table;
    TuneTargets searched = request.targets;
    searched.good = HumanPolicy{HumanPolicy::PlayOn};
    // Game g is played on seed + g, so the search uses up to the larger of its two year counts.
    // With 4096 and 2048 years the confirmation starts at seed + 4096, the first year not yet
    // played.
    const std::uint64_t freshSeed = request.seed + std::uint64_t(std::max(request.searchYears, request.screenYears));
    auto cancelled = [&] { return watch.cancel && watch.cancel->load(); };
    // Asked between evaluations, so a run under way is not cut short by the budget or the time.
    // Only a cancel and the clock leave a flag in the result; a spent budget shows in the
    // evaluations.
    auto stopped = [&] {
        if (cancelled()) {
            r.cancelled = true;
            return true;
        }
        if (r.evaluations >= request.mostEvaluations)
            return true;
        if (request.seconds > 0 && std::chrono::duration<double>(Clock::now() - start).count() >= request.seconds) {
            r.outOfTime = true;
            return true;
        }
        return false;
    };
    auto play = [&](const EventTable &t, qint64 years) {
        r.evaluations += 1;
        const TuneShares s = measureShares(t, searched, years, request.seed, request.startUnits, request.threads, watch.cancel);
        if (watch.progress)
            watch.progress(r.evaluations, request.mostEvaluations);
        return s;
    };

    // The cells an edit may touch: a price the author set on a square, never
    // a "no change" mark, nor the opening prices.
    const Events events = readEvents(original);
    std::vector<Cell> cells;
    for (int square = 1; square <= kSquares; ++square)
        for (int j = 0; j < kAssets; ++j)
            if (!events.event[size_t(square)].price[size_t(j)].keep && events.event[size_t(square)].price[size_t(j)].value > 0)
                cells.push_back({square, j});

    std::map<std::pair<int, int>, int> prices; // the edits so far
    EventTable current = original;
    TuneShares now = play(current, request.searchYears);
    double score = distanceFromTargets(now, searched, true);
    // The best found for each number of squares changed.
    std::map<int, std::pair<std::map<std::pair<int, int>, int>, TuneShares>> bestBySquares;

    // One price changes per round, and a round must lower the score to be kept, so the loop cannot
    // circle back to an earlier table.
    while (score > 0 && !stopped()) {
        const int used = squaresOf(prices);
        std::set<int> usedSquares;
        for (const auto &entry : prices)
            usedSquares.insert(entry.first.first);
        std::vector<Candidate> candidates;
        for (const Cell &c : cells) {
            const bool isNew = !usedSquares.count(c.square);
            // At the limit of squares, the prices on squares already changed may still move.
            if (isNew && used >= request.mostSquares)
                continue;
            const auto found = prices.find({c.square, c.asset});
            // Steps apply to the price as edited so far: 8200 at 0.75 gives 6150, and a later
            // round at 0.75 gives 4613.
            const int price = found != prices.end() ? found->second : events.event[size_t(c.square)].price[size_t(c.asset)].value;
            for (const double step : kSteps) {
                const double next = std::round(double(price) * step);
                // Drops prices below 1, beyond 32 bits, or equal to the present one. From a price
                // of 1 only the steps 2, 4 and 8 survive: 0.75 and 1.33 round back to 1, and 0.25
                // rounds to 0.
                if (next < 1 || next > double(std::numeric_limits<qint32>::max()) || int(next) == price)
                    continue;
                candidates.push_back({c, int(next), isNew, 0, candidates.size()});
            }
        }
        auto tableWith = [&](const Candidate &c) {
            EventTable t = current;
            t[size_t(c.cell.square)][size_t(c.cell.asset)] = QString::number(c.price);
            return t;
        };
        // Every candidate on the screen's years, the best few again on the search's.
        bool cut = false;
        for (Candidate &c : candidates) {
            if (stopped()) {
                cut = true;
                break;
            }
            c.score = distanceFromTargets(
                measureShares(tableWith(c), searched, request.screenYears, request.seed, request.startUnits, request.threads, watch.cancel),
                searched, true);
            r.evaluations += 1;
            if (watch.progress)
                watch.progress(r.evaluations, request.mostEvaluations);
        }
        // An unfinished round is dropped whole, as its best so far was not compared with every
        // candidate.
        if (cut)
            break;
        std::sort(candidates.begin(), candidates.end(), better);
        candidates.resize(std::min<std::size_t>(candidates.size(), kFinalists));
        Candidate best;
        TuneShares bestShares;
        bool found = false;
        for (Candidate &c : candidates) {
            if (stopped()) {
                cut = true;
                break;
            }
            const TuneShares s = play(tableWith(c), request.searchYears);
            // A run cut by a cancel measured part of its years: never taken.
            if (cancelled()) {
                cut = true;
                break;
            }
            // Replaces the screening score, so that finalists are compared with each other and
            // with the present score on the same years.
            c.score = distanceFromTargets(s, searched, true);
            if (!found || better(c, best)) {
                best = c;
                bestShares = s;
                found = true;
            }
        }
        if (cut || !found || best.score >= score)
            break;
        prices[{best.cell.square, best.cell.asset}] = best.price;
        // A price that has come back to the original is no edit, and its square stops counting
        // unless another of its prices is changed.
        if (best.price == events.event[size_t(best.cell.square)].price[size_t(best.cell.asset)].value)
            prices.erase({best.cell.square, best.cell.asset});
        current = tableWith(best);
        now = bestShares;
        score = best.score;
        const int squares = squaresOf(prices);
        auto it = bestBySquares.find(squares);
        if (it == bestBySquares.end() || distanceFromTargets(it->second.second, searched, true) > score)
            bestBySquares[squares] = {prices, now};
    }

    // The confirmation, on years the search never played.
    const std::atomic<bool> *cancel = watch.cancel;
    r.before = measureShares(original, request.targets, request.confirmYears, freshSeed, request.startUnits, request.threads, cancel);
    r.missedBefore = missedTargets(r.before, request.targets);
    double closest = std::numeric_limits<double>::infinity();
    // Goes from fewest squares to most and keeps an entry only if it comes closer than all before
    // it. Distances of 0.06, 0.08 and 0.01 for one, two and three squares give two proposals, the
    // first and the third.
    for (const auto &[squares, found] : bestBySquares) {
        const double d = distanceFromTargets(found.second, searched, true);
        if (d >= closest)
            continue;
        closest = d;
        TuneProposal p;
        p.edits = editsOf(original, found.first);
        p.squares = squares;
        p.searched = found.second;
        if (!cancelled())
            p.confirmed = measureShares(withEdits(original, p.edits), request.targets, request.confirmYears, freshSeed,
                                        request.startUnits, request.threads, cancel);
        p.missed = missedTargets(p.confirmed, request.targets);
        r.proposals.push_back(p);
        // Nothing can come closer than 0, so changing more squares would gain nothing.
        if (d == 0)
            break;
    }
    r.cancelled = r.cancelled || cancelled();
    // The last proposal is the closest one. Without proposals the table stays as it is, and so do
    // its misses.
    r.unreached = r.proposals.empty() ? r.missedBefore : r.proposals.back().missed;
    return r;
}

QString tuneTargetName(TuneTarget t)
{
    switch (t) {
    case TuneTarget::ComputerBand: return QStringLiteral("computerBand");
    case TuneTarget::GoodShare: return QStringLiteral("goodShare");
    case TuneTarget::IdleShare: return QStringLiteral("idleShare");
    }
    return {};
}

// Goes through translation, unlike tuneTargetName, whose words stay the same in every language.
QString tuneTargetText(TuneTarget t)
{
    switch (t) {
    case TuneTarget::ComputerBand: return QCoreApplication::translate("TableTuner", "コンピュータ3人の優勝の割合の幅");
    case TuneTarget::GoodShare: return QCoreApplication::translate("TableTuner", "取引を続ける人の優勝の割合");
    case TuneTarget::IdleShare: return QCoreApplication::translate("TableTuner", "取引しない人の優勝の割合");
    }
    return {};
}

QString tuneTargetsText(const std::vector<TuneTarget> &targets)
{
    QStringList names;
    for (TuneTarget t : targets)
        names << tuneTargetText(t);
    return names.join(QCoreApplication::translate("TableTuner", "、"));
}
