/*
 * Takes the player through the due drills one at a time: replay the month, offer the moves,
 * estimate the picked one against the others, then reschedule. The constructor reads the file and
 * enters showNextDrill, which leaves a position and its candidates in members; onAnswerClicked
 * hands copies of both to a worker thread, and showFigures receives the result back on the
 * window's own thread. The index into candidates_ ties everything together: button id, chosen_,
 * table row and figures all use it, so the order must not change between asking and showing.
 * Widgets are touched on the window's thread alone, and the worker must be joined before another
 * starts or the window goes.
 */
#include "DrillWindow.h"
#include "AdviceWords.h"
#include "Accessibility.h"
#include "Fonts.h"
#include "Interval.h"
#include "Market.h"
#include "OwnWindowPlace.h"
#include "SimulationStatistics.h"
#include "Text.h"
#include "Trading.h"
#include <QButtonGroup>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr QSize kSize(480, 800);
constexpr QSize kSmallest(420, 560);

// A share of 0 to 1 as a percentage with one decimal: 0.5234 gives "52.3". The sign is left out
// because the column heading carries it.
QString percent(double share) { return QString::number(100.0 * share, 'f', 1); }

// Plain text is forced because these labels show player names, asset names and square
// descriptions, which Qt could otherwise take for rich text if they held tags.
QLabel *wrapped(QWidget *parent, const QString &objectName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

// Builds all widgets once; later drills refill them and switch between the asking and the answered
// state by hiding and showing. The file is read last, since both outcomes write to labels and
// buttons that must exist by then.
DrillWindow::DrillWindow(QString path, QDate today, std::vector<EventTable> tables, QWidget *parent)
    : QWidget(parent, Qt::Window), path_(std::move(path)), today_(today), tables_(std::move(tables))
{
    setObjectName(QStringLiteral("Drill"));
    setWindowTitle(tr("練習"));
    // The window deletes itself when closed, so it has to be created with new, and an owner must
    // not keep a bare pointer to it past that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing this window does not count towards ending the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(pGothic(9.75));
    auto *layout = new QVBoxLayout(this);
    // Narrow margins: the longest English move still fits beside the year window at 1280 x 1024.
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);

    statusLabel_ = wrapped(this, QStringLiteral("drillStatus"));
    statusLabel_->setFont(pGothic(9.75, true));
    layout->addWidget(statusLabel_);

    // The month as the trade window, the market and the computer players' window showed it.
    auto *box = new QFrame(this);
    positionBox_ = box;
    box->setObjectName(QStringLiteral("drillPosition"));
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setSpacing(4);
    monthLabel_ = wrapped(box, QStringLiteral("drillMonth"));
    monthLabel_->setFont(pGothic(9.75, true));
    summaryLabel_ = wrapped(box, QStringLiteral("drillSummary"));
    pricesLabel_ = wrapped(box, QStringLiteral("drillPrices"));
    squareLabel_ = wrapped(box, QStringLiteral("drillSquare"));
    rivalsLabel_ = wrapped(box, QStringLiteral("drillRivals"));
    for (QLabel *l : {monthLabel_, summaryLabel_, pricesLabel_, squareLabel_, rivalsLabel_})
        boxLayout->addWidget(l);
    layout->addWidget(box);

    askLabel_ = wrapped(this, QStringLiteral("drillAsk"));
    askLabel_->setText(tr("今月、あなたはどうしますか？（勝つ確率は、選んだあとに出ます）"));
    layout->addWidget(askLabel_);
    // Scrolled on a short screen rather than making the window taller than it.
    choicesScroll_ = new QScrollArea(this);
    choicesScroll_->setObjectName(QStringLiteral("drillChoicesScroll"));
    choicesScroll_->setFrameShape(QFrame::NoFrame);
    choicesScroll_->setWidgetResizable(true);
    choicesBox_ = new QWidget(choicesScroll_);
    choicesBox_->setObjectName(QStringLiteral("drillChoices"));
    choicesLayout_ = new QVBoxLayout(choicesBox_);
    choicesLayout_->setContentsMargins(0, 0, 0, 0);
    choicesLayout_->setSpacing(2);
    // The stretch stays the last item of the layout. showNextDrill inserts the options by index in
    // front of it, which keeps them packed at the top.
    choicesLayout_->addStretch(1);
    choicesScroll_->setWidget(choicesBox_);
    choices_ = new QButtonGroup(this);
    layout->addWidget(choicesScroll_, 1);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("drillProgress"));
    // Progress is reported in thousandths, the same scale the worker computes.
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(12);
    progress_->hide();
    layout->addWidget(progress_);

    figures_ = new QTableWidget(0, 3, this);
    figures_->setObjectName(QStringLiteral("drillFigures"));
    figures_->setAccessibleName(tr("それぞれの手の勝つ確率"));
    figures_->setHorizontalHeaderLabels({tr("今すること（★最善、＝差は\n誤差のうち、▶あなた）"), tr("勝つ確率 %\n（95 %の範囲）"), tr("最善との差\n（点）")});
    figures_->verticalHeader()->hide();
    figures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figures_->setSelectionMode(QAbstractItemView::NoSelection);
    figures_->setFocusPolicy(Qt::TabFocus);
    figures_->setWordWrap(true);
    figures_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    figures_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    figures_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    figures_->hide();
    layout->addWidget(figures_, 1);

    resultLabel_ = wrapped(this, QStringLiteral("drillResult"));
    layout->addWidget(resultLabel_);

    auto *buttons = new QHBoxLayout;
    answerButton_ = new QPushButton(tr("これにする"), this);
    answerButton_->setObjectName(QStringLiteral("answer"));
    answerButton_->setEnabled(false);
    answerButton_->setDefault(true);
    nextButton_ = new QPushButton(tr("次の練習"), this);
    nextButton_->setObjectName(QStringLiteral("nextDrill"));
    nextButton_->hide();
    closeButton_ = new QPushButton(tr("閉じる"), this);
    closeButton_->setObjectName(QStringLiteral("closeDrill"));
    buttons->addWidget(answerButton_);
    buttons->addWidget(nextButton_);
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);

    pressOnEnter(this, answerButton_);
    onKey(this, Qt::Key_Escape, [this] { close(); });
    // idClicked comes from the user's choice, not from code changing the buttons, so the answer
    // button wakes only once a move has been picked.
    connect(choices_, &QButtonGroup::idClicked, this, [this] { answerButton_->setEnabled(true); });
    connect(answerButton_, &QPushButton::clicked, this, &DrillWindow::onAnswerClicked);
    connect(nextButton_, &QPushButton::clicked, this, &DrillWindow::showNextDrill);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

    std::vector<Drill> drills;
    const FileResult read = readDrills(path_, drills);
    if (read.status == FileResult::Failed) {
        showNoneDue(read.error);
    } else {
        // An empty due list has two causes, told apart by whether the file held any drills at all:
        // none yet, or none until a later date.
        due_ = dueDrills(drills, today_);
        if (due_.empty())
            showNoneDue(drills.empty() ? tr("練習はまだありません。振り返りで%1点以上損をした月が、次の日から練習になります。").arg(kDrillPoints)
                                       : tr("今日の練習はありません。次は%1です。").arg(shortDate(nextDue(drills, today_).value_or(today_))));
        else
            showNextDrill();
    }
    setMinimumSize(kSmallest);
    resize(kSize);
}

