#include "FileAccess.h"
#include "Fields.h"
#include "Files.h"
#include "HostileFiles.h"
#include "Ranking.h"
#include "YearCode.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// n quoted ASCII fields "<tag>0", "<tag>1", ...
static QByteArray asciiFields(const QString &tag, int n)
{
    // The fields have the form a save writes, quoted and ended by CR LF. 31 of them make a
    // complete set; 40 make a set and 9 fields over.
    QByteArray b;
    for (int k = 0; k < n; ++k)
        b += '"' + (tag + QString::number(k)).toLatin1() + "\"\r\n";
    return b;
}

// The entries kept and the spare slot an insertion pushes into.
static constexpr int kSlots = int(std::tuple_size_v<RankingTable>);

// Entries go in from the top and the slots after them stay empty; a list of 31 leaves just the
// spare slot free. Anything past kSlots is ignored.
static RankingTable tableOf(const QStringList &entries)
{
    RankingTable t;
    for (int k = 0; k < entries.size() && k < kSlots; ++k)
        t[k] = entries.at(k);
    return t;
}

// A fixed day keeps the entries the same on every run, so they can be compared with the fixtures;
// it is written 1999/03/05.
static const QDate kDay(1999, 3, 5);

// The four players of one game with a start of 100000 yen, and the ranking
// their copy of the game holds.
struct FinishedGame : GameState {
    // recordInRanking takes the table and the game as separate arguments and updates the table, so
    // the tests can look here for what the copy holds after a save.
    RankingTable ranking;
};

// totals must hold a value for each of the kPlayers players, as at() is called for every one.
// before may be shorter than the table, and an empty list means a ranking without entries.
static FinishedGame finishedGame(const QList<qint64> &totals, const QStringList &before)
{
    FinishedGame m;
    m.playerName = {QStringLiteral("名無し様"), QStringLiteral("ＣＯＰ－1"), QStringLiteral("ＣＯＰ－2"),
                    QStringLiteral("ＣＯＰ－3")};
    for (int i = 0; i < kPlayers; ++i)
        m.playerMoney[i] = totals.at(i);
    m.startCash = 100000;
    m.ranking = tableOf(before);
    return m;
}

// The game of ranking_one_game.dat: its four totals on an empty ranking.
static FinishedGame oneGame() { return finishedGame({300000, 100000, 400000, 200000}, {}); }

// Writes a ranking as the settlement's save does, for a game whose totals
// enter nowhere: with no file there, the ranking held is what is written.
static FileResult saveAsHeld(const QString &path, const RankingTable &held)
{
    // A total of -1 ranks below an empty entry, which counts as 0, so the four players leave the
    // table alone. This works as long as held has no entry under -1: a total of -1 would be placed
    // above an entry of -100.
    FinishedGame m = finishedGame({-1, -1, -1, -1}, {});
    m.ranking = held;
    return recordInRanking(m.ranking, m, path, QDate(1999, 3, 5));
}

