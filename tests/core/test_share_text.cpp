#include "GameState.h"
#include "Settlement.h"
#include "ShareText.h"
#include "Tables.h"
#include "Text.h"
#include "Year.h"
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

namespace {

const QString kSample = QStringLiteral(FIXTURES "/../../data/sample.txt");

// A year played with the policy, and what a share text of it says.
struct SharedYear {
    Year year{Year::Record::Keep};
    ShareFacts facts;
};

void playShared(SharedYear &s, const EventTable &table, std::uint64_t seed, int units, const HumanPolicy &policy)
{
    s.year.setTable(table);
    s.year.seed(seed);
    s.year.newGame(QStringLiteral("名無し様"), units);
    s.year.playToEnd(policy);
    s.facts.code = s.year.code();
    const YearField field = playField(table, s.facts.code, 2);
    s.facts.score = scoreOnField(yearTotals(s.year.state()).total[0], field.totals());
}

// The text less its code and its score's figures: what else it tells.
QString restOf(const QString &text, const ShareFacts &f)
{
    QString rest = text;
    rest.remove(codeText(f.code));
    if (f.score.againstMedianShare)
        rest.remove(percentText(*f.score.againstMedianShare));
    rest.remove(beatenText(f.score));
    rest.remove(QString::number(f.score.field));
    return rest;
}

} // namespace

class TestShareText : public QObject {
    Q_OBJECT
    QTranslator english_;

private slots:
    void initTestCase() { QVERIFY(english_.load(QStringLiteral(ENGLISH_QM))); }

    // Whatever the year held (prices, squares, trades), the text holds only
    // its code, its score and its marks: no other figure and no asset's
    // name; it fits a short post in both languages, and pasted back
    // (whole, or amid other words) it is that year's code.
    void aShareTextSpoilsNothingAndFindsItsYear_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("policy");
        QTest::addColumn<int>("asset");
        QTest::addColumn<bool>("english");
        for (bool english : {false, true}) {
            const char *lang = english ? "en" : "ja";
            QTest::addRow("%s: never trading, seed 1", lang) << quint64(1) << 37 << int(HumanPolicy::Yen) << 0 << english;
            QTest::addRow("%s: holding C, 100 units", lang) << quint64(20261220) << 100 << int(HumanPolicy::Hold) << 3 << english;
            QTest::addRow("%s: playing on, 10 units", lang) << quint64(kCodeSeeds - 1) << 10 << int(HumanPolicy::PlayOn) << 0 << english;
        }
    }
    void aShareTextSpoilsNothingAndFindsItsYear()
    {
        QFETCH(quint64, seed);
        QFETCH(int, units);
        QFETCH(int, policy);
        QFETCH(int, asset);
        QFETCH(bool, english);
        if (english)
            QCoreApplication::installTranslator(&english_);
        const EventTable table = readTable(kSample);
        SharedYear s;
        playShared(s, table, seed, units, HumanPolicy{HumanPolicy::Kind(policy), asset});
        // The longest marks and every note: the text at its longest.
        s.facts.marks.fill(ReviewMark::Blunder);
        s.facts.marks[3] = ReviewMark::None;
        s.facts.coached = true;
        s.facts.resumed = true;
        const QString text = shareText(s.facts);
        QCoreApplication::removeTranslator(&english_);

        QVERIFY2(text.size() <= kShareTextMost, qPrintable(text));
        QVERIFY2(text.contains(codeText(s.facts.code)), qPrintable(text));
        QCOMPARE(text.count(QStringLiteral("??")), kWalks - 1);
        QVERIFY2(text.contains(english ? QStringLiteral("coached") : QStringLiteral("助言あり")), qPrintable(text));
        QVERIFY2(text.contains(english ? QStringLiteral("resumed") : QStringLiteral("再開あり")), qPrintable(text));
        const QString rest = restOf(text, s.facts);
        QVERIFY2(!rest.contains(QRegularExpression(QStringLiteral("[0-9０-９]"))), qPrintable(rest));
        for (const QString &name : assetNames())
            QVERIFY2(!text.contains(name), qPrintable(text));
        // The year did trade and move: the test is not empty-handed.
        const GameState &g = s.year.state();
        if (policy != int(HumanPolicy::Yen))
            QVERIFY(!s.year.tradesMade().empty());
        QVERIFY(g.price[1][kMonths - 1] > 0);

        for (const QString &pasted : {text, QStringLiteral("見て！ ") + text + QStringLiteral(" #zelmora"), text.toLower(),
                                      QString(text).replace(u'\n', u' ')}) {
            const std::optional<CodeReading> found = codeInText(pasted);
            QVERIFY2(found && found->status == CodeReading::Ok, qPrintable(pasted));
            QCOMPARE(found->code, s.facts.code);
        }
    }

    // Only a run of a code's whole shape is a code: the first that reads
    // counts, a code typed loosely reads as typed, a mistyped one is told.
    void aCodeIsFoundInAText_data()
    {
        const QString a = codeText(YearCode{123456789, 30, 0xABCDE});
        const QString b = codeText(YearCode{42, 64, 0x12345});
        QString wrong = a;
        wrong[3] = wrong[3] == u'7' ? u'8' : u'7';
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found"); // empty: none; "mistyped": a shape that does not read
        QTest::newRow("the code alone") << a << a;
        QTest::newRow("typed loosely") << a.toLower().remove(u'-') << a;
        QTest::newRow("the first of two") << QStringLiteral("%1 then %2").arg(a, b) << a;
        QTest::newRow("a wrong one before a good one") << QStringLiteral("%1 %2").arg(wrong, b) << b;
        QTest::newRow("only a wrong one") << QStringLiteral("year %1!").arg(wrong) << QStringLiteral("mistyped");
        QTest::newRow("part of a longer run") << QStringLiteral("X") + a << QString();
        QTest::newRow("no code") << QStringLiteral("顔ぶれ11人のうち7人に勝ち") << QString();
        QTest::newRow("nothing") << QString() << QString();
    }
    void aCodeIsFoundInAText()
    {
        QFETCH(QString, text);
        QFETCH(QString, found);
        const std::optional<CodeReading> r = codeInText(text);
        if (found.isEmpty()) {
            QVERIFY(!r);
        } else if (found == QLatin1String("mistyped")) {
            QVERIFY(r);
            QCOMPARE(r->status, CodeReading::Mistyped);
        } else {
            QVERIFY(r);
            QCOMPARE(r->status, CodeReading::Ok);
            QCOMPARE(codeText(r->code), found);
        }
    }
};

QTEST_GUILESS_MAIN(TestShareText)
#include "test_share_text.moc"
