// Every bad file a player may feed the program, through the windows that
// read or write it: each gives its message or stays quiet as meant, and no
// file that held good data is changed.
#include "YearScene.h"
#include "Files.h"
#include "Cp932.h"
#include "EventFile.h"
#include "TitleWindow.h"
#include "GameSelectWindow.h"
#include "EditorWindow.h"
#include "SettlementWindow.h"
#include "MusicPlayer.h"
#include "Ranking.h"
#include "TestSupport.h"
#include "Tables.h"
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <sys/stat.h>
#include <QPushButton>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// Reads the fixture anew at each call, so a comparison with it uses what the file holds and not a
// table the game has had in hand.
EventTable sampleTable()
{
    return readTable(QStringLiteral(FIXTURES "/events_sample.txt"));
}

// Answers the editor's file dialog with path and returns the text of the
// message box that follows, or an empty text when none came.
QString loadInEditor(const QString &path)
{
    // The text "no editor" comes back when the window or its load action "m3" cannot be found; the
    // caller tests for that exact text and skips.
    auto *editor = findForm<EditorWindow>();
    auto *load = editor ? editor->findChild<QAction *>(QStringLiteral("m3")) : nullptr;
    if (!load)
        return QStringLiteral("no editor");
    // The handlers hold this by shared pointer, because the one waiting for a message box may
    // still be pending when this function has returned.
    struct State {
        bool done = false;
        QString message;
    };
    auto state = std::make_shared<State>();
    whenModal([state, path](QWidget *dialog) {
        // The wait for the message box starts before the file is chosen, so it is already in place
        // if the choice itself brings the box up.
        whenModal([state](QWidget *box) {
            if (!state->done)
                state->message = answerMessage(box, QMessageBox::Ok);
        }, 1500);
        chooseFile(dialog, path);
    });
    // Both handlers must be set before this call: a modal dialog opened by the action holds
    // trigger() up until something answers it.
    load->trigger();
    // From here on a late handler leaves any box alone, so it cannot answer one that belongs to
    // the next step of the test.
    state->done = true;
    return state->message;
}

// Opens the game select window, answers its event file dialog with path and,
// when a message follows, answers it and cancels the dialog that comes back.
// Returns the message, or an empty text when none came, and the game's event
// table as it stood when the message came.
QString startWithEventFile(const QString &path, EventTable *atMessage)
{
    struct State {
        bool done = false;
        QString message;
        EventTable table;
    };
    auto state = std::make_shared<State>();
    whenModal([state, path](QWidget *dialog) {
        whenModal([state](QWidget *box) {
            // After a good file the next modal widget need not be a message, so anything but a
            // QMessageBox is left unanswered.
            if (state->done || !qobject_cast<QMessageBox *>(box))
                return;
            // Set before the box is answered, since the file dialog returns once the box is closed
            // and would otherwise wait for a user.
            whenModal(cancelDialog);
            // Taken while the box is still up, so the return to the title cannot cover up what the
            // refused file did to the table.
            state->table = shownTable();
            state->message = answerMessage(box, QMessageBox::Ok);
        }, 1500);
        chooseFile(dialog, path);
    });
    openForm<GameSelectWindow>();
    QTest::qWait(0);
    QElapsedTimer t;
    t.start();
    // Either the start button is ready or the program is back at the title.
    while (t.elapsed() < 5000) {
        auto *select = findForm<GameSelectWindow>();
        auto *start = select ? select->findChild<QPushButton *>(QStringLiteral("Command1")) : nullptr;
        // Two endings count as settled: an enabled start button with no modal widget left, which
        // is a file accepted, or no select window and a title, which is a refusal followed by
        // cancel. If neither comes within 5 seconds the loop just ends, and the caller's checks on
        // message and windows have to notice.
        if ((start && start->isEnabled() && !QApplication::activeModalWidget()) || (!select && findForm<TitleWindow>()))
            break;
        QTest::qWait(20);
    }
    state->done = true;
    *atMessage = state->table;
    return state->message;
}


// A finished game whose four totals all enter the ranking.
void prepareSettlement()
{
    // Runs first, so that what the start-up puts in the game state cannot overwrite the values set
    // below.
    year().startUp();
    GameState &m = game();
    m.startCash = 100000;
    m.month = 12;
    for (int i = 0; i < kPlayers; ++i) {
        m.playerName[i] = i == 0 ? QStringLiteral("名無し様") : QStringLiteral("ＣＯＰ－%1").arg(i);
        // Money rises with the index, 1000000 for player 0 up to 4000000 for ＣＯＰ－3, so ＣＯＰ－3 must
        // head the ranking, above the 500000 of the older entry some rows start with.
        m.playerMoney[i] = 1000000 * (i + 1);
        // With nothing held, the prices of 100 set below add nothing and each total is the
        // player's cash.
        m.holding[i] = {};
    }
    for (int j = 0; j < kAssets; ++j)
        for (int month = 0; month < kMonths; ++month)
            m.price[j][month] = 100;
}

} // namespace

