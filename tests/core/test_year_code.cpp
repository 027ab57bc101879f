#include "EventFile.h"
#include "Files.h"
#include "PlayedGame.h"
#include "YearCode.h"
#include "YearKeeper.h"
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

// The code's characters, without the hyphens.
QString bare(const QString &text) { return QString(text).remove(u'-'); }

// A spread of codes: the edges of each part and random ones between.
QList<YearCode> someCodes(int version = kRulesVersion)
{
    QList<YearCode> codes{{0, kFewestUnits, 0, version}, {kLastSeed, kMostUnits, kLastHash, version}, {1, 37, 633956, version}};
    std::mt19937_64 pick(3);
    for (int k = 0; k < 60; ++k)
        codes.append({pick() % kCodeSeeds, kFewestUnits + int(pick() % 91), std::uint32_t(pick() % (kLastHash + 1)), version});
    return codes;
}

// A whole year of a code on a table, the human trading as the tests' years do.
std::array<qint64, kPlayers> totalsOf(const YearCode &code, const EventTable &table)
{
    Year y;
    y.startUp();
    y.setTable(table);
    y.replay(code, QStringLiteral("名無し様"), {}, 0, 0);
    playOn(y, kWalks, sampleHumanTrades());
    return y.settle()->total;
}

} // namespace

class TestYearCode : public QObject {
    Q_OBJECT
private slots:
    // A code of the form before versions typed with two of its characters
    // swapped is never told as made on another table: every swap of a table
    // of such codes is mistyped (its check fails, or it is a slip of a code
    // that fits) or reads as a year of the same table, which Luhn's check
    // cannot tell from the one meant. A code of this program's typed with a
    // character missing reads as one of the form before, and is told as
    // mistyped too. A code of the form before made on another table is still
    // told so.
    void slipsOfCodesAreToldAsMistypedNotAsAnotherTable()
    {
        const EventTable sample = sampleTable();
        const QString path = QStringLiteral("sample.txt");
        const CodeReading known = readCode(QStringLiteral("1F7K-B800-0000-44JZ")); // seed 4242, 55 units, on the sample
        QCOMPARE(known.status, CodeReading::Ok);
        QCOMPARE(known.code.version, 0);
        QVERIFY(codeFitsTable(known.code, sample));
        QList<YearCode> olds;
        std::mt19937_64 pick(11);
        for (int k = 0; k < 12; ++k)
            olds.append({pick() % kCodeSeeds, kFewestUnits + int(pick() % (kMostUnits - kFewestUnits + 1)), known.code.tableHash, 0});
        olds.append({0, kFewestUnits, known.code.tableHash, 0});
        olds.append({kLastSeed, kMostUnits, known.code.tableHash, 0});
        int swaps = 0, sameTable = 0;
        for (const YearCode &old : olds) {
            const QString text = bare(codeText(old));
            QCOMPARE(text.size(), 16);
            for (int i = 0; i < text.size(); ++i)
                for (int j = i + 1; j < text.size(); ++j) {
                    if (text[i] == text[j])
                        continue;
                    QString swapped = text;
                    std::swap(swapped[i], swapped[j]);
                    ++swaps;
                    const CodeReading r = readCode(swapped);
                    if (r.status == CodeReading::Mistyped)
                        continue;
                    QCOMPARE(r.status, CodeReading::Ok);
                    bool mistyped = false;
                    const QString told = codeTableMismatch(r.code, sample, path, &mistyped);
                    if (told.isEmpty())
                        ++sameTable;
                    else
                        QVERIFY2(mistyped && told.contains(QStringLiteral("打ちまちがえられているようです")), qPrintable(swapped + u' ' + told));
                }
        }
        // Most swaps that pass the check move the seed: the year is another of the same table.
        QVERIFY(swaps > 1000 && sameTable < swaps);

        QList<YearCode> news = someCodes();
        for (YearCode &c : news)
            c.tableHash = tableHash(sample);
        int readAsOld = 0;
        for (const YearCode &code : news) {
            const QString text = bare(codeText(code));
            for (int k = 0; k < text.size(); ++k) {
                const QString dropped = QString(text).remove(k, 1);
                const CodeReading r = readCode(dropped);
                if (r.status == CodeReading::Mistyped)
                    continue;
                ++readAsOld;
                bool mistyped = false;
                const QString told = codeTableMismatch(r.code, sample, path, &mistyped);
                QVERIFY2(mistyped && !told.isEmpty(), qPrintable(dropped + u' ' + told));
            }
        }
        QVERIFY(readAsOld > 0);

        YearCode elsewhere = known.code;
        elsewhere.tableHash ^= 0x5A5A5;
        bool mistyped = true;
        const QString told = codeTableMismatch(elsewhere, sample, path, &mistyped);
        QVERIFY2(!mistyped && told.contains(QStringLiteral("作られたものではありません")), qPrintable(told));
    }

