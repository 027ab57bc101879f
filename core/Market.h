#pragma once
#include "Module1.h"

// The market window's price list, built the same way by the board window.
QString priceList(const Module1 &m);
