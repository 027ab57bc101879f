// The lab's page 「調整」: the table tuner's targets, its run in the
// background, its proposals beside the table as it is, and a proposal
// handed to the editor as one change the author can undo.
#include "BalanceLabWindow.h"
#include "Interval.h"
#include "LabOptions.h"
#include "Text.h"
#include "TuneCommand.h"
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <chrono>
#include <cmath>

// One tuning, shared between the window and its worker thread. startTune fills the request before
// the thread starts, the worker writes the result, and tuneOver reads it once the thread has
// finished, so neither needs a lock. The shared pointer is held by tuneRun_, by the worker's
// function and by the finished handler, so the data outlives whichever of them goes first.
struct BalanceLabWindow::TuneRun {
    TuneRequest request;
    // Atomic because the window sets it while the worker is still reading it through TuneWatch.
    std::atomic<bool> cancel = false;
    TuneResult result;
};

namespace {

const QColor kMissColour(0xC0, 0x1C, 0x28);
const QColor kMetColour(0x1E, 0x7B, 0x34);

// The lab's years on a proposal's fresh years, as for a run.
constexpr int kMostTuneYears = 10'000'000;

// Builds a spin box from a command line option. The option must have a default, since byDefault is
// dereferenced without a test.
QSpinBox *targetBox(const LabOption &o, const QString &name, const QString &suffix)
{
    auto *box = new QSpinBox;
    box->setObjectName(name);
    // The range comes before the value: setValue clamps to the current range, and a new QSpinBox
    // stops at 99.
    box->setRange(int(o.lowest), int(o.highest));
    box->setValue(int(*o.byDefault));
    box->setSuffix(suffix);
    return box;
}

// A share and half its interval, in points: "58.8% ±0.10".
QString shareText(double share, double halfWidth)
{
    // A half width below 0.1 points gets a second decimal, so that 0.0004 reads "0.04" rather than
    // "0.0"; 0.0123 reads "1.2".
    return QCoreApplication::translate("BalanceLabWindow", "%1 ±%2")
        .arg(percentText(share), QString::number(100 * halfWidth, 'f', 100 * halfWidth < 0.1 ? 2 : 1));
}

// The spread of the three computer players, in points, and the interval of
// the difference between the highest and the lowest on the same years.
QString spreadText(const TuneShares &s)
{
    const auto [low, high] = std::minmax_element(s.computer.begin(), s.computer.end());
    // Variance of the difference of two shares counted on the same years, where a year counts for
    // at most one of the two: (h + l - (h - l)²) / n. With h = 0.25, l = 0.20 and 10,000 years it
    // is 0.4475 / 10,000, a standard error of about 0.67 points before kInterval95 widens it.
    // Treating the shares as independent would miss that one's win is the other's loss.
    const double variance = s.years > 0 ? (*high + *low - (*high - *low) * (*high - *low)) / double(s.years) : 0.0;
    // Rounding could leave a tiny negative variance, whose square root would be NaN.
    const double half = kInterval95 * std::sqrt(std::max(0.0, variance));
    return QCoreApplication::translate("BalanceLabWindow", "差 %1 ±%2")
        .arg(QString::number(100 * s.computerSpread(), 'f', 1), QString::number(100 * half, 'f', 1));
}

// One line a computer player, for the tooltip behind the spread. Entry i of the shares belongs to
// seat i + 1.
QString computerShares(const TuneShares &s)
{
    QStringList each;
    for (std::size_t i = 0; i < s.computer.size(); ++i)
        each << QCoreApplication::translate("BalanceLabWindow", "%1 %2").arg(seatName(int(i) + 1), shareText(s.computer[i], s.computerHalfWidth[i]));
    return each.join(u'\n');
}

// The new item has no owner until setItem hands it to a table.
QTableWidgetItem *tuneCell(const QString &text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    return item;
}

} // namespace

