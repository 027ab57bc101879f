#pragma once
// The year in play as the windows live it: the one owner of the Year and of
// its keeping, which takes each of the windows' requests (a trade, もういい,
// a step a timer asks for) in the month's order, keeps the year after each
// trade and walk, begins a year from the clock, a code, today's date or the
// save, ranks the settled year, and announces what changed. It shows
// nothing: the flow opens windows on its announcements, and a failed save
// is told by whoever listens.
#include "FileResult.h"
#include "Ranking.h"
#include "Review.h"
#include "Year.h"
#include "YearKeeper.h"
#include "YearSave.h"
#include <QDate>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// Where a year is kept: the ranking and the save, and the folder made for
// them first when it may not exist yet (empty: none made).
struct KeepingPlaces {
    QString rankingPath;
    QString savePath;
    QString folderToMake;
};

// How a year begins: on a seed from the clock (or the pinned one), on a
// code's (its units too), on today's, or as the save kept it.
struct YearStart {
    enum Kind { New, Code, Today, Kept };
    Kind kind = New;
    YearCode code;   // of a Code
    QDate day;       // of Today
    QString name;    // of all but Kept
    int startUnits = 0;
};

class YearSession : public QObject {
    Q_OBJECT
public:
    // places is asked each time the year is kept: the folders may change
    // between two years (a test moves them).
    explicit YearSession(std::function<KeepingPlaces()> places, QObject *parent = nullptr);
    ~YearSession() override;

    Year &year() { return year_; }
    const Year &year() const { return year_; }

    // The year as one of start begins it: the only place a year is seeded.
    // A Kept one is played again to where it was (see
    // YearKeeper::continueInto), its marks with it; it fails with the
    // keeper's message, the year as it was.
    FileResult begin(const YearStart &start);
    // The event file of the year in play, that its save names; empty in a
    // year on no file, which keeps no save.
    const QString &tablePath() const { return tablePath_; }
    void setTablePath(const QString &path) { tablePath_ = path; }

    // The human's requests. A trade carried out is kept and announced.
    void trade(int asset, bool buy, qint64 quantity);
    void finishHumanTrading();
    // The year's next step, asked for by a window's timer (the walk's start
    // is the board's, as it opens).
    YearStep step();
    // The walk's start, once the trading is over; kept, for the month's
    // trades are final once its walk is seen.
    void startWalk();

    // The settled year into the ranking (ranking is then the file as saved).
    FileResult recordSettlement(RankingTable &ranking, const QDate &date, const std::function<void()> &stillWaiting = {});
    // The settled year's review, as the hindsight asks for it.
    ReviewRequest reviewRequest() const;
    // The place (1 to 30) of the human's entry of date among those shown, 0
    // when it is not there.
    int placeInRanking(const RankingTable &ranking, const QDate &date) const;
    // The field the ranking's years keep with the settled year's entry; the
    // year's own when none is kept there.
    std::vector<qint64> keptField(const RankingTable &ranking, const QDate &date) const;

    // The year as it stands, kept (a paused stop keeps it for the title to offer).
    void keep(YearKeeper::Stop stop = YearKeeper::Stop::Playing);
    void giveUp() { keeper().giveUp(); }
    YearKeeper &keeper();

    // What the year in play carries into its save and its ranked entry.
    const YearMarks &marks() const { return marks_; }
    // A look at the coach, a word of the tutor: kept at once once the year has a save.
    void markCoached();
    void markTutored();
    void setChallenged(const QString &entry) { marks_.challenged = entry; }

signals:
    // The position on the screen may have changed (a trade, a computer
    // step, もういい, a tick that moved the token or the prices, a new month).
    void positionChanged();
    // The human and the computer players are through the month's trading.
    void tradingOver();
    // A tick of the walk, whatever it moved.
    void walkTicked(const Tick &tick);
    // The walk began (Walk), a month's trading began after a walk (Trading), or the year is settled (Settled).
    void phaseChanged(YearPhase phase);
    // The year could not be kept: told once a year, the year plays on.
    void saveFailed(const QString &error);
    // The settled year is in the ranking, or failed to be.
    void settled(const FileResult &result);

private:
    Year year_;
    std::function<KeepingPlaces()> places_;
    std::unique_ptr<YearKeeper> keeper_;
    QString tablePath_;
    YearMarks marks_;
    bool saveFailureTold_ = false;
};
