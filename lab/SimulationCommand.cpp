#include "SimulationCommand.h"
#include "AdviseCommand.h"
#include "ReviewCommand.h"
#include <QCoreApplication>
#include "CheckedOutput.h"
#include "EventFile.h"
#include "FileAccess.h"
#include "FileErrors.h"
#include "LabVerdict.h"
#include "SimulationStatistics.h"
#include "TableCheck.h"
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

std::optional<quint64> unsignedValue(const QString &text, quint64 lowest, quint64 highest)
{
    bool ok = false;
    const quint64 v = text.toULongLong(&ok, 10);
    // toULongLong takes a sign and blanks; an option takes digits only.
    if (!ok || text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c.unicode() < 0x80; })
        || v < lowest || v > highest)
        return std::nullopt;
    return v;
}

std::optional<HumanPolicy> policyValue(const QString &v)
{
    if (v == QLatin1String("yen"))
        return HumanPolicy{HumanPolicy::Yen, 0};
    if (v == QLatin1String("coach"))
        return HumanPolicy{HumanPolicy::Coach, 0};
    if (v.size() == 6 && v.startsWith(QLatin1String("hold:")) && v.at(5) >= u'0' && v.at(5) <= u'3')
        return HumanPolicy{HumanPolicy::Hold, v.at(5).unicode() - u'0'};
    return std::nullopt;
}

// Days of games on every core; the limit keeps games x 12 walks, the chunks
// and the progress in thousandths far inside 64 bits.
constexpr qint64 kMostGames = 1'000'000'000'000;

const QString kSeedMark = QStringLiteral("@seed@");

QString dashed(const QCommandLineOption &o) { return QStringLiteral("--") + o.names().constFirst(); }

QString policyName(const HumanPolicy &p)
{
    if (p.kind == HumanPolicy::Coach)
        return QStringLiteral("coach");
    return p.kind == HumanPolicy::Yen ? QStringLiteral("yen") : QStringLiteral("hold:%1").arg(p.asset);
}

const QLocale &japanese()
{
    static const QLocale loc(QLocale::Japanese, QLocale::Japan);
    return loc;
}

QString percent(double share) { return percentText(share); }
double shareOf(qint64 part, qint64 whole) { return whole > 0 ? double(part) / double(whole) : 0.0; }

} // namespace

// Columns on a terminal: the full-width characters take two.
int displayWidth(const QString &s)
{
    int w = 0;
    for (QChar ch : s) {
        const char16_t u = ch.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3)
            || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6);
        w += wide ? 2 : 1;
    }
    return w;
}

namespace {

QString padRight(const QString &s, int width) { return s + QString(std::max(0, width - displayWidth(s)), u' '); }
QString padLeft(const QString &s, int width) { return QString(std::max(0, width - displayWidth(s)), u' ') + s; }

// A table whose first column is left-aligned and the others right-aligned.
QString table(const QList<QStringList> &rows, int gap = 2, QList<int> *widths = nullptr)
{
    QList<int> local;
    QList<int> &width = widths ? *widths : local;
    for (const QStringList &r : rows)
        for (qsizetype c = 0; c < r.size(); ++c) {
            if (width.size() <= c)
                width.append(0);
            width[c] = std::max(width[c], displayWidth(r[c]));
        }
    QString out;
    for (const QStringList &r : rows) {
        QString line = QStringLiteral("  ");
        for (qsizetype c = 0; c < r.size(); ++c)
            line += c == 0 ? padRight(r[c], width[c]) : QString(gap, u' ') + padLeft(r[c], width[c]);
        while (line.endsWith(u' '))
            line.chop(1);
        out += line + u'\n';
    }
    return out;
}

} // namespace

QString alignedColumns(const QList<QStringList> &rows, int gap) { return table(rows, gap); }

