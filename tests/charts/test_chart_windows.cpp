/*
 * Opens the history and hindsight windows on games played in the test itself and compares what
 * they draw and write with figures worked out again by the core functions. Each test plays a Year
 * from the sample table, opens a window on its state, then finds charts, labels and tables by
 * object name. Charts are read through seriesOf, hover tips through tipOn, and rich text is turned
 * into plain text before it is searched. Reviews run in the background, so those tests wait for
 * the reviewShown signal before they read the figures. Windows left open are closed between tests
 * by cleanup.
 */
#include "ChartLibrary.h"
#include "AdviceWords.h"
#include "ChartStyle.h"
#include "ChartWindows.h"
#include "App.h"
#include "EventFile.h"
#include "Hindsight.h"
#include "PlayedGame.h"
#include "Settlement.h"
#include "SimulationCommand.h"
#include "Files.h"
#include "TestSupport.h"
#include "Trading.h"
#include "YearFile.h"
#include "Tables.h"
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCategoryAxis>
#include <QClipboard>
#include <QCommandLineParser>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QLabel>
#include <QPushButton>
#include <QLineSeries>
#include <QPointer>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTableWidget>
#include "ShareText.h"
#include "Settlement.h"
#include <QGuiApplication>
#include <QTest>
#include <QToolTip>
#include <cmath>

