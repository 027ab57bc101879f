#pragma once
// The market window's right-click menu: the music on or off, the chart
// 「グラフ」 opened or closed, and the music's loudness.
#include <functional>

class PlayerChoices;
class QPoint;

// Shows the menu at globalPos until the player picks from it or leaves it.
// The music's items change choices; the chart's calls toggleChart, whose
// text says whether the chart is open now.
void showMarketMenu(const QPoint &globalPos, PlayerChoices &choices, bool chartOpen, const std::function<void()> &toggleChart);
