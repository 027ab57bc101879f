#include "ChartPlugin.h"
#include "BalanceLabWindow.h"
#include "HindsightWindow.h"
#include "HistoryWindow.h"

QWidget *ChartPlugin::newHistoryWindow(const GameState &state) { return new HistoryWindow(state); }

QWidget *ChartPlugin::newHindsightWindow(const GameState &state, const QString &code, const RankingPlace *place)
{
    return new HindsightWindow(state, code, place);
}

QWidget *ChartPlugin::newBalanceLab(const EventTable &table, const std::array<QString, kAssets> &assetName)
{
    return new BalanceLabWindow(table, assetName);
}

void ChartPlugin::refreshHistoryWindow(QWidget *history)
{
    if (auto *w = qobject_cast<HistoryWindow *>(history))
        w->refresh();
}

QMetaObject::Connection ChartPlugin::connectGoToEvent(QWidget *lab, const QObject *receiver, std::function<void(int)> goToEvent)
{
    auto *w = qobject_cast<BalanceLabWindow *>(lab);
    if (!w)
        return {};
    return QObject::connect(w, &BalanceLabWindow::goToEvent, receiver, std::move(goToEvent));
}
