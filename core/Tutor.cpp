#include "Tutor.h"
#include "Interval.h"
#include <algorithm>

TutorMonth tutorMonth(const Position &opened, int threads, const std::atomic<bool> *cancel)
{
    TutorMonth m;
    m.request = adviceRequest(opened, kTutorAdvice);
    m.request.threads = threads;
    FuturesWatch watch;
    watch.cancel = cancel;
    m.figures = playFutures(m.request, watch);
    m.complete = !(cancel && cancel->load());
    m.best = bestCandidate(m.figures);
    return m;
}

double TutorVerdict::pointsError() const { return 100.0 * kInterval95 * pairedError; }

TutorVerdict judgeMove(const TutorMonth &month, const Orders &move, ReviewMark severity, int threads,
                       const std::atomic<bool> *cancel, qint64 futures)
{
    TutorVerdict v;
    v.move = move;
    if (month.figures.empty() || month.best >= month.request.candidates.size())
        return v;
    v.best = month.request.candidates[month.best];
    // The best and the move alone on the month's futures: future k is the
    // same for both, so the best's figures are the month's own and the
    // pairing is the futures' own.
    FuturesRequest r = month.request;
    r.candidates = {v.best, Candidate{Candidate::Nothing, 0, move}};
    r.threads = threads;
    if (futures > 0)
        r.futures = futures;
    FuturesWatch watch;
    watch.cancel = cancel;
    const std::vector<FutureFigures> f = playFutures(r, watch);
    if (cancel && cancel->load())
        return v;
    v.futures = f[1].futures;
    v.lost = f[0].wins - f[1].wins;
    // Of two, the move is then the one paired with the best.
    v.pairedError = f[1].errorAgainstBest;
    v.mark = v.lost > 0 ? reviewMark(v.lost, v.futures) : ReviewMark::None;
    v.warn = severity != ReviewMark::None && v.mark >= severity && v.sure();
    return v;
}

bool bestTrades(const Candidate &best, int asset, bool buy)
{
    return std::any_of(best.trades.begin(), best.trades.end(), [&](const Order &o) { return o.asset == asset && o.buy == buy; });
}

bool bestTradesAsset(const Candidate &best, int asset)
{
    return std::any_of(best.trades.begin(), best.trades.end(), [&](const Order &o) { return o.asset == asset; });
}
