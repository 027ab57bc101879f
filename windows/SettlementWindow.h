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
    // The year settled and its save into the ranking at rankingPath done, as saved says.
    SettlementWindow(const Year &year, const Settlement &settlement, const FileResult &saved, const QString &rankingPath,
                     double timerScale);
    void load() override;

signals:
    void theEndClicked();

private:
    const Year &year_;
    const Settlement settlement_;
    const FileResult saved_;
    const QString rankingPath_;

    QPlainTextEdit *columns[4];
    QLabel *winnerLabel;
    QLabel *timeLabel;
    QPushButton *endButton;
};
