#pragma once
// Running statistics of many games in constant memory, and the run that
// plays them on several threads.
#include "Simulation.h"
#include <QByteArray>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

// The spread of one seat's totals. Count, sum, lowest and highest are exact;
// percentiles come from bins that are exact below 2048 yen in size and
// 1/1024 of the value wide above, read at the bin's middle (within 0.05 %)
// and kept within the lowest and the highest total.
class TotalsDistribution {
public:
    void add(qint64 total);
    void merge(const TotalsDistribution &other);

    qint64 count() const { return count_; }
    double mean() const;
    qint64 lowest() const { return lowest_; }
    qint64 highest() const { return highest_; }
    // The total at rank ceil(p x count) from the lowest; 0 when empty.
    qint64 percentile(double p) const;

private:
    // A block of bins per sign and power of two, allocated when first used.
    static constexpr int kSubBins = 1024;
    static constexpr int kBlocks = 55; // below 1024, then 2^10 to 2^63
    std::array<std::unique_ptr<std::array<quint64, kSubBins>>, 2 * kBlocks> blocks_;
    qint64 count_ = 0;
    __int128 sum_ = 0;
    qint64 lowest_ = 0;
    qint64 highest_ = 0;
};

// The spread of the years' foresight, the same way up to 2^127 (bins of
// 1/1024 of the value above 1024 yen). Years beyond that count at 2^127, so
// a figure that reaches them says "or more" (isBeyond).
class ForesightDistribution {
public:
    void add(ForesightYen total);
    void merge(const ForesightDistribution &other);

    qint64 count() const { return count_; }
    // The years at kForesightBeyond.
    qint64 beyond() const { return beyond_; }
    // Exact to a double; with years beyond, a mean of at least that.
    double mean() const;
    ForesightYen lowest() const { return lowest_; }
    ForesightYen highest() const { return highest_; }
    ForesightYen percentile(double p) const;

private:
    static constexpr int kSubBins = 1024;
    static constexpr int kBlocks = 119; // below 1024, then 2^10 to 2^127
    std::array<std::unique_ptr<std::array<quint64, kSubBins>>, kBlocks> blocks_;
    qint64 count_ = 0;
    qint64 beyond_ = 0;
    // The sum in 256 bits: 2^40 years of 2^127 fit.
    ForesightYen sumLow_ = 0;
    ForesightYen sumHigh_ = 0;
    ForesightYen lowest_ = 0;
    ForesightYen highest_ = 0;
};

// One asset's price in one month over all games: exact counts of each price.
// Prices have a slot each, in order; the games of one table take at most one
// price an event, so the slots are a fixed array.
class PriceCounts {
public:
    static constexpr int kSlots = kEvents;

    // A price's count, its slot found or made (a table's prices fit).
    void add(int price, quint64 times = 1);
    void merge(const PriceCounts &other);

    quint64 count() const { return count_; }
    int lowest() const;
    int highest() const;
    int percentile(double p) const; // the price at rank ceil(p x count)
    // The prices counted, in order, and how often each.
    std::vector<int> prices() const;
    std::vector<quint64> times() const;

private:
    friend struct RunStatistics;
    int slotOf(int price);

    std::array<int, kSlots> price_{}; // the first size_ in use, sorted
    std::array<quint64, kSlots> times_{};
    int size_ = 0;
    quint64 count_ = 0;
};

struct RunStatistics {
    // Statistics that take prices as they come.
    RunStatistics() = default;
    // Statistics of the games of one table: each asset's prices given their
    // slots once, so that a game's prices are counted by its squares alone.
    explicit RunStatistics(const Events &table);

