#include "Year.h"
#include "Ranking.h"
#include "Text.h"

Year::Year(Record record) : keepRecord_(record == Record::Keep) { resetToTitle(); }

void Year::resetToTitle()
{
    static const int opening[kAssets] = {150, 5000, 2500, 500};
    m_.assetName = assetNames();
    for (int j = 0; j < kAssets; ++j)
        m_.price[j][0] = opening[j];
    // The descriptions stay: the editor shows those of the last table read.
    for (auto &event : table_)
        for (int j = 0; j < kAssets; ++j)
            event[j] = noChangeMark();
    m_.events = readEvents(table_);
    tableHash_ = ::tableHash(table_);
}

void Year::startUp()
{
    seed(pinned_ ? *pinned_ : Random::clockSeed() % kCodeSeeds);
    resetToTitle();
}

void Year::nameInLanguageInUse()
{
    m_.assetName = assetNames();
    m_.record.assetName = m_.assetName;
    // Before the first game there are no players yet.
    for (int k = 1; k < kPlayers; ++k)
        if (!m_.playerName[k].isEmpty())
            m_.playerName[k] = m_.record.playerName[k] = computerName(k);
}

void Year::setTable(const EventTable &table)
{
    table_ = table;
    m_.events = readEvents(table_);
    tableHash_ = ::tableHash(table_);
}

void Year::newGame(const QString &name, int startUnits)
{
    m_.playerName[0] = name;
    // Named once: a change of language renames them (nameInLanguageInUse).
    for (int k = 1; k < kPlayers; ++k)
        if (m_.playerName[k].isEmpty())
            m_.playerName[k] = computerName(k);
    startUnits_ = startUnits;
    tradesMade_.clear();
    m_.startCash = startCashOf(startUnits);
    m_.month = 0;
    m_.square = 0;
    walk_ = Walk{};
    // Each game's time is its own.
    playSeconds_ = 0;
    for (int i = 0; i < kPlayers; ++i) {
        m_.playerMoney[i] = m_.startCash;
        // Rounded, so 10 and 35 are half as likely as the values between.
        m_.temperament[i] = roundToInt(rnd_() * 25 + 10).value_or(10);
        m_.holding[i] = {};
    }
    for (int j = 0; j < kAssets; ++j)
        m_.price[j][0] = m_.events.opening[j];
    cursor_ = TradeCursor{kPlayers, 0};
    stepsTaken_ = 0;
    humanThrough_ = false;
    computersThrough_ = false;
    if (keepRecord_)
        startRecord(m_);
}

void Year::beginComputerTrading()
{
    for (int i = 1; i < kPlayers; ++i)
        restless_[size_t(i)] = restlessness(m_.temperament[i]);
    cursor_ = TradeCursor{};
    stepsTaken_ = 0;
    computersThrough_ = false;
}

bool Year::computerStep()
{
    if (cursor_.through())
        return true;
    const int p = cursor_.player;
    const int a = cursor_.asset;
    // A run's draws are all made at its first step; its steps then follow one a call.
    if (stepsTaken_ == 0) {
        run_ = computerRun(m_, a, m_.playerMoney[p], m_.holding[p][a]);
        runSteps_ = rnd_.drawsUntilBelow(restlessBound(p), run_.endsAt);
    }
    if (stepsTaken_ < run_.trading)
        tradeUnits(p, a, run_.unit);
    stepsTaken_ += 1;
    if (stepsTaken_ == runSteps_) {
        stepsTaken_ = 0;
        cursor_.moveOn();
    }
    computersThrough_ = cursor_.through();
    return computersThrough_;
}