class TestRanking : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // "#i" in after stands for the entry of player i.
    void insertionPlacesEachTotal_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QList<qint64>>("totals");
        QTest::addColumn<QStringList>("after");

        QTest::newRow("fresh ranking, best first")
            << QStringList() << QList<qint64>{300, 100, 400, 200} << QStringList{"#2", "#0", "#3", "#1"};
        // The 300 goes under the 300 already there, so an older entry keeps its place against an
        // equal one. The three zeros do not enter.
        QTest::newRow("an equal total goes below")
            << QStringList{"500", "300", "100"} << QList<qint64>{300, 0, 0, 0}
            << QStringList{"500", "300", "#0", "100"};
        // The rule for equal totals applies within a game as well: the players go in one after
        // another, each below the equal one before, which gives 0, 1, 2, 3.
        QTest::newRow("equal totals of one game keep player order")
            << QStringList{"900"} << QList<qint64>{200, 200, 200, 200}
            << QStringList{"900", "#0", "#1", "#2", "#3"};
        // An empty entry counts as 0 and a total has to be greater to take its place, so 0 is not
        // enough.
        QTest::newRow("zero and below never take an empty entry")
            << QStringList{"100"} << QList<qint64>{0, -5, -1, 0} << QStringList{"100"};
        // Of each text only the number before the slash counts, here 3000 and 1000. The 2000 goes
        // between them, and the 3000 and the 1000 each go below their equals.
        QTest::newRow("entries count by their leading number")
            << QStringList{QStringLiteral(" 3000/100000の時/x  99/03/05"), QStringLiteral(" 1000/100000の時/y  99/03/05")}
            << QList<qint64>{2000, 3000, 1000, 0}
            << QStringList{QStringLiteral(" 3000/100000の時/x  99/03/05"), "#1", "#0",
                           QStringLiteral(" 1000/100000の時/y  99/03/05"), "#2"};
        // Had &H10 been read as 16, the 5 would stand below it. Both texts count as 0 and move
        // down one place.
        QTest::newRow("a text that is no number counts as 0")
            << QStringList{"abc", "&H10"} << QList<qint64>{5, 0, 0, 0} << QStringList{"#0", "abc", "&H10"};

        // -50 goes on top of the 31 entries of -100 and 5 goes above it. The total of -100 only
        // equals the old entries and would belong beneath the last, and -200 is lower still. So
        // two enter, and the 32 slots end as #3, #0 and thirty old entries.
        QStringList negatives(31, QStringLiteral("-100"));
        QStringList negativesAfter = QStringList{"#3", "#0"} + QStringList(30, QStringLiteral("-100"));
        QTest::newRow("negative totals")
            << negatives << QList<qint64>{-50, -100, -200, 5} << negativesAfter;

        // Even the 1000 fails to enter: an equal total goes below, and below the 31st entry there
        // is no place left in the ranking.
        QStringList better(31, QStringLiteral("1000"));
        QTest::newRow("all 31 better, nothing enters")
            << better << QList<qint64>{999, 1000, 5, 0} << better;

        // The entries run from 3100 down to 100. The total of 150 fits between 200 and 100, so it
        // takes the 31st place and the 100 moves to the spare slot, which is the 32nd element of
        // the expected list.
        QStringList descending;
        for (int k = 0; k < 31; ++k)
            descending << QString::number(3100 - 100 * k);
        QStringList pushed = descending.mid(0, 30) << "#0" << "100";
        QTest::newRow("the last entry is pushed into the spare slot")
            << descending << QList<qint64>{150, 0, 0, 0} << pushed;
    }
    void insertionPlacesEachTotal()
    {
        QFETCH(QStringList, before);
        QFETCH(QList<qint64>, totals);
        QFETCH(QStringList, after);
        FinishedGame m = finishedGame(totals, before);
        insertIntoRanking(m.ranking, m, kDay);
        // Goes through the spare slot too, and slots past the end of the expected list must be
        // empty, so an entry put in twice or left behind would show.
        for (int k = 0; k < kSlots; ++k) {
            QString want = k < after.size() ? after.at(k) : QString();
            if (want.startsWith(u'#')) {
                const int i = want.mid(1).toInt();
                // The expected text comes from rankingEntry itself, so these rows judge the place
                // alone; the wording is checked in entryTextIsBuiltExactly.
                want = rankingEntry(totals.at(i), 100000, m.playerName[i], kDay);
            }
            QCOMPARE(m.ranking[k], want);
        }
    }

    // The sign takes the first column: a blank for zero and above, the minus sign below zero. Two
    // blanks stand between the name and the date, even after an empty name.
    void entryTextIsBuiltExactly_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("entry");
        QTest::newRow("a positive total has a leading blank")
            << qint64(3000000) << qint64(100000) << QStringLiteral("名無し様")
            << QStringLiteral(" 3000000/100000の時/名無し様  1999/03/05");
        QTest::newRow("zero has a leading blank")
            << qint64(0) << qint64(1000000) << QStringLiteral("ＣＯＰ－1")
            << QStringLiteral(" 0/1000000の時/ＣＯＰ－1  1999/03/05");
        QTest::newRow("a negative total begins with its sign")
            << qint64(-12000) << qint64(100000) << QStringLiteral("ＣＯＰ－3")
            << QStringLiteral("-12000/100000の時/ＣＯＰ－3  1999/03/05");
        QTest::newRow("an empty name")
            << qint64(5) << qint64(100000) << QString() << QStringLiteral(" 5/100000の時/  1999/03/05");
        // 9,876,543,210 is over 4,294,967,295, the largest unsigned 32-bit number, so a total cut
        // to 32 bits anywhere on the way would give another text.
        QTest::newRow("beyond 32 bits")
            << qint64(9876543210) << qint64(100000) << QStringLiteral("ﾀﾛｳ")
            << QStringLiteral(" 9876543210/100000の時/ﾀﾛｳ  1999/03/05");
    }
    void entryTextIsBuiltExactly()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, start);
        QFETCH(QString, name);
        QFETCH(QString, entry);
        QCOMPARE(rankingEntry(total, start, name, kDay), entry);
    }

    void entryIsStoredByteForByte()
    {
        RankingTable t;
        t[0] = rankingEntry(3000000, 100000, QStringLiteral("名無し様"), kDay);
        const QString path = dir.filePath("bytes.dat");
        QString error;
        QVERIFY_FILE(saveAsHeld(path, t));
        // The Japanese characters take two bytes each in code page 932. The last of them, 様, is
        // \x97 followed by the letter l, so a byte that looks like ASCII can be half of a
        // character.
        const QByteArray first = QByteArray(" 3000000/100000\x82\xcc\x8e\x9e/\x96\xbc\x96\xb3\x82\xb5\x97l  1999/03/05");
        // The file has 31 fields even for a single entry: the other 30 are written as empty quoted
        // fields, since a reader accepts only complete sets.
        QCOMPARE(bytesOf(path), '"' + first + "\"\r\n" + QByteArray("\"\"\r\n").repeated(30));
    }

    void oneGameFromScratchWritesFourEntriesAnd27Empty()
    {
        FinishedGame m = oneGame();
        const QString path = dir.filePath("one_game.dat");
        QString error;
        QVERIFY_FILE(recordInRanking(m.ranking, m, path, kDay));
        QCOMPARE(bytesOf(path), bytesOf(FIXTURES "/ranking_one_game.dat"));
    }

    void spareSlotIsNeverWritten()
    {
        RankingTable t;
        // The slots hold 100 down to 69, so the text 69 exists in the spare slot alone and must
        // not turn up in the file. All of them are above the -1 that saveAsHeld plays with, so
        // nothing is pushed along.
        for (int k = 0; k < kSlots; ++k)
            t[k] = QString::number(100 - k);
        const QString path = dir.filePath("spare.dat");
        QVERIFY_FILE(saveAsHeld(path, t));
        RankingTable back;
        QCOMPARE(readRanking(path, back).status, FileResult::Ok);
        for (int k = 0; k < kRankingFields; ++k)
            QCOMPARE(back[k], t[k]);
        // Reading fills 31 slots and leaves this one as the new table had it, empty.
        QCOMPARE(back[31], QString());
        QVERIFY(!bytesOf(path).contains("\"69\""));
    }

    void nothingEntersYetTheFileIsRewritten()
    {
        // Unquoted fields with LF line ends: only a rewrite turns them into quoted CR LF fields.
        QByteArray loose;
        // The entries rise from 1000 to 1030, the wrong way round for a ranking. They come back in
        // the same order, so a save places new totals but does not sort the old entries.
        for (int k = 0; k < 31; ++k)
            loose += QByteArray::number(1000 + k) + '\n';
        const QString path = dir.filePath("rewritten.dat");
        writeBytes(path, loose);
        // The best total, 999, is below the lowest entry, 1000.
        FinishedGame m = finishedGame({999, 500, 1, 0}, {});
        QCOMPARE(readRanking(path, m.ranking).status, FileResult::Ok);
        QVERIFY_FILE(recordInRanking(m.ranking, m, path, kDay));
        QByteArray canonical;
        for (int k = 0; k < 31; ++k)
            canonical += '"' + QByteArray::number(1000 + k) + "\"\r\n";
        QCOMPARE(bytesOf(path), canonical);
    }

    // "old" marks what the table held before: a file that gives no complete
    // set of 31 leaves it as it was.
    void readingTakesTheLastCompleteSet_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");

        const QByteArray full = bytesOf(FIXTURES "/ranking_full.dat");
        // Without the fixture the rows built on it would have empty content and test something
        // else, so its absence is caught here.
        QVERIFY(!full.isEmpty());
        const QString top = QStringLiteral(" 5200000/300000の時/名無し様  1999/03/05");
        // Damaged is about the status only. Such a read fails and carries an error, yet it may
        // still have put a complete set into the table, as the rows with 40 fields and with a
        // second set show.
        const int ok = FileResult::Ok, damaged = FileResult::Failed;

        // A missing file has a status of its own, which is neither Ok nor Failed, and leaves the
        // table as it was.
        QTest::newRow("missing") << QByteArray() << false << int(FileResult::Missing) << "old0" << "old30";
        QTest::newRow("empty") << QByteArray() << true << ok << "old0" << "old30";
        QTest::newRow("one blank line") << QByteArray("\r\n") << true << ok << "old0" << "old30";
        QTest::newRow("one set") << full << true << ok << top << QString();
        QTest::newRow("two sets leave the second")
            << full + asciiFields("b", 31) << true << ok << "b0" << "b30";
        // 40 fields are one set of 31 and 9 more. The 9 are not mixed into the table, but they
        // make the file count as damaged.
        QTest::newRow("40 fields keep the first set")
            << full + asciiFields("x", 9) << true << damaged << top << QString();
        // Fewer than 31 fields never reach the table, not even those that were read without
        // trouble.
        QTest::newRow("20 fields leave the table") << asciiFields("x", 20) << true << damaged << "old0" << "old30";
        QTest::newRow("bad bytes in the second set")
            << asciiFields("a", 31) + asciiFields("b", 10) + "\"\x80\x80\"\r\n" + asciiFields("b", 20) << true
            << damaged << "a0" << "a30";
        QTest::newRow("bad bytes right after a complete set")
            << asciiFields("a", 31) + "\x80" << true << damaged << "a0" << "a30";
        // 30 fields are whole and the bad byte comes before the 31st is closed, so there is no
        // complete set. In the row before, the same byte comes after the set and the set counts.
        QTest::newRow("a bad byte closing the 31st field")
            << asciiFields("a", 30) + "\"a30\x80" << true << damaged << "old0" << "old30";
        QTest::newRow("a bad byte in the first set")
            << asciiFields("a", 5) + "\"\xff\"\r\n" + asciiFields("a", 25) << true << damaged << "old0" << "old30";
        QTest::newRow("a quote never closed after one set")
            << asciiFields("a", 31) + "\"open\r\n" << true << damaged << "a0" << "a30";
    }
    void readingTakesTheLastCompleteSet()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QFETCH(int, status);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // The row's name makes the file name, so rows sharing dir do not find each other's files
        // and the row for a missing file finds nothing.
        const QString path = dir.filePath(QStringLiteral("read_%1.dat").arg(QTest::currentDataTag()));
        if (exists)
            writeBytes(path, content);
        RankingTable t;
        // Marks every slot, so that a slot the read left alone can be told from one it filled with
        // an empty entry.
        for (int k = 0; k < kSlots; ++k)
            t[k] = QStringLiteral("old%1").arg(k);
        FileResult r = readRanking(path, t);
        QCOMPARE(int(r.status), status);
        // An error text comes with Failed and with nothing else; a missing file is reported
        // without one.
        QCOMPARE(r.error.isEmpty(), status != FileResult::Failed);
        QCOMPARE(t[0], first);
        QCOMPARE(t[30], last);
        // No row may touch the spare slot, whether its read succeeds or fails.
        QCOMPARE(t[31], QStringLiteral("old31"));
    }

    void readingKeepsEveryCharacter()
    {
        RankingTable t;
        QCOMPARE(readRanking(FIXTURES "/ranking_full.dat", t).status, FileResult::Ok);
        QCOMPARE(t[2], QStringLiteral(" 3000000/100000の時/ﾀﾛｳ\\  2026/12/20"));
        // The character has to come back as the backslash U+005C itself, not as a yen sign, though
        // Japanese fonts often draw the two alike.
        QVERIFY(t[2].contains(QChar(0x5C)));
        QCOMPARE(t[5], QStringLiteral("-12000/100000の時/ＣＯＰ－3  2026/12/20"));
        QCOMPARE(t[6], QString());
    }

    // What stands there cannot be read, but it is there: no missing file, and
    // nothing a save could keep as a copy before replacing it, so it stays.
    void whatCannotBeReadIsNotMissing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const QString special = QStringLiteral("ランキングのファイル ranking.dat があるべき場所に、ふつうのファイルではないもの"
                                               "（名前付きパイプや装置など）があります。");
        QTest::newRow("folder") << "folder"
                                << QStringLiteral("ランキングのファイル ranking.dat があるべき場所にフォルダがあります。"
                                                  "そのフォルダの名前を変えるか、ほかへ移してください。");
        QTest::newRow("fifo") << "fifo" << special;
        QTest::newRow("link to /dev/zero") << "link to /dev/zero" << special;
        // A regular file by its kind, but one the system makes up as it is read.
        QTest::newRow("link to /proc/cpuinfo")
            << "link to /proc/cpuinfo"
            << QStringLiteral("ランキングのファイル ranking.dat は /proc/cpuinfo へのリンクで、その先はシステムが読むたびに"
                              "内容を作る特別なファイルです。置き換えのできるふつうのファイルではないので、"
                              "リンクを消すか、名前を変えてください。");
        const QString large = QStringLiteral("ランキングのファイル ranking.dat が大きすぎます（1 MiB まで）。"
                                             "ランキングのファイルではないようです。名前を変えるか、ほかへ移してください。");
        QTest::newRow("1 MiB and a byte") << "1 MiB and a byte" << large;
        QTest::newRow("100 MB") << "100 MB" << large;
    }
    void whatCannotBeReadIsNotMissing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath("ranking.dat");
        QVERIFY(makeHostile(kind, path));
        const FileKind before = kindOf(path);
        const qint64 size = QFileInfo(path).size();

        RankingTable t;
        t[0] = QStringLiteral("kept");
        FileResult r = readRanking(path, t);
        QCOMPARE(r.status, FileResult::Failed);
        QCOMPARE(r.error, reason);
        QCOMPARE(t[0], QStringLiteral("kept"));
        QCOMPARE(rankingObstacle(path), reason);

        FinishedGame m = oneGame();
        r = recordInRanking(m.ranking, m, path, kDay);
        QCOMPARE(r.status, FileResult::Failed);
        QCOMPARE(r.error, reason);
        QCOMPARE(kindOf(path), before);
        QCOMPARE(QFileInfo(path).size(), size);
        QVERIFY(!QFileInfo::exists(path + ".bak"));
        QVERIFY(!QFileInfo::exists(path + ".lock"));
    }

    // The save starts from what the file holds now: the complete set before
    // the damage, or nothing.
    void aDamagedFileIsKeptBeforeTheNextSave_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("after");
        const QByteArray full = bytesOf(FIXTURES "/ranking_full.dat");
        const QString merged = FIXTURES "/ranking_full_after_one_game.dat", fresh = FIXTURES "/ranking_one_game.dat";
        QTest::newRow("field count not a multiple of 31") << full + asciiFields("x", 3) << true << merged;
        QTest::newRow("not code page 932") << full.left(40) + "\x80\xff" + full.mid(40) << true << fresh;
        QTest::newRow("a quote never closed") << full + "\"open" << true << merged;
        QTest::newRow("a good file is simply replaced") << full << false << merged;
        QTest::newRow("an empty file is simply replaced") << QByteArray() << false << fresh;
    }
    void aDamagedFileIsKeptBeforeTheNextSave()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, kept);
        QFETCH(QString, after);
        QTemporaryDir folder;
        const QString path = folder.filePath("ranking.dat");
        const QString bak = path + ".bak";
        writeBytes(path, content);
        writeBytes(bak, "an older copy");
        if (!kept)
            QFile::remove(bak);

        FinishedGame m = oneGame();
        QVERIFY_FILE(recordInRanking(m.ranking, m, path, kDay));
        QCOMPARE(bytesOf(path), bytesOf(after));
        // The older copy stays; the damaged file stands beside it.
        QCOMPARE(QFile::exists(bak), kept);
        QCOMPARE(QFile::exists(bak + "2"), kept);
        if (kept) {
            QCOMPARE(bytesOf(bak), QByteArray("an older copy"));
            QCOMPARE(bytesOf(bak + "2"), content);
        }
    }

    // Each save in turn finds the file damaged again (as when it cannot be
    // replaced): a copy of the same bytes is kept once.
    void aDamagedFileIsKeptOnce_data()
    {
        QTest::addColumn<QByteArrayList>("older");   // .bak, .bak2, ... before the first save
        QTest::addColumn<QByteArrayList>("damages"); // what the file holds before each save
        QTest::addColumn<QByteArrayList>("kept");    // .bak, .bak2, ... after the last
        const QByteArray a = asciiFields("a", 40), b = asciiFields("b", 5);
        QTest::newRow("the same damage twice") << QByteArrayList{} << QByteArrayList{a, a} << QByteArrayList{a};
        QTest::newRow("beside an older copy") << QByteArrayList{"older"} << QByteArrayList{a, a, a}
                                              << QByteArrayList{"older", a};
        QTest::newRow("already kept as an older copy") << QByteArrayList{"older", a} << QByteArrayList{a}
                                                       << QByteArrayList{"older", a};
        QTest::newRow("two damages") << QByteArrayList{} << QByteArrayList{a, b, a} << QByteArrayList{a, b};
    }
    void aDamagedFileIsKeptOnce()
    {
        QFETCH(QByteArrayList, older);
        QFETCH(QByteArrayList, damages);
        QFETCH(QByteArrayList, kept);
        QTemporaryDir folder;
        const QString path = folder.filePath("ranking.dat");
        auto bakName = [&](qsizetype n) { return path + ".bak" + (n == 0 ? QString() : QString::number(n + 1)); };
        for (qsizetype n = 0; n < older.size(); ++n)
            writeBytes(bakName(n), older.at(n));
        for (const QByteArray &damage : damages) {
            writeBytes(path, damage);
            FinishedGame m = oneGame();
            QVERIFY_FILE(recordInRanking(m.ranking, m, path, kDay));
        }
        for (qsizetype n = 0; n < kept.size(); ++n)
            QCOMPARE(bytesOf(bakName(n)), kept.at(n));
        QVERIFY(!QFileInfo::exists(bakName(kept.size())));
    }

    void aFailedSaveLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only folder") << "readonly" << QStringLiteral("書き込めません（権限がありません）。");
        // The lock file's few bytes are the first to pass the limit.
        QTest::newRow("file size limit, as on a full disk")
            << "fsize"
            << QStringLiteral("ロックファイル ranking.dat.lock を書き込めません（途中までしか書けませんでした。"
                              "ファイルの大きさの上限を超えました）。");
        QTest::newRow("folder gone") << "nofolder" << QStringLiteral("書き込めません（保存先のフォルダが見つかりません）。");
    }
    void aFailedSaveLeavesTheOldFile()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath("ranking.dat");
        const QByteArray old = bytesOf(FIXTURES "/ranking_full.dat");
        writeBytes(path, old);
        FinishedGame m = oneGame();
        QString error;
        bool saved = false;

        if (how == "readonly") {
            QFile::Permissions was = QFile::permissions(folder.path());
            QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
            QFile probe(folder.filePath("probe"));
            const bool canStillWrite = probe.open(QIODevice::WriteOnly);
            if (canStillWrite) {
                probe.remove();
                QFile::setPermissions(folder.path(), was);
                QSKIP("permission bits do not stop this user (root); the size-limit row makes the write fail instead");
            }
            { const FileResult r = recordInRanking(m.ranking, m, path, kDay); saved = r.ok(); error = r.error; }
            QFile::setPermissions(folder.path(), was);
        } else if (how == "fsize") {
            WriteLimit limit(16, WriteLimit::Ignored);
            { const FileResult r = recordInRanking(m.ranking, m, path, kDay); saved = r.ok(); error = r.error; }
        } else {
            const QString gone = folder.filePath("gone/ranking.dat");
            { const FileResult r = recordInRanking(m.ranking, m, gone, kDay); saved = r.ok(); error = r.error; }
            QVERIFY(!QFile::exists(gone));
        }

        QVERIFY(!saved);
        QCOMPARE(error, reason);
        QCOMPARE(bytesOf(path), old);
        // No half-written temporary file is left beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ranking.dat"});
    }

    void whatCannotBeStoredIsDroppedNotTheRanking()
    {
        RankingTable t;
        // A lone surrogate is dropped too, never written as "?".
        t[0] = QStringLiteral(" 5/100000の時/a\"b한c") + QChar(0xD800) + QStringLiteral("d  1999/03/05");
        t[1] = QStringLiteral(" 4/100000の時/ok  1999/03/05");
        const QString path = dir.filePath("unstorable.dat");
        QString error;
        QVERIFY_FILE(saveAsHeld(path, t));
        RankingTable back;
        QCOMPARE(readRanking(path, back).status, FileResult::Ok);
        // The double quote, which would end the field, becomes ”. 한 and the lone surrogate are
        // left out, so the text between a and d closes up to a”bcd.
        QCOMPARE(back[0], QStringLiteral(" 5/100000の時/a”bcd  1999/03/05"));
        QCOMPARE(back[1], t[1]);
    }

    // Two copies of the game read the ranking as their game select opens, then
    // finish one after the other: the second keeps the first one's entries.
    // Gone between the game select and the settlement: the ranking this copy
    // holds is saved with the new entries, as when the file was never there.
    void aRankingFileGoneSinceTheReadKeepsTheEntriesHeld()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("ranking.dat");
        FinishedGame m = oneGame();
        m.ranking[0] = rankingEntry(900000, 100000, QStringLiteral("前の人"), kDay);
        QVERIFY_FILE(recordInRanking(m.ranking, m, path, kDay));
        QStringList saved;
        QVERIFY_FILE(fields::load(path, saved));
        QCOMPARE(saved.at(0), rankingEntry(900000, 100000, QStringLiteral("前の人"), kDay));
        QCOMPARE(saved.at(1), rankingEntry(400000, 100000, m.playerName[2], kDay));
    }

    void twoCopiesSavingInTurnKeepAllEightEntries_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QStringList>("before"); // entries there at the start
        QTest::newRow("a fresh start") << QByteArray() << QStringList();
        QStringList full;
        RankingTable t;
        QCOMPARE(readRanking(FIXTURES "/ranking_full.dat", t).status, FileResult::Ok);
        for (int k = 0; k < 6; ++k)
            full << t[k];
        QTest::newRow("over a full ranking") << bytesOf(FIXTURES "/ranking_full.dat") << full;
    }
    void twoCopiesSavingInTurnKeepAllEightEntries()
    {
        QFETCH(QByteArray, start);
        QFETCH(QStringList, before);
        QTemporaryDir folder;
        const QString path = folder.filePath("ranking.dat");
        if (!start.isEmpty())
            writeBytes(path, start);
        FinishedGame first = oneGame();
        FinishedGame second = finishedGame({350000, 50000, 250000, 150000}, {});
        second.playerName[0] = QStringLiteral("ﾀﾛｳ");
        readRanking(path, first.ranking);
        readRanking(path, second.ranking);

        QVERIFY_FILE(recordInRanking(first.ranking, first, path, kDay));
        QVERIFY_FILE(recordInRanking(second.ranking, second, path, kDay));

        auto entry = [&](const GameState &m, int i) { return rankingEntry(m.playerMoney[i], 100000, m.playerName[i], kDay); };
        // Those above 400000 first, the entries at 0 and below after the eight.
        QStringList want = before.mid(0, qMin(before.size(), 4));
        want << entry(first, 2) << entry(second, 0) << entry(first, 0) << entry(second, 2) << entry(first, 3)
             << entry(second, 3) << entry(first, 1) << entry(second, 1);
        want += before.mid(4);
        while (want.size() < kRankingFields)
            want << QString();
        QStringList saved;
        QVERIFY_FILE(fields::load(path, saved));
        QCOMPARE(saved, want);
        for (int k = 0; k < kRankingFields; ++k)
            QCOMPARE(second.ranking[k], want.at(k));
        QVERIFY(!QFileInfo::exists(path + ".lock"));
    }

    // Which year each entry came from is kept beside the ranking, for the
    // entries it holds: a later game keeps the years of the entries still
    // ranked, drops those pushed out, and ranking.dat is byte for byte what
    // the same games write without codes.
    void theYearsOfTheRankedEntriesAreKeptBeside()
    {
        QTemporaryDir withCodes, without;
        const QString path = withCodes.filePath("ranking.dat");
        const QString plain = without.filePath("ranking.dat");
        // 31 entries from before there were codes: 1,000,000 down to 970,000.
        RankingTable before;
        for (int k = 0; k < kRankingFields; ++k)
            before[k] = rankingEntry(1000000 - 1000 * k, 100000, QStringLiteral("前の人"), kDay);
        QVERIFY_FILE(saveAsHeld(path, before));
        QVERIFY_FILE(saveAsHeld(plain, before));
        QVERIFY(readRankingYears(path).empty());

        struct Game {
            QList<qint64> totals;
            QString name;
            QDate date;
            QString code; // empty: a game that has none
        };
        const QList<Game> games{
            // Enters in places 25 to 28.
            {{975500, 975400, 975300, 975200}, QStringLiteral("名無し様"), kDay, codeText({11, 10, 5})},
            // All four on top push 975300 and 975200 out; the name is stored without what code page 932 lacks.
            {{2000000, 1990000, 1980000, 1970000}, QStringLiteral("A한B"), kDay.addDays(1), codeText({12, 37, 5})},
            // A game of no code keeps the others' years; its 990500 pushes 975400 out.
            {{990500, 1, 2, 3}, QStringLiteral("ﾀﾛｳ"), kDay.addDays(2), QString()},
        };
        QHash<QString, QString> yearOf; // entry as stored -> code
        for (const Game &g : games) {
            FinishedGame m = finishedGame(g.totals, {});
            m.playerName[0] = g.name;
            FinishedGame n = m;
            QVERIFY_FILE(recordInRanking(m.ranking, m, path, g.date, kRankingLockWaitMs, {}, g.code));
            QVERIFY_FILE(recordInRanking(n.ranking, n, plain, g.date));
            QCOMPARE(bytesOf(path), bytesOf(plain));
            for (int i = 0; i < kPlayers; ++i)
                if (!g.code.isEmpty())
                    yearOf[rankingEntry(g.totals[i], 100000, i == 0 ? QString(g.name).remove(QStringLiteral("한")) : m.playerName[i], g.date)] = g.code;
            const std::vector<RankedYear> years = readRankingYears(path);
            QSet<QString> ranked;
            for (int k = 0; k < kRankingFields; ++k) {
                ranked.insert(m.ranking[k]);
                QCOMPARE(yearOfEntry(years, m.ranking[k]), yearOf.value(m.ranking[k]));
            }
            for (const RankedYear &y : years)
                QVERIFY2(ranked.contains(y.entry), qPrintable(y.entry));
        }
        const std::vector<RankedYear> years = readRankingYears(path);
        // The second game's four and the first's one still ranked: 990500 pushed 975400 out.
        QCOMPARE(int(std::count_if(years.begin(), years.end(), [](const RankedYear &y) { return !y.code.isEmpty(); })), 4 + 1);
        QCOMPARE(yearOfEntry(years, rankingEntry(975500, 100000, QStringLiteral("名無し様"), kDay)), codeText({11, 10, 5}));
        QCOMPARE(yearOfEntry(years, rankingEntry(975400, 100000, QStringLiteral("ＣＯＰ－1"), kDay)), QString());
        QCOMPARE(yearOfEntry(years, rankingEntry(2000000, 100000, QStringLiteral("AB"), kDay.addDays(1))), codeText({12, 37, 5}));
        // Each ranking its own years, whatever its name.
        QCOMPARE(rankingYearsPath(path), withCodes.filePath("ranking.years"));
        QVERIFY(rankingYearsPath(withCodes.filePath("other.dat")) != rankingYearsPath(path));
    }

    // The marks of a year go with the human's entry alone, in that entry's
    // own pair (a reader of pairs alone still finds the code where it was):
    // the computer players' entries of a coached year carry none; a replay
    // of the same code with the same total, name and date keeps its own
    // marks, and the first its own; a later year keeps the marks of the
    // entries still ranked; ranking.dat is byte for byte what unmarked years
    // write.
    void marksGoWithTheHumansEntryAlone()
    {
        QTemporaryDir markedDir, plainDir;
        const QString path = markedDir.filePath("ranking.dat");
        const QString plain = plainDir.filePath("ranking.dat");
        const QString code = codeText({11, 10, 5});
        FinishedGame m = finishedGame({975500, 975400, 975300, 975200}, {});
        FinishedGame n = m;
        QVERIFY_FILE(recordInRanking(m.ranking, m, path, kDay, kRankingLockWaitMs, {}, code, QStringLiteral("00000000000000aa"), {},
                                     EntryMarks{true, false}));
        QVERIFY_FILE(recordInRanking(n.ranking, n, plain, kDay, kRankingLockWaitMs, {}, code));
        QCOMPARE(bytesOf(path), bytesOf(plain));
        const QString first = rankingEntry(975500, 100000, QStringLiteral("名無し様"), kDay);
        auto years = yearsOfRanking(m.ranking, readRankingYears(path));
        QCOMPARE(years[0].entry, first);
        QCOMPARE(years[0].code, code);
        QCOMPARE(years[0].id, QStringLiteral("00000000000000aa"));
        QVERIFY(years[0].coached && !years[0].resumed);
        for (int k = 1; k < kPlayers; ++k)
            QVERIFY2(years[size_t(k)].code == code && !years[size_t(k)].coached, qPrintable(years[size_t(k)].entry));
        QVERIFY(!yearsOfRanking(n.ranking, readRankingYears(plain))[0].coached);
        QStringList pairs;
        fields::load(rankingYearsPath(path), pairs);
        QCOMPARE(pairs.size(), 2 * kPlayers);
        QCOMPARE(pairs.at(0), first);
        QVERIFY2(pairs.at(1).startsWith(code + u' '), qPrintable(pairs.at(1)));

        // The same code again, its entry the same text: it enters alone, with
        // its own marks (resumed and tutored, not coached), after the first.
        FinishedGame again = finishedGame({975500, 1, 1, 1}, {});
        again.ranking = m.ranking;
        QVERIFY_FILE(recordInRanking(again.ranking, again, path, kDay, kRankingLockWaitMs, {}, code, QStringLiteral("00000000000000bb"), {},
                                     EntryMarks{false, true, true}));
        QCOMPARE(again.ranking[0], first);
        QCOMPARE(again.ranking[1], first);
        years = yearsOfRanking(again.ranking, readRankingYears(path));
        QVERIFY(years[0].coached && !years[0].resumed && !years[0].tutored && years[0].id.endsWith(QStringLiteral("aa")));
        QVERIFY(!years[1].coached && years[1].resumed && years[1].tutored && years[1].id.endsWith(QStringLiteral("bb")));
        for (int k = 2; k < kPlayers + 1; ++k)
            QVERIFY2(!years[size_t(k)].tutored, qPrintable(years[size_t(k)].entry));

        // A year without marks above them: its entries unmarked, the others' kept.
        FinishedGame later = finishedGame({2000000, 1990000, 1980000, 1970000}, {});
        later.ranking = again.ranking;
        QVERIFY_FILE(recordInRanking(later.ranking, later, path, kDay.addDays(1), kRankingLockWaitMs, {}, codeText({12, 37, 5})));
        years = yearsOfRanking(later.ranking, readRankingYears(path));
        for (int k = 0; k < kPlayers; ++k)
            QVERIFY(!years[size_t(k)].coached && !years[size_t(k)].resumed);
        QVERIFY(years[kPlayers].coached && !years[kPlayers].resumed);
        QVERIFY(!years[kPlayers + 1].coached && years[kPlayers + 1].resumed && years[kPlayers + 1].tutored);
    }

    // The year's field goes with each entry of the year, the computer
    // players' too, in order from the least, and is read back; ranking.dat
    // is byte for byte what a year without it writes. A years file written
    // before fields went with the entries still reads, with none; a field
    // damaged in part is none, its marks kept.
    void theFieldGoesWithTheEntries()
    {
        QTemporaryDir withDir, withoutDir;
        const QString path = withDir.filePath("ranking.dat");
        const QString plain = withoutDir.filePath("ranking.dat");
        const QString code = codeText({11, 10, 5});
        const std::vector<qint64> field{1200000, -5, 980000, 1000000, 1000000};
        const std::vector<qint64> sorted{-5, 980000, 1000000, 1000000, 1200000};
        FinishedGame m = finishedGame({975500, 975400, 975300, 975200}, {});
        FinishedGame n = m;
        QVERIFY_FILE(recordInRanking(m.ranking, m, path, kDay, kRankingLockWaitMs, {}, code, QString(), {}, EntryMarks{true, false, true}, field));
        QVERIFY_FILE(recordInRanking(n.ranking, n, plain, kDay, kRankingLockWaitMs, {}, code));
        QCOMPARE(bytesOf(path), bytesOf(plain));
        auto years = yearsOfRanking(m.ranking, readRankingYears(path));
        for (int k = 0; k < kPlayers; ++k) {
            QCOMPARE(years[size_t(k)].code, code);
            QCOMPARE(years[size_t(k)].field, sorted);
        }
        QVERIFY(years[0].coached && years[0].tutored && years[0].id.isEmpty());
        QVERIFY(yearsOfRanking(n.ranking, readRankingYears(plain))[0].field.empty());
        // A later year keeps them, through a write and a read.
        FinishedGame later = finishedGame({1, 1, 1, 1}, {});
        later.ranking = m.ranking;
        QVERIFY_FILE(recordInRanking(later.ranking, later, path, kDay, kRankingLockWaitMs, {}, codeText({12, 37, 5})));
        years = yearsOfRanking(later.ranking, readRankingYears(path));
        QCOMPARE(years[0].field, sorted);
        QVERIFY(years[kPlayers].field.empty());

        // Files as earlier versions wrote them, and damaged fields.
        const struct {
            const char *year;
            std::vector<qint64> field;
            bool coached;
        } cases[] = {
            {" 00000000000000aa", {}, false},
            {" 00000000000000aa coached", {}, true},
            {" - coached field:3,1,2", {1, 2, 3}, true},
            {" - field:1,x,3 coached", {}, true},
            {" - field:", {}, false},
            {" - field:1,,2", {}, false},
        };
        for (const auto &c : cases) {
            QStringList pairs{m.ranking[0], code + QLatin1String(c.year)};
            QVERIFY_FILE(fields::save(rankingYearsPath(path), pairs));
            const auto read = yearsOfRanking(m.ranking, readRankingYears(path));
            QCOMPARE(read[0].code, code);
            QCOMPARE(read[0].field, c.field);
            QCOMPARE(read[0].coached, c.coached);
        }
    }

    // A reviewed year's decisions go with the human's entry of that playing
    // alone, in ranking.years alone: ranking.dat stays byte for byte; they
    // move with their entry when a later year enters above it and are read
    // back as written; a year of an id the ranking does not hold writes
    // nothing. A years file from before reviews were kept reads as it did,
    // with none; a list damaged in part is none, the field and marks kept.
    void theReviewsDecisionsGoWithTheHumansEntry()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ranking.dat");
        const QString code = codeText({11, 10, 5});
        const std::vector<qint64> field{900000, 1000000};
        FinishedGame m = finishedGame({975500, 975400, 975300, 975200}, {});
        QVERIFY_FILE(recordInRanking(m.ranking, m, path, kDay, kRankingLockWaitMs, {}, code, QStringLiteral("00000000000000aa"), {},
                                     EntryMarks{false, true, false}, field));
        const QByteArray ranked = bytesOf(path);
        QStringList before;
        fields::load(rankingYearsPath(path), before);

        std::vector<KeptDecision> decisions;
        for (int month = 0; month < 12; ++month)
            decisions.push_back({month * 1.25, month % 3 == 0});
        decisions[5].cost = 0.07; // hundredths, as 10,000 futures give them
        decisions[11].cost = 100;
        QVERIFY_FILE(recordReviewOfYear(path, QStringLiteral("00000000000000bb"), decisions));
        QStringList unchanged;
        fields::load(rankingYearsPath(path), unchanged);
        QCOMPARE(unchanged, before);
        QVERIFY_FILE(recordReviewOfYear(path, QStringLiteral("00000000000000aa"), decisions));
        QCOMPARE(bytesOf(path), ranked);
        auto years = yearsOfRanking(m.ranking, readRankingYears(path));
        QCOMPARE(years[0].decisions, decisions);
        QCOMPARE(years[0].field, field);
        QVERIFY(years[0].resumed && !years[0].coached);
        for (int k = 1; k < kPlayers; ++k)
            QVERIFY2(years[size_t(k)].decisions.empty() && years[size_t(k)].id == years[0].id, qPrintable(years[size_t(k)].entry));
        QStringList pairs;
        fields::load(rankingYearsPath(path), pairs);
        QVERIFY2(pairs.at(1).endsWith(QStringLiteral(" review:o0,c1.25,c2.5,o3.75,c5,c0.07,o7.5,c8.75,c10,o11.25,c12.5,c100")),
                 qPrintable(pairs.at(1)));

        FinishedGame later = finishedGame({2000000, 1990000, 1980000, 1970000}, {});
        later.ranking = m.ranking;
        QVERIFY_FILE(recordInRanking(later.ranking, later, path, kDay, kRankingLockWaitMs, {}, codeText({12, 37, 5})));
        years = yearsOfRanking(later.ranking, readRankingYears(path));
        QVERIFY(years[0].decisions.empty());
        QCOMPARE(years[kPlayers].decisions, decisions);

        const struct {
            const char *year;
            std::vector<KeptDecision> decisions;
            bool resumed;
        } cases[] = {
            {" 00000000000000aa resumed field:1,2", {}, true},
            {" - resumed field:1,2 review:o0,c3.5", {{0, true}, {3.5, false}}, true},
            {" - review:c2 resumed", {{2, false}}, true},
            {" - review:c1,x2", {}, false},
            {" - review:c1,c", {}, false},
            {" - review:c-1", {}, false},
            {" - review:c101", {}, false},
            {" - review:", {}, false},
            {" - review:c0,c0,c0,c0,c0,c0,c0,c0,c0,c0,c0,c0,c0", {}, false},
        };
        for (const auto &c : cases) {
            QVERIFY_FILE(fields::save(rankingYearsPath(path), {m.ranking[0], code + QLatin1String(c.year)}));
            const auto read = yearsOfRanking(m.ranking, readRankingYears(path));
            QCOMPARE(read[0].code, code);
            QVERIFY2(read[0].decisions == c.decisions, c.year);
            QCOMPARE(read[0].resumed, c.resumed);
        }
        // A field kept, then a review: the field reads whole before it.
        QVERIFY_FILE(fields::save(rankingYearsPath(path), {m.ranking[0], code + QStringLiteral(" 00000000000000aa field:1,2,3")}));
        QVERIFY_FILE(recordReviewOfYear(path, QStringLiteral("00000000000000aa"), {{4, false}}));
        const auto read = yearsOfRanking(m.ranking, readRankingYears(path));
        QCOMPARE(read[0].field, (std::vector<qint64>{1, 2, 3}));
        QCOMPARE(read[0].decisions, (std::vector<KeptDecision>{{4, false}}));
    }

    // A years file written before marks went with their entries, which named
    // a coached year's entries by their text, reads as it did, but for the
    // computer players' entries; the next save writes the marks the new way.
    void marksOfAnOlderFileAreReadAsBefore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ranking.dat");
        const QString code = codeText({11, 10, 5});
        FinishedGame m = finishedGame({975500, 975400, 975300, 975200}, {});
        QVERIFY_FILE(recordInRanking(m.ranking, m, path, kDay, kRankingLockWaitMs, {}, code));
        QStringList pairs;
        for (int k = 0; k < kPlayers; ++k)
            pairs << m.ranking[k] << code + QStringLiteral(" 00000000000000aa");
        for (int k = 0; k < kPlayers; ++k)
            pairs << QLatin1String(kCoachedMark) << m.ranking[k];
        QVERIFY_FILE(fields::save(rankingYearsPath(path), pairs));
        auto years = yearsOfRanking(m.ranking, readRankingYears(path));
        QVERIFY(years[0].coached);
        for (int k = 1; k < kPlayers; ++k)
            QVERIFY2(!years[size_t(k)].coached, qPrintable(years[size_t(k)].entry));
        QCOMPARE(years[0].id, QStringLiteral("00000000000000aa"));

        FinishedGame later = finishedGame({1, 1, 1, 1}, {});
        later.ranking = m.ranking;
        QVERIFY_FILE(recordInRanking(later.ranking, later, path, kDay, kRankingLockWaitMs, {}, codeText({12, 37, 5})));
        QStringList written;
        fields::load(rankingYearsPath(path), written);
        QVERIFY(!written.contains(QLatin1String(kCoachedMark)));
        years = yearsOfRanking(later.ranking, readRankingYears(path));
        QVERIFY(years[0].coached && !years[1].coached);
    }

    // The ranking saved and its years not: said so, never passed for a whole save.
    void yearsThatCannotBeWrittenAreReported()
    {
        // Hides the member of the same name, so the folder made below does not get in the way of
        // other tests.
        QTemporaryDir dir;
        const QString path = dir.filePath("ranking.dat");
        QVERIFY(QDir(dir.path()).mkdir("ranking.years")); // where the years would go
        FinishedGame m = finishedGame({975500, 975400, 975300, 975200}, {});
        const FileResult r = recordInRanking(m.ranking, m, path, kDay, kRankingLockWaitMs, {}, codeText({11, 10, 5}));
        // Partly is neither success nor failure: the entries are in ranking.dat, as the read below
        // shows, and the error tells which half is missing.
        QCOMPARE(r.status, FileResult::Partly);
        QVERIFY2(r.error.contains(QStringLiteral("ランキングは保存しました")) && r.error.contains(QStringLiteral("ranking.years")), qPrintable(r.error));
        RankingTable back;
        QVERIFY_FILE(readRanking(path, back));
        QCOMPARE(back[0], m.ranking[0]);
        QVERIFY(back[0].startsWith(QStringLiteral(" 975500")));
    }

    // A lock file that no copy of the game holds does not stop the save, nor
    // is it taken for another copy saving: the save never says it waits.
    void aStaleLockIsTakenOver_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("left by a process that died") << "dead process";
        QTest::newRow("older than the stale time") << "old";
        // A copy killed between making its lock file and writing its name in.
        QTest::newRow("empty, left by a kill while it was made") << "empty";
        QTest::newRow("bytes that name no process") << "garbage";
    }
    void aStaleLockIsTakenOver()
    {
        QFETCH(QString, left);
        QTemporaryDir folder;
        const QString path = folder.filePath("ranking.dat");
        const QString lockPath = path + ".lock";
        if (left == "dead process") {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // Locked, then gone without unlocking, as a copy that crashed.
                auto *lock = new QLockFile(lockPath);
                _exit(lock->tryLock(0) ? 0 : 1);
            }
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QCOMPARE(WEXITSTATUS(status), 0);
        } else if (left == "old") {
            writeBytes(lockPath, "no lock of ours");
            QFile lock(lockPath);
            QVERIFY(lock.open(QIODevice::ReadWrite));
            const QDateTime old = QDateTime::currentDateTime().addMSecs(-2 * kRankingStaleLockMs);
            QVERIFY(lock.setFileTime(old, QFileDevice::FileModificationTime));
        } else {
            writeBytes(lockPath, left == "empty" ? QByteArray() : QByteArray("\x01\xff\r\nzz\n", 7));
        }
        QVERIFY(QFileInfo::exists(lockPath));

        FinishedGame m = oneGame();
        int told = 0;
        QVERIFY_FILE(recordInRanking(m.ranking, m, path, kDay, kRankingLockWaitMs, [&told] { ++told; }));
        QCOMPARE(told, 0);
        QCOMPARE(bytesOf(path), bytesOf(FIXTURES "/ranking_one_game.dat"));
        QVERIFY(!QFileInfo::exists(lockPath));
    }

    // A lock that another copy may hold refuses the save: the ranking's file
    // and the ranking held stay as they were, the lock stays, and the refusal
    // says why.
    void aLockThatMayBeHeldRefusesTheSave_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<QString>("error");
        QTest::newRow("held by another copy") << "held" << 200
                                              << QStringLiteral("ほかに開いているZELMORAがランキングを保存しています。"
                                                                "0.2秒待ってもロック（ranking.dat.lock）が外れないため、保存をやめました。");
        // A copy making its lock holds it an instant before it writes its
        // name in: an empty lock file that is held is a live one.
        QTest::newRow("empty, held while it is made") << "being made" << 1000
                                                      << QStringLiteral("ほかに開いているZELMORAがランキングを保存しています。"
                                                                        "1秒待ってもロック（ranking.dat.lock）が外れないため、保存をやめました。");
        // A lock file this user cannot read may be another user's copy saving.
        QTest::newRow("unreadable") << "unreadable" << 1000
                                    << QStringLiteral("ロックファイル ranking.dat.lock を読めません（権限がありません）。"
                                                      "ほかのZELMORAが保存しているところかどうかわからないため、保存をやめました。");
    }
    void aLockThatMayBeHeldRefusesTheSave()
    {
        QFETCH(QString, lock);
        QFETCH(int, waitMs);
        QFETCH(QString, error);
        QTemporaryDir folder;
        const QString path = folder.filePath("ranking.dat");
        const QString lockPath = path + ".lock";
        const QByteArray old = bytesOf(FIXTURES "/ranking_full.dat");
        writeBytes(path, old);
        QLockFile other(lockPath);
        QFile making(lockPath);
        if (lock == "held") {
            QVERIFY(other.tryLock(0));
        } else if (lock == "being made") {
            QVERIFY(making.open(QIODevice::WriteOnly));
            QCOMPARE(::flock(making.handle(), LOCK_EX | LOCK_NB), 0);
        } else {
            writeBytes(lockPath, QByteArray());
            QFile::setPermissions(lockPath, QFile::Permissions());
            if (QFile probe(lockPath); probe.open(QIODevice::ReadOnly))
                QSKIP("permission bits do not stop this user (root)");
        }

        FinishedGame m = oneGame();
        const RankingTable before = m.ranking;
        const FileResult r = recordInRanking(m.ranking, m, path, kDay, waitMs);
        QCOMPARE(r.status, FileResult::Failed);
        QCOMPARE(r.error, error);
        QCOMPARE(bytesOf(path), old);
        QCOMPARE(m.ranking, before);
        QVERIFY(QFileInfo::exists(lockPath));

        if (lock == "held") {
            other.unlock();
            QVERIFY_FILE(recordInRanking(m.ranking, m, path, kDay, waitMs));
            QCOMPARE(bytesOf(path), bytesOf(FIXTURES "/ranking_full_after_one_game.dat"));
        }
    }

    // The player is told once that the save waits for another copy, after a
    // second of waiting; a save that waits less says nothing.
    void aLongWaitIsToldOnce_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<int>("told");
        QTest::addColumn<bool>("saved");
        QTest::newRow("no other copy saving") << "none" << 0 << true;
        QTest::newRow("the other copy done once told") << "done when told" << 1 << true;
        QTest::newRow("the other copy never done") << "never done" << 1 << false;
    }
    void aLongWaitIsToldOnce()
    {
        QFETCH(QString, other);
        QFETCH(int, told);
        QFETCH(bool, saved);
        QTemporaryDir folder;
        const QString path = folder.filePath("ranking.dat");
        QLockFile otherLock(path + ".lock");
        if (other != "none")
            QVERIFY(otherLock.tryLock(0));
        FinishedGame m = oneGame();
        int calls = 0;
        QElapsedTimer waited;
        qint64 toldAfter = -1;
        waited.start();
        const FileResult r = recordInRanking(m.ranking, m, path, kDay, 2500, [&] {
            ++calls;
            toldAfter = waited.elapsed();
            if (other == "done when told")
                otherLock.unlock();
        });
        QCOMPARE(calls, told);
        QCOMPARE(r.ok(), saved);
        if (told)
            QVERIFY2(toldAfter >= kRankingStillWaitingMs, qPrintable(QString::number(toldAfter)));
        QCOMPARE(QFileInfo::exists(path), saved);
    }

    // Sixteen copies of the game finish at the same instant: every one's
    // entries are written. The best of each copy stands in the top 31.
    void sixteenCopiesSavingAtOnceAreAllKept()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("ranking.dat");
        const auto names = finishedGame({0, 0, 0, 0}, {}).playerName;
        QList<std::pair<qint64, QString>> entries;
        std::vector<std::unique_ptr<QProcess>> copies;
        QHash<QString, QString> yearOf;
        for (int c = 0; c < 16; ++c) {
            // The 64 totals are all different, so their order is certain whoever saves first. Copy
            // c has 2000000 + c as its best and three around a million; copy 15, for instance, has
            // 2000015, 1001501, 1001502 and 1001503.
            const QList<qint64> totals{2000000 + c, 1000000 + 100 * c + 1, 1000000 + 100 * c + 2, 1000000 + 100 * c + 3};
            QStringList args{path, kDay.toString(Qt::ISODate)};
            for (int i = 0; i < kPlayers; ++i) {
                args << QString::number(totals.at(i));
                entries.append({totals.at(i), rankingEntry(totals.at(i), 100000, names[i], kDay)});
                yearOf[entries.last().second] = codeText({quint64(c), 37, 5});
            }
            // The saver gets the path, the date, the four totals and the code of its year, in this
            // order. Each copy has a code of its own, so a mix-up of years would show.
            args << codeText({quint64(c), 37, 5});
            copies.push_back(std::make_unique<QProcess>());
            copies.back()->start(QStringLiteral(RANKING_SAVER), args);
        }
        for (auto &p : copies) {
            QVERIFY2(p->waitForStarted(), qPrintable(p->errorString()));
            // Each copy says it is ready and then waits for a line. Without this, the first ones
            // started would be done before the last ones run, and they would hardly meet.
            while (!p->canReadLine())
                QVERIFY2(p->waitForReadyRead(30000), p->readAllStandardError().constData());
            QCOMPARE(p->readLine(), QByteArray("ready\n"));
        }
        // QProcess writes only when waited on: the word goes to all before any is waited for.
        for (auto &p : copies)
            p->write("\n");
        for (auto &p : copies)
            QVERIFY(p->waitForBytesWritten(5000));
        for (auto &p : copies) {
            // A copy may have to wait for others to release the lock, so the time allowed is
            // generous.
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
        }

        std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        QStringList want;
        // The best 31 are the sixteen totals of two million and more, and after them the three
        // others of copies 15 down to 11, which make 15.
        for (int k = 0; k < kRankingFields; ++k)
            want << entries.at(k).second;
        QStringList saved;
        QVERIFY_FILE(fields::load(path, saved));
        QCOMPARE(saved, want);
        QVERIFY(!QFileInfo::exists(path + ".lock"));
        // Nor is any copy's year lost: every entry kept has its own.
        const std::vector<RankedYear> years = readRankingYears(path);
        // All sixteen games have a code, so each of the 31 entries must have its year. A save that
        // wrote the years from an old reading would lose some.
        QCOMPARE(int(years.size()), kRankingFields);
        for (const QString &entry : saved)
            QCOMPARE(yearOfEntry(years, entry), yearOf.value(entry));
    }

    // What a save cut short by a kill leaves: its temporary file, the
    // ranking's name, .zelmora-save- and six random letters or digits. The
    // next save removes it once it is a minute old; nothing else goes, none
    // of the names a user might choose (nor the temporary names of other
    // programs).
    void leftoversOfSavesCutShortAreRemoved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("removed");
        QTest::newRow("a temporary file two minutes old") << "ranking.dat.zelmora-save-dqQ0KJ" << "file" << 120 << true;
        QTest::newRow("a day old") << "ranking.dat.zelmora-save-Sgtm7r" << "file" << 86400 << true;
        QTest::newRow("half a minute old, maybe a save going on") << "ranking.dat.zelmora-save-zzuOWf" << "file" << 30 << false;
        QTest::newRow("a name someone chose") << "ranking.dat.backup" << "file" << 120 << false;
        QTest::newRow("a name of six letters someone chose") << "ranking.dat.Backup" << "file" << 120 << false;
        QTest::newRow("another of six letters") << "ranking.dat.OldTop" << "file" << 120 << false;
        QTest::newRow("a name another program makes") << "ranking.dat.dqQOKJ" << "file" << 120 << false;
        QTest::newRow("one of the backups") << "ranking.dat.bak234" << "file" << 120 << false;
        QTest::newRow("seven letters") << "ranking.dat.zelmora-save-dqQOKJx" << "file" << 120 << false;
        QTest::newRow("five letters") << "ranking.dat.zelmora-save-dqQOK" << "file" << 120 << false;
        QTest::newRow("a letter outside ASCII") << "ranking.dat.zelmora-save-dqQOKé" << "file" << 120 << false;
        QTest::newRow("another file's") << "events.txt.zelmora-save-dqQOKJ" << "file" << 120 << false;
        QTest::newRow("a link") << "ranking.dat.zelmora-save-fgsAAY" << "link" << 120 << false;
        QTest::newRow("a folder") << "ranking.dat.zelmora-save-nJUhQb" << "folder" << 120 << false;
        QTest::newRow("the years' temporary file") << "ranking.years.zelmora-save-kWqPzA" << "file" << 120 << true;
        QTest::newRow("a copy of the years someone made") << "ranking.years.MyCopy" << "file" << 120 << false;
    }
    void leftoversOfSavesCutShortAreRemoved()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(int, ageSeconds);
        QFETCH(bool, removed);
        QTemporaryDir folder;
        const QString path = folder.filePath("ranking.dat");
        const QString left = folder.filePath(name);
        const QString target = folder.filePath("target");
        writeBytes(target, "\"target\"\r\n");
        if (kind == "file")
            writeBytes(left, bytesOf(FIXTURES "/ranking_full.dat").left(100));
        else if (kind == "link")
            QVERIFY(QFile::link(target, left));
        else
            QVERIFY(QDir().mkpath(left));
        const QDateTime then = QDateTime::currentDateTime().addSecs(-ageSeconds);
        for (const QString &file : {left, target}) {
            const timespec times[2] = {{then.toSecsSinceEpoch(), 0}, {then.toSecsSinceEpoch(), 0}};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
        }

        // Only a save that holds the lock: another copy saving may be writing it.
        {
            QLockFile other(path + ".lock");
            QVERIFY(other.tryLock(0));
            FinishedGame m = oneGame();
            QVERIFY(!recordInRanking(m.ranking, m, path, kDay, 100).ok());
            QVERIFY(QFileInfo::exists(left));
        }
        FinishedGame m = oneGame();
        QVERIFY_FILE(recordInRanking(m.ranking, m, path, kDay));
        QCOMPARE(QFileInfo::exists(left) || QFileInfo(left).isSymLink(), !removed);
        QCOMPARE(bytesOf(target), QByteArray("\"target\"\r\n"));
        QCOMPARE(bytesOf(path), bytesOf(FIXTURES "/ranking_one_game.dat"));
    }

    // Identical entries (two untraded years of one day) each keep their own
    // year, and a stop between the years' save and the ranking's leaves
    // every entry the ranking holds its year.
    void eachEntryKeepsItsOwnYear()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("ranking.dat");
        const QString first = codeText({11, 10, 5}), second = codeText({12, 10, 5});
        FinishedGame a = finishedGame({100000, 100000, 100000, 100000}, {});
        QVERIFY_FILE(recordInRanking(a.ranking, a, path, kDay, kRankingLockWaitMs, {}, first, QStringLiteral("a")));
        const QByteArray rankingOfOne = bytesOf(path);
        FinishedGame b = finishedGame({100000, 100000, 100000, 100000}, {});
        QVERIFY_FILE(recordInRanking(b.ranking, b, path, kDay, kRankingLockWaitMs, {}, second, QStringLiteral("b")));
        RankingTable ranking{};
        QVERIFY_FILE(readRanking(path, ranking));
        auto years = yearsOfRanking(ranking, readRankingYears(path));
        for (int k = 0; k < 2 * kPlayers; ++k) {
            QCOMPARE(years[size_t(k)].code, k < kPlayers ? first : second);
            QCOMPARE(years[size_t(k)].id, k < kPlayers ? QStringLiteral("a") : QStringLiteral("b"));
        }

        // The years written, the ranking not: the first game's entries keep theirs.
        writeBytes(path, rankingOfOne);
        QVERIFY_FILE(readRanking(path, ranking));
        years = yearsOfRanking(ranking, readRankingYears(path));
        for (int k = 0; k < kPlayers; ++k)
            QCOMPARE(years[size_t(k)].code, first);
        FinishedGame c = finishedGame({5, 4, 3, 2}, {});
        QVERIFY_FILE(recordInRanking(c.ranking, c, path, kDay, kRankingLockWaitMs, {}, codeText({13, 10, 5})));
        years = yearsOfRanking(c.ranking, readRankingYears(path));
        for (int k = 0; k < kPlayers; ++k)
            QCOMPARE(years[size_t(k)].code, first);
    }

    // An entry far longer than any the game writes is read cut, so that no
    // window that lists it freezes; its years pair with it alike.
    void aLongEntryIsReadCut()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("ranking.dat");
        QStringList fields{QString(1000000, u'x')};
        for (int k = 1; k < kRankingFields; ++k)
            fields << QString();
        QVERIFY_FILE(fields::save(path, fields));
        QVERIFY_FILE(fields::save(rankingYearsPath(path), {QString(1000000, u'x'), codeText({11, 10, 5}) + QStringLiteral(" id")}));
        RankingTable ranking{};
        QVERIFY_FILE(readRanking(path, ranking));
        QCOMPARE(ranking[0], QString(120, u'x') + QStringLiteral("…"));
        QCOMPARE(yearsOfRanking(ranking, readRankingYears(path))[0].code, codeText({11, 10, 5}));
    }

    // A year whose code the ranking holds enters the human's total only: the
    // computer players' entries of that year are there already.
    void aReplayedYearEntersTheHumansTotalOnly()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("ranking.dat");
        const QString code = codeText({11, 10, 5});
        for (qint64 human : {300000, 350000, 250000}) {
            FinishedGame m = finishedGame({human, 654640, 200000, 100000}, {});
            QVERIFY_FILE(recordInRanking(m.ranking, m, path, kDay, kRankingLockWaitMs, {}, code));
        }
        RankingTable ranking{};
        QVERIFY_FILE(readRanking(path, ranking));
        QCOMPARE(std::count_if(ranking.begin(), ranking.end(), [](const QString &e) { return e.contains(QStringLiteral("ＣＯＰ")); }), kPlayers - 1);
        QCOMPARE(std::count_if(ranking.begin(), ranking.end(), [](const QString &e) { return e.contains(QStringLiteral("名無し様")); }), 3);
        // Another year's code, or none, enters all four.
        FinishedGame other = finishedGame({1, 2, 3, 4}, {});
        QVERIFY_FILE(recordInRanking(other.ranking, other, path, kDay, kRankingLockWaitMs, {}, codeText({12, 10, 5})));
        QCOMPARE(std::count_if(other.ranking.begin(), other.ranking.end(), [](const QString &e) { return !e.isEmpty(); }), 6 + kPlayers);
    }

    // A ranking that is a link is neither written through nor copied aside:
    // the file it points to stays as it was, and no backup is more readable
    // than the file it keeps.
    void noSaveFollowsALinkNorOpensABackup()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("ranking.dat");
        const QString secret = folder.filePath("secret");
        writeBytes(secret, "\"private\"\r\n");
        QVERIFY(QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::link(secret, path));
        FinishedGame m = oneGame();
        const FileResult r = recordInRanking(m.ranking, m, path, kDay);
        QCOMPARE(r.status, FileResult::Failed);
        QVERIFY2(r.error.contains(QStringLiteral("リンク")) && r.error.contains(secret), qPrintable(r.error));
        QCOMPARE(bytesOf(secret), QByteArray("\"private\"\r\n"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
        QVERIFY(!rankingObstacle(path).isEmpty());

        // A damaged private ranking is kept aside as private as it was.
        QVERIFY(QFile::remove(path));
        writeBytes(path, "\"one\"\r\n\"two");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY_FILE(recordInRanking(m.ranking, m, path, kDay));
        QCOMPARE(QFileInfo(path + ".bak").permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);
        // A link to where no file is yet is no place to save either.
        const QString dangling = folder.filePath("dangling.dat");
        QVERIFY(QFile::link(folder.filePath("nowhere/ranking.dat"), dangling));
        QVERIFY(!rankingObstacle(dangling).isEmpty());
    }

    // The ranking this copy holds after its save is the one in the file, so
    // that what the player sees next is what was kept.
    void theRankingHeldAfterASaveIsTheOneWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::newRow("characters code page 932 cannot hold")
            << QStringLiteral("A한B") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("C€D") << "ABCD";
        QTest::newRow("a double quote") << "say \"hi\"" << QStringLiteral("say ”hi”");
        QTest::newRow("nothing to change") << QStringLiteral("名無し様") << QStringLiteral("名無し様");
    }
    void theRankingHeldAfterASaveIsTheOneWritten()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QTemporaryDir folder;
        const QString path = folder.filePath("ranking.dat");
        FinishedGame m = oneGame();
        m.playerName[2] = name;
        QVERIFY_FILE(recordInRanking(m.ranking, m, path, kDay));
        QStringList saved;
        QVERIFY_FILE(fields::load(path, saved));
        QCOMPARE(saved.at(0), rankingEntry(400000, 100000, stored, kDay));
        for (int k = 0; k < kRankingFields; ++k)
            QCOMPARE(m.ranking[k], saved.at(k));
    }
};

// Runs the tests with a QCoreApplication but no GUI, so they need no display.
QTEST_GUILESS_MAIN(TestRanking)
#include "test_ranking.moc"
