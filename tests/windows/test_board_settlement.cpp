/*
 * Runs the board and settlement windows on a game state set by hand and checks what they show,
 * what they change and what they save. The set-up helpers start the year and then overwrite its
 * events, prices and money with values simple enough to work out each expected text. Board tests
 * either stop the timers and call the tick methods themselves, or let the timers run the walk to
 * its end. Settlement tests open the window, which totals the players and saves the ranking at
 * once, and then read the file back. The seed is pinned, so a second generator can foretell the
 * die. The board's animation counters live in the flow and outlast a window, so they are reset
 * before each test.
 */
#include "YearScene.h"
#include "Files.h"
#include "Board.h"
#include "Fields.h"
#include "BoardWindow.h"
#include "MarketWindow.h"
#include "TradeWindow.h"
#include "TitleWindow.h"
#include "RivalsWindow.h"
#include "SettlementWindow.h"
#include "Market.h"
#include "Ranking.h"
#include "Text.h"
#include "WindowTest.h"
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QScreen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <thread>

namespace {

// Returns the text unchanged, so what the market shows is compared with priceList() character for
// character.
QString fromWidget(const QString &s) { return s; }

// Square k sets asset j to 1000 x j + k + 100, square 2 keeps the dollar.
void setUpBoard(int month, int square)
{
    // The start-up has to come first: it puts its own values into the event table, which would
    // undo the ones arranged here.
    year().startUp();
    arrangeTable([](EventTable &t) {
        for (int k = 0; k < kEvents; ++k) {
            // Each price tells its asset and square: asset 2 on square 3 costs 2000 + 3 + 100 =
            // 2103.
            for (int j = 0; j < kAssets; ++j)
                t[k][j] = decimal(1000 * j + k + 100);
            // The text carries the row number, so a test can tell which event the bubble is
            // showing.
            t[k][4] = QStringLiteral("出来事%1").arg(k);
        }
        // A price of -1 goes back to last month's price and not to that of the square before: in a
        // walk from square 0 the dollar is 101 on square 1 and 50 on square 2.
        t[2][0] = QStringLiteral("-1");
    });
    GameState &m = game();
    m.month = month;
    m.square = square;
    // The prices 50 to 53 lie below those of the events, which start at 100, so last month's
    // prices cannot be taken for a square's.
    for (int j = 0; j < kAssets; ++j)
        m.price[j][month] = 50 + j;
}

// Opens the market and returns its price list, which the tests read as plain text.
QPlainTextEdit *openMarket() { return openForm<MarketWindow>()->findChild<QPlainTextEdit *>(QStringLiteral("Text2")); }

// Stops the timers found below the window at this moment, so that it stands still and a test can
// make single ticks by calling the handlers.
void stopTimers(QWidget *f)
{
    for (QTimer *t : f->findChildren<QTimer *>())
        t->stop();
}

void setUpSettlement()
{
    year().startUp();
    GameState &m = game();
    m.playerName = {QStringLiteral("名無し様"), QStringLiteral("ＣＯＰ－1"), QStringLiteral("ＣＯＰ－2"), QStringLiteral("ＣＯＰ－3")};
    m.startCash = 100000;
    m.playerMoney = {1000, 20000, 300, 4};
    for (auto &h : m.holding)
        h = {0, 0, 0, 0};
    // Each player holds one asset, so the totals at month 12 prices are easy to follow: 1000 + 10
    // x 150 = 2500, 20000 + 3 x 5000 = 35000, 300 + 100 x 2500 = 250300 and 4 + 7 x 480 = 3364.
    // Player 2 wins.
    m.holding[0][0] = 10;
    m.holding[1][1] = 3;
    m.holding[2][2] = 100;
    m.holding[3][3] = 7;
    m.price[0][12] = 150;
    m.price[1][12] = 5000;
    m.price[2][12] = 2500;
    m.price[3][12] = 480;
    arrange(year()).playSeconds() = 321;
    // Entries left by an earlier test could outrank these totals, so the ranking starts empty.
    for (QString &r : testFlow().ranking())
        r.clear();
    m.month = 12;
}

// A file that cannot be opened gives an empty array, the same as an empty file; use it where the
// file is known to exist.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sees the wait notice appear, and where the settlement window stood then.
struct NoticeWatch : QObject {
    int shown = 0;
    QString text;
    bool isToolWindow = false;
    QRect notice, settlement;
    // Installed on the application, so it sees the events of every widget. It returns false
    // throughout, which lets each event go on to its receiver.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("WaitNotice")) {
            auto *label = qobject_cast<QLabel *>(o);
            ++shown;
            text = label ? label->text() : QString();
            // Qt::Tool is made of several bits, some shared with other window types, so the masked
            // value must equal it; a test for nonzero would accept a plain window too.
            isToolWindow = label && label->isWindow() && (label->windowFlags() & Qt::Tool) == Qt::Tool;
            // Frame geometry counts the title bar and borders, so an overlap of frames is noticed
            // as well.
            notice = label ? label->frameGeometry() : QRect();
            // Looks for the settlement at the moment the notice shows. If it does not exist yet
            // the rectangle stays empty, and the test checks for that.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<SettlementWindow *>(w))
                    settlement = w->frameGeometry();
        }
        return false;
    }
};

} // namespace

