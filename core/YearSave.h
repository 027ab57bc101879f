#pragma once
// A year in progress, kept on disk so that it outlives END, a crash or a
// power cut: what it takes to play it again to where it was.
#include "FileResult.h"
#include "Year.h"
#include <QString>
#include <QStringList>
#include <vector>

// The most trades a kept year holds: written compact, every one of them at
// its longest, they stay well under the readers' 1 MiB.
constexpr int kMostKeptTrades = 25000;

// Where in its month a kept year stands. From the moment the board opens
// the month's trades are final: a year kept in its walk goes on with that
// walk, one kept at its settlement with the settlement, never back to a
// month's trading whose walk was seen.
// Ranked: the ranking holds its entries, and their years (codes and marks)
// are still to be written beside them; it is no year to play.
enum class KeptPhase { Trading, Walk, Settlement, Ranked };

// What the ranking will say of the year and what it was played against,
// kept with it so that a continued year says it too.
struct YearMarks {
    bool coached = false; // the coach was shown in it
    bool resumed = false; // it went on after a stop that did not keep it (a kill, a crash)
    QString challenged;   // the ranked entry it was chosen to beat, as the ranking holds it
    bool tutored = false; // the tutor asked about a move in it
    bool operator==(const YearMarks &) const = default;
};

struct YearSave {
    YearCode code;
    QString id;         // this playing of the year, kept by the ranking beside its entries
    QString tablePath;  // the event file the year is played on
    QString name;       // the human's
    int month = 0;      // the month whose trading (or its walk) it stands in; 11 at the settlement
    KeptPhase phase = KeptPhase::Trading; // a save from before there were phases stands in a trading
    qint64 playSeconds = 0;
    std::vector<TradeMade> trades;
    YearMarks marks;
    QStringList rankedEntries; // of Ranked: as the ranking holds them, the human's first
    std::vector<qint64> field; // of Ranked: the year's field, to go with its entries; empty when none was kept
    // Kept by 「中断して保存」 as the program ended; any other save may be
    // followed by a stop that keeps nothing of what came after it. A save
    // from before this was kept tells neither.
    enum class Stop { Unknown, Paused, Playing };
    Stop stop = Stop::Unknown;
};

// The year as the engine holds it now, on the table read from tablePath.
YearSave progressOf(const Year &year, const QString &tablePath);

// Written whole or not at all, compact; never through a link, nor with more
// than kMostKeptTrades trades.
FileResult writeYearSave(const QString &path, const YearSave &save);

// Missing when there is none; Failed, with why, when it cannot be read or
// holds what no year could (a month outside 0 to 11, a trade of another
// month, a code of no year, a field of the wrong kind). damaged, when given,
// tells a file read whole that holds no save from one that could not be
// read (a folder, no permission), which may be intact.
FileResult readYearSave(const QString &path, YearSave &save, bool *damaged = nullptr);
