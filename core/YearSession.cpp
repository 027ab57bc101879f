#include "YearSession.h"
#include "GameSizes.h"
#include "YearCode.h"
#include <QDir>

YearSession::YearSession(std::function<KeepingPlaces()> places, QObject *parent) : QObject(parent), places_(std::move(places)) {}

// The keeper's lock goes before the year it keeps.
YearSession::~YearSession() = default;

YearKeeper &YearSession::keeper()
{
    const KeepingPlaces at = places_();
    if (!keeper_ || keeper_->rankingPath() != at.rankingPath || keeper_->savePath() != at.savePath)
        keeper_ = std::make_unique<YearKeeper>(at.rankingPath, at.savePath);
    return *keeper_;
}

FileResult YearSession::begin(const YearStart &start)
{
    if (start.kind == YearStart::Kept) {
        QString tablePath;
        YearMarks kept;
        if (FileResult r = keeper().continueInto(year_, tablePath, &kept); !r.ok())
            return r;
        tablePath_ = tablePath;
        marks_ = kept;
    } else {
        // After the title's start-up, before the new game draws its first number.
        int startUnits = start.startUnits;
        if (start.kind == YearStart::Code) {
            year_.seed(start.code.seed);
            startUnits = start.code.startUnits;
        } else if (start.kind == YearStart::Today) {
            year_.seed(seedOfTheDay(start.day, year_.tableHash()));
        }
        year_.newGame(start.name, startUnits);
        keeper().beginYear();
        // The challenge is chosen before the year begins and goes with it.
        marks_ = YearMarks{false, false, marks_.challenged, false};
    }
    // A stop that kept nothing is told from now on.
    saveFailureTold_ = false;
    return {};
}

void YearSession::keep(YearKeeper::Stop stop)
{
    if (tablePath_.isEmpty())
        return;
    if (const QString folder = places_().folderToMake; !folder.isEmpty())
        QDir().mkpath(folder);
    const FileResult r = keeper().keep(year_, tablePath_, marks_, stop);
    if (r.ok())
        return;
    // Once a year: the game goes on, only its continuing is at stake.
    if (!saveFailureTold_) {
        saveFailureTold_ = true;
        emit saveFailed(r.error);
    }
}

void YearSession::markCoached()
{
    if (marks_.coached)
        return;
    marks_.coached = true;
    if (keeper().keepsThisYear())
        keep();
}

void YearSession::markTutored()
{
    if (marks_.tutored)
        return;
    marks_.tutored = true;
    if (keeper().keepsThisYear())
        keep();
}

void YearSession::trade(int asset, bool buy, qint64 quantity)
{
    if (year_.trade(asset, buy, quantity) != 0) {
        keep();
        emit positionChanged();
    }
}

void YearSession::finishHumanTrading()
{
    year_.finishHumanTrading();
    emit positionChanged();
    if (year_.tradingOver())
        emit tradingOver();
}

YearStep YearSession::step()
{
    const YearStep s = year_.step();
    switch (s.kind) {
    case YearStep::None:
        break;
    case YearStep::ComputerStep:
        emit positionChanged();
        if (year_.tradingOver())
            emit tradingOver();
        break;
    case YearStep::WalkStart:
        // The board takes this step as it opens; kept as there.
        keep();
        emit phaseChanged(YearPhase::Walk);
        emit tradingOver();
        break;
    case YearStep::WalkTick:
        if (s.tick.advanced || s.tick.over)
            emit positionChanged();
        emit walkTicked(s.tick);
        if (s.tick.over) {
            if (year_.state().month < kWalks)
                keep();
            emit phaseChanged(year_.state().month >= kWalks ? YearPhase::Settled : YearPhase::Trading);
        }
        break;
    }
    return s;
}

void YearSession::startWalk()
{
    // A year continued in its walk has thrown its die already.
    if (year_.phase() == YearPhase::Trading && year_.tradingOver() && year_.step().kind == YearStep::WalkStart) {
        // Kept now: a stop during the walk goes on with this walk, not with the trading.
        keep();
        emit phaseChanged(YearPhase::Walk);
    }
}

FileResult YearSession::recordSettlement(RankingTable &ranking, const QDate &date, const std::function<void()> &stillWaiting)
{
    if (const QString folder = places_().folderToMake; !folder.isEmpty())
        QDir().mkpath(folder);
    const FileResult r = keeper().recordInRanking(year_, ranking, date, stillWaiting, marks_);
    emit settled(r);
    return r;
}

ReviewRequest YearSession::reviewRequest() const
{
    ReviewRequest review;
    review.table = year_.table();
    review.code = year_.code();
    review.name = year_.state().playerName[0];
    review.trades = year_.tradesMade();
    return review;
}

int YearSession::placeInRanking(const RankingTable &ranking, const QDate &date) const
{
    // The last of equal entries, which is the one just entered.
    const GameState &m = year_.state();
    const QString entry = rankingEntry(m.playerMoney[0], m.startCash, m.playerName[0], date);
    for (int k = kRankingShown - 1; k >= 0; --k)
        if (ranking[size_t(k)] == entry)
            return k + 1;
    return 0;
}

std::vector<qint64> YearSession::keptField(const RankingTable &ranking, const QDate &date) const
{
    // The year's own, played once for the ranking, when none is kept there
    // (the year ranked too low, or its years could not be written).
    const QString entry = entriesOfYear(year_.state(), date).value(0);
    const QString code = codeText(year_.code());
    for (const RankedYear &y : yearsOfRanking(ranking, readRankingYears(places_().rankingPath)))
        if (!entry.isEmpty() && y.entry == entry && y.code == code && !y.field.empty())
            return y.field;
    return code.isEmpty() ? std::vector<qint64>{} : year_.field();
}
