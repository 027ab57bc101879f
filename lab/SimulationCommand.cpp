/*
 * Turns the lab's command-line options into one checked SimulationCommand and runs it, either by
 * passing it to another command's runner or by playing the years itself and writing a summary in
 * text or JSON. SimulationCommandLine::read comes first: it refuses bad values and options that do
 * not go together, and it settles the seed, the years and the start units. runSimulationCommand
 * then reads and checks the event file, compares the given codes with it and picks the runner. For
 * a plain simulation it hands runSimulation a set of callbacks for the per-game lines, the
 * progress bar and an early stop, then writes the figures with their verdict. Results go to the
 * checked standard output, while progress, timing and errors go to the error stream.
 */
#include "SimulationCommand.h"
#include "AdviseCommand.h"
#include "DoctorCommand.h"
#include "FieldCommand.h"
#include "TuneCommand.h"
#include "ReviewCommand.h"
#include "DrillCommand.h"
#include "TableDoctor.h"
#include <QCoreApplication>
#include "CheckedOutput.h"
#include "EventFile.h"
#include "FileAccess.h"
#include "FileErrors.h"
#include "LabOptions.h"
#include "LabVerdict.h"
#include "SimulationStatistics.h"
#include "TableCheck.h"
#include "YearKeeper.h"
#include "TerminalText.h"
#include "Text.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <charconv>
#include <optional>
#include <unistd.h>

namespace {

// Reads a policy as --policy and --rollout take it, the reverse of policyName. The three plain
// names must match exactly; the asset they carry is 0 and policyName does not print it.
std::optional<HumanPolicy> policyValue(const QString &v)
{
    if (v == QLatin1String("yen"))
        return HumanPolicy{HumanPolicy::Yen, 0};
    if (v == QLatin1String("coach"))
        return HumanPolicy{HumanPolicy::Coach, 0};
    if (v == QLatin1String("playon"))
        return HumanPolicy{HumanPolicy::PlayOn, 0};
    // The length is checked as well as the prefix, so just one digit may follow the colon.
    // "hold:2" has the 5 characters of "hold:" and one more, and gives Hold with asset 2;
    // "hold:12", "hold:" and "hold:4" give nothing. The digits 0 to 3 are the asset indexes, so
    // this range has to follow kAssets.
    for (auto [prefix, kind] : {std::pair{QLatin1String("hold:"), HumanPolicy::Hold}, {QLatin1String("all:"), HumanPolicy::AllCash}})
        if (v.size() == prefix.size() + 1 && v.startsWith(prefix) && v.back() >= u'0' && v.back() <= u'3')
            return HumanPolicy{kind, v.back().unicode() - u'0'};
    return std::nullopt;
}

// Stands in for the seed inside the QJsonObject until summaryJsonText swaps it for the digits.
// Both places must use this same constant, or the swap finds nothing to replace.
const QString kSeedMark = QStringLiteral("@seed@");

// The locale is built on the first call and shared from then on. It formats the seconds of the
// closing line on the error stream.
const QLocale &japanese()
{
    static const QLocale loc(QLocale::Japanese, QLocale::Japan);
    return loc;
}

QString percent(double share) { return percentText(share); }
// A share from 0 to 1, so 3 of 8 gives 0.375. An empty whole gives 0 instead of a division by
// zero, which keeps NaN out of the tables and the JSON.
double shareOf(qint64 part, qint64 whole) { return whole > 0 ? double(part) / double(whole) : 0.0; }

} // namespace

namespace {

// A paragraph of the summary for a terminal of 80 columns, as the usage
// keeps it: lead (blanks or a mark) before its first line, its other lines
// indented as far, each line ending in a line break.
QString paragraph(const QString &lead, const QString &text)
{
    // One column less than the 80 of the terminal. A lead of two blanks leaves 77 columns for the
    // words, and each further line starts with two blanks again. The indent is measured in display
    // width and not in characters, since a mark or a Japanese character may take two columns.
    constexpr int lineWidth = 79;
    const int indent = displayWidth(lead);
    return lead + wrappedLines(text, lineWidth - indent).join(u'\n' + QString(indent, u' ')) + u'\n';
}

} // namespace

