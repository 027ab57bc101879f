#include "LabVerdict.h"
#include "Text.h"
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// A run of no games gives a share of 0 instead of a division by zero.
double shareOf(qint64 part, qint64 whole) { return whole > 0 ? double(part) / double(whole) : 0.0; }

// Holds each computer player's share of the wins against the mean of the three, allowing for
// chance. Even needs all three differences inside the band with the margin added; uneven needs
// just one outside it with the margin taken off. Whatever lies between is left open as too few
// years.
VerdictPoint computersEven(const RunStatistics &s)
{
    std::array<double, kPlayers> share{};
    QStringList shares;
    for (int i = 1; i < kPlayers; ++i) {
        share[i] = shareOf(s.wins[i], s.games);
        shares << percentText(share[i]);
    }
    // The human's wins stay out of the mean: shares of 0.2, 0.25 and 0.3 have the mean 0.25,
    // whatever seat 0 won.
    const double mean = (share[1] + share[2] + share[3]) / 3;
    // The limit is in percentage points and the shares are fractions, hence the division by 100.
    const double band = verdict::kEvenPoints / 100;
    bool even = true;
    bool uneven = false;
    for (int i = 1; i < kPlayers; ++i) {
        // The wins are one draw of a multinomial: the variance of a sum
        // a·p of its shares is (Σ a²p − (Σ a·p)²) / games.
        const double difference = share[i] - mean;
        double squares = 0;
        // The difference is 2/3 of the player's own share less 1/3 of each of the other two, so
        // the squared weights are 4/9 and 1/9. Three shares of 0.25 give squares of about 0.167,
        // and over 10000 games an error of about 0.004.
        for (int k = 1; k < kPlayers; ++k)
            squares += (k == i ? 4.0 / 9 : 1.0 / 9) * share[k];
        // The inner max keeps rounding from putting a negative number under the root, the outer
        // one keeps a run of no games from dividing by zero.
        const double error = std::sqrt(std::max(0.0, squares - difference * difference) / double(std::max<qint64>(1, s.games)));
        const double margin = verdict::kStandardErrors * error;
        even = even && std::abs(difference) + margin <= band;
        uneven = uneven || std::abs(difference) - margin > band;
    }
    const QString points = QString::number(verdict::kEvenPoints);
    const QString list = shares.join(QCoreApplication::translate("LabVerdict", "、"));
    // Tested before the uneven case, so a short run is never called a fault, however far apart the
    // shares are.
    if (s.games < verdict::kFewestYears || (!even && !uneven))
        return {VerdictPoint::ComputersEven, VerdictPoint::TooFewYears,
                QCoreApplication::translate("LabVerdict", "コンピュータの3人が互角かは、年数が少なくて分かりません（ＣＯＰ－1～3の優勝 %1）。").arg(list)};
    if (uneven)
        return {VerdictPoint::ComputersEven, VerdictPoint::Fault,
                QCoreApplication::translate("LabVerdict", "コンピュータの3人は互角ではありません（ＣＯＰ－1～3の優勝 %1、平均との差が%2ポイントを超えます）。").arg(list, points)};
    return {VerdictPoint::ComputersEven, VerdictPoint::Fine,
            QCoreApplication::translate("LabVerdict", "コンピュータの3人は互角です（ＣＯＰ－1～3の優勝 %1）。").arg(list)};
}

VerdictPoint humanCanWin(const RunStatistics &s, const HumanPolicy &policy, const std::array<QString, kAssets> &assetName)
{
    const QString seat = policySeatName(policy, assetName);
    const QString years = groupedDecimal(s.games);
    // A single win settles the point, so it is looked for before the number of years; only a run
    // without a win needs enough of them.
    if (s.wins[0] > 0)
        return {VerdictPoint::HumanCanWin, VerdictPoint::Fine,
                QCoreApplication::translate("LabVerdict", "%1は優勝できます（%2年のうち%3年、%4）。").arg(seat, years, groupedDecimal(s.wins[0]), percentText(shareOf(s.wins[0], s.games)))};
    if (s.games < verdict::kFewestYears)
        return {VerdictPoint::HumanCanWin, VerdictPoint::TooFewYears,
                QCoreApplication::translate("LabVerdict", "%1は%2年のうち一度も優勝しませんでしたが、年数が少なくて、勝てないとは言えません。").arg(seat, years)};
    return {VerdictPoint::HumanCanWin, VerdictPoint::Fault, QCoreApplication::translate("LabVerdict", "%1は%2年のうち一度も優勝しませんでした。").arg(seat, years)};
}

