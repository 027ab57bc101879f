#pragma once
// The review of a finished year: each month's trading weighed against the
// coach's best candidate at that moment, and the luck of what followed.
// Every chance is a count of futures won out of the same number, so that the
// first chance, every decision's change and every walk's change add up to
// the result exactly.
#include "Events.h"
#include "Futures.h"
#include "Position.h"
#include "YearCode.h"
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The futures a candidate of each month: the coach window's, so that the
// review's best of a month is what the coach showed at that moment.
constexpr qint64 kReviewFutures = kCoachAdvice.futures;

// What a decision's cost earns: ?! from 5 points, ? from 10, ?? from 15.
enum class ReviewMark { None, Dubious, Mistake, Blunder };
constexpr int kDubiousPoints = 5;
constexpr int kMistakePoints = 10;
constexpr int kBlunderPoints = 15;
ReviewMark reviewMark(qint64 lost, qint64 futures);
const char *reviewMarkText(ReviewMark mark);

struct MonthReview {
    int month = 0;
    Position position;    // at the start of the month's trading
    Orders made;          // the human's trades, as asked
    Candidate best;       // the coach's best candidate
    // Futures won of ReviewOfYear::futures, every one played on after the
    // month by the request's rollout (the player who plays on): before the
    // decision (doing nothing), after it (the human's trades), with the best
    // the month allowed (the coach's best, or the human's trades when they
    // did better), and after what followed (the next month's before, or the
    // result after the last walk). Both ends of what followed assume the
    // same play, so its luck averages out to nothing.
    qint64 before = 0;
    qint64 afterDecision = 0;
    qint64 bestWins = 0;
    qint64 afterWalk = 0;
    qint64 decision() const { return afterDecision - before; }
    qint64 lost() const { return bestWins - afterDecision; }
    qint64 luck() const { return afterWalk - afterDecision; }
    ReviewMark mark = ReviewMark::None;
    // The futures won of the coach's best candidate and of its second (none
    // with one candidate only): how far apart the month's two best moves were.
    qint64 coachBestWins = 0;
    std::optional<qint64> secondWins;
    // The human's mean worth at the settlement, over the same futures, after
    // its trades and after the best: the money a decision cost, which the
    // chance alone does not tell once the year is as good as won or lost.
    double worthMade = 0;
    double worthBest = 0;
    double moneyLost() const { return worthBest - worthMade; }
};

// A move of the line of the chance: a decision or what followed it.
struct TurningPoint {
    int month = 0;
    bool walk = false; // false: the month's decision
    qint64 change = 0; // futures won, after less before
};

struct ReviewOfYear {
    qint64 futures = kReviewFutures;
    std::vector<MonthReview> months;
    bool won = false; // the human has the settlement's first place (a tie stays with the human)
    qint64 result() const { return won ? futures : 0; }
    qint64 first() const { return months.empty() ? result() : months.front().before; }
    // 100 less the mean cost in points of the months traded, at least 0.
    double accuracy = 100;
    // The largest moves, the largest first, at most three.
    std::vector<TurningPoint> turningPoints;
    bool complete = false; // false when cancelled
};

struct ReviewRequest {
    EventTable table;
    YearCode code;
    QString name;
    std::vector<TradeMade> trades;
    qint64 futures = kReviewFutures;
    // Who plays the human's seat on after each month's decision.
    HumanPolicy rollout{HumanPolicy::PlayOn, 0};
    int threads = 0; // 0: one per core
};

struct ReviewWatch {
    // Months reviewed of 12, and the futures of the month being played; on the calling thread.
    std::function<void(double share)> progress;
    const std::atomic<bool> *cancel = nullptr;
};

// The review of the code's year played with the trades as made. The same on
// any number of threads.
ReviewOfYear reviewYear(const ReviewRequest &request, const ReviewWatch &watch = {});

// Futures won as points of the chance of winning: 100 are all of them.
double pointsOf(qint64 wins, qint64 futures);

// A move of the line in words: "3月の取引" or "3月の取引のあと".
QString turningPointLabel(const TurningPoint &t);