// The same runs as computerStep, each at once, from wherever the cursor stands.
void Year::computerTrading()
{
    if (stepsTaken_ > 0 && !cursor_.through()) {
        // The rest of a run begun step by step: its draws are made.
        tradeUnits(cursor_.player, cursor_.asset, run_.unitsIn(runSteps_) - run_.unitsIn(stepsTaken_));
        stepsTaken_ = 0;
        cursor_.moveOn();
    }
    // Each player's cash in hand through its runs, and the source's place.
    Random::Searches searches(rnd_);
    int first = cursor_.asset;
    for (int p = cursor_.player; p < kPlayers; ++p, first = kAssets - 1) {
        qint64 money = m_.playerMoney[p];
        const std::uint64_t bound = restlessBound(p);
        for (int a = first; a >= 0; --a) {
            qint64 &held = m_.holding[p][a];
            const ComputerRun run = computerRun(m_, a, money, held);
            const qint64 units = run.unitsIn(searches.drawsUntilBelow(bound, run.endsAt));
            held += units;
            money -= units * m_.price[a][m_.month];
            countTrade(p, a, units);
        }
        m_.playerMoney[p] = money;
    }
    // Where moving on past the last asset of the last player leaves the cursor.
    cursor_ = TradeCursor{kPlayers, kAssets - 1};
    computersThrough_ = true;
}

qint64 Year::trade(int asset, bool buy, qint64 quantity)
{
    const qint64 units = clampQuantity(asset, buy, quantity);
    executeTrade(m_, asset, buy, units);
    countTrade(0, asset, buy ? units : -units);
    if (units != 0)
        tradesMade_.push_back({m_.month, asset, buy, units});
    return units;
}

bool Year::replay(const YearCode &code, const QString &name, const std::vector<TradeMade> &trades, int month, qint64 playSeconds)
{
    if (month < 0 || month >= kWalks || playSeconds < 0 || playSeconds > kMostPlaySeconds)
        return false;
    seed(code.seed);
    newGame(name, code.startUnits);
    // The human's trades draw nothing and the computer players never look
    // at them, so each month's may come before the computer players'.
    size_t next = 0;
    for (;;) {
        for (; next < trades.size() && trades[next].month == m_.month; ++next) {
            const TradeMade &t = trades[next];
            // Only what the clamp would have let through, as it stood then.
            if (t.asset < 0 || t.asset >= kAssets || t.units <= 0 || clampQuantity(t.asset, t.buy, t.units) != t.units)
                return false;
            trade(t.asset, t.buy, t.units);
        }
        if (m_.month >= month)
            break;
        beginComputerTrading();
        computerTrading();
        finishHumanTrading();
        startWalk();
        walkToEnd();
    }
    playSeconds_ = playSeconds;
    return next == trades.size();
}

int Year::startWalk()
{
    Q_ASSERT(m_.month < kMonths - 1);
    humanThrough_ = false;
    computersThrough_ = false;
    const int die = throwDie(rnd_);
    if (keepRecord_)
        recordTradingEnd(m_, die);
    m_.month += 1;
    // Until the first square sets them, the month shows last month's prices,
    // not zeros (or a last game's). Every square sets all four, so the rules
    // never see this copy.
    for (int j = 0; j < kAssets; ++j)
        m_.price[j][m_.month] = m_.price[j][m_.month - 1];
    walk_ = Walk{};
    walk_.stepsLeft = die;
    return die;
}

Tick Year::walkTick()
{
    const Tick t = ::walkTick(m_, walk_);
    if (t.over)
        endWalk();
    return t;
}

void Year::walkToEnd()
{
    ::walkToEnd(m_, walk_);
    endWalk();
}

void Year::endWalk()
{
    if (keepRecord_)
        recordMonthEnd(m_);
}

Settlement Year::settle() { return ::settle(m_); }

FileResult Year::readRanking(const QString &path) { return ::readRanking(path, ranking_); }

FileResult Year::recordInRanking(const QString &path, const QDate &date, const std::function<void()> &stillWaiting,
                                 const QString &yearId)
{
    return ::recordInRanking(ranking_, m_, path, date, kRankingLockWaitMs, stillWaiting, codeText(code()), yearId);
}

void Year::clockCheck(const QString &timeOfDay)
{
    if (timeOfDay != lastClockText_)
        playSeconds_ += 1;
    lastClockText_ = timeOfDay;
}
