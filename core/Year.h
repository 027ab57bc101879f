#pragma once
// The engine of the year: the one owner of a game's state and of its random
// source. Its methods are the game's transitions; nothing else changes a
// game. The windows read it through a const reference and ask the session
// of the year, which calls these; the balance lab calls the same methods in a loop.
#include "Board.h"
#include "FileResult.h"
#include "GameState.h"
#include "Position.h"
#include "Random.h"
#include "Settlement.h"
#include "Trading.h"
#include "YearCode.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// A century of play: a kept year's clock never comes near its end.
constexpr qint64 kMostPlaySeconds = qint64(100) * 366 * 24 * 3600;

// What a step of the year took.
struct YearStep {
    enum Kind { None, ComputerStep, WalkStart, WalkTick };
    Kind kind = None;
    int die = 0; // the walk's start's
    Tick tick;   // a tick's; over once the month has ended
};

class Year {
public:
    // The balance lab keeps no record of its games: only the windows show one.
    enum class Record { Keep, Skip };
    explicit Year(Record record = Record::Keep);

    const GameState &state() const { return m_; }
    // Where the year stands. A transition called out of its phase is
    // refused: it changes nothing, says so in what it returns, and stops a
    // debug build.
    YearPhase phase() const { return phase_; }
    // What the player sees now, at any moment of the year.
    Position position() const;
    // The table as its file holds it, for the editor.
    const EventTable &table() const { return table_; }
    const TradeCursor &cursor() const { return cursor_; }
    const Walk &walk() const { return walk_; }
    qint64 playSeconds() const { return playSeconds_; }
    bool humanThrough() const { return humanThrough_; }
    bool computersThrough() const { return computersThrough_; }
    // Both the human and the computer players are through the month's trading.
    bool tradingOver() const { return humanThrough_ && computersThrough(); }

    // A pinned seed replays a game: every start-up takes it instead of one from the clock.
    void pinSeed(std::uint64_t seed)
    {
        pinned_ = seed;
        this->seed(seed);
    }
    // The year's seed, the source as the next new game starts from it (the
    // lab plays game g on seed + g; a code or today's year sets its own).
    void seed(std::uint64_t seed)
    {
        yearSeed_ = seed;
        rnd_.seed(seed);
    }
    // The year's code: its seed, the slider's units and the table's hash.
    YearCode code() const { return YearCode{yearSeed_, startUnits_, tableHash_}; }
    std::uint32_t tableHash() const { return tableHash_; }
    // The human's trades of this year so far, in order.
    const std::vector<TradeMade> &tradesMade() const { return tradesMade_; }
    // The year's field (the lab's players on its seed and cash, in the
    // field's order): played the first time it is asked for and kept while
    // the year's code and table stay, for it takes a tenth of a second.
    const std::vector<qint64> &field() const;
    // The same from a seed made with others at once: seed number k of states.
    void seed(const SeededStates &states, int k)
    {
        yearSeed_ = states.seedOf(k);
        rnd_.seed(states, k);
    }

    // Each time the title opens: a new seed from the clock (or the pinned
    // one), the asset
    // names and the month-0 prices, and marks every price of the table as no
    // change; the descriptions stay.
    void startUp();
    // The title hands over to the game select.
    bool chooseGame();
    // The assets' and the computer players' names (seats 1 to 3 of
    // computerName), in the game and its record; nothing else changes.
    void rename(const std::array<QString, kAssets> &assetName, const std::array<QString, kPlayers> &computerName);
    // A table read whole and checked; its prices are read once here. Not
    // while a year is played.
    bool setTable(const EventTable &table);
    // The game select's start: the name, the slider's units of 10,000 yen.
    // The year is then in month 0's trading, the computer players about to begin.
    bool newGame(const QString &name, int startUnits);
    // A year in progress played again up to the trading of month, with the
    // human's trades as they were made: on the table as set, from its code.
    // Every month before is traded and walked at once; month's own trades
    // of the human are made, and its trading phase is about to begin. False,
    // the year then of no use, when it is no year the game could have come
    // to: a trade beyond the cash or the holding of its moment (the clamp
    // would have cut it), trades out of order or past month, a month outside
    // the year, or a time of play outside 0 to kMostPlaySeconds.
    bool replay(const YearCode &code, const QString &name, const std::vector<TradeMade> &trades, int month, qint64 playSeconds);
    // A future of a position: the position's figures, and what it does not
    // show (the temperaments, and from them on every draw) drawn afresh from
    // this year's source, as a new game draws them. The year then stands
    // where the position does. A year that plays many futures of one
    // position takes its table and names with the first and keeps them.
    enum class Table { Take, Keep };
    void playFrom(const Position &p, Table table = Table::Take);

