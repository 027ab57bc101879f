/*
 * Builds chart windows and hands them out as plain QWidget pointers, then casts such a pointer
 * back to its window class when the program refreshes, connects or updates it. No window is
 * remembered here, so the caller keeps the pointers.
 */
#include "ChartPlugin.h"
#include "BalanceLabWindow.h"
#include "HindsightWindow.h"
#include "HistoryWindow.h"

QWidget *ChartPlugin::newHistoryWindow(const GameState &state) { return new HistoryWindow(state); }

QWidget *ChartPlugin::newHindsightWindow(const GameState &state, const QString &code, const std::optional<ReviewRequest> &review, bool coached,
                                         const RankingPlace *place)
{
    return new HindsightWindow(state, code, review, coached, place);
}

QWidget *ChartPlugin::newBalanceLab(const EventTable &table, const EventTable &asItWas, const std::array<QString, kAssets> &assetName)
{
    return new BalanceLabWindow(table, assetName, nullptr, &asItWas);
}

void ChartPlugin::refreshHistoryWindow(QWidget *history)
{
    // The cast gives null for null or another kind of widget, but a window already deleted by
    // closing must not be passed.
    if (auto *w = qobject_cast<HistoryWindow *>(history))
        w->refresh();
}

QMetaObject::Connection ChartPlugin::connectGoToEvent(QWidget *lab, const QObject *receiver, std::function<void(int)> goToEvent)
{
    auto *w = qobject_cast<BalanceLabWindow *>(lab);
    // The empty connection tests false, which tells the caller that nothing was connected.
    if (!w)
        return {};
    return QObject::connect(w, &BalanceLabWindow::goToEvent, receiver, std::move(goToEvent));
}

QMetaObject::Connection ChartPlugin::connectYearReviewed(QWidget *hindsight, const QObject *receiver,
                                                         std::function<void(const ReviewOfYear &)> reviewed)
{
    // The review may already be running, but its result reaches the window as a queued call, so
    // connecting before returning to the event loop is in time.
    auto *w = qobject_cast<HindsightWindow *>(hindsight);
    if (!w)
        return {};
    return QObject::connect(w, &HindsightWindow::yearReviewed, receiver, std::move(reviewed));
}

void ChartPlugin::showEditedTable(QWidget *lab, const EventTable &table, const EventTable &asItWas)
{
    if (auto *w = qobject_cast<BalanceLabWindow *>(lab))
        w->setEditedTable(table, asItWas);
}