namespace {

// A verdict's point in the JSON, a name that stays: "computersEven", ...
QString verdictPointName(VerdictPoint::Point point)
{
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // here when a point is added. The names are keys for whoever reads the JSON: changing one
    // breaks those readers, while the verdict's text may change freely.
    switch (point) {
    case VerdictPoint::ComputersEven: return QStringLiteral("computersEven");
    case VerdictPoint::HumanCanWin: return QStringLiteral("humanCanWin");
    case VerdictPoint::PricesMoveBothWays: return QStringLiteral("pricesMoveBothWays");
    case VerdictPoint::EverySquareEndsAMonth: return QStringLiteral("everySquareEndsAMonth");
    case VerdictPoint::NoWarnings: return QStringLiteral("noWarnings");
    case VerdictPoint::EveryAssetMoves: return QStringLiteral("everyAssetMoves");
    case VerdictPoint::HumanNotTooStrong: return QStringLiteral("humanNotTooStrong");
    }
    return QString();
}

// The human's share of the foresight, and the years it leaves out.
QString humanShareText(const RunStatistics &s)
{
    // With games played but no year counted, the share would be an average over nothing, so a
    // sentence with the reason takes its place. If only some years are left out, the share is
    // given and a second sentence tells how many are missing from it.
    if (s.humanShareYears == 0 && s.games > 0)
        return QCoreApplication::translate("SimulationCommand", "どの年も値段が0以下になったことがあり、その年の先読みの上限はあなたの総資産の上限ではないので、その割合は出しません。");
    QString t = QCoreApplication::translate("SimulationCommand", "あなたの総資産は平均してその%1です。").arg(percent(s.humanShareOfForesight()));
    if (s.humanShareLeftOut() > 0)
        t += QCoreApplication::translate("SimulationCommand", "（値段が0以下になった%1年は、先読みの上限があなたの総資産の上限にならないので除いています。）").arg(groupedDecimal(s.humanShareLeftOut()));
    return t;
}

// A foresight figure in JSON: a number where it fits in 64 bits, else its
// digits in a mark that unmarkDigits turns into a number, since a
// QJsonValue holds no wider integer.
const QString kDigitsMark = QStringLiteral("@digits:");
QJsonValue foresightJson(ForesightYen yen)
{
    // The largest qint64, 9223372036854775807, still goes in as a number. One more,
    // 9223372036854775808, becomes the string "@digits:9223372036854775808@", which is not fit for
    // output until unmarkDigits has run over the finished text.
    if (yen <= ForesightYen(std::numeric_limits<qint64>::max()))
        return qint64(yen);
    return kDigitsMark + foresightDigits(yen) + u'@';
}
// Works on the serialized bytes, because the quotes around the mark must go too: "@digits:123@"
// with its quotes becomes the bare 123. It has to run after toJson, as a QJsonDocument would quote
// the string again.
void unmarkDigits(QByteArray &text)
{
    const QByteArray open = '"' + kDigitsMark.toUtf8();
    // The next search starts at the same position and not past it. That still moves forward, since
    // the mark there has just been replaced by plain digits.
    for (qsizetype at = text.indexOf(open); at >= 0; at = text.indexOf(open, at)) {
        const qsizetype end = text.indexOf("@\"", at + open.size());
        // The span replaced runs from the opening quote through the closing @ and its quote, hence
        // the 2. The part kept lies between the end of the opening mark and that @.
        text.replace(at, end + 2 - at, text.mid(at + open.size(), end - at - open.size()));
    }
}

// The foresight's digits at p; 2^127 or more says so with a key of its own.
char *putForesight(char *p, ForesightYen yen)
{
    // A qint64 needs at most 19 digits, so a window of 20 characters is enough for to_chars. The
    // caller must have that much room left at p, and more for the wider figures below.
    if (yen <= ForesightYen(std::numeric_limits<qint64>::max()))
        return std::to_chars(p, p + 20, qint64(yen)).ptr;
    const QByteArray digits = foresightDigits(yen).toLatin1();
    p = std::copy(digits.begin(), digits.end(), p);
    // The extra key follows the value directly, giving "foresight":DIGITS,"foresightAtLeast":true,
    // so the caller must close the object or add a comma after it. The digits are then a lower
    // bound and not the exact figure.
    if (isBeyond(yen))
        for (const char *s = ",\"foresightAtLeast\":true"; *s;)
            *p++ = *s++;
    return p;
}

// Month 0 is the state before the first month and is shown as the start; the others show their own
// number. The price tables therefore have a row for the opening prices.
QString monthName(int month)
{
    return month == 0 ? QCoreApplication::translate("SimulationCommand", "開始")
                      : QCoreApplication::translate("SimulationCommand", "%1月").arg(month);
}

// Builds the whole summary as one string, in sections that end in their own line breaks. It writes
// nothing itself, so runSimulationCommand can send either this or the JSON through the same
// checked output.
QString summaryText(const SimulationCommand &c, const std::array<QString, kAssets> &names, const RunStatistics &s,
                    const QList<TableFinding> &warnings, const QList<VerdictPoint> &verdict)
{
    const SimulationOptions &o = c.options;
    QString t;
    t += QCoreApplication::translate("SimulationCommand", "バランス検証：%1\n").arg(shownPath(QFileInfo(c.file).fileName()));
    // The seed is printed without grouping marks, unlike the years and the cash, because --seed
    // takes digits only and the number can then be typed back as shown.
    t += paragraph(QString(), QCoreApplication::translate("SimulationCommand", "%1年（ゲーム）、シード %2 から、開始資金 %3円、あなたは%4")
             .arg(groupedDecimal(s.games), QString::number(o.seed), groupedDecimal(startCashOf(o.startUnits)),
                 policyText(o.policy, names)));
    if (c.code)
        t += QCoreApplication::translate("SimulationCommand", "一年のコード %1\n").arg(codeText(*c.code));

    // What the figures below say, first.
    t += QCoreApplication::translate("SimulationCommand", "\n【判定】\n");
    for (const VerdictPoint &v : verdict) {
        // One year says nothing of what rests on chance.
        if (s.games == 1 && v.point != VerdictPoint::NoWarnings)
            continue;
        t += paragraph(QStringLiteral("  ") + verdictMark(v.judgement) + u' ', v.text);
    }

    // The first row holds the headings with a blank over the names. Each row below must have the
    // same six cells in the same order: name, win share, mean, median, 5% and 95%.
    t += QCoreApplication::translate("SimulationCommand", "\n【優勝の割合と年末の総資産（円）】\n");
    QList<QStringList> seats{{QString(), QCoreApplication::translate("SimulationCommand", "優勝"),
        QCoreApplication::translate("SimulationCommand", "平均"), QCoreApplication::translate("SimulationCommand", "中央値"),
        QStringLiteral("5%"), QStringLiteral("95%")}};
    for (int i = 0; i < kPlayers; ++i) {
        const TotalsDistribution &d = s.totals[i];
        seats.append({i == 0 ? policySeatName(o.policy, names) : seatName(i), percent(shareOf(s.wins[i], s.games)), groupedDecimal(d.mean()), groupedDecimal(d.percentile(0.5)),
                      groupedDecimal(d.percentile(0.05)), groupedDecimal(d.percentile(0.95))});
    }
    // The foresight is no seat and cannot win, so its win cell stays blank. Its mean is rounded
    // before grouping, and it carries the flag for figures past the exact range as soon as one
    // year lay beyond it, since that year makes the mean inexact too.
    const ForesightDistribution &f = s.foresight;
    seats.append({QCoreApplication::translate("SimulationCommand", "先読みの上限"), QString(), foresightGrouped(foresightRounded(f.mean()), f.beyond() > 0),
                  foresightGrouped(f.percentile(0.5)), foresightGrouped(f.percentile(0.05)), foresightGrouped(f.percentile(0.95))});
    t += alignedColumns(seats, 1);
    t += paragraph(QStringLiteral("  "), QCoreApplication::translate("SimulationCommand", "先読みの上限：値段を先に知り、毎月いちばん上がる資産に乗りかえた総資産（その年に届きうる最高）。"));
    t += paragraph(QStringLiteral("  "), humanShareText(s));

    t += QCoreApplication::translate("SimulationCommand", "\n【月ごとの値段（最安 中央値 最高、円）】\n");
    // Two assets stand side by side in each block to fit the terminal's width. The step of 2 with
    // j up to pair + 1 needs an even kAssets; an odd count would read past the last asset.
    for (int pair = 0; pair < kAssets; pair += 2) {
        QList<QStringList> rows{{QCoreApplication::translate("SimulationCommand", "月")}};
        for (int j = pair; j < pair + 2; ++j)
            rows[0] << QCoreApplication::translate("SimulationCommand", "最安")
                    << QCoreApplication::translate("SimulationCommand", "中央値")
                    << QCoreApplication::translate("SimulationCommand", "最高");
        for (int month = 0; month < kMonths; ++month) {
            QStringList r{monthName(month)};
            for (int j = pair; j < pair + 2; ++j) {
                const PriceCounts &p = s.prices[j][month];
                r << groupedDecimal(qint64(p.lowest())) << groupedDecimal(qint64(p.percentile(0.5))) << groupedDecimal(qint64(p.highest()));
            }
            rows.append(r);
        }
        // alignedColumns hands back the width of each column, which the heading line needs. Index
        // 0 is the month, 1 to 3 belong to the first asset of the pair and 4 to 6 to the second.
        QList<int> width;
        const QString block = alignedColumns(rows, 2, &width);
        // Each asset's name stands over its three columns.
        QString head = QStringLiteral("  ") + QString(width[0], u' ');
        for (int k = 0; k < 2; ++k) {
            // The name spans its three columns and the two gaps of two blanks between them. With
            // widths 6, 7 and 8 that is 21 + 4 = 25. The gap before the first of the three is
            // added apart, as the two blanks in front of the name.
            const int span = width[1 + 3 * k] + width[2 + 3 * k] + width[3 + 3 * k] + 2 * 2;
            head += QStringLiteral("  ") + padRight(shownAssetName(names[pair + k]), span);
        }
        // Padding the second name leaves blanks at the end of the line, which are dropped before
        // the line break.
        while (head.endsWith(u' '))
            head.chop(1);
        t += head + u'\n' + block + u'\n';
    }

    // Each year has kWalks month ends, so this is the number of stops counted in all and the base
    // of the shares below. Dividing by the games alone would give shares kWalks times too large.
    const qint64 ends = s.games * kWalks;
    t += QCoreApplication::translate("SimulationCommand", "【月末に止まったマス（%1回のうち）】\n").arg(groupedDecimal(ends));
    QList<QStringList> squares;
    for (int row = 0; row < 7; ++row) {
        QStringList r{QString()};
        for (int col = 0; col < 5; ++col) {
            // The numbers run down the columns, seven to a column: the first row shows 1, 8, 15,
            // 22 and 29, the last one 7, 14, 21, 28 and 35. The 7 rows and 5 columns are fixed
            // here, so they must cover kSquares between them.
            const int sq = 1 + col * 7 + row;
            r << QCoreApplication::translate("SimulationCommand", "%1マス").arg(sq) << percent(shareOf(s.monthEnds[sq], ends));
        }
        squares.append(r);
    }
    t += alignedColumns(squares, 1);
    // Lists the squares with a count of exactly 0. The table above cannot tell these from squares
    // met so rarely that their share rounds to zero.
    QStringList never;
    for (int sq = 1; sq <= kSquares; ++sq)
        if (s.monthEnds[sq] == 0)
            never << QString::number(sq);
    t += paragraph(QStringLiteral("  "), QCoreApplication::translate("SimulationCommand", "一度も月末にならなかったマス：%1")
                                              .arg(never.isEmpty() ? QCoreApplication::translate("SimulationCommand", "なし")
                                                                   : never.join(QCoreApplication::translate("SimulationCommand", "、"))));

    t += QCoreApplication::translate("SimulationCommand", "\n【表の警告（%1件）】\n").arg(warnings.size());
    if (warnings.isEmpty())
        t += QCoreApplication::translate("SimulationCommand", "  なし\n");
    for (const TableFinding &w : warnings)
        t += paragraph(QStringLiteral("  "), w.message);
    return t;
}

// The object returned is not ready to print: the seed and any wide foresight figure are still
// marks in strings. summaryJsonText is what turns them into numbers, and it adds the verdict as
// well.
QJsonObject summaryJson(const SimulationCommand &c, const std::array<QString, kAssets> &names, const RunStatistics &s,
                        const QList<TableFinding> &warnings)
{
    const SimulationOptions &o = c.options;
    QJsonObject root;
    root[QStringLiteral("file")] = shownPath(c.file);
    root[QStringLiteral("games")] = s.games;
    // A QJsonValue holds no quint64: summaryJsonText puts the digits in place of the mark.
    root[QStringLiteral("seed")] = kSeedMark;
    root[QStringLiteral("policy")] = policyName(o.policy);
    root[QStringLiteral("startUnits")] = o.startUnits;
    root[QStringLiteral("startCash")] = startCashOf(o.startUnits);
    if (c.code)
        root[QStringLiteral("code")] = codeText(*c.code);

    QJsonArray seats;
    for (int i = 0; i < kPlayers; ++i) {
        const TotalsDistribution &d = s.totals[i];
        // Seat 0 keeps its plain seat name here, where the text table names it after the policy.
        // The policy has a key of its own at the root, so a reader can tell the seats apart by
        // number whatever the policy is.
        seats.append(QJsonObject{
            {QStringLiteral("seat"), i},
            {QStringLiteral("name"), seatName(i)},
            {QStringLiteral("wins"), s.wins[i]},
            {QStringLiteral("winShare"), shareOf(s.wins[i], s.games)},
            {QStringLiteral("mean"), d.mean()},
            {QStringLiteral("lowest"), d.lowest()},
            {QStringLiteral("p5"), d.percentile(0.05)},
            {QStringLiteral("p25"), d.percentile(0.25)},
            {QStringLiteral("median"), d.percentile(0.5)},
            {QStringLiteral("p75"), d.percentile(0.75)},
            {QStringLiteral("p95"), d.percentile(0.95)},
            {QStringLiteral("highest"), d.highest()},
        });
    }
    root[QStringLiteral("seats")] = seats;
    const ForesightDistribution &f = s.foresight;
    // The mean is a double and goes in as it is, while the figures taken from single years keep
    // their exact digits through foresightJson. humanShare covers only the years counted in
    // humanShareYears, which can be fewer than the games.
    root[QStringLiteral("foresight")] = QJsonObject{
        {QStringLiteral("mean"), f.mean()},
        {QStringLiteral("lowest"), foresightJson(f.lowest())},
        {QStringLiteral("p5"), foresightJson(f.percentile(0.05))},
        {QStringLiteral("median"), foresightJson(f.percentile(0.5))},
        {QStringLiteral("p95"), foresightJson(f.percentile(0.95))},
        {QStringLiteral("highest"), foresightJson(f.highest())},
        {QStringLiteral("beyond"), f.beyond()},
        {QStringLiteral("humanShare"), s.humanShareOfForesight()},
        {QStringLiteral("humanShareYears"), s.humanShareYears},
    };

    QJsonArray assets;
    for (int j = 0; j < kAssets; ++j) {
        QJsonArray months;
        for (int month = 0; month < kMonths; ++month) {
            const PriceCounts &p = s.prices[j][month];
            months.append(QJsonObject{
                {QStringLiteral("month"), month},
                {QStringLiteral("lowest"), p.lowest()},
                {QStringLiteral("p5"), p.percentile(0.05)},
                {QStringLiteral("median"), p.percentile(0.5)},
                {QStringLiteral("p95"), p.percentile(0.95)},
                {QStringLiteral("highest"), p.highest()},
            });
        }
        assets.append(QJsonObject{{QStringLiteral("asset"), j}, {QStringLiteral("name"), names[j]}, {QStringLiteral("months"), months}});
    }
    root[QStringLiteral("assets")] = assets;

    QJsonArray ends;
    // Squares are numbered from 1 and monthEnds is indexed by that number, so the loop starts at 1
    // and includes kSquares.
    for (int sq = 1; sq <= kSquares; ++sq)
        ends.append(QJsonObject{{QStringLiteral("square"), sq},
                                {QStringLiteral("count"), s.monthEnds[sq]},
                                {QStringLiteral("share"), shareOf(s.monthEnds[sq], s.games * kWalks)}});
    root[QStringLiteral("monthEnds")] = ends;

    QJsonArray list;
    // The column of a finding is used as an index into names, so it must be one of the assets, 0
    // to kAssets - 1, for every finding that reaches this list.
    for (const TableFinding &w : warnings)
        list.append(QJsonObject{
            {QStringLiteral("kind"), findingKindName(w.kind)},
            {QStringLiteral("event"), w.event},
            {QStringLiteral("column"), w.column},
            {QStringLiteral("columnName"), names[w.column]},
            {QStringLiteral("text"), w.text},
            {QStringLiteral("message"), w.message},
        });
    root[QStringLiteral("warnings")] = list;
    return root;
}

QByteArray summaryJsonText(const SimulationCommand &c, const std::array<QString, kAssets> &names, const RunStatistics &s,
                           const QList<TableFinding> &warnings, const QList<VerdictPoint> &verdict)
{
    // The order matters: first the object is serialized, then the marks are replaced in its bytes,
    // and the verdict goes in last. Compact output is needed, because the seed's mark is looked up
    // with no blank after the colon.
    QByteArray text = QJsonDocument(summaryJson(c, names, s, warnings)).toJson(QJsonDocument::Compact);
    // Within a JSON string every quote is escaped, so this is the key and its value.
    const QByteArray mark = "\"seed\":\"" + kSeedMark.toUtf8() + '"';
    // The seed can be as large as 18446744073709551615, more than twice what a qint64 holds, so it
    // is written from the quint64 itself and without quotes.
    text.replace(text.indexOf(mark), mark.size(), "\"seed\":" + QByteArray::number(c.options.seed));
    unmarkDigits(text);
    // A QJsonObject sorts its keys; the verdict goes first all the same, as
    // in the summary. A point the years cannot tell is neither ok nor not.
    QJsonArray points;
    for (const VerdictPoint &v : verdict)
        points.append(QJsonObject{
            {QStringLiteral("point"), verdictPointName(v.point)},
            {QStringLiteral("ok"), v.judgement == VerdictPoint::TooFewYears ? QJsonValue() : QJsonValue(v.judgement == VerdictPoint::Fine)},
            {QStringLiteral("text"), v.text},
        });
    // Position 1 is just behind the opening brace. The comma added at the end is valid because the
    // object already holds other keys. Points with too few years get a null for ok, so a reader
    // must allow for three values there.
    text.insert(1, "\"verdict\":" + QJsonDocument(points).toJson(QJsonDocument::Compact) + ',');
    return text + '\n';
}

// {"game":g,"seed":S+g,"totals":[...],"winner":w,"code":"...","foresight":F}
// for each game, one line each, into bytes: made on the worker that played
// them. The code is null for a seed that has none.
void formatGameLines(QByteArray &bytes, std::uint64_t seed, int startUnits, std::uint32_t hash, qint64 first,
                     const std::vector<SimulationWatch::GameTotals> &games)
{
    // The longest line: every number at its widest, and the code.
    constexpr qsizetype kLongestLine = 320;
    // The buffer is sized once for the worst case and cut to the bytes used at the end. text and
    // putForesight write without comparing p to end, so kLongestLine must stay an upper bound: a
    // new field or a longer key means raising it.
    bytes.resize(qsizetype(games.size()) * kLongestLine);
    char *const start = bytes.data();
    char *p = start;
    char *const end = start + bytes.size();
    auto put = [&](auto n) { p = std::to_chars(p, end, n).ptr; };
    auto text = [&](const char *s) {
        while (*s)
            *p++ = *s++;
    };
    for (size_t k = 0; k < games.size(); ++k) {
        // first is the number of the chunk's first game and k the place within the chunk. With
        // first 2000 and k 5 the line is for game 2005, and its seed is the run's seed plus 2005.
        const qint64 g = first + qint64(k);
        text("{\"game\":");
        put(g);
        text(",\"seed\":");
        put(seed + std::uint64_t(g));
        text(",\"totals\":[");
        for (int i = 0; i < kPlayers; ++i) {
            if (i)
                *p++ = ',';
            put(games[k].total[i]);
        }
        text("],\"winner\":");
        put(games[k].winner);
        text(",\"code\":");
        // The code is written one place ahead, leaving room for its opening quote. Only when a
        // length other than 0 comes back are the quotes set and p moved past them; otherwise p has
        // not moved and null is written from there.
        if (const int length = writeCodeText(YearCode{seed + std::uint64_t(g), startUnits, hash}, p + 1)) {
            *p = '"';
            p += 1 + length;
            *p++ = '"';
        } else {
            text("null");
        }
        text(",\"foresight\":");
        p = putForesight(p, games[k].foresight);
        text("}\n");
    }
    bytes.resize(p - start);
}

// [##########..........]  50%  5,000／10,000年, redrawn in place.
class ProgressBar {
public:
    ProgressBar(QTextStream &err, qint64 games) : err_(err), games_(games) {}
    void show(qint64 done)
    {
        // Progress is kept in thousandths and the bar is redrawn only when that number changes.
        // For 10,000 years that means at most once per 10 years, however often show is called. A
        // run of no games counts as finished.
        const int permille = int(games_ > 0 ? done * 1000 / games_ : 1000);
        if (permille == last_)
            return;
        last_ = permille;
        // The bar has 30 cells: 5,000 of 10,000 years is 500 thousandths, which fills 500 * 30 /
        // 1000 = 15. Integer division rounds down, so the last cell fills only at the very end.
        const int filled = permille * 30 / 1000;
        // The carriage return goes back to the start of the line without a new one, so each
        // drawing covers the one before. The percentage is padded to 4 places so that the text
        // behind it does not shift between 5% and 100%.
        err_ << u'\r' << QCoreApplication::translate("SimulationCommand", "検証中 [") << QString(filled, u'#')
             << QString(30 - filled, u'.') << QStringLiteral("] ") << padLeft(QString::number(permille / 10) + u'%', 4)
             << QStringLiteral("  ") << groupedDecimal(done) << QCoreApplication::translate("SimulationCommand", "／")
             << groupedDecimal(games_) << QCoreApplication::translate("SimulationCommand", "年");
        err_.flush();
    }
    void clear()
    {
        // Blanks over the whole width wipe the bar, and the second carriage return puts the cursor
        // back at the start. Without this the next message would leave the bar's tail behind it.
        err_ << u'\r' << QString(kTerminalColumns, u' ') << u'\r';
        err_.flush();
    }

private:
    QTextStream &err_;
    qint64 games_;
    // No real value is -1, so the first call to show draws even at 0 years.
    int last_ = -1;
};

// Reports output that could not be written and returns the exit status for it, so callers can
// return its result directly.
int lostOutput(QTextStream &err, const CheckedOutput &out)
{
    err << lostOutputText(out);
    err.flush();
    return 1;
}

} // namespace

