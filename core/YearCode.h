#pragma once
// A year's code: what makes a year the year it is, short enough to read
// aloud. Nothing the human does draws a number, so a table, a seed and the
// slider's units fix every die, square, price and computer player's move.
//
// The code is 16 characters from an alphabet without look-alikes (no I, L,
// O or U), shown in four groups: 48 bits of seed, 7 of units, 20 of the
// table's hash, and a check character over the other fifteen.
#include "Events.h"
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

// The game's own years draw seeds below this, so that each has a code.
constexpr std::uint64_t kCodeSeeds = std::uint64_t(1) << 48;

struct YearCode {
    std::uint64_t seed = 0;    // below kCodeSeeds
    int startUnits = 10;       // the game select slider's units
    std::uint32_t tableHash = 0; // tableHash() of the table it was made on

    bool operator==(const YearCode &) const = default;
};

// A short hash of a table's bytes as its file holds them (its 185 fields,
// quoted, in code page 932), 20 bits.
std::uint32_t tableHash(const EventTable &table);

// "7K3M-Q9XA-..."; empty when the seed has no code (at or above kCodeSeeds)
// or the units are outside the slider's range.
QString codeText(const YearCode &code);
// The same 19 characters into out, for writers that allocate nothing; false,
// with out as it was, when codeText would be empty.
constexpr int kCodeTextLength = 19;
bool writeCodeText(const YearCode &code, char *out);

struct CodeReading {
    enum Status { Ok, Mistyped };
    Status status = Mistyped;
    YearCode code;
    QString error; // for a message, when mistyped
};

// Reads a code as a person types it: any case, blanks and hyphens anywhere,
// O read as 0 and I or L as 1. Mistyped: the wrong number of characters, a
// character outside the alphabet, or a check character that does not match.
CodeReading readCode(const QString &text);

// Today's year of a table: its seed from the local date and the table's
// hash, so that every player of the same table meets the same year that day.
std::uint64_t seedOfTheDay(const QDate &date, std::uint32_t tableHash);
