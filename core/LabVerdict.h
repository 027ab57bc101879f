#pragma once
// What the balance lab found, in a few plain sentences above its figures:
// one judgement of a run's statistics and the table's findings, which the
// lab window, the summary and the JSON all show.
#include "SimulationStatistics.h"
#include "TableCheck.h"
#include <QList>
#include <QString>

// The thresholds of the verdict, all of them.
namespace verdict {
// Below this many years no point that rests on chance is judged a fault;
// a point the years already prove (a win, a square reached) is judged at once.
constexpr qint64 kFewestYears = 1000;
// The computer players are even when each one's win share is within this
// many percentage points of the three's mean...
constexpr double kEvenPoints = 3.0;
// ...and the years show it beyond this many standard errors of the
// difference: uneven only beyond the band plus the margin, even only inside
// the band less it, and too few years to tell between.
constexpr double kStandardErrors = 3.0;
// The human's seat, played by a simple policy, wins too often beyond this
// share of the years (by the same margin of standard errors): the table is
// then won without playing it.
constexpr double kMostHumanShare = 0.5;
} // namespace verdict

struct VerdictPoint {
    enum Point {
        ComputersEven,         // the three computer players win about as often
        HumanCanWin,           // the human's seat, as its policy plays it, wins a year at all
        PricesMoveBothWays,    // no asset only falls or only rises from month to month
        EverySquareEndsAMonth, // every square ends a month in some year
        NoWarnings,            // the table has no finding
        EveryAssetMoves,       // every asset's price moves in some year
        HumanNotTooStrong,     // the human's seat does not win most years
    };
    enum Judgement { Fine, Fault, TooFewYears };
    Point point;
    Judgement judgement;
    QString text; // one or a few sentences, the figures they rest on included
};
constexpr int kVerdictPoints = VerdictPoint::HumanNotTooStrong + 1;

// The verdict of a run played with policy on a table with these findings,
// every point in the order of Point.
QList<VerdictPoint> labVerdict(const RunStatistics &s, const HumanPolicy &policy, const QList<TableFinding> &findings,
                               const std::array<QString, kAssets> &assetName);

// The mark before a point's text: ○, × or △.
QString verdictMark(VerdictPoint::Judgement judgement);
