/*
 * Runs the program as a child process for every case and judges it by what a shell user would see:
 * exit status, standard output and standard error. A _data() slot fills rows of arguments and
 * expected results, and the slot of the same name fetches them by column name and starts the
 * program through zelmora(). That helper hides the display from the child, can put bash in
 * between, and returns a Result. Cases that need a table of their own write it to a temporary
 * directory first. The tests at the end compare the JSON and the text of the same run with each
 * other.
 */
#include "Files.h"
#include "SimulationCommand.h"
#include "RefusedTables.h"
#include "Tables.h"
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cctype>
#include <csignal>

namespace {

// What one run left behind. status stays -1 when the program did not start, crashed or ran out of
// time; no row expects -1, so such a run fails on its status.
struct Result {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The program, or a shell that starts it as script says ("$0" is the program).
Result zelmora(const QStringList &args, const QString &script = QString(), const QString &outputFile = QString())
{
    // A QProcess that is destroyed while its child still runs kills it, so a return after a
    // timeout leaves no child behind.
    QProcess p;
    // A changed copy: the test's own environment keeps its display variables, only the child
    // starts without them. It must be set before start().
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    p.setProcessEnvironment(env);
    // Also to be set before start(). Once the output goes to a file, readAllStandardOutput() has
    // nothing to give, so out tells nothing about such a run.
    if (!outputFile.isEmpty())
        p.setStandardOutputFile(outputFile);
    // With bash -c, the first word after the script becomes $0 and the rest become "$@". So args
    // {"--json"} with the script exec "$0" "$@" starts the program with --json, without quoting
    // the arguments again.
    if (script.isEmpty())
        p.start(QStringLiteral(ZELMORA), args);
    else
        p.start(QStringLiteral("bash"), QStringList{QStringLiteral("-c"), script, QStringLiteral(ZELMORA)} + args);
    Result r;
    // A loaded machine (a sanitizer build beside other tests) can take minutes
    // over a tuning; the function's watchdog, not this wait, is what ends a hang.
    if (!p.waitForFinished(280000) || p.exitStatus() != QProcess::NormalExit) {
        // Reached after a timeout, a failed start or a death by signal. A program that dies under
        // a shell does not come here as long as the shell lives on: bash then exits normally with
        // 128 plus the signal's number.
        r.err = "the program did not finish normally: " + p.readAllStandardError();
        return r;
    }
    r.status = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// bytes as one word of bash, each byte kept: a script is text, so every byte
// past a few plain ones is written as \xHH inside $'...'.
QString shellWord(const QByteArray &bytes)
{
    // Inside $'...' bash turns \xHH back into the byte. A quote or a backslash in the name is
    // written that way too (\x27, \x5c), so neither can end the word early or start another
    // escape.
    QString word = QStringLiteral("$'");
    for (const char c : bytes) {
        // The cast matters: isalnum() is undefined for a negative value, which a plain char past
        // 0x7f can be. The hex is padded to two digits because bash reads at most two: the byte
        // 0x83 followed by A becomes \x83A, and the A stays a letter of its own.
        if (std::isalnum(uchar(c)) || c == '/' || c == '.' || c == '-' || c == '_')
            word += QLatin1Char(c);
        else
            word += QStringLiteral("\\x%1").arg(uchar(c), 2, 16, QLatin1Char('0'));
    }
    return word + u'\'';
}

} // namespace

// Qt Test runs each private slot as a test, once for each row of its _data() slot where there is
// one. The class has no fields, so tests pass nothing to each other through it; what they need
// they make themselves.
class TestSimulateCommand : public QObject {
    Q_OBJECT
private slots:
    void exitStatusesOfTheBalanceLab_data()
    {
        // Three statuses are told apart: 0 for a finished run, 1 for a table the program cannot
        // use, 2 for a command line it does not accept. errStart is compared as the start of
        // standard error, so a row may give just the first words of a message.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("errStart");
        QTest::newRow("a run") << QStringList{"--simulate", SAMPLE, "--games", "1500", "--json"} << 0 << QString();
        // The command line is in order here and only the file is missing, hence 1 and not 2, and
        // no pointer to --help in the expected text.
        QTest::newRow("a file the game refuses") << QStringList{"--simulate", "/nonexistent/events.txt"} << 1
                                                 << QStringLiteral("イベントファイル「/nonexistent/events.txt」は使えません。\n");
        QTest::newRow("a bad option") << QStringList{"--simulate", SAMPLE, "--games", "-3"} << 2 << QStringLiteral("「--games」の値「-3」は使えません。使えるのは1～1000000000000（数字だけ）です。\n使い方は「zelmora --help」で表示されます。\n");
        // One command line: the game's options and the lab's mix in any order.
        QTest::newRow("--mute, then the lab") << QStringList{"--mute", "--simulate", SAMPLE, "--games", "1500", "--json"} << 0 << QString();
        QTest::newRow("the lab's options first") << QStringList{"--json", "--games", "1500", "--mute", "--simulate", SAMPLE} << 0 << QString();
        QTest::newRow("an unknown option of the lab") << QStringList{"--mute", "--simulate", SAMPLE, "--nonsense"} << 2
                                                      << QStringLiteral("知らないオプション「--nonsense」です。\n使い方は「zelmora --help」で表示されます。\n");
        QTest::newRow("an unknown option") << QStringList{"--nonsense"} << 2 << QStringLiteral("知らないオプション「--nonsense」です。\n使い方は「zelmora --help」で表示されます。\n");
        // As many games as can be played, and no more.
        QTest::newRow("games past the limit") << QStringList{"--simulate", SAMPLE, "--games", "1000000000001"} << 2
                                              << QStringLiteral("「--games」の値「1000000000001」は使えません。使えるのは1～1000000000000（数字だけ）です。\n使い方は「zelmora --help」で表示されます。\n");
        // 2^63 - 1, the largest signed 64-bit number. It still fits the type, so it has to be
        // refused by the same limit, and in the same words, as the number just past it.
        QTest::newRow("games at the 64-bit edge") << QStringList{"--simulate", SAMPLE, "--games", "9223372036854775807"} << 2
                                                  << QStringLiteral("「--games」の値「9223372036854775807」は使えません。使えるのは1～1000000000000（数字だけ）です。\n使い方は「zelmora --help」で表示されます。\n");
        QTest::newRow("the doctor with --per-game") << QStringList{"--simulate", SAMPLE, "--doctor", "--per-game"} << 2
                                                  << QStringLiteral("「--doctor」は「--code」「--advise」「--per-game」と一緒には使えません。\n使い方は「zelmora --help」で表示されます。\n");
        // The doctor has a lower limit than a plain run: 1000001 is one too many here, though far
        // below the 1000000000000 allowed without --doctor. The expected text stops inside the
        // sentence, as a prefix may.
        QTest::newRow("the doctor past its years") << QStringList{"--simulate", SAMPLE, "--doctor", "--games", "1000001"} << 2
                                                   << QStringLiteral("「--doctor」と一緒の「--games」は1～1,000,000です");
        // --mute is accepted without the lab, --games is not. The message must name the option
        // that lacks --simulate and not the first one on the line.
        QTest::newRow("a lab option alone") << QStringList{"--mute", "--games", "1500"} << 2
                                            << QStringLiteral("「--games」は --simulate と一緒にだけ使えます。\n使い方は「zelmora --help」で表示されます。\n");
    }
    void exitStatusesOfTheBalanceLab()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, errStart);
        const Result r = zelmora(args);
        QCOMPARE(r.status, status);
        // A refused run must leave standard output empty, so that a reader of the JSON gets
        // nothing instead of a part. The return keeps these rows away from the JSON checks below.
        if (status != 0) {
            QVERIFY(r.out.isEmpty());
            QVERIFY2(QString::fromUtf8(r.err).startsWith(errStart), r.err.constData());
            return;
        }
        // Every row with status 0 asks for --json and 1500 games, which the checks from here on
        // rely on. A new row of that kind has to do the same.
        QVERIFY2(r.err.isEmpty(), r.err.constData());
        QJsonParseError e;
        // fromJson() gives a null document on a parse error, and its object is empty. The error is
        // therefore compared first, or the count below would fail as a puzzling 0.
        const QJsonObject o = QJsonDocument::fromJson(r.out, &e).object();
        QCOMPARE(e.error, QJsonParseError::NoError);
        QCOMPARE(o.value("games").toInteger(), 1500);
    }

