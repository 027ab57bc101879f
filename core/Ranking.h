#pragma once
#include "FileResult.h"
#include "GameState.h"
#include <QDate>
#include <QString>
#include <optional>
#include <vector>
#include <functional>

class QLockFile;

constexpr int kRankingFields = kRankingEntries;

// A save waits up to kRankingLockWaitMs for other copies of the game that are
// saving, trying again every kRankingLockRetryMs: a save holds the lock for a
// few milliseconds, so sixteen copies finishing at once all get in. After
// kRankingStillWaitingMs it says that it still waits. A lock file no process
// holds is taken over: at once when the process it names is gone, after
// kRankingNamelessLockMs when it names none (a copy killed while making it
// leaves it empty), after kRankingStaleLockMs whatever it says.
constexpr int kRankingLockWaitMs = 10000;
constexpr int kRankingLockRetryMs = 15;
constexpr int kRankingStillWaitingMs = 1000;
constexpr int kRankingNamelessLockMs = 300;
constexpr int kRankingStaleLockMs = 5000;
// Temporary files of saves cut short are removed once they are this old.
constexpr int kRankingLeftoverSeconds = 60;

// Reads ranking.dat in passes of 31 fields. A missing or empty file leaves
// ranking as it was. A damaged one (a field count that is not a multiple of
// 31, a quote never closed, bytes that are not code page 932) gives the last
// complete set of 31 that stands before the damage; without one, ranking
// stays as it was. What cannot be read at all (a folder, a FIFO, a device, a
// file above 1 MiB) is no missing file: Failed with rankingObstacle's message,
// ranking as it was.
FileResult readRanking(const QString &path, RankingTable &ranking);

// Why no save can replace what stands at path: a link (a save would write
// over what it points to, a backup copy what it keeps), a folder, something that is
// no regular file (a FIFO, a device), a file the system makes up as it is
// read (/proc/cpuinfo, through a link), or a file above 1 MiB, none of which
// could be kept as a copy first. Empty when a save may go ahead.
QString rankingObstacle(const QString &path);

// One entry: " 3000000/100000の時/名無し様  2026/12/20", the same in every
// language, for it is what the file holds.
QString rankingEntry(qint64 total, qint64 startCash, const QString &name, const QDate &date);
// An entry as the ranking box shows it: one in that form in the words of the
// language in use (the name and the date as they are), any other as it is.
QString rankingEntryShown(const QString &entry);
// The total an entry holds; none for a text not of that form.
std::optional<qint64> rankingEntryTotal(const QString &entry);
// An entry of a computer player, by the name in it.
bool computerPlayersEntry(const QString &entry);

// Inserts the final totals (playerMoney, once settled) in player order: all
// four, or the human's alone.
enum class RankedPlayers { All, HumanOnly };
void insertIntoRanking(RankingTable &ranking, const GameState &m, const QDate &date, RankedPlayers players = RankedPlayers::All);

// The settlement's save. Under a lock beside the file (ranking.dat.lock), so
// that two copies of the game never lose each other's entries: reads the
// ranking as it is now, inserts this game's totals into it and saves, and
// removes the temporary files of earlier saves cut short. Entries 0 to 30
// are written atomically; a file there that cannot be read whole is first
// kept as ranking.dat.bak (or .bak2, .bak3, ... beside an older one), so
// nothing of it is lost; once only, when a copy of the same bytes is already
// kept. Refused, with the file left as it is, when rankingObstacle names a
// reason or the damaged file cannot be kept. ranking ends as
// the table written, or that would have been, entries as the file holds
// them. When the lock cannot be had within lockWaitMs, nothing is read or
// written; stillWaiting runs once when the wait passes kRankingStillWaitingMs.
// yearCode, when not empty, is kept beside the new entries in ranking.years
// (rankingYearsPath), for the entries the ranking still holds, with yearId,
// which tells one playing of a year from another; marks go with the human's
// entry alone (the computer players' entries are theirs, whatever the human
// saw). A year whose code the ranking
// already holds (the same text, or a code sameYear reads as the same year:
// one written before codes had versions) enters the human's total only: the
// computer players' entries of that year are there already. The years are
// written before the ranking, under the same lock, and its save cut short
// leaves nothing behind.
struct EntryMarks {
    bool coached = false; // the coach was shown in the year
    bool resumed = false; // the year went on after a stop that did not keep it (a kill, a crash)
    bool tutored = false; // the tutor asked about a move in the year
    bool any() const { return coached || resumed || tutored; }
    bool operator==(const EntryMarks &) const = default;
};
FileResult recordInRanking(RankingTable &ranking, const GameState &m, const QString &path, const QDate &date,
                           int lockWaitMs = kRankingLockWaitMs, const std::function<void()> &stillWaiting = {},
                           const QString &yearCode = {}, const QString &yearId = {},
                           const std::function<bool(const QString &code)> &sameYear = {}, EntryMarks marks = {},
                           const std::vector<qint64> &field = {});

