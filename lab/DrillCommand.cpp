/*
 * Reads the drills' file, picks the drills due on c.today and replays each one's year on the given
 * table up to its month. One loop over the due drills builds the JSON list and the Japanese text
 * side by side, and c.json only decides at the end which of them is written. The two local helpers
 * turn trades and a replayed year into JSON, and the second needs a year that was really played to
 * the drill. A drills' file that cannot be read is told on err before anything goes to out.
 */
#include "DrillCommand.h"
#include "AdviceWords.h"
#include "Drill.h"
#include "FileAccess.h"
#include "LabOptions.h"
#include "SimulationCommand.h"
#include "SimulationStatistics.h"
#include "Text.h"
#include "Year.h"
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Serves both the trades before the drill and those made in it. The month goes with each trade
// because the earlier ones can come from several months. Units go out as a double, which holds
// whole numbers exactly up to 2^53.
QJsonArray tradesJson(const std::vector<TradeMade> &trades)
{
    QJsonArray a;
    for (const TradeMade &t : trades)
        a.append(QJsonObject{{QStringLiteral("month"), t.month}, {QStringLiteral("asset"), t.asset}, {QStringLiteral("buy"), t.buy},
                             {QStringLiteral("units"), double(t.units)}});
    return a;
}

// What the month's trading put on the screen.
QJsonObject positionJson(const Year &y)
{
    // Two views of the same moment: the state gives money, holdings and prices, and the position
    // is what the candidates, their units and their labels are worked out from. The caller must
    // have played y to the drill's month first.
    const GameState &m = y.state();
    const Position p = y.position();
    QJsonObject o;
    o[QStringLiteral("month")] = m.month;
    o[QStringLiteral("square")] = m.square;
    o[QStringLiteral("squareText")] = m.events.event[m.square].description;
    o[QStringLiteral("startCash")] = double(m.startCash);
    QJsonArray players;
    // Seat 0 is the human; the seats after it are the computer players.
    for (int i = 0; i < kPlayers; ++i) {
        QJsonArray held;
        for (int j = 0; j < kAssets; ++j)
            held.append(double(m.holding[i][j]));
        QJsonObject player{{QStringLiteral("name"), m.playerName[i]},
                           {QStringLiteral("cash"), double(m.playerMoney[i])},
                           {QStringLiteral("holding"), held},
                           {QStringLiteral("worth"), double(worthOf(m, i, m.month))}};
        // The computer players' temperaments as their window labels them; the human's is unseen.
        player[QStringLiteral("temperament")] = i == 0 ? QJsonValue() : QJsonValue(temperamentLabel(m.temperament[i]));
        players.append(player);
    }
    o[QStringLiteral("players")] = players;
    QJsonArray assets;
    for (int j = 0; j < kAssets; ++j) {
        QJsonArray prices;
        // The current month is included, so month 3 gives four prices, those of months 0 to 3.
        // Going further would list prices the player could not have seen yet.
        for (int k = 0; k <= m.month; ++k)
            prices.append(m.price[j][k]);
        assets.append(QJsonObject{{QStringLiteral("name"), m.assetName[j]}, {QStringLiteral("prices"), prices}});
    }
    o[QStringLiteral("assets")] = assets;
    QJsonArray candidates;
    for (const Candidate &cand : coachCandidates(p)) {
        QJsonArray trades;
        // An order's units depend on the position it is placed in, so they are worked out against
        // p and not read from the order.
        for (const Order &t : cand.trades)
            trades.append(QJsonObject{{QStringLiteral("asset"), t.asset}, {QStringLiteral("buy"), t.buy},
                                      {QStringLiteral("units"), double(unitsOf(p, t))}});
        // A candidate that does nothing has no asset, so null is written where an asset number
        // would otherwise mislead.
        candidates.append(QJsonObject{{QStringLiteral("kind"), QLatin1String(candidateKindName(cand.kind))},
                                      {QStringLiteral("asset"), cand.kind == Candidate::Nothing ? QJsonValue() : QJsonValue(cand.asset)},
                                      {QStringLiteral("trades"), trades},
                                      {QStringLiteral("label"), candidateLabel(cand, p)}});
    }
    o[QStringLiteral("candidates")] = candidates;
    return o;
}

} // namespace

