#include "TableDoctor.h"
#include "Text.h"
#include <QCoreApplication>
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
    qint64 handed = 0;
    w.perGame = [&](qint64 first, const std::vector<PlayedYear> &years) {
        for (std::size_t k = 0; k < years.size(); ++k)
            each(first + qint64(k), years[k]);
        handed = first + qint64(years.size());
    };
    if (watch.progress)
        w.progress = [&](qint64 done) { watch.progress(offset + done, total); };
    runSimulation(table, options, w);
    return handed == std::max<qint64>(0, options.games);
}

// The sums of one seat's paired years.
struct PairedSums {
    qint64 winsBefore = 0;
    qint64 winsAfter = 0;
    qint64 changedSquares = 0; // the sum of (win after - win before)^2
    double worthBefore = 0;
    double worthChange = 0;
    double worthChangeSquares = 0;
};

struct Paired {
    qint64 years = 0;
    std::array<PairedSums, kPlayers> seat{};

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
        if (years == 0)
            return c;
        const double n = double(years);
        // The variance of a mean of n paired differences, from their sums.
        auto errorOfMean = [n](double sum, double squares) {
            if (n < 2)
                return 0.0;
            const double mean = sum / n;
            return std::sqrt(std::max(0.0, (squares - n * mean * mean) / (n - 1)) / n);
        };
        for (int i = 0; i < kPlayers; ++i) {
            const PairedSums &s = seat[size_t(i)];
            SeatDifference &d = c.seat[size_t(i)];
            d.before = double(s.winsBefore) / n;
            d.after = double(s.winsAfter) / n;
            d.difference = d.after - d.before;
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
    std::vector<PlayedYear> first(size_t(o.games));
    const qint64 total = 2 * o.games;
    if (!playYears(before, o, watch, 0, total, [&](qint64 g, const PlayedYear &y) { first[size_t(g)] = y; }))
        return {};
    Paired p;
    playYears(after, o, watch, o.games, total, [&](qint64 g, const PlayedYear &y) { p.add(first[size_t(g)], y); });
    return p.comparison();
}

DoctorReport weighTable(const EventTable &table, const SimulationOptions &options, const DoctorWatch &watch)
{
    const SimulationOptions o = bounded(options);
    DoctorReport r;
    r.years = o.games;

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
    std::vector<bool> unchanged;
    qint64 tables = 1;
    for (const Change &c : changes) {
        unchanged.push_back(same(c.table));
        tables += unchanged.back() ? 0 : 1;
    }
    const qint64 total = tables * o.games;

    std::vector<PlayedYear> base(size_t(o.games));
    Paired itself;
    if (!playYears(table, o, watch, 0, total, [&](qint64 g, const PlayedYear &y) {
            base[size_t(g)] = y;
            itself.add(y, y);
        }))
        return r;
    const TableComparison same0 = itself.comparison();
    for (int i = 0; i < kPlayers; ++i) {
        r.winShare[size_t(i)] = same0.seat[size_t(i)].before;
        r.meanWorth[size_t(i)] = same0.seat[size_t(i)].meanWorthBefore;
    }

    qint64 offset = o.games;
    bool complete = true;
    for (std::size_t k = 0; k < changes.size() && complete; ++k) {
        TableWeight w{changes[k].kind, changes[k].index, unchanged[k], same0};
        if (!unchanged[k]) {
            Paired p;
            complete = playYears(changes[k].table, o, watch, offset, total,
                                 [&](qint64 g, const PlayedYear &y) { p.add(base[size_t(g)], y); });
            offset += o.games;
            if (!complete)
                break;
            w.change = p.comparison();
        }
        (w.kind == TableWeight::Square ? r.squares : r.assets).push_back(w);
    }
    r.complete = complete;
    auto order = [](const TableWeight &a, const TableWeight &b) {
        const double x = a.change.largestChange();
        const double y = b.change.largestChange();
        return x != y ? x > y : a.index < b.index;
    };
    std::stable_sort(r.squares.begin(), r.squares.end(), order);
    std::stable_sort(r.assets.begin(), r.assets.end(), order);
    return r;
}

std::vector<const TableWeight *> decidingSquares(const DoctorReport &r, int most)
{
    // A square decides when some seat's share moves beyond its interval.
    std::vector<const TableWeight *> out;
    for (const TableWeight &w : r.squares) {
        if (int(out.size()) >= most)
            break;
        bool beyond = false;
        for (const SeatDifference &d : w.change.seat)
            beyond = beyond || std::abs(d.difference) > d.halfWidth;
        if (beyond && !w.unchanged)
            out.push_back(&w);
    }
    return out;
}

QString decidingSquaresText(const DoctorReport &r)
{
    const std::vector<const TableWeight *> squares = decidingSquares(r);
    if (squares.empty())
        return QCoreApplication::translate("TableDoctor", "ひとつだけで勝ち負けを変えるマスはありません（どの変化も区間のうちです）。");
    QStringList names;
    QStringList points;
    for (const TableWeight *w : squares) {
        names << QString::number(w->index);
        points << QString::number(100 * w->change.largestChange(), 'f', 1);
    }
    const QString comma = QCoreApplication::translate("TableDoctor", "、");
    return QCoreApplication::translate("TableDoctor", "勝ち負けをいちばん決めるマスは%1です（値段を「変化なし」にすると、優勝の割合が%2ポイント変わります）。")
        .arg(names.join(comma), points.join(comma));
}

std::vector<PolicyShare> policyWinShares(const EventTable &table, const SimulationOptions &options, const DoctorWatch &watch)
{
    std::vector<PolicyShare> out;
    const SimulationOptions o = bounded(options);
    const qint64 total = (kAssets + 1) * o.games;
    for (int k = 0; k <= kAssets; ++k) {
        SimulationOptions p = o;
        p.policy = k == 0 ? HumanPolicy{} : HumanPolicy{HumanPolicy::Hold, k - 1};
        SimulationWatch w;
        w.cancel = watch.cancel;
        if (watch.progress)
            w.progress = [&](qint64 done) { watch.progress(k * o.games + done, total); };
        const RunStatistics s = runSimulation(table, p, w);
        if (s.games < o.games)
            break;
        const double share = s.games > 0 ? double(s.wins[0]) / double(s.games) : 0.0;
        out.push_back({p.policy, share, doctor::kInterval95 * std::sqrt(share * (1 - share) / double(std::max<qint64>(1, s.games)))});
    }
    return out;
}