// The four entries of a settled year as the ranking holds them, the human's first.
QStringList entriesOfYear(const GameState &m, const QDate &date);

// The years of entries that recordInRanking ranked but whose years it could
// not write (Partly): each of entries, the first the human's and the only
// one with year's marks, goes with the first ranked entry of its text that
// names no year, with the year's field when it holds one; an entry no
// longer ranked is passed by. Under the
// ranking's lock; Failed with why when the years still cannot be written.
struct RankedYear;
FileResult recordYearOfEntries(const QString &path, const QStringList &entries, const RankedYear &year,
                               int lockWaitMs = kRankingLockWaitMs);

// Which year each ranked entry came from, in a file of its own beside the
// ranking, so that ranking.dat keeps its format: entry and year, pair by
// pair, in the ranking's order. The year field holds the code, after a blank
// the id of the playing, and after further blanks the entry's own marks
// (coached, resumed, tutored), so that two entries of the same text keep their own,
// then the totals of the year's field (kFieldMark, a colon, the totals
// in order from the least, commas between), so that it is not played again,
// and last, once the year is reviewed, its decisions (kReviewMark, a colon,
// a month each, commas between: o when the month was obvious, c when not,
// then its cost in points), so that the level need not review it again.
// An entry from before there were codes has an empty year. Files written
// before marks went with their entries name a coached entry again after the
// pairs, by its text, in a pair of its own (kCoachedMark, entry): those are
// still read, for every entry of that text but the computer players'.
// A month's decision as a reviewed year keeps it.
struct KeptDecision {
    double cost = 0;      // in points of the chance of winning, against the best the month allowed
    bool obvious = false; // the coach's best stood far above its second (core/Level)
    bool operator==(const KeptDecision &) const = default;
};

struct RankedYear {
    QString entry; // as the ranking file holds it
    QString code;
    QString id;
    bool coached = false;
    bool resumed = false;
    bool tutored = false;
    std::vector<qint64> field; // the year's field, from the least; empty when not kept
    std::vector<KeptDecision> decisions; // a month each; empty when the year's review was not kept
    EntryMarks marks() const { return {coached, resumed, tutored}; }
};
inline constexpr char kCoachedMark[] = "coached";
inline constexpr char kResumedMark[] = "resumed";
inline constexpr char kTutoredMark[] = "tutored";
inline constexpr char kFieldMark[] = "field";
inline constexpr char kReviewMark[] = "review";
QString rankingYearsPath(const QString &rankingPath);
std::vector<RankedYear> readRankingYears(const QString &rankingPath);
// The decisions of the reviewed year of that id with its human's entry, in
// ranking.years alone, under the ranking's lock: the ranking file stays as it
// is. Nothing written when no entry the ranking holds is of that year (it
// did not enter, or another copy's years pushed it out since).
FileResult recordReviewOfYear(const QString &rankingPath, const QString &yearId, const std::vector<KeptDecision> &decisions,
                              int lockWaitMs = kRankingLockWaitMs);
// The code of an entry, or an empty text.
QString yearOfEntry(const std::vector<RankedYear> &years, const QString &entry);
// The year of each entry of ranking: the n-th entry of a text is paired with
// the n-th pair of that text, as the years were written in the ranking's
// order, so that identical entries keep their own years and marks. An entry
// the years do not name has none.
std::array<RankedYear, kRankingFields> yearsOfRanking(const RankingTable &ranking, const std::vector<RankedYear> &years);

// The lock of the saves of the file at path (path.lock), waited for and
// taken over as the ranking's is; lock holds it until it goes. Every file
// the game keeps beside the ranking and writes whole from what it read
// (the ranking, the drills) is written under its own.
FileResult lockSavesOf(QLockFile &lock, const QString &path, int lockWaitMs = kRankingLockWaitMs,
                       const std::function<void()> &stillWaiting = {});
// Keeps a file that could not be read beside itself, as the next free .bak
// name (.bak, .bak2, ...), never over an older copy; not at all when a copy
// of the same bytes is there already.
FileResult keepDamagedCopy(const QString &path);