namespace {

QString monthName(int month)
{
    return month == 0 ? QCoreApplication::translate("SimulationCommand", "開始")
                      : QCoreApplication::translate("SimulationCommand", "%1月").arg(month);
}

QString summaryText(const SimulationCommand &c, const std::array<QString, kAssets> &names, const RunStatistics &s,
                    const QList<TableFinding> &warnings, const QList<VerdictPoint> &verdict)
{
    const SimulationOptions &o = c.options;
    QString t;
    t += QCoreApplication::translate("SimulationCommand", "バランス検証：%1\n").arg(shownPath(QFileInfo(c.file).fileName()));
    t += QCoreApplication::translate("SimulationCommand", "%1年（ゲーム）、シード %2 から、開始資金 %3円、あなたは%4\n")
             .arg(groupedDecimal(s.games), QString::number(o.seed), groupedDecimal(startCashOf(o.startUnits)),
                 policyText(o.policy, names));
    if (c.code)
        t += QCoreApplication::translate("SimulationCommand", "一年のコード %1\n").arg(codeText(*c.code));

    // What the figures below say, first.
    t += QCoreApplication::translate("SimulationCommand", "\n【判定】\n");
    for (const VerdictPoint &v : verdict)
        t += QStringLiteral("  ") + verdictMark(v.judgement) + u' ' + v.text + u'\n';

    t += QCoreApplication::translate("SimulationCommand", "\n【優勝の割合と年末の総資産（円）】\n");
    QList<QStringList> seats{{QString(), QCoreApplication::translate("SimulationCommand", "優勝"),
        QCoreApplication::translate("SimulationCommand", "平均"), QCoreApplication::translate("SimulationCommand", "中央値"),
        QStringLiteral("5%"), QStringLiteral("95%")}};
    for (int i = 0; i < kPlayers; ++i) {
        const TotalsDistribution &d = s.totals[i];
        seats.append({i == 0 ? policySeatName(o.policy, names) : seatName(i), percent(shareOf(s.wins[i], s.games)), groupedDecimal(d.mean()), groupedDecimal(d.percentile(0.5)),
                      groupedDecimal(d.percentile(0.05)), groupedDecimal(d.percentile(0.95))});
    }
    const TotalsDistribution &f = s.foresight;
    seats.append({QCoreApplication::translate("SimulationCommand", "先見の一年"), QString(), groupedDecimal(f.mean()), groupedDecimal(f.percentile(0.5)),
                  groupedDecimal(f.percentile(0.05)), groupedDecimal(f.percentile(0.95))});
    t += table(seats);
    t += QCoreApplication::translate("SimulationCommand", "  先見の一年：値段を先に知り、毎月いちばん上がる資産に乗りかえた総資産（その年の上限）。\n"
                        "  あなたの総資産は平均してその%1です。\n")
             .arg(percent(s.humanShareOfForesight()));

    t += QCoreApplication::translate("SimulationCommand", "\n【月ごとの値段（最安 中央値 最高、円）】\n");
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
        QList<int> width;
        const QString block = table(rows, 2, &width);
        // Each asset's name stands over its three columns.
        QString head = QStringLiteral("  ") + QString(width[0], u' ');
        for (int k = 0; k < 2; ++k) {
            const int span = width[1 + 3 * k] + width[2 + 3 * k] + width[3 + 3 * k] + 2 * 2;
            head += QStringLiteral("  ") + padRight(shownAssetName(names[pair + k]), span);
        }
        while (head.endsWith(u' '))
            head.chop(1);
        t += head + u'\n' + block + u'\n';
    }

    const qint64 ends = s.games * kWalks;
    t += QCoreApplication::translate("SimulationCommand", "【月末に止まったマス（%1回のうち）】\n").arg(groupedDecimal(ends));
    QList<QStringList> squares;
    for (int row = 0; row < 7; ++row) {
        QStringList r{QString()};
        for (int col = 0; col < 5; ++col) {
            const int sq = 1 + col * 7 + row;
            r << QCoreApplication::translate("SimulationCommand", "%1マス").arg(sq) << percent(shareOf(s.monthEnds[sq], ends));
        }
        squares.append(r);
    }
    t += table(squares, 1);
    QStringList never;
    for (int sq = 1; sq <= kSquares; ++sq)
        if (s.monthEnds[sq] == 0)
            never << QString::number(sq);
    t += QCoreApplication::translate("SimulationCommand", "  一度も月末にならなかったマス：%1\n")
             .arg(never.isEmpty() ? QCoreApplication::translate("SimulationCommand", "なし")
                                  : never.join(QCoreApplication::translate("SimulationCommand", "、")));

