#pragma once
// The balance lab of the editor: many years of an event table played in the
// background, then charts of what the table does and its findings. A table
// the game would refuse is not played.
#include "GameState.h"
#include "LabVerdict.h"
#include "SimulationStatistics.h"
#include "TableCheck.h"
#include "TableDoctor.h"
#include "TableTuner.h"
#include <QWidget>
#include <array>
#include <atomic>
#include <memory>
#include <optional>

class QChartView;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QThread;

class BalanceLabWindow : public QWidget {
    Q_OBJECT
public:
    // The table as the editor holds it, unsaved edits included. The first
    // run starts once the event loop runs; the caller is never held up.
    // asItWas is the table as last loaded or saved, which an edit is
    // measured against; none: the table itself.
    BalanceLabWindow(const EventTable &table, const std::array<QString, kAssets> &assetName, QWidget *parent = nullptr,
                     const EventTable *asItWas = nullptr);
    ~BalanceLabWindow() override;

    // Plays the table again, as it stands now.
    void setTable(const EventTable &table);
    // The editor's table changed: the next run, weighing or comparison plays
    // it, against asItWas; the figures shown say that they are of an older one.
    void setEditedTable(const EventTable &table, const EventTable &asItWas);
    bool isRunning() const { return worker_ != nullptr; }
    bool isTuning() const { return tuneWorker_ != nullptr; }
    // The years the tuning plays each candidate on and the candidates it may
    // play (the command line's by default); fewer make a short tuning.
    Q_INVOKABLE void setTuneBudget(qint64 screenYears, qint64 searchYears, qint64 evaluations);

public slots:
    void start();
    void cancel();
    // The doctor: every square's and asset's weight, or the table as it
    // stands against the table as it was; both in the background.
    void weigh();
    void compareWithTheTableAsItWas();
    void stopDoctor();
    // The tuning: proposals of price edits towards the targets set on its
    // page, in the background; apply hands the chosen one to the editor.
    void startTune();
    void cancelTune();
    void applyProposal();
    void undoProposal();

signals:
    // The author double-clicked a finding of this event (the editor's page).
    void goToEvent(int event);
    // A run ended and its charts are shown (or it was cancelled).
    void runEnded(bool completed);
    // The doctor's run ended (or was stopped).
    void doctorEnded(bool completed);
    // The tuning ended (or was cancelled); its proposals are shown.
    void tuneEnded(bool completed);
    // The author applied a proposal: its edits, to go into the editor as one change.
    void applyEdits(const std::vector<PriceEdit> &edits);
    // The author undid the proposal applied.
    void undoEdits();

private:
    struct Run;
    void showProgress(qint64 done, qint64 games);
    void runOver(const std::shared_ptr<Run> &run);
    void showStatistics(const RunStatistics &s, const SimulationOptions &o, const QList<TableFinding> &findings);
    void showVerdict(const QList<VerdictPoint> &verdict);
    void showFindings();
    void showRefusal();
    void clearStatistics();
    void fitFigureColumns();
    bool eventFilter(QObject *watched, QEvent *e) override;
    void fitStrip();
    void showWhatIsOutOfDate();
    struct DoctorRun;
    void startDoctor(bool compare);
    void doctorOver(const std::shared_ptr<DoctorRun> &run);
    void showWeights(const DoctorReport &r, const std::vector<PolicyShare> &policies, const EventTable &weighed);
    void showComparison(const TableComparison &c);
    void clearWeights();
    QWidget *doctorPage();
    struct TuneRun;
    QWidget *tunePage();
    void tuneOver(const std::shared_ptr<TuneRun> &run);
    // Cancels a tuning and waits for it: the window goes.
    void endTune();
    void showProposals();
    void showProposal();
    void showTuneState();
    void showTableCheck(const QString &done);

    EventTable table_;
    std::array<QString, kAssets> assetName_;
    QList<TableFinding> findings_;

    QSpinBox *years_;
    QSpinBox *startUnits_;
    QComboBox *policy_;
    QPushButton *runButton_;
    QPushButton *cancelButton_;
    QProgressBar *progress_;
    QLabel *status_;
    QLabel *olderTable_;
    QLabel *foresight_;
    QWidget *verdict_;
    std::array<QLabel *, kVerdictPoints> verdictMark_;
    std::array<QLabel *, kVerdictPoints> verdictText_;
    QTabWidget *tabs_;
    QChartView *winShares_;
    QTableWidget *figures_;
    QChartView *totals_;
    std::array<QChartView *, kAssets> prices_;
    QChartView *monthEnds_;
    QListWidget *warningList_;

    QThread *worker_ = nullptr;
    std::shared_ptr<Run> run_;
    // The tables that the figures shown were played on.
    std::optional<EventTable> charted_;
    std::optional<EventTable> weighed_;

    EventTable asItWas_;
    QSpinBox *doctorYears_;
    QPushButton *weighButton_;
    QPushButton *compareButton_;
    QPushButton *stopDoctorButton_;
    QProgressBar *doctorProgress_;
    QLabel *doctorStatus_;
    QLabel *deciding_;
    QLabel *policies_;
    QTableWidget *squareStrip_ = nullptr; // the figures' filter sees events before the doctor's page is made
    QTableWidget *squareWeights_;
    QTableWidget *comparison_;
    QThread *doctorWorker_ = nullptr;
    std::shared_ptr<DoctorRun> doctorRun_;

    QSpinBox *tuneBand_;
    QSpinBox *tuneGoodLow_;
    QSpinBox *tuneGoodHigh_;
    QSpinBox *tuneIdle_;
    QSpinBox *tuneSquares_;
    QSpinBox *tuneSeconds_;
    QSpinBox *tuneYears_;
    QPushButton *tuneButton_;
    QPushButton *stopTuneButton_;
    QProgressBar *tuneProgress_;
    QLabel *tuneStatus_;
    QTableWidget *proposals_;
    QTableWidget *proposalEdits_;
    QLabel *proposalMissed_;
    QPushButton *applyButton_;
    QPushButton *undoButton_;
    QLabel *appliedStatus_;
    qint64 tuneScreenYears_;
    qint64 tuneSearchYears_;
    qint64 tuneEvaluations_;
    QThread *tuneWorker_ = nullptr;
    std::shared_ptr<TuneRun> tuneRun_;
    // The last tuning's result and the table it tuned.
    std::optional<TuneResult> tuned_;
    EventTable tunedTable_;
    TuneTargets tunedTargets_;
    // The editor's table as the proposal applied last left it.
    std::optional<EventTable> applied_;
};