    void aCodeReadsBackAsItsYear_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("units");
        QTest::addColumn<quint32>("hash");
        QTest::addColumn<int>("version");
        for (int version : {kRulesVersion, 0})
            for (quint64 seed : {quint64(0), quint64(1), quint64(kLastSeed), quint64(0x123456789ABC)})
                for (int units : {kFewestUnits, 37, kMostUnits})
                    for (quint32 hash : {0u, kLastHash, 0x5A5A5u})
                        QTest::addRow("version %d, seed %llu, %d units, hash %u", version, seed, units, hash)
                            << seed << units << hash << version;
    }
    void aCodeReadsBackAsItsYear()
    {
        QFETCH(quint64, seed);
        QFETCH(int, units);
        QFETCH(quint32, hash);
        QFETCH(int, version);
        const YearCode code{seed, units, hash, version};
        const QString text = codeText(code);
        // Four groups: 5, 4, 4 and 4 characters; 4, 4, 4 and 4 without a version.
        const int first = version == 0 ? 4 : 5;
        QCOMPARE(text.size(), first + 15);
        for (int k = 0; k < text.size(); ++k) {
            const bool hyphen = k >= first && (k - first) % 5 == 0;
            QVERIFY2(hyphen ? text[k] == u'-' : kAlphabet.contains(text[k]), qPrintable(text));
        }
        if (version > 0)
            QCOMPARE(text[0], kAlphabet[version]);
        const CodeReading back = readCode(text);
        QCOMPARE(back.status, CodeReading::Ok);
        QVERIFY(back.error.isEmpty());
        QCOMPARE(back.code, code);
    }

    // A code handed around stays the year it was: the table's hash and the
    // code's letters as this version makes them, and the codes made before
    // codes carried a version as they were made then.
    void codesKeepTheirLetters()
    {
        QCOMPARE(tableHash(sampleTable()), 970396u);
        QCOMPARE(codeText({1, 37, 633956}), QStringLiteral("1KB34-6R00-0000-0015"));
        QCOMPARE(codeText({0, kFewestUnits, 0}), QStringLiteral("10000-0000-0000-000V"));
        QCOMPARE(codeText({kLastSeed, kMostUnits, kLastHash}), QStringLiteral("1ZZZZ-PQZZ-ZZZZ-ZZZ8"));
        QCOMPARE(codeText({1, 37, 633956, 0}), QStringLiteral("KB34-6R00-0000-001Y"));
        QCOMPARE(codeText({0, kFewestUnits, 0, 0}), QStringLiteral("0000-0000-0000-0000"));
        QCOMPARE(codeText({kLastSeed, kMostUnits, kLastHash, 0}), QStringLiteral("ZZZZ-PQZZ-ZZZZ-ZZZ9"));
    }

    // As a person types it, or reads it off a screen; a code without a
    // version as well as one with.
    void aCodeIsReadAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("version");
        QTest::newRow("as shown") << QStringLiteral("1KB34-6R00-0000-0015") << kRulesVersion;
        QTest::newRow("lower case") << QStringLiteral("1kb34-6r00-0000-0015") << kRulesVersion;
        QTest::newRow("no hyphens") << QStringLiteral("1KB346R0000000015") << kRulesVersion;
        QTest::newRow("blanks and hyphens anywhere") << QStringLiteral("  1K B34--6R 00 0000\t-00-15 ") << kRulesVersion;
        QTest::newRow("O for 0") << QStringLiteral("1KB34-6ROO-OOOO-OO15") << kRulesVersion;
        QTest::newRow("o for 0") << QStringLiteral("1kb34-6roo-oooo-oo15") << kRulesVersion;
        QTest::newRow("I for 1") << QStringLiteral("IKB34-6R00-0000-00I5") << kRulesVersion;
        QTest::newRow("l and L for 1") << QStringLiteral("lKB34-6R00-0000-00L5") << kRulesVersion;
        QTest::newRow("without a version, as shown") << QStringLiteral("KB34-6R00-0000-001Y") << 0;
        QTest::newRow("without a version, as typed") << QStringLiteral(" kb34 6roo-oooo-ooly") << 0;
    }
    void aCodeIsReadAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, version);
        const CodeReading r = readCode(typed);
        QCOMPARE(r.status, CodeReading::Ok);
        QCOMPARE(r.code, (YearCode{1, 37, 633956, version}));
    }

    void whatIsNoCodeIsMistyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        const QString check = QStringLiteral("コードのどこかが打ちまちがえられています（確かめの文字が合いません）。");
        QTest::newRow("empty") << QString() << QStringLiteral("コードは17文字です（入力は0文字）。");
        QTest::newRow("two characters short") << QStringLiteral("1KB34-6R00-0000-00") << QStringLiteral("コードは17文字です（入力は15文字）。");
        QTest::newRow("a character more") << QStringLiteral("1KB34-6R00-0000-0015X") << QStringLiteral("コードは17文字です（入力は18文字）。");
        QTest::newRow("U is not in the alphabet") << QStringLiteral("1KB34-6R00-0000-00UX") << QStringLiteral("コードに使えない文字「U」があります。");
        QTest::newRow("a sign") << QStringLiteral("1KB34_6R00-0000-001X") << QStringLiteral("コードに使えない文字「_」があります。");
        QTest::newRow("the check character") << QStringLiteral("1KB34-6R00-0000-001Y") << check;
        QTest::newRow("the check character of a code without a version") << QStringLiteral("KB34-6R00-0000-001Z") << check;
        // However like one of the alphabet a character looks, outside ASCII it is none.
        QTest::newRow("dotless i") << QStringLiteral("1KB34-6R00-0000-00\u0131X") << QStringLiteral("コードに使えない文字「\u0131」があります。");
        QTest::newRow("long s") << QStringLiteral("1KB34-6R00-0000-00\u017fX") << QStringLiteral("コードに使えない文字「\u017f」があります。");
        QTest::newRow("Kelvin sign") << QStringLiteral("1\u212aB34-6R00-0000-001X") << QStringLiteral("コードに使えない文字「\u212a」があります。");
        QTest::newRow("Cyrillic O") << QStringLiteral("1KB34-6R\u041e0-0000-001X") << QStringLiteral("コードに使えない文字「\u041e」があります。");
        QTest::newRow("a full-width digit") << QStringLiteral("1KB34-6R00-0000-００1X") << QStringLiteral("コードに使えない文字「０」があります。");
        QTest::newRow("a full-width letter") << QStringLiteral("1ＫB34-6R00-0000-001X") << QStringLiteral("コードに使えない文字「Ｋ」があります。");
        QTest::newRow("a full-width hyphen") << QStringLiteral("1KB34－6R00-0000-001X") << QStringLiteral("コードに使えない文字「－」があります。");
    }
    void whatIsNoCodeIsMistyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        const CodeReading r = readCode(typed);
        QCOMPARE(r.status, CodeReading::Mistyped);
        QCOMPARE(r.error, error);
    }

    // The check character catches every single wrong character, every swap
    // of two neighbours and every swap of two characters one apart.
    void everyWrongCharacterAndSwapIsMistyped()
    {
        int wrongs = 0;
        for (const YearCode &code : someCodes()) {
            const QString text = bare(codeText(code));
            QStringList wrong;
            for (int k = 0; k < text.size(); ++k)
                for (QChar c : kAlphabet)
                    if (c != text[k])
                        wrong << QString(text).replace(k, 1, c);
            for (int apart : {1, 2})
                for (int k = 0; k + apart < text.size(); ++k)
                    if (text[k] != text[k + apart]) {
                        QString swapped = text;
                        std::swap(swapped[k], swapped[k + apart]);
                        wrong << swapped;
                    }
            for (const QString &w : wrong)
                QVERIFY2(readCode(w).status == CodeReading::Mistyped, qPrintable(w + QStringLiteral(" from ") + text));
            wrongs += int(wrong.size());
        }
        QVERIFY(wrongs > someCodes().size() * 17 * 31);
    }

    // The codes without a version keep Luhn's check: every single wrong
    // character is caught.
    void everyWrongCharacterOfACodeWithoutAVersionIsMistyped()
    {
        for (const YearCode &code : someCodes(0)) {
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
    void swappedNeighboursWithoutAVersionAreMistypedButForZeroAndZ()
    {
        int swaps = 0;
        int missed = 0;
        for (const YearCode &code : someCodes(0)) {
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

    // Version 0 is a code without a version: written in full it is no code,
    // whatever its check character.
    void versionZeroInFullIsMistyped()
    {
        for (QChar check : kAlphabet)
            QCOMPARE(readCode(QStringLiteral("0KB34-6R00-0000-001") + check).status, CodeReading::Mistyped);
    }

    // A code of rules this program does not play is refused, and says which.
    void aCodeOfOtherRulesIsRefused_data()
    {
        QTest::addColumn<int>("version");
        for (int version : {kRulesVersion + 1, 31})
            QTest::addRow("version %d", version) << version;
    }
    void aCodeOfOtherRulesIsRefused()
    {
        QFETCH(int, version);
        const CodeReading r = readCode(codeText({123456789, 42, 4321, version}));
        QCOMPARE(r.status, CodeReading::OtherRules);
        QCOMPARE(r.code.version, version);
        QCOMPARE(r.error, QStringLiteral("このコードは別の版の規則（版%1）のものです。このプログラムの規則は版%2なので、同じ一年になりません。")
                              .arg(version)
                              .arg(kRulesVersion));
    }

    // The lab's years past 2^48 have no code; nor have units off the slider,
    // nor versions a character cannot hold.
    void aYearOutsideTheCodesHasNone_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("version");
        QTest::newRow("2^48") << quint64(kCodeSeeds) << 37 << kRulesVersion;
        QTest::newRow("the largest seed") << ~quint64(0) << 37 << kRulesVersion;
        QTest::newRow("units under the slider") << quint64(1) << kFewestUnits - 1 << kRulesVersion;
        QTest::newRow("units over the slider") << quint64(1) << kMostUnits + 1 << kRulesVersion;
        QTest::newRow("units over the slider, without a version") << quint64(1) << kMostUnits + 1 << 0;
        QTest::newRow("version 32") << quint64(1) << 37 << 32;
        QTest::newRow("version -1") << quint64(1) << 37 << -1;
    }
    void aYearOutsideTheCodesHasNone()
    {
        QFETCH(quint64, seed);
        QFETCH(int, units);
        QFETCH(int, version);
        QVERIFY(codeText({seed, units, 0, version}).isEmpty());
        char text[kCodeTextLength] = "untouched";
        QCOMPARE(writeCodeText({seed, units, 0, version}, text), 0);
        QCOMPARE(QByteArray(text), QByteArray("untouched"));
    }

    // Seven bits hold units the slider has not: a code that checks but
    // holds them is refused too, and says so.
    void unitsOffTheSliderAreMistyped_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("with a version") << kRulesVersion;
        QTest::newRow("without") << 0;
    }
    void unitsOffTheSliderAreMistyped()
    {
        QFETCH(int, version);
        // The fifth character of the year holds the units' upper five bits: Z makes them 10 + 124 at least.
        QString text = bare(codeText({5, kMostUnits, 9, version}));
        const int year = version == 0 ? 0 : 1;
        text[year + 4] = u'Z';
        int offTheSlider = 0;
        for (QChar check : kAlphabet) {
            text[text.size() - 1] = check;
            const CodeReading r = readCode(text);
            QCOMPARE(r.status, CodeReading::Mistyped);
            offTheSlider += r.error == QStringLiteral("コードのどこかが打ちまちがえられています（開始資金が範囲の外です）。");
        }
        QCOMPARE(offTheSlider, 1);
    }

    // The hash covers what decides a year: the opening prices and the
    // squares' prices, as the game reads them.
    void aTableHashChangesWithAnyPriceAndNothingElse()
    {
        const EventTable sample = sampleTable();
        const std::uint32_t hash = tableHash(sample);
        QVERIFY(hash <= kLastHash);
        for (int i = 0; i < kEvents; ++i)
            for (int c = 0; c < kEventColumns; ++c) {
                EventTable t = sample;
                t[i][c] += u'1';
                // Event 36 only tells what lies after square 35.
                const bool decides = c < kAssets && i <= kSquares;
                QVERIFY2((tableHash(t) != hash) == decides, qPrintable(QStringLiteral("event %1, column %2").arg(i).arg(c)));
            }
        // Two prices swapped.
        EventTable t = sample;
        std::swap(t[3][2], t[3][3]);
        QVERIFY(tableHash(t) != hash);
        // A price moved to another square.
        t = sample;
        std::swap(t[1][0], t[2][0]);
        QVERIFY(tableHash(t) != hash);
        // A number, not its text: "150" and "150.0" play the same year.
        t = sample;
        t[0][0] += QStringLiteral(".0");
        t[3][2] = QStringLiteral(" 2900 ");
        QCOMPARE(tableHash(t), hash);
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

    // A table and its translation are one year: the sample's prices under
    // the English sample's descriptions take the sample's codes and play
    // them to the same totals. (The English sample itself has prices of
    // its own, so it is another table.)
    void aTableAndItsTranslationShareTheirCodes()
    {
        const EventTable sample = sampleTable();
        const EventTable english = readTable(QStringLiteral(FIXTURES "/../../data/sample_en.txt"));
        EventTable translated = sample;
        for (int i = 0; i < kEvents; ++i)
            translated[i][kDescriptionColumn] = english[i][kDescriptionColumn];
        QVERIFY(translated != sample);
        QCOMPARE(tableHash(translated), tableHash(sample));
        QVERIFY(tableHash(english) != tableHash(sample));
        for (const YearCode &code : {YearCode{42, 64, tableHash(sample)}, YearCode{123456789, 30, tableHash(sample)}}) {
            QVERIFY(codeFitsTable(code, translated));
            QVERIFY(!codeFitsTable(code, english));
            QCOMPARE(totalsOf(code, translated), totalsOf(code, sample));
        }
    }

    // A code made before codes carried a version fits the table it was made
    // on, reckoned as it was then (descriptions and all), and no other.
    void aCodeWithoutAVersionFitsItsOwnTable()
    {
        // Made on the sample by the program before versions: seed 123456789, 30 units.
        const CodeReading r = readCode(QStringLiteral("1F7K-5000-03NQ-K8N5"));
        QCOMPARE(r.status, CodeReading::Ok);
        QCOMPARE(r.code, (YearCode{123456789, 30, 48371, 0}));
        const EventTable sample = sampleTable();
        QVERIFY(codeFitsTable(r.code, sample));
        EventTable described = sample;
        described[4][kDescriptionColumn] += u'!';
        QVERIFY(!codeFitsTable(r.code, described));
        QVERIFY(!codeFitsTable(r.code, readTable(QStringLiteral(FIXTURES "/../../data/sample_en.txt"))));
        // It plays the year its seed and units make, as a code of this version would.
        QCOMPARE(totalsOf(r.code, sample), totalsOf(YearCode{123456789, 30, tableHash(sample)}, sample));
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
