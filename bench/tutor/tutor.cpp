// The tutor on a fixed set of positions of the sample: the time a press
// waits for its answer once the month's figures are in (the move against the
// best, on the cores this process may run on: taskset narrows them), the
// time of the month's figures played ahead, and, of the warnings given, how
// many the same two moves on ten times the futures turn round.
//   bench_tutor [latency|reversals] [threads]   (threads: every core this process may run on, unless told)
#include "EventFile.h"
#include "SimulationStatistics.h"
#include "Tutor.h"
#include "Year.h"
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Scene {
    std::uint64_t seed;
    int month;
    HumanPolicy before;
};

// Years of the sample, the human never trading or holding Ａ株 until then.
std::vector<Scene> scenes()
{
    std::vector<Scene> s;
    for (std::uint64_t seed : {1ull, 7ull, 42ull, 20261220ull, 777ull})
        for (int month : {0, 3, 6, 9})
            for (HumanPolicy p : {HumanPolicy{HumanPolicy::Yen, 0}, HumanPolicy{HumanPolicy::Hold, 1}})
                s.push_back({seed, month, p});
    return s;
}

Position openedAt(const EventTable &table, const Scene &s)
{
    Year y(Year::Record::Skip);
    y.setTable(table);
    y.seed(s.seed);
    y.newGame(QStringLiteral("名無し様"), 37);
    y.playUntil(s.month, s.before);
    return y.position();
}

double msSince(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

double at(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

} // namespace

int main(int argc, char **argv)
{
    EventTable table;
    if (!readEventFile(QStringLiteral(SAMPLE), table).ok())
        return 1;
    const bool latency = argc < 2 || std::strcmp(argv[1], "latency") == 0;
    const bool reversals = argc < 2 || std::strcmp(argv[1], "reversals") == 0;
    const int cores = argc > 2 ? std::max(1, std::atoi(argv[2])) : defaultThreads();
    std::printf("threads %d, %zu positions\n", cores, scenes().size());
    std::vector<double> ahead, press;
    qint64 warnings = 0, turned = 0, belowSeverity = 0, moves = 0;
    double widest = 0;
    for (const Scene &s : scenes()) {
        QElapsedTimer t;
        t.start();
        const TutorMonth m = tutorMonth(openedAt(table, s), cores);
        ahead.push_back(msSince(t));
        for (std::size_t c = 0; c < m.request.candidates.size(); ++c) {
            if (c == m.best)
                continue;
            ++moves;
            const Orders &move = m.request.candidates[c].trades;
            t.restart();
            const TutorVerdict v = judgeMove(m, move, ReviewMark::Dubious, cores);
            press.push_back(msSince(t));
            if (!reversals || !v.warn)
                continue;
            ++warnings;
            const TutorVerdict again = judgeMove(m, move, ReviewMark::Dubious, cores, nullptr, 10 * kTutorAdvice.futures);
            turned += again.lost <= 0;
            belowSeverity += again.mark < ReviewMark::Dubious;
            widest = std::max(widest, again.pointsError());
        }
        if (!latency && !reversals)
            break;
    }
    if (latency) {
        std::printf("month ahead, %lld futures a candidate: median %.1f ms, slowest %.1f ms\n", (long long)kTutorAdvice.futures,
                    at(ahead, 0.5), at(ahead, 1.0));
        std::printf("press, the move against the best: median %.1f ms, 95 %% %.1f ms, slowest %.1f ms (%lld moves)\n", at(press, 0.5),
                    at(press, 0.95), at(press, 1.0), (long long)moves);
        std::printf("press before the month's figures are in, slowest: %.1f ms\n", at(ahead, 1.0) + at(press, 1.0));
    }
    if (reversals)
        std::printf("warnings at ?! %lld of %lld moves; on %lld futures: turned round %lld (%.1f %%), below ?! %lld, widest +-%.2f points\n",
                    (long long)warnings, (long long)moves, (long long)(10 * kTutorAdvice.futures), (long long)turned,
                    warnings ? 100.0 * double(turned) / double(warnings) : 0.0, (long long)belowSeverity, widest);
    return 0;
}
