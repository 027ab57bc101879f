// A review's input from any bytes, as a code and the trades of a year come
// from outside (a file, the command line): a code on the sample, a name, the
// trades in their months at any quantity, and a few futures a candidate. The
// review takes them through the clamp as the game did, and its counts stay
// within the futures.
#include "EventFile.h"
#include "FuzzSample.h"
#include "FuzzSupport.h"
#include "Review.h"
#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteReader in(data, size);
    ReviewRequest request;
    request.table = sampleTable();
    request.code.seed = in.next(8) % kCodeSeeds;
    request.code.startUnits = kFewestUnits + in.byte() % (kMostUnits - kFewestUnits + 1);
    request.code.tableHash = tableHash(request.table);
    QString name;
    for (int k = in.byte() % 9; k > 0; --k)
        name += QChar(char16_t(in.next(2)));
    request.name = name;
    for (int k = in.byte() % 24; k > 0; --k) {
        const int month = in.byte() % kWalks;
        const int asset = in.byte() % kAssets;
        const bool buy = in.byte() & 1;
        const qint64 units = qint64(in.next(8) & 0x7fffffffffffffff);
        request.trades.push_back({month, asset, buy, std::max<qint64>(units, 1)});
    }
    std::stable_sort(request.trades.begin(), request.trades.end(),
                     [](const TradeMade &a, const TradeMade &b) { return a.month < b.month; });
    request.futures = 1 + in.byte() % 4;
    request.threads = 1;

    const ReviewOfYear review = reviewYear(request);
    FUZZ_CHECK(review.complete, "a review not cancelled left incomplete");
    FUZZ_CHECK(review.months.size() <= size_t(kWalks), "more months reviewed than a year has");
    FUZZ_CHECK(review.accuracy >= 0 && review.accuracy <= 100, "an accuracy outside 0 to 100");
    for (const MonthReview &m : review.months) {
        for (qint64 wins : {m.before, m.afterDecision, m.bestWins, m.afterWalk})
            FUZZ_CHECK(wins >= 0 && wins <= review.futures, "futures won outside the futures");
        FUZZ_CHECK(m.bestWins >= m.afterDecision, "the best the month allowed below the decision made");
    }
    return 0;
}