    // One unit of progress, in the one order a month takes: a computer
    // player's step while they trade; once the human and they are through,
    // the walk's start; then a tick of the walk, whose last ends the month
    // (the next month's trading begun, or the year settled). Stride::Whole
    // takes the whole of the unit's kind at once (the computer players'
    // trading, the walk), the same draws and the same end, faster.
    // Nothing to take (None) until the human is through, and outside the
    // months, which is refused.
    enum class Stride { One, Whole };
    YearStep step(Stride stride = Stride::One);

    // A month under a policy: the human's trades (its orders, clamped), then
    // steps to the month's end. From anywhere in a trading phase: what is
    // done of it stays done. A policy is anything with
    // orders(const Sight &, Orders &) const. Returns the die (0: refused).
    template <class Policy>
    int playMonth(const Policy &policy, Stride stride = Stride::Whole)
    {
        if (!inPhase(phase_ == YearPhase::Trading))
            return 0;
        // The human's trades draw nothing and the computer players never
        // look at them, so they may come first.
        if (!humanThrough_) {
            tradeAsOrdered(policy);
            finishHumanTrading();
        }
        return toMonthEnd(stride);
    }
    // The rest of the year under the policy, from a trading phase or a walk,
    // until it is settled.
    template <class Policy>
    bool playToEnd(const Policy &policy, Stride stride = Stride::Whole)
    {
        if (phase_ == YearPhase::Walk)
            toMonthEnd(stride);
        if (!inPhase(phase_ == YearPhase::Trading || phase_ == YearPhase::Settled))
            return false;
        while (phase_ == YearPhase::Trading)
            playMonth(policy, stride);
        return true;
    }
    // The same, up to the start of month's trading (or the year's end).
    template <class Policy>
    bool playUntil(int month, const Policy &policy)
    {
        if (!inPhase(phase_ == YearPhase::Trading))
            return false;
        while (phase_ == YearPhase::Trading && m_.month < month)
            playMonth(policy);
        return true;
    }

    // The human's quantity clamped to the cash when buying, to the holding when selling.
    qint64 clampQuantity(int asset, bool buy, qint64 quantity) const { return ::clampQuantity(m_, asset, buy, quantity); }
    // The human's trade, clamped first; returns the units traded.
    // Refused (0) outside a trading phase. The trade window stays usable
    // after もういい until the board opens, so a trade is taken then too.
    qint64 trade(int asset, bool buy, qint64 quantity);
    // The human is through with the month's trading.
    bool finishHumanTrading();

    // The year's totals and the settlement's columns; every player's cash
    // becomes its total. Once, when the year is over.
    std::optional<Settlement> settle();

    // A second more of play, as the market's clock saw it pass.
    void countPlaySecond() { playSeconds_ += 1; }

private:
    friend class Sight;
    // Tests arrange scenes through it; the game changes only through the transitions above.
    friend class YearScene;
    // The parts step() takes in its order (tests take each through YearScene).
    // One step of the player now trading; true once all three are through
    // (and when refused: there is nothing to step).
    bool computerStep();
    // The rest of the computer players' trading at once.
    bool computerTrading();

