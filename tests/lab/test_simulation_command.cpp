/*
 * Drives the lab's command line inside the test process, from a list of arguments to the status,
 * output and messages a user would get. Arguments pass first through read(), which yields a
 * SimulationCommand or a Japanese reason, and then through run(), which carries the command out
 * and collects what it wrote. Most tests then take the JSON apart and compare it with figures
 * reached by another way: a year replayed here, a second run on another thread count, or sums that
 * must come out whole. Status 1 stands for a table that is refused or does not fit the code, 2 for
 * a bad value found after reading.
 */
#include "EventFile.h"
#include "AdviceWords.h"
#include "Files.h"
#include "Futures.h"
#include "PlayedGame.h"
#include "LabOptions.h"
#include "Level.h"
#include "SimulationCommand.h"
#include "Tables.h"
#include "Text.h"
#include "YearCode.h"
#include "YearFile.h"
#include "YearSave.h"
#include "../core/HostileFiles.h"
#include <QCommandLineParser>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <thread>

namespace {

// FIXTURES is a string literal joined on by the preprocessor, so the path leads up out of the
// fixtures to the program's own table. Exact figures below, such as the totals of an old code's
// year, belong to this table: editing its prices changes its hash and moves them.
const QString kSample = QStringLiteral(FIXTURES "/../../data/sample.txt");

// A status of -1 means that no command ran. After a refusal by read() err holds the reason; if the
// temporary file could not be opened err is empty. Tests that expect 1 or 2 therefore also prove
// that the arguments themselves were accepted.
struct Run {
    int status;
    QString out;
    QString err;
};

// The lab's options read as the program's command line reads them.
std::optional<SimulationCommand> read(const QStringList &args, QString &why)
{
    // There are two stages. Qt's parser finds what is written wrongly, such as an unknown option
    // or one lacking its value, and reports it in its own words; the lab then judges what the
    // values mean, alone and together. Both leave their reason in why, so a caller need not know
    // which stage refused.
    QCommandLineParser parser;
    const SimulationCommandLine lab;
    parser.addOptions(lab.options());
    // parse() returns false on an error, where process() would print it and end the whole test
    // program. It takes the first entry for the program's name and skips it, so without "zelmora"
    // the first real argument would be lost.
    if (!parser.parse(QStringList{QStringLiteral("zelmora")} + args)) {
        why = parser.errorText();
        return std::nullopt;
    }
    return lab.read(parser, why);
}

// Runs a command as the program would, but into memory. With terminal left false the command
// believes that nobody watches standard error, so err stays empty after a success and tests can
// demand exactly that; true brings the progress bar.
Run run(const QStringList &args, bool terminal = false)
{
    Run r{-1, {}, {}};
    const std::optional<SimulationCommand> command = read(args, r.err);
    if (!command)
        return r;
    // CheckedOutput writes to a file handle, not to a string, so a real file has to stand behind
    // it. It is removed when this function returns, after its text has been copied to r.out.
    QTemporaryFile file;
    if (!file.open())
        return r;
    // out is still alive when the file is read back. Whatever the command writes must therefore
    // have reached the handle before runSimulationCommand() returns; text held back until out is
    // destroyed would be missing from r.out.
    CheckedOutput out(file.handle());
    QTextStream err(&r.err);
    r.status = runSimulationCommand(*command, out, err, terminal);
    // The command wrote through the bare handle, which leaves the file's offset at the end of the
    // text. Going back to the start comes before readAll(), or there would be nothing left to
    // read.
    file.seek(0);
    r.out = QString::fromUtf8(file.readAll());
    return r;
}

// Puts the table's file first and the rest behind it. An empty file name stays in the list as an
// empty argument, which differs from leaving it out, and one of the refusals below depends on
// that.
QStringList simulate(const QString &file, const QStringList &more = {})
{
    return QStringList{QStringLiteral("--simulate"), file} + more;
}

// The summary is the last line of a --json run, after one line for each year if --per-game was
// given. On empty output the index is -1, for which value() gives an empty string, so the result
// is an empty object and no crash.
QJsonObject lastJson(const QString &out)
{
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(lines.value(lines.size() - 1).toUtf8(), &e);
    // Text that does not parse gives a warning here, not a failure. The caller's comparisons fail
    // afterwards on the empty object, and the warning tells why.
    if (e.error != QJsonParseError::NoError)
        qWarning("not JSON: %s", qPrintable(e.errorString()));
    return doc.object();
}

} // namespace

