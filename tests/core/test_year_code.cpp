#include "EventFile.h"
#include "Files.h"
#include "YearCode.h"
#include "Tables.h"
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <random>

namespace {

const QString kAlphabet = QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ");
constexpr std::uint64_t kLastSeed = kCodeSeeds - 1;
constexpr std::uint32_t kLastHash = (1u << 20) - 1;

EventTable sampleTable()
{
    return readTable(QStringLiteral(FIXTURES "/../../data/sample.txt"));
}

// The code's sixteen characters, without the hyphens.
QString bare(const QString &text) { return QString(text).remove(u'-'); }

// A spread of codes: the edges of each part and random ones between.
QList<YearCode> someCodes()
{
    QList<YearCode> codes{{0, kFewestUnits, 0}, {kLastSeed, kMostUnits, kLastHash}, {1, 37, 633956}};
    std::mt19937_64 pick(3);
    for (int k = 0; k < 60; ++k)
        codes.append({pick() % kCodeSeeds, kFewestUnits + int(pick() % 91), std::uint32_t(pick() % (kLastHash + 1))});
    return codes;
}

} // namespace

class TestYearCode : public QObject {
    Q_OBJECT
private slots:
    void aCodeReadsBackAsItsYear_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("units");
        QTest::addColumn<quint32>("hash");
        for (quint64 seed : {quint64(0), quint64(1), quint64(kLastSeed), quint64(0x123456789ABC)})
            for (int units : {kFewestUnits, 37, kMostUnits})
                for (quint32 hash : {0u, kLastHash, 0x5A5A5u})
                    QTest::addRow("seed %llu, %d units, hash %u", seed, units, hash) << seed << units << hash;
    }
    void aCodeReadsBackAsItsYear()
    {
        QFETCH(quint64, seed);
        QFETCH(int, units);
        QFETCH(quint32, hash);
        const YearCode code{seed, units, hash};
        const QString text = codeText(code);
        QCOMPARE(text.size(), kCodeTextLength);
        for (int k = 0; k < text.size(); ++k)
            QVERIFY2(k % 5 == 4 ? text[k] == u'-' : kAlphabet.contains(text[k]), qPrintable(text));
        const CodeReading back = readCode(text);
        QCOMPARE(back.status, CodeReading::Ok);
        QVERIFY(back.error.isEmpty());
        QCOMPARE(back.code, code);
    }

    // A code handed around stays the year it was: the table's hash and the
    // code's letters as the first version made them.
    void codesKeepTheirLetters()
    {
        QCOMPARE(tableHash(sampleTable()), 48371u);
        QCOMPARE(codeText({1, 37, 633956}), QStringLiteral("KB34-6R00-0000-001Y"));
        QCOMPARE(codeText({0, kFewestUnits, 0}), QStringLiteral("0000-0000-0000-0000"));
        QCOMPARE(codeText({kLastSeed, kMostUnits, kLastHash}), QStringLiteral("ZZZZ-PQZZ-ZZZZ-ZZZ9"));
    }

    // As a person types it, or reads it off a screen.
    void aCodeIsReadAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("as shown") << QStringLiteral("KB34-6R00-0000-001Y");
        QTest::newRow("lower case") << QStringLiteral("kb34-6r00-0000-001y");
        QTest::newRow("no hyphens") << QStringLiteral("KB346R000000001Y");
        QTest::newRow("blanks and hyphens anywhere") << QStringLiteral("  K B34--6R 00 0000\t-00-1Y ");
        QTest::newRow("O for 0") << QStringLiteral("KB34-6ROO-OOOO-OO1Y");
        QTest::newRow("o for 0") << QStringLiteral("kb34-6roo-oooo-oo1y");
        QTest::newRow("I for 1") << QStringLiteral("KB34-6R00-0000-00IY");
        QTest::newRow("l and L for 1") << QStringLiteral("KB34-6R00-0000-00lY");
    }
    void aCodeIsReadAsTyped()
    {
        QFETCH(QString, typed);
        const CodeReading r = readCode(typed);
        QCOMPARE(r.status, CodeReading::Ok);
        QCOMPARE(r.code, (YearCode{1, 37, 633956}));
    }

    void whatIsNoCodeIsMistyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QString() << QStringLiteral("コードは16文字です（入力は0文字）。");
        QTest::newRow("a character short") << QStringLiteral("KB34-6R00-0000-001") << QStringLiteral("コードは16文字です（入力は15文字）。");
        QTest::newRow("a character more") << QStringLiteral("KB34-6R00-0000-001YY") << QStringLiteral("コードは16文字です（入力は17文字）。");
        QTest::newRow("U is not in the alphabet") << QStringLiteral("KB34-6R00-0000-00UY") << QStringLiteral("コードに使えない文字「U」があります。");
        QTest::newRow("a sign") << QStringLiteral("KB34_6R00-0000-001Y") << QStringLiteral("コードに使えない文字「_」があります。");
        QTest::newRow("a full-width digit") << QStringLiteral("KB34-6R00-0000-００1Y") << QStringLiteral("コードに使えない文字「０」があります。");
        QTest::newRow("the check character") << QStringLiteral("KB34-6R00-0000-001Z")
                                             << QStringLiteral("コードのどこかが打ちまちがえられています（確かめの文字が合いません）。");
    }
    void whatIsNoCodeIsMistyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        const CodeReading r = readCode(typed);
        QCOMPARE(r.status, CodeReading::Mistyped);
        QCOMPARE(r.error, error);
    }

    // The check character catches every single wrong character.
    void everyWrongCharacterIsMistyped()
    {
        for (const YearCode &code : someCodes()) {
            const QString text = bare(codeText(code));
            for (int k = 0; k < text.size(); ++k)
                for (QChar c : kAlphabet) {
                    if (c == text[k])
                        continue;
                    QString wrong = text;
                    wrong[k] = c;
                    QVERIFY2(readCode(wrong).status == CodeReading::Mistyped, qPrintable(wrong + QStringLiteral(" from ") + text));
                }
        }
    }

    // Luhn's check over 32 misses one swap of neighbours: 0 and Z, whose
    // doubles differ from them by the same amount (0 and 31 + 1 = 32).
    // Every other swap of two different characters is caught.
    void swappedNeighboursAreMistypedButForZeroAndZ()
    {
        int swaps = 0;
        int missed = 0;
        for (const YearCode &code : someCodes()) {
            const QString text = bare(codeText(code));
            for (int k = 0; k + 1 < text.size(); ++k) {
                if (text[k] == text[k + 1])
                    continue;
                QString swapped = text;
                std::swap(swapped[k], swapped[k + 1]);
                swaps += 1;
                if (readCode(swapped).status == CodeReading::Ok) {
                    missed += 1;
                    const QString pair = swapped.mid(k, 2);
                    QVERIFY2(pair == QLatin1String("0Z") || pair == QLatin1String("Z0"), qPrintable(swapped + QStringLiteral(" from ") + text));
                }
            }
        }
        qInfo("%d of %d swaps of neighbours read as another code", missed, swaps);
        QVERIFY(swaps > 800);
    }

    // The lab's years past 2^48 have no code; nor have units off the slider.
    void aYearOutsideTheCodesHasNone_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("units");
        QTest::newRow("2^48") << quint64(kCodeSeeds) << 37;
        QTest::newRow("the largest seed") << ~quint64(0) << 37;
        QTest::newRow("units under the slider") << quint64(1) << kFewestUnits - 1;
        QTest::newRow("units over the slider") << quint64(1) << kMostUnits + 1;
    }
    void aYearOutsideTheCodesHasNone()
    {
        QFETCH(quint64, seed);
        QFETCH(int, units);
        QVERIFY(codeText({seed, units, 0}).isEmpty());
        char text[kCodeTextLength] = "untouched";
        QVERIFY(!writeCodeText({seed, units, 0}, text));
        QCOMPARE(QByteArray(text), QByteArray("untouched"));
    }

    // Seven bits hold units the slider has not: a code that checks but
    // holds them is refused too, and says so.
    void unitsOffTheSliderAreMistyped()
    {
        // The fifth character holds the units' upper five bits: Z makes them 10 + 124 at least.
        QString text = bare(codeText({5, kMostUnits, 9}));
        text[4] = u'Z';
        int offTheSlider = 0;
        for (QChar check : kAlphabet) {
            text[15] = check;
            const CodeReading r = readCode(text);
            QCOMPARE(r.status, CodeReading::Mistyped);
            offTheSlider += r.error == QStringLiteral("コードのどこかが打ちまちがえられています（開始資金が範囲の外です）。");
        }
        QCOMPARE(offTheSlider, 1);
    }

    void aTableHashChangesWithAnyField()
    {
        const EventTable sample = sampleTable();
        const std::uint32_t hash = tableHash(sample);
        QVERIFY(hash <= kLastHash);
        for (int i = 0; i < kEvents; ++i)
            for (int c = 0; c < kEventColumns; ++c) {
                EventTable t = sample;
                t[i][c] += u'1';
                QVERIFY2(tableHash(t) != hash, qPrintable(QStringLiteral("event %1, column %2").arg(i).arg(c)));
            }
        // A field's text, not its number: "150" and "150.0" are two tables.
        EventTable t = sample;
        t[0][0] = t[0][0] + QStringLiteral(".0");
        QVERIFY(tableHash(t) != hash);
        // Two fields swapped.
        t = sample;
        std::swap(t[3][1], t[3][2]);
        QVERIFY(t[3][1] == t[3][2] || tableHash(t) != hash);
    }

    // Files that hold the same fields, however they are written, are one table.
    void theSameFieldsAreTheSameTable()
    {
        QTemporaryDir dir;
        const EventTable sample = sampleTable();
        const QString quoted = dir.filePath(QStringLiteral("quoted.txt"));
        QVERIFY_FILE(writeEventFile(quoted, sample));
        // The prices unquoted with blanks around them and LF line ends.
        const QString asLatin1 = QString::fromLatin1(bytesOf(quoted))
                                     .replace(QRegularExpression(QStringLiteral("(?m)^\"(-?[0-9]+)\"\r\n")), QStringLiteral(" \\1 \n"));
        const QByteArray loose = asLatin1.toLatin1();
        const QString unquoted = dir.filePath(QStringLiteral("loose.txt"));
        writeBytes(unquoted, loose);
        QVERIFY(loose != bytesOf(quoted));
        EventTable a, b;
        QVERIFY_FILE(readEventFile(quoted, a));
        QVERIFY_FILE(readEventFile(unquoted, b));
        QCOMPARE(a, b);
        QCOMPARE(tableHash(a), tableHash(sample));
        QCOMPARE(tableHash(b), tableHash(sample));
    }

    // Everyone playing a table on a day meets its year: the same for the
    // same day and table, another the next day or on another table.
    void theSeedOfTheDay()
    {
        const QDate first(2026, 1, 1);
        QCOMPARE(seedOfTheDay(first, 633956), seedOfTheDay(QDate(2026, 1, 1), 633956));
        QSet<std::uint64_t> seeds;
        for (int d = 0; d < 366; ++d) {
            const std::uint64_t s = seedOfTheDay(first.addDays(d), 633956);
            QVERIFY(s < kCodeSeeds); // every day's year has a code
            seeds.insert(s);
        }
        QCOMPARE(seeds.size(), 366);
        QSet<std::uint64_t> byTable;
        for (std::uint32_t hash : {0u, 1u, 2u, 633956u, kLastHash})
            byTable.insert(seedOfTheDay(first, hash));
        QCOMPARE(byTable.size(), 5);
    }
};

QTEST_APPLESS_MAIN(TestYearCode)
#include "test_year_code.moc"
