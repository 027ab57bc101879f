/*
 * Declares the concrete QObject behind the abstract interface, so that Qt can load it as a plugin
 * while callers see plain widgets and no window class.
 */
#pragma once
// The chart library's one plugin object: the program finds it by the
// interface and opens every chart window through it.
#include "ChartLibrary.h"
#include <QObject>

// QObject must stay the first base, as moc requires. Q_INTERFACES lets qobject_cast reach
// ChartLibrary from the loaded QObject; metadata and interface share one IID macro, so they cannot
// drift apart.
class ChartPlugin : public QObject, public ChartLibrary {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELMORA_CHART_LIBRARY_IID)
    Q_INTERFACES(ChartLibrary)
public:
    QWidget *newHistoryWindow(const GameState &state) override;
    QWidget *newHindsightWindow(const GameState &state, const QString &code, const std::optional<ReviewRequest> &review, bool coached,
                                const RankingPlace *place) override;
    QWidget *newBalanceLab(const EventTable &table, const EventTable &asItWas, const std::array<QString, kAssets> &assetName) override;
    void refreshHistoryWindow(QWidget *history) override;
    QMetaObject::Connection connectGoToEvent(QWidget *lab, const QObject *receiver, std::function<void(int)> goToEvent) override;
    QMetaObject::Connection connectYearReviewed(QWidget *hindsight, const QObject *receiver,
                                                std::function<void(const ReviewOfYear &)> reviewed) override;
    void showEditedTable(QWidget *lab, const EventTable &table, const EventTable &asItWas) override;
};
