#pragma once
#include "GameWindow.h"

struct GameState;
struct ProgramSettings;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The settlement window ("Form8"): the end of a game.
class SettlementWindow : public GameWindow {
    Q_OBJECT
public:
    SettlementWindow(GameState &game, const ProgramSettings &settings);
    void load() override;

signals:
    void theEndClicked();

private:
    GameState &game_;
    const ProgramSettings &settings_;

    QPlainTextEdit *columns[4];
    QLabel *winnerLabel;
    QLabel *timeLabel;
    QPushButton *endButton;
};
