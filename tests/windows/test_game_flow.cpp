// The game flow's hand-overs: which windows stand open after each window's
// signal, from the phase it is sent in.
#include "YearScene.h"
#include "AdviceWords.h"
#include "TestSupport.h"
#include "PlayedGame.h"
#include "CoachWindow.h"
#include "Field.h"
#include "Files.h"
#include "Fields.h"
#include "Futures.h"
#include "Level.h"
#include "Ranking.h"
#include "Tables.h"
#include "YearWindow.h"
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

// QTest keeps the cells of a data table as QVariants, so a column of functions needs this
// declaration for addColumn and QFETCH to take it.
Q_DECLARE_METATYPE(std::function<void(GameFlow &)>)

namespace {

using Step = std::function<void(GameFlow &)>;

// Names the visible game windows not yet marked closed. topLevelWidgets() promises no order, so
// the names are sorted and an expected list must be in sorted order too.
QStringList openWindows()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<GameWindow *>(w) && w->isVisible() && !isClosed(w))
            names << w->objectName();
    names.sort();
    return names;
}

void atMonth(GameFlow &f, int month)
{
    Year &y = f.year();
    y.startUp();
    y.newGame(QStringLiteral("名無し様"), kFewestUnits);
    arrange(y).state().month = month;
}

// The board opens on the year as arranged, its trading taken as over.
void openBoardNow(GameFlow &f)
{
    arrange(f.year()).tradingOver();
    f.openBoard();
}

// The walk's next tick reaches its last square.
void lastTickOfTheWalk(GameFlow &f)
{
    Walk &w = arrange(f.year()).walk();
    w.stepsLeft = 0;
    w.moveTick = 29;
    emit findForm<BoardWindow>()->walkTickDue();
}

// The windows' own timers stopped, so that the scene stands still.
void stopTimers()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<GameWindow *>(top))
            for (QTimer *t : top->findChildren<QTimer *>())
                t->stop();
}

// What the coach shows: the chance now, then each row of its table.
QStringList coachTexts(CoachWindow *coach)
{
    QStringList texts{coach->findChild<QLabel *>("chance")->text()};
    const auto *table = coach->findChild<QTableWidget *>("candidates");
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table->columnCount(); ++c)
            row << table->item(r, c)->text();
        texts << row.join(u'|');
    }
    return texts;
}

QWidget *visibleTop(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible() && !isClosed(top))
            return top;
    return nullptr;
}

} // namespace

