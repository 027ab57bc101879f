#pragma once
// 「振り返り」: the finished year in hindsight, beside the settlement window.
// Built once from the game's record; it reads nothing after that.
#include "GameState.h"
#include <QWidget>

class QChartView;
class QLabel;
class QPointF;
class QTableWidget;

class HindsightWindow : public QWidget {
    Q_OBJECT
public:
    // Right of the settlement window, which stands at x = 95 and is 476 wide.
    static constexpr int kLeft = 630;
    static constexpr int kTop = 97;

    explicit HindsightWindow(const GameState &state, QWidget *parent = nullptr);

private:
    void showWorthTip(int player, const QPointF &point, bool entered);

    GameRecord record_;
    QChartView *worthView_;
    QLabel *summary_;
    QTableWidget *trades_;
};
