/*
 * Checks reading and writing of the event table, a grid of 37 rows with five text columns stored
 * as quoted, comma-separated code page 932. One table built in code is held against a fixture file
 * in both directions, so reader and writer are each tested without leaning on the other. The
 * failure tests start from a filled table or an existing file and demand that a refused operation
 * leaves it as it was. Error texts are compared too, since they have to say what is wrong and
 * where.
 */
#include "Files.h"
#include "Cp932.h"
#include "EventFile.h"
#include "HostileFiles.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The table that tests/fixtures/events_sample.txt holds.
static EventTable sampleTable()
{
    EventTable t;
    // Rows not set below keep four "-1" and an empty description, so the comparisons cover the
    // whole table and not just the four rows with text.
    for (auto &row : t)
        row = {"-1", "-1", "-1", "-1", ""};
    // The line break sits inside a quoted field, so the reader cannot split the file into lines
    // before it looks at the quotes.
    t[0] = {"150", "5000", "2500", "500", QStringLiteral("始まりの月\r\n二行目")};
    t[1] = {"-1", "4800", "-1", "-1", QStringLiteral("ﾊﾝｶｸｶﾅ と波～ダッシュ")};
    t[2] = {"160", "-1", "2600", "450", QStringLiteral("円の記号\\と、チルダ~")};
    t[36] = {"-1", "-1", "-1", "-1", QStringLiteral("最後のマス")};
    return t;
}

