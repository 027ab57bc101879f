/*
 * Tests the game select window from outside: each test opens the form, answers the event file
 * dialog it brings up, and reads the result from the child controls, the shared year and the game
 * state. Because a modal dialog runs its own event loop, an answer is armed with whenModal or
 * answerInTurn before openForm is called, and what the answer sees is kept in locals and compared
 * afterwards. A good file enables Command1; a cancelled dialog leads back to Form4. The year, the
 * ranking and the settings outlive a single test, so init and some tests put them back.
 */
#include "YearScene.h"
#include "Files.h"
#include "Cp932.h"
#include "EventFile.h"
#include "GameSelectWindow.h"
#include "RefusedTables.h"
#include "TableCheck.h"
#include "TestSupport.h"
#include <QAbstractItemView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

// FIXTURES is a string literal joined to the rest at compile time; cleanPath then folds the two
// ".." steps away, so the dialog is given a plain path.
static const QString kSample = QDir::cleanPath(QStringLiteral(FIXTURES "/../../data/sample.txt"));

// Types text key by key; QTest::keyClicks would drop what is not Latin-1.
static void typeText(QWidget *w, const QString &text)
{
    // The key code is unknown on purpose: the character travels only as the event's text. The
    // event goes straight to w, whether or not it has the focus.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Finds a top-level form by object name. A form marked with the zelmoraClosed property counts as
// gone even while Qt still reports it visible. The null result lets callers use this as a
// condition to wait on.
static QWidget *openWindow(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible() && !w->property("zelmoraClosed").toBool())
            return w;
    return nullptr;
}

// Qt Test pairs each test with the _data method of the same name and runs init, the test and
// cleanup once for every row, so rows do not see each other's forms or game state.
class TestGameSelectWindow : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Opens the window and picks an event file; returns once it has been read.
    GameSelectWindow *openWithEvents(const QString &path)
    {
        // Armed before the form opens, because Timer1 brings the dialog up about a millisecond
        // later and nothing else would answer it.
        whenModal(pick(path));
        GameSelectWindow *f = openForm<GameSelectWindow>();
        auto *start = f->findChild<QPushButton *>("Command1");
        // Command1 becoming enabled is the sign that the file has been read. After five seconds
        // without it the result is null, so callers verify the pointer before they use it.
        if (!QTest::qWaitFor([start] { return start->isEnabled(); }, 5000))
            return nullptr;
        return f;
    }

