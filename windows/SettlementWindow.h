#pragma once
#include "GameWindow.h"

#include "FileResult.h"
#include "Settlement.h"

struct ProgramSettings;
class Year;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The settlement window ("Form8"): the end of a game.
class SettlementWindow : public GameWindow {
    Q_OBJECT
public:
    SettlementWindow(const Year &year, const Settlement &settlement, double timerScale);
    void load() override;

    // How the year's save into the ranking went; a failure is told once the window is on the screen.
    void showSaveResult(const FileResult &saved, const QString &rankingPath);

signals:
    void theEndClicked();

private:
    const Year &year_;
    const Settlement settlement_;

    QPlainTextEdit *columns[kPlayers];
    QLabel *winnerLabel;
    QLabel *timeLabel;
    QPushButton *endButton;
};
