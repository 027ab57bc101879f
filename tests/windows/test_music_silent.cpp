// The music player where there is no audio device: the game goes on in
// silence, and the market's music check never sees a piece stuck playing.
#include "MusicTestSupport.h"
#include "TestSupport.h"
#include <QTemporaryDir>

class TestMusicSilent : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Returns the path of a file of the given kind, or an empty string if writing failed, which
    // the caller checks. "missing" returns a path where nothing was written, and a kind not named
    // here gives the whole piece.
    QString file(const QString &kind)
    {
        const QString path = dir.filePath(kind + ".mid");
        if (kind == "missing")
            return path;
        if (kind == "empty")
            return writeFile(path, {});
        if (kind == "text")
            return writeFile(path, "this is not music\r\n");
        if (kind == "truncated")
            return writeFile(path, tinyMidi(8).left(40));
        return writeFile(path, tinyMidi(8));
    }

private slots:
    void initTestCase()
    {
        // With an empty list there is no driver to open. The engine must still settle, without a
        // device, or whoever waits for it would wait on.
        MusicPlayer::useAudioDrivers({});
        MusicPlayer probe;
        QTRY_VERIFY(MusicPlayer::engineSettled());
        QVERIFY(!MusicPlayer::engineHasDevice());
    }

    void neverReportsPlaying_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *k : {"missing", "empty", "text", "truncated", "good"})
            QTest::newRow(k) << QString(k);
    }

    // A mode stuck at 526 would stop the market's music loop for good.
    void neverReportsPlaying()
    {
        QFETCH(QString, kind);
        const QString path = file(kind);
        QVERIFY(!path.isEmpty());
        MusicPlayer m;
        QCOMPARE(m.mode(), MusicPlayer::NotOpen);
        // Each check must try to start the piece again. Events are processed between checks, so
        // that a mode changed by a queued event would be seen as well.
        for (int tick = 0; tick < 20; ++tick) {
            QVERIFY(musicTick(m, path));
            QVERIFY(m.mode() != MusicPlayer::Playing);
            QCoreApplication::processEvents();
        }
        m.close();
        QCOMPARE(m.mode(), MusicPlayer::NotOpen);
    }

    void commandsInAnyOrderAreHarmless()
    {
        const QString path = file("good");
        // Each row runs on a fresh player, so the first and third begin with commands while
        // nothing is open, and the first closes twice.
        const QStringList orders[] = {
            {"Play", "Prev", "Close", "Close"},
            {"Open", "Open", "Play", "Play"},
            {"Prev", "Open", "Close", "Play"},
            {"Open", "Play", "Play"},
        };
        for (const QStringList &order : orders) {
            MusicPlayer m;
            for (const QString &c : order) {
                // Any word other than Open, Close and Prev counts as Play.
                if (c == "Open")
                    m.open(path);
                else if (c == "Close")
                    m.close();
                else if (c == "Prev")
                    m.rewind();
                else
                    m.play();
            }
            QVERIFY(m.mode() != MusicPlayer::Playing);
        }
    }
};

ZELMORA_TEST_MAIN(TestMusicSilent)
#include "test_music_silent.moc"