VerdictPoint pricesMoveBothWays(const RunStatistics &s, const std::array<QString, kAssets> &assetName)
{
    QString said;
    QStringList oneWay;
    for (int j = 0; j < kAssets; ++j) {
        const bool rose = s.yearsRising[j] > 0;
        const bool fell = s.yearsFalling[j] > 0;
        // Both true means the price moves both ways. Both false means no move was counted at all,
        // which is not a one-way price either.
        if (rose == fell)
            continue;
        const QString name = shownAssetName(assetName[j]);
        oneWay << name;
        const QString sentence = fell ? QCoreApplication::translate("LabVerdict", "%1は下がるばかりです（どの年のどの月も上がりません）。").arg(name)
                                      : QCoreApplication::translate("LabVerdict", "%1は上がるばかりです（どの年のどの月も下がりません）。").arg(name);
        // The joining pattern is translated too, so a language can put a space between sentences.
        // Passing both texts in one arg call keeps a "%2" inside an asset's name from being taken
        // for a placeholder.
        said = said.isEmpty() ? sentence : QCoreApplication::translate("LabVerdict", "%1%2").arg(said, sentence);
    }
    if (oneWay.isEmpty())
        return {VerdictPoint::PricesMoveBothWays, VerdictPoint::Fine, QCoreApplication::translate("LabVerdict", "上がるばかり、下がるばかりの資産はありません。")};
    // Here the sentences gathered in said are dropped, as they claim more than a short run shows;
    // only the names are used.
    if (s.games < verdict::kFewestYears)
        return {VerdictPoint::PricesMoveBothWays, VerdictPoint::TooFewYears,
                QCoreApplication::translate("LabVerdict", "%1の値段は一方にしか動きませんでしたが、年数が少なくて言い切れません。").arg(oneWay.join(QCoreApplication::translate("LabVerdict", "、")))};
    return {VerdictPoint::PricesMoveBothWays, VerdictPoint::Fault, said};
}

VerdictPoint everySquareEndsAMonth(const RunStatistics &s)
{
    QStringList never;
    // Starts at 1 because entry 0 is no square of the board but the place before the first walk.
    for (int square = 1; square <= kSquares; ++square)
        if (s.monthEnds[size_t(square)] == 0)
            never << QString::number(square);
    if (never.isEmpty())
        return {VerdictPoint::EverySquareEndsAMonth, VerdictPoint::Fine, QCoreApplication::translate("LabVerdict", "どのマスにも月末に止まります。")};
    const QString list = never.join(QCoreApplication::translate("LabVerdict", "、"));
    if (s.games < verdict::kFewestYears)
        return {VerdictPoint::EverySquareEndsAMonth, VerdictPoint::TooFewYears,
                QCoreApplication::translate("LabVerdict", "%1マスには月末に止まりませんでしたが、年数が少なくて言い切れません。").arg(list)};
    return {VerdictPoint::EverySquareEndsAMonth, VerdictPoint::Fault, QCoreApplication::translate("LabVerdict", "%1マスには一度も月末に止まりません。").arg(list)};
}

// The first findings, those that refuse first, in the verdict's line itself:
// the author sees what to mend without looking for it.
QString firstFindings(const QList<TableFinding> &findings)
{
    constexpr qsizetype kNamed = 2;
    QList<TableFinding> ordered;
    for (const TableFinding &f : findings)
        if (f.severity == TableFinding::Refuse)
            ordered << f;
    for (const TableFinding &f : findings)
        if (f.severity != TableFinding::Refuse)
            ordered << f;
    QString text;
    for (qsizetype k = 0; k < std::min(kNamed, ordered.size()); ++k)
        text = text.isEmpty() ? ordered[k].message : QCoreApplication::translate("LabVerdict", "%1%2").arg(text, ordered[k].message);
    if (ordered.size() > kNamed)
        text += QCoreApplication::translate("LabVerdict", "ほか%1件。").arg(ordered.size() - kNamed);
    return text;
}

