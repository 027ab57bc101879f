/*
 * Weighs the human's presses against the best play found for the month, and holds a press that may
 * cost too much until the player answers. monthOpened() keeps the opening position and works out
 * the month on a thread; check() holds a press, weighHeld() has it judged on another thread, and
 * answer() lets it go or opens the question. The threads work on copies and post their results
 * back to this object's thread, where the members are read and changed. generation_ drops results
 * that arrive after their month has closed.
 */
#include "TutorOfTrading.h"
#include "SimulationStatistics.h"
#include "GameWindow.h"
#include "TutorWindow.h"
#include "Year.h"
#include <QTimer>
#include <algorithm>

namespace {
// The month ahead leaves a core to the windows and the music, as the coach
// does; a press, which the player waits for, takes them all for a few
// tens of milliseconds.
int aheadThreads() { return threadsBesideTheWindows(4); }
// With 16 default threads this gives 4, with 2 it gives 2, and never less than 1.
int pressThreads() { return std::clamp(defaultThreads(), 1, 4); }
} // namespace

TutorOfTrading::TutorOfTrading(const Year &year, std::function<ReviewMark()> severity, QObject *parent)
    : QObject(parent), year_(year), severity_(std::move(severity))
{
}

TutorOfTrading::~TutorOfTrading()
{
    // First of all, because the threads hold a pointer to this object.
    stopJobs();
    if (window_)
        delete window_.data();
}

// All are cancelled before the first join, so that they wind down together. The joins are needed:
// a job's thread reads its cancel flag, and destroying a std::thread not yet joined ends the
// program.
void TutorOfTrading::stopJobs()
{
    for (auto &job : jobs_)
        job->cancel = true;
    for (auto &job : jobs_)
        job->thread.join();
    jobs_.clear();
}

void TutorOfTrading::monthOpened(QWidget *owner)
{
    monthClosed();
    owner_ = owner;
    if (year_.phase() != YearPhase::Trading)
        return;
    opened_ = year_.position();
    // The year's list may already hold earlier trades: with 5 at the opening and 7 now, this
    // month's are the last two.
    tradesAtOpening_ = year_.tradesMade().size();
    if (severity_() != ReviewMark::None)
        startAhead();
}

void TutorOfTrading::monthClosed()
{
    // Raised first, so that a result already queued is ignored when it is delivered.
    ++generation_;
    stopJobs();
    opened_.reset();
    month_.reset();
    aheadStarted_ = false;
    held_.reset();
    answered_.clear();
    if (window_)
        window_->close();
}

// Runs once a month however often it is called. check() calls it too, for a tutor switched on
// after the month opened.
void TutorOfTrading::startAhead()
{
    if (aheadStarted_ || !opened_)
        return;
    aheadStarted_ = true;
    auto job = std::make_unique<Job>();
    Job *running = job.get();
    const int generation = generation_;
    job->thread = std::thread([this, running, generation, opened = *opened_] {
        auto month = std::make_shared<const TutorMonth>(tutorMonth(opened, aheadThreads(), &running->cancel));
        // A cancelled calculation may be incomplete, so its result is not posted.
        if (running->cancel)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, generation, month] {
                if (generation != generation_)
                    return;
                month_ = month;
                // A press may have been held while the month was still being worked out.
                weighHeld();
            },
            Qt::QueuedConnection);
    });
    jobs_.push_back(std::move(job));
}

Orders TutorOfTrading::tradesSinceOpened() const
{
    Orders made;
    const auto &trades = year_.tradesMade();
    for (std::size_t k = tradesAtOpening_; k < trades.size(); ++k)
        made.push_back({trades[k].asset, trades[k].buy, trades[k].units});
    return made;
}

// True lets the press through now; false means it is held, or dropped because another is held
// already. When the month is ready, pressAllowed may be emitted before this returns false.
bool TutorOfTrading::check(const TradePress &press)
{
    // After もういい the board may open at any step of the computer players: a press is never held then.
    if (severity_() == ReviewMark::None || !opened_ || year_.phase() != YearPhase::Trading || year_.humanThrough())
        return true;
    if (held_)
        return false;
    // What is judged is the month's trades so far with this press added, not the press alone.
    Orders move = tradesSinceOpened();
    if (press.kind == TradePress::Execute) {
        const qint64 units = year_.clampQuantity(press.asset, press.buy, press.quantity);
        if (units <= 0)
            return true;
        move.push_back({press.asset, press.buy, units});
    }
    // The whole move is compared, so the same press after a further trade is a new question.
    if (std::find(answered_.begin(), answered_.end(), std::pair{int(press.kind), move}) != answered_.end())
        return true;
    held_ = press;
    heldMove_ = move;
    startAhead();
    weighHeld();
    return false;
}

void TutorOfTrading::weighHeld()
{
    if (!held_ || !month_)
        return;
    const Candidate &best = month_->request.candidates[month_->best];
    // On the way to the best, or past an asset the best leaves alone (or
    // traded already): nothing to weigh.
    const TradePress p = *held_;
    // Asset and direction decide; the quantity is not looked at.
    const bool onTheWay = p.kind == TradePress::Execute && bestTrades(best, p.asset, p.buy);
    const bool skipOfNoMatter = p.kind == TradePress::Skip
        && (!bestTradesAsset(best, p.asset)
            || std::any_of(heldMove_.begin(), heldMove_.end(), [&](const Order &o) { return o.asset == p.asset; }));
    if (onTheWay || skipOfNoMatter) {
        // Cleared before the signal, so that a further press made in response is not refused as a
        // second one.
        held_.reset();
        emit pressAllowed(p);
        return;
    }
    auto job = std::make_unique<Job>();
    Job *running = job.get();
    const int generation = generation_;
    // The job shares the month's result and copies the rest, so it does not depend on members that
    // change meanwhile.
    job->thread = std::thread([this, running, generation, month = month_, move = heldMove_, severity = severity_()] {
        const TutorVerdict v = judgeMove(*month, move, severity, pressThreads(), &running->cancel);
        if (running->cancel)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, generation, v] {
                if (generation == generation_)
                    answer(v);
            },
            Qt::QueuedConnection);
    });
    jobs_.push_back(std::move(job));
}

void TutorOfTrading::answer(const TutorVerdict &v)
{
    verdict_ = v;
    if (!held_)
        return;
    const TradePress p = *held_;
    if (!v.warn) {
        held_.reset();
        emit pressAllowed(p);
        return;
    }
    auto *w = new TutorWindow(p, v, *opened_);
    window_ = w;
    const int kind = int(p.kind);
    const Orders move = heldMove_;
    // The press is dropped and not remembered, so making it again has it weighed again.
    connect(w, &TutorWindow::thinkAgain, this, [this] { held_.reset(); });
    connect(w, &TutorWindow::coachAsked, this, [this] {
        held_.reset();
        // After the question has gone, so that the coach takes its place.
        QTimer::singleShot(0, this, &TutorOfTrading::coachAsked);
    });
    // Remembered before the press is let go, so that the same move is not questioned twice in the
    // month.
    connect(w, &TutorWindow::goOn, this, [this, p, kind, move] {
        held_.reset();
        answered_.push_back({kind, move});
        emit pressAllowed(p);
    });
    w->placeBeside(owner_);
    w->show();
    // Again once it stands framed on the screen, as the coach is.
    QPointer<QWidget> owner = owner_;
    whenOnScreen(w, w, [w, owner] { w->placeBeside(owner); });
    emit spoke();
}