// Gives the word that policyValue reads back into the same policy: Hold with asset 2 gives
// "hold:2". A new kind needs its case in both, or the name in the JSON could not be given to
// --policy again.
QString policyName(const HumanPolicy &p)
{
    switch (p.kind) {
    case HumanPolicy::Coach: return QStringLiteral("coach");
    case HumanPolicy::PlayOn: return QStringLiteral("playon");
    case HumanPolicy::Yen: return QStringLiteral("yen");
    case HumanPolicy::Hold: return QStringLiteral("hold:%1").arg(p.asset);
    case HumanPolicy::AllCash: return QStringLiteral("all:%1").arg(p.asset);
    }
    return QString();
}

// Returns the exit status: 0 when the output was written, 1 for an unusable file, a code that does
// not fit the table or lost output, and 2 for a mistyped code. The other commands return their
// own. The streams are passed in, so the caller decides where the output goes and whether a
// progress bar is drawn.
int runSimulationCommand(const SimulationCommand &c, CheckedOutput &out, QTextStream &err, bool errIsTerminal)
{
    // As the game select window reads and checks a file.
    const std::array<QString, kAssets> names = assetNames();
    EventTable table;
    const FileResult r = readEventFile(c.file, table);
    // The table is checked only if it was read, since after a failed read there is nothing sound
    // to judge. The condition below relies on this: refusal is used for the message just when
    // r.ok() holds, and r.error otherwise.
    const QList<TableFinding> findings = r.ok() ? checkTable(table, names) : QList<TableFinding>();
    const TableFinding *refusal = firstRefusal(findings);
    if (!r.ok() || refusal) {
        err << unusableEventFileMessage(QFileInfo(c.file).absoluteFilePath(), r.ok() ? refusal->message : r.error) << u'\n';
        err.flush();
        return 1;
    }
    const std::uint32_t hash = tableHash(table);
    // Whichever code was given is compared with this table before any command starts, so the
    // runners below need not do it again. A code belongs to one table, and the same seed on
    // another table would be a different year.
    for (const std::optional<YearCode> &code : {c.code, c.advise, c.review, c.field})
        if (code) {
            bool mistyped = false;
            if (const QString mismatch = codeTableMismatch(*code, table, QFileInfo(c.file).absoluteFilePath(), &mistyped); !mismatch.isEmpty()) {
                err << mismatch << u'\n';
                err.flush();
                // A slip is told as a mistyped code is, with its status.
                return mistyped ? 2 : 1;
            }
        }

    // read() refuses two of the commands in kLabCommands together, so the order of these tests
    // should not decide anything for a command that came from there. A command filled in by hand
    // with two of them set runs the first one tested.
    if (c.advise)
        return runAdviseCommand(c, table, out, err);
    if (c.review)
        return runReviewCommand(c, table, out, err);
    if (c.field)
        return runFieldCommand(c, table, out, err);
    if (!c.drill.isEmpty())
        return runDrillCommand(c, table, out, err);
    if (c.doctor)
        return runDoctorCommand(c, table, out, err, errIsTerminal);
    if (c.tune)
        return runTuneCommand(c, table, out, err, errIsTerminal);

    // A copy, because c is const and the thread count may still have to be filled in. From here on
    // the code uses options.threads, which is also the count reported at the end.
    SimulationOptions options = c.options;
    if (options.threads <= 0)
        options.threads = defaultThreads();
    ProgressBar bar(err, options.games);
    SimulationWatch watch;
    // Set by the write callback and read by the run, so it is atomic. watch keeps pointers and
    // references to cancel, bar and out, which must therefore live until runSimulation has
    // returned.
    std::atomic<bool> cancel = false;
    watch.cancel = &cancel;
    if (c.perGame) {
        // The seed, units and hash are captured by value, and the formatter touches nothing but
        // its arguments besides. It shares no changing state, so several workers can format their
        // chunks at once.
        watch.format = [seed = options.seed, units = options.startUnits, hash](qint64 first,
                                                                               const std::vector<SimulationWatch::GameTotals> &games,
                                                                               QByteArray &bytes) {
            formatGameLines(bytes, seed, units, hash, first, games);
        };
        // A chunk's lines in one write.
        watch.write = [&](const QByteArray &bytes) {
            out.write(bytes);
            // The first line lost ends the run: the workers stop after the games they hold.
            if (out.failed())
                cancel = true;
        };
    }
    if (errIsTerminal)
        watch.progress = [&](qint64 done) { bar.show(done); };
    // A closed standard output shows now, not after the games.
    if (!out.writable())
        return lostOutput(err, out);

    QElapsedTimer clock;
    clock.start();
    const RunStatistics stats = runSimulation(table, options, watch);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    // Lost output ends the command before the summary: the figures may come from a run that was
    // cut short, and they could not be written anyway. The bar is wiped first so that the message
    // starts on a clean line.
    if (out.failed()) {
        if (errIsTerminal)
            bar.clear();
        return lostOutput(err, out);
    }
    if (errIsTerminal) {
        bar.clear();
        err << QCoreApplication::translate("SimulationCommand", "%1年を%2秒で検証しました（毎秒%3年、%4スレッド）。\n")
                   .arg(groupedDecimal(stats.games), japanese().toString(seconds, 'f', 2),
                       groupedDecimal(double(stats.games) / std::max(seconds, 1e-9)))
                   .arg(options.threads);
        err.flush();
    }

    // Every finding left only warns: a refusing one ended the command above.
    const QList<VerdictPoint> verdict = labVerdict(stats, options.policy, findings, names);
    if (c.json)
        out.write(summaryJsonText(c, names, stats, findings, verdict));
    else
        out.write(summaryText(c, names, stats, findings, verdict).toUtf8());
    // Output may still be held back until now, so a failure can first show in the flush. Without
    // this check a full disk could end in status 0.
    if (!out.flush())
        return lostOutput(err, out);
    return 0;
}

