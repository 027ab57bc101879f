#pragma once
// The field of a year: the lab's players each play the same year (its seed
// and its cash), so that a total can be read against what that year allowed
// rather than against other years, whose dice decide most of a total. A
// score is the share of the field a total beat, a tie counting half.
#include "Policy.h"
#include "YearCode.h"
#include <optional>
#include <vector>

// The lab's players in the field's order: yen, hold:0 to 3, all:0 to 3,
// playon, coach.
std::vector<HumanPolicy> fieldPolicies();

struct FieldPlayer {
    HumanPolicy policy;
    qint64 total = 0;
};

struct YearField {
    std::vector<FieldPlayer> players; // in fieldPolicies' order
    std::vector<qint64> totals() const;
    bool operator==(const YearField &) const;
};

// The year of seed played from startUnits by every player of the field, on
// threads (0: one per core): the same field on any number of them, each
// total the lab's for that policy and seed.
YearField playField(const EventTable &table, std::uint64_t seed, int startUnits, int threads = 0);
inline YearField playField(const EventTable &table, const YearCode &code, int threads = 0)
{
    return playField(table, code.seed, code.startUnits, threads);
}
// How many fields this copy of the rules has played: a year's is played
// once and kept, and the flow's tests hold it to that.
std::uint64_t fieldsPlayed();

// A total against a field.
struct FieldScore {
    int field = 0; // players in the field
    // Twice the players the total beat, a tie counting one: halves stay exact.
    int beatenTwice = 0;
    // The field's middle total (the mean of the two middles, rounded down,
    // for an even field), and the total less it.
    qint64 median = 0;
    qint64 againstMedian = 0;
    // That difference as a share of the median; none when the median is 0
    // or below, where a share would mean nothing.
    std::optional<double> againstMedianShare;

    double beaten() const { return beatenTwice / 2.0; }
    // The share of the field beaten, 0 to 1; 0 for an empty field.
    double share() const { return field > 0 ? beatenTwice / (2.0 * field) : 0.0; }
};

FieldScore scoreOnField(qint64 total, const std::vector<qint64> &field);

// "7" or "7.5": the players beaten, as a person reads them.
QString beatenText(const FieldScore &score);
