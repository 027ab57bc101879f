/*
 * Makes drills out of the months a review marks as mistakes or blunders, plays a year up to such a
 * month, schedules when each is asked again, and keeps the list in a JSON file. A drill is found
 * again by its year code and month. Both addDrills() and recordAnswer() hand a change to
 * changeDrills(), which reads the file afresh under a lock, applies the change and writes the
 * whole list back. Reading checks each drill and refuses the whole file at the first impossible
 * value, so a caller gets a full list or none.
 */
#include "Drill.h"
#include "FileAccess.h"
#include "Ranking.h"
#include "Year.h"
#include "YearSave.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The mark that tells the drills' file from any other JSON, and the version of its form.
const char kMark[] = "zelmora-drills";
// readDrills() takes this number only. Raising it makes existing files fail to read, and
// changeDrills() then sets them aside and starts from an empty list.
constexpr int kFormat = 1;
// As the game select takes a name.
constexpr int kMostNameLength = 8;
// Well inside what the reader takes (1 MiB), so that a drill added always fits.
constexpr qsizetype kMostFileBytes = 768 * 1024;

FileResult notDrills(const QString &why)
{
    return FileResult::failed(QCoreApplication::translate("Drill", "練習のファイルとして読めません（%1）。").arg(why));
}

qint64 countIn(const QJsonValue &v, qint64 most)
{
    if (!v.isDouble())
        return -1;
    // JSON numbers are doubles; toInteger() gives the -1 for one that is not whole, such as 2.5.
    // Callers therefore need only test for a negative result, whatever was wrong with the value.
    const qint64 n = v.toInteger(-1);
    return n >= 0 && n <= most ? n : -1;
}

QJsonArray tradesJson(const std::vector<TradeMade> &trades)
{
    QJsonArray a;
    // Readers go by position: buying 5 units of asset 2 in month 3 is [3,2,1,5].
    for (const TradeMade &t : trades)
        a.append(QJsonArray{t.month, t.asset, t.buy ? 1 : 0, t.units});
    return a;
}

// Trades in order, of months up to last (at least first), each of an asset and a unit at least.
bool readTrades(const QJsonValue &v, int first, int last, std::vector<TradeMade> &out)
{
    if (!v.isArray() || v.toArray().size() > kMostKeptTrades)
        return false;
    out.clear();
    for (const QJsonValue t : v.toArray()) {
        const QJsonArray a = t.toArray();
        // toArray() gives an empty array for any other kind of value, and the four fields are read
        // only once there are exactly four.
        const bool four = t.isArray() && a.size() == 4;
        const qint64 month = four ? countIn(a.at(0), kWalks - 1) : -1;
        const qint64 asset = four ? countIn(a.at(1), kAssets - 1) : -1;
        const qint64 buy = four ? countIn(a.at(2), 1) : -1;
        const qint64 units = four ? countIn(a.at(3), std::numeric_limits<qint64>::max()) : -1;
        // Two trades may share a month, but one of month 2 after one of month 3 is refused. A
        // field that failed is -1, which is below first too, as callers pass 0 or more. On false,
        // out may hold the trades read so far.
        if (month < first || month > last || asset < 0 || buy < 0 || units <= 0 || (!out.empty() && month < out.back().month))
            return false;
        out.push_back({int(month), int(asset), buy == 1, units});
    }
    return true;
}

QJsonObject drillJson(const Drill &d)
{
    return QJsonObject{
        {QStringLiteral("code"), codeText(d.code)},
        {QStringLiteral("name"), d.name},
        {QStringLiteral("month"), d.month},
        {QStringLiteral("trades"), tradesJson(d.trades)},
        {QStringLiteral("made"), tradesJson(d.made)},
        {QStringLiteral("cost"), d.cost},
        {QStringLiteral("table"), d.tablePath},
        {QStringLiteral("due"), d.due.toString(Qt::ISODate)},
        {QStringLiteral("well"), d.wellInARow},
    };
}

