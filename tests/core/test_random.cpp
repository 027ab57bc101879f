#include "Random.h"
#include <QTest>
#include <random>

Q_DECLARE_METATYPE(Random::Vectors)

namespace {
double rndOf(std::mt19937_64 &g) { return double(g() >> 11) * (1.0 / 9007199254740992.0); }

// What a search must come to, drawn one by one from the reference.
qint64 drawsUntilBelowOneByOne(std::mt19937_64 &reference, quint64 bound, qint64 most)
{
    qint64 n = 1;
    while ((reference() >> 11) >= bound && n < most)
        ++n;
    return n;
}

// Every way of refilling and searching: AVX-512, AVX2 and SSE2 where the
// processor has them (else the best it has, once more), and the plain code.
void addWays()
{
    QTest::addColumn<Random::Vectors>("vectors");
    QTest::newRow("AVX-512") << Random::Vectors::Avx512;
    QTest::newRow("AVX2") << Random::Vectors::Avx2;
    QTest::newRow("plain") << Random::Vectors::None;
}

// Sets the way for one test and puts it back.
struct Way {
    explicit Way(Random::Vectors vectors) { Random::useVectors(vectors); }
    ~Way() { Random::useVectors(Random::Vectors::Avx512); }
};

const quint64 kEdgeSeeds[] = {0, 1, 5489, 20261220, ~quint64(0), 0x8000000000000000ULL};
} // namespace

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    // The game's draws, and every replay and simulation seeded by number,
    // stand on this sequence; all 64 bits, several refills deep, from edge seeds.
    void drawsTheSequenceOfMt19937_64_data() { addWays(); }
    void drawsTheSequenceOfMt19937_64()
    {
        QFETCH(Random::Vectors, vectors);
        const Way way(vectors);
        for (quint64 seed : kEdgeSeeds) {
            std::mt19937_64 reference(seed);
            Random r(seed);
            for (int k = 0; k < 312 * 7 + 5; ++k) {
                const quint64 want = reference();
                const quint64 got = k % 3 == 0 ? r.next() : k % 3 == 1 ? r.bits53() << 11 : quint64(r() * 9007199254740992.0) << 11;
                if (got != (k % 3 == 0 ? want : want >> 11 << 11))
                    QFAIL(qPrintable(QStringLiteral("seed %1, draw %2: %3, not %4").arg(seed).arg(k).arg(got).arg(want)));
            }
        }
    }

    // Seeds made eight at a time, a run's game after game, give each seed
    // its own sequence, the seed wrapping past the largest.
    void seedsMadeTogetherDrawAsSeededAlone_data() { addWays(); }
    void seedsMadeTogetherDrawAsSeededAlone()
    {
        QFETCH(Random::Vectors, vectors);
        const Way way(vectors);
        for (quint64 first : {quint64(1), quint64(5485), ~quint64(0) - 3}) {
            for (int count : {SeededStates::kAtOnce, 3}) {
                SeededStates states;
                states.make(first, count);
                QCOMPARE(states.count(), count);
                for (int k = 0; k < count; ++k) {
                    Random r(12345);
                    r.next();
                    r.seed(states, k);
                    std::mt19937_64 reference(first + quint64(k));
                    for (int n = 0; n < 312 * 2 + 1; ++n)
                        if (r.next() != reference())
                            QFAIL(qPrintable(QStringLiteral("seed %1, draw %2").arg(first + quint64(k)).arg(n)));
                }
            }
        }
    }

    // A computer player's run draws until a draw below its bound, at most
    // as many as the run may take: the same draws one at a time would stop
    // on the same one, and the draw after it is the sequence's next. Bounds
    // that stop at once, within a block and blocks later; limits that stop
    // a run before, at, and after the block's end.
    void aSearchForABelowDrawMakesTheDrawsOneByOne_data()
    {
        QTest::addColumn<Random::Vectors>("vectors");
        QTest::addColumn<quint64>("bound");
        QTest::addColumn<qint64>("most");
        const quint64 all = quint64(1) << 53;
        const qint64 never = std::numeric_limits<qint64>::max();
        for (Random::Vectors vectors : {Random::Vectors::Avx512, Random::Vectors::Avx2, Random::Vectors::None})
            for (const auto &[bound, name] : QList<QPair<quint64, const char *>>{
                     {all, "every draw"}, {all / 10 * 3, "3 in 10"}, {all / 35 * 2, "2 in 35"}, {all / 2000, "1 in 2000"}, {1, "only 0"}})
                for (qint64 most : {qint64(1), qint64(7), qint64(311), qint64(313), qint64(5000), never})
                    if (bound != 1 || most != never)
                        QTest::addRow("%s, %s, at most %lld", vectors == Random::Vectors::Avx512 ? "AVX-512" : vectors == Random::Vectors::Avx2 ? "AVX2" : "plain",
                                      name, most)
                            << vectors << bound << most;
    }
    void aSearchForABelowDrawMakesTheDrawsOneByOne()
    {
        QFETCH(Random::Vectors, vectors);
        QFETCH(quint64, bound);
        QFETCH(qint64, most);
        const Way way(vectors);
        for (quint64 seed : kEdgeSeeds) {
            std::mt19937_64 reference(seed);
            Random r(seed);
            // Searches from every place in a block: a few ordinary draws between.
            for (int search = 0; search < 60; ++search) {
                for (int n = 0; n < search % 5; ++n)
                    QCOMPARE(r.next(), quint64(reference()));
                const qint64 want = drawsUntilBelowOneByOne(reference, bound, most);
                const qint64 got = r.drawsUntilBelow(bound, most);
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("seed %1, search %2: %3 draws, not %4").arg(seed).arg(search).arg(got).arg(want)));
            }
            QCOMPARE(r.next(), quint64(reference()));
        }
    }

    // The searches of a month's trading: each player's runs against its own
    // bound, one after another, a run stopped early by the rules now and
    // then. And draws that agree with a bound in all but their last bits:
    // a search looks at all 64 before it stops on one.
    void searchesAgainstChangingBoundsMakeTheDrawsOneByOne_data() { addWays(); }
    void searchesAgainstChangingBoundsMakeTheDrawsOneByOne()
    {
        QFETCH(Random::Vectors, vectors);
        const Way way(vectors);
        const quint64 all = quint64(1) << 53;
        const qint64 never = std::numeric_limits<qint64>::max();
        const quint64 bounds[] = {all / 10 * 3, all / 35 * 2, all / 22 * 2, all / 500, all};
        const qint64 mosts[] = {1, 2, 3, 9, 63, 64, 65, 300, never};
        std::mt19937_64 pick(4242);
        for (quint64 seed : kEdgeSeeds) {
            std::mt19937_64 reference(seed);
            Random r(seed);
            for (int search = 0; search < 3000; ++search) {
                const quint64 bound = bounds[pick() % std::size(bounds)];
                const qint64 most = mosts[pick() % std::size(mosts)];
                const qint64 want = drawsUntilBelowOneByOne(reference, bound, most);
                const qint64 got = r.drawsUntilBelow(bound, most);
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("seed %1, search %2: %3 draws, not %4").arg(seed).arg(search).arg(got).arg(want)));
                if (search % 7 == 0)
                    QCOMPARE(r.next(), quint64(reference()));
                // Sometimes most of a block drawn one by one, into the next.
                for (int n = search % 101 == 0 ? 250 + int(pick() % 150) : 0; n > 0; --n)
                    QCOMPARE(r.next(), quint64(reference()));
            }
        }
        // Each draw's own top 53 bits as the bound: that draw is not below it.
        std::mt19937_64 sequence(77);
        std::vector<quint64> draws(1200);
        for (quint64 &d : draws)
            d = sequence();
        for (int at = 0; at < 1000; ++at) {
            const int from = at - at % 23;
            const quint64 bound = draws[size_t(at)] >> 11;
            Random r(77);
            for (int n = 0; n < from; ++n)
                r.next();
            qint64 want = 1;
            while (size_t(from) + size_t(want) - 1 < draws.size() && (draws[size_t(from) + size_t(want) - 1] >> 11) >= bound && want < 150)
                ++want;
            QCOMPARE(r.drawsUntilBelow(bound, 150), want);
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
