#pragma once
// Futures of a position: the rest of the year played many times from what the
// player sees, what the player cannot see drawn afresh each time. Future k
// draws its hidden part (the temperaments, the computer players' draws, the
// dice) from a source seeded with seed + k, the same for every candidate, so
// that two candidates are compared on the same futures.
#include "Policy.h"
#include "Position.h"
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// A thing the human might do now: its trades in this month's trading; in the
// months after, the rollout policy plays the human's seat.
struct Candidate {
    // What the coach calls them. BuyAll buys with all the cash, as many
    // presses of 実行 as it takes; Switch sells all of `from` and then buys
    // `asset` with all the cash.
    // PlayOn is what the player who plays on would do now, where it is none of the others.
    enum Kind { Nothing, BuyAll, BuyHalf, SellHalf, SellAll, Switch, PlayOn };
    Kind kind = Nothing;
    int asset = 0;
    Orders trades;
    int from = 0;
};

// Do nothing; for each asset that trades, buy with all the cash and with
// half of that, sell half and all of what is held, and sell all of one asset
// held to buy another with all the cash; and what the player who plays on
// would do now, where that is none of these. Only what the trade window
// allows now: nothing but "do nothing" outside a trading phase.
std::vector<Candidate> coachCandidates(const Position &p);

// The units an order trades in the position, clamped as the trade window clamps.
qint64 unitsOf(const Position &p, const Order &o);
// The units each of the orders trades, one after another, each clamped
// where the ones before it leave the cash and the holding.
std::vector<qint64> unitsOfEach(const Position &p, const Orders &orders);
// How many presses of 実行 a trade of these units takes: the slider asks for
// at most kMostUnitsATrade a press.
qint64 pressesFor(qint64 units);

// Trades one after another on the same asset and side taken as one, as the
// presses of 実行 that make a trade larger than the slider's most.
Orders joinedPresses(const Orders &orders);

// What a candidate's futures give.
struct FutureFigures {
    qint64 futures = 0;
    qint64 wins = 0; // of the futures
    // The share of futures the human wins, a tie counted as the settlement
    // counts it (it stays with the human), and its standard error.
    double winShare = 0;
    double standardError = 0;
    // The human's worth at the settlement: the mean, and the totals at rank
    // ceil(p x futures) from the lowest for p = 5 %, 50 % and 95 %.
    double meanWorth = 0;
    qint64 worth5 = 0;
    qint64 worth50 = 0;
    qint64 worth95 = 0;
    // The standard error of this candidate's share less the best one's
    // (bestCandidate), future by future: the futures are the same, so the
    // difference is measured far more closely than the two shares apart.
    double errorAgainstBest = 0;
};

struct FuturesRequest {
    Position position;
    std::vector<Candidate> candidates;
    // The human's play after the candidate's month: by default the player who plays on.
    HumanPolicy rollout{HumanPolicy::PlayOn, 0};
    std::uint64_t seed = 1;
    qint64 futures = 10000; // a candidate
    // The futures of the first estimate (0: none); the rest refine it.
    qint64 firstEstimate = 1000;
    int threads = 0; // 0: one per core
};

// Every call comes from the thread that called playFutures.
struct FuturesWatch {
    // The figures so far, the first estimate then the final ones.
    std::function<void(const std::vector<FutureFigures> &figures, bool final)> estimate;
    std::function<void(qint64 futuresDone, qint64 futuresAsked)> progress;
    // Set from any thread to stop soon; the figures are then those of the futures played.
    const std::atomic<bool> *cancel = nullptr;
};

// The figures of each candidate, in the request's order. The same request
// gives the same figures on any number of threads.
std::vector<FutureFigures> playFutures(const FuturesRequest &request, const FuturesWatch &watch = {});

// One setup of the futures for every kind of advice (the coach window, the
// coach as a player, the review, the command line's advice), so that one
// position gets one answer everywhere: how many futures, and how many of
// them make the first estimate.
struct AdvicePreset {
    qint64 futures = 0;
    qint64 firstEstimate = 0;
};
// The coach window, the review of a year and the command line's advice.
inline constexpr AdvicePreset kCoachAdvice{10000, 1000};
// The coach as a player in the lab: its answer each month, on the lab worker's own thread.
inline constexpr AdvicePreset kCoachPlayerAdvice{kCoachFutures, 0};
// The tutor: the review's futures, so that what it warns of at a month's
// trading is what the review will say of it; no first estimate, it answers once.
inline constexpr AdvicePreset kTutorAdvice{kCoachAdvice.futures, 0};

// The seed of a position's futures, made from what the position shows
// (never the year's seed): the same position, the same futures.
std::uint64_t adviceSeed(const Position &p);

// The request for the position's candidates under the preset, its futures
// seeded by the position, the human's seat played on by rollout afterwards.
FuturesRequest adviceRequest(const Position &p, const AdvicePreset &preset,
                             const HumanPolicy &rollout = HumanPolicy{HumanPolicy::PlayOn, 0});

// The candidate with the most futures won (the first of equal ones).
std::size_t bestCandidate(const std::vector<FutureFigures> &figures);
// Whether a candidate is surely below the best: its share lies further
// below the best's than the 95 % interval of their paired difference.
bool surelyBelowBest(const std::vector<FutureFigures> &figures, std::size_t candidate);
// Whether the best is surely better than every other candidate.
bool bestIsSure(const std::vector<FutureFigures> &figures);
