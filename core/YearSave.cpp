/*
 * Turns a year in play into one compact JSON object on disk and back again. What is stored is not
 * the state of the game but what is needed to play it again: the year's code, its table, the
 * trades, and the month, phase and play seconds reached. progressOf takes these from a running
 * year, the caller adds id, marks and stop, and writeYearSave writes them. readYearSave checks
 * types and ranges; whether the trades were possible shows only when YearKeeper replays them.
 */
#include "YearSave.h"
#include <QCoreApplication>
#include "FileAccess.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFileInfo>
#include <limits>

namespace {
constexpr int kFormat = 1;
// An id above this is cut to fit when read, not refused. YearKeeper's own ids have 16 characters.
constexpr int kMostIdLength = 32;
// A ranking entry is at most 120 characters.
constexpr int kMostChallengedLength = 120;
// The field has eleven players; some thousand are none of ours.
constexpr qsizetype kMostFieldPlayers = 64;

// The phases as the file names them; a trading phase is written as none, as before phases were kept.
QString phaseName(KeptPhase phase)
{
    switch (phase) {
    case KeptPhase::Walk: return QStringLiteral("walk");
    case KeptPhase::Settlement: return QStringLiteral("settlement");
    case KeptPhase::Ranked: return QStringLiteral("ranked");
    case KeptPhase::Trading: break;
    }
    return QString();
}

FileResult damagedSave(const QString &why) { return FileResult::failed(QCoreApplication::translate("YearSave", "続きの記録が壊れています（%1）。").arg(why)); }
} // namespace

// Id, marks, stop and, for a ranked year, entries and field are not known to the year: the caller
// fills them in before writing.
YearSave progressOf(const Year &year, const QString &tablePath)
{
    YearSave s;
    s.code = year.code();
    s.tablePath = tablePath;
    s.name = year.state().playerName[0];
    // The walk raises the month as it begins; it is still that month's walk.
    switch (year.phase()) {
    case YearPhase::Walk:
        s.phase = KeptPhase::Walk;
        // With state().month at 4 the save says 3: the replay goes to month 3's trading, and
        // bringTo then ends it and begins the walk again.
        s.month = year.state().month - 1;
        break;
    case YearPhase::Settled:
        s.phase = KeptPhase::Settlement;
        // The reader takes a settlement or ranked phase with this last month only.
        s.month = kWalks - 1;
        break;
    default:
        s.month = year.state().month;
        break;
    }
    s.playSeconds = year.playSeconds();
    s.trades = year.tradesMade();
    return s;
}

FileResult writeYearSave(const QString &path, const YearSave &save)
{
    // Refused before the file is touched, so an earlier save stays as it was. Exactly
    // kMostKeptTrades still passes, here and in the reader.
    if (save.trades.size() > size_t(kMostKeptTrades))
        return FileResult::failed(QCoreApplication::translate("YearSave", "取引が%1回を超えたため、続きの記録に残せません。").arg(kMostKeptTrades));
    if (const QString link = linkNotFollowed(path); !link.isEmpty())
        return FileResult::failed(link);
    // The reader goes by position: [3,1,1,50] is month 3, asset 1, a buy, 50 units.
    QJsonArray trades;
    for (const TradeMade &t : save.trades)
        trades.append(QJsonArray{t.month, t.asset, t.buy ? 1 : 0, t.units});
    QJsonObject o{
        {QStringLiteral("format"), kFormat},
        {QStringLiteral("code"), codeText(save.code)},
        {QStringLiteral("id"), save.id},
        {QStringLiteral("table"), save.tablePath},
        {QStringLiteral("name"), save.name},
        {QStringLiteral("month"), save.month},
        {QStringLiteral("playSeconds"), save.playSeconds},
        {QStringLiteral("trades"), trades},
    };
    // For trading the key must be left out: phaseName gives an empty text there, and the reader
    // refuses a phase that is present but unknown.
    if (save.phase != KeptPhase::Trading)
        o.insert(QStringLiteral("phase"), phaseName(save.phase));
    if (save.phase == KeptPhase::Ranked) {
        o.insert(QStringLiteral("entries"), QJsonArray::fromStringList(save.rankedEntries));
        if (!save.field.empty()) {
            QJsonArray field;
            for (qint64 total : save.field)
                field.append(total);
            o.insert(QStringLiteral("field"), field);
        }
    }
    if (save.marks.coached)
        o.insert(QStringLiteral("coached"), true);
    if (save.marks.resumed)
        o.insert(QStringLiteral("resumed"), true);
    if (save.marks.tutored)
        o.insert(QStringLiteral("tutored"), true);
    if (!save.marks.challenged.isEmpty())
        o.insert(QStringLiteral("challenged"), save.marks.challenged);
    // Unknown writes no key, so a save that never said how it stopped doesn't begin to claim it
    // when written again.
    if (save.stop != YearSave::Stop::Unknown)
        o.insert(QStringLiteral("paused"), save.stop == YearSave::Stop::Paused);
    // Compact: indented, a trade takes some 70 bytes, and the save outgrows what its reader takes.
    const FileResult r = saveWholeFile(path, QJsonDocument(o).toJson(QJsonDocument::Compact));
    if (!r.ok())
        return FileResult::failed(QCoreApplication::translate("YearSave", "続きの記録を書けません。\n%1").arg(r.error));
    return {};
}