    // As the game select window refuses it, and nothing of it is played.
    void anOpeningPriceNoGameStartsFromEndsWith1_data() { addRefusedTableRows(); }
    void anOpeningPriceNoGameStartsFromEndsWith1()
    {
        // The columns come from addRefusedTableRows(), so these names and types must match the
        // ones it adds; QFETCH ends the test on a name it does not find.
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("opening.txt"));
        // The sample with one opening price replaced, so that price is what sets the file apart
        // from a table that the other tests play. dir removes the file when it goes out of scope,
        // after the run.
        writeBytes(path, withOpeningPrice(bytesOf(QStringLiteral(SAMPLE)), column, text));
        const Result r = zelmora({"--simulate", path, "--games", "100", "--json"});
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        // Compared whole, not as a prefix: the absolute path in the platform's separators, then
        // the reason, then one line end. The reason is added after arg(), so a percent sign in it
        // would stay as it is.
        QCOMPARE(QString::fromUtf8(r.err),
                 QStringLiteral("イベントファイル「%1」は使えません。\n").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())) + reason
                     + u'\n');
    }

    // A table copied from an old Japanese Windows keeps its name in code page
    // 932 bytes: the lab opens the file by the bytes it was given, and names
    // it as the author wrote it.
    void aNameInCodePage932IsOpenedByItsBytes_data()
    {
        // %1 in shown stands for the temporary directory, known only once the test runs. The
        // summary names the file without its directory and has no %1; arg() then leaves the text
        // as it is.
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the summary") << false << QStringList{"--games", "100"} << 0 << QStringLiteral("バランス検証：サンプル.txt\n");
        QTest::newRow("JSON") << false << QStringList{"--games", "100", "--json"} << 0 << QStringLiteral("\"file\":\"%1/サンプル.txt\"");
        QTest::newRow("a refused table") << true << QStringList{"--games", "100"} << 1
                                         << QStringLiteral("イベントファイル「%1/サンプル.txt」は使えません。\n最初の値段");
    }
    void aNameInCodePage932IsOpenedByItsBytes()
    {
        QFETCH(bool, refused);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QByteArray sample = bytesOf(QStringLiteral(SAMPLE));
        // Both kinds of row use the same name; only the contents differ, by an opening price of 0
        // in column 1 for the refused table. Where the file cannot be made under these bytes, the
        // row is skipped and does not fail.
        const FileNamedInBytes file(dir.path(), kSampleNameInCp932, refused ? withOpeningPrice(sample, 1, QStringLiteral("0")) : sample);
        if (!file.made())
            QSKIP("this file system takes no name that is not UTF-8");
        // QProcess passes its arguments as text; the shell passes the bytes.
        const Result r = zelmora(args, QStringLiteral("exec \"$0\" --simulate %1 \"$@\"").arg(shellWord(file.path())));
        // The exec in the script replaces bash with the program, so this is the program's own
        // status.
        QCOMPARE(r.status, status);
        // The name has to be readable on both ways out: in the result on standard output and in
        // the refusal on standard error.
        const QString said = QString::fromUtf8(status == 0 ? r.out : r.err);
        QVERIFY2(said.contains(shown.arg(QFileInfo(dir.path()).absoluteFilePath())), qPrintable(said));
        // fromUtf8() puts U+FFFD where bytes are not valid UTF-8. Bytes of the name passed on
        // unconverted would show up here, even if the right name stood elsewhere in the output.
        QVERIFY2(!said.contains(QChar::ReplacementCharacter), qPrintable(said));
    }

    // Answered on a machine without a display, as the balance lab is.
    void helpAndVersionNeedNoDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("outPart");
        QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringLiteral("ZELMORA ");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << QStringLiteral("--simulate");
        QTest::newRow("--where") << QStringList{"--where"} << 0 << QStringLiteral("ランキング：");
        // --help does not excuse the wrong option beside it: the status is 2, as without --help.
        QTest::newRow("--help with a wrong option") << QStringList{"--help", "--nonsense"} << 2 << QString();
    }
    void helpAndVersionNeedNoDisplay()
    {
        // Nothing special is set up for the missing display, because zelmora() takes the display
        // variables away from every run.
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, outPart);
        const Result r = zelmora(args);
        QCOMPARE(r.status, status);
        QVERIFY2(QString::fromUtf8(r.out).contains(outPart), r.out.constData());
        // Only the last line is compared, the pointer to --help that closes a command line error.
        // The wording above it is checked in exitStatusesOfTheBalanceLab.
        if (status != 0)
            QVERIFY2(r.err.endsWith("zelmora --help」で表示されます。\n"), r.err.constData());
    }

    // A result that never arrives is an error, whatever the output and wherever it goes.
    void lostOutputIsAnError_data()
    {
        // Each row loses the output in one of two ways: through outputFile or through script.
        // Three forms of the lab's result and three plain answers, lost both ways, make twelve
        // rows.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("outputFile");
        QTest::addColumn<QString>("reason");
        const QStringList run{"--simulate", SAMPLE, "--games", "2000"};
        // >&- closes standard output before exec, so the program starts without descriptor 1 open.
        const QString closed = QStringLiteral("exec \"$0\" \"$@\" >&-");
        // The empty kind stands for the summary, which is what the lab prints when neither option
        // is given.
        for (const QString &kind : {QStringLiteral("--json"), QStringLiteral("--per-game"), QString()}) {
            const QStringList args = kind.isEmpty() ? run : run + QStringList{kind};
            const QByteArray name = kind.isEmpty() ? "the summary" : kind.toLatin1();
            // On Linux /dev/full can be opened like a file, but each write to it fails with "no
            // space left on device". The open succeeds, so only a program that checks its writes
            // can notice.
            QTest::addRow("%s to a full disk", name.constData()) << args << QString() << QStringLiteral("/dev/full")
                                                                << QStringLiteral("ディスクの空きが足りません");
            QTest::addRow("%s to a closed output", name.constData()) << args << closed << QString()
                                                                    << QStringLiteral("書き込み用に開かれていません");
        }
        // The answers the command line gives are results too.
        for (const char *answer : {"--help", "--version", "--where"}) {
            QTest::addRow("%s to a full disk", answer) << QStringList{QLatin1String(answer)} << QString() << QStringLiteral("/dev/full")
                                                       << QStringLiteral("ディスクの空きが足りません");
            QTest::addRow("%s to a closed output", answer) << QStringList{QLatin1String(answer)} << closed << QString()
                                                           << QStringLiteral("書き込み用に開かれていません");
        }
    }
    void lostOutputIsAnError()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, script);
        QFETCH(QString, outputFile);
        QFETCH(QString, reason);
        // The expected status is 1 also for --help and --version: the command line was right, the
        // answer just did not arrive. The exact comparison allows one message and no second one,
        // for instance from a later flush.
        const Result r = zelmora(args, script, outputFile);
        QCOMPARE(r.status, 1);
        QCOMPARE(QString::fromUtf8(r.err), QStringLiteral("標準出力に書けません（%1）。\n").arg(reason));
    }

    // The reader goes after the first line; the run ends then, not after its
    // hundred million games. The test's own time limit is the judge.
    void aBrokenPipeEndsTheRun_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        // No exec here, as bash has to outlive the program to report on it. The pipeline's own
        // status would be that of head, which is 0 after its one line; PIPESTATUS[0] is the status
        // of the program.
        const QString pipe = QStringLiteral("\"$0\" \"$@\" | head -n 1; exit \"${PIPESTATUS[0]}\"");
        // An ignored signal stays ignored in the programs bash starts. The write then fails with
        // EPIPE in place of a signal, and the program has to notice, say so and end with 1 by
        // itself.
        QTest::newRow("SIGPIPE ignored") << QStringLiteral("trap '' PIPE; ") + pipe << 1 << QStringLiteral("標準出力に書けません（読む側が閉じました）。\n");
        // Here the signal ends the program before it can print anything, and bash gives 128 plus
        // the signal's number: 128 + 13 = 141 on Linux.
        QTest::newRow("SIGPIPE as it comes") << pipe << 128 + SIGPIPE << QString();
    }
    void aBrokenPipeEndsTheRun()
    {
        QFETCH(QString, script);
        QFETCH(int, status);
        // A program inherits an ignored signal, and a non-interactive shell cannot undo one that
        // was ignored when it started. Hence the default is set before the start; it holds for the
        // whole test process and lasts beyond this test.
        QFETCH(QString, err);
        // What the shell and the program inherit.
        std::signal(SIGPIPE, SIG_DFL);
        const Result r = zelmora({"--simulate", SAMPLE, "--per-game", "--games", "100000000"}, script);
        QCOMPARE(r.status, status);
        // Without --seed the first game has seed 1. One line end in all shows that head passed on
        // exactly the first line.
        QVERIFY2(r.out.startsWith("{\"game\":0,\"seed\":1,"), r.out.constData());
        QCOMPARE(r.out.count('\n'), 1);
        QCOMPARE(QString::fromUtf8(r.err), err);
    }

    // Past 2^53 and past the signed 64 bits, as the digits given.
    void theSeedIsWrittenExactly_data()
    {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("nextSeed");
        // 2^53 + 1 is the first whole number a double cannot hold: it would come out as
        // 9007199254740992. The next row, 2^63, is one more than a signed 64-bit number can hold.
        QTest::newRow("2^53 + 1") << QStringLiteral("9007199254740993") << QStringLiteral("9007199254740994");
        QTest::newRow("2^63") << QStringLiteral("9223372036854775808") << QStringLiteral("9223372036854775809");
        // 2^64 - 2, so that the second game gets 2^64 - 1, the largest unsigned 64-bit number. A
        // third game would have no seed left, which is one reason to keep this test at two.
        QTest::newRow("the last two") << QStringLiteral("18446744073709551614") << QStringLiteral("18446744073709551615");
    }
    void theSeedIsWrittenExactly()
    {
        QFETCH(QString, seed);
        QFETCH(QString, nextSeed);
        const Result r = zelmora({"--simulate", SAMPLE, "--games", "2", "--seed", seed, "--json", "--per-game"});
        QCOMPARE(r.status, 0);
        const QList<QByteArray> lines = r.out.split('\n');
        // Two lines for the games, one for the summary, and the empty piece that split() leaves
        // after the last line end: 2 + 1 + 1 = 4.
        QCOMPARE(lines.size(), 4);
        // Compared as bytes, not through QJsonDocument, whose numbers past the signed 64 bits
        // become doubles and would hide a rounded digit. The comma after the seed makes sure that
        // no further digit follows.
        QVERIFY2(lines[0].startsWith("{\"game\":0,\"seed\":" + seed.toLatin1() + ','), lines[0].constData());
        QVERIFY2(lines[1].startsWith("{\"game\":1,\"seed\":" + nextSeed.toLatin1() + ','), lines[1].constData());
        QVERIFY2(lines[2].contains(",\"seed\":" + seed.toLatin1() + ','), lines[2].constData());
        QJsonParseError e;
        // Parsed only to see that the summary is valid JSON; the seed in it was compared as text
        // above.
        QJsonDocument::fromJson(lines[2], &e);
        QCOMPARE(e.error, QJsonParseError::NoError);
    }

    void perGameLinesDoNotDependOnTheThreads()
    {
        // The second run gives no --threads and takes the program's own choice. Equal bytes mean
        // equal results and equal order, so lines may not be written in the order in which threads
        // happen to finish.
        const QStringList args{"--simulate", SAMPLE, "--games", "5000", "--seed", "123", "--per-game"};
        const Result one = zelmora(args + QStringList{"--threads", "1"});
        const Result all = zelmora(args);
        QCOMPARE(one.status, 0);
        QCOMPARE(all.status, 0);
        QCOMPARE(all.out, one.out);
        // 370000 is the default starting cash, 37 units of 10,000 yen, which the player in the
        // first seat still has at the end because by default he does not trade.
        QVERIFY(one.out.startsWith("{\"game\":0,\"seed\":123,\"totals\":[370000,"));
        // The closing quote is part of the pattern, so a key such as "games" would not be counted.
        QCOMPARE(one.out.count("\"game\":"), 5000);
    }

    // The year a lab's line names by its code, played through --code, is
    // that line's year: the same four totals, the winner and the foresight,
    // with the code's seed and units over --seed and --start.
    void aCodeFromAPerGameLinePlaysThatYear_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("start");
        // The start is kept as text because it goes onto the command line as it stands; the checks
        // turn it into a number.
        QTest::newRow("sample, 55 units") << QStringLiteral(SAMPLE) << QStringLiteral("55");
        QTest::newRow("sample, the fewest units") << QStringLiteral(SAMPLE) << QStringLiteral("10");
        QTest::newRow("steep, the most units") << QStringLiteral(FIXTURES "/lab/events_steep.txt") << QStringLiteral("100");
    }
    void aCodeFromAPerGameLinePlaysThatYear()
    {
        QFETCH(QString, table);
        QFETCH(QString, start);
        // Six years with the seeds 4000 to 4005. Each of their codes is then played in a run of
        // its own.
        const Result lab = zelmora({"--simulate", table, "--games", "6", "--seed", "4000", "--start", start, "--per-game", "--json"});
        QCOMPARE(lab.status, 0);
        const QList<QByteArray> lines = lab.out.split('\n');
        // One line for each game, the summary, and the empty piece after the last line end. The
        // run of a single code below gives 1 + 2 in the same way.
        QCOMPARE(lines.size(), 6 + 2);
        for (int g = 0; g < 6; ++g) {
            const QJsonObject line = QJsonDocument::fromJson(lines[g]).object();
            // An object without the key would give an empty string, and the run below would then
            // be started with an empty code. The check stops that here and shows the line at
            // fault.
            const QString code = line.value("code").toString();
            QVERIFY2(!code.isEmpty(), lines[g].constData());
            // Typed as a person might, over another seed and start.
            const Result year = zelmora({"--simulate", table, "--code", code.toLower(), "--seed", "1", "--start", "37", "--json", "--per-game"});
            QCOMPARE(year.status, 0);
            QVERIFY2(year.err.isEmpty(), year.err.constData());
            const QList<QByteArray> out = year.out.split('\n');
            QCOMPARE(out.size(), 1 + 2);
            const QJsonObject played = QJsonDocument::fromJson(out[0]).object();
            // Compared as JSON values, so totals covers all four seats at once and a number that
            // turned into a string would not pass.
            QCOMPARE(played.value("seed"), line.value("seed"));
            QCOMPARE(played.value("totals"), line.value("totals"));
            QCOMPARE(played.value("winner"), line.value("winner"));
            QCOMPARE(played.value("code"), line.value("code"));
            QCOMPARE(played.value("foresight"), line.value("foresight"));
            const QJsonObject summary = QJsonDocument::fromJson(out[1]).object();
            QCOMPARE(summary.value("games").toInteger(), 1);
            // The code has to win over --seed 1: for g = 2 the seed must be 4002.
            QCOMPARE(summary.value("seed").toInteger(), 4000 + g);
            // Likewise over --start 37: in the row with 55 units this must be 55, and the first
            // total below 550000.
            QCOMPARE(summary.value("startUnits").toInt(), start.toInt());
            QCOMPARE(summary.value("code").toString(), code);
            // Not trading, the human ends with the starting cash.
            QCOMPARE(played.value("totals").toArray().at(0).toInteger(), start.toLongLong() * 10000);
        }
    }

    void aCodeThatIsNoYearOfTheFileIsRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        const QString rough = QStringLiteral(FIXTURES "/lab/events_rough.txt");
        // The code itself is well formed; the third row uses it with the sample and is stopped
        // only by its number of games. Here the table is the wrong one, which can be known only
        // after reading the file, hence 1 and not 2.
        QTest::newRow("a code of another table") << QStringList{"--simulate", rough, "--code", "KB34-6R00-0000-001Y"} << 1
                                                 << QStringLiteral("この一年は、イベントファイル「%1」の表で作られたものではありません（別の表か、一年を作ったあとで書きかえられた表です）。このままでは同じ一年にならないので、作ったときと同じ表を選んでください。\n")
                                                        .arg(QFileInfo(rough).absoluteFilePath());
        // The code of the other rows with two neighbouring characters swapped, 001Y typed as 010Y.
        // The check character catches that without a look at the table, so it counts as a command
        // line error.
        QTest::newRow("a mistyped code") << QStringList{"--simulate", SAMPLE, "--code", "KB34-6R00-0000-010Y"} << 2
                                         << QStringLiteral("「--code」の値「KB34-6R00-0000-010Y」は使えません。"
                                                           "コードのどこかが打ちまちがえられています（確かめの文字が合いません）。\n使い方は「zelmora --help」で表示されます。\n");
        QTest::newRow("more years than the code's one") << QStringList{"--simulate", SAMPLE, "--code", "KB34-6R00-0000-001Y", "--games", "2"} << 2
                                                         << QStringLiteral("「--code」と一緒の「--games」は1だけです（コードは一年を決めます）。\n使い方は「zelmora --help」で表示されます。\n");
    }
    void aCodeThatIsNoYearOfTheFileIsRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, err);
        const Result r = zelmora(args);
        QCOMPARE(r.status, status);
        QVERIFY(r.out.isEmpty());
        // A prefix is enough, but the expected texts run to the end of their last line, so the
        // whole message is compared.
        QVERIFY2(QString::fromUtf8(r.err).startsWith(err), r.err.constData());
    }

    // The verdict stands above the figures, names the fault of the table
    // (two stocks that only go one way) and says the same in the JSON,
    // whose figures keep their keys.
    void theVerdictComesFirstAndNamesTheFault()
    {
        const QString table = QStringLiteral(FIXTURES "/lab/events_one_way.txt");
        const Result text = zelmora({"--simulate", table});
        QCOMPARE(text.status, 0);
        const QString summary = QString::fromUtf8(text.out);
        // The seven ASCII pairs of parentheses capture the text of the seven verdict points; the
        // full-width ones belong to the text itself. Shares and years are left open as digits,
        // while the marks are fixed: the third point has the cross, the others the circle. ^ is
        // the start of the whole output, so nothing may come before the heading.
        const QRegularExpression shape(QStringLiteral(
            "^バランス検証：events_one_way\\.txt\n10,000年（ゲーム）、シード 1 から、開始資金 370,000円、あなたは取引しない\n"
            "\n【判定】\n"
            "  ○ (コンピュータの3人は互角です（ＣＯＰ－1～3の優勝 [0-9.]+%、[0-9.]+%、[0-9.]+%）。)\n"
            "  ○ (あなた（取引しない）は優勝できます（10,000年のうち[0-9,]+年、[0-9.]+%）。)\n"
            // A point too long for a terminal's line goes on, indented, on the next.
            "  × (Ｂ株は上がるばかりです（どの年のどの月も下がりません）。\n    Ｃ株は下がるばかりです（どの年のどの月も上がりません）。)\n"
            "  ○ (どのマスにも月末に止まります。)\n"
            "  ○ (表に警告はありません。)\n"
            "  ○ (どの資産の値段も動きます。)\n"
            "  ○ (あなた（取引しない）は勝ちすぎではありません。10,000年のうち[0-9,]+年、\\s*[0-9.]+%です。)\n"
            "\n【優勝の割合と年末の総資産（円）】\n"
            "  +優勝 .*\n  あなた（取引しない） "));
        const QRegularExpressionMatch said = shape.match(summary);
        QVERIFY2(said.hasMatch(), qPrintable(summary));

        const Result json = zelmora({"--simulate", table, "--json"});
        QCOMPARE(json.status, 0);
        // Checked on the raw bytes, because QJsonObject sorts its keys and can no longer tell
        // which one was written first.
        QVERIFY(json.out.startsWith("{\"verdict\":[{"));
        QJsonParseError e;
        const QJsonObject o = QJsonDocument::fromJson(json.out, &e).object();
        QCOMPARE(e.error, QJsonParseError::NoError);
        // keys() returns the names sorted, so this list has to stay in alphabetical order. A key
        // added to the summary or dropped from it fails here.
        QCOMPARE(o.keys(), QStringList({"assets", "file", "foresight", "games", "monthEnds", "policy", "seats", "seed", "startCash",
                                        "startUnits", "verdict", "warnings"}));
        const QJsonArray verdict = o.value("verdict").toArray();
        const QStringList points{"computersEven", "humanCanWin", "pricesMoveBothWays", "everySquareEndsAMonth", "noWarnings",
                                 "everyAssetMoves", "humanNotTooStrong"};
        QCOMPARE(verdict.size(), points.size());
        // The order counts: point k of the JSON is line k of the text. Capture 0 is the whole
        // match, so the text of point k is capture k + 1, with the line break and indent of a
        // wrapped line taken out again.
        for (int k = 0; k < points.size(); ++k) {
            const QJsonObject point = verdict[k].toObject();
            QCOMPARE(point.value("point").toString(), points[k]);
            // Only point 2, the prices that must move both ways, is false for this table.
            // Comparing with a QJsonValue asks for a real true or false; toBool() would let a null
            // or a missing key pass as false.
            QCOMPARE(point.value("ok"), QJsonValue(k != 2));
            QCOMPARE(point.value("text").toString(), said.captured(k + 1).remove(QStringLiteral("\n    ")));
        }
        QCOMPARE(o.value("seats").toArray().at(0).toObject().value("name").toString(), QStringLiteral("あなた"));

        // What a few years cannot tell is neither ok nor not.
        const Result few = zelmora({"--simulate", table, "--json", "--games", "300"});
        QCOMPARE(few.status, 0);
        const QJsonArray unsure = QJsonDocument::fromJson(few.out).object().value("verdict").toArray();
        // The same table with 300 years in place of 10,000. A null is a third answer beside true
        // and false, so a reader of the JSON must not take it for a failed point.
        QCOMPARE(unsure.at(0).toObject().value("ok"), QJsonValue(QJsonValue::Null));
        QVERIFY(unsure.at(0).toObject().value("text").toString().startsWith(QStringLiteral("コンピュータの3人が互角かは、年数が少なくて分かりません")));
    }

    // The doctor in words and in JSON, in both languages: every square and
    // every asset once, those beyond the noise first and the largest change
    // first, each with its text and prices, each line within 80 columns; the
    // verdict names the first squares of the list, in its order; the same
    // weights in both forms and on any number of threads.
    void theDoctorWeighsEverySquare_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("heading");
        QTest::newRow("Japanese") << "ja" << QStringLiteral("表の診断：sample.txt\n表ごとに1,500年、シード 1 から、あなたは取引しない\n");
        QTest::newRow("English") << "en" << QStringLiteral("Table doctor: sample.txt\n1,500 years a table from seed 1, you: never trade\n");
    }
    void theDoctorWeighsEverySquare()
    {
        QFETCH(QString, lang);
        QFETCH(QString, heading);
        // Both forms get the same seed, years and table from this list. Only the output form and
        // the number of threads differ, one thread for the JSON and two for the text, so a match
        // between them covers both.
        const QStringList run{"--lang", lang, "--simulate", SAMPLE, "--doctor", "--games", "1500"};
        const Result json = zelmora(run + QStringList{"--json", "--threads", "1"});
        QCOMPARE(json.status, 0);
        QJsonParseError e;
        const QJsonObject o = QJsonDocument::fromJson(json.out, &e).object();
        QCOMPARE(e.error, QJsonParseError::NoError);
        QCOMPARE(o.value("yearsEach").toInteger(), 1500);
        const QJsonArray squares = o.value("squares").toArray();
        QCOMPARE(squares.size(), 35);
        // 35 entries and, after the loop, 35 different numbers: together they show that no square
        // is missing or listed twice.
        QSet<int> seen;
        // Changes are differences of win shares, so none is larger than 1, and 1 lets the first
        // square of a group pass whatever its change.
        double last = 1;
        bool beyond = true;
        for (const QJsonValue &v : squares) {
            const QJsonObject w = v.toObject();
            seen.insert(w.value("square").toInt());
            const double change = std::abs(w.value("strongest").toObject().value("difference").toDouble());
            // beyond still holds the answer of the square before. Once it is false it may not
            // become true again, which keeps the squares beyond the noise together at the top.
            QVERIFY(beyond || !w.value("beyondNoise").toBool());
            // The order by size starts afresh in the second group. Say the last square beyond the
            // noise has 0.012 and the first one within it 0.020: that is in order, and without the
            // reset it would fail.
            if (beyond != w.value("beyondNoise").toBool())
                last = 1;
            beyond = w.value("beyondNoise").toBool();
            QVERIFY(change <= last);
            last = change;
            QCOMPARE(w.value("seats").toArray().size(), 4);
            // These squares of the sample set no price.
            QCOMPARE(w.value("unchanged").toBool(), QSet<int>({4, 12, 18, 29, 34}).contains(w.value("square").toInt()));
        }
        QCOMPARE(seen.size(), 35);
        const QJsonArray deciding = o.value("decidingSquares").toArray();
        QVERIFY(!deciding.isEmpty());
        // The deciding squares must be the first ones of the sorted list, in the same order and
        // with none left out in between.
        for (qsizetype k = 0; k < deciding.size(); ++k)
            QCOMPARE(deciding.at(k).toInt(), squares.at(k).toObject().value("square").toInt());
        QCOMPARE(o.value("weighedPolicies").toArray().size(), 5);
        QCOMPARE(o.value("assets").toArray().size(), 4);
        QVERIFY(o.value("widestHalfWidth").toDouble() <= o.value("widestUnpairedHalfWidth").toDouble());

        const Result text = zelmora(run + QStringList{"--threads", "2"});
        QCOMPARE(text.status, 0);
        const QString t = QString::fromUtf8(text.out);
        QVERIFY2(t.startsWith(heading), qPrintable(t));
        for (const QString &line : t.split(u'\n'))
            QVERIFY2(displayWidth(line) <= 80, qPrintable(line));
        // The first row of squares is the first of the JSON, its change the same.
        const QJsonObject first = squares.at(0).toObject();
        // The list is sorted by the strongest change, but the first figure of a text row belongs
        // to the first seat, so the number to look for is taken from there.
        const QJsonObject you = first.value("seats").toArray().at(0).toObject();
        // A share becomes a percentage with one decimal, as the text prints it: 0.0534 gives 5.3.
        // The sign is dropped here and left open in the pattern.
        const QString change = QString::number(std::abs(100 * you.value("difference").toDouble()), 'f', 1);
        // The two texts go in with one arg() call, so a %1 inside a square's text would not be
        // filled in by a later one. escape() keeps the decimal point and any punctuation of the
        // text from acting as pattern characters.
        const QRegularExpression row(QStringLiteral("\n  %1 +[-+]?%2±.*\n      %3\n")
                                         .arg(first.value("square").toInt())
                                         .arg(QRegularExpression::escape(change), QRegularExpression::escape(first.value("text").toString())));
        QVERIFY2(row.match(t).hasMatch(), qPrintable(t));
        // The verdict, the paragraph under the win shares, names its squares
        // in the order of the rows.
        const QString verdict = t.section(QStringLiteral("\n\n"), 0, 0).section(u'\n', 3).simplified();
        // A square is known by the parenthesis after its number, full-width in Japanese, a space
        // and a plain one in English. simplified() has already turned line breaks into single
        // spaces, so a number at the end of a wrapped line is found too.
        const QRegularExpression named(lang == QLatin1String("ja") ? QStringLiteral("(\\d+)（") : QStringLiteral("(\\d+) \\("));
        QList<int> order;
        for (const QRegularExpressionMatch &m : named.globalMatch(verdict))
            order << m.captured(1).toInt();
        QList<int> firstRows;
        for (qsizetype k = 0; k < deciding.size(); ++k)
            firstRows << deciding.at(k).toInt();
        // Equal lists: the verdict names all deciding squares, each once, in their order, and puts
        // no other number before a parenthesis.
        QVERIFY2(order == firstRows, qPrintable(verdict));
    }

    // The tuner in JSON and in words, in both languages: on a table whose
    // do-nothing player wins one year in ten, the last proposal meets the
    // targets on the fresh years, keeps every "no change" mark, and the words
    // name the same edits within 80 columns.
    void theTunerProposesEditsThatMeetTheTargets_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("met");
        QTest::newRow("Japanese") << "ja" << QStringLiteral("表の調整：events_rough.txt\n") << QStringLiteral("  目標のうちです。\n");
        QTest::newRow("English") << "en" << QStringLiteral("Table tuner: events_rough.txt\n") << QStringLiteral("  Within the targets.\n");
    }
    void theTunerProposesEditsThatMeetTheTargets()
    {
        QFETCH(QString, lang);
        QFETCH(QString, heading);
        QFETCH(QString, met);
        const QString rough = QStringLiteral(FIXTURES "/lab/events_rough.txt");
        // --idle takes a percentage while the JSON gives shares, so the 5 here is the 0.05
        // compared below. Both forms are run from this one list.
        const QStringList run{"--lang", lang, "--simulate", rough, "--tune", "--idle", "5", "--games", "8192", "--seconds", "600"};
        const Result json = zelmora(run + QStringList{"--json"});
        QCOMPARE(json.status, 0);
        const QJsonObject o = QJsonDocument::fromJson(json.out).object();
        // The table misses exactly one target before tuning, and the empty list below says that no
        // target is left unreached.
        QCOMPARE(o.value("missedBefore").toArray(), QJsonArray({"idleShare"}));
        QCOMPARE(o.value("unreached").toArray(), QJsonArray());
        const QJsonArray proposals = o.value("proposals").toArray();
        QVERIFY(!proposals.isEmpty());
        // The last proposal is the one held to the targets; the ones before it are not examined.
        const QJsonObject answer = proposals.last().toObject();
        QVERIFY(answer.value("squares").toInt() <= 3);
        QVERIFY(answer.value("confirmed").toObject().value("idle").toDouble() <= 0.05);
        // The confirmation must have used all the years asked for; a good share over fewer of them
        // would not do.
        QCOMPARE(answer.value("confirmed").toObject().value("years").toInteger(), 8192);
        // The table is read here again from the file, so the "before" of an edit is compared with
        // the table itself and not with the program's word for it.
        const EventTable table = readTable(rough);
        for (const QJsonValue &v : answer.value("edits").toArray()) {
            const QJsonObject e = v.toObject();
            // The square and asset numbers of the JSON are used as indexes just as they come,
            // first the square, then the asset.
            const QString before = table[size_t(e.value("square").toInt())][size_t(e.value("asset").toInt())];
            QCOMPARE(e.value("before").toString(), before);
            // -1 is the "no change" mark. An edit that starts from it would give a price to a
            // square that leaves this asset alone.
            QVERIFY(before != QLatin1String("-1"));
        }

        // A second full tuning with the same options, this time in words. The check of the edits
        // at the end needs both runs to arrive at the same proposal.
        const Result text = zelmora(run);
        QCOMPARE(text.status, 0);
        const QString t = QString::fromUtf8(text.out);
        QVERIFY2(t.startsWith(heading), qPrintable(t));
        QVERIFY2(t.contains(met), qPrintable(t));
        for (const QString &line : t.split(u'\n'))
            QVERIFY2(displayWidth(line) <= 80, qPrintable(line));
        // The line end in the pattern matters: without it, a new price of 12 would also be found
        // in a line that ends in 120.
        for (const QJsonValue &v : answer.value("edits").toArray())
            QVERIFY2(t.contains(QStringLiteral(" → %1\n").arg(v.toObject().value("after").toString())), qPrintable(t));
    }
};

// No application object is made. The tests need none, since they wait for their processes by
// blocking and not through an event loop. The include after it brings in the meta-object code,
// needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestSimulateCommand)
#include "test_simulate_command.moc"
