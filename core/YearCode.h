#pragma once
// A year's code: what makes a year the year it is, short enough to read
// aloud. Nothing the human does draws a number, so the rules, a table's
// prices, a seed and the slider's units fix every die, square, price and
// computer player's move.
//
// The code is 17 characters from an alphabet without look-alikes (no I, L,
// O or U), shown in four groups (5, 4, 4 and 4): the version of the rules,
// 20 bits of the table's hash, 7 of units, 48 of seed, and a check
// character over the other sixteen that catches every single wrong
// character and every swap of two characters.
//
// The codes made before they carried a version are 16 characters (4, 4, 4
// and 4) without it, their hash over the whole table, their check Luhn's;
// they are read as version 0, and still play.
#include "Events.h"
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

// The game's own years draw seeds below this, so that each has a code.
constexpr std::uint64_t kCodeSeeds = std::uint64_t(1) << 48;

// The version of the rules this program plays. A change of any rule that
// decides a year (a draw, a price, a computer player's trade) raises it, so
// that the codes made before are refused rather than replayed as another year.
constexpr int kRulesVersion = 1;
// The rules the codes without a version were made under.
constexpr int kRulesOfUnversionedCodes = 1;

struct YearCode {
    std::uint64_t seed = 0;    // below kCodeSeeds
    int startUnits = 10;       // the game select slider's units
    std::uint32_t tableHash = 0; // the hash of the table it was made on, as its version reckons it
    int version = kRulesVersion; // 0: a code made before codes carried one

    bool operator==(const YearCode &) const = default;
};

// A short hash of what of a table decides a year, 20 bits: the opening prices
// and every square's prices as the game reads them, not the descriptions, so
// that a table and its translation share their codes.
std::uint32_t tableHash(const EventTable &table);

// Whether the code was made on this table (or on one that plays the same).
bool codeFitsTable(const YearCode &code, const EventTable &table);

// "1K3M7-Q9XA-..." (or a code of version 0 as it was written); empty when
// the seed has no code (at or above kCodeSeeds), the units are outside the
// slider's range or the version is none a code can hold.
QString codeText(const YearCode &code);
// The same characters into out, which holds kCodeTextLength, for writers
// that allocate nothing: returns how many, 0 with out as it was when
// codeText would be empty.
constexpr int kCodeTextLength = 20;
int writeCodeText(const YearCode &code, char *out);

struct CodeReading {
    enum Status { Ok, Mistyped, OtherRules };
    Status status = Mistyped;
    YearCode code;
    QString error; // for a message, when not Ok
};

// Reads a code as a person types it: any case, blanks and hyphens anywhere,
// O read as 0 and I or L as 1; a character outside ASCII is no code's, however
// like one it looks. Mistyped: the wrong number of characters, a character
// outside the alphabet, or a check character that does not match. OtherRules:
// a code of a version of the rules other than this program's.
CodeReading readCode(const QString &text);

// Whether a code of the form before versions that does not fit table is
// more likely a slip than a code of another table: two of its characters
// swapped (Luhn's check misses a swap of two that are not neighbours), or a
// code of this program's with one character missing (which reads as one of
// the form before), gives a code that fits table.
bool slipOfACodeFitting(const YearCode &code, const EventTable &table);

// Today's year of a table: its seed from the local date and the table's
// hash, so that every player of the same table meets the same year that day.
std::uint64_t seedOfTheDay(const QDate &date, std::uint32_t tableHash);