// The worker captures this and posts to it, and destroying a joinable std::thread ends the
// program, so it is stopped before any member goes.
DrillWindow::~DrillWindow() { stopWork(); }

// Raises the flag first and then waits, so the caller blocks until playFutures returns. Harmless
// when nothing runs: cancel_ is null before the first answer, and a joined thread is no longer
// joinable.
void DrillWindow::stopWork()
{
    if (cancel_)
        *cancel_ = true;
    if (worker_.joinable())
        worker_.join();
}

void DrillWindow::placeBeside(const QWidget *owner) { placeOwnWindow(this, owner); }

void DrillWindow::showNoneDue(const QString &why)
{
    // With no reason given and three drills answered, the text is the closing line for 3, a line
    // break and nothing more; the trim at the end removes that break.
    QString text = why;
    if (answeredCount_ > 0)
        text = tr("今日の練習は終わりです（%1問）。").arg(answeredCount_) + u'\n' + text;
    for (const QString &s : std::as_const(skipped_))
        text += u'\n' + s;
    statusLabel_->setText(text.trimmed());
    positionBox_->hide();
    askLabel_->hide();
    choicesScroll_->hide();
    answerButton_->hide();
    nextButton_->hide();
    progress_->hide();
    figures_->hide();
    resultLabel_->hide();
}

