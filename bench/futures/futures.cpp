// The futures against the lab on the same cores in the same run: futures a
// second from month 0 and from month 6 against the lab's years a second, and
// the time to the first estimate and to the full table. The cores are those
// this process may run on (taskset narrows them).
#include "EventFile.h"
#include "Futures.h"
#include "SimulationStatistics.h"
#include "Year.h"
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

// The best of three runs, in seconds.
template <class F>
double bestSeconds(F run)
{
    double best = 1e30;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer t;
        t.start();
        run();
        best = std::min(best, double(t.nsecsElapsed()) / 1e9);
    }
    return best;
}

Position positionAt(const EventTable &table, int month)
{
    Year y(Year::Record::Skip);
    y.setTable(table);
    y.seed(20261220);
    y.newGame(QStringLiteral("名無し様"), 37);
    // Holding Ａ株, so that the coach may sell it or switch it.
    y.playUntil(month, HumanPolicy{HumanPolicy::Hold, 1});
    return y.position();
}

} // namespace

int main()
{
    EventTable sample;
    if (!readEventFile(QStringLiteral(SAMPLE), sample).ok()) {
        std::printf("data/sample.txt could not be read\n");
        return 1;
    }
    const int cores = defaultThreads();
    SimulationOptions lab;
    lab.games = 200000LL * cores;
    lab.threads = cores;
    const double labRate = double(lab.games) / bestSeconds([&] { runSimulation(sample, lab); });
    std::printf("cores %d\n", cores);
    std::printf("lab years a second            %12.0f\n", labRate);

    for (int month : {0, 6}) {
        FuturesRequest r;
        r.position = positionAt(sample, month);
        r.candidates = coachCandidates(r.position);
        r.futures = 100000;
        r.firstEstimate = 0;
        r.threads = cores;
        const double played = double(r.futures) * double(r.candidates.size());
        const double rate = played / bestSeconds([&] { playFutures(r); });
        std::printf("futures a second, month %-2d    %12.0f  %.2f of the lab's (%zu candidates)\n", month, rate, rate / labRate, r.candidates.size());
    }

    // As the coach window asks (the advice's one setup, every candidate of
    // the position), at the opening and in a month with a holding to sell
    // or switch: the time to the first estimate and to the full table.
    for (int month : {0, 6}) {
        FuturesRequest r = adviceRequest(positionAt(sample, month), kCoachAdvice);
        r.threads = cores;
        double first = 1e30;
        double full = 1e30;
        for (int k = 0; k < 5; ++k) {
            QElapsedTimer t;
            FuturesWatch w;
            double seenFirst = 0;
            w.estimate = [&](const std::vector<FutureFigures> &, bool final) {
                if (!final)
                    seenFirst = double(t.nsecsElapsed()) / 1e6;
            };
            t.start();
            playFutures(r, w);
            full = std::min(full, double(t.nsecsElapsed()) / 1e6);
            first = std::min(first, seenFirst);
        }
        std::printf("month %d, %2zu candidates: first estimate (x %lld) %7.1f ms, full table (x %lld) %7.1f ms\n", month,
                    r.candidates.size(), qint64(kCoachAdvice.firstEstimate), first, qint64(kCoachAdvice.futures), full);
    }
    return 0;
}
