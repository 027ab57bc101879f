#pragma once
#include "GameWindow.h"

#include "Events.h"
#include "Ranking.h"
#include "YearCode.h"
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class Year;

// The game select window ("Form5"): ranking, event file, starting cash and name.
class GameSelectWindow : public GameWindow {
    Q_OBJECT
public:
    // What the window reads of the program's settings.
    struct Files {
        QString rankingPath;  // whose keeping it checks before a table is chosen
        QString dialogFolder; // where the file dialog starts
        QString lastTable;    // the table read last, which the dialog offers again
    };
    // ranking: as the flow read it when it opened this window.
    GameSelectWindow(const Year &year, const RankingTable &ranking, double timerScale, Files files);
    void load() override;

    // The start button's work; it does nothing while the button is disabled.
    void onStartClicked();

    // A year of a code is played: only its table will do, and the slider
    // stands at its units. Called before the window opens.
    void playYearOf(const YearCode &code);

signals:
    // No event file was chosen, or Escape: back to the title.
    void cancelled();
    // A table was read whole from the file at path and can be played.
    void tableChosen(const EventTable &table, const QString &path);
    // The start button: the player's name and the slider's units of 10,000 yen.
    void startClicked(const QString &name, int startUnits);
    // The file dialog was left in folder: the next one starts there.
    void dialogFolderChanged(const QString &folder);

private:
    void onDialogTimer();
    void onCashChanged(int value);
    // Empty when the file was read whole and can be played; the message that says why not otherwise.
    QString readEvents(const QString &path);

    const Year &year_;
    const RankingTable &ranking_;
    Files files_;
    std::optional<YearCode> code_; // the year's code, whose table the file must be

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