std::optional<Drill> drillOf(const QJsonValue &v)
{
    const QJsonObject o = v.toObject();
    Drill d;
    const CodeReading code = readCode(o.value(QStringLiteral("code")).toString());
    const qint64 month = countIn(o.value(QStringLiteral("month")), kWalks - 1);
    const QJsonValue name = o.value(QStringLiteral("name"));
    const QJsonValue cost = o.value(QStringLiteral("cost"));
    const QJsonValue table = o.value(QStringLiteral("table"));
    d.due = QDate::fromString(o.value(QStringLiteral("due")).toString(), Qt::ISODate);
    const qint64 well = countIn(o.value(QStringLiteral("well")), std::numeric_limits<int>::max());
    // Only the table's path may be absent, and it is then empty. A missing key elsewhere reads as
    // undefined and fails its check here or in readTrades().
    if (!v.isObject() || code.status != CodeReading::Ok || month < 0 || !name.isString() || name.toString().size() > kMostNameLength
        || !cost.isDouble() || !std::isfinite(cost.toDouble()) || !(table.isString() || table.isUndefined()) || !d.due.isValid()
        || well < 0)
        return std::nullopt;
    d.code = code.code;
    d.month = int(month);
    d.name = name.toString();
    d.cost = cost.toDouble();
    d.tablePath = table.toString();
    d.wellInARow = int(well);
    // For month 4, the earlier trades must lie in months 0 to 3 and those made in month 4. For
    // month 0 the last month allowed is -1, so only an empty list of earlier trades passes.
    if (!readTrades(o.value(QStringLiteral("trades")), 0, d.month - 1, d.trades)
        || !readTrades(o.value(QStringLiteral("made")), d.month, d.month, d.made))
        return std::nullopt;
    return d;
}

