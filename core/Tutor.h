#pragma once
// The tutor: before a move of the month's trading is made, whether it costs
// against the coach's best candidate as much as the severity the player
// chose, and surely so. The month's figures are played once, ahead, from the
// position where the month's trading opened, with the advice's one setup; a
// move is then the human's trades of the month from there as they would
// stand after it, weighed against the best on the same futures.
#include "Futures.h"
#include "Review.h"
#include <atomic>
#include <vector>

// A warning rests on a difference at least this many paired standard errors from nothing.
constexpr double kTutorSureErrors = 3.0;

struct TutorMonth {
    FuturesRequest request; // the position where the month's trading opened, and its candidates
    std::vector<FutureFigures> figures;
    std::size_t best = 0;
    bool complete = false; // false when cancelled
};

// The month's candidates on the tutor's futures.
TutorMonth tutorMonth(const Position &opened, int threads = 0, const std::atomic<bool> *cancel = nullptr);

struct TutorVerdict {
    bool warn = false;
    Candidate best;
    Orders move;
    qint64 futures = 0;
    qint64 lost = 0;         // futures won: the best's less the move's
    double pairedError = 0;  // of the difference of the two shares, future by future
    ReviewMark mark = ReviewMark::None;
    double points() const { return pointsOf(lost, futures); }
    // The 95 % interval's half width, in points.
    double pointsError() const;
    bool sure() const { return lost > 0 && double(lost) / double(futures) >= kTutorSureErrors * pairedError; }
};

// The move (the month's trades from the opened position, as orders) against
// the month's best, on the same futures: a warning when its cost reaches
// severity and is sure. severity None warns of nothing.
TutorVerdict judgeMove(const TutorMonth &month, const Orders &move, ReviewMark severity, int threads = 0,
                       const std::atomic<bool> *cancel = nullptr, qint64 futures = 0);

// Whether the best candidate trades the asset on that side: a press of 実行
// on the way to the best is never judged, for the best may take more presses.
bool bestTrades(const Candidate &best, int asset, bool buy);
// Whether it trades the asset at all: skipping an asset it trades may be the mistake.
bool bestTradesAsset(const Candidate &best, int asset);
