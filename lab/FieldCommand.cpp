/*
 * Plays one code's year with the whole field of lab players and reports each one's total, the
 * median and, when a policy was asked for, how that policy stands among them. The policy is not
 * played again: its total is looked up in the field by name and scored against all the totals, its
 * own included. The JSON and the text are written from the same field and score.
 */
#include "FieldCommand.h"
#include "Field.h"
#include "GameState.h"
#include "LabRun.h"
#include "TerminalText.h"
#include "Text.h"
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Zero gets no sign, and a negative share is left to percentText.
QString signedPercentText(double share) { return (share > 0 ? QStringLiteral("+") : QString()) + percentText(share); }

} // namespace

int runFieldCommand(const SimulationCommand &c, const EventTable &table, CheckedOutput &out, QTextStream &err)
{
    // c.field must hold a code; it is read here without a check.
    const YearCode code = *c.field;
    const YearField field = playField(table, code, c.options.threads);
    const std::vector<qint64> totals = field.totals();
    // The policy's own total on the year: the field's player of that name.
    std::optional<qint64> mine;
    // The name carries the asset as well as the kind, so hold:1 does not match hold:2. Without
    // --policy, or with a policy the field does not have, mine stays empty and both outputs leave
    // the score out.
    for (const FieldPlayer &p : field.players)
        if (c.scorePolicy && policyName(p.policy) == policyName(c.options.policy))
            mine = p.total;
    // The policy's own total is among the totals, so it draws with itself, and a draw counts half.
    // In a field of eleven, a total above the other ten beats 10.5.
    const std::optional<FieldScore> score = mine ? std::optional(scoreOnField(*mine, totals)) : std::nullopt;

    if (c.json) {
        QJsonObject root;
        root[QStringLiteral("code")] = codeText(code);
        // Written as a string because a 64-bit seed can exceed 2^53, beyond which a JSON number
        // read as a double loses digits.
        root[QStringLiteral("seed")] = QString::number(code.seed);
        root[QStringLiteral("startUnits")] = code.startUnits;
        QJsonArray players;
        for (const FieldPlayer &p : field.players)
            players.append(QJsonObject{{QStringLiteral("policy"), policyName(p.policy)}, {QStringLiteral("total"), double(p.total)}});
        root[QStringLiteral("field")] = players;
        // Asked only for the median of the totals; the 0 compared with them is not reported.
        const FieldScore middle = scoreOnField(0, totals);
        root[QStringLiteral("median")] = double(middle.median);
        if (score) {
            QJsonObject s;
            s[QStringLiteral("policy")] = policyName(c.options.policy);
            s[QStringLiteral("total")] = double(*mine);
            s[QStringLiteral("beaten")] = score->beaten();
            s[QStringLiteral("of")] = score->field;
            s[QStringLiteral("share")] = score->share();
            s[QStringLiteral("againstMedian")] = double(score->againstMedian);
            // The share can be absent even when there is a score; JSON then has null, and the text
            // drops its bracket.
            s[QStringLiteral("againstMedianShare")] = score->againstMedianShare ? QJsonValue(*score->againstMedianShare) : QJsonValue();
            root[QStringLiteral("score")] = s;
        }
        out.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    } else {
        const std::array<QString, kAssets> names = assetNames();
        // A unit is 10,000 yen, so 100 units show as 1,000,000 yen. The cast makes the product 64
        // bits wide.
        QString t = QCoreApplication::translate("FieldCommand", "一年 %1 の顔ぶれ（開始資金 %2）\n").arg(codeText(code), yenText(qint64(code.startUnits) * 10000));
        QList<QStringList> rows{{QCoreApplication::translate("FieldCommand", "遊び方"), QString(), QCoreApplication::translate("FieldCommand", "決算")}};
        for (const FieldPlayer &p : field.players)
            rows.append({policyName(p.policy), policyLabel(p.policy, names), yenText(p.total)});
        t += alignedColumns(rows) + u'\n';
        t += QCoreApplication::translate("FieldCommand", "真ん中 %1\n").arg(yenText(scoreOnField(0, totals).median));
        if (score) {
            // Each arg call fills the lowest placeholders left: the name takes %1, the field's
            // size %2, and the last call %3 and %4. Changing the order of the calls would swap the
            // figures.
            t += QCoreApplication::translate("FieldCommand", "%1：%2人のうち%3人に勝ち（引き分けは半分）、真ん中より %4")
                     .arg(policyName(c.options.policy)).arg(score->field).arg(beatenText(*score), signedYenText(score->againstMedian));
            if (score->againstMedianShare)
                t += QCoreApplication::translate("FieldCommand", "（%1）").arg(signedPercentText(*score->againstMedianShare));
            t += u'\n';
        }
        out.write(t.toUtf8());
    }
    return flushedOrTold(out, err);
}