    t += QCoreApplication::translate("SimulationCommand", "\n【表の警告（%1件）】\n").arg(warnings.size());
    if (warnings.isEmpty())
        t += QCoreApplication::translate("SimulationCommand", "  なし\n");
    for (const TableFinding &w : warnings)
        t += QStringLiteral("  ") + w.message + u'\n';
    return t;
}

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
    const TotalsDistribution &f = s.foresight;
    root[QStringLiteral("foresight")] = QJsonObject{
        {QStringLiteral("mean"), f.mean()},
        {QStringLiteral("lowest"), f.lowest()},
        {QStringLiteral("p5"), f.percentile(0.05)},
        {QStringLiteral("median"), f.percentile(0.5)},
        {QStringLiteral("p95"), f.percentile(0.95)},
        {QStringLiteral("highest"), f.highest()},
        {QStringLiteral("humanShare"), s.humanShareOfForesight()},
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
    for (int sq = 1; sq <= kSquares; ++sq)
        ends.append(QJsonObject{{QStringLiteral("square"), sq},
                                {QStringLiteral("count"), s.monthEnds[sq]},
                                {QStringLiteral("share"), shareOf(s.monthEnds[sq], s.games * kWalks)}});
    root[QStringLiteral("monthEnds")] = ends;

    QJsonArray list;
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
    QByteArray text = QJsonDocument(summaryJson(c, names, s, warnings)).toJson(QJsonDocument::Compact);
    // Within a JSON string every quote is escaped, so this is the key and its value.
    const QByteArray mark = "\"seed\":\"" + kSeedMark.toUtf8() + '"';
    text.replace(text.indexOf(mark), mark.size(), "\"seed\":" + QByteArray::number(c.options.seed));
    // A QJsonObject sorts its keys; the verdict goes first all the same, as
    // in the summary. A point the years cannot tell is neither ok nor not.
    QJsonArray points;
    for (const VerdictPoint &v : verdict)
        points.append(QJsonObject{
            {QStringLiteral("point"), verdictPointName(v.point)},
            {QStringLiteral("ok"), v.judgement == VerdictPoint::TooFewYears ? QJsonValue() : QJsonValue(v.judgement == VerdictPoint::Fine)},
            {QStringLiteral("text"), v.text},
        });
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
    constexpr qsizetype kLongestLine = 256;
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
        if (writeCodeText(YearCode{seed + std::uint64_t(g), startUnits, hash}, p + 1)) {
            *p = '"';
            p += 1 + kCodeTextLength;
            *p++ = '"';
        } else {
            text("null");
        }
        text(",\"foresight\":");
        put(games[k].foresight);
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
        const int permille = int(games_ > 0 ? done * 1000 / games_ : 1000);
        if (permille == last_)
            return;
        last_ = permille;
        const int filled = permille * 30 / 1000;
        err_ << u'\r' << QCoreApplication::translate("SimulationCommand", "検証中 [") << QString(filled, u'#')
             << QString(30 - filled, u'.') << QStringLiteral("] ") << padLeft(QString::number(permille / 10) + u'%', 4)
             << QStringLiteral("  ") << groupedDecimal(done) << QCoreApplication::translate("SimulationCommand", "／")
             << groupedDecimal(games_) << QCoreApplication::translate("SimulationCommand", "年");
        err_.flush();
    }
    void clear()
    {
        err_ << u'\r' << QString(80, u' ') << u'\r';
        err_.flush();
    }

private:
    QTextStream &err_;
    qint64 games_;
    int last_ = -1;
};

int lostOutput(QTextStream &err, const CheckedOutput &out)
{
    err << lostOutputText(out);
    err.flush();
    return 1;
}

} // namespace

