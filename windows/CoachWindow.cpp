#include "CoachWindow.h"
#include "AdviceWords.h"
#include "Fonts.h"
#include "Interval.h"
#include "OwnWindowPlace.h"
#include "SimulationStatistics.h"
#include "Text.h"
#include "Year.h"
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
constexpr QSize kSize(600, 560);
constexpr QSize kSmallest(380, 320);
// The moves' column at its widest: a longer move wraps onto a second line.
constexpr int kWidestMove = 260;

QString percent(double share) { return QString::number(100.0 * share, 'f', 1); }

} // namespace

// The chance as a bar, its 95 % interval as a line across the bar's end.
class ChanceBar : public QWidget {
public:
    explicit ChanceBar(QWidget *parent) : QWidget(parent) { setMinimumHeight(26); }
    void show(double share, double low, double high)
    {
        share_ = share;
        low_ = low;
        high_ = high;
        known_ = true;
        update();
    }
    void clear()
    {
        known_ = false;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect frame = rect().adjusted(0, 0, -1, -1);
        p.fillRect(frame, QColor(0xF4, 0xF4, 0xF4));
        if (known_) {
            const auto x = [&](double s) { return frame.left() + int(std::lround(std::clamp(s, 0.0, 1.0) * frame.width())); };
            p.fillRect(QRect(QPoint(frame.left(), frame.top() + 4), QPoint(x(share_), frame.bottom() - 4)), QColor(0x2E, 0x5C, 0xA8));
            QPen whisker(Qt::black, 2);
            p.setPen(whisker);
            const int middle = frame.center().y();
            p.drawLine(x(low_), middle, x(high_), middle);
            p.drawLine(x(low_), frame.top() + 2, x(low_), frame.bottom() - 2);
            p.drawLine(x(high_), frame.top() + 2, x(high_), frame.bottom() - 2);
        }
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(frame);
        // Every quarter, so that the bar reads without its figures.
        for (int q = 1; q < 4; ++q) {
            const int at = frame.left() + frame.width() * q / 4;
            p.drawLine(at, frame.bottom() - 3, at, frame.bottom());
        }
    }

private:
    double share_ = 0, low_ = 0, high_ = 0;
    bool known_ = false;
};

CoachWindow::CoachWindow(const Year &year, QWidget *parent) : QWidget(parent, Qt::Window), year_(year)
{
    setObjectName(QStringLiteral("Coach"));
    setWindowTitle(tr("助言"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(pGothic(9.75));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 6, 4, 6);
    layout->setSpacing(6);

    auto *nowLabel = new QLabel(tr("今は何もせず、このあと取引を続ければ、あなたがこの一年に勝つ確率"), this);
    nowLabel->setObjectName(QStringLiteral("nowLabel"));
    nowLabel->setWordWrap(true);
    nowLabel->setFont(pGothic(9.75, true));
    layout->addWidget(nowLabel);
    bar_ = new ChanceBar(this);
    bar_->setObjectName(QStringLiteral("chanceBar"));
    bar_->setAccessibleName(tr("勝つ確率のグラフ"));
    layout->addWidget(bar_);
    chanceLabel_ = new QLabel(this);
    chanceLabel_->setObjectName(QStringLiteral("chance"));
    chanceLabel_->setAccessibleName(tr("勝つ確率"));
    layout->addWidget(chanceLabel_);

    table_ = new QTableWidget(0, 4, this);
    table_->setObjectName(QStringLiteral("candidates"));
    table_->setAccessibleName(tr("今できることと、それぞれの勝つ確率"));
    // Headers of two lines, so that the table fits beside the game on a small screen.
    table_->setHorizontalHeaderLabels({tr("今すること\n（★最善、＝差は誤差のうち）"), tr("勝つ確率 %\n（95 %の範囲）"), tr("最善との差\n（点）"), tr("決算の資産\n（平均）")});
    table_->verticalHeader()->hide();
    // Rows of a line, so that every candidate shows without scrolling.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    // A long move (a sale and a purchase) takes two lines rather than the table's width.
    table_->setWordWrap(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::TabFocus);
    // Each column as wide as its figures, its header wrapped at its spaces.
    // The header draws its text with these flags, the wrap among them.
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(int(Qt::TextWordWrap)));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_, 1);

    auto *assumption = new QLabel(tr("前提：あなたは今月この手をとり、次の月からも取引を続けます（毎月、次の盤のあとに平均でいちばん"
                                     "値上がりする資産に全部を移し、上がりそうなものがないときと、資産がＣＯＰのだれの2倍よりも多いときは円で持つ）。"
                                     "見えないもの（さいころ、ＣＯＰの取引、「ＣＯＰの動き」に出る性格の中でのくわしい性格）は、未来ごとに引き直します。"),
                                  this);
    assumption->setObjectName(QStringLiteral("assumption"));
    assumption->setWordWrap(true);
    layout->addWidget(assumption);
    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("status"));
    statusLabel_->setWordWrap(true);
    layout->addWidget(statusLabel_);

    placeBesideTheGame();
    refreshNow();
}

