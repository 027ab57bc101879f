/*
 * Opens the market, trade and computer players windows on a small known year and checks their
 * layout, their texts and what their clicks, keys and timer steps do to the shared game state.
 * Each test starts from the game that newGame sets up, changes prices, holdings or the month
 * through game(), and mostly does so before opening a window, since the windows fill some texts as
 * they open. It then works the controls by their object names and compares both the texts and the
 * state behind them. The year and the flow outlive the windows, so init and cleanup renew the game
 * and close the windows around each test. The test that answers Yes to the end question has to
 * stay last.
 */
#include "BoardWindow.h"
#include "MarketWindow.h"
#include "TradeWindow.h"
#include "RivalsWindow.h"
#include "MusicPlayer.h"
#include "Text.h"
#include "TestSupport.h"
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>

namespace {
// A new game of 100000 yen with the start-up prices, as the game select window leaves it.
void newGame()
{
    year().startUp();
    // Row 0 of the table holds the opening prices in columns 0 to 3 and the event text in column
    // 4. It is filled before the new game starts, so that t[0][0] = "150" stands as the dollar's
    // price in month 0.
    arrangeTable([](EventTable &t) {
        const char *opening[kAssets] = {"150", "5000", "2500", "500"};
        for (int j = 0; j < kAssets; ++j)
            t[0][j] = QString::fromLatin1(opening[j]);
        t[0][4] = QStringLiteral("さあ、始まりです。\r\n最初の取引をどうぞ。");
    });
    // The start is given in units of 10000 yen: 10 units make the 100000 yen that the cash checks
    // below count from.
    year().newGame(QStringLiteral("たろう"), 10);
}

// Finds a control at any depth below the window, so those inside Picture1 are found as well. A
// wrong name or type gives null, and callers use the result at once, so the warning is what tells
// which control was asked for.
template <class W>
W *child(QWidget *f, const char *name)
{
    W *w = f->findChild<W *>(QString::fromLatin1(name));
    if (!w)
        qWarning("no control %s", name);
    return w;
}

// The edit gives its lines back joined by \n, so the expected texts below use \n even where the
// table has \r\n.
QString text(QWidget *f, const char *name) { return child<QPlainTextEdit>(f, name)->toPlainText(); }

bool hasCloseButton(QWidget *f) { return f->windowFlags().testFlag(Qt::WindowCloseButtonHint); }

// Where one window's frame ends and the next one's begins.
int bottom(QWidget *w) { return w->frameGeometry().top() + w->frameGeometry().height(); }

struct Control {
    const char *name;
    QRect rect;
};

// Rectangles are relative to each control's parent, not to the window. A failed check returns from
// this helper and not from the test that called it; the test is still marked as failed.
void checkRects(QWidget *f, std::initializer_list<Control> controls)
{
    for (const Control &c : controls) {
        QWidget *w = f->findChild<QWidget *>(QString::fromLatin1(c.name));
        QVERIFY2(w, c.name);
        QVERIFY2(w->geometry() == c.rect, c.name);
    }
}

const QString kEndText = QStringLiteral("ほんとに止めていいのね？\nここまでの記録は破棄されてしまいますが･･･？");
} // namespace

