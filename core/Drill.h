#pragma once
// Drills: the months of the player's own years whose decision the review
// found a mistake, to be played again on a schedule of spaced repetition.
// A drill holds what the player saw and nothing hidden: the year's code,
// the trades made before the month, and the month. Its position is the
// year's code and those trades played again through the year's own rules.
#include "FileResult.h"
#include "Position.h"
#include "Review.h"
#include "YearCode.h"
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class Year;

// A month enters the drills when its decision cost this many points.
constexpr int kDrillPoints = kMistakePoints;
// An answer within this many points of the best is answered well.
constexpr int kDrillWellPoints = 2;
// The days until a drill comes back after one, two, three, four or more
// answers well in a row; one missed comes back after the first again.
inline constexpr std::array<int, 4> kDrillGaps{1, 3, 7, 21};

struct Drill {
    YearCode code;
    QString name;                  // the human's, as the year had it
    int month = 0;                 // of the trading drilled
    std::vector<TradeMade> trades; // the human's before month, in order
    // What the review found of the month: the trades made then and what they cost.
    std::vector<TradeMade> made;
    double cost = 0; // points
    QString tablePath; // the year's event file when it was reviewed; any table of the code does
    QDate due;         // the first day it is asked again
    int wellInARow = 0;

    bool operator==(const Drill &) const = default;
};

// The same month of the same year: never two drills of it.
bool sameDrill(const Drill &a, const Drill &b);

// The months of a reviewed year whose decision cost kDrillPoints or more,
// each due the day after reviewedOn.
std::vector<Drill> drillsOfYear(const ReviewOfYear &review, const YearCode &code, const QString &name,
                                const std::vector<TradeMade> &trades, const QString &tablePath, const QDate &reviewedOn);

// The trades made in the drill's month, as the orders they were.
Orders madeOrders(const Drill &drill);

// The drill's year played into year, on table, to the start of the month's
// trading with the trades before it made. False, year then of no use, when
// table is not the code's or the trades are none the year could have made.
bool playToDrill(const Drill &drill, const EventTable &table, Year &year);
// The position so reached.
std::optional<Position> drillPosition(const Drill &drill, const EventTable &table);

// Whether an answer that lost this many futures of futures against the best is answered well.
bool answeredWell(qint64 lost, qint64 futures);
// The schedule after an answer on day on: well, the next gap of kDrillGaps;
// missed, the next day and the gaps from their start.
void scheduleAnswer(Drill &drill, bool well, const QDate &on);
// The gap an answer well on that many in a row gives.
int gapAfterWell(int wellInARow);

// The drills due on day today, in the file's order.
std::vector<Drill> dueDrills(const std::vector<Drill> &drills, const QDate &today);
// The first day after today on which a drill is due; none without one.
std::optional<QDate> nextDue(const std::vector<Drill> &drills, const QDate &today);

// The drills' file, drills.json beside the ranking, written only under its
// lock and whole or not at all, as the ranking is. Missing when there is
// none; Failed with why when it cannot be read or holds what no drill could.
FileResult readDrills(const QString &path, std::vector<Drill> &drills);
// The drills not in the file yet put in, after those there. A month drilled
// already that the player got wrong again starts its gaps afresh, due no
// later than the new one. A file that cannot be read is kept beside itself
// first (drills.json.bak), as a damaged ranking is. The file stays under a
// size its reader takes: the drills added earliest go first.
FileResult addDrills(const QString &path, const std::vector<Drill> &drills);
// The drill answered on day on, well or not, rescheduled in the file (the
// file's own copy, another copy of the game's answers kept).
FileResult recordAnswer(const QString &path, const Drill &drill, bool well, const QDate &on);