class TestGameFlow : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        testFlow().choices().setCoachOn(false);
        closeAllForms();
        QTRY_VERIFY(openWindows().isEmpty());
    }

    // Before any END, which leaves the event loops of menus that follow it stopped.
    // The coach opens by F4 in a window of the month or from the market's
    // menu, beside the designed windows and over none of them; the same key
    // or item closes it, and the choice is kept for the next run.
    void theCoachOpensByF4AndTheMenuBesideTheDesignedWindows_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("F4 in the trade window") << "Form3";
        QTest::newRow("F4 on the board") << "Form1";
        QTest::newRow("F4 in the market") << "Form2";
        QTest::newRow("the market's menu") << "menu";
    }
    void theCoachOpensByF4AndTheMenuBesideTheDesignedWindows()
    {
        QFETCH(QString, from);
        GameFlow &f = testFlow();
        atMonth(f, 2);
        f.openTradingPhase();
        if (from == "Form1")
            openBoardNow(f);
        stopTimers();
        QVERIFY(!f.coachWindow());
        auto toggle = [&] {
            if (from != "menu") {
                QTest::keyClick(visibleTop(from), Qt::Key_F4);
                return;
            }
            auto *market = findForm<MarketWindow>();
            QTimer::singleShot(50, market, [] {
                QWidget *menu = QApplication::activePopupWidget();
                QVERIFY(menu);
                menu->findChild<QAction *>("coach")->trigger();
                menu->close();
            });
            emit market->customContextMenuRequested(QPoint(10, 10));
        };
        toggle();
        QPointer<CoachWindow> coach = f.coachWindow();
        QVERIFY(coach);
        QCOMPARE(coach->objectName(), QStringLiteral("Coach"));
        QCOMPARE(coach->windowTitle(), QStringLiteral("助言"));
        QTRY_VERIFY(coach->isVisible());
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<GameWindow *>(top) && top->isVisible())
                QVERIFY2(!coach->frameGeometry().intersects(top->frameGeometry()), qPrintable(top->objectName()));
        QVERIFY(coach->frameGeometry().right() < 1280 && coach->frameGeometry().bottom() < 1024);
        QVERIFY(PlayerChoices(f.settings().choicesFile).coachOn());
        QTRY_VERIFY_WITH_TIMEOUT(coach->refined(), 30000);
        QVERIFY(f.coachedThisYear());
        toggle();
        QTRY_VERIFY(!coach);
        QVERIFY(!PlayerChoices(f.settings().choicesFile).coachOn());
        // Opened again while the one closed is still being deleted: a new one.
        f.toggleCoach();
        f.toggleCoach();
        f.toggleCoach();
        QVERIFY(f.coachWindow() && f.coachWindow()->isVisible());
        QVERIFY(f.choices().coachOn());
    }

    // What the coach says rests on what the player sees alone: the same
    // position in a year of another seed and other temperaments under the
    // same labels gets the same advice, figure for figure.
    void theCoachsAdviceIsTheSameWhateverIsHidden()
    {
        GameFlow &f = testFlow();
        atMonth(f, 0);
        f.openTradingPhase();
        stopTimers();
        f.toggleCoach();
        CoachWindow *coach = f.coachWindow();
        QVERIFY(coach);
        QTRY_VERIFY_WITH_TIMEOUT(coach->refined(), 30000);
        const QStringList seen = coachTexts(coach);
        QVERIFY2(seen.size() > 2, qPrintable(seen.join(u'\n')));
        // One best, starred only when it is surely best; else those as good, marked ＝.
        const qsizetype starred = seen.filter(QRegularExpression(QStringLiteral("^★"))).size();
        const qsizetype asGood = seen.filter(QRegularExpression(QStringLiteral("^＝"))).size();
        QVERIFY2((starred == 1 && asGood == 0) || (starred == 0 && asGood >= 2), qPrintable(seen.join(u'\n')));

        const auto temperaments = f.year().state().temperament;
        f.year().seed(987654321);
        arrange(f.year()).state().temperament = sameLabelsOtherValues(temperaments);
        QVERIFY(f.year().state().temperament != temperaments);
        coach->refreshNow();
        QVERIFY(!coach->refined());
        QTRY_VERIFY_WITH_TIMEOUT(coach->refined(), 30000);
        QCOMPARE(coachTexts(coach), seen);
    }

    // A new position stops the work on the one before, whose figures never
    // show; the computer players' steps start the coach again at most once
    // in its interval.
    void aNewPositionStopsTheCoachsWorkOnTheOneBefore()
    {
        GameFlow &f = testFlow();
        atMonth(f, 0);
        f.openTradingPhase();
        stopTimers();
        f.toggleCoach();
        CoachWindow *coach = f.coachWindow();
        QVERIFY(coach);
        const int stoppedBefore = coach->stoppedCount();
        // Bought at once, while the coach still plays the position before.
        emit findForm<TradeWindow>()->tradeRequested(0, true, 1);
        coach->refreshNow();
        QCOMPARE(coach->stoppedCount(), stoppedBefore + 1);
        QTRY_VERIFY_WITH_TIMEOUT(coach->refined(), 30000);
        const Position now = f.year().position();
        const std::vector<Candidate> candidates = coachCandidates(now);
        const auto *table = coach->findChild<QTableWidget *>("candidates");
        QCOMPARE(table->rowCount(), int(candidates.size()));
        for (int r = 0; r < table->rowCount(); ++r)
            QVERIFY(table->item(r, 0)->text().endsWith(candidateLabel(candidates[std::size_t(r)], now)));

        // Twenty computer steps in a row: the coach starts at most once more at once, once after its interval.
        const int stopped = coach->stoppedCount();
        for (int k = 0; k < 20; ++k)
            emit f.session().positionChanged();
        QVERIFY(coach->stoppedCount() <= stopped + 1);
        QTRY_VERIFY_WITH_TIMEOUT(coach->refined(), 30000);
        QVERIFY(coach->stoppedCount() <= stopped + 2);
    }

    // A year in which the coach was shown ranks as coached: ranking.years
    // says so, and the hindsight, the ranking box and the year window say
    // 助言あり beside it.
    void aCoachedYearIsRankedAsCoachedAndSaidSo()
    {
        GameFlow &f = testFlow();
        atMonth(f, 11);
        arrange(f.year()).state().playerMoney[0] = 98765432;
        f.openMarket();
        openBoardNow(f);
        stopTimers();
        f.toggleCoach();
        QVERIFY(f.coachWindow());
        QVERIFY(f.coachedThisYear());
        lastTickOfTheWalk(f);
        QVERIFY(findForm<SettlementWindow>());
        QTRY_VERIFY(!f.coachWindow());
        QWidget *hindsight = f.hindsightWindow();
        QVERIFY(hindsight);
        auto *coachedLabel = hindsight->findChild<QLabel *>("coached");
        QVERIFY(coachedLabel);
        QCOMPARE(coachedLabel->text(), QStringLiteral("助言あり"));

        const std::vector<RankedYear> years = readRankingYears(f.settings().rankingPath());
        const QString first = f.ranking()[0];
        QVERIFY2(first.startsWith(QStringLiteral(" 98765432")), qPrintable(first));
        QVERIFY(!yearOfEntry(years, first).isEmpty());
        const auto paired = yearsOfRanking(f.ranking(), years);
        QVERIFY(paired[0].coached);
        // The computer players' entries of the year carry no mark.
        for (int k = 1; k < kRankingShown; ++k)
            QVERIFY2(!paired[size_t(k)].coached, qPrintable(paired[size_t(k)].entry));

        emit findForm<SettlementWindow>()->theEndClicked();
        auto *yearWindow = qobject_cast<YearWindow *>(f.yearWindow());
        QVERIFY(yearWindow);
        auto *ranked = yearWindow->findChild<QListWidget *>("rankedYears");
        QVERIFY(ranked && ranked->count() > 0);
        QVERIFY2(ranked->item(0)->text().section(u'\n', 0, 0).endsWith(QStringLiteral(" 助言あり")), qPrintable(ranked->item(0)->text()));
        for (int k = 1; k < ranked->count(); ++k)
            QVERIFY2(!ranked->item(k)->text().contains(QStringLiteral("助言あり")), qPrintable(ranked->item(k)->text()));
        emit findForm<TitleWindow>()->startClicked();
        auto *box = findForm<GameSelectWindow>()->findChild<QPlainTextEdit *>("Text1");
        const QStringList lines = box->toPlainText().split(u'\n');
        QVERIFY2(lines.value(1).startsWith(QStringLiteral("1位")) && lines.value(1).endsWith(QStringLiteral(" 助言あり")), qPrintable(lines.value(1)));
        QCOMPARE(box->toPlainText().count(QStringLiteral("助言あり")), 1);
    }

    // A settled year's field is played once, for the ranking, which keeps it
    // with the year's entries; the hindsight scores the year on it as kept
    // (on the year's own when it ranked too low to be kept), and the years
    // written again for later settlements keep it.
    void aSettledYearsFieldIsPlayedOnceAndKeptWithItsEntries()
    {
        GameFlow &f = testFlow();
        QTemporaryDir dir;
        const QString folderBefore = f.settings().rankingFolder;
        f.settings().rankingFolder = dir.path();
        const auto back = qScopeGuard([&] { f.settings().rankingFolder = folderBefore; });
        const QString path = f.settings().rankingPath();
        const EventTable table = readTable(QStringLiteral(FIXTURES "/../../data/sample.txt"));
        const auto settle = [&](std::uint64_t seed, qint64 total) {
            Year &y = f.year();
            y.startUp();
            y.setTable(table);
            y.seed(seed);
            y.newGame(QStringLiteral("名無し様"), kFewestUnits);
            arrange(y).state().month = 11;
            arrange(y).state().playerMoney[0] = total;
            f.openMarket();
            openBoardNow(f);
            stopTimers();
            const std::uint64_t before = fieldsPlayed();
            lastTickOfTheWalk(f);
            QVERIFY(findForm<SettlementWindow>());
            QCOMPARE(fieldsPlayed() - before, std::uint64_t(1));
            // The hindsight (in the chart library, with a copy of the rules of its own) is handed it.
            QVERIFY(f.hindsightWindow());
            QCOMPARE(f.hindsightWindow()->property("fieldPlayedHere"), QVariant(false));
        };
        // What the hindsight tells of the year against a field, and the years as kept.
        const auto told = [&] {
            QWidget *hindsight = f.hindsightWindow();
            return hindsight ? QTextDocumentFragment::fromHtml(hindsight->findChild<QLabel *>(QStringLiteral("summary"))->text()).toPlainText()
                             : QString();
        };
        const auto fieldRow = [](qint64 total, const std::vector<qint64> &field) {
            const FieldScore s = scoreOnField(total, field);
            return QStringLiteral("同じ一年の検証の%1人のうち%2人に勝ち").arg(s.field).arg(beatenText(s));
        };
        const auto keptFieldOf = [&](const QString &code) {
            RankingTable ranking{};
            readRanking(path, ranking);
            std::vector<std::vector<qint64>> kept;
            for (const RankedYear &y : yearsOfRanking(ranking, readRankingYears(path)))
                if (y.code == code)
                    kept.push_back(y.field);
            return kept;
        };

        settle(4242, 98765432);
        const QString first = codeText(f.year().code());
        std::vector<qint64> field = playField(table, f.year().code()).totals();
        std::sort(field.begin(), field.end());
        // All four entries of the year keep it.
        QCOMPARE(keptFieldOf(first), std::vector<std::vector<qint64>>(4, field));
        QVERIFY2(told().contains(fieldRow(98765432, field)), qPrintable(told()));
        emit findForm<SettlementWindow>()->theEndClicked();

        // A later year enters and the years are written again: the first keeps its field.
        settle(777, 98765431);
        const QString second = codeText(f.year().code());
        QVERIFY(second != first);
        QCOMPARE(keptFieldOf(first), std::vector<std::vector<qint64>>(4, field));
        QCOMPARE(keptFieldOf(second).size(), size_t(4));
        emit findForm<SettlementWindow>()->theEndClicked();

        // A year below every entry keeps nothing in the ranking; the hindsight takes the year's own.
        QStringList high;
        for (int k = 0; k < kRankingFields; ++k)
            high << rankingEntry(999999999 - k, startCashOf(kFewestUnits), QStringLiteral("上の人"), settlementDay());
        QVERIFY_FILE(fields::save(path, high));
        settle(31337, 1000);
        const QString low = codeText(f.year().code());
        QVERIFY(keptFieldOf(low).empty());
        QVERIFY2(told().contains(fieldRow(1000, playField(table, f.year().code()).totals())), qPrintable(told()));
        emit findForm<SettlementWindow>()->theEndClicked();
    }

    // A year's review, once the hindsight completes it, goes with the
    // human's entry in ranking.years, the same as a review of its code and
    // trades; the year window's 「あなたのレベル」 then rests on it.
    void aReviewedYearCountsInTheLevel()
    {
        GameFlow &f = testFlow();
        // Begun from the game select, as a year that the ranking's years tell by its id.
        atMonth(f, 0);
        f.openGameSelect();
        emit findForm<GameSelectWindow>()->startClicked(QStringLiteral("名無し様"), kFewestUnits);
        arrange(f.year()).state().month = 11;
        arrange(f.year()).state().playerMoney[0] = 98765431;
        openBoardNow(f);
        stopTimers();
        lastTickOfTheWalk(f);
        QVERIFY(findForm<SettlementWindow>());
        QVERIFY(f.hindsightWindow());
        const QString entry = rankingEntry(98765431, f.year().state().startCash, f.year().state().playerName[0], f.settings().settlementDate);
        auto keptOfEntry = [&] {
            for (const RankedYear &y : yearsOfRanking(f.ranking(), readRankingYears(f.settings().rankingPath())))
                if (y.entry == entry)
                    return y.decisions;
            return std::vector<KeptDecision>{};
        };
        QTRY_VERIFY_WITH_TIMEOUT(!keptOfEntry().empty(), 120000);
        ReviewRequest r;
        r.table = f.year().table();
        r.code = f.year().code();
        r.name = f.year().state().playerName[0];
        r.trades = f.year().tradesMade();
        const std::vector<KeptDecision> decisions = keptDecisions(reviewYear(r));
        QCOMPARE(keptOfEntry(), decisions);
        for (const RankedYear &y : yearsOfRanking(f.ranking(), readRankingYears(f.settings().rankingPath())))
            if (y.entry != entry)
                QVERIFY2(y.decisions.empty(), qPrintable(y.entry));

        emit findForm<SettlementWindow>()->theEndClicked();
        QVERIFY(f.yearWindow());
        auto *levelButton = f.yearWindow()->findChild<QPushButton *>("level");
        QVERIFY(levelButton);
        levelButton->click();
        QWidget *level = visibleTop(QStringLiteral("Level"));
        QVERIFY(level);
        const Level expected = levelOf({decisions});
        QCOMPARE(level->findChild<QLabel *>("rung")->text(), expected.whole.known() ? rungName(expected.rung()) : QStringLiteral("まだありません"));
        if (expected.whole.known())
            QVERIFY2(level->findChild<QLabel *>("basis")->text().startsWith(QStringLiteral("ランキングの1年の振り返りから")),
                     qPrintable(level->findChild<QLabel *>("basis")->text()));
        // Esc closes it; opened again, it goes with the title.
        QTest::keyClick(level, Qt::Key_Escape);
        QTRY_VERIFY(!visibleTop(QStringLiteral("Level")));
        levelButton->click();
        QVERIFY(visibleTop(QStringLiteral("Level")));
        emit findForm<TitleWindow>()->startClicked();
        QTRY_VERIFY(!visibleTop(QStringLiteral("Level")));
    }

    void handOvers_data()
    {
        QTest::addColumn<Step>("before");
        QTest::addColumn<Step>("event");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("title, start") << Step([](GameFlow &f) { f.openTitle(); })
                                      << Step([](GameFlow &f) { emit findForm<TitleWindow>()->startClicked(); })
                                      << QStringList{"Form5"};
        QTest::newRow("title, editor") << Step([](GameFlow &f) { f.openTitle(); })
                                       << Step([](GameFlow &f) { emit findForm<TitleWindow>()->editorClicked(); })
                                       << QStringList{"Form7"};
        QTest::newRow("game select, no file") << Step([](GameFlow &f) { f.openGameSelect(); })
                                              << Step([](GameFlow &f) { emit findForm<GameSelectWindow>()->cancelled(); })
                                              << QStringList{"Form4"};
        QTest::newRow("game select, start") << Step([](GameFlow &f) { atMonth(f, 0); f.openGameSelect(); })
                                            << Step([](GameFlow &f) { emit findForm<GameSelectWindow>()->startClicked(QStringLiteral("名無し様"), kFewestUnits); })
                                            << QStringList{"Form2", "Form3", "Form6"};
        QTest::newRow("trading done in month 3") << Step([](GameFlow &f) { atMonth(f, 3); f.openTradingPhase(); })
                                                 << Step([](GameFlow &f) {
                                                        arrange(f.year()).computerTrading();
                                                        emit findForm<TradeWindow>()->doneClicked();
                                                    })
                                                 << QStringList{"Form1", "Form2"};
        QTest::newRow("walk over in month 3") << Step([](GameFlow &f) { atMonth(f, 2); f.openMarket(); openBoardNow(f); })
                                              << Step(lastTickOfTheWalk)
                                              << QStringList{"Form2", "Form3", "Form6"};
        QTest::newRow("walk over in month 12") << Step([](GameFlow &f) { atMonth(f, 11); f.openMarket(); openBoardNow(f); })
                                               << Step(lastTickOfTheWalk)
                                               << QStringList{"Form8"};
        QTest::newRow("The End") << Step([](GameFlow &f) { atMonth(f, 12); f.openSettlement(); })
                                 << Step([](GameFlow &f) { emit findForm<SettlementWindow>()->theEndClicked(); })
                                 << QStringList{"Form4"};
        QTest::newRow("editor left") << Step([](GameFlow &f) { f.openEditor(); })
                                     << Step([](GameFlow &f) { emit findForm<EditorWindow>()->left(); })
                                     << QStringList{"Form4"};
        QTest::newRow("editor loaded a table") << Step([](GameFlow &f) { f.openEditor(); })
                                               << Step([](GameFlow &f) { emit findForm<EditorWindow>()->tableLoaded(f.year().table()); })
                                               << QStringList{"Form7"};
        QTest::newRow("END in the market") << Step([](GameFlow &f) { atMonth(f, 4); f.openTradingPhase(); })
                                           << Step([](GameFlow &f) { emit findForm<MarketWindow>()->endConfirmed(); })
                                           << QStringList{};
    }
    void handOvers()
    {
        QFETCH(Step, before);
        QFETCH(Step, event);
        QFETCH(QStringList, after);
        before(testFlow());
        event(testFlow());
        QCOMPARE(openWindows(), after);
    }

    void f3OpensAndClosesTheChartFromTheWindowsOfAMonth_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("opens");
        for (const char *w : {"Form1", "Form2", "Form3", "Form6"})
            QTest::newRow(w) << QString::fromLatin1(w) << true;
        QTest::newRow("not from the title") << "Form4" << false;
    }
    void f3OpensAndClosesTheChartFromTheWindowsOfAMonth()
    {
        QFETCH(QString, window);
        QFETCH(bool, opens);
        GameFlow &f = testFlow();
        atMonth(f, 2);
        if (window == "Form4")
            f.openTitle();
        else {
            f.openTradingPhase();
            openBoardNow(f);
        }
        QWidget *w = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == window && top->isVisible())
                w = top;
        QVERIFY(w);
        for (QTimer *t : w->findChildren<QTimer *>())
            t->stop();
        QTest::keyClick(w, Qt::Key_F3);
        QCOMPARE(f.historyWindow() != nullptr, opens);
        if (!opens)
            return;
        QWidget *history = f.historyWindow();
        QCOMPARE(history->objectName(), QStringLiteral("History"));
        QVERIFY(history->isVisible());
        // Beside the stack of game windows, never over one.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<GameWindow *>(top) && top->isVisible())
                QVERIFY2(!history->frameGeometry().intersects(top->frameGeometry()), qPrintable(top->objectName()));
        QTest::keyClick(history, Qt::Key_F3);
        QTRY_VERIFY(!f.historyWindow());
    }

    // The chart of the months, open through the last walk, gives way to the
    // hindsight: one window beside the settlement, over none.
    void theHindsightStandsBesideTheSettlementUntilTheEnd()
    {
        GameFlow &f = testFlow();
        atMonth(f, 11);
        f.openMarket();
        openBoardNow(f);
        f.toggleHistory();
        QPointer<QWidget> history = f.historyWindow();
        QVERIFY(history && history->isVisible());
        lastTickOfTheWalk(f);
        QVERIFY(findForm<SettlementWindow>());
        QPointer<QWidget> hindsight = f.hindsightWindow();
        QVERIFY(hindsight && hindsight->isVisible());
        QCOMPARE(hindsight->objectName(), QStringLiteral("Hindsight"));
        QTRY_VERIFY(!history);
        QVERIFY(!hindsight->frameGeometry().intersects(findForm<SettlementWindow>()->frameGeometry()));
        emit findForm<SettlementWindow>()->theEndClicked();
        QTRY_VERIFY(!hindsight);
        QCOMPARE(openWindows(), QStringList{"Form4"});
    }

    // Our own windows draw when the year announces a change: none keeps a
    // repeating timer of its own, through the title, a month's trading, its
    // walk and the settlement, with every one of them open. (The designed
    // windows' timers are the design's.)
    void ourOwnWindowsKeepNoTimerThatOnlyRedraws()
    {
        GameFlow &f = testFlow();
        QStringList ticking;
        const auto look = [&ticking](const char *when) {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (!qobject_cast<GameWindow *>(top) && top->isVisible())
                    for (QTimer *t : top->findChildren<QTimer *>())
                        if (t->isActive() && !t->isSingleShot())
                            ticking << QStringLiteral("%1 in %2 (%3 ms), %4").arg(t->objectName(), top->objectName()).arg(t->interval()).arg(when);
        };
        f.openTitle();
        QVERIFY(f.yearWindow() && f.openLevelWindow());
        look("title");
        f.choices().setCoachOn(true);
        atMonth(f, 11);
        f.openTradingPhase();
        f.toggleHistory();
        QVERIFY(f.coachWindow() && f.historyWindow());
        look("trading");
        openBoardNow(f);
        look("walk");
        lastTickOfTheWalk(f);
        QVERIFY(f.hindsightWindow());
        look("settlement");
        QVERIFY2(ticking.isEmpty(), qPrintable(ticking.join(u'\n')));
    }

    void theBalanceLabOpensBesideTheEditorAndTurnsItsPages()
    {
        GameFlow &f = testFlow();
        f.year().startUp();
        EditorWindow *editor = f.openEditor();
        editor->findChild<QAction *>("balanceLab")->trigger();
        // Held as a plain QWidget and found by its object name. The slot below is also called by
        // name, so the test needs no declaration of the lab's class.
        QPointer<QWidget> lab;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("BalanceLab") && w->isVisible())
                lab = w;
        QVERIFY(lab);
        QVERIFY(!lab->frameGeometry().intersects(editor->frameGeometry()));
        // A warning's double-click names its event; the editor turns to it.
        QVERIFY(QMetaObject::invokeMethod(lab, "goToEvent", Q_ARG(int, 17)));
        QCOMPARE(editor->page(), 17);
        // The lab goes with its editor.
        emit editor->left();
        QTRY_VERIFY(!lab);
    }

    // A flow destroyed in the middle of a year, as an embedding program
    // would, takes its windows with it: none is left to tick on the year it owned.
    void aFlowDestroyedInTheMiddleOfAYearTakesItsWindows_data()
    {
        QTest::addColumn<Step>("scene");
        QTest::newRow("trading, market, chart") << Step([](GameFlow &f) {
            atMonth(f, 0);
            f.openTradingPhase();
            f.toggleHistory();
        });
        QTest::newRow("walk") << Step([](GameFlow &f) {
            atMonth(f, 4);
            f.openMarket();
            openBoardNow(f);
        });
        QTest::newRow("settlement and hindsight") << Step([](GameFlow &f) {
            atMonth(f, 12);
            f.openSettlement();
        });
    }
    void aFlowDestroyedInTheMiddleOfAYearTakesItsWindows()
    {
        QFETCH(Step, scene);
        const QWidgetList before = QApplication::topLevelWidgets();
        auto flow = std::make_unique<GameFlow>(testFlow().settings());
        scene(*flow);
        QList<std::pair<QPointer<QWidget>, QString>> opened;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible())
                opened.append({w, w->objectName()});
        QVERIFY(opened.size() >= 2);
        // The timers have run on the year before it goes.
        QTest::qWait(50);
        flow.reset();
        QTest::qWait(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const auto &[w, name] : opened)
            QVERIFY2(!w, qPrintable(name));
    }

    void theEditorOpenedAfreshIsANewWindow()
    {
        // The editor is closed while its own tableLoaded signal is still being handled, so right
        // after the emit the first window must count as closed and findForm must give a different
        // one.
        QPointer<EditorWindow> first = testFlow().openEditor();
        emit first->tableLoaded(testFlow().year().table());
        QVERIFY(isClosed(first));
        QVERIFY(findForm<EditorWindow>() && findForm<EditorWindow>() != first);
    }
};

// The Q_OBJECT class stands in a .cpp, so the .moc include after this line must stay, or the link
// fails for want of its meta-object.
ZELMORA_TEST_MAIN(TestGameFlow)
#include "test_game_flow.moc"