QString lostOutputText(const CheckedOutput &out)
{
    return QCoreApplication::translate("SimulationCommand", "標準出力に書けません（%1）。\n").arg(failureReason(out.error()));
}

int runSimulationCommand(const SimulationCommand &c, CheckedOutput &out, QTextStream &err, bool errIsTerminal)
{
    // As the game select window reads and checks a file.
    const std::array<QString, kAssets> names = assetNames();
    EventTable table;
    const FileResult r = readEventFile(c.file, table);
    const QList<TableFinding> findings = r.ok() ? checkTable(table, names) : QList<TableFinding>();
    const TableFinding *refusal = firstRefusal(findings);
    if (!r.ok() || refusal) {
        err << unusableEventFileMessage(QFileInfo(c.file).absoluteFilePath(), r.ok() ? refusal->message : r.error) << u'\n';
        err.flush();
        return 1;
    }
    const std::uint32_t hash = tableHash(table);
    if ((c.code && c.code->tableHash != hash) || (c.advise && c.advise->tableHash != hash) || (c.review && c.review->tableHash != hash)) {
        err << QCoreApplication::translate("SimulationCommand", "このコードは別のイベント表で作られたものです（イベントファイル「%1」の表ではありません）。\n")
                   .arg(QDir::toNativeSeparators(QFileInfo(c.file).absoluteFilePath()));
        err.flush();
        return 1;
    }

    if (c.advise)
        return runAdviseCommand(c, table, out, err);
    if (c.review)
        return runReviewCommand(c, table, out, err);

    SimulationOptions options = c.options;
    if (options.threads <= 0)
        options.threads = defaultThreads();
    ProgressBar bar(err, options.games);
    SimulationWatch watch;
    std::atomic<bool> cancel = false;
    watch.cancel = &cancel;
    if (c.perGame) {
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
    if (!out.flush())
        return lostOutput(err, out);
    return 0;
}

int runSimulationCommand(const SimulationCommand &command)
{
    CheckedOutput out(STDOUT_FILENO);
    QTextStream err(stderr);
    return runSimulationCommand(command, out, err, isatty(STDERR_FILENO));
}

SimulationCommandLine::SimulationCommandLine()
    : simulate_(QStringLiteral("simulate"),
                QCoreApplication::translate("SimulationCommand",
                                            "バランス検証：イベントファイルを窓なしで何年も遊び、結果を表示して終わります。以下はその設定です。"),
                QStringLiteral("FILE")),
      games_(QStringLiteral("games"),
             QCoreApplication::translate("SimulationCommand", "遊ぶ年（ゲーム）の数、1～%1（既定 10000）").arg(kMostGames),
             QStringLiteral("N")),
      seed_(QStringLiteral("seed"),
            QCoreApplication::translate("SimulationCommand",
                                        "最初のゲームのシード、0～18446744073709551615（既定 1）。ゲームgはシードS+gで遊ぶ"),
            QStringLiteral("S")),
      policy_(QStringLiteral("policy"),
              QCoreApplication::translate("SimulationCommand",
                                          "あなたの遊び方：yen は取引しない（既定）、hold:J は0月に資産J（0～3）を1回の取引で買えるだけ（%1まで）買って持つ、"
                                          "coach は毎月の取引で助言のいちばんの候補をとる（候補ごとに%2の未来）")
                  .arg(kMostUnitsATrade).arg(kCoachFutures),
              QStringLiteral("yen|hold:J|coach")),
      threads_(QStringLiteral("threads"), QCoreApplication::translate("SimulationCommand", "使うスレッドの数、1～1024（既定 すべてのコア）"),
               QStringLiteral("T")),
      start_(QStringLiteral("start"), QCoreApplication::translate("SimulationCommand", "開始資金、1万円単位で10～100（既定 37）"),
             QStringLiteral("UNITS")),
      code_(QStringLiteral("code"),
            QCoreApplication::translate("SimulationCommand",
                                        "一年のコード（XXXX-XXXX-XXXX-XXXX）のその一年だけを遊ぶ。シードと開始資金はコードのもの、--games は1だけ"),
            QStringLiteral("CODE")),
      advise_(QStringLiteral("advise"),
              QCoreApplication::translate("SimulationCommand",
                                          "コードの一年を --month の月の取引の初めまで遊び（それまで --policy で）、そこからの候補ごとの勝つ割合を書く。--games は候補ごとの未来の数、1～%1")
                  .arg(kMostFutures),
              QStringLiteral("CODE")),
      month_(QStringLiteral("month"), QCoreApplication::translate("SimulationCommand", "--advise の月、0～11（既定 0）"), QStringLiteral("M")),
      review_(QStringLiteral("review"),
              QCoreApplication::translate("SimulationCommand",
                                          "コードの一年を --policy で遊び、その振り返りを書く：毎月の損（点）と印、運、正確さ、勝つ見込みの移り変わり"),
              QStringLiteral("CODE")),
      json_(QStringLiteral("json"), QCoreApplication::translate("SimulationCommand", "結果を1つのJSONオブジェクトで書く")),
      perGame_(QStringLiteral("per-game"),
               QCoreApplication::translate("SimulationCommand", "1ゲームごとにJSONを1行書く（ゲームの順に、結果の前に）"))
{
}

QList<QCommandLineOption> SimulationCommandLine::options() const
{
    return {simulate_, games_, seed_, policy_, threads_, start_, code_, advise_, month_, review_, json_, perGame_};
}

bool SimulationCommandLine::isSet(const QCommandLineParser &parser) const { return parser.isSet(simulate_); }

QString SimulationCommandLine::firstRunOptionSet(const QCommandLineParser &parser) const
{
    for (const QCommandLineOption &o : options().mid(1))
        if (parser.isSet(o))
            return dashed(o);
    return QString();
}

bool SimulationCommandLine::owns(const QString &name) const
{
    for (const QCommandLineOption &o : options())
        if (o.names().contains(name))
            return true;
    return false;
}

std::optional<SimulationCommand> SimulationCommandLine::read(const QCommandLineParser &parser, QString &why) const
{
    SimulationCommand c;
    c.file = parser.value(simulate_);
    if (c.file.isEmpty() || c.file.startsWith(QLatin1String("--"))) {
        why = QCoreApplication::translate("SimulationCommand", "イベントファイルを指定してください。");
        return std::nullopt;
    }
    c.json = parser.isSet(json_);
    c.perGame = parser.isSet(perGame_);
    // Each value of an option given more than once is checked, in order.
    auto check = [&](const QCommandLineOption &o, auto read, auto apply) {
        for (const QString &v : parser.values(o)) {
            const auto value = read(v);
            if (!value) {
                why = QCoreApplication::translate("SimulationCommand", "「%1」の値「%2」は使えません。").arg(dashed(o), v);
                return false;
            }
            apply(*value);
        }
        return true;
    };
    auto inRange = [](quint64 lowest, quint64 highest) { return [=](const QString &v) { return unsignedValue(v, lowest, highest); }; };
    SimulationOptions &o = c.options;
    const bool ok = check(games_, inRange(1, kMostGames), [&](quint64 n) { o.games = qint64(n); })
        && check(seed_, inRange(0, std::numeric_limits<quint64>::max()), [&](quint64 n) { o.seed = n; })
        && check(policy_, policyValue, [&](HumanPolicy p) { o.policy = p; })
        && check(threads_, inRange(1, 1024), [&](quint64 n) { o.threads = int(n); })
        // The game select slider's range.
        && check(start_, inRange(10, 100), [&](quint64 n) { o.startUnits = int(n); });
    if (!ok)
        return std::nullopt;
    for (const QString &v : parser.values(code_)) {
        const CodeReading code = readCode(v);
        if (code.status != CodeReading::Ok) {
            why = QCoreApplication::translate("SimulationCommand", "「%1」の値「%2」は使えません。%3").arg(dashed(code_), v, code.error);
            return std::nullopt;
        }
        c.code = code.code;
    }
    for (const QString &v : parser.values(advise_)) {
        const CodeReading code = readCode(v);
        if (code.status != CodeReading::Ok) {
            why = QCoreApplication::translate("SimulationCommand", "「%1」の値「%2」は使えません。%3").arg(dashed(advise_), v, code.error);
            return std::nullopt;
        }
        c.advise = code.code;
    }
    for (const QString &v : parser.values(review_)) {
        const CodeReading code = readCode(v);
        if (code.status != CodeReading::Ok) {
            why = QCoreApplication::translate("SimulationCommand", "「%1」の値「%2」は使えません。%3").arg(dashed(review_), v, code.error);
            return std::nullopt;
        }
        c.review = code.code;
    }
    if (c.review && (c.code || c.perGame || c.advise || parser.isSet(games_))) {
        why = QCoreApplication::translate("SimulationCommand", "「%1」は「%2」「%3」「%4」「%5」と一緒には使えません。")
                  .arg(dashed(review_), dashed(code_), dashed(perGame_), dashed(advise_), dashed(games_));
        return std::nullopt;
    }
    if (!check(month_, inRange(0, kWalks - 1), [&](quint64 n) { c.month = int(n); }))
        return std::nullopt;
    if (parser.isSet(month_) && !c.advise) {
        why = QCoreApplication::translate("SimulationCommand", "「%1」は「%2」と一緒にだけ使えます。").arg(dashed(month_), dashed(advise_));
        return std::nullopt;
    }
    if (c.advise) {
        if (c.code || c.perGame) {
            why = QCoreApplication::translate("SimulationCommand", "「%1」は「%2」「%3」と一緒には使えません。").arg(dashed(advise_), dashed(code_), dashed(perGame_));
            return std::nullopt;
        }
        if (o.games > kMostFutures) {
            why = QCoreApplication::translate("SimulationCommand", "「%1」と一緒の「%2」は1～%3です（未来はひとつずつ覚えておくので）。")
                      .arg(dashed(advise_), dashed(games_), groupedDecimal(kMostFutures));
            return std::nullopt;
        }
    }
    if (c.code) {
        // A code is one year: more would be other years, not the one asked for.
        if (parser.isSet(games_) && o.games != 1) {
            why = QCoreApplication::translate("SimulationCommand", "「%1」と一緒の「%2」は1だけです（コードは一年を決めます）。").arg(dashed(code_), dashed(games_));
            return std::nullopt;
        }
        // The code's seed and units stand over --seed and --start.
        o.games = 1;
        o.seed = c.code->seed;
        o.startUnits = c.code->startUnits;
    }
    return c;
}

QString SimulationCommandLine::usage() const
{
    QString text
        = QCoreApplication::translate("SimulationCommand", "使い方: zelmora ") + dashed(simulate_) + u' ' + simulate_.valueName();
    int column = displayWidth(text);
    for (const QCommandLineOption &o : options().mid(1)) {
        const QString item = QStringLiteral("[%1]").arg(o.valueName().isEmpty() ? dashed(o) : dashed(o) + u' ' + o.valueName());
        if (column + 1 + displayWidth(item) > 80) {
            text += u'\n' + QString(15, u' ');
            column = 15;
        }
        text += u' ' + item;
        column += 1 + displayWidth(item);
    }
    text += u'\n';
    QList<QStringList> rows{
        {QStringLiteral("FILE"), QCoreApplication::translate("SimulationCommand", "イベントファイル（*.txt、シフトJIS）")}};
    for (const QCommandLineOption &o : options().mid(1))
        rows.append({o.valueName().isEmpty() ? dashed(o) : dashed(o) + u' ' + o.valueName(), o.description()});
    int width = 0;
    for (const QStringList &r : rows)
        width = std::max(width, displayWidth(r[0]));
    for (const QStringList &r : rows)
        text += QStringLiteral("  ") + padRight(r[0], width) + QStringLiteral("  ") + r[1] + u'\n';
    return text;
}
