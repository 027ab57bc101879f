#pragma once
// One check of an event table, for every caller: the game select refuses a
// table with a refusing finding, the editor asks before saving a table with
// any finding, the balance lab plays no refused table and lists them all.
#include "FileResult.h"
#include "GameState.h"
#include <QList>
#include <QString>
#include <array>

struct TableFinding {
    enum Severity {
        Refuse, // no game can start on the table
        Warn,   // it plays, though likely not as its author means
    };
    enum Kind {
        Outside32Bits,       // a price that does not round into 32 bits (refuses)
        OpeningNotPositive,  // an opening price that is no number, or rounds to 0 or below (refuses)
        NotANumber,          // a square's price text the reading takes only in part, or not at all
        NotPositiveOnSquare, // a square sets a price of 0 or below
    };
    Severity severity;
    Kind kind;
    int event;
    int column;      // the asset
    QString text;    // the cell
    QString message; // for the author, in the language in use; a sentence a line
};

// Events 0 to 35, the ones whose prices are read. The refusing findings come
// first, then the rest, each by event, column and kind; a cell gives one
// finding a cause.
QList<TableFinding> checkTable(const EventTable &table, const std::array<QString, kAssets> &assetName);

// The first refusing finding, the one the game select names; null when the
// table can be played.
const TableFinding *firstRefusal(const QList<TableFinding> &findings);

// An event file read whole and checked, as every game on a file takes it:
// Failed with the file's fault or the first refusing finding, table as it
// was; table the file's when it can be played.
FileResult readPlayableTable(const QString &path, EventTable &table, const std::array<QString, kAssets> &assetName);

// What the game select says of a file it cannot use, and why.
QString unusableEventFileMessage(const QString &path, const QString &why);

// A stable name of the kind, for machine-read output.
QString findingKindName(TableFinding::Kind kind);