// Advances to the first due drill that can be replayed and puts it on screen unanswered. Drills
// passed over are noted in skipped_ and told by showNoneDue once the list has run out.
void DrillWindow::showNextDrill()
{
    stopWork();
    for (; next_ < due_.size(); ++next_) {
        const Drill &d = due_[next_];
        const auto table = std::find_if(tables_.begin(), tables_.end(), [&](const EventTable &t) { return codeFitsTable(d.code, t); });
        // A new Year for each attempt, moved into year_ only on success, so a replay that failed
        // part way is never shown.
        auto year = std::make_unique<Year>();
        if (table == tables_.end()) {
            skipped_ << tr("%1月の練習（一年 %2）は、そのイベントファイル（%3）がないので出せません。")
                            .arg(QString::number(d.month), codeText(d.code), QFileInfo(d.tablePath).fileName());
            continue;
        }
        // A table that fits the code may still hold other contents than the one the drill came
        // from, so the replay itself has the last word.
        if (!playToDrill(d, *table, *year)) {
            skipped_ << tr("%1月の練習（一年 %2）は、このイベントファイルでは同じ一年にならないので出せません。")
                            .arg(QString::number(d.month), codeText(d.code));
            continue;
        }
        drill_ = d;
        year_ = std::move(year);
        break;
    }
    if (next_ >= due_.size()) {
        showNoneDue();
        return;
    }
    // Now one past the drill shown, which makes it both the place to resume and the number to
    // display: index 0 reads as 1. Skipped drills keep their numbers, so if the first of 5 is
    // skipped the next reads 2 of 5.
    ++next_;
    position_ = year_->position();
    candidates_ = coachCandidates(position_);
    const GameState &m = year_->state();

    statusLabel_->setText(tr("今日の練習：%1問目（全%2問）").arg(QString::number(next_), QString::number(due_.size())));
    monthLabel_->setText(tr("%1月の取引（一年 %2）").arg(QString::number(m.month), codeText(drill_.code)));
    // Index 0 is the player among the players, and the dollars among the holdings; hence the loops
    // below for the other assets and the rivals start at 1.
    QString summary = tr("%1の資金：%2\\／総：%3\\\n為替：%4＄\n")
                          .arg(m.playerName[0], decimal(m.playerMoney[0]), decimal(worthOf(m, 0, m.month)), decimal(m.holding[0][0]));
    for (int j = 1; j < kAssets; ++j)
        summary += tr("%1：%2個 ").arg(m.assetName[j], decimal(m.holding[0][j]));
    summaryLabel_->setText(summary.trimmed());
    pricesLabel_->setText(tr("今月の為替＆株価") + u'\n' + priceList(m).trimmed());
    squareLabel_->setText(tr("%1マス：%2").arg(QString::number(m.square), m.events.event[m.square].description.trimmed()));
    QStringList rivals;
    for (int i = 1; i < kPlayers; ++i)
        rivals << tr("%1の資産 %2\\（%3）").arg(m.playerName[i], decimal(worthOf(m, i, m.month)), temperamentLabel(m.temperament[i]));
    rivalsLabel_->setText(rivals.join(u'\n'));

    // buttons() returns a list of its own, so buttons can be removed while it is walked. Deleting
    // a button also takes it out of the layout, leaving only the stretch for the new options.
    for (QAbstractButton *b : choices_->buttons()) {
        choices_->removeButton(b);
        delete b;
    }
    for (std::size_t k = 0; k < candidates_.size(); ++k) {
        auto *option = new QRadioButton(candidateLabel(candidates_[k], position_), choicesBox_);
        // A size smaller, so that the longest move fits beside the year window.
        option->setFont(pGothic(9));
        option->setObjectName(QStringLiteral("choice(%1)").arg(k));
        choices_->addButton(option, int(k));
        choicesLayout_->insertWidget(int(k), option);
    }
    positionBox_->show();
    askLabel_->show();
    // As wide as the longest choice: only the height scrolls.
    choicesScroll_->setMinimumWidth(choicesBox_->sizeHint().width() + choicesScroll_->verticalScrollBar()->sizeHint().width());
    choicesScroll_->show();
    // Undoes the lock that onAnswerClicked put on the choices of the drill before.
    choicesBox_->setEnabled(true);
    answerButton_->show();
    answerButton_->setEnabled(false);
    nextButton_->hide();
    progress_->hide();
    figures_->hide();
    resultLabel_->clear();
    resultLabel_->hide();
}