// The folder in dir is shared by the tests of this class, so each test keeps to its own file
// names. The name nothing.txt must never be written, as missingFileIsReported counts on its
// absence.
class TestEventFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void writesTheFixtureByteForByte()
    {
        const QString path = dir.filePath("written.txt");
        FileResult r = writeEventFile(path, sampleTable());
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(bytesOf(path), bytesOf(FIXTURES "/events_sample.txt"));
    }

    void readsTheFixtureExactly()
    {
        EventTable t;
        FileResult r = readEventFile(FIXTURES "/events_sample.txt", t);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(t, sampleTable());
        // U+005C stays U+005C, the wave dash is U+FF5E.
        QVERIFY(t[2][4].contains(QChar(0x5C)));
        QVERIFY(t[1][4].contains(QChar(0xFF5E)));
    }

    void roundTripKeepsEveryField()
    {
        EventTable t = sampleTable();
        t[5][4] = QStringLiteral("三行の\r\n説明\r\nです");
        // A null string is written as an empty field and comes back empty; QString's comparison
        // treats the two as equal.
        t[6][4] = QString();
        // Fields are kept as text and not as numbers: an empty price, "1.5", "-1.0" and "&H10" all
        // have to come back letter for letter, with no reformatting.
        t[7] = {"", "1.5", "-1.0", "&H10", QStringLiteral("値も文字のまま")};
        const QString path = dir.filePath("roundtrip.txt");
        QVERIFY(writeEventFile(path, t).ok());
        EventTable back;
        QVERIFY(readEventFile(path, back).ok());
        QCOMPARE(back, t);
    }

    void twoTablesLeaveTheSecond()
    {
        EventTable t;
        QVERIFY(readEventFile(FIXTURES "/events_two_tables.txt", t).ok());
        QCOMPARE(t[0][0], QStringLiteral("100"));
        QCOMPARE(t[0][4], QStringLiteral("二つ目の表"));
        QCOMPARE(t[36][4], QStringLiteral("最後のマス"));
    }

    void badFilesLeaveTheTableAsItWas_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reasonPart");
        QByteArray sample = bytesOf(FIXTURES "/events_sample.txt");
        // A full table has 37 * 5 = 185 fields. The message carries the count found, here 184, and
        // 186 in the next row.
        QTest::newRow("one field short") << bytesOf(FIXTURES "/events_short.txt") << "184";
        QTest::newRow("one field long") << sample + "\"x\"\r\n" << "186";
        QTest::newRow("empty") << QByteArray() << "空";
        // The byte 0x80 stands for no character in code page 932, so decoding fails before any
        // field is counted.
        QTest::newRow("not code page 932") << QByteArray("\"\x80\"\r\n") << "932";
        // UTF-8 Japanese often happens to be valid code page 932; the count still refuses it.
        QTest::newRow("UTF-8") << QString("\"為替\"\r\n").toUtf8() << "185";
        QTest::newRow("unclosed quote") << QByteArray("\"150\r\n") << "\"";
    }
    void badFilesLeaveTheTableAsItWas()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reasonPart);
        const QString path = dir.filePath("bad.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        // Starting from a filled table shows that a failed read neither clears it nor stores the
        // fields it got before the error.
        EventTable t = sampleTable();
        FileResult r = readEventFile(path, t);
        QVERIFY(!r.ok());
        QVERIFY2(r.error.contains(reasonPart), qPrintable(r.error));
        QCOMPARE(t, sampleTable());
    }

    void missingFileIsReported()
    {
        EventTable t = sampleTable();
        FileResult r = readEventFile(dir.filePath("nothing.txt"), t);
        QVERIFY(!r.ok());
        QVERIFY(!r.error.isEmpty());
        QCOMPARE(t, sampleTable());
    }

    void unquotedFieldsAndTrailingBlankLinesRead()
    {
        // A hand-made file: unquoted fields with blanks, commas, and a blank line at the end.
        QString text;
        for (int i = 0; i < kEvents; ++i)
            text += QStringLiteral("  -1 , 100,\"2,5\",-1, 説明%1\r\n").arg(i);
        text += QStringLiteral("\r\n");
        const QString path = dir.filePath("unquoted.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(*cp932::encode(text).bytes);
        f.close();
        EventTable t;
        FileResult r = readEventFile(path, t);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(t[3][0], QStringLiteral("-1"));
        QCOMPARE(t[3][2], QStringLiteral("2,5"));
        QCOMPARE(t[3][4], QStringLiteral("説明3"));
    }

    // A table typed as comma-separated lines, every description left empty.
    void emptyLastFieldAfterACommaIsAField_data()
    {
        QTest::addColumn<QString>("ending");
        // Here the file ends right after a comma. The empty field behind it still has to count, or
        // the total would be 184 and the file refused.
        QTest::newRow("last line without a line break") << QString();
        QTest::newRow("last line with a line break") << QStringLiteral("\r\n");
        QTest::newRow("blanks after the last comma") << QStringLiteral("  \r\n");
    }
    void emptyLastFieldAfterACommaIsAField()
    {
        QFETCH(QString, ending);
        QStringList lines;
        for (int i = 0; i < kEvents; ++i)
            lines << QStringLiteral("%1,-1,-1,-1,").arg(100 + i);
        const QString path = dir.filePath("commas.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join(QStringLiteral("\r\n")).toLatin1() + ending.toLatin1());
        f.close();
        // Rows 0 and 36 hold descriptions in the sample table, so finding them empty afterwards
        // proves that the empty fields were really stored.
        EventTable t = sampleTable();
        FileResult r = readEventFile(path, t);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(t[36][0], QStringLiteral("136"));
        QCOMPARE(t[36][3], QStringLiteral("-1"));
        QCOMPARE(t[36][4], QString());
        QCOMPARE(t[0][4], QString());
    }

    // The message names where the character stands, so the author can find it.
    void writerRefusesWhatCannotBeStored_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString page932 = QStringLiteral("はシフトJIS（コードページ932）で書き込めません。");
        // A double quote does exist in code page 932; it is refused because it delimits the
        // fields. That is why its message gives no code point and no code page.
        QTest::newRow("double quote in a description")
            << 12 << 4 << "a\"b" << QStringLiteral("イベント12の内容にある「\"」は書き込めません。");
        QTest::newRow("double quote in a price") << 3 << 1 << "\"5" << QStringLiteral("イベント3のＡ株にある「\"」は書き込めません。");
        QTest::newRow("euro sign") << 0 << 0 << "1€" << QStringLiteral("イベント0の\\$為替にある文字「€」（U+20AC）") + page932;
        QTest::newRow("emoji") << 9 << 4 << "株😀" << QStringLiteral("イベント9の内容にある文字「😀」（U+1F600）") + page932;
        QTest::newRow("lone high surrogate")
            << 36 << 4 << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") << QStringLiteral("イベント36の内容にある文字（U+D800）") + page932;
        QTest::newRow("lone low surrogate")
            << 35 << 3 << QString(QChar(0xDC00)) << QStringLiteral("イベント35のＣ株にある文字（U+DC00）") + page932;
        // With the low half first, neither half belongs to a pair, and the one that comes first in
        // the text, U+DE00, is named.
        QTest::newRow("a pair the wrong way round")
            << 1 << 4 << QString(QChar(0xDE00)) + QChar(0xD83D) << QStringLiteral("イベント1の内容にある文字（U+DE00）") + page932;
    }
    void writerRefusesWhatCannotBeStored()
    {
        QFETCH(int, event);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QString path = dir.filePath("kept.txt");
        // A good file has to stand there first, so that the last comparison can show that the
        // refused write did not touch it.
        QVERIFY(writeEventFile(path, sampleTable()).ok());
        const QByteArray before = bytesOf(path);
        EventTable t = sampleTable();
        t[event][column] = text;
        FileResult r = writeEventFile(path, t);
        QCOMPARE(r.status, FileResult::Failed);
        QCOMPARE(r.error, message);
        QCOMPARE(bytesOf(path), before);
    }

    // Refused before anything is opened: a FIFO would block, /dev/zero never ends.
    void readerRefusesWhatIsNoEventFile_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : kHostileKinds)
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void readerRefusesWhatIsNoEventFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = hostileName(QDir(folder.path()), kind);
        QVERIFY(makeHostile(kind, path));
        EventTable t = sampleTable();
        const FileResult r = readEventFile(path, t);
        QCOMPARE(r.status, FileResult::Failed);
        QVERIFY2(r.error.contains(hostileReason(kind)), qPrintable(r.error));
        QCOMPARE(t, sampleTable());
    }

    // Blank lines after the table are no fields: a table padded to the limit still reads.
    void aFileOfExactlyTheLimitIsRead()
    {
        QByteArray padded = bytesOf(FIXTURES "/events_sample.txt");
        // Line feeds fill the file up to exactly 1048576 bytes. One more, further down, makes
        // 1048577 and has to be refused for its size, although the table in it is unchanged.
        padded += QByteArray(1024 * 1024 - padded.size(), '\n');
        const QString path = dir.filePath("padded.txt");
        writeBytes(path, padded);
        EventTable t;
        QVERIFY_FILE(readEventFile(path, t));
        QCOMPARE(t, sampleTable());
        writeBytes(path, padded + '\n');
        QCOMPARE(readEventFile(path, t).error, QStringLiteral("ファイルが大きすぎます（1 MiB まで）。"));
    }

    void yenSignTypedIsStoredAs5C()
    {
        // The yen sign U+00A5 shares the byte 0x5C with the backslash, so it comes back from a
        // file as U+005C.
        QCOMPARE(*cp932::encode(QStringLiteral("¥")).bytes, QByteArray("\x5C"));
    }
};

QTEST_APPLESS_MAIN(TestEventFile)
#include "test_eventfile.moc"
