/*
 * Plays many simulated years of an event table on worker threads and shows the outcome as a
 * verdict, charts, tables and warnings. The window holds the table under test and a baseline to
 * compare it with; what checkTable finds in the table under test decides whether a run may start
 * at all. A run copies its inputs into a shared struct, a QThread fills in the results, and the
 * thread's finished signal brings control back to the window's thread, where the widgets are
 * updated. The plain simulation and the doctor (weights of squares, or a comparison with the
 * baseline) each have at most one worker and can go on side by side. charted_ and weighed_ keep
 * the table behind the figures on show, so that showWhatIsOutOfDate can tell when an edit has left
 * them behind.
 */
#include "BalanceLabWindow.h"
#include <QCoreApplication>
#include "ChartStyle.h"
#include "LabOptions.h"
#include "Text.h"
#include <QApplication>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>

// One simulation's inputs and outcome, held by shared_ptr from the window and from the lambdas of
// the thread. The inputs are filled in before the thread starts and left alone afterwards; result
// and completed are written by the worker and read in runOver once the thread has ended, so they
// need no lock.
struct BalanceLabWindow::Run {
    SimulationOptions options;
    EventTable table;
    std::array<QString, kAssets> assetName;
    // Atomic because it alone is written by the window while the worker is running.
    std::atomic<bool> cancel = false;
    RunStatistics result;
    bool completed = false;
};

// The doctor's counterpart of Run, under the same rule: inputs are set before the thread starts,
// results are read after it has ended.
struct BalanceLabWindow::DoctorRun {
    // Chooses which results get filled: comparison when true, report and policies when false.
    bool compare = false;
    SimulationOptions options;
    EventTable table;
    EventTable asItWas;
    std::atomic<bool> cancel = false;
    DoctorReport report;
    std::vector<PolicyShare> policies;
    TableComparison comparison;
    bool completed = false;
};