// The budget is read when startTune builds its request, so a tuning under way keeps the one it
// began with. Call this after tunePage, which puts the defaults back.
void BalanceLabWindow::setTuneBudget(qint64 screenYears, qint64 searchYears, qint64 evaluations)
{
    tuneScreenYears_ = screenYears;
    tuneSearchYears_ = searchYears;
    tuneEvaluations_ = evaluations;
}

QWidget *BalanceLabWindow::tunePage()
{
    // A default-constructed request supplies the budget, so the page and the tuner share one set
    // of defaults.
    const TuneRequest byDefault;
    tuneScreenYears_ = byDefault.screenYears;
    tuneSearchYears_ = byDefault.searchYears;
    tuneEvaluations_ = byDefault.mostEvaluations;

    // The targets, each as the command line's option declares it.
    tuneBand_ = targetBox(kBandOption, QStringLiteral("tuneBand"), tr(" ポイント"));
    tuneGoodLow_ = targetBox(kGoodLowOption, QStringLiteral("tuneGoodLow"), tr(" %"));
    tuneGoodHigh_ = targetBox(kGoodHighOption, QStringLiteral("tuneGoodHigh"), tr(" %"));
    tuneIdle_ = targetBox(kIdleOption, QStringLiteral("tuneIdle"), tr(" %"));
    tuneSquares_ = targetBox(kSquaresOption, QStringLiteral("tuneSquares"), tr(" マス"));
    tuneSeconds_ = targetBox(kSecondsOption, QStringLiteral("tuneSeconds"), tr(" 秒"));
    tuneYears_ = new QSpinBox;
    tuneYears_->setObjectName(QStringLiteral("tuneYears"));
    tuneYears_->setRange(1, kMostTuneYears);
    tuneYears_->setSingleStep(10'000);
    tuneYears_->setValue(int(kTuneYears));
    tuneYears_->setGroupSeparatorShown(true);
    tuneYears_->setSuffix(tr(" 年"));
    // The band's two ends keep their order.
    connect(tuneGoodLow_, &QSpinBox::valueChanged, this, [this](int v) { tuneGoodHigh_->setMinimum(v); });
    // Each end limits the other's range instead of correcting it afterwards: with the lower end at
    // 55 the upper box cannot go below 55, and the request cannot carry a band turned upside down.
    connect(tuneGoodHigh_, &QSpinBox::valueChanged, this, [this](int v) { tuneGoodLow_->setMaximum(v); });
    // The header names the targets to be asked until a tuning names its own.
    for (QSpinBox *box : {tuneBand_, tuneGoodLow_, tuneGoodHigh_, tuneIdle_})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            // After a tuning the header shows tunedTargets_, the targets its colours were judged
            // by, so changing a box must not relabel those results.
            if (!tuned_)
                showProposals();
        });
    // The boxes got their values before the handlers were connected, so the first limits are set
    // by hand.
    tuneGoodHigh_->setMinimum(tuneGoodLow_->value());
    tuneGoodLow_->setMaximum(tuneGoodHigh_->value());

    tuneBand_->setAccessibleName(tr("コンピュータ3人の差"));
    tuneGoodLow_->setAccessibleName(tr("取引を続ける人の下限"));
    tuneGoodHigh_->setAccessibleName(tr("取引を続ける人の上限"));
    tuneIdle_->setAccessibleName(tr("取引しない人の上限"));
    tuneSquares_->setAccessibleName(tr("変えるマス"));
    tuneSeconds_->setAccessibleName(tr("時間"));
    tuneYears_->setAccessibleName(tr("確かめる年数"));

    // Two targets a row, each after its name, then the limits: narrow enough
    // for the lab beside the editor on a small screen.
    auto *targets = new QGridLayout;
    targets->setHorizontalSpacing(4);
    auto boxes = [](std::initializer_list<QWidget *> widgets) {
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        for (QWidget *w : widgets)
            row->addWidget(w);
        row->addStretch(1);
        return row;
    };
    targets->addWidget(new QLabel(tr("取引を続ける人")), 0, 0);
    targets->addLayout(boxes({tuneGoodLow_, new QLabel(tr("～")), tuneGoodHigh_}), 0, 1);
    targets->addWidget(new QLabel(tr("取引しない人")), 0, 2);
    targets->addLayout(boxes({tuneIdle_, new QLabel(tr("まで"))}), 0, 3);
    targets->addWidget(new QLabel(tr("コンピュータ3人の差")), 1, 0);
    targets->addLayout(boxes({tuneBand_, new QLabel(tr("まで"))}), 1, 1);
    targets->addWidget(new QLabel(tr("変えるマス")), 1, 2);
    targets->addLayout(boxes({tuneSquares_, new QLabel(tr("まで"))}), 1, 3);
    targets->addLayout(boxes({new QLabel(tr("時間")), tuneSeconds_}), 2, 0, 1, 2);
    targets->addLayout(boxes({new QLabel(tr("確かめる年数")), tuneYears_}), 2, 2, 1, 2);
    targets->setColumnStretch(1, 1);
    targets->setColumnStretch(3, 1);

    tuneButton_ = new QPushButton(tr("調整する"));
    tuneButton_->setObjectName(QStringLiteral("tune"));
    stopTuneButton_ = new QPushButton(tr("中止"));
    stopTuneButton_->setObjectName(QStringLiteral("stopTune"));
    stopTuneButton_->setEnabled(false);
    tuneProgress_ = new QProgressBar;
    tuneProgress_->setObjectName(QStringLiteral("tuneProgress"));
    // Steps of a tenth of a percent: the worker sends its fraction times 1000, while the format
    // shows whole percents.
    tuneProgress_->setRange(0, 1000);
    tuneProgress_->setFormat(QStringLiteral("%p%"));
    auto *running = new QHBoxLayout;
    running->addWidget(tuneButton_);
    running->addWidget(tuneProgress_, 1);
    running->addWidget(stopTuneButton_);

    tuneStatus_ = new QLabel(tr("値段を変えるマスをできるだけ少なくして目標に近づける案を、どの案も同じ年で遊んで探し、探すのに使わなかった新しい年で確かめます。"));
    tuneStatus_->setObjectName(QStringLiteral("tuneStatus"));
    tuneStatus_->setWordWrap(true);

    // A row the table as it is, then a row a proposal; the header names each target.
    proposals_ = new QTableWidget(0, 4);
    proposals_->setObjectName(QStringLiteral("proposals"));
    proposals_->verticalHeader()->hide();
    proposals_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    proposals_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    proposals_->setSelectionBehavior(QAbstractItemView::SelectRows);
    proposals_->setSelectionMode(QAbstractItemView::SingleSelection);
    proposals_->setWordWrap(false);
    proposals_->setAccessibleName(tr("案"));

    proposalEdits_ = new QTableWidget(0, 4);
    proposalEdits_->setObjectName(QStringLiteral("proposalEdits"));
    proposalEdits_->setHorizontalHeaderLabels({tr("マス"), tr("資産"), tr("いまの値段"), tr("新しい値段")});
    proposalEdits_->verticalHeader()->hide();
    proposalEdits_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    proposalEdits_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    proposalEdits_->setSelectionMode(QAbstractItemView::NoSelection);
    proposalEdits_->setWordWrap(false);
    proposalEdits_->setAccessibleName(tr("案の変更"));
    connect(proposalEdits_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // The square's number is kept on the first column's item, so a double click on any column
        // of the row finds it.
        const QVariant square = proposalEdits_->item(row, 0)->data(Qt::UserRole);
        if (square.isValid())
            emit goToEvent(square.toInt());
    });

    proposalMissed_ = new QLabel;
    proposalMissed_->setObjectName(QStringLiteral("proposalMissed"));
    proposalMissed_->setWordWrap(true);

    applyButton_ = new QPushButton(tr("適用"));
    applyButton_->setObjectName(QStringLiteral("apply"));
    applyButton_->setToolTip(tr("選んだ案の値段をエディタの表に入れます（保存はしません）。エディタの Ctrl+Z か「元に戻す」で戻せます。"));
    undoButton_ = new QPushButton(tr("元に戻す"));
    undoButton_->setObjectName(QStringLiteral("undo"));
    undoButton_->setToolTip(tr("適用した案を取り消して、エディタの表を適用する前に戻します。"));
    appliedStatus_ = new QLabel;
    appliedStatus_->setObjectName(QStringLiteral("appliedStatus"));
    appliedStatus_->setWordWrap(true);
    appliedStatus_->setTextFormat(Qt::PlainText);
    auto *applying = new QHBoxLayout;
    applying->addWidget(applyButton_);
    applying->addWidget(undoButton_);
    applying->addWidget(appliedStatus_, 1);

    // Each table shows a few rows at least; on a short screen the page scrolls
    // rather than squeeze its boxes.
    auto rowsHigh = [](QTableWidget *t, int rows, int headerLines) {
        const int row = t->fontMetrics().height() + 8;
        // Frame, header lines with 8 pixels of padding, then the rows. With a font 16 pixels high
        // a row takes 24, so four rows under a two-line header need 32 + 8 + 96 = 136 pixels plus
        // the frame.
        t->setMinimumHeight(2 * t->frameWidth() + headerLines * t->fontMetrics().height() + 8 + rows * row);
        // Its height is what the page has beyond that: the page's wrapped
        // lines would otherwise ask for a table's whole preferred height.
        t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    };
    rowsHigh(proposals_, 4, 2); // the table as it is and a proposal for each of the three squares by default
    rowsHigh(proposalEdits_, 2, 1);
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(targets);
    layout->addLayout(running);
    layout->addWidget(tuneStatus_);
    layout->addWidget(proposals_, 3);
    layout->addWidget(proposalEdits_, 2);
    layout->addWidget(proposalMissed_);
    layout->addLayout(applying);

    connect(tuneButton_, &QPushButton::clicked, this, &BalanceLabWindow::startTune);
    connect(stopTuneButton_, &QPushButton::clicked, this, &BalanceLabWindow::cancelTune);
    connect(applyButton_, &QPushButton::clicked, this, &BalanceLabWindow::applyProposal);
    connect(undoButton_, &QPushButton::clicked, this, &BalanceLabWindow::undoProposal);
    // A new choice changes both the list of edits and whether the apply button may be pressed,
    // hence the two calls.
    connect(proposals_, &QTableWidget::itemSelectionChanged, this, [this] {
        showProposal();
        showTuneState();
    });
    // Comes after the widgets are built, because these two calls write to the edits table, the
    // labels and the buttons.
    showProposals();
    showTuneState();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("tunePage"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    // Only ever scrolled up and down: as wide as the page needs, beside its scroll bar.
    scroll->setMinimumWidth(page->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    return scroll;
}

// Gathers the request from the controls and runs it on a worker thread. It does nothing while a
// worker exists or while the table has a finding that refuses it, the same two conditions under
// which showTuneState disables the button.
void BalanceLabWindow::startTune()
{
    if (tuneWorker_ || firstRefusal(findings_))
        return;
    auto run = std::make_shared<TuneRun>();
    TuneRequest &q = run->request;
    // The run works on the table as it stands now. tuneOver later keeps it as tunedTable_, and
    // comparing table_ with that shows whether the editor has moved on since.
    q.table = table_;
    // The boxes hold whole percents or points and the tuner takes fractions: 45 becomes 0.45.
    auto share = [](QSpinBox *box) { return double(box->value()) / 100; };
    q.targets.computerBand = share(tuneBand_);
    q.targets.goodLowest = share(tuneGoodLow_);
    q.targets.goodHighest = share(tuneGoodHigh_);
    q.targets.idleHighest = share(tuneIdle_);
    // The seed is the option's fixed default, so repeated tunings start from the same one and
    // their results can be compared.
    q.seed = *kSeedOption.byDefault;
    q.startUnits = startUnits_->value();
    // A core stays with the editor.
    q.threads = std::max(1, defaultThreads() - 1);
    q.mostSquares = tuneSquares_->value();
    q.screenYears = tuneScreenYears_;
    q.searchYears = tuneSearchYears_;
    q.mostEvaluations = tuneEvaluations_;
    q.confirmYears = tuneYears_->value();
    q.seconds = tuneSeconds_->value();
    tuneRun_ = run;
    // Capturing run by value keeps the request, the cancel flag and the result alive for as long
    // as the thread's function exists.
    tuneWorker_ = QThread::create([this, run] {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        TuneWatch watch;
        watch.cancel = &run->cancel;
        // Whichever stop comes first: the budget of candidates or the time.
        int shown = -1;
        // Called in the course of tuneTable, off the window's thread, so it must not touch a
        // widget directly. Its captures by reference hold because tuneTable returns before this
        // function's locals go.
        watch.progress = [&](qint64 done, qint64 budget) {
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            // The bar follows whichever limit is nearer: 30 of 100 candidates after 45 of 60
            // seconds gives max(0.30, 0.75), shown as 750. Both divisors are kept at 1 or more, so
            // a zero budget or time does not divide by zero.
            const double part = std::max(double(done) / double(std::max<qint64>(1, budget)), seconds / std::max(1.0, run->request.seconds));
            const int value = int(std::min(1.0, part) * 1000);
            // Posting only when the bar would move keeps a fast search from flooding the event
            // queue. The candidate count in the status line therefore advances with the bar, not
            // with each candidate.
            if (value == shown)
                return;
            shown = value;
            // Queued to the window's thread, where widgets may be changed. These calls are posted
            // to the same receiver before the thread's finished signal, so a late one cannot
            // overwrite the closing text of tuneOver.
            QMetaObject::invokeMethod(this, [this, value, done] {
                tuneProgress_->setValue(value);
                tuneStatus_->setText(tr("調整しています…（候補を%1通り遊びました）").arg(groupedDecimal(done)));
            }, Qt::QueuedConnection);
        };
        run->result = tuneTable(run->request, watch);
    });
    // With the window as context the handler runs on the window's thread, not on the worker. It is
    // connected before start, so even a very short run is not missed.
    connect(tuneWorker_, &QThread::finished, this, [this, run] { tuneOver(run); });
    tuneProgress_->setValue(0);
    tuneStatus_->setText(tr("調整しています…"));
    tuneWorker_->start();
    showTuneState();
}

// Stops a tuning and blocks until its thread has ended. The flag is raised before the wait;
// otherwise the wait could last for the whole time allowed.
void BalanceLabWindow::endTune()
{
    if (tuneRun_)
        tuneRun_->cancel = true;
    if (tuneWorker_) {
        tuneWorker_->wait();
        delete tuneWorker_;
        tuneWorker_ = nullptr;
    }
}

// Only asks for the stop and returns at once; the controls change when the worker has ended and
// tuneOver runs. On a run already over the flag does nothing, since startTune makes a new one.
void BalanceLabWindow::cancelTune()
{
    if (tuneRun_)
        tuneRun_->cancel = true;
}

// Takes over a finished run on the window's thread. A cancelled run leaves the earlier proposals,
// their table and their targets as they were.
void BalanceLabWindow::tuneOver(const std::shared_ptr<TuneRun> &run)
{
    // The finished signal is sent from the thread while it is still winding down, and destroying a
    // QThread that is still running aborts the program, so the wait comes before the delete.
    tuneWorker_->wait();
    delete tuneWorker_;
    // A null worker is what startTune and showTuneState take as "no tuning under way", so it is
    // cleared before the state is shown.
    tuneWorker_ = nullptr;
    const TuneResult &r = run->result;
    const bool completed = !r.cancelled;
    if (completed) {
        // Result, table and targets are replaced together: the edits apply to this table, and the
        // colours were judged by these targets.
        tuned_ = r;
        tunedTable_ = run->request.table;
        tunedTargets_ = run->request.targets;
        // The undo button belongs to a proposal of the previous tuning, so it is given up with it.
        applied_.reset();
        tuneProgress_->setValue(1000);
        QString text = tr("候補を%1通り、どれも同じ%2年で遊び、案ごとに新しい%3年で確かめました（±は95%区間）。")
                           .arg(groupedDecimal(r.evaluations), groupedDecimal(run->request.searchYears), groupedDecimal(run->request.confirmYears));
        if (r.outOfTime)
            text += tr("時間の上限で止めました。");
        if (r.missedBefore.empty())
            text += tr("この表はもう目標のうちです。");
        else if (r.proposals.empty())
            text += tr("目標に近づく変更は見つかりませんでした。");
        if (!r.unreached.empty())
            text += tr("届かなかった目標：%1").arg(tuneTargetsText(r.unreached));
        tuneStatus_->setText(text);
        appliedStatus_->clear();
        showProposals();
    } else {
        tuneStatus_->setText(tr("中止しました。"));
    }
    showTuneState();
    // Sent last, when the page already shows the outcome.
    emit tuneEnded(completed);
}

// Rebuilds the header and the rows from tuned_. Before any tuning there are no rows and the header
// takes its numbers from the boxes.
void BalanceLabWindow::showProposals()
{
    const QString low = QString::number(tuneGoodLow_->value()), high = QString::number(tuneGoodHigh_->value());
    // The targets of the shares shown, or of the controls before any tuning.
    const TuneTargets t = tuned_ ? tunedTargets_ : TuneTargets{};
    // Rounded rather than cut: 100 * 0.29 is 28.999999999999996 in a double and would otherwise
    // read 28.
    auto points = [](double share) { return QString::number(std::lround(100 * share)); };
    proposals_->setHorizontalHeaderLabels(
        {tr("案"), tr("取引を続ける人\n%1～%2%").arg(tuned_ ? points(t.goodLowest) : low, tuned_ ? points(t.goodHighest) : high),
         tr("取引しない人\n%1%まで").arg(tuned_ ? points(t.idleHighest) : QString::number(tuneIdle_->value())),
         tr("コンピュータ3人\n差%1ポイントまで").arg(tuned_ ? points(t.computerBand) : QString::number(tuneBand_->value()))});
    proposals_->setRowCount(0);
    if (!tuned_) {
        showProposal();
        return;
    }
    const TuneResult &r = *tuned_;
    proposals_->setRowCount(int(1 + r.proposals.size()));
    auto row = [&](int at, const QString &name, const TuneShares &s, const std::vector<TuneTarget> &missed) {
        auto mark = [&](QTableWidgetItem *c, TuneTarget target) {
            // The tuner's own list of missed targets decides the colour. Comparing the rounded
            // text with the target here could contradict it.
            const bool miss = std::find(missed.begin(), missed.end(), target) != missed.end();
            c->setForeground(miss ? kMissColour : kMetColour);
            QFont f = c->font();
            // Bold marks a miss as well, so the result does not rest on telling red from green.
            f.setBold(miss);
            c->setFont(f);
            return c;
        };
        proposals_->setItem(at, 0, tuneCell(name, Qt::AlignLeft | Qt::AlignVCenter));
        proposals_->setItem(at, 1, mark(tuneCell(shareText(s.good, s.goodHalfWidth)), TuneTarget::GoodShare));
        proposals_->setItem(at, 2, mark(tuneCell(shareText(s.idle, s.idleHalfWidth)), TuneTarget::IdleShare));
        QTableWidgetItem *computer = mark(tuneCell(spreadText(s)), TuneTarget::ComputerBand);
        computer->setToolTip(computerShares(s));
        proposals_->setItem(at, 3, computer);
    };
    row(0, tr("いまの表"), r.before, r.missedBefore);
    for (int k = 0; k < int(1 + r.proposals.size()); ++k)
        if (k > 0) {
            // Row 0 is the table as it is, so proposal k - 1 stands in row k; showProposal and
            // applyProposal subtract the same 1.
            const TuneProposal &p = r.proposals[size_t(k - 1)];
            row(k, tr("%1マスを変える").arg(p.squares), p.confirmed, p.missed);
        }
    // The table as it is is no proposal: only the proposals are chosen.
    for (int c = 0; c < proposals_->columnCount(); ++c)
        proposals_->item(0, c)->setFlags(Qt::ItemIsEnabled);
    proposals_->resizeRowsToContents();
    // The answer first: the last, the fewest squares that meet the targets when one does.
    if (!r.proposals.empty()) {
        // Selecting the row runs the selection handler, which fills in the edits and sets the
        // buttons.
        proposals_->selectRow(int(r.proposals.size()));
        proposals_->scrollToItem(proposals_->item(int(r.proposals.size()), 0));
    }
    // Called outright too, because without proposals no row is selected above and the message
    // below the tables must still change.
    showProposal();
}

// Shows the chosen proposal's edits and missed targets, or a hint when none is chosen.
void BalanceLabWindow::showProposal()
{
    proposalEdits_->setRowCount(0);
    const int row = proposals_->currentRow();
    // The current row alone is not enough: it can be row 0, which cannot be selected, or remain
    // current after its selection is gone.
    const bool chosen = tuned_ && row >= 1 && row <= int(tuned_->proposals.size()) && !proposals_->selectedItems().isEmpty();
    if (!chosen) {
        // With a tuning that found no proposals there is nothing to choose, so the hint is left
        // out.
        proposalMissed_->setText(tuned_ && tuned_->proposals.empty() ? QString() : tr("案を選ぶと、その変更がここに出ます。"));
        proposalMissed_->setStyleSheet(QString());
        return;
    }
    const TuneProposal &p = tuned_->proposals[size_t(row - 1)];
    proposalEdits_->setRowCount(int(p.edits.size()));
    for (int k = 0; k < int(p.edits.size()); ++k) {
        const PriceEdit &e = p.edits[size_t(k)];
        QTableWidgetItem *square = tuneCell(QString::number(e.square));
        square->setData(Qt::UserRole, e.square);
        // The description comes from the table that was tuned, which the edit refers to, and not
        // from the editor's present one. Its line breaks are folded into spaces for the tooltip.
        square->setToolTip(tr("マス%1：%2（ダブルクリックでそのページへ）").arg(QString::number(e.square), tunedTable_[size_t(e.square)][kDescriptionColumn].simplified()));
        proposalEdits_->setItem(k, 0, square);
        proposalEdits_->setItem(k, 1, tuneCell(shownAssetName(assetName_[size_t(e.asset)]), Qt::AlignLeft | Qt::AlignVCenter));
        proposalEdits_->setItem(k, 2, tuneCell(e.before));
        proposalEdits_->setItem(k, 3, tuneCell(e.after));
    }
    proposalEdits_->resizeRowsToContents();
    proposalMissed_->setText(p.missed.empty() ? tr("この案は、新しい年でどの目標のうちにもあります。")
                                              : tr("この案で届かない目標：%1").arg(tuneTargetsText(p.missed)));
    proposalMissed_->setStyleSheet(QStringLiteral("color: %1;").arg((p.missed.empty() ? kMetColour : kMissColour).name()));
}

// Works out the buttons, the boxes and the stale warning afresh from the worker, the findings, the
// selection and the tables. Call it after changing any of these.
void BalanceLabWindow::showTuneState()
{
    const bool tuning = tuneWorker_ != nullptr;
    tuneButton_->setEnabled(!tuning && !firstRefusal(findings_));
    stopTuneButton_->setEnabled(tuning);
    for (QSpinBox *box : {tuneBand_, tuneGoodLow_, tuneGoodHigh_, tuneIdle_, tuneSquares_, tuneSeconds_, tuneYears_})
        box->setEnabled(!tuning);
    const int row = proposals_->currentRow();
    const bool chosen = tuned_ && row >= 1 && row <= int(tuned_->proposals.size()) && !proposals_->selectedItems().isEmpty();
    // A proposal goes into the table it was measured on, and only there.
    applyButton_->setEnabled(!tuning && chosen && table_ == tunedTable_);
    // Undo is offered while the table is exactly what the proposal made of it. After a further
    // edit the editor's latest step would be that edit, not the proposal.
    undoButton_->setEnabled(applied_ && table_ == *applied_);
    // The proposals stand for the table tuned, or for the one a proposal made of it.
    const bool stale = tuned_ && !tuning && table_ != tunedTable_ && !(applied_ && table_ == *applied_);
    if (stale) {
        appliedStatus_->setStyleSheet(QStringLiteral("color: %1;").arg(kMissColour.name()));
        appliedStatus_->setText(tr("エディタの表が調整したときから変わったので、案は適用できません。エディタで元に戻すか、もう一度調整してください。"));
    } else if (appliedStatus_->property("stale").toBool()) {
        // Clears the text only if this method's own warning was the last shown, so the messages of
        // applying and undoing stay.
        appliedStatus_->clear();
    }
    appliedStatus_->setProperty("stale", stale);
}

void BalanceLabWindow::applyProposal()
{
    const int row = proposals_->currentRow();
    // The button's conditions are tested again here, so the method does not depend on the button
    // being up to date.
    if (!tuned_ || tuneWorker_ || row < 1 || row > int(tuned_->proposals.size()) || table_ != tunedTable_)
        return;
    const TuneProposal &p = tuned_->proposals[size_t(row - 1)];
    // Worked out before the signal, because the edits' arrival replaces table_. It is also the
    // measure of success, as the signal itself returns nothing.
    const EventTable expected = withEdits(tunedTable_, p.edits);
    // The editor hands its table back as it takes the edits.
    emit applyEdits(p.edits);
    // This test needs the receiver to have answered by the time emit returns; over a queued
    // connection table_ would still be the old one and the apply would be reported as failed.
    if (table_ != expected) {
        appliedStatus_->setStyleSheet(QStringLiteral("color: %1;").arg(kMissColour.name()));
        appliedStatus_->setText(tr("エディタに入れられませんでした（エディタが閉じているか、表が変わっています）。"));
        showTuneState();
        return;
    }
    applied_ = expected;
    QStringList squares;
    for (const PriceEdit &e : p.edits)
        if (!squares.contains(QString::number(e.square)))
            squares << QString::number(e.square);
    // Goes before showTuneState, because it resets the stale mark; with the mark still set,
    // showTuneState would clear this message.
    showTableCheck(tr("エディタの表に入れました（マス%1、保存はしていません）。").arg(squares.join(tr("、"))));
    showTuneState();
}

void BalanceLabWindow::undoProposal()
{
    if (!applied_ || table_ != *applied_)
        return;
    emit undoEdits();
    // An unchanged table means the undo did not reach the editor. applied_ is kept, so it can be
    // tried again.
    if (table_ == *applied_) {
        appliedStatus_->setText(tr("元に戻せませんでした（エディタが閉じています）。"));
        showTuneState();
        return;
    }
    // With applied_ gone the undo button goes off, and if the table is the tuned one again, apply
    // comes back on.
    applied_.reset();
    showTableCheck(tr("エディタの表を、適用する前に戻しました。"));
    showTuneState();
}

// Writes what was done and the check's verdict into one label. It reads findings_ and so must be
// called after they have been renewed for the table the editor handed back.
void BalanceLabWindow::showTableCheck(const QString &done)
{
    // The table check of what the editor now holds, as the lab makes it of every table.
    QString verdict;
    QColor colour = kMetColour;
    // The gravest case is tested first: a refusal is itself among the findings and would otherwise
    // be counted as a mere warning.
    if (const TableFinding *refusal = firstRefusal(findings_)) {
        verdict = tr("表の点検：この表ではゲームを始められません。%1").arg(shownAssetName(refusal->message));
        colour = kMissColour;
    } else if (!findings_.isEmpty()) {
        verdict = tr("表の点検：警告が%1件あります（「警告」のページ）。").arg(findings_.size());
        colour = kMissColour;
    } else {
        verdict = tr("表の点検：警告はありません。");
    }
    appliedStatus_->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    appliedStatus_->setText(done + u'\n' + verdict);
    appliedStatus_->setProperty("stale", false);
}
