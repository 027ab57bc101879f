/*
 * Replays a recorded year from its seed and trades and measures what each month's decision cost in
 * chances of winning. For a trading month, reviewYear takes the trades made, plays futures for
 * them beside the coach's candidates, and only then lets the year move on. The wins counted there
 * become the month's mark. Once the year has ended, a second pass over the months gives the
 * accuracy and the turning points, since a month's walk is measured against the start of the month
 * after it.
 */
#include "Review.h"
#include "Policy.h"
#include "Settlement.h"
#include "SimulationStatistics.h"
#include "Text.h"
#include "Year.h"
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

ReviewMark reviewMark(qint64 lost, qint64 futures)
{
    // In whole futures, so that a cost of exactly 5 points is marked.
    const qint64 hundredths = lost * 100;
    // The first threshold reached decides, so the tests run from the heaviest mark down. With 2000
    // futures, 100 lost gives 10000, which just meets a threshold of 5 points (5 * 2000). futures
    // must be above zero; reviewYear holds it at 1 or more.
    if (hundredths >= kBlunderPoints * futures)
        return ReviewMark::Blunder;
    if (hundredths >= kMistakePoints * futures)
        return ReviewMark::Mistake;
    if (hundredths >= kDubiousPoints * futures)
        return ReviewMark::Dubious;
    return ReviewMark::None;
}

const char *reviewMarkText(ReviewMark mark)
{
    switch (mark) {
    case ReviewMark::Dubious: return "?!";
    case ReviewMark::Mistake: return "?";
    case ReviewMark::Blunder: return "??";
    case ReviewMark::None: break;
    }
    return "";
}

double pointsOf(qint64 wins, qint64 futures) { return futures > 0 ? 100.0 * double(wins) / double(futures) : 0.0; }

QString turningPointLabel(const TurningPoint &t)
{
    return t.walk ? QCoreApplication::translate("Review", "%1月の取引のあと（ＣＯＰの取引と盤）").arg(t.month)
                  : QCoreApplication::translate("Review", "%1月の取引").arg(t.month);
}

namespace {

// The candidate whose trades are the human's, unit for unit (several
// presses of 実行 taken as one trade), or -1.
int sameAsCandidate(const std::vector<Candidate> &candidates, const Position &p, const Orders &made)
{
    const Orders joined = joinedPresses(made);
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        const Orders &t = candidates[k].trades;
        if (t.size() != joined.size())
            continue;
        // A candidate's trades are turned into units at this position first, because the joined
        // presses are compared by quantity. The order of the trades counts too.
        const std::vector<qint64> units = unitsOfEach(p, t);
        bool same = true;
        for (std::size_t o = 0; o < t.size() && same; ++o)
            same = t[o].asset == joined[o].asset && t[o].buy == joined[o].buy && units[o] == joined[o].quantity;
        if (same)
            return int(k);
    }
    return -1;
}

} // namespace

ReviewOfYear reviewYear(const ReviewRequest &request, const ReviewWatch &watch)
{
    ReviewOfYear review;
    review.futures = std::max<qint64>(1, request.futures);
    auto cancelled = [&] { return watch.cancel && watch.cancel->load(std::memory_order_relaxed); };

    Year y(Year::Record::Skip);
    y.setTable(request.table);
    y.seed(request.code.seed);
    y.newGame(request.name, request.code.startUnits);
    const TradesAsMade asMade{request.trades};

    // A month's futures weigh as many months as are left to play.
    double weightDone = 0;
    // The sum of the weights kWalks down to 1: for 4 walks, 4 + 3 + 2 + 1 = 10. Dividing by it
    // keeps progress a share of the whole year.
    constexpr double kWeights = kWalks * (kWalks + 1) / 2.0;
    while (y.phase() == YearPhase::Trading) {
        // A cancelled review keeps the months done so far, without complete being set.
        if (cancelled())
            return review;
        MonthReview m;
        m.month = y.state().month;
        m.position = y.position();
        asMade.orders(Sight(y), m.made);

        FuturesRequest r = adviceRequest(m.position, {review.futures, 0}, request.rollout);
        // Taken before the human's trades may be appended, so that they never count as the coach's
        // best or second.
        const std::size_t coachCount = r.candidates.size();
        const int same = sameAsCandidate(r.candidates, m.position, m.made);
        if (same < 0)
            r.candidates.push_back({Candidate::Nothing, 0, m.made});
        r.threads = request.threads;
        const double weight = double(kWalks - m.month);
        FuturesWatch fw;
        fw.cancel = watch.cancel;
        if (watch.progress)
            fw.progress = [&](qint64 done, qint64 asked) {
                watch.progress((weightDone + weight * double(done) / double(std::max<qint64>(1, asked))) / kWeights);
            };
        const std::vector<FutureFigures> f = playFutures(r, fw);
        // Checked before f is read, so that figures of a cancelled run enter no month.
        if (cancelled())
            return review;
        auto wins = [&](std::size_t k) { return f[k].wins; };

        const std::size_t best = bestCandidate({f.begin(), f.begin() + std::ptrdiff_t(coachCount)});
        m.best = r.candidates[best];
        const std::size_t made = same < 0 ? coachCount : std::size_t(same);
        m.afterDecision = wins(made);
        // The human's trades can beat every candidate: with 620 wins against the coach's 600,
        // bestWins is 620 and the decision costs nothing, while coachBestWins stays 600.
        m.bestWins = std::max(wins(best), m.afterDecision);
        m.worthMade = f[made].meanWorth;
        m.worthBest = wins(best) > m.afterDecision ? f[best].meanWorth : m.worthMade;
        m.before = wins(0); // the first candidate is doing nothing
        m.coachBestWins = wins(best);
        for (std::size_t k = 0; k < coachCount; ++k)
            if (k != best && (!m.secondWins || wins(k) > *m.secondWins))
                m.secondWins = wins(k);
        m.mark = reviewMark(m.lost(), review.futures);
        review.months.push_back(m);

        // Moves the year to its next month, so position and trades had to be read above.
        y.playMonth(asMade);
        weightDone += weight;
        if (watch.progress)
            watch.progress(weightDone / kWeights);
    }

    review.won = yearTotals(y.state()).winner == 0;
    // What follows a decision ends where the next month's begins; the last,
    // at the result.
    for (std::size_t k = 0; k < review.months.size(); ++k)
        review.months[k].afterWalk = k + 1 < review.months.size() ? review.months[k + 1].before : review.result();

    qint64 lost = 0;
    for (const MonthReview &m : review.months)
        lost += m.lost();
    // The mean cost of a month taken from 100: 30 and 50 wins lost in two months of 1000 futures
    // are 8 points, 4 a month, giving 96.
    if (!review.months.empty())
        review.accuracy = std::max(0.0, 100.0 - pointsOf(lost, review.futures) / double(review.months.size()));

    std::vector<TurningPoint> moves;
    for (const MonthReview &m : review.months) {
        moves.push_back({m.month, false, m.decision()});
        moves.push_back({m.month, true, m.afterWalk - m.afterDecision});
    }
    // The largest first; of equal ones, the earlier.
    std::stable_sort(moves.begin(), moves.end(), [](const TurningPoint &a, const TurningPoint &b) {
        // Sizes are compared without sign, so gains and losses compete alike.
        return std::llabs(a.change) > std::llabs(b.change);
    });
    for (const TurningPoint &t : moves)
        if (t.change != 0 && review.turningPoints.size() < 3)
            review.turningPoints.push_back(t);
    review.complete = true;
    return review;
}
