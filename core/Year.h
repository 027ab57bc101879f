#pragma once
// The engine of the year: the one owner of a game's state and of its random
// source. Its methods are the game's transitions; nothing else changes a
// game. The windows read it through a const reference and ask the game flow,
// which calls these; the balance lab calls the same methods in a loop.
#include "Board.h"
#include "FileResult.h"
#include "GameState.h"
#include "Random.h"
#include "Settlement.h"
#include "Trading.h"
#include "YearCode.h"
#include <QDate>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// A century of play: a kept year's clock never comes near its end.
constexpr qint64 kMostPlaySeconds = qint64(100) * 366 * 24 * 3600;

// A trade the human made: what a year in progress keeps to be continued.
struct TradeMade {
    int month = 0;
    int asset = 0;
    bool buy = true;
    qint64 units = 0;
    bool operator==(const TradeMade &) const = default;
};

class Year {
public:
    // The balance lab keeps no record of its games: only the windows show one.
    enum class Record { Keep, Skip };
    explicit Year(Record record = Record::Keep);

    const GameState &state() const { return m_; }
    // The table as its file holds it, for the editor.
    const EventTable &table() const { return table_; }
    const RankingTable &ranking() const { return ranking_; }
    const TradeCursor &cursor() const { return cursor_; }
    const Walk &walk() const { return walk_; }
    qint64 playSeconds() const { return playSeconds_; }
    // The time of day at the market's last clock check.
    const QString &lastClockRead() const { return lastClockText_; }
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
    // The assets' and the computer players' names, in the game and its
    // record, in the language now in force; nothing else changes.
    void nameInLanguageInUse();
    // A table read whole and checked; its prices are read once here.
    void setTable(const EventTable &table);
    // The game select's start: the name, the slider's units of 10,000 yen.
    void newGame(const QString &name, int startUnits);
    // A year in progress played again up to the trading of month, with the
    // human's trades as they were made: on the table as set, from its code.
    // Every month before is traded and walked at once; month's own trades
    // of the human are made, and its trading phase is about to begin. False,
    // the year then of no use, when it is no year the game could have come
    // to: a trade beyond the cash or the holding of its moment (the clamp
    // would have cut it), trades out of order or past month, a month outside
    // the year, or a time of play outside 0 to kMostPlaySeconds.
    bool replay(const YearCode &code, const QString &name, const std::vector<TradeMade> &trades, int month, qint64 playSeconds);

    // The computer players' trading of a month, from the first player.
    void beginComputerTrading();
    // One step of the player now trading; true once all three are through.
    bool computerStep();
    // The rest of the computer players' trading at once.
    void computerTrading();

    // The human's quantity clamped to the cash when buying, to the holding when selling.
    qint64 clampQuantity(int asset, bool buy, qint64 quantity) const { return ::clampQuantity(m_, asset, buy, quantity); }
    // The human's trade, clamped first; returns the units traded.
    qint64 trade(int asset, bool buy, qint64 quantity);
    // The human is through with the month's trading.
    void finishHumanTrading() { humanThrough_ = true; }

    // The board opens: the trading is over, the die is thrown, the month
    // raised, its prices last month's until a square sets them. Returns the die.
    int startWalk();
    // One 50 ms tick of the walk.
    Tick walkTick();
    // The rest of the walk at once.
    void walkToEnd();

    // The year's totals and the settlement's columns; every player's cash becomes its total.
    Settlement settle();

    // The ranking as the file at path holds it (a missing file leaves it as it is).
    FileResult readRanking(const QString &path);
    // The same from nothing: a missing file leaves no ranking (a continued
    // year, whose ranking no game select read, starts from the file's).
    FileResult readRankingAfresh(const QString &path)
    {
        ranking_ = {};
        return readRanking(path);
    }
    // The settled totals entered into the ranking at path, and saved with
    // the year's code beside them; stillWaiting runs once when the save has
    // waited a second for another copy's.
    // yearId tells this playing of the year from another of the same code.
    FileResult recordInRanking(const QString &path, const QDate &date, const std::function<void()> &stillWaiting = {},
                               const QString &yearId = {});

    // The market's clock check: one second of play for every change of the
    // clock's second seen, at most one a check.
    void clockCheck(const QString &timeOfDay);

    // For tests that arrange a scene; the game changes only through the transitions above.
    GameState &stateToArrange() { return m_; }
    Walk &walkToArrange() { return walk_; }
    RankingTable &rankingToArrange() { return ranking_; }
    qint64 &playSecondsToArrange() { return playSeconds_; }

private:
    // What the title leaves, without touching the random source.
    void resetToTitle();
    void endWalk();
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

    GameState m_;
    EventTable table_;
    std::uint32_t tableHash_ = 0;
    std::optional<std::uint64_t> pinned_;
    std::uint64_t yearSeed_ = 1;
    int startUnits_ = kFewestUnits;
    std::vector<TradeMade> tradesMade_;
    RankingTable ranking_;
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
    QString lastClockText_;
};
