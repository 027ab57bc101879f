// The balance lab window: runs in the background, then charts every figure
// and lists the warnings, opened beside the editor and never over it.
#include "BalanceLabWindow.h"
#include "EventFile.h"
#include "LabOptions.h"
#include "LabVerdict.h"
#include "TableDoctor.h"
#include "TableTuner.h"
#include "TuneCommand.h"
#include "Text.h"
#include "RefusedTables.h"
#include "TestSupport.h"
#include "Tables.h"
#include <QAction>
#include <QLineEdit>
#include <QAreaSeries>
#include <QBarSet>
#include <QBoxPlotSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTableWidget>

namespace {

EventTable sampleTable()
{
    return readTable(QStringLiteral(FIXTURES "/../../data/sample.txt"));
}

// The player who never trades wins one year in ten: a target the tuner can reach.
EventTable roughTable()
{
    return readTable(QStringLiteral(FIXTURES "/lab/events_rough.txt"));
}

// A short tuning: few years a candidate, a budget that ends it before its time.
constexpr qint64 kTuneScreenYears = 128;
constexpr qint64 kTuneSearchYears = 256;
constexpr qint64 kTuneBudget = 1500;
constexpr int kTuneConfirmYears = 2000;

void shortenTuning(QWidget *lab)
{
    QVERIFY(QMetaObject::invokeMethod(lab, "setTuneBudget", Q_ARG(qint64, kTuneScreenYears), Q_ARG(qint64, kTuneSearchYears),
                                      Q_ARG(qint64, kTuneBudget)));
    lab->findChild<QSpinBox *>(QStringLiteral("tuneYears"))->setValue(kTuneConfirmYears);
}

// Every cell where two tables differ, as "event, column".
QList<std::pair<int, int>> differingCells(const EventTable &a, const EventTable &b)
{
    QList<std::pair<int, int>> out;
    for (int i = 0; i < kEvents; ++i)
        for (int j = 0; j < kEventColumns; ++j)
            if (a[size_t(i)][size_t(j)] != b[size_t(i)][size_t(j)])
                out.append({i, j});
    return out;
}

// A table that plays, with what its author should hear of.
EventTable tinyTable()
{
    EventTable t = sampleTable();
    t[5][1] = QStringLiteral("0");    // 0 on a square
    t[12][3] = QStringLiteral("abc"); // not a number, and 0 on a square
    return t;
}

QChart *chartOf(QWidget *lab, const QString &name)
{
    auto *view = lab->findChild<QChartView *>(name);
    return view ? view->chart() : nullptr;
}

// The texts a chart view draws (its axes' labels among them), as drawn.
QStringList drawnTexts(QWidget *lab, const QString &name)
{
    QStringList texts;
    auto *view = lab->findChild<QChartView *>(name);
    view->resize(view->size().expandedTo(QSize(600, 400)));
    for (QGraphicsItem *item : view->scene()->items()) {
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item))
            texts << text->toPlainText();
        else if (auto *simple = dynamic_cast<QGraphicsSimpleTextItem *>(item))
            texts << simple->text();
    }
    return texts;
}

BalanceLabWindow *openLab(int years, const EventTable &table = tinyTable())
{
    auto *lab = new BalanceLabWindow(table, assetNames());
    lab->findChild<QSpinBox *>(QStringLiteral("years"))->setValue(years);
    lab->show();
    return lab;
}

} // namespace