int runDrillCommand(const SimulationCommand &c, const EventTable &table, CheckedOutput &out, QTextStream &err)
{
    std::vector<Drill> drills;
    if (const FileResult r = readDrills(c.drill, drills); !r.ok()) {
        // A missing file gets its own words; for the other failures the reader's error text is
        // passed on.
        const QString why = r.status == FileResult::Missing ? QCoreApplication::translate("SimulationCommand", "ファイルがありません。") : r.error;
        // The three values go into one arg call, so a path that itself contains something like %3
        // is not filled in again.
        err << QCoreApplication::translate("SimulationCommand", "「%1」の値「%2」は使えません。%3\n").arg(kDrillOption.dashed(), shownPath(c.drill), why);
        err.flush();
        return 2;
    }
    const std::vector<Drill> due = dueDrills(drills, c.today);
    // JSON carries this date whether or not drills are due today; the text tells it only when none
    // are.
    const std::optional<QDate> next = nextDue(drills, c.today);

    QJsonArray list;
    QString text = QCoreApplication::translate("DrillCommand", "%1の練習：%2問（全%3問）\n")
                       .arg(shortDate(c.today), QString::number(due.size()), QString::number(drills.size()));
    for (const Drill &d : due) {
        QJsonObject o;
        o[QStringLiteral("code")] = codeText(d.code);
        o[QStringLiteral("name")] = d.name;
        o[QStringLiteral("month")] = d.month;
        o[QStringLiteral("due")] = d.due.toString(Qt::ISODate);
        o[QStringLiteral("wellInARow")] = d.wellInARow;
        o[QStringLiteral("cost")] = d.cost;
        o[QStringLiteral("tradesBefore")] = tradesJson(d.trades);
        o[QStringLiteral("made")] = tradesJson(d.made);
        // A new year for each drill, so nothing of the one before carries over.
        Year y;
        // There are three outcomes: the code is of another table, the code fits but the trades
        // cannot be replayed, or the month was reached. The && keeps playToDrill from running on a
        // foreign code, and played therefore implies fits.
        const bool fits = codeFitsTable(d.code, table);
        const bool played = fits && playToDrill(d, table, y);
        // A drill of another table, or of trades this table's year could not have made, has no month here.
        o[QStringLiteral("ofThisTable")] = fits;
        o[QStringLiteral("position")] = played ? QJsonValue(positionJson(y)) : QJsonValue();
        // The label needs the replayed position, so this key is absent for a drill that could not
        // be played, while position is present as null.
        if (played)
            o[QStringLiteral("madeLabel")] = tradesLabel(madeOrders(d), y.position());
        list.append(o);

        text += QCoreApplication::translate("DrillCommand", "一年 %1 の%2月（振り返りの損 %3点、続けてよくできた回数 %4）")
                    .arg(codeText(d.code), QString::number(d.month), pointsText(d.cost), QString::number(d.wellInARow));
        if (played) {
            const GameState &m = y.state();
            // The figures are those of seat 0, its worth taken at the month reached. simplified()
            // folds line breaks and runs of blanks in the square's text, which keeps the drill's
            // entry on its line.
            text += u'\n'
                + QCoreApplication::translate("DrillCommand", "  資金 %1、総 %2、%3マス：%4")
                      .arg(yenText(m.playerMoney[0]), yenText(worthOf(m, 0, m.month)), QString::number(m.square),
                           m.events.event[m.square].description.simplified())
                + u'\n';
        } else {
            text += u'\n'
                + (fits ? QCoreApplication::translate("DrillCommand", "  このイベントファイルでは、その取引は同じ一年になりません。")
                        : QCoreApplication::translate("DrillCommand", "  このイベントファイルの一年ではありません。"))
                + u'\n';
        }
    }
    // With no drill due and no next date either, the count line stands alone.
    if (due.empty() && next)
        text += QCoreApplication::translate("DrillCommand", "次の練習は%1です。\n").arg(shortDate(*next));

    if (c.json) {
        QJsonObject root;
        root[QStringLiteral("file")] = c.drill;
        root[QStringLiteral("today")] = c.today.toString(Qt::ISODate);
        // Counts every drill read from the file, not only those due.
        root[QStringLiteral("kept")] = int(drills.size());
        root[QStringLiteral("nextDue")] = next ? QJsonValue(next->toString(Qt::ISODate)) : QJsonValue();
        root[QStringLiteral("drills")] = list;
        out.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    } else {
        out.write(text.toUtf8());
    }
    return flushedOrTold(out, err);
}
