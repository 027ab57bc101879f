#include "Year.h"
#include "Field.h"
#include "Policy.h"
#include "Text.h"

Year::Year(Record record) : keepRecord_(record == Record::Keep) { resetToTitle(); }

void Year::resetToTitle()
{
    m_.assetName = assetNames();
    for (int j = 0; j < kAssets; ++j)
        m_.price[j][0] = kStartUpPrices[j];
    // The descriptions stay: the editor shows those of the last table read.
    for (auto &event : table_)
        for (int j = 0; j < kAssets; ++j)
            event[j] = noChangeMark();
    m_.events = readEvents(table_);
    tableHash_ = ::tableHash(table_);
    field_.reset();
}

void Year::startUp()
{
    seed(pinned_ ? *pinned_ : Random::clockSeed() % kCodeSeeds);
    resetToTitle();
    phase_ = YearPhase::Title;
    settled_ = false;
}

bool Year::chooseGame()
{
    if (!inPhase(phase_ == YearPhase::Title))
        return false;
    phase_ = YearPhase::GameSelect;
    return true;
}

Position Year::position() const
{
    Position p;
    eachHeld(p, *this, [](auto &inPosition, const auto &inYear) { inPosition = inYear; });
    // Months to come hold nothing yet (the arrays may still hold a last game's).
    for (int j = 0; j < kAssets; ++j)
        for (int month = 0; month <= m_.month && month < kMonths; ++month)
            p.price[j][month] = m_.price[j][month];
    p.playerName = m_.playerName;
    p.assetName = m_.assetName;
    p.table = m_.events;
    if (keepRecord_)
        for (int month = 0; month <= m_.month && month < kMonths; ++month)
            for (int i = 1; i < kPlayers; ++i)
                for (int j = 0; j < kAssets; ++j)
                    p.computerTrades[month][i][j] = m_.record.month[month].bought[i][j] - m_.record.month[month].sold[i][j];
    // The computer players' window shows their labels from the first month's trading on.
    if (phase_ == YearPhase::Trading || phase_ == YearPhase::Walk || phase_ == YearPhase::Settled)
        for (int i = 1; i < kPlayers; ++i)
            p.temperamentBand[size_t(i)] = temperamentBand(m_.temperament[i]);
    return p;
}

void Year::playFrom(const Position &p, Table table)
{
    if (table == Table::Take) {
        m_.events = p.table;
        m_.playerName = p.playerName;
        m_.assetName = p.assetName;
    }
    eachHeld(p, *this, [](const auto &inPosition, auto &inYear) { inYear = inPosition; });
    m_.price = p.price;
    tradesMade_.clear();
    drawTemperaments(&p.temperamentBand);
    takeRestlessness();
    // A run begun is taken again from where it stands, on fresh draws.
    stepsTaken_ = 0;
    computersThrough_ = cursor_.through();
    settled_ = false;
}

void Year::rename(const std::array<QString, kAssets> &assetName, const std::array<QString, kPlayers> &computerName)
{
    m_.assetName = assetName;
    m_.record.assetName = m_.assetName;
    // Before the first game there are no players yet.
    for (int k = 1; k < kPlayers; ++k)
        if (!m_.playerName[k].isEmpty())
            m_.playerName[k] = m_.record.playerName[k] = computerName[size_t(k)];
}

bool Year::setTable(const EventTable &table)
{
    if (!inPhase(phase_ != YearPhase::Trading && phase_ != YearPhase::Walk))
        return false;
    table_ = table;
    m_.events = readEvents(table_);
    tableHash_ = ::tableHash(table_);
    // Two tables may share a hash: a field is of the table it was played on.
    field_.reset();
    return true;
}

void Year::drawTemperaments(const std::array<int, kPlayers> *bands)
{
    for (int i = 0; i < kPlayers; ++i) {
        const int band = bands ? (*bands)[size_t(i)] : kTemperamentUnseen;
        const bool within = band >= 0 && band < kTemperamentBands;
        // Drawn again until the label fits, so each value of the label
        // keeps the weight the new game's draw gives it. Rounded, so 10 and
        // 35 are half as likely as the values between.
        do
            m_.temperament[i] = roundToInt(rnd_() * (kMostRestless - kCalmest) + kCalmest).value_or(kCalmest);
        while (within && temperamentBand(m_.temperament[i]) != band);
    }
}

void Year::takeRestlessness()
{
    for (int i = 1; i < kPlayers; ++i)
        restless_[size_t(i)] = restlessness(m_.temperament[i]);
}

bool Year::newGame(const QString &name, int startUnits)
{
    if (!inPhase(phase_ == YearPhase::Title || phase_ == YearPhase::GameSelect || phase_ == YearPhase::Settled))
        return false;
    m_.playerName[0] = name;
    // Named once: a change of language renames them (rename).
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
    drawTemperaments();
    for (int i = 0; i < kPlayers; ++i) {
        m_.playerMoney[i] = m_.startCash;
        m_.holding[i] = {};
    }
    for (int j = 0; j < kAssets; ++j)
        m_.price[j][0] = m_.events.opening[j];
    humanThrough_ = false;
    settled_ = false;
    ordersCut_ = 0;
    if (keepRecord_)
        startRecord(m_);
    phase_ = YearPhase::Trading;
    beginComputerTrading();
    return true;
}

