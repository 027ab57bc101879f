// A futures request from any bytes, as the command line's --advise makes one:
// a code's year on the sample played to a month with the human's trades (each
// clamped, as the trade window clamps), a rollout, a seed, and a few futures of
// each of the coach's candidates there. The figures stay within their bounds
// and are the same on one thread and on two.
#include "EventFile.h"
#include "Futures.h"
#include "FuzzSample.h"
#include "FuzzSupport.h"
#include "Year.h"
#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteReader in(data, size);
    const std::uint64_t seed = in.next(8) % kCodeSeeds;
    const int units = kFewestUnits + in.byte() % (kMostUnits - kFewestUnits + 1);
    const int month = in.byte() % kWalks;
    std::vector<TradeMade> trades;
    for (int k = in.byte() % 24; k > 0; --k) {
        const int at = in.byte() % (month + 1);
        const int asset = in.byte() % kAssets;
        const bool buy = in.byte() & 1;
        const qint64 quantity = qint64(in.next(8) & 0x7fffffffffffffff);
        trades.push_back({at, asset, buy, std::max<qint64>(quantity, 1)});
    }
    std::stable_sort(trades.begin(), trades.end(), [](const TradeMade &a, const TradeMade &b) { return a.month < b.month; });

    Year y(Year::Record::Skip);
    y.setTable(sampleTable());
    y.seed(seed);
    y.newGame(QStringLiteral("名無し様"), units);
    y.playUntil(month, TradesAsMade{trades});
    if (y.phase() != YearPhase::Trading)
        return 0;

    FuturesRequest request;
    request.position = y.position();
    request.candidates = coachCandidates(request.position);
    // The coach's own rollout plays hundreds of futures a month: too slow for a fuzz run.
    const uint8_t rollout = in.byte();
    request.rollout = rollout & 1 ? HumanPolicy{HumanPolicy::Hold, (rollout >> 1) % kAssets} : HumanPolicy{};
    request.seed = in.next(8);
    request.futures = 1 + in.byte() % 8;
    request.firstEstimate = in.byte() % 4;
    request.threads = 1;
    FUZZ_CHECK(!request.candidates.empty(), "no candidate, not even doing nothing");
    const std::vector<FutureFigures> figures = playFutures(request);
    FUZZ_CHECK(figures.size() == request.candidates.size(), "figures of another number of candidates");
    for (const FutureFigures &f : figures) {
        FUZZ_CHECK(f.futures == request.futures, "another number of futures played");
        FUZZ_CHECK(f.wins >= 0 && f.wins <= f.futures, "wins outside the futures");
        FUZZ_CHECK(f.winShare >= 0 && f.winShare <= 1, "a share of wins outside 0 to 1");
        FUZZ_CHECK(std::isfinite(f.meanWorth), "a mean worth that is no number");
        FUZZ_CHECK(f.worth5 <= f.worth50 && f.worth50 <= f.worth95, "worths out of order");
    }
    request.threads = 2;
    const std::vector<FutureFigures> again = playFutures(request);
    for (size_t k = 0; k < figures.size(); ++k)
        FUZZ_CHECK(again[k].wins == figures[k].wins && again[k].worth50 == figures[k].worth50, "figures that depend on the threads");
    return 0;
}
