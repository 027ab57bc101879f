/*
 * Measures how much single squares and assets of an event table matter by playing the same
 * numbered years on the table and on changed copies of it, then comparing the two year by year.
 * playYears feeds the years of each run to a Paired, whose comparison gives seat differences with
 * their error. weighTable does this for each change under several ways of playing the human's
 * seat, sets a noise limit that fits the number of comparisons, and sorts the results. The text
 * functions further down read the finished report and rely on that sorting. compareTables and
 * policyWinShares are smaller runs that stand on their own.
 */
#include "TableDoctor.h"
#include "Text.h"
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

using PlayedYear = SimulationWatch::GameTotals;

// Plays options.games years of a table through the lab, handing each one to
// each in the order of the years. Progress is told as done of total, the
// years of earlier tables in offset. False when stopped before the end.
bool playYears(const EventTable &table, const SimulationOptions &options, const DoctorWatch &watch, qint64 offset,
               qint64 total, const std::function<void(qint64 year, const PlayedYear &y)> &each)
{
    SimulationWatch w;
    w.cancel = watch.cancel;
    // The end of the last chunk handed over. As chunks come in game order, it equals the number of
    // years delivered without a gap.
    qint64 handed = 0;
    w.perGame = [&](qint64 first, const std::vector<PlayedYear> &years) {
        for (std::size_t k = 0; k < years.size(); ++k)
            each(first + qint64(k), years[k]);
        handed = first + qint64(years.size());
    };
    if (watch.progress)
        w.progress = [&](qint64 done) { watch.progress(offset + done, total); };
    // Blocks until the run ends and makes its calls on this thread, so the callbacks may hold
    // references to locals and need no lock. The returned statistics are not needed here.
    runSimulation(table, options, w);
    // Judged by the years delivered, not by the cancel flag: a stop set after the last chunk still
    // counts as a full run, and a run of 0 games is complete with no call at all.
    return handed == std::max<qint64>(0, options.games);
}

// The sums of one seat's paired years.
struct PairedSums {
    qint64 winsBefore = 0;
    qint64 winsAfter = 0;
    // A win changes by -1, 0 or 1, so this counts the years in which the seat gained or lost the
    // win.
    qint64 changedSquares = 0; // the sum of (win after - win before)^2
    double worthBefore = 0;
    double worthChange = 0;
    double worthChangeSquares = 0;
};

struct Paired {
    qint64 years = 0;
    std::array<PairedSums, kPlayers> seat{};

    // Both years must carry the same game number. They then start from the same random seed, and
    // the luck they share drops out of the difference, which narrows the interval.
    void add(const PlayedYear &before, const PlayedYear &after)
    {
        years += 1;
        for (int i = 0; i < kPlayers; ++i) {
            PairedSums &s = seat[size_t(i)];
            const int b = before.winner == i;
            const int a = after.winner == i;
            s.winsBefore += b;
            s.winsAfter += a;
            s.changedSquares += (a - b) * (a - b);
            // Subtracted as integers first, so that large totals do not lose their small
            // difference to rounding.
            const double change = double(after.total[size_t(i)] - before.total[size_t(i)]);
            s.worthBefore += double(before.total[size_t(i)]);
            s.worthChange += change;
            s.worthChangeSquares += change * change;
        }
    }

    TableComparison comparison() const
    {
        TableComparison c;
        c.years = years;
        // Without years there is nothing to divide by; the default comparison goes back with years
        // at 0.
        if (years == 0)
            return c;
        const double n = double(years);
        // The variance of a mean of n paired differences, from their sums.
        auto errorOfMean = [n](double sum, double squares) {
            // One pair has no spread to estimate, and n - 1 would be a division by zero.
            if (n < 2)
                return 0.0;
            const double mean = sum / n;
            // Rounding can push the difference of the two sums slightly below 0, which the square
            // root must not see.
            return std::sqrt(std::max(0.0, (squares - n * mean * mean) / (n - 1)) / n);
        };
        for (int i = 0; i < kPlayers; ++i) {
            const PairedSums &s = seat[size_t(i)];
            SeatDifference &d = c.seat[size_t(i)];
            d.before = double(s.winsBefore) / n;
            d.after = double(s.winsAfter) / n;
            d.difference = d.after - d.before;
            // With 1000 years, 250 wins before, 270 after and 40 years changed, the variance is
            // (40 - 1000 x 0.02^2) / 999, about 0.0396. The error of the mean is then about 0.0063
            // and the half width about 0.012. The unpaired formula below gives about 0.038 for the
            // same shares.
            d.halfWidth = doctor::kInterval95 * errorOfMean(double(s.winsAfter - s.winsBefore), double(s.changedSquares));
            d.unpairedHalfWidth
                = doctor::kInterval95 * std::sqrt((d.before * (1 - d.before) + d.after * (1 - d.after)) / n);
            d.meanWorthBefore = s.worthBefore / n;
            d.meanWorthChange = s.worthChange / n;
            d.worthHalfWidth = doctor::kInterval95 * errorOfMean(s.worthChange, s.worthChangeSquares);
        }
        return c;
    }
};