// The temporary folder lives as long as the test object, so bad.txt and good.txt carry over from
// row to row. Tests that need a folder of their own make one, point the program at it and point it
// back here at the end.
class TestBadInput : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // Qt Test runs this after each data row, also after a failed check, so a window left open does
    // not reach the next row.
    void cleanup() { closeAllForms(); }

    void editorLoadOfBadEventFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reasonPart"); // empty: loads without a word
        QTest::addColumn<QString>("price00");    // event 0's dollar price after the load

        const QByteArray sample = bytesOf(FIXTURES "/events_sample.txt");
        // Decoded here and encoded again in the UTF-8 row below, which gives the same text in the
        // wrong encoding: only the encoding can be the reason for the refusal.
        const QString utf8Sample = *cp932::decode(sample).text;
        QByteArray huge = sample;
        // Replaces each quoted 150, the dollar price of event 0 among them, with a number far
        // above the 32-bit limit of 2147483647.
        huge.replace("\"150\"", "\"99999999999\"");
        QByteArray binary;
        // A fixed pattern, so a failure can be repeated: 7, 138, 13 and so on. As 131 is odd, each
        // run of 256 steps yields every byte value once, and 4096 bytes hold 16 such runs.
        for (int i = 0; i < 4096; ++i)
            binary.append(char((i * 131 + 7) & 0xFF));

        // The message gives the number of fields found, so these two rows look for 184 and 186,
        // one on either side of a full table of 185.
        QTest::newRow("one field short") << bytesOf(FIXTURES "/events_short.txt") << "184" << "150";
        QTest::newRow("one field long") << sample + "\"x\"\r\n" << "186" << "150";
        QTest::newRow("empty") << QByteArray() << "空" << "150";
        QTest::newRow("not code page 932") << QByteArray("\"\x80\"\r\n") << "932" << "150";
        QTest::newRow("UTF-8") << utf8Sample.toUtf8() << "932" << "150";
        QTest::newRow("binary") << binary << "932" << "150";
        QTest::newRow("unclosed quote") << QByteArray("\"150\r\n") << "\"" << "150";
        // Quiet: the second table is the one read; a price the game cannot
        // play is still the author's text to mend in the editor.
        QTest::newRow("two tables") << bytesOf(FIXTURES "/events_two_tables.txt") << "" << "100";
        QTest::newRow("price beyond 32 bits") << huge << "" << "99999999999";
        // 1100 x 1024 is 1126400 bytes, above the 1048576 of 1 MiB. Commas alone are no table
        // either, so the expected text also shows that size is the reason given.
        QTest::newRow("above 1 MiB") << QByteArray(1100 * 1024, ',') << "大きすぎます" << "150";
    }
    void editorLoadOfBadEventFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reasonPart);
        QFETCH(QString, price00);

        const QString bad = dir.filePath(QStringLiteral("bad.txt"));
        const QString good = dir.filePath(QStringLiteral("good.txt"));
        writeBytes(bad, content);
        // QFile::copy does not overwrite, so from the second row on it returns false and the
        // exists() half keeps the check true.
        QVERIFY(QFile::copy(FIXTURES "/events_sample.txt", good) || QFile::exists(good));
        const QByteArray goodBefore = bytesOf(good);

        // The year outlives the windows, so each row puts the sample back; without this the table
        // of an accepted row would be the starting point of the next.
        year().setTable(sampleTable());
        openForm<EditorWindow>();
        const QString message = loadInEditor(bad);
        if (message == QStringLiteral("no editor"))
            QSKIP("the event editor is not built yet");

        if (reasonPart.isEmpty()) {
            QVERIFY2(message.isEmpty(), qPrintable(message));
        } else {
            // The message must hold two things: the general line that loading failed and the
            // reason for this row.
            QVERIFY2(message.contains(QStringLiteral("読み込めませんでした")), qPrintable(message));
            QVERIFY2(message.contains(reasonPart), qPrintable(message));
            // A refused file leaves the table it found.
            QCOMPARE(shownTable(), sampleTable());
        }
        // Holds for both outcomes: a refused file leaves the sample's 150, an accepted one shows
        // its own first price.
        QCOMPARE(shownTable()[0][0], price00);
        QCOMPARE(bytesOf(bad), content);
        // good.txt is not part of the load at all; it stands for the neighbouring files that a
        // load must leave alone.
        QCOMPARE(bytesOf(good), goodBefore);
        QTRY_VERIFY(findForm<EditorWindow>());
    }

    void gameSelectRefusesBadEventFiles_data()
    {
        // Comes first because it also adds the columns that the rows below fill.
        editorLoadOfBadEventFiles_data();
        // The editor takes these to mend them; no game can start on them.
        QByteArray sample = bytesOf(FIXTURES "/events_sample.txt");
        // In an event -1 means that the price stays as it was, but an opening price has nothing
        // before it to keep. The message names the asset, here Ｃ株.
        QByteArray noChange = sample;
        noChange.replace("\"500\"", "\"-1\"");
        QTest::newRow("opening price -1") << noChange << "Ｃ株" << "150";
        QByteArray word = sample;
        word.replace("\"5000\"", "\"abc\"");
        QTest::newRow("opening price not a number") << word << "Ａ株" << "150";
    }
    void gameSelectRefusesBadEventFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reasonPart);
        QFETCH(QString, price00);

        const QString bad = dir.filePath(QStringLiteral("bad.txt"));
        writeBytes(bad, content);
        year().setTable(sampleTable());
        // The game cannot play a price beyond 32 bits: refused here, unlike in the editor.
        const bool unplayable = price00 == QStringLiteral("99999999999");
        EventTable atMessage;
        const QString message = startWithEventFile(bad, &atMessage);

        if (reasonPart.isEmpty() && !unplayable) {
            QVERIFY2(message.isEmpty(), qPrintable(message));
            QCOMPARE(shownTable()[0][0], price00);
            QVERIFY(findForm<GameSelectWindow>());
        } else {
            QVERIFY2(message.contains(QStringLiteral("使えません")), qPrintable(message));
            QVERIFY2(message.contains(unplayable ? QStringLiteral("大きすぎます") : reasonPart), qPrintable(message));
            // Compares the table as it stood when the message came, not the present one, because
            // by now the program is back at the title.
            QCOMPARE(atMessage, sampleTable());
            // Cancelling the dialog that comes back returns to the title.
            QTRY_VERIFY(findForm<TitleWindow>());
        }
        QCOMPARE(bytesOf(bad), content);
    }

    void gameSelectSaysWhenTheRankingCannotBeKept_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reasonPart");
        QTest::newRow("a folder") << "folder" << "フォルダ";
        // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero has no
        // end, so reading either in the plain way would hang. Both are refused with the same
        // wording.
        QTest::newRow("a FIFO") << "fifo" << "名前付きパイプ";
        QTest::newRow("a link to /dev/zero") << "zero" << "名前付きパイプ";
    }
    void gameSelectSaysWhenTheRankingCannotBeKept()
    {
        QFETCH(QString, what);
        QFETCH(QString, reasonPart);
        QTemporaryDir folder;
        setProgramFolder(folder.path());
        const QString path = folder.filePath(QStringLiteral("ranking.dat"));
        if (what == "folder")
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("ranking.dat")));
        else if (what == "fifo")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        QString message;
        // First the warning, then the event file dialog, cancelled.
        whenModal([&](QWidget *w) {
            message = answerMessage(w, QMessageBox::Ok);
            whenModal(cancelDialog);
        });
        QElapsedTimer took;
        // Started right before the window opens, so the 5 second bound covers the look at
        // ranking.dat and the way to the warning.
        took.start();
        auto *select = openForm<GameSelectWindow>();
        QVERIFY(select);
        QTRY_VERIFY(!message.isEmpty());
        QVERIFY2(took.elapsed() < 5000, "reading what stands there must not block");
        QVERIFY2(message.contains(QStringLiteral("記録できません")) && message.contains(reasonPart), qPrintable(message));
        QTRY_VERIFY(findForm<TitleWindow>());
        // The program must stop using this folder before QTemporaryDir removes it at the end of
        // the test.
        setProgramFolder(dir.path());
    }

    void gameSelectShowsWhatARankingFileHolds_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("first");      // the ranking's first line shown

        // The entry as stored, in code page 932 and with its own leading space. The window puts
        // the rank 1位 in front, which gives the line in shown.
        const QByteArray entry("\" 500000/100000\x82\xcc\x8e\x9e/\x96\xbc\x96\xb3\x82\xb5\x97\x6c  2026/01/02\"\r\n");
        QByteArray full = entry;
        for (int k = 1; k < kRankingFields; ++k)
            full += "\"\"\r\n";
        const QString shown = QStringLiteral("1位 500000/100000の時/名無し様  2026/01/02");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("1位");
        QTest::newRow("good") << full << shown;
        // One entry and four empty fields make 5. The set is incomplete, so even its readable
        // entry is not shown and the rank stands bare.
        QTest::newRow("5 fields") << entry + "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n" << QStringLiteral("1位");
        // Bad bytes after a complete set do not spoil it: the entry is still shown.
        QTest::newRow("a good set, then bad bytes") << full + "\"\x80\"\r\n" << shown;
        // The length is given because the data starts with a zero byte, where a plain C string
        // would end at once.
        QTest::newRow("binary") << QByteArray("\x00\xff\x80\x81\"\x0d", 6) << QStringLiteral("1位");
    }
    void gameSelectShowsWhatARankingFileHolds()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, first);

        QTemporaryDir folder;
        setProgramFolder(folder.path());
        const QString path = folder.filePath(QStringLiteral("ranking.dat"));
        if (!content.isEmpty())
            writeBytes(path, content);
        // The ranking lives in the flow and not in the window, so entries of an earlier row would
        // otherwise still be there.
        testFlow().ranking() = {};
        whenModal(cancelDialog);
        auto *select = openForm<GameSelectWindow>();
        auto *list = select->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        QVERIFY(list);
        const QStringList lines = list->toPlainText().split(u'\n');
        // Guards the index below; the first rank is on the second line of the text.
        QVERIFY(lines.size() > 2);
        QCOMPARE(lines.at(1), first);
        QTRY_VERIFY(findForm<TitleWindow>());
        // Reading never writes.
        QCOMPARE(QFile::exists(path), !content.isEmpty());
        if (!content.isEmpty())
            QCOMPARE(bytesOf(path), content);
        setProgramFolder(dir.path());
    }

    void settlementKeepsTheRankingItCannotReplace_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("keptAside"); // the old bytes end up in ranking.dat.bak

        QByteArray good;
        for (int k = 0; k < kRankingFields; ++k)
            good += k == 0 ? QByteArray("\" 500000/100000\x82\xcc\x8e\x9e/\x96\xbc\x96\xb3\x82\xb5\x97\x6c  2026/01/02\"\r\n")
                           : QByteArray("\"\"\r\n");
        QTest::newRow("unwritable, good file") << good << false << false;
        QTest::newRow("damaged, not code page 932") << QByteArray("\"\x80\x80\"\r\n") << true << true;
        // Each empty field takes 4 bytes, two quotes and a line end, so cutting 4 x 4 bytes after
        // the start of the first one leaves the entry and four empty fields, 5 in all.
        QTest::newRow("damaged, 5 fields") << good.left(good.indexOf("\"\"\r\n") + 4 * 4) << true << true;
        QTest::newRow("missing") << QByteArray() << true << false;
    }
    void settlementKeepsTheRankingItCannotReplace()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, writable);
        QFETCH(bool, keptAside);

        QTemporaryDir folder;
        setProgramFolder(folder.path());
        const QString path = folder.filePath(QStringLiteral("ranking.dat"));
        if (!before.isEmpty())
            writeBytes(path, before);
        prepareSettlement();
        // Loads the old file before the settlement adds to it. The status is not looked at, since
        // the damaged rows are expected to fail here.
        readRanking(path, testFlow().ranking());

        QString message;
        whenModal([&message](QWidget *box) { message = answerMessage(box, QMessageBox::Ok); }, 1500);
        SettlementWindow *settlement = nullptr;
        {
            // The limit stands only while the window opens and saves. Four entries need more than
            // 64 bytes, so the save cannot complete; rows that can write get a null pointer and no
            // limit.
            std::unique_ptr<WriteLimit> limit(writable ? nullptr : new WriteLimit(64));
            settlement = openForm<SettlementWindow>();
        }
        if (!settlement->findChild<QPlainTextEdit *>(QStringLiteral("KLL(0)")))
            QSKIP("the settlement window is not built yet");

        if (!writable) {
            QTRY_VERIFY(!message.isEmpty());
            QVERIFY2(message.contains(QStringLiteral("ranking.dat")), qPrintable(message));
            // Byte for byte the old file: a save that breaks off must not leave a shortened
            // ranking in its place.
            QCOMPARE(bytesOf(path), before);
            QVERIFY(findForm<SettlementWindow>()); // the settlement is still shown
        } else {
            RankingTable back;
            QCOMPARE(readRanking(path, back).status, FileResult::Ok);
            QVERIFY2(back[0].contains(QStringLiteral("ＣＯＰ－3")), qPrintable(back[0]));
            // A .bak is expected just where a damaged file was replaced; with no file before there
            // is nothing to put aside.
            if (keptAside)
                QCOMPARE(bytesOf(path + QStringLiteral(".bak")), before);
            else
                QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));
        }
        setProgramFolder(dir.path());
    }

    void missingMusicStaysSilent()
    {
        QTemporaryDir folder;
        MusicPlayer player;
        // Closing with nothing open, then rewinding and playing after an open that found no file,
        // must all pass without a message box.
        player.close();
        player.open(folder.filePath(QStringLiteral("music0.mid")));
        player.rewind();
        player.play();
        QVERIFY(player.mode() != MusicPlayer::Playing);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

ZELMORA_TEST_MAIN(TestBadInput)
#include "test_bad_input.moc"
