/*
 * Runs the table tuner for one command and reports what it found, as JSON or as Japanese text.
 * runTuneCommand turns the command into a TuneRequest, has tuneTable do the work, and then builds
 * one of the two reports with the small helpers above it. The report goes to out in one piece
 * after the tuning has ended; progress and the message about lost output go to err. Both reports
 * draw on the same TuneResult, so a new result field usually needs a place in each.
 */
#include "TuneCommand.h"
#include "LabRun.h"
#include "TerminalText.h"
#include "TableDoctor.h"
#include "TableTuner.h"
#include "Text.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Shares and half-widths stay fractions here, while the text report multiplies by 100. The two
// computer arrays run in parallel: entry i of one belongs to entry i of the other. The year count
// goes in as a double, which holds whole numbers exactly up to 2^53.
QJsonObject sharesJson(const TuneShares &s)
{
    QJsonArray computer;
    QJsonArray computerHalf;
    for (std::size_t i = 0; i < s.computer.size(); ++i) {
        computer.append(s.computer[i]);
        computerHalf.append(s.computerHalfWidth[i]);
    }
    return {{QStringLiteral("years"), double(s.years)},
            {QStringLiteral("good"), s.good},
            {QStringLiteral("goodHalfWidth"), s.goodHalfWidth},
            {QStringLiteral("idle"), s.idle},
            {QStringLiteral("idleHalfWidth"), s.idleHalfWidth},
            {QStringLiteral("computer"), computer},
            {QStringLiteral("computerHalfWidth"), computerHalf},
            {QStringLiteral("computerSpread"), s.computerSpread()}};
}

// No targets give an empty array, so a reader of the JSON finds the key either way.
QJsonArray targetsJson(const std::vector<TuneTarget> &targets)
{
    QJsonArray out;
    for (TuneTarget t : targets)
        out.append(tuneTargetName(t));
    return out;
}

// A half-width of 0.0031 reads ±0.3 and one of 0.0004 reads ±0.04. Both values go to a single arg
// call, which fills the places in one pass, so a percent sign inside the first can't be taken for
// a place mark.
QString shareText(double share, double halfWidth)
{
    // Many years leave an interval below a tenth of a point: it is shown, not rounded to 0.
    return QCoreApplication::translate("TuneCommand", "%1 ±%2").arg(percentText(share), QString::number(100 * halfWidth, 'f', 100 * halfWidth < 0.1 ? 2 : 1));
}

// The shares a line each, after a heading: the good player's, the do-nothing player's, the computer players'.
QString sharesText(const QString &heading, const TuneShares &s, const HumanPolicy &good, const std::array<QString, kAssets> &names)
{
    // The computer players are shown without their intervals here; those are only in the JSON.
    QStringList computer;
    for (std::size_t i = 0; i < s.computer.size(); ++i)
        computer << percentText(s.computer[i]);
    // A default HumanPolicy names the do-nothing player's seat. The spread is told in points, so
    // 0.034 reads 3.4.
    return heading + u'\n'
        + QCoreApplication::translate("TuneCommand", "    %1 %2\n    %3 %4\n    コンピュータ %5（差 %6ポイント）\n")
              .arg(policySeatName(good, names), shareText(s.good, s.goodHalfWidth), policySeatName(HumanPolicy{}, names),
                   shareText(s.idle, s.idleHalfWidth), computer.join(QCoreApplication::translate("TuneCommand", "・")),
                   QString::number(100 * s.computerSpread(), 'f', 1));
}

} // namespace