CoachWindow::~CoachWindow() { stopWork(true); }

void CoachWindow::placeBesideTheGame()
{
    // Never so narrow that its columns scroll sideways.
    const int columns = fitColumns();
    const QMargins m = layout()->contentsMargins();
    // Room for a scroll bar down the side too, where the moves outnumber the rows a small screen shows.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
    setMinimumSize(std::max(kSmallest.width(), columns + 2 * table_->frameWidth() + scrollBar + m.left() + m.right()), kSmallest.height());
    resize(kSize.expandedTo(minimumSize()));
    placeOwnWindow(this, nullptr);
}

int CoachWindow::fitColumns()
{
    // About the widest a figure may be, for the columns before any is shown.
    const QStringList widestFigure{QString(), tr("%1（%2～%3）").arg(QStringLiteral("100.0"), QStringLiteral("100.0"), QStringLiteral("100.0")),
                                   QStringLiteral("-100.0"), yenText(9'999'999)};
    QFont bold = table_->font();
    bold.setBold(true);
    const QFontMetrics cells(bold);
    QHeaderView *header = table_->horizontalHeader();
    const QFontMetrics heads(header->font());
    // As the item view pads a cell, and a pixel for the grid.
    const int pad = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1) + 2;
    const int headPad = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    int total = 0;
    int headHeight = 0;
    for (int c = 0; c < table_->columnCount(); ++c) {
        int need = c < widestFigure.size() ? cells.horizontalAdvance(widestFigure[c]) + pad : 0;
        if (c == 0) {
            for (const Candidate &candidate : candidates_)
                for (const QString &mark : {tr("★%1"), tr("＝%1")})
                    need = std::max(need, cells.horizontalAdvance(mark.arg(candidateLabel(candidate, position_))) + pad);
            // The same width whatever the moves, so that the window never needs to grow for them.
            need = std::max(std::min(need, kWidestMove), kWidestMove);
        }
        for (int r = 0; r < table_->rowCount() && c > 0; ++r)
            if (const QTableWidgetItem *item = table_->item(r, c))
                need = std::max(need, cells.horizontalAdvance(item->text()) + pad);
        const QString head = table_->horizontalHeaderItem(c) ? table_->horizontalHeaderItem(c)->text() : QString();
        for (const QString &word : head.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            need = std::max(need, heads.horizontalAdvance(word) + headPad);
        table_->setColumnWidth(c, need);
        total += need;
        headHeight = std::max(headHeight, heads.boundingRect(QRect(0, 0, need - headPad, 10000), Qt::AlignCenter | Qt::TextWordWrap, head).height()
                                              + headPad);
    }
    header->setMinimumHeight(headHeight);
    table_->resizeRowsToContents();
    return total;
}

void CoachWindow::positionChanged()
{
    if (startPending_)
        return;
    const qint64 since = sinceStart_.isValid() ? sinceStart_.elapsed() : kFewestMsBetweenStarts;
    if (since >= kFewestMsBetweenStarts) {
        refreshNow();
        return;
    }
    startPending_ = true;
    QTimer::singleShot(int(kFewestMsBetweenStarts - since), this, [this] {
        startPending_ = false;
        refreshNow();
    });
}

void CoachWindow::stopWork(bool wait)
{
    for (auto &job : jobs_) {
        if (!job->done && !job->cancel)
            ++stopped_;
        job->cancel = true;
    }
    // Those through are gone at once; the rest stop soon, and go at the next start or with the window.
    std::erase_if(jobs_, [wait](std::unique_ptr<Job> &job) {
        if (!wait && !job->done)
            return false;
        job->thread.join();
        return true;
    });
}

