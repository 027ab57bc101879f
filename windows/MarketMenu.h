#pragma once
// The market window's right-click menu: the music on or off, the chart
// 「グラフ」 and the coach 「助言」 opened or closed, the tutor's severity, the
// music's loudness, the language, and quitting with the year kept; and the title's, with the
// language only.
#include "Language.h"
#include <functional>

class PlayerChoices;
class QPoint;

// Shows the menu at globalPos until the player picks from it or leaves it.
// The music's items change choices; the chart's calls toggleChart, whose
// text says whether the chart is open now; the coach's likewise.
// 「中断して保存」 calls saveAndQuit. The language's items call chooseLanguage.
void showMarketMenu(const QPoint &globalPos, PlayerChoices &choices, bool chartOpen, const std::function<void()> &toggleChart,
                    bool coachOpen, const std::function<void()> &toggleCoach, const std::function<void()> &saveAndQuit,
                    const std::function<void(Language)> &chooseLanguage);
void showLanguageMenu(const QPoint &globalPos, const std::function<void(Language)> &chooseLanguage);
