// The music player over a working audio device (one that renders to nowhere
// as fast as it can): a piece plays, ends, and the market's check draws the
// next one.
#include "MusicTestSupport.h"
#include "PlayerChoices.h"
#include "TestSupport.h"
#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>

// The players here are built inside each test, while the drivers, the engine's state and the
// synth's gain are read through static calls and so are common to the whole run. A test that
// depends on the loudness therefore sets the choices it needs first.
class TestMusicPlaying : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // The short piece has to end within a test; the long one has to outlast any test that uses it.
    QString shortPiece, longPiece;

private slots:
    void initTestCase()
    {
        // Set before this class builds its first player, so that the probe below already meets the
        // chosen driver.
        MusicPlayer::useAudioDrivers({"offline"});
        shortPiece = writeFile(dir.filePath("short.mid"), tinyMidi(4));
        longPiece = writeFile(dir.filePath("long.mid"), tinyMidi(20000));
        QVERIFY(!shortPiece.isEmpty() && !longPiece.isEmpty());
        MusicPlayer probe;
        // The engine need not be ready when the constructor returns. The wait is up to a minute,
        // as QTRY_VERIFY alone would give up after five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(MusicPlayer::engineSettled(), 60000);
        QVERIFY2(MusicPlayer::engineHasDevice(), "the sound font did not load");
    }

    void pieceEndsAndTheNextOneStarts()
    {
        MusicPlayer m;
        QVERIFY(musicTick(m, shortPiece));
        QCOMPARE(m.mode(), MusicPlayer::Playing);
        // While it plays the check does nothing; once it has ended it starts again.
        int started = 1;
        // QTRY_VERIFY evaluates its expression over and over, so each poll is one market check,
        // adding 1 when it started the piece and 0 while it still plays. Going from 1 to 3 takes
        // two endings. The macro evaluates once more after success, which may count a further
        // start, hence >= and not ==.
        QTRY_VERIFY((started += musicTick(m, shortPiece)) >= 3);
    }

    void closeStopsThePiece()
    {
        MusicPlayer m;
        musicTick(m, longPiece);
        QCOMPARE(m.mode(), MusicPlayer::Playing);
        m.close();
        QCOMPARE(m.mode(), MusicPlayer::NotOpen);
        // After the close there is no open piece to resume, so play must not bring the mode back
        // to Playing.
        m.play();
        QVERIFY(m.mode() != MusicPlayer::Playing);
    }

    void unplayableFileIsSkipped_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("text") << QByteArray("not music") << true;
        // A MIDI file opens with a 14-byte header chunk. Thirty bytes keep that, the 8-byte head
        // of the first track and 8 bytes of its events; the 14 bytes of the next row keep the
        // header alone.
        QTest::newRow("truncated") << tinyMidi(8).left(30) << true;
        QTest::newRow("no tracks") << tinyMidi(8).left(14) << true;
    }

    void unplayableFileIsSkipped()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, exists);
        // The row's tag is in the name, so no row finds the file of another, and the "missing"
        // path stays without a file.
        const QString path = dir.filePath(QString("bad_%1.mid").arg(QTest::currentDataTag()));
        if (exists)
            QVERIFY(!writeFile(path, data).isEmpty());
        MusicPlayer m;
        // Each check must return true, meaning that it saw nothing playing and tried again. The
        // inner wait allows a mode that is Playing for a moment, but not one that stays there and
        // would make the next check return false.
        for (int tick = 0; tick < 5; ++tick) {
            QVERIFY(musicTick(m, path));
            QTRY_VERIFY(m.mode() != MusicPlayer::Playing);
        }
        // The next good file plays as usual.
        musicTick(m, longPiece);
        QCOMPARE(m.mode(), MusicPlayer::Playing);
    }

    // The market window is built afresh each game; the old one may go while
    // its piece still plays.
    void controlsComeAndGoWhilePlaying()
    {
        // The unique_ptr destroys each player at the end of its round, 20 ms into the long piece,
        // and the next round must be able to play at once.
        for (int game = 0; game < 5; ++game) {
            auto m = std::make_unique<MusicPlayer>();
            musicTick(*m, longPiece);
            QCOMPARE(m->mode(), MusicPlayer::Playing);
            QTest::qWait(20);
        }
        // Two players alive together: starting the second must not change the mode the first
        // reports.
        MusicPlayer a, b;
        musicTick(a, longPiece);
        musicTick(b, longPiece);
        QCOMPARE(a.mode(), MusicPlayer::Playing);
        QCOMPARE(b.mode(), MusicPlayer::Playing);
    }

    void rewindKeepsItPlaying()
    {
        MusicPlayer m;
        musicTick(m, longPiece);
        QTest::qWait(50);
        m.rewind();
        // Checked at once and again after 50 ms, since a piece stopped by the rewind might show it
        // only later.
        QCOMPARE(m.mode(), MusicPlayer::Playing);
        QTest::qWait(50);
        QCOMPARE(m.mode(), MusicPlayer::Playing);
    }

    // Heard from the next few milliseconds on, whatever window has the keyboard.
    void ctrlMSilencesAndBringsBackTheMusicAtOnce()
    {
        GameFlow &flow = testFlow();
        flow.choices().setMusicOn(true);
        flow.choices().setVolume(PlayerChoices::Loud);
        auto *trade = openForm<TradeWindow>();
        QCOMPARE(MusicPlayer::synthGain(), MusicPlayer::Gain);
        // The first key goes to a button inside the window and the second to the window itself:
        // the shortcut must work from both.
        QTest::keyClick(trade->findChild<QWidget *>("Command1"), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!flow.choices().musicOn());
        QCOMPARE(MusicPlayer::synthGain(), 0.0);
        QTest::keyClick(trade, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(flow.choices().musicOn());
        QCOMPARE(MusicPlayer::synthGain(), MusicPlayer::Gain);
        closeAllForms();
    }

    void theMarketMenuSwitchesTheMusicAndItsLoudness_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("volume");
        QTest::newRow("止める") << "music" << false << int(PlayerChoices::Loud);
        QTest::newRow("中") << "volume1" << true << int(PlayerChoices::Medium);
        QTest::newRow("小") << "volume2" << true << int(PlayerChoices::Soft);
    }
    void theMarketMenuSwitchesTheMusicAndItsLoudness()
    {
        QFETCH(QString, action);
        QFETCH(bool, on);
        QFETCH(int, volume);
        GameFlow &flow = testFlow();
        flow.choices().setMusicOn(true);
        flow.choices().setVolume(PlayerChoices::Loud);
        auto *market = openForm<MarketWindow>();
        QString musicText;
        // The handler is queued before the signal because the emit below returns only after the
        // menu has closed; musicText is compared right after it. The text is read before the
        // action is triggered, while the music is still on.
        QTimer::singleShot(50, market, [&] {
            QWidget *menu = QApplication::activePopupWidget();
            QVERIFY(menu);
            musicText = menu->findChild<QAction *>("music")->text();
            menu->findChild<QAction *>(action)->trigger();
            menu->close();
        });
        emit market->customContextMenuRequested(QPoint(10, 10));
        QCOMPARE(musicText, QStringLiteral("音楽を止める"));
        QCOMPARE(flow.choices().musicOn(), on);
        QCOMPARE(int(flow.choices().volume()), volume);
        // With the music on the gain must be above 0. With it off the lower bound drops to -0.01,
        // so that a gain of exactly 0 passes.
        QVERIFY(MusicPlayer::synthGain() > (on ? 0.0 : -0.01) && MusicPlayer::synthGain() <= MusicPlayer::Gain);

        // Kept for the next run, which starts as this one was left.
        PlayerChoices next(flow.settings().choicesFile);
        // Read by a second object from the same file while the first still lives, so the choice
        // must be written when it is made, not when the program ends.
        QCOMPARE(next.musicOn(), on);
        QCOMPARE(int(next.volume()), volume);
        closeAllForms();
        flow.choices().setMusicOn(true);
    }

    // --mute silences this run; the next one plays as the player left it.
    void aRunMutedKeepsThePlayersChoice()
    {
        const QString file = dir.filePath(QStringLiteral("muted_run.ini"));
        {
            // The scope ends this run before the next object reads the file. Nothing here calls
            // setMusicOn, so the silence can come only from the mute.
            PlayerChoices run(file);
            run.setVolume(PlayerChoices::Medium);
            run.muteForThisRun();
            QVERIFY(!run.musicOn());
            QCOMPARE(MusicPlayer::synthGain(), 0.0);
        }
        PlayerChoices next(file);
        QVERIFY(next.musicOn());
        QCOMPARE(next.volume(), PlayerChoices::Medium);
        // Medium lies strictly between silence and the full gain, which shows that the volume was
        // kept and that the mute was not.
        QVERIFY(MusicPlayer::synthGain() > 0.0 && MusicPlayer::synthGain() < MusicPlayer::Gain);
        // Puts the common gain back to loud after the medium one set here.
        testFlow().choices().setVolume(PlayerChoices::Loud);
    }
};

ZELMORA_TEST_MAIN(TestMusicPlaying)
#include "test_music_playing.moc"