void CoachWindow::refreshNow()
{
    startPending_ = false;
    sinceStart_.start();
    stopWork(false);
    ++generation_;
    refined_ = false;
    position_ = year_.position();
    if (position_.phase != YearPhase::Trading && position_.phase != YearPhase::Walk) {
        showNothingToAdvise();
        return;
    }
    candidates_ = coachCandidates(position_);
    // Once the human has said もういい, doing nothing is all that is left.
    if (position_.humanThrough)
        candidates_.resize(1);

    FuturesRequest request = adviceRequest(position_, kCoachAdvice);
    request.candidates = candidates_;
    request.threads = threadsBesideTheWindows(4);
    statusLabel_->setText(tr("見積もっています…"));

    auto job = std::make_unique<Job>();
    Job *running = job.get();
    const int generation = generation_;
    job->thread = std::thread([this, request = std::move(request), running, generation] {
        FuturesWatch watch;
        watch.cancel = &running->cancel;
        watch.estimate = [this, running, generation](const std::vector<FutureFigures> &figures, bool final) {
            if (running->cancel)
                return;
            QMetaObject::invokeMethod(
                this, [this, generation, figures, final] { showFigures(generation, figures, final); }, Qt::QueuedConnection);
        };
        playFutures(request, watch);
        running->done = true;
    });
    jobs_.push_back(std::move(job));
}

void CoachWindow::showNothingToAdvise()
{
    bar_->clear();
    chanceLabel_->clear();
    table_->setRowCount(0);
    statusLabel_->setText(tr("助言は、月の取引と盤の動きのあいだに出ます。"));
}

void CoachWindow::showFigures(int generation, const std::vector<FutureFigures> &figures, bool final)
{
    // Figures of a position gone by are never shown.
    if (generation != generation_ || figures.size() != candidates_.size() || figures.empty())
        return;
    refined_ = final;
    const FutureFigures &now = figures.front();
    const Interval nowRange = wilsonInterval(now.wins, now.futures);
    bar_->show(now.winShare, nowRange.low, nowRange.high);
    chanceLabel_->setText(tr("%1 %（95 %の範囲：%2～%3 %）").arg(percent(now.winShare), percent(nowRange.low), percent(nowRange.high)));
    bar_->setAccessibleDescription(chanceLabel_->text());

    const std::size_t best = bestCandidate(figures);
    // A star only where the best is surely better than every other: one that
    // ties within the noise would nudge the player into a pointless trade.
    const bool sure = bestIsSure(figures);
    table_->setRowCount(int(figures.size()));
    for (std::size_t c = 0; c < figures.size(); ++c) {
        const FutureFigures &f = figures[c];
        const Interval range = wilsonInterval(f.wins, f.futures);
        const bool asGood = c == best || !surelyBelowBest(figures, c);
        // The best is starred and bold, not told by colour alone; those as good within the noise, marked ＝.
        const QString label = candidateLabel(candidates_[c], position_);
        const QStringList cells{
            c == best && sure ? tr("★%1").arg(label) : asGood && figures.size() > 1 ? tr("＝%1").arg(label) : label,
            tr("%1（%2～%3）").arg(percent(f.winShare), percent(range.low), percent(range.high)),
            pointsText(100.0 * (f.winShare - figures[best].winShare)),
            yenText(qint64(std::llround(f.meanWorth))),
        };
        for (int col = 0; col < cells.size(); ++col) {
            auto *item = new QTableWidgetItem(cells[col]);
            if (col >= 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == best && sure) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            table_->setItem(int(c), col, item);
        }
    }
    fitColumns();
    const QString which = figures.size() < 2 ? QString()
        : sure                              ? tr("★の手は、ほかのどの手よりも確かに勝つ確率が高い手です。")
                                            : tr("確かにいちばんと言える手はありません：＝の手は、いちばんの手との差が誤差のうちです。");
    statusLabel_->setText(which
                          + (final ? tr("候補ごとに%1通りの未来から見積もりました。").arg(groupedDecimal(now.futures))
                                   : tr("最初の見積もり（候補ごとに%1通りの未来）。続けて見積もっています…").arg(groupedDecimal(now.futures))));
    emit figuresShown(final);
}

void CoachWindow::closeEvent(QCloseEvent *e)
{
    if (e->spontaneous())
        emit closedByPlayer();
    QWidget::closeEvent(e);
}