// The status tells only whether the output was written. A search that found nothing, missed
// targets, ran out of time or was cancelled still ends with 0.
int runTuneCommand(const SimulationCommand &c, const EventTable &table, CheckedOutput &out, QTextStream &err, bool errIsTerminal)
{
    const std::array<QString, kAssets> names = assetNames();
    // Asked before the tuning, so that an output already lost ends the command at once and not
    // after the whole search.
    if (!out.writable()) {
        err << lostOutputText(out);
        err.flush();
        return 1;
    }
    TuneRequest q;
    q.table = table;
    q.targets = c.targets;
    q.seed = c.options.seed;
    q.startUnits = c.options.startUnits;
    // Zero or less means the number of threads wasn't chosen.
    q.threads = c.options.threads > 0 ? c.options.threads : defaultThreads();
    q.mostSquares = c.tuneSquares;
    // The games of the command line are the fresh years of the confirmation, not the size of the
    // search.
    q.confirmYears = c.options.games;
    q.seconds = c.tuneSeconds;
    TuneWatch watch;
    // Starts below any percentage, so that 0% is drawn too.
    int shown = -1;
    // The callback holds shown and err by reference; both outlive the tuneTable call that uses it.
    // Without a terminal it stays unset, which keeps carriage returns out of a redirected err.
    if (errIsTerminal)
        watch.progress = [&](qint64 done, qint64 budget) {
            // Multiplied before dividing, in 64 bits: 37 of 80 gives 46. Work past the budget
            // stays at 100, and a budget of zero counts as finished instead of dividing by it.
            const int percent = budget > 0 ? int(100 * std::min(done, budget) / budget) : 100;
            // Redraws only when the whole percentage changes, however often the tuner reports.
            if (percent == shown)
                return;
            shown = percent;
            err << u'\r' << QCoreApplication::translate("TuneCommand", "調整中… %1%").arg(percent);
            err.flush();
        };
    const TuneResult r = tuneTable(q, watch);
    if (errIsTerminal) {
        // Blanks out the progress line, which has no line end of its own, before the report can
        // land on the same terminal row. A longer progress text would need more blanks.
        err << u'\r' << QString(40, u' ') << u'\r';
        err.flush();
    }
    const TuneTargets &t = c.targets;
    if (c.json) {
        QJsonObject root;
        root[QStringLiteral("file")] = QFileInfo(c.file).fileName();
        // A string, because many JSON readers hold numbers as doubles and would lose the last
        // digits of a large seed.
        root[QStringLiteral("seed")] = QString::number(q.seed);
        root[QStringLiteral("startUnits")] = q.startUnits;
        root[QStringLiteral("targets")] = QJsonObject{{QStringLiteral("computerBand"), t.computerBand},
                                                      {QStringLiteral("goodLowest"), t.goodLowest},
                                                      {QStringLiteral("goodHighest"), t.goodHighest},
                                                      {QStringLiteral("idleHighest"), t.idleHighest},
                                                      {QStringLiteral("goodPolicy"), policyName(t.good)},
                                                      {QStringLiteral("searchPolicy"), policyName(HumanPolicy{HumanPolicy::PlayOn})},
                                                      {QStringLiteral("mostSquares"), q.mostSquares}};
        // The level of the half-widths is a fixed number here and a fixed 95% in the text heading;
        // both must change if the tuner's interval does.
        root[QStringLiteral("interval")] = 0.95;
        root[QStringLiteral("before")] = sharesJson(r.before);
        root[QStringLiteral("missedBefore")] = targetsJson(r.missedBefore);
        QJsonArray proposals;
        for (const TuneProposal &p : r.proposals) {
            QJsonArray edits;
            for (const PriceEdit &e : p.edits)
                edits.append(QJsonObject{{QStringLiteral("square"), e.square},
                                         {QStringLiteral("asset"), e.asset},
                                         {QStringLiteral("before"), e.before},
                                         {QStringLiteral("after"), e.after}});
            // Both sets of shares are given, those of the search and those of the confirmation.
            // The text report shows only the confirmed ones.
            proposals.append(QJsonObject{{QStringLiteral("squares"), p.squares},
                                         {QStringLiteral("edits"), edits},
                                         {QStringLiteral("searched"), sharesJson(p.searched)},
                                         {QStringLiteral("confirmed"), sharesJson(p.confirmed)},
                                         {QStringLiteral("missed"), targetsJson(p.missed)}});
        }
        root[QStringLiteral("proposals")] = proposals;
        root[QStringLiteral("unreached")] = targetsJson(r.unreached);
        root[QStringLiteral("evaluations")] = double(r.evaluations);
        root[QStringLiteral("outOfTime")] = r.outOfTime;
        root[QStringLiteral("cancelled")] = r.cancelled;
        out.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
        return flushedOrTold(out, err);
    }
    QString text = QCoreApplication::translate("TuneCommand", "表の調整：%1\n").arg(QFileInfo(c.file).fileName());
    // The band is shown in whole points, while the JSON carries the value as it was given.
    text += QCoreApplication::translate("TuneCommand", "目標：コンピュータ3人の差 %1ポイントまで、%2 %3～%4、\n  %5 %6まで（変えるマスは%7まで）\n")
                .arg(QString::number(100 * t.computerBand, 'f', 0), policySeatName(t.good, names), percentText(t.goodLowest),
                     percentText(t.goodHighest), policySeatName(HumanPolicy{}, names), percentText(t.idleHighest),
                     QString::number(q.mostSquares));
    // Said only when the good player's policy differs from the one the search plays; otherwise one
    // policy serves for both.
    if (t.good.kind != HumanPolicy::PlayOn)
        text += QCoreApplication::translate("TuneCommand", "  探すのは%1の年、確かめるのは%2の年です。\n")
                    .arg(policySeatName(HumanPolicy{HumanPolicy::PlayOn}, names), policySeatName(t.good, names));
    text += sharesText(QCoreApplication::translate("TuneCommand", "いまの表（新しい%1年、±は95%区間）：").arg(groupedDecimal(r.before.years)), r.before, t.good, names);
    if (r.missedBefore.empty())
        text += QCoreApplication::translate("TuneCommand", "この表はもう目標のうちです。\n");
    for (const TuneProposal &p : r.proposals) {
        text += QCoreApplication::translate("TuneCommand", "\n【%1マスを変える案】\n").arg(p.squares);
        // The asset number indexes names, so it must lie from 0 to kAssets - 1. The JSON gives the
        // bare number instead.
        for (const PriceEdit &e : p.edits)
            text += QCoreApplication::translate("TuneCommand", "  マス%1 %2：%3 → %4\n")
                        .arg(QString::number(e.square), shownAssetName(names[size_t(e.asset)]), e.before, e.after);
        text += sharesText(QCoreApplication::translate("TuneCommand", "  新しい年で："), p.confirmed, t.good, names);
        text += p.missed.empty() ? QCoreApplication::translate("TuneCommand", "  目標のうちです。\n")
                                 : QCoreApplication::translate("TuneCommand", "  届かない目標：%1\n").arg(tuneTargetsText(p.missed));
    }
    // Needs both conditions: a table already within its targets also has no proposals, and that
    // case has had its own sentence above.
    if (!r.missedBefore.empty() && r.proposals.empty())
        text += QCoreApplication::translate("TuneCommand", "\n目標に近づく変更は見つかりませんでした。\n");
    if (!r.unreached.empty())
        text += QCoreApplication::translate("TuneCommand", "\n届かなかった目標：%1\n").arg(tuneTargetsText(r.unreached));
    text += QCoreApplication::translate("TuneCommand", "候補を%1通り遊びました。").arg(groupedDecimal(r.evaluations));
    // This sentence and the next follow the count on the same line, and both can appear; the line
    // end comes after them.
    if (r.outOfTime)
        text += QCoreApplication::translate("TuneCommand", "時間の上限で止めました。");
    if (r.cancelled)
        text += QCoreApplication::translate("TuneCommand", "途中で止めました。");
    text += u'\n';
    out.write(text.toUtf8());
    return flushedOrTold(out, err);
}