void Year::beginComputerTrading()
{
    takeRestlessness();
    cursor_ = TradeCursor{};
    stepsTaken_ = 0;
    computersThrough_ = false;
}

bool Year::computerStep()
{
    if (!inPhase(phase_ == YearPhase::Trading) || cursor_.through())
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
bool Year::computerTrading()
{
    if (!inPhase(phase_ == YearPhase::Trading))
        return false;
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
    return true;
}

qint64 Year::trade(int asset, bool buy, qint64 quantity)
{
    if (!inPhase(phase_ == YearPhase::Trading))
        return 0;
    const qint64 units = clampQuantity(asset, buy, quantity);
    executeTrade(m_, asset, buy, units);
    countTrade(0, asset, buy ? units : -units);
    if (units != 0)
        tradesMade_.push_back({m_.month, asset, buy, units});
    return units;
}

bool Year::finishHumanTrading()
{
    if (!inPhase(phase_ == YearPhase::Trading))
        return false;
    humanThrough_ = true;
    return true;
}

bool Year::replay(const YearCode &code, const QString &name, const std::vector<TradeMade> &trades, int month, qint64 playSeconds)
{
    if (!inPhase(phase_ == YearPhase::Title || phase_ == YearPhase::GameSelect || phase_ == YearPhase::Settled))
        return false;
    if (month < 0 || month >= kWalks || playSeconds < 0 || playSeconds > kMostPlaySeconds)
        return false;
    // In order, each of an asset and a unit at least, within the months asked for.
    for (size_t k = 0; k < trades.size(); ++k) {
        const TradeMade &t = trades[k];
        if (t.asset < 0 || t.asset >= kAssets || t.units <= 0 || t.month < 0 || t.month > month
            || (k > 0 && t.month < trades[k - 1].month))
            return false;
    }
    seed(code.seed);
    newGame(name, code.startUnits);
    const TradesAsMade asMade{trades};
    playUntil(month, asMade);
    // The month's own trades, made; its trading is about to begin.
    if (phase_ == YearPhase::Trading)
        tradeAsOrdered(asMade);
    playSeconds_ = playSeconds;
    // Each only what the clamp let through as it stood then.
    return ordersCut_ == 0;
}

YearStep Year::step(Stride stride)
{
    YearStep s;
    if (phase_ == YearPhase::Walk) {
        s.kind = YearStep::WalkTick;
        if (stride == Stride::One) {
            s.tick = walkTick();
        } else {
            walkToEnd();
            s.tick.advanced = s.tick.over = true;
        }
        return s;
    }
    if (!inPhase(phase_ == YearPhase::Trading))
        return s;
    if (!computersThrough_) {
        s.kind = YearStep::ComputerStep;
        if (stride == Stride::One)
            computerStep();
        else
            computerTrading();
    } else if (humanThrough_) {
        s.kind = YearStep::WalkStart;
        s.die = startWalk();
    }
    return s;
}

int Year::toMonthEnd(Stride stride)
{
    int die = 0;
    for (YearStep s = step(stride); s.kind != YearStep::None && !s.tick.over; s = step(stride))
        if (s.kind == YearStep::WalkStart)
            die = s.die;
    return die;
}

int Year::startWalk()
{
    if (!inPhase(phase_ == YearPhase::Trading && tradingOver()))
        return 0;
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
    phase_ = YearPhase::Walk;
    return die;
}

Tick Year::walkTick()
{
    if (!inPhase(phase_ == YearPhase::Walk)) {
        Tick refused;
        refused.refused = true;
        refused.over = true;
        return refused;
    }
    const Tick t = ::walkTick(m_, walk_);
    if (t.over)
        endWalk();
    return t;
}

bool Year::walkToEnd()
{
    if (!inPhase(phase_ == YearPhase::Walk))
        return false;
    ::walkToEnd(m_, walk_);
    endWalk();
    return true;
}

void Year::endWalk()
{
    if (keepRecord_)
        recordMonthEnd(m_);
    if (m_.month >= kWalks) {
        phase_ = YearPhase::Settled;
        return;
    }
    phase_ = YearPhase::Trading;
    beginComputerTrading();
}

std::optional<Settlement> Year::settle()
{
    if (!inPhase(phase_ == YearPhase::Settled && !settled_))
        return std::nullopt;
    settled_ = true;
    return ::settle(m_);
}

const std::vector<qint64> &Year::field() const
{
    if (!field_ || !(field_->code == code()))
        field_ = KeptField{code(), playField(table_, yearSeed_, startUnits_).totals()};
    return field_->totals;
}

int Sight::month() const { return year_.m_.month; }
int Sight::price(int asset, int month) const { return year_.m_.price[asset][month]; }
qint64 Sight::cash(int player) const { return year_.m_.playerMoney[player]; }
qint64 Sight::holding(int player, int asset) const { return year_.m_.holding[player][asset]; }
qint64 Sight::startCash() const { return year_.m_.startCash; }
int Sight::square() const { return year_.m_.square; }
const Events &Sight::events() const { return year_.m_.events; }
qint64 Sight::clampQuantity(int asset, bool buy, qint64 quantity) const { return year_.clampQuantity(asset, buy, quantity); }
bool Sight::canTrade(int asset) const { return ::canTrade(year_.m_, asset); }
Position Sight::position() const { return year_.position(); }
