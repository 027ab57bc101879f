#pragma once
// 「助言」 ("Coach"), beside the trade window: for the position on the
// screen, the chance that the human wins the year if it does nothing more
// now and plays on as the player who plays on does, and each thing it might
// do now with its chance of winning, as the futures of that position give
// them (the advice's one setup: the review shows the same). It reads the year and never changes
// it; the futures are played in a worker thread, a first estimate then the
// full count, and a new position stops the work of the one before.
#include "Futures.h"
#include <QElapsedTimer>
#include <QWidget>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class QLabel;
class QTableWidget;
class Year;
class ChanceBar;

class CoachWindow : public QWidget {
    Q_OBJECT
public:
    // The computer players step every few milliseconds: the coach starts
    // afresh at most this often.
    static constexpr int kFewestMsBetweenStarts = 100;

    explicit CoachWindow(const Year &year, QWidget *parent = nullptr);
    ~CoachWindow() override;

    // Beside the game's windows, as every window of ours, wide enough for its columns.
    void placeBesideTheGame();

    // The position on the screen changed: the coach starts again within
    // kFewestMsBetweenStarts.
    void positionChanged();
    // Starts again at once.
    void refreshNow();

    // How many computations a newer position stopped before they were through.
    int stoppedCount() const { return stopped_; }
    bool refined() const { return refined_; }

signals:
    // The figures on the screen, the first estimate (refined false) or the full count.
    void figuresShown(bool refined);
    // The player closed the window.
    void closedByPlayer();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    struct Job {
        std::atomic<bool> cancel{false};
        std::atomic<bool> done{false};
        std::thread thread;
    };
    void stopWork(bool wait);
    void showFigures(int generation, const std::vector<FutureFigures> &figures, bool final);
    void showNothingToAdvise();
    // Sizes the candidates' columns to their texts; their width together.
    int fitColumns();

    const Year &year_;
    ChanceBar *bar_;
    QLabel *chanceLabel_;
    QTableWidget *table_;
    QLabel *statusLabel_;
    std::vector<std::unique_ptr<Job>> jobs_;
    // What the running computation is of.
    Position position_;
    std::vector<Candidate> candidates_;
    int generation_ = 0;
    int stopped_ = 0;
    bool refined_ = false;
    bool startPending_ = false;
    QElapsedTimer sinceStart_;
};
