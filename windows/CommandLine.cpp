#include "CommandLine.h"
#include "BuildInfo.h"
#include "CheckedOutput.h"
#include "FileAccess.h"
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {
// A wrong command line, as with most command-line programs.
constexpr int usageError = 2;
// A game that cannot open its windows.
constexpr int noDisplayError = 1;
// The usage's lines, as Qt keeps its own: one column short of a terminal's.
constexpr int usageWidth = kTerminalColumns - 1;

// Where every file is, as the program would look for it now. The ranking
// folder is only named here; it is made when the first ranking is saved.
QString whereText(const ProgramSettings &settings)
{
    const QString data = QDir::toNativeSeparators(settings.folder);
    const QString ranking = QDir::toNativeSeparators(settings.rankingFolder);
    return QCoreApplication::translate("CommandLine", "音楽：%1").arg(data) + u'\n'
        + QCoreApplication::translate("CommandLine", "ヘルプ：%1").arg(data) + u'\n'
        + QCoreApplication::translate("CommandLine", "サンプル：%1").arg(data) + u'\n'
        + QCoreApplication::translate("CommandLine", "ランキング：%1").arg(ranking) + u'\n';
}

// QGuiApplication takes -platform NAME (or --platform NAME) out of the
// arguments for itself, the last one counting; so does the program, so that
// the parser never sees it.
QStringList withoutPlatform(const QStringList &arguments, QString &platform)
{
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i > 0 && (arguments[i] == QLatin1String("-platform") || arguments[i] == QLatin1String("--platform"))) {
            if (++i < arguments.size())
                platform = arguments[i];
            continue;
        }
        rest << arguments[i];
    }
    return rest;
}

// Whether the windows would find no display: every platform Qt would try in
// turn (those of -platform, else of QT_QPA_PLATFORM, else the desktop's, X11
// or Wayland) wants one, and neither DISPLAY nor WAYLAND_DISPLAY names one.
// The platforms that need none (offscreen, minimal, vnc, eglfs, linuxfb...)
// are left to Qt.
bool displayMissing(const QString &platform, const QProcessEnvironment &environment)
{
    if (!environment.value(QStringLiteral("DISPLAY")).isEmpty() || !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return false;
    const QString list = platform.isEmpty() ? environment.value(QStringLiteral("QT_QPA_PLATFORM")) : platform;
    if (list.isEmpty())
        return true;
    const QStringList platforms = list.split(u';', Qt::SkipEmptyParts);
    return !platforms.isEmpty() && std::all_of(platforms.begin(), platforms.end(), [](const QString &p) {
        // A platform's own arguments follow its name after colons.
        const QString name = p.section(u':', 0, 0).toLower();
        return name == QLatin1String("xcb") || name.startsWith(QLatin1String("wayland"));
    });
}

// An option's names with their dashes and its value, as Qt's usage writes them.
QString namesOf(const QCommandLineOption &o)
{
    QStringList names;
    for (const QString &n : o.names())
        names << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
    return names.join(QStringLiteral(", ")) + (o.valueName().isEmpty() ? QString() : QStringLiteral(" <%1>").arg(o.valueName()));
}

// A description broken into lines of at most width columns. A line ends after
// a full-width comma, stop or colon, or at a space between words (not one
// beside a full-width character, which would part a value from its words);
// never inside parentheses, so that a range or a default stays whole. A part
// too long for a line stands alone on one.
QStringList wrapped(const QString &text, int width)
{
    struct Break {
        qsizetype end;  // the line ends before this
        qsizetype next; // the next line starts here
    };
    const auto narrow = [&text](qsizetype i) { return i >= 0 && i < text.size() && displayWidth(QString(text.at(i))) == 1; };
    QList<Break> breaks;
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'(' || c == u'（')
            ++depth;
        else if (c == u')' || c == u'）')
            depth = std::max(0, depth - 1);
        else if (depth > 0)
            continue;
        else if (c == u'、' || c == u'。' || c == u'：' || c == u'，')
            breaks.append({i + 1, i + 1});
        else if (c == u' ' && narrow(i - 1) && narrow(i + 1))
            breaks.append({i, i + 1});
    }
    breaks.append({text.size(), text.size()});
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        std::optional<Break> line;
        for (const Break &b : breaks) {
            if (b.end <= start)
                continue;
            if (line && displayWidth(text.mid(start, b.end - start)) > width)
                break;
            line = b;
        }
        lines << text.mid(start, line->end - start);
        start = line->next;
    }
    return lines;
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

