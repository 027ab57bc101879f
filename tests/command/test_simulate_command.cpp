#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

struct Result {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Result zelmora(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZELMORA), args);
    Result r;
    if (!p.waitForFinished(100000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace

class TestSimulateCommand : public QObject {
    Q_OBJECT
private slots:
    void exitStatusesOfTheBalanceLab_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("errStart");
        QTest::newRow("a run") << QStringList{"--simulate", SAMPLE, "--games", "1500", "--json"} << 0 << QString();
        QTest::newRow("a file the game refuses") << QStringList{"--simulate", "/nonexistent/events.txt"} << 1
                                                 << QStringLiteral("イベントファイル「/nonexistent/events.txt」は使えません。\n");
        QTest::newRow("a bad option") << QStringList{"--simulate", SAMPLE, "--games", "-3"} << 2 << QStringLiteral("「--games」の値「-3」は使えません。\n使い方:");
        // One command line: the game's options and the lab's mix in any order.
        QTest::newRow("--mute, then the lab") << QStringList{"--mute", "--simulate", SAMPLE, "--games", "1500", "--json"} << 0 << QString();
        QTest::newRow("the lab's options first") << QStringList{"--json", "--games", "1500", "--mute", "--simulate", SAMPLE} << 0 << QString();
        QTest::newRow("an unknown option of the lab") << QStringList{"--mute", "--simulate", SAMPLE, "--nonsense"} << 2
                                                      << QStringLiteral("知らないオプション「--nonsense」です。\n使い方: zelmora --simulate FILE");
        QTest::newRow("an unknown option") << QStringList{"--nonsense"} << 2 << QStringLiteral("知らないオプション「--nonsense」です。\n\n使い方: ");
        QTest::newRow("a lab option alone") << QStringList{"--mute", "--games", "1500"} << 2
                                            << QStringLiteral("「--games」は --simulate と一緒にだけ使えます。\n使い方: zelmora --simulate FILE");
    }
    void exitStatusesOfTheBalanceLab()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, errStart);
        const Result r = zelmora(args);
        QCOMPARE(r.status, status);
        if (status != 0) {
            QVERIFY(r.out.isEmpty());
            QVERIFY2(QString::fromUtf8(r.err).startsWith(errStart), r.err.constData());
            return;
        }
        QVERIFY2(r.err.isEmpty(), r.err.constData());
        QJsonParseError e;
        const QJsonObject o = QJsonDocument::fromJson(r.out, &e).object();
        QCOMPARE(e.error, QJsonParseError::NoError);
        QCOMPARE(o.value("games").toInteger(), 1500);
    }

    // Answered on a machine without a display, as the balance lab is.
    void helpAndVersionNeedNoDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("outPart");
        QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringLiteral("ZELMORA ");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << QStringLiteral("--simulate");
        QTest::newRow("--where") << QStringList{"--where"} << 0 << QStringLiteral("ranking: ");
        QTest::newRow("--help with a wrong option") << QStringList{"--help", "--nonsense"} << 2 << QString();
    }
    void helpAndVersionNeedNoDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, outPart);
        const Result r = zelmora(args);
        QCOMPARE(r.status, status);
        QVERIFY2(QString::fromUtf8(r.out).contains(outPart), r.out.constData());
        if (status != 0)
            QVERIFY2(r.err.contains("--mute"), r.err.constData());
    }

    void perGameLinesDoNotDependOnTheThreads()
    {
        const QStringList args{"--simulate", SAMPLE, "--games", "5000", "--seed", "123", "--per-game"};
        const Result one = zelmora(args + QStringList{"--threads", "1"});
        const Result all = zelmora(args);
        QCOMPARE(one.status, 0);
        QCOMPARE(all.status, 0);
        QCOMPARE(all.out, one.out);
        QVERIFY(one.out.startsWith("{\"game\":0,\"seed\":123,\"totals\":[370000,"));
        QCOMPARE(one.out.count("\"game\":"), 5000);
    }
};

QTEST_APPLESS_MAIN(TestSimulateCommand)
#include "test_simulate_command.moc"