SimulationOptions bounded(SimulationOptions options)
{
    // The count later sizes vectors through size_t, where a negative number would turn into a huge
    // one. The upper bound limits the memory for the years kept.
    options.games = std::clamp<qint64>(options.games, 0, doctor::kMostYears);
    return options;
}

} // namespace

double TableComparison::largestChange() const
{
    double most = 0;
    for (const SeatDifference &d : seat)
        most = std::max(most, std::abs(d.difference));
    return most;
}

double TableComparison::widestHalfWidth() const
{
    double most = 0;
    for (const SeatDifference &d : seat)
        most = std::max(most, d.halfWidth);
    return most;
}

// Only the price columns are overwritten; the square keeps its description, and the caller's table
// is not touched.
EventTable withoutSquare(const EventTable &table, int square)
{
    EventTable t = table;
    for (int j = 0; j < kAssets; ++j)
        t[size_t(square)][size_t(j)] = noChangeMark();
    return t;
}

EventTable withAssetFixed(const EventTable &table, int asset)
{
    // Event 0 is the opening price; no square then moves it.
    EventTable t = table;
    for (int square = 1; square <= kSquares; ++square)
        t[size_t(square)][size_t(asset)] = noChangeMark();
    return t;
}

TableComparison compareTables(const EventTable &before, const EventTable &after, const SimulationOptions &options,
                              const DoctorWatch &watch)
{
    const SimulationOptions o = bounded(options);
    // The whole first run is kept, because its years are needed again one by one when the second
    // run delivers theirs.
    std::vector<PlayedYear> first(size_t(o.games));
    const qint64 total = 2 * o.games;
    if (!playYears(before, o, watch, 0, total, [&](qint64 g, const PlayedYear &y) { first[size_t(g)] = y; }))
        return {};
    Paired p;
    // A stop during this run leaves a comparison of the pairs so far, with years below the number
    // asked for. A stop during the first run gives an empty comparison instead.
    playYears(after, o, watch, o.games, total, [&](qint64 g, const PlayedYear &y) { p.add(first[size_t(g)], y); });
    return p.comparison();
}