namespace {

// The policy choice's entries: the yen, holding each asset, the coach.
HumanPolicy policyAt(int index)
{
    // Takes in -1 as well, which is what a combo box gives when nothing is chosen.
    if (index <= 0)
        return HumanPolicy{};
    // Entry 1 holds asset 0 and entry kAssets holds asset kAssets - 1; the next one, kAssets + 1,
    // falls through to the coach. The constructor fills the choice by the same numbers, so an
    // entry added there needs its case here.
    if (index <= kAssets)
        return HumanPolicy{HumanPolicy::Hold, index - 1};
    return HumanPolicy{HumanPolicy::Coach, 0};
}

// The editor stands at 95, 116 and is 372 pixels wide: the lab opens to its right.
constexpr int kLabWidth = 780;
// The window's own bounds on the years, inside the command line's: fewer
// make charts of noise, more keep the editor waiting for long.
constexpr int kFewestYears = 100;
// Has to fit an int, since a QSpinBox holds the number.
constexpr int kMostYears = 10'000'000;
constexpr int kYearsStep = 10'000;
// Tall enough for the verdict above the tuning's page on a 1024-line
// screen; a shorter screen shortens it to the room there is.
constexpr int kLabHeight = 840;

const QColor kRefusalColour(0xC0, 0x1C, 0x28);
const QColor kFineColour(0x1E, 0x7B, 0x34);
const QColor kTooFewYearsColour(0x8A, 0x6A, 0x00);

// Rounds to the nearest whole yen, halves away from zero: 1234.5 becomes 1235 and -1234.5 becomes
// -1235.
QString yen(double x) { return yenText(qint64(std::llround(x))); }

QFont labFont(int pixels, bool bold = false)
{
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A chart in the application's Japanese face, numbers written the Japanese way.
QChart *newChart(const QString &title)
{
    auto *c = new QChart;
    c->setTitle(title);
    c->setTitleFont(labFont(14, true));
    c->legend()->setFont(labFont(12));
    c->setLocalizeNumbers(true);
    c->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    c->setAnimationOptions(QChart::NoAnimation);
    c->setMargins(QMargins(4, 4, 4, 4));
    return c;
}

// The series must already be in the chart: Qt attaches a series to an axis only when both belong
// to the same chart. That is why addAxis comes before the loop here, and why callers call
// addSeries before attach.
void attach(QChart *c, QAbstractAxis *axis, Qt::Alignment where, const QList<QAbstractSeries *> &series)
{
    axis->setLabelsFont(labFont(11));
    axis->setTitleFont(labFont(12));
    c->addAxis(axis, where);
    for (QAbstractSeries *s : series)
        s->attachAxis(axis);
}

// The view keeps a chart it is given but lets the last one go.
void replaceChart(QChartView *view, QChart *chart)
{
    // Read before setChart, since afterwards chart() would give the new one. With setChart the
    // view takes over the new chart, and the old one becomes the caller's to delete.
    QChart *old = view->chart();
    view->setChart(chart);
    delete old;
}

// Its labels written as every other amount of money is; a value axis
// would print them through a format of its own.
QCategoryAxis *yenAxis(double low, double high, int lines = 5)
{
    QCategoryAxis *axis = makeYenAxis();
    // Rounded outwards, so that the whole-yen range still covers both ends: 10.3 to 20.2 becomes
    // 10 to 21.
    setYenRange(axis, qint64(std::floor(low)), qint64(std::ceil(high)), lines);
    return axis;
}

QChartView *chartView(const QString &name)
{
    // Built with its chart: a view built without one makes one of its own,
    // which setChart would let go of, not delete.
    auto *v = new QChartView(newChart(QString()));
    v->setObjectName(name);
    v->setRenderHint(QPainter::Antialiasing);
    return v;
}

} // namespace

// Without asItWas the table serves as its own baseline, so there is nothing to compare until an
// edit arrives. Both tables are copied, and the caller's need not outlive the call. The widgets
// are built first, then showFindings fills the warnings, and the first run is left to the event
// loop.
BalanceLabWindow::BalanceLabWindow(const EventTable &table, const std::array<QString, kAssets> &assetName, QWidget *parent,
                                   const EventTable *asItWas)
    : QWidget(parent, Qt::Window), table_(table), assetName_(assetName), asItWas_(asItWas ? *asItWas : table)
{
    setObjectName(QStringLiteral("BalanceLab"));
    setWindowTitle(QCoreApplication::translate("BalanceLabWindow", "バランス検証"));
    // Closing the window destroys it, so the destructor is where runs still going are brought to
    // an end.
    setAttribute(Qt::WA_DeleteOnClose);

    years_ = new QSpinBox;
    years_->setObjectName(QStringLiteral("years"));
    // Set before the value: a spin box clamps its value to the range it has at the time, and the
    // range it starts with ends at 99.
    years_->setRange(kFewestYears, kMostYears);
    years_->setSingleStep(kYearsStep);
    years_->setValue(int(*kGamesOption.byDefault));
    years_->setGroupSeparatorShown(true);
    years_->setSuffix(QCoreApplication::translate("BalanceLabWindow", " 年"));

    startUnits_ = new QSpinBox;
    startUnits_->setObjectName(QStringLiteral("startUnits"));
    startUnits_->setRange(int(kStartOption.lowest), int(kStartOption.highest));
    startUnits_->setValue(int(*kStartOption.byDefault));
    startUnits_->setSuffix(QCoreApplication::translate("BalanceLabWindow", " 万円"));

    policy_ = new QComboBox;
    policy_->setObjectName(QStringLiteral("policy"));
    // The seat's labels, which the figures name it by; the whole way in a tip.
    for (int k = 0; k <= kAssets + 1; ++k) {
        // An entry's place in the list is its meaning: start and startDoctor turn currentIndex
        // back into a policy through policyAt, not through the text.
        const HumanPolicy p = policyAt(k);
        policy_->addItem(policyLabel(p, assetName_));
        policy_->setItemData(k, policyText(p, assetName_), Qt::ToolTipRole);
    }

    runButton_ = new QPushButton(QCoreApplication::translate("BalanceLabWindow", "検証する"));
    runButton_->setObjectName(QStringLiteral("run"));
    cancelButton_ = new QPushButton(QCoreApplication::translate("BalanceLabWindow", "中止"));
    cancelButton_->setObjectName(QStringLiteral("cancel"));
    cancelButton_->setEnabled(false);
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("progress"));
    // Thousandths rather than hundredths, so that the bar moves smoothly in long runs; the format
    // still prints whole percents.
    progress_->setRange(0, 1000);
    progress_->setFormat(QStringLiteral("%p%"));
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true); // a refusal quotes the cell, however long
    olderTable_ = new QLabel;
    olderTable_->setObjectName(QStringLiteral("olderTable"));
    olderTable_->setWordWrap(true);
    olderTable_->setFont(labFont(13, true));
    olderTable_->setStyleSheet(QStringLiteral("color: %1;").arg(kTooFewYearsColour.name()));
    olderTable_->hide();

    // The verdict, above the figures it rests on: a mark and a sentence a point.
    verdict_ = new QFrame;
    verdict_->setObjectName(QStringLiteral("verdict"));
    // Rows 0 to kVerdictPoints - 1 hold a mark and a sentence each; the two labels below them span
    // both columns. All of it lies in verdict_, so hiding that frame hides the ceiling and the
    // deciding squares too.
    auto *verdictGrid = new QGridLayout(verdict_);
    verdictGrid->setContentsMargins(0, 0, 0, 0);
    verdictGrid->setHorizontalSpacing(6);
    verdictGrid->setVerticalSpacing(1);
    verdictGrid->setColumnStretch(1, 1);
    for (int k = 0; k < kVerdictPoints; ++k) {
        verdictMark_[k] = new QLabel;
        verdictMark_[k]->setObjectName(QStringLiteral("verdictMark(%1)").arg(k));
        verdictMark_[k]->setFont(labFont(13, true));
        verdictMark_[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        verdictText_[k] = new QLabel;
        verdictText_[k]->setObjectName(QStringLiteral("verdictText(%1)").arg(k));
        verdictText_[k]->setWordWrap(true);
        // An asset's name may hold what rich text would read as markup.
        verdictText_[k]->setTextFormat(Qt::PlainText);
        verdictGrid->addWidget(verdictMark_[k], k, 0);
        verdictGrid->addWidget(verdictText_[k], k, 1);
    }
    // The figures begin under the verdict: the best play's ceiling first.
    foresight_ = new QLabel;
    foresight_->setObjectName(QStringLiteral("foresight"));
    foresight_->setWordWrap(true);
    foresight_->setContentsMargins(0, 4, 0, 0);
    verdictGrid->addWidget(foresight_, kVerdictPoints, 0, 1, 2);
    // The squares that decide most, once the doctor has weighed them.
    deciding_ = new QLabel;
    deciding_->setObjectName(QStringLiteral("decidingSquares"));
    deciding_->setWordWrap(true);
    // Shown and hidden apart from the frame around it: showWeights fills it and clearWeights
    // empties it, whatever the simulation is doing.
    deciding_->hide();
    verdictGrid->addWidget(deciding_, kVerdictPoints + 1, 0, 1, 2);
    verdict_->hide();

    // Two rows, so that the lab fits beside the editor on a small screen.
    auto *settings = new QVBoxLayout;
    auto *sizes = new QHBoxLayout;
    sizes->addWidget(new QLabel(QCoreApplication::translate("BalanceLabWindow", "年数")));
    sizes->addWidget(years_);
    sizes->addSpacing(8);
    sizes->addWidget(new QLabel(QCoreApplication::translate("BalanceLabWindow", "開始資金")));
    sizes->addWidget(startUnits_);
    sizes->addStretch(1);
    auto *way = new QHBoxLayout;
    way->addWidget(new QLabel(QCoreApplication::translate("BalanceLabWindow", "あなた")));
    way->addWidget(policy_, 1);
    way->addWidget(runButton_);
    settings->addLayout(sizes);
    settings->addLayout(way);

    auto *running = new QHBoxLayout;
    running->addWidget(progress_, 1);
    running->addWidget(cancelButton_);

    winShares_ = chartView(QStringLiteral("winShares"));
    // The six columns are filled by position in showStatistics, so the headings here and the list
    // of cells there must keep the same order.
    figures_ = new QTableWidget(kPlayers, 6);
    figures_->setObjectName(QStringLiteral("figures"));
    figures_->setHorizontalHeaderLabels({QCoreApplication::translate("BalanceLabWindow", "優勝"),
        QCoreApplication::translate("BalanceLabWindow", "平均"), QCoreApplication::translate("BalanceLabWindow", "中央値"),
        QStringLiteral("5%"), QStringLiteral("95%"), QCoreApplication::translate("BalanceLabWindow", "最高")});
    QStringList seats;
    for (int i = 0; i < kPlayers; ++i)
        seats << seatName(i);
    figures_->setVerticalHeaderLabels(seats);
    figures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figures_->setSelectionMode(QAbstractItemView::NoSelection);
    figures_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    figures_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    figures_->verticalHeader()->setDefaultSectionSize(figures_->fontMetrics().height() + 10);
    figures_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport is watched rather than the table, because its width is the room the columns
    // really have. A resize leads through eventFilter to fitFigureColumns.
    figures_->viewport()->installEventFilter(this);
    auto *winPage = new QWidget;
    auto *winLayout = new QVBoxLayout(winPage);
    winLayout->setContentsMargins(4, 4, 4, 4);
    winLayout->addWidget(winShares_, 1);
    winLayout->addWidget(figures_);

    totals_ = chartView(QStringLiteral("totals"));

    auto *pricePage = new QWidget;
    auto *priceGrid = new QGridLayout(pricePage);
    priceGrid->setContentsMargins(0, 0, 0, 0);
    // The months along the bottom of all four, said once.
    auto *monthsNote = new QLabel(QCoreApplication::translate("BalanceLabWindow", "月（0 は開始の値段）"));
    monthsNote->setObjectName(QStringLiteral("priceMonths"));
    // Row 2 lies under the two rows of charts that the loop below fills: asset 0 goes to row 0,
    // column 0, and asset 3 to row 1, column 1.
    priceGrid->addWidget(monthsNote, 2, 0, 1, 2);
    for (int j = 0; j < kAssets; ++j) {
        prices_[j] = chartView(QStringLiteral("prices(%1)").arg(j));
        priceGrid->addWidget(prices_[j], j / 2, j % 2);
    }

    monthEnds_ = chartView(QStringLiteral("monthEnds"));

    warningList_ = new QListWidget;
    warningList_->setObjectName(QStringLiteral("warnings"));
    warningList_->setWordWrap(true);
    warningList_->setSpacing(2);
    connect(warningList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        // The line that says there are no warnings carries no event number, so its data is invalid
        // and leads nowhere.
        const QVariant event = item->data(Qt::UserRole);
        if (event.isValid())
            emit goToEvent(event.toInt());
    });
    auto *warningPage = new QWidget;
    auto *warningLayout = new QVBoxLayout(warningPage);
    auto *warningHint
        = new QLabel(QCoreApplication::translate("BalanceLabWindow", "ダブルクリックで、そのイベントのページへ移ります。"));
    warningLayout->addWidget(warningHint);
    warningLayout->addWidget(warningList_, 1);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->addTab(winPage, QCoreApplication::translate("BalanceLabWindow", "優勝の割合"));
    tabs_->addTab(totals_, QCoreApplication::translate("BalanceLabWindow", "総資産の幅"));
    tabs_->addTab(pricePage, QCoreApplication::translate("BalanceLabWindow", "値段の帯"));
    tabs_->addTab(monthEnds_, QCoreApplication::translate("BalanceLabWindow", "月末のマス"));
    // doctorPage and tunePage create the widgets of their tabs as well as laying them out. Code
    // that touches those widgets, such as clearWeights or the compare button's updates, must
    // therefore run after this point.
    tabs_->addTab(doctorPage(), QCoreApplication::translate("BalanceLabWindow", "マスの重み"));
    tabs_->addTab(tunePage(), QCoreApplication::translate("BalanceLabWindow", "調整"));
    tabs_->addTab(warningPage, QCoreApplication::translate("BalanceLabWindow", "警告"));
    // Seven tabs side by side beside the editor on a small screen: narrower than the style's.
    tabs_->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 7px; }"));

    // Names for a screen reader, from the labels beside the controls and the tabs above them.
    years_->setAccessibleName(QCoreApplication::translate("BalanceLabWindow", "年数"));
    startUnits_->setAccessibleName(QCoreApplication::translate("BalanceLabWindow", "開始資金"));
    policy_->setAccessibleName(QCoreApplication::translate("BalanceLabWindow", "あなた"));
    figures_->setAccessibleName(QCoreApplication::translate("BalanceLabWindow", "優勝の割合"));
    warningList_->setAccessibleName(QCoreApplication::translate("BalanceLabWindow", "警告"));
    tabs_->setAccessibleName(QCoreApplication::translate("BalanceLabWindow", "バランス検証"));
    // A chart view is a scroll area with a viewport widget of its own, so both are given the name.
    const auto nameChart = [](QChartView *view, const QString &name) {
        view->setAccessibleName(name);
        view->viewport()->setAccessibleName(name);
    };
    nameChart(winShares_, QCoreApplication::translate("BalanceLabWindow", "優勝の割合"));
    nameChart(totals_, QCoreApplication::translate("BalanceLabWindow", "総資産の幅"));
    for (int j = 0; j < kAssets; ++j)
        nameChart(prices_[j], QCoreApplication::translate("BalanceLabWindow", "値段の帯") + u' ' + assetName_[j]);
    nameChart(monthEnds_, QCoreApplication::translate("BalanceLabWindow", "月末のマス"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(settings);
    layout->addLayout(running);
    layout->addWidget(status_);
    layout->addWidget(olderTable_);
    layout->addWidget(verdict_);
    layout->addWidget(tabs_, 1);

    connect(runButton_, &QPushButton::clicked, this, &BalanceLabWindow::start);
    connect(cancelButton_, &QPushButton::clicked, this, &BalanceLabWindow::cancel);

    // The program places it, beside the editor.
    resize(kLabWidth, kLabHeight);
    // Needs the tabs and the warning list in place, since it renames the warnings' tab and may
    // bring it to the front. It also fills findings_, which start consults.
    showFindings();
    // Runs once control is back in the event loop, so the constructor returns before the first
    // simulation begins. If the table is refused, start does nothing.
    QTimer::singleShot(0, this, &BalanceLabWindow::start);
}

// The workers' lambdas hold this, so both threads must have ended before the members go. Each flag
// is raised before its wait; otherwise closing the window would block until the whole run was
// done. Calls still queued for the window are dropped by Qt when it is destroyed, so runOver and
// doctorOver don't come after this.
BalanceLabWindow::~BalanceLabWindow()
{
    // The tuning is ended first, while the window's other members still stand.
    endTune();
    if (doctorRun_)
        doctorRun_->cancel = true;
    if (doctorWorker_) {
        doctorWorker_->wait();
        delete doctorWorker_;
    }
    if (run_)
        run_->cancel = true;
    if (worker_) {
        worker_->wait();
        delete worker_;
    }
}

// Takes a new table and simulates it at once, unlike setEditedTable, which waits for the button.
// The baseline asItWas_ stays as it was.
void BalanceLabWindow::setTable(const EventTable &table)
{
    table_ = table;
    // The weights shown were of the table before: they go, and a run of it stops.
    stopDoctor();
    // stopDoctor only raises a flag, and its worker may go on for a while. The old weights are
    // cleared here without waiting for doctorOver.
    clearWeights();
    compareButton_->setEnabled(!doctorWorker_ && table_ != asItWas_);
    showFindings();
    showWhatIsOutOfDate();
    showTuneState();
    if (worker_) {
        // The run of the old table ends first; the new one starts after it.
        cancel();
        // runOver emits runEnded after worker_ is back to null, so start gets past its guard and
        // picks up the newest table_. If setTable is called twice during one run, start is called
        // twice as well: the first call starts the run and the second finds a worker and returns.
        connect(this, &BalanceLabWindow::runEnded, this, &BalanceLabWindow::start, Qt::SingleShotConnection);
        return;
    }
    // With a refused table this returns at once, and the refusal put up by showFindings stays on
    // show.
    start();
}

// Takes an edit without starting anything: figures already on show stay and are marked as older.
// If the new table is refused, though, showFindings clears the charts.
void BalanceLabWindow::setEditedTable(const EventTable &table, const EventTable &asItWas)
{
    // This and the next line must come before the assignments and showFindings, which overwrite
    // the state they look at.
    const bool changed = table != table_;
    const bool wasRefused = firstRefusal(findings_) != nullptr;
    table_ = table;
    asItWas_ = asItWas;
    compareButton_->setEnabled(!doctorWorker_ && table_ != asItWas_);
    if (changed) {
        showFindings();
        // Covers just the step from a refused table to an accepted one. showRefusal had disabled
        // the button and coloured the status, so both are undone here. While a worker is running
        // the button stays off, and runOver turns it on at the end.
        if (wasRefused && !firstRefusal(findings_) && !worker_) {
            runButton_->setEnabled(true);
            status_->setStyleSheet(QString());
            status_->setText(QCoreApplication::translate("BalanceLabWindow", "この表なら検証できます。「検証する」を押してください。"));
        }
    }
    showWhatIsOutOfDate();
    showTuneState();
}

// Builds up to two notes, one for the simulation and one for the doctor. For each, a run in
// progress on another table comes before figures on show from another table. Tables are compared
// by content, so an edit that is taken back makes the note disappear. It has to be called after
// any change to table_, to a worker, or to charted_ or weighed_.
void BalanceLabWindow::showWhatIsOutOfDate()
{
    QStringList notes;
    if (worker_ && run_ && run_->table != table_)
        notes << QCoreApplication::translate("BalanceLabWindow", "検証しているのは、エディタで変える前の表です。終わったら「検証する」で、いまの表を検証してください。");
    else if (charted_ && *charted_ != table_)
        notes << QCoreApplication::translate("BalanceLabWindow", "この数字は、エディタで変える前の表のものです。「検証する」で、いまの表を検証します。");
    if (doctorWorker_ && doctorRun_ && doctorRun_->table != table_)
        notes << QCoreApplication::translate("BalanceLabWindow", "「マスの重み」が量っているのは、変える前の表です。");
    else if (weighed_ && *weighed_ != table_)
        notes << QCoreApplication::translate("BalanceLabWindow", "「マスの重み」の数字は、変える前の表のものです。もう一度量ると、いまの表になります。");
    olderTable_->setText(notes.join(u'\n'));
    olderTable_->setVisible(!notes.isEmpty());
}

void BalanceLabWindow::start()
{
    // Guards the single worker: the button, the timer and a finished run can all lead here. A
    // refused table is not simulated.
    if (worker_ || firstRefusal(findings_))
        return;
    // Shared with the thread's lambda and the finished handler, so the data outlives whichever of
    // them ends first.
    auto run = std::make_shared<Run>();
    // The settings are read once, here. Changing the controls during a run has no effect on it,
    // and showStatistics describes the run by these copies.
    run->options.games = years_->value();
    run->options.seed = *kSeedOption.byDefault;
    run->options.startUnits = startUnits_->value();
    run->options.policy = policyAt(policy_->currentIndex());
    run->options.threads = threadsBesideTheWindows();
    run->table = table_;
    run->assetName = assetName_;
    run_ = run;

    worker_ = QThread::create([this, run] {
        SimulationWatch watch;
        watch.cancel = &run->cancel;
        const qint64 games = run->options.games;
        watch.progress = [this, games](qint64 done) {
            // The callback is not called on the window's thread, and widgets may be touched only
            // there, so the update is queued to it. The numbers are captured by value because the
            // callback has long returned when the update runs.
            QMetaObject::invokeMethod(this, [this, done, games] { showProgress(done, games); }, Qt::QueuedConnection);
        };
        run->result = runSimulation(run->table, run->options, watch);
        // Decided by the flag alone: a cancel that comes after the last year but before this line
        // still counts as cancelled.
        run->completed = !run->cancel;
    });
    // Connected before the thread starts, so that even a very short run is noticed. The window
    // lives in another thread than the one that ends, so Qt queues the call and runOver runs on
    // the window's thread.
    connect(worker_, &QThread::finished, this, [this, run] { runOver(run); });
    runButton_->setEnabled(false);
    cancelButton_->setEnabled(true);
    progress_->setValue(0);
    status_->setStyleSheet(QString());
    status_->setText(
        QCoreApplication::translate("BalanceLabWindow", "%1年を検証しています…").arg(groupedDecimal(run->options.games)));
    worker_->start();
    showWhatIsOutOfDate();
}

// Only asks: the worker goes on until the simulation looks at the flag. The controls change later,
// in runOver.
void BalanceLabWindow::cancel()
{
    if (run_)
        run_->cancel = true;
}

void BalanceLabWindow::showProgress(qint64 done, qint64 games)
{
    // Multiplied before dividing, in 64 bits: 250,000 of 1,000,000 years gives 250 on the bar's
    // scale of 1000, and 10,000,000 * 1000 would not fit 32 bits. No years leaves the bar where it
    // is.
    if (games > 0)
        progress_->setValue(int(done * 1000 / games));
}

void BalanceLabWindow::runOver(const std::shared_ptr<Run> &run)
{
    // finished is emitted while the thread is still winding down, and a QThread must not be
    // deleted while it runs; wait closes that gap. Setting worker_ to null then allows the next
    // start.
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
    cancelButton_->setEnabled(false);
    // Asked first, because findings_ speaks of the current table and not of the one that ran. Even
    // a completed result is dropped here, since its charts would stand beside a refusal.
    if (firstRefusal(findings_)) {
        // The table changed under the run to one the game refuses.
        showRefusal();
    } else if (run->completed) {
        runButton_->setEnabled(true);
        progress_->setValue(1000);
        // The findings are worked out anew from the run's own table: findings_ may already belong
        // to a later edit, and the verdict must fit the figures it stands over.
        showStatistics(run->result, run->options, checkTable(run->table, run->assetName));
        charted_ = run->table;
    } else {
        runButton_->setEnabled(true);
        // result.games gives the years played before the stop. Charts from an earlier run stay,
        // and charted_ still names their table.
        status_->setText(
            QCoreApplication::translate("BalanceLabWindow", "中止しました（%1年まで）。").arg(groupedDecimal(run->result.games)));
    }
    showWhatIsOutOfDate();
    // Last, because a slot connected by setTable may start the next run straight from here; the
    // status and buttons of this run must be settled by then.
    emit runEnded(run->completed);
}

// Checks table_ and rebuilds the warnings from it. findings_ is what start, startDoctor and
// runOver rely on to know of a refusal, so this must follow a change of table_ before any of them
// is called.
void BalanceLabWindow::showFindings()
{
    findings_ = checkTable(table_, assetName_);
    warningList_->clear();
    for (const TableFinding &f : findings_) {
        auto *item = new QListWidgetItem(shownAssetName(f.message));
        item->setData(Qt::UserRole, f.event);
        item->setToolTip(QCoreApplication::translate("BalanceLabWindow", "イベント%1のページへ").arg(f.event));
        if (f.severity == TableFinding::Refuse) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            item->setForeground(kRefusalColour);
        }
        warningList_->addItem(item);
    }
    if (findings_.isEmpty()) {
        auto *item = new QListWidgetItem(QCoreApplication::translate("BalanceLabWindow", "警告はありません。"));
        item->setFlags(Qt::NoItemFlags);
        warningList_->addItem(item);
    }
    // The list's parent is the page that the tab holds, so asking for its index keeps working when
    // the tabs are put in another order.
    const int page = tabs_->indexOf(warningList_->parentWidget());
    tabs_->setTabText(page, QCoreApplication::translate("BalanceLabWindow", "警告（%1）").arg(findings_.size()));
    if (firstRefusal(findings_)) {
        // Charts of an earlier table would pass for this one's.
        clearStatistics();
        showRefusal();
        tabs_->setCurrentIndex(page);
    }
}

