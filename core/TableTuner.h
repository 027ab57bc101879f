#pragma once
// The fewest price edits that bring a table to the balance its author asks
// for. Every candidate is played on the same years as the table it edits
// (the doctor's paired years, through the lab's run), so two candidates are
// told apart without the dice between them; the proposals are then played
// again on years the search never saw.
#include "SimulationStatistics.h"
#include <QString>
#include <atomic>
#include <functional>
#include <vector>

// What the author asks of the year. The computer players' shares are taken
// with the human's seat left idle (yen), so that they measure the table and
// the computer players, not a human's play.
struct TuneTargets {
    // The most between the highest and the lowest of the three computer players' win shares.
    double computerBand = 0.05;
    // The good player's win share, from lowest to highest.
    double goodLowest = 0.40;
    double goodHighest = 0.60;
    // The most the do-nothing player (never trades) may win.
    double idleHighest = 0.02;
    // The good player of the confirmation; the search always plays the player
    // who plays on, as the coach is some ten thousand times slower.
    HumanPolicy good{HumanPolicy::PlayOn};
};

enum class TuneTarget { ComputerBand, GoodShare, IdleShare };
constexpr int kTuneTargets = 3;

struct TuneRequest {
    EventTable table;
    TuneTargets targets;
    std::uint64_t seed = kLabSeed; // the search's years start here; the confirmation's after them
    int startUnits = kLabStartUnits;
    int threads = 0;
    int mostSquares = 3;
    qint64 searchYears = 4096; // per way of playing, for a candidate that screened well
    qint64 screenYears = 2048; // per way of playing, for every candidate
    qint64 confirmYears = 100'000; // per way of playing, for each proposal
    // The budget of candidates played: the result depends on it alone. The
    // time is an outer stop only (0: none).
    qint64 mostEvaluations = 20'000;
    double seconds = 60;
};

struct PriceEdit {
    int square = 0; // 1 to 35
    int asset = 0;
    QString before; // the cell as it was, and as the edit writes it
    QString after;
};

// The shares one table gives, each with half its 95 % interval.
struct TuneShares {
    qint64 years = 0; // per way of playing
    double good = 0;
    double goodHalfWidth = 0;
    double idle = 0;
    double idleHalfWidth = 0;
    std::array<double, kPlayers - 1> computer{};
    std::array<double, kPlayers - 1> computerHalfWidth{};
    double computerSpread() const; // the highest less the lowest
};

struct TuneProposal {
    std::vector<PriceEdit> edits; // by square, then asset
    int squares = 0;
    TuneShares searched; // on the search's years
    TuneShares confirmed; // on fresh years
    std::vector<TuneTarget> missed; // on the fresh years
};

struct TuneResult {
    TuneShares before; // the table as it is, on the confirmation's years
    std::vector<TuneTarget> missedBefore;
    // The best found with one square changed, two, ...: each only when it
    // comes closer to the targets than those with fewer; the last is the
    // answer, the first whose intervals lie within the targets when one does.
    std::vector<TuneProposal> proposals;
    // The targets the best proposal misses on the fresh years (all met: empty).
    std::vector<TuneTarget> unreached;
    qint64 evaluations = 0;
    bool outOfTime = false;
    bool cancelled = false;
};

struct TuneWatch {
    // Candidates played of the budget, from the calling thread.
    std::function<void(qint64 done, qint64 budget)> progress;
    const std::atomic<bool> *cancel = nullptr;
};

// The targets a table's shares miss, in the order of TuneTarget.
std::vector<TuneTarget> missedTargets(const TuneShares &s, const TuneTargets &t);
// How far the shares lie outside the targets, in shares summed; 0 when all
// are met. The search asks for each share's whole interval inside its
// target, so that a table chosen for its luck on the search's years still
// meets the targets on fresh ones.
double distanceFromTargets(const TuneShares &s, const TuneTargets &t, bool wholeInterval = false);

// The shares of a table on years seed .. seed + years - 1.
TuneShares measureShares(const EventTable &table, const TuneTargets &t, qint64 years, std::uint64_t seed, int startUnits,
                         int threads, const std::atomic<bool> *cancel = nullptr);

TuneResult tuneTable(const TuneRequest &request, const TuneWatch &watch = {});

// The table with the edits written in.
EventTable withEdits(const EventTable &table, const std::vector<PriceEdit> &edits);

// A stable name of a target, for machine-read output, and its words.
QString tuneTargetName(TuneTarget t);
QString tuneTargetText(TuneTarget t);
// Several targets in one line, as the tab and the command line list those not reached.
QString tuneTargetsText(const std::vector<TuneTarget> &targets);
