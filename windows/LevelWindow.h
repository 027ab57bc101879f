#pragma once
// 「あなたのレベル」 ("Level"): opened from the year window, the player's
// level from the reviews of the last ranked years played without help: the
// mean cost of a decision that was not obvious, its 95 % interval, its rung
// on the ladder, the same for each part of the year, and the years it rests
// on. No designed window: it stands beside the year window and goes with
// the title. It reads nothing itself; the flow hands it the level.
#include "Level.h"
#include <QWidget>

class QLabel;
class QTableWidget;

class LevelWindow : public QWidget {
    Q_OBJECT
public:
    explicit LevelWindow(const RankedLevel &level, QWidget *parent = nullptr);

    // "3.2点（95 %の範囲：2.1～4.3点）", or "－" for no decision.
    static QString figureText(const LevelFigure &f);

protected:
    // Esc closes it, as it closes the rules.
    void keyPressEvent(QKeyEvent *e) override;
};