// Must be called only while findings_ holds a refusal, since firstRefusal's result is used without
// a test for null.
void BalanceLabWindow::showRefusal()
{
    runButton_->setEnabled(false);
    progress_->setValue(0);
    status_->setStyleSheet(QStringLiteral("color: %1;").arg(kRefusalColour.name()));
    status_->setText(QCoreApplication::translate("BalanceLabWindow", "この表ではゲームを始められないため、検証しません。\n%1")
                         .arg(shownAssetName(firstRefusal(findings_)->message)));
}

// Puts empty charts in place of the old ones and forgets charted_, so that no note about older
// figures appears beside charts that show none. The doctor's page is left alone.
void BalanceLabWindow::clearStatistics()
{
    for (QChartView *view : {winShares_, totals_, monthEnds_})
        replaceChart(view, newChart(QString()));
    for (QChartView *view : prices_)
        replaceChart(view, newChart(QString()));
    figures_->clearContents();
    verdict_->hide();
    charted_.reset();
}

// Picks one of three layouts from the widths the contents ask for. With 500 pixels of room and six
// columns, a widest of 80 gives 480 and they are spread evenly. A widest of 100 gives 600, but if
// the widths add up to 480 each keeps its own and the last takes the rest. A sum above 500 brings
// the scroll bar.
void BalanceLabWindow::fitFigureColumns()
{
    // Evenly across where they fit so; else each as wide as its figures, the
    // last taking the rest; else that, and scrolled. The grid takes a pixel a column.
    QHeaderView *h = figures_->horizontalHeader();
    // Stretching is switched off before measuring; otherwise the header would hold the columns at
    // their stretched widths and the sizes read below would not be those of the contents.
    h->setStretchLastSection(false);
    h->setSectionResizeMode(QHeaderView::Interactive);
    figures_->resizeColumnsToContents();
    int widest = 0;
    int needed = 0;
    for (int c = 0; c < figures_->columnCount(); ++c) {
        widest = std::max(widest, figures_->columnWidth(c) + 1);
        needed += figures_->columnWidth(c) + 1;
    }
    const int room = figures_->viewport()->width();
    const bool even = widest * figures_->columnCount() <= room;
    const bool fits = needed <= room;
    h->setSectionResizeMode(even ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    h->setStretchLastSection(!even && fits);
    figures_->setHorizontalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    // The table has no vertical scroll bar, so its height must hold the header, the frame, all the
    // rows and, where there is one, the horizontal scroll bar.
    int tableHeight = h->height() + 2 * figures_->frameWidth() + (fits ? 0 : figures_->horizontalScrollBar()->sizeHint().height());
    for (int i = 0; i < kPlayers; ++i)
        tableHeight += figures_->rowHeight(i);
    figures_->setFixedHeight(tableHeight);
}

// Reacts to the two resizes and then hands the event on to the base class, so the watched widgets
// still receive it and lay themselves out. The strip is watched as a whole, the figures through
// their viewport, just as the filters were installed.
bool BalanceLabWindow::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == squareStrip_ && e->type() == QEvent::Resize)
        fitStrip();
    if (watched == figures_->viewport() && e->type() == QEvent::Resize)
        fitFigureColumns();
    return QWidget::eventFilter(watched, e);
}