namespace {

// The run's own way of playing the human's seat, then the simple ways the
// doctor shows beside it; the coach's own playing is too slow to weigh.
std::vector<HumanPolicy> weighedPolicies(const HumanPolicy &own)
{
    // The order matters: weighTable takes its win shares and each change's main comparison from
    // the first entry. That is the run's own policy, unless it is the coach. The asset counts as a
    // difference only between two Hold policies, so no policy is played twice.
    std::vector<HumanPolicy> out;
    auto add = [&](const HumanPolicy &p) {
        for (const HumanPolicy &q : out)
            if (q.kind == p.kind && (p.kind != HumanPolicy::Hold || q.asset == p.asset))
                return;
        out.push_back(p);
    };
    if (own.kind != HumanPolicy::Coach)
        add(own);
    add(HumanPolicy{});
    for (int j = 0; j < kAssets; ++j)
        add(HumanPolicy{HumanPolicy::Hold, j});
    return out;
}

// The z of a two-sided interval that m comparisons together leave one time
// in twenty (Bonferroni), against the 1.96 of one alone.
double noiseWidening(qint64 comparisons)
{
    // The chance of 5 % is split over the comparisons, and the bisection finds the z whose
    // two-sided normal tail, erfc(z / sqrt 2), is that small. Ten comparisons give a tail of
    // 0.005, z near 2.81 and a widening near 1.43.
    const double tail = 0.05 / double(std::max<qint64>(1, comparisons));
    double low = 0;
    double high = 12;
    for (int k = 0; k < 80; ++k) {
        const double z = (low + high) / 2;
        (std::erfc(z / std::sqrt(2.0)) > tail ? low : high) = z;
    }
    // The lower limit of 1 keeps rounding in the bisection from making a single comparison
    // narrower than the plain interval.
    return std::max(1.0, high / doctor::kInterval95);
}

// Half the interval a change must leave to be beyond the noise. A share of
// few years may show no spread at all: never narrower than three years'
// worth, as a share seen 0 times in n is known to within 3 / n.
double noiseHalfWidth(const SeatDifference &d, qint64 years, double widening)
{
    // At 1000 years the floor is 0.003 before widening. Without years it is 1, which no difference
    // of two shares can exceed.
    return widening * std::max(d.halfWidth, years > 0 ? 3.0 / double(years) : 1.0);
}

void findStrongest(TableWeight &w, qint64 years, double widening)
{
    StrongestChange best;
    bool found = false;
    for (std::size_t p = 0; p < w.byPolicy.size(); ++p)
        for (int i = 0; i < kPlayers; ++i) {
            const SeatDifference &d = w.byPolicy[p].seat[size_t(i)];
            const bool beyond = !w.unchanged && std::abs(d.difference) > noiseHalfWidth(d, years, widening);
            // A change beyond the noise beats one within it, even a larger one; size decides only
            // between equals. On a tie the earlier policy and seat stay, and found lets the first
            // entry in even when its difference is 0.
            const bool better = !found || (beyond && !best.beyondNoise)
                || (beyond == best.beyondNoise && std::abs(d.difference) > std::abs(best.change.difference));
            if (better) {
                best = StrongestChange{int(p), i, d, beyond};
                found = true;
            }
        }
    w.strongest = best;
}

QString signedPoints(double share)
{
    // Rounded before the sign is chosen, so 0.0004 shows as "0.0" and not as "+0.0", while 0.0123
    // shows as "+1.2".
    const QString t = QString::number(std::abs(100 * share), 'f', 1);
    if (t == QLatin1String("0.0"))
        return t;
    return (share > 0 ? QStringLiteral("+") : QStringLiteral("-")) + t;
}

} // namespace

