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
