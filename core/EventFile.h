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
// character code page 932 cannot hold is refused, and nothing is written; the
// message names the event and the field ("イベント12の内容", "イベント3のＡ株").
FileResult writeEventFile(const QString &path, const EventTable &table);

// Why a table cannot be played: a price of events 0 to 35 whose reading does
// not round into the 32-bit range. Empty when it can.
QString unplayablePrice(const EventTable &table, const std::array<QString, kAssets> &assetName);

// Why a table's opening prices (event 0's four) cannot start a game: each must
// be a number whose price, rounded, is above 0 ("-1" is no price there).
// Empty when they can.
QString unplayableOpeningPrice(const EventTable &table, const std::array<QString, kAssets> &assetName);

// What the editor warns of before saving, one line each: opening prices that
// are not above 0, and price boxes of events 1 to 35 whose text is not a
// number ("-1", the no-change mark, is one). Event 36's prices are never read.
QStringList editorWarnings(const EventTable &table, const std::array<QString, kAssets> &assetName);