DoctorReport weighTable(const EventTable &table, const SimulationOptions &options, const DoctorWatch &watch)
{
    const SimulationOptions o = bounded(options);
    DoctorReport r;
    r.years = o.games;
    r.policies = weighedPolicies(o.policy);

    struct Change {
        TableWeight::Kind kind;
        int index;
        EventTable table;
    };
    std::vector<Change> changes;
    for (int square = 1; square <= kSquares; ++square)
        changes.push_back({TableWeight::Square, square, withoutSquare(table, square)});
    for (int j = 0; j < kAssets; ++j)
        changes.push_back({TableWeight::Asset, j, withAssetFixed(table, j)});
    // A change that reads as the table it came from plays its years again
    // for nothing: they are the same years.
    const Events events = readEvents(table);
    // Compares what the game reads, not the texts. Where both tables keep last month's price the
    // stored value is ignored, as it plays no part.
    auto same = [&](const EventTable &t) {
        const Events e = readEvents(t);
        for (int i = 0; i < kEvents; ++i)
            for (int j = 0; j < kAssets; ++j)
                if (e.event[size_t(i)].price[size_t(j)].keep != events.event[size_t(i)].price[size_t(j)].keep
                    || (!e.event[size_t(i)].price[size_t(j)].keep
                        && e.event[size_t(i)].price[size_t(j)].value != events.event[size_t(i)].price[size_t(j)].value))
                    return false;
        return true;
    };
    std::vector<TableWeight> weights;
    // Starts at 1 for the table as it is, which each policy plays as well. With 10 changes of
    // which 2 are unchanged, 9 tables are played; at 1000 games and 4 policies the progress runs
    // to 36000.
    qint64 tables = 1;
    for (const Change &c : changes) {
        weights.push_back(TableWeight{c.kind, c.index, same(c.table), {}, {}, {}});
        tables += weights.back().unchanged ? 0 : 1;
    }
    const qint64 perPolicy = tables * o.games;
    const qint64 total = perPolicy * qint64(r.policies.size());

    // One way of playing at a time: only its years of the table as it is are kept.
    bool complete = true;
    for (std::size_t p = 0; p < r.policies.size() && complete; ++p) {
        SimulationOptions po = o;
        po.policy = r.policies[p];
        qint64 offset = qint64(p) * perPolicy;
        std::vector<PlayedYear> base(size_t(o.games));
        Paired itself;
        if (!playYears(table, po, watch, offset, total, [&](qint64 g, const PlayedYear &y) {
                base[size_t(g)] = y;
                // Pairing a year with itself gives the table's own shares and worth with all
                // differences at 0. It also serves as the ready result for changes that read the
                // same.
                itself.add(y, y);
            })) {
            complete = false;
            break;
        }
        offset += o.games;
        const TableComparison same0 = itself.comparison();
        if (p == 0)
            for (int i = 0; i < kPlayers; ++i) {
                r.winShare[size_t(i)] = same0.seat[size_t(i)].before;
                r.meanWorth[size_t(i)] = same0.seat[size_t(i)].meanWorthBefore;
            }
        for (std::size_t k = 0; k < changes.size(); ++k) {
            TableComparison c = same0;
            if (!weights[k].unchanged) {
                Paired q;
                // Once this is false the inner break and the outer loop's condition end the work,
                // and the results gathered so far are still reported.
                complete = playYears(changes[k].table, po, watch, offset, total,
                                     [&](qint64 g, const PlayedYear &y) { q.add(base[size_t(g)], y); });
                offset += o.games;
                if (!complete)
                    break;
                c = q.comparison();
            }
            // Added once per policy in the order of r.policies, so a position in byPolicy is also
            // the policy's index, which findStrongest stores.
            weights[k].byPolicy.push_back(c);
        }
    }
    r.complete = complete;

    qint64 comparisons = 0;
    // One comparison for each seat under each policy of each table that differs. The limit must be
    // known before findStrongest runs, as it decides what counts as beyond the noise.
    for (const TableWeight &w : weights)
        comparisons += w.unchanged ? 0 : kPlayers * qint64(r.policies.size());
    r.comparisons = comparisons;
    r.noiseWidening = noiseWidening(comparisons);
    for (TableWeight &w : weights) {
        // A run stopped under the first policy leaves changes that were never played; they are
        // left out of the report.
        if (w.byPolicy.empty())
            continue;
        w.change = w.byPolicy.front();
        findStrongest(w, r.years, r.noiseWidening);
        (w.kind == TableWeight::Square ? r.squares : r.assets).push_back(w);
    }
    auto order = [](const TableWeight &a, const TableWeight &b) {
        if (a.strongest.beyondNoise != b.strongest.beyondNoise)
            return a.strongest.beyondNoise;
        const double x = std::abs(a.strongest.change.difference);
        const double y = std::abs(b.strongest.change.difference);
        // The index settles equal sizes, so the list comes out the same each time.
        return x != y ? x > y : a.index < b.index;
    };
    std::stable_sort(r.squares.begin(), r.squares.end(), order);
    std::stable_sort(r.assets.begin(), r.assets.end(), order);
    return r;
}

// The same limit that findStrongest applies, for a caller that looks at some other seat or policy
// of the report.
bool beyondNoise(const DoctorReport &r, const SeatDifference &d)
{
    return std::abs(d.difference) > noiseHalfWidth(d, r.years, r.noiseWidening);
}

std::vector<const TableWeight *> decidingSquares(const DoctorReport &r, int most)
{
    // Relies on r.squares being sorted with the strongest first. The pointers lead into the
    // report, which must outlive them and not be changed meanwhile.
    std::vector<const TableWeight *> out;
    for (const TableWeight &w : r.squares)
        if (int(out.size()) < most && w.strongest.beyondNoise)
            out.push_back(&w);
    return out;
}

QString changedSeatName(const DoctorReport &r, const StrongestChange &c, const std::array<QString, kAssets> &names)
{
    // An index past the end of the list falls back to the default policy instead of reading
    // outside it.
    const HumanPolicy policy = c.policy < int(r.policies.size()) ? r.policies[size_t(c.policy)] : HumanPolicy{};
    return c.seat == 0 ? policySeatName(policy, names)
                       : QCoreApplication::translate("TableDoctor", "%1（あなたは%2）").arg(seatName(c.seat), policyLabel(policy, names));
}

