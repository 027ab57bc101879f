#pragma once
#include "FileResult.h"
#include "GameState.h"
#include <QString>

constexpr int kEventFields = kEvents * kEventColumns; // 185

// Reads an event file into table. The file is read in passes of 185 fields,
// so a file of two tables leaves the second; table is replaced only when the
// whole file could be read.
FileResult readEventFile(const QString &path, EventTable &table);

// Writes the 185 fields atomically. A field that holds a double quote or a
// character code page 932 cannot hold is refused, and nothing is written.
FileResult writeEventFile(const QString &path, const EventTable &table);

// Why a table cannot be played: a price of events 0 to 35 whose reading does
// not round into the 32-bit range. Empty when it can.
QString unplayablePrice(const EventTable &table, const std::array<QString, kAssets> &assetName);