namespace {
// The path is joined from string literals when compiled, so FIXTURES must itself be a literal.
// Each call reads the file again, and the tests share no table.
EventTable sampleTable()
{
    return readTable(QStringLiteral(FIXTURES "/../../data/sample.txt"));
}

// Finds the chart view by object name and returns its series in the chart's own order, so an index
// here is the asset's or the player's number.
QList<QLineSeries *> seriesOf(QWidget *window, const char *view)
{
    QList<QLineSeries *> list;
    auto *v = window->findChild<QChartView *>(QLatin1String(view));
    // An unknown view gives an empty list, so a caller that checks the size first fails there and
    // reads no missing chart.
    if (!v)
        return list;
    // A series that is no line becomes a null entry and is not dropped. The positions stay those
    // of the chart, and the size still counts every series.
    for (QAbstractSeries *s : v->chart()->series())
        list << qobject_cast<QLineSeries *>(s);
    return list;
}

// Every series of a chart holds one point a month played, at months 0, 1, ...,
// with the record's worth.
void checkWorthSeries(const QList<QLineSeries *> &series, const GameRecord &r)
{
    // A failed check returns from this helper only, and the calling test runs on. The size is
    // checked first because the loop indexes the list by player.
    QCOMPARE(series.size(), kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
        QVERIFY(series[i]);
        QCOMPARE(series[i]->name(), r.playerName[i]);
        // The number of points is compared before the points are read, since at(k) must not go
        // past the end.
        QCOMPARE(series[i]->count(), r.monthsRecorded);
        for (int k = 0; k < r.monthsRecorded; ++k)
            QCOMPARE(series[i]->at(k), QPointF(k, double(r.month[k].atPrices.worth[i])));
    }
}

// A tip opened by hovering a line, as the chart reports a hover.
QString tipOn(QLineSeries *series, int month)
{
    // The signal is emitted by hand, so no mouse has to be moved onto a thin line. The tip is read
    // straight after it, which works only if the window's handler runs during the emit.
    emit series->hovered(series->at(month), true);
    // With no tip on show the result is an empty string, and the caller's search for a figure then
    // fails.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
} // namespace

// Each private slot is a test that QTest calls by name; a slot ending in _data supplies the rows
// for the slot it is named after. The tests share no members, and what they could leave to one
// another is application-wide: open windows, the tip and the clipboard.
class TestChartWindows : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this after each test and after each row of a data-driven one, also when a check
    // failed and the test returned early with its windows open.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        // A window that deletes itself on closing only posts that deletion. Sending the posted
        // events here carries it out before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The tip belongs to the whole application, so one left showing could be read by tipOn in
        // a later test.
        QToolTip::hideText();
    }

    // The history shows the months played, follows the game on refresh and
    // starts over with a new game.
    void historyShowsEachMonthPlayedAndFollowsTheGame()
    {
        Year y;
        // Six months are played after the opening, so the record holds months 0 to 6, which are
        // the 7 points expected below.
        playGame(y, 11, sampleTable(), 6, sampleHumanTrades(), 30);
        // This is a reference into the year, not a copy: after playOn and newGame the same name
        // gives the new figures to compare with.
        const GameState &m = y.state();
        // The QPointer turns null when the window is destroyed, which the end of the test relies
        // on.
        QPointer<QWidget> w = openHistoryWindow(m);
        QVERIFY2(w, qPrintable(chartLibraryError()));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->objectName(), QStringLiteral("History"));
        QCOMPARE(w->windowTitle(), QStringLiteral("グラフ"));
        // Without the attribute, closing this window has no part in Qt's decision to quit when the
        // last window closes.
        QVERIFY(!w->testAttribute(Qt::WA_QuitOnClose));

        const QList<QLineSeries *> prices = seriesOf(w, "prices");
        QCOMPARE(prices.size(), kAssets);
        for (int j = 0; j < kAssets; ++j) {
            QCOMPARE(prices[j]->name(), m.assetName[j]);
            QCOMPARE(prices[j]->count(), 7);
            QCOMPARE(prices[j]->at(0), QPointF(0, 100));
            // A price is drawn as an index on its own month 0. A share that goes from 500 to 600
            // yen stands at 100.0 * 600 / 500 = 120, so dear and cheap assets fit on one scale.
            const double index = 100.0 * m.price[j][6] / m.price[j][0];
            QCOMPARE(prices[j]->at(6), QPointF(6, index));
        }
        checkWorthSeries(seriesOf(w, "worth"), m.record);

        // Hovering shows the month's yen figure and its event.
        QString tip = tipOn(prices[1], 5);
        // The point under the mouse holds only the index, so the tip has to take the yen price
        // from the game's data for that month.
        QVERIFY2(tip.contains(groupedDecimal(m.price[1][5]) + QStringLiteral("円")), qPrintable(tip));
        QVERIFY2(tip.contains(descriptionText(m.record.month[5])), qPrintable(tip));
        tip = tipOn(seriesOf(w, "worth")[2], 6);
        QVERIFY2(tip.contains(yenText(m.record.month[6].atPrices.worth[2])), qPrintable(tip));
        // Only the first line of the month's description is looked for in a worth tip, while the
        // price tip above must hold the whole of it.
        QVERIFY2(tip.contains(descriptionText(m.record.month[6]).section(u'\n', 0, 0)), qPrintable(tip));

        // Nothing changes until the flow refreshes the window.
        playOn(y, 12, sampleHumanTrades());
        // The record has 13 months by now, but the window still draws the 7 it was given.
        QCOMPARE(seriesOf(w, "worth")[0]->count(), 7);
        refreshHistoryWindow(w);
        // The series are looked up again and the earlier list is not reused, because a refresh is
        // free to replace the series objects.
        for (QLineSeries *s : seriesOf(w, "prices"))
            QCOMPARE(s->count(), 13);
        checkWorthSeries(seriesOf(w, "worth"), m.record);

        y.startUp();
        y.setTable(sampleTable());
        y.newGame(QStringLiteral("はなこ"), 30);
        refreshHistoryWindow(w);
        // The new game has a shorter record than the old one, so the refresh must also take points
        // away; checkWorthSeries compares the exact count.
        checkWorthSeries(seriesOf(w, "worth"), m.record);
        QCOMPARE(seriesOf(w, "worth")[0]->name(), QStringLiteral("はなこ"));

        // Closing posts the deletion and the next call carries it out. A null QPointer then shows
        // that the window destroys itself and leaves nothing for its opener to free.
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
    }

    // Where the year ranked is told only when the program hands it over.
    void hindsightTellsTheRankingPlaceWhenHandedOne_data()
    {
        // The first column decides whether a place is passed at all. Place 0 with a true first
        // column is a different case: a ranking was consulted and the year did not enter it.
        QTest::addColumn<bool>("handed");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("told");
        QTest::newRow("none handed") << false << 0 << QString();
        QTest::newRow("entered") << true << 3 << QStringLiteral("ランキング\n3位に入りました");
        QTest::newRow("not entered") << true << 0 << QStringLiteral("ランキング\nこの一年はランキングに入りませんでした");
    }
    void hindsightTellsTheRankingPlaceWhenHandedOne()
    {
        QFETCH(bool, handed);
        QFETCH(int, place);
        QFETCH(QString, told);
        Year y;
        playGame(y, 2024, sampleTable(), 12, sampleHumanTrades(), 30);
        // The window gets this by address, so it is a local that stays alive until the test ends.
        const RankingPlace ranked{place, QString()};
        // No review request is passed, so the test does not depend on background work. A null
        // pointer in the last argument stands for no place handed.
        QWidget *w = openHindsightWindow(y.state(), codeText(y.code()), std::nullopt, false, handed ? &ranked : nullptr);
        QVERIFY2(w, qPrintable(chartLibraryError()));
        // The label holds rich text. Turned into plain text, its line breaks become newlines,
        // which the expected strings are written with.
        const QString summary = QTextDocumentFragment::fromHtml(w->findChild<QLabel *>(QStringLiteral("summary"))->text()).toPlainText();
        // The heading is matched together with its line break, so the same word inside a sentence
        // would not count as the ranking section.
        QCOMPARE(summary.contains(QStringLiteral("ランキング\n")), handed);
        if (handed)
            QVERIFY2(summary.contains(told), qPrintable(summary));
        // No entry challenged: nothing said of one.
        QVERIFY(!summary.contains(QStringLiteral("挑戦した記録")));
    }

    // The year is scored on the field the settlement kept with its entries,
    // whatever playing it again would give; only without one is it played.
    void hindsightScoresTheYearOnTheFieldItIsHanded_data()
    {
        // A kept field is made of equal totals: kept is how many, and offset is how far each lies
        // from the human's total. The rows cover a win over all, a loss to all and ties.
        QTest::addColumn<int>("kept");    // players in the field handed; 0: none
        QTest::addColumn<qint64>("offset"); // each kept total less the year's
        QTest::newRow("none kept: played") << 0 << qint64(0);
        QTest::newRow("kept, every total below") << 11 << qint64(-1);
        QTest::newRow("kept, every total above") << 11 << qint64(1);
        QTest::newRow("kept, of three ties") << 3 << qint64(0);
    }
    void hindsightScoresTheYearOnTheFieldItIsHanded()
    {
        QFETCH(int, kept);
        QFETCH(qint64, offset);
        const EventTable table = sampleTable();
        Year y;
        playGame(y, 2024, table, 12, sampleHumanTrades(), 30);
        // Player 0 is the human, and the made-up field is built around this total.
        const qint64 total = yearTotals(y.state()).total[0];
        RankingPlace place{2, QString()};
        // With 11 and -1 this gives eleven totals, each one yen under the human's. With 0 the
        // field stays empty, which is how a place without a kept field looks.
        place.field.assign(size_t(kept), total + offset);
        const ReviewRequest request{table, y.code(), y.state().playerName[0], y.tradesMade()};
        QPointer<QWidget> w = openHindsightWindow(y.state(), codeText(y.code()), request, false, &place);
        QVERIFY2(w, qPrintable(chartLibraryError()));
        // The expected score comes from the same choice the window has to make: the kept totals if
        // there are any, else the field played again from the table and the code.
        const FieldScore score = scoreOnField(total, kept > 0 ? place.field : playField(table, y.code()).totals());
        const QString told = QTextDocumentFragment::fromHtml(w->findChild<QLabel *>(QStringLiteral("summary"))->text()).toPlainText();
        // The number of opponents named must be that of the field used: 3 for the row of three
        // ties, though a field played here has 11.
        QVERIFY2(told.contains(QStringLiteral("顔ぶれ\n同じ一年の検証の%1人のうち%2人に勝ち").arg(kept > 0 ? kept : 11).arg(beatenText(score))),
                 qPrintable(told));
        // The window records in this property whether it played the field itself, so a needless
        // replay is caught even where both ways would give the same text.
        QCOMPARE(w->property("fieldPlayedHere").toBool(), kept == 0);
        w->close();
        // The wait runs the event loop until the window is gone, so the review started by the
        // request does not run on into the next row.
        QTRY_VERIFY(!w);
    }

    // The hindsight window's chart holds the whole year and its texts give the
    // core's figures for this game.
    void hindsightShowsTheYearAndItsFigures()
    {
        Year y;
        playGame(y, 2024, sampleTable(), 12, sampleHumanTrades(), 30);
        // A copy is needed here: newGame below overwrites the year's state, and the window must go
        // on showing the game it was opened with.
        const GameRecord record = y.state().record;
        QWidget *w = openHindsightWindow(y.state(), codeText(y.code()));
        QVERIFY2(w, qPrintable(chartLibraryError()));
        // It keeps its own copy: the next game may start while it is open.
        y.newGame(QStringLiteral("次の人"), 30);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->objectName(), QStringLiteral("Hindsight"));
        QCOMPARE(w->windowTitle(), QStringLiteral("振り返り"));
        QVERIFY(!w->testAttribute(Qt::WA_QuitOnClose));
        checkWorthSeries(seriesOf(w, "worth"), record);

        const QString summary = w->findChild<QLabel *>(QStringLiteral("summary"))->text();
        const Margin margin = winningMargin(record);
        const HeldAsset held = bestHeldFromOpening(record);
        const BestAndWorst bw = bestAndWorstMonth(record, 0);
        // The summary is searched as the HTML it is written in, so the asset's name is escaped as
        // it stands there. An & in a name would otherwise not be found.
        for (const QString &figure : {record.playerName[margin.winner], yenText(margin.margin), yenText(record.startCash),
                                      yenText(record.month[12].atPrices.worth[0]), record.assetName[held.asset].toHtmlEscaped(),
                                      yenText(held.worth), monthText(bw.best.month) + QStringLiteral("　"),
                                      signedYenText(bw.best.change), signedYenText(bw.worst.change)})
            QVERIFY2(summary.contains(figure), qPrintable(figure + QStringLiteral(" not in ") + summary));

        // The year's code, to be copied and passed on.
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("code"))->text(), codeText(y.code()));
        // The clipboard is emptied first, so that text left by an earlier copy cannot pass for the
        // result of this click.
        QGuiApplication::clipboard()->clear();
        auto *copied = w->findChild<QLabel *>(QStringLiteral("copied"));
        QVERIFY(copied && copied->text().isEmpty());
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("copyCode")), Qt::LeftButton);
        QCOMPARE(copied->text(), QStringLiteral("コピーしました。"));
        QCOMPARE(QGuiApplication::clipboard()->text(), codeText(y.code()));

        // The best play beside the human's worth, month by month, on a scale of logarithms.
        const Foresight f = foresightOf(record);
        // The cost is measured against the foresight computed just before, so both describe the
        // same best play.
        const ChoiceCost cost = choiceCost(record, 0, f);
        const QList<QLineSeries *> foresight = seriesOf(w, "foresight");
        QCOMPARE(foresight.size(), 2);
        QCOMPARE(foresight[0]->objectName(), QStringLiteral("foresight"));
        QCOMPARE(foresight[1]->name(), record.playerName[0]);
        for (int k = 0; k < kMonths; ++k) {
            // The lines are drawn as powers of ten: a worth of 1,000,000 stands at 6 and
            // 10,000,000 at 7. Equal growth then has equal height at any worth, and each worth has
            // to be above zero.
            QCOMPARE(foresight[0]->at(k), QPointF(k, std::log10(f.line[k])));
            QCOMPARE(foresight[1]->at(k), QPointF(k, std::log10(double(record.month[k].atPrices.worth[0]))));
        }
        const qint64 human = record.month[12].atPrices.worth[0];
        // Knowing the prices beforehand cannot end below what the human reached, so the share
        // checked next is at most 100%. With 600,000 of 1,200,000 yen it reads 50.0%.
        QVERIFY(f.total >= human);
        for (const QString &figure : {yenText(f.total), QString::number(100.0 * double(human) / double(f.total), 'f', 1) + u'%'})
            QVERIFY2(summary.contains(figure), qPrintable(figure + QStringLiteral(" not in ") + summary));
        // Each month's best asset and what it and the human's holdings did;
        // the months the human's choice cost most stand out, dearest first.
        auto *months = w->findChild<QTableWidget *>(QStringLiteral("foresightMonths"));
        // A column is the step from one month to the next, so there is one fewer than there are
        // months.
        QCOMPARE(months->columnCount(), kMonths - 1);
        QList<int> marked;
        for (int m = 0; m + 1 < kMonths; ++m) {
            // A negative best asset means that cash was best for that step, and the cell then
            // shows the currency in place of a share's name.
            QCOMPARE(months->item(0, m)->text(), f.bestAsset[m] < 0 ? QStringLiteral("円") : record.assetName[f.bestAsset[m]]);
            QCOMPARE(months->item(1, m)->text(), QStringLiteral("×") + QString::number(f.ratio[m], 'f', 2));
            QCOMPARE(months->item(2, m)->text(), QStringLiteral("×") + QString::number(cost.ratio[m], 'f', 2));
            // The marked cells are gathered from left to right, so this list comes out in month
            // order.
            if (months->item(0, m)->background().style() != Qt::NoBrush)
                marked << m;
        }
        QList<int> dearest;
        // At most three steps are taken, in order of cost, and only those where the human really
        // fell short. With a best ratio of 1.2, a human ratio of 1.1 counts; one that differs only
        // by rounding is kept out by the factor 1 - 1e-9.
        for (int m : cost.dearestFirst)
            if (dearest.size() < 3 && cost.ratio[m] < f.ratio[m] * (1 - 1e-9))
                dearest << m;
        // With no costly step the loops below would compare nothing and the test would pass
        // without testing the marks.
        QVERIFY(!dearest.isEmpty());
        // The summary names them dearest first; the table marks them.
        qsizetype at = -1;
        for (int m : dearest) {
            // Each step must be found later in the text than the one before. Starting from -1, a
            // first step that is missing gives -1 as well, which is not greater, so absence fails
            // too.
            const qsizetype next = summary.indexOf(QStringLiteral("%1→%2月").arg(m).arg(m + 1));
            QVERIFY2(next > at, qPrintable(summary));
            at = next;
        }
        // The order by cost has been checked by now; sorting by month makes the list comparable
        // with the marks.
        std::sort(dearest.begin(), dearest.end());
        QCOMPARE(marked, dearest);

        auto *trades = w->findChild<QTableWidget *>(QStringLiteral("trades"));
        // A computer player a column: its temperament, then each asset's purchases and sales.
        QCOMPARE(trades->columnCount(), kPlayers - 1);
        QCOMPARE(trades->rowCount(), 1 + kAssets);
        // Player 0 has no column, so player i stands in column i - 1. In the same way asset j
        // stands in row 1 + j, below the temperament.
        for (int i = 1; i < kPlayers; ++i) {
            QCOMPARE(trades->horizontalHeaderItem(i - 1)->text(), record.playerName[i]);
            QCOMPARE(trades->item(0, i - 1)->text(), temperamentLabel(record.temperament[i]));
            const TradeTotals t = tradeTotals(record, i);
            for (int j = 0; j < kAssets; ++j) {
                QCOMPARE(trades->verticalHeaderItem(1 + j)->text(), record.assetName[j]);
                const QString cell = trades->item(1 + j, i - 1)->text();
                // One trade in either direction is enough for both figures: 148 bought and none
                // sold gives 買 148 over 売 0. The dash stands only where both are zero.
                QCOMPARE(cell, t.bought[j] || t.sold[j] ? QStringLiteral("買 %1\n売 %2").arg(groupedDecimal(t.bought[j]), groupedDecimal(t.sold[j]))
                                                      : QStringLiteral("－"));
            }
        }
    }

    // 「あなたの一年」: the review worked out in the background, the same as
    // the core's on any number of threads; closing the window stops it.
    void theReviewPageShowsTheCoresReview()
    {
        Year y;
        playGame(y, 2024, sampleTable(), 12, sampleHumanTrades(), 30);
        // The number of threads is left at its default for the window and set to 1 further down
        // for the test's own review, so that the two can be compared.
        ReviewRequest request;
        request.table = sampleTable();
        request.code = y.code();
        request.name = y.state().playerName[0];
        request.trades = y.tradesMade();

        // Without a review, no page.
        QPointer<QWidget> plain = openHindsightWindow(y.state(), QString());
        QVERIFY2(plain, qPrintable(chartLibraryError()));
        QCOMPARE(plain->findChild<QTabWidget *>(QStringLiteral("pages"))->count(), 2);
        plain->close();

        // Closed at once, the review stops with the window.
        QPointer<QWidget> early = openHindsightWindow(y.state(), QString(), request);
        // The window is closed before the event loop has had time to bring a review through, so
        // the deletion has to cope with work still under way.
        early->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(early.isNull());

        // The review through is handed on as it is shown (its mistakes become drills).
        std::optional<ReviewOfYear> handed;
        // The last argument receives the finished review. It writes into handed by reference, so
        // handed is declared before the window is opened.
        QPointer<QWidget> w = openHindsightWindow(y.state(), codeText(y.code()), request, false, nullptr, nullptr,
                                                  [&](const ReviewOfYear &r) { handed = r; });
        // The window is known here only as a QWidget, so its signal has to be named by string. The
        // spy is set before the test starts to wait, so that the signal is not missed.
        QSignalSpy shown(w.data(), SIGNAL(reviewShown()));
        auto *pages = w->findChild<QTabWidget *>(QStringLiteral("pages"));
        QCOMPARE(pages->count(), 3);
        QCOMPARE(pages->tabText(2), QStringLiteral("あなたの一年"));
        // The rest of the window is there meanwhile.
        QVERIFY(!w->findChild<QLabel *>(QStringLiteral("summary"))->text().isEmpty());
        auto *share = w->findChild<QPushButton *>(QStringLiteral("share"));
        // The share text needs the months' marks, so its button has to stay disabled until the
        // review is through.
        QVERIFY(share && !share->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 60000);
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("reviewProgress"))->isHidden());

        request.threads = 1;
        const ReviewOfYear review = reviewYear(request);
        // The review counts futures won, and n is how many were tried, so every chance below is a
        // count divided by n.
        const qint64 n = review.futures;
        auto *chance = w->findChild<QChartView *>(QStringLiteral("chance"));
        auto *line = qobject_cast<QLineSeries *>(chance->chart()->series().value(0));
        QVERIFY(line);
        // Each month has two points, 2m before the decision and 2m + 1 after it, and one more
        // point ends the line with the result. Month 3 therefore has points 6 and 7.
        QCOMPARE(line->count(), 2 * kWalks + 1);
        QVERIFY(handed && handed->complete);
        QCOMPARE(handed->months.size(), review.months.size());
        // The window's review and the test's own must agree month by month, whatever number of
        // threads each one used.
        for (const MonthReview &m : review.months) {
            QCOMPARE(handed->months[size_t(m.month)].lost(), m.lost());
            QCOMPARE(handed->months[size_t(m.month)].mark, m.mark);
        }
        QCOMPARE(line->at(0).y(), 100.0 * double(review.first()) / double(n));
        // After the last month nothing is left to chance, so the line ends at 100 or at 0.
        QCOMPARE(line->at(2 * kWalks).y(), review.won ? 100.0 : 0.0);
        for (const MonthReview &m : review.months)
            QCOMPARE(line->at(2 * m.month + 1).y(), 100.0 * double(m.afterDecision) / double(n));
        int turns = 0;
        for (QAbstractSeries *s : chance->chart()->series())
            turns += s->objectName().startsWith(QLatin1String("turningPoint("));
        QCOMPARE(turns, int(review.turningPoints.size()));

        auto *months = w->findChild<QTableWidget *>(QStringLiteral("reviewMonths"));
        QCOMPARE(months->columnCount(), kWalks);
        for (const MonthReview &m : review.months) {
            const QString cost = pointsText(pointsOf(m.lost(), n));
            const QString mark = QLatin1String(reviewMarkText(m.mark));
            QCOMPARE(months->item(0, m.month)->text(), cost + mark);
            QCOMPARE(months->item(0, m.month)->background().style() != Qt::NoBrush, m.mark != ReviewMark::None);
            // The money beside the points: the best's mean worth less the trades', in thousands of yen.
            QCOMPARE(months->item(1, m.month)->text().remove(u','), QString::number(std::llround(m.moneyLost() / 1000) + 0));
            // Money may be shown as lost only where the best choice also wins more futures than
            // the trades made, so the two rows cannot contradict each other.
            QVERIFY(m.moneyLost() == 0 || m.bestWins > m.afterDecision);
            // The end of the cell is compared without its sign, and the next check rules out a
            // small negative figure that is rounded to -0.0.
            QVERIFY(months->item(2, m.month)->text().endsWith(pointsText(std::abs(pointsOf(m.luck(), n)))));
            QVERIFY(!months->item(2, m.month)->text().startsWith(QLatin1String("-0.0")));
            // The tip names the best choice for that month, worded for the position the human held
            // then.
            QVERIFY2(months->item(0, m.month)->toolTip().contains(candidateLabel(m.best, m.position)), qPrintable(months->item(0, m.month)->toolTip()));
        }
        const QString summary = QTextDocumentFragment::fromHtml(w->findChild<QLabel *>(QStringLiteral("reviewSummary"))->text()).toPlainText();
        QVERIFY2(summary.contains(QStringLiteral("正確さ")) && summary.contains(QString::number(review.accuracy, 'f', 1)), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("値段を前もって知っていた人の上限")), qPrintable(summary));
        for (const TurningPoint &t : review.turningPoints)
            QVERIFY2(summary.contains(turningPointLabel(t)), qPrintable(summary));

        // The score on the year's field beside the ranking; the share text,
        // once the review has the months' marks, is that year's.
        ShareFacts facts;
        facts.code = request.code;
        facts.score = scoreOnField(yearTotals(y.state()).total[0], playField(request.table, request.code).totals());
        for (const MonthReview &m : review.months)
            facts.marks[size_t(m.month)] = m.mark;
        const QString told = QTextDocumentFragment::fromHtml(w->findChild<QLabel *>(QStringLiteral("summary"))->text()).toPlainText();
        QVERIFY2(told.contains(QStringLiteral("顔ぶれ\n同じ一年の検証の11人のうち%1人に勝ち").arg(beatenText(facts.score))), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("真ん中より %1").arg(signedYenText(facts.score.againstMedian))), qPrintable(told));
        QVERIFY(share->isEnabled());
        share->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), shareText(facts));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("copied"))->text(), QStringLiteral("共有の文をコピーしました。"));
        w->close();
    }

    // 「ファイルに保存…」 keeps the year's code, name and trades in a small
    // file, offered under a name of the code; the command line's review of
    // that file is the page's: won, and every month the same.
    void aYearSavedFromTheWindowReviewsAsThePage()
    {
        const EventTable table = sampleTable();
        Year y;
        // The pinned seed makes each run play the same year, and the checks below count on the
        // human winning it.
        y.pinSeed(1);
        y.startUp();
        y.setTable(table);
        y.newGame(QStringLiteral("ゼルモア"), 37);
        y.playToEnd(HumanPolicy{HumanPolicy::PlayOn, 0});
        QCOMPARE(yearTotals(y.state()).winner, 0);
        // A year without trades would be saved and read back without testing the list of trades.
        QVERIFY(!y.tradesMade().empty());
        const ReviewRequest request{table, y.code(), y.state().playerName[0], y.tradesMade()};
        QPointer<QWidget> w = openHindsightWindow(y.state(), codeText(y.code()), request);
        QVERIFY2(w, qPrintable(chartLibraryError()));
        QSignalSpy shown(w.data(), SIGNAL(reviewShown()));
        // The page's figures are compared at the end, so the review has to be complete before the
        // test goes on.
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 60000);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mine.json"));
        QString offered;
        // The handler is set up before the click, because the file dialog is modal and the test
        // has to answer it while it is open. The offered name is read before chooseFile replaces
        // it.
        whenModal([&](QWidget *d) {
            if (auto *f = qobject_cast<QFileDialog *>(d))
                offered = f->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            chooseFile(d, path);
        });
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("saveYear")), Qt::LeftButton);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(offered, QStringLiteral("zelmora-%1.json").arg(codeText(y.code())));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("copied"))->text(), QStringLiteral("保存しました。"));
        QVERIFY(QFileInfo(path).size() < 1024);
        YearFile back;
        // The file is read back by the program's own reader, and code, name and trades must all
        // survive the round trip.
        QVERIFY_FILE(readYearFile(path, back));
        QCOMPARE(back.code, y.code());
        QCOMPARE(back.name, QStringLiteral("ゼルモア"));
        QCOMPARE(back.trades, y.tradesMade());
        QVERIFY(back.whole);

        QCommandLineParser parser;
        const SimulationCommandLine lab;
        parser.addOptions(lab.options());
        // The first entry stands for the program's name, which QCommandLineParser expects and
        // skips.
        QVERIFY(parser.parse({QStringLiteral("zelmora"), QStringLiteral("--simulate"), QStringLiteral(FIXTURES "/../../data/sample.txt"),
                              QStringLiteral("--review"), path, QStringLiteral("--json")}));
        QString why;
        const std::optional<SimulationCommand> command = lab.read(parser, why);
        QVERIFY2(command, qPrintable(why));
        QTemporaryFile file;
        QVERIFY(file.open());
        // The command writes to a file handle and not into a string, so a temporary file takes its
        // output.
        CheckedOutput out(file.handle());
        QString errors;
        QTextStream err(&errors);
        QCOMPARE(runSimulationCommand(*command, out, err, false), 0);
        // The file is read from its beginning, since writing has left the position at the end.
        file.seek(0);
        const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
        QVERIFY(o[QStringLiteral("won")].toBool());
        QCOMPARE(o[QStringLiteral("name")].toString(), QStringLiteral("ゼルモア"));
        // The trades came from a saved year and not from a policy, so the result must name none.
        QVERIFY(o[QStringLiteral("policy")].isNull());
        const QString summary = QTextDocumentFragment::fromHtml(w->findChild<QLabel *>(QStringLiteral("reviewSummary"))->text()).toPlainText();
        QVERIFY2(summary.contains(QStringLiteral("優勝した")), qPrintable(summary));
        auto *months = w->findChild<QTableWidget *>(QStringLiteral("reviewMonths"));
        auto *line = qobject_cast<QLineSeries *>(w->findChild<QChartView *>(QStringLiteral("chance"))->chart()->series().value(0));
        const QJsonArray reviewed = o[QStringLiteral("months")].toArray();
        QCOMPARE(reviewed.size(), kWalks);
        for (int m = 0; m < kWalks; ++m) {
            const QJsonObject month = reviewed[m].toObject();
            QCOMPARE(months->item(0, m)->text(), pointsText(month[QStringLiteral("cost")].toDouble()) + month[QStringLiteral("mark")].toString());
            // The command line gives chances as fractions and the chart draws percent: 0.25 there
            // is 25 here. The points are again 2m before and 2m + 1 after the decision.
            QCOMPARE(line->at(2 * m).y(), 100.0 * month[QStringLiteral("before")].toDouble());
            QCOMPARE(line->at(2 * m + 1).y(), 100.0 * month[QStringLiteral("afterDecision")].toDouble());
            QVERIFY(months->item(0, m)->toolTip().contains(month[QStringLiteral("tradesLabel")].toString()));
        }
        w->close();
    }

    // Every amount in the chart windows is written one way, "496,000円", a
    // change with its sign, "+90,800円", never "¥496,000" beside it; and the
    // words run on as Japanese runs: 「Ｂ株を148株」.
    void chartWindowsWriteMoneyOneWay()
    {
        Year y;
        playGame(y, 2024, sampleTable(), 12, sampleHumanTrades(), 30);
        QWidget *hindsight = openHindsightWindow(y.state(), QString());
        QWidget *history = openHistoryWindow(y.state());
        QVERIFY2(hindsight && history, qPrintable(chartLibraryError()));
        // The pattern is anchored at both ends and wants groups of three: 496,000円 matches,
        // 496000円 does not.
        const QRegularExpression amount(QStringLiteral("^-?\\d{1,3}(,\\d{3})*円$"));
        // A change has to follow より or から and a space, and must carry a sign, so a bare amount
        // there does not match.
        const QRegularExpression change(QStringLiteral("(より|から) (\\+|-|±)\\d{1,3}(,\\d{3})*円"));

        QStringList texts;
        for (QChartView *view : hindsight->findChildren<QChartView *>() + history->findChildren<QChartView *>())
            for (QAbstractAxis *axis : view->chart()->axes(Qt::Vertical))
                if (auto *yen = qobject_cast<QCategoryAxis *>(axis); yen && view->objectName() != QLatin1String("prices"))
                    for (const QString &label : yen->categoriesLabels()) {
                        QVERIFY2(amount.match(label).hasMatch(), qPrintable(view->objectName() + u' ' + label));
                        texts << label;
                    }
        // Without any label found the loops above would have checked nothing.
        QVERIFY(!texts.isEmpty());

        const QString summary = QTextDocumentFragment::fromHtml(hindsight->findChild<QLabel *>(QStringLiteral("summary"))->text()).toPlainText();
        QVERIFY2(QRegularExpression(QStringLiteral("[ＡＢＣ]株を\\d{1,3}(,\\d{3})*株 → \\d{1,3}(,\\d{3})*円")).match(summary).hasMatch(), qPrintable(summary));
        QVERIFY2(change.match(summary).hasMatch(), qPrintable(summary));
        QVERIFY2(!summary.contains(QStringLiteral(" を ")), qPrintable(summary));
        texts << summary;
        auto *trades = hindsight->findChild<QTableWidget *>(QStringLiteral("trades"));
        // Row 0 holds the temperaments, so the tips with amounts begin at row 1.
        for (int j = 1; j < trades->rowCount(); ++j)
            for (int i = 0; i < trades->columnCount(); ++i)
                texts << trades->item(j, i)->toolTip();

        const QString priceTip = tipOn(seriesOf(history, "prices")[2], 6);
        QVERIFY2(change.match(priceTip).hasMatch(), qPrintable(priceTip));
        texts << priceTip << tipOn(seriesOf(history, "worth")[0], 6);
        // Axis labels, summary and tips were gathered in one list so that this single check for
        // the yen sign covers them all.
        for (const QString &text : texts)
            QVERIFY2(!text.contains(QChar(0x00A5)), qPrintable(text));
    }
};

// The application is set up as the program does it before any window exists. Quitting with the
// last window is switched off because the tests close their windows again and again while the
// event loop is still needed.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication(app);
    app.setQuitOnLastWindowClosed(false);
    TestChartWindows tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "test_chart_windows.moc"
