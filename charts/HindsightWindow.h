#pragma once
// 「振り返り」: the finished year in hindsight, beside the settlement window:
// everyone's worth, the best play the year's prices allowed beside the
// human's, what the computer players did, and the year's code to pass on.
// Built once from the game's record; it reads nothing after that.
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
    // Right of the settlement window, which stands at x = 95 and is 476 wide.
    static constexpr int kLeft = 630;
    static constexpr int kTop = 97;

    // code: the year's code, to be copied; none shown when empty. coached:
    // the coach was shown in the year, which is said beside the code.
    HindsightWindow(const GameState &state, const QString &code, bool coached = false, QWidget *parent = nullptr);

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