    // The board opens: the trading is over, the die is thrown, the month
    // raised, its prices last month's until a square sets them. Returns the
    // die (0 when refused: the trading is not over).
    int startWalk();
    // One 50 ms tick of the walk; its end starts the next month's trading,
    // or settles the year after the last. Refused, it says refused and over.
    Tick walkTick();
    // The rest of the walk at once.
    bool walkToEnd();

    // Steps until the month has ended; the die of the walk that began on the way, or 0.
    int toMonthEnd(Stride stride);
    // What a position holds of the year, both ways: copy(inPosition,
    // inYear) for each part held as it stands (the prices, the names, the
    // table and the temperaments are each told apart where they are used).
    template <class P, class Y, class Copy>
    static void eachHeld(P &p, Y &y, Copy copy)
    {
        copy(p.phase, y.phase_);
        copy(p.month, y.m_.month);
        copy(p.square, y.m_.square);
        copy(p.cash, y.m_.playerMoney);
        copy(p.holding, y.m_.holding);
        copy(p.startCash, y.m_.startCash);
        copy(p.computersAt, y.cursor_);
        copy(p.humanThrough, y.humanThrough_);
        copy(p.walk, y.walk_);
    }
    // What the title leaves, without touching the random source.
    void resetToTitle();
    void endWalk();
    // The computer players' trading of a month, from the first player.
    void beginComputerTrading();
    // The policy's orders of this month, each through the clamp; those it cut, counted.
    template <class Policy>
    void tradeAsOrdered(const Policy &policy)
    {
        orders_.clear();
        policy.orders(Sight(*this), orders_);
        for (const Order &o : orders_)
            if (trade(o.asset, o.buy, o.quantity) != o.quantity)
                ++ordersCut_;
    }
    // Every player's temperament, as a new game draws them; within the
    // label shown where the band is given.
    void drawTemperaments(const std::array<int, kPlayers> *bands = nullptr);
    // The draws below which each computer player is restless, from its temperament.
    void takeRestlessness();
    bool inPhase(bool allowed) const
    {
        Q_ASSERT_X(allowed, "Year", "a transition called out of its phase");
        return allowed;
    }
    // The draws below which a computer player is restless this month.
    std::uint64_t restlessBound(int player) const
    {
        const Restlessness &r = restless_[size_t(player)];
        return m_.month == 0 ? r.opening : r.trend;
    }
    void tradeUnits(int player, int asset, qint64 units)
    {
        m_.holding[player][asset] += units;
        m_.playerMoney[player] -= units * m_.price[asset][m_.month];
        countTrade(player, asset, units);
    }
    void countTrade(int player, int asset, qint64 units)
    {
        if (keepRecord_ && units != 0)
            m_.record.countTrade(m_.month, player, asset, units);
    }

    YearPhase phase_ = YearPhase::Title;
    bool settled_ = false; // the settlement has taken the totals
    GameState m_;
    EventTable table_;
    Orders orders_;
    // The policy's orders of this year that the clamp cut short.
    qint64 ordersCut_ = 0;
    std::uint32_t tableHash_ = 0;
    std::optional<std::uint64_t> pinned_;
    std::uint64_t yearSeed_ = 1;
    int startUnits_ = kFewestUnits;
    std::vector<TradeMade> tradesMade_;
    struct KeptField {
        YearCode code;
        std::vector<qint64> totals;
    };
    mutable std::optional<KeptField> field_;
    Random rnd_;
    bool keepRecord_;
    TradeCursor cursor_{kPlayers, 0};
    std::array<Restlessness, kPlayers> restless_{};
    // The run the cursor stands on, while computerStep takes it step by step.
    ComputerRun run_;
    qint64 runSteps_ = 0;
    qint64 stepsTaken_ = 0; // 0: no run begun
    bool humanThrough_ = false;
    bool computersThrough_ = false;
    Walk walk_;
    qint64 playSeconds_ = 0;
};
