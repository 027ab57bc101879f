#pragma once
// What the player sees of a year at one moment, and what the human may ask
// for in a trading phase. A position holds nothing hidden: not the year's
// seed, not the random source, not the computer players' temperaments.
#include "Board.h"
#include "Events.h"
#include "GameSizes.h"
#include "Trading.h"
#include <QString>
#include <array>
#include <vector>

// Where a year stands: the title, the game select, a month's trading, the
// board's walk, or the year over.
enum class YearPhase { Title, GameSelect, Trading, Walk, Settled };

constexpr int kTemperamentUnseen = -1;

struct Position {
    YearPhase phase = YearPhase::Title;
    int month = 0;
    int square = 0;
    std::array<std::array<int, kMonths>, kAssets> price{}; // months 0 to month
    std::array<qint64, kPlayers> cash{};
    std::array<std::array<qint64, kAssets>, kPlayers> holding{}; // holding[player][asset]
    std::array<QString, kPlayers> playerName;
    std::array<QString, kAssets> assetName;
    Events table;
    qint64 startCash = 0;
    // The computer players' trades so far this year, units per month, player
    // and asset (bought less sold), as their window showed them.
    std::array<std::array<std::array<qint64, kAssets>, kPlayers>, kMonths> computerTrades{};
    // Where the computer players' trading of the month stands: the player and
    // asset now trading, or through.
    TradeCursor computersAt{kPlayers, kAssets - 1};
    bool humanThrough = false;
    // The computer players' temperaments as their window labels them
    // (temperamentBand), or kTemperamentUnseen: the human's own, and any
    // before a game.
    std::array<int, kPlayers> temperamentBand{kTemperamentUnseen, kTemperamentUnseen, kTemperamentUnseen, kTemperamentUnseen};
    // In a walk: the steps left, the square's ticks and the token, as the board shows them.
    Walk walk;
};

// A trade the human asks for: up to quantity units, clamped as the trade
// window clamps its slider.
struct Order {
    int asset = 0;
    bool buy = true;
    qint64 quantity = 0;
    bool operator==(const Order &) const = default;
};
using Orders = std::vector<Order>;

// A trade the human made: what a year in progress keeps to be continued.
struct TradeMade {
    int month = 0;
    int asset = 0;
    bool buy = true;
    qint64 units = 0;
    bool operator==(const TradeMade &) const = default;
};

class Year;

// What a policy may look at in a trading phase: the screen's figures, read
// off the year without a copy. The hidden part is not here.
class Sight {
public:
    explicit Sight(const Year &year) : year_(year) {}
    int month() const;
    int price(int asset, int month) const;
    int priceNow(int asset) const { return price(asset, month()); }
    qint64 cash(int player) const;
    qint64 holding(int player, int asset) const;
    qint64 startCash() const;
    int square() const;
    const Events &events() const;
    // The units the trade window's clamp lets the human trade of quantity asked for.
    qint64 clampQuantity(int asset, bool buy, qint64 quantity) const;
    bool canTrade(int asset) const;
    // The whole position, for a policy that looks further.
    Position position() const;

private:
    const Year &year_;
};
