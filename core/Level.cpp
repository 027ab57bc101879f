/*
 * Turns the costs of reviewed decisions into a level. Each month of a review becomes one kept
 * decision; levelOf pools those of several years, leaves out the obvious ones and hands the rest
 * to levelFigure, once for the whole year and once for each part of it. levelOfRanking picks which
 * ranked years go in and counts those it leaves out. The rung functions place a mean cost on the
 * ladder and put it in words.
 */
#include "Level.h"
#include "Text.h"
#include <QCoreApplication>
#include <QDate>
#include <algorithm>
#include <cmath>
#include <numeric>

// Compares win counts, not rounded points: of 10000 futures, a gap of 200 gives 20000 >= 20000 and
// is obvious, 199 is not.
bool obviousMonth(const MonthReview &m, qint64 futures)
{
    if (!m.secondWins)
        return true;
    // In whole futures, so that a gap of exactly 2 points is obvious.
    return double(m.coachBestWins - *m.secondWins) * 100 >= kObviousPoints * double(futures);
}

std::vector<KeptDecision> keptDecisions(const ReviewOfYear &review)
{
    std::vector<KeptDecision> kept;
    // Obvious months are kept too: levelOf reads the month from the place in the list, so dropping
    // one would shift later months into the wrong part.
    for (const MonthReview &m : review.months)
        kept.push_back({pointsOf(m.lost(), review.futures), obviousMonth(m, review.futures)});
    return kept;
}

LevelFigure levelFigure(const std::vector<double> &costs)
{
    LevelFigure f;
    f.decisions = int(costs.size());
    // No costs leave a mean of 0, which rungOf would put on the best rung, so known() has to be
    // asked first.
    if (costs.empty())
        return f;
    const double n = double(costs.size());
    f.meanCost = std::accumulate(costs.begin(), costs.end(), 0.0) / n;
    // One decision tells nothing of the spread: the whole scale.
    if (costs.size() < 2)
        return f;
    double squares = 0;
    for (double c : costs)
        squares += (c - f.meanCost) * (c - f.meanCost);
    // Costs of 1 and 3 have mean 2 and a spread of 1.41, raised to 2; half is then 1.96 * 2 / 1.41
    // = 2.77, and -0.77 to 4.77 is cut to 0 to 4.77.
    const double spread = std::max(std::sqrt(squares / (n - 1)), kLevelLeastSpread);
    const double half = kInterval95 * spread / std::sqrt(n);
    f.interval = {std::max(0.0, f.meanCost - half), std::min(100.0, f.meanCost + half)};
    return f;
}

int rungOf(double meanCost)
{
    // A bound belongs to the worse rung: 0.5 gives rung 1, and 7 passes every bound to rung 5.
    for (int r = 0; r < kRungs - 1; ++r)
        if (meanCost < kRungBelow[size_t(r)])
            return r;
    return kRungs - 1;
}

QString rungName(int rung)
{
    static const char *const names[kRungs] = {QT_TRANSLATE_NOOP("Level", "名人"), QT_TRANSLATE_NOOP("Level", "達人"),
                                              QT_TRANSLATE_NOOP("Level", "上級"), QT_TRANSLATE_NOOP("Level", "中級"),
                                              QT_TRANSLATE_NOOP("Level", "初級"), QT_TRANSLATE_NOOP("Level", "入門")};
    return QCoreApplication::translate("Level", names[std::clamp(rung, 0, kRungs - 1)]);
}

QString rungBounds(int rung)
{
    auto points = [](double p) { return QString::number(p, 'g', 3); };
    rung = std::clamp(rung, 0, kRungs - 1);
    if (rung == 0)
        return QCoreApplication::translate("Level", "%1点未満").arg(points(kRungBelow.front()));
    if (rung == kRungs - 1)
        return QCoreApplication::translate("Level", "%1点から").arg(points(kRungBelow.back()));
    return QCoreApplication::translate("Level", "%1～%2点").arg(points(kRungBelow[size_t(rung - 1)]), points(kRungBelow[size_t(rung)]));
}

Level levelOf(const std::vector<std::vector<KeptDecision>> &years)
{
    std::vector<double> whole;
    std::array<std::vector<double>, kYearParts> parts;
    for (const std::vector<KeptDecision> &year : years)
        for (std::size_t month = 0; month < year.size(); ++month) {
            if (year[month].obvious)
                continue;
            whole.push_back(year[month].cost);
            // Month 5 goes to part 1; a month past the last part counts in the last one.
            parts[size_t(std::min(partOfYear(int(month)), kYearParts - 1))].push_back(year[month].cost);
        }
    Level level;
    level.whole = levelFigure(whole);
    for (int p = 0; p < kYearParts; ++p)
        level.parts[size_t(p)] = levelFigure(parts[size_t(p)]);
    level.years = int(years.size());
    return level;
}

namespace {
// The date an entry ends with; none for a text not of that form.
QDate dateOfEntry(const QString &entry)
{
    // The last pair of spaces, as a player's name may hold one too.
    const qsizetype at = entry.lastIndexOf(QStringLiteral("  "));
    return at < 0 ? QDate() : QDate::fromString(entry.mid(at + 2).trimmed(), QStringLiteral("yyyy/M/d"));
}
} // namespace

RankedLevel levelOfRanking(const RankingTable &ranking, const std::vector<RankedYear> &years)
{
    const std::array<RankedYear, kRankingFields> paired = yearsOfRanking(ranking, years);
    struct Reviewed {
        QDate date;
        int place;
    };
    RankedLevel out;
    std::vector<Reviewed> reviewed;
    for (int k = 0; k < kRankingShown; ++k) {
        const RankedYear &y = paired[size_t(k)];
        if (ranking[k].isEmpty() || y.code.isEmpty() || computerPlayersEntry(ranking[k]))
            continue;
        if (y.coached || y.tutored)
            ++out.assisted;
        else if (y.decisions.empty())
            ++out.unreviewed;
        else
            reviewed.push_back({dateOfEntry(ranking[k]), k});
    }
    // The latest first; an entry without a date, last.
    std::stable_sort(reviewed.begin(), reviewed.end(), [](const Reviewed &a, const Reviewed &b) { return a.date > b.date; });
    std::vector<std::vector<KeptDecision>> used;
    for (const Reviewed &r : reviewed) {
        // Goes on past the limit to count: of 23 reviewed years the latest 20 are used and
        // moreThanUsed is 3.
        if (int(used.size()) == kLevelYears) {
            ++out.moreThanUsed;
            continue;
        }
        used.push_back(paired[size_t(r.place)].decisions);
    }
    out.level = levelOf(used);
    return out;
}