void BalanceLabWindow::fitStrip()
{
    // 35 numbers need room: a strip too narrow for them shows only its
    // colours, each square's number in its tip.
    const int each = squareStrip_->fontMetrics().horizontalAdvance(QStringLiteral("35")) + 10;
    const bool numbered = each * kSquares <= squareStrip_->width();
    // True only when the header's state must change: numbers wanted while hidden, or shown while
    // not wanted. Setting the height causes another resize event, which finds the state already
    // right and stops there. isHidden is asked rather than isVisible, which is also false while
    // the tab is in the background.
    if (numbered == squareStrip_->horizontalHeader()->isHidden()) {
        squareStrip_->horizontalHeader()->setVisible(numbered);
        squareStrip_->setFixedHeight((numbered ? squareStrip_->horizontalHeader()->sizeHint().height() : 0) + 26
                                     + 2 * squareStrip_->frameWidth());
    }
}

// Expects at least kVerdictPoints points, in the order of the rows. A judgement that is neither
// Fine nor Fault takes the colour for too few years.
void BalanceLabWindow::showVerdict(const QList<VerdictPoint> &verdict)
{
    for (int k = 0; k < kVerdictPoints; ++k) {
        const VerdictPoint &v = verdict.at(k);
        const QColor colour = v.judgement == VerdictPoint::Fine ? kFineColour
            : v.judgement == VerdictPoint::Fault                ? kRefusalColour
                                                                : kTooFewYearsColour;
        verdictMark_[k]->setText(verdictMark(v.judgement));
        verdictMark_[k]->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
        verdictText_[k]->setText(v.text);
    }
    verdict_->show();
}

