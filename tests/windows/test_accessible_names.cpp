// Every control a player can reach has a name a screen reader reads, in
// every window of a whole year, the editor, the lab, the help and the
// dialogs, in both languages; the lists read as sentences; Tab goes as the
// eye reads; the helps list the keys; and the names change nothing on the
// screen. What a screen reader is told as the game goes is read through the
// desktop's bus in tests/accessibility.
#include "Accessibility.h"
#include "EventFile.h"
#include "Files.h"
#include "Language.h"
#include "Market.h"
#include "Text.h"
#include "WindowTest.h"
#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>

Q_DECLARE_METATYPE(Language)

namespace {

QString describe(QAccessibleInterface *iface)
{
    QObject *o = iface->object();
    return o ? QStringLiteral("%1 (%2)").arg(o->objectName(), QString::fromLatin1(o->metaObject()->className()))
             : QStringLiteral("(role %1)").arg(int(iface->role()));
}

// Kana, kanji and the full-width forms: a name in English holds none of them.
bool looksJapanese(const QString &text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF01 && u <= 0xFF60))
            return true;
    }
    return false;
}

// The focusable objects under iface, as QAccessible shows them, that have no
// name (or, in English, a name or description still in Japanese).
void collectUnnamed(QAccessibleInterface *iface, const QString &path, QStringList &out, int depth = 0)
{
    if (!iface || depth > 40)
        return;
    const QString here = path + u'/' + describe(iface);
    // A cell or an item of a list is the data it holds (an empty cell holds none), not a control.
    const bool item = iface->role() == QAccessible::Cell || iface->role() == QAccessible::ListItem;
    if (!item && iface->state().focusable && !iface->state().invisible && iface->text(QAccessible::Name).trimmed().isEmpty())
        out << here;
    else if (!item && iface->state().focusable && languageInUse() == Language::English
             && (looksJapanese(iface->text(QAccessible::Name)) || looksJapanese(iface->text(QAccessible::Description))))
        out << here + QStringLiteral(" in Japanese: ") + iface->text(QAccessible::Name) + u' ' + iface->text(QAccessible::Description);
    for (int k = 0; k < iface->childCount(); ++k)
        collectUnnamed(iface->child(k), here, out, depth + 1);
}

// Every visible top-level window, walked; fails naming the unnamed.
void checkEveryWindowNamed(const char *where, QStringList *walked = nullptr)
{
    // A status given its sentence before its window was shown takes it just after.
    QTest::qWait(20);
    QStringList unnamed;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || isClosed(w))
            continue;
        if (walked)
            *walked << w->objectName();
        collectUnnamed(QAccessible::queryAccessibleInterface(w), QString(), unnamed);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("%1: no name for\n  ").arg(QLatin1String(where)) + unnamed.join(QStringLiteral("\n  "))));
}

} // namespace

class TestAccessibleNames : public WindowTest {
    Q_OBJECT
    QString events_;

private slots:
    void initTestCase()
    {
        WindowTest::initTestCase();
        QVERIFY(QFile::copy(QStringLiteral(SAMPLES "/Zelmhelp.hlp"), dir_.path() + "/Zelmhelp.hlp"));
        QVERIFY(QFile::copy(QStringLiteral(SAMPLES "/Zelmhelp_en.hlp"), dir_.path() + "/Zelmhelp_en.hlp"));
        events_ = dir_.path() + "/events.txt";
        QVERIFY(QFile::copy(QStringLiteral(SAMPLES "/sample.txt"), events_));
    }
    void cleanup()
    {
        WindowTest::cleanup();
        testFlow().setLanguage(Language::Japanese, GameFlow::KeepChoice::No);
    }

