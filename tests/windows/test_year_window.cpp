// The window of other years beside the title, and the years it leads to: a
// code typed in or taken from the ranking plays that very year, today's year
// is the same all day, and the year in progress is kept on disk after each
// trade and walk, offered at the next title and continued where it was.
#include "YearScene.h"
#include "AdviceWords.h"
#include "EventFile.h"
#include "Files.h"
#include "PlayedGame.h"
#include "Ranking.h"
#include "Simulation.h"
#include "Tables.h"
#include "Text.h"
#include "WindowTest.h"
#include "ShareText.h"
#include <QCheckBox>
#include <QClipboard>
#include <QSignalSpy>
#include "YearSave.h"
#include "YearKeeper.h"
#include "SettlementWindow.h"
#include "CoachWindow.h"
#include "YearWindow.h"
#include "Drill.h"
#include "Review.h"
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QPushButton>
#include "Fields.h"
#include "Field.h"
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocumentFragment>

namespace {
const QString kSample = QDir::cleanPath(QStringLiteral(FIXTURES "/../../data/sample.txt"));
// A table of its own, which every game select takes too.
const QString kOtherTable = QDir::cleanPath(QStringLiteral(FIXTURES "/events_sample.txt"));

QWidget *yearWindow() { return topWindow("YearWindow"); }

// From the game select, once its table is read: started, up to the first trading.
void startFromTheGameSelect()
{
    QTRY_VERIFY(topWindow("Form5"));
    QTRY_VERIFY(control<QPushButton>("Form5", "Command1")->isEnabled());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    click("Form5", "Command1");
    QTRY_VERIFY(topWindow("Form3"));
}

// The human trading no more, the months from the one in trading to the settlement.
void playToTheSettlement()
{
    const GameState &m = gameState();
    for (int month = m.month; month < kWalks; ++month) {
        QTRY_VERIFY_WITH_TIMEOUT(topWindow("Form3") && m.month == month, 30000);
        click("Form3", "Command1");
        QTRY_VERIFY_WITH_TIMEOUT(m.month == month + 1 && topWindow("Form1"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!topWindow("Form1"), 30000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(topWindow("Form8"), 30000);
}

// Everything a year stands on in a month: prices so far, cash, holdings, temperaments.
void compareYears(const GameState &got, const GameState &want)
{
    QCOMPARE(got.month, want.month);
    QCOMPARE(got.square, want.square);
    QCOMPARE(got.startCash, want.startCash);
    QCOMPARE(got.playerName, want.playerName);
    QCOMPARE(got.temperament, want.temperament);
    QCOMPARE(got.playerMoney, want.playerMoney);
    QCOMPARE(got.holding, want.holding);
    for (int j = 0; j < kAssets; ++j)
        for (int k = 0; k <= want.month; ++k)
            QCOMPARE(got.price[j][k], want.price[j][k]);
}

// The sample's year of seed 20261220 and 37 units, the human trading nothing, settled.
void settleSampleYear(Year &y)
{
    playGame(y, 20261220, readTable(kSample), kWalks, {}, 37);
    y.settle();
}

// A year as the engine plays it on the sample, to the trading of month with
// the human's trades of that month made, and kept as the program keeps it.
Year keptYear(const QString &savePath, const QString &tablePath, std::uint64_t seed, int units, int month,
              const QList<HumanTrade> &trades)
{
    Year y;
    playGame(y, seed, readTable(tablePath), month, trades, units);
    for (const HumanTrade &t : trades)
        if (t.month == month)
            y.trade(t.asset, t.buy, t.quantity);
    y.countPlaySecond();
    const FileResult r = writeYearSave(savePath, progressOf(y, tablePath));
    Q_ASSERT(r.ok());
    return y;
}
} // namespace

class TestYearWindow : public OwnFolderWindowTest {
    Q_OBJECT

    QString savePath() const { return dir_->filePath(QStringLiteral("year.json")); }

private slots:
    void cleanup()
    {
        OwnFolderWindowTest::cleanup();
        QTRY_VERIFY(!yearWindow());
    }

    void theYearWindowStandsBesideTheTitleAndGoesWithIt()
    {
        auto *title = openForm<TitleWindow>();
        QWidget *w = yearWindow();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->windowTitle(), QStringLiteral("一年を選ぶ"));
        QVERIFY(!w->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY2(!w->frameGeometry().intersects(title->frameGeometry()),
                 qPrintable(QStringLiteral("%1 over %2").arg(QVariant(w->frameGeometry()).toString(), QVariant(title->frameGeometry()).toString())));
        QVERIFY(w->frameGeometry().left() > title->frameGeometry().right());
        QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
        // The title keeps the focus.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(title));
        // No year kept, none ranked: only the code and today's year.
        QVERIFY(w->findChild<QGroupBox *>("saveGroup")->isHidden());
        QVERIFY(w->findChild<QListWidget *>("rankedYears")->isHidden());

        // Closed, F2 on the title opens it again; open, F2 leaves it the one.
        w->close();
        QVERIFY(!yearWindow());
        QTest::keyClick(title, Qt::Key_F2);
        QPointer<QWidget> again = yearWindow();
        QVERIFY(again && again != w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::keyClick(title, Qt::Key_F2);
        QCOMPARE(yearWindow(), again.data());

        // The title hands over to the editor: it goes too.
        QPointer<QWidget> beside = yearWindow();
        click("Form4", "Command4");
        QTRY_VERIFY(topWindow("Form7"));
        QTRY_VERIFY(!beside || !beside->isVisible());
    }

    // Japanese wraps between any two characters, also inside a word: every
    // note is broken by hand at its phrases, and each of its lines fits the
    // note's width, so that none is broken again (同じ一／年).
    void theYearWindowsNotesBreakAtTheirPhrases()
    {
        openForm<TitleWindow>();
        auto *w = qobject_cast<YearWindow *>(yearWindow());
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // A year kept, as the title offers it.
        YearSave kept;
        kept.name = QStringLiteral("名無し様");
        kept.month = 11;
        kept.tablePath = kSample;
        kept.playSeconds = 1234;
        w->showSave(kept);
        int notes = 0;
        for (const QLabel *note : w->findChildren<QLabel *>()) {
            if (!note->isVisible() || !note->wordWrap() || note->text().isEmpty())
                continue;
            ++notes;
            const QFontMetrics fm(note->font());
            for (const QString &line : note->text().split(u'\n'))
                QVERIFY2(fm.horizontalAdvance(line) <= note->contentsRect().width(),
                         qPrintable(QStringLiteral("%1: %2 px in %3").arg(line).arg(fm.horizontalAdvance(line)).arg(note->contentsRect().width())));
        }
        QVERIFY(notes >= 4);
    }

    // A change of language keeps the window beside the title, in the new
    // words, its ranked years told as the game select tells them.
    void theYearWindowStaysThroughAChangeOfLanguage()
    {
        Year played;
        settleSampleYear(played);
        QVERIFY_FILE(rankYear(played, testFlow().settings().rankingPath(), QDate(2026, 12, 20)));
        openForm<TitleWindow>();
        QVERIFY(yearWindow());
        testFlow().setLanguage(Language::English, GameFlow::KeepChoice::No);
        QTRY_COMPARE(yearWindow() ? yearWindow()->windowTitle() : QString(), QStringLiteral("Choose a year"));
        QVERIFY(topWindow("Form4"));
        auto *list = control<QListWidget>("YearWindow", "rankedYears");
        QCOMPARE(list->count(), kPlayers);
        QVERIFY2(QRegularExpression(QStringLiteral("^1\\. \\d+ \\(from 370000\\) \\S+  2026/12/20\n    beat \\d+(\\.5)? of a field of \\d+ \\(.*\\)$")).match(list->item(0)->text()).hasMatch(),
                 qPrintable(list->item(0)->text()));
        testFlow().setLanguage(Language::Japanese, GameFlow::KeepChoice::No);
        QTRY_COMPARE(yearWindow() ? yearWindow()->windowTitle() : QString(), QStringLiteral("一年を選ぶ"));
        QVERIFY2(control<QListWidget>("YearWindow", "rankedYears")->item(0)->text().startsWith(QStringLiteral("1位 ")),
                 qPrintable(control<QListWidget>("YearWindow", "rankedYears")->item(0)->text()));
    }

    void aMistypedCodeIsToldInTheYearWindow_data()
    {
        const QString good = codeText(YearCode{123456789, 30, 0xABCDE});
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing") << QString();
        QTest::newRow("a character short") << good.chopped(1);
        QTest::newRow("a letter not in codes") << QString(good).replace(1, 1, u'U');
        QString swapped = good;
        swapped[3] = swapped[3] == u'7' ? u'8' : u'7';
        QTest::newRow("one character wrong") << swapped;
    }
    void aMistypedCodeIsToldInTheYearWindow()
    {
        QFETCH(QString, typed);
        const CodeReading reading = readCode(typed);
        QCOMPARE(reading.status, CodeReading::Mistyped);
        openForm<TitleWindow>();
        control<QLineEdit>("YearWindow", "codeBox")->setText(typed);
        click("YearWindow", "playCode");
        auto *message = control<QLabel>("YearWindow", "codeMessage");
        QCOMPARE(message->text(), reading.error);
        QVERIFY(message->isVisible());
        // Still at the title, nothing started.
        QVERIFY(topWindow("Form4") && yearWindow());
        QVERIFY(!topWindow("Form5"));
    }

    // A whole share text pasted into the code box plays its year, however
    // the box takes its lines.
    void aPastedShareTextPlaysItsYear()
    {
        const YearCode code{987654321, 42, tableHash(readTable(kSample))};
        ShareFacts facts;
        facts.code = code;
        facts.score = scoreOnField(5, {1, 5, 9});
        facts.marks[2] = ReviewMark::Mistake;
        facts.coached = true;
        openForm<TitleWindow>();
        auto *box = control<QLineEdit>("YearWindow", "codeBox");
        QGuiApplication::clipboard()->setText(shareText(facts));
        box->clear();
        box->paste();
        QVERIFY2(box->text().contains(codeText(code)), qPrintable(box->text()));
        answerInTurn({pick(kSample)});
        click("YearWindow", "playCode");
        QTRY_VERIFY(topWindow("Form5"));
        QTRY_VERIFY(control<QPushButton>("Form5", "Command1")->isEnabled());
        startFromTheGameSelect();
        QCOMPARE(year().code(), code);
    }

    // A code made on another table is refused with a message that says so,
    // until the table it was made on is chosen; then its year starts, at its
    // units, from its seed.
    void aCodeOfAnotherTableIsRefusedUntilItsOwnIsChosen()
    {
        const YearCode code{987654321, 42, tableHash(readTable(kSample))};
        QVERIFY(tableHash(readTable(kOtherTable)) != code.tableHash);
        openForm<TitleWindow>();
        control<QLineEdit>("YearWindow", "codeBox")->setText(codeText(code).toLower());
        QString refusal;
        answerInTurn({pick(kOtherTable), [&](QWidget *w) { refusal = answerMessage(w, QMessageBox::Ok); }, pick(kSample)});
        click("YearWindow", "playCode");
        QTRY_VERIFY(topWindow("Form5"));
        QVERIFY(!topWindow("Form4"));
        QTRY_VERIFY(!yearWindow());
        QTRY_VERIFY(control<QPushButton>("Form5", "Command1")->isEnabled());
        QVERIFY2(refusal.startsWith(QStringLiteral("この一年は、イベントファイル「")), qPrintable(refusal));
        QVERIFY2(refusal.contains(QDir::toNativeSeparators(kOtherTable)), qPrintable(refusal));
        auto *slider = control<QScrollBar>("Form5", "HScroll1");
        QCOMPARE(slider->value(), code.startUnits);
        QVERIFY(!slider->isEnabled());
        QCOMPARE(slider->toolTip(), QStringLiteral("コードの一年は開始資金もコードで決まっているので、変えられません。"));
        QCOMPARE(control<QLabel>("Form5", "Label3")->text(), QStringLiteral("420000\\"));

        startFromTheGameSelect();
        QCOMPARE(year().code(), code);
        // The lab's game of the same seed and units starts alike.
        Year lab;
        lab.setTable(readTable(kSample));
        lab.seed(code.seed);
        lab.newGame(QStringLiteral("名無し様"), code.startUnits);
        QCOMPARE(game().temperament, lab.state().temperament);
        QCOMPARE(game().playerMoney, lab.state().playerMoney);
    }

    // A ranked entry's year played again as a challenge, the human never
    // trading: it settles as the lab's game of its code, and the ranking
    // holds what a plain game of the same results would have written: the
    // year's code is ranked already, so only the human's total enters again.
    // An entry ranked before codes carried a version names its year in the
    // code of then, and is played again all the same.
    void aChallengeReplaysARankedYearAndRanksAsAPlainGame_data()
    {
        QTest::addColumn<QString>("codeOfThen"); // empty: ranked by this program
        QTest::newRow("ranked now") << QString();
        // Seed 20261220, 37 units on the sample.
        QTest::newRow("ranked before versions") << QStringLiteral("1F7K-6R00-00KA-AB4J");
    }
    void aChallengeReplaysARankedYearAndRanksAsAPlainGame()
    {
        QFETCH(QString, codeOfThen);
        const std::uint64_t seed = 20261220;
        const int units = 37;
        const QDate today = settlementDay();
        // The ranked year, and what two plain games of it leave in a ranking of their own.
        // Each game on an engine of its own: a missing file leaves an engine's ranking as it was.
        const auto playedAndRanked = [&](const QString &rankingPath) {
            Year y;
            playGame(y, seed, readTable(kSample), kWalks, {}, units);
            y.settle();
            return rankYear(y, rankingPath, today);
        };
        QTemporaryDir plain;
        QVERIFY_FILE(playedAndRanked(testFlow().settings().rankingPath()));
        QVERIFY_FILE(playedAndRanked(plain.filePath("ranking.dat")));
        QVERIFY_FILE(playedAndRanked(plain.filePath("ranking.dat")));
        const YearCode code{seed, units, tableHash(readTable(kSample))};
        if (!codeOfThen.isEmpty()) {
            const QString yearsPath = rankingYearsPath(testFlow().settings().rankingPath());
            QByteArray years = bytesOf(yearsPath);
            QCOMPARE(years.count(codeText(code).toLatin1()), kPlayers);
            writeBytes(yearsPath, years.replace(codeText(code).toLatin1(), codeOfThen.toLatin1()));
        }

        openForm<TitleWindow>();
        auto *list = control<QListWidget>("YearWindow", "rankedYears");
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), kPlayers);
        int human = -1;
        for (int k = 0; k < list->count(); ++k)
            if (list->item(k)->text().contains(QStringLiteral("名無し様")))
                human = k;
        QVERIFY(human >= 0);
        QVERIFY(!control<QPushButton>("YearWindow", "challenge")->isEnabled());
        list->setCurrentRow(human);
        whenModal(pick(kSample));
        click("YearWindow", "challenge");
        startFromTheGameSelect();
        QCOMPARE(year().code(), code);
        playToTheSettlement();

        const GameOutcome lab = GameSimulator(readTable(kSample), units, HumanPolicy{}).play(seed);
        QCOMPARE(gameState().playerMoney, lab.total);
        QCOMPARE(bytesOf(testFlow().settings().rankingPath()), bytesOf(plain.filePath("ranking.dat")));
        // Every entry of both games names the year.
        const std::vector<RankedYear> years = readRankingYears(testFlow().settings().rankingPath());
        RankingTable ranking{};
        QVERIFY_FILE(readRanking(testFlow().settings().rankingPath(), ranking));
        const auto paired = yearsOfRanking(ranking, years);
        for (int k = 0; k < kPlayers + 1; ++k)
            QVERIFY2(paired[size_t(k)].code == codeText(code) || paired[size_t(k)].code == codeOfThen, qPrintable(paired[size_t(k)].code));
        QVERIFY(ranking[kPlayers + 1].isEmpty());
    }

    // The unassisted view leaves out exactly the coached years (a resumed
    // one stays), challenges the year of the row it shows, and changes no
    // byte of the ranking or its years.
    void theUnassistedViewLeavesOutTheCoachedYears()
    {
        // It deletes itself once closed.
        auto *w = new YearWindow;
        QList<YearWindow::RankedChoice> years;
        for (int k = 0; k < 5; ++k)
            years.append({k + 1, QStringLiteral("%1 名無し%2").arg(500000 - k).arg(k), YearCode{quint64(100 + k), 37, 0x12345}, k == 1 || k == 3, k == 2 || k == 3});
        w->showRankedYears(years);
        w->show();
        auto *list = w->findChild<QListWidget *>("rankedYears");
        auto *only = w->findChild<QCheckBox *>("unassistedOnly");
        QVERIFY(only && only->isVisible() && !only->isChecked());
        QCOMPARE(list->count(), 5);
        only->setChecked(true);
        QStringList shown;
        for (int k = 0; k < list->count(); ++k)
            shown << list->item(k)->text();
        QCOMPARE(list->count(), 3);
        QVERIFY2(list->item(0)->text().contains(QStringLiteral("名無し0")) && list->item(1)->text().contains(QStringLiteral("名無し2"))
                     && list->item(2)->text().contains(QStringLiteral("名無し4")),
                 qPrintable(shown.join(u'|')));
        QVERIFY(list->item(1)->text().endsWith(QStringLiteral("再開あり")));
        QSignalSpy chosen(w, &YearWindow::challengeChosen);
        list->setCurrentRow(2);
        w->findChild<QPushButton *>("challenge")->click();
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen[0][0].value<YearCode>().seed, quint64(104));
        only->setChecked(false);
        QCOMPARE(list->count(), 5);
        w->close();

        // In the game: the ranking's files stay as they are.
        Year ranked;
        settleSampleYear(ranked);
        QVERIFY_FILE(rankYear(ranked, testFlow().settings().rankingPath(), QDate(2026, 12, 20)));
        const QByteArray before = bytesOf(testFlow().settings().rankingPath());
        const QByteArray yearsBefore = bytesOf(rankingYearsPath(testFlow().settings().rankingPath()));
        openForm<TitleWindow>();
        auto *box = control<QCheckBox>("YearWindow", "unassistedOnly");
        box->click();
        box->click();
        box->click();
        closeAllForms();
        QCOMPARE(bytesOf(testFlow().settings().rankingPath()), before);
        QCOMPARE(bytesOf(rankingYearsPath(testFlow().settings().rankingPath())), yearsBefore);
    }

    // Each ranked year is told with its score on the year's field: the field
    // kept with its entries, or, for entries ranked before fields were kept,
    // played once the window is open, on the table last chosen. Today's year,
    // once ranked, says how the player did on it; before, nothing.
    void theRankedYearsAreScoredOnTheirField()
    {
        const EventTable table = readTable(kSample);
        const QString path = testFlow().settings().rankingPath();
        testFlow().settings().lastTable = kSample;
        openForm<TitleWindow>();
        QTRY_VERIFY(yearWindow());
        QVERIFY(!control<QLabel>("YearWindow", "todayScore")->isVisible());
        closeAllForms();
        QTRY_VERIFY(!yearWindow());

        Year older, todays;
        settleSampleYear(older);
        QVERIFY_FILE(rankYear(older, path, QDate(2026, 12, 20)));
        // As a version that kept no field wrote it.
        QStringList pairs;
        fields::load(rankingYearsPath(path), pairs);
        static const QRegularExpression field(QStringLiteral(" field:\\S*"));
        for (QString &p : pairs)
            p.remove(field);
        QVERIFY_FILE(fields::save(rankingYearsPath(path), pairs));
        playGame(todays, seedOfTheDay(QDate::currentDate(), tableHash(table)), table, kWalks, {}, 25);
        todays.settle();
        QVERIFY_FILE(rankYear(todays, path, QDate(2026, 12, 21)));
        const std::vector<qint64> todaysField = playField(table, todays.code()).totals();
        std::vector<qint64> kept = todaysField;
        std::sort(kept.begin(), kept.end());
        const GameState &m = todays.state();
        const QString mine = rankingEntry(m.playerMoney[0], m.startCash, m.playerName[0], QDate(2026, 12, 21));
        RankingTable ranking{};
        QVERIFY_FILE(readRanking(path, ranking));
        const int myPlace = int(std::find(ranking.begin(), ranking.end(), mine) - ranking.begin()) + 1;
        QVERIFY(myPlace <= kRankingShown);
        const auto paired = yearsOfRanking(ranking, readRankingYears(path));
        QCOMPARE(paired[size_t(myPlace - 1)].field, kept);

        openForm<TitleWindow>();
        QTRY_VERIFY(yearWindow());
        auto *list = control<QListWidget>("YearWindow", "rankedYears");
        // Every listed year, both the kept and the played, ends scored.
        const auto allScored = [list] {
            for (int k = 0; k < list->count(); ++k)
                if (!list->item(k)->text().contains(u'\n'))
                    return false;
            return list->count() == 2 * kPlayers;
        };
        QTRY_VERIFY(allScored());
        for (int k = 0; k < list->count(); ++k) {
            const Year &y = paired[size_t(k)].code == codeText(todays.code()) ? todays : older;
            const QString want = fieldScoreText(scoreOnField(*rankingEntryTotal(ranking[k]), playField(table, y.code()).totals()));
            QVERIFY2(list->item(k)->text().endsWith(QStringLiteral("\n    ") + want), qPrintable(list->item(k)->text() + u'|' + want));
        }
        // Today's: the human's entry of today's year, never a computer player's.
        auto *today = control<QLabel>("YearWindow", "todayScore");
        QVERIFY(today->isVisible());
        QCOMPARE(today->text(), QStringLiteral("今日の一年は%1位に入っています。\n今日：%2")
                                     .arg(myPlace)
                                     .arg(fieldScoreText(scoreOnField(m.playerMoney[0], todaysField))));
    }

    // Beside the settlement, the hindsight tells where the year ranked and,
    // for a year chosen to beat a ranked entry, how far from it the player came.
    void theHindsightTellsThePlaceAndTheEntryChallenged()
    {
        Year ranked;
        settleSampleYear(ranked);
        RankingTable shown{};
        QVERIFY_FILE(rankYear(ranked, testFlow().settings().rankingPath(), QDate(2026, 12, 20), &shown));
        const QString challenged = shown[0];
        openForm<TitleWindow>();
        control<QListWidget>("YearWindow", "rankedYears")->setCurrentRow(0);
        whenModal(pick(kSample));
        click("YearWindow", "challenge");
        startFromTheGameSelect();
        playToTheSettlement();
        QTRY_VERIFY(topWindow("Hindsight"));
        const QString summary = QTextDocumentFragment::fromHtml(control<QLabel>("Hindsight", "summary")->text()).toPlainText();
        const GameState &m = gameState();
        const QString mine = rankingEntry(m.playerMoney[0], m.startCash, m.playerName[0], settlementDay());
        const int place = int(std::find(testFlow().ranking().rbegin() + (testFlow().ranking().size() - kRankingShown), testFlow().ranking().rend(), mine).base()
                              - testFlow().ranking().begin());
        QVERIFY(place > 0);
        QVERIFY2(summary.contains(QStringLiteral("ランキング\n%1位に入りました").arg(place)), qPrintable(summary));
        const qint64 gap = gameState().playerMoney[0] - qint64(numericValue(challenged));
        QVERIFY2(summary.contains(QStringLiteral("挑戦した記録\n") + rankingEntryShown(challenged).simplified() + QStringLiteral("（あなたの決算はこれより ")
                                  + signedYenText(gap) + u'）'),
                 qPrintable(summary));
    }

    // A code's year or today's is told beside the game select, which cannot
    // say it; it goes once the year starts. A new year needs no line.
    void theGameSelectIsToldWhichYearItStarts_data()
    {
        const YearCode code{987654321, 42, tableHash(readTable(kSample))};
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("line");
        QTest::newRow("a code") << "playCode" << QStringLiteral("コード %1 の一年を遊びます（開始資金はコードの420,000円）。").arg(codeText(code));
        const QDate today = QDate::currentDate();
        QTest::newRow("today's year") << "today"
                                      << QStringLiteral("今日（%1年%2月%3日）の一年を遊びます。同じイベントファイルなら、今日はだれでも同じ一年です。")
                                             .arg(today.year()).arg(today.month()).arg(today.day());
        QTest::newRow("a new year") << QString() << QString();
    }
    void theGameSelectIsToldWhichYearItStarts()
    {
        QFETCH(QString, button);
        QFETCH(QString, line);
        openForm<TitleWindow>();
        control<QLineEdit>("YearWindow", "codeBox")->setText(codeText(YearCode{987654321, 42, tableHash(readTable(kSample))}));
        whenModal(pick(kSample));
        if (button.isEmpty())
            click("Form4", "Command3");
        else
            click("YearWindow", button.toLatin1().constData());
        QTRY_VERIFY(topWindow("Form5"));
        QTRY_VERIFY(control<QPushButton>("Form5", "Command1")->isEnabled());
        QWidget *told = topWindow("YearLine");
        if (line.isEmpty()) {
            QVERIFY(!told);
            return;
        }
        QVERIFY(told);
        QCOMPARE(control<QLabel>("YearLine", "yearLine")->text(), line);
        QVERIFY(QTest::qWaitForWindowExposed(told));
        QWidget *select = topWindow("Form5");
        QVERIFY2(!told->frameGeometry().intersects(select->frameGeometry()),
                 qPrintable(QStringLiteral("%1 over %2").arg(QVariant(told->frameGeometry()).toString(), QVariant(select->frameGeometry()).toString())));
        // The game select keeps the keys.
        QTRY_COMPARE(QApplication::activeWindow(), select);
        startFromTheGameSelect();
        QTRY_VERIFY(!topWindow("YearLine"));
    }

    void todaysYearIsTheSameInTwoRuns()
    {
        QList<YearCode> codes;
        for (int run = 0; run < 2; ++run) {
            openForm<TitleWindow>();
            whenModal(pick(kSample));
            click("YearWindow", "today");
            QTRY_VERIFY(topWindow("Form5"));
            QTRY_VERIFY(control<QPushButton>("Form5", "Command1")->isEnabled());
            // Its units are the player's.
            auto *slider = control<QScrollBar>("Form5", "HScroll1");
            QVERIFY(slider->isEnabled());
            QVERIFY(slider->toolTip().isEmpty());
            slider->setValue(25);
            startFromTheGameSelect();
            codes << year().code();
            closeAllForms();
        }
        QCOMPARE(codes[0], codes[1]);
        QCOMPARE(codes[0].seed, seedOfTheDay(QDate::currentDate(), tableHash(readTable(kSample))));
        QCOMPARE(codes[0].startUnits, 25);
    }

    // The save after each trade and at each walk's end is the year as the
    // engine holds it; the year's end removes it.
    void eachTradeAndWalkKeepTheYearAndItsEndRemovesIt()
    {
        openForm<TitleWindow>();
        whenModal(pick(kSample));
        click("Form4", "Command3");
        startFromTheGameSelect();
        QVERIFY(!QFileInfo::exists(savePath()));
        const auto kept = [this] {
            YearSave s;
            const FileResult r = readYearSave(savePath(), s);
            return r.ok() ? std::optional<YearSave>(s) : std::nullopt;
        };
        // The play time goes on after the save.
        const auto sameAsTheYear = [](const YearSave &s) {
            const YearSave now = progressOf(year(), QDir::cleanPath(kSample));
            return s.code == now.code && s.tablePath == now.tablePath && s.name == now.name && s.month == now.month &&
                s.playSeconds <= now.playSeconds && s.trades == now.trades;
        };
        // A trade that buys nothing changes nothing, and keeps nothing.
        control<QScrollBar>("Form3", "HScroll1")->setValue(0);
        click("Form3", "Command2");
        QVERIFY(!QFileInfo::exists(savePath()));
        control<QScrollBar>("Form3", "HScroll1")->setValue(7);
        click("Form3", "Command2");
        QVERIFY(kept() && sameAsTheYear(*kept()));
        QCOMPARE(kept()->trades.size(), size_t(1));
        click("Form3", "Command1");
        QTRY_VERIFY_WITH_TIMEOUT(gameState().month == 1 && topWindow("Form3"), 30000);
        QVERIFY(kept() && sameAsTheYear(*kept()));
        QCOMPARE(kept()->month, 1);
        playToTheSettlement();
        QVERIFY(!QFileInfo::exists(savePath()));
    }

    // A month whose walk was seen is played: a stop at any tick of the walk
    // (a kill leaves the save as it was when the board opened) goes on with
    // that walk, never with the month's trading again, and the year ends as
    // the lab plays its code and trades.
    void aStopInAWalkGoesOnWithThatWalk_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::newRow("as the board opens") << 0;
        QTest::newRow("after one tick") << 1;
        // A square's step takes 30 ticks: any tick below is still in the walk.
        for (int k = 0; k < 2; ++k) {
            const int ticks = QRandomGenerator::global()->bounded(2, 30);
            QTest::addRow("after %d ticks", ticks) << ticks;
        }
    }
    void aStopInAWalkGoesOnWithThatWalk()
    {
        QFETCH(int, ticks);
        testFlow().ranking() = {};
        const int month = kWalks - 2;
        keptYear(savePath(), kSample, 4243, 30, month, {{0, 1, true, 12}, {3, 0, true, 300}});
        openForm<TitleWindow>();
        click("YearWindow", "continue");
        QTRY_VERIFY(topWindow("Form3"));
        control<QScrollBar>("Form3", "HScroll1")->setValue(4);
        click("Form3", "Command2");
        click("Form3", "Command1");
        QTRY_VERIFY_WITH_TIMEOUT(topWindow("Form1"), 30000);
        auto *board = findForm<BoardWindow>();
        for (QTimer *t : board->findChildren<QTimer *>())
            t->stop();
        for (int k = 0; k < ticks; ++k)
            emit board->walkTickDue();
        QCOMPARE(year().phase(), YearPhase::Walk);
        YearSave kept;
        QVERIFY_FILE(readYearSave(savePath(), kept));
        QCOMPARE(kept.phase, KeptPhase::Walk);
        QCOMPARE(kept.month, month);
        QCOMPARE(kept.trades, year().tradesMade());
        QCOMPARE(kept.trades.back().month, month);
        const QByteArray atStop = bytesOf(savePath());
        closeAllForms();
        QCOMPARE(bytesOf(savePath()), atStop);

        openForm<TitleWindow>();
        const QString told = control<QLabel>("YearWindow", "saveLabel")->text();
        QVERIFY2(told.contains(QStringLiteral("%1月のすごろくから").arg(month + 1)), qPrintable(told));
        click("YearWindow", "continue");
        // The walk again, the month's trading never.
        QTRY_VERIFY(topWindow("Form1") && topWindow("Form2"));
        QVERIFY(!topWindow("Form3") && !topWindow("Form6"));
        QCOMPARE(year().phase(), YearPhase::Walk);
        QCOMPARE(gameState().month, month + 1);
        QCOMPARE(year().tradesMade(), kept.trades);
        QTRY_VERIFY_WITH_TIMEOUT(topWindow("Form3"), 30000);
        QCOMPARE(gameState().month, month + 1);
        playToTheSettlement();

        Year lab(Year::Record::Skip);
        lab.setTable(readTable(kSample));
        lab.seed(kept.code.seed);
        lab.newGame(kept.name, kept.code.startUnits);
        lab.playToEnd(TradesAsMade{kept.trades});
        lab.settle();
        QCOMPARE(gameState().playerMoney, lab.state().playerMoney);
        QTRY_VERIFY(!QFileInfo::exists(savePath()));
    }