// Fixes the player's choice and starts the estimate without blocking the window. The result
// arrives later through showFigures.
void DrillWindow::onAnswerClicked()
{
    // checkedId is -1 when nothing is checked. A joinable worker means an estimate is still
    // outstanding, and assigning over it would end the program.
    const int id = choices_->checkedId();
    if (id < 0 || std::size_t(id) >= candidates_.size() || worker_.joinable())
        return;
    chosen_ = std::size_t(id);
    // From here the choice cannot change, so chosen_ still describes what is checked when the
    // figures come.
    choicesBox_->setEnabled(false);
    answerButton_->setEnabled(false);
    progress_->setValue(0);
    progress_->show();
    resultLabel_->setText(tr("助言の未来を見積もっています…"));
    resultLabel_->show();

    FuturesRequest request = adviceRequest(position_, kCoachAdvice);
    // The very list on screen, in its order, so that figures[c] belongs to candidates_[c].
    request.candidates = candidates_;
    request.firstEstimate = 0;
    // A core is left to the windows and the music.
    request.threads = std::clamp(defaultThreads() - 1, 1, 4);
    // Each run gets a flag of its own, and the thread shares ownership of it, so a later run
    // cannot clear a cancellation meant for this one.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const int generation = ++generation_;
    // The request is captured by value, so the estimate reads no member of the window; this serves
    // only as the target of the queued calls.
    worker_ = std::thread([this, request, cancel = cancel_, generation] {
        FuturesWatch watch;
        watch.cancel = cancel.get();
        watch.progress = [this, cancel](qint64 done, qint64 asked) {
            // 250 of 2000 futures gives 125. Multiplying before dividing keeps the fraction, and
            // the lower bound of 1 avoids a division by zero.
            const int permille = int(1000 * done / std::max<qint64>(1, asked));
            if (!*cancel)
                QMetaObject::invokeMethod(this, [this, permille] { progress_->setValue(permille); }, Qt::QueuedConnection);
        };
        const std::vector<FutureFigures> figures = playFutures(request, watch);
        if (!*cancel)
            QMetaObject::invokeMethod(this, [this, generation, figures] { showFigures(generation, figures); }, Qt::QueuedConnection);
    });
}

