#pragma once
// What an event table does that its author may not mean, named by event and
// column so that the editor can go to the page.
#include "GameState.h"
#include <QList>
#include <QString>

struct TableWarning {
    enum Kind {
        OpeningNotPositive,  // event 0 starts an asset at 0 or below
        NotANumber,          // a price text the reading takes only in part, or not at all
        Outside32Bits,       // a price that does not round into 32 bits
        NotPositiveOnSquare, // a square sets a price of 0 or below
    };
    Kind kind;
    int event;
    int column; // the asset
    QString text;
};

// Events 0 to 35, the ones whose prices are read; by event, column, then kind.
QList<TableWarning> tableWarnings(const EventTable &table);

// A line for the author, in Japanese.
QString warningMessage(const TableWarning &w, const std::array<QString, kAssets> &assetName);

// A stable name of the kind, for machine-read output.
QString warningKindName(TableWarning::Kind kind);
