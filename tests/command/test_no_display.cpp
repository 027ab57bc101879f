// The game started where it has no display to show its windows on: it says
// so and ends with 1, in the language asked for, instead of Qt's abort; the
// platforms that need no display start it as before.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct Result {
    // Stays -1 when the program was killed at the time limit, never started or crashed, so none of
    // these can pass for an exit code.
    int status = -1;
    QString err;
    bool stillRunning = false;
};

// The program with no display variables and no platform but those given
// ("name=value"); its files go to a temporary home.
Result zelmora(const QStringList &args, const QStringList &variables, int waitMs = 100000)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The language variables go as well as the display ones: a row that sets no LANG then gets
    // Japanese, whatever the desktop running the tests speaks.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "LANG", "LANGUAGE", "LC_ALL",
                             "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    // Set last, so that a row can put back a name removed above. Only the first "=" splits:
    // "DISPLAY=" gives a variable that is set but empty, which is not the same as one left out.
    for (const QString &v : variables)
        env.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZELMORA), args);
    Result r;
    // False at the time limit, but also when the program could not be started; only the state
    // tells a game still up from one that never ran.
    if (!p.waitForFinished(waitMs)) {
        r.stillRunning = p.state() == QProcess::Running;
        p.kill();
        // Waits for the killed program to be gone before the temporary home is deleted on return.
        p.waitForFinished(10000);
        return r;
    }
    // An abort is a crash exit and carries no usable code, so status keeps its -1 and a test
    // expecting 1 fails.
    if (p.exitStatus() == QProcess::NormalExit)
        r.status = p.exitCode();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A regular expression: the doubled backslashes leave \n for the pattern to read as a line break.
// The ^ allows nothing before the message, such as a complaint of Qt's own; text may follow it, as
// the pattern has no end mark.
const QString japanese = QStringLiteral("^ゲームにはグラフィカルな画面が要ります。\\nDISPLAY も WAYLAND_DISPLAY も設定されていません。\\n");
const QString english = QStringLiteral("^The game needs a graphical display\\.\\nNeither DISPLAY nor WAYLAND_DISPLAY is set\\.\\n");
} // namespace

class TestNoDisplay : public QObject {
    Q_OBJECT
private slots:
    void aGameWithoutADisplayIsRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("message");
        QTest::newRow("a plain start") << QStringList() << QStringList() << japanese;
        QTest::newRow("--mute on xcb") << QStringList{"--mute"} << QStringList{"QT_QPA_PLATFORM=xcb"} << japanese;
        QTest::newRow("wayland, then xcb") << QStringList() << QStringList{"QT_QPA_PLATFORM=wayland;xcb"} << japanese;
        // The option on the command line wins: offscreen alone would start the game, as a later
        // test shows, yet here it must be refused.
        QTest::newRow("-platform xcb over offscreen") << QStringList{"-platform", "xcb"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << japanese;
        QTest::newRow("an empty DISPLAY") << QStringList() << QStringList{"DISPLAY="} << japanese;
        QTest::newRow("an English desktop") << QStringList() << QStringList{"LANG=en_US.UTF-8"} << english;
        QTest::newRow("--lang en") << QStringList{"--lang", "en"} << QStringList{"LANG=C"} << english;
    }
    void aGameWithoutADisplayIsRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, variables);
        QFETCH(QString, message);
        const Result r = zelmora(args, variables);
        QCOMPARE(r.status, 1);
        QVERIFY2(QRegularExpression(message).match(r.err).hasMatch(), qPrintable(r.err));
        // The lab and the answers, which need none, are named.
        QVERIFY2(r.err.contains(QLatin1String("--simulate")) && r.err.contains(QLatin1String("--where")), qPrintable(r.err));
    }

    // A wrong command line is one whatever the display.
    void aBadOptionIsNamedWithOrWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::newRow("no display") << QStringList();
        QTest::newRow("DISPLAY") << QStringList{"DISPLAY=:0"};
        QTest::newRow("WAYLAND_DISPLAY") << QStringList{"WAYLAND_DISPLAY=wayland-0"};
        QTest::newRow("offscreen") << QStringList{"QT_QPA_PLATFORM=offscreen"};
    }
    void aBadOptionIsNamedWithOrWithoutADisplay()
    {
        QFETCH(QStringList, variables);
        const Result r = zelmora({QStringLiteral("--bogus")}, variables);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.startsWith(QStringLiteral("知らないオプション「--bogus」です。\n")), qPrintable(r.err));
    }

    // A platform without a display starts the game: it is still up after a while.
    void aPlatformWithoutADisplayStartsTheGame_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("variables");
        QTest::newRow("offscreen") << QStringList() << QStringList{"QT_QPA_PLATFORM=offscreen"};
        QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << QStringList();
        // Qt takes a list of platforms separated by semicolons; one entry that needs no display is
        // enough for the game to start.
        QTest::newRow("xcb, then offscreen") << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb;offscreen"};
    }
    void aPlatformWithoutADisplayStartsTheGame()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, variables);
        // Here the time limit is the expected end: after 3 seconds the game is killed and counts
        // as started.
        const Result r = zelmora(args + QStringList{QStringLiteral("--mute")}, variables, 3000);
        QVERIFY2(r.stillRunning, qPrintable(QStringLiteral("ended with %1: %2").arg(r.status).arg(r.err)));
    }
};

// The test itself gets an application without a GUI, so it also runs where there is no display.
QTEST_GUILESS_MAIN(TestNoDisplay)
#include "test_no_display.moc"