namespace {
// A whole number from 0 to most, else -1: a text, a fraction, or nothing there is no number of a save.
qint64 countIn(const QJsonValue &v, qint64 most)
{
    if (!v.isDouble())
        return -1;
    // toInteger falls back to -1 for a fraction. With most at 11, 11 gives 11, while 12, 2.5 and
    // -3 all give -1.
    const qint64 n = v.toInteger(-1);
    return n >= 0 && n <= most ? n : -1;
}
} // namespace

// The year is built in a local and handed over at the very end, so on failure save is as the
// caller passed it. damaged has a meaning only after a failure: it is left true on success too.
FileResult readYearSave(const QString &path, YearSave &save, bool *damaged)
{
    if (damaged)
        *damaged = false;
    QByteArray bytes;
    const FileResult r = readWholeFile(path, bytes);
    if (!r.ok()) {
        // A file above the limit was read far enough to know it is none of ours.
        if (damaged && r.status == FileResult::Failed && kindOf(path) == FileKind::Regular && QFileInfo(path).size() > kMaxFileSize)
            *damaged = true;
        return r;
    }
    // Set ahead of the parsing, so that the refusals below need not each set it. A file that could
    // not be opened has returned already with it false, and look() then leaves that file in place.
    if (damaged)
        *damaged = true;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return damagedSave(QCoreApplication::translate("YearSave", "JSONとして読めません"));
    const QJsonObject o = doc.object();
    // A missing or non-numeric format reads as 0 and is refused here as well.
    if (o.value(QStringLiteral("format")).toInt() != kFormat)
        return damagedSave(QCoreApplication::translate("YearSave", "知らない形式です"));
    YearSave s;
    const CodeReading code = readCode(o.value(QStringLiteral("code")).toString());
    // A year of other rules is whole: it only cannot be played here.
    if (code.status == CodeReading::OtherRules)
        return FileResult::failed(code.error);
    if (code.status != CodeReading::Ok)
        return damagedSave(QCoreApplication::translate("YearSave", "一年のコードが読めません"));
    s.code = code.code;
    // A save from before there were ids has none: its year is told by its code alone.
    s.id = o.value(QStringLiteral("id")).toString().left(kMostIdLength);
    s.tablePath = o.value(QStringLiteral("table")).toString();
    s.name = o.value(QStringLiteral("name")).toString();
    s.month = int(countIn(o.value(QStringLiteral("month")), kWalks - 1));
    s.playSeconds = countIn(o.value(QStringLiteral("playSeconds")), kMostPlaySeconds);
    // The -1 of countIn is caught here. An empty name or a missing id passes.
    if (s.tablePath.isEmpty() || s.month < 0 || s.playSeconds < 0 || s.name.size() > 8)
        return damagedSave(QCoreApplication::translate("YearSave", "月、時間、名前か表の場所がありえない値です"));
    // A settlement or ranked phase in an earlier month matches no branch and ends in the refusal;
    // only a missing key is let through as it is.
    const QJsonValue phase = o.value(QStringLiteral("phase"));
    if (phase == QJsonValue(phaseName(KeptPhase::Walk)))
        s.phase = KeptPhase::Walk;
    else if (phase == QJsonValue(phaseName(KeptPhase::Settlement)) && s.month == kWalks - 1)
        s.phase = KeptPhase::Settlement;
    else if (phase == QJsonValue(phaseName(KeptPhase::Ranked)) && s.month == kWalks - 1)
        s.phase = KeptPhase::Ranked;
    else if (!phase.isUndefined())
        return damagedSave(QCoreApplication::translate("YearSave", "一年のどこにいるかがありえない値です"));
    // Marks are true or absent; anything else is none the game writes.
    const auto mark = [&o](const char *key, bool &to) {
        // A missing key passes as false, while a 1 or a text fails the whole save.
        const QJsonValue v = o.value(QLatin1String(key));
        to = v.toBool(false);
        return v.isUndefined() || v.isBool();
    };
    bool paused = false;
    const QJsonValue challenged = o.value(QStringLiteral("challenged"));
    if (!mark("coached", s.marks.coached) || !mark("resumed", s.marks.resumed) || !mark("tutored", s.marks.tutored) || !mark("paused", paused)
        || !(challenged.isUndefined() || challenged.isString()) || challenged.toString().size() > kMostChallengedLength)
        return damagedSave(QCoreApplication::translate("YearSave", "印がありえない値です"));
    s.marks.challenged = challenged.toString();
    if (s.phase == KeptPhase::Ranked) {
        const QJsonValue entries = o.value(QStringLiteral("entries"));
        // A ranked save without entries would have nothing to write beside the ranking, so at
        // least one is required.
        if (!entries.isArray() || entries.toArray().isEmpty() || entries.toArray().size() > kPlayers)
            return damagedSave(QCoreApplication::translate("YearSave", "印がありえない値です"));
        for (const QJsonValue e : entries.toArray()) {
            if (!e.isString() || e.toString().isEmpty() || e.toString().size() > kMostChallengedLength)
                return damagedSave(QCoreApplication::translate("YearSave", "印がありえない値です"));
            s.rankedEntries << e.toString();
        }
        // The field can be played again: one that is not whole is none.
        const QJsonArray field = o.value(QStringLiteral("field")).toArray();
        for (const QJsonValue v : field) {
            if (!v.isDouble() || v.toInteger(0) != v.toDouble() || field.size() > kMostFieldPlayers) {
                s.field.clear();
                break;
            }
            s.field.push_back(v.toInteger());
        }
    }
    // Asked apart from the value, since paused is false for a missing key too, and continueInto
    // marks a year kept as Playing as resumed.
    if (o.contains(QStringLiteral("paused")))
        s.stop = paused ? YearSave::Stop::Paused : YearSave::Stop::Playing;
    const QJsonValue trades = o.value(QStringLiteral("trades"));
    if (!trades.isArray() || trades.toArray().size() > kMostKeptTrades)
        return damagedSave(QCoreApplication::translate("YearSave", "取引の記録がありえない形です"));
    for (const QJsonValue v : trades.toArray()) {
        const QJsonArray t = v.toArray();
        // An element that is no array becomes an empty one, so the size test turns it into -1 as
        // well.
        const qint64 month = t.size() == 4 ? countIn(t.at(0), kWalks - 1) : -1;
        const qint64 asset = t.size() == 4 ? countIn(t.at(1), kAssets - 1) : -1;
        const qint64 buy = t.size() == 4 ? countIn(t.at(2), 1) : -1;
        const qint64 units = t.size() == 4 ? countIn(t.at(3), std::numeric_limits<qint64>::max()) : -1;
        // No trade may lie after the month reached: in a save of month 3, [4,0,1,10] is refused,
        // as is a trade of 0 units.
        if (month < 0 || month > s.month || asset < 0 || buy < 0 || units <= 0)
            return damagedSave(QCoreApplication::translate("YearSave", "取引がありえない値です"));
        s.trades.push_back({int(month), int(asset), buy == 1, units});
    }
    save = s;
    return {};
}
