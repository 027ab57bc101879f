#include "AdviseCommand.h"
#include "Futures.h"
#include "SimulationCommand.h"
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
    const YearCode code = *c.advise;
    Year y(Year::Record::Keep);
    y.setTable(table);
    y.seed(code.seed);
    y.newGame(QStringLiteral("名無し様"), code.startUnits);
    y.playUntil(c.adviseMonth, c.options.policy);

    FuturesRequest r;
    r.position = y.position();
    r.candidates = coachCandidates(r.position);
    r.futures = c.options.games;
    r.seed = c.options.seed;
    r.threads = c.options.threads;
    r.firstEstimate = 0;
    const std::vector<FutureFigures> figures = playFutures(r);
    const Position &p = r.position;

    double best = -1;
    for (const FutureFigures &f : figures)
        best = std::max(best, f.winShare);
    if (c.json) {
        QJsonObject root;
        root[QStringLiteral("code")] = codeText(code);
        root[QStringLiteral("month")] = c.adviseMonth;
        root[QStringLiteral("policy")] = policyName(c.options.policy);
        root[QStringLiteral("seed")] = QString::number(c.options.seed);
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
            o[QStringLiteral("asset")] = cand.kind == Candidate::Nothing ? QJsonValue() : QJsonValue(cand.asset);
            QJsonArray trades;
            for (const Order &t : cand.trades)
                trades.append(QJsonObject{{QStringLiteral("asset"), t.asset}, {QStringLiteral("buy"), t.buy},
                                          {QStringLiteral("units"), double(unitsOf(p, t))}});
            o[QStringLiteral("trades")] = trades;
            o[QStringLiteral("label")] = candidateLabel(cand, p);
            o[QStringLiteral("best")] = figures[k].winShare == best;
            list.append(o);
        }
        root[QStringLiteral("candidates")] = list;
        out.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    } else {
        QString t = QCoreApplication::translate("AdviseCommand", "一年 %1、%2月の取引の初めから（あなたの資金 %3）\n").arg(codeText(code)).arg(p.month).arg(yenText(p.cash[0]));
        QList<QStringList> rows{{QCoreApplication::translate("AdviseCommand", "候補"), QCoreApplication::translate("AdviseCommand", "勝つ割合"), QCoreApplication::translate("AdviseCommand", "標準誤差"), QCoreApplication::translate("AdviseCommand", "決算の平均")}};
        for (std::size_t k = 0; k < figures.size(); ++k) {
            const FutureFigures &f = figures[k];
            const QString mark = f.winShare == best ? QStringLiteral("* ") : QStringLiteral("  ");
            rows.append({mark + candidateLabel(r.candidates[k], p), percentText(f.winShare),
                         QCoreApplication::translate("AdviseCommand", "±%1%").arg(QString::number(100 * f.standardError, 'f', 2)),
                         yenText(qint64(std::llround(f.meanWorth)))});
        }
        t += alignedColumns(rows);
        t += QCoreApplication::translate("AdviseCommand", "* は勝つ割合がいちばん高い候補。候補ごとに%1の未来を遊んだ結果です。\n"
                "見えないもの（さいころ、ＣＯＰの気性と取引）は未来ごとに引き直し、\n"
                "この月のあとは取引しないとしています。\n")
                 .arg(groupedDecimal(r.futures));
        out.write(t.toUtf8());
    }
    return flushedOrTold(out, err);
}
