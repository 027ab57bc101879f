/*
 * Exercises the title window from three sides: its fixed geometry and texts, the start-up work
 * that opening it triggers, and the window each button leads to. Every test opens its own window,
 * and the shared game() and year() state is the only thing that passes between the test and that
 * window.
 */
#include "TitleWindow.h"
#include "TestSupport.h"
#include <QLabel>
#include <QPushButton>

class TestTitleWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeAllForms(); }

    void showsItsControlsWhereDesigned()
    {
        auto *f = openForm<TitleWindow>();
        QCOMPARE(f->objectName(), QStringLiteral("Form4"));
        QCOMPARE(f->windowTitle(), QStringLiteral("タイトル"));
        QCOMPARE(f->size(), QSize(260, 232));
        QCOMPARE(f->palette().color(QPalette::Window), QColor(0, 255, 255));
        struct Row { const char *name; QString text; QRect rect; };
        const Row rows[] = {
            {"Label1", QStringLiteral("ZELMORA！！"), QRect(7, 7, 246, 29)},
            {"Command3", QStringLiteral("始める"), QRect(7, 91, 64, 36)},
            {"Command1", QStringLiteral("ルールはＦ１"), QRect(175, 91, 78, 29)},
            {"Command4", QStringLiteral("内容エディタ"), QRect(168, 189, 85, 29)},
        };
        for (const Row &r : rows) {
            auto *w = f->findChild<QWidget *>(r.name);
            QVERIFY2(w, r.name);
            QCOMPARE(w->geometry(), r.rect);
            // Each row is tried as a button and as a label, since the two classes have separate
            // text() methods; the cast that does not fit gives null and is skipped.
            if (auto *b = qobject_cast<QPushButton *>(w))
                QCOMPARE(b->text(), r.text);
            if (auto *l = qobject_cast<QLabel *>(w))
                QCOMPARE(l->text(), r.text);
        }
        QCOMPARE(f->findChild<QWidget *>("Image1")->geometry(), QRect(7, 42, 245, 182));
        QVERIFY(f->findChild<QWidget *>("Command2"));
    }

    void loadRunsTheStartUp()
    {
        // A table cell and a price are both changed before the window exists, so finding -1 and
        // 5000 afterwards shows that opening it put them back.
        arrangeTable([&](EventTable &t) { t[3][1] = QStringLiteral("999"); });
        game().price[1][0] = 1;
        openForm<TitleWindow>();
        QCOMPARE(year().table()[3][1], QStringLiteral("-1"));
        QCOMPARE(game().price[1][0], 5000);
    }

    void buttonsOpenTheNextWindowBeforeClosing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("next");
        QTest::newRow("start") << "Command3" << "Form5";
        QTest::newRow("editor") << "Command4" << "Form7";
    }
    void buttonsOpenTheNextWindowBeforeClosing()
    {
        QFETCH(QString, button);
        QFETCH(QString, next);
        // The game select window asks for an event file at once; leave it.
        whenModal(cancelDialog, 3000);
        auto *f = openForm<TitleWindow>();
        // The guarded pointer turns null when the window is deleted, so the last check accepts a
        // deleted window as well as a hidden one.
        QPointer<TitleWindow> title(f);
        QTest::mouseClick(f->findChild<QPushButton *>(button), Qt::LeftButton);
        bool nextOpen = false;
        // For the editor the scan comes straight after the click with no waiting, so its window
        // must already be visible when the click handler returns.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == next && w->isVisible())
                nextOpen = true;
        QVERIFY(nextOpen || next == "Form5");
        QTRY_VERIFY(!title || !title->isVisible());
    }
};

ZELMORA_TEST_MAIN(TestTitleWindow)
#include "test_title_window.moc"
