// The program's language on the command line, as a user starts it: from the
// desktop's environment, or --lang for one run; the lab's JSON the same in both.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <clocale>
#include <cwchar>

namespace {
// status stays -1, and both texts stay empty, unless the process ended normally. A caller can so
// tell a run that never started, crashed or timed out from one that ended with a refusal code such
// as 1 or 2.
struct Result {
    int status = -1;
    QString out;
    QString err;
};

// The program with the language variables as given (unset where empty) and no display.
Result zelmora(const QStringList &args, const QString &lang, const QString &language = QString())
{
    QProcess p;
    // The child gets exactly the environment set here, so it starts from a copy of the test's own
    // and keeps whatever else the program needs to run.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These are removed before LANG and LANGUAGE are set, or the tester's own desktop would decide
    // the language: an inherited LC_ALL, for one, outranks LANG.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    if (!lang.isEmpty())
        env.insert(QStringLiteral("LANG"), lang);
    if (!language.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), language);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZELMORA), args);
    Result r;
    // waitForFinished() also returns false when the program could not be started, so that case
    // leaves here too. The limit is 100 seconds. A non-zero exit code is no failure at this point,
    // since many rows expect one.
    if (!p.waitForFinished(100000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = p.exitCode();
    // Both streams are read as UTF-8 whatever LANG was given, so the Japanese texts match under
    // LANG=C only if the program writes UTF-8 there as well.
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
} // namespace

// Each slot with a _data twin runs once for each row the twin adds. Every run starts the real
// program through zelmora(), and the class holds no fields that could carry anything from one run
// to the next.
class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    // The values of a row must follow the order of the columns. out and err are regular
    // expressions, not plain text, which is why dots, question marks and brackets meant literally
    // are escaped.
    void theCommandLineSpeaksTheDesktopsLanguageOrLang_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QStringList help{"--help"};
        const QStringList lab{"--simulate", SAMPLE, "--games", "300"};
        // (?s) lets the dot match line ends, so one pattern can span the whole help. There is no
        // closing $, so more text may follow the last option named.
        const QString japaneseHelp = QStringLiteral("(?s)^使い方: .*この説明を表示して終わります。.*--lang <ja\\|en>");
        const QString englishHelp = QStringLiteral("(?s)^Usage: .*Shows this help and ends\\..*--lang <ja\\|en>");
        // An unset LANG, C and POSIX name no language, and all three are expected to give
        // Japanese. English needs LANG, LANGUAGE or --lang to ask for it.
        QTest::newRow("no LANG") << help << "" << "" << 0 << japaneseHelp << "^$";
        QTest::newRow("C") << help << "C" << "" << 0 << japaneseHelp << "^$";
        QTest::newRow("POSIX") << help << "POSIX" << "" << 0 << japaneseHelp << "^$";
        QTest::newRow("Japanese") << help << "ja_JP.UTF-8" << "" << 0 << japaneseHelp << "^$";
        QTest::newRow("English") << help << "en_US.UTF-8" << "" << 0 << englishHelp << "^$";
        QTest::newRow("LANGUAGE=en") << help << "" << "en" << 0 << englishHelp << "^$";
        // This row and the next set --lang against the environment, once in each direction. They
        // also cover both spellings, with a space and with an equals sign, and both places, before
        // and after --help.
        QTest::newRow("--lang en under C") << QStringList{"--lang", "en", "--help"} << "C" << "" << 0 << englishHelp << "^$";
        QTest::newRow("--lang=ja under English") << QStringList{"--help", "--lang=ja"} << "en_US.UTF-8" << "" << 0 << japaneseHelp << "^$";
        // fr settles no language, so the refusal itself comes in the language of the environment.
        QTest::newRow("a language we do not have") << QStringList{"--lang", "fr"} << "en_US.UTF-8" << "" << 2 << "^$"
                                                   << "^\"fr\" is no value for \"--lang\"\\. It takes ja or en\\.\\nTry \"zelmora --help\" for the usage\\.\\n$";
        QTest::newRow("a refusal in Japanese") << QStringList{"--loud"} << "C" << "" << 2 << "^$"
                                               << "^知らないオプション「--loud」です。\\n使い方は「zelmora --help」で表示されます。\\n$";
        QTest::newRow("a refusal in English") << QStringList{"--loud"} << "en_US.UTF-8" << "" << 2 << "^$"
                                              << "^Unknown option \"--loud\"\\.\\nTry \"zelmora --help\" for the usage\\.\\n$";
        // The bad option stands before --lang, yet the refusal is expected in English. The
        // language must therefore be settled from the whole command line before the first message
        // is written.
        QTest::newRow("a refusal after --lang en") << QStringList{"--bogus", "--lang", "en"} << "C" << "" << 2 << "^$"
                                                   << "^Unknown option \"--bogus\"\\.\\n";
        QTest::newRow("the lab's refusal in English") << QStringList{"--simulate", SAMPLE, "--games", "0"} << "en_US.UTF-8" << "" << 2 << "^$"
                                                      << "^\"0\" is no value for \"--games\"\\. It takes 1 to 1000000000000 \\(digits only\\)\\.\\n"
                                                         "Try \"zelmora --help\" for the usage\\.\\n$";
        // -style takes a value. Were fusion not taken along with it, it would be left over as an
        // argument of its own.
        QTest::newRow("Qt's own options") << QStringList{"-style", "fusion", "-reverse", "--version"} << "C" << "" << 0 << "^ZELMORA " << "^$";
        // Shares that depend on the games are matched as digits, not as fixed figures. The seed is
        // fixed at 1 although the arguments give none, so the default is checked too.
        QTest::newRow("the lab under C") << lab << "C" << "" << 0
                                         << "(?s)^バランス検証：sample\\.txt\\n300年（ゲーム）、シード 1 から、開始資金 370,000円、あなたは取引しない\\n"
                                            "\\n【判定】\\n  △ コンピュータの3人が互角かは.*\\n  ○ 表に警告はありません。\\n"
                                            "  ○ どの資産の値段も動きます。\\n  ○ あなた（取引しない）は勝ちすぎではありません。300年のうち[0-9]+年、[0-9.]+%です。\\n\\n"
                                            "【優勝の割合.*ＣＯＰ－3.*【表の警告（0件）】\\n  なし\\n$"
                                         << "^$";
        // Under (?s) a plain .* could run across lines; [^\\n]* holds the last point of the
        // verdict to a single line.
        QTest::newRow("the lab in English") << lab << "en_US.UTF-8" << "" << 0
                                            << "(?s)^Balance lab: sample\\.txt\\n300 years \\(games\\) from seed 1, starting cash ¥370,000, you: never trade\\n"
                                               "\\n\\[Verdict\\]\\n  \\[\\?\\] Too few years to tell whether the three computer players are even.*\\n"
                                               "  \\[\\+\\] You \\(never trade\\) can win .*  \\[\\+\\] No warnings about the table\\.\\n"
                                               "  \\[\\+\\] Every asset's price moves\\.\\n  \\[\\+\\] You \\(never trade\\) do not win too often: [^\\n]*\\.\\n\\n"
                                               ".*COP-3.*USD +Stock A.*\\[Warnings about the table \\(0\\)\\]\\n  none\\n$"
                                            << "^$";
        // Without (?s) the dot stops at a line end, so this asks for exactly four lines, each with
        // something after its label.
        QTest::newRow("--where in Japanese") << QStringList{"--where"} << "C" << "" << 0
                                             << "^音楽：.+\\nヘルプ：.+\\nサンプル：.+\\nランキング：.+\\n$" << "^$";
        QTest::newRow("--where in English") << QStringList{"--where", "--lang", "en"} << "C" << "" << 0
                                            << "^music: .+\\nhelp: .+\\nsample: .+\\nranking: .+\\n$" << "^$";
        // An event file that cannot be used ends with status 1, while a command line that is
        // refused ends with 2.
        QTest::newRow("a table refused, in English") << QStringList{"--simulate", "/nonexistent/t.txt", "--lang", "en"} << "C" << "" << 1 << "^$"
                                                     << "^The event file \"/nonexistent/t.txt\" cannot be used\\.\\nThe file is not there\\.\\n$";
    }
    void theCommandLineSpeaksTheDesktopsLanguageOrLang()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Result r = zelmora(args, lang, language);
        // The status comes first: a run that did not finish shows up here as -1 rather than as a
        // puzzling mismatch of empty text.
        QCOMPARE(r.status, status);
        // match() searches anywhere in the text, so only the ^ and $ in the patterns tie them to
        // its start and end.
        QVERIFY2(QRegularExpression(out).match(r.out).hasMatch(), qPrintable(r.out));
        QVERIFY2(QRegularExpression(err).match(r.err).hasMatch(), qPrintable(r.err));
    }

    // What the command line prints, as a terminal of 80 columns shows it:
    // every line within them, and no text broken inside its parentheses (a
    // range, a default). The usage names the program as installed, so its
    // width does not depend on the folder the program runs from.
    void theOutputFitsEightyColumnsInEveryLanguage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("lang");
        const QStringList years{"--simulate", SAMPLE, "--games", "2000"};
        const QStringList code{"--simulate", SAMPLE, "--code", "1F7K-6R00-0000-0018"};
        for (const char *lang : {"C", "en_US.UTF-8"}) {
            // Row names must differ between the two languages, so that a failure tells which one
            // it was.
            const QString in = QLatin1String(lang) == QLatin1String("C") ? QStringLiteral(" in Japanese") : QStringLiteral(" in English");
            QTest::newRow(qPrintable("--help" + in)) << QStringList{"--help"} << lang;
            QTest::newRow(qPrintable("a refusal" + in)) << QStringList{"--loud"} << lang;
            QTest::newRow(qPrintable("a mistyped code" + in)) << QStringList{"--simulate", SAMPLE, "--code", "XXXX"} << lang;
            QTest::newRow(qPrintable("2,000 years" + in)) << years << lang;
            QTest::newRow(qPrintable("2,000 years holding Stock A" + in)) << years + QStringList{"--policy", "hold:1"} << lang;
            QTest::newRow(qPrintable("one year of a code" + in)) << code << lang;
        }
    }
    void theOutputFitsEightyColumnsInEveryLanguage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, lang);
        const Result r = zelmora(args, lang);
        // Any exit code will do, since some rows are refusals. Only the -1 of a run that did not
        // finish fails.
        QVERIFY(r.status >= 0);
        // Refusals go to the error stream and reports to standard output; joined, both are
        // measured by the same loop. Empty output must fail, as the loop would find nothing wrong
        // with it.
        const QString output = r.out + r.err;
        QVERIFY(!output.isEmpty());
        // The terminal's own measure of a line: wide characters take two columns.
        QVERIFY(std::setlocale(LC_CTYPE, "C.UTF-8"));
        for (const QString &line : output.split(u'\n')) {
            int columns = 0;
            // toUcs4() joins surrogate pairs, so each character is measured once. For example,
            // "使い方: zelmora" is 12 characters but 3 × 2 + 9 = 15 columns. max() keeps the -1 of an
            // unprintable character from shortening the line.
            for (const char32_t c : line.toUcs4())
                columns += std::max(0, ::wcwidth(wchar_t(c)));
            QVERIFY2(columns <= 80, qPrintable(QStringLiteral("%1 columns: %2").arg(columns).arg(line)));
            const auto count = [&line](QStringView marks) {
                return std::count_if(line.begin(), line.end(), [marks](QChar c) { return marks.contains(c); });
            };
            // Half-width and full-width brackets are counted together. A range broken after "(1
            // to" leaves one opening and no closing bracket on its line, and fails.
            QVERIFY2(count(u"(（") == count(u")）"), qPrintable(line));
        }
        // The rest concerns the layout of the help, so the other rows end here.
        if (args != QStringList{"--help"})
            return;
        QVERIFY2(output.startsWith(lang == QLatin1String("C") ? QStringLiteral("使い方: zelmora [オプション]\n") : QStringLiteral("Usage: zelmora [options]\n")),
                 qPrintable(output));
        // The lab's options each on a line of its own, its description below it.
        for (const char *name : {"--simulate <FILE>", "--games <N>", "--seed <S>", "--policy <yen|hold:J|all:J|playon|coach>", "--threads <T>", "--start <UNITS>",
                                 "--code <CODE>", "--review <CODE|FILE>", "--json", "--per-game"})
            QVERIFY2(output.contains(QStringLiteral("\n  %1\n      ").arg(QLatin1String(name))), name);
    }

    // The lab's part of --help: --simulate counts the options listed below
    // it, and in English every description reads alike, from a capital
    // and, where it starts with a verb, one that says what the option does.
    void theHelpCountsTheLabsOptionsAndWritesThemAlike_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("count");
        // %1 is filled with the number of options the test itself finds, so the sentence in the
        // help must change whenever an option is added or removed.
        QTest::newRow("Japanese") << "C" << "以下の%1個はその設定です。";
        QTest::newRow("English") << "en_US.UTF-8" << "The %1 options below set it up.";
    }
    void theHelpCountsTheLabsOptionsAndWritesThemAlike()
    {
        QFETCH(QString, lang);
        QFETCH(QString, count);
        const Result r = zelmora({"--help"}, lang);
        QCOMPARE(r.status, 0);
        // section() from 1 on gives everything after the heading, or nothing if the heading is not
        // found, which the next check catches.
        const QString lab = r.out.section(QStringLiteral("\n  --simulate <FILE>\n"), 1);
        QVERIFY2(!lab.isEmpty(), qPrintable(r.out));
        // Each option's description, its lines joined.
        QStringList descriptions{QString()};
        for (const QString &line : lab.split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(QLatin1String("  --")))
                descriptions << QString();
            else
                descriptions.last() += (descriptions.last().isEmpty() ? QString() : QStringLiteral(" ")) + line.trimmed();
        }
        // The first entry belongs to --simulate and is not counted: 13 descriptions mean 12
        // options below, and the English text must then say "The 12 options below set it up."
        const qsizetype below = descriptions.size() - 1;
        QVERIFY(below >= 12);
        QVERIFY2(descriptions.first().contains(count.arg(below)), qPrintable(descriptions.first()));
        // Capitals and verb endings mean nothing in the Japanese text.
        if (lang == QLatin1String("C"))
            return;
        for (const QString &d : descriptions) {
            QVERIFY2(d.front().isUpper(), qPrintable(d));
            // The whole first word is compared, so "Shows" passes and "Show" fails.
            const QString first = d.section(u' ', 0, 0);
            for (const char *bare : {"Play", "Print", "Write", "Show", "Compare", "Read", "Give"})
                QVERIFY2(first != QLatin1String(bare), qPrintable(d));
        }
    }

    // One year tells only what that year shows: the points that rest on
    // chance are left out of its verdict.
    void oneYearsVerdictLeavesOutWhatRestsOnChance()
    {
        const Result r = zelmora({"--simulate", SAMPLE, "--code", "1F7K-6R00-0000-0018"}, QStringLiteral("C"));
        QCOMPARE(r.status, 0);
        // This cuts the text from after the verdict's heading to the first blank line. Comparing
        // all of it, not searching in it, makes any further point in the verdict fail.
        const QString verdict = r.out.section(QStringLiteral("【判定】\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
        QCOMPARE(verdict, QStringLiteral("  ○ 表に警告はありません。"));
    }

    // The same arguments run under both languages, so any difference can come only from LANG.
    // Names of seats are translated values; the keys are not.
    void theLabsJsonKeepsItsKeysInEveryLanguage()
    {
        const QStringList args{"--simulate", SAMPLE, "--games", "300", "--json"};
        const Result japanese = zelmora(args, QStringLiteral("C"));
        const Result english = zelmora(args, QStringLiteral("en_US.UTF-8"));
        QCOMPARE(japanese.status, 0);
        QCOMPARE(english.status, 0);
        const QJsonObject ja = QJsonDocument::fromJson(japanese.out.toUtf8()).object();
        const QJsonObject en = QJsonDocument::fromJson(english.out.toUtf8()).object();
        // Output that cannot be parsed gives an empty object on both sides, and these keys would
        // agree; the names checked next would not.
        QCOMPARE(en.keys(), ja.keys());
        QCOMPARE(en.value(QStringLiteral("seats")).toArray().at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("You"));
        QCOMPARE(ja.value(QStringLiteral("seats")).toArray().at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("あなた"));
        // The figures are the same games whatever the language.
        QCOMPARE(en.value(QStringLiteral("seats")).toArray().at(2).toObject().value(QStringLiteral("mean")),
                 ja.value(QStringLiteral("seats")).toArray().at(2).toObject().value(QStringLiteral("mean")));
    }
};

// This main creates a QCoreApplication and no GUI application, so the test itself needs no display
// either.
QTEST_GUILESS_MAIN(TestLanguages)
#include "test_languages.moc"
