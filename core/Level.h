#pragma once
// The player's level: what a decision costs on average, from the reviews of
// the last ranked years, counting only the decisions that were not obvious
// (a month whose best move stood far above its second tells nothing of how
// well the player chooses). Shown with its 95 % interval and a rung on a
// ladder of six, for the whole year and for each part of it.
#include "Interval.h"
#include "Ranking.h"
#include "Review.h"
#include <QString>
#include <array>
#include <vector>

// A month is obvious when the coach's best candidate wins this many points
// more than its second, or when it had no second.
constexpr double kObviousPoints = 2;
// The level rests on the reviews of this many ranked years at most.
constexpr int kLevelYears = 20;
// A mean of few decisions that cost the same says little of what the next
// will cost: its interval takes their spread as at least this, in points,
// the cost at hand in every month that is not obvious (its second move).
constexpr double kLevelLeastSpread = kObviousPoints;

bool obviousMonth(const MonthReview &m, qint64 futures);
// A month each, in order.
std::vector<KeptDecision> keptDecisions(const ReviewOfYear &review);

// The parts of a year: months 0 to 3, 4 to 7 and 8 to 11.
constexpr int kYearParts = 3;
constexpr int kMonthsAPart = 4;
constexpr int partOfYear(int month) { return month / kMonthsAPart; }

// The mean cost of the decisions that were not obvious.
struct LevelFigure {
    int decisions = 0;
    double meanCost = 0;
    // Of the mean: ± 1.96 standard errors within 0 to 100; the whole of it
    // for fewer than two decisions.
    Interval interval{0, 100};
    bool known() const { return decisions > 0; }
};
LevelFigure levelFigure(const std::vector<double> &costs);

// The ladder, from the best rung (0) down: a mean cost below kRungBelow[r]
// stands on rung r; one of kRungBelow.back() or more on the last. Set on the
// lab's players over 40 years of the sample: the player who plays on stands
// on the first (0.2), buying one asset at month 0 and holding it on the
// fourth (2.8 to 4.4), never trading on the fifth (5.7).
constexpr int kRungs = 6;
constexpr std::array<double, kRungs - 1> kRungBelow{0.5, 1.5, 2.5, 4.5, 7};
int rungOf(double meanCost);
// In the language in use: 名人, 達人, 上級, 中級, 初級, 入門.
QString rungName(int rung);
// The rung's costs in words: "1点未満", "1～2.5点", "10点から".
QString rungBounds(int rung);

struct Level {
    LevelFigure whole;
    std::array<LevelFigure, kYearParts> parts;
    int years = 0; // the years it rests on
    int rung() const { return rungOf(whole.meanCost); }
};
// The level of reviewed years, each a month a decision in order.
Level levelOf(const std::vector<std::vector<KeptDecision>> &years);

// The level of the ranking's own years: the human's entries that name a
// year, the latest first (by their dates; of one date, in the ranking's
// order), those played with the coach or the tutor left out, those whose
// review was never kept passed by, at most kLevelYears.
struct RankedLevel {
    Level level;
    int assisted = 0;   // ranked years left out for the coach or the tutor
    int unreviewed = 0; // ranked years left out for want of a kept review
    int moreThanUsed = 0; // reviewed years older than the last kLevelYears
};
RankedLevel levelOfRanking(const RankingTable &ranking, const std::vector<RankedYear> &years);