// Binds the command to the real standard streams. Only the error stream is tested for a terminal,
// so the bar still appears when standard output goes into a file or a pipe.
int runSimulationCommand(const SimulationCommand &command)
{
    CheckedOutput out(STDOUT_FILENO);
    QTextStream err(stderr);
    return runSimulationCommand(command, out, err, isatty(STDERR_FILENO));
}

SimulationCommandLine::SimulationCommandLine() = default;

QList<QCommandLineOption> SimulationCommandLine::options() const
{
    QList<QCommandLineOption> list;
    for (const LabOption *o : kLabOptions)
        list.append(o->commandLineOption());
    return list;
}

bool SimulationCommandLine::isSet(const QCommandLineParser &parser) const { return parser.isSet(kSimulateOption.name()); }

// Returns the dashed name of the first option set, in the order of kLabOptions, leaving out the
// one that starts a simulation. An empty string means that none was set.
QString SimulationCommandLine::firstRunOptionSet(const QCommandLineParser &parser) const
{
    for (const LabOption *o : kLabOptions)
        if (o != &kSimulateOption && parser.isSet(o->name()))
            return o->dashed();
    return QString();
}

// Returns the command, or nothing with the reason in why, which then holds a sentence ready to
// show. The single values are checked mostly before the combinations, and the seed's range last,
// once the number of years is final. c is filled in as it goes and dropped on a refusal.
std::optional<SimulationCommand> SimulationCommandLine::read(const QCommandLineParser &parser, QString &why) const
{
    SimulationCommand c;
    c.file = parser.value(kSimulateOption.name());
    // The parser takes the next argument as the file even if it is another option. A value
    // starting with two dashes therefore means that the file was left out, and it gets the message
    // for a missing file.
    if (c.file.isEmpty() || c.file.startsWith(QLatin1String("--"))) {
        why = QCoreApplication::translate("SimulationCommand", "イベントファイルを指定してください。");
        return std::nullopt;
    }
    c.json = parser.isSet(kJsonOption.name());
    c.perGame = parser.isSet(kPerGameOption.name());
    // Each value of an option given more than once is checked, in order.
    // A value refused says which values the option takes.
    auto check = [&](const LabOption &o, auto read, const QString &takes, auto apply) {
        for (const QString &v : parser.values(o.name())) {
            const auto value = read(v);
            if (!value) {
                why = QCoreApplication::translate("SimulationCommand", "「%1」の値「%2」は使えません。%3").arg(o.dashed(), v, takes);
                return false;
            }
            apply(*value);
        }
        return true;
    };
    // The closure returned holds a reference to the option, not a copy, so it must be given a
    // LabOption that lives on after the call, as the named option constants do.
    auto inRange = [](const LabOption &o) { return [&o](const QString &v) { return o.numberOf(v); }; };
    auto range = [](const LabOption &o) {
        return QCoreApplication::translate("SimulationCommand", "使えるのは%1～%2（数字だけ）です。").arg(o.lowest).arg(o.highest);
    };
    SimulationOptions &o = c.options;
    const bool ok = check(kGamesOption, inRange(kGamesOption), range(kGamesOption), [&](quint64 n) { o.games = qint64(n); })
        && check(kSeedOption, inRange(kSeedOption), range(kSeedOption), [&](quint64 n) { o.seed = n; })
        && check(kPolicyOption, policyValue, kPolicyOption.valuesTaken(),
                 [&](HumanPolicy p) { o.policy = p; })
        // The coach playing on inside every future would take days.
        && check(kRolloutOption, [](const QString &v) {
                const std::optional<HumanPolicy> p = policyValue(v);
                return p && p->kind != HumanPolicy::Coach ? p : std::nullopt;
            },
                 kRolloutOption.valuesTaken(),
                 [&](HumanPolicy p) { c.rollout = p; })
        && check(kThreadsOption, inRange(kThreadsOption), range(kThreadsOption), [&](quint64 n) { o.threads = int(n); })
        && check(kStartOption, inRange(kStartOption), range(kStartOption), [&](quint64 n) { o.startUnits = int(n); });
    if (!ok)
        return std::nullopt;
    for (const QString &v : parser.values(kCodeOption.name())) {
        const CodeReading code = readCode(v);
        if (code.status != CodeReading::Ok) {
            why = QCoreApplication::translate("SimulationCommand", "「%1」の値「%2」は使えません。%3").arg(kCodeOption.dashed(), v, code.error);
            return std::nullopt;
        }
        c.code = code.code;
    }
    for (const QString &v : parser.values(kAdviseOption.name())) {
        const CodeReading code = readCode(v);
        if (code.status != CodeReading::Ok) {
            why = QCoreApplication::translate("SimulationCommand", "「%1」の値「%2」は使えません。%3").arg(kAdviseOption.dashed(), v, code.error);
            return std::nullopt;
        }
        c.advise = code.code;
    }
    for (const QString &v : parser.values(kReviewOption.name())) {
        const CodeReading code = readCode(v);
        // Only the last value counts, so what an earlier one loaded is dropped first. Given a year
        // file and then a code, the code's year must not be reviewed with the trades from the
        // file.
        c.reviewFile.reset();
        // Not a code: a year saved from 「振り返り」 or a kept year.json, when something stands there.
        if (code.status != CodeReading::Ok && kindOf(v) != FileKind::Nothing) {
            YearFile year;
            if (const FileResult r = readYearFile(v, year); !r.ok()) {
                why = QCoreApplication::translate("SimulationCommand", "「%1」の値「%2」は使えません。%3").arg(kReviewOption.dashed(), shownPath(v), r.error);
                return std::nullopt;
            }
            // The file brings its own code, which goes into review so that the later checks,
            // including the comparison with the table, work the same for both forms. reviewFile
            // holds the trades beside it.
            c.review = year.code;
            c.reviewFile = year;
            continue;
        }
        if (code.status != CodeReading::Ok) {
            // A mistyped code could also have been meant as a file name, so the message adds that
            // there is no such file either.
            why = QCoreApplication::translate("SimulationCommand", "「%1」の値「%2」は使えません。%3").arg(kReviewOption.dashed(), v, code.error)
                + (code.status == CodeReading::Mistyped ? QCoreApplication::translate("SimulationCommand", "その名前のファイルもありません。") : QString());
            return std::nullopt;
        }
        c.review = code.code;
    }
    for (const QString &v : parser.values(kFieldOption.name())) {
        const CodeReading code = readCode(v);
        if (code.status != CodeReading::Ok) {
            why = QCoreApplication::translate("SimulationCommand", "「%1」の値「%2」は使えません。%3").arg(kFieldOption.dashed(), v, code.error);
            return std::nullopt;
        }
        c.field = code.code;
        // Records whether a policy was asked for, which o.policy cannot show: it holds a value
        // even when the option is absent.
        c.scorePolicy = parser.isSet(kPolicyOption.name());
    }
    c.drill = parser.value(kDrillOption.name());
    // Tells an empty value from an option not given, since parser.value returns an empty string
    // for both. Past this point a drill that is not empty means that the option was set.
    if (parser.isSet(kDrillOption.name()) && c.drill.isEmpty()) {
        why = QCoreApplication::translate("SimulationCommand", "「%1」には練習のファイルを指定してください。").arg(kDrillOption.dashed());
        return std::nullopt;
    }
    c.today = QDate::currentDate();
    for (const QString &v : parser.values(kTodayOption.name())) {
        // The form the option names, no other the parser would take besides.
        const QDate day = QDate::fromString(v, QStringLiteral("yyyy-MM-dd"));
        // The length is checked on top of the format, so the date must have all 10 characters:
        // 2024-03-05 is taken, while a form without the leading zeros cannot pass.
        if (!day.isValid() || v.size() != 10) {
            why = QCoreApplication::translate("SimulationCommand", "「%1」の値「%2」は使えません。使えるのは YYYY-MM-DD の日付です。").arg(kTodayOption.dashed(), v);
            return std::nullopt;
        }
        c.today = day;
    }
    if (parser.isSet(kTodayOption.name()) && c.drill.isEmpty()) {
        why = QCoreApplication::translate("SimulationCommand", "「%1」は「%2」と一緒にだけ使えます。").arg(kTodayOption.dashed(), kDrillOption.dashed());
        return std::nullopt;
    }
    if (!c.drill.isEmpty() && (c.code || c.perGame || parser.isSet(kGamesOption.name()) || parser.isSet(kPolicyOption.name()))) {
        why = QCoreApplication::translate("SimulationCommand", "「%1」は「%2」「%3」「%4」「%5」と一緒には使えません。")
                  .arg(kDrillOption.dashed(), kCodeOption.dashed(), kPerGameOption.dashed(), kGamesOption.dashed(), kPolicyOption.dashed());
        return std::nullopt;
    }
    // One command a run: a second one would be dropped without a word.
    QStringList commands;
    for (const LabOption *command : kLabCommands)
        if (parser.isSet(command->name()))
            commands << command->dashed();
    if (commands.size() > 1) {
        why = QCoreApplication::translate("SimulationCommand", "「%1」と「%2」は一緒には使えません（一度にひとつだけです）。").arg(commands[0], commands[1]);
        return std::nullopt;
    }
    // A year saved whole is reviewed as it was played: no policy stands in for its trades.
    if (c.reviewFile && c.reviewFile->whole && parser.isSet(kPolicyOption.name())) {
        why = QCoreApplication::translate("SimulationCommand",
                                          "「%1」のファイルの一年は、その取引のとおりに振り返ります。「%2」は、まだ終わっていない続きの記録（year.json）の残りの月にだけ使えます。")
                  .arg(kReviewOption.dashed(), kPolicyOption.dashed());
        return std::nullopt;
    }
    if (c.review && (c.code || c.perGame || c.advise || parser.isSet(kGamesOption.name()))) {
        why = QCoreApplication::translate("SimulationCommand", "「%1」は「%2」「%3」「%4」「%5」と一緒には使えません。")
                  .arg(kReviewOption.dashed(), kCodeOption.dashed(), kPerGameOption.dashed(), kAdviseOption.dashed(), kGamesOption.dashed());
        return std::nullopt;
    }
    if (c.field && (c.code || c.perGame || parser.isSet(kGamesOption.name()))) {
        why = QCoreApplication::translate("SimulationCommand", "「%1」は「%2」「%3」「%4」と一緒には使えません。")
                  .arg(kFieldOption.dashed(), kCodeOption.dashed(), kPerGameOption.dashed(), kGamesOption.dashed());
        return std::nullopt;
    }
    // The value is checked before the test whether --month fits at all, so a month out of range
    // gets the message about its range first, and a good one without its command is refused
    // further down.
    if (!check(kMonthOption, inRange(kMonthOption), range(kMonthOption), [&](quint64 n) { c.adviseMonth = int(n); }))
        return std::nullopt;
    if (parser.isSet(kRolloutOption.name()) && !c.advise && !c.review) {
        why = QCoreApplication::translate("SimulationCommand", "「%1」は「%2」か「%3」と一緒にだけ使えます。")
                  .arg(kRolloutOption.dashed(), kAdviseOption.dashed(), kReviewOption.dashed());
        return std::nullopt;
    }
    if (parser.isSet(kMonthOption.name()) && !c.advise) {
        why = QCoreApplication::translate("SimulationCommand", "「%1」は「%2」と一緒にだけ使えます。").arg(kMonthOption.dashed(), kAdviseOption.dashed());
        return std::nullopt;
    }
    if (c.advise) {
        if (c.code || c.perGame) {
            why = QCoreApplication::translate("SimulationCommand", "「%1」は「%2」「%3」と一緒には使えません。")
                      .arg(kAdviseOption.dashed(), kCodeOption.dashed(), kPerGameOption.dashed());
            return std::nullopt;
        }
        // o.games counts futures here and not years. The limit holds for the number in effect,
        // whether it was typed or is the default.
        if (o.games > kMostFutures) {
            why = QCoreApplication::translate("SimulationCommand", "「%1」と一緒の「%2」は1～%3です（未来はひとつずつ覚えておくので）。")
                      .arg(kAdviseOption.dashed(), kGamesOption.dashed(), groupedDecimal(kMostFutures));
            return std::nullopt;
        }
    }
    c.doctor = parser.isSet(kDoctorOption.name());
    if (c.doctor) {
        if (c.code || c.advise || c.perGame) {
            why = QCoreApplication::translate("SimulationCommand", "「%1」は「%2」「%3」「%4」と一緒には使えません。")
                      .arg(kDoctorOption.dashed(), kCodeOption.dashed(), kAdviseOption.dashed(), kPerGameOption.dashed());
            return std::nullopt;
        }
        if (o.games > doctor::kMostYears) {
            why = QCoreApplication::translate("SimulationCommand", "「%1」と一緒の「%2」は1～%3です（表の年はひとつずつ覚えておくので）。")
                      .arg(kDoctorOption.dashed(), kGamesOption.dashed(), groupedDecimal(doctor::kMostYears));
            return std::nullopt;
        }
        // The command has its own default number of years. It replaces the general one only if
        // --games was not given, so a typed number stands.
        if (!parser.isSet(kGamesOption.name()))
            o.games = kDoctorYears;
    }
    c.tune = parser.isSet(kTuneOption.name());
    // The targets mean nothing without --tune. They are refused instead of being ignored, and the
    // loop below names the first one that was set.
    const bool targetsSet = std::any_of(kTuneTargetOptions.begin(), kTuneTargetOptions.end(),
                                        [&](const LabOption *t) { return parser.isSet(t->name()); });
    if (targetsSet && !c.tune) {
        for (const LabOption *t : kTuneTargetOptions)
            if (parser.isSet(t->name())) {
                why = QCoreApplication::translate("SimulationCommand", "「%1」は「%2」と一緒にだけ使えます。").arg(t->dashed(), kTuneOption.dashed());
                break;
            }
        return std::nullopt;
    }
    if (c.tune) {
        if (c.code || c.perGame) {
            why = QCoreApplication::translate("SimulationCommand", "「%1」は「%2」「%3」と一緒には使えません。")
                      .arg(kTuneOption.dashed(), kCodeOption.dashed(), kPerGameOption.dashed());
            return std::nullopt;
        }
        // The options take whole percents while the targets are shares, so 45 becomes 0.45.
        auto share = [](quint64 percent) { return double(percent) / 100; };
        TuneTargets &t = c.targets;
        if (!check(kBandOption, inRange(kBandOption), range(kBandOption), [&](quint64 n) { t.computerBand = share(n); })
            || !check(kGoodLowOption, inRange(kGoodLowOption), range(kGoodLowOption), [&](quint64 n) { t.goodLowest = share(n); })
            || !check(kGoodHighOption, inRange(kGoodHighOption), range(kGoodHighOption), [&](quint64 n) { t.goodHighest = share(n); })
            || !check(kIdleOption, inRange(kIdleOption), range(kIdleOption), [&](quint64 n) { t.idleHighest = share(n); })
            || !check(kSquaresOption, inRange(kSquaresOption), range(kSquaresOption), [&](quint64 n) { c.tuneSquares = int(n); })
            || !check(kSecondsOption, inRange(kSecondsOption), range(kSecondsOption), [&](quint64 n) { c.tuneSeconds = int(n); }))
            return std::nullopt;
        // The good player: the one who plays on, or the coach on the fresh years.
        if (parser.isSet(kPolicyOption.name())) {
            if (o.policy.kind != HumanPolicy::PlayOn && o.policy.kind != HumanPolicy::Coach) {
                why = QCoreApplication::translate("SimulationCommand", "「%1」と一緒の「%2」は playon か coach です（目標の、うまく遊ぶ人）。")
                          .arg(kTuneOption.dashed(), kPolicyOption.dashed());
                return std::nullopt;
            }
            t.good = o.policy;
        }
        // Tested after both bounds are read, so it also catches one typed bound that crosses the
        // default of the other. Equal bounds are allowed.
        if (t.goodLowest > t.goodHighest) {
            why = QCoreApplication::translate("SimulationCommand", "「%1」は「%2」以下にしてください。").arg(kGoodLowOption.dashed(), kGoodHighOption.dashed());
            return std::nullopt;
        }
        if (!parser.isSet(kGamesOption.name()))
            o.games = kTuneYears;
    }
    if (c.code) {
        // A code is one year: more would be other years, not the one asked for.
        if (parser.isSet(kGamesOption.name()) && o.games != 1) {
            why = QCoreApplication::translate("SimulationCommand", "「%1」と一緒の「%2」は1だけです（コードは一年を決めます）。")
                      .arg(kCodeOption.dashed(), kGamesOption.dashed());
            return std::nullopt;
        }
        // The code's seed and units stand over --seed and --start.
        o.games = 1;
        o.seed = c.code->seed;
        o.startUnits = c.code->startUnits;
    }
    // Game g plays seed S + g: a range past the last seed would wrap to seed 0.
    const quint64 lastFirstSeed = std::numeric_limits<quint64>::max() - quint64(o.games - 1);
    if (o.seed > lastFirstSeed) {
        why = QCoreApplication::translate("SimulationCommand",
                  "「%1」の値「%2」からでは、%3年のシードが%4を超えます。%3年なら最初のシードは%5までです。")
                  .arg(kSeedOption.dashed(), QString::number(o.seed), QString::number(o.games),
                       QString::number(std::numeric_limits<quint64>::max()), QString::number(lastFirstSeed));
        return std::nullopt;
    }
    return c;
}
