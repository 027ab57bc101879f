#include "CommandLine.h"
#include "BuildInfo.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace {
// An unknown option, as with most command-line programs.
constexpr int usageError = 2;

// Where every file is, as the program would look for it now. The ranking
// folder is only named here; it is made when the first ranking is saved.
QString whereText(const ProgramSettings &settings)
{
    const QString data = QDir::toNativeSeparators(settings.folder);
    return QStringLiteral("music: %1\nhelp: %1\nsample: %1\nranking: %2\n")
        .arg(data, QDir::toNativeSeparators(settings.rankingFolder));
}
} // namespace

CommandLine parseCommandLine(const QStringList &arguments, const ProgramSettings &settings)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ZELMORA: 株とドルを売り買いして１年を競うゲーム"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("この説明を表示して終わります。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("バージョンを表示して終わります。"));
    const QCommandLineOption mute(QStringLiteral("mute"), QStringLiteral("音楽を鳴らさずに始めます。"));
    const QCommandLineOption where(QStringLiteral("where"),
                                   QStringLiteral("音楽・ヘルプ・サンプルを読むフォルダと、ranking.dat を置くフォルダを表示して終わります。"));
    // Read before any window exists (SimulationCommand); listed here so that --help tells of it.
    const QCommandLineOption simulate(QStringLiteral("simulate"),
                                      QStringLiteral("バランス検証：イベントファイルを窓なしで何年も遊び、結果を表示して終わります"
                                                     "（--games N --seed S --policy yen|hold:J --threads T --start UNITS --json --per-game）。"),
                                      QStringLiteral("FILE"));
    parser.addOptions({help, version, mute, where, simulate});

    CommandLine c;
    const bool parsed = parser.parse(arguments);
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        const QString why = parsed ? QStringLiteral("'%1' は余分な引数です。").arg(parser.positionalArguments().first())
                                   : parser.errorText();
        c.endNow = true;
        c.exitCode = usageError;
        c.errors = why + QStringLiteral("\n\n") + parser.helpText();
        return c;
    }
    c.mute = parser.isSet(mute);
    if (parser.isSet(help))
        c.output = parser.helpText();
    else if (parser.isSet(version))
        c.output = QStringLiteral("ZELMORA " ZELMORA_VERSION "\n");
    else if (parser.isSet(where))
        c.output = whereText(settings);
    c.endNow = !c.output.isEmpty();
    return c;
}

CommandLine readCommandLine(const ProgramSettings &settings)
{
    const CommandLine c = parseCommandLine(QCoreApplication::arguments(), settings);
    std::fputs(c.output.toLocal8Bit().constData(), stdout);
    std::fputs(c.errors.toLocal8Bit().constData(), stderr);
    return c;
}
