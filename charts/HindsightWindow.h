#pragma once
// 「振り返り」: the finished year in hindsight, beside the settlement window:
// everyone's worth, the best play the year's prices allowed beside the
// human's, what the computer players did, and the year's code to pass on.
// Built once from the game's record; it reads nothing after that.
#include "ChartLibrary.h"
#include "GameState.h"
#include "Hindsight.h"
#include <QWidget>

class QChartView;
class QLabel;
class QPointF;
class QTableWidget;

class HindsightWindow : public QWidget {
    Q_OBJECT
public:
    // code: the year's code, to be copied; none shown when empty.
    HindsightWindow(const GameState &state, const QString &code, const RankingPlace *place = nullptr, QWidget *parent = nullptr);

private:
    void showWorthTip(int player, const QPointF &point, bool entered);
    void showForesightTip(const QPointF &point, bool entered);
    QWidget *makeForesightPage();

    GameRecord record_;
    Foresight foresight_;
    ChoiceCost cost_;
    QChartView *worthView_;
    QChartView *foresightView_;
    QTableWidget *months_;
    QLabel *summary_;
    QTableWidget *trades_;
};
