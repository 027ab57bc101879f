#pragma once
#include "GameWindow.h"
#include "Random.h"

struct GameState;
struct ProgramSettings;
class MusicPlayer;
class QPlainTextEdit;
class QPushButton;

// The market window ("Form2"): prices, play time and clock, music, and the END button.
class MarketWindow : public GameWindow {
    Q_OBJECT
public:
    // lastClockText: the time of day at the last clock step, kept from one opening to the next.
    MarketWindow(GameState &game, const ProgramSettings &settings, QString &lastClockText);
    void load() override;

    // This month's and last month's prices, as the board sets them square by square.
    void showPriceList();

    // The timers' work, public so that a test can tick them.
    void onRefreshTimer();
    void onMusicTimer();

signals:
    // The player confirmed ending the program.
    void endConfirmed();

private:
    void onEndClicked();
    void clockStep();

    GameState &game_;
    const ProgramSettings &settings_;
    QString &lastClockText_;
    // The piece is picked from a source of its own: the check runs on wall
    // time, and drawing from the game's source would make a game with a
    // pinned seed depend on how long the player takes.
    Random pieces_;

    QPlainTextEdit *heading;
    QPlainTextEdit *priceListBox;
    QPlainTextEdit *timeBox;
    QPushButton *endButton;
    QTimer *refreshTimer;
    QTimer *musicTimer;
    MusicPlayer *music;
};
