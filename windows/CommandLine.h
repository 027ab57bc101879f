#pragma once
// The program's one command line, read once before any application exists:
// it says whether the program plays, runs the balance lab or only answers.
// A new option is a member here and a few lines in CommandLine.cpp.
#include "Language.h"
#include "ProgramSettings.h"
#include "SimulationCommand.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The program's arguments as text. A file's name that is not UTF-8 keeps its
// bytes (pathFromNative), so that --simulate opens the file it was given.
QStringList commandLineArguments(int argc, char *argv[]);

class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    enum class Run {
        Game,   // play, without music with --mute
        Lab,    // --simulate: simulation() is the run
        Answer, // --help, --version, --where: output() on standard output, status 0
        Refuse, // a wrong command line: errors() on standard error, status 2
        NoDisplay, // a game with no display for its windows: errors() says so, status 1
    };

    // arguments as the program got them, its own name first; Qt's standard
    // options among them (-platform NAME, -style NAME, -reverse...) are left to Qt. environment says whether a game would
    // find a display.
    explicit CommandLine(const QStringList &arguments,
                         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    CommandLine(const CommandLine &) = delete;
    CommandLine &operator=(const CommandLine &) = delete;

    Run run() const { return run_; }
    bool mute() const { return mute_; }
    // --lang ja|en, the language of this run; nothing without it.
    std::optional<Language> language() const { return language_; }
    const SimulationCommand &simulation() const { return simulation_; }
    int exitCode() const;

    // The texts of an answer or a refusal, in the language in force when the
    // command line was read. Qt's parts of the program's usage (its name,
    // 使い方, オプション) want an application made by then; --where names
    // the folders of settings.
    QString output(const ProgramSettings &settings) const;
    QString errors() const;

    // Prints output and errors; returns the exit status.
    int answer(const ProgramSettings &settings) const;

private:
    QString helpText() const;

    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption muteOption_;
    QCommandLineOption where_;
    QCommandLineOption languageOption_;
    SimulationCommandLine lab_;

    Run run_ = Run::Game;
    bool mute_ = false;
    std::optional<Language> language_;
    SimulationCommand simulation_;
    // A refusal: what was wrong.
    QString why_;
};
