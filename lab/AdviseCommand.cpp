/*
 * Replays a coded year to the start of a chosen month, has futures played for each candidate from
 * that position, and prints the figures as JSON or as an aligned text table. The request r ties
 * the parts together: it holds the position, the candidates and the seed, and figures[k] belongs
 * to r.candidates[k] throughout. Both forms go through the checked output, whose state settles the
 * exit code at the end.
 */
#include "AdviseCommand.h"
#include "AdviceWords.h"
#include "Futures.h"
#include "Interval.h"
#include "LabRun.h"
#include "TerminalText.h"
#include "Text.h"
#include "Year.h"
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject figuresJson(const FutureFigures &f)
{
    QJsonObject o;
    o[QStringLiteral("futures")] = double(f.futures);
    o[QStringLiteral("winShare")] = f.winShare;
    o[QStringLiteral("standardError")] = f.standardError;
    o[QStringLiteral("meanWorth")] = f.meanWorth;
    o[QStringLiteral("worth5")] = double(f.worth5);
    o[QStringLiteral("worth50")] = double(f.worth50);
    o[QStringLiteral("worth95")] = double(f.worth95);
    return o;
}

} // namespace

int runAdviseCommand(const SimulationCommand &c, const EventTable &table, CheckedOutput &out, QTextStream &err)
{
    // The caller must have set c.advise, for it is dereferenced here without a test.
    const YearCode code = *c.advise;
    Year y(Year::Record::Keep);
    y.setTable(table);
    // The seed goes in before newGame, which draws the year's first numbers; the other way round
    // the code would not give its own year. The start units come from the code too, not from the
    // options.
    y.seed(code.seed);
    y.newGame(QString::fromUtf8(kDefaultPlayerName), code.startUnits);
    // Two policies are at work: options.policy plays the human's seat up to this month, c.rollout
    // plays it inside the futures after the candidate's trades.
    y.playUntil(c.adviseMonth, c.options.policy);

    // The coach window's setup, its futures as many as --games asks.
    FuturesRequest r = adviceRequest(y.position(), {c.options.games, 0}, c.rollout);
    r.threads = c.options.threads;
    const std::vector<FutureFigures> figures = playFutures(r);
    const Position &p = r.position;

    // Starts below any share, so that a best of 0 is still found when no candidate wins a single
    // future.
    double best = -1;
    for (const FutureFigures &f : figures)
        best = std::max(best, f.winShare);
    if (c.json) {
        QJsonObject root;
        root[QStringLiteral("code")] = codeText(code);
        root[QStringLiteral("month")] = c.adviseMonth;
        root[QStringLiteral("policy")] = policyName(c.options.policy);
        root[QStringLiteral("rollout")] = policyName(c.rollout);
        // The futures' seed, made from the position as every advice makes it.
        root[QStringLiteral("seed")] = QString::number(r.seed);
        root[QStringLiteral("futuresEach")] = double(r.futures);
        QJsonObject human;
        human[QStringLiteral("cash")] = double(p.cash[0]);
        QJsonArray held;
        for (int j = 0; j < kAssets; ++j)
            held.append(double(p.holding[0][j]));
        human[QStringLiteral("holding")] = held;
        QJsonArray prices;
        for (int j = 0; j < kAssets; ++j)
            prices.append(p.price[j][p.month]);
        human[QStringLiteral("prices")] = prices;
        root[QStringLiteral("position")] = human;
        QJsonArray list;
        for (std::size_t k = 0; k < figures.size(); ++k) {
            const Candidate &cand = r.candidates[k];
            QJsonObject o = figuresJson(figures[k]);
            o[QStringLiteral("kind")] = QLatin1String(candidateKindName(cand.kind));
            // A default QJsonValue is null, so the key stays in the object for a candidate that
            // concerns no asset.
            o[QStringLiteral("asset")] = cand.kind == Candidate::Nothing ? QJsonValue() : QJsonValue(cand.asset);
            QJsonArray trades;
            for (const Order &t : cand.trades)
                trades.append(QJsonObject{{QStringLiteral("asset"), t.asset}, {QStringLiteral("buy"), t.buy},
                                          {QStringLiteral("units"), double(unitsOf(p, t))}});
            o[QStringLiteral("trades")] = trades;
            o[QStringLiteral("label")] = candidateLabel(cand, p);
            // Exact equality is sound here, as best was copied from one of these shares. Ties are
            // all marked: shares of 0.41, 0.38 and 0.41 give true, false, true, whereas the text
            // table stars one candidate at most.
            o[QStringLiteral("best")] = figures[k].winShare == best;
            // Within the noise of the best, by the paired difference on the same futures.
            o[QStringLiteral("asGoodAsBest")] = !surelyBelowBest(figures, k);
            o[QStringLiteral("errorAgainstBest")] = figures[k].errorAgainstBest;
            list.append(o);
        }
        root[QStringLiteral("candidates")] = list;
        out.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    } else {
        QString t = QCoreApplication::translate("AdviseCommand", "一年 %1、%2月の取引の初めから（あなたの資金 %3）\n").arg(codeText(code)).arg(p.month).arg(yenText(p.cash[0]));
        QList<QStringList> rows{{QCoreApplication::translate("AdviseCommand", "候補"), QCoreApplication::translate("AdviseCommand", "勝つ割合"), QCoreApplication::translate("AdviseCommand", "95 %の範囲"), QCoreApplication::translate("AdviseCommand", "決算の平均")}};
        // A label too long to leave the figures room stands on a line of its own, above them.
        constexpr int kLabelRoom = 40;
        // The empty first entry stands for the header row, so that above[k] and rows[k] speak of
        // the same row.
        QStringList above{QString()};
        const bool sure = bestIsSure(figures);
        const std::size_t top = bestCandidate(figures);
        for (std::size_t k = 0; k < figures.size(); ++k) {
            const FutureFigures &f = figures[k];
            // Without a sure best nobody gets the star, and the top candidate falls through to the
            // test for "=". A lone candidate has no rival to be level with, hence the size check.
            // All three marks are two columns wide, which keeps the labels aligned.
            const QString mark = k == top && sure ? QStringLiteral("* ")
                : figures.size() > 1 && !surelyBelowBest(figures, k) ? QStringLiteral("= ")
                                                                      : QStringLiteral("  ");
            // A Wilson interval stays within 0 to 1 and keeps some width even when none or all of
            // the futures are won.
            const Interval range = wilsonInterval(f.wins, f.futures);
            const QString label = mark + candidateLabel(r.candidates[k], p);
            // The mark counts towards the room: a label of 38 columns makes 40 and stays in the
            // table, one of 39 moves above its figures.
            const bool alone = displayWidth(label) > kLabelRoom;
            above.append(alone ? label : QString());
            rows.append({alone ? QString() : label, percentText(f.winShare),
                         QCoreApplication::translate("AdviseCommand", "%1～%2").arg(percentText(range.low), percentText(range.high)),
                         yenText(qint64(std::llround(f.meanWorth)))});
        }
        const QStringList lines = alignedColumns(rows).split(u'\n');
        // Splitting can leave an empty piece after the last line break, so the loop is bounded by
        // the rows as well as by the lines.
        for (int k = 0; k < rows.size() && k < lines.size(); ++k) {
            if (!above[k].isEmpty())
                t += QStringLiteral("  ") + above[k] + u'\n';
            t += lines[k] + u'\n';
        }
        t += QCoreApplication::translate("AdviseCommand", "* は勝つ割合が確かにいちばん高い候補、= はいちばんとの差が誤差のうちの候補\n"
                "（差の95 %の範囲が0を含む）。候補ごとに%1の未来を遊んだ結果です。\n"
                "見えないもの（さいころ、ＣＯＰの気性のうち名前に出ない分と取引）は\n"
                "未来ごとに引き直し、この月のあとはあなたの席を「%2」が遊びます。\n")
                 .arg(groupedDecimal(r.futures), policyLabel(c.rollout, p.assetName));
        out.write(t.toUtf8());
    }
    // The writes above go unchecked because the output remembers its first failure, which is
    // looked at here.
    return flushedOrTold(out, err);
}
