#pragma once
#include "GameState.h"

// The market window's price list, built the same way by the board window.
QString priceList(const GameState &m);
