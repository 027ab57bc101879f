#include "CommandLine.h"
#include "BuildInfo.h"
#include "FileAccess.h"
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <cstdio>

namespace {
// A wrong command line, as with most command-line programs.
constexpr int usageError = 2;

// Where every file is, as the program would look for it now. The ranking
// folder is only named here; it is made when the first ranking is saved.
QString whereText(const ProgramSettings &settings)
{
    const QString data = QDir::toNativeSeparators(settings.folder);
    return QStringLiteral("music: %1\nhelp: %1\nsample: %1\nranking: %2\n")
        .arg(data, QDir::toNativeSeparators(settings.rankingFolder));
}

// The parser names an unknown option without its dashes; compacted short
// options are the parser's way, so a name of one letter came after one dash.
QString dashed(const QString &name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }
} // namespace

QStringList commandLineArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << pathFromNative(QByteArray(argv[i]));
    return arguments;
}

CommandLine::CommandLine(const QStringList &arguments)
    : help_({QStringLiteral("h"), QStringLiteral("help")}, tr("この説明を表示して終わります。")),
      version_({QStringLiteral("v"), QStringLiteral("version")}, tr("バージョンを表示して終わります。")),
      muteOption_(QStringLiteral("mute"), tr("音楽を鳴らさずに始めます。")),
      where_(QStringLiteral("where"), tr("音楽・ヘルプ・サンプルを読むフォルダと、ranking.dat を置くフォルダを表示して終わります。")),
      languageOption_(QStringLiteral("lang"), tr("この回の言語：ja（日本語）か en（英語）。ないときはデスクトップの言語です。"),
                      QStringLiteral("ja|en"))
{
    parser_.setApplicationDescription(tr("ZELMORA: 株とドルを売り買いして１年を競うゲーム"));
    parser_.addOptions({help_, version_, muteOption_, where_, languageOption_});
    parser_.addOptions(lab_.options());

    run_ = Run::Refuse;
    if (!parser_.parse(arguments)) {
        const QStringList unknown = parser_.unknownOptionNames();
        QString name;
        if (!unknown.isEmpty()) {
            name = unknown.first();
            why_ = tr("知らないオプション「%1」です。").arg(dashed(name));
        } else {
            // A value missing, or one given to a switch: Qt's text quotes the
            // option with its dashes, in whatever language it is in.
            const QString quoted = QRegularExpression(QStringLiteral("'(-[^']+)'")).match(parser_.errorText()).captured(1);
            name = QString(quoted).remove(QRegularExpression(QStringLiteral("^-+")));
            // Of the program's own options, only --lang takes a value.
            bool takesValue = languageOption_.names().contains(name);
            for (const QCommandLineOption &o : lab_.options())
                takesValue = takesValue || (o.names().contains(name) && !o.valueName().isEmpty());
            if (quoted.isEmpty())
                why_ = parser_.errorText();
            else if (takesValue)
                why_ = tr("「%1」のあとに値がありません。").arg(quoted);
            else
                why_ = tr("「%1」は値をとりません。").arg(quoted);
        }
        labUsage_ = lab_.isSet(parser_) || !lab_.firstRunOptionSet(parser_).isEmpty() || lab_.owns(name);
        return;
    }
    if (!parser_.positionalArguments().isEmpty()) {
        why_ = tr("'%1' は余分な引数です。").arg(parser_.positionalArguments().first());
        labUsage_ = lab_.isSet(parser_);
        return;
    }
    mute_ = parser_.isSet(muteOption_);
    for (const QString &v : parser_.values(languageOption_)) {
        language_ = languageNamed(v);
        if (!language_) {
            why_ = tr("「%1」の値「%2」は使えません。").arg(QStringLiteral("--lang"), v);
            labUsage_ = lab_.isSet(parser_);
            return;
        }
    }
    if (parser_.isSet(help_) || parser_.isSet(version_) || parser_.isSet(where_)) {
        run_ = Run::Answer;
        return;
    }
    if (!lab_.isSet(parser_)) {
        const QString stray = lab_.firstRunOptionSet(parser_);
        if (!stray.isEmpty()) {
            why_ = tr("「%1」は --simulate と一緒にだけ使えます。").arg(stray);
            labUsage_ = true;
            return;
        }
        run_ = Run::Game;
        return;
    }
    const std::optional<SimulationCommand> lab = lab_.read(parser_, why_);
    labUsage_ = true;
    if (!lab)
        return;
    simulation_ = *lab;
    run_ = Run::Lab;
}

int CommandLine::exitCode() const { return run_ == Run::Refuse ? usageError : 0; }

QString CommandLine::output(const ProgramSettings &settings) const
{
    if (run_ != Run::Answer)
        return QString();
    if (parser_.isSet(help_))
        return parser_.helpText();
    if (parser_.isSet(version_))
        return QStringLiteral("ZELMORA " ZELMORA_VERSION "\n");
    return whereText(settings);
}

QString CommandLine::errors() const
{
    if (run_ != Run::Refuse)
        return QString();
    return labUsage_ ? why_ + u'\n' + lab_.usage() : why_ + QStringLiteral("\n\n") + parser_.helpText();
}

int CommandLine::answer(const ProgramSettings &settings) const
{
    std::fputs(output(settings).toLocal8Bit().constData(), stdout);
    std::fputs(errors().toLocal8Bit().constData(), stderr);
    return exitCode();
}
