/*
 * Rebuilds one year, either from a file's trades or by letting the policy play it, has reviewYear
 * judge every month of it, and writes the result as JSON or as a Japanese table with a legend. The
 * year object only settles which trades the review is about; the review itself gets the code, the
 * table and those trades. Win counts are kept whole and become shares or points only when written,
 * with the review's number of futures as the divisor throughout. The JSON and text branches work
 * out the level separately, so a change to one has to be made in the other.
 */
#include "ReviewCommand.h"
#include "AdviceWords.h"
#include "Review.h"
#include "LabOptions.h"
#include "Level.h"
#include "Settlement.h"
#include "LabRun.h"
#include "TerminalText.h"
#include "SimulationStatistics.h"
#include "Text.h"
#include "Year.h"
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString points(double p) { return pointsText(p); }
QString signedPoints(double p) { return signedPointsText(p); }

// A candidate's trades in the units they trade; the human's, made, in their own.
QJsonArray tradesJson(const Orders &orders, const Position *p)
{
    // A null p is a choice, not a missing value: made trades already carry their units in
    // quantity. Candidates' orders need the position they were proposed in, or their units would
    // come out for another month's money and prices.
    QJsonArray a;
    for (const Order &o : orders)
        a.append(QJsonObject{{QStringLiteral("asset"), o.asset}, {QStringLiteral("buy"), o.buy},
                             {QStringLiteral("units"), double(p ? unitsOf(*p, o) : o.quantity)}});
    return a;
}

} // namespace