    void everyReachableControlOfAYearIsNamed_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Japanese") << Language::Japanese;
        QTest::newRow("English") << Language::English;
    }
    void everyReachableControlOfAYearIsNamed()
    {
        QFETCH(Language, language);
        testFlow().setLanguage(language, GameFlow::KeepChoice::No);
        QFile::remove(events_);
        QVERIFY(QFile::copy(QStringLiteral(SAMPLES "/") + (language == Language::English ? "sample_en.txt" : "sample.txt"), events_));
        QStringList walked;

        // The title, the year window beside it, the rules.
        auto *title = openForm<TitleWindow>();
        testFlow().openYearWindow();
        checkEveryWindowNamed("title", &walked);
        if (QTest::currentTestFailed())
            return;
        showHelp();
        QTRY_VERIFY(topWindow("Help"));
        checkEveryWindowNamed("help", &walked);
        if (QTest::currentTestFailed())
            return;
        topWindow("Help")->close();

        // The game select with its file dialog, then its error box.
        bool dialogWalked = false;
        answerInTurn({[&](QWidget *w) {
            checkEveryWindowNamed("file dialog", &walked);
            dialogWalked = true;
            chooseFile(w, events_);
        }});
        QTest::mouseClick(title->findChild<QPushButton *>("Command3"), Qt::LeftButton);
        QTRY_VERIFY(dialogWalked);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(findForm<GameSelectWindow>() && !QApplication::activeModalWidget());
        checkEveryWindowNamed("game select", &walked);
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(findForm<GameSelectWindow>()->findChild<QPushButton *>("Command1"), Qt::LeftButton);
        QTRY_VERIFY(findForm<TradeWindow>() && findForm<MarketWindow>() && findForm<RivalsWindow>());
        checkEveryWindowNamed("month 0", &walked);
        if (QTest::currentTestFailed())
            return;

        // END's question, answered no.
        bool questionWalked = false;
        whenModal([&](QWidget *w) {
            checkEveryWindowNamed("END question", &walked);
            questionWalked = true;
            answerMessage(w, QMessageBox::No);
        });
        QTest::mouseClick(findForm<MarketWindow>()->findChild<QPushButton *>("Command1"), Qt::LeftButton);
        QVERIFY(questionWalked);
        if (QTest::currentTestFailed())
            return;

        // The chart of the year so far, then every month to the settlement.
        testFlow().toggleHistory();
        QTRY_VERIFY(testFlow().historyWindow());
        checkEveryWindowNamed("chart", &walked);
        if (QTest::currentTestFailed())
            return;
        testFlow().toggleHistory();
        bool boardWalked = false;
        for (int month = 1; month <= 12; ++month) {
            QTRY_VERIFY_WITH_TIMEOUT(findForm<TradeWindow>() && game().month == month - 1, 30000);
            QTest::mouseClick(findForm<TradeWindow>()->findChild<QPushButton *>("Command1"), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(game().month == month && findForm<BoardWindow>(), 30000);
            if (!boardWalked) {
                checkEveryWindowNamed("board", &walked);
                if (QTest::currentTestFailed())
                    return;
                boardWalked = true;
            }
            QTRY_VERIFY_WITH_TIMEOUT(!findForm<BoardWindow>(), 30000);
        }
        QTRY_VERIFY(findForm<SettlementWindow>());
        QTRY_VERIFY(testFlow().hindsightWindow() && testFlow().hindsightWindow()->isVisible());
        checkEveryWindowNamed("settlement", &walked);
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(findForm<SettlementWindow>()->findChild<QPushButton *>("Command1"), Qt::LeftButton);
        QTRY_VERIFY(findForm<TitleWindow>());

        // The editor and its lab.
        QTest::mouseClick(findForm<TitleWindow>()->findChild<QPushButton *>("Command4"), Qt::LeftButton);
        QTRY_VERIFY(findForm<EditorWindow>());
        checkEveryWindowNamed("editor", &walked);
        if (QTest::currentTestFailed())
            return;
        findForm<EditorWindow>()->findChild<QAction *>("balanceLab")->trigger();
        QTRY_VERIFY(topWindow("BalanceLab"));
        checkEveryWindowNamed("lab", &walked);
        if (QTest::currentTestFailed())
            return;

        for (const char *name : {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6", "Form7", "Form8", "YearWindow", "Help",
                                 "History", "Hindsight", "BalanceLab"})
            QVERIFY2(walked.contains(QLatin1String(name)), name);
    }

    // The lists and holdings read as sentences with the figures the boxes show.
    void theListsReadAsSentences()
    {
        testFlow().setLanguage(Language::English, GameFlow::KeepChoice::No);
        year().startUp();
        EventTable table;
        QVERIFY(readEventFile(QStringLiteral(SAMPLES "/sample_en.txt"), table).ok());
        year().setTable(table);
        year().newGame(QStringLiteral("Ann"), 10);
        // A month played, so that there is a last month's price.
        arrange(year()).computerTrading();
        year().trade(1, true, 12);
        year().finishHumanTrading();
        arrange(year()).startWalk();
        arrange(year()).walkToEnd();
        const GameState &m = game();
        openForm<MarketWindow>();
        openForm<TradeWindow>();
        // Said once the windows are on the screen.
        QTRY_VERIFY(!findForm<MarketWindow>()->findChild<QWidget *>("Text2")->accessibleName().isEmpty());
        QTRY_VERIFY(!findForm<TradeWindow>()->findChild<QWidget *>("Text1")->accessibleName().isEmpty());
        const QString prices = findForm<MarketWindow>()->findChild<QWidget *>("Text2")->accessibleName();
        QVERIFY2(prices.startsWith(QStringLiteral("Prices of month 1: ")), qPrintable(prices));
        for (int j = 0; j < kAssets; ++j)
            QVERIFY2(prices.contains(QStringLiteral("%1 %2, last month %3").arg(j == 0 ? QStringLiteral("USD") : QStringLiteral("Stock %1").arg(QChar(u'A' + j - 1)), yenText(m.price[j][1]), yenText(m.price[j][0]))),
                     qPrintable(prices));
        const QString holdings = findForm<TradeWindow>()->findChild<QWidget *>("Text1")->accessibleName();
        QVERIFY2(holdings.contains(QStringLiteral("Stock A %1").arg(m.holding[0][1])) && m.holding[0][1] > 0, qPrintable(holdings));
        QVERIFY2(!holdings.contains(u'\\'), qPrintable(holdings));
        auto *slider = findForm<TradeWindow>()->findChild<QScrollBar *>("HScroll1");
        QCOMPARE(slider->accessibleName(), QStringLiteral("Quantity of USD"));
    }

    // Tab goes through a window in the order the eye reads it: rows from the
    // top, each from the left, a panel's controls together.
    void tabFollowsTheReadingOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("title") << "Form4" << QStringList{"Command3", "Command1", "Command4", "Command2"};
        // Tab enters the option buttons at the one chosen; the arrows and S choose the other.
        QTest::newRow("trade") << "Form3" << QStringList{"HScroll1", "Command2", "kai(1)", "Command3", "Command1"};
        QTest::newRow("settlement") << "Form8" << QStringList{"KLL(0)", "KLL(1)", "KLL(2)", "KLL(3)", "Command1"};
        QTest::newRow("editor") << "Form7"
                                << QStringList{"HScroll1", "Text1", "Check1(0)", "kaka(0)", "Check1(1)", "kaka(1)",
                                               "Check1(2)", "kaka(2)", "Check1(3)", "kaka(3)"};
    }
    void tabFollowsTheReadingOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        year().startUp();
        EventTable table;
        QVERIFY(readEventFile(events_, table).ok());
        year().setTable(table);
        QWidget *w = nullptr;
        if (window == QLatin1String("Form4")) {
            w = openForm<TitleWindow>();
        } else if (window == QLatin1String("Form3")) {
            year().newGame(QStringLiteral("名無し様"), 10);
            w = openForm<TradeWindow>();
        } else if (window == QLatin1String("Form8")) {
            year().newGame(QStringLiteral("名無し様"), 10);
            w = openForm<SettlementWindow>();
        } else {
            w = openForm<EditorWindow>();
        }
        QVERIFY(w);
        // A price box whose price does not change is disabled, and Tab passes it by.
        order.removeIf([w](const QString &name) { return !w->findChild<QWidget *>(name)->isEnabled(); });
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->findChild<QWidget *>(order.first())->setFocus(Qt::TabFocusReason);
        QStringList seen{QApplication::focusWidget()->objectName()};
        for (int k = 1; k < order.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, order);
        // And round again to the first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
    }

    // Each help lists the keys of the windows by the windows' and the
    // buttons' own words in its language, read as the help window reads it.
    void theHelpsListTheKeys_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Japanese") << Language::Japanese;
        QTest::newRow("English") << Language::English;
    }
    void theHelpsListTheKeys()
    {
        QFETCH(Language, language);
        testFlow().setLanguage(language, GameFlow::KeepChoice::No);
        QFile file(QStringLiteral(SAMPLES "/") + (language == Language::English ? "Zelmhelp_en.hlp" : "Zelmhelp.hlp"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString help = QString::fromUtf8(file.readAll());
        struct Row {
            const char *windowContext, *window, *key, *buttonContext, *button;
        };
        const Row rows[] = {
            {"TitleWindow", "タイトル", "Enter", "TitleWindow", "始める"},
            {"TitleWindow", "タイトル", "E", "TitleWindow", "内容エディタ"},
            {"GameSelectWindow", "選んでください", "Enter", "GameSelectWindow", "始めるよ"},
            {"TradeWindow", "今月、あなたはどうしますか？", "Enter", "TradeWindow", "実行"},
            {"TradeWindow", "今月、あなたはどうしますか？", "D", "TradeWindow", "もういい"},
            {"MarketWindow", "今月の為替＆株価", "End", nullptr, "END"},
            {"SettlementWindow", "決算！！", "Enter", "SettlementWindow", "Ｔｈｅ　Ｅｎｄ"},
        };
        for (const Row &r : rows) {
            const QString row = QStringLiteral("<td>%1</td><td>%2</td><td>%3")
                                    .arg(QCoreApplication::translate(r.windowContext, r.window), QLatin1String(r.key),
                                         r.buttonContext ? QCoreApplication::translate(r.buttonContext, r.button) : QString::fromUtf8(r.button));
            QVERIFY2(help.contains(row), qPrintable(row));
        }
        const QString trade = QCoreApplication::translate("TradeWindow", "今月、あなたはどうしますか？");
        for (const char *key : {"B", "N", "Enter", "D"})
            QVERIFY2(help.contains(QStringLiteral("<td>%1</td><td>%2").arg(trade, QLatin1String(key))), key);
        QVERIFY(help.contains(QStringLiteral("<b>Tab</b>")));
        // The keys that leave a window: Escape the game select, F6 any window.
        QVERIFY(help.contains(QStringLiteral("<td>%1</td><td>Esc</td>")
                                  .arg(QCoreApplication::translate("GameSelectWindow", "選んでください"))));
        QVERIFY(help.contains(QStringLiteral("<b>F6</b>")) && help.contains(QStringLiteral("<b>Shift+F6</b>")));
    }

    // Names, descriptions, keys and the reading order leave every designed
    // window drawn as it was; only the focus ring shows where the keys go.
    void namesChangeNothingOnTheScreen()
    {
        year().startUp();
        auto *title = openForm<TitleWindow>();
        QApplication::setActiveWindow(title);
        // Nothing focused: the window as drawn, and the same window with every name taken away.
        if (QWidget *f = title->focusWidget())
            f->clearFocus();
        const QImage named = title->grab().toImage();
        for (QWidget *c : title->findChildren<QWidget *>()) {
            c->setAccessibleName(QString());
            c->setAccessibleDescription(QString());
        }
        QCOMPARE(title->grab().toImage(), named);
        // The ring stands outside the button it rings, which is drawn as before.
        auto *start = title->findChild<QPushButton *>("Command3");
        const QImage unringed = start->grab().toImage();
        start->setFocus(Qt::TabFocusReason);
        QVERIFY(start->hasFocus());
        QCOMPARE(start->grab().toImage().size(), unringed.size());
        auto *ring = title->findChild<QWidget *>("zelmoraFocusRing");
        QVERIFY(ring && ring->isVisible());
        QCOMPARE(ring->geometry(), start->geometry().adjusted(-2, -2, 2, 2));
    }
};

ZELMORA_TEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
