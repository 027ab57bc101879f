/*
 * Weighs each square and each asset of an event table by how far the seats' win shares move
 * without its prices, and prints the result as JSON or as a text report. Output is tested first,
 * then weighTable and policyWinShares do the long work while progress goes to err, and only then
 * is anything written to out. Both forms draw on the same DoctorReport, and shares stay fractions
 * until the text helpers turn them into percentage points. In the text, weightsText lays out a
 * block of weights and asks its callbacks for each row's name and extra lines.
 */
#include "DoctorCommand.h"
#include "LabRun.h"
#include "TerminalText.h"
#include "TableDoctor.h"
#include "Text.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

// A change of a share in percentage points, signed: "+5.3", "-0.2", "0.0".
QString pointsText(double share)
{
    // The sign is chosen after rounding, so a tiny loss is not shown as "-0.0": a share of -0.0004
    // is 0.04 points, rounds to "0.0" and returns unsigned, while 0.053 becomes "+5.3".
    const QString t = QString::number(std::abs(100 * share), 'f', 1);
    if (t == QLatin1String("0.0"))
        return t;
    return (share > 0 ? QStringLiteral("+") : QStringLiteral("-")) + t;
}

// A change beyond the noise is starred.
QString changeText(const DoctorReport &r, const SeatDifference &d)
{
    // The half width is turned into points like the difference: 0.053 with 0.012 reads "+5.3±1.2".
    // The space in place of a star keeps the figures of starred and plain cells in line.
    return QCoreApplication::translate("DoctorCommand", "%1±%2").arg(pointsText(d.difference), QString::number(100 * d.halfWidth, 'f', 1))
        + (beyondNoise(r, d) ? QStringLiteral("*") : QStringLiteral(" "));
}

// text cut to at most columns, "…" in place of the rest.
QString cutTo(const QString &text, int columns)
{
    // Text that fits is returned whole; otherwise two columns are held back for the ellipsis. Cut
    // to 72, a run of two-column characters keeps 35 of them, 70 columns, before it.
    if (displayWidth(text) <= columns)
        return text;
    QString out;
    for (const QChar c : text) {
        if (displayWidth(out + c) > columns - 2)
            break;
        out += c;
    }
    return out + QChar(0x2026);
}

QString yenChangeText(double yen)
{
    // Rounding comes before the sign test, so a change of 0.4 yen reads "0" and not "+0", and
    // 1234.6 reads "+1,235".
    const qint64 rounded = std::llround(yen);
    return rounded > 0 ? QStringLiteral("+") + groupedDecimal(rounded) : groupedDecimal(rounded);
}

QJsonObject seatJson(const SeatDifference &d, int seat)
{
    return {{QStringLiteral("seat"), seat},
            {QStringLiteral("before"), d.before},
            {QStringLiteral("after"), d.after},
            {QStringLiteral("difference"), d.difference},
            {QStringLiteral("halfWidth"), d.halfWidth},
            {QStringLiteral("unpairedHalfWidth"), d.unpairedHalfWidth},
            {QStringLiteral("meanWorthBefore"), d.meanWorthBefore},
            {QStringLiteral("meanWorthChange"), d.meanWorthChange},
            {QStringLiteral("worthHalfWidth"), d.worthHalfWidth}};
}

// w.index means a square or an asset depending on w.kind, and the object's keys follow suit: a
// reader tells the two apart by whether "square" or "asset" is present. For an asset the index
// must lie within names.
QJsonObject weightJson(const DoctorReport &r, const TableWeight &w, const EventTable &table, const std::array<QString, kAssets> &names)
{
    QJsonObject o;
    if (w.kind == TableWeight::Square) {
        o[QStringLiteral("square")] = w.index;
        o[QStringLiteral("text")] = squareSummary(table, w.index, names);
    } else {
        o[QStringLiteral("asset")] = w.index;
        o[QStringLiteral("name")] = names[size_t(w.index)];
    }
    o[QStringLiteral("unchanged")] = w.unchanged;
    o[QStringLiteral("largestChange")] = w.change.largestChange();
    QJsonArray seats;
    for (int i = 0; i < kPlayers; ++i)
        seats.append(seatJson(w.change.seat[size_t(i)], i));
    o[QStringLiteral("seats")] = seats;
    const StrongestChange &s = w.strongest;
    QJsonObject strongest = seatJson(s.change, s.seat);
    // s.policy is a position in r.policies, not a policy itself, so it is looked up and written by
    // name.
    strongest[QStringLiteral("policy")] = policyName(r.policies.at(size_t(s.policy)));
    o[QStringLiteral("strongest")] = strongest;
    o[QStringLiteral("beyondNoise")] = s.beyondNoise;
    return o;
}