class TestBoardSettlement : public OwnFolderWindowTest {
    Q_OBJECT

private slots:
    void init()
    {
        // This slot hides the one of the base class, so Qt Test would not run the base's set-up
        // unless it is called here; the same goes for cleanup().
        OwnFolderWindowTest::init();
        // The walk's die comes from this seed. Tests build their own Random from the same number,
        // so both must change together.
        pinSeed(20261220);
        // The counters survive the window, so without this one test's bobbing would move the
        // bubble's starting place in the next.
        testFlow().boardCounters() = {};
    }
    void cleanup()
    {
        OwnFolderWindowTest::cleanup();
        setTimerScale(1.0);
    }

    void theBoardIsBuiltAsDesigned()
    {
        // The intervals checked at the end are the unscaled ones.
        setTimerScale(1.0);
        setUpBoard(0, 0);
        auto *f = openForm<BoardWindow>();
        // Nothing may move before the geometry is compared. A stopped timer still reports its
        // interval, so the last check is not affected.
        stopTimers(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("運命の株価は？"));
        QCOMPARE(f->size(), QSize(499, 270));
        QVERIFY(!(f->windowFlags() & Qt::WindowCloseButtonHint));
        struct Row { const char *name; QRect rect; };
        const Row rows[] = {
            {"waku", QRect(7, 0, 484, 267)},   {"Image1", QRect(0, 0, 485, 225)}, {"huku", QRect(63, 105, 32, 32)},
            {"Text1", QRect(7, 154, 169, 57)}, {"Text2", QRect(0, 0, 78, 38)},    {"Label1", QRect(0, 224, 484, 36)},
            {"ga(0)", QRect(14, 273, 15, 15)}, {"ga(1)", QRect(28, 273, 15, 15)},
        };
        for (const Row &r : rows) {
            auto *w = f->findChild<QWidget *>(r.name);
            QVERIFY2(w, r.name);
            // Geometry is relative to the parent, so the rectangles of the widgets inside waku
            // count from its corner and not from the window's.
            QCOMPARE(w->geometry(), r.rect);
        }
        auto *waku = f->findChild<QWidget *>("waku");
        QCOMPARE(waku->palette().color(QPalette::Window), QColor(Qt::black));
        // Hidden outright, not just out of sight: at top 273 they also lie below the window's 270
        // pixels.
        QVERIFY(f->findChild<QWidget *>("ga(0)")->isHidden());
        QVERIFY(f->findChild<QWidget *>("ga(1)")->isHidden());
        QCOMPARE(f->findChild<QWidget *>("Image1")->parentWidget(), waku);
        QCOMPARE(f->findChild<QWidget *>("Text1")->parentWidget(), waku);

        // Stacking: the picture at the bottom, the bubble over everything.
        QList<QWidget *> order;
        // Qt keeps child widgets in stacking order, the lowest first, so the first and last of
        // this list are the bottom and the top.
        for (QObject *o : waku->children())
            if (auto *w = qobject_cast<QWidget *>(o))
                order.append(w);
        QCOMPARE(order.first()->objectName(), QStringLiteral("Image1"));
        QCOMPARE(order.last()->objectName(), QStringLiteral("Text1"));
        const QPoint bubble = waku->findChild<QWidget *>("Text1")->geometry().center();
        QWidget *top = waku->childAt(bubble);
        // childAt() returns the deepest widget at the point, which can be a part inside the text
        // box, so this climbs until it reaches a direct child of waku.
        while (top && top->parentWidget() != waku)
            top = top->parentWidget();
        QVERIFY(top);
        QCOMPARE(top->objectName(), QStringLiteral("Text1"));

        auto *month = f->findChild<QLineEdit *>("Text2");
        QVERIFY(!month->isEnabled());
        QVERIFY(month->font().bold() && month->font().italic());
        QCOMPARE(month->font().pixelSize(), 29);
        auto *line = f->findChild<QLabel *>("Label1");
        QCOMPARE(line->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(line->wordWrap());
        QVERIFY(line->alignment() & Qt::AlignHCenter);
        QVERIFY(!line->autoFillBackground());
        QCOMPARE(line->font().pixelSize(), 37);
        QCOMPARE(f->findChild<QPlainTextEdit *>("Text1")->font().pixelSize(), 11);

        const QPair<const char *, int> timers[] = {{"Timer1", 300}, {"Timer2", 50}, {"Timer3", 20}};
        for (const auto &t : timers)
            QCOMPARE(f->findChild<QTimer *>(t.first)->interval(), t.second);
    }

    void loadThrowsRaisesTheMonthAndMovesTheMarket()
    {
        setUpBoard(4, 9);
        // The market has to be open before the board, because opening the board is what moves it.
        openMarket();
        MarketWindow *market = findForm<MarketWindow>();
        // A second generator with the pinned seed throws the same die as the board will, without
        // using up a number of the game's own.
        Random copy(20261220);
        const int die = throwDie(copy);
        auto *f = openForm<BoardWindow>();
        stopTimers(f);
        stopTimers(market);
        // The whole throw is still to be walked: opening the board takes no step yet.
        QCOMPARE(year().walk().stepsLeft, die);
        QCOMPARE(game().month, 5);
        // A new month starts with neither the human nor the computers through with their trading.
        QVERIFY(!year().humanThrough());
        QVERIFY(!year().computersThrough());
        QCOMPARE(f->findChild<QLineEdit *>("Text2")->text(), QStringLiteral("5月"));
        // The bubble names the square the token stands on, 9, but tells the event of the next one,
        // 10.
        QCOMPARE(f->findChild<QPlainTextEdit *>("Text1")->toPlainText(), QStringLiteral("9マス目\n出来事10"));
        // The market's frame must start where the board's ends. The move may reach the window a
        // little later, so the check is repeated for a while.
        QTRY_COMPARE(market->frameGeometry().top(), f->frameGeometry().top() + f->frameGeometry().height());
    }

    void theBubbleBobsAndTheLineFollowsTheWalk_data()
    {
        QTest::addColumn<int>("bobBefore");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bobAfter");
        // The top is 2160 plus 25 for each step of the counter, before tw(): 7 gives 175 and -6
        // gives -150. The counter runs from -6 to 7 and then starts again at -6.
        QTest::newRow("middle") << 0 << tw(2160) << 1;
        QTest::newRow("lowest turns to highest") << 7 << tw(2160 + 175) << -6;
        QTest::newRow("highest") << -6 << tw(2160 - 150) << -5;
    }
    void theBubbleBobsAndTheLineFollowsTheWalk()
    {
        QFETCH(int, bobBefore);
        QFETCH(int, top);
        QFETCH(int, bobAfter);
        setUpBoard(0, 3);
        auto *f = openForm<BoardWindow>();
        stopTimers(f);
        f->counters().bob = bobBefore;
        f->onBubbleTimer();
        auto *bubble = f->findChild<QWidget *>("Text1");
        // The place comes from the counter as it was before the tick; the tick then moves the
        // counter on for the next one. The token has not moved, so the left edge follows from its
        // starting place.
        QCOMPARE(bubble->pos(), QPoint(tw(kTokenStartLeft - 800), top));
        QCOMPARE(f->counters().bob, bobAfter);
        QCOMPARE(f->findChild<QLabel *>("Label1")->text(), QStringLiteral("今、3 あと%1マス").arg(year().walk().stepsLeft));
    }

    void theTokenPictureFlipsAndTheCountersOutliveTheWindow()
    {
        setUpBoard(0, 0);
        auto *f = openForm<BoardWindow>();
        stopTimers(f);
        auto *token = f->findChild<QLabel *>("huku");
        auto *ga1 = f->findChild<QLabel *>("ga(1)");
        f->onFlipTimer();
        QCOMPARE(f->counters().frame, 1);
        f->onFlipTimer();
        QCOMPARE(f->counters().frame, 0);
        // The second tick shows the picture of ga(1) although the counter is already back at 0: as
        // with the bubble, the counter tells what the next tick will show.
        QCOMPARE(token->pixmap().toImage(), ga1->pixmap().toImage());
        // A third flip leaves the frame at 1 and two bubble ticks leave the bob at 2, values that
        // a fresh start from 0 could not be mistaken for.
        f->onFlipTimer();
        f->onBubbleTimer();
        f->onBubbleTimer();
        closeWindow(f);

        // A new board goes on from where the last one left its counters.
        setUpBoard(1, 2);
        auto *again = openForm<BoardWindow>();
        stopTimers(again);
        QCOMPARE(again->counters().frame, 1);
        QCOMPARE(again->counters().bob, 2);
        again->onBubbleTimer();
        // The kept counter of 2 puts the first tick of the new board at 2 x 25 = 50 below the
        // middle.
        QCOMPARE(again->findChild<QWidget *>("Text1")->y(), tw(2160 + 50));
    }

    void theMarketShowsLastMonthsPricesUntilTheFirstSquare()
    {
        setUpBoard(0, 0);
        // What a last game left in month 1.
        for (int j = 0; j < kAssets; ++j)
            game().price[j][1] = 9000 + j;
        // The month becomes 1 as the board opens, but no square has been passed yet. The list must
        // therefore show 50 to 53 from month 0 and not the stale 9000 and up in month 1.
        auto *market = openForm<MarketWindow>();
        auto *board = openForm<BoardWindow>();
        stopTimers(board);
        market->onRefreshTimer();
        const QString firstLine = market->findChild<QPlainTextEdit *>("Text2")->toPlainText().section(u'\n', 0, 0);
        QCOMPARE(firstLine, QStringLiteral("\\$為替：50\\ Ａ株：51\\ Ｂ株：52\\ Ｃ株：53\\ "));
    }

    void aWalkRewritesTheMarketAsTheTokenPasses()
    {
        setUpBoard(0, 0);
        QPlainTextEdit *list = openMarket();
        QVERIFY(list);
        QStringList shown;
        // Records each new text as the walk goes on. A rewrite with the same text is dropped, so
        // the list holds changes only.
        connect(list, &QPlainTextEdit::textChanged, list, [&] {
            const QString s = fromWidget(list->toPlainText());
            if (shown.isEmpty() || shown.last() != s)
                shown.append(s);
        });
        Random copy(20261220);
        const int die = throwDie(copy);
        QPointer<BoardWindow> f = openForm<BoardWindow>();
        // The timers are left running here, and the pointer becomes null when the board has
        // finished its walk and is deleted.
        QTRY_VERIFY_WITH_TIMEOUT(!f, 30000);

        // The walk goes one square further than the die shows: from square 0 a throw of 4 ends on
        // square 5.
        QCOMPARE(game().square, die + 1);
        QCOMPARE(game().month, 1);
        // Each square's prices appear on the market in the order passed.
        GameState expect = game();
        // Never set back between squares, so each list must be found after the one before it; this
        // is what checks the order. Other texts in between are allowed.
        int at = 0;
        for (int k = 1; k <= die + 1; ++k) {
            for (int j = 0; j < kAssets; ++j)
                expect.price[j][1] = (k == 2 && j == 0) ? 50 : 1000 * j + k + 100;
            const QString want = priceList(expect);
            while (at < shown.size() && shown[at] != want)
                ++at;
            QVERIFY2(at < shown.size(), qPrintable(QString("square %1 never shown: %2").arg(k).arg(want)));
        }
        // After the loop the expected prices are those of the last square, and these are the ones
        // the game must keep for the month.
        for (int j = 0; j < kAssets; ++j)
            QCOMPARE(game().price[j][1], expect.price[j][1]);
        QCOMPARE(fromWidget(list->toPlainText()), priceList(game()));
    }

    void whatFollowsTheWalk_data()
    {
        QTest::addColumn<int>("monthBefore");
        QTest::addColumn<bool>("settles");
        QTest::newRow("month 1") << 0 << false;
        QTest::newRow("month 6") << 5 << false;
        QTest::newRow("month 11") << 10 << false;
        // Raising month 11 to 12 is the one case that ends the year; the other rows go on to
        // trading.
        QTest::newRow("month 12") << 11 << true;
    }
    void whatFollowsTheWalk()
    {
        QFETCH(int, monthBefore);
        QFETCH(bool, settles);
        setUpBoard(monthBefore, 30);
        game().playerName = {QStringLiteral("名無し様"), QStringLiteral("ＣＯＰ－1"), QStringLiteral("ＣＯＰ－2"), QStringLiteral("ＣＯＰ－3")};
        openMarket();
        // Held by pointer so the check after the walk can tell the same market window, still open,
        // from a new one.
        QPointer<MarketWindow> market = findForm<MarketWindow>();
        QPointer<BoardWindow> f = openForm<BoardWindow>();
        // The board may be deleted or just hidden when its walk is over; either counts as the end.
        QTRY_VERIFY_WITH_TIMEOUT(!f || !f->isVisible(), 30000);
        QCOMPARE(game().month, monthBefore + 1);
        if (settles) {
            QVERIFY(findForm<SettlementWindow>());
            QVERIFY(!findForm<MarketWindow>());
            QVERIFY(!findForm<RivalsWindow>() && !findForm<TradeWindow>());
            // The settlement saves the ranking as it opens, with no button pressed.
            QVERIFY(QFile::exists(programFolder() + "/ranking.dat"));
        } else {
            QVERIFY(findForm<RivalsWindow>());
            QVERIFY(findForm<TradeWindow>());
            QVERIFY(market && findForm<MarketWindow>() == market);
            QVERIFY(!findForm<SettlementWindow>());
        }
    }

    void theSettlementShowsColumnsWinnerAndTime()
    {
        setUpSettlement();
        auto *f = openForm<SettlementWindow>();
        QCOMPARE(f->windowTitle(), QStringLiteral("決算！！"));
        QCOMPARE(f->size(), QSize(476, 353));
        QVERIFY(f->windowFlags() & Qt::WindowCloseButtonHint);
        // Each column lists the value of the player's holdings, and TOTAL adds the cash, which has
        // no line of its own: 1500 in dollars and 1000 in cash give 2500.
        const QString columns[4] = {
            QStringLiteral("名無し様\n\n\\$為替\n1500\\\nＡ株\n0\\\nＢ株\n0\\\nＣ株\n0\\\nTOTAL\n2500\\"),
            QStringLiteral("ＣＯＰ－1\n\n\\$為替\n0\\\nＡ株\n15000\\\nＢ株\n0\\\nＣ株\n0\\\nTOTAL\n35000\\"),
            QStringLiteral("ＣＯＰ－2\n\n\\$為替\n0\\\nＡ株\n0\\\nＢ株\n250000\\\nＣ株\n0\\\nTOTAL\n250300\\"),
            QStringLiteral("ＣＯＰ－3\n\n\\$為替\n0\\\nＡ株\n0\\\nＢ株\n0\\\nＣ株\n3360\\\nTOTAL\n3364\\"),
        };
        // The columns are 120 wide but 119 apart, so neighbours share a one pixel border.
        const int left[4] = {0, 119, 238, 357};
        for (int i = 0; i < 4; ++i) {
            auto *col = f->findChild<QPlainTextEdit *>(QStringLiteral("KLL(%1)").arg(i));
            QVERIFY(col);
            QCOMPARE(col->toPlainText(), columns[i]);
            QCOMPARE(col->geometry(), QRect(left[i], 0, 120, 218));
        }
        auto *winner = f->findChild<QLabel *>("Label1");
        QCOMPARE(winner->text(), QStringLiteral("優勝！！ \nＣＯＰ－2\nどうも、ご苦労さまでした。"));
        QCOMPARE(winner->geometry(), QRect(21, 224, 435, 92));
        QVERIFY(winner->wordWrap() && (winner->alignment() & Qt::AlignHCenter));
        QCOMPARE(f->findChild<QLabel *>("Label2")->text(), QStringLiteral("タイム：321sec"));
        auto *end = f->findChild<QPushButton *>("Command1");
        QCOMPARE(end->text(), QStringLiteral("Ｔｈｅ　Ｅｎｄ"));
        QCOMPARE(end->geometry(), QRect(182, 329, 134, 22));
        // The total is written back into the game state: player 2 came in with 300 in cash.
        QCOMPARE(game().playerMoney[2], qint64(250300));
    }

    // An installed copy keeps its ranking in the per-user folder, made by the first save.
    void theFirstSaveMakesThePerUserFolder()
    {
        setUpSettlement();
        QTemporaryDir home;
        ProgramSettings &s = testFlow().settings();
        const ProgramSettings was = s;
        // Neither share nor the folder in it exists yet, so the save has to make both levels.
        s.rankingFolder = home.filePath("share/ZELMORA");
        s.makeRankingFolder = true;
        openForm<SettlementWindow>();
        const bool saved = QFile::exists(home.filePath("share/ZELMORA/ranking.dat"));
        // The settings belong to the whole run and a failed check returns at once, so the result
        // is taken and the settings put back before anything is verified.
        s = was;
        QVERIFY(saved);
        QVERIFY(!QFile::exists(programFolder() + "/ranking.dat"));
    }

    void theRankingFileHoldsTheFourTotals()
    {
        setUpSettlement();
        openForm<SettlementWindow>();
        const QString path = programFolder() + "/ranking.dat";
        QStringList saved;
        QVERIFY_FILE(fields::load(path, saved));
        QCOMPARE(saved.size(), 31);
        const QDate today = settlementDay();
        const GameState &m = game();
        // Sorted by total and not by player, so the order is player 2, 1, 3 and 0. All four enter,
        // as the ranking was empty.
        QCOMPARE(saved[0], rankingEntry(250300, 100000, m.playerName[2], today));
        QCOMPARE(saved[1], rankingEntry(35000, 100000, m.playerName[1], today));
        QCOMPARE(saved[2], rankingEntry(3364, 100000, m.playerName[3], today));
        QCOMPARE(saved[3], rankingEntry(2500, 100000, m.playerName[0], today));
        // Spells out the layout of one entry, since the checks above build their expected text
        // with rankingEntry() and would not notice a change in it.
        QCOMPARE(saved[0], QStringLiteral(" 250300/100000の時/ＣＯＰ－2  ") + shortDate(today));
        for (int k = 4; k < 31; ++k)
            QVERIFY2(saved[k].isEmpty(), qPrintable(saved[k]));
    }

    // Another copy of the game saving its ranking for a while: a note says
    // so beside the settlement, never over it, and goes with the wait.
    void aSaveThatWaitsSaysSoBesideTheSettlement_data()
    {
        QTest::addColumn<int>("heldMs");
        QTest::newRow("no other copy saving") << 0;
        QTest::newRow("another copy saving for 2.5 s") << 2500;
    }
    void aSaveThatWaitsSaysSoBesideTheSettlement()
    {
        QFETCH(int, heldMs);
        setUpSettlement();
        const QString path = programFolder() + "/ranking.dat";
        // Stands in for the other copy of the game, so its name must be the one the save itself
        // locks: the ranking's path with .lock added.
        QLockFile other(path + ".lock");
        std::thread release;
        if (heldMs > 0) {
            QVERIFY(other.tryLock(0));
            // Opening the settlement holds this thread up while the save waits, so the lock has to
            // be released from another one.
            release = std::thread([&other, heldMs] {
                std::this_thread::sleep_for(std::chrono::milliseconds(heldMs));
                other.unlock();
            });
        }
        NoticeWatch watch;
        qApp->installEventFilter(&watch);
        auto *f = openForm<SettlementWindow>();
        qApp->removeEventFilter(&watch);
        // The thread uses the lock object by reference, and destroying a thread that was not
        // joined ends the program.
        if (release.joinable())
            release.join();

        QCOMPARE(watch.shown, heldMs > 0 ? 1 : 0);
        if (watch.shown) {
            QCOMPARE(watch.text, QStringLiteral("ほかのZELMORAがランキングを保存し終わるのを待っています…"));
            QVERIFY(watch.isToolWindow);
            // A filled rectangle shows that the settlement was already there when the notice came;
            // an empty one would make the overlap check below pass for nothing.
            QVERIFY(!watch.settlement.isEmpty());
            QVERIFY2(!watch.notice.intersects(watch.settlement),
                     qPrintable(QStringLiteral("%1 over %2").arg(QVariant(watch.notice).toString(), QVariant(watch.settlement).toString())));
            QVERIFY(QGuiApplication::screens().first()->availableGeometry().contains(watch.notice));
        }
        // The notice must be gone as soon as the window has opened, and the checks below show that
        // the delayed save still reached the file.
        QVERIFY(!topWindow("WaitNotice"));
        QVERIFY(f->isVisible());
        QStringList saved;
        QVERIFY_FILE(fields::load(path, saved));
        QCOMPARE(saved[0], rankingEntry(250300, 100000, game().playerName[2], settlementDay()));
    }

    void anUnwritableRankingIsReportedAndTheOldFileKept_data()
    {
        QTest::addColumn<bool>("missingFolder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the program folder is gone") << true << QStringLiteral("書き込めません（");
        QTest::newRow("the disk is full") << false << QStringLiteral("途中までしか書けませんでした");
    }
    void anUnwritableRankingIsReportedAndTheOldFileKept()
    {
        QFETCH(bool, missingFolder);
        QFETCH(QString, reason);
        setUpSettlement();
        QString path = programFolder() + "/ranking.dat";
        QByteArray old;
        if (missingFolder) {
            // This folder is not created, and the test also checks that the failed save did not
            // create it.
            setProgramFolder(dir_->path() + "/gone");
            path = programFolder() + "/ranking.dat";
        } else {
            QStringList entries(31, QString());
            // A total of 9000000 lies far above the new ones, so it would stay first in any new
            // ranking; comparing raw bytes shows whether the file was written at all.
            entries[0] = QStringLiteral(" 9000000/100000の時/先人  2026/01/02");
            QString err;
            QVERIFY_FILE(fields::save(path, entries));
            old = readAll(path);
        }

        QString message;
        whenModal([&](QWidget *w) { message = answerMessage(w, QMessageBox::Ok); });
        QPointer<SettlementWindow> f;
        {
            // Root writes through permission bits; a file size limit fails the write as a full disk does.
            std::unique_ptr<WriteLimit> limit(missingFolder ? nullptr : new WriteLimit(16));
            f = openForm<SettlementWindow>();
        }

        QTRY_VERIFY(!message.isEmpty());
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("保存できませんでした")), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->findChild<QLabel *>("Label2")->text(), QStringLiteral("タイム：321sec"));
        // The last line of the column is the total, so a failed save does not stop the settlement
        // from being worked out and shown.
        QCOMPARE(f->findChild<QPlainTextEdit *>("KLL(0)")->toPlainText().section(u'\n', -1), QStringLiteral("2500\\"));
        if (missingFolder) {
            QVERIFY(!QFileInfo::exists(dir_->path() + "/gone"));
        } else {
            QCOMPARE(readAll(path), old);
            // Hidden files are listed too, so a temporary, lock or backup file left behind by the
            // broken save would show up here.
            QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ranking.dat"});
        }
    }

    void theEndLeadsBackToTheTitle()
    {
        setUpSettlement();
        auto *f = openForm<SettlementWindow>();
        // The click may delete the window, so from here on it is reached through a pointer that
        // turns null.
        QPointer<SettlementWindow> settlement(f);
        // Marks the table with 777, so that the -1 found after the click can only come from a new
        // start-up.
        arrangeTable([](EventTable &t) { t[5][2] = QStringLiteral("777"); });
        QTest::mouseClick(f->findChild<QPushButton *>("Command1"), Qt::LeftButton);
        QVERIFY(findForm<TitleWindow>());
        QTRY_VERIFY(!settlement || !settlement->isVisible());
        QCOMPARE(year().table()[5][2], QStringLiteral("-1")); // the start-up ran again
    }
};

ZELMORA_TEST_MAIN(TestBoardSettlement)
#include "test_board_settlement.moc"
