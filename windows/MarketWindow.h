#pragma once
#include "GameWindow.h"
#include "Random.h"

struct ProgramSettings;
class MusicPlayer;
class QPlainTextEdit;
class QPushButton;
class Year;

// The market window ("Form2"): prices, play time and clock, music, and the END button.
class MarketWindow : public GameWindow {
    Q_OBJECT
public:
    MarketWindow(const Year &year, const ProgramSettings &settings);
    void load() override;

    // This month's and last month's prices, as the board sets them square by square.
    void showPriceList();

    // The timers' work, public so that a test can tick them.
    void onRefreshTimer();
    void onMusicTimer();

signals:
    // The player confirmed ending the program.
    void endConfirmed();
    // The clock read at a refresh, as the time of day is shown; play time counts its changes.
    void clockRead(const QString &timeOfDay);

private:
    void onEndClicked();
    void clockStep();

    const Year &year_;
    const ProgramSettings &settings_;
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