class TestBalanceLab : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeAllForms(); }

    // The window's years and starting cash start where the command line's
    // do, and its cash takes what the command line takes.
    void theControlsTakeTheLabsOptions()
    {
        QPointer<BalanceLabWindow> lab = new BalanceLabWindow(sampleTable(), assetNames());
        auto *years = lab->findChild<QSpinBox *>(QStringLiteral("years"));
        auto *units = lab->findChild<QSpinBox *>(QStringLiteral("startUnits"));
        QCOMPARE(quint64(years->value()), *kGamesOption.byDefault);
        QVERIFY(quint64(years->minimum()) >= kGamesOption.lowest && quint64(years->maximum()) <= kGamesOption.highest);
        QCOMPARE(quint64(units->value()), *kStartOption.byDefault);
        QCOMPARE(quint64(units->minimum()), kStartOption.lowest);
        QCOMPARE(quint64(units->maximum()), kStartOption.highest);
        delete lab;
    }

    // The tuning's targets, time and fresh years start where --tune's do,
    // in the ranges its options take.
    void theTuneTabStartsAtTheTunersTargets()
    {
        QPointer<BalanceLabWindow> lab = new BalanceLabWindow(sampleTable(), assetNames());
        auto box = [&](const char *name) { return lab->findChild<QSpinBox *>(QLatin1String(name)); };
        const TuneTargets targets;
        const TuneRequest request;
        const struct {
            const char *box;
            const LabOption *option;
            double value;
        } rows[] = {{"tuneBand", &kBandOption, 100 * targets.computerBand},   {"tuneGoodLow", &kGoodLowOption, 100 * targets.goodLowest},
                    {"tuneGoodHigh", &kGoodHighOption, 100 * targets.goodHighest}, {"tuneIdle", &kIdleOption, 100 * targets.idleHighest},
                    {"tuneSquares", &kSquaresOption, double(request.mostSquares)}, {"tuneSeconds", &kSecondsOption, request.seconds}};
        for (const auto &r : rows) {
            QSpinBox *b = box(r.box);
            QVERIFY2(b, r.box);
            QCOMPARE(b->value(), int(std::lround(r.value)));
            QCOMPARE(quint64(b->value()), *r.option->byDefault);
            QVERIFY(quint64(b->minimum()) >= r.option->lowest && quint64(b->maximum()) <= r.option->highest);
        }
        QCOMPARE(box("tuneYears")->value(), int(kTuneYears));
        // The band's ends never cross.
        box("tuneGoodLow")->setValue(90);
        QCOMPARE(box("tuneGoodLow")->value(), box("tuneGoodHigh")->value());
        delete lab;
    }

    // The tuning of a table whose do-nothing player wins too often: its
    // proposals are the tuner's own for the same request, the answer chosen;
    // apply puts exactly its cells into the editor as one change and the
    // table check speaks of the result; 元に戻す, or Ctrl+Z in the editor,
    // leaves the table as it was, cell for cell; a table edited since is
    // not one a proposal goes into.
    void aProposalGoesIntoTheEditorAndComesBackOut()
    {
        year().setTable(roughTable());
        EditorWindow *editor = openForm<EditorWindow>();
        const EventTable before = editor->document();
        editor->findChild<QAction *>(QStringLiteral("balanceLab"))->trigger();
        QPointer<QWidget> lab = topWindow("BalanceLab");
        QVERIFY(lab);
        lab->findChild<QSpinBox *>(QStringLiteral("years"))->setValue(100);
        shortenTuning(lab);
        QSignalSpy tuned(lab, SIGNAL(tuneEnded(bool)));
        auto *tabs = lab->findChild<QTabWidget *>(QStringLiteral("tabs"));
        auto *proposals = lab->findChild<QTableWidget *>(QStringLiteral("proposals"));
        auto *edits = lab->findChild<QTableWidget *>(QStringLiteral("proposalEdits"));
        auto *apply = lab->findChild<QPushButton *>(QStringLiteral("apply"));
        auto *undo = lab->findChild<QPushButton *>(QStringLiteral("undo"));
        auto *applied = lab->findChild<QLabel *>(QStringLiteral("appliedStatus"));
        tabs->setCurrentWidget(lab->findChild<QWidget *>(QStringLiteral("tunePage")));
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("調整"));
        QVERIFY(!apply->isEnabled() && !undo->isEnabled());
        lab->findChild<QPushButton *>(QStringLiteral("tune"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!tuned.isEmpty(), 120000);
        QVERIFY(tuned.last().at(0).toBool());

        TuneRequest q;
        q.table = before;
        q.screenYears = kTuneScreenYears;
        q.searchYears = kTuneSearchYears;
        q.mostEvaluations = kTuneBudget;
        q.confirmYears = kTuneConfirmYears;
        q.seconds = 0;
        q.threads = 2;
        const TuneResult r = tuneTable(q);
        QVERIFY(!r.proposals.empty());
        QCOMPARE(proposals->rowCount(), int(1 + r.proposals.size()));
        QCOMPARE(proposals->item(0, 0)->text(), QStringLiteral("いまの表"));
        QVERIFY2(proposals->item(0, 2)->text().startsWith(percentText(r.before.idle) + QStringLiteral(" ±")), qPrintable(proposals->item(0, 2)->text()));
        const TuneProposal &answer = r.proposals.back();
        QCOMPARE(proposals->currentRow(), proposals->rowCount() - 1);
        QCOMPARE(proposals->item(proposals->currentRow(), 0)->text(), QStringLiteral("%1マスを変える").arg(answer.squares));
        QVERIFY(proposals->item(proposals->currentRow(), 2)->text().startsWith(percentText(answer.confirmed.idle) + QStringLiteral(" ±")));
        QCOMPARE(edits->rowCount(), int(answer.edits.size()));
        for (int k = 0; k < edits->rowCount(); ++k) {
            const PriceEdit &e = answer.edits[size_t(k)];
            QCOMPARE(edits->item(k, 0)->text(), QString::number(e.square));
            QCOMPARE(edits->item(k, 1)->text(), shownAssetName(assetNames()[size_t(e.asset)]));
            QCOMPARE(edits->item(k, 2)->text(), e.before);
            QCOMPARE(edits->item(k, 3)->text(), e.after);
        }

        // Applied: the proposal's cells, and no other, on the page of its first square.
        QVERIFY(apply->isEnabled());
        apply->click();
        QList<std::pair<int, int>> cells;
        for (const PriceEdit &e : answer.edits)
            cells.append({e.square, e.asset});
        QCOMPARE(differingCells(editor->document(), before), cells);
        QCOMPARE(editor->document(), withEdits(before, answer.edits));
        QCOMPARE(editor->page(), answer.edits.front().square);
        QCOMPARE(editor->findChild<QLineEdit *>(QStringLiteral("kaka(%1)").arg(answer.edits.front().asset))->text(), answer.edits.front().after);
        const QList<TableFinding> findings = checkTable(withEdits(before, answer.edits), assetNames());
        QVERIFY2(applied->text().startsWith(QStringLiteral("エディタの表に入れました（マス")), qPrintable(applied->text()));
        QVERIFY2(applied->text().endsWith(findings.isEmpty() ? QStringLiteral("表の点検：警告はありません。")
                                                             : QStringLiteral("表の点検：警告が%1件あります（「警告」のページ）。").arg(findings.size())),
                 qPrintable(applied->text()));
        QCOMPARE(tabs->tabText(tabs->count() - 1), QStringLiteral("警告（%1）").arg(findings.size()));
        QVERIFY(!apply->isEnabled());
        QVERIFY(undo->isEnabled());

        undo->click();
        QVERIFY(differingCells(editor->document(), before).isEmpty());
        QVERIFY(!undo->isEnabled());
        QVERIFY(apply->isEnabled());
        QCOMPARE(applied->text(), QStringLiteral("エディタの表を、適用する前に戻しました。\n表の点検：警告が%1件あります（「警告」のページ）。").arg(checkTable(before, assetNames()).size()));

        // Again, and Ctrl+Z from the editor this time.
        apply->click();
        QCOMPARE(editor->document(), withEdits(before, answer.edits));
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        QTest::keyClick(editor->findChild<QLineEdit *>(QStringLiteral("kaka(%1)").arg(answer.edits.front().asset)), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(differingCells(editor->document(), before).isEmpty());
        QVERIFY(!undo->isEnabled());
        QVERIFY(apply->isEnabled());

        // Edited by hand since the tuning: no proposal goes in until it is put back.
        auto *price = editor->findChild<QLineEdit *>(QStringLiteral("kaka(%1)").arg(answer.edits.front().asset));
        const QString was = price->text();
        price->setText(was == QLatin1String("7") ? QStringLiteral("8") : QStringLiteral("7"));
        QVERIFY(!apply->isEnabled());
        QVERIFY(applied->text().startsWith(QStringLiteral("エディタの表が調整したときから変わったので")));
        price->setText(was);
        QVERIFY(apply->isEnabled());
        QVERIFY(applied->text().isEmpty());
    }

    // Stop ends a tuning early and says so; closing the window ends one too.
    void aTuningCanBeStoppedOrClosed()
    {
        QPointer<BalanceLabWindow> lab = openLab(100, roughTable());
        QSignalSpy tuned(lab, &BalanceLabWindow::tuneEnded);
        auto *tune = lab->findChild<QPushButton *>(QStringLiteral("tune"));
        auto *stop = lab->findChild<QPushButton *>(QStringLiteral("stopTune"));
        tune->click();
        QVERIFY(lab->isTuning());
        QVERIFY(!tune->isEnabled() && stop->isEnabled());
        QVERIFY(!lab->findChild<QSpinBox *>(QStringLiteral("tuneBand"))->isEnabled());
        QTRY_VERIFY(lab->findChild<QLabel *>(QStringLiteral("tuneStatus"))->text().contains(QStringLiteral("候補を")));
        stop->click();
        QTRY_COMPARE_WITH_TIMEOUT(tuned.count(), 1, 60000);
        QCOMPARE(tuned.at(0).at(0).toBool(), false);
        QVERIFY(!lab->isTuning());
        QVERIFY(tune->isEnabled() && !stop->isEnabled());
        QCOMPARE(lab->findChild<QLabel *>(QStringLiteral("tuneStatus"))->text(), QStringLiteral("中止しました。"));
        QCOMPARE(lab->findChild<QTableWidget *>(QStringLiteral("proposals"))->rowCount(), 0);

        tune->click();
        QVERIFY(lab->isTuning());
        lab->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(lab.isNull());
    }

    void aRunFillsEveryChart()
    {
        QPointer<BalanceLabWindow> lab = openLab(700);
        QSignalSpy ended(lab, &BalanceLabWindow::runEnded);
        QCOMPARE(lab->objectName(), QStringLiteral("BalanceLab"));
        QCOMPARE(lab->windowTitle(), QStringLiteral("バランス検証"));
        // Where it stands beside the editor is the program's: test_own_windows.
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(0).toBool(), true);
        QCOMPARE(lab->findChild<QProgressBar *>(QStringLiteral("progress"))->value(), 1000);
        const QString status = lab->findChild<QLabel *>(QStringLiteral("status"))->text();
        QVERIFY(status.startsWith(QStringLiteral("700年を検証しました")));

        // The verdict, between the run's line and the figures: too few years
        // to judge the computer players, the seat named by its policy, and
        // the table's three warnings.
        auto *verdict = lab->findChild<QWidget *>(QStringLiteral("verdict"));
        auto *tabs = lab->findChild<QTabWidget *>(QStringLiteral("tabs"));
        QVERIFY(verdict->isVisible());
        QVERIFY(verdict->geometry().top() > lab->findChild<QLabel *>(QStringLiteral("status"))->geometry().bottom());
        QVERIFY(verdict->geometry().bottom() < tabs->geometry().top());
        // How much skill the table rewards: the first of the figures, under the verdict.
        auto *foresight = lab->findChild<QLabel *>(QStringLiteral("foresight"));
        QVERIFY(foresight->isVisible());
        QVERIFY(foresight->text().startsWith(QStringLiteral("先読みの上限")) && foresight->text().contains(QStringLiteral("あなたの総資産は平均してその")));
        QVERIFY(foresight->geometry().top() > lab->findChild<QLabel *>(QStringLiteral("verdictText(%1)").arg(kVerdictPoints - 1))->geometry().bottom());
        auto point = [&](int k) {
            return lab->findChild<QLabel *>(QStringLiteral("verdictMark(%1)").arg(k))->text() + u' '
                + lab->findChild<QLabel *>(QStringLiteral("verdictText(%1)").arg(k))->text();
        };
        QVERIFY2(point(0).startsWith(QStringLiteral("△ コンピュータの3人が互角かは、年数が少なくて分かりません（ＣＯＰ－1～3の優勝 ")), qPrintable(point(0)));
        QVERIFY2(point(1).startsWith(QStringLiteral("○ あなた（取引しない）は優勝できます（700年のうち")), qPrintable(point(1)));
        QCOMPARE(point(2), QStringLiteral("○ 上がるばかり、下がるばかりの資産はありません。"));
        QCOMPARE(point(3), QStringLiteral("○ どのマスにも月末に止まります。"));
        QVERIFY2(point(4).startsWith(QStringLiteral("× 表に警告が3件あります。イベント")), qPrintable(point(4)));

        // One bar a seat; the shares add up to all the games.
        auto *wins = qobject_cast<QStackedBarSeries *>(chartOf(lab, "winShares")->series().value(0));
        QVERIFY(wins);
        QCOMPARE(wins->count(), 4);
        double shares = 0;
        for (QBarSet *set : wins->barSets())
            shares += set->sum();
        QVERIFY(qAbs(shares - 100.0) < 1e-9);
        auto *figures = lab->findChild<QTableWidget *>(QStringLiteral("figures"));
        QCOMPARE(figures->verticalHeaderItem(0)->text(), QStringLiteral("あなた（取引しない）"));
        QCOMPARE(wins->barSets().at(0)->label(), QStringLiteral("あなた（取引しない）"));
        QCOMPARE(figures->item(0, 2)->text(), QStringLiteral("370,000円")); // the human's median, never trading

        auto *boxes = qobject_cast<QBoxPlotSeries *>(chartOf(lab, "totals")->series().value(0));
        QVERIFY(boxes);
        QCOMPARE(boxes->count(), 4);
        for (QBoxSet *box : boxes->boxSets())
            for (int k = QBoxSet::LowerExtreme; k < QBoxSet::UpperExtreme; ++k)
                QVERIFY(box->at(k) <= box->at(k + 1));

        for (int j = 0; j < kAssets; ++j) {
            const QList<QAbstractSeries *> series = chartOf(lab, QStringLiteral("prices(%1)").arg(j))->series();
            QCOMPARE(series.size(), 2);
            auto *band = qobject_cast<QAreaSeries *>(series[0]);
            auto *median = qobject_cast<QLineSeries *>(series[1]);
            QVERIFY(band && median);
            QCOMPARE(median->count(), kMonths);
            QCOMPARE(band->upperSeries()->count(), kMonths);
            QCOMPARE(band->lowerSeries()->count(), kMonths);
            for (int month = 0; month < kMonths; ++month) {
                QVERIFY(band->lowerSeries()->at(month).y() <= median->at(month).y());
                QVERIFY(median->at(month).y() <= band->upperSeries()->at(month).y());
            }
        }
        // The opening price of stock A is the table's.
        auto *stockA = qobject_cast<QLineSeries *>(chartOf(lab, "prices(1)")->series()[1]);
        QCOMPARE(stockA->at(0).y(), sampleTable()[0][1].toDouble());

        auto *ends = qobject_cast<QAbstractBarSeries *>(chartOf(lab, "monthEnds")->series().value(0));
        QVERIFY(ends);
        QCOMPARE(ends->barSets().value(0)->count(), 35);
        QVERIFY(qAbs(ends->barSets().value(0)->sum() - 100.0) < 1e-9);

        // Shares read as a per cent sign, once.
        for (const char *name : {"winShares", "monthEnds"}) {
            // The chart lays its axes out after a resize, in its own time.
            QStringList texts;
            QTRY_VERIFY2((texts = drawnTexts(lab, QLatin1String(name))).contains(QStringLiteral("0%")), qPrintable(texts.join(u'|')));
            QVERIFY2(!texts.join(u'|').contains(QStringLiteral("%%")), qPrintable(texts.join(u'|')));
        }
    }

    void aWarningLeadsToItsEvent()
    {
        QPointer<BalanceLabWindow> lab = openLab(100);
        QSignalSpy go(lab, &BalanceLabWindow::goToEvent);
        auto *tabs = lab->findChild<QTabWidget *>(QStringLiteral("tabs"));
        auto *list = lab->findChild<QListWidget *>(QStringLiteral("warnings"));
        tabs->setCurrentIndex(tabs->count() - 1);
        QCOMPARE(tabs->tabText(tabs->count() - 1), QStringLiteral("警告（3）"));
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), QStringLiteral("イベント5のＡ株の値「0」：このマスで値段が0になり、0より大きくありません。"));
        QVERIFY(list->item(2)->text().startsWith(QStringLiteral("イベント12のＣ株の値「abc」")));
        QTRY_VERIFY(list->isVisible());
        const QRect at = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at.center());
        QCOMPARE(go.count(), 1);
        QCOMPARE(go.at(0).at(0).toInt(), 12);

        // The table as edited since: its warnings, and a run of it.
        QSignalSpy ended(lab, &BalanceLabWindow::runEnded);
        lab->setTable(sampleTable());
        QTRY_VERIFY(!ended.isEmpty() && ended.last().at(0).toBool());
        QCOMPARE(tabs->tabText(tabs->count() - 1), QStringLiteral("警告（0）"));
        QVERIFY(!(list->item(0)->flags() & Qt::ItemIsEnabled));
    }

    // The squares' tab: the strip coloured by each square's weight (the
    // deepest the square that decides most, grey one that sets no price), a
    // double-click on it or on the table's row opens the square's page, the
    // table holds the doctor's own figures, the verdict names the deciding
    // squares, and a stop ends a run early.
    void theSquaresTabWeighsEverySquare()
    {
        const EventTable table = sampleTable();
        QPointer<BalanceLabWindow> lab = openLab(100, table);
        QSignalSpy go(lab, &BalanceLabWindow::goToEvent);
        QSignalSpy weighed(lab, &BalanceLabWindow::doctorEnded);
        auto *tabs = lab->findChild<QTabWidget *>(QStringLiteral("tabs"));
        const int page = tabs->indexOf(lab->findChild<QWidget *>(QStringLiteral("squareStrip"))->parentWidget());
        QCOMPARE(tabs->tabText(page), QStringLiteral("マスの重み"));
        tabs->setCurrentIndex(page);
        QVERIFY(!lab->findChild<QPushButton *>(QStringLiteral("compare"))->isEnabled());
        lab->findChild<QSpinBox *>(QStringLiteral("doctorYears"))->setValue(1000);
        lab->findChild<QPushButton *>(QStringLiteral("weigh"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!weighed.isEmpty(), 60000);
        QVERIFY(weighed.last().at(0).toBool());

        SimulationOptions o;
        o.games = 1000;
        const DoctorReport r = weighTable(table, o);
        auto *strip = lab->findChild<QTableWidget *>(QStringLiteral("squareStrip"));
        QCOMPARE(strip->columnCount(), kSquares);
        const int first = r.squares.front().index;
        for (int square = 1; square <= kSquares; ++square) {
            const QColor c = strip->item(0, square - 1)->background().color();
            if (square == first)
                QVERIFY(c.green() < 100);
            if (square == 4)
                QCOMPARE(c, QColor(0xD0, 0xD0, 0xD0));
        }
        auto *weights = lab->findChild<QTableWidget *>(QStringLiteral("squareWeights"));
        QCOMPARE(weights->rowCount(), kSquares + kAssets);
        // Each square by its number, its text and its prices.
        QCOMPARE(weights->item(0, 0)->text(), QStringLiteral("%1 %2").arg(first).arg(squareSummary(table, first, assetNames())));
        const SeatDifference &you = r.squares.front().change.seat[0];
        QVERIFY2(weights->item(0, 1)->text().endsWith(QStringLiteral(" ±%1").arg(QString::number(100 * you.halfWidth, 'f', 1))),
                 qPrintable(weights->item(0, 1)->text()));
        QCOMPARE(lab->findChild<QLabel *>(QStringLiteral("decidingSquares"))->text(), decidingSquaresText(r, assetNames()));
        QVERIFY(lab->findChild<QLabel *>(QStringLiteral("policies"))->text().startsWith(QStringLiteral("あなたの遊び方ごとの優勝：取引しない ")));

        QTRY_VERIFY(strip->isVisible());
        const QPoint seventeen = strip->visualItemRect(strip->item(0, 16)).center();
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, seventeen);
        QTest::mouseDClick(strip->viewport(), Qt::LeftButton, {}, seventeen);
        QTRY_COMPARE(go.count(), 1);
        QCOMPARE(go.at(0).at(0).toInt(), 17);
        const QPoint row = weights->visualItemRect(weights->item(0, 2)).center();
        QTest::mouseClick(weights->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(weights->viewport(), Qt::LeftButton, {}, row);
        QTRY_COMPARE(go.count(), 2);
        QCOMPARE(go.at(1).at(0).toInt(), first);

        lab->findChild<QSpinBox *>(QStringLiteral("doctorYears"))->setValue(1'000'000);
        lab->findChild<QPushButton *>(QStringLiteral("weigh"))->click();
        QVERIFY(lab->findChild<QPushButton *>(QStringLiteral("stopDoctor"))->isEnabled());
        lab->findChild<QPushButton *>(QStringLiteral("stopDoctor"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(weighed.count() == 2, 60000);
        QVERIFY(!weighed.last().at(0).toBool());
        QCOMPARE(lab->findChild<QLabel *>(QStringLiteral("doctorStatus"))->text(), QStringLiteral("中止しました。"));
    }

    // An edit measured against the table as it was, without saving: each
    // seat's share before and after, and the difference with its interval,
    // as the doctor compares the two tables on the same years.
    void anEditIsMeasuredAgainstTheTableAsItWas()
    {
        const EventTable asItWas = sampleTable();
        EventTable edited = asItWas;
        edited[3][1] = QStringLiteral("9000");
        auto *lab = new BalanceLabWindow(edited, assetNames(), nullptr, &asItWas);
        lab->show();
        QSignalSpy compared(lab, &BalanceLabWindow::doctorEnded);
        lab->findChild<QSpinBox *>(QStringLiteral("doctorYears"))->setValue(2000);
        auto *compare = lab->findChild<QPushButton *>(QStringLiteral("compare"));
        QVERIFY(compare->isEnabled());
        compare->click();
        QTRY_VERIFY_WITH_TIMEOUT(!compared.isEmpty(), 60000);
        SimulationOptions o;
        o.games = 2000;
        const TableComparison c = compareTables(asItWas, edited, o);
        auto *table = lab->findChild<QTableWidget *>(QStringLiteral("comparison"));
        QVERIFY(!table->isHidden());
        for (int i = 0; i < kPlayers; ++i) {
            QCOMPARE(table->item(i, 0)->text(), percentText(c.seat[size_t(i)].before));
            QCOMPARE(table->item(i, 1)->text(), percentText(c.seat[size_t(i)].after));
            QVERIFY(table->item(i, 2)->text().endsWith(QStringLiteral(" ±%1").arg(QString::number(100 * c.seat[size_t(i)].halfWidth, 'f', 1))));
        }
        // The table put back as it was: nothing to compare, and the figures
        // of the edit are gone.
        lab->setTable(asItWas);
        QVERIFY(!compare->isEnabled());
        QVERIFY(table->isHidden());
    }

    // Opened from the editor, the lab plays what the editor holds when a run
    // starts, not the copy it opened on: figures of an older table say so
    // until the author runs again, and 元の表と比べる follows the edits.
    void aRunPlaysTheEditorsTableAsItStandsThen()
    {
        year().setTable(sampleTable());
        EditorWindow *editor = openForm<EditorWindow>();
        // Square 14 raises Ａ株 to 8200.
        editor->showEventPage(14);
        auto *price = editor->findChild<QLineEdit *>(QStringLiteral("kaka(1)"));
        const QString kept = price->text();
        price->setText(QStringLiteral("20000"));
        editor->findChild<QAction *>(QStringLiteral("balanceLab"))->trigger();
        QPointer<QWidget> lab = topWindow("BalanceLab");
        QVERIFY(lab);
        // The lab is the chart library's: its signals are found by name.
        QSignalSpy ended(lab, SIGNAL(runEnded(bool)));
        lab->findChild<QSpinBox *>(QStringLiteral("years"))->setValue(300);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
        auto *older = lab->findChild<QLabel *>(QStringLiteral("olderTable"));
        auto *compare = lab->findChild<QPushButton *>(QStringLiteral("compare"));
        auto *foresight = lab->findChild<QLabel *>(QStringLiteral("foresight"));
        QVERIFY(older->isHidden());
        QVERIFY(compare->isEnabled());

        auto foresightOf = [](const EventTable &t) {
            SimulationOptions o;
            o.games = 300;
            o.seed = *kSeedOption.byDefault;
            return yenText(qint64(std::llround(runSimulation(t, o).foresight.mean())));
        };
        EventTable edited = sampleTable();
        edited[14][1] = QStringLiteral("20000");
        QVERIFY2(foresight->text().contains(foresightOf(edited)), qPrintable(foresight->text()));

        price->setText(QStringLiteral("3000"));
        edited[14][1] = QStringLiteral("3000");
        QVERIFY(!older->isHidden());
        QVERIFY(older->text().contains(QStringLiteral("変える前の表")));
        QVERIFY(!foresight->text().contains(foresightOf(edited)));
        QTest::mouseClick(lab->findChild<QPushButton *>(QStringLiteral("run")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 60000);
        QVERIFY2(foresight->text().contains(foresightOf(edited)), qPrintable(foresight->text()));
        QVERIFY(older->isHidden());

        // Put back as loaded: nothing to compare; the figures are of a table
        // that is not the one shown any more.
        price->setText(kept);
        QVERIFY(!compare->isEnabled());
        QVERIFY(!older->isHidden());
        price->setText(QStringLiteral("3000"));
        QVERIFY(compare->isEnabled());
        QVERIFY(older->isHidden());
    }

    // No game starts on such a table, so no year of it is played: the lab
    // says why above everything else, as the game select would.
    void aTableTheGameRefusesIsNotPlayed_data() { addRefusedTableRows(); }
    void aTableTheGameRefusesIsNotPlayed()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        EventTable refused = sampleTable();
        refused[0][column] = text;
        QPointer<BalanceLabWindow> lab = openLab(100, refused);
        QSignalSpy ended(lab, &BalanceLabWindow::runEnded);
        auto *status = lab->findChild<QLabel *>(QStringLiteral("status"));
        auto *run = lab->findChild<QPushButton *>(QStringLiteral("run"));
        auto *tabs = lab->findChild<QTabWidget *>(QStringLiteral("tabs"));
        auto *list = lab->findChild<QListWidget *>(QStringLiteral("warnings"));
        auto refusedShown = [&] {
            QCOMPARE(status->text(), QStringLiteral("この表ではゲームを始められないため、検証しません。\n") + reason);
            QVERIFY(!run->isEnabled());
            QCOMPARE(tabs->currentWidget(), list->parentWidget());
            QCOMPARE(list->item(0)->text(), reason);
            QVERIFY(chartOf(lab, "winShares")->series().isEmpty());
            QVERIFY(lab->findChild<QWidget *>(QStringLiteral("verdict"))->isHidden());
        };
        QTest::qWait(100);
        refusedShown();
        QTest::mouseClick(run, Qt::LeftButton);
        QMetaObject::invokeMethod(lab, "start");
        QTest::qWait(100);
        QVERIFY(!lab->isRunning());
        QCOMPARE(ended.count(), 0);

        // Mended, it plays; refused again, the charts of the mended table go.
        lab->setTable(sampleTable());
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(!chartOf(lab, "winShares")->series().isEmpty());
        lab->setTable(refused);
        QTest::qWait(100);
        QVERIFY(!lab->isRunning());
        QCOMPARE(ended.count(), 1);
        refusedShown();
    }

    // The run goes on while the event loop does; cancel stops it, and so
    // does closing the window in the middle of a run.
    // The coach in the human's seat, offered beside the simple policies.
    void theCoachPlaysTheHumansSeat()
    {
        QPointer<BalanceLabWindow> lab = openLab(14);
        QSignalSpy ended(lab, &BalanceLabWindow::runEnded);
        QTRY_COMPARE(ended.count(), 1);
        auto *policy = lab->findChild<QComboBox *>(QStringLiteral("policy"));
        QCOMPARE(policy->count(), kAssets + 2);
        QCOMPARE(policy->itemText(kAssets + 1), QStringLiteral("助言どおり"));
        QVERIFY(policy->itemData(kAssets + 1, Qt::ToolTipRole).toString().contains(QStringLiteral("候補ごとに300の未来")));
        policy->setCurrentIndex(kAssets + 1);
        QTest::mouseClick(lab->findChild<QPushButton *>(QStringLiteral("run")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 60000);
        QCOMPARE(ended.at(1).at(0).toBool(), true);
        QCOMPARE(lab->findChild<QTableWidget *>(QStringLiteral("figures"))->verticalHeaderItem(0)->text(), QStringLiteral("あなた（助言どおり）"));
    }

    void aLongRunCanBeCancelledOrClosed()
    {
        QPointer<BalanceLabWindow> lab = openLab(10'000'000);
        QSignalSpy ended(lab, &BalanceLabWindow::runEnded);
        auto *progress = lab->findChild<QProgressBar *>(QStringLiteral("progress"));
        auto *run = lab->findChild<QPushButton *>(QStringLiteral("run"));
        auto *cancel = lab->findChild<QPushButton *>(QStringLiteral("cancel"));
        QTRY_VERIFY(lab->isRunning());
        QTRY_VERIFY(progress->value() > 0);
        QVERIFY(!run->isEnabled());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(0).toBool(), false);
        QVERIFY(!lab->isRunning());
        QVERIFY(run->isEnabled());
        QVERIFY(lab->findChild<QLabel *>(QStringLiteral("status"))->text().startsWith(QStringLiteral("中止しました")));

        QTest::mouseClick(run, Qt::LeftButton);
        QTRY_VERIFY(lab->isRunning());
        lab->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(lab.isNull());
    }
};

ZELMORA_TEST_MAIN(TestBalanceLab)
#include "test_balance_lab.moc"
