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
    // What the coach calls them. BuyAll buys what one trade at the slider's
    // end buys, as the lab's hold:J does: as many as the cash buys, at most
    // the slider's most.
    enum Kind { Nothing, BuyAll, BuyHalf, SellHalf, SellAll };
    Kind kind = Nothing;
    int asset = 0;
    Orders trades;
};

// Do nothing; for each asset that trades, buy all and half of that, and
// sell half and all of what is held. Only what the trade window allows now:
// nothing but "do nothing" outside a trading phase.
std::vector<Candidate> coachCandidates(const Position &p);

// The units an order trades in the position, clamped as the trade window clamps.
qint64 unitsOf(const Position &p, const Order &o);

// A candidate's kind in the command line's JSON: "nothing", "buy-all"...
const char *candidateKindName(Candidate::Kind kind);

// A candidate in the player's words, with its units: "Ａ株を全部売る（40）".
QString candidateLabel(const Candidate &c, const Position &p);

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
};

struct FuturesRequest {
    Position position;
    std::vector<Candidate> candidates;
    // The human's play after the candidate's month: by default it trades no more.
    HumanPolicy rollout;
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
