#pragma once
// A scene a test arranges on a year past its transitions: the game changes
// only through those, but a test may stand a year anywhere to look at a
// rule or a window there. The one friend of the year on the tests' side.
#include "Year.h"

class YearScene {
public:
    explicit YearScene(Year &year) : y_(year) {}
    GameState &state() { return y_.m_; }
    Walk &walk() { return y_.walk_; }
    qint64 &playSeconds() { return y_.playSeconds_; }
    void phase(YearPhase phase)
    {
        y_.phase_ = phase;
        y_.settled_ = false;
    }
    // A month's trading arranged as over: the board may open.
    void tradingOver()
    {
        phase(YearPhase::Trading);
        y_.cursor_ = TradeCursor{kPlayers, kAssets - 1};
        y_.humanThrough_ = y_.computersThrough_ = true;
    }
    // A table set whatever the phase, for a scene in the middle of a year.
    void table(const EventTable &table)
    {
        const YearPhase was = y_.phase_;
        y_.phase_ = YearPhase::Title;
        y_.setTable(table);
        y_.phase_ = was;
    }

    // The parts of a step, each on its own, for tests of each.
    bool computerStep() { return y_.computerStep(); }
    bool computerTrading() { return y_.computerTrading(); }
    int startWalk() { return y_.startWalk(); }
    Tick walkTick() { return y_.walkTick(); }
    bool walkToEnd() { return y_.walkToEnd(); }

private:
    Year &y_;
};

inline YearScene arrange(Year &year) { return YearScene(year); }
