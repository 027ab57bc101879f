#pragma once
// The keeping of a player's years, in the folder of the ranking: the year in
// progress (year.json), held by the copy of the game that plays it and saved
// after each trade and walk, continued, given up; at its end the ranking and
// the years of its entries. The flow and the lab call it; neither touches
// these files itself.
#include "FileResult.h"
#include "GameState.h"
#include "Ranking.h"
#include "Year.h"
#include "YearSave.h"
#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QLockFile;

class YearKeeper {
public:
    YearKeeper(QString rankingPath, QString savePath);
    ~YearKeeper();
    YearKeeper(const YearKeeper &) = delete;
    YearKeeper &operator=(const YearKeeper &) = delete;

    const QString &rankingPath() const { return rankingPath_; }
    const QString &savePath() const { return savePath_; }
    QString lockPath() const { return savePath_ + QStringLiteral(".lock"); }

    struct Kept {
        enum State {
            None,       // nothing to continue
            Saved,      // save holds the year
            Elsewhere,  // another copy of the game plays it now
            Unreadable, // left as it is: it may be whole
            Damaged,    // moved aside
            Unwritten,  // ranked, but its codes and marks are still to be written beside the ranking
        };
        State state = None;
        YearSave save;   // of Saved
        QString message; // for the player, but for None and Saved
    };
    // The year the title offers to continue. A damaged save is moved aside
    // (year.json.damaged, or .damaged2, ... beside older ones, never over
    // them); one that cannot be read is left; one that another copy plays is
    // told so; one whose playing the ranking already holds (the program
    // stopped between the ranking's save and the save's removal) is removed.
    // A year ranked whose codes and marks could not be written beside the
    // ranking is written now, and its save removed; when that fails again,
    // it stays, and the message says why.
    Kept look();

    // A new year begins: its first keep holds the save for this copy (a
    // year ranked whose codes are still unwritten is tried once more first).
    void beginYear();
    // The year as it stands now, kept with its marks; paused when the
    // program ends keeping it (「中断して保存」). Failed when it cannot be
    // (another copy plays the kept year, the disk, too many trades); the
    // year plays on.
    enum class Stop { Playing, Paused };
    FileResult keep(const Year &year, const QString &tablePath, const YearMarks &marks = {}, Stop stop = Stop::Playing);
    // Which playing of a year this is, as the ranking's years name it; the
    // year last ranked's until the next begins.
    const QString &yearId() const { return id_; }
    // Whether this year has a save of its own on disk yet.
    bool keepsThisYear() const { return saved_; }
    // The kept year played again into year to where it stood, on its table,
    // held by this copy: in its month's trading, in the walk that followed
    // it (begun again), or settled; tablePath is then its table's, and marks
    // the save's, resumed when it was not kept by a pause (a kill, a crash:
    // what came after it may have been seen). Failed with one
    // message, year as it was: the save is held elsewhere or cannot be read,
    // its table is gone or not its own (the save kept), or it holds what the
    // game could not have done (the save moved aside as damaged).
    FileResult continueInto(Year &year, QString &tablePath, YearMarks *marks = nullptr);
    // The year given up (END): its save removed when it is this year's.
    void giveUp();
    // The kept year thrown away from the year window, unless another copy plays it.
    FileResult drop();
    // The settled year into the ranking, then its save removed; first kept
    // as settled, so that when the ranking cannot be saved the save stays
    // to be continued to its settlement, and no year is lost at its end nor
    // its last month played again. When the ranking is saved but its years
    // are not (Partly), the save stays as ranked, to write them at the next
    // start.
    // ranking is then the file as saved.
    FileResult recordInRanking(Year &year, RankingTable &ranking, const QDate &date, const std::function<void()> &stillWaiting = {},
                               const YearMarks &marks = {});

    // Whether this copy holds the kept year.
    bool holds() const;

private:
    enum class Hold { Taken, Elsewhere, Failed };
    Hold hold(QString *why = nullptr);
    void release();
    // Moves the save aside under the next free .damaged name; its name, or empty.
    QString moveAside();
    bool rankingHolds(const QString &id) const;
    // The codes and marks of a year ranked without them, written beside the ranking.
    FileResult writeUnwrittenYears(const YearSave &save) const;

    QString rankingPath_;
    QString savePath_;
    std::unique_ptr<QLockFile> hold_;
    QString id_;          // of the year in play
    bool saved_ = false;  // the save on disk is this year's
    QString tablePath_;   // of the year in play, as its save names it
};

// The settled year's totals entered into the ranking at path and saved, with
// the year's code and field beside them; ranking is then the file as saved.
// stillWaiting runs once when the save has waited a second for another
// copy's; yearId tells this playing of the year from another of the same
// code; marks, what the human's entry carries.
FileResult recordYearInRanking(RankingTable &ranking, const Year &year, const QString &path, const QDate &date,
                               const std::function<void()> &stillWaiting = {}, const QString &yearId = {}, EntryMarks marks = {});

// The one message of a year's code on a table it was not made on; empty when
// the table is the code's. A code of the form before versions that is more
// likely a slip of one that fits the table (slipOfACodeFitting) is told as
// mistyped instead, and mistyped, when given, says which of the two it is.
QString codeTableMismatch(const YearCode &code, const EventTable &table, const QString &path, bool *mistyped = nullptr);

// An event file read for a game, as readPlayableTable takes it, and, for a
// code, checked to be the code's table. Failed with one message for the
// player: the file's fault, its first refusing finding, or the mismatch;
// table as it was.
FileResult readTableOfYear(const QString &path, EventTable &table, const std::array<QString, kAssets> &assetName,
                           std::optional<YearCode> code = {});