    // The marks go with the year: a look at the coach (closed again at once),
    // the entry challenged and a stop that kept nothing are kept in
    // year.json, come back on continue, and the human's entry alone is
    // ranked with them. A pause by 中断して保存 is no such stop.
    void theMarksGoWithTheKeptYear_data()
    {
        QTest::addColumn<bool>("paused"); // the save found was kept by 中断して保存
        QTest::newRow("kept while playing, then a kill") << false;
        QTest::newRow("kept by a pause") << true;
    }
    void theMarksGoWithTheKeptYear()
    {
        QFETCH(bool, paused);
        testFlow().ranking() = {};
        GameFlow &f = testFlow();
        const QString challenged = rankingEntry(5000000, 300000, QStringLiteral("ＡＢ"), QDate(2026, 1, 2));
        {
            YearKeeper keeper(f.settings().rankingPath(), savePath());
            Year y;
            playGame(y, 4244, readTable(kSample), kWalks - 2, {{0, 1, true, 12}}, 30);
            keeper.beginYear();
            QVERIFY_FILE(keeper.keep(y, kSample, YearMarks{false, false, challenged},
                                     paused ? YearKeeper::Stop::Paused : YearKeeper::Stop::Playing));
        }
        openForm<TitleWindow>();
        click("YearWindow", "continue");
        QTRY_VERIFY(topWindow("Form3"));
        QCOMPARE(f.resumedThisYear(), !paused);
        QVERIFY(!f.coachedThisYear());
        QCOMPARE(f.challengedEntry(), challenged);

        QTest::keyClick(topWindow("Form3"), Qt::Key_F4);
        QTRY_VERIFY(f.coachWindow() && f.coachWindow()->isVisible());
        QTest::keyClick(topWindow("Form3"), Qt::Key_F4);
        QTRY_VERIFY(!f.coachWindow() || !f.coachWindow()->isVisible());
        YearSave kept;
        QVERIFY_FILE(readYearSave(savePath(), kept));
        QVERIFY(kept.marks.coached);
        QCOMPARE(kept.marks.resumed, !paused);
        QCOMPARE(kept.marks.challenged, challenged);
        // Killed: nothing more is kept.
        closeAllForms();

        openForm<TitleWindow>();
        click("YearWindow", "continue");
        QTRY_VERIFY(topWindow("Form3"));
        QVERIFY(f.coachedThisYear() && f.resumedThisYear());
        QCOMPARE(f.challengedEntry(), challenged);
        playToTheSettlement();
        QTRY_VERIFY(!QFileInfo::exists(savePath()));
        const auto years = yearsOfRanking(testFlow().ranking(), readRankingYears(f.settings().rankingPath()));
        int marked = 0;
        for (const RankedYear &y : years)
            if (y.coached || y.resumed) {
                ++marked;
                QVERIFY2(y.coached && y.resumed && y.entry.contains(QStringLiteral("名無し様")), qPrintable(y.entry));
            }
        QCOMPARE(marked, 1);
        emit findForm<SettlementWindow>()->theEndClicked();
        QTRY_VERIFY(yearWindow());
        auto *ranked = yearWindow()->findChild<QListWidget *>("rankedYears");
        QStringList marks;
        for (int k = 0; k < ranked->count(); ++k)
            if (ranked->item(k)->text().contains(QStringLiteral("助言あり")))
                marks << ranked->item(k)->text();
        QCOMPARE(marks.size(), 1);
        QVERIFY2(marks[0].contains(QStringLiteral("名無し様")) && marks[0].section(u'\n', 0, 0).endsWith(QStringLiteral("助言あり 再開あり")), qPrintable(marks[0]));
    }