VerdictPoint everyAssetMoves(const RunStatistics &s, const std::array<QString, kAssets> &assetName)
{
    QStringList still;
    for (int j = 0; j < kAssets; ++j)
        if (s.yearsRising[j] == 0 && s.yearsFalling[j] == 0)
            still << shownAssetName(assetName[j]);
    if (still.isEmpty())
        return {VerdictPoint::EveryAssetMoves, VerdictPoint::Fine, QCoreApplication::translate("LabVerdict", "どの資産の値段も動きます。")};
    const QString list = still.join(QCoreApplication::translate("LabVerdict", "、"));
    if (s.games < verdict::kFewestYears)
        return {VerdictPoint::EveryAssetMoves, VerdictPoint::TooFewYears,
                QCoreApplication::translate("LabVerdict", "%1の値段は動きませんでしたが、年数が少なくて言い切れません。").arg(list)};
    return {VerdictPoint::EveryAssetMoves, VerdictPoint::Fault,
            QCoreApplication::translate("LabVerdict", "%1の値段はどの年も動きません（取引しても勝ち負けに関わりません）。").arg(list)};
}

VerdictPoint humanNotTooStrong(const RunStatistics &s, const HumanPolicy &policy, const std::array<QString, kAssets> &assetName)
{
    const QString seat = policySeatName(policy, assetName);
    const double share = shareOf(s.wins[0], s.games);
    const double margin = verdict::kStandardErrors * std::sqrt(share * (1 - share) / double(std::max<qint64>(1, s.games)));
    const double most = verdict::kMostHumanShare;
    const QString limit = percentText(most);
    const QString won = QCoreApplication::translate("LabVerdict", "%1年のうち%2年、%3")
                            .arg(groupedDecimal(s.games), groupedDecimal(s.wins[0]), percentText(share));
    if (s.games >= verdict::kFewestYears && share - margin > most)
        return {VerdictPoint::HumanNotTooStrong, VerdictPoint::Fault,
                QCoreApplication::translate("LabVerdict", "%1は勝ちすぎです。%2で、%3を超えます。").arg(seat, won, limit)};
    // Well below the band is proven by few years too.
    if (s.games > 0 && share + margin <= most)
        return {VerdictPoint::HumanNotTooStrong, VerdictPoint::Fine,
                QCoreApplication::translate("LabVerdict", "%1は勝ちすぎではありません。%2です。").arg(seat, won)};
    return {VerdictPoint::HumanNotTooStrong, VerdictPoint::TooFewYears,
            QCoreApplication::translate("LabVerdict", "%1が勝ちすぎかは、年数が少なくて分かりません。%2です。").arg(seat, won)};
}

VerdictPoint noWarnings(const QList<TableFinding> &findings)
{
    const auto refusing = std::count_if(findings.begin(), findings.end(), [](const TableFinding &f) { return f.severity == TableFinding::Refuse; });
    if (refusing > 0)
        return {VerdictPoint::NoWarnings, VerdictPoint::Fault,
                QCoreApplication::translate("LabVerdict", "この表ではゲームを始められません（警告%1件、うち始められないもの%2件）。%3")
                    .arg(findings.size())
                    .arg(refusing)
                    .arg(firstFindings(findings))};
    if (!findings.isEmpty())
        return {VerdictPoint::NoWarnings, VerdictPoint::Fault,
                QCoreApplication::translate("LabVerdict", "表に警告が%1件あります。%2").arg(findings.size()).arg(firstFindings(findings))};
    return {VerdictPoint::NoWarnings, VerdictPoint::Fine, QCoreApplication::translate("LabVerdict", "表に警告はありません。")};
}

} // namespace

QList<VerdictPoint> labVerdict(const RunStatistics &s, const HumanPolicy &policy, const QList<TableFinding> &findings,
                               const std::array<QString, kAssets> &assetName)
{
    return {computersEven(s), humanCanWin(s, policy, assetName), pricesMoveBothWays(s, assetName), everySquareEndsAMonth(s),
            noWarnings(findings), everyAssetMoves(s, assetName), humanNotTooStrong(s, policy, assetName)};
}

QString verdictMark(VerdictPoint::Judgement judgement)
{
    switch (judgement) {
    case VerdictPoint::Fine: return QCoreApplication::translate("LabVerdict", "○");
    case VerdictPoint::Fault: return QCoreApplication::translate("LabVerdict", "×");
    case VerdictPoint::TooFewYears: return QCoreApplication::translate("LabVerdict", "△");
    }
    return QString();
}