// Runs on the window's thread by a queued call. It joins the worker, which has nothing left to do
// after posting; without that onAnswerClicked would refuse the next answer.
void DrillWindow::showFigures(int generation, const std::vector<FutureFigures> &figures)
{
    if (worker_.joinable())
        worker_.join();
    // Figures of an earlier run carry an older number and are dropped, and a list of another
    // length could not be matched to the candidates by index.
    if (generation != generation_ || figures.size() != candidates_.size() || figures.empty())
        return;
    progress_->hide();
    choicesScroll_->hide();
    askLabel_->hide();

    const std::size_t best = bestCandidate(figures);
    const bool sure = bestIsSure(figures);
    figures_->setRowCount(int(figures.size()));
    for (std::size_t c = 0; c < figures.size(); ++c) {
        const FutureFigures &f = figures[c];
        // The range of this move's own win share, taken alone. The comparison with the best move
        // uses a different measure further down.
        const Interval range = wilsonInterval(f.wins, f.futures);
        const QString label = candidateLabel(candidates_[c], position_);
        const QString mark = c == chosen_ ? tr("▶") : QString();
        // As the coach marks them: the best starred only when it is surely the best.
        const QString marked = c == best && sure ? tr("★%1").arg(label)
                             : (c == best || !surelyBelowBest(figures, c)) ? tr("＝%1").arg(label)
                                                                          : label;
        // The last column is the gap to the best move's share in points: 0.48 against 0.52 gives
        // minus 4, and the best move's own row gives zero.
        const QStringList cells{mark + marked,
                                tr("%1（%2～%3）").arg(percent(f.winShare), percent(range.low), percent(range.high)),
                                pointsText(100.0 * (f.winShare - figures[best].winShare))};
        for (int col = 0; col < cells.size(); ++col) {
            auto *item = new QTableWidgetItem(cells[col]);
            if (col >= 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == chosen_) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            // The table takes ownership of the item and deletes the one it replaces, so rows left
            // from an earlier drill need no clearing.
            figures_->setItem(int(c), col, item);
        }
    }
    figures_->show();
    // Row heights depend on how the labels wrap, so they are fitted once the cells are filled.
    figures_->resizeRowsToContents();
    figures_->scrollToTop();

    const qint64 futures = figures[best].futures;
    // Counted in whole wins, not rounded shares: 5200 against 5000 out of 10000 futures is 200
    // lost, or 2 points.
    const qint64 lost = figures[best].wins - figures[chosen_].wins;
    const bool well = answeredWell(lost, futures);
    // The difference measured on the same futures: its interval is the paired one.
    const QString within = pointsText(100.0 * kInterval95 * figures[chosen_].errorAgainstBest);
    // The copy is rescheduled only to learn the new date for the message. recordAnswer below gets
    // drill_ as it was read, with the same verdict and day.
    Drill after = drill_;
    scheduleAnswer(after, well, today_);
    const QString chosen = candidateLabel(candidates_[chosen_], position_);
    // Each arg call fills the lowest numbers still open: the first takes %1 to %3, the next %4,
    // the last the rest. The order of the calls therefore has to follow the numbering, and a
    // translation must keep every marker.
    QString text = well ? tr("「%1」は、いちばんの手「%2」との差が%3点（95 %の範囲：±%7点）でした。%4点以内なので、よくできました。次は%5（%6日後）です。")
                              .arg(chosen, candidateLabel(candidates_[best], position_), pointsText(pointsOf(lost, futures)))
                              .arg(kDrillWellPoints)
                              .arg(shortDate(after.due), QString::number(today_.daysTo(after.due)), within)
                        : tr("「%1」は、いちばんの手「%2」より%3点（95 %の範囲：±%6点）低い手でした。%4点を超えると、もう一度です。明日（%5）また出します。")
                              .arg(chosen, candidateLabel(candidates_[best], position_), pointsText(pointsOf(lost, futures)))
                              .arg(kDrillWellPoints)
                              .arg(shortDate(after.due), within);
    text += u'\n' + tr("あの年のあなたの取引は「%1」で、振り返りの損は%2点でした。")
                        .arg(tradesLabel(madeOrders(drill_), position_), pointsText(drill_.cost));
    text += u'\n' + tr("どの手も同じ%1通りの未来（見えないものは未来ごとに引き直し）で比べました。").arg(groupedDecimal(futures));
    // A failed save is added to the text and goes no further: the figures stay up and the answer
    // still counts for this session.
    if (const FileResult r = recordAnswer(path_, drill_, well, today_); !r.ok())
        text += u'\n' + tr("練習の予定を保存できませんでした。\n%1").arg(r.error);
    resultLabel_->setText(text);
    ++answeredCount_;
    answerButton_->hide();
    // next_ already points past this drill. Those remaining may all prove unplayable, in which
    // case the button leads to the closing message.
    const bool more = next_ < due_.size();
    nextButton_->setVisible(more);
    if (more)
        nextButton_->setFocus();
    else
        closeButton_->setFocus();
    // Emitted last, so a listener finds the text, buttons and focus settled.
    emit answered(well);
}
