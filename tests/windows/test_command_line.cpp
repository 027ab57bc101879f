#include "CommandLine.h"
#include "TestSupport.h"
#include <QRegularExpression>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void commandLineAnswersOrPlays_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("endNow");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        QTest::addColumn<bool>("mute");
        const QString usage = QStringLiteral("(?s).*--mute.*--where.*");
        QTest::newRow("nothing: play") << QStringList() << false << 0 << "^$" << "^$" << false;
        QTest::newRow("--mute: play silent") << QStringList{"--mute"} << false << 0 << "^$" << "^$" << true;
        QTest::newRow("--help") << QStringList{"--help"} << true << 0 << usage << "^$" << false;
        QTest::newRow("-h") << QStringList{"-h"} << true << 0 << usage << "^$" << false;
        QTest::newRow("--version") << QStringList{"--version"} << true << 0 << "^ZELMORA \\d+\\.\\d+\\.\\d+\\n$" << "^$" << false;
        QTest::newRow("-v with --mute") << QStringList{"--mute", "-v"} << true << 0 << "^ZELMORA \\d" << "^$" << true;
        QTest::newRow("--where") << QStringList{"--where"} << true << 0
                                 << "^music: .+\\nhelp: .+\\nsample: .+\\nranking: .+\\n$" << "^$" << false;
        QTest::newRow("unknown option") << QStringList{"--loud"} << true << 2 << "^$" << "(?s)^[^\\n]*loud.*--mute.*" << false;
        QTest::newRow("unknown short option") << QStringList{"-x"} << true << 2 << "^$" << "(?s)^[^\\n]*x.*--where.*" << false;
        QTest::newRow("value given to a switch") << QStringList{"--mute=yes"} << true << 2 << "^$" << "(?s)^[^\\n]*mute.*--where.*" << false;
        QTest::newRow("stray argument") << QStringList{"sample.txt"} << true << 2 << "^$" << "(?s)^[^\\n]*sample\\.txt.*--mute.*" << false;
    }
    void commandLineAnswersOrPlays()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, endNow);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QFETCH(bool, mute);
        const CommandLine c = parseCommandLine(QStringList{QStringLiteral("zelmora")} + arguments, testFlow().settings());
        QCOMPARE(c.endNow, endNow);
        QCOMPARE(c.exitCode, exitCode);
        QVERIFY2(QRegularExpression(output).match(c.output).hasMatch(), qPrintable(c.output));
        QVERIFY2(QRegularExpression(errors).match(c.errors).hasMatch(), qPrintable(c.errors));
        QCOMPARE(c.mute, mute);
    }

    void whereNamesTheFoldersTheWindowsUse()
    {
        // The test main points every file at one temporary folder.
        const CommandLine c = parseCommandLine({QStringLiteral("zelmora"), QStringLiteral("--where")}, testFlow().settings());
        for (const QString &line : c.output.split(u'\n', Qt::SkipEmptyParts))
            QCOMPARE(line.section(QStringLiteral(": "), 1), programFolder());
    }
};

ZELMORA_TEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
