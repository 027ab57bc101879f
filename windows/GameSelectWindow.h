#pragma once
#include "GameWindow.h"

struct GameState;
struct ProgramSettings;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class Random;

// The game select window ("Form5"): ranking, event file, starting cash and name.
class GameSelectWindow : public GameWindow {
    Q_OBJECT
public:
    GameSelectWindow(GameState &game, Random &random, ProgramSettings &settings);
    void load() override;

    // The start button's work; it does nothing while the button is disabled.
    void onStartClicked();

signals:
    // No event file was chosen.
    void cancelled();
    // The new game is set up.
    void gameStarted();

private:
    void onDialogTimer();
    void onCashChanged(int value);
    // Empty when the file was read whole and can be played; the reason otherwise.
    QString readEvents(const QString &path);

    GameState &game_;
    Random &random_;
    ProgramSettings &settings_;

    QLabel *heading;
    QLabel *cashHeading;
    QLabel *cashLabel;
    QScrollBar *cashSlider;
    QLabel *rulesLabel;
    QPlainTextEdit *rankingBox;
    QLabel *nameLabel;
    QLineEdit *nameBox;
    QPushButton *startButton;
    QTimer *dialogTimer;
};