class TestTradingWindows : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test, so the year's random draws do not differ from one run to
    // the next.
    void initTestCase() { pinSeed(3); }
    // Runs before each test and before each row of a data-driven one, so prices or months that a
    // row sets do not reach the next row.
    void init() { newGame(); }
    // Runs after a failed test too. A window left open by a check that returned early would
    // otherwise be found by findForm in the next test.
    void cleanup() { closeAllForms(); }

    // ---- market window

    void marketWindowIsLaidOutAsDesigned()
    {
        auto *f = openForm<MarketWindow>();
        QCOMPARE(f->windowTitle(), QStringLiteral("今月の為替＆株価"));
        QCOMPARE(f->size(), QSize(381, 119));
        QVERIFY(!hasCloseButton(f));
        // This is its place with no other window open. With the trade window above it the top
        // moves, which windowsStackEdgeToEdge checks.
        QCOMPARE(f->pos(), QPoint(95, 395));
        checkRects(f, {{"Text1", QRect(28, 0, 302, 30)},
                       {"Text2", QRect(7, 35, 365, 43)},
                       {"Text3", QRect(7, 77, 365, 36)},
                       {"Command1", QRect(336, 0, 36, 29)}});
        QCOMPARE(text(f, "Text1"), QStringLiteral("今月の為替＆株価\n"));
        QCOMPARE(child<QPushButton>(f, "Command1")->text(), QStringLiteral("END"));
        struct Box { const char *name; int px; };
        for (Box b : {Box{"Text1", 21}, Box{"Text2", 12}, Box{"Text3", 15}}) {
            auto *t = child<QPlainTextEdit>(f, b.name);
            QVERIFY2(!t->isEnabled() && t->isReadOnly(), b.name);
            QCOMPARE(t->font().pixelSize(), b.px);
            QVERIFY(t->font().bold());
        }
        // Intervals at a timer scale of 1; a test that changes the scale has to put it back, or
        // these two checks fail.
        QCOMPARE(child<QTimer>(f, "Timer1")->interval(), 200);
        QCOMPARE(child<QTimer>(f, "Timer2")->interval(), 300);
        QVERIFY(child<MusicPlayer>(f, "MMControl2"));
    }

    void marketShowsThePriceList_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("list");
        // Month 0 has no month before it, so its list ends after the first line. In month 1 last
        // month's prices follow, and prices of 0 and -1 are shown as they are.
        QTest::newRow("month 0") << 0 << QStringLiteral("\\$為替：150\\ Ａ株：5000\\ Ｂ株：2500\\ Ｃ株：500\\ \n");
        QTest::newRow("month 1") << 1
                                 << QStringLiteral("\\$為替：160\\ Ａ株：0\\ Ｂ株：2500\\ Ｃ株：-1\\ \n"
                                                   "先月の株価＆為替↓\n"
                                                   "\\$為替：150\\ Ａ株：5000\\ Ｂ株：2500\\ Ｃ株：500\\ ");
    }
    void marketShowsThePriceList()
    {
        QFETCH(int, month);
        QFETCH(QString, list);
        GameState &m = game();
        m.month = month;
        // Month 1's prices are set for both rows; the row for month 0 must not show them.
        m.price[0][1] = 160;
        m.price[1][1] = 0;
        m.price[2][1] = 2500;
        m.price[3][1] = -1;
        auto *f = openForm<MarketWindow>();
        QCOMPARE(text(f, "Text2"), list);
        // The board rewrites prices while the window is open; a tick shows them.
        m.price[0][month] = 999;
        // Calls the timer's slot directly, so the check needs no waiting and does not hang on the
        // interval.
        f->onRefreshTimer();
        QVERIFY(text(f, "Text2").startsWith(QStringLiteral("\\$為替：999\\ ")));
    }

    void marketCountsPlayTimeFromItsFirstOpening()
    {
        GameState &m = game();
        m.month = 3;
        m.square = 17;
        // A time unlike any the clock shows, as if none had been seen yet.
        testFlow().clockCheck(QStringLiteral("25:00:00"));
        // Read after the made-up time has been checked, so whatever that check counted is already
        // in the start value.
        const qint64 start = year().playSeconds();
        auto *f = openForm<MarketWindow>();
        // The first real time differs from 25:00:00, so opening the window counts exactly one
        // second.
        QCOMPARE(year().playSeconds(), start + 1);
        // The text written at opening has the month but no square; the one written by a tick,
        // matched further down, also has the 17 of m.square.
        const QRegularExpression load(QStringLiteral("^3月 プレイ時間%1SEC\n現在時間 \\d{1,2}:\\d\\d:\\d\\d$").arg(start + 1));
        QVERIFY2(load.match(text(f, "Text3")).hasMatch(), qPrintable(text(f, "Text3")));
        QVERIFY(QTime::fromString(testFlow().lastClockRead(), QStringLiteral("H:mm:ss")).isValid());

        // A tick counts only when the clock's second has changed since the last check.
        QString seen = testFlow().lastClockRead();
        f->onRefreshTimer();
        // The real clock may or may not have moved on between the two reads, so the expectation
        // follows what the flow saw: 10:00:05 twice adds 0, 10:00:05 and then 10:00:06 adds 1. A
        // longer gap adds 1 as well, since a check compares the times and does not subtract them.
        qint64 expected = start + 1 + (testFlow().lastClockRead() != seen ? 1 : 0);
        QCOMPARE(year().playSeconds(), expected);
        const QRegularExpression tick(QStringLiteral("^3月 17マス プレイ時間%1SEC\n現在時間 \\d{1,2}:\\d\\d:\\d\\d$").arg(expected));
        QVERIFY2(tick.match(text(f, "Text3")).hasMatch(), qPrintable(text(f, "Text3")));

        // Reopened, it goes on from the time it saw last.
        closeWindow(f);
        // The last time seen is kept by the flow and not by the window, so it is still there after
        // the close. Reopening within the same second therefore adds nothing.
        seen = testFlow().lastClockRead();
        QVERIFY(!seen.isEmpty());
        openForm<MarketWindow>();
        expected += testFlow().lastClockRead() != seen ? 1 : 0;
        QCOMPARE(year().playSeconds(), expected);
    }

    void marketPicksOneOfTheFourPieces()
    {
        auto *f = openForm<MarketWindow>();
        auto *player = child<MusicPlayer>(f, "MMControl2");
        // The folder is escaped because a path may hold characters, such as a dot, that mean
        // something else in a pattern.
        const QRegularExpression name(QStringLiteral("^") + QRegularExpression::escape(programFolder()) + QStringLiteral("/music[0-3]\\.mid$"));
        QSet<QString> names;
        // Sixty picks make a missing piece very unlikely: with four even chances, the odds that
        // some piece never comes up are about 4 × 0.75^60, roughly one in eight million.
        for (int i = 0; i < 60; ++i) {
            f->onMusicTimer();
            QVERIFY2(name.match(player->fileName()).hasMatch(), qPrintable(player->fileName()));
            names.insert(player->fileName());
        }
        QCOMPARE(names.size(), 4);
    }

    void endAnsweredNoLeavesTheGameRunning()
    {
        GameState &m = game();
        m.holding[0][2] = 5;
        auto *f = openForm<MarketWindow>();
        auto *trade = openForm<TradeWindow>();
        QString shown, caption;
        bool noIcon = false;
        // Set up before the click, because the click does not return until the question has been
        // answered. The texts are copied out here and compared once the box is gone.
        whenModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            caption = w->windowTitle();
            noIcon = box && box->icon() == QMessageBox::NoIcon;
            shown = answerMessage(w, QMessageBox::No);
        });
        QTest::mouseClick(child<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(shown, kEndText);
        QCOMPARE(caption, QStringLiteral("ZELMORA"));
        QVERIFY(noIcon);
        // The same window objects must still be there, not new ones opened in their place.
        QCOMPARE(findForm<MarketWindow>(), f);
        QCOMPARE(findForm<TradeWindow>(), trade);
        QCOMPARE(m.holding[0][2], 5);
        QCOMPARE(m.playerMoney[0], 100000);
    }

    // Enter on the question is No: the year goes on (Yes, which ends the
    // program, is the last test).
    void endQuestionKeepsTheYearOnEnter_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void endQuestionKeepsTheYearOnEnter()
    {
        QFETCH(int, key);
        auto *f = openForm<MarketWindow>();
        // The signal tells a confirmed end from a dismissed box: for each of the three keys its
        // count has to stay at 0.
        QSignalSpy endSpy(f, &MarketWindow::endConfirmed);
        QString defaultButton, yes, no;
        whenModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            // The captions are kept as strings, since the box and its buttons need not exist any
            // more when they are compared after the click.
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            yes = box->button(QMessageBox::Yes)->text();
            no = box->button(QMessageBox::No)->text();
            QTest::keyClick(w, Qt::Key(key));
        });
        QTest::mouseClick(child<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(defaultButton, no);
        // The buttons stay Qt's Yes and No.
        QVERIFY2(yes.startsWith(QStringLiteral("はい")) && no.startsWith(QStringLiteral("いいえ")), qPrintable(yes + no));
        QCOMPARE(endSpy.count(), 0);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(findForm<MarketWindow>(), f);
    }

    // ---- trade window

    void tradeWindowIsLaidOutAsDesigned()
    {
        auto *f = openForm<TradeWindow>();
        QCOMPARE(f->windowTitle(), QStringLiteral("今月、あなたはどうしますか？"));
        QCOMPARE(f->size(), QSize(431, 196));
        QVERIFY(!hasCloseButton(f));
        const QColor grey(128, 128, 128);
        QCOMPARE(f->palette().color(QPalette::Window), grey);
        QVERIFY(f->autoFillBackground());
        checkRects(f, {{"Text1", QRect(7, 0, 414, 50)},
                       {"Text2", QRect(7, 49, 414, 43)},
                       {"Picture1", QRect(7, 98, 414, 92)},
                       {"Label1", QRect(0, 0, 400, 15)},
                       {"HScroll1", QRect(0, 21, 407, 15)},
                       {"Text3", QRect(0, 42, 127, 43)},
                       {"Command2", QRect(133, 42, 57, 43)},
                       {"kai(1)", QRect(196, 42, 64, 15)},
                       {"kai(0)", QRect(196, 63, 64, 15)},
                       {"Command3", QRect(280, 140, 78, 43)},
                       {"Command1", QRect(364, 140, 57, 43)}});
        auto *panel = child<QFrame>(f, "Picture1");
        QCOMPARE(panel->palette().color(QPalette::Window), grey);
        QVERIFY(panel->autoFillBackground());
        // The parent decides what a price of 0 locks: disabling the panel disables these six with
        // it, while Command1 and Command3, children of the window itself, stay usable.
        // skipGoesRoundTheAssetsAndLocksPriceZero relies on this split.
        for (const char *name : {"Label1", "HScroll1", "Text3", "Command2", "kai(1)", "kai(0)"})
            QVERIFY2(f->findChild<QWidget *>(QString::fromLatin1(name))->parentWidget() == panel, name);
        for (const char *name : {"Command1", "Command3"})
            QVERIFY2(f->findChild<QWidget *>(QString::fromLatin1(name))->parentWidget() == f, name);
        struct Option { const char *name; const char *text; bool checked; };
        for (Option o : {Option{"kai(1)", "買い", true}, Option{"kai(0)", "売り", false}}) {
            auto *b = child<QRadioButton>(f, o.name);
            QCOMPARE(b->text(), QString::fromUtf8(o.text));
            QCOMPARE(b->isChecked(), o.checked);
            QCOMPARE(b->palette().color(QPalette::WindowText), QColor(Qt::white));
            QCOMPARE(b->palette().color(QPalette::Window), grey);
        }
        QCOMPARE(child<QLabel>(f, "Label1")->frameShape(), QFrame::Box);
        auto *slider = child<QScrollBar>(f, "HScroll1");
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->minimum(), 0);
        // The slider asks for 1000 units at most; how many of them can be traded is cut down
        // further by the cash or the holding.
        QCOMPARE(slider->maximum(), 1000);
        QCOMPARE(slider->singleStep(), 1);
        QCOMPARE(slider->pageStep(), 1);
        QCOMPARE(slider->value(), 0);
        QCOMPARE(child<QPlainTextEdit>(f, "Text1")->font().pixelSize(), 13);
        QCOMPARE(child<QPushButton>(f, "Command2")->text(), QStringLiteral("実行"));
        QCOMPARE(child<QPushButton>(f, "Command1")->text(), QStringLiteral("もういい"));
        QCOMPARE(child<QTimer>(f, "Timer1")->interval(), 200);
        // The event of the square the token stands on, and the design texts until the first refresh.
        QCOMPARE(text(f, "Text2"), QStringLiteral("さあ、始まりです。\n最初の取引をどうぞ。"));
        // The design texts name stock A although the window opens on asset 0, the dollar. The
        // first refresh puts the dollar's texts in their place, as
        // refreshShowsTheHumansMoneyAndHoldings shows.
        QCOMPARE(child<QPushButton>(f, "Command3")->text(), QStringLiteral("Ａ株は買わない"));
        QCOMPARE(child<QLabel>(f, "Label1")->text(), QStringLiteral("Ａ株の合計："));
    }

    // The description is the square's, whatever the month: after a walk the two differ.
    void tradeWindowShowsTheEventOfTheSquareReached_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("square");
        QTest::newRow("month 0, start") << 0 << 0;
        QTest::newRow("month 3, square 17") << 3 << 17;
        QTest::newRow("month 11, last square") << 11 << 35;
        QTest::newRow("month 5, square 2") << 5 << 2;
    }
    // Each event's text carries its own row number, so the text shows which row was read: in month
    // 3 on square 17 it has to be 出来事17, and 出来事3 would mean the month was used. The row with both
    // at 0 cannot tell the two apart.
    void tradeWindowShowsTheEventOfTheSquareReached()
    {
        QFETCH(int, month);
        QFETCH(int, square);
        GameState &m = game();
        arrangeTable([](EventTable &t) {
            for (int e = 0; e < kEvents; ++e)
                t[e][4] = QStringLiteral("出来事%1\r\n二行目").arg(e);
        });
        m.month = month;
        m.square = square;
        auto *f = openForm<TradeWindow>();
        QCOMPARE(text(f, "Text2"), QStringLiteral("出来事%1\n二行目").arg(square));
    }

    // Worth at this month's prices: month 5 has its own.
    void refreshShowsTheHumansMoneyAndHoldings_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("summary");
        // The total is cash plus holdings at the month's prices: 1000 + 100 × 150 + 3 × 5000 + 40
        // × 500 = 51000.
        QTest::newRow("month 0") << 0 << QStringLiteral("たろうの資金：1000\\／総：51000\\\n為替：100＄\nＡ株：3個 Ｂ株：0個 Ｃ株：40個 ");
        // With month 5's prices the same holdings give 1000 + 100 × 100 + 3 × 2000 + 40 × 50 =
        // 19000. Stock B's price of 7 adds nothing, as none is held.
        QTest::newRow("month 5") << 5 << QStringLiteral("たろうの資金：1000\\／総：19000\\\n為替：100＄\nＡ株：3個 Ｂ株：0個 Ｃ株：40個 ");
    }
    void refreshShowsTheHumansMoneyAndHoldings()
    {
        QFETCH(int, month);
        QFETCH(QString, summary);
        GameState &m = game();
        m.month = month;
        m.price[0][5] = 100;
        m.price[1][5] = 2000;
        m.price[2][5] = 7;
        m.price[3][5] = 50;
        m.holding[0] = {100, 3, 0, 40};
        m.playerMoney[0] = 1000;
        auto *f = openForm<TradeWindow>();
        // The summary comes with the first refresh, so this waits for it. The texts below are then
        // compared without waiting.
        QTRY_COMPARE(text(f, "Text1"), summary);
        QCOMPARE(child<QPushButton>(f, "Command3")->text(), QStringLiteral("\\$為替は\nやめておく"));
        QCOMPARE(child<QLabel>(f, "Label1")->text(), QStringLiteral("\\$為替の合計：（持ち株）100／0個"));
        QCOMPARE(text(f, "Text3"), QStringLiteral("資金：1000\\\n金額：0\\\n合計：1000\\"));
    }

    // Right, Up and Page Up raise the quantity, Left, Down and Page Down
    // lower it, one step each; End goes as far as the cash buys (666 dollars
    // at 150 of 100000 yen).
    void theQuantitySliderMovesTheWayItsKeysPoint_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("values");
        // The last Left finds the slider at 0 already and must leave it there.
        QTest::newRow("right raises, left lowers to 0")
            << 0 << QStringList{"Right", "Right", "Left", "Left", "Left"} << QList<int>{1, 2, 1, 0, 0};
        QTest::newRow("up and page up raise, down and page down lower")
            << 5 << QStringList{"Up", "PgUp", "Down", "PgDown", "PgDown"} << QList<int>{6, 7, 6, 5, 4};
        // Right after End must not go past 666: 667 dollars would cost 100050 yen.
        QTest::newRow("end as far as the cash buys, home to 0")
            << 5 << QStringList{"End", "Right", "Left", "Home", "Right"} << QList<int>{666, 666, 665, 0, 1};
        QTest::newRow("clicks on the arrows and the page areas")
            << 5 << QStringList{"click AddLine", "click SubLine", "click SubLine", "click AddPage", "click SubPage"}
            << QList<int>{6, 5, 4, 5, 4};
    }
    void theQuantitySliderMovesTheWayItsKeysPoint()
    {
        QFETCH(int, from);
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, values);
        auto *f = openForm<TradeWindow>();
        checkSliderSteps(child<QScrollBar>(f, "HScroll1"), from, steps, values);
        // A failed check inside checkSliderSteps returns from that helper alone, so the test has
        // to stop here itself.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(child<QLabel>(f, "Label1")->text().endsWith(QStringLiteral("／%1個").arg(values.last())));
    }

    void quantityZeroExecutesBeepsAndChangesNothing()
    {
        auto *f = openForm<TradeWindow>();
        // A copy, since game() refers to the live state and would otherwise be compared with
        // itself.
        const GameState before = game();
        QSignalSpy beeps(f, &TradeWindow::traded);
        QTest::mouseClick(child<QPushButton>(f, "Command2"), Qt::LeftButton);
        // The signal is sent even though nothing is bought, so the press is still answered with
        // the beep.
        QCOMPARE(beeps.count(), 1);
        QCOMPARE(game().playerMoney, before.playerMoney);
        QCOMPARE(game().holding, before.holding);
    }

    void sliderIsClampedToCashOrHolding_data()
    {
        QTest::addColumn<bool>("buy");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("preview");
        // Stock A costs 5000, so 100000 yen buy 20. The preview's three lines are the cash, the
        // amount of the trade and the cash after it.
        QTest::newRow("buy 1000 goes back to 20") << true << 1000 << 20 << QStringLiteral("資金：100000\\\n金額：100000\\\n合計：0\\");
        QTest::newRow("buy 7 stays") << true << 7 << 7 << QStringLiteral("資金：100000\\\n金額：35000\\\n合計：65000\\");
        // Selling is limited by the 3 units held and not by the cash: 3 × 5000 = 15000 come in,
        // which makes 115000.
        QTest::newRow("sell 1000 goes back to 3") << false << 1000 << 3 << QStringLiteral("資金：100000\\\n金額：15000\\\n合計：115000\\");
        QTest::newRow("sell 2 stays") << false << 2 << 2 << QStringLiteral("資金：100000\\\n金額：10000\\\n合計：110000\\");
    }
    void sliderIsClampedToCashOrHolding()
    {
        QFETCH(bool, buy);
        QFETCH(int, asked);
        QFETCH(int, kept);
        QFETCH(QString, preview);
        game().holding[0][1] = 3;
        auto *f = openForm<TradeWindow>();
        // One skip leads from the dollar, where the window opens, to stock A, the asset the rows
        // are worked out for.
        QTest::mouseClick(child<QPushButton>(f, "Command3"), Qt::LeftButton);
        QCOMPARE(f->asset(), 1);
        if (!buy)
            QTest::mouseClick(child<QRadioButton>(f, "kai(0)"), Qt::LeftButton, {}, QPoint(5, 7));
        QCOMPARE(child<QRadioButton>(f, "kai(0)")->isChecked(), !buy);
        auto *slider = child<QScrollBar>(f, "HScroll1");
        slider->setValue(asked);
        QCOMPARE(slider->value(), kept);
        QCOMPARE(text(f, "Text3"), preview);
        QCOMPARE(child<QLabel>(f, "Label1")->text(), QStringLiteral("Ａ株の合計：（持ち株）3／%1個").arg(kept));

        // The trade takes the kept quantity, then the slider is clamped anew.
        QSignalSpy beeps(f, &TradeWindow::traded);
        QTest::mouseClick(child<QPushButton>(f, "Command2"), Qt::LeftButton);
        QCOMPARE(beeps.count(), 1);
        QCOMPARE(game().holding[0][1], buy ? 3 + kept : 3 - kept);
        QCOMPARE(game().playerMoney[0], buy ? 100000 - 5000 * kept : 100000 + 5000 * kept);
        // The quantity is cut to what is possible after the trade. Buying 20 leaves no cash, so it
        // drops to 0, while buying 7 leaves 65000 yen, enough for 13, so 7 stays. Selling 3 of 3
        // leaves 0, and selling 2 of 3 leaves 1.
        QCOMPARE(qint64(slider->value()), clampQuantity(game(), 1, buy, kept));
    }

    void skipGoesRoundTheAssetsAndLocksPriceZero()
    {
        GameState &m = game();
        m.price[2][0] = 0;
        auto *f = openForm<TradeWindow>();
        auto *panel = child<QFrame>(f, "Picture1");
        auto *skip = child<QPushButton>(f, "Command3");
        // Indexed by the number of skips made: asset 2 is the one priced 0, and the fifth entry is
        // asset 0 again, which shows that the round closes and the panel is usable once more.
        const bool enabledAt[] = {true, true, false, true, true};
        const int assetAt[] = {0, 1, 2, 3, 0};
        for (int step = 0; step < 5; ++step) {
            QCOMPARE(f->asset(), assetAt[step]);
            QCOMPARE(panel->isEnabled(), enabledAt[step]);
            // The skip button has to work on the locked asset too; without it there would be no
            // way past a price of 0.
            QVERIFY(skip->isEnabled());
            // What is greyed out says why.
            for (const char *name : {"Command2", "kai(1)", "kai(0)"})
                QCOMPARE(child<QWidget>(f, name)->toolTip(),
                         enabledAt[step] ? QString() : QStringLiteral("Ｂ株の値段が0なので、いまは売り買いできません。「やめておく」で次のものに移れます。"));
            QTest::mouseClick(skip, Qt::LeftButton);
        }
        // Opened on an asset priced 0, the panel starts disabled.
        closeWindow(f);
        m.price[0][0] = 0;
        QVERIFY(!child<QFrame>(openForm<TradeWindow>(), "Picture1")->isEnabled());
    }

    void finishedStopsTheRefreshButTradingGoesOn()
    {
        // The shorter scale applies while the window opens and brings its 200 ms refresh down. The
        // wait of 200 ms further on then spans several refreshes, so an unchanged text means that
        // they have stopped.
        setTimerScale(0.1);
        auto *f = openForm<TradeWindow>();
        setTimerScale(1.0);
        GameState &m = game();
        m.playerMoney[0] = 12345;
        QTRY_VERIFY(text(f, "Text1").startsWith(QStringLiteral("たろうの資金：12345\\")));
        QTest::mouseClick(child<QPushButton>(f, "Command1"), Qt::LeftButton);
        // The human is through but the computer players are not, so the month is not handed to the
        // board and the trade window stays open for the rest of the test.
        QVERIFY(year().humanThrough());
        QVERIFY(!child<QTimer>(f, "Timer1")->isActive());
        const QString frozen = text(f, "Text1");
        m.playerMoney[0] = 100000;
        QTest::qWait(200);
        QCOMPARE(text(f, "Text1"), frozen);
        // The panel is still usable.
        QVERIFY(child<QFrame>(f, "Picture1")->isEnabled());
        child<QScrollBar>(f, "HScroll1")->setValue(4);
        QTest::mouseClick(child<QPushButton>(f, "Command2"), Qt::LeftButton);
        QCOMPARE(m.holding[0][0], 4);
        QCOMPARE(m.playerMoney[0], 100000 - 600);
        QCOMPARE(findForm<TradeWindow>(), f);
    }

    // A quantity chosen for one trade is never carried unchecked into another:
    // selling what is not held, or buying the next asset beyond the cash.
    void executeNeverTradesBeyondCashOrHolding_data()
    {
        QTest::addColumn<bool>("toSell");
        QTest::newRow("buy quantity, then sell") << true;
        QTest::newRow("dollar quantity, then stock A") << false;
    }
    void executeNeverTradesBeyondCashOrHolding()
    {
        QFETCH(bool, toSell);
        auto *f = openForm<TradeWindow>();
        // With the refresh stopped, no later tick can correct the quantity before the trade; the
        // clicks themselves have to keep it within bounds.
        QTest::mouseClick(child<QPushButton>(f, "Command1"), Qt::LeftButton); // no refresh from here on
        auto *slider = child<QScrollBar>(f, "HScroll1");
        slider->setValue(600); // 600 dollars at 150 is 90000 of the 100000 yen
        QCOMPARE(slider->value(), 600);
        if (toSell)
            QTest::mouseClick(child<QRadioButton>(f, "kai(0)"), Qt::LeftButton, {}, QPoint(5, 7));
        else
            QTest::mouseClick(child<QPushButton>(f, "Command3"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(f, "Command2"), Qt::LeftButton);
        const GameState &m = game();
        for (int j = 0; j < kAssets; ++j)
            QVERIFY2(m.holding[0][j] >= 0, qPrintable(QStringLiteral("asset %1").arg(j)));
        QVERIFY(m.playerMoney[0] >= 0);
        // Nothing may get lost or appear: cash plus stock A at 5000 makes up the starting 100000.
        // When selling, nothing is held, so the cash stays whole; a dollar bought by mistake would
        // break the sum as well.
        QCOMPARE(m.playerMoney[0] + m.holding[0][1] * 5000, 100000);
        // The 600 chosen for dollars is cut to 20 for stock A, since 20 × 5000 uses up the 100000
        // yen.
        if (!toSell)
            QCOMPARE(m.holding[0][1], 20);
    }

    // Whichever of the two is through last hands the month to the board.
    void phaseEndsOnlyWhenBothAreThrough_data()
    {
        QTest::addColumn<bool>("human");
        QTest::addColumn<bool>("computers");
        QTest::newRow("nobody") << false << false;
        QTest::newRow("human only") << true << false;
        QTest::newRow("computers only") << false << true;
    }
    // Runs in two halves: first just the sides named by the row finish and the windows must stay,
    // then the rest finish and the board must take over. Both orders of finishing are covered by
    // the rows, and in the row "nobody" the human goes first.
    void phaseEndsOnlyWhenBothAreThrough()
    {
        QFETCH(bool, human);
        QFETCH(bool, computers);
        auto *players = openForm<RivalsWindow>();
        // Stopped so that the computer players move just when the test calls onStepTimer; the row
        // decides when they are through.
        child<QTimer>(players, "Timer1")->stop();
        auto *f = openForm<TradeWindow>();
        // Until the last step; then the board's throw starts a new phase.
        auto computersThrough = [&] {
            while (!year().computersThrough() && !findForm<BoardWindow>())
                players->onStepTimer();
        };
        if (human)
            QTest::mouseClick(child<QPushButton>(f, "Command1"), Qt::LeftButton);
        if (computers)
            computersThrough();
        // Gives a board that was opened late, through the event loop, the time to appear before
        // its absence is checked.
        QTest::qWait(100);
        QCOMPARE(findForm<TradeWindow>(), f);
        QCOMPARE(findForm<RivalsWindow>(), players);
        QVERIFY(!findForm<BoardWindow>());

        // These become null when the windows are destroyed. After the handover findForm no longer
        // finds the windows at once, while their destruction may take until the event loop runs
        // again, hence the waiting check at the end.
        QPointer<TradeWindow> trade(f);
        QPointer<RivalsWindow> computer(players);
        if (!human)
            QTest::mouseClick(child<QPushButton>(f, "Command1"), Qt::LeftButton);
        if (!computers)
            computersThrough();
        QVERIFY(findForm<BoardWindow>());
        QVERIFY(!findForm<TradeWindow>());
        QVERIFY(!findForm<RivalsWindow>());
        QTRY_VERIFY(!trade && !computer);
    }

    // ---- computer players window

    void computerPlayersWindowIsLaidOutAsDesigned()
    {
        GameState &m = game();
        // Set before the window opens, which writes the characters as it does so. Entry 0 is the
        // human's and is shown as question marks whatever it holds; 10, 21 and 30 give the three
        // descriptions expected below.
        m.temperament = {35, 10, 21, 30};
        auto *f = openForm<RivalsWindow>();
        // Stopped before the first step, so that the cursor and the texts can be checked as they
        // are at the start.
        child<QTimer>(f, "Timer1")->stop();
        QCOMPARE(f->windowTitle(), QStringLiteral("ＣＯＰの動き"));
        QCOMPARE(f->size(), QSize(431, 111));
        QVERIFY(!hasCloseButton(f));
        checkRects(f, {{"Text4", QRect(0, 0, 232, 106)}, {"Text2", QRect(232, 0, 99, 106)}, {"Text1", QRect(329, 0, 99, 106)}});
        struct Box { const char *name; int px; };
        for (Box b : {Box{"Text4", 12}, Box{"Text2", 12}, Box{"Text1", 11}}) {
            auto *t = child<QPlainTextEdit>(f, b.name);
            QVERIFY2(!t->isEnabled() && t->isReadOnly(), b.name);
            QCOMPARE(t->font().pixelSize(), b.px);
            QVERIFY(t->font().bold());
        }
        QCOMPARE(child<QTimer>(f, "Timer1")->interval(), 1);
        // The steps begin at player 1, the first computer player, because player 0 is the human,
        // and at asset 3. The cursor's player is 4, one past the last, when all are through.
        QCOMPARE(year().cursor().player, 1);
        QCOMPARE(year().cursor().asset, 3);
        QCOMPARE(text(f, "Text1"), QStringLiteral("たろうの性格\n？？？？？？\n"
                                                  "ＣＯＰ－1の性格\nおおざっぱ\n"
                                                  "ＣＯＰ－2の性格\nびくびくしがち\n"
                                                  "ＣＯＰ－3の性格\nだいたん\n"));
        QCOMPARE(text(f, "Text2"), QStringLiteral("ＣＯＰ－1の資産\n100000\\\nＣＯＰ－2の資産\n100000\\\nＣＯＰ－3の資産\n100000\\\n"));
        QCOMPARE(text(f, "Text4"), QString());
    }

    void computerPlayersMakeTheirOpeningPurchases()
    {
        GameState &m = game();
        auto *f = openForm<RivalsWindow>();
        // One unit of one asset for one player a tick at most.
        qint64 units = 0;
        int ticks = 0;
        bool oneAtATime = true;
        // Adds up the units of all players at each tick. In this opening month the sum may grow by
        // 0 or 1 but not shrink, so a tick that bought two units or sold one would turn oneAtATime
        // false. The window as context object ends the connection with it.
        connect(child<QTimer>(f, "Timer1"), &QTimer::timeout, f, [&] {
            qint64 now = 0;
            for (const auto &h : m.holding)
                for (qint64 u : h)
                    now += u;
            oneAtATime = oneAtATime && now - units <= 1 && now >= units;
            units = now;
            ++ticks;
        });
        QTRY_VERIFY_WITH_TIMEOUT(year().computersThrough(), 60000);
        QVERIFY(oneAtATime);
        // With one unit a tick at most, there cannot be fewer ticks than units bought.
        QVERIFY(ticks >= units);
        QVERIFY(!child<QTimer>(f, "Timer1")->isActive());
        QCOMPARE(year().cursor().player, 4);
        QCOMPARE(m.holding[0], (std::array<qint64, kAssets>{}));
        QString holdings, cash;
        // Builds the expected texts from the final state, so they also show that the window was
        // brought up to date after the last purchase. The human is included: he bought nothing, so
        // his cash must still be 100000.
        for (int i = 0; i < kPlayers; ++i) {
            qint64 spent = 0;
            holdings += m.playerName[i] + QStringLiteral("の株\n");
            for (int j = 0; j < kAssets; ++j) {
                spent += m.holding[i][j] * m.price[j][0];
                holdings += m.assetName[j] + QStringLiteral(":") + decimal(m.holding[i][j]);
            }
            holdings += u'\n';
            cash += m.playerName[i] + QStringLiteral("の資産\n") + decimal(m.playerMoney[i]) + QStringLiteral("\\\n");
            QCOMPARE(m.playerMoney[i] + spent, 100000);
            if (i > 0)
                QVERIFY2(spent > 0, "every computer player buys something");
        }
        QCOMPARE(text(f, "Text4"), holdings);
        QCOMPARE(text(f, "Text2"), cash);
        QVERIFY(holdings.startsWith(QStringLiteral("たろうの株\n\\$為替:0Ａ株:0Ｂ株:0Ｃ株:0\nＣＯＰ－1の株\n")));
    }

    void computerPlayersTradeAgainstTheTrendFromMonthOne()
    {
        GameState &m = game();
        m.month = 1;
        m.price[0][1] = 150;
        m.price[1][1] = 4000; // fell
        m.price[2][1] = 3000; // rose
        m.price[3][1] = 500;
        // The human gets the same 2 of stock B and 9 of stock C, so that the check on holding[0]
        // can show he is left alone.
        for (int i = 0; i < kPlayers; ++i)
            m.holding[i] = {0, 0, 2, 9};
        auto *f = openForm<RivalsWindow>();
        QTRY_VERIFY_WITH_TIMEOUT(year().computersThrough(), 60000);
        QCOMPARE(m.holding[0], (std::array<qint64, kAssets>{0, 0, 2, 9}));
        // Against the month before, stock A fell from 5000 to 4000 and is bought, stock B rose
        // from 2500 to 3000 and is sold. The dollar and stock C kept their prices and must not be
        // traded.
        for (int i = 1; i < kPlayers; ++i) {
            QCOMPARE(m.holding[i][0], 0);
            QCOMPARE(m.holding[i][3], 9);
            QVERIFY(m.holding[i][1] >= 1);
            QVERIFY(m.holding[i][2] <= 1);
            // Ties the cash to the trades at this month's prices: one A bought and one B sold
            // gives 100000 - 4000 + 3000 = 99000.
            QCOMPARE(m.playerMoney[i], 100000 - 4000 * m.holding[i][1] + 3000 * (2 - m.holding[i][2]));
        }
        QVERIFY(!child<QTimer>(f, "Timer1")->isActive());
    }

    // ---- the three windows together

    void windowsStackEdgeToEdge_data()
    {
        QTest::addColumn<int>("month");
        QTest::newRow("month 0: market opened last") << 0;
        QTest::newRow("month 1: market already open") << 1;
    }
    void windowsStackEdgeToEdge()
    {
        QFETCH(int, month);
        game().month = month;
        // The order of opening differs between the rows, but the stack must come out the same:
        // trade window on top, market below it, computer players at the bottom.
        MarketWindow *market = nullptr;
        if (month > 0)
            market = openForm<MarketWindow>();
        auto *players = openForm<RivalsWindow>();
        auto *trade = openForm<TradeWindow>();
        if (month == 0)
            market = openForm<MarketWindow>();
        // Frames are known once the windows are on the screen.
        QTRY_COMPARE(market->frameGeometry().top(), bottom(trade));
        QTRY_COMPARE(players->frameGeometry().top(), bottom(market));
        // The test platform draws frames, so heights without them would overlap.
        QVERIFY(trade->frameGeometry().height() > trade->height());
        // Only the tops move.
        QCOMPARE(trade->pos(), QPoint(94, 97));
        QCOMPARE(market->x(), 95);
        QCOMPARE(players->x(), 95);
    }

    // Last: it ends the program.
    // The board closes the market window after the last walk, even while its
    // END box waits for an answer; the box must survive that.
    void marketClosedWhileItsEndBoxIsOpen()
    {
        QPointer<MarketWindow> market = openForm<MarketWindow>();
        // The checks on the box sit inside the handler and would not run if no box came up; this
        // flag keeps the test from passing in that case.
        bool boxSeen = false;
        whenModal([&](QWidget *box) {
            boxSeen = true;
            closeWindow(market);
            // Lets the event loop run while the box is up, so that a deletion waiting for it would
            // happen now and take the box along if the two were tied together.
            QTest::qWait(100);
            QVERIFY(box->isVisible());
            answerMessage(box, QMessageBox::No);
        });
        QTest::mouseClick(child<QPushButton>(market, "Command1"), Qt::LeftButton);
        QVERIFY(boxSeen);
        // Once the question has been answered, the closed window must still be destroyed and not
        // stay behind.
        QTRY_VERIFY(!market);
    }

    // Qt Test runs the tests in the order they are declared, so one added after this would run
    // once the end has been confirmed.
    void endAnsweredYesClosesEveryWindow()
    {
        QPointer<RivalsWindow> players(openForm<RivalsWindow>());
        QPointer<TradeWindow> trade(openForm<TradeWindow>());
        QPointer<MarketWindow> market(openForm<MarketWindow>());
        whenModal([](QWidget *w) { answerMessage(w, QMessageBox::Yes); });
        QTest::mouseClick(child<QPushButton>(market, "Command1"), Qt::LeftButton);
        // The windows must be gone for findForm as soon as the click returns; the objects
        // themselves may be destroyed a little later, which the waiting check below allows for.
        QVERIFY(!findForm<MarketWindow>());
        QVERIFY(!findForm<TradeWindow>());
        QVERIFY(!findForm<RivalsWindow>());
        QTRY_VERIFY(!players && !trade && !market);
    }
};

// A class with Q_OBJECT that is declared in a .cpp file needs its moc output included in that same
// file, after the class.
ZELMORA_TEST_MAIN(TestTradingWindows)
#include "test_trading_windows.moc"