    qint64 games = 0;
    std::array<qint64, kPlayers> wins{};
    std::array<TotalsDistribution, kPlayers> totals;
    std::array<std::array<PriceCounts, kMonths>, kAssets> prices;
    std::array<qint64, kSquares + 1> monthEnds{}; // by square; square 0 never ends a month
    // Per asset, the years in which its price rose from one month to the
    // next at least once, and those in which it fell.
    std::array<qint64, kAssets> yearsRising{};
    std::array<qint64, kAssets> yearsFalling{};
    // The best play in hindsight of each year, and the human's total as a
    // share of it, summed game by game in millionths so that it stays exact,
    // over the years whose prices stay above 0: in the others the foresight
    // bounds no play, and the share means nothing.
    ForesightDistribution foresight;
    __int128 humanShareMillionths = 0;
    qint64 humanShareYears = 0;

    // The human's total as a share of the year's foresight, over the years
    // counted; 0 when none is.
    double humanShareOfForesight() const;
    // The years left out of that share, for a price at 0 or below.
    qint64 humanShareLeftOut() const { return games - humanShareYears; }

    void add(const GameOutcome &g);
    // Every figure is a count or an exact integer sum, so a merge gives the
    // same statistics in whatever order the parts come.
    void merge(const RunStatistics &other);

private:
    // Per asset, the slot of the price each square's event sets (-1: it
    // keeps last month's), and of the opening price; none without a table.
    bool slotted_ = false;
    std::array<std::array<qint8, kSquares + 1>, kAssets> slotOfSquare_{};
    std::array<qint8, kAssets> openingSlot_{};
};

// What the lab plays unless told otherwise.
constexpr qint64 kLabGames = 10000;
constexpr std::uint64_t kLabSeed = 1;
constexpr int kLabStartUnits = 37;

struct SimulationOptions {
    qint64 games = kLabGames;
    std::uint64_t seed = kLabSeed;
    HumanPolicy policy;
    int startUnits = kLabStartUnits;
    int threads = 0; // 0: one per core
};

// What a caller may see of a run while it goes. Every call comes from the
// thread that called runSimulation.
struct SimulationWatch {
    // Totals and winner of the games first .. first + size - 1, in game order.
    struct GameTotals {
        std::array<qint64, kPlayers> total;
        int winner;
        ForesightYen foresight;
    };
    std::function<void(qint64 first, const std::vector<GameTotals> &games)> perGame;
    // Or the same as text: format runs on the worker that played the games
    // and puts their lines into bytes; write gets each chunk's bytes, in game
    // order. So the caller's thread only writes, however many lines.
    std::function<void(qint64 first, const std::vector<GameTotals> &games, QByteArray &bytes)> format;
    std::function<void(const QByteArray &bytes)> write;
    std::function<void(qint64 gamesDone)> progress;
    // Set from any thread to stop the run soon; the statistics are then partial.
    const std::atomic<bool> *cancel = nullptr;
};

// Games are played in fixed chunks of game numbers, so what a game draws
// never depends on the number of threads. Game g plays on Random(seed + g).
constexpr int kChunkGames = 1024;

// The cores this process may run on.
int defaultThreads();
// The threads for a window's work in the background: one core fewer, which
// stays with the windows and the music; at least 1, at most most.
int threadsBesideTheWindows(int most = std::numeric_limits<int>::max());

RunStatistics runSimulation(const EventTable &table, const SimulationOptions &options,
                            const SimulationWatch &watch = {});

// "あなた", then "ＣＯＰ－1" to "ＣＯＰ－3".
QString seatName(int seat);

// The human's way of playing, in a few words: "取引しない", "Ａ株を買って持つ".
QString policyLabel(const HumanPolicy &p, const std::array<QString, kAssets> &names);

// The human's seat as the lab shows it, named by the policy that plays it,
// so that its figures never read as a player's chances: "あなた（取引しない）",
// "あなた（Ａ株を買って持つ）".
QString policySeatName(const HumanPolicy &p, const std::array<QString, kAssets> &names);

// The human's way of playing, in words: "取引しない", "0月にＡ株を買えるだけ買って持つ".
QString policyText(const HumanPolicy &p, const std::array<QString, kAssets> &names);

// An asset's name as the game's font shows it: the IPA fonts draw U+005C as
// the yen sign, so "\$為替" reads ¥$為替.
QString shownAssetName(const QString &name);