// The rows of a block of weights: the win share's change of every seat, each
// row followed by the lines detail gives, and below them the change of the
// mean worth.
QString weightsText(const DoctorReport &r, const std::vector<TableWeight> &weights, const QString &first,
                    const std::function<QString(const TableWeight &)> &name,
                    const std::function<QStringList(const TableWeight &)> &detail)
{
    // Both tables start with a header row holding only the first heading; the seats' names are
    // appended to it, in the order in which the cells are added below.
    QList<QStringList> shares{{first}};
    QList<QStringList> worth{{first}};
    for (int i = 0; i < kPlayers; ++i) {
        shares[0] << seatName(i);
        worth[0] << seatName(i);
    }
    for (const TableWeight &w : weights) {
        QStringList s{name(w)};
        QStringList m{name(w)};
        for (const SeatDifference &d : w.change.seat) {
            s << changeText(r, d);
            m << yenChangeText(d.meanWorthChange);
        }
        shares << s;
        worth << m;
    }
    // The columns are aligned before the detail lines are slipped in, so a long detail cannot
    // widen a column.
    QStringList lines = alignedColumns(shares).split(u'\n');
    QString sharesText;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (lines[k].isEmpty())
            continue;
        sharesText += lines[k] + u'\n';
        if (k >= 1 && k - 1 < qsizetype(weights.size()))
            for (const QString &line : detail(weights[size_t(k - 1)]))
                sharesText += QStringLiteral("      ") + cutTo(line, 72) + u'\n';
    }
    return sharesText + QCoreApplication::translate("DoctorCommand", "  決算の平均の変化（円）\n") + alignedColumns(worth);
}

// A sentence broken into lines of at most 78 columns after two spaces: at
// a space where there is one (English), else between any two characters.
QString wrapped(const QString &sentence)
{
    constexpr int kColumns = 78;
    QString out;
    QString line;
    // Words are gathered greedily into line, which is written out only when the next piece does
    // not fit. Each pass of the inner loop either takes the rest into line, writes line out and
    // tries again on an empty one, or cuts a rest too wide for any line.
    for (const QString &word : sentence.split(u' ')) {
        QString rest = word;
        while (!rest.isEmpty()) {
            const QString joined = line.isEmpty() ? rest : line + u' ' + rest;
            if (displayWidth(joined) <= kColumns) {
                line = joined;
                break;
            }
            // A word that fits on a line of its own is not cut: the gathered line goes out, and
            // the next pass takes the word whole.
            if (!line.isEmpty() && displayWidth(rest) <= kColumns) {
                out += QStringLiteral("  ") + line + u'\n';
                line.clear();
                continue;
            }
            // A run without spaces: as many characters as fit.
            QString head = line.isEmpty() ? QString() : line + u' ';
            // k counts the characters that still fit after head. It can stay 0 when head fills the
            // line; head is then written alone and the next pass starts from an empty line, so the
            // loop still moves on. Stepping back for a closing mark stops at 1, so that a cut
            // which took something never shrinks to nothing.
            int k = 0;
            while (k < rest.size() && displayWidth(head + rest.left(k + 1)) <= kColumns)
                ++k;
            // A line never begins with a closing mark (。、）」』，．): the character before it goes along.
            while (k > 1 && k < rest.size() && QStringLiteral("\u3002\u3001\uFF09\u300D\u300F\uFF0C\uFF0E").contains(rest.at(k)))
                --k;
            out += QStringLiteral("  ") + head + rest.left(k) + u'\n';
            line.clear();
            rest = rest.mid(k);
        }
    }
    // What the last word left in line has not been written yet.
    if (!line.isEmpty())
        out += QStringLiteral("  ") + line + u'\n';
    return out;
}

} // namespace