    // A ranking that cannot be saved loses no year: the settlement says the
    // year is kept, and the title offers it again, to be ranked once the
    // ranking can be saved; it goes on from the settlement seen, not from
    // the last month's trading.
    void aYearTheRankingCannotTakeStaysKept()
    {
        // The ranking a test before left in the program stays out of this one.
        testFlow().ranking() = {};
        keptYear(savePath(), kSample, 31, 10, kWalks - 1, {});
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("ranking.dat")));
        openForm<TitleWindow>();
        click("YearWindow", "continue");
        QTRY_VERIFY(topWindow("Form3"));
        QString message;
        whenModal([&](QWidget *w) { message = answerMessage(w, QMessageBox::Ok); });
        playToTheSettlement();
        QTRY_VERIFY(!message.isEmpty());
        QVERIFY2(message.contains(QStringLiteral("続きの記録に残してあります")), qPrintable(message));
        QVERIFY(QFileInfo::exists(savePath()));

        YearSave kept;
        QVERIFY_FILE(readYearSave(savePath(), kept));
        QCOMPARE(kept.phase, KeptPhase::Settlement);
        const auto totals = gameState().playerMoney;

        closeAllForms();
        QVERIFY(QDir(dir_->path()).rmdir(QStringLiteral("ranking.dat")));
        openForm<TitleWindow>();
        QTRY_VERIFY(yearWindow());
        QVERIFY(control<QLabel>("YearWindow", "saveLabel")->text().contains(QStringLiteral("決算から")));
        click("YearWindow", "continue");
        QTRY_VERIFY(topWindow("Form8"));
        QVERIFY(!topWindow("Form3") && !topWindow("Form1"));
        QCOMPARE(gameState().playerMoney, totals);
        QTRY_VERIFY(!QFileInfo::exists(savePath()));
        RankingTable ranking{};
        QVERIFY_FILE(readRanking(testFlow().settings().rankingPath(), ranking));
        // Ranked once: its four entries, no more, and none of a game before.
        QVERIFY(!ranking[kPlayers - 1].isEmpty() && ranking[kPlayers].isEmpty());
        const auto years = yearsOfRanking(ranking, readRankingYears(testFlow().settings().rankingPath()));
        QCOMPARE(std::count_if(years.begin(), years.end(), [](const RankedYear &y) { return y.code == codeText(year().code()); }), kPlayers);
    }

    // The title offers the year kept, and 「続きから」 puts it where it was:
    // the same month, prices, cash and holdings, the human's trades of the
    // month made, the play time.
    // So does a year kept before codes carried a version, its code as that
    // program wrote it.
    void theTitleOffersTheKeptYearAndContinuesItWhereItWas_data()
    {
        QTest::addColumn<QString>("code"); // empty: as this program keeps it
        QTest::newRow("kept now") << QString();
        // Seed 4242, 55 units on the sample.
        QTest::newRow("kept before versions") << QStringLiteral("1F7K-B800-0000-44JZ");
    }
    void theTitleOffersTheKeptYearAndContinuesItWhereItWas()
    {
        QFETCH(QString, code);
        const QList<HumanTrade> trades = {{0, 1, true, 12}, {2, 3, true, 40}, {3, 0, true, 300}, {3, 3, false, 5}};
        Year kept = keptYear(savePath(), kSample, 4242, 55, 3, trades);
        if (!code.isEmpty()) {
            QJsonObject save = QJsonDocument::fromJson(bytesOf(savePath())).object();
            QVERIFY(save.contains(QStringLiteral("code")));
            save[QStringLiteral("code")] = code;
            writeBytes(savePath(), QJsonDocument(save).toJson());
        }
        openForm<TitleWindow>();
        const QString told = control<QLabel>("YearWindow", "saveLabel")->text();
        for (const QString &part : {QStringLiteral("名無し様"), QStringLiteral("3月の取引"), QStringLiteral("sample.txt"), QStringLiteral("1秒")})
            QVERIFY2(told.contains(part), qPrintable(told));
        click("YearWindow", "continue");
        // The play time goes on from where it was kept: the market's first look at the clock may count a second.
        QVERIFY(year().playSeconds() - kept.playSeconds() == 0 || year().playSeconds() - kept.playSeconds() == 1);
        QTRY_VERIFY(topWindow("Form3") && topWindow("Form2") && topWindow("Form6"));
        QTRY_VERIFY(!topWindow("Form4") && !yearWindow());
        QCOMPARE(year().tradesMade(), kept.tradesMade());
        QCOMPARE(year().code(), kept.code());
        // Once the computer players are through the month, in both.
        QTRY_VERIFY(year().computersThrough());
        arrange(kept).computerTrading();
        compareYears(gameState(), kept.state());
        // The save stays until the year ends.
        QVERIFY(QFileInfo::exists(savePath()));
    }

    // A save whose table is gone, changed or no longer played is kept, and
    // the title says why it cannot go on.
    void aKeptYearWhoseTableIsGoneOrChangedIsKept_data()
    {
        QTest::addColumn<QByteArray>("table"); // the table file's bytes now; empty: gone
        QTest::addColumn<QString>("told");
        const QByteArray sample = bytesOf(kSample);
        QTest::newRow("gone") << QByteArray() << QStringLiteral("がありません");
        QByteArray changed = sample;
        changed.replace("\"5000\"", "\"5001\"");
        QTest::newRow("changed") << changed << QStringLiteral("書きかえられた表です");
        QTest::newRow("no longer a table") << QByteArray("\"1\"\r\n") << QStringLiteral("は使えません");
    }
    void aKeptYearWhoseTableIsGoneOrChangedIsKept()
    {
        QFETCH(QByteArray, table);
        QFETCH(QString, told);
        const QString tablePath = dir_->filePath("events.txt");
        QVERIFY(QFile::copy(kSample, tablePath));
        keptYear(savePath(), tablePath, 5, 10, 4, {});
        QFile::remove(tablePath);
        if (!table.isEmpty())
            writeBytes(tablePath, table);
        const QByteArray before = bytesOf(savePath());

        openForm<TitleWindow>();
        QString message;
        whenModal([&](QWidget *w) { message = answerMessage(w, QMessageBox::Ok); });
        click("YearWindow", "continue");
        QTRY_VERIFY(!message.isEmpty());
        QVERIFY2(message.contains(told) && message.contains(QDir::toNativeSeparators(tablePath)), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("続きの記録はそのまま残してあります")), qPrintable(message));
        QCOMPARE(bytesOf(savePath()), before);
        QVERIFY(topWindow("Form4") && yearWindow());
        QVERIFY(!topWindow("Form3"));
    }

    void aDroppedYearIsGoneOnlyWhenTheAnswerIsYes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    // Once the review of a year played through the windows is through, the
    // months it marked ? or ?? are the drills kept, due the next day, each
    // on the year's own event file.
    void theMistakesOfAReviewedYearBecomeDrills()
    {
        const YearCode code{20270105, 30, tableHash(readTable(kSample))};
        openForm<TitleWindow>();
        control<QLineEdit>("YearWindow", "codeBox")->setText(codeText(code));
        whenModal(pick(kSample));
        click("YearWindow", "playCode");
        startFromTheGameSelect();
        // A month of all the cash in the dollar, the rest left as it stands.
        control<QScrollBar>("Form3", "HScroll1")->setValue(kMostUnitsATrade);
        click("Form3", "Command2");
        playToTheSettlement();
        QTRY_VERIFY(topWindow("Hindsight"));
        QTRY_VERIFY_WITH_TIMEOUT(control<QWidget>("Hindsight", "reviewStatus")->isHidden(), 300000);

        ReviewRequest request;
        request.table = readTable(kSample);
        request.code = code;
        request.name = gameState().playerName[0];
        request.trades = year().tradesMade();
        QVERIFY(!request.trades.empty());
        const ReviewOfYear review = reviewYear(request);
        QList<int> mistakes;
        for (const MonthReview &m : review.months)
            if (m.mark == ReviewMark::Mistake || m.mark == ReviewMark::Blunder)
                mistakes << m.month;
        // This year has some (three).
        QVERIFY(!mistakes.isEmpty());
        std::vector<Drill> drills;
        const FileResult read = readDrills(testFlow().settings().drillsPath(), drills);
        QVERIFY_FILE(read);
        QList<int> drilled;
        for (const Drill &d : drills) {
            drilled << d.month;
            QCOMPARE(d.code, code);
            QCOMPARE(d.due, settlementDay().addDays(1));
            QCOMPARE(d.tablePath, kSample);
            QCOMPARE(d.cost, pointsOf(review.months[size_t(d.month)].lost(), review.futures));
        }
        QCOMPARE(drilled, mistakes);
    }

    // 「練習」 puts a drill's month on the screen as its trading showed it,
    // asks among the coach's candidates with no figure, and only then shows
    // the figures and the cost and writes the schedule; a day with none due
    // says so. Nothing of it enters the ranking.
    void aDrillIsAskedWithoutFiguresThenAnsweredAndRescheduled()
    {
        const QDate day(2027, 1, 5);
        testFlow().settings().drillDay = day;
        Year played;
        playGame(played, 4242, readTable(kSample), 3, sampleHumanTrades());
        Drill d = drillOfPlayed(played);
        d.made = {{3, 0, true, 300}};
        d.cost = 12.5;
        d.tablePath = kSample;
        d.due = day;
        Drill later = d;
        later.month = 5;
        later.made.clear();
        later.due = day.addDays(4);
        const QString path = testFlow().settings().drillsPath();
        QVERIFY_FILE(addDrills(path, {d, later}));
        std::vector<Drill> kept;
        QVERIFY_FILE(readDrills(path, kept));
        QCOMPARE(kept.size(), size_t(2));

        openTitleWindow();
        QTRY_VERIFY(yearWindow());
        QCOMPARE(yearWindow()->findChild<QLabel *>("drillsDue")->text(), QStringLiteral("今日の練習：1問（全2問）"));
        QTest::mouseClick(yearWindow()->findChild<QPushButton *>("drill"), Qt::LeftButton);
        QTRY_VERIFY(topWindow("Drill"));
        QWidget *w = topWindow("Drill");
        const Position seen = played.position();
        QCOMPARE(w->findChild<QLabel *>("drillMonth")->text(), QStringLiteral("3月の取引（一年 %1）").arg(codeText(d.code)));
        const GameState &m = played.state();
        QVERIFY(w->findChild<QLabel *>("drillSummary")->text().startsWith(
            QStringLiteral("名無し様の資金：%1\\／総：%2\\").arg(m.playerMoney[0]).arg(worthOf(m, 0, 3))));
        QCOMPARE(w->findChild<QLabel *>("drillSquare")->text(),
                 QStringLiteral("%1マス：%2").arg(m.square).arg(m.events.event[m.square].description.trimmed()));
        QVERIFY(w->findChild<QLabel *>("drillPrices")->text().contains(QStringLiteral("先月の株価＆為替↓")));
        // The coach's candidates, in their words, and no figure anywhere yet.
        const std::vector<Candidate> candidates = coachCandidates(seen);
        QList<QRadioButton *> choices = w->findChild<QWidget *>("drillChoices")->findChildren<QRadioButton *>();
        QCOMPARE(choices.size(), qsizetype(candidates.size()));
        for (std::size_t k = 0; k < candidates.size(); ++k)
            QCOMPARE(choices[qsizetype(k)]->text(), candidateLabel(candidates[k], seen));
        QVERIFY(!w->findChild<QWidget *>("drillFigures")->isVisible());
        for (QLabel *l : w->findChildren<QLabel *>())
            QVERIFY2(!l->isVisible() || !l->text().contains(u'%'), qPrintable(l->text()));
        auto *answer = w->findChild<QPushButton *>("answer");
        QVERIFY(!answer->isEnabled());

        QSignalSpy answered(w, SIGNAL(answered(bool)));
        QTest::mouseClick(choices.last(), Qt::LeftButton);
        QTest::mouseClick(answer, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, 120000);
        const bool well = answered.first().first().toBool();
        auto *figures = w->findChild<QTableWidget *>("drillFigures");
        QVERIFY(figures->isVisible());
        QCOMPARE(figures->rowCount(), int(candidates.size()));
        QVERIFY(figures->item(figures->rowCount() - 1, 0)->text().startsWith(QStringLiteral("▶")));
        QVERIFY(w->findChild<QLabel *>("drillResult")->text().contains(QStringLiteral("振り返りの損は12.5点")));
        // Rescheduled in the file: the next day either way, the gaps begun only when answered well.
        std::vector<Drill> after;
        QVERIFY_FILE(readDrills(path, after));
        QCOMPARE(after[0].due, day.addDays(1));
        QCOMPARE(after[0].wellInARow, well ? 1 : 0);
        QCOMPARE(after[1], later);
        QCOMPARE(yearWindow()->findChild<QLabel *>("drillsDue")->text(), QStringLiteral("今日の練習：0問（全2問）"));
        QVERIFY(!QFileInfo::exists(testFlow().settings().rankingPath()));

        w->close();
        QTRY_VERIFY(!topWindow("Drill"));
        QTest::mouseClick(yearWindow()->findChild<QPushButton *>("drill"), Qt::LeftButton);
        QTRY_VERIFY(topWindow("Drill"));
        QCOMPARE(topWindow("Drill")->findChild<QLabel *>("drillStatus")->text(),
                 QStringLiteral("今日の練習はありません。次は%1です。").arg(shortDate(day.addDays(1))));
        testFlow().settings().drillDay = {};
    }

    void aDroppedYearIsGoneOnlyWhenTheAnswerIsYes()
    {
        QFETCH(bool, yes);
        keptYear(savePath(), kSample, 6, 10, 1, {});
        openForm<TitleWindow>();
        whenModal([&](QWidget *w) { answerMessage(w, yes ? QMessageBox::Yes : QMessageBox::No); });
        click("YearWindow", "drop");
        QCOMPARE(QFileInfo::exists(savePath()), !yes);
        QCOMPARE(control<QGroupBox>("YearWindow", "saveGroup")->isVisible(), !yes);
    }

    // A save no year could come from is refused with why, kept aside beside
    // one kept before, and not told again.
    void aDamagedSaveIsToldOnceAndKeptAside()
    {
        const QByteArray damaged = "{\"format\": 1, \"code\": \"not a code\"";
        writeBytes(savePath(), damaged);
        writeBytes(savePath() + ".damaged", "an older one");
        YearSave unused;
        const FileResult reading = readYearSave(savePath(), unused);
        QCOMPARE(reading.status, FileResult::Failed);

        openForm<TitleWindow>();
        auto *message = control<QLabel>("YearWindow", "saveMessage");
        QVERIFY(message->isVisible());
        QVERIFY2(message->text().startsWith(reading.error), qPrintable(message->text()));
        QVERIFY(control<QPushButton>("YearWindow", "continue")->isHidden());
        QVERIFY(!QFileInfo::exists(savePath()));
        QCOMPARE(bytesOf(savePath() + ".damaged"), QByteArray("an older one"));
        QCOMPARE(bytesOf(savePath() + ".damaged2"), damaged);

        closeAllForms();
        openForm<TitleWindow>();
        QTRY_VERIFY(yearWindow());
        QVERIFY(control<QGroupBox>("YearWindow", "saveGroup")->isHidden());
    }

    // Last: END ends the application's event loops, and no modal dialog
    // runs after it in this process. A year given up removes its own save;
    // another year's stays until this one keeps itself.
    // 「中断して保存」 in the market's menu ends the program keeping the year
    // as it stands, and the next title offers it.
    // In a walk too: it goes on with that walk.
    void saveAndQuitKeepsTheYearForTheTitle_data()
    {
        QTest::addColumn<bool>("inWalk");
        QTest::newRow("in a trading") << false;
        QTest::newRow("in a walk") << true;
    }
    void saveAndQuitKeepsTheYearForTheTitle()
    {
        QFETCH(bool, inWalk);
        openForm<TitleWindow>();
        whenModal(pick(kSample));
        click("Form4", "Command3");
        startFromTheGameSelect();
        control<QScrollBar>("Form3", "HScroll1")->setValue(2);
        click("Form3", "Command2");
        if (inWalk) {
            click("Form3", "Command1");
            QTRY_VERIFY_WITH_TIMEOUT(topWindow("Form1"), 30000);
            for (QTimer *t : findForm<BoardWindow>()->findChildren<QTimer *>())
                t->stop();
            emit findForm<BoardWindow>()->walkTickDue();
        }
        const GameState before = gameState();
        QWidget *market = findForm<MarketWindow>();
        QVERIFY(market);
        auto *picker = new QTimer(market);
        connect(picker, &QTimer::timeout, picker, [picker] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                picker->stop();
                QAction *quit = menu->findChild<QAction *>(QStringLiteral("saveAndQuit"));
                menu->close();
                QVERIFY(quit);
                quit->trigger();
            }
        });
        picker->start(20);
        QTimer::singleShot(0, market, [market] { emit market->customContextMenuRequested(QPoint(10, 10)); });
        // The program ends: its event loop stops with 0. Only a safety net, stopped after.
        QTimer safety;
        safety.setSingleShot(true);
        connect(&safety, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        safety.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        safety.stop();
        QVERIFY(!topWindow("Form2") && !topWindow("Form3"));
        QVERIFY(QFileInfo::exists(savePath()));

        openForm<TitleWindow>();
        QVERIFY(control<QLabel>("YearWindow", "saveLabel")->isVisible());
        click("YearWindow", "continue");
        if (inWalk) {
            QTRY_VERIFY(topWindow("Form1"));
            QVERIFY(!topWindow("Form3"));
            QCOMPARE(year().phase(), YearPhase::Walk);
            QCOMPARE(gameState().month, before.month);
            QCOMPARE(gameState().playerMoney, before.playerMoney);
            QCOMPARE(gameState().holding, before.holding);
            closeAllForms();
            return;
        }
        QTRY_VERIFY(topWindow("Form3"));
        compareYears(gameState(), before);
    }

    void endGivesUpTheYearAndOnlyItsOwnSave()
    {
        keptYear(savePath(), kSample, 77, 20, 2, {{0, 1, true, 3}});
        const QByteArray before = bytesOf(savePath());
        openForm<TitleWindow>();
        QVERIFY(control<QLabel>("YearWindow", "saveLabel")->isVisible());
        whenModal(pick(kSample));
        click("Form4", "Command3");
        startFromTheGameSelect();
        emit findForm<MarketWindow>()->endConfirmed();
        QCOMPARE(bytesOf(savePath()), before);

        // Continued, it is this year's; a trade keeps it anew, END removes it.
        openForm<TitleWindow>();
        click("YearWindow", "continue");
        QTRY_VERIFY(topWindow("Form3"));
        control<QScrollBar>("Form3", "HScroll1")->setValue(2);
        click("Form3", "Command2");
        QVERIFY(bytesOf(savePath()) != before);
        emit findForm<MarketWindow>()->endConfirmed();
        QVERIFY(!QFileInfo::exists(savePath()));
    }
};

ZELMORA_TEST_MAIN(TestYearWindow)
#include "test_year_window.moc"
