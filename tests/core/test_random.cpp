#include "Random.h"
#include <QTest>
#include <random>

namespace {
double rndOf(std::mt19937_64 &g) { return double(g() >> 11) * (1.0 / 9007199254740992.0); }
} // namespace

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    // The game's draws, and every replay and simulation seeded by number,
    // stand on this sequence; several refills deep, from edge seeds.
    void drawsTheSequenceOfMt19937_64_data()
    {
        QTest::addColumn<quint64>("seed");
        for (quint64 s : {quint64(0), quint64(1), quint64(5489), quint64(20261220), ~quint64(0), quint64(0x8000000000000000ULL)})
            QTest::newRow(qPrintable(QString::number(s))) << s;
    }
    void drawsTheSequenceOfMt19937_64()
    {
        QFETCH(quint64, seed);
        std::mt19937_64 reference(seed);
        Random r(seed);
        for (int k = 0; k < 312 * 7 + 5; ++k) {
            const double want = rndOf(reference);
            const double got = r();
            if (got != want)
                QFAIL(qPrintable(QStringLiteral("draw %1: %2, not %3").arg(k).arg(got, 0, 'g', 17).arg(want, 0, 'g', 17)));
            QVERIFY(got >= 0.0 && got < 1.0);
        }
    }

    void aReseedStartsOverAndACopyGoesOnAlone()
    {
        Random r(99);
        for (int k = 0; k < 500; ++k)
            r();
        Random copy = r;
        std::mt19937_64 reference(99);
        reference.discard(500);
        for (int k = 0; k < 400; ++k)
            QCOMPARE(copy(), rndOf(reference));

        r.seed(7);
        std::mt19937_64 seven(7);
        for (int k = 0; k < 400; ++k)
            QCOMPARE(r(), rndOf(seven));

        // A pinned seed is what the title's reseed gives.
        Random pinned(1);
        pinned.pin(31);
        pinned();
        pinned.reseedFromClock();
        QCOMPARE(pinned(), Random(31)());
    }
};

QTEST_APPLESS_MAIN(TestRandom)
#include "test_random.moc"
