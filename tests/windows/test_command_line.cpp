#include "CommandLine.h"
#include "TestSupport.h"
#include <QRegularExpression>

Q_DECLARE_METATYPE(CommandLine::Run)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void commandLineAnswersPlaysOrRunsTheLab_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Run>("run");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        QTest::addColumn<bool>("mute");
        using Run = CommandLine::Run;
        // The usage names the program as installed, whatever folder it runs from.
        const QString usage = QStringLiteral("(?s)^使い方: zelmora \\[オプション\\]\\n.*--mute.*--where.*");
        // A refusal is the mistake and one line naming --help, not the usage.
        const QString seeHelp = QStringLiteral("\\n使い方は「zelmora --help」で表示されます。\\n$");
        const QString file = QStringLiteral("events.txt");
        QTest::newRow("nothing: play") << QStringList() << Run::Game << 0 << "^$" << "^$" << false;
        QTest::newRow("--mute: play silent") << QStringList{"--mute"} << Run::Game << 0 << "^$" << "^$" << true;
        QTest::newRow("--help") << QStringList{"--help"} << Run::Answer << 0 << usage << "^$" << false;
        QTest::newRow("-h") << QStringList{"-h"} << Run::Answer << 0 << usage << "^$" << false;
        QTest::newRow("--help tells of the lab") << QStringList{"--help"} << Run::Answer << 0
                                                 << "(?s).*--simulate <FILE>.*--games <N>.*--per-game.*" << "^$" << false;
        QTest::newRow("--version") << QStringList{"--version"} << Run::Answer << 0 << "^ZELMORA \\d+\\.\\d+\\.\\d+\\n$" << "^$" << false;
        QTest::newRow("-v with --mute") << QStringList{"--mute", "-v"} << Run::Answer << 0 << "^ZELMORA \\d" << "^$" << true;
        QTest::newRow("--where") << QStringList{"--where"} << Run::Answer << 0
                                 << "^音楽：.+\\nヘルプ：.+\\nサンプル：.+\\nランキング：.+\\n$" << "^$" << false;
        QTest::newRow("--help before the lab") << QStringList{"--simulate", file, "--help"} << Run::Answer << 0 << usage << "^$" << false;
        QTest::newRow("the lab") << QStringList{"--simulate", file} << Run::Lab << 0 << "^$" << "^$" << false;
        QTest::newRow("--mute, then the lab") << QStringList{"--mute", "--simulate", file, "--json"} << Run::Lab << 0 << "^$" << "^$" << true;
        QTest::newRow("the lab, then --mute") << QStringList{"--games", "5", "--simulate", file, "--mute"} << Run::Lab << 0 << "^$" << "^$"
                                              << true;

        QTest::newRow("unknown option") << QStringList{"--loud"} << Run::Refuse << 2 << "^$" << "^知らないオプション「--loud」です。" + seeHelp
                                        << false;
        QTest::newRow("unknown short option") << QStringList{"-x"} << Run::Refuse << 2 << "^$" << "^知らないオプション「-x」です。" + seeHelp << false;
        QTest::newRow("--help with an unknown option") << QStringList{"--help", "--nonsense"} << Run::Refuse << 2 << "^$"
                                                       << "^知らないオプション「--nonsense」です。" + seeHelp << false;
        QTest::newRow("value given to a switch") << QStringList{"--mute=yes"} << Run::Refuse << 2 << "^$" << "^「--mute」は値をとりません。" + seeHelp
                                                 << false;
        QTest::newRow("stray argument") << QStringList{"sample.txt"} << Run::Refuse << 2 << "^$" << "^'sample\\.txt' は余分な引数です。" + seeHelp
                                        << false;
        QTest::newRow("a language we do not have") << QStringList{"--lang", "fr"} << Run::Refuse << 2 << "^$"
                                                   << "^「--lang」の値「fr」は使えません。使えるのは ja と en です。" + seeHelp << false;
        // Qt's standard options are Qt's, as in any Qt program.
        QTest::newRow("-style NAME") << QStringList{"-style", "fusion", "--mute"} << Run::Game << 0 << "^$" << "^$" << true;
        QTest::newRow("--style=NAME, -reverse") << QStringList{"--style=fusion", "-reverse"} << Run::Game << 0 << "^$" << "^$" << false;
        QTest::newRow("Qt's options around an answer")
            << QStringList{"-stylesheet", "a.qss", "-widgetcount", "--version", "-qwindowtitle", "Z", "-session", "s"} << Run::Answer << 0
            << "^ZELMORA \\d" << "^$" << false;
        QTest::newRow("Qt's options around the lab") << QStringList{"-reverse", "--simulate", file, "-style", "fusion"} << Run::Lab << 0
                                                     << "^$" << "^$" << false;
        // A wrong lab command line is told the same way.
        QTest::newRow("unknown option of the lab") << QStringList{"--mute", "--simulate", file, "--nonsense"} << Run::Refuse << 2 << "^$"
                                                   << "^知らないオプション「--nonsense」です。" + seeHelp << false;
        QTest::newRow("no file") << QStringList{"--simulate"} << Run::Refuse << 2 << "^$" << "^「--simulate」のあとに値がありません。" + seeHelp
                                 << false;
        QTest::newRow("a value missing") << QStringList{"--simulate", file, "--games"} << Run::Refuse << 2 << "^$"
                                         << "^「--games」のあとに値がありません。" + seeHelp << false;
        QTest::newRow("a bad value") << QStringList{"--simulate", file, "--games", "-3"} << Run::Refuse << 2 << "^$"
                                     << "^「--games」の値「-3」は使えません。使えるのは1～1000000000000（数字だけ）です。" + seeHelp << false;
        QTest::newRow("a number with separators") << QStringList{"--simulate", file, "--start", "1,000"} << Run::Refuse << 2 << "^$"
                                                  << "^「--start」の値「1,000」は使えません。使えるのは10～100（数字だけ）です。" + seeHelp << false;
        QTest::newRow("a policy we do not have") << QStringList{"--simulate", file, "--policy", "hold:4"} << Run::Refuse << 2 << "^$"
                                                 << "^「--policy」の値「hold:4」は使えません。使えるのは yen、hold:0～hold:3、all:0～all:3、playon と coach です。" + seeHelp
                                                 << false;
        QTest::newRow("a value given to a lab switch") << QStringList{"--simulate", file, "--json=yes"} << Run::Refuse << 2 << "^$"
                                                       << "^「--json」は値をとりません。" + seeHelp << false;
        QTest::newRow("a lab option without --simulate") << QStringList{"--mute", "--games", "5"} << Run::Refuse << 2 << "^$"
                                                         << "^「--games」は --simulate と一緒にだけ使えます。" + seeHelp << true;
        QTest::newRow("a lab switch without --simulate") << QStringList{"--per-game"} << Run::Refuse << 2 << "^$"
                                                         << "^「--per-game」は --simulate と一緒にだけ使えます。" + seeHelp << false;
        QTest::newRow("a stray argument to the lab") << QStringList{"--simulate", file, "more.txt"} << Run::Refuse << 2 << "^$"
                                                     << "^'more.txt' は余分な引数です。" + seeHelp << false;
        // One of our long names after a single dash is read by the parser as
        // letters (-s -i -m...): it is told as the long name mistyped.
        QTest::newRow("-simulate") << QStringList{"-simulate", file} << Run::Refuse << 2 << "^$"
                                   << "^知らないオプション「-simulate」です。「--simulate」のことなら、ダッシュは2つです。" + seeHelp << false;
        QTest::newRow("-games=5 in the lab") << QStringList{"--simulate", file, "-games=5"} << Run::Refuse << 2 << "^$"
                                             << "^知らないオプション「-games」です。「--games」のことなら、ダッシュは2つです。" + seeHelp << false;
        QTest::newRow("a value that looks like one") << QStringList{"--simulate", "-mute", "-help"} << Run::Refuse << 2 << "^$"
                                                     << "^知らないオプション「-help」です。「--help」のことなら、ダッシュは2つです。" + seeHelp << false;
        QTest::newRow("letters that are no long name") << QStringList{"-xyz"} << Run::Refuse << 2 << "^$"
                                                       << "^知らないオプション「-x」です。" + seeHelp << false;
        // The lab does one command a run; a second is refused, not dropped.
        const QString code = QStringLiteral("15QR2-6R00-0000-0018");
        QTest::newRow("--doctor with --review") << QStringList{"--simulate", file, "--doctor", "--review", code} << Run::Refuse << 2 << "^$"
                                                << "^「--review」と「--doctor」は一緒には使えません（一度にひとつだけです）。" + seeHelp << false;
        QTest::newRow("--advise with --doctor") << QStringList{"--simulate", file, "--advise", code, "--doctor"} << Run::Refuse << 2 << "^$"
                                                << "^「--advise」と「--doctor」は一緒には使えません（一度にひとつだけです）。" + seeHelp << false;
        QTest::newRow("--review with --advise") << QStringList{"--simulate", file, "--review", code, "--advise", code} << Run::Refuse << 2
                                                << "^$" << "^「--advise」と「--review」は一緒には使えません（一度にひとつだけです）。" + seeHelp << false;
        QTest::newRow("one command") << QStringList{"--simulate", file, "--doctor"} << Run::Lab << 0 << "^$" << "^$" << false;
    }
    void commandLineAnswersPlaysOrRunsTheLab()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Run, run);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QFETCH(bool, mute);
        const CommandLine c(QStringList{QStringLiteral("zelmora")} + arguments);
        QCOMPARE(c.run(), run);
        QCOMPARE(c.exitCode(), exitCode);
        const QString out = c.output(testFlow().settings());
        QVERIFY2(QRegularExpression(output).match(out).hasMatch(), qPrintable(out));
        QVERIFY2(QRegularExpression(errors).match(c.errors()).hasMatch(), qPrintable(c.errors()));
        QCOMPARE(c.mute(), mute);
    }

    // The lab's options and their ranges are in --help, the one usage.
    void theHelpListsEveryLabOptionAndItsRange()
    {
        const CommandLine c({QStringLiteral("zelmora"), QStringLiteral("--help")});
        const QString usage = c.output(testFlow().settings());
        for (const QString &part : {QStringLiteral("--simulate <FILE>"), QStringLiteral("--seed <S>"), QStringLiteral("0～18446744073709551615"),
                                    QStringLiteral("--policy <yen|hold:J|all:J|playon|coach>"), QStringLiteral("（0～3）"), QStringLiteral("--threads <T>"),
                                    QStringLiteral("1～1000000000000"), QStringLiteral("1～1024"), QStringLiteral("--start <UNITS>"),
                                    QStringLiteral("10～100"), QStringLiteral("--code <CODE>"), QStringLiteral("--advise <CODE>"), QStringLiteral("--month <M>"),
                                    QStringLiteral("0～11"), QStringLiteral("--review <CODE|FILE>"), QStringLiteral("--doctor"), QStringLiteral("--json"),
                                    QStringLiteral("--per-game")})
            QVERIFY2(usage.contains(part), qPrintable(part + u'\n' + usage));
    }

    // A refusal is told in the language --lang asks for, wherever it stands.
    void aRefusalSpeaksTheLanguageAskedFor_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("english");
        QTest::newRow("--lang after the mistake") << QStringList{"--bogus", "--lang", "en"} << true;
        QTest::newRow("--lang= before it") << QStringList{"--lang=en", "--simulate"} << true;
        QTest::newRow("a bad value") << QStringList{"--simulate", "t.txt", "--games", "x", "--lang", "en"} << true;
        QTest::newRow("a language we do not have") << QStringList{"--bogus", "--lang", "fr"} << false;
    }
    void aRefusalSpeaksTheLanguageAskedFor()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, english);
        const CommandLine c(QStringList{QStringLiteral("zelmora")} + arguments);
        QCOMPARE(c.run(), CommandLine::Run::Refuse);
        QCOMPARE(c.language() == Language::English, english);
    }

    // The lab's options go anywhere on the line, before --simulate or after.
    void theLabReadsItsOptionsInAnyOrder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("after") << QStringList{"--simulate", "t.txt", "--games", "12", "--json", "--seed", "9"};
        QTest::newRow("before") << QStringList{"--json", "--seed", "9", "--games", "12", "--simulate", "t.txt"};
        // The joined form --games=12 has to read the same as --games 12, and --mute between the
        // lab's options must not disturb them.
        QTest::newRow("around, with =") << QStringList{"--seed=9", "--mute", "--simulate=t.txt", "--games=12", "--json"};
    }
    void theLabReadsItsOptionsInAnyOrder()
    {
        QFETCH(QStringList, arguments);
        const CommandLine c(QStringList{QStringLiteral("zelmora")} + arguments);
        QCOMPARE(c.run(), CommandLine::Run::Lab);
        QCOMPARE(c.simulation().file, QStringLiteral("t.txt"));
        QCOMPARE(c.simulation().options.games, 12);
        QCOMPARE(c.simulation().options.seed, 9u);
        QVERIFY(c.simulation().json);
        // No row passes --per-game, so the switch has to stay false.
        QVERIFY(!c.simulation().perGame);
    }

    // A game needs a display unless its platform needs none; the answers never do.
    void aGameWithoutADisplayIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<CommandLine::Run>("run");
        using Run = CommandLine::Run;
        QTest::newRow("nothing set") << QStringList() << QStringList() << Run::NoDisplay;
        QTest::newRow("DISPLAY") << QStringList() << QStringList{"DISPLAY=:0"} << Run::Game;
        // Either display variable is enough, even if the platform named is one that uses the
        // other.
        QTest::newRow("WAYLAND_DISPLAY on xcb") << QStringList() << QStringList{"WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=xcb"} << Run::Game;
        // The variable may list several platforms separated by semicolons; case is ignored, and as
        // both of these need a display the game is refused.
        QTest::newRow("names in any case") << QStringList() << QStringList{"QT_QPA_PLATFORM=Wayland-EGL;XCB"} << Run::NoDisplay;
        QTest::newRow("a platform's arguments") << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb:nograb"} << Run::NoDisplay;
        // What follows the first colon is arguments to the platform, so vnc is recognised and
        // needs no display, while xcb:nograb above still does.
        QTest::newRow("vnc with its arguments") << QStringList() << QStringList{"QT_QPA_PLATFORM=vnc:size=800x600"} << Run::Game;
        QTest::newRow("-platform minimal") << QStringList{"-platform", "minimal", "--mute"} << QStringList() << Run::Game;
        // The command line outranks QT_QPA_PLATFORM: eglfs needs no display, though the variable's
        // xcb would.
        QTest::newRow("--platform eglfs over xcb") << QStringList{"--platform", "eglfs"} << QStringList{"QT_QPA_PLATFORM=xcb"} << Run::Game;
        QTest::newRow("the last -platform counts") << QStringList{"-platform", "linuxfb", "-platform", "xcb"} << QStringList() << Run::NoDisplay;
        QTest::newRow("an answer") << QStringList{"--where"} << QStringList() << Run::Answer;
        QTest::newRow("the lab") << QStringList{"--simulate", "t.txt"} << QStringList() << Run::Lab;
    }
    void aGameWithoutADisplayIsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, variables);
        QFETCH(CommandLine::Run, run);
        // Starts empty rather than from the system's environment, so a DISPLAY on the test machine
        // cannot change a result.
        QProcessEnvironment environment;
        // Splits at the first equals sign and keeps later ones in the value:
        // QT_QPA_PLATFORM=vnc:size=800x600 gives the value vnc:size=800x600.
        for (const QString &v : variables)
            environment.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
        const CommandLine c(QStringList{QStringLiteral("zelmora")} + arguments, environment);
        QCOMPARE(c.run(), run);
        // A missing display exits with 1, apart from the 2 of a refused line; the table's other
        // rows expect 0.
        QCOMPARE(c.exitCode(), run == CommandLine::Run::NoDisplay ? 1 : 0);
        QCOMPARE(c.errors().contains(QLatin1String("WAYLAND_DISPLAY")), run == CommandLine::Run::NoDisplay);
    }

    void whereNamesTheFoldersTheWindowsUse()
    {
        // The test main points every file at one temporary folder.
        const CommandLine c({QStringLiteral("zelmora"), QStringLiteral("--where")});
        // Takes what follows the first full-width colon, so an ASCII colon inside a path does no
        // harm. Empty parts are skipped because the output ends with a line break.
        for (const QString &line : c.output(testFlow().settings()).split(u'\n', Qt::SkipEmptyParts))
            QCOMPARE(line.section(u'：', 1), programFolder());
    }
};

ZELMORA_TEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
