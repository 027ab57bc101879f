#pragma once
// 「グラフ」: the prices and everyone's worth month by month, for the months
// played so far. The flow owns the state; this window only reads its record.
#include "GameState.h"
#include <QWidget>
#include <array>

class QCategoryAxis;
class QChartView;
class QLineSeries;
class QPointF;
class QValueAxis;

class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    explicit HistoryWindow(const GameState &state, QWidget *parent = nullptr);

public slots:
    // Shows the record as it stands; the flow calls it when a month's prices are set.
    void refresh();

private:
    void showPriceTip(int asset, const QPointF &point, bool entered);
    void showWorthTip(int player, const QPointF &point, bool entered);

    const GameState &state_;
    QChartView *pricesView_;
    QChartView *worthView_;
    std::array<QLineSeries *, kAssets> priceSeries_{};
    std::array<QLineSeries *, kPlayers> worthSeries_{};
    QValueAxis *indexAxis_;
    QCategoryAxis *yenAxis_;
};