int runDoctorCommand(const SimulationCommand &c, const EventTable &table, CheckedOutput &out, QTextStream &err,
                     bool errIsTerminal)
{
    const std::array<QString, kAssets> names = assetNames();
    SimulationOptions o = c.options;
    // Zero or less means that no thread count was chosen. It is settled on the copy o, which both
    // long runs below use.
    if (o.threads <= 0)
        o.threads = defaultThreads();
    // Tested before the weighing, so that a closed output is reported at once and not after all
    // the years have been played.
    if (!out.writable()) {
        err << lostOutputText(out);
        err.flush();
        return 1;
    }
    DoctorWatch watch;
    // Starts at -1 so that 0 % is drawn too. It is captured by reference and so must outlive the
    // runs that call the progress function.
    int shown = -1;
    if (errIsTerminal)
        watch.progress = [&](qint64 done, qint64 total) {
            // Whole percents limit the redrawing: 1,234 of 10,000 is 12, and nothing more is drawn
            // until 1,300. A total of 0 counts as finished and avoids a division by zero.
            const int percent = total > 0 ? int(100 * done / total) : 100;
            if (percent == shown)
                return;
            shown = percent;
            // The carriage return without a line feed lets each message overwrite the one before.
            err << u'\r' << QCoreApplication::translate("DoctorCommand", "診断中… %1%").arg(percent);
            err.flush();
        };
    const DoctorReport r = weighTable(table, o, watch);
    // Where the simple ways of playing stand, beside one another.
    const std::vector<PolicyShare> policies = r.complete ? policyWinShares(table, o, watch) : std::vector<PolicyShare>();
    if (errIsTerminal) {
        // Blanks out the progress message and returns to the start of the line, so that what
        // follows on the terminal does not run into it.
        err << u'\r' << QString(40, u' ') << u'\r';
        err.flush();
    }

    // The widest interval of any seat's share, on the same years and as it
    // would be on years of their own: what the pairing buys.
    double paired = 0;
    // The two maxima are taken independently and may come from different seats or weights; both
    // stay 0 when there is nothing to compare.
    double unpaired = 0;
    for (const auto *list : {&r.squares, &r.assets})
        for (const TableWeight &w : *list)
            for (const SeatDifference &d : w.change.seat) {
                paired = std::max(paired, d.halfWidth);
                unpaired = std::max(unpaired, d.unpairedHalfWidth);
            }

    if (c.json) {
        QJsonObject root;
        root[QStringLiteral("file")] = QFileInfo(c.file).fileName();
        root[QStringLiteral("seed")] = QString::number(o.seed);
        root[QStringLiteral("policy")] = policyName(o.policy);
        root[QStringLiteral("startUnits")] = o.startUnits;
        // The count is the report's own, not the one asked for in the options.
        root[QStringLiteral("yearsEach")] = double(r.years);
        root[QStringLiteral("interval")] = 0.95;
        QJsonArray shares;
        QJsonArray worth;
        for (int i = 0; i < kPlayers; ++i) {
            shares.append(r.winShare[size_t(i)]);
            worth.append(r.meanWorth[size_t(i)]);
        }
        root[QStringLiteral("winShare")] = shares;
        root[QStringLiteral("meanWorth")] = worth;
        QJsonArray squares;
        for (const TableWeight &w : r.squares)
            squares.append(weightJson(r, w, table, names));
        root[QStringLiteral("squares")] = squares;
        QJsonArray assets;
        for (const TableWeight &w : r.assets)
            assets.append(weightJson(r, w, table, names));
        root[QStringLiteral("assets")] = assets;
        QJsonArray ways;
        // After a run that was stopped this list is empty, as the policies are compared only once
        // the weighing is complete; the key is written all the same.
        for (const PolicyShare &p : policies)
            ways.append(QJsonObject{{QStringLiteral("policy"), policyName(p.policy)},
                                    {QStringLiteral("winShare"), p.winShare},
                                    {QStringLiteral("halfWidth"), p.halfWidth}});
        root[QStringLiteral("policies")] = ways;
        QJsonArray deciding;
        // Only the indexes are written: the full figures of these squares are already under
        // "squares".
        for (const TableWeight *w : decidingSquares(r))
            deciding.append(w->index);
        root[QStringLiteral("decidingSquares")] = deciding;
        QJsonArray weighed;
        for (const HumanPolicy &p : r.policies)
            weighed.append(policyName(p));
        root[QStringLiteral("weighedPolicies")] = weighed;
        root[QStringLiteral("noiseWidening")] = r.noiseWidening;
        root[QStringLiteral("widestHalfWidth")] = paired;
        root[QStringLiteral("widestUnpairedHalfWidth")] = unpaired;
        out.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    } else {
        QString t = QCoreApplication::translate("DoctorCommand", "表の診断：%1\n").arg(QFileInfo(c.file).fileName());
        t += QCoreApplication::translate("DoctorCommand", "表ごとに%1年、シード %2 から、あなたは%3\n")
                 .arg(groupedDecimal(r.years), QString::number(o.seed), policyText(o.policy, names));
        QStringList shares;
        for (int i = 0; i < kPlayers; ++i)
            shares << QCoreApplication::translate("DoctorCommand", "%1 %2").arg(seatName(i), percentText(r.winShare[size_t(i)]));
        t += QCoreApplication::translate("DoctorCommand", "この表の優勝：%1\n").arg(shares.join(QCoreApplication::translate("DoctorCommand", "、")));
        t += wrapped(decidingSquaresText(r, names));
        if (!policies.empty()) {
            t += QCoreApplication::translate("DoctorCommand", "\n【あなたの遊び方ごとの優勝】\n");
            QList<QStringList> rows;
            for (const PolicyShare &p : policies)
                rows.append({policyLabel(p.policy, names),
                             QCoreApplication::translate("DoctorCommand", "%1 ±%2").arg(percentText(p.winShare), QString::number(100 * p.halfWidth, 'f', 1))});
            t += alignedColumns(rows);
        }
        t += QCoreApplication::translate("DoctorCommand", "\n【マスの重み】そのマスの値段をすべて「変化なし」にすると\n"
                "  優勝の割合がどれだけ変わるか（ポイント、±は95%区間）\n");
        // Each square with what its author wrote, and, where another way of
        // playing moves more, that change.
        auto detail = [&](const TableWeight &w) {
            QStringList lines;
            if (w.kind == TableWeight::Square)
                lines << squareSummary(table, w.index, names);
            // The change in strongest may belong to another policy than the one in the row's
            // columns. Position 0 in r.policies is passed over, and a change within the noise adds
            // no line.
            if (w.strongest.beyondNoise && w.strongest.policy != 0)
                lines << QCoreApplication::translate("DoctorCommand", "＊%1").arg(strongestChangeText(r, w.strongest, names));
            return lines;
        };
        // A square flagged unchanged is labelled as having no prices, which tells its row of zeros
        // from a square whose prices merely had no effect.
        t += weightsText(r, r.squares, QCoreApplication::translate("DoctorCommand", "マス"), [](const TableWeight &w) {
            return w.unchanged ? QCoreApplication::translate("DoctorCommand", "%1（値段なし）").arg(w.index) : QString::number(w.index);
        }, detail);
        t += QCoreApplication::translate("DoctorCommand", "\n【資産の重み】その資産の値段を一年じゅう始値のままにすると\n");
        // The same detail serves the assets, but without a square to summarise it gives a line
        // only for a strongest change that passes its test.
        t += weightsText(r, r.assets, QCoreApplication::translate("DoctorCommand", "資産"), [&](const TableWeight &w) { return shownAssetName(names[size_t(w.index)]); }, detail);
        t += QCoreApplication::translate("DoctorCommand", "\nどの表も同じ年（シード）で遊んで比べています。区間はいちばん広いもので\n"
                "±%1ポイント、別々の年で比べれば±%2ポイントです。\n")
                 .arg(QString::number(100 * paired, 'f', 2), QString::number(100 * unpaired, 'f', 2));
        // The widening matters because of the number of comparisons: with plain 95% intervals,
        // about 50 of 1,000 changes that are pure chance would be starred.
        t += wrapped(QCoreApplication::translate("DoctorCommand", "＊は誤差を超える変化です。%1通りの変化（マスと資産、席、遊び方ごと）を比べるので、偶然だけで超えるのが20回に1回になるよう、95%区間の%2倍の幅で見ています。")
                         .arg(groupedDecimal(r.comparisons), QString::number(r.noiseWidening, 'f', 1)));
        // A stopped run still prints its figures, so the text has to say that they cover only the
        // finished part.
        if (!r.complete)
            t += QCoreApplication::translate("DoctorCommand", "途中で止めたので、終わった分だけです。\n");
        out.write(t.toUtf8());
    }
    return flushedOrTold(out, err);
}