QByteArray fileBytes(const std::vector<Drill> &drills)
{
    QJsonArray list;
    for (const Drill &d : drills)
        list.append(drillJson(d));
    const QJsonObject o{{QStringLiteral("zelmora"), QLatin1String(kMark)}, {QStringLiteral("format"), kFormat}, {QStringLiteral("drills"), list}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

// Under the file's lock: the drills as the file holds them now, changed, and written whole.
template <class Change>
FileResult changeDrills(const QString &path, Change change)
{
    if (const QString link = linkNotFollowed(path); !link.isEmpty())
        return FileResult::failed(link);
    // Held until the function returns, so the read, the change and the write are one step to other
    // copies of the game that take this lock.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (const FileResult locked = lockSavesOf(lock, path); !locked.ok())
        return locked;
    // No other copy is saving now: what such a file holds is no save in progress.
    removeSaveLeftovers(path, kRankingLeftoverSeconds);
    std::vector<Drill> drills;
    // Read only now, under the lock, so that what another copy saved in the meantime is kept. A
    // missing file is not a failure here: the list stays empty and the file is made below.
    const FileResult read = readDrills(path, drills);
    if (read.status == FileResult::Failed) {
        if (kindOf(path) != FileKind::Regular)
            return read;
        // The save below replaces the file, so unreadable content must be copied first; if that
        // fails, nothing is overwritten.
        if (const FileResult kept = keepDamagedCopy(path); !kept.ok())
            return kept;
        drills.clear();
    }
    change(drills);
    QByteArray bytes = fileBytes(drills);
    // New drills are appended, so dropping from the front loses the oldest first. The size is
    // known only by writing the list out again after each one.
    while (bytes.size() > kMostFileBytes && !drills.empty()) {
        drills.erase(drills.begin());
        bytes = fileBytes(drills);
    }
    const FileResult saved = saveWholeFile(path, bytes);
    if (!saved.ok())
        return FileResult::failed(QCoreApplication::translate("Drill", "練習のファイルを保存できません。\n%1").arg(saved.error));
    return {};
}
} // namespace

bool sameDrill(const Drill &a, const Drill &b) { return a.code == b.code && a.month == b.month; }

std::vector<Drill> drillsOfYear(const ReviewOfYear &review, const YearCode &code, const QString &name,
                                const std::vector<TradeMade> &trades, const QString &tablePath, const QDate &reviewedOn)
{
    std::vector<Drill> drills;
    if (!review.complete)
        return drills;
    for (const MonthReview &m : review.months) {
        if (m.mark != ReviewMark::Mistake && m.mark != ReviewMark::Blunder)
            continue;
        Drill d;
        d.code = code;
        d.name = name;
        d.month = m.month;
        // For a drill of month 4, a trade of month 2 is replayed to reach the position, one of
        // month 4 is kept as the answer given then, and one of month 6 is left out.
        for (const TradeMade &t : trades) {
            if (t.month < m.month)
                d.trades.push_back(t);
            else if (t.month == m.month)
                d.made.push_back(t);
        }
        d.cost = pointsOf(m.lost(), review.futures);
        d.tablePath = tablePath;
        d.due = reviewedOn.addDays(1);
        drills.push_back(d);
    }
    return drills;
}

Orders madeOrders(const Drill &drill)
{
    Orders orders;
    for (const TradeMade &t : drill.made)
        orders.push_back({t.asset, t.buy, t.units});
    return orders;
}

bool playToDrill(const Drill &drill, const EventTable &table, Year &year)
{
    if (!codeFitsTable(drill.code, table) || !year.setTable(table))
        return false;
    // Only the trades before the month: its own are what the player chooses again.
    if (std::any_of(drill.trades.begin(), drill.trades.end(), [&](const TradeMade &t) { return t.month >= drill.month; }))
        return false;
    // The phase and month are checked after the replay, since the year must stand exactly where
    // the drilled decision was taken.
    return year.replay(drill.code, drill.name, drill.trades, drill.month, 0) && year.phase() == YearPhase::Trading
        && year.state().month == drill.month;
}

std::optional<Position> drillPosition(const Drill &drill, const EventTable &table)
{
    // The computer players' trades shown come from the record.
    Year year;
    if (!playToDrill(drill, table, year))
        return std::nullopt;
    return year.position();
}

bool answeredWell(qint64 lost, qint64 futures)
{
    // In whole futures, so that exactly 2 points is well.
    return futures > 0 && lost * 100 <= qint64(kDrillWellPoints) * futures;
}

int gapAfterWell(int wellInARow)
{
    // Counts 1 to 4 give 1, 3, 7 and 21 days. The clamp keeps the index in the array: 0 counts as
    // 1, and 9 as 4.
    return kDrillGaps[std::size_t(std::clamp(wellInARow, 1, int(kDrillGaps.size())) - 1)];
}

void scheduleAnswer(Drill &drill, bool well, const QDate &on)
{
    if (well) {
        // The count goes up before the gap is looked up, so a first good answer waits 1 day and a
        // second 3. The days run from the day of the answer, not from the old due date, so a late
        // answer still gets its full gap.
        drill.wellInARow = std::min(drill.wellInARow + 1, int(kDrillGaps.size()));
        drill.due = on.addDays(gapAfterWell(drill.wellInARow));
    } else {
        drill.wellInARow = 0;
        drill.due = on.addDays(1);
    }
}

std::vector<Drill> dueDrills(const std::vector<Drill> &drills, const QDate &today)
{
    std::vector<Drill> due;
    for (const Drill &d : drills)
        if (d.due <= today)
            due.push_back(d);
    return due;
}

std::optional<QDate> nextDue(const std::vector<Drill> &drills, const QDate &today)
{
    std::optional<QDate> next;
    // The list is not sorted by date, so all of it is searched. Drills due today or overdue are
    // left to dueDrills().
    for (const Drill &d : drills)
        if (d.due > today && (!next || d.due < *next))
            next = d.due;
    return next;
}

FileResult readDrills(const QString &path, std::vector<Drill> &drills)
{
    QByteArray bytes;
    if (const FileResult r = readWholeFile(path, bytes); !r.ok())
        return r;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return notDrills(QCoreApplication::translate("Drill", "JSONのオブジェクトではありません"));
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("zelmora")).toString() != QLatin1String(kMark))
        return notDrills(QCoreApplication::translate("Drill", "練習のファイルの印がありません"));
    if (countIn(o.value(QStringLiteral("format")), std::numeric_limits<int>::max()) != kFormat)
        return notDrills(QCoreApplication::translate("Drill", "このZELMORAの知らない形式です"));
    const QJsonValue list = o.value(QStringLiteral("drills"));
    if (!list.isArray())
        return notDrills(QCoreApplication::translate("Drill", "練習の一覧がありません"));
    std::vector<Drill> read;
    for (const QJsonValue v : list.toArray()) {
        const std::optional<Drill> d = drillOf(v);
        if (!d)
            return notDrills(QCoreApplication::translate("Drill", "練習がありえない値です"));
        read.push_back(*d);
    }
    // Assigned only once each entry has passed, so a failed read leaves the caller's list as it
    // was.
    drills = read;
    return {};
}

FileResult addDrills(const QString &path, const std::vector<Drill> &added)
{
    // With nothing to add, neither the lock nor the file is touched.
    if (added.empty())
        return {};
    return changeDrills(path, [&](std::vector<Drill> &drills) {
        for (const Drill &d : added) {
            // Searches the list as it grows, so a month given twice in added is also stored once.
            const auto there = std::find_if(drills.begin(), drills.end(), [&](const Drill &k) { return sameDrill(k, d); });
            if (there == drills.end()) {
                drills.push_back(d);
                continue;
            }
            there->wellInARow = 0;
            // The entry there keeps its own trades and cost. If it was due on the 10th and the new
            // one is due on the 5th, it moves to the 5th; one already overdue keeps its earlier
            // date.
            there->due = std::min(there->due, d.due);
        }
    });
}

FileResult recordAnswer(const QString &path, const Drill &drill, bool well, const QDate &on)
{
    return changeDrills(path, [&](std::vector<Drill> &drills) {
        // Reschedules the file's entry from its own count, not from the one in the drill passed
        // in. If the drill is no longer in the file, no entry changes and none is added.
        for (Drill &d : drills)
            if (sameDrill(d, drill))
                scheduleAnswer(d, well, on);
    });
}
