#pragma once
#include "GameWindow.h"

struct GameState;
class QLabel;
class QPushButton;
class Random;

// The title window ("Form4").
class TitleWindow : public GameWindow {
    Q_OBJECT
public:
    TitleWindow(GameState &game, Random &random, double timerScale);
    void load() override;

signals:
    void startClicked();
    void editorClicked();
    void rulesClicked();

private:
    GameState &game_;
    Random &random_;

    QLabel *titleLabel;
    QLabel *picture;
    QPushButton *startButton;
    QPushButton *rulesButton;
    QPushButton *editorButton;
    QPushButton *creditButton;
};
