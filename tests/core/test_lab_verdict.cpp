/*
 * Feeds labVerdict hand-made counts and checks the judgement and Japanese text of one verdict
 * point per row, then does the same on years that are really played. Counts describes a run in
 * which nothing is wrong, and a row changes just what its point looks at. The helpers turn those
 * counts into the two things labVerdict reads, the run's statistics and the table's findings. The
 * verdict list is then indexed by VerdictPoint value, so its order is checked before the chosen
 * point is read.
 */
#include "LabVerdict.h"
#include "TableDoctor.h"
#include "Tables.h"
#include "Text.h"
#include <QTest>

namespace {

// The counts a verdict reads, made by hand: by default a run of 10,000
// years in which everything is fine.
struct Counts {
    qint64 games = 10000;
    // Seat 0 is the human, seats 1 to 3 the computer players. The defaults add up to games: 100 +
    // 3 × 3,300 = 10,000.
    std::array<qint64, kPlayers> wins{100, 3300, 3300, 3300};
    // Indexed by asset, in the order the expected texts show: 0 ¥$為替, 1 Ａ株, 2 Ｂ株, 3 Ｃ株. False
    // means the price rose in no year of the run.
    std::array<bool, kAssets> rises{true, true, true, true};
    std::array<bool, kAssets> falls{true, true, true, true};
    // Squares count from 1. Those listed here get a month-end count of 0, the others 1.
    QList<int> squaresNeverEnding;
    int refusing = 0;
    int warning = 0;
    // Left at its default, this is the seat the texts call 取引しない; it must match the policy handed
    // to labVerdict, which names the human by it.
    HumanPolicy policy;
};

// Changes the years and wins alone. The caller keeps games and wins consistent, as nothing here
// checks that they add up.
Counts with(qint64 games, std::array<qint64, kPlayers> wins)
{
    Counts c;
    c.games = games;
    c.wins = wins;
    return c;
}

// Turns each yes or no into a count of one year or none, so the rows test whether something ever
// happened, not how often.
void fill(RunStatistics &s, const Counts &c)
{
    s.games = c.games;
    s.wins = c.wins;
    for (int j = 0; j < kAssets; ++j) {
        s.yearsRising[j] = c.rises[j] ? 1 : 0;
        s.yearsFalling[j] = c.falls[j] ? 1 : 0;
    }
    // Starts at 1 because squares are numbered from 1; element 0 is not written.
    for (int square = 1; square <= kSquares; ++square)
        s.monthEnds[square] = c.squaresNeverEnding.contains(square) ? 0 : 1;
}

// Refusals go in before warnings. The two numbers in each finding are the event and the asset,
// matching its message: 5 and 2 are event 5 and Ｂ株.
QList<TableFinding> findings(const Counts &c)
{
    QList<TableFinding> f;
    for (int k = 0; k < c.refusing; ++k)
        f.append({TableFinding::Refuse, TableFinding::Outside32Bits, 0, 1, QStringLiteral("1e10"), QStringLiteral("イベント0のＡ株の値「1e10」は大きすぎます。")});
    for (int k = 0; k < c.warning; ++k)
        f.append({TableFinding::Warn, TableFinding::NotANumber, 5, 2, QStringLiteral("abc"), QStringLiteral("イベント5のＢ株の値「abc」は数ではありません。")});
    return f;
}

} // namespace

// Lets QTest hold a Counts in a data column. The macro has to stand at global scope, after the
// type is complete, hence its place outside the unnamed namespace.
Q_DECLARE_METATYPE(Counts)