int runReviewCommand(const SimulationCommand &c, const EventTable &table, CheckedOutput &out, QTextStream &err)
{
    // The code is taken from c.review even when a file supplies the trades, so c.review must be
    // set in both cases.
    const YearCode code = *c.review;
    const std::optional<YearFile> &file = c.reviewFile;
    // A year with no file, or a file with an empty name, goes under the default player name.
    const QString name = file && !file->name.isEmpty() ? file->name : QString::fromUtf8(kDefaultPlayerName);
    Year y(Year::Record::Skip);
    // Set before the replay or the new game, so that the year is played on this table's events
    // from the start.
    y.setTable(table);
    if (file) {
        // The trades as made, each as the clamp let it through on this table; a
        // kept year not over yet is played on by the policy from where it stands.
        if (!y.replay(code, name, file->trades, file->month, 0)) {
            // Trades that cannot be replayed on this year end the command with status 2 before any
            // review is computed.
            err << QCoreApplication::translate("SimulationCommand", "「%1」の値は使えません。ファイルの取引は、この一年にできたものではありません。\n")
                       .arg(kReviewOption.dashed());
            err.flush();
            return 2;
        }
        // For a whole year the replay above serves only as a check. A kept year goes on from
        // file->month, so y then holds the file's trades followed by the policy's.
        if (!file->whole)
            y.playToEnd(c.options.policy);
    } else {
        // The seed and the starting money both come from the code, not from c.options.
        y.seed(code.seed);
        y.newGame(name, code.startUnits);
        y.playToEnd(c.options.policy);
    }

    ReviewRequest r;
    r.table = table;
    r.code = code;
    r.name = name;
    // A whole file's trades are passed on as stored. Otherwise they are read back from y, which
    // covers both the kept year finished by the policy and the year the policy played alone.
    r.trades = file && file->whole ? file->trades : y.tradesMade();
    r.rollout = c.rollout;
    r.threads = c.options.threads;
    const ReviewOfYear review = reviewYear(r);
    // Each win count below is out of this many futures, so it must not be zero. With 2,400
    // futures, 600 wins are a share of 0.25; the casts keep the division from being cut to a whole
    // number.
    const qint64 n = review.futures;
    auto share = [&](qint64 wins) { return double(wins) / double(n); };

    if (c.json) {
        QJsonObject root;
        root[QStringLiteral("code")] = codeText(code);
        // A year from a file: its trades, and the policy only for the months a kept year had not played.
        root[QStringLiteral("policy")] = file && file->whole ? QJsonValue() : QJsonValue(policyName(c.options.policy));
        // These two keys appear only for a year from a file. tradesUpTo is the last month whose
        // trades are the file's: the year's last trading month when it is whole, otherwise the
        // month the kept year had reached.
        if (file) {
            root[QStringLiteral("name")] = name;
            root[QStringLiteral("tradesUpTo")] = file->whole ? kWalks - 1 : file->month;
        }
        root[QStringLiteral("rollout")] = policyName(c.rollout);
        root[QStringLiteral("futuresEach")] = double(n);
        root[QStringLiteral("won")] = review.won;
        root[QStringLiteral("first")] = share(review.first());
        root[QStringLiteral("firstWins")] = double(review.first());
        root[QStringLiteral("accuracy")] = review.accuracy;
        QJsonArray months;
        for (const MonthReview &m : review.months) {
            QJsonObject o;
            o[QStringLiteral("month")] = m.month;
            o[QStringLiteral("before")] = share(m.before);
            o[QStringLiteral("afterDecision")] = share(m.afterDecision);
            o[QStringLiteral("afterWalk")] = share(m.afterWalk);
            // The counts the shares come from: they add up exactly.
            o[QStringLiteral("beforeWins")] = double(m.before);
            o[QStringLiteral("afterDecisionWins")] = double(m.afterDecision);
            o[QStringLiteral("afterWalkWins")] = double(m.afterWalk);
            o[QStringLiteral("best")] = share(m.bestWins);
            o[QStringLiteral("bestWins")] = double(m.bestWins);
            // pointsOf takes the count and n, not a share, so the differences are formed on whole
            // wins before any rounding.
            o[QStringLiteral("decision")] = pointsOf(m.decision(), n);
            o[QStringLiteral("cost")] = pointsOf(m.lost(), n);
            // The same decision in money: the best's mean worth at the settlement less the trades'.
            o[QStringLiteral("costYen")] = m.moneyLost();
            o[QStringLiteral("mark")] = QLatin1String(reviewMarkText(m.mark));
            o[QStringLiteral("luck")] = pointsOf(m.luck(), n);
            // The coach's two best candidates, which tell an obvious month.
            o[QStringLiteral("coachBestWins")] = double(m.coachBestWins);
            // Null when the coach had no second candidate to compare with.
            o[QStringLiteral("secondWins")] = m.secondWins ? QJsonValue(double(*m.secondWins)) : QJsonValue();
            o[QStringLiteral("obvious")] = obviousMonth(m, n);
            // The made trades go without a position because their quantities are units; the best
            // candidate's below go with the month's own.
            o[QStringLiteral("trades")] = tradesJson(m.made, nullptr);
            o[QStringLiteral("tradesLabel")] = tradesLabel(m.made, m.position);
            o[QStringLiteral("bestCandidate")] = QJsonObject{{QStringLiteral("kind"), QLatin1String(candidateKindName(m.best.kind))},
                                                    {QStringLiteral("asset"), m.best.kind == Candidate::Nothing ? QJsonValue() : QJsonValue(m.best.asset)},
                                                    {QStringLiteral("trades"), tradesJson(m.best.trades, &m.position)},
                                                    {QStringLiteral("label"), candidateLabel(m.best, m.position)}};
            months.append(o);
        }
        root[QStringLiteral("months")] = months;
        QJsonArray turns;
        // A turning point is either a walk of the board or the human's decision, and t.walk tells
        // which. The change keeps its sign, so a fall in the chance is negative.
        for (const TurningPoint &t : review.turningPoints)
            turns.append(QJsonObject{{QStringLiteral("month"), t.month},
                                     {QStringLiteral("kind"), t.walk ? QStringLiteral("walk") : QStringLiteral("decision")},
                                     {QStringLiteral("change"), pointsOf(t.change, n)},
                                     {QStringLiteral("label"), turningPointLabel(t)}});
        root[QStringLiteral("turningPoints")] = turns;
        // The year's own figure of the level, as the ranked years' level counts it.
        const LevelFigure level = levelOf({keptDecisions(review)}).whole;
        // The number of decisions is written even when it is zero. The mean, its interval and the
        // rung mean something only when the level is known, and are null otherwise.
        QJsonObject levelJson{{QStringLiteral("decisions"), level.decisions},
                              {QStringLiteral("meanCost"), level.known() ? QJsonValue(level.meanCost) : QJsonValue()},
                              {QStringLiteral("low"), level.known() ? QJsonValue(level.interval.low) : QJsonValue()},
                              {QStringLiteral("high"), level.known() ? QJsonValue(level.interval.high) : QJsonValue()},
                              {QStringLiteral("rung"), level.known() ? QJsonValue(rungOf(level.meanCost)) : QJsonValue()},
                              {QStringLiteral("rungName"), level.known() ? QJsonValue(rungName(rungOf(level.meanCost))) : QJsonValue()}};
        root[QStringLiteral("level")] = levelJson;
        out.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    } else {
        const std::array<QString, kAssets> names = assetNames();
        // Three headings for three sources: the policy alone, a whole file, and a kept file with
        // the policy after its last month. Each fills its placeholders in a single arg call, so a
        // player's name containing %1 stays as typed.
        QString t = !file ? QCoreApplication::translate("ReviewCommand", "一年 %1 の振り返り（あなたは%2、候補ごとに%3の未来）\n")
                                .arg(codeText(code), policyText(c.options.policy, names), groupedDecimal(n))
            : file->whole ? QCoreApplication::translate("ReviewCommand", "一年 %1 の振り返り（%2の取引のとおり、候補ごとに%3の未来）\n")
                                .arg(codeText(code), name, groupedDecimal(n))
                          : QCoreApplication::translate("ReviewCommand",
                                                        "一年 %1 の振り返り（%2月までは%3の取引のとおり、そのあとは%4、候補ごとに%5の未来）\n")
                                .arg(codeText(code), QString::number(file->month), name, policyText(c.options.policy, names), groupedDecimal(n));
        // The first row is the heading; its nine cells and the nine of each month's row below must
        // keep the same order.
        QList<QStringList> rows{{QCoreApplication::translate("ReviewCommand", "月"), QCoreApplication::translate("ReviewCommand", "あなたの取引"),
                                 QCoreApplication::translate("ReviewCommand", "助言のいちばん"), QCoreApplication::translate("ReviewCommand", "前"),
                                 QCoreApplication::translate("ReviewCommand", "後"), QCoreApplication::translate("ReviewCommand", "最善"), QCoreApplication::translate("ReviewCommand", "損（点）"),
                                 QCoreApplication::translate("ReviewCommand", "印"), QCoreApplication::translate("ReviewCommand", "運（点）")}};
        // An example of how the columns hang together: with a best of 56 % and an after of 52 %,
        // the month lost 4 points; if the next month's before is 49 %, the luck was -3 points.
        for (const MonthReview &m : review.months)
            rows.append({QString::number(m.month), tradesLabel(m.made, m.position), candidateLabel(m.best, m.position), percentText(share(m.before)),
                         percentText(share(m.afterDecision)), percentText(share(m.bestWins)), points(pointsOf(m.lost(), n)), QLatin1String(reviewMarkText(m.mark)),
                         signedPoints(pointsOf(m.luck(), n))});
        t += alignedColumns(rows);
        t += QCoreApplication::translate("ReviewCommand", "最初の勝つ見込み %1、結果 %2\n")
                 .arg(percentText(share(review.first())),
                      review.won ? QCoreApplication::translate("ReviewCommand", "優勝") : QCoreApplication::translate("ReviewCommand", "優勝ならず"));
        // The figure comes ready from the review. As the line says, monthly losses averaging 1.5
        // points leave 98.5, and it does not go below 0.
        t += QCoreApplication::translate("ReviewCommand", "正確さ %1（100から毎月の損の平均を引いたもの、0まで）\n").arg(points(review.accuracy));
        QStringList turns;
        for (const TurningPoint &tp : review.turningPoints)
            turns << QCoreApplication::translate("ReviewCommand", "%1 %2点").arg(turningPointLabel(tp), signedPoints(pointsOf(tp.change, n)));
        const LevelFigure level = levelOf({keptDecisions(review)}).whole;
        // Without a single decision that counts there is no mean to show, so a sentence saying so
        // replaces the figures.
        t += level.known() ? QCoreApplication::translate("ReviewCommand", "レベル：はっきりしない決断 %1回の損の平均 %2点（95 %の範囲 %3～%4点）、段「%5」\n")
                                 .arg(QString::number(level.decisions), points(level.meanCost), points(level.interval.low),
                                      points(level.interval.high), rungName(rungOf(level.meanCost)))
                           : QCoreApplication::translate("ReviewCommand", "レベル：はっきりしない決断がありません（どの月も、いちばんの手が2番目より2点以上勝っていました）\n");
        // An empty list is written as "none" in words, so the line is there for every year.
        t += QCoreApplication::translate("ReviewCommand", "分かれ目：%1\n")
                 .arg(turns.isEmpty() ? QCoreApplication::translate("ReviewCommand", "なし") : turns.join(QCoreApplication::translate("ReviewCommand", "、")));
        // The thresholds come from the constants, so the legend follows them if they change. The
        // calls fill %1 to %4 in order: dubious, mistake, blunder, then the rollout policy.
        t += QCoreApplication::translate("ReviewCommand", "前：何もしないときの勝つ見込み。後：あなたの取引のあと。\n"
                                                          "最善：その月のいちばんの手で。損：最善と後の差\n"
                                                          "（?! は%1点から、? は%2点から、?? は%3点から）。\n"
                                                          "運：次の月の前と後の差（ＣＯＰの取引と盤が動かした分）。\n"
                                                          "どの見込みも、その月のあとはあなたの席を「%4」が遊ぶとし、\n"
                                                          "見えないもの（さいころ、ＣＯＰの気性のうち名前に出ない分と取引）は\n"
                                                          "未来ごとに引き直しています。\n")
                 .arg(kDubiousPoints)
                 .arg(kMistakePoints)
                 .arg(kBlunderPoints)
                 .arg(policyLabel(c.rollout, names));
        out.write(t.toUtf8());
    }
    // Either form has gone to out whole by now; the exit status depends only on whether it could
    // be flushed.
    return flushedOrTold(out, err);
}
