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

// Qt's standard options, which QApplication takes out of the arguments for
// itself (with one dash or two): those that take the next argument, and
// those that stand alone. The parser never sees them.
const QStringList qtOptionsWithValue{
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"), QStringLiteral("qwindowtitle"), QStringLiteral("session"),
    QStringLiteral("display"), QStringLiteral("geometry"), QStringLiteral("style"), QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger")};
const QStringList qtSwitches{QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("testability")};
// Of those, the ones Qt also takes as -name=VALUE.
const QStringList qtOptionsWithEquals{QStringLiteral("style"), QStringLiteral("stylesheet"), QStringLiteral("qmljsdebugger")};

// The arguments without Qt's standard options; platform is the last
// -platform's value, which is the one Qt uses.
QStringList withoutQtOptions(const QStringList &arguments, QString &platform)
{
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        const QString name = a.startsWith(QLatin1String("--")) ? a.mid(2) : a.startsWith(u'-') ? a.mid(1) : QString();
        if (i == 0 || name.isEmpty()) {
            rest << a;
        } else if (qtOptionsWithValue.contains(name)) {
            if (++i < arguments.size() && name == QLatin1String("platform"))
                platform = arguments[i];
        } else if (!qtSwitches.contains(name)
                   && !std::any_of(qtOptionsWithEquals.begin(), qtOptionsWithEquals.end(),
                                   [&name](const QString &o) { return name.startsWith(o + u'='); })) {
            rest << a;
        }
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

// The parser names an unknown option without its dashes; compacted short
// options are the parser's way, so a name of one letter came after one dash.
QString dashed(const QString &name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

// The first argument that is one of the options' long names after a single
// dash (-simulate, -games=5); empty when there is none. A value after an
// option that takes one is the option's, whatever it looks like.
QString singleDashedLongName(const QStringList &arguments, const QList<QCommandLineOption> &options)
{
    QStringList longNames, withValue;
    for (const QCommandLineOption &o : options) {
        for (const QString &n : o.names())
            if (n.size() > 1) {
                longNames << n;
                if (!o.valueName().isEmpty())
                    withValue << n;
            }
    }
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--"))
            return QString();
        if (a.startsWith(QLatin1String("--"))) {
            if (!a.contains(u'=') && withValue.contains(a.mid(2)))
                ++i;
            continue;
        }
        const QString name = a.mid(1).section(u'=', 0, 0);
        if (a.startsWith(u'-') && name.size() > 1 && longNames.contains(name))
            return name;
    }
    return QString();
}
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
    const QStringList arguments = withoutQtOptions(given, platform);
    parser_.setApplicationDescription(tr("ZELMORA: 株とドルを売り買いして１年を競うゲーム"));
    // Qt's usage writes only the head; helpText() lays the options out.
    const QList<QCommandLineOption> options = QList<QCommandLineOption>{help_, version_, muteOption_, where_, languageOption_} + lab_.options();
    for (QCommandLineOption o : options) {
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(o);
    }

    run_ = Run::Refuse;
    const bool parsed = parser_.parse(arguments);
    // A refusal speaks the language asked for, wherever --lang stands.
    for (const QString &v : parser_.values(languageOption_))
        if (const std::optional<Language> l = languageNamed(v))
            language_ = l;
    if (!parsed) {
        const QStringList unknown = parser_.unknownOptionNames();
        QString name;
        if (!unknown.isEmpty()) {
            name = unknown.first();
            // The parser reads -simulate as -s -i -m...: one of our long
            // names after one dash is told as what it surely meant.
            const QString mistyped = singleDashedLongName(arguments, options);
            if (!mistyped.isEmpty())
                why_ = tr("知らないオプション「%1」です。「--%2」のことなら、ダッシュは2つです。").arg(u'-' + mistyped, mistyped);
            else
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
        return;
    }
    if (!parser_.positionalArguments().isEmpty()) {
        why_ = tr("'%1' は余分な引数です。").arg(parser_.positionalArguments().first());
        return;
    }
    mute_ = parser_.isSet(muteOption_);
    for (const QString &v : parser_.values(languageOption_)) {
        if (!languageNamed(v)) {
            why_ = tr("「%1」の値「%2」は使えません。%3").arg(QStringLiteral("--lang"), v, tr("使えるのは ja と en です。"));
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
            return;
        }
        run_ = displayMissing(platform, environment) ? Run::NoDisplay : Run::Game;
        return;
    }
    const std::optional<SimulationCommand> lab = lab_.read(parser_, why_);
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
    // Qt names the program by the path it was started from, as long as the
    // folder is deep; the usage names it as it is installed.
    const qsizetype headEnd = text.indexOf(u'\n');
    const qsizetype program = text.left(headEnd).indexOf(QCoreApplication::arguments().value(0));
    if (program >= 0 && !QCoreApplication::arguments().value(0).isEmpty())
        text.replace(program, QCoreApplication::arguments().value(0).size(), QStringLiteral("zelmora"));
    const QList<QCommandLineOption> own{help_, version_, muteOption_, where_, languageOption_};
    qsizetype nameWidth = 0;
    for (const QCommandLineOption &o : own)
        nameWidth = std::max(nameWidth, namesOf(o).size());
    const QString indent(2 + nameWidth + 2, u' ');
    for (const QCommandLineOption &o : own)
        text += QStringLiteral("  ") + namesOf(o).leftJustified(nameWidth + 2)
            + wrappedLines(o.description(), usageWidth - indent.size()).join(u'\n' + indent) + u'\n';
    // The lab's descriptions are long: each stands under its option, on lines of its own.
    text += u'\n';
    const QString labIndent(6, u' ');
    for (const QCommandLineOption &o : lab_.options())
        text += QStringLiteral("  ") + namesOf(o) + u'\n' + labIndent
            + wrappedLines(o.description(), usageWidth - labIndent.size()).join(u'\n' + labIndent) + u'\n';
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
    // The mistake and where the usage is: the usage itself would scroll the
    // mistake out of a terminal.
    return why_ + u'\n' + tr("使い方は「zelmora --help」で表示されます。") + u'\n';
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