class TestLabVerdict : public QObject {
    Q_OBJECT
private slots:
    // Each point fine and at fault, and at the edges of its thresholds: the
    // fewest years a fault is judged on, and the computer players' band of
    // 3 points with its margin of 3 standard errors (worked by hand for a
    // million years: COP-1's share against the mean of 1/3 is 36.0 %
    // ± 0.14, 36.3 % ± 0.14 or 36.6 % ± 0.14).
    void eachPointIsJudgedOnItsThreshold_data()
    {
        // Every row must stream its values in this column order and with exactly these types,
        // which is why the enum values are cast to int.
        QTest::addColumn<Counts>("counts");
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("judgement");
        QTest::addColumn<QString>("text"); // the whole text, or a start of it ending in …

        // Shares are taken over all years, not over the computers' wins: 3,300 of 10,000 gives
        // 33.0 %, where a third of their 9,900 wins would give 33.3 %.
        QTest::newRow("computers even") << Counts() << int(VerdictPoint::ComputersEven) << int(VerdictPoint::Fine)
                                        << QStringLiteral("コンピュータの3人は互角です（ＣＯＰ－1～3の優勝 33.0%、33.0%、33.0%）。");
        QTest::newRow("computers uneven") << with(10000, {100, 4300, 2800, 2800}) << int(VerdictPoint::ComputersEven) << int(VerdictPoint::Fault)
                                          << QStringLiteral("コンピュータの3人は互角ではありません（ＣＯＰ－1～3の優勝 43.0%、28.0%、28.0%、平均との差が3ポイントを超えます）。");
        // 36.0 is 2.67 points above the mean of 33.33; with the margin of 0.14 that is 2.81, still
        // under 3.
        QTest::newRow("inside the band by the margin") << with(1'000'000, {0, 360'000, 320'000, 320'000}) << int(VerdictPoint::ComputersEven)
                                                       << int(VerdictPoint::Fine) << QStringLiteral("コンピュータの3人は互角です…");
        // 36.3 is 2.97 points above the mean. The margin reaches from 2.83 to 3.11, across the
        // band's edge, so even a million years leave it open.
        QTest::newRow("inside the band, not by the margin") << with(1'000'000, {0, 363'000, 318'500, 318'500}) << int(VerdictPoint::ComputersEven)
                                                            << int(VerdictPoint::TooFewYears)
                                                            << QStringLiteral("コンピュータの3人が互角かは、年数が少なくて分かりません（ＣＯＰ－1～3の優勝 36.3%、31.9%、31.9%）。");
        // 36.6 is 3.27 points above the mean, and 3.13 after taking off the margin, so it is past
        // 3 either way.
        QTest::newRow("outside the band by the margin") << with(1'000'000, {0, 366'000, 317'000, 317'000}) << int(VerdictPoint::ComputersEven)
                                                        << int(VerdictPoint::Fault) << QStringLiteral("コンピュータの3人は互角ではありません…");
        QTest::newRow("computers at the fewest years") << with(1000, {0, 1000, 0, 0}) << int(VerdictPoint::ComputersEven) << int(VerdictPoint::Fault)
                                                       << QStringLiteral("コンピュータの3人は互角ではありません…");
        // One year fewer than the row before. The gap is just as wide, but below 1,000 years it is
        // not judged at all.
        QTest::newRow("computers below the fewest years") << with(999, {0, 999, 0, 0}) << int(VerdictPoint::ComputersEven)
                                                          << int(VerdictPoint::TooFewYears) << QStringLiteral("コンピュータの3人が互角かは…");
        // Three shares of zero are equal, so the computers count as even although none of them
        // ever wins.
        QTest::newRow("no computer wins") << with(10000, {10000, 0, 0, 0}) << int(VerdictPoint::ComputersEven) << int(VerdictPoint::Fine)
                                          << QStringLiteral("コンピュータの3人は互角です（ＣＯＰ－1～3の優勝 0.0%、0.0%、0.0%）。");

        // 126 of 10,000 is 1.26 %, which also checks the rounding to 1.3 %.
        QTest::newRow("the human wins") << with(10000, {126, 3300, 3300, 3274}) << int(VerdictPoint::HumanCanWin) << int(VerdictPoint::Fine)
                                        << QStringLiteral("あなた（取引しない）は優勝できます（10,000年のうち126年、1.3%）。");
        // The 1,000-year minimum guards only the claim that the human cannot win; a single win
        // settles the point at any length.
        QTest::newRow("one win in few years proves it") << with(100, {1, 33, 33, 33}) << int(VerdictPoint::HumanCanWin) << int(VerdictPoint::Fine)
                                                        << QStringLiteral("あなた（取引しない）は優勝できます（100年のうち1年、1.0%）。");
        QTest::newRow("never won at the fewest years") << with(1000, {0, 334, 333, 333}) << int(VerdictPoint::HumanCanWin) << int(VerdictPoint::Fault)
                                                       << QStringLiteral("あなた（取引しない）は1,000年のうち一度も優勝しませんでした。");
        QTest::newRow("never won below the fewest years") << with(999, {0, 333, 333, 333}) << int(VerdictPoint::HumanCanWin)
                                                          << int(VerdictPoint::TooFewYears)
                                                          << QStringLiteral("あなた（取引しない）は999年のうち一度も優勝しませんでしたが、年数が少なくて、勝てないとは言えません。");
        Counts holding = with(10000, {0, 3334, 3333, 3333});
        // The 3 is the asset held, so the text must name Ｃ株.
        holding.policy = HumanPolicy{HumanPolicy::Hold, 3};
        QTest::newRow("the seat named by its policy") << holding << int(VerdictPoint::HumanCanWin) << int(VerdictPoint::Fault)
                                                      << QStringLiteral("あなた（Ｃ株を買って持つ）は10,000年のうち一度も優勝しませんでした。");

        QTest::newRow("prices both ways") << Counts() << int(VerdictPoint::PricesMoveBothWays) << int(VerdictPoint::Fine)
                                          << QStringLiteral("上がるばかり、下がるばかりの資産はありません。");
        // Neither up nor down is not one-way. Such a price is left to the EveryAssetMoves point,
        // tested further down.
        Counts still;
        still.rises[2] = still.falls[2] = false;
        QTest::newRow("a price that never moves goes neither way") << still << int(VerdictPoint::PricesMoveBothWays) << int(VerdictPoint::Fine)
                                                                   << QStringLiteral("上がるばかり、下がるばかりの資産はありません。");
        Counts falling = with(1000, {10, 330, 330, 330});
        falling.rises[3] = false;
        QTest::newRow("an asset that only falls") << falling << int(VerdictPoint::PricesMoveBothWays) << int(VerdictPoint::Fault)
                                                  << QStringLiteral("Ｃ株は下がるばかりです（どの年のどの月も上がりません）。");
        // Asset 3 keeps its missing rises from the copy and asset 0 loses its falls, so one text
        // carries both sentences, in asset order.
        Counts both = falling;
        both.falls[0] = false;
        QTest::newRow("one rises, one falls") << both << int(VerdictPoint::PricesMoveBothWays) << int(VerdictPoint::Fault)
                                              << QStringLiteral("¥$為替は上がるばかりです（どの年のどの月も下がりません）。"
                                                                "Ｃ株は下がるばかりです（どの年のどの月も上がりません）。");
        // Rows hold copies, so changing the variable after streaming it leaves the earlier row as
        // it was. The same reuse occurs in the rows below.
        both.games = 999;
        QTest::newRow("one way in too few years") << both << int(VerdictPoint::PricesMoveBothWays) << int(VerdictPoint::TooFewYears)
                                                  << QStringLiteral("¥$為替、Ｃ株の値段は一方にしか動きませんでしたが、年数が少なくて言い切れません。");

        QTest::newRow("every square ends a month") << Counts() << int(VerdictPoint::EverySquareEndsAMonth) << int(VerdictPoint::Fine)
                                                   << QStringLiteral("どのマスにも月末に止まります。");
        Counts unreached = with(1000, {10, 330, 330, 330});
        unreached.squaresNeverEnding = {1, 35};
        QTest::newRow("squares no month ends on") << unreached << int(VerdictPoint::EverySquareEndsAMonth) << int(VerdictPoint::Fault)
                                                  << QStringLiteral("1、35マスには一度も月末に止まりません。");
        unreached.games = 999;
        QTest::newRow("squares unreached in too few years") << unreached << int(VerdictPoint::EverySquareEndsAMonth) << int(VerdictPoint::TooFewYears)
                                                            << QStringLiteral("1、35マスには月末に止まりませんでしたが、年数が少なくて言い切れません。");

        QTest::newRow("no findings") << Counts() << int(VerdictPoint::NoWarnings) << int(VerdictPoint::Fine) << QStringLiteral("表に警告はありません。");
        Counts warned;
        warned.warning = 2;
        // The first findings are named in the line, those that refuse first.
        QTest::newRow("warnings") << warned << int(VerdictPoint::NoWarnings) << int(VerdictPoint::Fault)
                                  << QStringLiteral("表に警告が2件あります。イベント5のＢ株の値「abc」は数ではありません。イベント5のＢ株の値「abc」は数ではありません。");
        // Now there are three findings, one of them refusing. The text counts the refusal within
        // the 3, names two and sums up the rest: 3 - 2 = ほか1件.
        warned.refusing = 1;
        QTest::newRow("a refusal") << warned << int(VerdictPoint::NoWarnings) << int(VerdictPoint::Fault)
                                   << QStringLiteral("この表ではゲームを始められません（警告3件、うち始められないもの1件）。"
                                                     "イベント0のＡ株の値「1e10」は大きすぎます。イベント5のＢ株の値「abc」は数ではありません。ほか1件。");

        QTest::newRow("every asset moves") << Counts() << int(VerdictPoint::EveryAssetMoves) << int(VerdictPoint::Fine)
                                           << QStringLiteral("どの資産の値段も動きます。");
        Counts unmoved = with(1000, {10, 330, 330, 330});
        unmoved.rises[2] = unmoved.falls[2] = false;
        // Set after asset 2 on purpose or not, asset 0 is still named first, as the text follows
        // asset order.
        unmoved.rises[0] = unmoved.falls[0] = false;
        QTest::newRow("assets that never move") << unmoved << int(VerdictPoint::EveryAssetMoves) << int(VerdictPoint::Fault)
                                                << QStringLiteral("¥$為替、Ｂ株の値段はどの年も動きません（取引しても勝ち負けに関わりません）。");
        // Movement in one direction is enough here: asset 0 drops out of the text and only Ｂ株
        // remains.
        Counts onlyRising = unmoved;
        onlyRising.rises[0] = true;
        QTest::newRow("a price that only rises moves") << onlyRising << int(VerdictPoint::EveryAssetMoves) << int(VerdictPoint::Fault)
                                                       << QStringLiteral("Ｂ株の値段はどの年も動きません（取引しても勝ち負けに関わりません）。");
        unmoved.games = 999;
        QTest::newRow("unmoved in too few years") << unmoved << int(VerdictPoint::EveryAssetMoves) << int(VerdictPoint::TooFewYears)
                                                  << QStringLiteral("¥$為替、Ｂ株の値段は動きませんでしたが、年数が少なくて言い切れません。");

        // The band is 50 % of the years, the margin 3 standard errors: at
        // 10,000 years and a share near one half, 1.5 points.
        QTest::newRow("the human not too strong") << Counts() << int(VerdictPoint::HumanNotTooStrong) << int(VerdictPoint::Fine)
                                                  << QStringLiteral("あなた（取引しない）は勝ちすぎではありません。10,000年のうち100年、1.0%です。");
        Counts strong = with(10000, {9470, 177, 177, 176});
        strong.policy = HumanPolicy{HumanPolicy::Hold, 2};
        QTest::newRow("the human too strong") << strong << int(VerdictPoint::HumanNotTooStrong) << int(VerdictPoint::Fault)
                                              << QStringLiteral("あなた（Ｂ株を買って持つ）は勝ちすぎです。10,000年のうち9,470年、94.7%で、50.0%を超えます。");
        // 52.0 % less 1.5 points is 50.5 %, still above the band.
        QTest::newRow("above the band by the margin") << with(10000, {5200, 1600, 1600, 1600}) << int(VerdictPoint::HumanNotTooStrong)
                                                      << int(VerdictPoint::Fault) << QStringLiteral("あなた（取引しない）は勝ちすぎです…");
        // 51.0 % less 1.5 points is 49.5 %, so the true share could lie on either side of 50 %.
        QTest::newRow("above the band, not by the margin") << with(10000, {5100, 1700, 1600, 1600}) << int(VerdictPoint::HumanNotTooStrong)
                                                           << int(VerdictPoint::TooFewYears)
                                                           << QStringLiteral("あなた（取引しない）が勝ちすぎかは、年数が少なくて分かりません。10,000年のうち5,100年、51.0%です。");
        // The margin counts from below too: 49.0 % plus 1.5 points is 50.5 %, so this is undecided
        // rather than fine.
        QTest::newRow("below the band, not by the margin") << with(10000, {4900, 1700, 1700, 1700}) << int(VerdictPoint::HumanNotTooStrong)
                                                           << int(VerdictPoint::TooFewYears) << QStringLiteral("あなた（取引しない）が勝ちすぎかは…");
        // Winning every year still proves nothing below 1,000 years; the minimum comes before the
        // band.
        QTest::newRow("strong in too few years") << with(999, {999, 0, 0, 0}) << int(VerdictPoint::HumanNotTooStrong)
                                                 << int(VerdictPoint::TooFewYears) << QStringLiteral("あなた（取引しない）が勝ちすぎかは…");
    }
    void eachPointIsJudgedOnItsThreshold()
    {
        QFETCH(Counts, counts);
        QFETCH(int, point);
        QFETCH(int, judgement);
        QFETCH(QString, text);
        RunStatistics s;
        fill(s, counts);
        const QList<VerdictPoint> verdict = labVerdict(s, counts.policy, findings(counts), assetNames());
        // A failed QCOMPARE returns from the test, so a list of the wrong size never reaches the
        // indexing below.
        QCOMPARE(verdict.size(), kVerdictPoints);
        // Position k must hold point k, because both this test and the next look points up by
        // their enum value.
        for (int k = 0; k < kVerdictPoints; ++k)
            QCOMPARE(int(verdict[k].point), k);
        const VerdictPoint &v = verdict[point];
        QCOMPARE(int(v.judgement), judgement);
        // A closing … marks a text given only in part. It is chopped off and the rest compared as
        // a prefix; other rows must match in full.
        if (text.endsWith(u'…'))
            QVERIFY2(v.text.startsWith(text.chopped(1)), qPrintable(v.text));
        else
            QCOMPARE(v.text, text);
    }

    // The lab's own years: buying stock B and holding it wins most years of
    // the one-way table, and a price fixed at its opening never moves.
    void theNewPointsOnPlayedYears()
    {
        SimulationOptions o;
        // Above the 1,000 years a fault needs. At a share near one half the margin is about 3.4
        // points, so the human must win more than some 53.4 % to be judged too strong.
        o.games = 2000;
        o.threads = 2;
        o.policy = HumanPolicy{HumanPolicy::Hold, 2};
        const EventTable oneWay = readTable(QStringLiteral(FIXTURES "/lab/events_one_way.txt"));
        // The same policy goes to the run and to the verdict, so the text names the seat that was
        // played. The empty list means no table findings.
        const QList<VerdictPoint> strong = labVerdict(runSimulation(oneWay, o), o.policy, {}, assetNames());
        QCOMPARE(int(strong[VerdictPoint::HumanNotTooStrong].judgement), int(VerdictPoint::Fault));
        QCOMPARE(int(strong[VerdictPoint::EveryAssetMoves].judgement), int(VerdictPoint::Fine));

        // Back to the default policy; the years and threads stay as set above.
        o.policy = HumanPolicy{};
        // Asset 1 is Ａ株, which the text check below confirms by name.
        const EventTable fixed = withAssetFixed(readTable(QStringLiteral(FIXTURES "/../../data/sample.txt")), 1);
        const QList<VerdictPoint> still = labVerdict(runSimulation(fixed, o), o.policy, {}, assetNames());
        QCOMPARE(int(still[VerdictPoint::EveryAssetMoves].judgement), int(VerdictPoint::Fault));
        QVERIFY2(still[VerdictPoint::EveryAssetMoves].text.startsWith(QStringLiteral("Ａ株の値段は")), qPrintable(still[VerdictPoint::EveryAssetMoves].text));
        QCOMPARE(int(still[VerdictPoint::HumanNotTooStrong].judgement), int(VerdictPoint::Fine));
    }
};

// Runs the slots without creating an application object. The moc output included after it is
// needed because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestLabVerdict)
#include "test_lab_verdict.moc"
