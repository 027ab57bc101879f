// The tutor in the month's trading: a press that makes a sure mistake waits
// for the player's answer in 「先生」, and the year is marked; a press on the
// way to the best, and every press with the tutor off, goes on as designed.
#include "TestSupport.h"
#include "CoachWindow.h"
#include "OwnWindowPlace.h"
#include "PlayedGame.h"
#include "Tables.h"
#include "TutorOfTrading.h"
#include "TutorWindow.h"
#include <QLabel>
#include <QSignalSpy>

namespace {

const QString kSample = QStringLiteral(FIXTURES "/../../data/sample.txt");

// The sample's year of seed 7 at month 8's trading, the human in yen until
// then: buying Ｂ株 with all the cash is best, Ａ株 a sure blunder.
void openMonthEight(GameFlow &f)
{
    Year &y = f.year();
    playGame(y, 7, readTable(kSample), 0, {}, 37);
    y.playUntil(8, HumanPolicy{HumanPolicy::Yen, 0});
    f.openTradingPhase();
    // The computer players stand still, so that the scene does.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("Form6"))
            for (QTimer *t : top->findChildren<QTimer *>())
                t->stop();
}

TradeWindow *trade() { return findForm<TradeWindow>(); }

// The panel on asset, by 「…はやめておく」 as a player moves it.
void panelOn(int asset)
{
    while (trade()->asset() != asset) {
        const int before = trade()->asset();
        click("Form3", "Command3");
        QTRY_VERIFY_WITH_TIMEOUT(trade()->asset() != before, 30000);
    }
}

void executeAll()
{
    control<QScrollBar>("Form3", "HScroll1")->setValue(1000);
    click("Form3", "Command2");
}

TutorWindow *tutorWindow() { return qobject_cast<TutorWindow *>(topWindow("Tutor")); }

} // namespace

class TestTutorWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        testFlow().choices().setCoachOn(false);
        testFlow().choices().setTutorSeverity(ReviewMark::None);
        closeAllForms();
    }

    // Think again: nothing is made. Trade anyway: the trade is made as it
    // was pressed, and the year is tutored from the question on.
    void aSureMistakeWaitsForThePlayersAnswer()
    {
        GameFlow &f = testFlow();
        f.choices().setTutorSeverity(ReviewMark::Mistake);
        QCOMPARE(PlayerChoices(f.settings().choicesFile).tutorSeverity(), ReviewMark::Mistake);
        openMonthEight(f);
        QVERIFY(!f.tutoredThisYear());
        panelOn(1);
        executeAll();
        QTRY_VERIFY_WITH_TIMEOUT(tutorWindow(), 30000);
        QCOMPARE(f.year().state().holding[0][1], 0);
        QVERIFY(f.tutoredThisYear());
        const QString said = tutorWindow()->findChild<QLabel *>("message")->text();
        QVERIFY2(said.contains(QStringLiteral("Ａ株を52買う")) && said.contains(QStringLiteral("Ｂ株を買えるだけ買う（205）"))
                     && said.contains(QStringLiteral("??")),
                 qPrintable(said));
        // Clear of every control a player may use in the designed windows.
        for (const QRect &c : designedControlFrames())
            QVERIFY(!tutorWindow()->frameGeometry().intersects(c));
        QTest::mouseClick(tutorWindow()->findChild<QPushButton *>("thinkAgain"), Qt::LeftButton);
        QTRY_VERIFY(!tutorWindow());
        QCOMPARE(f.year().state().holding[0][1], 0);

        executeAll();
        QTRY_VERIFY_WITH_TIMEOUT(tutorWindow(), 30000);
        QTest::mouseClick(tutorWindow()->findChild<QPushButton *>("goOn"), Qt::LeftButton);
        QTRY_COMPARE(f.year().state().holding[0][1], 52);
        QVERIFY(!tutorWindow());
        QVERIFY(f.tutoredThisYear());
    }

    // Show the coach: nothing is made, and the coach opens as F4 opens it.
    void showTheCoachOpensItAndMakesNothing()
    {
        GameFlow &f = testFlow();
        f.choices().setTutorSeverity(ReviewMark::Mistake);
        openMonthEight(f);
        // もういい with nothing bought: doing nothing is a mistake here too (14 points).
        click("Form3", "Command1");
        QTRY_VERIFY_WITH_TIMEOUT(tutorWindow(), 30000);
        QVERIFY(!f.year().humanThrough());
        QTest::mouseClick(tutorWindow()->findChild<QPushButton *>("showCoach"), Qt::LeftButton);
        QTRY_VERIFY(f.coachWindow() && f.coachWindow()->isVisible());
        QVERIFY(!f.year().humanThrough());
        QVERIFY(f.coachedThisYear());
    }

    // Skipping the asset the best buys, nothing of it bought, is asked
    // about; skipping those it leaves alone is not.
    void skippingTheBestsAssetIsAskedAbout()
    {
        GameFlow &f = testFlow();
        f.choices().setTutorSeverity(ReviewMark::Mistake);
        openMonthEight(f);
        QSignalSpy spoke(f.tutor(), &TutorOfTrading::spoke);
        panelOn(2);
        QCOMPARE(spoke.count(), 0);
        click("Form3", "Command3");
        QTRY_VERIFY_WITH_TIMEOUT(tutorWindow(), 30000);
        QCOMPARE(trade()->asset(), 2);
        QPushButton *anyway = tutorWindow()->findChild<QPushButton *>("goOn");
        QCOMPARE(anyway->text(), QStringLiteral("それでも次へ"));
        QTest::mouseClick(anyway, Qt::LeftButton);
        QTRY_COMPARE(trade()->asset(), 3);
        QCOMPARE(spoke.count(), 1);
    }

    // The best itself, pressed by the player, is never asked about; with the
    // tutor off, a blunder is made at once, as designed.
    void noQuestionOnTheWayToTheBestNorWithTheTutorOff()
    {
        GameFlow &f = testFlow();
        f.choices().setTutorSeverity(ReviewMark::Dubious);
        openMonthEight(f);
        QSignalSpy spoke(f.tutor(), &TutorOfTrading::spoke);
        panelOn(2);
        executeAll();
        QTRY_COMPARE_WITH_TIMEOUT(f.year().state().holding[0][2], 205, 30000);
        click("Form3", "Command1");
        QTRY_VERIFY_WITH_TIMEOUT(f.year().humanThrough(), 30000);
        QVERIFY(!tutorWindow());
        QCOMPARE(spoke.count(), 0);
        closeAllForms();

        f.choices().setTutorSeverity(ReviewMark::None);
        openMonthEight(f);
        panelOn(1);
        QCOMPARE(trade()->asset(), 1);
        executeAll();
        QCOMPARE(f.year().state().holding[0][1], 52);
        QVERIFY(!f.tutor()->holding());
    }
};

ZELMORA_TEST_MAIN(TestTutorWindow)
#include "test_tutor_window.moc"