private slots:
    void init()
    {
        // The game state, the ranking in memory and ranking.dat on disk are all reset. Tests lean
        // on this: the "missing file" row needs the file gone, and the refused start is recognised
        // by player 0 still having no money.
        arrange(year()).state() = GameState();
        testFlow().ranking() = {};
        year().startUp();
        QFile::remove(programFolder() + "/ranking.dat");
    }
    void cleanup() { closeAllForms(); }

    void showsItsControlsWhereDesigned()
    {
        whenModal(cancelDialog);
        auto *f = openForm<GameSelectWindow>();
        // Cancelling the dialog closes this window and may delete it, so a QPointer watches it;
        // the last check accepts either a deleted or a hidden window.
        QPointer<GameSelectWindow> alive(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("選んでください"));
        QCOMPARE(f->size(), QSize(418, 190));
        QVERIFY(!(f->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(f->windowFlags() & Qt::WindowMinMaxButtonsHint));
        struct Row { const char *name; QString text; QRect rect; };
        const Row rows[] = {
            {"Label1", QStringLiteral("ＧＡＭＥ　　ＳＥＬＥＣＴ"), QRect(7, 7, 393, 29)},
            {"Label2", QStringLiteral("スタート時の資金設定"), QRect(7, 35, 225, 15)},
            {"Label3", QStringLiteral("100000円～1000000円"), QRect(238, 35, 162, 15)},
            {"HScroll1", QString(), QRect(7, 49, 393, 22)},
            {"Label4", QStringLiteral("固定ルール：プレイヤーは4人です（あなた＆ＣＯＰ3人）"), QRect(14, 77, 386, 22)},
            {"Text1", QString(), QRect(14, 98, 386, 57)},
            {"Label5", QStringLiteral("名前を決めるべし→"), QRect(14, 168, 106, 15)},
            {"Text2", QStringLiteral("名無し様"), QRect(140, 161, 57, 22)},
            {"Command1", QStringLiteral("始めるよ"), QRect(259, 161, 141, 22)},
        };
        // Every row has its geometry checked, but text only where the control is a label, button
        // or line edit. The empty texts of HScroll1 and Text1 are therefore not compared with
        // anything.
        for (const Row &r : rows) {
            auto *w = f->findChild<QWidget *>(r.name);
            QVERIFY2(w, r.name);
            QCOMPARE(w->geometry(), r.rect);
            if (auto *l = qobject_cast<QLabel *>(w))
                QCOMPARE(l->text(), r.text);
            if (auto *b = qobject_cast<QPushButton *>(w))
                QCOMPARE(b->text(), r.text);
            if (auto *e = qobject_cast<QLineEdit *>(w))
                QCOMPARE(e->text(), r.text);
        }
        auto *label1 = f->findChild<QLabel *>("Label1");
        QVERIFY(label1->alignment() & Qt::AlignHCenter);
        QCOMPARE(label1->font().family(), QStringLiteral("MS PMincho"));
        QVERIFY(label1->font().bold());
        QVERIFY(f->findChild<QLabel *>("Label2")->font().bold());
        QVERIFY(f->findChild<QLabel *>("Label4")->font().bold());

        auto *slider = f->findChild<QScrollBar *>("HScroll1");
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        // The slider counts in units of 10000, so its range of 10 to 100 is the 100000 to 1000000
        // that Label3 announces.
        QCOMPARE(slider->minimum(), 10);
        QCOMPARE(slider->maximum(), 100);
        QCOMPARE(slider->value(), 10);
        QCOMPARE(slider->singleStep(), 1);
        QCOMPARE(slider->pageStep(), 1);

        auto *ranking = f->findChild<QPlainTextEdit *>("Text1");
        QVERIFY(ranking->isReadOnly());
        QCOMPARE(ranking->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(f->findChild<QLineEdit *>("Text2")->maxLength(), 8);
        auto *timer = f->findChild<QTimer *>("Timer1");
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 1);
        QTRY_VERIFY(openWindow("Form4"));
        QVERIFY(!alive || !alive->isVisible());
    }

    // The box always shows the heading and 30 numbered lines; entry 30 is never shown.
    // Right, Up and Page Up raise the cash, Left, Down and Page Down lower
    // it, one step each; Home and End go to the ends.
    void theCashSliderMovesTheWayItsKeysPoint_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("values");
        // One expected value per step. From 50, Home gives 10, two Rights 11 and 12, Left 11, the
        // first PgDown 10 and the second stays at 10, PgUp gives 11, End 100 and Left 99.
        QTest::newRow("home, arrows, pages, end")
            << 50 << QStringList{"Home", "Right", "Right", "Left", "PgDown", "PgDown", "PgUp", "End", "Left"}
            << QList<int>{10, 11, 12, 11, 10, 10, 11, 100, 99};
        QTest::newRow("up raises, down lowers") << 50 << QStringList{"Up", "Up", "Down"} << QList<int>{51, 52, 51};
        QTest::newRow("held at the top") << 100 << QStringList{"Right", "Up", "PgUp", "End"} << QList<int>{100, 100, 100, 100};
        QTest::newRow("held at the bottom") << 10 << QStringList{"Left", "Down", "PgDown", "Home"} << QList<int>{10, 10, 10, 10};
        // The Line parts are the arrows at the ends and the Page parts the areas beside the thumb.
        // The page step is also 1, so both kinds of click move the value by one.
        QTest::newRow("clicks on the arrows and the page areas")
            << 50 << QStringList{"click AddLine", "click AddLine", "click SubLine", "click AddPage", "click SubPage", "click SubPage"}
            << QList<int>{51, 52, 51, 52, 51, 50};
    }
    void theCashSliderMovesTheWayItsKeysPoint()
    {
        QFETCH(int, from);
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, values);
        auto *f = openForm<GameSelectWindow>();
        // No file dialog: the slider is worked while the window waits.
        f->findChild<QTimer *>("Timer1")->stop();
        checkSliderSteps(f->findChild<QScrollBar *>("HScroll1"), from, steps, values);
        // A failed check inside the helper returns only from the helper, so this test has to stop
        // itself.
        if (QTest::currentTestFailed())
            return;
        // The label follows the last value reached: the first row ends at 99 and must read 990000
        // followed by a backslash.
        QCOMPARE(f->findChild<QLabel *>("Label3")->text(), QString::number(values.last() * 10000) + u'\\');
    }

    void rankingBoxShowsThirtyNumberedLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("sixth");

        const QByteArray full = bytesOf(FIXTURES "/ranking_full.dat");
        const QString top = QStringLiteral("1位 5200000/300000の時/名無し様  1999/03/05");
        const QString sixth = QStringLiteral("6位-12000/100000の時/ＣＯＰ－3  2026/12/20");
        // Builds 31 quoted entries, e0 to e30, each ending in CR LF. Entry k belongs on the line
        // numbered k + 1, so e5 is shown sixth and e30 would need a 31st line.
        QByteArray numbered;
        for (int k = 0; k < 31; ++k)
            numbered += "\"e" + QByteArray::number(k) + "\"\r\n";

        QTest::newRow("missing file") << QByteArray() << false << "1位" << "6位";
        QTest::newRow("empty file") << QByteArray() << true << "1位" << "6位";
        QTest::newRow("entries and empty entries") << full << true << top << sixth;
        QTest::newRow("entry 30 is not shown") << numbered << true << "1位e0" << "6位e5";
        QTest::newRow("damaged: the complete set is shown") << full + "\"x\"\r\n" << true << top << sixth;
        // The second entry holds a byte that makes the file damaged before a full set is there, so
        // even the readable first entry "a" is left out and the lines show only their numbers.
        QTest::newRow("damaged: nothing complete") << QByteArray("\"a\"\r\n\"\x80\"\r\n") << true << "1位" << "6位";
    }
    void rankingBoxShowsThirtyNumberedLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, exists);
        QFETCH(QString, first);
        QFETCH(QString, sixth);
        // A missing and an empty file both carry empty content, so the flag decides whether a file
        // is written at all.
        if (exists)
            writeBytes(programFolder() + "/ranking.dat", file);
        whenModal(cancelDialog);
        auto *f = openForm<GameSelectWindow>();
        const QStringList lines = f->findChild<QPlainTextEdit *>("Text1")->toPlainText().split(u'\n');
        // The heading, 30 lines, and the empty text after the last line break.
        QCOMPARE(lines.size(), 32);
        QCOMPARE(lines.first(), QStringLiteral("金の王者 ランキング ＢＥＳＴ30"));
        QCOMPARE(lines.at(1), first);
        QCOMPARE(lines.at(6), sixth);
        for (int k = 1; k <= 30; ++k)
            QVERIFY2(lines.at(k).startsWith(QString::number(k) + QStringLiteral("位")), qPrintable(lines.at(k)));
        QCOMPARE(lines.at(31), QString());
        QVERIFY(!lines.contains(QStringLiteral("31位e30")));
        QTRY_VERIFY(openWindow("Form4"));
        // Reading never writes: a damaged file stays for the next save to keep.
        if (exists)
            QCOMPARE(bytesOf(programFolder() + "/ranking.dat"), file);
    }

    void dialogAsksForATextFileToOpen()
    {
        QString filter;
        bool open = false;
        // The callback only records and then cancels. A failing check in here would leave just the
        // lambda, so the comparisons wait until the title is back.
        whenModal([&](QWidget *w) {
            auto *dlg = qobject_cast<QFileDialog *>(w);
            if (dlg) {
                filter = dlg->nameFilters().join(u';');
                open = dlg->acceptMode() == QFileDialog::AcceptOpen && dlg->fileMode() == QFileDialog::ExistingFile;
            }
            cancelDialog(w);
        });
        openForm<GameSelectWindow>();
        QTRY_VERIFY(openWindow("Form4"));
        QCOMPARE(filter, QStringLiteral("txtﾌｧｲﾙ (*.txt)"));
        QVERIFY(open);
    }

    // The dialog offers the last table read again, in its folder.
    void theDialogOffersTheLastTableWhereItIs()
    {
        QTemporaryDir elsewhere;
        // The table lies in a folder of its own, so the dialog can only offer it by remembering
        // where the last one was read.
        const QString table = QDir(elsewhere.path()).filePath(QStringLiteral("mine.txt"));
        QVERIFY(QFile::copy(QStringLiteral(FIXTURES "/events_sample.txt"), table));
        QVERIFY(openWithEvents(table));
        // The first window has read the table and stored its place; closing it lets the second one
        // start afresh with only the settings to go by.
        closeAllForms();
        QString folder;
        QStringList selected;
        whenModal([&](QWidget *w) {
            if (auto *dlg = qobject_cast<QFileDialog *>(w)) {
                folder = dlg->directory().absolutePath();
                selected = dlg->selectedFiles();
            }
            cancelDialog(w);
        });
        openForm<GameSelectWindow>();
        QTRY_VERIFY(openWindow("Form4"));
        QCOMPARE(folder, QFileInfo(table).absolutePath());
        QCOMPARE(selected, QStringList{QFileInfo(table).absoluteFilePath()});
        // These settings live in the shared flow and init does not touch them, so they are put
        // back here; otherwise later dialogs would open on a temporary folder that is gone.
        testFlow().settings().dialogFolder = programFolder();
        testFlow().settings().lastTable.clear();
    }

    void cancelledDialogReturnsToTheTitle()
    {
        // A table is indexed by event and then by field: 0 to 3 are prices, 4 is the description.
        // One description and one price are marked so that the test can tell which of them
        // survives the return to the title.
        arrangeTable([&](EventTable &t) { t[0][4] = QStringLiteral("前の表"); });
        arrangeTable([&](EventTable &t) { t[7][2] = QStringLiteral("1234"); });
        const EventTable before = year().table();
        whenModal(cancelDialog);
        QPointer<GameSelectWindow> f = openForm<GameSelectWindow>();
        QTRY_VERIFY(openWindow("Form4"));
        QTRY_VERIFY(!f || !f->isVisible());
        QVERIFY(!openWindow("Form5"));
        // The title's load resets the prices, as it always does; the descriptions stay.
        QCOMPARE(year().table()[0][4], before[0][4]);
        QCOMPARE(year().table()[7][2], QStringLiteral("-1"));
    }

    void unusableFileIsNamedAndTheDialogComesAgain_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("reasonParts");
        const QByteArray sample = bytesOf(FIXTURES "/events_sample.txt");
        EventTable t;
        QVERIFY(readEventFile(FIXTURES "/events_sample.txt", t).ok());
        // The value is above 2147483647, the largest 32-bit integer. Only this field differs from
        // the sample, so the message must name event 3, the stock in column 1 and the value
        // itself.
        t[3][1] = QStringLiteral("99999999999");
        const QString hugePath = dir.filePath("huge_source.txt");
        QVERIFY(writeEventFile(hugePath, t).ok());
        const QByteArray huge = bytesOf(hugePath);
        // The message must give both counts, the 184 fields found and the 185 needed.
        QTest::newRow("one field short") << bytesOf(FIXTURES "/events_short.txt") << QStringList{"184", "185"};
        QTest::newRow("not code page 932") << QByteArray("\"\x80\x80\"\r\n") << QStringList{"932"};
        QTest::newRow("empty") << QByteArray() << QStringList{"空"};
        QTest::newRow("a price beyond 32 bits") << huge << QStringList{"イベント3", "Ａ株", "99999999999"};
    }
    void unusableFileIsNamedAndTheDialogComesAgain()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, reasonParts);
        // The row's name becomes part of the file name with its blanks replaced, so "one field
        // short" is written to bad_one_field_short.txt and each row has its own file.
        const QString bad = dir.filePath(QStringLiteral("bad_%1.txt").arg(QTest::currentDataTag()).replace(u' ', u'_'));
        writeBytes(bad, content);
        arrangeTable([&](EventTable &t) { t[0][4] = QStringLiteral("前の表"); });
        const EventTable before = year().table();

        QString message;
        bool startWasDisabled = false;
        bool tableUntouched = false;
        QPointer<GameSelectWindow> f;
        // Three modals come in turn: the dialog given the bad file, the message refusing it, and
        // the dialog again, now given the sample. The button and the table are looked at while the
        // message is up, since by the end the good file has changed both.
        answerInTurn({pick(bad),
                      [&](QWidget *w) {
                          // f is set only when openForm returns. Were the message to come before
                          // that, the flag would stay false and the test would fail rather than
                          // use a null pointer.
                          startWasDisabled = f && !f->findChild<QPushButton *>("Command1")->isEnabled();
                          tableUntouched = year().table() == before;
                          message = answerMessage(w, QMessageBox::Ok);
                      },
                      pick(kSample)});
        f = openForm<GameSelectWindow>();
        auto *start = f->findChild<QPushButton *>("Command1");
        QTRY_VERIFY(start->isEnabled());

        // The message may write the path with either kind of separator.
        QVERIFY2(message.contains(bad) || message.contains(QDir::toNativeSeparators(bad)), qPrintable(message));
        for (const QString &part : reasonParts)
            QVERIFY2(message.contains(part), qPrintable(message));
        QVERIFY(startWasDisabled);
        QVERIFY(tableUntouched);
        // Then the good file was read whole.
        EventTable sample;
        QVERIFY(readEventFile(kSample, sample).ok());
        QCOMPARE(year().table(), sample);
    }

    // Qt lists no file whose name is not UTF-8 and cannot open one; a name
    // typed in is answered with why and what to do.
    void aNameNotInUtf8IsExplainedInTheDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<bool>("notFound");
        // Typing the name itself must be answered with the reason it cannot be opened. Typing some
        // other absent name must say that it was not found, and also mention the unlisted file in
        // parentheses.
        QTest::newRow("its name") << QStringLiteral("サンプル.txt")
                                  << QStringList{"「サンプル.txt」は", "UTF-8", "名前を付け直して"} << false;
        QTest::newRow("another name") << QStringLiteral("events.txt")
                                      << QStringList{"「events.txt」が見つかりません", "（サンプル.txt）", "名前を付け直して"} << true;
    }
    void aNameNotInUtf8IsExplainedInTheDialog()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, parts);
        QFETCH(bool, notFound);
        QTemporaryDir folder;
        const FileNamedInBytes file(folder.path(), kSampleNameInCp932, bytesOf(kSample));
        // The file is made with raw code page 932 bytes as its name. Some file systems refuse
        // that, and then there is nothing to test.
        if (!file.made())
            QSKIP("this file system takes no name that is not UTF-8");
        // A second file with an ordinary name ends the wait for a filled list, and makes the list
        // of exactly one name prove that the other file is left out.
        writeBytes(folder.filePath("plain.txt"), bytesOf(kSample));
        const EventTable before = year().table();

        QStringList listed;
        QString message;
        whenModal([&](QWidget *w) {
            auto *dlg = qobject_cast<QFileDialog *>(w);
            dlg->setDirectory(folder.path());
            // The folder is read on a thread of its own.
            auto *list = dlg->findChild<QAbstractItemView *>(QStringLiteral("listView"));
            QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) > 0);
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
            // Armed only now: the wait above would have let them answer the dialog.
            answerInTurn({[&](QWidget *box) { message = answerMessage(box, QMessageBox::Ok); }, cancelDialog});
            // pick returns a callable, which is run at once on this dialog rather than armed for
            // the next one.
            pick(folder.filePath(typed))(w);
        });
        openForm<GameSelectWindow>();
        QTRY_VERIFY(openWindow("Form4"));

        QCOMPARE(listed, QStringList{"plain.txt"});
        for (const QString &part : parts)
            QVERIFY2(message.contains(part), qPrintable(message));
        QCOMPARE(message.contains(QStringLiteral("見つかりません")), notFound);
        QCOMPARE(year().table(), before);
    }

    // The reason the editor's save, the balance lab and --simulate give too.
    // A file's path long enough to widen the box to its limit makes the box
    // wrap; each sentence of the reason still fits a line of its own.
    void anOpeningPriceNoGameStartsFromIsRefused_data() { addRefusedTableRows(); }
    void anOpeningPriceNoGameStartsFromIsRefused()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        const QString folder = dir.filePath(QStringLiteral("my-own-tables/2026"));
        QVERIFY(QDir().mkpath(folder));
        const QString bad = QDir(folder).filePath(QStringLiteral("opening_%1.txt").arg(column));
        writeBytes(bad, withOpeningPrice(bytesOf(kSample), column, text));
        const EventTable before = year().table();
        QString message;
        QStringList wrapped;
        answerInTurn({pick(bad),
                      [&](QWidget *w) {
                          // Qt gives the text label of a message box this object name. The width
                          // has to be measured before the box is answered. Without a label every
                          // line counts as wrapped, so the test fails instead of passing
                          // unmeasured.
                          const auto *label = w->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                          for (const QString &line : reason.split(u'\n'))
                              if (!label || label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width())
                                  wrapped << line;
                          message = answerMessage(w, QMessageBox::Ok);
                      },
                      cancelDialog});
        openForm<GameSelectWindow>();
        QTRY_VERIFY(openWindow("Form4"));
        // Compared whole, not in parts: the path with native separators on the first line, then
        // exactly the shared reason.
        QCOMPARE(message, QStringLiteral("イベントファイル「%1」は使えません。\n").arg(QDir::toNativeSeparators(bad)) + reason);
        QVERIFY2(wrapped.isEmpty(), qPrintable(wrapped.join(u'\n')));
        QCOMPARE(year().table(), before);
    }

    void refusedFileThenCancelKeepsTheTable()
    {
        arrangeTable([&](EventTable &t) { t[0][4] = QStringLiteral("前の表"); });
        arrangeTable([&](EventTable &t) { t[5] = {"1", "2", "3", "4", QStringLiteral("五")}; });
        const EventTable before = year().table();
        answerInTurn({pick(FIXTURES "/events_short.txt"),
                      [](QWidget *w) { answerMessage(w, QMessageBox::Ok); },
                      cancelDialog});
        openForm<GameSelectWindow>();
        QTRY_VERIFY(openWindow("Form4"));
        // Only descriptions are compared, because returning to the title resets the prices.
        QCOMPARE(year().table()[0][4], before[0][4]);
        QCOMPARE(year().table()[5][4], before[5][4]);
    }

    void startIsRefusedBeforeAFileIsRead()
    {
        // Looked at while the dialog is up: its event loop runs until it is answered.
        bool disabledWhileAsking = false;
        // Starts as true, so the test also fails if the dialog never comes and the callback never
        // runs.
        bool started = true;
        QPointer<GameSelectWindow> f;
        whenModal([&](QWidget *w) {
            auto *start = f->findChild<QPushButton *>("Command1");
            disabledWhileAsking = !start->isEnabled();
            QTest::mouseClick(start, Qt::LeftButton);
            // A click on a disabled button does not reach the slot. Calling the slot directly
            // shows that it refuses by itself too.
            f->onStartClicked();
            started = openWindow("Form3") || game().playerMoney[0] != 0;
            cancelDialog(w);
        });
        f = openForm<GameSelectWindow>();
        QVERIFY(!f->findChild<QPushButton *>("Command1")->isEnabled());
        QTRY_VERIFY(openWindow("Form4"));
        QVERIFY(disabledWhileAsking);
        QVERIFY(!started);
    }

    void sliderSetsTheStartingCash_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        // At 10 no click is made, so the label keeps its opening range; 37 takes 27 clicks and
        // reads 370000, 100 takes 90. The last row also starts a game with an empty name.
        QTest::newRow("untouched") << 10 << QStringLiteral("100000円～1000000円") << QStringLiteral("名無し様");
        QTest::newRow("37") << 37 << QStringLiteral("370000\\") << QStringLiteral("太郎");
        QTest::newRow("100") << 100 << QStringLiteral("1000000\\") << QString();
    }
    void sliderSetsTheStartingCash()
    {
        QFETCH(int, value);
        QFETCH(QString, label);
        QFETCH(QString, name);
        GameSelectWindow *f = openWithEvents(kSample);
        QVERIFY(f);
        QPointer<GameSelectWindow> alive(f);
        auto *slider = f->findChild<QScrollBar *>("HScroll1");
        // Moved by clicks on its right arrow, as a player does.
        QStyleOptionSlider opt;
        // The scroll bar's own method for filling this option is protected, so the fields are
        // copied by hand. The style needs the orientation, range and position to say where the
        // arrow lies.
        opt.initFrom(slider);
        opt.orientation = Qt::Horizontal;
        opt.minimum = slider->minimum();
        opt.maximum = slider->maximum();
        opt.sliderPosition = opt.sliderValue = slider->value();
        opt.singleStep = opt.pageStep = 1;
        const QPoint arrow = slider->style()
                                 ->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, slider)
                                 .center();
        for (int k = 10; k < value; ++k)
            QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, arrow);
        QCOMPARE(slider->value(), value);
        QCOMPARE(f->findChild<QLabel *>("Label3")->text(), label);
        auto *nameBox = f->findChild<QLineEdit *>("Text2");
        // The default name is left alone in the untouched row. Otherwise the box is cleared first,
        // as typed characters would be added to the text already there.
        if (name != nameBox->text()) {
            nameBox->clear();
            typeText(nameBox, name);
        }

        QTest::mouseClick(f->findChild<QPushButton *>("Command1"), Qt::LeftButton);
        const qint64 cash = qint64(value) * 10000;
        QCOMPARE(game().startCash, cash);
        // Every player, the computer's included, begins with the same cash and holds nothing.
        for (int i = 0; i < kPlayers; ++i) {
            QCOMPARE(game().playerMoney[i], cash);
            for (int j = 0; j < kAssets; ++j)
                QCOMPARE(game().holding[i][j], qint64(0));
        }
        QCOMPARE(game().playerName[0], name);
        QCOMPARE(game().playerName[3], QStringLiteral("ＣＯＰ－3"));
        // Opening prices come from event 0 of the file read.
        QCOMPARE(game().price[0][0], 150);
        QCOMPARE(game().price[1][0], 5000);
        QCOMPARE(game().price[2][0], 2500);
        QCOMPARE(game().price[3][0], 500);
        QVERIFY(openWindow("Form6"));
        QVERIFY(openWindow("Form3"));
        QVERIFY(openWindow("Form2"));
        // The select window closes once the game has begun, which may take another turn of the
        // event loop.
        QTRY_VERIFY(!alive || !alive->isVisible());
    }

    void nameBoxRefusesWhatTheRankingCannotStore_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Each key is checked alone: the quote is dropped while the letters around it stay. A
        // quote also encloses the entries in ranking.dat.
        QTest::newRow("a double quote") << QStringLiteral("a\"b") << QStringLiteral("ab");
        QTest::newRow("Hangul") << QStringLiteral("x한y") << QStringLiteral("xy");
        QTest::newRow("accented Latin") << QStringLiteral("éa") << QStringLiteral("a");
        // Half-width katakana, the backslash and the wave mark all exist in code page 932, so none
        // of them may be lost.
        QTest::newRow("code page 932 is kept") << QStringLiteral("ﾀﾛｳ\\～様") << QStringLiteral("ﾀﾛｳ\\～様");
        QTest::newRow("at most 8 characters") << QStringLiteral("一二三四五六七八九") << QStringLiteral("一二三四五六七八");
    }
    void nameBoxRefusesWhatTheRankingCannotStore()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        GameSelectWindow *f = openWithEvents(kSample);
        QVERIFY(f);
        auto *nameBox = f->findChild<QLineEdit *>("Text2");
        nameBox->setFocus();
        nameBox->selectAll();
        QTest::keyClick(nameBox, Qt::Key_Backspace);
        QCOMPARE(nameBox->text(), QString());
        typeText(nameBox, typed);
        QCOMPARE(nameBox->text(), kept);
        // Pasted text is checked the same way.
        nameBox->clear();
        // insert brings the text in as one piece, so a single bad character refuses all of it: the
        // box stays empty, whereas the same text typed leaves "ab".
        nameBox->insert(QStringLiteral("a\"b"));
        QCOMPARE(nameBox->text(), QString());
    }

    void shippedSampleIsAPlayableTable()
    {
        EventTable t;
        FileResult r = readEventFile(kSample, t);
        QVERIFY2(r.ok(), qPrintable(r.error));
        // An empty result means that the table check has no complaint, which asks more than that
        // the file can be read.
        QVERIFY(checkTable(t, game().assetName).isEmpty());
        const QList<QByteArray> lines = bytesOf(kSample).split('\n');
        // Splitting at LF leaves the CR on each piece, so this demands CR LF throughout. The piece
        // after the last line break is empty and is let through.
        for (const QByteArray &line : lines)
            QVERIFY(line.isEmpty() || line.endsWith('\r'));
        for (int i = 0; i < kEvents; ++i) {
            QVERIFY2(!t[i][4].isEmpty(), qPrintable(QString::number(i)));
            // One line break at most, so a description takes no more than two lines.
            QVERIFY2(t[i][4].count(QStringLiteral("\r\n")) <= 1, qPrintable(t[i][4]));
        }
    }
};

// The class is declared in a source file, so its generated moc code has to be included below for
// Q_OBJECT to link.
ZELMORA_TEST_MAIN(TestGameSelectWindow)
#include "test_game_select_window.moc"
