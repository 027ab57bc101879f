#pragma once
// The sizes of a game, shared by its state and its record.

constexpr int kPlayers = 4;
constexpr int kAssets = 4;
constexpr int kMonths = 13; // 0 to 12
