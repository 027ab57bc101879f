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
struct Result {
    int status = -1;
    QString out;
    QString err;
};

// The program with the language variables as given (unset where empty) and no display.
Result zelmora(const QStringList &args, const QString &lang, const QString &language = QString())
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    if (!lang.isEmpty())
        env.insert(QStringLiteral("LANG"), lang);
    if (!language.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), language);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZELMORA), args);
    Result r;
    if (!p.waitForFinished(100000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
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
        const QString japaneseHelp = QStringLiteral("(?s)^使い方: .*この説明を表示して終わります。.*--lang <ja\\|en>");
        const QString englishHelp = QStringLiteral("(?s)^Usage: .*Shows this help and ends\\..*--lang <ja\\|en>");
        QTest::newRow("no LANG") << help << "" << "" << 0 << japaneseHelp << "^$";
        QTest::newRow("C") << help << "C" << "" << 0 << japaneseHelp << "^$";
        QTest::newRow("POSIX") << help << "POSIX" << "" << 0 << japaneseHelp << "^$";
        QTest::newRow("Japanese") << help << "ja_JP.UTF-8" << "" << 0 << japaneseHelp << "^$";
        QTest::newRow("English") << help << "en_US.UTF-8" << "" << 0 << englishHelp << "^$";
        QTest::newRow("LANGUAGE=en") << help << "" << "en" << 0 << englishHelp << "^$";
        QTest::newRow("--lang en under C") << QStringList{"--lang", "en", "--help"} << "C" << "" << 0 << englishHelp << "^$";
        QTest::newRow("--lang=ja under English") << QStringList{"--help", "--lang=ja"} << "en_US.UTF-8" << "" << 0 << japaneseHelp << "^$";
        QTest::newRow("a language we do not have") << QStringList{"--lang", "fr"} << "en_US.UTF-8" << "" << 2 << "^$"
                                                   << "(?s)^\"fr\" is no value for \"--lang\"\\.\\n\\nUsage: ";
        QTest::newRow("a refusal in Japanese") << QStringList{"--loud"} << "C" << "" << 2 << "^$" << "^知らないオプション「--loud」です。";
        QTest::newRow("a refusal in English") << QStringList{"--loud"} << "en_US.UTF-8" << "" << 2 << "^$" << "^Unknown option \"--loud\"\\.";
        QTest::newRow("the lab's refusal in English") << QStringList{"--simulate", SAMPLE, "--games", "0"} << "en_US.UTF-8" << "" << 2 << "^$"
                                                      << "(?s)^\"0\" is no value for \"--games\"\\.\\nUsage: zelmora --simulate FILE .*Years \\(games\\) to play";
        QTest::newRow("the lab under C") << lab << "C" << "" << 0
                                         << "(?s)^バランス検証：sample\\.txt\\n300年（ゲーム）、シード 1 から、開始資金 370,000円、あなたは取引しない\\n"
                                            "\\n【判定】\\n  △ コンピュータの3人が互角かは.*\\n  ○ 表に警告はありません。\\n\\n"
                                            "【優勝の割合.*ＣＯＰ－3.*【表の警告（0件）】\\n  なし\\n$"
                                         << "^$";
        QTest::newRow("the lab in English") << lab << "en_US.UTF-8" << "" << 0
                                            << "(?s)^Balance lab: sample\\.txt\\n300 years \\(games\\) from seed 1, starting cash ¥370,000, you: never trade\\n"
                                               "\\n\\[Verdict\\]\\n  \\?\\? Too few years to tell whether the three computer players are even.*\\n"
                                               "  ok You \\(never trade\\) can win .*  ok No warnings about the table\\.\\n\\n"
                                               ".*COP-3.*USD +Stock A.*\\[Warnings about the table \\(0\\)\\]\\n  none\\n$"
                                            << "^$";
        QTest::newRow("--where in Japanese") << QStringList{"--where"} << "C" << "" << 0
                                             << "^音楽：.+\\nヘルプ：.+\\nサンプル：.+\\nランキング：.+\\n$" << "^$";
        QTest::newRow("--where in English") << QStringList{"--where", "--lang", "en"} << "C" << "" << 0
                                            << "^music: .+\\nhelp: .+\\nsample: .+\\nranking: .+\\n$" << "^$";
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
        QCOMPARE(r.status, status);
        QVERIFY2(QRegularExpression(out).match(r.out).hasMatch(), qPrintable(r.out));
        QVERIFY2(QRegularExpression(err).match(r.err).hasMatch(), qPrintable(r.err));
    }

    // The usage as a terminal of 80 columns shows it: every line within them,
    // and no description broken inside its parentheses (a range, a default).
    void theUsageFitsEightyColumnsInEveryLanguage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("lang");
        QTest::newRow("--help in Japanese") << QStringList{"--help"} << "C";
        QTest::newRow("--help in English") << QStringList{"--help"} << "en_US.UTF-8";
        QTest::newRow("a refusal in Japanese") << QStringList{"--loud"} << "C";
        QTest::newRow("a refusal in English") << QStringList{"--loud"} << "en_US.UTF-8";
    }
    void theUsageFitsEightyColumnsInEveryLanguage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, lang);
        const Result r = zelmora(args, lang);
        const QString usage = r.out + r.err;
        QVERIFY2(usage.contains(QLatin1String("--per-game")), qPrintable(usage));
        // The terminal's own measure of a line: wide characters take two columns.
        QVERIFY(std::setlocale(LC_CTYPE, "C.UTF-8"));
        for (const QString &line : usage.split(u'\n')) {
            int columns = 0;
            for (const char32_t c : line.toUcs4())
                columns += std::max(0, ::wcwidth(wchar_t(c)));
            QVERIFY2(columns <= 80, qPrintable(QStringLiteral("%1 columns: %2").arg(columns).arg(line)));
            const auto count = [&line](QStringView marks) {
                return std::count_if(line.begin(), line.end(), [marks](QChar c) { return marks.contains(c); });
            };
            QVERIFY2(count(u"(（") == count(u")）"), qPrintable(line));
        }
        // The lab's options each on a line of its own, its description below it.
        for (const char *name : {"--simulate <FILE>", "--games <N>", "--seed <S>", "--policy <yen|hold:J|coach>", "--threads <T>", "--start <UNITS>",
                                 "--code <CODE>", "--review <CODE>", "--json", "--per-game"})
            QVERIFY2(usage.contains(QStringLiteral("\n  %1\n      ").arg(QLatin1String(name))), name);
    }

    void theLabsJsonKeepsItsKeysInEveryLanguage()
    {
        const QStringList args{"--simulate", SAMPLE, "--games", "300", "--json"};
        const Result japanese = zelmora(args, QStringLiteral("C"));
        const Result english = zelmora(args, QStringLiteral("en_US.UTF-8"));
        QCOMPARE(japanese.status, 0);
        QCOMPARE(english.status, 0);
        const QJsonObject ja = QJsonDocument::fromJson(japanese.out.toUtf8()).object();
        const QJsonObject en = QJsonDocument::fromJson(english.out.toUtf8()).object();
        QCOMPARE(en.keys(), ja.keys());
        QCOMPARE(en.value(QStringLiteral("seats")).toArray().at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("You"));
        QCOMPARE(ja.value(QStringLiteral("seats")).toArray().at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("あなた"));
        // The figures are the same games whatever the language.
        QCOMPARE(en.value(QStringLiteral("seats")).toArray().at(2).toObject().value(QStringLiteral("mean")),
                 ja.value(QStringLiteral("seats")).toArray().at(2).toObject().value(QStringLiteral("mean")));
    }
};

QTEST_GUILESS_MAIN(TestLanguages)
#include "test_languages.moc"
