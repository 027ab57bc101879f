#pragma once
// Which squares and assets decide a table's year, and what an edit does: the
// table played with one thing changed against the table as it is, the same
// years on both (game g on seed + g), so that each difference is one of
// paired years and its interval narrow. The years are the lab's own.
#include "SimulationStatistics.h"
#include <atomic>
#include <functional>
#include <vector>

namespace doctor {
// Standard errors either side of the difference in a 95 % interval.
constexpr double kInterval95 = 1.96;
// The most years a doctor's run plays a table: each of the table's years is
// kept until the changed tables have played theirs.
constexpr qint64 kMostYears = 1'000'000;
} // namespace doctor

// One seat on two tables played on the same years.
struct SeatDifference {
    double before = 0; // the win share on the table as it is
    double after = 0;  // on the changed table
    double difference = 0; // after - before
    // Half the 95 % interval of the difference, taken over the paired years,
    // and as it would be were the two tables played on years of their own.
    double halfWidth = 0;
    double unpairedHalfWidth = 0;
    // The mean worth at the settlement: its change, and half its interval.
    double meanWorthBefore = 0;
    double meanWorthChange = 0;
    double worthHalfWidth = 0;
};

struct TableComparison {
    qint64 years = 0;
    std::array<SeatDifference, kPlayers> seat{};
    // The largest change of a seat's win share, in either direction.
    double largestChange() const;
    // The widest interval among the seats' win shares.
    double widestHalfWidth() const;
};

// One seat's change under one way of playing the human's seat.
struct StrongestChange {
    int policy = 0; // into DoctorReport::policies
    int seat = 0;
    SeatDifference change;
    // Beyond the noise of every change the report compares, not only of this one.
    bool beyondNoise = false;
};

// What a change of one square or one asset does to the year.
struct TableWeight {
    enum Kind { Square, Asset };
    Kind kind = Square;
    int index = 0; // a square from 1 to 35, or an asset from 0 to 3
    // Whether the change leaves the table as it was (a square that sets no
    // price): its years are the table's own, and it weighs exactly 0.
    bool unchanged = false;
    TableComparison change; // the human's seat played as the run's options say
    // The same under each of DoctorReport::policies, the run's own first.
    std::vector<TableComparison> byPolicy;
    // The change that stands out most: the largest beyond the noise, else the largest.
    StrongestChange strongest;
};

struct DoctorReport {
    qint64 years = 0; // played on each table
    bool complete = false; // false when stopped: only the weights finished are in
    std::array<double, kPlayers> winShare{}; // on the table as it is
    std::array<double, kPlayers> meanWorth{};
    // The ways of playing the human's seat that every change was weighed
    // under: the run's own, then never trading and holding each asset.
    std::vector<HumanPolicy> policies;
    // A change is beyond the noise when it lies outside its 95 % interval
    // widened by this much: so wide that, of all the changes compared
    // (every square's and asset's, seat's and policy's), one in twenty runs
    // shows one beyond it by chance alone.
    double noiseWidening = 1;
    qint64 comparisons = 0; // of the changes, seats and policies

    // Those beyond the noise first, the largest first; then the rest, the
    // largest first; ties by number.
    std::vector<TableWeight> squares;
    std::vector<TableWeight> assets;
};

// What a caller may see of the doctor's run while it goes; as the lab's.
struct DoctorWatch {
    // Years played so far of all the run's tables, and of how many. From the
    // thread that called.
    std::function<void(qint64 done, qint64 total)> progress;
    const std::atomic<bool> *cancel = nullptr;
};

// The squares that decide most: at most `most` of them, those whose change
// lies beyond the noise under some way of playing, in the order of the list.
std::vector<const TableWeight *> decidingSquares(const DoctorReport &r, int most = 3);

// The verdict's sentence on them, each with the change it makes, in the
// order of the list; or that every change is within the noise of the years.
QString decidingSquaresText(const DoctorReport &r, const std::array<QString, kAssets> &names);

// Whether a seat's change lies beyond the noise of the report's comparisons.
bool beyondNoise(const DoctorReport &r, const SeatDifference &d);

// Whose share a change is, with the way the human played: "あなた（Ｃ株を買って持つ）",
// "ＣＯＰ－1（あなたはＣ株を買って持つ）".
QString changedSeatName(const DoctorReport &r, const StrongestChange &c, const std::array<QString, kAssets> &names);

// One change in words: "あなた（Ｃ株を買って持つ）の優勝 -5.2 ±1.1ポイント".
QString strongestChangeText(const DoctorReport &r, const StrongestChange &c, const std::array<QString, kAssets> &names);

// A square as its author wrote it: the first line of its text and the
// prices it sets, "Ａ社が海外企業を買収（Ａ株 8200）".
QString squareSummary(const EventTable &table, int square, const std::array<QString, kAssets> &names);

// The human's win share under each simple policy (never trade, then hold
// each asset), side by side, on the same years.
struct PolicyShare {
    HumanPolicy policy;
    double winShare = 0;
    double halfWidth = 0; // of its 95 % interval
};
std::vector<PolicyShare> policyWinShares(const EventTable &table, const SimulationOptions &options,
                                         const DoctorWatch &watch = {});

// The table with a square's prices all "no change" (-1), its description kept.
EventTable withoutSquare(const EventTable &table, int square);
// The table with an asset's price fixed at its opening price all year.
EventTable withAssetFixed(const EventTable &table, int asset);

// The changed table against the table as it was, the same years on both.
TableComparison compareTables(const EventTable &before, const EventTable &after, const SimulationOptions &options,
                              const DoctorWatch &watch = {});

// Every square's and every asset's weight, options.games years each.
DoctorReport weighTable(const EventTable &table, const SimulationOptions &options, const DoctorWatch &watch = {});
