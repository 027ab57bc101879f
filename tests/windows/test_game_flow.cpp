// The game flow's hand-overs: which windows stand open after each window's
// signal, from the phase it is sent in.
#include "TestSupport.h"
#include <QAction>
#include <QPointer>

Q_DECLARE_METATYPE(std::function<void(GameFlow &)>)

namespace {

using Step = std::function<void(GameFlow &)>;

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
    y.stateToArrange().month = month;
}

// The board opens on the year as arranged, its trading taken as over.
void openBoardNow(GameFlow &f)
{
    f.year().arrangeTradingOver();
    f.openBoard();
}

// The walk's next tick reaches its last square.
void lastTickOfTheWalk(GameFlow &f)
{
    Walk &w = f.year().walkToArrange();
    w.stepsLeft = 0;
    w.moveTick = 29;
    emit findForm<BoardWindow>()->walkTickDue();
}

} // namespace

class TestGameFlow : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        closeAllForms();
        QTRY_VERIFY(openWindows().isEmpty());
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
                                                        f.year().computerTrading();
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

    void theBalanceLabOpensBesideTheEditorAndTurnsItsPages()
    {
        GameFlow &f = testFlow();
        f.year().startUp();
        EditorWindow *editor = f.openEditor();
        editor->findChild<QAction *>("balanceLab")->trigger();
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
        QPointer<EditorWindow> first = testFlow().openEditor();
        emit first->tableLoaded(testFlow().year().table());
        QVERIFY(isClosed(first));
        QVERIFY(findForm<EditorWindow>() && findForm<EditorWindow>() != first);
    }
};

ZELMORA_TEST_MAIN(TestGameFlow)
#include "test_game_flow.moc"