// Draws everything on show from one run: verdict, status, ceiling, figures and charts. Names and
// captions come from the options of that run, not from the controls, which may have changed since.
// The caller sets charted_ afterwards.
void BalanceLabWindow::showStatistics(const RunStatistics &s, const SimulationOptions &o, const QList<TableFinding> &findings)
{
    showVerdict(labVerdict(s, o.policy, findings, assetName_));
    // The human's seat is named by the policy that played it.
    auto seat = [&](int i) { return i == 0 ? policySeatName(o.policy, assetName_) : seatName(i); };
    figures_->setVerticalHeaderItem(0, new QTableWidgetItem(seat(0)));
    status_->setText(
        QCoreApplication::translate("BalanceLabWindow", "%1年を検証しました（シード 1 から、開始資金 %2、あなたは%3）。")
            .arg(groupedDecimal(s.games), yenText(startCashOf(o.startUnits)), policyText(o.policy, assetName_)));
    // How much skill the table rewards: the ceiling of each year against the human's total.
    // In a year with a price at 0 or below the ceiling bounds nothing: its share is left out.
    const QString mean = foresightYenText(foresightRounded(s.foresight.mean()), s.foresight.beyond() > 0);
    const QString median = foresightYenText(s.foresight.percentile(0.5));
    // The three cases run from no year with a usable share, through some years left out, to none
    // left out. The first also asks for games above 0, so that an empty run isn't described as one
    // where prices fell in each year.
    if (s.humanShareYears == 0 && s.games > 0)
        foresight_->setText(tr("先読みの上限（値段を先に知り、毎月いちばん上がる資産に乗りかえた総資産）は平均 %1、中央値 %2。どの年も値段が0以下になったことがあり、先読みの上限があなたの総資産の上限にならないので、その割合は出しません。")
                                .arg(mean, median));
    else if (s.humanShareLeftOut() > 0)
        foresight_->setText(tr("先読みの上限（値段を先に知り、毎月いちばん上がる資産に乗りかえた総資産）は平均 %1、中央値 %2。あなたの総資産は平均してその%3です（値段が0以下になった%4年は除く）。")
                                .arg(mean, median, percentText(s.humanShareOfForesight()), groupedDecimal(s.humanShareLeftOut())));
    else
        foresight_->setText(tr("先読みの上限（値段を先に知り、毎月いちばん上がる資産に乗りかえた総資産）は平均 %1、中央値 %2。あなたの総資産は平均してその%3です。")
                                .arg(mean, median, percentText(s.humanShareOfForesight())));
    // A run with no years gives shares of 0 rather than a division by zero.
    auto share = [&](qint64 n) { return s.games > 0 ? double(n) / double(s.games) : 0.0; };
    // A seat's name breaks before its way of playing: four side by side on a narrow chart.
    auto twoLines = [](QString name) {
        name = name.toHtmlEscaped();
        // indexOf gives -1 for the bracket that is absent, so the larger of the two is the one
        // found. "A (B)" breaks at 1 and drops the space, giving "A" over "(B)"; a full-width
        // bracket is kept whole. A name without a bracket, or starting with one, stays on one
        // line. Escaping comes first, or the inserted break would be escaped too.
        const qsizetype at = std::max(name.indexOf(u'（'), name.indexOf(QLatin1String(" (")));
        return at > 0 ? name.left(at) + QStringLiteral("<br>") + name.mid(name.at(at) == u' ' ? at + 1 : at) : name;
    };

    // The seats' win shares: one bar a seat in the seat's colour.
    {
        QChart *c = newChart(QCoreApplication::translate("BalanceLabWindow", "優勝の割合"));
        // One set a seat, each with zeros in the other seats' places: for four seats, a seat 2
        // that wins 25 % gives 0, 0, 25, 0. Stacked, the zeros take no room, so each category
        // shows a single full-width bar in its own colour.
        auto *bars = new QStackedBarSeries;
        QStringList seats;
        double highest = 0;
        for (int i = 0; i < kPlayers; ++i) {
            auto *set = new QBarSet(seat(i));
            for (int k = 0; k < kPlayers; ++k)
                *set << (k == i ? 100.0 * share(s.wins[i]) : 0.0);
            set->setColor(playerColour(i));
            set->setBorderColor(playerColour(i).darker(130));
            bars->append(set);
            // Axis labels are rich text: the share on a line of its own.
            seats << twoLines(seat(i)) + QStringLiteral("<br>") + percentText(share(s.wins[i]));
            highest = std::max(highest, 100.0 * share(s.wins[i]));
        }
        c->addSeries(bars);
        auto *x = new QBarCategoryAxis;
        x->append(seats);
        attach(c, x, Qt::AlignBottom, {bars});
        auto *y = new QValueAxis;
        // Rounded up to the next ten, with 10 at the least: a highest share of 31.2 gives an axis
        // to 40 with five ticks, ten apart. The minimum keeps the axis from collapsing when no
        // seat has won.
        const double top = std::max(10.0, std::ceil(highest / 10.0) * 10.0);
        y->setRange(0, top);
        y->setTickCount(int(top / 10) + 1);
        // With localized numbers the chart keeps what follows the number as written: one %.
        y->setLabelFormat(QStringLiteral("%.0f%"));
        attach(c, y, Qt::AlignLeft, {bars});
        c->legend()->hide();
        replaceChart(winShares_, c);
    }

    for (int i = 0; i < kPlayers; ++i) {
        const TotalsDistribution &d = s.totals[i];
        // In the order of the headings set in the constructor.
        const QStringList cells{percentText(share(s.wins[i])), yen(d.mean()), yen(d.percentile(0.5)), yen(d.percentile(0.05)),
                                yen(d.percentile(0.95)), yen(d.highest())};
        for (int k = 0; k < cells.size(); ++k) {
            auto *item = new QTableWidgetItem(cells[k]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            figures_->setItem(i, k, item);
        }
    }
    // After the cells are filled, because the layout depends on the widths of their text.
    fitFigureColumns();

    // The spread of totals: whiskers 5 to 95 %, box 25 to 75 %, the median across.
    {
        QChart *c = newChart(
            QCoreApplication::translate("BalanceLabWindow", "年末の総資産の幅（ひげ 5～95%、箱 25～75%、横線 中央値）"));
        auto *boxes = new QBoxPlotSeries;
        double low = 0, high = 0;
        for (int i = 0; i < kPlayers; ++i) {
            const TotalsDistribution &d = s.totals[i];
            // QBoxSet takes its values from bottom to top: lower whisker, lower quartile, median,
            // upper quartile, upper whisker.
            auto *box = new QBoxSet(double(d.percentile(0.05)), double(d.percentile(0.25)), double(d.percentile(0.5)),
                                    double(d.percentile(0.75)), double(d.percentile(0.95)), seat(i));
            box->setBrush(playerColour(i).lighter(150));
            box->setPen(QPen(playerColour(i).darker(140), 1.5));
            boxes->append(box);
            // The first seat sets both ends; starting from 0 would stretch the axis down to 0 even
            // when all the totals lie far above it.
            low = i == 0 ? double(d.percentile(0.05)) : std::min(low, double(d.percentile(0.05)));
            high = i == 0 ? double(d.percentile(0.95)) : std::max(high, double(d.percentile(0.95)));
        }
        boxes->setBoxWidth(0.4);
        c->addSeries(boxes);
        auto *x = new QBarCategoryAxis;
        QStringList seats;
        for (int i = 0; i < kPlayers; ++i)
            seats << twoLines(seat(i));
        x->append(seats);
        attach(c, x, Qt::AlignBottom, {boxes});
        // 8 % of the spread on either side: 100 to 200 is drawn from 92 to 208. At least 1, so
        // that the axis still has a height when all the values are the same.
        const double pad = std::max(1.0, (high - low) * 0.08);
        attach(c, yenAxis(low - pad, high + pad), Qt::AlignLeft, {boxes});
        c->legend()->hide();
        replaceChart(totals_, c);
    }

    // Price bands: 5 to 95 % shaded, the median drawn across the months.
    for (int j = 0; j < kAssets; ++j) {
        QChart *c = newChart(shownAssetName(assetName_[j]));
        auto *upper = new QLineSeries;
        auto *lower = new QLineSeries;
        auto *median = new QLineSeries;
        double low = 0, high = 0;
        // Month 0 is the opening price, which is why the axis below starts at 0.
        for (int month = 0; month < kMonths; ++month) {
            const PriceCounts &p = s.prices[j][month];
            upper->append(month, p.percentile(0.95));
            lower->append(month, p.percentile(0.05));
            median->append(month, p.percentile(0.5));
            low = month == 0 ? p.percentile(0.05) : std::min<double>(low, p.percentile(0.05));
            high = month == 0 ? p.percentile(0.95) : std::max<double>(high, p.percentile(0.95));
        }
        // The bounding lines are not added to the chart themselves; the area draws them. Only band
        // and median are added and attached to the axes.
        auto *band = new QAreaSeries(upper, lower);
        // An area does not own its bounding lines; its children go with it.
        upper->setParent(band);
        lower->setParent(band);
        band->setName(QCoreApplication::translate("BalanceLabWindow", "5～95%"));
        QColor fill = assetColour(j);
        fill.setAlpha(70);
        band->setBrush(fill);
        band->setPen(QPen(assetColour(j).lighter(130), 1));
        median->setName(QCoreApplication::translate("BalanceLabWindow", "中央値"));
        median->setPen(QPen(assetColour(j).darker(120), 2.5));
        c->addSeries(band);
        c->addSeries(median);
        auto *x = new QCategoryAxis;
        // Puts each label at its month; by default a category axis writes it in the middle of the
        // stretch up to that value.
        x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // A quarter of the page is narrow: every other month is named.
        for (int month = 0; month < kMonths; month += 2)
            x->append(QString::number(month), month);
        x->setRange(0, 12);
        attach(c, x, Qt::AlignBottom, {band, median});
        // A tenth of the spread, at least 1. Prices from 50 to 1050 give a pad of 100, but the
        // lower end stops at 0 instead of -50, as none of the prices shown is negative. When the
        // band itself goes below 0, the pad is applied in full.
        const double pad = std::max(1.0, (high - low) * 0.1);
        // A quarter of the page is short: a label a few lines apart.
        attach(c, yenAxis(low >= 0 ? std::max(0.0, low - pad) : low - pad, high + pad, 3), Qt::AlignLeft, {band, median});
        c->legend()->setAlignment(Qt::AlignBottom);
        replaceChart(prices_[j], c);
    }

    // How often each square ends a month, beside the share of a fair board.
    {
        // Each year counts kWalks month ends, so the shares of all the squares are taken from this
        // total and not from the years.
        const qint64 ends = s.games * kWalks;
        QChart *c = newChart(
            QCoreApplication::translate("BalanceLabWindow", "月末に止まったマス（%1回のうち）").arg(groupedDecimal(ends)));
        auto *set = new QBarSet(QCoreApplication::translate("BalanceLabWindow", "止まった割合"));
        double highest = 0;
        // monthEnds is indexed by square number, from 1, while the bars stand at 0, 1, 2 and so
        // on: square sq is drawn at x = sq - 1, and the axis labels below are shifted likewise.
        for (int sq = 1; sq <= kSquares; ++sq) {
            const double v = ends > 0 ? 100.0 * double(s.monthEnds[sq]) / double(ends) : 0.0;
            *set << v;
            highest = std::max(highest, v);
        }
        set->setColor(QColor(0x3B, 0x7D, 0xD8));
        set->setBorderColor(QColor(0x3B, 0x7D, 0xD8).darker(130));
        auto *bars = new QBarSeries;
        bars->setBarWidth(0.8);
        bars->append(set);
        auto *even = new QLineSeries;
        even->setName(QCoreApplication::translate("BalanceLabWindow", "どのマスも同じなら"));
        // The line runs from the left edge of the first bar's place to the right edge of the last,
        // half a place beyond their centres. Its height for 35 squares is 100 / 35, about 2.9 %.
        even->append(-0.5, 100.0 / kSquares);
        even->append(kSquares - 0.5, 100.0 / kSquares);
        even->setPen(QPen(QColor(0xD6, 0x27, 0x28), 1.5, Qt::DashLine));
        c->addSeries(bars);
        c->addSeries(even);
        // 35 numbers do not fit under 35 bars: every fifth square is named.
        auto *x = new QCategoryAxis;
        x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        for (int sq : {1, 5, 10, 15, 20, 25, 30, 35})
            x->append(QString::number(sq), sq - 1);
        x->setRange(-0.5, 34.5);
        x->setTitleText(QCoreApplication::translate("BalanceLabWindow", "マス"));
        attach(c, x, Qt::AlignBottom, {bars, even});
        auto *y = new QValueAxis;
        const double top = std::max(1.0, std::ceil(highest));
        y->setRange(0, top);
        // Up to 10 % there is a tick for each whole percent. Above that, six ticks split the axis
        // in five, which may fall on fractions: a top of 13 gives steps of 2.6, hence the decimal
        // in the label format.
        y->setTickCount(top <= 10 ? int(top) + 1 : 6);
        y->setLabelFormat(top <= 10 ? QStringLiteral("%.0f%") : QStringLiteral("%.1f%"));
        attach(c, y, Qt::AlignLeft, {bars, even});
        c->legend()->setAlignment(Qt::AlignBottom);
        replaceChart(monthEnds_, c);
    }
}

namespace {

// A change of a share in points and its interval: "+5.3 ±0.8".
QString changeCell(const SeatDifference &d)
{
    // The sign is chosen by the rounded text, so that a tiny change doesn't read as "-0.0":
    // -0.0004 gives "0.0" and -0.053 gives "-5.3". The size is taken without its sign and the sign
    // is put in front afterwards.
    const QString size = QString::number(std::abs(100 * d.difference), 'f', 1);
    const QString sign = size == QLatin1String("0.0") ? QString() : d.difference > 0 ? QStringLiteral("+") : QStringLiteral("-");
    return QCoreApplication::translate("BalanceLabWindow", "%1 ±%2").arg(sign + size, QString::number(100 * d.halfWidth, 'f', 1));
}

QTableWidgetItem *cell(const QString &text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    return item;
}

} // namespace

// Builds the page and returns it without a parent; adding it to the tabs gives it one. It reads
// table_ and asItWas_, which the constructor has set by then.
QWidget *BalanceLabWindow::doctorPage()
{
    doctorYears_ = new QSpinBox;
    doctorYears_->setObjectName(QStringLiteral("doctorYears"));
    // As with the years above, the range comes before the value, or 10,000 would be cut to 99.
    doctorYears_->setRange(100, int(doctor::kMostYears));
    doctorYears_->setSingleStep(5'000);
    doctorYears_->setValue(10'000);
    doctorYears_->setGroupSeparatorShown(true);
    doctorYears_->setSuffix(QCoreApplication::translate("BalanceLabWindow", " 年"));
    weighButton_ = new QPushButton(QCoreApplication::translate("BalanceLabWindow", "重みを量る"));
    weighButton_->setObjectName(QStringLiteral("weigh"));
    compareButton_ = new QPushButton(QCoreApplication::translate("BalanceLabWindow", "元の表と比べる"));
    compareButton_->setObjectName(QStringLiteral("compare"));
    compareButton_->setToolTip(QCoreApplication::translate("BalanceLabWindow", "いまの表を、読み込んだとき（保存したとき）の表と同じ年で比べます。保存はしません。"));
    compareButton_->setEnabled(table_ != asItWas_);
    stopDoctorButton_ = new QPushButton(QCoreApplication::translate("BalanceLabWindow", "中止"));
    stopDoctorButton_->setObjectName(QStringLiteral("stopDoctor"));
    stopDoctorButton_->setEnabled(false);
    doctorProgress_ = new QProgressBar;
    doctorProgress_->setObjectName(QStringLiteral("doctorProgress"));
    doctorProgress_->setRange(0, 1000);
    doctorProgress_->setFormat(QStringLiteral("%p%"));
    doctorStatus_ = new QLabel(QCoreApplication::translate(
        "BalanceLabWindow", "マスごとに値段をすべて「変化なし」にした表を、いまの表と同じ年で遊んで比べます。"));
    doctorStatus_->setObjectName(QStringLiteral("doctorStatus"));
    doctorStatus_->setWordWrap(true);

    // The strip: a square a cell, the deeper the colour the more it decides.
    squareStrip_ = new QTableWidget(1, kSquares);
    squareStrip_->setObjectName(QStringLiteral("squareStrip"));
    QStringList numbers;
    for (int square = 1; square <= kSquares; ++square)
        numbers << QString::number(square);
    squareStrip_->setHorizontalHeaderLabels(numbers);
    squareStrip_->verticalHeader()->hide();
    squareStrip_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Lets the columns shrink to bare patches of colour on a narrow window, the state that
    // fitStrip then answers by hiding the numbers.
    squareStrip_->horizontalHeader()->setMinimumSectionSize(8);
    squareStrip_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    squareStrip_->setSelectionMode(QAbstractItemView::NoSelection);
    squareStrip_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    squareStrip_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    squareStrip_->setRowHeight(0, 26);
    // 26 is the height of the one row; fitStrip computes the height with the same number, so the
    // two must change together.
    squareStrip_->setFixedHeight(squareStrip_->horizontalHeader()->sizeHint().height() + 26 + 2 * squareStrip_->frameWidth());
    // Columns count from 0 and squares from 1.
    connect(squareStrip_, &QTableWidget::cellDoubleClicked, this, [this](int, int column) { emit goToEvent(column + 1); });
    squareStrip_->installEventFilter(this);

    // A row a square: what it is, each seat's change, and the change that
    // stands out most under any of the ways of playing weighed.
    squareWeights_ = new QTableWidget(0, 2 + kPlayers);
    squareWeights_->setObjectName(QStringLiteral("squareWeights"));
    QStringList heads{QCoreApplication::translate("BalanceLabWindow", "マス")};
    for (int i = 0; i < kPlayers; ++i)
        heads << seatName(i);
    heads << QCoreApplication::translate("BalanceLabWindow", "いちばん大きな変化");
    squareWeights_->setHorizontalHeaderLabels(heads);
    squareWeights_->verticalHeader()->hide();
    squareWeights_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Comes after the call without a column, which sets the mode of all of them and would undo
    // this one.
    squareWeights_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    squareWeights_->setTextElideMode(Qt::ElideRight);
    squareWeights_->setWordWrap(false);
    squareWeights_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    squareWeights_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows of assets carry no square number in their first cell, so a double click on them does
    // nothing. showWeights puts a first cell in each row it makes, which is why item is used
    // without a test.
    connect(squareWeights_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        const QVariant square = squareWeights_->item(row, 0)->data(Qt::UserRole);
        if (square.isValid())
            emit goToEvent(square.toInt());
    });

    policies_ = new QLabel;
    policies_->setObjectName(QStringLiteral("policies"));
    policies_->setWordWrap(true);
    policies_->setTextFormat(Qt::PlainText);

    comparison_ = new QTableWidget(kPlayers, 3);
    comparison_->setObjectName(QStringLiteral("comparison"));
    comparison_->setHorizontalHeaderLabels({QCoreApplication::translate("BalanceLabWindow", "元の表"),
                                            QCoreApplication::translate("BalanceLabWindow", "いまの表"),
                                            QCoreApplication::translate("BalanceLabWindow", "差（ポイント、95%区間）")});
    QStringList seats;
    for (int i = 0; i < kPlayers; ++i)
        seats << seatName(i);
    comparison_->setVerticalHeaderLabels(seats);
    comparison_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    comparison_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    comparison_->setSelectionMode(QAbstractItemView::NoSelection);
    comparison_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sized to its rows, as it has no vertical scroll bar. It stays hidden until showComparison
    // has filled it.
    int height = comparison_->horizontalHeader()->sizeHint().height() + 2 * comparison_->frameWidth();
    for (int i = 0; i < kPlayers; ++i)
        height += comparison_->rowHeight(i);
    comparison_->setFixedHeight(height);
    comparison_->hide();

    auto *controls = new QHBoxLayout;
    controls->addWidget(new QLabel(QCoreApplication::translate("BalanceLabWindow", "表ごとの年数")));
    controls->addWidget(doctorYears_);
    controls->addWidget(weighButton_);
    controls->addWidget(compareButton_);
    controls->addStretch(1);
    auto *doctorRunning = new QHBoxLayout;
    doctorRunning->addWidget(doctorProgress_, 1);
    doctorRunning->addWidget(stopDoctorButton_);

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(controls);
    layout->addLayout(doctorRunning);
    layout->addWidget(doctorStatus_);
    layout->addWidget(squareStrip_);
    layout->addWidget(comparison_);
    layout->addWidget(squareWeights_, 1);
    layout->addWidget(policies_);

    connect(weighButton_, &QPushButton::clicked, this, &BalanceLabWindow::weigh);
    connect(compareButton_, &QPushButton::clicked, this, &BalanceLabWindow::compareWithTheTableAsItWas);
    connect(stopDoctorButton_, &QPushButton::clicked, this, &BalanceLabWindow::stopDoctor);
    return page;
}

// Clears the results of both kinds of doctor run, so that weights and a comparison are not on show
// together, and forgets weighed_, which ends the note about older weights. The strip keeps its
// columns and just loses its cells.
void BalanceLabWindow::clearWeights()
{
    squareStrip_->clearContents();
    squareWeights_->setRowCount(0);
    comparison_->hide();
    policies_->clear();
    deciding_->clear();
    deciding_->hide();
    weighed_.reset();
}

void BalanceLabWindow::weigh() { startDoctor(false); }

void BalanceLabWindow::compareWithTheTableAsItWas() { startDoctor(true); }

// Raises the flag and returns; the buttons change in doctorOver, once the worker has ended. With
// no run, or one already over, it has no effect.
void BalanceLabWindow::stopDoctor()
{
    if (doctorRun_)
        doctorRun_->cancel = true;
}

// Both kinds of run go through here and share one worker, so weighing and comparing exclude each
// other. A refused baseline stops either kind, not just the comparison. The years come from the
// doctor's own box; the starting money and the policy are those of the simulation.
void BalanceLabWindow::startDoctor(bool compare)
{
    if (doctorWorker_ || firstRefusal(findings_) || firstRefusal(checkTable(asItWas_, assetName_)))
        return;
    auto run = std::make_shared<DoctorRun>();
    run->compare = compare;
    run->options.games = doctorYears_->value();
    // The seed is fixed, so weighing the same table again with the same settings begins from the
    // same seed.
    run->options.seed = 1;
    run->options.startUnits = startUnits_->value();
    run->options.policy = policyAt(policy_->currentIndex());
    // One thread fewer than the default, but at least one: a default of 1 would otherwise give 0.
    run->options.threads = std::max(1, defaultThreads() - 1);
    run->table = table_;
    run->asItWas = asItWas_;
    doctorRun_ = run;
    doctorWorker_ = QThread::create([this, run] {
        DoctorWatch watch;
        watch.cancel = &run->cancel;
        // The weights first, then the simple policies: a tenth of the bar.
        auto progress = [this](double share) {
            QMetaObject::invokeMethod(this, [this, share] { doctorProgress_->setValue(int(share * 1000)); }, Qt::QueuedConnection);
        };
        if (run->compare) {
            // Captures by reference, which holds because compareTables is called while progress is
            // still in scope. A total of 0 is read as 1, so the share is never a division by zero.
            watch.progress = [&](qint64 done, qint64 total) { progress(double(done) / double(std::max<qint64>(1, total))); };
            run->comparison = compareTables(run->asItWas, run->table, run->options, watch);
        } else {
            // Half of the weighing stands at 0.45 on the bar, and all of it at 0.9. The callback
            // set after weighTable goes on from there, so half of the policies stands at 0.95 and
            // the bar does not jump back.
            watch.progress = [&](qint64 done, qint64 total) { progress(0.9 * double(done) / double(std::max<qint64>(1, total))); };
            run->report = weighTable(run->table, run->options, watch);
            watch.progress = [&](qint64 done, qint64 total) { progress(0.9 + 0.1 * double(done) / double(std::max<qint64>(1, total))); };
            // Skipped after a weighing that was broken off, so that a stop takes effect without
            // first playing the policies.
            if (run->report.complete)
                run->policies = policyWinShares(run->table, run->options, watch);
        }
        run->completed = !run->cancel;
    });
    connect(doctorWorker_, &QThread::finished, this, [this, run] { doctorOver(run); });
    weighButton_->setEnabled(false);
    compareButton_->setEnabled(false);
    stopDoctorButton_->setEnabled(true);
    doctorProgress_->setValue(0);
    doctorStatus_->setText(compare ? QCoreApplication::translate("BalanceLabWindow", "元の表といまの表を%1年ずつ比べています…")
                                         .arg(groupedDecimal(run->options.games))
                                   : QCoreApplication::translate("BalanceLabWindow", "35マスと4つの資産の重みを、表ごとに%1年で量っています…")
                                         .arg(groupedDecimal(run->options.games)));
    doctorWorker_->start();
    showWhatIsOutOfDate();
}

// Runs on the window's thread, like runOver, and again waits before deleting, since finished comes
// just before the thread's real end. A stopped run leaves the results on show untouched.
void BalanceLabWindow::doctorOver(const std::shared_ptr<DoctorRun> &run)
{
    doctorWorker_->wait();
    delete doctorWorker_;
    doctorWorker_ = nullptr;
    stopDoctorButton_->setEnabled(false);
    weighButton_->setEnabled(true);
    // Asked of the current tables, which may have been edited while the run was going.
    compareButton_->setEnabled(table_ != asItWas_);
    if (!run->completed) {
        doctorStatus_->setText(QCoreApplication::translate("BalanceLabWindow", "中止しました。"));
    } else {
        doctorProgress_->setValue(1000);
        // Before the new results are shown, and before weighed_ is set below: clearing resets
        // weighed_ and would wipe out what was just written.
        clearWeights();
        if (run->compare)
            showComparison(run->comparison);
        else
            showWeights(run->report, run->policies, run->table);
        weighed_ = run->table;
    }
    showWhatIsOutOfDate();
    emit doctorEnded(run->completed);
}

// Needs a report with at least one policy, since the first one names the human's column. The table
// passed in is the one that was weighed, so the descriptions match the figures even when the
// editor has moved on.
void BalanceLabWindow::showWeights(const DoctorReport &r, const std::vector<PolicyShare> &policies, const EventTable &weighed)
{
    squareWeights_->setHorizontalHeaderItem(1, new QTableWidgetItem(policySeatName(r.policies.front(), assetName_)));
    // A square weighs the change that stands out most under any way of playing.
    auto weight = [](const TableWeight &w) { return std::abs(w.strongest.change.difference); };
    // The heaviest square sets the scale of the colours, so they compare squares within this
    // report and not across reports. When no square changes anything, most stays 0 and the
    // division below is skipped.
    double most = 0;
    for (const TableWeight &w : r.squares)
        most = std::max(most, weight(w));
    for (const TableWeight &w : r.squares) {
        // White for nothing, a deep red for the square that decides most.
        const double x = most > 0 ? weight(w) / most : 0.0;
        // Half the heaviest weight gives x = 0.5, so green falls to 0.625 and blue to 0.6 while
        // red stays full. Grey, which the scale cannot produce, marks the squares that decide no
        // price.
        const QColor colour = w.unchanged ? QColor(0xD0, 0xD0, 0xD0)
                                          : QColor::fromRgbF(1.0, float(1.0 - 0.75 * x), float(1.0 - 0.8 * x));
        auto *item = new QTableWidgetItem;
        item->setBackground(colour);
        // In the strip this role holds the weight, whereas in the first column of the table below
        // it holds the square's number; the strip's double click goes by its column instead.
        item->setData(Qt::UserRole, weight(w));
        item->setToolTip(w.unchanged ? QCoreApplication::translate("BalanceLabWindow", "マス%1：値段を決めないマスです").arg(w.index)
                                     : QCoreApplication::translate("BalanceLabWindow", "マス%1 %2：%3（ダブルクリックでそのページへ）")
                                           .arg(QString::number(w.index), squareSummary(weighed, w.index, assetName_),
                                                strongestChangeText(r, w.strongest, assetName_)));
        squareStrip_->setItem(0, w.index - 1, item);
    }
    // Sets the row count to exactly what the loops below fill: all the squares, then the assets.
    // Row carries on from one list to the next.
    squareWeights_->setRowCount(int(r.squares.size() + r.assets.size()));
    int row = 0;
    for (const auto *list : {&r.squares, &r.assets}) {
        for (const TableWeight &w : *list) {
            // index means two things: for an asset a place in assetName_, from 0, and for a square
            // its number, from 1, which is also its place in the weighed table.
            const QString name = w.kind == TableWeight::Asset
                ? QCoreApplication::translate("BalanceLabWindow", "%1（始値のまま）").arg(shownAssetName(assetName_[size_t(w.index)]))
                : QCoreApplication::translate("BalanceLabWindow", "%1 %2").arg(QString::number(w.index), squareSummary(weighed, w.index, assetName_));
            QTableWidgetItem *first = cell(name, Qt::AlignLeft | Qt::AlignVCenter);
            // Only squares have a page to go to; leaving the data out for an asset is what makes a
            // double click on its row do nothing.
            if (w.kind == TableWeight::Square) {
                first->setData(Qt::UserRole, w.index);
                first->setToolTip(QCoreApplication::translate("BalanceLabWindow", "マス%1：%2\n%3")
                                      .arg(QString::number(w.index), weighed[size_t(w.index)][kDescriptionColumn].simplified(),
                                           squareSummary(weighed, w.index, assetName_)));
            }
            squareWeights_->setItem(row, 0, first);
            // Beyond the noise in bold; within it in grey, not told by colour alone.
            auto mark = [&](QTableWidgetItem *c, bool beyond) {
                QFont f = c->font();
                f.setBold(beyond);
                c->setFont(f);
                if (!beyond)
                    c->setForeground(QColor(0x70, 0x70, 0x70));
            };
            for (int i = 0; i < kPlayers; ++i) {
                const SeatDifference &d = w.change.seat[size_t(i)];
                QTableWidgetItem *c = cell(changeCell(d));
                // Whether a change stands out is left to beyondNoise, which is given the whole
                // report and not just the seat's interval. A change can therefore exceed its own ±
                // and still be shown in grey.
                mark(c, beyondNoise(r, d));
                c->setToolTip(QCoreApplication::translate("BalanceLabWindow", "%1 → %2、決算の平均 %3円")
                                  .arg(percentText(d.before), percentText(d.after),
                                       (d.meanWorthChange > 0 ? QStringLiteral("+") : QString()) + groupedDecimal(d.meanWorthChange)));
                squareWeights_->setItem(row, 1 + i, c);
            }
            // Left blank for a square that decides no price, as it has no change to name.
            QTableWidgetItem *strongest = cell(w.unchanged ? QString()
                                                           : QCoreApplication::translate("BalanceLabWindow", "%1 %2")
                                                                 .arg(changeCell(w.strongest.change), changedSeatName(r, w.strongest, assetName_)),
                                               Qt::AlignLeft | Qt::AlignVCenter);
            mark(strongest, w.strongest.beyondNoise);
            strongest->setToolTip(w.strongest.beyondNoise ? QCoreApplication::translate("BalanceLabWindow", "誤差を超える変化です。")
                                                          : QCoreApplication::translate("BalanceLabWindow", "誤差のうちの変化です。"));
            squareWeights_->setItem(row, 1 + kPlayers, strongest);
            row += 1;
        }
    }
    // One entry for each way of playing, in the order given. The label is set to plain text, so an
    // asset's name cannot be read as markup.
    QStringList ways;
    for (const PolicyShare &p : policies)
        ways << QCoreApplication::translate("BalanceLabWindow", "%1 %2").arg(policyLabel(p.policy, assetName_), percentText(p.winShare));
    policies_->setText(QCoreApplication::translate("BalanceLabWindow", "あなたの遊び方ごとの優勝：%1")
                           .arg(ways.join(QCoreApplication::translate("BalanceLabWindow", "、"))));
    // Gives the reader what the bold type rests on: the number of comparisons made, and how much
    // wider than a plain 95 % interval a change must be to count. Both come from the report.
    doctorStatus_->setText(QCoreApplication::translate("BalanceLabWindow", "表ごとに%1年で、あなたの遊び方%2通りそれぞれに量りました。差はポイント、±は95%区間です（どの表も同じ年で遊んでいます）。太字は誤差を超える変化で、%3通りを比べるので95%区間の%4倍の幅で見ています。")
                               .arg(groupedDecimal(r.years), QString::number(r.policies.size()), groupedDecimal(r.comparisons),
                                    QString::number(r.noiseWidening, 'f', 1)));
    deciding_->setText(decidingSquaresText(r, assetName_));
    deciding_->show();
}

// The first column takes the baseline's shares and the second the current table's, since
// compareTables was given the two in that order. The table is shown only once its rows are filled,
// and clearWeights hides it again.
void BalanceLabWindow::showComparison(const TableComparison &c)
{
    for (int i = 0; i < kPlayers; ++i) {
        const SeatDifference &d = c.seat[size_t(i)];
        comparison_->setItem(i, 0, cell(percentText(d.before)));
        comparison_->setItem(i, 1, cell(percentText(d.after)));
        comparison_->setItem(i, 2, cell(changeCell(d)));
    }
    comparison_->show();
    doctorStatus_->setText(QCoreApplication::translate("BalanceLabWindow", "いまの表を元の表と%1年ずつ、同じ年で比べました（保存はしていません）。")
                               .arg(groupedDecimal(c.years)));
}