// QTest runs each private slot as a test, and feeds it the rows of the slot of the same name with
// _data where there is one. dir_ lives as long as the object and is shared by the tests, so a file
// written there remains for the later ones: names have to differ, and "missing.txt" and
// "none.json" must not be created in it, since tests count on their absence.
class TestSimulationCommand : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // Each row is a command line with the complete message it must give. The test compares the
    // whole text, so a changed wording, range or option list in the program has to be changed here
    // as well. Every row must fail in read(), before a table is opened for playing.
    void aBadValueIsRefusedByName_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("why");
        QTest::newRow("an option for a file") << QStringList{"--simulate", "--json"} << QStringLiteral("イベントファイルを指定してください。");
        QTest::newRow("an empty file name") << simulate(QString()) << QStringLiteral("イベントファイルを指定してください。");
        QTest::newRow("a target without a tuning") << simulate(kSample, {"--band", "3"}) << QStringLiteral("「--band」は「--tune」と一緒にだけ使えます。");
        // Only the lower end is given, so 70 is compared with the upper end's default. The row
        // holds as long as that default stays below 70.
        QTest::newRow("a good band upside down") << simulate(kSample, {"--tune", "--good-low", "70"})
                                                 << QStringLiteral("「--good-low」は「--good-high」以下にしてください。");
        QTest::newRow("a tuning's good player who never trades") << simulate(kSample, {"--tune", "--policy", "yen"})
                                                                 << QStringLiteral("「--tune」と一緒の「--policy」は playon か coach です（目標の、うまく遊ぶ人）。");
        QTest::newRow("a tuning and a doctor") << simulate(kSample, {"--tune", "--doctor"})
                                               << QStringLiteral("「--doctor」と「--tune」は一緒には使えません（一度にひとつだけです）。");
        QTest::newRow("a tuning of one year") << simulate(kSample, {"--tune", "--per-game"})
                                              << QStringLiteral("「--tune」は「--code」「--per-game」と一緒には使えません。");
        // This row and the next stand just outside both ends of the range, 0 below 1 and
        // 1000000000001 above 1000000000000. The ends themselves are accepted, as the test of each
        // number's range shows.
        QTest::newRow("no games") << simulate(kSample, {"--games", "0"}) << QStringLiteral("「--games」の値「0」は使えません。使えるのは1～1000000000000（数字だけ）です。");
        QTest::newRow("games past the limit") << simulate(kSample, {"--games", "1000000000001"})
                                              << QStringLiteral("「--games」の値「1000000000001」は使えません。使えるのは1～1000000000000（数字だけ）です。");
        QTest::newRow("games not a number") << simulate(kSample, {"--games", "many"}) << QStringLiteral("「--games」の値「many」は使えません。使えるのは1～1000000000000（数字だけ）です。");
        // A sign, a blank or wide digits are refused even where the number meant is plain, since
        // the value has to be ASCII digits alone. The blank row uses the joined form "--games= 5",
        // so that the blank is surely part of the value.
        QTest::newRow("games with a sign") << simulate(kSample, {"--games", "+5"}) << QStringLiteral("「--games」の値「+5」は使えません。使えるのは1～1000000000000（数字だけ）です。");
        QTest::newRow("games with a blank") << simulate(kSample, {"--games= 5"}) << QStringLiteral("「--games」の値「 5」は使えません。使えるのは1～1000000000000（数字だけ）です。");
        // The wide five counts as a digit in Unicode, so a check by QChar::isDigit() would let it
        // through. The test needs a check against '0' to '9' themselves.
        QTest::newRow("full-width digits") << simulate(kSample, {"--games", "５"}) << QStringLiteral("「--games」の値「５」は使えません。使えるのは1～1000000000000（数字だけ）です。");
        QTest::newRow("a seed below 0") << simulate(kSample, {"--seed", "-1"}) << QStringLiteral("「--seed」の値「-1」は使えません。使えるのは0～18446744073709551615（数字だけ）です。");
        // This is 2^64, one more than an unsigned 64-bit number holds. It has to be caught as too
        // large while it is being read; wrapped round it would become seed 0, which is a good one.
        QTest::newRow("a seed past 64 bits") << simulate(kSample, {"--seed", "18446744073709551616"})
                                             << QStringLiteral("「--seed」の値「18446744073709551616」は使えません。使えるのは0～18446744073709551615（数字だけ）です。");
        QTest::newRow("no threads") << simulate(kSample, {"--threads", "0"}) << QStringLiteral("「--threads」の値「0」は使えません。使えるのは1～1024（数字だけ）です。");
        QTest::newRow("too many threads") << simulate(kSample, {"--threads", "1025"}) << QStringLiteral("「--threads」の値「1025」は使えません。使えるのは1～1024（数字だけ）です。");
        QTest::newRow("an unknown policy") << simulate(kSample, {"--policy", "buy"}) << QStringLiteral("「--policy」の値「buy」は使えません。使えるのは yen、hold:0～hold:3、all:0～all:3、playon と coach です。");
        QTest::newRow("a fifth asset") << simulate(kSample, {"--policy", "hold:4"}) << QStringLiteral("「--policy」の値「hold:4」は使えません。使えるのは yen、hold:0～hold:3、all:0～all:3、playon と coach です。");
        QTest::newRow("under the slider") << simulate(kSample, {"--start", "9"}) << QStringLiteral("「--start」の値「9」は使えません。使えるのは10～100（数字だけ）です。");
        QTest::newRow("over the slider") << simulate(kSample, {"--start", "101"}) << QStringLiteral("「--start」の値「101」は使えません。使えるのは10～100（数字だけ）です。");
        // The last of several values counts, yet the earlier ones are checked too. Looking only at
        // the last would accept this line with 5 games and pass over the "x".
        QTest::newRow("a bad value before a good one") << simulate(kSample, {"--games", "x", "--games", "5"})
                                                       << QStringLiteral("「--games」の値「x」は使えません。使えるのは1～1000000000000（数字だけ）です。");
        // readCode's reasons after the value.
        QTest::newRow("a code two characters short") << simulate(kSample, {"--code", "1KB34-6R00-0000-00"})
                                                     << QStringLiteral("「--code」の値「1KB34-6R00-0000-00」は使えません。コードは17文字です（入力は15文字）。");
        // The code is built from kRulesVersion + 1, so it stays one of other rules whenever the
        // program's version is raised. A code typed out here would in time become valid or be
        // refused for another reason.
        QTest::newRow("a code of other rules") << simulate(kSample, {"--code", codeText({1, 37, 633956, kRulesVersion + 1})})
                                               << QStringLiteral("「--code」の値「%1」は使えません。このコードは別の版の規則（版%2）のものです。"
                                                                 "このプログラムの規則は版%3なので、同じ一年になりません。")
                                                      .arg(codeText({1, 37, 633956, kRulesVersion + 1}))
                                                      .arg(kRulesVersion + 1)
                                                      .arg(kRulesVersion);
        // The good code used further down ends in Y; here its last character is Z. Every character
        // is allowed and the length is right, so the check character alone gives the slip away.
        QTest::newRow("a mistyped code") << simulate(kSample, {"--code", "KB34-6R00-0000-001Z"})
                                         << QStringLiteral("「--code」の値「KB34-6R00-0000-001Z」は使えません。"
                                                           "コードのどこかが打ちまちがえられています（確かめの文字が合いません）。");
        // As with --games, the first of two codes is checked although the second would count. U is
        // no character of a code, and that reason is told before any about the check character.
        QTest::newRow("a mistyped code before a good one") << simulate(kSample, {"--code", "KB34-6R00-0000-00UY", "--code", "KB34-6R00-0000-001Y"})
                                                           << QStringLiteral("「--code」の値「KB34-6R00-0000-00UY」は使えません。コードに使えない文字「U」があります。");
        // Seeds past the last would wrap to 0 and play years already played.
        QTest::newRow("seeds that wrap") << simulate(kSample, {"--seed", "18446744073709551615", "--games", "2"})
                                         << QStringLiteral("「--seed」の値「18446744073709551615」からでは、2年のシードが18446744073709551615を超えます。"
                                                           "2年なら最初のシードは18446744073709551614までです。");
        // Without --games the number of years is 10000, and the sum has to be made with that
        // default. The last year's seed is the first plus 9999, so the latest first seed is
        // 18446744073709551615 - 9999 = 18446744073709541616, the figure in the message.
        QTest::newRow("the default ten thousand years from too late a seed")
            << simulate(kSample, {"--seed", "18446744073709551000"})
            << QStringLiteral("「--seed」の値「18446744073709551000」からでは、10000年のシードが18446744073709551615を超えます。"
                              "10000年なら最初のシードは18446744073709541616までです。");
        QTest::newRow("a day of another form") << simulate(kSample, {"--drill", "d.json", "--today", "2027-1-5"})
                                               << QStringLiteral("「--today」の値「2027-1-5」は使えません。使えるのは YYYY-MM-DD の日付です。");
        // The form is right here, four, two and two digits, but February has no 30th. The row
        // before has a real day in the wrong form; both must give the same message.
        QTest::newRow("a day that is none") << simulate(kSample, {"--drill", "d.json", "--today", "2027-02-30"})
                                            << QStringLiteral("「--today」の値「2027-02-30」は使えません。使えるのは YYYY-MM-DD の日付です。");
        QTest::newRow("a day without drills") << simulate(kSample, {"--today", "2027-01-05"})
                                              << QStringLiteral("「--today」は「--drill」と一緒にだけ使えます。");
        QTest::newRow("drills and a policy") << simulate(kSample, {"--drill", "d.json", "--policy", "coach"})
                                             << QStringLiteral("「--drill」は「--code」「--per-game」「--games」「--policy」と一緒には使えません。");
        QTest::newRow("drills and a review") << simulate(kSample, {"--drill", "d.json", "--review", "KB34-6R00-0000-001Y"})
                                             << QStringLiteral("「--review」と「--drill」は一緒には使えません（一度にひとつだけです）。");
        // One game beside a code is accepted, because it says the same as the code does. Any other
        // number contradicts it and is refused, not silently taken as 1.
        QTest::newRow("a code and more games") << simulate(kSample, {"--code", "KB34-6R00-0000-001Y", "--games", "10"})
                                               << QStringLiteral("「--code」と一緒の「--games」は1だけです（コードは一年を決めます）。");
    }
    // Both halves matter: nothing may be returned, and the reason must be the row's to the letter.
    // Since read() opens no output and plays nothing, the rows cost little and more can be added
    // freely.
    void aBadValueIsRefusedByName()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, why);
        QString got;
        QVERIFY(!read(args, got));
        QCOMPARE(got, why);
    }

    void goodValuesAreRead()
    {
        QString why;
        // The options stand before and after --simulate, one is joined with "=" and --games is
        // given twice. Order and spelling must not matter, and of 7 and 9 games the later counts.
        const std::optional<SimulationCommand> c = read({"--per-game", "--threads", "3", "--simulate", kSample, "--games", "7", "--seed",
                                                         "18446744073709551607", "--policy", "hold:2", "--start=100", "--games", "9"},
                                                        why);
        QVERIFY2(c, qPrintable(why));
        QCOMPARE(c->file, kSample);
        QCOMPARE(c->options.games, 9);
        // The largest first seed for nine games: the ninth plays the last seed.
        QCOMPARE(c->options.seed, std::numeric_limits<quint64>::max() - 8);
        // "hold:2" is taken apart into a kind and an asset number, and both have to arrive. Assets
        // run from 0 to 3, which is why hold:4 is refused above.
        QCOMPARE(c->options.policy.kind, HumanPolicy::Hold);
        QCOMPARE(c->options.policy.asset, 2);
        QCOMPARE(c->options.threads, 3);
        QCOMPARE(c->options.startUnits, 100);
        QVERIFY(c->perGame);
        QVERIFY(!c->json);
        // The largest number of games does not fit into 32 bits. Were it narrowed anywhere on its
        // way into the options, this comparison would show it.
        const std::optional<SimulationCommand> most = read(simulate(kSample, {"--games", "1000000000000"}), why);
        QVERIFY2(most, qPrintable(why));
        QCOMPARE(most->options.games, 1000000000000);
        QVERIFY(!most->code);
    }

    // A code is one year: its seed and units, whatever --seed and --start say.
    void aCodeSetsTheYear()
    {
        // The third field is the hash of a table. read() does not compare it with the file given;
        // that happens when the command runs, so a code of any table can be used to test the
        // reading.
        const YearCode year{123456789, 64, 99};
        QString why;
        // The code is handed over in small letters and must mean the same. Seed 5 and 20 units
        // stand beside it and have to give way to the code's 123456789 and 64, while the policy,
        // which a code does not hold, is taken from its option.
        const std::optional<SimulationCommand> c = read(simulate(kSample, {"--seed", "5", "--start", "20", "--games", "1", "--code",
                                                                           codeText(year).toLower(), "--policy", "hold:1"}),
                                                        why);
        QVERIFY2(c, qPrintable(why));
        QCOMPARE(c->code, std::optional<YearCode>(year));
        QCOMPARE(c->options.games, 1);
        QCOMPARE(c->options.seed, 123456789u);
        QCOMPARE(c->options.startUnits, 64);
        QCOMPARE(c->options.policy.kind, HumanPolicy::Hold);
    }

    // A slip of a code of the file's (here one of this program's with a
    // character missing, which reads as a code of the form before) is told
    // as a mistyped code is, and ends with its status, not another table's.
    void aSlipOfACodeEndsWith2()
    {
        EventTable t;
        QVERIFY(readEventFile(kSample, t).ok());
        QString slip;
        // Looks for a code that still reads as good after losing one character. Hyphens go first,
        // then each position k is dropped from a fresh copy of the text; the search ends at the
        // first hit. Most codes have no such position, hence the many seeds.
        for (std::uint64_t seed = 1; slip.isEmpty() && seed < 200; ++seed) {
            const QString text = codeText({seed, 37, tableHash(t)}).remove(u'-');
            for (int k = 0; k < text.size() && slip.isEmpty(); ++k)
                if (readCode(QString(text).remove(k, 1)).status == CodeReading::Ok)
                    slip = QString(text).remove(k, 1);
        }
        // Without this check a search that found nothing would hand over an empty code, and the
        // test would fail later for a reason that has nothing to do with a slip.
        QVERIFY(!slip.isEmpty());
        // read() accepts the slip, since it is well formed, so the status comes from the run. It
        // must be 2, a bad value, and not the 1 of a code that truly belongs to another table: the
        // user is to look at the typing, not for another file.
        const Run r = run(simulate(kSample, {"--code", slip}));
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(QStringLiteral("打ちまちがえられているようです")), qPrintable(r.err));
    }

    // The code's table must be the file's: the year would be another.
    void aCodeOfAnotherTableEndsWith1()
    {
        const QString rough = QStringLiteral(FIXTURES "/lab/events_rough.txt");
        EventTable t;
        QVERIFY(readEventFile(rough, t).ok());
        // A good code of the rough table: seed 8, 37 units and that table's hash. The same text is
        // then tried with both files, so that only the table can make the difference.
        const QString ofRough = codeText({8, 37, tableHash(t)});
        const Run other = run(simulate(kSample, {"--code", ofRough}));
        QCOMPARE(other.status, 1);
        QVERIFY(other.out.isEmpty());
        QCOMPARE(other.err, QStringLiteral("この一年は、イベントファイル「%1」の表で作られたものではありません（別の表か、一年を作ったあとで書きかえられた表です）。このままでは同じ一年にならないので、作ったときと同じ表を選んでください。\n")
                                .arg(QDir::toNativeSeparators(QFileInfo(kSample).absoluteFilePath())));
        // The counterpart of the refusal above. With its own table the code plays and the summary
        // shows it again, which proves that the code was sound and that the sample was refused for
        // its hash.
        const Run own = run(simulate(rough, {"--code", ofRough}));
        QCOMPARE(own.status, 0);
        QVERIFY2(own.out.contains(QStringLiteral("一年のコード ") + ofRough), qPrintable(own.out));
    }

    // The coach's candidates from a code's year at a month, as JSON: what the
    // human holds by then comes from the policy's months before it.
    void adviceListsEveryCandidateFromTheMonth()
    {
        EventTable t;
        QVERIFY(readEventFile(kSample, t).ok());
        // Built from the table's present hash and not written out, so the test goes on working
        // when the sample's prices are edited. The seed has no meaning beyond giving one fixed
        // year.
        const QString code = codeText({20261220, 37, tableHash(t)});
        // Here --games is the number of futures played for each candidate, not a number of years.
        // hold:1 plays months 0 to 5, and the advice is asked for at month 6.
        const Run held = run(simulate(kSample, {"--advise", code, "--month", "6", "--policy", "hold:1", "--games", "2000", "--json", "--threads", "2"}));
        QCOMPARE(held.status, 0);
        const QJsonObject o = QJsonDocument::fromJson(held.out.toUtf8()).object();
        QCOMPARE(o[QStringLiteral("month")].toInt(), 6);
        QCOMPARE(o[QStringLiteral("code")].toString(), code);
        // hold:1 buys asset 1 in month 0, so by month 6 some must be held. Zero here would mean
        // that the policy's earlier months were skipped and the advice given on the opening
        // position.
        const QJsonArray holding = o[QStringLiteral("position")].toObject()[QStringLiteral("holding")].toArray();
        QVERIFY(holding[1].toDouble() > 0);
        QStringList kinds;
        int best = 0;
        QList<std::pair<double, double>> shareAndError;
        for (const QJsonValue &v : o[QStringLiteral("candidates")].toArray()) {
            const QJsonObject c = v.toObject();
            // Kind and asset are joined into one word, such as "buy-all2". A candidate without an
            // asset gets -1 from toInt(-1) and becomes "nothing-1"; with the usual 0 it would look
            // like one about asset 0.
            kinds << c[QStringLiteral("kind")].toString() + QString::number(c[QStringLiteral("asset")].toInt(-1));
            QCOMPARE(c[QStringLiteral("futures")].toInt(), 2000);
            const double share = c[QStringLiteral("winShare")].toDouble();
            const double error = c[QStringLiteral("standardError")].toDouble();
            QVERIFY(share >= 0 && share <= 1);
            // None where every future went one way, the most at an even chance.
            QCOMPARE(error == 0, share == 0 || share == 1);
            // The error of a share p counted over n futures is sqrt(p(1 - p) / n), largest at p =
            // 0.5. With 2000 futures that is 0.5 / 44.72, about 0.0112; the 1e-12 allows for
            // rounding.
            QVERIFY(error >= 0 && error <= 0.5 / std::sqrt(2000.0) + 1e-12);
            shareAndError.append({share, error});
            QVERIFY(c[QStringLiteral("worth5")].toDouble() <= c[QStringLiteral("meanWorth")].toDouble() + 1
                    || c[QStringLiteral("meanWorth")].toDouble() <= c[QStringLiteral("worth95")].toDouble());
            best += c[QStringLiteral("best")].toBool();
        }
        // The nearer a share is to an even chance, the less its futures tell it.
        for (const auto &[a, errorA] : shareAndError)
            for (const auto &[b, errorB] : shareAndError)
                if (std::abs(a - 0.5) < std::abs(b - 0.5))
                    QVERIFY2(errorA > errorB, qPrintable(QStringLiteral("%1 ± %2, %3 ± %4").arg(a).arg(errorA).arg(b).arg(errorB)));
        // Do nothing; buy all of each asset the cash buys a unit of; sell all of what is held.
        QVERIFY2(kinds.contains("nothing-1") && kinds.contains("sell-all1"), qPrintable(kinds.join(u' ')));
        const QJsonObject seen = o[QStringLiteral("position")].toObject();
        // Compared in both directions: an asset the cash buys a unit of must be offered, and one
        // it does not must be left out. With a cash of 4,000 and a price of 5,000 no buying may be
        // listed, and with a price of 0 or less none either.
        for (int j = 0; j < kAssets; ++j) {
            const double price = seen[QStringLiteral("prices")].toArray()[j].toDouble();
            const bool buys = price > 0 && seen[QStringLiteral("cash")].toDouble() >= price;
            QVERIFY2(kinds.contains(QStringLiteral("buy-all%1").arg(j)) == buys, qPrintable(kinds.join(u' ')));
        }
        // At least one candidate has to carry the mark of the best. The check asks for no more
        // than that, so two with equal shares may both carry it.
        QVERIFY(best >= 1);
        // The same in words, on one thread: the same figures.
        const Run words = run(simulate(kSample, {"--advise", code, "--month", "6", "--policy", "hold:1", "--games", "2000", "--threads", "1"}));
        QCOMPARE(words.status, 0);
        QVERIFY2(words.out.contains(QStringLiteral("Ａ株を全部売る")), qPrintable(words.out));
        // The text on one thread has to equal that on two, byte for byte. The futures must
        // therefore depend on the seed and their number alone, not on which thread plays them or
        // which finishes first.
        const Run again = run(simulate(kSample, {"--advise", code, "--month", "6", "--policy", "hold:1", "--games", "2000", "--json", "--threads", "1"}));
        QCOMPARE(again.out, held.out);
        for (const QString &line : words.out.split(u'\n'))
            QVERIFY2(displayWidth(line) <= 80, qPrintable(line));

        // Refused: a month past the last trading, a month without a code, another table's code, too many futures.
        QString why;
        QVERIFY(!read(simulate(kSample, {"--advise", code, "--month", "12"}), why));
        QCOMPARE(why, QStringLiteral("「--month」の値「12」は使えません。使えるのは0～11（数字だけ）です。"));
        QVERIFY(!read(simulate(kSample, {"--month", "3"}), why));
        QCOMPARE(why, QStringLiteral("「--month」は「--advise」と一緒にだけ使えます。"));
        // 1000001 is a fine number of games for a plain run, which takes up to 1000000000000. An
        // advice has a lower limit, because the number is played again for each candidate, and
        // read() has to apply it.
        QVERIFY(!read(simulate(kSample, {"--advise", code, "--games", "1000001"}), why));
        const QString rough = QStringLiteral(FIXTURES "/lab/events_rough.txt");
        QCOMPARE(run(simulate(rough, {"--advise", code})).status, 1);
    }

    // The review of a code's year as JSON: the chances are counts of the
    // same futures, so the first chance, the decisions and the walks add up
    // to the result exactly; the costs, marks and accuracy follow from them.
    // The drills due on the day, each month as the trade window showed it
    // (the year's code and the trades before it, played again) with the
    // coach's candidates; a drill of another table is listed without one.
    void theDrillsDueAreListedWithTheirPositions()
    {
        // The day is given and not taken from the clock, since the drills due depend on it. On
        // 2027-01-05 two of the fixture's three are due and the third comes on 2027-01-08.
        const QString fixture = QStringLiteral(FIXTURES "/lab/drills.json");
        const Run r = run(simulate(kSample, {"--drill", fixture, "--today", "2027-01-05", "--json"}));
        QCOMPARE(r.status, 0);
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(o["today"].toString(), QStringLiteral("2027-01-05"));
        QCOMPARE(o["kept"].toInt(), 3);
        QCOMPARE(o["nextDue"].toString(), QStringLiteral("2027-01-08"));
        const QJsonArray drills = o["drills"].toArray();
        QCOMPARE(drills.size(), 2);

        const QJsonObject mine = drills[0].toObject();
        QCOMPARE(mine["month"].toInt(), 3);
        QVERIFY(mine["ofThisTable"].toBool());
        // The year is built a second time here, from the seed, the table and the trades, to have
        // something to compare the listing with. Each trade reads month, asset, buying or not,
        // units: 12 of asset 1 bought in month 0, 5 of them sold in month 1, 100 of asset 3 bought
        // in month 2.
        Year y;
        playGame(y, 4242, readTable(kSample), 3, {{0, 1, true, 12}, {1, 1, false, 5}, {2, 3, true, 100}}, 37);
        // Checks first that this is the fixture's year at all. If the code differs, the
        // comparisons after it say nothing about the listing; a change to the sample table shows
        // itself here, as the hash is part of the code.
        QCOMPARE(codeText(y.code()), mine["code"].toString());
        const GameState &m = y.state();
        const QJsonObject p = mine["position"].toObject();
        QCOMPARE(p["month"].toInt(), m.month);
        QCOMPARE(p["square"].toInt(), m.square);
        QCOMPARE(p["squareText"].toString(), m.events.event[m.square].description);
        const QJsonArray players = p["players"].toArray();
        for (int i = 0; i < kPlayers; ++i) {
            const QJsonObject seat = players[i].toObject();
            // JSON numbers are doubles, so money and units are turned back into whole numbers
            // before comparing. Doubles hold whole numbers exactly up to 2^53, far above the sums
            // of this year.
            QCOMPARE(qint64(seat["cash"].toDouble()), m.playerMoney[i]);
            QCOMPARE(qint64(seat["worth"].toDouble()), worthOf(m, i, m.month));
            for (int j = 0; j < kAssets; ++j)
                QCOMPARE(qint64(seat["holding"].toArray()[j].toDouble()), m.holding[i][j]);
            // Seat 0 is the human, who has no temperament; the key is null there and filled for
            // each computer player.
            QCOMPARE(seat["temperament"].isNull(), i == 0);
        }
        for (int j = 0; j < kAssets; ++j) {
            // A drill shows what was known at the time. At month 3 that is four prices, months 0
            // to 3, so the length is checked as well as the values: a longer list would give away
            // the months to come.
            const QJsonArray prices = p["assets"].toArray()[j].toObject()["prices"].toArray();
            QCOMPARE(prices.size(), m.month + 1);
            for (int k = 0; k <= m.month; ++k)
                QCOMPARE(prices[k].toInt(), m.price[j][k]);
        }
        const std::vector<Candidate> candidates = coachCandidates(y.position());
        const QJsonArray listed = p["candidates"].toArray();
        QCOMPARE(listed.size(), qsizetype(candidates.size()));
        // The labels are compared in order, not as a set, since the place in the list is part of
        // what is shown. The length was checked just before, so no candidate can be missing at the
        // end.
        for (std::size_t k = 0; k < candidates.size(); ++k)
            QCOMPARE(listed[qsizetype(k)].toObject()["label"].toString(), candidateLabel(candidates[k], y.position()));
        // The backslash in the literal only holds the place of the yen sign, U+00A5, which is put
        // in when the test runs. The label is thus compared with the real yen sign, which some
        // Japanese fonts draw for a backslash too.
        QCOMPARE(mine["madeLabel"].toString(), QStringLiteral("\\$為替を300買う").replace(QStringLiteral("\\"), QString(QChar(0xA5))));

        // A position can be built only with the table the year was played on. The drill of another
        // table therefore still appears, so the user sees that it is due, but with position null
        // and not with one from the wrong prices.
        const QJsonObject other = drills[1].toObject();
        QVERIFY(!other["ofThisTable"].toBool());
        QVERIFY(other["position"].isNull());

        // A file that is not there is refused, as a bad value is.
        QCOMPARE(run(simulate(kSample, {"--drill", dir_.filePath("none.json"), "--json"})).status, 2);
    }

    // Checks the figures of a year's review against each other, with counts of won futures as the
    // common ground. One policy trades and one never does, so that both a year with a purchase and
    // one without are covered.
    void theReviewOfACodesYearAddsUp()
    {
        EventTable t;
        QVERIFY(readEventFile(kSample, t).ok());
        const QString code = codeText({20261220, 37, tableHash(t)});
        for (const char *policy : {"hold:1", "yen"}) {
            const Run r = run(simulate(kSample, {"--review", code, "--policy", policy, "--json", "--threads", "2"}));
            QCOMPARE(r.status, 0);
            const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
            QCOMPARE(o[QStringLiteral("code")].toString(), code);
            QCOMPARE(o[QStringLiteral("policy")].toString(), QLatin1String(policy));
            const qint64 n = qint64(o[QStringLiteral("futuresEach")].toDouble());
            QVERIFY(n > 0);
            const QJsonArray months = o[QStringLiteral("months")].toArray();
            QCOMPARE(months.size(), kWalks);
            // Runs from the first chance through all months. If a month starts at 400 wins, has
            // 380 after the decision and 450 after the walk, it adds -20 and +70. After the last
            // walk the year is settled, so the total must be all n futures for a win and 0
            // otherwise, exact because only whole numbers are added.
            qint64 sum = qint64(o[QStringLiteral("firstWins")].toDouble());
            double costs = 0, choiceCosts = 0;
            int choices = 0;
            for (const QJsonValue &v : months) {
                const QJsonObject m = v.toObject();
                auto wins = [&](const char *key) { return qint64(m[QLatin1String(key)].toDouble()); };
                sum += (wins("afterDecisionWins") - wins("beforeWins")) + (wins("afterWalkWins") - wins("afterDecisionWins"));
                const double cost = m[QStringLiteral("cost")].toDouble();
                // The cost is in percentage points: how far the decision fell behind the best
                // candidate. With 600 wins for the best, 540 after the decision and n = 1000 it is
                // 6, which the next line marks "?!". Costs of 5, 10 and 15 belong to the heavier
                // mark already.
                QCOMPARE(cost, 100.0 * double(wins("bestWins") - wins("afterDecisionWins")) / double(n));
                const QString mark = cost >= 15 ? "??" : cost >= 10 ? "?" : cost >= 5 ? "?!" : "";
                QCOMPARE(m[QStringLiteral("mark")].toString(), mark);
                // Luck is what the month's walk did after the decision, on the same scale as the
                // cost, but it may be negative.
                QCOMPARE(m[QStringLiteral("luck")].toDouble(), 100.0 * double(wins("afterWalkWins") - wins("afterDecisionWins")) / double(n));
                costs += cost;
                // Obvious: the coach's best 2 points or more above its second.
                QVERIFY(wins("coachBestWins") <= wins("bestWins") && (m[QStringLiteral("secondWins")].isNull() || wins("secondWins") <= wins("coachBestWins")));
                // Worked in whole numbers to keep rounding away from the limit. For n = 1000 a
                // lead of 20 gives 2000 >= 2000 and is obvious; 19 is not. A month with a single
                // candidate has no second and is obvious as well.
                const bool obvious = m[QStringLiteral("secondWins")].isNull() || (wins("coachBestWins") - wins("secondWins")) * 100 >= 2 * n;
                QCOMPARE(m[QStringLiteral("obvious")].toBool(), obvious);
                // Obvious months leave the level alone: they show no skill. The accuracy below
                // still counts every month, which is why two sums are kept.
                if (!obvious) {
                    choiceCosts += cost;
                    ++choices;
                }
            }
            // The year's figure of the level: the mean cost of the months not obvious, and its rung.
            const QJsonObject level = o[QStringLiteral("level")].toObject();
            QCOMPARE(level[QStringLiteral("decisions")].toInt(), choices);
            // Comes before the division that follows. A year whose months were all obvious would
            // have no mean cost, and the test needs one that has choices.
            QVERIFY(choices > 0);
            const double meanCost = choiceCosts / choices;
            QVERIFY(std::abs(level[QStringLiteral("meanCost")].toDouble() - meanCost) < 1e-9);
            QVERIFY(level[QStringLiteral("low")].toDouble() <= meanCost && meanCost <= level[QStringLiteral("high")].toDouble());
            // Counts the bounds that the mean cost has reached, so a mean exactly on a bound
            // belongs to the rung after it, and one below the first bound is rung 0.
            const int rung = int(std::count_if(std::begin(kRungBelow), std::end(kRungBelow), [&](double b) { return meanCost >= b; }));
            QCOMPARE(level[QStringLiteral("rung")].toInt(), rung);
            QCOMPARE(level[QStringLiteral("rungName")].toString(), rungName(rung));
            QCOMPARE(sum, o[QStringLiteral("won")].toBool() ? n : 0);
            // The mean is taken over all walks, obvious or not. Costs above 100 on average would
            // push the figure below 0, and it is held there.
            QCOMPARE(o[QStringLiteral("accuracy")].toDouble(), std::max(0.0, 100.0 - costs / kWalks));
            // The human's trades are the policy's: hold:1 buys A in month 0 only.
            for (int m = 0; m < kWalks; ++m) {
                // The condition is compared as a whole, so it fails both when hold:1 does not buy
                // in month 0 and when any trade of asset 1 stands alone in another month or under
                // yen.
                const QJsonArray trades = months[m].toObject()[QStringLiteral("trades")].toArray();
                const bool buysA = trades.size() == 1 && trades[0].toObject()[QStringLiteral("asset")].toInt() == 1;
                QCOMPARE(buysA, m == 0 && QLatin1String(policy) == QLatin1String("hold:1"));
            }
            const Run one = run(simulate(kSample, {"--review", code, "--policy", policy, "--json", "--threads", "1"}));
            QCOMPARE(one.out, r.out);
        }
        const Run words = run(simulate(kSample, {"--review", code, "--policy", "hold:1"}));
        QCOMPARE(words.status, 0);
        QVERIFY2(words.out.contains(QStringLiteral("正確さ ")) && words.out.contains(QStringLiteral("分かれ目：")), qPrintable(words.out));

        // Refused: with --games, --code or --advise; another table's code.
        QString why;
        // Each of these is refused when the line is read. The code of another table is not: it
        // passes the reading and ends with status 1 once the table is loaded.
        QVERIFY(!read(simulate(kSample, {"--review", code, "--games", "10"}), why));
        QVERIFY(!read(simulate(kSample, {"--review", code, "--advise", code}), why));
        QVERIFY(!read(simulate(kSample, {"--review", "nonsense"}), why));
        QCOMPARE(run(simulate(QStringLiteral(FIXTURES "/lab/events_rough.txt"), {"--review", code})).status, 1);
        // The opposite case: a policy beside a code is allowed, since a code says nothing about
        // who plays it.
        QVERIFY(read(simulate(kSample, {"--review", code, "--policy", "coach"}), why));
    }

    // A year from a file is reviewed with the player's trades as made: a
    // year saved whole as the code's year played by those very trades; a
    // kept year.json to where it stands, then --policy (yen: nothing) for
    // the months it had not played. --policy cannot stand over a whole
    // year's trades; a file of another table is told as a code of one is.
    void aYearFromAFileIsReviewedWithItsTrades()
    {
        // One year is kept in three forms: as a code with the policy that played it, as a save
        // standing at month 5, and as a whole file. Reviewed with the same trades all three must
        // give the same months, and the code's review serves as the measure.
        EventTable t;
        QVERIFY(readEventFile(kSample, t).ok());
        const HumanPolicy playOn{HumanPolicy::PlayOn, 0};
        Year y(Year::Record::Skip);
        // The seed is pinned before the game begins, so each run of the test plays the same year.
        // The table has to be set before newGame() as well, for it is the one the year is played
        // on.
        y.pinSeed(1);
        y.startUp();
        y.setTable(t);
        y.newGame(QStringLiteral("ゼルモア"), 37);
        QVERIFY(y.playUntil(5, playOn));
        const QString kept = dir_.filePath(QStringLiteral("year.json"));
        // Written while the year stands at month 5, with months 0 to 4 played. It has to come
        // before playToEnd(), which carries the same object on to the end; afterwards there would
        // be no unfinished year to keep.
        QVERIFY_FILE(writeYearSave(kept, progressOf(y, kSample)));
        y.playToEnd(playOn);
        const QString saved = dir_.filePath(QStringLiteral("saved.json"));
        QVERIFY_FILE(writeYearFile(saved, yearFileOf(y)));
        // Never written through a link: what it points to stays as it was.
        const QString link = dir_.filePath(QStringLiteral("link.json"));
        QVERIFY(QFile::link(kept, link));
        // The bytes are taken before the attempt and compared after it. That the write fails is
        // not enough: a writer that emptied the target first and then failed would still have
        // destroyed the kept year.
        const QByteArray keptBytes = bytesOf(kept);
        QVERIFY(!writeYearFile(link, yearFileOf(y)).ok());
        QCOMPARE(bytesOf(kept), keptBytes);
        const QString code = codeText(y.code());

        auto months = [](const Run &r) { return QJsonDocument::fromJson(r.out.toUtf8()).object()[QStringLiteral("months")].toArray(); };
        const Run asCode = run(simulate(kSample, {"--review", code, "--policy", "playon", "--json", "--threads", "2"}));
        QCOMPARE(asCode.status, 0);
        const Run whole = run(simulate(kSample, {"--review", saved, "--json", "--threads", "2"}));
        QCOMPARE(whole.status, 0);
        const QJsonObject o = QJsonDocument::fromJson(whole.out.toUtf8()).object();
        // A whole year is judged by its own trades, so no policy is named. The name comes from the
        // file, as a code carries none.
        QVERIFY(o[QStringLiteral("policy")].isNull());
        QCOMPARE(o[QStringLiteral("name")].toString(), QStringLiteral("ゼルモア"));
        QCOMPARE(o[QStringLiteral("code")].toString(), code);
        QCOMPARE(o[QStringLiteral("won")].toBool(), QJsonDocument::fromJson(asCode.out.toUtf8()).object()[QStringLiteral("won")].toBool());
        QCOMPARE(months(whole), months(asCode));
        // The kept year played on as the year was: the same review; played on by nothing, no trades after its month.
        const Run keptOn = run(simulate(kSample, {"--review", kept, "--policy", "playon", "--json", "--threads", "2"}));
        QCOMPARE(keptOn.status, 0);
        QCOMPARE(months(keptOn), months(asCode));
        // Without --policy the months not yet played are left without trades, as under yen.
        // tradesUpTo tells where the file's own trades end, here 5.
        const Run keptAlone = run(simulate(kSample, {"--review", kept, "--json", "--threads", "2"}));
        QCOMPARE(keptAlone.status, 0);
        QCOMPARE(QJsonDocument::fromJson(keptAlone.out.toUtf8()).object()[QStringLiteral("tradesUpTo")].toInt(), 5);
        const QJsonArray alone = months(keptAlone);
        // From month 5 on there must be no trades at all. Before it a month is empty exactly where
        // the full year's month was empty, so the kept trades are neither dropped nor added to.
        for (int m = 0; m < kWalks; ++m)
            QCOMPARE(alone[m].toObject()[QStringLiteral("trades")].toArray().isEmpty(), m >= 5 || months(asCode)[m].toObject()[QStringLiteral("trades")].toArray().isEmpty());
        const Run words = run(simulate(kSample, {"--review", saved, "--threads", "2"}));
        QVERIFY2(words.out.startsWith(QStringLiteral("一年 %1 の振り返り（ゼルモアの取引のとおり、").arg(code)), qPrintable(words.out));

        QString why;
        // The refusal depends on the kind of file: the unfinished year above takes a policy, the
        // finished one does not. read() therefore has to open the file and tell them apart before
        // anything runs.
        QVERIFY(!read(simulate(kSample, {"--review", saved, "--policy", "playon"}), why));
        QCOMPARE(why, QStringLiteral("「--review」のファイルの一年は、その取引のとおりに振り返ります。"
                                     "「--policy」は、まだ終わっていない続きの記録（year.json）の残りの月にだけ使えます。"));
        const Run other = run(simulate(QStringLiteral(FIXTURES "/lab/events_rough.txt"), {"--review", saved}));
        QCOMPARE(other.status, 1);
        QVERIFY2(other.err.contains(QStringLiteral("の表で作られたものではありません")), qPrintable(other.err));
        // Trades this year could not have made (more than the cash buys) are refused once the table shows it.
        YearFile dear = yearFileOf(y);
        // A billion units of asset 1 in month 0. The year starts with 370,000 yen, which at 5,000
        // a unit buy 74. The file is well formed, so it passes read(), and only the replay on the
        // table finds it out: status 2 and not -1.
        dear.trades = {{0, 1, true, 1'000'000'000}};
        const QString dearPath = dir_.filePath(QStringLiteral("dear.json"));
        QVERIFY_FILE(writeYearFile(dearPath, dear));
        const Run refused = run(simulate(kSample, {"--review", dearPath}));
        QCOMPARE(refused.status, 2);
        QVERIFY2(refused.err.contains(QStringLiteral("この一年にできたものではありません")), qPrintable(refused.err));
    }

    // What is no year is refused by name and why, as a bad value is.
    void aBadYearFileIsRefused_data()
    {
        // An empty kind means that the row's bytes are written to an ordinary file. Otherwise the
        // bytes are empty and makeHostile() sets up the path for that kind.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        const QByteArray code = "1XKMW-6R00-0000-001Q";
        // Wraps a correct opening, with the mark, the form and a good code, around the part under
        // test. The row can then fail only for that part; a bad code would be reported first and
        // hide it.
        auto own = [&](const QByteArray &rest) { return "{\"zelmora\":\"zelmora-year\",\"format\":1,\"code\":\"" + code + "\"" + rest + "}"; };
        const QString notAYear = QStringLiteral("一年の記録として読めません（%1）。");
        QTest::newRow("text") << QString() << QByteArray("1XKMW-6R00-0000-001Q\n") << notAYear.arg(QStringLiteral("JSONのオブジェクトではありません"));
        QTest::newRow("a JSON array") << QString() << QByteArray("[1,2]") << notAYear.arg(QStringLiteral("JSONのオブジェクトではありません"));
        QTest::newRow("a later form") << QString() << QByteArray("{\"zelmora\":\"zelmora-year\",\"format\":2}")
                                      << notAYear.arg(QStringLiteral("このZELMORAの知らない形式です"));
        // The code's last character is R where the good one has Q. The trades are in order, so the
        // reason can only be the code.
        QTest::newRow("a mistyped code") << QString() << QByteArray("{\"zelmora\":\"zelmora-year\",\"format\":1,\"code\":\"1XKMW-6R00-0000-001R\",\"trades\":[]}")
                                         << notAYear.arg(QStringLiteral("一年のコードが読めません"));
        QTest::newRow("no trades") << QString() << own("") << notAYear.arg(QStringLiteral("取引の記録がありえない形です"));
        // Trades read month, asset, buying, units. Month 12 is one past the last trading month,
        // 11, and asset 4 one past the last asset, 3. Units must be whole, and the months must not
        // go backwards, because the replay takes the trades one after another.
        QTest::newRow("a trade of month 12") << QString() << own(",\"trades\":[[12,1,1,5]]") << notAYear.arg(QStringLiteral("取引がありえない値です"));
        QTest::newRow("a fifth asset") << QString() << own(",\"trades\":[[0,4,1,5]]") << notAYear.arg(QStringLiteral("取引がありえない値です"));
        QTest::newRow("half a unit") << QString() << own(",\"trades\":[[0,1,1,0.5]]") << notAYear.arg(QStringLiteral("取引がありえない値です"));
        QTest::newRow("trades out of order") << QString() << own(",\"trades\":[[3,1,1,5],[2,1,0,5]]") << notAYear.arg(QStringLiteral("取引がありえない値です"));
        QTest::newRow("a name too long") << QString() << own(",\"name\":\"123456789\",\"trades\":[]") << notAYear.arg(QStringLiteral("名前がありえない値です"));
        // Any other JSON is taken for a kept year, and its reader says why not.
        QTest::newRow("a kept year of month 12") << QString()
                                                 << QByteArray("{\"format\":1,\"code\":\"1XKMW-6R00-0000-001Q\",\"table\":\"a.txt\",\"name\":\"a\",\"month\":12,"
                                                               "\"playSeconds\":0,\"trades\":[]}")
                                                 << QStringLiteral("続きの記録が壊れています（月、時間、名前か表の場所がありえない値です）。");
        for (const char *kind : kHostileKinds)
            QTest::newRow(kind) << QString::fromLatin1(kind) << QByteArray() << hostileReason(QString::fromLatin1(kind));
    }
    void aBadYearFileIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        // Each row gets a directory of its own. Rows share the name year.json, and what a hostile
        // kind leaves behind must not meet the next row.
        QTemporaryDir dir;
        const QString path = kind.isEmpty() ? dir.filePath(QStringLiteral("year.json")) : hostileName(QDir(dir.path()), kind);
        if (kind.isEmpty())
            writeBytes(path, bytes);
        else
            QVERIFY(makeHostile(kind, path));
        QString got;
        QVERIFY(!read(simulate(kSample, {"--review", path}), got));
        // The path is compared at the start, the reason anywhere after it, so the message may go
        // on to say more, but it must name the option and the file.
        QVERIFY2(got.startsWith(QStringLiteral("「--review」の値「%1」は使えません。").arg(path)) && got.contains(why), qPrintable(got));
        // Nothing there: neither a code nor a file.
        QVERIFY(!read(simulate(kSample, {"--review", dir.filePath(QStringLiteral("none.json"))}), got));
        QVERIFY2(got.endsWith(QStringLiteral("その名前のファイルもありません。")), qPrintable(got));
    }

    // The field of a code's year: every lab player's total is the lab's
    // per-game line of that policy on the code; the score counts the field's
    // totals below it, a tie (its own among them) half.
    void theFieldOfACodeIsEveryLabPlayersYear()
    {
        EventTable t;
        QVERIFY(readEventFile(kSample, t).ok());
        // 52 units and not the default 37, so a field played with the default cash instead of the
        // code's would give other totals.
        const QString code = codeText({20261220, 52, tableHash(t)});
        const Run r = run(simulate(kSample, {"--field", code, "--policy", "all:2", "--json", "--threads", "2"}));
        QCOMPARE(r.status, 0);
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(o[QStringLiteral("code")].toString(), code);
        const QJsonArray field = o[QStringLiteral("field")].toArray();
        QStringList names;
        std::vector<qint64> totals;
        for (const QJsonValue &v : field) {
            const QString policy = v.toObject()[QStringLiteral("policy")].toString();
            names << policy;
            totals.push_back(v.toObject()[QStringLiteral("total")].toInteger());
            // Each player's total is worked out again by the ordinary per-game command. Its first
            // line is the year and the summary comes after, hence value(0); totals[0] is the
            // human's seat, which the policy plays.
            const Run lab = run(simulate(kSample, {"--code", code, "--policy", policy, "--per-game", "--json"}));
            QCOMPARE(lab.status, 0);
            const QJsonObject line = QJsonDocument::fromJson(lab.out.split(u'\n').value(0).toUtf8()).object();
            QCOMPARE(line[QStringLiteral("totals")].toArray()[0].toInteger(), totals.back());
        }
        // The order is fixed, and the test below relies on it: all:2 stands at index 7.
        QCOMPARE(names.join(u' '), QStringLiteral("yen hold:0 hold:1 hold:2 hold:3 all:0 all:1 all:2 all:3 playon coach"));
        const QJsonObject score = o[QStringLiteral("score")].toObject();
        const qint64 mine = score[QStringLiteral("total")].toInteger();
        QCOMPARE(mine, totals[7]);
        // The player under test is in the field too and ties with itself, so the score has a half
        // from that alone. One that beats six others and equals none gets 6.5 of 11.
        double beaten = 0;
        for (qint64 other : totals)
            beaten += other < mine ? 1 : other == mine ? 0.5 : 0;
        QCOMPARE(score[QStringLiteral("beaten")].toDouble(), beaten);
        QCOMPARE(score[QStringLiteral("of")].toInt(), 11);
        std::vector<qint64> sorted = totals;
        std::sort(sorted.begin(), sorted.end());
        // With eleven totals the median is the sixth in order, index 5, and needs no averaging.
        // The sorting is done on a copy, since totals still has to match the order of the names.
        QCOMPARE(o[QStringLiteral("median")].toInteger(), sorted[5]);
        QCOMPARE(score[QStringLiteral("againstMedian")].toInteger(), mine - sorted[5]);
        // On one thread, the same; without --policy, no score.
        QCOMPARE(run(simulate(kSample, {"--field", code, "--policy", "all:2", "--json", "--threads", "1"})).out, r.out);
        // Without a policy nobody is being measured, so the key is left out entirely and not
        // written as null or 0.
        QVERIFY(!QJsonDocument::fromJson(run(simulate(kSample, {"--field", code, "--json"})).out.toUtf8()).object().contains(QStringLiteral("score")));
        const Run words = run(simulate(kSample, {"--field", code, "--policy", "coach"}));
        QCOMPARE(words.status, 0);
        QVERIFY2(words.out.contains(QStringLiteral("11人のうち")), qPrintable(words.out));

        // Refused: beside another command, --games or --code; a bad code; another table's code.
        QString why;
        QVERIFY(!read(simulate(kSample, {"--field", code, "--review", code}), why));
        QCOMPARE(why, QStringLiteral("「--review」と「--field」は一緒には使えません（一度にひとつだけです）。"));
        QVERIFY(!read(simulate(kSample, {"--field", code, "--doctor"}), why));
        QVERIFY(!read(simulate(kSample, {"--field", code, "--games", "3"}), why));
        QVERIFY(!read(simulate(kSample, {"--field", code, "--code", code}), why));
        QVERIFY(!read(simulate(kSample, {"--field", "nonsense"}), why));
        QCOMPARE(run(simulate(QStringLiteral(FIXTURES "/lab/events_rough.txt"), {"--field", code})).status, 1);
    }

    // A code made before codes carried a version plays its year as the
    // program of then played it: these totals are that program's.
    void aCodeWithoutAVersionPlaysAsItDid()
    {
        // This code has 16 characters and no version, and must still be read. The three groups of
        // checks are its seed, the figures it played to, and the code it is given now.
        const Run r = run(simulate(kSample, {"--code", "1F7K-5000-03NQ-K8N5", "--policy", "hold:2", "--per-game"}));
        QCOMPARE(r.status, 0);
        const QJsonObject game = QJsonDocument::fromJson(r.out.section(u'\n', 0, 0).toUtf8()).object();
        QCOMPARE(game.value("seed").toInteger(), 123456789);
        // These numbers are written out and not computed, for they stand for what holders of old
        // codes saw. A change to the play that moves them breaks those codes, so it needs the old
        // rules kept beside the new. Seat 3 has the most, 450794, and is the winner below.
        QCOMPARE(game.value("totals").toArray(), (QJsonArray{312000, 446662, 404619, 450794}));
        QCOMPARE(game.value("winner").toInt(), 3);
        // Its code now is this version's, of the same year.
        QCOMPARE(readCode(game.value("code").toString()).code, (YearCode{123456789, 30, tableHash(readTable(kSample))}));
    }

    // Each number is read in the range its help tells, and without it is the
    // default its help tells.
    void aNumberIsReadInTheRangeItsHelpTells_data()
    {
        QTest::addColumn<int>("option"); // in kLabOptions
        // The rows come from the option list itself, so a new option that takes a number is tested
        // without touching this function. The row holds an index, and the test looks the option up
        // by it again.
        for (int k = 0; k < int(kLabOptions.size()); ++k)
            if (kLabOptions[size_t(k)]->number)
                QTest::newRow(kLabOptions[size_t(k)]->optionName) << k;
    }
    void aNumberIsReadInTheRangeItsHelpTells()
    {
        QFETCH(int, option);
        // Has to be a reference to the listed object. The options are told apart by their address
        // below, and a copy would match none of them.
        const LabOption &o = *kLabOptions[size_t(option)];
        // The value a command line gave it.
        const auto given = [&o](const SimulationCommand &c) -> quint64 {
            // Finds the field an option's value ends up in. Whatever matches none of the branches
            // is taken for the starting units, so a new number option needs a branch here, or it
            // is compared with the wrong field.
            if (&o == &kGamesOption)
                return quint64(c.options.games);
            if (&o == &kSeedOption)
                return c.options.seed;
            if (&o == &kThreadsOption)
                return quint64(c.options.threads);
            if (&o == &kMonthOption)
                return quint64(c.adviseMonth);
            // Targets are kept as shares, while the option takes percent. Rounding is needed on
            // the way back: 0.29 times 100 is a little under 29 as a double, and cutting it off
            // would give 28.
            const auto percent = [](double share) { return quint64(std::llround(100 * share)); };
            if (&o == &kBandOption)
                return percent(c.targets.computerBand);
            if (&o == &kGoodLowOption)
                return percent(c.targets.goodLowest);
            if (&o == &kGoodHighOption)
                return percent(c.targets.goodHighest);
            if (&o == &kIdleOption)
                return percent(c.targets.idleHighest);
            if (&o == &kSquaresOption)
                return quint64(c.tuneSquares);
            if (&o == &kSecondsOption)
                return quint64(c.tuneSeconds);
            return quint64(c.options.startUnits);
        };
        // A month is of an advice, which a code's year gives.
        // A first seed at the top leaves room for one game.
        // A target is of a tuning, its band's other end out of the way.
        const bool target = std::find(kTuneTargetOptions.begin(), kTuneTargetOptions.end(), &o) != kTuneTargetOptions.end();
        // Gives each option the company it needs to be accepted, so that its own range is all that
        // is tested. The highest seed, for instance, would be refused with the default 10000
        // games, and a good-low of 100 would lie above the default good-high.
        const QStringList with = &o == &kMonthOption ? QStringList{"--advise", codeText({1, 37, tableHash(readTable(kSample))})}
            : &o == &kSeedOption                     ? QStringList{"--games", "1"}
            : &o == &kGoodLowOption                  ? QStringList{"--tune", "--good-high", "100"}
            : &o == &kGoodHighOption                 ? QStringList{"--tune", "--good-low", "0"}
            : target                                 ? QStringList{"--tune"}
                                                     : QStringList{};
        QVERIFY2(o.description().contains(QStringLiteral("%1～%2").arg(o.lowest).arg(o.highest)), qPrintable(o.description()));
        QString why;
        // Both ends belong to the range and have to come back unchanged from the field they were
        // stored in.
        for (quint64 v : {o.lowest, o.highest}) {
            const std::optional<SimulationCommand> c = read(simulate(kSample, with + QStringList{o.dashed(), QString::number(v)}), why);
            QVERIFY2(c, qPrintable(why));
            QCOMPARE(given(*c), v);
        }
        // The two conditions keep the unsigned sums from wrapping. With a lowest of 0, one less
        // would be 18446744073709551615, and past the highest seed one more would be 0; either
        // could be a good value, and the check would be wrong.
        if (o.lowest > 0)
            QVERIFY(!read(simulate(kSample, with + QStringList{o.dashed(), QString::number(o.lowest - 1)}), why));
        if (o.highest < std::numeric_limits<quint64>::max())
            QVERIFY(!read(simulate(kSample, with + QStringList{o.dashed(), QString::number(o.highest + 1)}), why));
        const std::optional<SimulationCommand> without = read(simulate(kSample), why);
        QVERIFY(without);
        // An option with a default has to name it in its help and use it when absent, so the two
        // cannot drift apart. One without a default must read as 0.
        if (o.byDefault) {
            QVERIFY2(o.description().contains(QStringLiteral("（既定 %1）").arg(*o.byDefault)), qPrintable(o.description()));
            QCOMPARE(given(*without), *o.byDefault);
        } else {
            QCOMPARE(given(*without), 0u); // every core: the runner's to count
        }
    }

    // The message the game select window shows for the same file.
    void aFileTheGameRefusesEndsWith1_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        // An empty reason means that the message is to be fetched from the reader during the test.
        // It is written out only for the price, whose file is made by the test itself.
        QTest::newRow("missing") << QStringLiteral("missing.txt") << QString();
        QTest::newRow("one field short") << QStringLiteral(FIXTURES "/events_short.txt") << QString();
        QTest::newRow("a price too large") << QStringLiteral("large.txt") << QStringLiteral("イベント3のＢ株の値「9999999999」は大きすぎます。");
    }
    void aFileTheGameRefusesEndsWith1()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        // Made from the sample with a single cell changed, event 3, column 2, so nothing else can
        // be the cause. The value has ten digits and is beyond a 32-bit number.
        if (file == QLatin1String("large.txt")) {
            EventTable t;
            QVERIFY(readEventFile(kSample, t).ok());
            t[3][2] = QStringLiteral("9999999999");
            QVERIFY(writeEventFile(dir_.filePath(file), t).ok());
        }
        const QString path = QDir::isAbsolutePath(file) ? file : dir_.filePath(file);
        const Run r = run(simulate(path));
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        // The message shows the full path with the platform's separators, whatever form the
        // argument had, so the expected text is built the same way.
        const QString head = QStringLiteral("イベントファイル「%1」は使えません。\n").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        QVERIFY2(r.err.startsWith(head), qPrintable(r.err));
        // The reader's own reason when it cannot read the file.
        EventTable t;
        const QString why = reason.isEmpty() ? readEventFile(path, t).error : reason;
        // Makes sure that there is a reason to compare. Were the file readable after all, why
        // would be empty and the expected message would end in a blank line.
        QVERIFY(!why.isEmpty());
        QCOMPARE(r.err, head + why + u'\n');
    }

    // The lines are in game order whatever the threads, and so is the rest.
    void perGameLinesAreTheSameOnOneThreadAndOnAll()
    {
        const QStringList args = simulate(kSample, {"--games", "3000", "--seed", "42", "--policy", "hold:3", "--per-game", "--json"});
        // The second run has no --threads and so uses the default. Standard output must be equal
        // to the byte, order included, although the years end at different times on several
        // threads.
        const Run one = run(args + QStringList{"--threads", "1"});
        const Run all = run(args);
        QCOMPARE(one.status, 0);
        QCOMPARE(all.status, 0);
        QVERIFY(one.err.isEmpty());
        QCOMPARE(all.out, one.out);

        const QStringList lines = one.out.split(u'\n', Qt::SkipEmptyParts);
        // 3000 lines for the years and one for the summary behind them.
        QCOMPARE(lines.size(), 3001);
        EventTable sample;
        QVERIFY(readEventFile(kSample, sample).ok());
        // A second way to the same figures: the simulator is called directly, with the 37 units
        // that the command uses by default. It must be set up as the arguments above, or the
        // foresights would differ.
        GameSimulator lab(sample, 37, HumanPolicy{HumanPolicy::Hold, 3});
        // Takes games 0, 997, 1994 and 2991, which is enough to catch lines that are out of place
        // without playing all 3000 again. Game g has seed 42 + g.
        for (int g = 0; g < 3000; g += 997) {
            const QJsonObject o = QJsonDocument::fromJson(lines[g].toUtf8()).object();
            QCOMPARE(o.value("game").toInteger(), g);
            QCOMPARE(o.value("seed").toInteger(), 42 + g);
            const QJsonArray totals = o.value("totals").toArray();
            QCOMPARE(totals.size(), 4);
            const int winner = o.value("winner").toInt(-1);
            QVERIFY(winner >= 0 && winner < 4);
            // The winner is the first with the highest total, the human when none is above 0.
            qint64 best = 0;
            int first = 0;
            // Only a strictly higher total takes the lead, so of equal ones the lower seat wins:
            // 300, 500, 500, 400 gives seat 1. Starting from 0 keeps the human in front when no
            // total is above it.
            for (int i = 0; i < 4; ++i)
                if (totals[i].toInteger() > best) {
                    best = totals[i].toInteger();
                    first = i;
                }
            QCOMPARE(winner, first);
            // The year's code and foresight come last, after the keys of before.
            QVERIFY2(lines[g].contains(QStringLiteral(",\"winner\":%1,\"code\":\"").arg(winner)), qPrintable(lines[g]));
            const CodeReading code = readCode(o.value("code").toString());
            QCOMPARE(code.status, CodeReading::Ok);
            QCOMPARE(code.code, (YearCode{quint64(42 + g), 37, tableHash(sample)}));
            QCOMPARE(o.value("foresight").toInteger(), lab.play(42 + quint64(g)).foresight);
        }
    }

    // Past 2^48 a seed has no code.
    void aSeedOfNoCodeHasNone()
    {
        // The two games lie on either side of the limit: kCodeSeeds - 1 is the last seed with a
        // code and kCodeSeeds the first without. The second line must still have the key, with
        // null, so that each line has the same keys.
        const Run r = run(simulate(kSample, {"--games", "2", "--seed", QString::number(kCodeSeeds - 1), "--per-game"}));
        QCOMPARE(r.status, 0);
        const QStringList lines = r.out.split(u'\n');
        QVERIFY2(lines[0].contains(QStringLiteral("\"code\":\"")), qPrintable(lines[0]));
        QVERIFY2(lines[1].contains(QStringLiteral(",\"code\":null,\"foresight\":")), qPrintable(lines[1]));
        QVERIFY(QJsonDocument::fromJson(lines[1].toUtf8()).object().value("code").isNull());
    }

    // Checks the summary by what must be true of any run: counts that add up, quantiles in order,
    // shares that make one. Only a few figures are fixed, where the rules of the run decide them.
    void theJsonHoldsEveryFigure()
    {
        const Run r = run(simulate(kSample, {"--games", "2000", "--seed", "5", "--start", "50", "--json"}));
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out.count(u'\n'), 1);
        const QJsonObject o = lastJson(r.out);
        QCOMPARE(o.value("games").toInteger(), 2000);
        QCOMPARE(o.value("seed").toInteger(), 5);
        // A code stands for one year, so a summary of 2000 has none. 50 units make 500000 yen,
        // 10,000 to the unit.
        QVERIFY(!o.contains("code"));
        QCOMPARE(o.value("policy").toString(), QStringLiteral("yen"));
        QCOMPARE(o.value("startCash").toInteger(), 500000);
        const QJsonArray seats = o.value("seats").toArray();
        QCOMPARE(seats.size(), 4);
        double shares = 0;
        qint64 wins = 0;
        for (const QJsonValue &s : seats) {
            const QJsonObject seat = s.toObject();
            shares += seat.value("winShare").toDouble();
            wins += seat.value("wins").toInteger();
            const QList<qint64> order{seat.value("lowest").toInteger(), seat.value("p5").toInteger(), seat.value("p25").toInteger(),
                                      seat.value("median").toInteger(), seat.value("p75").toInteger(), seat.value("p95").toInteger(),
                                      seat.value("highest").toInteger()};
            QVERIFY(std::is_sorted(order.begin(), order.end()));
        }
        // Every year has exactly one winner, so the wins add up without rounding. The shares are
        // doubles and get a small allowance.
        QCOMPARE(wins, 2000);
        QVERIFY(qAbs(shares - 1.0) < 1e-9);
        // The default policy, yen, keeps its cash, so the human ends each year with the 500000 of
        // the start and the median is that sum.
        QCOMPARE(seats[0].toObject().value("median").toInteger(), 500000);

        const QJsonArray assets = o.value("assets").toArray();
        QCOMPARE(assets.size(), 4);
        QCOMPARE(assets[1].toObject().value("name").toString(), QStringLiteral("Ａ株"));
        const QJsonArray months = assets[1].toObject().value("months").toArray();
        // Thirteen prices for twelve months: the opening one and one after each month.
        QCOMPARE(months.size(), 13);
        QCOMPARE(months[0].toObject().value("median").toInt(), 5000);

        const QJsonArray ends = o.value("monthEnds").toArray();
        QCOMPARE(ends.size(), 35);
        qint64 endCount = 0;
        for (const QJsonValue &e : ends)
            endCount += e.toObject().value("count").toInteger();
        // Each of the 2000 years stops on a square at the end of each of its 12 months, so the 35
        // counts make 24,000 together.
        QCOMPARE(endCount, 2000 * 12);
        QVERIFY(o.value("warnings").toArray().isEmpty());

        // The ceiling of the years: at least the starting cash, and the
        // human who keeps it gets a share of it below 1.
        const QJsonObject f = o.value("foresight").toObject();
        // The starting cash is put in front of the quantiles, so the one check of order also
        // proves that no year's ceiling lies below it: buying nothing is always open to a player
        // with perfect foresight.
        const QList<qint64> spread{500000, f.value("lowest").toInteger(), f.value("p5").toInteger(), f.value("median").toInteger(),
                                   f.value("p95").toInteger(), f.value("highest").toInteger()};
        QVERIFY(std::is_sorted(spread.begin(), spread.end()));
        QVERIFY(f.value("mean").toDouble() >= spread[1] && f.value("mean").toDouble() <= spread[5]);
        const double share = f.value("humanShare").toDouble();
        QVERIFY(share > 0 && share <= 1);
        // The human ends with 500000 in every year, so the share must lie between 500000 over the
        // highest ceiling and 500000 over the lowest. A share taken from other years or another
        // cash would fall outside.
        QVERIFY(share >= 500000.0 / double(spread[5]) && share <= 500000.0 / double(spread[1]));
    }

    // A steep table's foresight past 64 bits: exact in the per-game line
    // (seed 4 of the rough table, once 2^63 - 1), 2^127 saying "at least"
    // (seed 14928), and in the JSON's spread as numbers; the human's share
    // leaves out the years with a price at 0 or below and says how many.
    void aSteepTablesForesightIsWhole_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("line"); // the per-game line's end, or the summary's words
        const QString rough = QStringLiteral(FIXTURES "/lab/events_rough.txt");
        const QString steep = QStringLiteral(FIXTURES "/lab/events_steep.txt");
        // The figure has 25 digits, while a signed 64-bit number holds 19. It is compared as text,
        // because reading it as a double would lose the last digits and hide an error there.
        QTest::newRow("seed 4, exact") << rough << QStringList{"--seed", "4", "--games", "1", "--per-game", "--json"}
                                       << QStringLiteral("\"foresight\":2499497790862786560541992}");
        // 2^127 is where the figure stops. The added key says that the true one is that much or
        // more, so a reader does not take it for exact.
        QTest::newRow("seed 14928, 2^127 or more") << rough << QStringList{"--seed", "14928", "--games", "1", "--per-game", "--json"}
                                                   << QStringLiteral("\"foresight\":170141183460469231731687303715884105728,\"foresightAtLeast\":true}");
        QTest::newRow("rough: no share") << rough << QStringList{"--games", "300"}
                                         << QStringLiteral("どの年も値段が0以下になったことがあり、その年の先読みの上限はあなたの総資産の上限ではないので、その割合は出しません。");
        // 241 of the 300 years had a price at 0 or below, so the share rests on the other 59. The
        // number belongs to the default seed and this table, and moves with either.
        QTest::newRow("steep: some left out") << steep << QStringList{"--games", "300"}
                                              << QStringLiteral("（値段が0以下になった241年は、先読みの上限があなたの総資産の上限にならないので除いています。）");
    }
    void aSteepTablesForesightIsWhole()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, args);
        QFETCH(QString, line);
        const Run r = run(simulate(file, args));
        QCOMPARE(r.status, 0);
        // The summary's paragraphs are wrapped, each line indented.
        QString joined = r.out;
        // Undoes the wrapping, a line break and two blanks, so that a long sentence can be looked
        // for in one piece. Searching the raw text would depend on where the lines happen to
        // break.
        joined.replace(QStringLiteral("\n  "), QString());
        QVERIFY2(joined.contains(line), qPrintable(r.out.left(3000)));
        if (!args.contains(QStringLiteral("--json")))
            return;
        // Every line is JSON, the summary's figures numbers.
        for (const QString &l : r.out.split(u'\n', Qt::SkipEmptyParts))
            QVERIFY2(!QJsonDocument::fromJson(l.toUtf8()).isNull(), qPrintable(l));
        const QJsonObject f = lastJson(r.out).value("foresight").toObject();
        // The large figures must arrive as bare JSON digits, with no such marker left and no
        // quotes: isDouble() is false for a string. Both years are above 1e24, the first at about
        // 2.5e24.
        QVERIFY(!r.out.contains(QStringLiteral("@digits:")));
        QVERIFY(f.value("highest").isDouble() && f.value("highest").toDouble() > 1e24);
        // One year is played, so beyond is 1 if that year reached 2^127 and 0 if not. Both years
        // had a price at 0 or below, which leaves none for the human's share.
        QCOMPARE(f.value("beyond").toInteger(), line.contains(QStringLiteral("AtLeast")) ? 1 : 0);
        QCOMPARE(f.value("humanShareYears").toInteger(), 0);
    }

    void theSummaryReadsInJapaneseAndNamesTheWarnings()
    {
        EventTable t;
        QVERIFY(readEventFile(kSample, t).ok());
        // Two cells of a good table are spoiled, one with a 0 and one with text that is no number.
        // The summary counts three warnings, of which two are looked for word by word below. The
        // run still succeeds: warnings do not stop it.
        t[5][1] = QStringLiteral("0");
        t[12][3] = QStringLiteral("abc");
        const QString path = dir_.filePath(QStringLiteral("warned.txt"));
        QVERIFY(writeEventFile(path, t).ok());
        // The defaults fill in the rest and appear in the expected text: seed 1 and 37 units,
        // which is 370,000 yen. 500 years of 12 months make the 6,000 month ends.
        const Run r = run(simulate(path, {"--games", "500"}));
        QCOMPARE(r.status, 0);
        for (const QString &part : {QStringLiteral("バランス検証：warned.txt"), QStringLiteral("500年（ゲーム）、シード 1 から、開始資金 370,000円"),
                                    QStringLiteral("【優勝の割合と年末の総資産（円）】"), QStringLiteral("【月ごとの値段（最安 中央値 最高、円）】"),
                                    QStringLiteral("【月末に止まったマス（6,000回のうち）】"), QStringLiteral("【表の警告（3件）】"),
                                    QStringLiteral("  先読みの上限 "), QStringLiteral("あなたの総資産は平均してその"),
                                    QStringLiteral("イベント5のＡ株の値「0」：このマスで値段が0になり、0より大きくありません。"),
                                    QStringLiteral("イベント12のＣ株の値「abc」は数ではありません（ゲームでは0として読みます）。")})
            QVERIFY2(r.out.contains(part), qPrintable(part + u'\n' + r.out));
        // With no terminal behind it, nothing goes to standard error.
        QVERIFY(r.err.isEmpty());
    }

    void aTerminalSeesAProgressBar()
    {
        // The only run that claims a terminal. The bar is sure to reach 100% with the full count
        // of years, whatever was drawn in between, and the line on the finished run follows; both
        // go to standard error, so the result on standard output stays clear of them.
        const Run r = run(simulate(kSample, {"--games", "3000", "--threads", "2"}), true);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.contains(QStringLiteral("] 100%  3,000／3,000年")), qPrintable(r.err));
        QVERIFY(r.err.contains(QStringLiteral("3,000年を")));
    }
};

// The main function made here creates no application object, so nothing under test may rely on
// one. The include after it brings in the code that moc generates, needed because the class with
// Q_OBJECT is declared in a source file.
QTEST_APPLESS_MAIN(TestSimulationCommand)
#include "test_simulation_command.moc"