CommandLine::CommandLine(const QStringList &given, const QProcessEnvironment &environment)
    : help_({QStringLiteral("h"), QStringLiteral("help")}, tr("この説明を表示して終わります。")),
      version_({QStringLiteral("v"), QStringLiteral("version")}, tr("バージョンを表示して終わります。")),
      muteOption_(QStringLiteral("mute"), tr("音楽を鳴らさずに始めます。")),
      where_(QStringLiteral("where"), tr("音楽・ヘルプ・サンプルを読むフォルダと、ranking.dat を置くフォルダを表示して終わります。")),
      languageOption_(QStringLiteral("lang"), tr("この回の言語：ja（日本語）か en（英語）。ないときはデスクトップの言語です。"),
                      QStringLiteral("ja|en"))
{
    QString platform;
    const QStringList arguments = withoutPlatform(given, platform);
    parser_.setApplicationDescription(tr("ZELMORA: 株とドルを売り買いして１年を競うゲーム"));
    // Qt's usage writes only the head; helpText() lays the options out.
    for (QCommandLineOption o : QList<QCommandLineOption>{help_, version_, muteOption_, where_, languageOption_} + lab_.options()) {
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(o);
    }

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
        run_ = displayMissing(platform, environment) ? Run::NoDisplay : Run::Game;
        return;
    }
    const std::optional<SimulationCommand> lab = lab_.read(parser_, why_);
    labUsage_ = true;
    if (!lab)
        return;
    simulation_ = *lab;
    run_ = Run::Lab;
}

int CommandLine::exitCode() const
{
    switch (run_) {
    case Run::Refuse:
        return usageError;
    case Run::NoDisplay:
        return noDisplayError;
    default:
        return 0;
    }
}

// Qt writes the head (使い方, オプション in the language in force); the
// options are laid out here for a terminal of 80 columns, since Qt counts
// characters, not columns, and breaks a line at any space.
QString CommandLine::helpText() const
{
    QString text = parser_.helpText();
    const QList<QCommandLineOption> own{help_, version_, muteOption_, where_, languageOption_};
    qsizetype nameWidth = 0;
    for (const QCommandLineOption &o : own)
        nameWidth = std::max(nameWidth, namesOf(o).size());
    const QString indent(2 + nameWidth + 2, u' ');
    for (const QCommandLineOption &o : own)
        text += QStringLiteral("  ") + namesOf(o).leftJustified(nameWidth + 2)
            + wrapped(o.description(), usageWidth - indent.size()).join(u'\n' + indent) + u'\n';
    // The lab's descriptions are long: each stands under its option, on lines of its own.
    text += u'\n';
    const QString labIndent(6, u' ');
    for (const QCommandLineOption &o : lab_.options())
        text += QStringLiteral("  ") + namesOf(o) + u'\n' + labIndent
            + wrapped(o.description(), usageWidth - labIndent.size()).join(u'\n' + labIndent) + u'\n';
    return text;
}

QString CommandLine::output(const ProgramSettings &settings) const
{
    if (run_ != Run::Answer)
        return QString();
    if (parser_.isSet(help_))
        return helpText();
    if (parser_.isSet(version_))
        return QStringLiteral("ZELMORA " ZELMORA_VERSION "\n");
    return whereText(settings);
}

QString CommandLine::errors() const
{
    if (run_ == Run::NoDisplay)
        return tr("ゲームにはグラフィカルな画面が要ります。") + u'\n' + tr("DISPLAY も WAYLAND_DISPLAY も設定されていません。") + u'\n'
            + tr("--simulate（バランス検証）と --help、--version、--where は画面なしで使えます。") + u'\n';
    if (run_ != Run::Refuse)
        return QString();
    return labUsage_ ? why_ + u'\n' + lab_.usage() : why_ + QStringLiteral("\n\n") + helpText();
}

int CommandLine::answer(const ProgramSettings &settings) const
{
    // An answer that never arrives is no answer, as with the lab's results.
    const QByteArray answer = output(settings).toLocal8Bit();
    if (!answer.isEmpty()) {
        CheckedOutput out(STDOUT_FILENO);
        if (!out.writable() || !out.write(answer) || !out.flush()) {
            std::fputs(lostOutputText(out).toLocal8Bit().constData(), stderr);
            return 1;
        }
    }
    std::fputs(errors().toLocal8Bit().constData(), stderr);
    return exitCode();
}