QString strongestChangeText(const DoctorReport &r, const StrongestChange &c, const std::array<QString, kAssets> &names)
{
    // The ± figure is the plain half width of this one change. The test for noise uses the widened
    // one, so a change can exceed its printed ± and still count as noise.
    return QCoreApplication::translate("TableDoctor", "%1の優勝 %2 ±%3ポイント")
        .arg(changedSeatName(r, c, names), signedPoints(c.change.difference), QString::number(100 * c.change.halfWidth, 'f', 1));
}

QString decidingSquaresText(const DoctorReport &r, const std::array<QString, kAssets> &names)
{
    const std::vector<const TableWeight *> squares = decidingSquares(r);
    if (squares.empty())
        return QCoreApplication::translate("TableDoctor", "%1年では、ひとつだけで勝ち負けを変えるマスは見分けられません（どの変化も誤差のうちです）。年数を増やすと、小さな差も分かります。")
            .arg(groupedDecimal(r.years));
    QStringList named;
    for (const TableWeight *w : squares)
        named << QCoreApplication::translate("TableDoctor", "%1（%2）").arg(QString::number(w->index), strongestChangeText(r, w->strongest, names));
    // Counts over the whole report, not just the squares named above: with 5 beyond the noise and
    // 3 named, the text speaks of 2 more.
    qsizetype beyond = 0;
    for (const TableWeight &w : r.squares)
        beyond += w.strongest.beyondNoise ? 1 : 0;
    const QString rest = beyond > qsizetype(squares.size())
        ? QCoreApplication::translate("TableDoctor", "ほかに%1マス、誤差を超えて勝ち負けを変えます（一覧の上から）。").arg(beyond - qsizetype(squares.size()))
        : QCoreApplication::translate("TableDoctor", "ほかのマスの変化は、%1年では誤差のうちです。").arg(groupedDecimal(r.years));
    return QCoreApplication::translate("TableDoctor", "値段を「変化なし」にして勝ち負けをいちばん変えるマスは、%1です。")
               .arg(named.join(QCoreApplication::translate("TableDoctor", "、")))
        + rest;
}

QString squareSummary(const EventTable &table, int square, const std::array<QString, kAssets> &names)
{
    const auto &event = table[size_t(square)];
    QStringList prices;
    for (int j = 0; j < kAssets; ++j)
        if (event[size_t(j)] != noChangeMark())
            prices << QCoreApplication::translate("TableDoctor", "%1 %2").arg(shownAssetName(names[size_t(j)]), event[size_t(j)]);
    // Takes the first line that is not empty, as runs of line breaks are split as one and empty
    // parts dropped. A description without text gives an empty string, and then the prices stand
    // alone.
    const QString text = event[kDescriptionColumn].split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts).value(0).trimmed();
    const QString set = prices.isEmpty() ? QCoreApplication::translate("TableDoctor", "値段なし")
                                         : prices.join(QCoreApplication::translate("TableDoctor", "、"));
    return text.isEmpty() ? set : QCoreApplication::translate("TableDoctor", "%1（%2）").arg(text, set);
}

std::vector<PolicyShare> policyWinShares(const EventTable &table, const SimulationOptions &options, const DoctorWatch &watch)
{
    std::vector<PolicyShare> out;
    const SimulationOptions o = bounded(options);
    const qint64 total = (kAssets + 1) * o.games;
    for (int k = 0; k <= kAssets; ++k) {
        SimulationOptions p = o;
        // k = 0 is the default policy and k from 1 on holds asset k - 1, hence kAssets + 1 runs in
        // the total. They share one seed, so the policies meet the same numbered games.
        p.policy = k == 0 ? HumanPolicy{} : HumanPolicy{HumanPolicy::Hold, k - 1};
        SimulationWatch w;
        w.cancel = watch.cancel;
        if (watch.progress)
            w.progress = [&](qint64 done) { watch.progress(k * o.games + done, total); };
        const RunStatistics s = runSimulation(table, p, w);
        // A stopped run is dropped, not reported as a share of fewer years. The caller then gets
        // fewer than kAssets + 1 entries.
        if (s.games < o.games)
            break;
        const double share = s.games > 0 ? double(s.wins[0]) / double(s.games) : 0.0;
        // Seat 0 is the human's. With 250 wins in 1000 games the share is 0.25 and the half width
        // about 0.027; the lower limit of 1 avoids dividing by zero when no games were asked for.
        out.push_back({p.policy, share, doctor::kInterval95 * std::sqrt(share * (1 - share) / double(std::max<qint64>(1, s.games)))});
    }
    return out;
}
