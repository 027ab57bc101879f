#pragma once
// The event table: as its file holds it (texts, for the editor), and read
// once into the numbers the game plays by.
#include "GameSizes.h"
#include <QString>
#include <array>

// Columns 0 to 3 the prices as typed, column 4 the description.
using EventTable = std::array<std::array<QString, kEventColumns>, kEvents>;

// One price cell as the game reads it: the price it sets, or keep last month's.
struct PriceCell {
    int value = 0;
    bool keep = true;
};

struct Event {
    std::array<PriceCell, kAssets> price{};
    QString description;
};

struct Events {
    std::array<Event, kEvents> event{};
    // What a new game opens with: event 0 read as a price, its "-1" a price of -1.
    std::array<int, kAssets> opening{};
};

// On a square only a reading of exactly -1 keeps last month's price; one that
// does not round into the 32-bit range keeps it too (such a table is refused
// before a game, but one changed behind the game's back must not end it).
PriceCell readPriceCell(const QString &text);

Events readEvents(const EventTable &table);

// The no-change mark of a price cell.
inline QString noChangeMark() { return QStringLiteral("-1"); }
