#pragma once
#include "FileResult.h"
#include "GameState.h"
#include <QDate>
#include <QString>

constexpr int kRankingFields = 31;

// Reads ranking.dat in passes of 31 fields. A missing or empty file leaves
// ranking as it was. A damaged one (a field count that is not a multiple of
// 31, a quote never closed, bytes that are not code page 932) gives the last
// complete set of 31 that stands before the damage; without one, ranking
// stays as it was.
FileResult readRanking(const QString &path, RankingTable &ranking);

// One entry: " 3000000/100000の時/名無し様  2026/12/20".
QString rankingEntry(qint64 total, qint64 startCash, const QString &name, const QDate &date);

// Inserts the four final totals (playerMoney) in player order.
void insertIntoRanking(GameState &m, const QDate &date);

// Writes entries 0 to 30 atomically. A file there that cannot be read whole is
// first kept as ranking.dat.bak (or .bak2, .bak3, ... beside an older one),
// so nothing of it is lost.
FileResult saveRanking(const QString &path, const RankingTable &ranking);

// Insert the totals and save.
FileResult recordInRanking(GameState &m, const QString &path, const QDate &date);
