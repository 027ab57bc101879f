#pragma once
// The tutor beside the month's trading: when the player has chosen a
// severity, each press of 実行, 「…はやめておく」 and もういい is held until
// the futures tell whether it is a sure mistake of that severity; one is
// asked about in 「先生」 before it is made, any other goes on at once. The
// month's candidates are played ahead, in a worker thread, from where its
// trading opened; a press then plays its move against the best alone.
#include "TradePress.h"
#include "Tutor.h"
#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class QWidget;
class TutorWindow;
class Year;

class TutorOfTrading : public QObject {
    Q_OBJECT
public:
    // severity: the player's choice as it stands (None: silent), read at each press.
    TutorOfTrading(const Year &year, std::function<ReviewMark()> severity, QObject *parent = nullptr);
    ~TutorOfTrading() override;

    // A month's trading opened, beside owner (the trade window): its figures
    // are played ahead when the tutor is on.
    void monthOpened(QWidget *owner);
    // The month's trading is over: its work stops, its question goes.
    void monthClosed();

    // Whether the press may be carried out at once; false holds it (or drops
    // it while another is held), and pressAllowed follows when the player
    // goes on.
    bool check(const TradePress &press);

    // The question on the screen, if any.
    TutorWindow *window() const { return window_; }
    // A press is held: being weighed, or asked about.
    bool holding() const { return held_.has_value(); }
    // The last verdict, for tests and the benchmark's probe.
    const std::optional<TutorVerdict> &lastVerdict() const { return verdict_; }

signals:
    void pressAllowed(const TradePress &press);
    void coachAsked();
    // The tutor asked about a move: the year is tutored.
    void spoke();

private:
    struct Job {
        std::atomic<bool> cancel{false};
        std::thread thread;
    };
    void startAhead();
    void stopJobs();
    // The held press weighed, once the month's figures are in.
    void weighHeld();
    void answer(const TutorVerdict &verdict);
    Orders tradesSinceOpened() const;

    const Year &year_;
    std::function<ReviewMark()> severity_;
    QPointer<QWidget> owner_;
    std::optional<Position> opened_;
    std::size_t tradesAtOpening_ = 0;
    std::shared_ptr<const TutorMonth> month_;
    std::vector<std::unique_ptr<Job>> jobs_;
    bool aheadStarted_ = false;
    int generation_ = 0;
    std::optional<TradePress> held_;
    Orders heldMove_;
    // Moves the player went on with after a question this month: not asked again.
    std::vector<std::pair<int, Orders>> answered_;
    std::optional<TutorVerdict> verdict_;
    QPointer<TutorWindow> window_;
};
