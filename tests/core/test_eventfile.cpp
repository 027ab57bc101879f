#include "Files.h"
#include "Cp932.h"
#include "EventFile.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The table that tests/fixtures/events_sample.txt holds.
static EventTable sampleTable()
{
    EventTable t;
    for (auto &row : t)
        row = {"-1", "-1", "-1", "-1", ""};
    t[0] = {"150", "5000", "2500", "500", QStringLiteral("始まりの月\r\n二行目")};
    t[1] = {"-1", "4800", "-1", "-1", QStringLiteral("ﾊﾝｶｸｶﾅ と波～ダッシュ")};
    t[2] = {"160", "-1", "2600", "450", QStringLiteral("円の記号\\と、チルダ~")};
    t[36] = {"-1", "-1", "-1", "-1", QStringLiteral("最後のマス")};
    return t;
}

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
        t[6][4] = QString();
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
        QTest::newRow("one field short") << bytesOf(FIXTURES "/events_short.txt") << "184";
        QTest::newRow("one field long") << sample + "\"x\"\r\n" << "186";
        QTest::newRow("empty") << QByteArray() << "空";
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
        EventTable t = sampleTable();
        FileResult r = readEventFile(path, t);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(t[36][0], QStringLiteral("136"));
        QCOMPARE(t[36][3], QStringLiteral("-1"));
        QCOMPARE(t[36][4], QString());
        QCOMPARE(t[0][4], QString());
    }

    void writerRefusesWhatCannotBeStored_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("named");
        QTest::newRow("double quote") << "a\"b" << "\"";
        QTest::newRow("euro sign") << "1€" << "€";
        QTest::newRow("emoji") << "株😀" << "😀";
    }
    void writerRefusesWhatCannotBeStored()
    {
        QFETCH(QString, description);
        QFETCH(QString, named);
        const QString path = dir.filePath("kept.txt");
        QVERIFY(writeEventFile(path, sampleTable()).ok());
        const QByteArray before = bytesOf(path);
        EventTable t = sampleTable();
        t[9][4] = description;
        FileResult r = writeEventFile(path, t);
        QVERIFY(!r.ok());
        QVERIFY2(r.error.contains(named), qPrintable(r.error));
        QCOMPARE(bytesOf(path), before);
    }

    void yenSignTypedIsStoredAs5C()
    {
        QCOMPARE(*cp932::encode(QStringLiteral("¥")).bytes, QByteArray("\x5C"));
    }

    void unplayablePriceNamesEventAndAsset()
    {
        std::array<QString, kAssets> names = {QStringLiteral("\\$為替"), QStringLiteral("Ａ株"), QStringLiteral("Ｂ株"), QStringLiteral("Ｃ株")};
        EventTable t = sampleTable();
        QVERIFY(unplayablePrice(t, names).isEmpty());
        t[36][1] = QStringLiteral("99999999999"); // event 36 is never a price
        QVERIFY(unplayablePrice(t, names).isEmpty());
        t[12][2] = QStringLiteral("3000000000");
        QString why = unplayablePrice(t, names);
        QVERIFY2(why.contains("12") && why.contains(QStringLiteral("Ｂ株")), qPrintable(why));
    }
};

QTEST_APPLESS_MAIN(TestEventFile)
#include "test_eventfile.moc"
