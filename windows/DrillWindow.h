#pragma once
// 「練習」 ("Drill"), opened from the year window: the drills due today, one
// after another. Each month is put on the screen as its trading showed it,
// the player picks one of the coach's candidates without a figure, and only
// then are the coach's futures played (off this thread) and shown, with
// what the choice cost; the drill is then rescheduled in the drills' file.
// It plays no year of the game: nothing of it reaches the ranking.
#include "Drill.h"
#include "Futures.h"
#include "Year.h"
#include <QDate>
#include <QWidget>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class QButtonGroup;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QVBoxLayout;
class QWidget;

class DrillWindow : public QWidget {
    Q_OBJECT
public:
    // The drills of the file at path due on today; a drill's year is played
    // on the first of tables its code was made on.
    DrillWindow(QString path, QDate today, std::vector<EventTable> tables, QWidget *parent = nullptr);
    ~DrillWindow() override;

    // Beside owner (the year window), clear of the designed windows.
    void placeBeside(const QWidget *owner);

signals:
    // The figures and the player's cost are on the screen, the schedule written.
    void answered(bool well);

private:
    // The next due drill that can be played, or what says there is none.
    void showNextDrill();
    void showNoneDue(const QString &why = {});
    void onAnswerClicked();
    void showFigures(int generation, const std::vector<FutureFigures> &figures);
    void stopWork();

    QString path_;
    QDate today_;
    std::vector<EventTable> tables_;
    std::vector<Drill> due_;
    std::size_t next_ = 0;   // of due_
    int answeredCount_ = 0;
    QStringList skipped_;    // drills whose table is not at hand

    Drill drill_;
    std::unique_ptr<Year> year_; // the drill's month, played again
    Position position_;
    std::vector<Candidate> candidates_;
    std::size_t chosen_ = 0;

    QLabel *statusLabel_;
    QWidget *positionBox_;
    QLabel *monthLabel_;
    QLabel *summaryLabel_;
    QLabel *pricesLabel_;
    QLabel *squareLabel_;
    QLabel *rivalsLabel_;
    QLabel *askLabel_;
    QScrollArea *choicesScroll_;
    QWidget *choicesBox_;
    QVBoxLayout *choicesLayout_;
    QButtonGroup *choices_;
    QPushButton *answerButton_;
    QProgressBar *progress_;
    QTableWidget *figures_;
    QLabel *resultLabel_;
    QPushButton *nextButton_;
    QPushButton *closeButton_;

    int generation_ = 0;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::thread worker_;
};
