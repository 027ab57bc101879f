#pragma once
// The market window's right-click menu: the music on or off, the chart
// 「グラフ」 and the coach 「助言」 opened or closed, the music's loudness and the language; and the
// title's, with the language only.
#include "Language.h"
#include <functional>

class PlayerChoices;
class QPoint;

// Shows the menu at globalPos until the player picks from it or leaves it.
// The music's items change choices; the chart's calls toggleChart, whose
// text says whether the chart is open now; the coach's likewise.
// The language's items call chooseLanguage.
void showMarketMenu(const QPoint &globalPos, PlayerChoices &choices, bool chartOpen, const std::function<void()> &toggleChart,
                    bool coachOpen, const std::function<void()> &toggleCoach,
                    const std::function<void(Language)> &chooseLanguage);
void showLanguageMenu(const QPoint &globalPos, const std::function<void(Language)> &chooseLanguage);
