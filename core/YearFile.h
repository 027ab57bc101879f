#pragma once
// A year saved to be reviewed again or passed on: its code, the human's name
// and trades as made, nothing more. Written from 「振り返り」; read by the
// review on the command line, which also takes the kept year (year.json)
// through the kept year's own reader.
#include "FileResult.h"
#include "Year.h"
#include "YearSave.h" // kMostKeptTrades
#include <QString>
#include <vector>

struct YearFile {
    YearCode code;
    QString name; // the human's; empty, none kept
    std::vector<TradeMade> trades;
    // The trading phase the trades reach, that month's own trades made: the
    // last month for a year saved whole, the kept month for a year.json.
    int month = kWalks - 1;
    // Every month's trades are there. A kept year may not be over yet: its
    // months after month have no trades because they were not played.
    bool whole = true;
};

// The settled year's code, name and trades.
YearFile yearFileOf(const Year &year);

// Written whole or not at all, small (a line of JSON); never through a link,
// nor with more than kMostKeptTrades trades.
FileResult writeYearFile(const QString &path, const YearFile &year);

// A year file, or a kept year.json (told apart by the year file's own mark).
// Missing when nothing is there; Failed, with why in one sentence, when it
// cannot be read, is neither, or holds what no year could (a code of no
// year, a trade of no month, asset or quantity, trades out of order). Whether
// the trades could have been made is for a replay on the code's table.
FileResult readYearFile(const QString &path, YearFile &year);
